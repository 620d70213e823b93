// The bend faces of the first stage: recognised among the offset faces, given their hem records, bends split
// over several faces of one cylinder left out, and faces that do not meet their flanges smoothly dropped.
#include "nox/common/runtime/CNoxDebugWriteModel.h"
#include "nox/common/runtime/CNoxScopeGuards.h"
#include "nox/unfold/bendfaces/ZfBendFaceMerge.h"
#include "nox/unfold/bendfaces/ZfBendFaceRecognition.h"
#include "nox/unfold/bendfaces/ZfBendHemRecords.h"
#include "nox/unfold/bends/ZfBendCalc.h"
#include "nox/unfold/model/CNoxUnfoldData.h"
#include "nox/unfold/model/ZjxUnfoldConditionAccess.h"
#include "platform/qel/QelModeler.h"
#include "platform/qel/QelResolution.h"
#include "platform/qel/QelSurface.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

// The share of the progress of the first stage the recognition takes.
inline constexpr double kRecognitionProgress = 4.166666666666666;
inline constexpr double kHemAngleRelax = 100.0;
inline constexpr double kLargestDeduction = 999999.99;
inline constexpr int kUnfoldFactorCount = 15;
inline constexpr int kRFactor = 0;
inline constexpr int kClosedHemClass = 3;
inline constexpr double kFlangeContinuityTolerance = 0.001;
inline constexpr int kDroppedKind = 2;

bool InList(const QelList<QelFace>& faces, const QelFace& face) {
    return std::find(faces.begin(), faces.end(), face) != faces.end();
}

// The faces of the bend list on the face's surface that touch it, walked from face to face.
void CollectMergeGroup(const QelFace& face, const QelList<QelFace>& list, int mark, QelList<QelFace>& group) {
    const std::int32_t one = 1;
    if (!face.IsTempAttributeExist(mark)) {
        (void)face.SetTempAttribute(mark, sizeof one, &one);
    }
    group.push_back(face);
    const QelReturn<QelSurface> surface = face.GetSurface();
    QelList<QelEdge> edges;
    if (!surface.Ok() || !face.GetAllExternalEdges(edges).Ok()) {
        return;
    }
    for (const QelEdge& edge : edges) {
        QelFace a;
        QelFace b;
        if (!edge.GetAdjFaces(a, b).Ok()) {
            continue;
        }
        const QelFace next = a == face ? b : a;
        if (!next.IsValid() || next.IsTempAttributeExist(mark) || !InList(list, next)) {
            continue;
        }
        const QelReturn<QelSurface> other = next.GetSurface();
        const QelReturn<bool> same = other.Ok() ? surface.Value().IsCoincident(other.Value()) : QelReturn<bool>(false);
        if (same.Ok() && same.Value()) {
            CollectMergeGroup(next, list, mark, group);
        }
    }
}

} // namespace

int zf_bCheckBendFaceContinuity(const QelFace& face, int& kind, bool& drop) {
    drop = true;
    kind = kDroppedKind;
    zf_battribute record{};
    if (!zf_bReadBendAttribute(face, record)) {
        return 0;
    }
    const QelFace flange1(record.loop1);
    const QelFace flange2(record.loop2);
    QelList<QelEdge> edges;
    if (!face.GetAllExternalEdges(edges).Ok()) {
        return 0;
    }
    bool touches = false;
    for (const QelEdge& edge : edges) {
        QelFace a;
        QelFace b;
        if (!edge.GetAdjFaces(a, b).Ok()) {
            continue;
        }
        const QelFace other = a == face ? b : a;
        if (!other.IsValid() || (other != flange1 && other != flange2)) {
            continue;
        }
        const QelReturn<int> continuity = edge.GetContinuity(kFlangeContinuityTolerance);
        if (!continuity.Ok()) {
            return -1;
        }
        if (continuity.Value() <= qel::kContinuitySharp) {
            kind = kDroppedKind;
            return 0;
        }
        touches = true;
    }
    drop = !touches;
    kind = drop ? kDroppedKind : 0;
    return 0;
}

