// The base body's registry of entities and formings, the copies of chosen faces and the shells and entities
// made of them.
#include "nox/common/geometry/ZjxFaceSets.h"
#include "nox/common/model/CNoxSMModel.h"
#include "nox/common/param/CNox_ShapeStudyData.h"
#include "nox/common/param/ZjxTextConvert.h"
#include "nox/shape_analysis/entities/CNox_InstanceLoop.h"
#include "nox/shape_analysis/entities/CNox_InstanceShell.h"
#include "nox/shape_analysis/internal/AnalysisSupport.h"
#include "nox/shape_analysis/passes/CNox_ShapeProbe.h"
#include "nox/shape_analysis/run/CNoxAnalyzeShapeModel.h"
#include "nox/shape_analysis/run/CNox_BaseBody.h"
#include "nox/shape_analysis/services/CNox_DuplicateBody.h"
#include "platform/qel/QelBody.h"
#include "platform/qel/QelCodes.h"
#include "platform/qel/QelModel.h"
#include "platform/qel/QelModeler.h"

#include <algorithm>
#include <cstring>
#include <unordered_map>

namespace {

constexpr int kMarkSize = 4;
constexpr int kPairSize = 8;
constexpr int kMaterialBytes = 122;
constexpr int kNameBytes = 256;
constexpr std::int32_t kConvertedForming = 6;
constexpr std::int32_t kPlainForming = 1;

bool IsFormingKind(std::int32_t kind) {
    return kind == 1 || (kind >= 4 && kind <= 11);
}

// The entities of a body of a copy: a wire body itself, the faces of a sheet or solid; false for another type.
bool EntitiesOfBody(const QelBody& body, QelList<QelEntity>& out) {
    switch (body.GetBodyType()) {
    case qel::kBodyWire:
        out.push_back(body);
        return true;
    case qel::kBodySheet:
    case qel::kBodySolid: {
        QelList<QelFace> faces;
        (void)body.GetAllFaces(faces); // a body whose faces cannot be had has none
        out.insert(out.end(), faces.begin(), faces.end());
        return true;
    }
    default:
        return false;
    }
}

QelList<QelBody> BodiesOf(const QelBodyGroup& group) {
    QelList<QelBody> bodies;
    if (!group.GetAllBodies(bodies).Ok()) {
        bodies.clear();
    }
    return bodies;
}

using nox::analysis::DeleteGroup;

// The record a shell built over the records takes its source from: an instance's source record.
CNox_Loop* SourceOf(CNox_Loop* record) {
    return record->IsInstance() ? static_cast<CNox_InstanceLoop*>(record)->GetSource() : record;
}

} // namespace

// Registry.

bool CNox_BaseBody::GetEntityRecords(std::vector<CNox_Loop*>& out) const {
    for (const auto& [tag, record] : faceRecords) {
        out.push_back(record.get());
    }
    return true;
}

QelEntity CNox_BaseBody::GetOrgEntity(const QelEntity& copy) const {
    return CNox_DuplicateBody().AtGetOrgDBEdgeID(copy);
}

CNox_Loop* CNox_BaseBody::FindRecordOfOriginal(const QelEntity& copy) const {
    const QelEntity original = GetOrgEntity(copy);
    return original.IsValid() ? FindEntityRecord(original) : nullptr;
}

CNox_Loop* CNox_BaseBody::GetBaseFaceRecord() const {
    return FindEntityRecord(baseFace);
}

CNox_Loop* CNox_BaseBody::GetBackFaceRecord() const {
    const CNox_Loop* base = GetBaseFaceRecord();
    QelEntity back;
    if (base == nullptr || !base->CNox_BackSideEntity::GetEntity(back) || back.GetEntityType() != qel::kEntityFace) {
        return nullptr;
    }
    return FindEntityRecord(back);
}

QelBodyGroup CNox_BaseBody::GetBodyGroupOfKind(std::int32_t kind) const {
    CNox_SheetMetalEntity* entity = nullptr;
    return FindEntityByKind(kind, entity) ? GetBodyGroupOf(*entity) : QelBodyGroup();
}

