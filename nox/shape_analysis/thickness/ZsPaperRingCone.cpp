#include "nox/shape_analysis/thickness/ZsPaperRingCone.h"

#include "nox/common/runtime/CNoxScopeGuards.h"
#include "nox/shape_analysis/thickness/ZsPaperLinePairs.h"
#include "nox/shape_analysis/thickness/ZsPaperOppositePairs.h"
#include "nox/shape_analysis/thickness/internal/ZsPaperCheckedFace.h"
#include "nox/shape_analysis/thickness/internal/ZsPaperCurveKinds.h"
#include "nox/shape_analysis/thickness/internal/ZsPaperTolerance.h"
#include "platform/qel/QelCurve.h"
#include "platform/qel/QelModeler.h"

#include <algorithm>
#include <cmath>

namespace {

using namespace nox::thickness;

bool AllOfType(const QelList<int>& types, int type) {
    return std::all_of(types.begin(), types.end(), [type](int t) { return t == type; });
}

// The ring test over loops of straight and circular edges.
int RingOfAnalyticEdges(const QelFace& face, const QelList<QelEdge>& inner, const QelList<int>& innerTypes,
                        const QelList<QelEdge>& outer, const QelList<int>& outerTypes, double t, bool& flag) {
    const bool innerCircles = AllOfType(innerTypes, qel::kCurveCircle);
    const bool outerCircles = AllOfType(outerTypes, qel::kCurveCircle);
    if (innerCircles && !outerCircles) {
        return 0;
    }
    const double eps = FR_KERN_RESABS;
    for (std::size_t i = 0; i < inner.size(); ++i) {
        QelEdge partner;
        double best = 0.0;
        for (std::size_t k = 0; k < outer.size(); ++k) {
            if (outerTypes[k] != innerTypes[i]) {
                continue;
            }
            double distance = 0.0;
            if (zs_paper_GetMidPointDistance(inner[i], outer[k], distance) != 0) {
                return -1;
            }
            if (!partner.IsValid() || distance < best - eps) {
                partner = outer[k];
                best = distance;
            }
        }
        if (!partner.IsValid()) {
            return 0;
        }
        bool pass = false;
        if (innerTypes[i] == qel::kCurveLine) {
            if (zs_paper_IsOppositeLine(inner[i], partner, t, pass) != 0) {
                return -1;
            }
            if (pass && zs_paper_IsOverlappingLine(inner[i], partner, pass) != 0) {
                return -1;
            }
        } else if (zs_paper_chk_tickf_concentric(inner[i], partner, t, pass) != 0) {
            return -1;
        }
        if (!pass) {
            return 0;
        }
    }
    double innerSum = 0.0, outerSum = 0.0;
    for (const QelEdge& edge : inner) {
        const QelReturn<double> length = edge.GetLength();
        innerSum += length.Ok() ? length.Value() : 0.0;
    }
    for (const QelEdge& edge : outer) {
        const QelReturn<double> length = edge.GetLength();
        outerSum += length.Ok() ? length.Value() : 0.0;
    }
    if (!(innerSum < outerSum - eps)) {
        return 0;
    }
    if (innerCircles && outerCircles) {
        (void)MarkCheckedFaceInRunningAnalysis(face); // outside an analysis nobody is told
    }
    flag = true;
    return 0;
}

// The ring test by sampled gaps, for loops with free-form edges.
int RingBySampledGaps(const QelList<QelEdge>& inner, const QelList<QelEdge>& outer, double t, bool& flag) {
    QelList<double> gaps;
    const double eps = FR_KERN_RESABS;
    for (const QelEdge& edge : inner) {
        QelList<QelPosition> samples;
        if (edge.IsClose()) {
            if (!edge.GetPositionsByDivnum(kClosedEdgeSamples, samples).Ok()) {
                return -1;
            }
        } else {
            const QelReturn<QelPosition> start = edge.GetStartPos();
            const QelReturn<QelPosition> mid = edge.GetMidPos();
            if (!start.Ok() || !mid.Ok()) {
                return -1;
            }
            samples = {start.Value(), mid.Value()};
        }
        for (const QelPosition& sample : samples) {
            double running = 2.0 * t;
            for (const QelEdge& other : outer) {
                QelPosition nearest;
                double distance = 0.0;
                if (other.GetClosestPointOn(sample, nearest, distance).Ok() && !(distance > running + eps)) {
                    running = distance;
                }
            }
            gaps.push_back(running);
        }
    }
    flag = true;
    const CNoxSetTolerance relaxed(kFactorSampledGap);
    const double relaxedEps = FR_KERN_RESABS;
    for (const double gap : gaps) {
        if (std::fabs(gap - t) > relaxedEps) {
            flag = false;
            break;
        }
    }
    return 0;
}

// Whether the axes of the two circles lie on one line (either sense) at the length factor; -1 when a circle's
// parameters cannot be read or an axis line cannot be made.
int CoaxialCircles(const QelCurve& c1, const QelCurve& c2, bool& coincident) {
    coincident = false;
    QelModeler* modeler = QelModeler::Instance();
    QelCurve axes[2];
    const QelCurve circles[2] = {c1, c2};
    for (int k = 0; k < 2; ++k) {
        QelPosition centre;
        QelUnitVector axis;
        double radius = 0.0;
        const QelReturn<QelCurve> line = circles[k].GetCircularParams(centre, axis, radius).Ok()
                                             ? modeler->CreateLine(centre, centre + axis.Scale(radius))
                                             : QelReturn<QelCurve>(QelReturnStatus::Failure(qel::kErrorBadArgument));
        if (!line.Ok()) {
            if (k == 1) {
                (void)axes[0].Delete(); // the first axis line was made here
            }
            return -1;
        }
        axes[k] = line.Value();
    }
    const CNoxSetCurve own0(axes[0]), own1(axes[1]);
    const RelativeToleranceScope relaxed(kFactorLength, false);
    const QelReturn<bool> same = axes[0].IsCoincident(axes[1]);
    coincident = same.Ok() && same.Value();
    if (!coincident) {
        const QelReturn<QelCurve> reversed = axes[1].Reverse();
        const CNoxSetCurve ownReversed(reversed.Value());
        const QelReturn<bool> opposite =
            reversed.Ok() ? axes[0].IsCoincident(reversed.Value()) : QelReturn<bool>(false);
        coincident = opposite.Ok() && opposite.Value();
    }
    return 0;
}

} // namespace

