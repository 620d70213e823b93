// An edge (entity type 4) and the edge-vertex pair. An edge runs in its own sense from its start vertex to its
// end vertex along its curve; a closed edge (a ring) has no vertex when nothing else meets it. Parameters are
// those of the edge's curve. Positions and vectors follow the mode flag.
#pragma once

#include "platform/base/Export.h"
#include "platform/qel/QelBox.h"
#include "platform/qel/QelCodes.h"
#include "platform/qel/QelEntity.h"
#include "platform/qel/QelList.h"
#include "platform/qel/QelVector.h"
#include "platform/qel/QelVertex.h"

class QelBody;
class QelCoEdge;
class QelCurve;
class QelFace;
class QelLoop;
class QelVertex;

class ZRL_EXPORT QelEdge : public QelEntity {
public:
    QelEdge() = default;
    explicit QelEdge(int tag) : QelEntity(tag) {}
    explicit QelEdge(const QelEntity& entity) : QelEntity(entity.GetTag()) {}

    bool IsValid() const;
    QelBody GetBody() const;

    // The two sides: the face (loop) in which the edge runs in its own sense first. A laminar edge gives its one
    // face and a null second. The list forms hold the valid ones only.
    QelReturnStatus GetAdjFaces(QelFace& first, QelFace& second) const;
    QelReturnStatus GetAdjFaces(QelList<QelFace>& faces) const;
    QelReturnStatus GetAllLoops(QelLoop& first, QelLoop& second) const;
    QelReturnStatus GetAllLoops(QelList<QelLoop>& loops) const;
    QelReturnStatus GetAllCoEdges(QelList<QelCoEdge>& coedges) const;
    bool IsLaminar() const; // exactly one face
    // True when both sides of the edge lie in one loop (a stick hanging into its face).
    bool isStick() const;
    // Splits the edge at the parameter of its curve (strictly inside its range): a new vertex there and a new edge
    // for one of the two pieces; the edge keeps its tag on the other piece, and the new edge gets copies of its
    // attributes. Bad argument for a parameter at or beyond the ends.
    QelReturnStatus Divide(double t, QelVertex& newVertex, QelEdge& newEdge) const;
    // Splits the edge into count + 1 pieces of equal parameter length: `vertices` gets the tags of the count new
    // vertices, `edges` every piece in order along the edge (this edge among them).
    QelReturnStatus Divide(int count, MDLEntList& vertices, QelList<QelEdge>& edges) const;

    int GetType() const; // qel::kCurve...
    bool IsLine() const;
    bool IsArc() const;    // a circle that does not close
    bool IsCircle() const; // a full circle
    bool IsClose() const;  // start and end are one point
    bool IsDegenerated() const;
    // True when the edge's kernel tolerance is above ten times the larger of the default linear tolerance and
    // the kernel's own least tolerance (1e-7).
    bool IsTolerantEdge() const;
    // The edge runs with its curve (always the case for the curve `GetCurve` answers).
    bool GetSense() const;
    // 1 when the edge runs along the loop of that face in its own sense, 0 against it; fails when the face is
    // not next to the edge.
    QelReturn<int> EdgeInFaceSense(const QelFace& face) const;
    // True when the edge lies in the XY plane of the current frame.
    bool IsOnCurrentFrame() const;

    // The edge's curve (not to be deleted); a new copy in the current frame; a new copy trimmed to the edge
    // (curve type 7). The copies belong to the caller.
    QelReturn<QelCurve> GetCurve() const;
    QelReturn<QelCurve> GetCurveInCurrentFrame() const;
    QelReturn<QelCurve> GetTrimmedCurve() const;