QelBodyGroup CNox_BaseBody::GetBodyGroupOf(const CNox_SheetMetalEntity& entity) const {
    QelBodyGroup group;
    entity.BuildBodyGroup(group);
    return group;
}

bool CNox_BaseBody::FindEntityContaining(const CNox_Shell& shell, CNox_SheetMetalEntity*& out) const {
    out = nullptr;
    for (const auto& [number, entity] : entities) {
        if (entity->HasShell(&shell)) {
            out = entity.get();
            return true;
        }
    }
    for (const auto& [number, forming] : formingEntities) {
        if (forming->HasShell(&shell)) {
            out = forming.get();
            return true;
        }
    }
    return false;
}

bool CNox_BaseBody::GetProjectionHoleEntities(std::vector<CNox_SheetMetalEntity*>& out) const {
    for (const auto& [number, entity] : entities) {
        if (entity->GetKind() == 12) {
            out.push_back(entity.get());
        }
    }
    return !out.empty();
}

bool CNox_BaseBody::GetFormingEntities(std::vector<CNox_FormingEntity*>& out) const {
    for (const auto& [number, forming] : formingEntities) {
        out.push_back(forming.get());
    }
    return true;
}

bool CNox_BaseBody::GetMaterialMultiByte(char out[122]) const {
    std::memset(out, 0, kMaterialBytes);
    (void)zjx_cnvTCHARtoCHAR(materialName.c_str(), kMaterialBytes, out); // bounded and terminated
    out[kMaterialBytes - 1] = '\0';
    return true;
}

bool CNox_BaseBody::IsUnregisteredFormName(const char* name) const {
    const CNoxAnalyzeShapeModel* running = CNoxAnalyzeShapeModel::Instance();
    const CNox_ShapeProbe* driver = running != nullptr ? running->GetShapeProbe() : nullptr;
    const CNox_ShapeStudyData* shapeStudyData = driver != nullptr ? driver->GetShapeStudyData() : nullptr;
    if (shapeStudyData == nullptr) {
        return false;
    }
    int type = 1;
    (void)shapeStudyData->IsFormingType(name, type); // an unknown name leaves the type as preset
    if (type != 0) {
        return false;
    }
    bool crossSection = false;
    return !shapeStudyData->IsCrossSectionPress(name, crossSection) || !crossSection;
}

// Base body group and copies.

bool CNox_BaseBody::GetBaseBodyGroup(QelBodyGroup& out) {
    QelBodyGroup group;
    if (model != nullptr && model->GetBaseBodyGroup(group)) {
        baseBodyGroup = group;
    }
    out = baseBodyGroup;
    return true;
}

bool CNox_BaseBody::CopyBaseBodyGroup(const QelBodyGroup& target) {
    QelBodyGroup group;
    (void)GetBaseBodyGroup(group); // always true
    return CNox_DuplicateBody().CopyDBBaseBody(group, target);
}

QelBodyGroup CNox_BaseBody::CreateDBBody(const QelList<QelEntity>& keep) {
    QelBodyGroup group;
    (void)GetBaseBodyGroup(group); // always true
    const QelBodyGroup copy = CNox_DuplicateBody().CreateDBBody(group, keep);
    // A copy that fell apart into pieces keeps the temporary data on its first piece only: the other pieces are
    // made anew with the named attributes. This body's own marks and data are taken over from the originals.
    const CNox_DuplicateBody duplicate;
    for (const QelBody& body : BodiesOf(copy)) {
        QelList<QelEntity> copied;
        (void)EntitiesOfBody(body, copied); // a body of another type has none
        for (const QelEntity& entity : copied) {
            const QelEntity original = duplicate.AtGetOrgDBEdgeID(entity);
            for (const int id : {markAttributeId, entityAttributeId}) {
                if (!original.IsValid() || entity.IsTempAttributeExist(id) || !original.IsTempAttributeExist(id)) {
                    continue;
                }
                // The marks are one int32, the data of instance records two.
                for (const int size : {kMarkSize, kPairSize}) {
                    std::int32_t value[2] = {0, 0};
                    if (original.GetTempAttribute(id, size, value).Ok()) {
                        (void)entity.SetTempAttribute(id, size, value); // a face of the copy takes it
                        break;
                    }
                }
            }
        }
    }
    return copy;
}

