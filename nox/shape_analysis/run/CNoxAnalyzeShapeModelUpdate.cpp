// The entity update at the end of a run, hand typing of faces and the preparation of a first run.
#include "nox/shape_analysis/run/CNoxAnalyzeShapeModel.h"

#include "nox/common/model/CNoxSMEntity.h"
#include "platform/qel/QelBody.h"
#include "platform/qel/QelCodes.h"
#include "platform/text/Str.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <set>

namespace {

constexpr std::int32_t kDetectedByAnalysis = 0;
constexpr std::int32_t kTypedByHand = 1;
constexpr std::int32_t kTakenOverByAnalysis = 4;
constexpr std::int32_t kNamedFormType = 8;
constexpr std::int32_t kFormingKind = 4;
constexpr std::int32_t kChamferKind = 5;
constexpr std::int32_t kProjectionHoleKind = 6;
constexpr std::int32_t kChamferShapeType = 9;
constexpr std::int32_t kRecogTypeNotKept = 2;
// A chamfer face without its measured data: the data record says "no records" by this type.
constexpr std::int32_t kChamferWithoutRecords = 3;

bool IsFormingShapeType(std::int32_t type) {
    return type == 4 || type == 5 || type == 6 || type == 8 || type == 10 || type == 11 || type == 14;
}

// Names are compared as bytes, at most the whole field (a record read from a file may carry no terminator).
bool SameName(const zsf_shape_type& a, const zsf_shape_type& b) {
    return std::strncmp(a.name, b.name, sizeof a.name) == 0;
}

struct EntityGroup {
    zsf_shape_type record;
    QelList<QelEntity> members;
};

void File(std::vector<EntityGroup>& groups, const QelEntity& entity, const zsf_shape_type& record) {
    for (EntityGroup& group : groups) {
        const zsf_shape_type& g = group.record;
        if (g.kind == record.kind && g.group == record.group && g.seqnum == record.seqnum && SameName(g, record) &&
            (record.subKind == kTakenOverByAnalysis || g.subKind == kTakenOverByAnalysis ||
             g.subKind == record.subKind)) {
            group.members.push_back(entity);
            return;
        }
    }
    EntityGroup group;
    nox::CopyShapeType(group.record, record);
    if (group.record.subKind == kTakenOverByAnalysis) {
        group.record.subKind = kDetectedByAnalysis;
    }
    group.members.push_back(entity);
    groups.push_back(std::move(group));
}

std::int32_t SeqnumOn(const QelEntity& entity, bool& present) {
    std::int32_t value = 0;
    present = entity.GetAttributeLength(nox::kAttrEntitySeqnum) == sizeof value &&
              entity.GetAttribute(nox::kAttrEntitySeqnum, sizeof value, &value).Ok();
    return value;
}

void MarkTakenOver(const QelFace& face) {
    zsf_shape_type record;
    if (nox::ReadShapeTypeAttribute(face, record)) {
        record.subKind = kTakenOverByAnalysis;
        nox::WriteShapeTypeAttribute(face, record);
    }
}

} // namespace

