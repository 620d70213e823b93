// Merging, deleting, reversing and closing on sheet bodies; surfaces and curves of faces and edges.
#include "platform/qel/QelSheetEdit.h"

#include "platform/qel/internal/CurveGeom.h"
#include "platform/qel/internal/GeomAccess.h"
#include "platform/qel/internal/QelShapeUtil.h"
#include "platform/qel/internal/QelTolerances.h"
#include "platform/qel/internal/QelTopology.h"
#include "platform/qel/internal/SheetEditKernel.h"
#include "platform/qel/internal/SurfaceGeom.h"

#include <BRepLib.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Geom2d_Curve.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BezierCurve.hxx>
#include <Geom_Plane.hxx>
#include <Precision.hxx>
#include <ShapeFix_ShapeTolerance.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>
#include <TopoDS_Shell.hxx>

using namespace qel::internal;
using namespace qel::internal::sheet;

namespace {

QelReturnStatus fail(int code) {
    return QelReturnStatus::Failure(code);
}

// A face whose surface is detached carries this mark among its temporary attributes. Callers' ids are positive,
// so the wrapper's own mark never meets one of theirs; like theirs it follows the face through merges and copies.
constexpr int kDetachedSurfaceMark = -1;

bool isDetached(const FaceRec& face) {
    return face.temp.count(kDetachedSurfaceMark) != 0;
}

// The tags of the list that name edges of the body; false when an entry names something else.
bool edgesOfBody(const BodyRec& body, const MDLEntList& tags, std::vector<int>& edges) {
    for (const int tag : tags) {
        if (EdgeOfBody(body, tag) == nullptr) {
            return false;
        }
        edges.push_back(tag);
    }
    return true;
}

// Splits the edges into runs of consecutive edges (each meeting the next at a vertex of those two alone).
std::vector<std::vector<int>> consecutiveRuns(const std::vector<int>& edges) {
    std::vector<std::vector<int>> runs;
    for (const int tag : edges) {
        const EdgeRec* e = FindEdge(tag);
        if (e == nullptr) {
            continue;
        }
        bool joined = false;
        if (!runs.empty()) {
            const EdgeRec* last = FindEdge(runs.back().back());
            for (const int v : {e->startVertex, e->endVertex}) {
                const VertexRec* rec = FindVertex(v);
                joined = joined || (last != nullptr && v != 0 && (v == last->startVertex || v == last->endVertex) &&
                                    rec != nullptr && rec->edges.size() == 2);
            }
        }
        if (joined) {
            runs.back().push_back(tag);
        } else {
            runs.push_back({tag});
        }
    }
    return runs;
}

bool isFreeForm(const Handle(Geom_Curve) & c) {
    return !Handle(Geom_BSplineCurve)::DownCast(c).IsNull() || !Handle(Geom_BezierCurve)::DownCast(c).IsNull();
}

// Gives a flat free-form face a plane and answers whether it did.
bool planeForFace(const TopoDS_Face& face) {
    const Handle(Geom_Surface) s = BRep_Tool::Surface(face);
    if (geom::SurfaceTypeCode(s) != qel::kSurfaceFreeForm) {
        return false;
    }
    const std::optional<gp_Pln> plane = geom::PlaneOf(s, ContactTol());
    if (!plane) {
        return false;
    }
    BRep_Builder().UpdateFace(face, new Geom_Plane(*plane), TopLoc_Location(), BRep_Tool::Tolerance(face));
    for (TopExp_Explorer ex(face, TopAbs_EDGE); ex.More(); ex.Next()) {
        BRepLib::SameParameter(TopoDS::Edge(ex.Current()), Precision::Confusion());
    }
    return true;
}

// Forgets the curves answered for the edge and its sides, whose geometry changed in place.
void dropEdgeGeometry(Session& s, EdgeRec& e) {
    DropOwnedGeometry(s, e);
    for (const int c : e.coedges) {
        if (Record* r = s.Find(c)) {
            DropOwnedGeometry(s, *r);
        }
    }
}

} // namespace

