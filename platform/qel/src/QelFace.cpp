// Faces: lists, types, sense, normals, centre, box, area, containment, offset and copy.
#include "platform/qel/QelFace.h"

#include "platform/qel/QelBody.h"
#include "platform/qel/QelEdge.h"
#include "platform/qel/QelLoop.h"
#include "platform/qel/QelSheetEdit.h"
#include "platform/qel/QelVertex.h"
#include "platform/qel/internal/GeomAccess.h"
#include "platform/qel/internal/QelSession.h"
#include "platform/qel/internal/QelShapeUtil.h"
#include "platform/qel/internal/QelTolerances.h"
#include "platform/qel/internal/QelTopology.h"
#include "platform/qel/internal/SurfaceGeom.h"

#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepExtrema_DistShapeShape.hxx>
#include <BRepGProp.hxx>
#include <BRepLib.hxx>
#include <BRepOffsetAPI_MakeOffsetShape.hxx>
#include <BRepOffset_MakeSimpleOffset.hxx>
#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <ElCLib.hxx>
#include <GProp_GProps.hxx>
#include <GeomAdaptor_Surface.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedDataMapOfShapeListOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Shell.hxx>
#include <gp_Cone.hxx>
#include <gp_Cylinder.hxx>
#include <gp_Lin.hxx>
#include <gp_Pln.hxx>
#include <gp_Sphere.hxx>
#include <gp_Torus.hxx>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <utility>

using namespace qel::internal;

