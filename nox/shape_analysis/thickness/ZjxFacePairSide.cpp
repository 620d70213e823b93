#include "nox/shape_analysis/thickness/ZjxFacePairSide.h"

#include "nox/common/runtime/CNoxScopeGuards.h"
#include "nox/shape_analysis/thickness/internal/ZsPaperTolerance.h"
#include "platform/qel/QelModeler.h"
#include "platform/qel/QelSurface.h"

namespace {

using namespace nox::thickness;

// The tolerance in force and the resolution that goes with it, read under the fine tolerance.
struct FineValues {
    double tolerance;
    double resolution;
};

FineValues ReadFine() {
    const FineToleranceScope fine;
    QelModeler* modeler = QelModeler::Instance();
    return {modeler != nullptr ? modeler->GetTolerance() : kFineTolerance, FR_KERN_RESABS};
}

// The direction of the edge as its face runs along it: end minus start when the face is its first face, start
// minus end when it is its second; false when the face is neither.
bool InFaceEdgeDirection(const QelFace& face, const QelEdge& edge, QelVector& direction, QelPosition& start) {
    QelFace first, second;
    QelReturn<QelPosition> s = edge.GetStartPos();
    QelReturn<QelPosition> e = edge.GetEndPos();
    if (!edge.GetAdjFaces(first, second).Ok() || !s.Ok() || !e.Ok()) {
        return false;
    }
    start = s.Value();
    if (first.IsValid() && first == face) {
        direction = e.Value() - s.Value();
    } else if (second.IsValid() && second == face) {
        direction = s.Value() - e.Value();
    } else {
        return false;
    }
    return true;
}

} // namespace

bool zjx_IsPointOnCurve(const QelPosition& point, const QelCurve& curve) {
    const QelReturn<double> distance = curve.GetClosestPoint(point);
    if (!distance.Ok()) {
        return false;
    }
    QelModeler* modeler = QelModeler::Instance();
    const double tolerance = modeler != nullptr ? modeler->GetTolerance() : FR_KERN_RESABS;
    return distance.Value() <= tolerance + FR_KERN_RESABS;
}

int zjx_GetPointSegmentPos(const QelPosition& p, const QelPosition& a, const QelPosition& b, int& code) {
    code = kSegmentUndecided;
    QelModeler* modeler = QelModeler::Instance();
    if (modeler == nullptr) {
        return -1;
    }
    const QelReturn<QelCurve> line = modeler->CreateLine(a, b);
    const CNoxSetCurve ownLine(line.Value());
    const double ab = a.distance(b);
    bool on = false;
    bool degenerate = false;
    if (line.Ok()) {
        const FineToleranceScope fine;
        on = zjx_IsPointOnCurve(p, line.Value());
    }
    const FineValues fine = ReadFine();
    if (!on) {
        degenerate = !(ab > fine.tolerance + fine.resolution);
        if (degenerate) {
            if (line.Ok()) {
                const AbsoluteToleranceScope standard(qel::kDefaultLinearTolerance);
                on = zjx_IsPointOnCurve(p, line.Value());
            }
            if (!on) {
                return 0;
            }
        }
    }
    const double pa = p.distance(a);
    const double pb = p.distance(b);
    bool atA = false, atB = false;
    {
        const FineToleranceScope scope;
        atA = p == a;
        atB = p == b;
    }
    if (atA || on) {
        code = pa > pb ? kSegmentNearB : kSegmentNearA;
        return 0;
    }
    if (atB) {
        code = kSegmentNearB;
        return 0;
    }
    const double eps = fine.resolution;
    if (pa < ab - eps && pb < ab - eps) {
        code = kSegmentLens;
        return 0;
    }
    if (pa < pb - eps) {
        code = kSegmentBesideA;
        return 0;
    }
    if (pa > pb + eps) {
        code = kSegmentBesideB;
        return 0;
    }
    if (!degenerate) {
        return 0;
    }
    if (pa < pb) {
        code = kSegmentBesideA;
    } else if (pa > pb) {
        code = kSegmentBesideB;
    } else {
        return -1;
    }
    return 0;
}

int zjx_GetFacePairSide(const QelFace& face1, const QelEdge& edge1, const QelFace& face2, const QelEdge& edge2,
                        int& code) {
    code = kPairNeither;
    if (!face1.IsValid() || !edge1.IsValid() || !face2.IsValid() || !edge2.IsValid()) {
        return -1;
    }
    QelVector d1, d2;
    QelPosition start1, start2;
    if (!InFaceEdgeDirection(face1, edge1, d1, start1) || !InFaceEdgeDirection(face2, edge2, d2, start2)) {
        return -1;
    }
    const QelReturn<QelUnitVector> n1 = face1.GetNormal(start1);
    const QelReturn<QelUnitVector> n2 = face2.GetNormal(start1);
    if (!n1.Ok() || !n2.Ok()) {
        return -1;
    }
    const QelReturn<QelUnitVector> in1 = QelVector(n1.Value()).Cross(d1).Normalize();
    const QelReturn<QelUnitVector> in2 = QelVector(n2.Value()).Cross(d2).Normalize();
    if (!in1.Ok() || !in2.Ok()) {
        return -1;
    }
    const double tips = (start1 + in1.Value()).distance(start1 + in2.Value());
    const double eps = FR_KERN_RESABS;
    if (EqualAt(tips, 2.0, eps)) {
        code = kPairBackToBack;
    } else if (EqualAt(tips, 0.0, eps)) {
        code = kPairSameSide;
    }
    return 0;
}

int zjx_IsSmoothFacePair(const QelFace& face1, const QelEdge& edge1, const QelFace& face2, const QelEdge& edge2,
                         zjx_FacePairResult& result) {
    result.flag = false;
    if (edge1 == edge2) {
        const QelReturn<int> continuity = edge1.GetContinuity(kContinuityTolerance);
        if (!continuity.Ok()) {
            return -1;
        }
        result.flag = continuity.Value() == qel::kContinuityG1 || continuity.Value() == qel::kContinuityG2;
        return 0;
    }
    const QelReturn<QelPosition> start = edge1.GetStartPos();
    const QelReturn<QelPosition> end = edge1.GetEndPos();
    const QelReturn<QelPosition> mid = edge1.GetMidPos();
    const QelReturn<QelSurface> s1 = face1.GetSurface();
    const QelReturn<QelSurface> s2 = face2.GetSurface();
    if (!start.Ok() || !end.Ok() || !mid.Ok() || !s1.Ok() || !s2.Ok()) {
        return -1;
    }
    for (const QelPosition& at : {start.Value(), end.Value(), mid.Value()}) {
        const QelReturn<QelUnitVector> n1 = s1.Value().EvalNormalAtPos(at);
        const QelReturn<QelUnitVector> n2 = s2.Value().EvalNormalAtPos(at);
        if (!n1.Ok() || !n2.Ok()) {
            return -1;
        }
        if (n1.Value().IsParallel(n2.Value()) == 0) {
            return 0;
        }
    }
    int code = kPairNeither;
    if (zjx_GetFacePairSide(face1, edge1, face2, edge2, code) != 0) {
        return -1;
    }
    result.flag = code == kPairBackToBack;
    return 0;
}
