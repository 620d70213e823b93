// The fold search inside a run of small edges: when the neighbours of a run do not meet near it, a bend-marked
// edge D of the run that doubles back onto a neighbour C is looked for. The edges that bound the fold (B and A)
// are taken, the edges between them collected as a new run from B's vertex V, and that run is removed so that B
// and A meet, at their own intersection or at that of their tangent lines when they are curved.
#include "nox/unfold/revise/ZfShortEdgeRevision.h"

#include "nox/unfold/checks/ZfUnfoldQueries.h"
#include "platform/qel/QelCodes.h"
#include "platform/qel/QelCurve.h"
#include "platform/qel/QelIntersect.h"
#include "platform/qel/QelModeler.h"
#include "platform/qel/QelResolution.h"

#include <array>

namespace {

constexpr int kNeitherSide = -2;

bool HasVertex(const QelEdge& edge, const QelVertex& vertex) {
    return vertex.IsValid() && (edge.GetStartVertex() == vertex || edge.GetEndVertex() == vertex);
}

bool SharesVertex(const QelEdge& a, const QelEdge& b) {
    return HasVertex(b, a.GetStartVertex()) || HasVertex(b, a.GetEndVertex());
}

QelPosition PointOf(const QelVertex& vertex) {
    const QelReturn<QelPosition> point = vertex.GetPoint();
    return point.Ok() ? point.Value() : QelPosition();
}

zf_dsme_context& Secondary() {
    return zf_dsme_module().secondary;
}

// D's neighbours at its start vertex (e0) and at its end vertex (e1): in the run first, then P or N for a slot
// still empty when one was found in the run.
std::array<QelEdge, 2> zf_dsme_fold_neighbours(const QelEdge& d) {
    const zf_dsme_context& context = Secondary();
    const QelVertex ends[2] = {d.GetStartVertex(), d.GetEndVertex()};
    std::array<QelEdge, 2> e;
    for (const QelEdge& edge : context.run) {
        if (edge == d) {
            continue;
        }
        if (!e[0].IsValid() && HasVertex(edge, ends[0])) {
            e[0] = edge;
            continue;
        }
        if (!e[1].IsValid() && HasVertex(edge, ends[1])) {
            e[1] = edge;
        }
        if (e[0].IsValid() && e[1].IsValid()) {
            break;
        }
    }
    if (!e[0].IsValid() && !e[1].IsValid()) {
        return e;
    }
    for (int slot = 0; slot < 2; ++slot) {
        if (e[static_cast<std::size_t>(slot)].IsValid()) {
            continue;
        }
        if (HasVertex(context.previous, ends[slot])) {
            e[static_cast<std::size_t>(slot)] = context.previous;
        } else if (HasVertex(context.next, ends[slot])) {
            e[static_cast<std::size_t>(slot)] = context.next;
        }
    }
    return e;
}

// The codes of the point-on-segment classification that put the point on the segment.
bool OnSegment(const QelPosition& point, const QelPosition& a, const QelPosition& b) {
    int code = nox::kPointNone;
    (void)zf_uclassify_point_on_segment(point, a, b, code); // always 0
    return code == nox::kPointAtStart || code == nox::kPointAtEnd || code == nox::kPointBetween;
}

// Which neighbour folds back along D: 0, 1, or -2 for neither.
int zf_dsme_fold_side(const QelEdge& d, const std::array<QelEdge, 2>& e) {
    const QelPosition pS = PointOf(d.GetStartVertex());
    const QelPosition pT = PointOf(d.GetEndVertex());
    const QelVertex dEnds[2] = {d.GetStartVertex(), d.GetEndVertex()};
    const QelPosition opposite[2] = {pT, pS};
    for (int side = 0; side < 2; ++side) {
        const QelEdge& neighbour = e[static_cast<std::size_t>(side)];
        const QelVertex far =
            neighbour.GetStartVertex() == dEnds[side] ? neighbour.GetEndVertex() : neighbour.GetStartVertex();
        const QelPosition start = PointOf(neighbour.GetStartVertex());
        const QelPosition end = PointOf(neighbour.GetEndVertex());
        if (OnSegment(PointOf(far), pS, pT) || OnSegment(opposite[side], start, end)) {
            return side;
        }
    }
    return kNeitherSide;
}

// The edge beyond the folded neighbour C: in the run, else P or N, else null.
QelEdge zf_dsme_fold_next_edge(const QelEdge& d, const QelEdge& c) {
    const zf_dsme_context& context = Secondary();
    for (const QelEdge& edge : context.run) {
        if (edge != d && edge != c && SharesVertex(edge, c)) {
            return edge;
        }
    }
    if (SharesVertex(context.previous, c)) {
        return context.previous;
    }
    if (SharesVertex(context.next, c)) {
        return context.next;
    }
    return QelEdge();
}

QelUnitVector DirectionOf(const QelEdge& edge) {
    return QelUnitVector(PointOf(edge.GetEndVertex()) - PointOf(edge.GetStartVertex()));
}

double LengthOf(const QelEdge& edge) {
    const QelReturn<double> length = edge.GetLength();
    return length.Ok() ? length.Value() : 0.0;
}

// With parallel bounding edges, the longer of D and C bounds the fold.
void zf_dsme_fold_adjust(const QelEdge& d, const QelEdge& c, int side, std::array<QelEdge, 2>& e) {
    if (DirectionOf(e[0]).IsParallel(DirectionOf(e[1])) == 0) {
        return;
    }
    const double lengthD = LengthOf(d);
    const double lengthC = LengthOf(c);
    if (lengthD > lengthC + FR_KERN_RESABS) {
        e[static_cast<std::size_t>(1 - side)] = d;
    } else if (lengthD < lengthC - FR_KERN_RESABS) {
        e[static_cast<std::size_t>(side)] = c;
    }
}

// The vertex of e0 at which the new run starts.
QelVertex zf_dsme_fold_vertex(const QelEdge& e0, const QelEdge& d, const QelEdge& c) {
    const QelVertex s = e0.GetStartVertex();
    const QelVertex t = e0.GetEndVertex();
    QelEdge es;
    QelEdge et;
    for (const QelEdge& edge : Secondary().run) {
        if (edge == e0) {
            continue;
        }
        if (HasVertex(edge, s)) {
            es = edge;
        }
        if (HasVertex(edge, t)) {
            et = edge;
        }
    }
    if (es.IsValid() && et.IsValid()) {
        if (es == d || es == c) {
            return s;
        }
        if (et == d || et == c) {
            return t;
        }
        return QelVertex();
    }
    if (es.IsValid()) {
        return s;
    }
    if (et.IsValid()) {
        return t;
    }
    return QelVertex();
}

struct Fold {
    bool found = false;
    QelEdge a;
    QelEdge b;
    QelVertex v;
};

Fold zf_dsme_find_fold() {
    const zf_dsme_context& context = Secondary();
    const int bendMark = zf_dsme_module().secondaryBendMark;
    Fold fold;
    for (const QelEdge& d : context.run) {
        if (!d.IsTempAttributeExist(bendMark)) {
            continue;
        }
        std::array<QelEdge, 2> e = zf_dsme_fold_neighbours(d);
        if (!e[0].IsValid() || !e[1].IsValid()) {
            continue;
        }
        const int side = zf_dsme_fold_side(d, e);
        if (side == kNeitherSide) {
            continue;
        }
        const QelEdge c = e[static_cast<std::size_t>(side)];
        const QelEdge beyond = zf_dsme_fold_next_edge(d, c);
        if (!beyond.IsValid()) {
            return fold;
        }
        e[static_cast<std::size_t>(side)] = beyond;
        zf_dsme_fold_adjust(d, c, side, e);
        fold.found = true;
        fold.a = e[1];
        fold.b = e[0];
        fold.v = zf_dsme_fold_vertex(e[0], d, c);
        return fold;
    }
    return fold;
}

// The new run: the edges from B at V up to A, each vertex between two edges only. False when the walk meets a
// vertex that is not so.
bool CollectRun(const Fold& fold) {
    zf_dsme_context& context = Secondary();
    context.run.clear();
    QelEdge current = fold.b;
    QelVertex at = fold.v;
    for (int step = 0; step < kZfRevisionPassLimit; ++step) { // a bound for a broken loop only
        QelList<QelEdge> edges;
        if (!at.IsValid() || !at.GetAllEdges(edges).Ok() || edges.size() != 2 ||
            (edges[0] != current && edges[1] != current)) {
            return false;
        }
        const QelEdge following = edges[0] == current ? edges[1] : edges[0];
        if (following == fold.a) {
            return true;
        }
        context.run.push_back(following);
        current = following;
        at = following.GetStartVertex() == at ? following.GetEndVertex() : following.GetStartVertex();
    }
    return false;
}

// The tangent line of the edge at one of its vertices.
QelCurve zf_dsme_tangent_line(const QelEdge& edge, const QelVertex& vertex) {
    QelVector atStart;
    QelVector atEnd;
    if (!edge.GetDerivatives(atStart, atEnd).Ok()) {
        return QelCurve();
    }
    const QelVector derivative = vertex == edge.GetStartVertex() ? atStart : atEnd;
    const QelPosition point = PointOf(vertex);
    const QelReturn<QelCurve> line = QelModeler::Instance()->CreateLineSegment(point, point + derivative);
    return line.Ok() ? line.Value() : QelCurve();
}

} // namespace