int CNoxUnfoldData::RecognizeBendFaces() {
    (void)CNoxDebugWriteModel().WriteModel("zf_bend_IN"); // dumps only serve debugging
    return AnalyzeBendFaces() == 0 ? 0 : -1;
}

int CNoxUnfoldData::AnalyzeBendFaces() {
    if (zf_bCreateBendExtDataList(GetMaterialName()) != 0) {
        return -1;
    }
    QelList<QelFace> list;
    const std::size_t n = offsetFaces.size();
    for (const QelFace& face : offsetFaces) {
        if (owner != nullptr && n > 0) {
            owner->PrgMgrAddPos(kRecognitionProgress / static_cast<double>(n));
        }
        (void)face.SimplifyGeom(); // a face that stays as it was is tested as it is
        bool candidate = false;
        int written = 0;
        if (zf_bIsBendCandidateFace(face, candidate) == 0 && candidate &&
            zf_bSetBendAttribute(face, *this, written) == 0 && written == 1) {
            list.push_back(face);
        }
    }
    if (list.empty()) {
        return 0;
    }
    (void)zf_bSortBendFaces(list); // every listed face carries its record
    if (owner != nullptr) {
        owner->PrgMgrSetStep(kRecognitionProgress);
    }
    if (zf_bhmg_AnalyzeHemming(list, *this) != 0 || MergeBendFaces(list) != 0) {
        return -1;
    }
    SetBendFaces(list);
    return 0;
}

int CNoxUnfoldData::IsExcludedHemBend(const zf_battribute& record, bool& excluded) {
    excluded = false;
    QelModeler* modeler = QelModeler::Instance();
    bool closed = false;
    {
        const double savedAngle = modeler->GetAngleTolerance();
        (void)modeler->SetAngleTolerance(savedAngle * kHemAngleRelax); // read by the resolution below
        CNoxSetTolerance relaxed(kHemAngleRelax);
        closed = std::fabs(record.bendAngle * FR_RADIAN_TO_DEGREE) <= FR_KERN_RESNOR;
        (void)modeler->SetAngleTolerance(savedAngle);
    }
    if (!closed) {
        return 0;
    }
    double factors[kUnfoldFactorCount] = {};
    if (zjx_getunfdat_factors(nullptr, 0, factors) != 0) {
        return -1;
    }
    const double t = GetThickness();
    excluded = (t > 0.0 && factors[kRFactor] <= record.innerRadius / t) || record.deduction > kLargestDeduction;
    return 0;
}

int CNoxUnfoldData::MergeBendFaces(QelList<QelFace>& faces) {
    const int mark = QelModeler::Instance()->GenTempAttributeId();
    for (const QelFace& face : faces) {
        zf_battribute record{};
        if (!face.IsValid() || face.IsTempAttributeExist(mark) || !zf_bReadBendAttribute(face, record)) {
            continue;
        }
        if (record.bendKind == kClosedHemClass) {
            const std::int32_t one = 1;
            (void)face.SetTempAttribute(mark, sizeof one, &one);
            continue;
        }
        QelList<QelFace> group;
        CollectMergeGroup(face, faces, mark, group);
        if (group.size() > 1) {
            // A bend held as several faces of one cylinder is not merged into one face yet.
            return -1;
        }
        if (record.bendType == 0) {
            record.bendType = 1;
            if (!zf_bWriteBendAttribute(face, record)) {
                return -1;
            }
        }
    }
    for (const QelFace& face : faces) {
        if (!face.IsValid() || !face.IsAttributeExist(nox::kAttrBend)) {
            continue;
        }
        bool drop = false;
        int kind = 0;
        if (zf_bCheckBendFaceContinuity(face, kind, drop) != 0) {
            return -1;
        }
        if (drop) {
            (void)face.DeleteAttribute(nox::kAttrBend); // the face is no bend any more
        }
    }
    QelList<QelFace> kept;
    for (const QelFace& face : faces) {
        if (face.IsValid() && face.IsAttributeExist(nox::kAttrBend)) {
            kept.push_back(face);
        }
    }
    faces = kept;
    return 0;
}
