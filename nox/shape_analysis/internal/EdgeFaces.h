// The faces on either side of an edge, as the analysed topology and the passes ask for them.
#pragma once

#include "platform/qel/QelEdge.h"
#include "platform/qel/QelFace.h"

namespace nox::analysis {

// The face across the edge from the given one: the edge's second face when its first is the given one, else
// its first (null when the edge's faces cannot be had).
inline QelFace OtherFace(const QelEdge& edge, const QelFace& face) {
    QelFace first;
    QelFace second;
    if (!edge.GetAdjFaces(first, second).Ok()) {
        return QelFace();
    }
    return first == face ? second : first;
}

} // namespace nox::analysis