int zf_dsme_intersect_ends(const QelEdge& b, const QelVertex& v, const QelEdge& a, const QelVertex& y,
                           QelPosition& meeting, int& kind) {
    const QelReturn<QelCurve> curveB = b.GetCurve();
    const QelReturn<QelCurve> curveA = a.GetCurve();
    const bool tangentB = !curveB.Ok() || !curveB.Value().IsLinear();
    const bool tangentA = !curveA.Ok() || !curveA.Value().IsLinear();
    const QelCurve lineB = tangentB ? zf_dsme_tangent_line(b, v) : curveB.Value();
    const QelCurve lineA = tangentA ? zf_dsme_tangent_line(a, y) : curveA.Value();
    QelList<QelPosition> points;
    const QelReturn<int> found = QelIntersect::CurveCurveIntersection(lineB, lineA, points);
    const int intersection = found.Ok() ? found.Value() : qel::kIntersectNone;
    if (!points.empty()) {
        meeting = points.front();
    }
    int result = 0;
    if (intersection == qel::kIntersectCross) {
        kind = 0;
        result = points.size() == 1 ? 0 : -1;
    } else if (intersection == qel::kIntersectOverlap) {
        QelPosition startA;
        QelPosition endA;
        kind = lineA.GetEndPositions(startA, endA).Ok() && lineB.IsOnCurve(startA) ? 1 : 2;
    } else if (intersection == qel::kIntersectNone) {
        kind = 2;
    } else {
        kind = 3;
    }
    if (tangentB) {
        (void)lineB.Delete(); // a construction line of ours
    }
    if (tangentA) {
        (void)lineA.Delete();
    }
    return result;
}

int zf_dsme_fold_search(const zf_dsme_context& context, int bendMark) {
    zf_dsme_module_state& state = zf_dsme_module();
    zf_dsme_copy_context(context, state.secondary);
    state.secondaryBendMark = bendMark;
    const Fold fold = zf_dsme_find_fold();
    int result = 0;
    if (fold.found) {
        if (!CollectRun(fold) || zf_dsme_remove_fold_run(fold.a, fold.b, fold.v) != 0) {
            result = -1;
        }
    }
    zf_dsme_free_context(state.secondary);
    return result;
}
