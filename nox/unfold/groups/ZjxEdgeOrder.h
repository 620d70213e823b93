// Edge-order helpers of the unfold core: where an edge starts and ends in the order of a loop, and the direction
// of an edge towards one of its vertices. Positions and directions follow the modeller's mode flag.
#pragma once

#include "platform/base/Export.h"
#include "platform/qel/QelEdge.h"
#include "platform/qel/QelLoop.h"
#include "platform/qel/QelVector.h"
#include "platform/qel/QelVertex.h"

// The vertices at which the edge starts and ends in the order of the loop. A loop that does not hold the edge is
// replaced by one of the edge's loops that is not a hole (the second when both qualify). 0, or -1 when no usable
// loop holds the edge, or a loop of one edge has no vertex. A loop of one closed edge with a vertex gives that
// vertex as both start and end.
[[nodiscard]] ZRL_EXPORT int zjx_get_edgevertex_inloop(const QelLoop& loop, const QelEdge& edge, QelVertex& startVertex,
                                                       QelVertex& endVertex);
// The edge's unit direction pointing at the pair's vertex, and its two end positions, the one away from the vertex
// first. 0, or -1 when the edge, its ends or the direction cannot be read.
[[nodiscard]] ZRL_EXPORT int zjx_get_edgedir_tovertex(const QelEdgeVertex& pair, QelUnitVector& direction,
                                                      QelPosition& firstPoint, QelPosition& secondPoint);