namespace {

const FaceRec* faceOf(const QelFace& f) {
    return FindFace(f.GetTag());
}

QelReturnStatus invalid() {
    return QelReturnStatus::Failure(qel::kErrorInvalidHandle);
}

// The body of a face, when it and its model live.
const BodyRec* bodyOf(const FaceRec* f) {
    const BodyRec* body = f != nullptr ? FindBody(f->bodyTag) : nullptr;
    return body != nullptr && FindModel(body->modelTag) != nullptr ? body : nullptr;
}

// Edges of the face's loops (all or external only) without repeats, in loop order.
QelReturnStatus faceEdges(const FaceRec* f, bool externalOnly, QelList<QelEdge>& edges) {
    if (f == nullptr) {
        return invalid();
    }
    edges.clear();
    std::set<int> seen;
    for (const int l : f->loops) {
        const LoopRec* loop = &LoopAt(l);
        if (externalOnly && loop->type != qel::kLoopOuter && loop->type != qel::kLoopWinding) {
            continue;
        }
        for (const int c : loop->coedges) {
            const int e = CoEdgeAt(c).edgeTag;
            if (seen.insert(e).second) {
                edges.emplace_back(e);
            }
        }
    }
    return {};
}

// The distance from the axis (or centre) of a curved surface to the point, and the unit vector away from it;
// false for a plane or a free-form surface.
bool radialAt(const Handle(Geom_Surface) & s, const gp_Pnt& p, double& radius, gp_Vec& away) {
    const geom::Tolerances tol = geom::CurrentTolerances();
    gp_Pnt centre;
    if (const auto cyl = geom::CylinderOf(s, tol.linear)) {
        const gp_Lin axis(cyl->Axis());
        centre = ElCLib::Value(ElCLib::Parameter(axis, p), axis);
    } else if (const auto cone = geom::ConeOf(s, tol.linear)) {
        // Radius measured perpendicular to the cone's surface line: what an offset along the normal removes.
        const gp_Lin axis(cone->Axis());
        const gp_Pnt foot = ElCLib::Value(ElCLib::Parameter(axis, p), axis);
        const double r = foot.Distance(p);
        radius = r * std::cos(cone->SemiAngle());
        away = gp_Vec(foot, p);
        return r > 0.0;
    } else if (const auto sphere = geom::SphereOf(s, tol.linear)) {
        centre = sphere->Location();
    } else if (const auto torus = geom::AnalyticForm(s, tol.linear);
               !torus.IsNull() && geom::SurfaceTypeCode(torus) == qel::kSurfaceTorus) {
        const gp_Torus t = GeomAdaptor_Surface(torus).Torus();
        const gp_Pln mid(t.Position());
        const gp_Pnt inPlane = p.Translated(-gp_Vec(mid.Axis().Direction()) *
                                            gp_Vec(mid.Location(), p).Dot(gp_Vec(mid.Axis().Direction())));
        const gp_Vec radial(mid.Location(), inPlane);
        if (radial.Magnitude() == 0.0) {
            return false;
        }
        centre = mid.Location().Translated(radial.Normalized() * t.MajorRadius());
    } else {
        return false;
    }
    radius = centre.Distance(p);
    away = gp_Vec(centre, p);
    return radius > 0.0;
}

// A curved face collapses when the offset takes it to its axis (or centre) or past it.
bool offsetCollapses(const TopoDS_Face& face, double distance) {
    double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
    BRepTools::UVBounds(face, u0, u1, v0, v1);
    const Handle(Geom_Surface) surface = FaceSurface(face);
    gp_Pnt onSurface = surface->Value(0.5 * (u0 + u1), 0.5 * (v0 + v1));
    const std::optional<gp_Dir> normal = FaceNormalNear(face, onSurface, &onSurface);
    double radius = 0.0;
    gp_Vec away;
    if (normal && radialAt(surface, onSurface, radius, away)) {
        const double sign = gp_Vec(*normal).Dot(away) >= 0.0 ? 1.0 : -1.0;
        return radius + sign * distance <= LinearTolerance();
    }
    return false;
}

// True when every edge shared by two faces of the shell joins them tangent-continuously.
bool smoothShell(const TopoDS_Shape& shell) {
    TopTools_IndexedDataMapOfShapeListOfShape facesOfEdge;
    TopExp::MapShapesAndAncestors(shell, TopAbs_EDGE, TopAbs_FACE, facesOfEdge);
    for (int i = 1; i <= facesOfEdge.Extent(); ++i) {
        const TopTools_ListOfShape& faces = facesOfEdge(i);
        if (faces.Extent() < 2) {
            continue;
        }
        const TopoDS_Edge& edge = TopoDS::Edge(facesOfEdge.FindKey(i));
        if (BRep_Tool::Degenerated(edge) || BRep_Tool::IsClosed(edge, TopoDS::Face(faces.First()))) {
            continue;
        }
        const GeomAbs_Shape c =
            BRepLib::ContinuityOfFaces(edge, TopoDS::Face(faces.First()), TopoDS::Face(faces.Last()), kSmoothJoinAngle);
        if (c < GeomAbs_G1) {
            return false;
        }
    }
    return true;
}

} // namespace

bool QelFace::IsValid() const {
    return IsValidOfType(qel::kEntityFace);
}

QelBody QelFace::GetBody() const {
    const FaceRec* f = faceOf(*this);
    return f != nullptr ? QelBody(f->bodyTag) : QelBody();
}

QelReturnStatus QelFace::GetAllLoops(QelList<QelLoop>& loops) const {
    const FaceRec* f = faceOf(*this);
    if (f == nullptr) {
        return invalid();
    }
    AssignTags(f->loops, loops);
    return {};
}

QelReturnStatus QelFace::GetAllInnerLoops(QelList<QelLoop>& loops) const {
    const FaceRec* f = faceOf(*this);
    if (f == nullptr) {
        return invalid();
    }
    loops.clear();
    for (const int l : f->loops) {
        if (LoopAt(l).type == qel::kLoopInner) {
            loops.emplace_back(l);
        }
    }
    return {};
}

QelReturn<QelLoop> QelFace::GetOuterLoop() const {
    const FaceRec* f = faceOf(*this);
    if (f == nullptr) {
        return invalid();
    }
    for (const int l : f->loops) {
        const int type = LoopAt(l).type;
        if (type == qel::kLoopOuter || type == qel::kLoopWinding) {
            return QelLoop(l);
        }
    }
    return QelReturnStatus::Failure(qel::kErrorNotFound);
}