bool CNox_BaseBody::CreateEmptyDBBody(QelBodyGroup& out) const {
    return CNox_DuplicateBody().CreateEmptyDBBody(out);
}

QelBodyGroup& CNox_BaseBody::GetCopyOrgBodyGroup() {
    if (!copyOrgBodyGroup.IsValid() && QelModeler::Instance() != nullptr) {
        const QelReturn<QelBodyGroup> made = QelModeler::Instance()->GetCurrentModel().CreateBodyGroup();
        if (made.Ok()) {
            copyOrgBodyGroup = made.Value();
        }
    }
    return copyOrgBodyGroup;
}

// Formings.

CNox_FormingEntity* CNox_BaseBody::CreateFormingEntity(std::int32_t kind, const std::vector<CNox_Shell*>& shells) {
    std::int32_t candidate = 0;
    for (const CNox_Shell* shell : shells) {
        zsf_shape_type record;
        if (shell->GetShapeType(record)) {
            candidate = std::max(candidate, record.group);
        }
    }
    const std::int32_t number =
        candidate > 0 && formingEntities.count(candidate) == 0 ? candidate : NextFreeFormingNumber();
    if (!IsFormingKind(kind)) {
        // The shells are the caller's still: the entity must not take them down with it.
        return nullptr;
    }
    auto forming = std::make_unique<CNox_FormingEntity>(this, shells);
    forming->SetAnalyzedForming(kind, kind == kConvertedForming ? new CNox_AnalyzedForming(forming.get()) : nullptr);
    (void)forming->UpdateFormName(); // a converted forming whose frames cannot be read keeps an empty name
    forming->SetNumber(number);
    CNox_FormingEntity* made = forming.get();
    formingEntities[number] = std::move(forming); // the number is free: the candidate's test or the counter's
    return made;
}

bool CNox_BaseBody::DeleteFormingEntity(const CNox_FormingEntity& forming) {
    formingEntities.erase(forming.GetNumber());
    return true;
}

bool CNox_BaseBody::MergeFormingsByName() {
    for (auto at = formingEntities.begin(); at != formingEntities.end(); ++at) {
        CNox_FormingEntity* first = at->second.get();
        if (first->GetFormingKind() != kConvertedForming || first->IsEmpty()) {
            continue;
        }
        zrl::WStr name;
        (void)first->GetFormName(name); // always true
        for (auto later = std::next(at); later != formingEntities.end(); ++later) {
            CNox_FormingEntity* other = later->second.get();
            zrl::WStr otherName;
            (void)other->GetFormName(otherName); // always true
            if (other->GetFormingKind() == kConvertedForming && !other->IsEmpty() && otherName == name) {
                (void)first->MergeFrom(other); // a forming that cannot be merged stays as it is
            }
        }
    }
    std::erase_if(formingEntities, [](const auto& entry) { return entry.second->IsEmpty(); });
    return true;
}

bool CNox_BaseBody::CollectFormingPositions() {
    for (const auto& [number, forming] : formingEntities) {
        if (forming->GetFormingKind() != kPlainForming) {
            continue;
        }
        for (const CNox_Shell* shell : forming->GetShells()) {
            QelPosition position;
            const bool placed = shell->GetCenter(position);
            if (placed) {
                forming->AddPosition(shell, position);
            }
            zsf_shape_type record;
            if (shell->GetShapeType(record)) {
                formingPositions.push_back({record.group, record.seqnum, placed ? position : QelPosition()});
            }
        }
    }
    return true;
}

// Face sets.

bool CNox_BaseBody::GetFaceRecordsOfBody(const QelBody& body, std::vector<CNox_Loop*>& out) const {
    QelList<QelEntity> copied;
    if (!EntitiesOfBody(body, copied)) {
        return false;
    }
    const CNox_DuplicateBody duplicate;
    for (const QelEntity& entity : copied) {
        const QelEntity original = duplicate.AtGetOrgDBEdgeID(entity);
        if (CNox_Loop* record = original.IsValid() ? FindEntityRecord(original) : nullptr) {
            out.push_back(record);
        }
    }
    return true;
}

