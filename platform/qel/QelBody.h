// A body (entity type 2): a solid (body type 3), a sheet (2), a wire (1) or empty (0). Its faces, loops, edges
// and vertices are listed in modeller order, stable between calls when the body is not changed.
//
// The topology shown is the one the system expects: seam edges of periodic faces and degenerated edges do not
// exist for callers, a closed edge whose only vertex would be its own has no vertex, and a face that winds round
// a periodic surface has one loop per boundary ring (loop types 3 and 4).
#pragma once

#include "platform/base/Export.h"
#include "platform/qel/QelBox.h"
#include "platform/qel/QelCodes.h"
#include "platform/qel/QelEntity.h"
#include "platform/qel/QelList.h"

class QelBodyGroup;
class QelEdge;
class QelEdgeVertex;
class QelFace;
class QelLoop;
class QelVertex;
struct QelEdgePair;

// One correspondence of a face-set offset (`QelBody::OffsetFaceSet`): the source entity, its image on the offset
// body, a third entity (unused) and the kind (qel::kOffset...).
struct OffsetEntity {
    QelEntity first;
    QelEntity second;
    QelEntity third;
    int kind = 0;
};

class ZRL_EXPORT QelBody : public QelEntity {
public:
    QelBody() = default;
    explicit QelBody(int tag) : QelEntity(tag) {}
    explicit QelBody(const QelEntity& entity) : QelEntity(entity.GetTag()) {}

    bool IsValid() const;
    int GetBodyType() const; // qel::kBody..., 0 for an invalid body
    bool IsSheet() const;
    QelBodyGroup GetBodyGroup() const; // null when the body is free

    QelReturnStatus GetAllFaces(QelList<QelFace>& faces) const;
    QelReturn<QelFace> GetFirstFace() const; // fails for a body without faces
    QelReturnStatus GetAllEdges(QelList<QelEdge>& edges) const;
    QelReturnStatus GetAllVertices(QelList<QelVertex>& vertices) const;
    // Loops of every face in face order; selector 6 = all, 0..5 = loops of that loop type only.
    QelReturnStatus GetAllLoops(QelList<QelLoop>& loops, int selector = qel::kAllLoops) const;

    QelReturnStatus GetBox(QelBox& box) const; // tight

    // The open boundary of a sheet body: edges with one face, as chains following the boundary (each chain in
    // the sense of its faces' loops). A closed boundary gives one chain per loop.
    QelReturnStatus GetLaminarEdges(QelList<QelList<QelEdge>>& chains) const;
    // The same chains as edge-vertex pairs, the vertex being where the edge ends along the chain.
    QelReturnStatus GetBoundaryEdges(QelList<QelList<QelEdgeVertex>>& chains) const;
    // Every edge (vertex) of the faces, face by face in loop order, without repeats. The faces must belong to
    // this body. The mode argument is accepted and not used (-1 and 0 give the same list).
    QelReturnStatus GetEdgeListOfFaceSet(const QelList<QelFace>& faces, int mode, QelList<QelEdge>& edges) const;
    QelReturnStatus GetVertexListOfFaceSet(const QelList<QelFace>& faces, int mode, QelList<QelVertex>& vertices) const;

    // Deletes the body with all its entities (taking it out of its group first). The flag is accepted for the
    // callers' spelling and not used.
    QelReturnStatus DeleteBody(bool deleteAll = true) const;
    // Makes a solid a sheet body with the same faces (its shells, open): every tag and attribute stays. A sheet
    // body is left as it is; other bodies fail with a bad argument.
    QelReturnStatus CreateSheetBody() const;
    // Offsets the faces (faces of this body) by `distance` along their normals into a new body in this body's
    // group (the source stays). A smooth set moves face by face; a set with sharp edges is joined, with rounded
    // strips grown along convex edges for blend type 1 (sharp intersections for 0). `faceTable`: (source face,
    // its image, kind 273) for every source face, (source edge, strip face, 801), (null, face, 1) for a face with
    // no source; `edgeTable`: (source edge, its image edge, 0). `groups`: the faces of the result in components
    // joined by edges. Code 56 when a curved face would collapse (or the kernel cannot offset), nothing made;
    // code 64 with the body when some face has no source. `tolerance` is the join's (at least the modeller's).
    QelReturn<QelBody> OffsetFaceSet(const QelList<QelFace>& faces, double distance, int blendType, double tolerance,
                                     QelList<QelList<QelFace>>& groups, QelList<OffsetEntity>& faceTable,
                                     QelList<OffsetEntity>& edgeTable, bool flag = false) const;
    // Removes the edges and vertices that only split one surface or one curve: faces on one surface and edges on
    // one curve are united (the lowest tag survives, attributes united on it). `RemoveRedundantTopology` is the
    // same call.
    QelReturnStatus DelRedundantTopol() const;
    QelReturnStatus RemoveRedundantTopology() const { return DelRedundantTopol(); }
    // Rigid moves (the vector, point and axis follow the mode flag): every tag and attribute stays. The axis
    // must not be zero (bad argument).
    QelReturnStatus Translate(const QelVector& v) const;
    QelReturnStatus RotateBody(double angle, const QelPosition& point, const QelVector& axis) const;

    // Removes the face (of this sheet body) with its edges and vertices that no other face uses; the faces next
    // to it get open edges there, nothing is healed. The last face may go (the body is then empty). Fails with a
    // bad argument on a solid and with an invalid handle for a face of another body.
    QelReturnStatus DeleteFaceFromSheetBody(const QelFace& face) const;

    // Sheet edits: `QelSheetEdit.h` tells what they do.
    QelReturnStatus MergeG1Edges(const QelList<QelEdge>& edges) const;
    QelReturnStatus MergeVertexList(const MDLEntList& edges, bool allowKink) const;
    QelReturnStatus MergeEdgeList(const MDLEntList& edges) const;
    QelReturnStatus DeleteEdge(int count, const MDLEntList& edges) const;
    QelReturnStatus MergeEdgeVertexList(const MDLEntList& edges) const;
    QelReturnStatus DeleteSlitEdges(const QelEdgePair& pair) const;
    QelReturnStatus DeleteStickEdge(const QelEdge& edge) const;
    QelReturn<QelBody> CreateCutAtEdge(const QelList<QelEdge>& edges) const;
    QelReturnStatus CreateCutAtEdge(const QelList<QelEdge>& edges, QelList<QelBody>& pieces) const;
    QelReturnStatus SimplifyGeometry() const;
    QelReturnStatus Reverse() const;
    QelReturnStatus DeleteInnerLoopFromSheetBody(const QelLoop& loop) const;
};
