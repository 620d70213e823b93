// Inside the wrapper only: the kernel side of the sheet edits (QelSheetEdit.h). An edit builds the body's new
// shape with a reshaper or a kernel algorithm and rebinds the body through the history, so that what survives
// keeps its tag and attributes.
#pragma once

#include "platform/qel/QelReturn.h"
#include "platform/qel/internal/QelSession.h"

#include <BRepTools_History.hxx>
#include <BRepTools_ReShape.hxx>
#include <TopTools_ListOfShape.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Shape.hxx>
#include <TopoDS_Vertex.hxx>

#include <functional>
#include <map>
#include <vector>

namespace qel::internal::sheet {

// The body record behind the handle tag, or null.
BodyRec* BodyOf(int bodyTag);
// The edge record when the tag names an edge of that body, else null.
EdgeRec* EdgeOfBody(const BodyRec& body, int edgeTag);

// Additional images: merged shapes whose attributes go to a product the history does not name.
using ExtraImages = std::multimap<const void*, TopoDS_Shape>;

// Gives the body the shape the reshaper makes of it; tags follow the reshaper's history and the extra images.
void ApplyReShape(Session& session, BodyRec& body, const Handle(BRepTools_ReShape) & reshape,
                  const ExtraImages& extra = {});
// Gives the body a shape made by a kernel algorithm with its history (null: keys alone decide).
void Rebind(Session& session, BodyRec& body, const TopoDS_Shape& shape, const Handle(BRepTools_History) & history,
            const ExtraImages& extra = {});

// Makes sure the edge has a curve on the face's surface (planes need none: the kernel projects on the fly),
// then brings the edge to one parametrisation on all its faces.
void FixCurvesOnFaces(const TopoDS_Shape& shape, const TopoDS_Edge& edge);

// The faces of the shape that use the edge.
std::vector<TopoDS_Face> FacesOfEdge(const TopoDS_Shape& shape, const TopoDS_Edge& edge);

// Merges the faces across the listed interior edges whose two faces lie on one surface with one orientation;
// answers how many of the edges went.
int MergeFacesAcross(Session& session, BodyRec& body, const std::vector<int>& edgeTags);

// Joins the chain of edges (in order, each meeting the next at a vertex of those two edges alone) into one
// edge. Fails with a bad argument when they do not form such a chain or a joint is a kink and `allowKink` is
// false.
QelReturnStatus JoinEdges(Session& session, BodyRec& body, const std::vector<int>& edgeTags, bool allowKink);

// Removes an open edge of a flat face by extending the edges before and after it in its loop to their meeting
// point.
QelReturnStatus DeleteOpenEdge(Session& session, BodyRec& body, int edgeTag);

// Removes a stick edge of a flat face (both its sides in one loop) that has exactly one free end, with that end.
QelReturnStatus DeleteStick(Session& session, BodyRec& body, int edgeTag);

// Removes a zero-width spike of a flat face's loop: two consecutive open edges running out to a tip vertex and
// back along one curve. The tip goes; when the spike's two feet are two vertices, the second gives way to the
// first.
QelReturnStatus DeleteSlit(Session& session, BodyRec& body, int firstTag, int secondTag);

// A copy of the sheet body, in its group, cut open along the edges (interior edges between two faces of the
// body): each edge stays in its first face and a copy of it takes its place in the second; an end of a cut edge
// where the cut parts the faces round it becomes one vertex per fan of faces. Entities of the copy carry copies of
// the attributes (temporary ones too) of what they were copied from, both sides of a cut edge those of the edge.
// Answers the new bodies: one per piece joined by edges, the piece holding the first edge's first face first.
QelReturn<std::vector<int>> CutAtEdges(Session& session, const BodyRec& body, const std::vector<int>& edgeTags);

// The tolerance of a contact between kernel entities: the larger of the linear tolerance in force and the
// kernel's least one.
double ContactTol();

} // namespace qel::internal::sheet