QelReturnStatus qel::MergeG1Edges(const QelBody& body, const QelList<QelEdge>& edges) {
    return Guarded([&]() -> QelReturnStatus {
        BodyRec* b = BodyOf(body.GetTag());
        if (b == nullptr || edges.size() < 2) {
            return fail(b == nullptr ? kErrorInvalidHandle : kErrorBadArgument);
        }
        std::vector<int> tags;
        for (const QelEdge& e : edges) {
            tags.push_back(e.GetTag());
        }
        return JoinEdges(*CurrentSession(), *b, tags, false);
    });
}

QelReturnStatus qel::MergeVertexList(const QelBody& body, const MDLEntList& edges, bool allowKink) {
    return Guarded([&]() -> QelReturnStatus {
        BodyRec* b = BodyOf(body.GetTag());
        if (b == nullptr) {
            return fail(kErrorInvalidHandle);
        }
        std::vector<int> tags;
        if (edges.size() < 2 || !edgesOfBody(*b, edges, tags)) {
            return fail(kErrorBadArgument);
        }
        return JoinEdges(*CurrentSession(), *b, tags, allowKink);
    });
}

QelReturnStatus qel::MergeEdgeList(const QelBody& body, const MDLEntList& edges) {
    return Guarded([&]() -> QelReturnStatus {
        BodyRec* b = BodyOf(body.GetTag());
        if (b == nullptr) {
            return fail(kErrorInvalidHandle);
        }
        std::vector<int> tags;
        if (!edgesOfBody(*b, edges, tags)) {
            return fail(kErrorBadArgument);
        }
        Session& s = *CurrentSession();
        MergeFacesAcross(s, *b, tags);
        for (const std::vector<int>& run : consecutiveRuns(tags)) {
            if (run.size() > 1) {
                // A run that cannot be joined stays as it is.
                (void)JoinEdges(s, *b, run, false);
            }
        }
        return {};
    });
}

QelReturnStatus qel::MergeEdgeVertexList(const QelBody& body, const MDLEntList& edges) {
    return Guarded([&]() -> QelReturnStatus {
        BodyRec* b = BodyOf(body.GetTag());
        if (b == nullptr) {
            return fail(kErrorInvalidHandle);
        }
        std::vector<int> tags;
        if (edges.empty() || !edgesOfBody(*b, edges, tags)) {
            return fail(kErrorBadArgument);
        }
        Session& s = *CurrentSession();
        for (const std::vector<int>& run : consecutiveRuns(tags)) {
            if (run.size() > 1) {
                if (const QelReturnStatus st = JoinEdges(s, *b, run, false); !st.Ok()) {
                    return st;
                }
            }
        }
        return {};
    });
}

QelReturnStatus qel::DeleteSlitEdges(const QelBody& body, const QelEdgePair& pair) {
    return Guarded([&]() -> QelReturnStatus {
        BodyRec* b = BodyOf(body.GetTag());
        if (b == nullptr) {
            return fail(kErrorInvalidHandle);
        }
        return DeleteSlit(*CurrentSession(), *b, pair.first.GetTag(), pair.second.GetTag());
    });
}

QelReturnStatus qel::DeleteStickEdge(const QelBody& body, const QelEdge& edge) {
    return Guarded([&]() -> QelReturnStatus {
        BodyRec* b = BodyOf(body.GetTag());
        if (b == nullptr) {
            return fail(kErrorInvalidHandle);
        }
        return DeleteStick(*CurrentSession(), *b, edge.GetTag());
    });
}

QelReturn<QelBody> qel::CreateCutAtEdge(const QelBody& body, const QelList<QelEdge>& edges) {
    QelList<QelBody> pieces;
    const QelReturnStatus st = CreateCutAtEdge(body, edges, pieces);
    return st.Ok() ? QelReturn<QelBody>(pieces.front()) : QelReturn<QelBody>(st);
}

