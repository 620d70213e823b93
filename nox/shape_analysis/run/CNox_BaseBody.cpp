#include "nox/shape_analysis/run/CNox_BaseBody.h"

#include "nox/common/model/CNoxSMForming.h"
#include "nox/common/model/CNoxSMModel.h"
#include "nox/common/runtime/CNoxMessage.h"
#include "nox/common/runtime/CNoxScopeGuards.h"
#include "nox/shape_analysis/entities/CNox_Tapping.h"
#include "nox/shape_analysis/entities/CZSF_SHAPE_TYPE_ATT.h"
#include "nox/shape_analysis/internal/AnalysisSupport.h"
#include "nox/shape_analysis/routines/ZjxConversionAttr.h"
#include "nox/shape_analysis/routines/ZjxLearnCopies.h"
#include "nox/shape_analysis/run/CNoxAnalyzeShapeModel.h"
#include "nox/shape_analysis/services/CNox_DuplicateBody.h"
#include "nox/shape_analysis/services/ZjxGroupNumbers.h"
#include "nox/shape_analysis/services/ZjxThicknessFromFace.h"
#include "nox/shape_analysis/services/ZsPaperBodies.h"
#include "platform/qel/QelBody.h"
#include "platform/qel/QelBox.h"
#include "platform/qel/QelCodes.h"
#include "platform/qel/QelFrame.h"
#include "platform/qel/QelModel.h"
#include "platform/qel/QelModeler.h"
#include "platform/qel/QelResolution.h"

#include <algorithm>
#include <limits>

namespace {

constexpr int kMarkSize = 4;
constexpr std::int32_t kProjectionHoleKind = 12;
constexpr std::int32_t kPlainFormingKind = 1;
constexpr std::int32_t kConvertedFormingKind = 6;
constexpr std::int32_t kNoMark = -1;
constexpr std::int32_t kNoFormAnalysisType = 8;

// Automatic records the run recognises anew: front, back, thickness, projection hole; formings on a first run.
bool IsRecognisedAnew(std::int32_t type, bool firstTime) {
    using namespace nox::shape_kind;
    return type == kFront || type == kBack || type == kThickness || type == kProjectionHole ||
           (type == kForming && firstTime);
}

using nox::analysis::DrawTempAttributeId;

// The entities a temporary attribute goes on: a wire body stands for itself, any other body for its faces.
// False for an entity (or body) that is not valid.
bool TargetsOf(const QelEntity& entity, QelList<QelEntity>& targets) {
    if (!entity.IsValid()) {
        return false;
    }
    if (entity.GetEntityType() != qel::kEntityBody) {
        targets.push_back(entity);
        return true;
    }
    const QelBody body(entity);
    if (!body.IsValid()) {
        return false;
    }
    if (body.GetBodyType() == qel::kBodyWire) {
        targets.push_back(entity);
        return true;
    }
    QelList<QelFace> faces;
    if (!body.GetAllFaces(faces).Ok()) {
        return false;
    }
    for (const QelFace& face : faces) {
        targets.push_back(face);
    }
    return true;
}

// The preparation of the base body group for the learned formings: faces of learned formings (records with a
// negative member number) are separated and, with the flag 1, their numbered records written back on the base body.
int zjx_PrepareBaseBodyGroup(const QelBodyGroup& group, int flag) {
    return zjx_SeparateLearnFormings(&group, flag);
}

void LogFailure(CNoxSMModel* model, const char16_t* key) {
    CNoxMessage message(key, NoxLevelFatal, zrl::WStr());
    model->SetErrLog(message, false, NoxDlgStyleOk);
}

} // namespace

CNox_BaseBody::CNox_BaseBody(CNoxSMModel* owner)
    : markAttributeId(DrawTempAttributeId()), entityAttributeId(DrawTempAttributeId()),
      spareAttributeId(DrawTempAttributeId()), model(owner),
      modellerMode(QelModeler::Instance() != nullptr && QelModeler::Instance()->GetMcMode()) {}