bool CNox_BaseBody::GetFaceRecordsOfGroup(const QelBodyGroup& group, std::vector<CNox_Loop*>& out) const {
    for (const QelBody& body : BodiesOf(group)) {
        (void)GetFaceRecordsOfBody(body, out); // a body of another type has no records
    }
    return true;
}

bool CNox_BaseBody::MarkedFaceSetsOfOneBody(const QelBodyGroup& group, int id, std::vector<CNox_Shell*>& out) const {
    // The shells a copy of the group would give once its unmarked faces were deleted, read off the group itself
    // when it holds one sheet or solid: all its faces when every one is marked, else the marked faces joined by
    // shared edges, each set in the body's face order, the set of the first marked face first.
    const QelList<QelBody> bodies = BodiesOf(group);
    if (bodies.size() != 1) {
        return false;
    }
    const int type = bodies.front().GetBodyType();
    QelList<QelFace> faces;
    if ((type != qel::kBodySheet && type != qel::kBodySolid) || !bodies.front().GetAllFaces(faces).Ok()) {
        return false;
    }
    std::vector<std::size_t> marked;
    for (std::size_t i = 0; i < faces.size(); ++i) {
        if (faces[i].IsTempAttributeExist(id)) {
            marked.push_back(i);
        }
    }
    // Every face marked: the body stays whole, one set, joined or not.
    const bool whole = marked.size() == faces.size();
    std::vector<std::size_t> root(marked.size());
    for (std::size_t i = 0; i < root.size(); ++i) {
        root[i] = whole ? 0 : i;
    }
    const auto find = [&root](std::size_t i) {
        while (root[i] != i) {
            i = root[i] = root[root[i]];
        }
        return i;
    };
    if (!whole) {
        std::unordered_map<int, std::size_t> faceOfEdge; // the first marked face met on each edge
        for (std::size_t i = 0; i < marked.size(); ++i) {
            QelList<QelEdge> edges;
            if (!faces[marked[i]].GetAllEdges(edges).Ok()) {
                return false;
            }
            for (const QelEdge& edge : edges) {
                const auto [it, first] = faceOfEdge.emplace(edge.GetTag(), i);
                if (!first) {
                    root[find(i)] = find(it->second);
                }
            }
        }
    }
    std::vector<std::vector<CNox_Loop*>> sets;
    std::unordered_map<std::size_t, std::size_t> setOf;
    for (std::size_t i = 0; i < marked.size(); ++i) {
        const auto [it, added] = setOf.emplace(find(i), sets.size());
        if (added) {
            sets.emplace_back();
        }
        if (CNox_Loop* record = FindEntityRecord(faces[marked[i]])) {
            sets[it->second].push_back(record);
        }
    }
    for (const std::vector<CNox_Loop*>& records : sets) {
        if (!records.empty()) {
            out.push_back(new CNox_Shell(records));
        }
    }
    return true;
}

bool CNox_BaseBody::SeparateFaceSets(const std::vector<CNox_Loop*>& loops, std::vector<CNox_Shell*>& out) {
    QelModeler* modeler = QelModeler::Instance();
    if (modeler == nullptr) {
        return false;
    }
    const int id = modeler->GenTempAttributeId();
    const std::int32_t one = 1;
    for (const CNox_Loop* loop : loops) {
        (void)loop->GetEntity().SetTempAttribute(id, kMarkSize, &one); // a face that cannot be marked is left out
    }
    if (loops.empty()) {
        return false;
    }
    QelBodyGroup group;
    (void)GetBaseBodyGroup(group); // always true
    if (MarkedFaceSetsOfOneBody(group, id, out)) {
        return true;
    }
    QelBodyGroup copy;
    if (!CNox_DuplicateBody().CreateDBBody2(group, id, copy)) {
        return false;
    }
    for (const QelBody& body : BodiesOf(copy)) {
        std::vector<CNox_Loop*> records;
        (void)GetFaceRecordsOfBody(body, records); // a body of another type has none
        if (!records.empty()) {
            out.push_back(new CNox_Shell(records));
        }
    }
    DeleteGroup(copy);
    return true;
}