QelReturnStatus QelFace::GetAllEdges(QelList<QelEdge>& edges) const {
    return faceEdges(faceOf(*this), false, edges);
}

QelReturnStatus QelFace::GetAllExternalEdges(QelList<QelEdge>& edges) const {
    return faceEdges(faceOf(*this), true, edges);
}

int QelFace::GetNumEdges() const {
    QelList<QelEdge> edges;
    return GetAllEdges(edges).Ok() ? static_cast<int>(edges.size()) : 0;
}

QelReturnStatus QelFace::GetAllVertices(QelList<QelVertex>& vertices) const {
    const FaceRec* f = faceOf(*this);
    if (f == nullptr) {
        return invalid();
    }
    vertices.clear();
    std::set<int> seen;
    for (const int l : f->loops) {
        for (const int c : LoopAt(l).coedges) {
            const int v = CoEdgeEndVertex(*FindCoEdge(c));
            if (v != 0 && seen.insert(v).second) {
                vertices.emplace_back(v);
            }
        }
    }
    return {};
}

QelReturnStatus QelFace::GetEdgeVertListTab(QelList<QelList<QelEdgeVertex>>& table) const {
    const FaceRec* f = faceOf(*this);
    if (f == nullptr) {
        return invalid();
    }
    table.clear();
    for (const int l : f->loops) {
        table.emplace_back();
        const QelReturnStatus st = QelLoop(l).GetEdgeVertexPairs(table.back());
        if (!st.Ok()) {
            return st;
        }
    }
    return {};
}

QelReturnStatus QelFace::GetAdjFaces(QelList<QelFace>& faces) const {
    MDLEntList tags;
    const QelReturnStatus st = GetAdjFaces(tags);
    if (st.Ok()) {
        AssignTags(tags, faces);
    }
    return st;
}

QelReturnStatus QelFace::GetAdjFaces(MDLEntList& faceTags) const {
    const FaceRec* f = faceOf(*this);
    if (f == nullptr) {
        return invalid();
    }
    faceTags.clear();
    std::set<int> seen{f->tag};
    for (const int l : f->loops) {
        for (const int c : LoopAt(l).coedges) {
            for (const int side : EdgeAt(CoEdgeAt(c).edgeTag).coedges) {
                const int other = LoopAt(CoEdgeAt(side).loopTag).faceTag;
                if (seen.insert(other).second) {
                    faceTags.push_back(other);
                }
            }
        }
    }
    return {};
}

int QelFace::GetType() const {
    return GuardedOr(qel::kSurfaceFreeForm, [&]() -> int {
        const FaceRec* f = faceOf(*this);
        return f != nullptr ? geom::SurfaceTypeCode(FaceSurface(f->face)) : qel::kSurfaceFreeForm;
    });
}

bool QelFace::IsPlane() const {
    return IsValid() && GetType() == qel::kSurfacePlane;
}

bool QelFace::IsPlanar() const {
    return GuardedOr(false, [&]() -> bool {
        const FaceRec* f = faceOf(*this);
        return f != nullptr && geom::PlaneOf(FaceSurface(f->face), LinearTolerance()).has_value();
    });
}

bool QelFace::IsCylinder() const {
    return IsValid() && GetType() == qel::kSurfaceCylinder;
}

bool QelFace::IsCone() const {
    return IsValid() && GetType() == qel::kSurfaceCone;
}

bool QelFace::GetSense() const {
    const FaceRec* f = faceOf(*this);
    return f != nullptr && f->face.Orientation() != TopAbs_REVERSED;
}

QelReturn<QelUnitVector> QelFace::GetNormal(const QelPosition& position) const {
    return Guarded([&]() -> QelReturn<QelUnitVector> {
        const FaceRec* f = faceOf(*this);
        if (f == nullptr) {
            return invalid();
        }
        const std::optional<gp_Dir> n = FaceNormalNear(f->face, PointIn(position));
        if (!n) {
            return QelReturnStatus::Failure(qel::kErrorNotFound);
        }
        return DirOut(*n);
    });
}

