#include "nox/shape_analysis/thickness/ZsPaperNeighbourTests.h"

#include "nox/common/geometry/NoxclPredicates.h"
#include "nox/common/geometry/ZjxCurveClassify.h"
#include "nox/common/runtime/CNoxScopeGuards.h"
#include "nox/shape_analysis/thickness/ZsPaperLinePairs.h"
#include "nox/shape_analysis/thickness/internal/ZsPaperTolerance.h"
#include "platform/qel/QelCurve.h"
#include "platform/qel/QelLoop.h"
#include "platform/qel/QelTransf.h"

#include <algorithm>
#include <cstdint>

namespace {

using namespace nox::thickness;

constexpr int kMarkBytes = 4;

bool EdgeHasFace(const QelEdge& edge, const QelFace& face) {
    QelFace first, second;
    if (!edge.GetAdjFaces(first, second).Ok()) {
        return false;
    }
    return (first.IsValid() && first == face) || (second.IsValid() && second == face);
}

// The line through the edge's end points, from its start.
bool LineOfEdge(const QelEdge& edge, stNoxLine& line) {
    QelVertex start, end;
    if (!edge.GetEndVertices(start, end).Ok()) {
        return false;
    }
    const QelReturn<QelPosition> p = start.GetPoint();
    const QelReturn<QelPosition> q = end.GetPoint();
    if (!p.Ok() || !q.Ok()) {
        return false;
    }
    const QelReturn<QelUnitVector> direction = (q.Value() - p.Value()).Normalize();
    if (!direction.Ok()) {
        return false;
    }
    line = stNoxLine{direction.Value(), p.Value()};
    return true;
}

} // namespace

int zs_paper_GetJunctionType(const QelFace& face, const QelEdge& edge, int& code) {
    const CNoxMcMode mode(true);
    code = 0;
    QelFace first, second;
    if (!edge.GetAdjFaces(first, second).Ok() || !first.IsValid() || !second.IsValid()) {
        code = kJunctionOpen;
        return 0;
    }
    const QelFace neighbour = first == face ? second : first;
    if (!neighbour.IsValid()) {
        return -1;
    }
    double t0 = 0.0, t1 = 0.0;
    QelPosition start, end;
    if (!edge.GetStartEndParamsPos(t0, t1, start, end).Ok()) {
        return -1;
    }
    if (start == end) {
        code = kJunctionPerpendicular;
        return 0;
    }
    const QelReturn<int> continuity = edge.GetContinuity(kContinuityTolerance);
    if (continuity.Ok() && (continuity.Value() == qel::kContinuityG1 || continuity.Value() == qel::kContinuityG2)) {
        code = kJunctionSmooth;
        return 0;
    }
    const QelReturn<QelPosition> mid = edge.GetMidPos();
    if (!mid.Ok()) {
        return -1;
    }
    const QelReturn<QelUnitVector> z = face.GetNormal(mid.Value());
    QelVector x = end - start;
    if (!z.Ok() || !x.SelfNormalize().Ok()) {
        return -1;
    }
    if (!(first == face)) {
        x = -x;
    }
    const QelVector zAxis(z.Value());
    x = zAxis.Cross(x).Cross(zAxis);
    // Local frame at the mid point: x along the edge, z the face normal.
    QelTransf toSystem, toLocal;
    if (!QelTransf::GetCoordSysTransform(mid.Value(), x, zAxis.Cross(x), toSystem, toLocal).Ok()) {
        return -1;
    }
    const QelReturn<QelUnitVector> normal = neighbour.GetNormal(mid.Value());
    if (!normal.Ok()) {
        return -1;
    }
    const QelReturn<QelUnitVector> n = toLocal.Apply(QelVector(normal.Value())).Normalize();
    if (!n.Ok()) {
        return -1;
    }
    const double eps = FR_KERN_RESABS;
    if (n.Value().IsParallel(QelVector(1.0, 0.0, 0.0)) == 1) {
        code = kJunctionSmooth;
    } else if (n.Value().z > eps) {
        code = kJunctionAbove;
    } else if (n.Value().z < -eps) {
        code = kJunctionBelow;
    } else {
        code = kJunctionPerpendicular;
    }
    return 0;
}

int zs_paper_IsNextToStrip(const QelFace& face, const QelEdge& edge1, const QelEdge& edge2, double t, bool& flag) {
    flag = false;
    for (const QelEdge& e : {edge1, edge2}) {
        QelLoop first, second;
        if (!e.GetAllLoops(first, second).Ok()) {
            continue;
        }
        QelLoop beyond;
        if (first.IsValid()) {
            beyond = first.GetFace() == face ? second : first;
        } else if (second.IsValid()) {
            beyond = second.GetFace() == face ? first : second;
        }
        if (!beyond.IsValid()) {
            continue;
        }
        QelList<QelEdge> edges;
        if (!beyond.GetAllEdges(edges).Ok()) {
            return -1;
        }
        if (edges.size() != 4) {
            continue;
        }
        const auto at = std::find(edges.begin(), edges.end(), e);
        if (at == edges.end()) {
            continue;
        }
        const std::size_t j = static_cast<std::size_t>(at - edges.begin());
        const QelEdge& next = edges[(j + 1) % 4];
        const QelEdge& previous = edges[(j + 3) % 4];
        const QelEdge& opposite = edges[(j + 2) % 4];
        if (!next.IsValid() || !previous.IsValid()) {
            return -1;
        }
        const QelReturn<double> ln = next.GetLength();
        const QelReturn<double> lp = previous.GetLength();
        const double eps = ResolutionAt(kFactorLength);
        if (!ln.Ok() || !lp.Ok() || !EqualAt(ln.Value(), t, eps) || !EqualAt(lp.Value(), t, eps)) {
            continue;
        }
        if (!opposite.IsLine() || !e.IsLine()) {
            continue;
        }
        bool parallel = false;
        if (zs_paper_IsOppositeLine(e, opposite, t, parallel) != 0) {
            return -1;
        }
        if (parallel) {
            flag = true;
            return 0;
        }
    }
    return 0;
}