CNox_BaseBody::~CNox_BaseBody() {
    chamfers.clear();
    entities.clear();
    formingEntities.clear();
    bendings.clear(); // they point at face records
    // An offset face left by a pass that did not finish goes with the run.
    for (const auto& [tag, record] : faceRecords) {
        (void)record->DeleteOffsetFace(); // always true
    }
    faceRecords.clear();
    if (copyOrgBodyGroup.IsValid() && QelModeler::Instance() != nullptr) {
        // Nothing more can be done about a group the modeller refuses to delete.
        (void)QelModeler::Instance()->GetCurrentModel().DeleteBodyGroup(copyOrgBodyGroup);
    }
}

bool CNox_BaseBody::Initialize(bool measureThickness, bool firstTime) {
    try {
        if (model == nullptr || !model->GetBaseBodyGroup(baseBodyGroup)) {
            if (model != nullptr) {
                LogFailure(model, u"IDS_NoxERRLOG_201");
            }
            return false;
        }
        baseFace = model->GetBaseFace();
        model->GetMaterial(materialName);
        if (!CheckBaseBody()) {
            LogFailure(model, u"IDS_NoxERRLOG_201");
            return false;
        }
        if (measureThickness) {
            (void)MeasureThickness(); // a face with nothing across is logged by the measurement; no thickness then
        } else {
            model->InitAutoMeasuredThicknessValue();
        }
        if (!StoreBaseNormal()) {
            return false;
        }
        if (!RemoveTappingBodies()) {
            return false;
        }
        if (!CNox_DuplicateBody().AtSetOrgDBLoopIDOfBody(baseBodyGroup)) {
            return false;
        }
        // The base body's own edges carry their own id from here on: an id kept with a saved model may name
        // another entity in this session.
        QelList<QelEdge> edges;
        if (!baseBodyGroup.GetAllEdges(edges).Ok()) {
            return false;
        }
        for (const QelEdge& edge : edges) {
            if (!CNox_DuplicateBody().AtSetOrgDBLoopID(edge)) {
                return false;
            }
        }
        ScanGroupNumbers();
        if (zjx_PrepareBaseBodyGroup(baseBodyGroup, 1) != 0) {
            return false;
        }
        if (!BuildFaceRecords(firstTime)) {
            return false;
        }
        (void)BuildGroupSequenceMap(); // always true
        return CheckExtraBodies();
    } catch (...) {
        return false;
    }
}

bool CNox_BaseBody::RemoveTappingBodies() const {
    // The tapping operations reach the base body group through the running analysis model.
    if (CNoxAnalyzeShapeModel::Instance() != model) {
        return true;
    }
    return CNox_Tapping().RemoveTappingBodies(model->GetModel());
}

bool CNox_BaseBody::CheckBaseBody() {
    if (!baseFace.IsValid() || !baseBodyGroup.IsValid()) {
        return false;
    }
    const QelBody body = baseFace.GetBody();
    if (!body.IsValid() || body.GetBodyType() != qel::kBodySolid) {
        return false;
    }
    // One piece: every face reached from the base face across shared edges.
    QelList<QelFace> faces;
    if (!body.GetAllFaces(faces).Ok() || faces.empty()) {
        return false;
    }
    std::map<int, bool> reached{{baseFace.GetTag(), true}};
    std::vector<QelFace> wave{baseFace};
    while (!wave.empty()) {
        const QelFace face = wave.back();
        wave.pop_back();
        QelList<QelFace> next;
        if (!face.GetAdjFaces(next).Ok()) {
            return false;
        }
        for (const QelFace& other : next) {
            if (reached.emplace(other.GetTag(), true).second) {
                wave.push_back(other);
            }
        }
    }
    return reached.size() == faces.size();
}

double CNox_BaseBody::MeasureThickness() {
    double measured = 0.0;
    if (zjx_thk_MeasureFromFace(baseFace, measured) != 0) {
        return 0.0;
    }
    thickness = measured;
    thicknessMeasured = true;
    model->InitAutoMeasuredThicknessValue();
    model->SetAutoMeasuredThicknessValue(measured);
    return measured;
}

void CNox_BaseBody::SetThickness(double value) {
    if (!thicknessMeasured) {
        thickness = value;
    }
}

