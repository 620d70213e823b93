// A face (entity type 39) of a body. Its loops run with the material on the left when the face normal points at
// the viewer (outer loops anticlockwise, inner loops clockwise). The face normal is the outward one: the surface
// normal, reversed when the face runs against its surface (`GetSense` false).
//
// Positions and vectors follow the mode flag (current-frame coordinates when it is off).
#pragma once

#include "platform/base/Export.h"
#include "platform/qel/FRInterval.h"
#include "platform/qel/QelBox.h"
#include "platform/qel/QelCodes.h"
#include "platform/qel/QelEntity.h"
#include "platform/qel/QelList.h"
#include "platform/qel/QelVector.h"

class QelBody;
class QelCurve;
class QelEdge;
class QelEdgeVertex;
class QelLoop;
class QelSurface;
class QelVertex;
struct OffsetEntity;

class ZRL_EXPORT QelFace : public QelEntity {
public:
    QelFace() = default;
    explicit QelFace(int tag) : QelEntity(tag) {}
    explicit QelFace(const QelEntity& entity) : QelEntity(entity.GetTag()) {}

    bool IsValid() const;
    QelBody GetBody() const;

    // Topology, in loop order.
    QelReturnStatus GetAllLoops(QelList<QelLoop>& loops) const;
    QelReturnStatus GetAllInnerLoops(QelList<QelLoop>& loops) const; // hole loops (type 1)
    // The outer loop; for a face that winds round its surface, its first winding loop. Fails when there is none.
    QelReturn<QelLoop> GetOuterLoop() const;
    QelReturnStatus GetAllEdges(QelList<QelEdge>& edges) const;         // every loop, without repeats
    QelReturnStatus GetAllExternalEdges(QelList<QelEdge>& edges) const; // edges of the external loops
    int GetNumEdges() const;
    QelReturnStatus GetAllVertices(QelList<QelVertex>& vertices) const;
    // Each loop as its edge-vertex pairs (see `QelLoop::GetEdgeVertexPairs`).
    QelReturnStatus GetEdgeVertListTab(QelList<QelList<QelEdgeVertex>>& table) const;
    // Faces across the edges of this face, without repeats, in edge order.
    QelReturnStatus GetAdjFaces(QelList<QelFace>& faces) const;
    QelReturnStatus GetAdjFaces(MDLEntList& faceTags) const;

    // Surface type (qel::kSurface...).
    int GetType() const;
    bool IsPlane() const;  // the surface is a plane
    bool IsPlanar() const; // the face is flat (a plane, or a free-form surface flat within the tolerance)
    bool IsCylinder() const;
    bool IsCone() const;
    // True when the face normal agrees with the normal of its surface.
    bool GetSense() const;

    // The face's own surface (not to be deleted), and a new copy expressed in the current frame (the caller
    // deletes it).
    QelReturn<QelSurface> GetSurface() const;
    QelReturn<QelSurface> GetSurfaceInCurrentFrame() const;

    // Outward normal at the surface point nearest to the position.
    QelReturn<QelUnitVector> GetNormal(const QelPosition& position) const;
    // The normal of a flat face; fails for a face that is not flat.
    QelReturn<QelUnitVector> GetPlanarNormal() const;
    // A point of the face's surface at the middle of its parameter box.
    QelReturn<QelPosition> GetCenter() const;
    QelReturnStatus GetBox(QelBox& box) const; // tight
    QelReturn<double> GetArea() const;
    QelReturnStatus GetUVBounds(FRParBox& bounds) const;
    // The point of the face (inside its boundary) nearest to the position, and its distance.
    QelReturnStatus GetClosestPointOn(const QelPosition& position, QelPosition& nearest, double& distance) const;
    QelReturn<double> GetShortestDistance(const QelPosition& position) const;
    // Containment of the position (projected onto the surface when within the resolution): inside, on the
    // boundary or outside (qel::kContain...).
    QelReturn<int> IsOnFace(const QelPosition& position) const;

    // A new sheet body holding this face offset by `distance` along its normal, in this face's body group (free
    // when the body is free). No attribute is copied. Fails with code 56 when a curved face would collapse
    // (a cylinder, cone, sphere or torus whose radius would fall to the tolerance or below). The flag is
    // accepted and not used.
    QelReturnStatus Offset(double distance, QelBody& offsetBody, bool flag = false) const;
    // The same with the correspondences of `QelBody::OffsetFaceSet` for the one face: the face table holds (this
    // face, its image, kind 273), the edge table (edge of this face, its image, kind 0). A result the tables
    // cannot account for answers code 64 with the body made.
    QelReturnStatus Offset(double distance, QelBody& offsetBody, QelList<OffsetEntity>& faceTable,
                           QelList<OffsetEntity>& edgeTable, bool flag = false) const;
    // A new sheet body holding a copy of this face with its named attributes, free in the model.
    QelReturnStatus CopyFace(QelBody& copy) const;

    // Splits the face along the curves, each used over its interval (the lists go in step). Every curve piece
    // must lie in the face (on its surface, inside or on its boundary), else nothing changes and the call fails
    // with a bad argument. A curve that closes cuts out the region it encloses; a run of curves from boundary to
    // boundary cuts the face in two. The largest piece stays this face (tag and attributes); `newFaces` gets the
    // other pieces and `newEdges` the edges made along the curves. Pieces of split faces and edges carry copies
    // of the attributes of what they were cut from. Lists are emptied first.
    QelReturnStatus ImprintCurvesOnFaces(const QelList<QelCurve>& curves, const QelList<FRInterval>& intervals,
                                         QelList<QelEdge>& newEdges, QelList<QelFace>& newFaces) const;

    // Sheet edits: `QelSheetEdit.h` tells what they do.
    QelReturnStatus DetachSurface() const;
    QelReturnStatus AttachSurface() const;
    QelReturnStatus AttachSurface(const QelSurface& surface, bool sense) const;
    QelReturnStatus SimplifyGeom() const;
};