    QelVertex GetStartVertex() const; // null for a ring edge without vertex
    QelVertex GetEndVertex() const;
    QelReturnStatus GetEndVertices(QelVertex& start, QelVertex& end) const;
    // The unit direction leaving the vertex along the edge (into the edge), in caller coordinates. Fails with a bad
    // argument when the vertex is not an end of the edge.
    QelReturn<QelVector> GetDirectionAtVertex(const QelVertex& vertex) const;
    QelReturn<QelPosition> GetStartPos() const;
    QelReturn<QelPosition> GetEndPos() const;
    QelReturn<QelPosition> GetMidPos() const; // the point at the middle parameter
    double GetStartParam() const;
    double GetEndParam() const;
    QelReturnStatus GetStartEndParamsPos(double& startParam, double& endParam, QelPosition& start,
                                         QelPosition& end) const;
    QelReturn<QelPosition> GetParamInfo(double t) const; // the point at the parameter
    QelReturn<QelPosition> EvalAtParam(double t) const;
    // First derivatives at the start and at the end, in the edge's sense.
    QelReturnStatus GetDerivatives(QelVector& atStart, QelVector& atEnd) const;

    QelReturn<double> GetLength() const;
    QelReturnStatus GetBox(QelBox& box) const; // tight
    // The n + 1 points dividing the edge into n parts of equal length, both ends included.
    QelReturnStatus GetPositionsByDivnum(int n, QelList<QelPosition>& positions) const;
    QelReturnStatus GetClosestPointOn(const QelPosition& position, QelPosition& nearest, double& distance) const;
    // True when the position lies on the edge within the larger of the resolution and the edge's tolerance.
    bool IsOnEdge(const QelPosition& position) const;

    // Continuity of the two faces across this edge at the angular tolerance given: 0 sharp, 1 tangent, 2
    // curvature-continuous. Fails for a laminar edge.
    QelReturn<int> GetContinuity(double angularTolerance) const;
    // Continuity of this edge with another edge at their common vertex: 0 a kink, 1 tangent, 2 tangent with the
    // same curvature. Fails when the vertex is not on both edges.
    QelReturn<int> GetContinuity(const QelEdge& other, const QelVertex& vertex) const;
    // The edges that continue this one tangentially through vertices where exactly two edges meet, in chain
    // order, this edge included.
    QelReturnStatus GetG1Edges(QelList<QelEdge>& edges) const;

    // Edits of the edge: `QelSheetEdit.h` tells what they do.
    QelReturnStatus ReplaceCurve(const QelCurve& curve) const;
    // The edge runs along the curve from now on (as `ReplaceCurve`); with `sense` false the curve runs against the
    // edge and a reversed copy is attached. The caller keeps the curve.
    QelReturnStatus AttachCurve(const QelCurve& curve) const;
    QelReturnStatus AttachCurveWithSense(const QelCurve& curve, bool sense) const;
    // A free copy of the edge's curve over the edge, for the caller to edit and attach again (the caller deletes
    // it). The edge keeps running along its old curve until a new one is attached.
    QelReturn<QelCurve> DetachCurve() const;
    QelReturnStatus ResetTolerance() const;
};

// An edge with a vertex: in loop order the vertex where the edge ends (null for a ring edge without vertex).
// Pairs answered from a loop also name the coedge they were taken from (the edge's side in that loop), which tells
// the way the loop runs along a ring edge; a pair a caller builds has none.
class ZRL_EXPORT QelEdgeVertex {
public:
    QelEdge edge;
    QelVertex vertex;
    int coedgeTag = 0;

    QelEdgeVertex() = default;
    QelEdgeVertex(const QelEdge& e, const QelVertex& v, int coedge = 0) : edge(e), vertex(v), coedgeTag(coedge) {}

    const QelEdge& GetEdge() const { return edge; }
    const QelVertex& GetVertex() const { return vertex; }
    // The coedge and loop the pair was taken from (null handles for a pair built by a caller).
    QelCoEdge GetCoEdge() const;
    QelLoop GetLoop() const;
    bool operator==(const QelEdgeVertex& other) const { return edge == other.edge && vertex == other.vertex; }
    bool operator!=(const QelEdgeVertex& other) const { return !(*this == other); }
};