bool CNox_BaseBody::StoreBaseNormal() {
    CNoxMcMode mode(true);
    QelBox box;
    if (!baseFace.GetBox(box).Ok()) {
        return false;
    }
    QelPosition nearest;
    double distance = 0.0;
    if (!baseFace.GetClosestPointOn(box.mid(), nearest, distance).Ok()) {
        return false;
    }
    const QelReturn<QelUnitVector> normal = baseFace.GetNormal(nearest);
    if (!normal.Ok()) {
        return false;
    }
    const zsf_norm_vec_inf value{normal.Value().x, normal.Value().y, normal.Value().z};
    return model->SetAttributeBaseFaceNormal(value);
}

void CNox_BaseBody::ScanGroupNumbers() {
    if (!zjx_getmaxgroupno(baseBodyGroup, lastFormingNumber, lastType9Number)) {
        lastFormingNumber = 0;
        lastType9Number = 0;
    }
}

bool CNox_BaseBody::BuildFaceRecords(bool firstTime) {
    QelList<QelBody> bodies;
    if (!baseBodyGroup.GetAllBodies(bodies).Ok()) {
        return false;
    }
    for (const QelBody& body : bodies) {
        QelList<QelEntity> faceEntities;
        if (!TargetsOf(body, faceEntities)) {
            return false;
        }
        for (const QelEntity& entity : faceEntities) {
            auto record = std::make_unique<CNox_Loop>(this, entity);
            zsf_shape_type shapeType;
            if (record->GetShapeType(shapeType)) {
                if (nox::shape_kind::IsFormingShapeType(shapeType.kind)) {
                    record->SaveShapeType(shapeType);
                }
                if (shapeType.subKind == 0 && IsRecognisedAnew(shapeType.kind, firstTime)) {
                    record->ClearShapeType();
                }
            }
            (void)record->ClearRecognitionMarks(); // the faces were just listed: all valid
            faceRecords[entity.GetTag()] = std::move(record);
        }
    }
    return true;
}

bool CNox_BaseBody::CheckExtraBodies() {
    if (model == nullptr || !model->GetBaseBodyGroup(baseBodyGroup)) {
        return false;
    }
    std::vector<zs_paper_CylBodyRec> cylinders;
    if (zs_paper_SortBodies(baseBodyGroup, cylinders) != 0) {
        return false;
    }
    if (!cylinders.empty()) {
        hasExtraBodies = true;
        return true;
    }
    QelList<QelBody> bodies;
    if (!baseBodyGroup.GetAllBodies(bodies).Ok()) {
        return false;
    }
    if (bodies.size() > 1) {
        for (const QelBody& body : bodies) {
            if (body.GetBodyType() == qel::kBodyWire) {
                hasExtraBodies = true;
            }
        }
    }
    return true;
}

CNox_Loop* CNox_BaseBody::FindEntityRecord(const QelEntity& entity) const {
    const auto found = faceRecords.find(entity.GetTag());
    return found != faceRecords.end() ? found->second.get() : nullptr;
}

bool CNox_BaseBody::SetTempAttribute(const QelEntity& entity, int id, int size, const void* data) const {
    QelList<QelEntity> targets;
    if (!TargetsOf(entity, targets)) {
        return false;
    }
    for (const QelEntity& target : targets) {
        if (!target.SetTempAttribute(id, size, data).Ok()) {
            return false;
        }
    }
    return true;
}

bool CNox_BaseBody::DeleteTempAttribute(const QelEntity& entity, int id) const {
    QelList<QelEntity> targets;
    if (!TargetsOf(entity, targets)) {
        return false;
    }
    for (const QelEntity& target : targets) {
        if (target.IsTempAttributeExist(id) && !target.DeleteTempAttribute(id).Ok()) {
            return false;
        }
    }
    return true;
}

bool CNox_BaseBody::HasTempAttribute(const QelEntity& entity, int id) const {
    QelList<QelEntity> targets;
    if (!TargetsOf(entity, targets)) {
        return false;
    }
    for (const QelEntity& target : targets) {
        if (target.IsTempAttributeExist(id)) {
            return true;
        }
    }
    return false;
}

