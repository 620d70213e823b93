#include "nox/shape_analysis/thickness/ZsPaperNotchMarks.h"

#include "nox/common/runtime/CNoxScopeGuards.h"
#include "nox/shape_analysis/thickness/ZsPaperLinePairs.h"
#include "nox/shape_analysis/thickness/internal/ZsPaperTolerance.h"
#include "platform/qel/QelCurve.h"
#include "platform/qel/QelModeler.h"

#include <cmath>
#include <cstdint>

namespace {

using namespace nox::thickness;

constexpr int kMarkBytes = 4;
constexpr double kNotchParallelFactor = 10.0;
constexpr double kNotchSameWayFactor = 1e-6;
constexpr std::size_t kMinNotchRecords = 4;

bool IsStraight(const zs_paper_EdgeRecords& records, long i) {
    return zs_paper_RecordAt(records, i).curveType == qel::kCurveLine;
}

// The index of side C for the pattern, counted from A.
long SideC(int pattern) {
    switch (pattern) {
    case kNotchFlatBottom:
        return 4;
    case kNotchApex:
        return 3;
    default:
        return 2;
    }
}

// The start minus end direction of the edge, normalised, and the point of its end at the vertex.
bool DirectionAndEnd(const QelEdge& edge, const QelVertex& vertex, QelVector& direction, QelPosition& atVertex,
                     bool& startsAtVertex) {
    double t0 = 0.0, t1 = 0.0;
    QelPosition start, end;
    if (!edge.GetStartEndParamsPos(t0, t1, start, end).Ok()) {
        return false;
    }
    direction = start - end;
    if (!direction.SelfNormalize().Ok()) {
        return false;
    }
    startsAtVertex = edge.GetStartVertex() == vertex;
    atVertex = startsAtVertex ? start : end;
    return true;
}

// The distances of the points from the line through V1 and V2; false when a point or the line cannot be had.
bool DistancesFromMouth(const QelVertex& v1, const QelVertex& v2, std::initializer_list<QelVertex> points,
                        QelList<double>& distances) {
    const QelReturn<QelPosition> p1 = v1.GetPoint();
    const QelReturn<QelPosition> p2 = v2.GetPoint();
    if (!p1.Ok() || !p2.Ok()) {
        return false;
    }
    const QelReturn<QelCurve> line = QelModeler::Instance()->CreateLine(p1.Value(), p2.Value());
    const CNoxSetCurve ownLine(line.Value());
    if (!line.Ok()) {
        return false;
    }
    for (const QelVertex& vertex : points) {
        const QelReturn<QelPosition> point = vertex.GetPoint();
        const QelReturn<double> distance =
            point.Ok() ? line.Value().GetClosestPoint(point.Value()) : QelReturn<double>();
        if (!point.Ok() || !distance.Ok()) {
            return false;
        }
        distances.push_back(distance.Value());
    }
    return true;
}

} // namespace

int zs_paper_chk_tickf_notch(const QelFace& face, int mark, bool& flag) {
    flag = false;
    if (face.GetType() != qel::kSurfacePlane) {
        return 0;
    }
    QelList<QelEdge> edges;
    if (!face.GetAllEdges(edges).Ok()) {
        return -1;
    }
    if (edges.size() <= 3) {
        return 0;
    }
    zs_paper_EdgeRecords records;
    if (zs_paper_MakeEdgeRecords(face, records) != 0) {
        return -1;
    }
    for (long i = 0; i < static_cast<long>(records.size()); ++i) {
        int pattern = kNotchNone;
        (void)zs_paper_GetNotchPattern(records, i, pattern); // always 0
        if (pattern == kNotchNone) {
            continue;
        }
        if (zs_paper_chk_notch_shape(records, i, pattern) != 0) {
            return -1;
        }
        if (pattern == kNotchNone) {
            continue;
        }
        if (zs_paper_SetNotchMarks(records, i, pattern, mark) != 0) {
            return -1;
        }
        flag = true;
    }
    return 0;
}

int zs_paper_GetNotchPattern(const zs_paper_EdgeRecords& records, long i, int& pattern) {
    pattern = kNotchNone;
    if (records.size() < kMinNotchRecords || !IsStraight(records, i)) {
        return 0;
    }
    if (IsStraight(records, i + 1)) {
        pattern = IsStraight(records, i + 2) ? kNotchSquare : kNotchNone;
        return 0;
    }
    if (IsStraight(records, i + 2)) {
        bool parallel = false;
        if (zs_paper_IsOppositeLine(zs_paper_RecordAt(records, i).edge, zs_paper_RecordAt(records, i + 2).edge, 0.0,
                                    parallel) == 0 &&
            parallel) {
            pattern = kNotchRound;
        } else if (!IsStraight(records, i + 3) && IsStraight(records, i + 4)) {
            pattern = kNotchFlatBottom;
        }
        return 0;
    }
    pattern = IsStraight(records, i + 3) ? kNotchApex : kNotchNone;
    return 0;
}

