#include "nox/shape_analysis/thickness/ZsPaperArcLoopTests.h"

#include "nox/common/runtime/CNoxScopeGuards.h"
#include "nox/shape_analysis/thickness/internal/ZsPaperCurveKinds.h"
#include "nox/shape_analysis/thickness/internal/ZsPaperTolerance.h"
#include "platform/qel/QelCurve.h"

using namespace nox::thickness;

int zs_paper_chk_tickf_arcface(const QelFace& face, const zs_paper_EdgeRecords& records, double t, int mark,
                               bool& flag) {
    (void)face; // the records are the face's
    flag = false;
    if (records.size() != 3) {
        return 0;
    }
    int straight = 0, circular = 0, shortOnes = 0;
    QelEdge arc;
    for (const zs_paper_EdgeRecord& record : records) {
        if (record.curveType == qel::kCurveLine) {
            ++straight;
            bool marked = false;
            (void)zs_paper_IsEdgeTempAttr(record, mark, marked); // an invalid edge counts as unmarked
            if (!marked && record.length < t - ResolutionAt(kFactorLength)) {
                ++shortOnes;
            }
        } else if (record.curveType == qel::kCurveCircle) {
            ++circular;
            arc = record.edge;
        }
    }
    if (straight != 2 || circular != 1 || !arc.IsValid() || shortOnes == 0) {
        return 0;
    }
    QelLoop first, second;
    if (!arc.GetAllLoops(first, second).Ok()) {
        return 0;
    }
    flag = true;
    for (const QelLoop& loop : {first, second}) {
        if (loop.IsValid() && !loop.IsExternal()) {
            flag = false;
        }
    }
    return 0;
}

int zs_paper_chk_tickf_edgedist(const QelEdge& edge1, const QelEdge& edge2, double d, bool& flag) {
    flag = false;
    const QelReturn<QelCurve> curve = edge2.GetCurveInCurrentFrame();
    const CNoxSetCurve ownCurve(curve.Value());
    QelList<QelPosition> points;
    if (!curve.Ok() || !edge1.GetPositionsByDivnum(kDivisionSamples, points).Ok()) {
        return 0;
    }
    const bool freeForm = !IsLineOrCircle(edge1.GetType()) || !IsLineOrCircle(edge2.GetType());
    double reference = d;
    for (const QelPosition& point : points) {
        const QelReturn<double> distance = curve.Value().GetClosestPoint(point);
        if (!distance.Ok()) {
            return 0;
        }
        if (reference == 0.0) {
            reference = distance.Value();
        }
        bool fits = EqualAt(distance.Value(), reference, FR_KERN_RESABS);
        if (!fits) {
            fits = EqualAt(distance.Value(), reference, ResolutionAt(kFactorCandidate));
        }
        if (!fits && freeForm) {
            const AbsoluteToleranceScope loose(kFreeFormDistanceTolerance);
            fits = EqualAt(distance.Value(), reference, FR_KERN_RESABS);
        }
        if (!fits) {
            return 0;
        }
    }
    flag = true;
    return 0;
}

int zs_paper_chk_tickf_looppair(const QelLoop& loop1, const QelLoop& loop2, double t, bool& flag) {
    flag = false;
    for (const int type : {loop1.GetType(), loop2.GetType()}) {
        if (type == qel::kLoopWindingSecond || type == qel::kLoopUnclear || type == qel::kAllLoops) {
            return 0;
        }
    }
    QelList<QelEdge> edges1, edges2;
    if (!loop1.GetAllEdges(edges1).Ok() || !loop2.GetAllEdges(edges2).Ok()) {
        return 0;
    }
    for (const QelEdge& edge : edges1) {
        bool partner = false;
        for (const QelEdge& other : edges2) {
            (void)zs_paper_chk_tickf_edgedist(edge, other, t, partner); // always 0
            if (partner) {
                break;
            }
        }
        if (!partner) {
            return 0;
        }
    }
    flag = true;
    return 0;
}

int zs_paper_IsEdgeTempAttr(const zs_paper_EdgeRecord& record, int mark, bool& flag) {
    if (!record.edge.IsValid()) {
        return -1;
    }
    flag = record.edge.GetEntity().IsTempAttributeExist(mark);
    return 0;
}