QelReturn<QelUnitVector> QelFace::GetPlanarNormal() const {
    const FaceRec* f = faceOf(*this);
    if (f == nullptr) {
        return invalid();
    }
    // Flatness asked here, not through IsPlanar: a kernel failure must not read as "not flat".
    const QelReturn<bool> flat = Guarded(
        [&]() -> QelReturn<bool> { return geom::PlaneOf(FaceSurface(f->face), LinearTolerance()).has_value(); });
    if (!flat.Ok()) {
        return QelReturnStatus(flat);
    }
    if (!flat.Value()) {
        return QelReturnStatus::Failure(qel::kErrorBadArgument);
    }
    const QelReturn<QelPosition> centre = GetCenter();
    return centre.Ok() ? GetNormal(centre.Value()) : QelReturn<QelUnitVector>(centre);
}

QelReturn<QelPosition> QelFace::GetCenter() const {
    return Guarded([&]() -> QelReturn<QelPosition> {
        const FaceRec* f = faceOf(*this);
        if (f == nullptr) {
            return invalid();
        }
        double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
        BRepTools::UVBounds(f->face, u0, u1, v0, v1);
        return PointOut(FaceSurface(f->face)->Value(0.5 * (u0 + u1), 0.5 * (v0 + v1)));
    });
}

QelReturnStatus QelFace::GetBox(QelBox& box) const {
    const FaceRec* f = faceOf(*this);
    return f != nullptr ? TightBox(f->face, box) : invalid();
}

QelReturn<double> QelFace::GetArea() const {
    return Guarded([&]() -> QelReturn<double> {
        const FaceRec* f = faceOf(*this);
        if (f == nullptr) {
            return invalid();
        }
        GProp_GProps props;
        BRepGProp::SurfaceProperties(f->face, props);
        return props.Mass();
    });
}

QelReturnStatus QelFace::GetUVBounds(FRParBox& bounds) const {
    return Guarded([&]() -> QelReturnStatus {
        const FaceRec* f = faceOf(*this);
        if (f == nullptr) {
            return invalid();
        }
        double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
        BRepTools::UVBounds(f->face, u0, u1, v0, v1);
        bounds = FRParBox(u0, u1, v0, v1);
        return {};
    });
}

QelReturnStatus QelFace::GetClosestPointOn(const QelPosition& position, QelPosition& nearest, double& distance) const {
    return Guarded([&]() -> QelReturnStatus {
        const FaceRec* f = faceOf(*this);
        if (f == nullptr) {
            return invalid();
        }
        BRepExtrema_DistShapeShape dist(BRepBuilderAPI_MakeVertex(PointIn(position)).Vertex(), f->face);
        if (!dist.IsDone() || dist.NbSolution() == 0) {
            return QelReturnStatus::Failure(qel::kErrorNotFound);
        }
        nearest = PointOut(dist.PointOnShape2(1));
        distance = dist.Value();
        return {};
    });
}

QelReturn<double> QelFace::GetShortestDistance(const QelPosition& position) const {
    QelPosition nearest;
    double distance = 0.0;
    const QelReturnStatus st = GetClosestPointOn(position, nearest, distance);
    return st.Ok() ? QelReturn<double>(distance) : QelReturn<double>(st);
}

QelReturn<int> QelFace::IsOnFace(const QelPosition& position) const {
    return Guarded([&]() -> QelReturn<int> {
        const FaceRec* f = faceOf(*this);
        if (f == nullptr) {
            return invalid();
        }
        return ClassifyOnFace(f->face, PointIn(position), ContactTolerance(f->face));
    });
}

QelReturnStatus QelFace::Offset(double distance, QelBody& offsetBody, bool flag) const {
    QelList<OffsetEntity> faceTable, edgeTable;
    return Offset(distance, offsetBody, faceTable, edgeTable, flag);
}

