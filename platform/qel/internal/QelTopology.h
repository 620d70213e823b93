// Inside the wrapper only: building what callers see of a body's topology from its kernel shape, and keeping
// tags and attributes across changes of the shape.
//
// Rules: seams and degenerated edges are hidden; a vertex met only by one ring edge is hidden; a wire that
// crosses seams is cut into one loop per run of visible edges (winding loops); coedges are the occurrences of
// visible edges in loops; loops run with the material on the left of the outward normal.
#pragma once

#include "platform/qel/internal/QelSession.h"

#include <TopTools_ListOfShape.hxx>

#include <functional>
#include <unordered_map>

namespace qel::internal {

// The images of a sub-shape of the old shape in the new one (empty: deleted or unchanged).
using ShapeImages = std::function<TopTools_ListOfShape(const TopoDS_Shape&)>;

// Gives the body `shape` and rebuilds its topology records. Entities whose kernel shapes are still present keep
// their tags and attributes. With `images`, an entity whose shape was replaced hands its tag to its first image
// and copies of its attributes to the other images; several entities with one image leave their attributes
// united on it. Everything else that vanished loses its tag; everything new gets a new tag.
void BindBody(Session& session, BodyRec& body, const TopoDS_Shape& shape, const ShapeImages& images = {});

// A new body record of the model holding the shape (model coordinates), in the group when one is given.
BodyRec* CreateBody(Session& session, ModelRec& model, const TopoDS_Shape& shape, int groupTag = 0);

// A new body record of the model (in the group when one is given) holding a kernel copy of `from`'s shape, its
// topology records copies of `from`'s under new tags, in the same order, with their named and temporary
// attributes: the body's topology is taken over rather than worked out again.
BodyRec* CloneBody(Session& session, const BodyRec& from, ModelRec& model, int groupTag = 0);

// Fills a list of handles from tags.
template <class Handle> void AssignTags(const std::vector<int>& tags, std::vector<Handle>& out) {
    out.clear();
    out.reserve(tags.size());
    for (const int t : tags) {
        out.emplace_back(t);
    }
}

// The visible vertex where the coedge's edge starts / ends along its loop (0 when hidden).
int CoEdgeStartVertex(const CoEdgeRec& coedge);
int CoEdgeEndVertex(const CoEdgeRec& coedge);

// A new sheet body of the model made of copies of the faces (faces of `source`), with their named attributes.
BodyRec* CopyFaces(Session& session, const BodyRec& source, const std::vector<int>& faceTags, ModelRec& into,
                   int groupTag = 0);

// The faces (tags of live faces) in components joined by shared edges, each in the order given, the component of
// the first face first.
std::vector<std::vector<int>> FaceComponents(const std::vector<int>& faceTags);

// Moves the body rigidly (a location change: kernel entities, tags and attributes all stay); the curves and
// surfaces answered for its entities are answered afresh.
void MoveBody(Session& session, BodyRec& body, const gp_Trsf& move);

// Body type of a shape (qel::kBody...).
int BodyTypeOf(const TopoDS_Shape& shape);

// Copies attributes of `from`'s entities onto their copies in `to`, `copyOf` mapping each kernel sub-shape
// (TShape) of `from` to its copy. Temporary attributes too when `withTemporary`.
void CopyAttributes(Session& session, const BodyRec& from, const BodyRec& to,
                    const std::unordered_map<const void*, const void*>& copyOf, bool withTemporary);

// Erases one topology record with the geometry it owns.
void EraseTopoRecord(Session& session, int tag);
// Forgets the curve or surface answered for a face, edge or coedge (its shape changed, or it goes).
void DropOwnedGeometry(Session& session, Record& record);

} // namespace qel::internal
