// Loops (entity type 3) and coedges (entity type 6) of a face. A loop is a ring of coedges, one per edge, in loop
// order with the material on the left. A coedge is one side of an edge: a manifold edge has two, a laminar edge
// one.
//
// Loop types: 0 outer, 1 inner (hole), 3 the first loop that winds round a periodic face, 4 the others.
#pragma once

#include "platform/base/Export.h"
#include "platform/qel/QelBox.h"
#include "platform/qel/QelCodes.h"
#include "platform/qel/QelEntity.h"
#include "platform/qel/QelList.h"
#include "platform/qel/QelVector.h"

class QelCoEdge;
class QelCurve;
class QelEdge;
class QelEdgeVertex;
class QelFace;
class QelVertex;

class ZRL_EXPORT QelLoop : public QelEntity {
public:
    QelLoop() = default;
    explicit QelLoop(int tag) : QelEntity(tag) {}
    explicit QelLoop(const QelEntity& entity) : QelEntity(entity.GetTag()) {}

    bool IsValid() const;
    QelFace GetFace() const;

    // One pair per edge in loop order; the vertex is where the edge ends in that order (null for a ring edge).
    QelReturnStatus GetEdgeVertexPairs(QelList<QelEdgeVertex>& pairs) const;
    QelReturnStatus GetAllEdges(QelList<QelEdge>& edges) const;
    QelReturnStatus GetAllVertices(QelList<QelVertex>& vertices) const; // visible vertices, loop order
    QelReturnStatus GetAllCoEdges(QelList<QelCoEdge>& coedges) const;
    QelEdge GetEdge() const; // the first edge
    int GetNumEdges() const;
    // Faces across the loop's edges, without repeats.
    QelReturnStatus GetAdjFaces(QelList<QelFace>& faces) const;

    int GetType() const;     // qel::kLoop...; -1 for an invalid loop
    bool IsExternal() const; // outer or first winding loop
    bool IsInner() const;    // a hole (type 1)
    // 1 when the loop does not close (an edge end without a following edge), 0 when closed.
    int IsOpenLoop() const;
    bool IsPlanar() const;
    int GetSurfaceType() const; // of the face

    QelReturnStatus GetBox(QelBox& box) const; // tight
    // Centroid of the loop's boundary (by arc length).
    QelReturn<QelPosition> GetCenter() const;
    // The normal of the plane of the loop by the right-hand rule along the loop; fails for a loop without area.
    QelReturn<QelUnitVector> GetNormal() const;
    // Copies of the loop's edge curves, oriented and trimmed along the loop; the caller deletes them.
    QelReturnStatus GetBoundaryCurveSeq(QelList<QelCurve>& curves) const;
    QelReturnStatus GetBoundaryCurveSeqInCurrentFrame(QelList<QelCurve>& curves) const;

    // Containment of the position in the region bounded by this loop alone (the face's other loops ignored).
    QelReturn<int> IsOnLoop(const QelPosition& position) const;
    // Corner type at a vertex of the loop (qel::kCorner...): smooth, concave or convex as seen from the
    // material.
    QelReturn<int> GetCornerType(const QelVertex& vertex) const;
    // The outer loop of the face for an inner loop; the null loop for an external loop.
    QelLoop GetPLoop() const;
};

class ZRL_EXPORT QelCoEdge : public QelEntity {
public:
    QelCoEdge() = default;
    explicit QelCoEdge(int tag) : QelEntity(tag) {}
    explicit QelCoEdge(const QelEntity& entity) : QelEntity(entity.GetTag()) {}

    bool IsValid() const;
    QelEdge GetEdge() const;
    QelLoop GetLoop() const;
    QelCoEdge GetNext() const;
    QelCoEdge GetPrevious() const;
    // True when the edge runs along the loop in its own sense.
    bool GetSense() const;
    // The edge's curve as seen from this side (built from the edge's curve on the face; not to be deleted).
    QelReturn<QelCurve> GetCurve() const;
};
