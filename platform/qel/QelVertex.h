// A vertex (entity type 5) of a body, and the (edge, loop) pair of the ring of edges around a vertex.
// Positions follow the mode flag.
#pragma once

#include "platform/base/Export.h"
#include "platform/qel/QelEntity.h"
#include "platform/qel/QelList.h"
#include "platform/qel/QelVector.h"

class QelBody;
class QelEdge;
class QelEdgeLoop;
class QelFace;

class ZRL_EXPORT QelVertex : public QelEntity {
public:
    QelVertex() = default;
    explicit QelVertex(int tag) : QelEntity(tag) {}
    explicit QelVertex(const QelEntity& entity) : QelEntity(entity.GetTag()) {}

    bool IsValid() const;
    QelBody GetBody() const;
    QelReturn<QelPosition> GetPoint() const;
    // Moves the vertex by `d` (caller coordinates) on a body of flat faces, its edges following: straight edges
    // are re-lined between their new ends, other edges keep their curves and the vertex's tolerance grows to
    // reach them until the caller attaches new curves. `along` names the edge the caller moves the vertex along
    // (kept for the callers; every edge at the vertex follows). Bad argument for a vertex on a curved face.
    QelReturnStatus Translate(const QelVector& d, const QelEdge& along) const;
    QelReturn<double> GetTolerance() const; // the kernel tolerance of the vertex

    // The edges meeting at the vertex, in body order.
    QelReturnStatus GetAllEdges(MDLEntList& edgeTags) const;
    QelReturnStatus GetAllEdges(QelList<QelEdge>& edges) const;
    QelEdge GetEdge() const; // the first of them
    int GetNumOfEdges() const;
    // The edges joining this vertex and the other one.
    QelReturnStatus GetConnectedEdges(const QelVertex& other, QelList<QelEdge>& edges) const;
    QelReturnStatus GetAllFaces(QelList<QelFace>& faces) const;
    // The ring around the vertex: one pair per edge meeting there, walking round the vertex from face to face;
    // the loop is one in which the edge runs into the vertex (or, for a boundary edge leaving it, the loop it
    // leaves by). Two edges of a sheet meeting at a boundary corner give two pairs.
    QelReturnStatus GetConnectedEdgeLoopPair(QelList<QelEdgeLoop>& pairs) const;
    // The same ring (the pair's loop tells the face).
    QelReturnStatus GetEdgeFacePair(QelList<QelEdgeLoop>& pairs) const;
    // True when exactly two edges meet at the vertex, both on one straight line or one circle, so that the
    // vertex could be merged away.
    bool isUnnecessary() const;
};