QelBodyGroup CNox_BaseBody::CreateDBBodyOfRecord(const CNox_Shell& shell) {
    std::vector<CNox_Loop*> loops;
    (void)shell.GetLoops(loops); // always true
    return loops.empty() ? QelBodyGroup() : CreateDBBodyOfFaceRecords(loops);
}

QelBodyGroup CNox_BaseBody::CreateDBBodyOfFaceRecords(const std::vector<CNox_Loop*>& loops) {
    QelList<QelEntity> faces;
    for (const CNox_Loop* loop : loops) {
        faces.push_back(loop->GetEntity());
    }
    return CreateDBBody(faces);
}

bool CNox_BaseBody::GetBodiesOfRecord(const QelBodyGroup& group, const CNox_Shell& shell, QelList<QelBody>& out) const {
    const QelList<QelBody> bodies = BodiesOf(group);
    std::vector<std::vector<CNox_Loop*>> recordsOfBodies;
    for (const QelBody& body : bodies) {
        recordsOfBodies.emplace_back();
        if (!GetFaceRecordsOfBody(body, recordsOfBodies.back())) {
            return false;
        }
    }
    std::vector<CNox_Loop*> shellRecords;
    (void)shell.GetLoops(shellRecords); // always true
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        const bool holds = std::any_of(recordsOfBodies[i].begin(), recordsOfBodies[i].end(), [&](const CNox_Loop* a) {
            return std::any_of(shellRecords.begin(), shellRecords.end(),
                               [&](const CNox_Loop* b) { return CNox_Loop::IsSameEntity(*a, *b); });
        });
        if (holds) {
            out.push_back(bodies[i]);
        }
    }
    return true;
}

bool CNox_BaseBody::CreateShellsOfGroup(const QelBodyGroup& group, std::vector<CNox_Shell*>& out) {
    for (const QelBody& body : BodiesOf(group)) {
        std::vector<CNox_Loop*> records;
        QelList<QelEntity> copied;
        if (!GetFaceRecordsOfBody(body, records) || !EntitiesOfBody(body, copied)) {
            continue;
        }
        const auto marked = std::find_if(copied.begin(), copied.end(),
                                         [&](const QelEntity& entity) { return HasEntityAttribute(entity); });
        if (marked == copied.end()) {
            if (!records.empty()) {
                out.push_back(new CNox_Shell(records));
            }
            continue;
        }
        // The data of an instance record's face: its kind, then the source shell's number; a single int32 is
        // the kind alone.
        std::int32_t data[2] = {0, 0};
        if (!(GetEntityAttribute(*marked, kPairSize, data) || GetEntityAttribute(*marked, kMarkSize, data)) ||
            records.empty()) {
            continue;
        }
        const std::int32_t kind = data[0];
        auto* instance = new CNox_InstanceShell(records, kind);
        std::vector<CNox_Shell*> owners;
        for (CNox_Loop* record : records) {
            const CNox_Loop* source = SourceOf(record);
            CNox_Shell* owner = source != nullptr ? source->GetShell() : nullptr;
            if (owner != nullptr && std::none_of(owners.begin(), owners.end(), [&](const CNox_Shell* listed) {
                    return CNox_Shell::IsSameNumber(*listed, *owner);
                })) {
                owners.push_back(owner);
            }
        }
        if (owners.size() == 1) {
            (void)instance->SetSourceShell(owners.front()); // always true
        }
        out.push_back(instance);
    }
    return true;
}

bool CNox_BaseBody::CreateFormingEntityOfGroup(std::int32_t kind, const QelBodyGroup& group, CNox_FormingEntity*& out) {
    std::vector<CNox_Shell*> shells;
    (void)CreateShellsOfGroup(group, shells); // always true
    out = CreateFormingEntity(kind, shells);
    if (out == nullptr) {
        for (CNox_Shell* shell : shells) {
            delete shell;
        }
    }
    return out != nullptr;
}