QelReturnStatus QelFace::Offset(double distance, QelBody& offsetBody, QelList<OffsetEntity>& faceTable,
                                QelList<OffsetEntity>& edgeTable, bool flag) const {
    return Guarded([&]() -> QelReturnStatus {
        const BodyRec* body = bodyOf(faceOf(*this));
        if (body == nullptr) {
            return invalid();
        }
        QelList<QelList<QelFace>> groups;
        QelReturn<QelBody> made = QelBody(body->tag).OffsetFaceSet({*this}, distance, 0, LinearTolerance(), groups,
                                                                   faceTable, edgeTable, flag);
        if (made.Ok() || made.GetQelErrorCode() == qel::kErrorPartialSuccess) {
            offsetBody = made.Value();
        }
        return made.Status();
    });
}

QelReturnStatus QelFace::CopyFace(QelBody& copy) const {
    return Guarded([&]() -> QelReturnStatus {
        const FaceRec* f = faceOf(*this);
        const BodyRec* body = bodyOf(f);
        if (body == nullptr) {
            return invalid();
        }
        copy = QelBody(CopyFaces(*CurrentSession(), *body, {f->tag}, *FindModel(body->modelTag))->tag);
        return {};
    });
}

QelReturnStatus QelFace::DetachSurface() const {
    return qel::DetachSurface(*this);
}

QelReturnStatus QelFace::AttachSurface() const {
    return qel::AttachSurface(*this);
}

QelReturnStatus QelFace::AttachSurface(const QelSurface& surface, bool sense) const {
    return qel::AttachSurface(*this, surface, sense);
}

QelReturnStatus QelFace::SimplifyGeom() const {
    return qel::SimplifyGeom(*this);
}