QelReturnStatus qel::CreateCutAtEdge(const QelBody& body, const QelList<QelEdge>& edges, QelList<QelBody>& pieces) {
    QelList<QelBody> made;
    const QelReturnStatus st = Guarded([&]() -> QelReturnStatus {
        const BodyRec* b = BodyOf(body.GetTag());
        if (b == nullptr) {
            return fail(kErrorInvalidHandle);
        }
        std::vector<int> tags;
        for (const QelEdge& edge : edges) {
            const EdgeRec* e = EdgeOfBody(*b, edge.GetTag());
            if (e == nullptr) {
                return fail(kErrorInvalidHandle);
            }
            if (e->coedges.size() != 2 ||
                LoopAt(CoEdgeAt(e->coedges[0]).loopTag).faceTag == LoopAt(CoEdgeAt(e->coedges[1]).loopTag).faceTag) {
                return fail(kErrorBadArgument);
            }
            if (std::find(tags.begin(), tags.end(), e->tag) == tags.end()) {
                tags.push_back(e->tag);
            }
        }
        if (tags.empty() || BodyTypeOf(b->shape) != kBodySheet) {
            return fail(kErrorBadArgument);
        }
        const QelReturn<std::vector<int>> cut = CutAtEdges(*CurrentSession(), *b, tags);
        if (!cut.Ok()) {
            return cut.Status();
        }
        AssignTags(cut.Value(), made);
        return {};
    });
    if (st.Ok()) {
        pieces = std::move(made);
    }
    return st;
}

QelReturnStatus qel::DeleteEdge(const QelBody& body, int count, const MDLEntList& edges) {
    return Guarded([&]() -> QelReturnStatus {
        BodyRec* b = BodyOf(body.GetTag());
        if (b == nullptr) {
            return fail(kErrorInvalidHandle);
        }
        if (count < 0 || static_cast<std::size_t>(count) > edges.size()) {
            return fail(kErrorBadArgument);
        }
        Session& s = *CurrentSession();
        for (int i = 0; i < count; ++i) {
            const EdgeRec* e = EdgeOfBody(*b, edges[static_cast<std::size_t>(i)]);
            if (e == nullptr) {
                continue;
            }
            if (e->coedges.size() == 2) {
                if (MergeFacesAcross(s, *b, {e->tag}) != 1) {
                    return fail(kErrorBadArgument);
                }
            } else if (const QelReturnStatus st = DeleteOpenEdge(s, *b, e->tag); !st.Ok()) {
                return st;
            }
        }
        return {};
    });
}

bool QelEulerOperators::DeleteEdgeMergeFaces(const QelEdge& edge, const QelFace& face) {
    const QelReturnStatus st = Guarded([&]() -> QelReturnStatus {
        const EdgeRec* e = FindEdge(edge.GetTag());
        BodyRec* b = e != nullptr ? BodyOf(e->bodyTag) : nullptr;
        if (b == nullptr || e->coedges.size() != 2) {
            return fail(qel::kErrorBadArgument);
        }
        bool sideOfFace = false;
        for (const int c : e->coedges) {
            sideOfFace = sideOfFace || LoopAt(CoEdgeAt(c).loopTag).faceTag == face.GetTag();
        }
        if (!sideOfFace || MergeFacesAcross(*CurrentSession(), *b, {e->tag}) != 1) {
            return fail(qel::kErrorBadArgument);
        }
        return {};
    });
    return st.Ok();
}

QelReturnStatus qel::SimplifyGeometry(const QelBody& body) {
    return Guarded([&]() -> QelReturnStatus {
        BodyRec* b = BodyOf(body.GetTag());
        if (b == nullptr) {
            return fail(kErrorInvalidHandle);
        }
        Session& s = *CurrentSession();
        for (const int tag : std::vector<int>(b->edges)) {
            EdgeRec& e = EdgeAt(tag);
            double f = 0.0, l = 0.0;
            const Handle(Geom_Curve) c = BRep_Tool::Curve(e.edge, f, l);
            const geom::Curve model = EdgeCurve(e.edge);
            if (c.IsNull() || !isFreeForm(c) || !geom::IsLinear(model, ContactTol())) {
                continue;
            }
            const geom::Curve line = geom::MakeLine(geom::StartPoint(model), geom::EndPoint(model), true, ContactTol());
            if (line.IsNull()) {
                continue;
            }
            const int curveTag = geom::RegisterModelCurve(line, 0);
            const QelReturnStatus st = ReplaceCurve(QelEdge(tag), QelCurve(curveTag));
            (void)DeleteGeometry(curveTag); // the line was only the replacement's source
            if (!st.Ok()) {
                return st;
            }
        }
        for (const int tag : b->faces) {
            FaceRec& f = FaceAt(tag);
            if (planeForFace(f.face)) {
                DropOwnedGeometry(s, f);
            }
        }
        return {};
    });
}

