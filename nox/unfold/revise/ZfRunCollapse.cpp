// The collapse of a run of small edges onto two straight segments: the fallback of the run removal when the
// kernel's deletion leaves a bad loop. No edge is deleted; the vertices of P, the run and N are moved onto the
// segments H-Q and Q-I, and the collinear edges of each segment are merged.
#include "nox/unfold/revise/ZfShortEdgeRevision.h"

#include "platform/qel/QelBody.h"
#include "platform/qel/QelCodes.h"
#include "platform/qel/QelCurve.h"
#include "platform/qel/QelIntersect.h"
#include "platform/qel/QelModeler.h"
#include "platform/qel/QelResolution.h"

#include <cstddef>

namespace {

constexpr double kHalf = 0.5;

QelPosition PointOf(const QelVertex& vertex) {
    const QelReturn<QelPosition> point = vertex.GetPoint();
    if (!point.Ok()) {
        throw -1;
    }
    return point.Value();
}

bool HasVertex(const QelEdge& edge, const QelVertex& vertex) {
    return vertex.IsValid() && (edge.GetStartVertex() == vertex || edge.GetEndVertex() == vertex);
}

QelVertex OtherVertex(const QelEdge& edge, const QelVertex& vertex) {
    return edge.GetStartVertex() == vertex ? edge.GetEndVertex() : edge.GetStartVertex();
}

// The vertex of `runEnd` that `neighbour` shares (the run's start first), or null.
QelVertex SharedVertex(const QelEdge& runEnd, const QelEdge& neighbour) {
    if (HasVertex(neighbour, runEnd.GetStartVertex())) {
        return runEnd.GetStartVertex();
    }
    if (HasVertex(neighbour, runEnd.GetEndVertex())) {
        return runEnd.GetEndVertex();
    }
    return QelVertex();
}

struct Ends {
    QelPosition start;
    QelPosition end;
};

Ends EndsOf(const QelEdge& edge) {
    const QelReturn<QelPosition> start = edge.GetStartPos();
    const QelReturn<QelPosition> end = edge.GetEndPos();
    if (!start.Ok() || !end.Ok()) {
        throw -1;
    }
    return {start.Value(), end.Value()};
}

// A run edge at the neighbour that runs on in its line beyond it: the collapse would change nothing worth it.
bool ContinuesStraight(const QelList<QelEdge>& run, const QelEdge& neighbour) {
    const Ends n = EndsOf(neighbour);
    for (const QelEdge& edge : run) {
        if (!HasVertex(neighbour, edge.GetStartVertex()) && !HasVertex(neighbour, edge.GetEndVertex())) {
            continue;
        }
        const Ends e = EndsOf(edge);
        if (QelPosition::ArePositionsColinear(e.start, e.end, n.start, n.end) &&
            (!neighbour.IsOnEdge(e.start) || !neighbour.IsOnEdge(e.end))) {
            return true;
        }
    }
    return false;
}

// Of the two ends, the one nearer to `to`; the first unless the second is nearer by more than the resolution.
QelPosition NearerEnd(const Ends& ends, const QelPosition& to) {
    return ends.end.distance(to) < ends.start.distance(to) - FR_KERN_RESABS ? ends.end : ends.start;
}

// The corner point Q of the lines through P and N; false when they do not meet in one point.
bool CornerPoint(const Ends& p, const Ends& n, bool collinear, QelPosition& q) {
    if (collinear) {
        const QelPosition a = NearerEnd(p, n.start);
        const QelPosition b = NearerEnd(n, p.start);
        q = a + (b - a) * kHalf;
        return true;
    }
    QelModeler* modeler = QelModeler::Instance();
    const QelReturn<QelCurve> lineP = modeler->CreateLine(p.start, p.end);
    const QelReturn<QelCurve> lineN = modeler->CreateLine(n.start, n.end);
    bool found = false;
    if (lineP.Ok() && lineN.Ok()) {
        QelList<QelPosition> points;
        const QelReturn<int> kind = QelIntersect::CurveCurveIntersection(lineP.Value(), lineN.Value(), points);
        if (kind.Ok() && kind.Value() == qel::kIntersectCross && points.size() == 1) {
            q = points.front();
            found = true;
        }
    }
    if (lineP.Ok()) {
        (void)lineP.Value().Delete(); // a construction line of ours
    }
    if (lineN.Ok()) {
        (void)lineN.Value().Delete();
    }
    return found;
}

// The pieces of the segment from `from` to `to` for `count` edges; false when the division does not give them.
bool Pieces(const QelPosition& from, const QelPosition& to, std::size_t count, QelList<QelPosition>& ends) {
    if (count == 0) {
        return true;
    }
    QelModeler* modeler = QelModeler::Instance();
    const QelReturn<QelCurve> segment = modeler->CreateLineSegment(from, to);
    if (!segment.Ok()) {
        return false;
    }
    QelList<QelCurve> pieces;
    const bool divided = segment.Value().Divide(static_cast<double>(count), pieces).Ok() && pieces.size() == count;
    for (const QelCurve& piece : pieces) {
        if (divided) {
            QelPosition start;
            QelPosition end;
            if (!piece.GetEndPositions(start, end).Ok()) {
                ends.push_back(to);
            } else {
                ends.push_back(end);
            }
        }
        (void)piece.Delete(); // only its end was wanted
    }
    (void)segment.Value().Delete();
    if (divided && !ends.empty()) {
        ends.back() = to; // the segment's own end, exactly
    }
    return divided;
}

int Collapse(const QelList<QelEdge>& run, const QelEdge& previous, const QelEdge& next) {
    if (run.empty()) {
        return 0;
    }
    if (!previous.IsLine() || !next.IsLine()) {
        return -1;
    }
    const Ends p = EndsOf(previous);
    const Ends n = EndsOf(next);
    const bool collinear = QelPosition::ArePositionsColinear(p.start, p.end, n.start, n.end);
    if (!collinear && QelUnitVector(p.end - p.start).IsParallel(QelUnitVector(n.end - n.start)) != 0) {
        return -1;
    }
    const QelVertex f = SharedVertex(run.front(), previous);
    const QelVertex g = SharedVertex(run.back(), next);
    if (!f.IsValid() || !g.IsValid()) {
        return -1;
    }
    const QelVertex h = OtherVertex(previous, f);
    const QelVertex i = OtherVertex(next, g);
    if (ContinuesStraight(run, previous) || ContinuesStraight(run, next)) {
        return 0;
    }
    QelPosition q;
    if (!CornerPoint(p, n, collinear, q)) {
        return -1;
    }
    // The chain P, run, N in loop order; the first `firstCount` edges go onto H-Q, the others onto Q-I.
    QelList<QelEdge> chain{previous};
    chain.insert(chain.end(), run.begin(), run.end());
    chain.push_back(next);
    std::size_t firstCount = 0;
    if (q == PointOf(h)) {
        firstCount = 0;
    } else if (q == PointOf(f)) {
        firstCount = 1;
    } else if (q == PointOf(i)) {
        firstCount = chain.size();
    } else if (q == PointOf(g)) {
        firstCount = chain.size() - 1;
    } else {
        firstCount = 1 + run.size() / 2;
    }
    const QelPosition from = PointOf(h);
    const QelPosition to = PointOf(i);
    QelList<QelPosition> targets; // the end of each chain edge in order
    if (!Pieces(from, q, firstCount, targets) || !Pieces(q, to, chain.size() - firstCount, targets) ||
        targets.size() != chain.size()) {
        return -1;
    }
    // Every vertex between two chain edges goes to the end of the piece of the first of them; H and I stay.
    QelVertex at = h;
    for (std::size_t k = 0; k + 1 < chain.size(); ++k) {
        const QelEdge& edge = chain[k];
        if (!edge.IsValid()) {
            continue;
        }
        const QelVertex end = OtherVertex(edge, at);
        const QelReturn<QelPosition> now = end.GetPoint();
        if (now.Ok()) {
            const QelVector move = targets[k] - now.Value();
            if (!move.IsZero()) {
                (void)end.Translate(move, edge); // the wrapper's results are not checked past the refusals
            }
        }
        at = end;
    }
    QelModeler* modeler = QelModeler::Instance();
    for (const QelEdge& edge : chain) {
        const QelReturn<QelPosition> start = edge.GetStartVertex().GetPoint();
        const QelReturn<QelPosition> end = edge.GetEndVertex().GetPoint();
        if (!start.Ok() || !end.Ok()) {
            continue;
        }
        const QelReturn<QelCurve> line = modeler->CreateLineSegment(start.Value(), end.Value());
        if (line.Ok()) {
            (void)edge.AttachCurveWithSense(line.Value(), true); // straight already after the moves
            (void)line.Value().Delete();                         // the edge holds its own copy
        }
    }
    MDLEntList first;
    MDLEntList second;
    for (std::size_t k = 0; k < chain.size(); ++k) {
        (k < firstCount ? first : second).push_back(chain[k].GetTag());
    }
    if (!first.empty()) {
        (void)previous.GetBody().MergeEdgeList(first); // edges that cannot merge stay as they are
    }
    if (!second.empty()) {
        (void)next.GetBody().MergeEdgeList(second);
    }
    return 0;
}

} // namespace

int zf_dsme_collapse_run(const QelList<QelEdge>& run, const QelEdge& previous, const QelEdge& next) {
    try {
        return Collapse(run, previous, next);
    } catch (int) {
        return -1;
    }
}
