// An (edge, loop) pair of the ring of edges around a vertex (`QelVertex::GetConnectedEdgeLoopPair`).
#pragma once

#include "platform/qel/QelEdge.h"
#include "platform/qel/QelFace.h"
#include "platform/qel/QelLoop.h"

class QelEdgeLoop {
public:
    QelEdge edge;
    QelLoop loop;

    QelEdgeLoop() = default;
    QelEdgeLoop(const QelEdge& e, const QelLoop& l) : edge(e), loop(l) {}

    const QelEdge& GetEdge() const { return edge; }
    const QelLoop& GetLoop() const { return loop; }
    QelFace GetFace() const { return loop.GetFace(); }
    bool operator==(const QelEdgeLoop& other) const { return edge == other.edge && loop == other.loop; }
};