int zs_paper_chk_notch_shape(const zs_paper_EdgeRecords& records, long i, int& pattern) {
    if (pattern < kNotchSquare || pattern > kNotchRound) {
        pattern = kNotchNone;
        return 0;
    }
    const long c = i + SideC(pattern);
    const zs_paper_EdgeRecord& a = zs_paper_RecordAt(records, i);
    const zs_paper_EdgeRecord& sideC = zs_paper_RecordAt(records, c);
    const QelVertex& v1 = a.vertex;
    const QelVertex& v2 = zs_paper_RecordAt(records, c - 1).vertex;
    bool yes = false;
    if (zs_paper_chk_notch_sides(a.edge, sideC.edge, v1, v2, yes) != 0) {
        return -1;
    }
    if (!yes) {
        pattern = kNotchNone;
        return 0;
    }
    double width = 0.0;
    if (zs_paper_GetVertexDistance(v1, v2, width) != 0) {
        return -1;
    }
    if (pattern == kNotchFlatBottom) {
        if (zs_paper_chk_notch_flatbottom(v1, v2, zs_paper_RecordAt(records, i + 1).vertex,
                                          zs_paper_RecordAt(records, i + 2).vertex, width / 2.0, yes) != 0) {
            return -1;
        }
    } else if (pattern == kNotchApex) {
        if (zs_paper_chk_notch_apex(v1, v2, zs_paper_RecordAt(records, i + 1).vertex, width / 2.0, yes) != 0) {
            return -1;
        }
    }
    if (!yes) {
        pattern = kNotchNone;
        return 0;
    }
    bool testP = true, testN = true;
    const double d = std::fabs(a.length - sideC.length);
    const double eps = FR_KERN_RESABS;
    if (d > eps) {
        if (pattern != kNotchApex && d < 2.0 * width - eps) {
            pattern = kNotchNone;
            return 0;
        }
        if (a.length > sideC.length) {
            testP = false;
        } else {
            testN = false;
        }
    }
    double fineEps = 0.0;
    {
        const FineToleranceScope fine;
        fineEps = FR_KERN_RESABS;
    }
    bool nbP = true, nbN = true;
    if (testP) {
        const zs_paper_EdgeRecord& p = zs_paper_RecordAt(records, i - 1);
        if (zs_paper_chk_notch_neighbour(p.edge, sideC.edge, p.vertex, nbP) != 0) {
            return -1;
        }
        nbP = nbP && !(p.length < width - fineEps);
    }
    if (testN) {
        const zs_paper_EdgeRecord& n = zs_paper_RecordAt(records, c + 1);
        if (zs_paper_chk_notch_neighbour(n.edge, a.edge, sideC.vertex, nbN) != 0) {
            return -1;
        }
        nbN = nbN && !(n.length < width - fineEps);
    }
    if (!nbP || !nbN) {
        pattern = kNotchNone;
    }
    return 0;
}

int zs_paper_chk_notch_sides(const QelEdge& edgeA, const QelEdge& edgeC, const QelVertex& v1, const QelVertex& v2,
                             bool& flag) {
    if (!edgeA.IsValid() || !edgeC.IsValid() || !v1.IsValid() || !v2.IsValid()) {
        return -1;
    }
    flag = false;
    QelVector da, dc;
    QelPosition endA, endC;
    bool aStarts = false, cStarts = false;
    if (!DirectionAndEnd(edgeA, v1, da, endA, aStarts) || !DirectionAndEnd(edgeC, v2, dc, endC, cStarts)) {
        return 0;
    }
    {
        const RelativeToleranceScope relaxed(kNotchParallelFactor, false);
        if (da.IsParallel(dc) == 0) {
            return 0;
        }
    }
    {
        QelModeler* modeler = QelModeler::Instance();
        const double savedAngle = modeler->GetAngleTolerance();
        const bool relaxed = modeler->SetAngleTolerance(savedAngle * kNotchParallelFactor).Ok();
        const bool orthogonal = (endA - endC).IsOrthogonal(da);
        if (relaxed && !modeler->SetAngleTolerance(savedAngle).Ok()) {
            modeler->ResetAngleTolerance();
        }
        if (!orthogonal) {
            return 0;
        }
    }
    const QelVector awayA = aStarts ? -da : da;
    const QelVector awayC = cStarts ? -dc : dc;
    const CNoxSetTolerance tight(kNotchSameWayFactor);
    flag = (awayA - awayC).len() <= FR_KERN_RESABS;
    return 0;
}

