// The start and end vertex of an edge in the order of a loop's edge-vertex pairs: the end vertex is the edge's
// own pair's vertex, the start vertex that of the pair before it (the last pair's for the first; none for a loop
// of one pair).
#pragma once

#include "platform/qel/QelEdge.h"
#include "platform/qel/QelList.h"
#include "platform/qel/QelVertex.h"

namespace nox::develop {

inline bool EdgeVerticesInLoop(const QelList<QelEdgeVertex>& pairs, const QelEdge& edge, QelVertex& start,
                               QelVertex& end) {
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        if (pairs[i].edge != edge) {
            continue;
        }
        end = pairs[i].vertex;
        start = pairs.size() > 1 ? pairs[(i + pairs.size() - 1) % pairs.size()].vertex : QelVertex();
        return true;
    }
    return false;
}

} // namespace nox::develop