QelReturnStatus qel::SimplifyGeom(const QelFace& face) {
    return Guarded([&]() -> QelReturnStatus {
        FaceRec* f = FindFace(face.GetTag());
        if (f == nullptr) {
            return fail(kErrorInvalidHandle);
        }
        if (planeForFace(f->face)) {
            DropOwnedGeometry(*CurrentSession(), *f);
        }
        return {};
    });
}

QelReturnStatus qel::Reverse(const QelBody& body) {
    return Guarded([&]() -> QelReturnStatus {
        BodyRec* b = BodyOf(body.GetTag());
        if (b == nullptr) {
            return fail(kErrorInvalidHandle);
        }
        BindBody(*CurrentSession(), *b, b->shape.Reversed());
        return {};
    });
}

QelReturnStatus qel::DeleteInnerLoopFromSheetBody(const QelBody& body, const QelLoop& loop) {
    return Guarded([&]() -> QelReturnStatus {
        BodyRec* b = BodyOf(body.GetTag());
        const LoopRec* l = FindLoop(loop.GetTag());
        if (b == nullptr || l == nullptr || l->bodyTag != b->tag) {
            return fail(kErrorInvalidHandle);
        }
        if (l->type != kLoopInner) {
            return fail(kErrorBadArgument);
        }
        const TopoDS_Face forward = TopoDS::Face(FaceAt(l->faceTag).face.Oriented(TopAbs_FORWARD));
        TopoDS_Face closed = TopoDS::Face(forward.EmptyCopied());
        BRep_Builder builder;
        for (TopoDS_Iterator it(forward, Standard_False); it.More(); it.Next()) {
            if (!it.Value().IsSame(l->wire)) {
                builder.Add(closed, it.Value());
            }
        }
        Handle(BRepTools_ReShape) reshape = new BRepTools_ReShape();
        reshape->Replace(forward, closed);
        ApplyReShape(*CurrentSession(), *b, reshape);
        return {};
    });
}

QelReturnStatus qel::DetachSurface(const QelFace& face) {
    FaceRec* f = FindFace(face.GetTag());
    if (f == nullptr) {
        return fail(kErrorInvalidHandle);
    }
    if (isDetached(*f)) {
        return fail(kErrorBadArgument);
    }
    f->temp[kDetachedSurfaceMark] = Bytes{1};
    return {};
}

QelReturnStatus qel::AttachSurface(const QelFace& face) {
    FaceRec* f = FindFace(face.GetTag());
    if (f == nullptr) {
        return fail(kErrorInvalidHandle);
    }
    return f->temp.erase(kDetachedSurfaceMark) == 1 ? QelReturnStatus() : fail(kErrorNotFound);
}

QelReturnStatus qel::AttachSurface(const QelFace& face, const QelSurface& surface, bool sense) {
    return Guarded([&]() -> QelReturnStatus {
        FaceRec* f = FindFace(face.GetTag());
        const SurfaceData* sd = FindSurface(surface.GetTag());
        if (f == nullptr || sd == nullptr) {
            return fail(kErrorInvalidHandle);
        }
        const Handle(Geom_Surface) given = geom::ModelSurface(*sd);
        const geom::Tolerances tol{std::max(ContactTol(), qel::internal::kMinCoincidenceTolerance),
                                   std::max(AngularTolerance(), qel::internal::kMinEditAngularTolerance)};
        if (!geom::SurfacesCoincident(given, FaceSurface(f->face), tol)) {
            return fail(kErrorBadArgument);
        }
        // The face's outward normal and the given surface's normal at one point of the face.
        const TopoDS_Vertex probe = TopExp::FirstVertex(TopoDS::Edge(TopExp_Explorer(f->face, TopAbs_EDGE).Current()));
        const gp_Pnt at = probe.IsNull() ? gp_Pnt() : BRep_Tool::Pnt(probe);
        const std::optional<gp_Dir> faceNormal = FaceNormalNear(f->face, at);
        const std::optional<geom::SurfacePoint> onGiven = geom::ClosestOnSurface(given, at);
        const std::optional<gp_Dir> givenNormal =
            onGiven ? geom::NormalAt(given, onGiven->u, onGiven->v) : std::optional<gp_Dir>();
        if (!faceNormal || !givenNormal) {
            return fail(kErrorInternal);
        }
        f->temp.erase(kDetachedSurfaceMark);
        const bool facesAlong = faceNormal->Dot(*givenNormal) > 0.0;
        if (facesAlong == sense) {
            return {};
        }
        // Turn the face over within its body: the sheet's faces again, this one the other way round.
        BodyRec& b = BodyAt(f->bodyTag);
        if (BodyTypeOf(b.shape) != kBodySheet) {
            return fail(kErrorBadArgument);
        }
        BRep_Builder builder;
        TopoDS_Shell shell;
        builder.MakeShell(shell);
        for (TopExp_Explorer ex(b.shape, TopAbs_FACE); ex.More(); ex.Next()) {
            builder.Add(shell, ex.Current().IsSame(f->face) ? ex.Current().Reversed() : ex.Current());
        }
        BindBody(*CurrentSession(), b, shell);
        return {};
    });
}