int zs_paper_PairEndVertices(const QelFace& face, const QelEdge& edge1, const QelEdge& edge2, bool& flag,
                             zs_paper_VertexPair& pairA, zs_paper_VertexPair& pairB) {
    (void)face; // the pairing is the edges' own
    flag = false;
    QelVertex a1, a2, b1, b2;
    if (!edge1.GetEndVertices(a1, a2).Ok() || !edge2.GetEndVertices(b1, b2).Ok()) {
        return 0;
    }
    MDLEntList atA1, atA2, atB1, atB2;
    (void)a1.GetAllEdges(atA1); // an invalid vertex has no edges and pairs with nothing
    (void)a2.GetAllEdges(atA2);
    (void)b1.GetAllEdges(atB1);
    (void)b2.GetAllEdges(atB2);
    auto contains = [](const MDLEntList& list, int tag) {
        return std::find(list.begin(), list.end(), tag) != list.end();
    };
    for (const int tag : atA1) {
        if (contains(atB1, tag)) {
            pairA = {a1, b1}, pairB = {a2, b2}, flag = true;
            return 0;
        }
        if (contains(atB2, tag)) {
            pairA = {a1, b2}, pairB = {a2, b1}, flag = true;
            return 0;
        }
    }
    for (const int tag : atA2) {
        if (contains(atB1, tag)) {
            pairA = {a2, b1}, pairB = {a1, b2}, flag = true;
            return 0;
        }
        if (contains(atB2, tag)) {
            pairA = {a2, b2}, pairB = {a1, b1}, flag = true;
            return 0;
        }
    }
    return 0;
}

int zs_paper_ChkCornerPair(const QelFace& face, const zs_paper_EdgeRecord& record1, const zs_paper_EdgeRecord& record2,
                           bool& flag) {
    flag = true;
    bool paired = false;
    zs_paper_VertexPair pairA, pairB;
    (void)zs_paper_PairEndVertices(face, record1.edge, record2.edge, paired, pairA, pairB); // always 0
    if (!paired) {
        return 0;
    }
    QelList<QelLoop> loops;
    if (!face.GetAllLoops(loops).Ok()) {
        return -1;
    }
    const auto own = std::find_if(loops.begin(), loops.end(), [&](const QelLoop& l) { return l.GetFace() == face; });
    if (own == loops.end()) {
        return -1;
    }
    const QelReturn<int> a1 = own->GetCornerType(pairA.first);
    const QelReturn<int> a2 = own->GetCornerType(pairA.second);
    if (!a1.Ok() || !a2.Ok()) {
        return -1;
    }
    if (a1.Value() == qel::kCornerConcave && a2.Value() == qel::kCornerConcave) {
        const QelReturn<int> b1 = own->GetCornerType(pairB.first);
        const QelReturn<int> b2 = own->GetCornerType(pairB.second);
        if (!b1.Ok() || !b2.Ok()) {
            return -1;
        }
        auto smoothOrConvex = [](int c) { return c == qel::kCornerSmooth || c == qel::kCornerConvex; };
        if (smoothOrConvex(b1.Value()) && smoothOrConvex(b2.Value())) {
            flag = false;
        }
    }
    return 0;
}

int zs_paper_CollectCollinearEdges(const QelEdge& edge, const QelFace& face, int mark, QelList<QelEdge>& chain) {
    QelVertex start, end;
    if (!edge.GetEndVertices(start, end).Ok() || !start.IsValid() || !end.IsValid()) {
        return 0;
    }
    chain.push_back(edge);
    const std::int32_t one = 1;
    (void)edge.GetEntity().SetTempAttribute(mark, kMarkBytes, &one); // a lost mark only repeats a visit
    stNoxLine reference;
    if (!LineOfEdge(edge, reference)) {
        return 0;
    }
    for (const QelVertex& vertex : {start, end}) {
        QelList<QelEdge> edges;
        if (!vertex.GetAllEdges(edges).Ok()) {
            continue;
        }
        for (const QelEdge& other : edges) {
            if (!other.GetEntity().IsValid() || other.GetEntity().IsTempAttributeExist(mark) || !other.IsValid() ||
                other == edge || !EdgeHasFace(other, face)) {
                continue;
            }
            QelVertex os, oe;
            if (!other.GetEndVertices(os, oe).Ok() || !os.IsValid() || !oe.IsValid()) {
                continue;
            }
            const QelReturn<QelCurve> curve = other.GetCurveInCurrentFrame();
            bool straight = false;
            {
                const CNoxSetCurve ownCurve(curve.Value());
                straight = curve.Ok() && zjx_curveIsLine_check(curve.Value(), kStraightTolerance);
            }
            stNoxLine line;
            if (straight && LineOfEdge(other, line) && NoxclSameLine(line, reference)) {
                if (zs_paper_CollectCollinearEdges(other, face, mark, chain) != 0) {
                    return -1;
                }
            }
        }
    }
    return 0;
}