bool CNox_BaseBody::GetTempAttribute(const QelEntity& entity, int id, int size, void* data) const {
    QelList<QelEntity> targets;
    if (!TargetsOf(entity, targets)) {
        return false;
    }
    for (const QelEntity& target : targets) {
        if (target.IsTempAttributeExist(id)) {
            return target.GetTempAttribute(id, size, data).Ok();
        }
    }
    return false;
}

bool CNox_BaseBody::SetEntitySequenceNumber(const QelEntity& entity) {
    return SetEntityAttributeInt(entity, NextSequenceNumber());
}

bool CNox_BaseBody::SetEntityAttributeInt(const QelEntity& entity, std::int32_t value) const {
    return SetTempAttribute(entity, markAttributeId, kMarkSize, &value);
}

bool CNox_BaseBody::DeleteEntityAttributeInt(const QelEntity& entity) const {
    return DeleteTempAttribute(entity, markAttributeId);
}

std::int32_t CNox_BaseBody::GetEntityAttributeInt(const QelEntity& entity) const {
    std::int32_t value = kNoMark;
    return GetTempAttribute(entity, markAttributeId, kMarkSize, &value) ? value : kNoMark;
}

bool CNox_BaseBody::SetEntityAttribute(const QelEntity& entity, int size, const void* data) const {
    return SetTempAttribute(entity, entityAttributeId, size, data);
}

bool CNox_BaseBody::DeleteEntityAttribute(const QelEntity& entity) const {
    return DeleteTempAttribute(entity, entityAttributeId);
}

bool CNox_BaseBody::HasEntityAttribute(const QelEntity& entity) const {
    return HasTempAttribute(entity, entityAttributeId);
}

bool CNox_BaseBody::GetEntityAttribute(const QelEntity& entity, int size, void* data) const {
    return GetTempAttribute(entity, entityAttributeId, size, data);
}

bool CNox_BaseBody::HasFormAnalysisType(const QelEntity& entity) const {
    return entity.IsAttributeExist(nox::kAttrFormAnalysisType);
}

std::int32_t CNox_BaseBody::GetFormAnalysisType(const QelEntity& entity) const {
    std::int32_t type = kNoFormAnalysisType;
    if (!HasFormAnalysisType(entity) || !entity.GetAttribute(nox::kAttrFormAnalysisType, kMarkSize, &type).Ok()) {
        return kNoFormAnalysisType;
    }
    return type;
}

void CNox_BaseBody::DeleteFormAnalysisType(const QelEntity& entity) const {
    if (HasFormAnalysisType(entity)) {
        (void)entity.DeleteAttribute(nox::kAttrFormAnalysisType); // present; a refusal leaves it as it was
    }
}

void CNox_BaseBody::SetFormAnalysisType(const QelEntity& entity, std::int32_t type) const {
    DeleteFormAnalysisType(entity);
    (void)entity.SetAttribute(nox::kAttrFormAnalysisType, kMarkSize, &type); // writes are not examined
}

CNox_SheetMetalEntity* CNox_BaseBody::CreateSheetMetalEntity(std::int32_t kind,
                                                             const std::vector<CNox_Shell*>& shells) {
    std::int32_t number = 1;
    while (entities.count(number) != 0) {
        ++number;
    }
    std::unique_ptr<CNox_SheetMetalEntity> entity;
    if (kind == kProjectionHoleKind) {
        entity = std::make_unique<CNox_ProjectionHoleEntity>(this, shells);
    } else {
        entity = std::make_unique<CNox_SheetMetalEntity>(this, shells);
    }
    entity->SetKind(kind);
    entity->SetNumber(number);
    CNox_SheetMetalEntity* made = entity.get();
    entities[number] = std::move(entity);
    return made;
}

bool CNox_BaseBody::FindEntityByKind(std::int32_t kind, CNox_SheetMetalEntity*& out) const {
    for (const auto& [number, entity] : entities) {
        if (entity->GetKind() == kind) {
            out = entity.get();
            return true;
        }
    }
    return false;
}

