// The unfold argument records: one per bend face at the end of the first stage, with the reference point on its
// bend axis and its bend group; at the start of the second stage zero-angle folds split in their two halves.
#include "nox/common/runtime/CNoxScopeGuards.h"
#include "nox/unfold/bendfaces/ZfBendFaceRecognition.h"
#include "nox/unfold/bends/ZfBendRecords.h"
#include "nox/unfold/model/CNoxUnfoldData.h"
#include "platform/qel/QelResolution.h"
#include "platform/qel/QelSurface.h"

#include <cmath>
#include <cstring>

namespace {

inline constexpr int kZeroAngleFold = 3;
inline constexpr int kNoArgumentKind = 5;
inline constexpr int kMergedOnItsOwn = 1;
inline constexpr double kHalf = 0.5;
inline constexpr double kAxisRelax = 100.0;

bool SameBend(const zf_battribute& a, const zf_battribute& b) {
    const double res = FR_KERN_RESABS;
    return std::fabs(a.deduction - b.deduction) <= res && std::fabs(a.innerRadius - b.innerRadius) <= res &&
           std::fabs(a.bendAngle - b.bendAngle) <= res && std::fabs(a.vWidth - b.vWidth) <= res &&
           a.bendKind == b.bendKind && a.bendCount == b.bendCount && a.bendDirection == b.bendDirection &&
           std::strncmp(a.entityName, b.entityName, sizeof a.entityName) == 0;
}

// The first merge record of the face: the record of that bend face, or the one whose face after unbending it is.
bool MergeRecordOf(const std::vector<_zf_bhmg>& records, const QelFace& face, _zf_bhmg& out) {
    for (const _zf_bhmg& record : records) {
        if (record.face == face || (record.flatFace.GetTag() != 0 && record.flatFace == face)) {
            out = record;
            return true;
        }
    }
    return false;
}

} // namespace

int CNoxUnfoldData::CollectBendArgs() {
    if (offsetFaces.empty()) {
        return -1;
    }
    QelList<QelFace> faces;
    if (!GetBendFaces(faces)) {
        return 0;
    }
    int number = 1;
    for (const QelFace& face : faces) {
        ZJX_UNFOLD_ARGUMENT_SUB_S record;
        record.face = face;
        if (!zf_bReadBendAttribute(face, record.attribute)) {
            continue;
        }
        _zf_bhmg merge;
        if (!MergeRecordOf(hemRecords, face, merge)) {
            return -1;
        }
        const bool second = merge.hem == 1 && !(merge.relation == kMergedOnItsOwn && merge.partner == face) &&
                            !(face.GetTag() < merge.partner.GetTag());
        if (second) {
            continue;
        }
        record.displayNumber = number++;
        AddUnfoldArgSub(record);
    }
    if (ConvertUnfArgDeductionToCalcKind() != 0 || SetUnfoldArgSubAxisPoints() != 0 ||
        AssignBendGroupsToUnfoldArgs() != 0 || NumberZBendGroups() != 0) {
        return -1;
    }
    return 0;
}

int CNoxUnfoldData::SplitFoldBackArgs() {
    if (arguments.empty()) {
        return 0;
    }
    if (ConvertUnfArgDeductionToStorage() != 0) {
        return -1;
    }
    std::vector<ZJX_UNFOLD_ARGUMENT_SUB_S> split;
    for (const ZJX_UNFOLD_ARGUMENT_SUB_S& record : arguments) {
        const int kind = record.attribute.bendKind;
        if (kind == kNoArgumentKind || kind == -kNoArgumentKind) {
            continue;
        }
        if (kind != kZeroAngleFold) {
            split.push_back(record);
            continue;
        }
        _zf_bhmg first;
        if (!MergeRecordOf(hemRecords, record.face, first)) {
            return -1;
        }
        ZJX_UNFOLD_ARGUMENT_SUB_S half = record;
        half.displayNumber = 0;
        half.displayPoint = QelPosition();
        half.face = first.partner;
        half.attribute.deduction = (record.attribute.deduction - first.joiningWidth) * kHalf;
        split.push_back(half);
        _zf_bhmg second;
        if (!MergeRecordOf(hemRecords, first.partner, second)) {
            return -1;
        }
        half.face = second.partner;
        half.attribute.deduction = (record.attribute.deduction - second.joiningWidth) * kHalf;
        split.push_back(half);
    }
    arguments = split;
    return 0;
}

int CNoxUnfoldData::SetUnfoldArgSubAxisPoints() {
    for (ZJX_UNFOLD_ARGUMENT_SUB_S& record : arguments) {
        if (!record.face.IsValid()) {
            continue;
        }
        const QelReturn<QelPosition> centre = record.face.GetCenter();
        if (!centre.Ok()) {
            continue;
        }
        QelPosition axisPoint;
        double radius = 0.0;
        QelUnitVector axis;
        QelUnitVector reference;
        if (zf_bGetFaceCylindricalParam(record.face, axisPoint, radius, axis, reference) != 0) {
            record.displayPoint = centre.Value();
            continue;
        }
        QelPosition foot;
        record.displayPoint = NoxclProjLine(centre.Value(), stNoxLine{axis, axisPoint}, foot) ? foot : centre.Value();
    }
    return 0;
}

int CNoxUnfoldData::AssignBendGroupsToUnfoldArgs() {
    for (ZJX_UNFOLD_ARGUMENT_SUB_S& record : arguments) {
        record.attribute.bendGroupId = 0;
    }
    int next = 1;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        ZJX_UNFOLD_ARGUMENT_SUB_S& start = arguments[i];
        if (start.attribute.bendGroupId != 0) {
            continue;
        }
        start.attribute.bendGroupId = next;
        QelPosition startPoint;
        double radius = 0.0;
        QelUnitVector startAxis;
        QelUnitVector reference;
        if (!start.face.IsValid() ||
            zf_bGetFaceCylindricalParam(start.face, startPoint, radius, startAxis, reference) != 0) {
            return -1;
        }
        for (std::size_t j = i + 1; j < arguments.size(); ++j) {
            ZJX_UNFOLD_ARGUMENT_SUB_S& later = arguments[j];
            if (later.attribute.bendGroupId != 0) {
                continue;
            }
            QelPosition point;
            QelUnitVector axis;
            if (!later.face.IsValid() || zf_bGetFaceCylindricalParam(later.face, point, radius, axis, reference) != 0) {
                return -1;
            }
            CNoxSetTolerance relaxed(kAxisRelax);
            if (axis.IsParallel(startAxis) != 0 && QelPosition::ArePositionsColinear(startPoint, point, point + axis) &&
                SameBend(start.attribute, later.attribute)) {
                later.attribute.bendGroupId = next;
            }
        }
        ++next;
    }
    return 0;
}

int CNoxUnfoldData::NumberZBendGroups() {
    // Z-bend data is written only by the Z-bend decision of the hem analysis; until that runs no face carries
    // it and there is nothing to number. A face that does carry it cannot be numbered yet.
    for (const _zf_bhmg& record : hemRecords) {
        if (record.face.IsValid() && record.face.IsAttributeExist(nox::kAttrZBendInfo)) {
            return -1;
        }
    }
    return 0;
}