QelFace CNox_BaseBody::FindFaceByOrgEntity(const QelBodyGroup& group, const QelEntity& original) const {
    QelList<QelFace> faces;
    if (!group.GetAllFaces(faces).Ok()) {
        return QelFace();
    }
    const CNox_DuplicateBody duplicate;
    for (const QelFace& face : faces) {
        const QelEntity from = duplicate.AtGetOrgDBEdgeID(face);
        if (!from.IsValid()) {
            return QelFace();
        }
        if (from == original) {
            return face;
        }
    }
    return QelFace();
}

// Entities from face sets.

CNox_Chamfer* CNox_BaseBody::CreateChamfer(const QelEdge& edge, const std::vector<CNox_Loop*>& chamferFaces,
                                           const std::vector<CNox_Loop*>& loops) {
    std::vector<CNox_Shell*> shells;
    (void)SeparateFaceSets(loops, shells); // no faces: a chamfer without shells
    return CreateChamfer(shells, chamferFaces, edge);
}

void CNox_BaseBody::CreateProjectionHoles(const std::map<int, QelUnitVector>& requests) {
    for (const auto& [id, direction] : requests) {
        std::vector<CNox_Loop*> loops;
        for (const auto& [tag, record] : faceRecords) {
            if (record->GetEntity().IsTempAttributeExist(id)) {
                loops.push_back(record.get());
            }
        }
        if (loops.empty()) {
            continue;
        }
        std::vector<CNox_Shell*> shells;
        (void)SeparateFaceSets(loops, shells); // a copy that cannot be made gives a hole without shells
        auto* hole = static_cast<CNox_ProjectionHoleEntity*>(CreateSheetMetalEntity(12, shells));
        hole->SetHoleData(zsf_projection_hole_data{direction});
    }
}

bool CNox_BaseBody::CreateEntityOfFaceRecords(std::int32_t kind, const std::vector<CNox_Loop*>& loops) {
    if (loops.empty()) {
        return false;
    }
    std::vector<CNox_Shell*> shells;
    (void)SeparateFaceSets(loops, shells); // a copy that cannot be made gives an entity without shells
    (void)CreateSheetMetalEntity(kind, shells);
    return true;
}

bool CNox_BaseBody::CreateFormingEntities(std::int32_t kind, const std::vector<CNox_Loop*>& loops, bool byShapeType) {
    std::vector<CNox_FormingEntity*> out;
    return CreateFormingEntities(kind, loops, byShapeType, out);
}

bool CNox_BaseBody::CreateFormingEntities(std::int32_t kind, const std::vector<CNox_Loop*>& loops, bool byShapeType,
                                          std::vector<CNox_FormingEntity*>& out) {
    const auto create = [&](const std::vector<CNox_Shell*>& shells) {
        CNox_FormingEntity* made = CreateFormingEntity(kind, shells);
        if (made == nullptr) {
            for (CNox_Shell* shell : shells) {
                delete shell;
            }
        }
        out.push_back(made);
    };
    if (!byShapeType) {
        std::vector<CNox_Shell*> shells;
        (void)SeparateFaceSets(loops, shells); // no faces: a forming without shells
        create(shells);
        return true;
    }
    QelModeler* modeler = QelModeler::Instance();
    if (modeler == nullptr) {
        return true;
    }
    const int taken = modeler->GenTempAttributeId();
    const std::int32_t one = 1;
    const auto take = [&](const CNox_Loop* loop) {
        (void)loop->GetEntity().SetTempAttribute(taken, kMarkSize, &one); // a face of the base body is valid
    };
    std::vector<CNox_Shell*> shells;
    for (std::size_t i = 0; i < loops.size(); ++i) {
        CNox_Loop* first = loops[i];
        if (first->GetEntity().IsTempAttributeExist(taken)) {
            continue;
        }
        take(first);
        zsf_shape_type firstRecord;
        if (!first->GetShapeType(firstRecord)) {
            continue;
        }
        std::vector<CNox_Loop*> group{first};
        for (std::size_t j = i + 1; j < loops.size(); ++j) {
            if (!loops[j]->GetEntity().IsTempAttributeExist(taken) && CNox_Loop::IsSameShapeType(*first, *loops[j])) {
                group.push_back(loops[j]);
                take(loops[j]);
            }
        }
        CNox_Shell* source = nullptr;
        bool instances = false;
        for (CNox_Loop* record : group) {
            if (!record->IsInstance()) {
                continue;
            }
            instances = true;
            const CNox_Loop* from = SourceOf(record);
            if (from != nullptr && from->GetShell() != nullptr) {
                source = from->GetShell();
                break;
            }
        }
        if (source != nullptr) {
            auto* instance = new CNox_InstanceShell(group);
            (void)instance->SetSourceShell(source); // always true
            if (source->IsInstanceShell()) {
                instance->SetKind(static_cast<CNox_InstanceShell*>(source)->GetKind());
            }
            shells.push_back(instance);
        } else if (instances) {
            shells.push_back(new CNox_InstanceShell(group));
        } else {
            shells.push_back(new CNox_Shell(group));
        }
    }
    if (shells.size() == 1) {
        create(shells);
        return true;
    }
    std::vector<bool> used(shells.size(), false);
    for (std::size_t i = 0; i < shells.size(); ++i) {
        if (used[i]) {
            continue;
        }
        used[i] = true;
        std::vector<CNox_Shell*> group{shells[i]};
        for (std::size_t j = i + 1; j < shells.size(); ++j) {
            if (!used[j] && CNox_Shell::IsSameShapeType(*shells[i], *shells[j])) {
                used[j] = true;
                group.push_back(shells[j]);
            }
        }
        create(group);
    }
    return true;
}