bool CNoxAnalyzeShapeModel::UpdateSMEntity(CNox_BaseBody& body) {
    std::vector<EntityGroup> groups;
    QelList<QelFace> untyped;
    QelBodyGroup baseGroup;
    QelList<QelBody> bodies;
    if (GetBaseBodyGroup(baseGroup) && baseGroup.GetAllBodies(bodies).Ok()) {
        for (const QelBody& member : bodies) {
            zsf_shape_type record;
            if (member.GetBodyType() == qel::kBodyWire) {
                if (nox::ReadShapeTypeAttribute(member, record)) {
                    File(groups, member, record);
                }
                continue;
            }
            QelList<QelFace> faces;
            if (!member.GetAllFaces(faces).Ok()) {
                continue;
            }
            for (const QelFace& face : faces) {
                if (nox::ReadShapeTypeAttribute(face, record)) {
                    File(groups, face, record);
                } else {
                    untyped.push_back(face);
                }
            }
        }
    }
    if (groups.empty() && untyped.empty()) {
        return true;
    }

    for (const EntityGroup& group : groups) {
        CNoxSMEntity* chosen = nullptr;
        QelList<QelEntity> loose;
        for (const QelEntity& member : group.members) {
            bool numbered = false;
            const std::int32_t number = SeqnumOn(member, numbered);
            CNoxSMEntity* owner = numbered ? GetSMEntity(number) : nullptr;
            if (owner == nullptr) {
                loose.push_back(member);
                continue;
            }
            bool keeps = false;
            if (owner->GetType() == kFormingKind) {
                const auto* forming = static_cast<const CNoxSMForming*>(owner);
                keeps = IsFormingShapeType(group.record.kind) && forming->GetRecogType() != kRecogTypeNotKept &&
                        (chosen == nullptr || chosen->GetSeqnum() == owner->GetSeqnum());
                if (keeps && chosen == nullptr) {
                    chosen = owner;
                }
            } else {
                zsf_shape_type own;
                owner->GetZSF_SHAPE_TYPE(own);
                keeps = own.kind == group.record.kind;
                if (keeps && chosen == nullptr) {
                    chosen = owner;
                }
            }
            if (!keeps) {
                owner->DeleteFace(member);
                loose.push_back(member);
            }
        }
        if (!loose.empty() && chosen == nullptr) {
            chosen = GenerateSMEntity(loose, group.record);
        } else {
            for (const QelEntity& member : loose) {
                chosen->AddFace(member);
            }
        }
        if (chosen == nullptr) {
            continue;
        }
        // The kind-specific data; a failure leaves the entity as it is.
        switch (chosen->GetType()) {
        case kFormingKind:
            (void)SetFormingInformation(*static_cast<CNoxSMForming*>(chosen), group.record, body);
            break;
        case kChamferKind:
            (void)SetChamferInformation(*static_cast<CNoxSMChamfer*>(chosen), group.record, body);
            break;
        case kProjectionHoleKind:
            (void)SetProjectionHoleInformation(*static_cast<CNoxSMProjectionHole*>(chosen), group.record, body);
            break;
        default:
            break;
        }
    }

    for (const QelFace& face : manuallyAnalyzedFaces) {
        MarkTakenOver(face);
    }
    (void)GroupFormingEntitiesByFormName(); // always true
    for (const QelFace& face : untyped) {
        if (CNoxSMEntity* owner = GetSMEntity(face)) {
            owner->DeleteFace(face);
        }
    }
    return true;
}

bool CNoxAnalyzeShapeModel::SetFormingInformation(CNoxSMForming& forming, const zsf_shape_type& record,
                                                  CNox_BaseBody& body) {
    (void)body;
    if (record.kind == 4 && record.subKind == kDetectedByAnalysis) {
        // The forming passes leave the positions of their formings on the base body; none without them.
        forming.SetFormType(0);
        return true;
    }
    if (record.kind == 6 && record.subKind == kDetectedByAnalysis &&
        (forming.IsRenwed() || forming.GetFormType() != kNamedFormType)) {
        forming.SetFormType(kNamedFormType);
        zsf_shape_type own;
        forming.GetZSF_SHAPE_TYPE(own);
        own.kind = 6;
        own.subKind = kDetectedByAnalysis;
        std::memcpy(own.name, record.name, sizeof own.name);
        own.name[sizeof own.name - 1] = '\0';
        forming.SetZSF_SHAPE_TYPE(own);
        (void)forming.SetShapeTypeAttributeToAllFaces(); // always true
        // The forming frame comes from the analysed forming entity of the forming's shell; the forming passes
        // build those.
        return false;
    }
    return true;
}

