#include "nox/unfold/groups/ZjxEdgeOrder.h"

#include "platform/qel/QelList.h"

namespace {

// The loop to read the edge in: the given one when the edge runs in it, else one of the edge's loops that is not
// a hole, the second winning.
bool ChooseLoop(const QelLoop& given, const QelEdge& edge, QelLoop& chosen) {
    QelLoop first;
    QelLoop second;
    if (!edge.GetAllLoops(first, second).Ok()) {
        return false;
    }
    if (given.IsValid() && (given == first || given == second)) {
        chosen = given;
        return true;
    }
    bool found = false;
    for (const QelLoop& candidate : {first, second}) {
        if (candidate.IsValid() && !candidate.IsInner()) {
            chosen = candidate;
            found = true;
        }
    }
    return found;
}

} // namespace

int zjx_get_edgevertex_inloop(const QelLoop& loop, const QelEdge& edge, QelVertex& startVertex, QelVertex& endVertex) {
    QelLoop chosen;
    if (!ChooseLoop(loop, edge, chosen)) {
        return -1;
    }
    QelList<QelEdgeVertex> pairs;
    if (!chosen.GetEdgeVertexPairs(pairs).Ok() || pairs.empty()) {
        return -1;
    }
    if (pairs.size() == 1 && (!pairs.front().edge.IsValid() || !pairs.front().vertex.IsValid())) {
        return -1;
    }
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        if (pairs[i].edge == edge) {
            endVertex = pairs[i].vertex;
            startVertex = pairs[i == 0 ? pairs.size() - 1 : i - 1].vertex;
            return 0;
        }
    }
    return -1;
}

int zjx_get_edgedir_tovertex(const QelEdgeVertex& pair, QelUnitVector& direction, QelPosition& firstPoint,
                             QelPosition& secondPoint) {
    QelVertex start;
    QelVertex end;
    const QelReturn<QelPosition> startPos = pair.edge.GetStartPos();
    const QelReturn<QelPosition> endPos = pair.edge.GetEndPos();
    if (!pair.edge.GetEndVertices(start, end).Ok() || !startPos.Ok() || !endPos.Ok()) {
        return -1;
    }
    if (pair.vertex == end) {
        firstPoint = startPos.Value();
        secondPoint = endPos.Value();
    } else {
        firstPoint = endPos.Value();
        secondPoint = startPos.Value();
    }
    const QelReturn<QelUnitVector> unit = (secondPoint - firstPoint).Normalize();
    if (!unit.Ok()) {
        return -1;
    }
    direction = unit.Value();
    return 0;
}