bool qel::IsSurfaceDetached(const QelFace& face) {
    const FaceRec* f = FindFace(face.GetTag());
    return f != nullptr && isDetached(*f);
}

QelReturnStatus qel::ReplaceCurve(const QelEdge& edge, const QelCurve& curve) {
    return Guarded([&]() -> QelReturnStatus {
        EdgeRec* e = FindEdge(edge.GetTag());
        const CurveData* cd = FindCurve(curve.GetTag());
        if (e == nullptr || cd == nullptr) {
            return fail(kErrorInvalidHandle);
        }
        const geom::Curve given = geom::ModelCurve(*cd);
        const TopoDS_Vertex v1 = TopExp::FirstVertex(e->edge), v2 = TopExp::LastVertex(e->edge);
        if (!given.bounded || v1.IsNull() || v2.IsNull()) {
            return fail(kErrorBadArgument);
        }
        const gp_Pnt p1 = BRep_Tool::Pnt(v1), p2 = BRep_Tool::Pnt(v2);
        const double tol = std::max(ContactTol(), std::max(BRep_Tool::Tolerance(v1), BRep_Tool::Tolerance(v2)));
        // The piece of the curve from the start vertex to the end vertex.
        geom::Curve piece;
        if (geom::StartPoint(given).Distance(p1) <= tol && geom::EndPoint(given).Distance(p2) <= tol) {
            piece = given;
        } else if (geom::StartPoint(given).Distance(p2) <= tol && geom::EndPoint(given).Distance(p1) <= tol) {
            piece = geom::Reversed(given);
        } else {
            const geom::ClosestPoint c1 = geom::Closest(given, p1), c2 = geom::Closest(given, p2);
            if (c1.distance > tol || c2.distance > tol) {
                return fail(kErrorBadArgument);
            }
            piece = c1.param < c2.param ? geom::Trimmed(given, c1.param, c2.param)
                                        : geom::Reversed(geom::Trimmed(given, c2.param, c1.param));
        }
        if (geom::Length(piece) <= tol) {
            return fail(kErrorBadArgument);
        }
        Session& s = *CurrentSession();
        const BodyRec& b = BodyAt(e->bodyTag);
        BRep_Builder builder;
        const TopoDS_Edge& shape = e->edge;
        for (const TopoDS_Face& face : FacesOfEdge(b.shape, shape)) {
            builder.UpdateEdge(shape, Handle(Geom2d_Curve)(), face, BRep_Tool::Tolerance(shape));
        }
        builder.UpdateEdge(shape, piece.carrier, TopLoc_Location(), BRep_Tool::Tolerance(shape));
        builder.Range(shape, piece.first, piece.last);
        builder.UpdateVertex(v1, piece.first, shape, BRep_Tool::Tolerance(v1));
        builder.UpdateVertex(v2, piece.last, shape, BRep_Tool::Tolerance(v2));
        FixCurvesOnFaces(b.shape, shape);
        dropEdgeGeometry(s, *e);
        return {};
    });
}

QelReturnStatus qel::ResetTolerance(const QelEdge& edge) {
    return Guarded([&]() -> QelReturnStatus {
        const EdgeRec* e = FindEdge(edge.GetTag());
        if (e == nullptr) {
            return fail(kErrorInvalidHandle);
        }
        ShapeFix_ShapeTolerance().SetTolerance(e->edge, Precision::Confusion(), TopAbs_EDGE);
        BRepLib::SameParameter(e->edge, Precision::Confusion());
        return {};
    });
}