CNox_Chamfer* CNox_BaseBody::CreateChamfer(const std::vector<CNox_Shell*>& shells,
                                           const std::vector<CNox_Loop*>& chamferFaces, const QelEdge& edge) {
    chamfers.push_back(std::make_unique<CNox_Chamfer>(this, shells));
    CNox_Chamfer* chamfer = chamfers.back().get();
    chamfer->SetFaces(chamferFaces);
    chamfer->SetEdge(edge);
    return chamfer;
}

bool CNox_BaseBody::GetChamfers(std::vector<CNox_Chamfer*>& out) const {
    if (!chamfers.empty()) {
        out.clear();
        for (const auto& chamfer : chamfers) {
            out.push_back(chamfer.get());
        }
    }
    return true;
}

std::int32_t CNox_BaseBody::NextFreeFormingNumber() {
    do {
        ++lastFormingNumber;
    } while (formingEntities.count(lastFormingNumber) != 0);
    return lastFormingNumber;
}

bool CNox_BaseBody::BuildGroupSequenceMap() {
    const auto raise = [this](std::int32_t group, std::int32_t sequence) {
        std::int32_t& last = numberCounters[group];
        last = std::max(last, sequence);
    };
    for (const auto& [tag, record] : faceRecords) {
        zsf_shape_type saved;
        const QelEntity& face = record->GetEntity();
        if (face.GetAttributeLength(nox::kAttrSavedShapeType) == nox::kShapeTypeBlockSize &&
            face.GetAttribute(nox::kAttrSavedShapeType, nox::kShapeTypeBlockSize, &saved).Ok() &&
            (saved.kind == 4 || saved.kind == 5 || saved.kind == 6 || saved.kind == 8)) {
            raise(saved.group, saved.seqnum);
        }
    }
    QelModeler* modeler = QelModeler::Instance();
    QelList<QelFrame> frames;
    if (modeler != nullptr && modeler->GetCurrentModel().GetAllFrames(frames).Ok()) {
        for (const QelFrame& frame : frames) {
            std::int32_t conversion[2] = {};
            std::uint8_t found = 0;
            if (zjx_atGet_ZCNVCL(frame, found, conversion) == 0 && found != 0) {
                raise(conversion[0], conversion[1]);
            }
        }
    }
    std::vector<CNoxSMForming*> formings;
    model->GetForming(formings);
    for (const CNoxSMForming* forming : formings) {
        zsf_shape_type record;
        forming->GetZSF_SHAPE_TYPE(record);
        raise(forming->GetFormGroupNumber(), record.seqnum);
    }
    return true;
}

std::int32_t CNox_BaseBody::NextSequenceInGroup(std::int32_t group) {
    return ++numberCounters[group];
}

void CNox_BaseBody::WriteEntityAttributes() {
    for (const auto& [number, entity] : entities) {
        entity->WriteShapeType(NextFreeFormingNumber());
    }
    for (const auto& [number, forming] : formingEntities) {
        if (forming->GetFormingKind() != kConvertedFormingKind && forming->GetFormingKind() != kPlainFormingKind) {
            (void)forming->SetFormingKind(kPlainFormingKind); // always true
        }
        forming->WriteShapeType(number);
    }
    ++lastType9Number;
    for (const auto& chamfer : chamfers) {
        // A face the modeller refuses keeps no data record; the model reads such a face as "no records".
        (void)chamfer->WriteChamferAttributes();
        chamfer->WriteShapeType(lastType9Number);
        ++lastType9Number;
    }
    (void)WriteBendNames(); // a side entity the modeller refuses keeps no name; the others are named
}

QelBodyGroup CNox_BaseBody::FindBodyGroupById(std::int32_t id) const {
    QelModeler* modeler = QelModeler::Instance();
    QelList<QelBodyGroup> groups;
    if (modeler == nullptr || !modeler->GetCurrentModel().GetAllBodyGroups(groups).Ok()) {
        return QelBodyGroup();
    }
    const auto found =
        std::find_if(groups.begin(), groups.end(), [id](const QelBodyGroup& group) { return group.GetId() == id; });
    return found != groups.end() ? *found : QelBodyGroup();
}