QelReturn<QelBody> QelBody::OffsetFaceSet(const QelList<QelFace>& faces, double distance, int blendType,
                                          double tolerance, QelList<QelList<QelFace>>& groups,
                                          QelList<OffsetEntity>& faceTable, QelList<OffsetEntity>& edgeTable,
                                          bool /*flag*/) const {
    return Guarded([&]() -> QelReturn<QelBody> {
        const BodyRec* body = FindBody(GetTag());
        if (body == nullptr || faces.empty()) {
            return QelReturnStatus::Failure(body == nullptr ? qel::kErrorInvalidHandle : qel::kErrorBadArgument);
        }
        BRep_Builder builder;
        TopoDS_Shell shell;
        builder.MakeShell(shell);
        std::vector<const FaceRec*> sources;
        for (const QelFace& face : faces) {
            const FaceRec* f = FindFace(face.GetTag());
            if (f == nullptr || f->bodyTag != body->tag) {
                return QelReturnStatus::Failure(qel::kErrorInvalidHandle);
            }
            if (offsetCollapses(f->face, distance)) {
                return QelReturnStatus::Failure(qel::kErrorOffsetImpossible);
            }
            builder.Add(shell, f->face);
            sources.push_back(f);
        }
        shell.Closed(false);

        // A smooth set moves face by face; a set with sharp edges is joined, strips grown along convex edges for
        // blend type 1.
        TopoDS_Shape result;
        std::function<TopTools_ListOfShape(const TopoDS_Shape&)> generated, modified;
        BRepOffset_MakeSimpleOffset simple;
        BRepOffsetAPI_MakeOffsetShape joined;
        if (smoothShell(shell)) {
            simple.Initialize(shell, distance);
            simple.SetBuildSolidFlag(false);
            simple.Perform();
            if (!simple.IsDone()) {
                return QelReturnStatus::Failure(qel::kErrorOffsetImpossible);
            }
            result = simple.GetResultShape();
            const auto one = [&simple](const TopoDS_Shape& s) {
                TopTools_ListOfShape images;
                const TopoDS_Shape image = simple.Generated(s);
                if (!image.IsNull()) {
                    images.Append(image);
                }
                return images;
            };
            generated = one;
            modified = one;
        } else {
            const double tol = std::max(tolerance, LinearTolerance());
            joined.PerformByJoin(shell, distance, tol, BRepOffset_Skin, false, false,
                                 blendType == 1 ? GeomAbs_Arc : GeomAbs_Intersection);
            if (!joined.IsDone()) {
                return QelReturnStatus::Failure(qel::kErrorOffsetImpossible);
            }
            result = joined.Shape();
            generated = [&joined](const TopoDS_Shape& s) { return joined.Generated(s); };
            modified = [&joined](const TopoDS_Shape& s) { return joined.Modified(s); };
        }
        if (result.IsNull() || !TopExp_Explorer(result, TopAbs_FACE).More()) {
            return QelReturnStatus::Failure(qel::kErrorOffsetImpossible);
        }

        Session& s = *CurrentSession();
        BodyRec* made = CreateBody(s, *FindModel(body->modelTag), result, body->groupTag);
        std::map<const void*, int> tagOf;
        for (const std::vector<int>* tags : {&made->faces, &made->edges, &made->vertices}) {
            for (const int tag : *tags) {
                const Record* r = s.Find(tag);
                if (const auto* f = dynamic_cast<const FaceRec*>(r)) {
                    tagOf[f->face.TShape().get()] = tag;
                } else if (const auto* e = dynamic_cast<const EdgeRec*>(r)) {
                    tagOf[e->edge.TShape().get()] = tag;
                }
            }
        }
        const auto tagOfImage = [&](const TopoDS_Shape& image) {
            const auto it = tagOf.find(image.TShape().get());
            return it == tagOf.end() ? 0 : it->second;
        };
        faceTable.clear();
        edgeTable.clear();
        std::set<int> accounted;
        for (const FaceRec* f : sources) {
            TopTools_ListOfShape images = generated(f->face);
            if (images.IsEmpty()) {
                images = modified(f->face);
            }
            for (const TopoDS_Shape& image : images) {
                if (const int tag = tagOfImage(image); tag != 0 && image.ShapeType() == TopAbs_FACE) {
                    faceTable.push_back({QelFace(f->tag), QelFace(tag), QelEntity(), qel::kOffsetFaceImage});
                    accounted.insert(tag);
                }
            }
        }
        std::set<int> sourceEdges;
        for (const FaceRec* f : sources) {
            for (const int loop : f->loops) {
                for (const int c : LoopAt(loop).coedges) {
                    sourceEdges.insert(CoEdgeAt(c).edgeTag);
                }
            }
        }
        // The smooth offset answers an edge's image both as generated and as modified: one record per pair.
        std::set<std::pair<int, int>> edgeImages;
        const auto addEdgeImage = [&](int e, int tag) {
            if (edgeImages.insert({e, tag}).second) {
                edgeTable.push_back({QelEdge(e), QelEdge(tag), QelEntity(), qel::kOffsetEdgeImage});
            }
        };
        for (const int e : sourceEdges) {
            const TopoDS_Edge& edge = EdgeAt(e).edge;
            for (const TopoDS_Shape& image : generated(edge)) {
                const int tag = tagOfImage(image);
                if (tag != 0 && image.ShapeType() == TopAbs_FACE) {
                    faceTable.push_back({QelEdge(e), QelFace(tag), QelEntity(), qel::kOffsetEdgeStrip});
                    accounted.insert(tag);
                } else if (tag != 0 && image.ShapeType() == TopAbs_EDGE) {
                    addEdgeImage(e, tag);
                }
            }
            for (const TopoDS_Shape& image : modified(edge)) {
                if (const int tag = tagOfImage(image); tag != 0 && image.ShapeType() == TopAbs_EDGE) {
                    addEdgeImage(e, tag);
                }
            }
        }
        bool partial = false;
        for (const int tag : made->faces) {
            if (accounted.count(tag) == 0) {
                faceTable.push_back({QelEntity(), QelFace(tag), QelEntity(), qel::kOffsetFaceUnknown});
                partial = true;
            }
        }
        groups.clear();
        for (const std::vector<int>& component : FaceComponents(made->faces)) {
            groups.emplace_back();
            AssignTags(component, groups.back());
        }
        const QelBody offset(made->tag);
        if (partial) {
            return QelReturn<QelBody>(QelReturnStatus::Failure(qel::kErrorPartialSuccess), offset);
        }
        return offset;
    });
}
