// Topology edits of sheet bodies: sewing bodies at pairs of open edges, merging edges and faces, deleting edges
// with healing, giving faces their surfaces back, replacing edge curves, reversing a body, closing holes, and
// the construction of sheet and wire bodies from curves.
//
// These are operations of `QelModeler`, `QelBody`, `QelFace`, `QelEdge` and `QelCurve` that change topology;
// here they are free functions taking the handle they act on first, and the classes' members of the same names
// forward to them. An edit keeps the tags (and with them the
// named and temporary attributes) of every entity it does not remove; where entities merge into one, the
// survivor keeps its tag and carries the attributes of the others as well. Positions follow the mode flag.
#pragma once

#include "platform/base/Export.h"
#include "platform/qel/FRInterval.h"
#include "platform/qel/QelBody.h"
#include "platform/qel/QelCurve.h"
#include "platform/qel/QelEdge.h"
#include "platform/qel/QelFace.h"
#include "platform/qel/QelList.h"
#include "platform/qel/QelLoop.h"
#include "platform/qel/QelReturn.h"
#include "platform/qel/QelSurface.h"

// Two open edges to be joined into one: `first` stays, `second` is replaced by it.
struct QelEdgePair {
    QelEdge first;
    QelEdge second;
};

namespace qel {

// Sews the bodies at the listed pairs of laminar edges that lie on one another (each pair within the larger of
// the linear tolerance and the edges' own tolerances). The result is the first body, holding the faces of every
// body that took part; the other bodies that took part are gone. Where a join brings two vertices together, one
// new vertex made by the sewing replaces both. Ok when every pair was joined; error 64 (the
// result valid) when some pairs were passed over (not lying on one another, not laminar, an edge already used);
// a failure when none could be joined.
ZRL_EXPORT QelReturn<QelBody> SewBodies(const QelList<QelBody>& bodies, const QelList<QelEdgePair>& pairs);

// Joins consecutive edges of the body into one edge: each edge and the next must meet at a vertex where only
// they meet and have the same faces. Straight edges on one line or arcs of one circle give an edge on that
// carrier, other edges one B-curve. `MergeG1Edges` refuses joints that are not tangent-continuous;
// `MergeVertexList` (the list being the edges at the vertex to remove) accepts a kink when `allowKink` is true.
ZRL_EXPORT QelReturnStatus MergeG1Edges(const QelBody& body, const QelList<QelEdge>& edges);
ZRL_EXPORT QelReturnStatus MergeVertexList(const QelBody& body, const MDLEntList& edges, bool allowKink);
// Merges the faces across every listed edge whose two faces lie on one surface with one orientation (the edge
// goes, and every other edge between those two faces; of the merged faces the one with the lowest tag survives;
// the edges round the merged face keep their tags), then joins runs of the remaining listed edges
// as `MergeG1Edges` does. Listed edges that allow neither stay. Fails for an invalid body or an entry that is
// not an edge of the body.
ZRL_EXPORT QelReturnStatus MergeEdgeList(const QelBody& body, const MDLEntList& edges);
// Deletes the first `count` listed edges (invalid entries passed over): an edge between two faces of one
// surface merges them; an open edge of a flat face is removed by extending its neighbours in the loop until they
// meet. Fails at the first edge it cannot delete (the ones before stay deleted).
ZRL_EXPORT QelReturnStatus DeleteEdge(const QelBody& body, int count, const MDLEntList& edges);
// Joins each run of consecutive listed edges into one edge as `MergeG1Edges` does (one edge of a run survives,
// carrying the attributes of the others). Fails for an empty list, an entry that is not an edge of the body, or a run
// that cannot be joined (the runs before it stay joined); a single edge is left as it is.
ZRL_EXPORT QelReturnStatus MergeEdgeVertexList(const QelBody& body, const MDLEntList& edges);
// Removes a zero-width spike from a loop of a flat face: the two edges (consecutive open edges of one loop, in
// either order) run from their feet, which lie on one another, to a shared tip and back along one curve. The
// tip goes with them; two feet become one vertex, the first edge's, so the loop runs on through it.
ZRL_EXPORT QelReturnStatus DeleteSlitEdges(const QelBody& body, const QelEdgePair& pair);
// Removes a stick edge (`QelEdge::isStick`) of a flat face with exactly one free end: the edge and that end go,
// the loop runs on past the other end.
ZRL_EXPORT QelReturnStatus DeleteStickEdge(const QelBody& body, const QelEdge& edge);
// A new body, in the sheet body's group, that is a copy of the body cut open along the edges (interior edges,
// each between two faces): the copy of each edge stays with its first face and a second copy takes its place in
// its second face, so the two run on one another as open edges. An end of a cut edge where the cut parts the
// faces round it becomes one vertex for each fan of faces; where the faces stay joined (a slit's end), it stays
// one. A cut that parts the sheet makes one body per piece (joined through edges), all in the group: the answer is
// the piece holding the first edge's first face, the overload with `pieces` lists every piece, that one first.
// Every entity of the new bodies carries copies of the named and temporary attributes of what it was copied from
// (both edges of a cut and both their coedges those of the edge and of its coedge on that side); every piece
// carries the body's own. The body itself is not changed. Bad argument for a body that is not a sheet, no edges,
// or an edge that is not interior; invalid handle for an edge that is not of the body.
ZRL_EXPORT QelReturn<QelBody> CreateCutAtEdge(const QelBody& body, const QelList<QelEdge>& edges);
ZRL_EXPORT QelReturnStatus CreateCutAtEdge(const QelBody& body, const QelList<QelEdge>& edges,
                                           QelList<QelBody>& pieces);

// Every free-form edge curve that is straight becomes a line, every free-form face surface that is flat a plane.
ZRL_EXPORT QelReturnStatus SimplifyGeometry(const QelBody& body);
ZRL_EXPORT QelReturnStatus SimplifyGeom(const QelFace& face);
// Turns every face of the body over (normals reversed, loops running the other way).
ZRL_EXPORT QelReturnStatus Reverse(const QelBody& body);
// Closes the hole: the inner loop and its edges go, the face covers the hole's region.
ZRL_EXPORT QelReturnStatus DeleteInnerLoopFromSheetBody(const QelBody& body, const QelLoop& loop);

// Surfaces of faces. `DetachSurface` takes the face's surface off for an edit of its edges (the face keeps its
// place; a face already without its surface is refused). `AttachSurface()` gives a detached face the surface it
// had back; it fails for a face that is not detached (one made by an edit while its neighbours were detached
// included). `AttachSurface(surface, sense)` gives the face the surface, which must carry the face, with the
// face normal along the surface normal when `sense` is true and against it when false (the face is turned over
// when that is not the way it faced).
ZRL_EXPORT QelReturnStatus DetachSurface(const QelFace& face);
ZRL_EXPORT QelReturnStatus AttachSurface(const QelFace& face);
ZRL_EXPORT QelReturnStatus AttachSurface(const QelFace& face, const QelSurface& surface, bool sense);
ZRL_EXPORT bool IsSurfaceDetached(const QelFace& face);

// The edge runs along the curve between its own vertices from now on (the curve must pass through both; the
// edge keeps its tag and sense). The caller keeps the curve.
ZRL_EXPORT QelReturnStatus ReplaceCurve(const QelEdge& edge, const QelCurve& curve);
// Brings a tolerant edge back to the kernel's least tolerance where its geometry allows.
ZRL_EXPORT QelReturnStatus ResetTolerance(const QelEdge& edge);

// A new B-curve over the curve between two of its parameters, in the frame of the curve.
ZRL_EXPORT QelReturn<QelCurve> GetBCurve(const QelCurve& curve, const FRInterval& interval);
// A new wire body of one edge over the curve between two of its parameters, free in the current model.
ZRL_EXPORT QelReturn<QelBody> CreateWireBody(const QelCurve& curve, const FRInterval& interval);
// A new sheet body of one flat face, free in the current model: its outer boundary the curves of `outer` (one
// closed chain, in order), its holes the sequences of `inners`. The face normal follows the right-hand rule
// along `outer`. Fails when the curves do not close or do not lie in one plane.
ZRL_EXPORT QelReturn<QelBody> CreateSheetBodyFromCurves(const QelList<QelCurve>& outer,
                                                        const QelList<QelList<QelCurve>>& inners);

} // namespace qel

// The modeller's Euler operators.
class ZRL_EXPORT QelEulerOperators {
public:
    // Deletes an edge between two faces of one surface and merges the faces (the one with the lower tag survives;
    // every other edge between the same two faces goes too, or the merged face would meet itself across it);
    // `face` must be one of them. False when the edge is not such an edge.
    static bool DeleteEdgeMergeFaces(const QelEdge& edge, const QelFace& face);
};