bool CNox_BaseBody::AssignSeparatedPieces(const std::vector<CNox_Loop*>& loops, const std::vector<CNox_Loop*>& excluded,
                                          std::int32_t type) {
    QelList<QelEntity> faces;
    for (const CNox_Loop* loop : loops) {
        faces.push_back(loop->GetEntity());
    }
    const QelBodyGroup copy = CreateDBBody(faces);
    if (!copy.IsValid()) {
        return false;
    }
    std::vector<CNox_Shell*> pieces;
    (void)CreateShellsOfGroup(copy, pieces); // always true
    DeleteGroup(copy);
    if (type != 0 && type != 3 && type != 6) {
        for (CNox_Shell* piece : pieces) {
            delete piece;
        }
        return false;
    }
    const auto isNeighbour = [type](const CNox_Loop* record) {
        return type == 0 ? record->IsSideB() : (type == 3 ? record->IsSideA() : record->IsThicknessMark());
    };
    CNox_SheetMetalEntity* receiver = nullptr;
    const bool hasReceiver = FindEntityByKind(type, receiver);
    for (CNox_Shell* piece : pieces) {
        std::vector<CNox_Loop*> records;
        (void)piece->GetLoops(records); // always true
        std::vector<CNox_Loop*> neighbours;
        for (const CNox_Loop* record : records) {
            std::vector<CNox_Loop*> across;
            (void)record->GetAdjacentFacesOuter(across); // a face no longer valid has no neighbours
            for (CNox_Loop* other : across) {
                const bool skip = std::find(excluded.begin(), excluded.end(), other) != excluded.end() ||
                                  std::find(neighbours.begin(), neighbours.end(), other) != neighbours.end();
                if (!skip && isNeighbour(other)) {
                    neighbours.push_back(other);
                }
            }
        }
        const auto owned = std::find_if(neighbours.begin(), neighbours.end(),
                                        [](const CNox_Loop* neighbour) { return neighbour->GetShell() != nullptr; });
        bool taken = false;
        if (owned != neighbours.end()) {
            CNox_Shell* target = (*owned)->GetShell();
            for (CNox_Loop* record : records) {
                target->AddLoop(record);
            }
        } else if (hasReceiver) {
            (void)receiver->AddShell(piece); // always true
            taken = true;
        }
        if (!taken) {
            delete piece;
        }
    }
    if (hasReceiver) {
        (void)receiver->BindSingleShell(); // an entity of several shells keeps its records' owners
    }
    return true;
}