int zs_paper_GetVertexDistance(const QelVertex& vertex1, const QelVertex& vertex2, double& distance) {
    if (!vertex1.IsValid() || !vertex2.IsValid()) {
        return -1;
    }
    const QelReturn<QelPosition> p1 = vertex1.GetPoint();
    const QelReturn<QelPosition> p2 = vertex2.GetPoint();
    if (!p1.Ok() || !p2.Ok()) {
        return -1;
    }
    distance = p1.Value().distance(p2.Value());
    return 0;
}

int zs_paper_chk_notch_apex(const QelVertex& v1, const QelVertex& v2, const QelVertex& vm, double halfWidth,
                            bool& flag) {
    flag = false;
    QelList<double> distances;
    if (!DistancesFromMouth(v1, v2, {vm}, distances)) {
        return -1;
    }
    const FineToleranceScope fine;
    flag = halfWidth <= distances[0] + FR_KERN_RESABS;
    return 0;
}

int zs_paper_chk_notch_flatbottom(const QelVertex& v1, const QelVertex& v2, const QelVertex& vm1, const QelVertex& vm2,
                                  double halfWidth, bool& flag) {
    flag = false;
    QelList<double> distances;
    if (!DistancesFromMouth(v1, v2, {vm1, vm2}, distances)) {
        return -1;
    }
    const FineToleranceScope fine;
    const double eps = FR_KERN_RESABS;
    flag =
        halfWidth <= distances[0] + eps && halfWidth <= distances[1] + eps && EqualAt(distances[0], distances[1], eps);
    return 0;
}

int zs_paper_chk_notch_neighbour(const QelEdge& edgeNb, const QelEdge& edgeOpp, const QelVertex& vertex, bool& flag) {
    flag = false;
    if (edgeNb.GetType() != qel::kCurveLine) {
        return 0;
    }
    double t0 = 0.0, t1 = 0.0;
    QelPosition nbStart, nbEnd, oppStart, oppEnd;
    if (!edgeNb.GetStartEndParamsPos(t0, t1, nbStart, nbEnd).Ok() ||
        !edgeOpp.GetStartEndParamsPos(t0, t1, oppStart, oppEnd).Ok()) {
        return -1;
    }
    {
        QelModeler* modeler = QelModeler::Instance();
        const double savedAngle = modeler->GetAngleTolerance();
        const bool relaxed = modeler->SetAngleTolerance(savedAngle * kNotchParallelFactor).Ok();
        const bool orthogonal = (nbStart - nbEnd).IsOrthogonal(oppStart - oppEnd);
        if (relaxed && !modeler->SetAngleTolerance(savedAngle).Ok()) {
            modeler->ResetAngleTolerance();
        }
        if (!orthogonal) {
            return 0;
        }
    }
    QelVertex start, end;
    if (!edgeNb.GetEndVertices(start, end).Ok()) {
        return -1;
    }
    if (!(vertex == start) && !(vertex == end)) {
        return -1;
    }
    const QelReturn<QelCurve> line = QelModeler::Instance()->CreateLine(oppStart, oppEnd);
    const CNoxSetCurve ownLine(line.Value());
    if (!line.Ok()) {
        return -1;
    }
    const QelPosition& near = vertex == start ? nbStart : nbEnd;
    const QelPosition& far = vertex == start ? nbEnd : nbStart;
    const QelReturn<double> dNear = line.Value().GetClosestPoint(near);
    const QelReturn<double> dFar = line.Value().GetClosestPoint(far);
    if (!dNear.Ok() || !dFar.Ok()) {
        return -1;
    }
    const FineToleranceScope fine;
    flag = dNear.Value() < dFar.Value() - FR_KERN_RESABS;
    return 0;
}

int zs_paper_SetNotchMarks(const zs_paper_EdgeRecords& records, long i, int pattern, int mark) {
    const long last = i + SideC(pattern);
    for (long k = i; k <= last; ++k) {
        if (zs_paper_SetEdgeTempAttr(zs_paper_RecordAt(records, k), mark, pattern) != 0) {
            return -1;
        }
    }
    return 0;
}

int zs_paper_SetEdgeTempAttr(const zs_paper_EdgeRecord& record, int mark, int value) {
    const std::int32_t stored = value;
    return record.edge.GetEntity().SetTempAttribute(mark, kMarkBytes, &stored).Ok() ? 0 : -1;
}

int zs_paper_DelFaceEdgeMarks(const QelFace& face, int mark) {
    QelList<QelEdge> edges;
    if (!face.IsValid() || !face.GetAllExternalEdges(edges).Ok()) {
        return -1;
    }
    for (const QelEdge& edge : edges) {
        if (edge.GetEntity().IsTempAttributeExist(mark) && !edge.GetEntity().DeleteTempAttribute(mark).Ok()) {
            return -1;
        }
    }
    return 0;
}
