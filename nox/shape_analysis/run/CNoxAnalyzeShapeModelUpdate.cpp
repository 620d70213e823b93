// The entity update at the end of a run, hand typing of faces and the preparation of a first run.
#include "nox/shape_analysis/run/CNoxAnalyzeShapeModel.h"

#include "nox/common/model/CNoxSMEntity.h"
#include "nox/common/model/ZjxFormOutlineAttr.h"
#include "nox/common/param/ZjxTextConvert.h"
#include "nox/common/runtime/CNoxScopeGuards.h"
#include "nox/shape_analysis/entities/CZSF_SHAPE_TYPE_ATT.h"
#include "platform/qel/QelBody.h"
#include "platform/qel/QelCodes.h"
#include "platform/qel/QelCurve.h"
#include "platform/qel/QelFrame.h"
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
constexpr std::int32_t kChamferShapeType = nox::shape_kind::kChamfer;
constexpr std::int32_t kRecogTypeNotKept = 2;
// A chamfer face without its measured data: the data record says "no records" by this type.
constexpr std::int32_t kChamferWithoutRecords = 3;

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
                keeps = nox::shape_kind::IsEntityFormingShapeType(group.record.kind) &&
                        forming->GetRecogType() != kRecogTypeNotKept &&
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

namespace {

// The shell of the analysed record of the entity's first face; null when either is missing.
CNox_Shell* ShellOfFirstFace(const CNoxSMEntity& entity, const CNox_BaseBody& body) {
    QelList<QelFace> faces;
    entity.GetFaces(faces);
    const CNox_Loop* record = faces.empty() ? nullptr : body.FindEntityRecord(faces.front());
    return record != nullptr ? record->GetShell() : nullptr;
}

// A closed or periodic free-form curve of the sketch is held as two pieces, read in the frame's coordinates; other
// curves stay as they are.
void SplitClosedSketchCurves(zsf_formframe_inf::CurveSeqTable& table, const QelFrame& frame) {
    const CNoxSetCurrentFrame inFrame(frame);
    for (QelList<QelCurve>& sequence : table) {
        QelList<QelCurve> rebuilt;
        for (const QelCurve& curve : sequence) {
            if (curve.IsLinear() || curve.IsCircular() || curve.IsArc() || !(curve.IsClose() || curve.IsPeriodic())) {
                rebuilt.push_back(curve);
                continue;
            }
            QelList<QelCurve> pieces;
            if (!curve.Divide(2.0, pieces).Ok()) {
                continue;
            }
            for (const QelCurve& piece : pieces) {
                const QelReturn<QelCurve> inFrameCurve = piece.GetCurveInCurrentFrame();
                if (inFrameCurve.Ok() && inFrameCurve.Value().IsValid()) {
                    rebuilt.push_back(inFrameCurve.Value());
                }
                (void)piece.Delete(); // a free piece; one the modeller keeps does no harm
            }
        }
        sequence = rebuilt;
    }
}

} // namespace

bool CNoxAnalyzeShapeModel::SetFormingInformation(CNoxSMForming& forming, const zsf_shape_type& record,
                                                  CNox_BaseBody& body) {
    if (record.kind == 4 && record.subKind == kDetectedByAnalysis) {
        forming.SetFormType(0);
        const std::vector<CNox_BaseBody::FormingPosition> positions = body.GetFormingPositions();
        for (const CNox_BaseBody::FormingPosition& entry : positions) {
            if (entry.group == record.group && entry.sequence == record.seqnum) {
                forming.SetPositionFor3DSktPnt(entry.position);
            }
        }
        return true;
    }
    if (record.kind != 6 || record.subKind != kDetectedByAnalysis ||
        (!forming.IsRenwed() && forming.GetFormType() == kNamedFormType)) {
        return true;
    }
    forming.SetFormType(kNamedFormType);
    zsf_shape_type own;
    forming.GetZSF_SHAPE_TYPE(own);
    own.kind = 6;
    own.subKind = kDetectedByAnalysis;
    std::memcpy(own.name, record.name, sizeof own.name);
    own.name[sizeof own.name - 1] = '\0';
    forming.SetZSF_SHAPE_TYPE(own);
    (void)forming.SetShapeTypeAttributeToAllFaces(); // always true

    CNox_Shell* shell = ShellOfFirstFace(forming, body);
    if (shell == nullptr) {
        return false;
    }
    std::vector<CNox_FormingEntity*> analysed;
    (void)body.GetFormingEntities(analysed); // always true
    const auto owner = std::find_if(analysed.begin(), analysed.end(),
                                    [shell](const CNox_FormingEntity* entity) { return entity->HasShell(shell); });
    if (owner == analysed.end()) {
        return false;
    }
    QelFrame frame;
    (*owner)->GetFrameOfShell(frame, shell);
    if (!frame.IsValid()) {
        return false;
    }
    const CNoxMcMode modelCoordinates(true);
    QelPosition origin;
    QelUnitVector x;
    QelUnitVector y;
    QelUnitVector z;
    zsf_formframe_inf* info = nox::GetFormFrameRecord(frame);
    if (!frame.GetAxes(origin, x, y, z).Ok() || info == nullptr) {
        return false;
    }
    if ((info->baseCalculated != 0 && info->baseCalculated != 1) || info->press < 0 || info->press > 7 ||
        (info->afterBend != 0 && info->afterBend != 1)) {
        return false;
    }
    const std::int32_t third = info->spareByte >= 1 && info->spareByte <= 3 ? info->spareByte : 0;
    SplitClosedSketchCurves(info->sketchCurves, frame);
    char name[sizeof info->name];
    std::memcpy(name, info->name, sizeof name);
    name[sizeof name - 1] = '\0';
    char16_t wide[sizeof info->name] = {};
    (void)zjx_cnvCHARtoTCHAR(name, static_cast<int>(sizeof name), wide); // bounded and terminated
    wide[sizeof info->name - 1] = u'\0';
    forming.SetFormInfo(zrl::WStr(wide), origin, x, y, info->sketchCurves, info->frontCurves, info->backCurves,
                        info->formingType, info->upDown, info->baseCalculated, info->press, third,
                        info->afterBend != 0);
    if (CNoxSMFormInfo* formInfo = forming.GetFormInfo()) {
        formInfo->SetFormingFrame(frame);
        zsf_press_outline_inf* outline = nullptr;
        if (zjx_atIsName_PRESSOUTLINE(frame) && zjx_atGet_PRESSOUTLINE(frame, &outline) && outline != nullptr) {
            formInfo->SetCvseqTab_BoundFill(outline->outlineTable);
        }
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
    (void)record;
    CNox_Shell* shell = ShellOfFirstFace(hole, body);
    if (shell == nullptr) {
        return false;
    }
    std::vector<CNox_SheetMetalEntity*> analysed;
    (void)body.GetProjectionHoleEntities(analysed); // false only when there is none
    for (CNox_SheetMetalEntity* entity : analysed) {
        if (entity->HasShell(shell)) {
            hole.SetProjectDirection(static_cast<CNox_ProjectionHoleEntity*>(entity)->GetHoleData()->direction);
            return true;
        }
    }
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