bool CNoxAnalyzeShapeModel::SetChamferInformation(CNoxSMChamfer& chamfer, const zsf_shape_type& record,
                                                  CNox_BaseBody& body) {
    (void)record;
    (void)body;
    QelList<QelFace> faces;
    chamfer.GetFaces(faces);
    bool stored = true;
    for (const QelFace& face : faces) {
        zsf_chamfer_data data;
        if (face.GetAttributeLength("ZSCMFR") != static_cast<int>(sizeof data) ||
            !face.GetAttribute("ZSCMFR", sizeof data, &data).Ok()) {
            data = zsf_chamfer_data{};
            data.type = kChamferWithoutRecords;
        }
        stored = chamfer.SetChamferData(face, data) && stored;
    }
    return stored;
}

bool CNoxAnalyzeShapeModel::SetProjectionHoleInformation(CNoxSMProjectionHole& hole, const zsf_shape_type& record,
                                                         CNox_BaseBody& body) {
    (void)hole;
    (void)record;
    (void)body;
    // The projection direction comes from the analysed projection-hole entity of the hole's shell; the hole
    // passes build those. Until then the hole keeps its direction.
    return false;
}

bool CNoxAnalyzeShapeModel::GroupFormingEntitiesByFormName() {
    std::vector<CNoxSMForming*> work;
    GetForming(work);
    while (!work.empty()) {
        CNoxSMForming* forming = work.front();
        zrl::WStr name;
        forming->GetFormName(name);
        if (forming->GetFormType() != kNamedFormType || name.empty()) {
            work.erase(work.begin());
            continue;
        }
        std::vector<CNoxSMForming*> same;
        for (CNoxSMForming* other : work) {
            zrl::WStr otherName;
            other->GetFormName(otherName);
            if (other->GetFormType() == kNamedFormType && zrl::text::EqualNoCase(name, otherName)) {
                same.push_back(other);
            }
        }
        std::set<std::int32_t> numbers;
        std::int32_t smallest = 1000000000;
        for (const CNoxSMForming* member : same) {
            numbers.insert(member->GetFormGroupNumber());
            smallest = std::min(smallest, member->GetFormGroupNumber());
        }
        if (same.size() >= 2 && numbers.size() > 1) {
            for (CNoxSMForming* member : same) {
                member->SetFormGroupNumber(smallest);
            }
        }
        std::erase_if(work,
                      [&](CNoxSMForming* member) { return std::find(same.begin(), same.end(), member) != same.end(); });
    }
    return true;
}

bool CNoxAnalyzeShapeModel::SetShapeTypeAttrForFirstTimeAnalyze() {
    (void)SetShapeTypeAttrToAllSMEntities(); // always true
    if (manuallyAnalyzedFaces.empty()) {
        return true;
    }
    std::set<int> handTyped;
    for (const QelFace& face : manuallyAnalyzedFaces) {
        handTyped.insert(face.GetTag());
    }
    for (const CNoxSMEntity* entity : AllEntities()) {
        QelList<QelFace> faces;
        entity->GetFaces(faces);
        for (const QelFace& face : faces) {
            if (handTyped.count(face.GetTag()) != 0) {
                MarkTakenOver(face);
            }
        }
    }
    return true;
}

bool CNoxAnalyzeShapeModel::SetSMTypeToFace(const QelFace& face, emSMEntyType kind) {
    zsf_shape_type record;
    record.subKind = kTypedByHand;
    record.kind = kind >= 1 && kind <= kFormingKind ? kind : (kind == kChamferKind ? kChamferShapeType : 0);
    nox::WriteShapeTypeAttribute(face, record);
    manuallyAnalyzedFaces.push_back(face);
    return true;
}

void CNoxAnalyzeShapeModel::GetManuallyAnalyzedFaces(QelList<QelFace>& faces) const {
    faces.insert(faces.end(), manuallyAnalyzedFaces.begin(), manuallyAnalyzedFaces.end());
}