int zs_paper_chk_tickf_ring(const QelFace& face, double t, bool& flag) {
    flag = false;
    if (face.GetType() != qel::kSurfacePlane) {
        return 0;
    }
    QelList<QelLoop> innerLoops;
    if (!face.GetAllInnerLoops(innerLoops).Ok()) {
        return -1;
    }
    if (innerLoops.size() != 1) {
        return 0;
    }
    QelList<QelEdge> inner, outer;
    QelList<int> innerTypes, outerTypes;
    if (zs_paper_GetLoopEdgeTypes(innerLoops.front(), inner, innerTypes) != 0) {
        return -1;
    }
    const QelReturn<QelLoop> outerLoop = face.GetOuterLoop();
    if (!outerLoop.Ok() || zs_paper_GetLoopEdgeTypes(outerLoop.Value(), outer, outerTypes) != 0) {
        return -1;
    }
    const bool analytic = std::all_of(innerTypes.begin(), innerTypes.end(), IsLineOrCircle) &&
                          std::all_of(outerTypes.begin(), outerTypes.end(), IsLineOrCircle);
    if (analytic) {
        return RingOfAnalyticEdges(face, inner, innerTypes, outer, outerTypes, t, flag);
    }
    return RingBySampledGaps(inner, outer, t, flag);
}

int zs_paper_GetLoopEdgeTypes(const QelLoop& loop, QelList<QelEdge>& edges, QelList<int>& types) {
    if (!loop.GetAllEdges(edges).Ok()) {
        return -1;
    }
    for (const QelEdge& edge : edges) {
        types.push_back(edge.GetType());
    }
    return 0;
}

int zs_paper_chk_tickf_cone(const QelFace& face, const zs_paper_EdgeRecords& records, double t, bool& flag) {
    flag = false;
    if (face.GetType() != qel::kSurfaceCone || records.empty()) {
        return 0;
    }
    const auto firstLine = std::find_if(records.begin(), records.end(),
                                        [](const zs_paper_EdgeRecord& r) { return r.curveType == qel::kCurveLine; });
    if (firstLine == records.end()) {
        return 0;
    }
    const long i = static_cast<long>(firstLine - records.begin());
    const int expected[] = {qel::kCurveCircle, qel::kCurveLine, qel::kCurveCircle};
    for (long k = 0; k < 3; ++k) {
        if (zs_paper_RecordAt(records, i + 1 + k).curveType != expected[k]) {
            return 0;
        }
    }
    const double eps = ResolutionAt(kFactorLength);
    if (!EqualAt(zs_paper_RecordAt(records, i).length, t, eps) ||
        !EqualAt(zs_paper_RecordAt(records, i + 2).length, t, eps)) {
        return 0;
    }
    const QelEdge& arc1 = zs_paper_RecordAt(records, i + 1).edge;
    const QelEdge& arc2 = zs_paper_RecordAt(records, i + 3).edge;
    const QelReturn<QelCurve> c1 = arc1.GetCurve();
    const QelReturn<QelCurve> c2 = arc2.GetCurve();
    if (!c1.Ok() || !c2.Ok()) {
        return -1;
    }
    if (c1.Value().GetType() != qel::kCurveCircle || c2.Value().GetType() != qel::kCurveCircle) {
        return 0;
    }
    bool coincident = false;
    if (CoaxialCircles(c1.Value(), c2.Value(), coincident) != 0) {
        return -1;
    }
    if (!coincident) {
        return 0;
    }
    const QelReturn<QelCurve> second = arc2.GetCurveInCurrentFrame();
    const CNoxSetCurve ownSecond(second.Value());
    QelList<QelPosition> points;
    if (!second.Ok() || !arc1.GetPositionsByDivnum(kDivisionSamples, points).Ok()) {
        return -1;
    }
    for (const QelPosition& point : points) {
        const QelReturn<double> distance = second.Value().GetClosestPoint(point);
        if (!distance.Ok() || !EqualAt(distance.Value(), t, eps)) {
            return 0;
        }
    }
    flag = true;
    return 0;
}
