// Splitting a face along curves lying in it, and taking a face out of a sheet body.
//
// The split runs the kernel's splitter over the whole body with edges made from the curves, so that an edge
// shared with a neighbour face is cut for both faces. The history decides which piece keeps a tag: the largest
// piece of a face, the piece of an edge that starts where the edge started.
#include "platform/qel/QelBody.h"
#include "platform/qel/QelCurve.h"
#include "platform/qel/QelEdge.h"
#include "platform/qel/QelFace.h"
#include "platform/qel/internal/GeomAccess.h"
#include "platform/qel/internal/QelShapeUtil.h"
#include "platform/qel/internal/QelTopology.h"
#include "platform/qel/internal/SheetEditKernel.h"

#include <BRepAlgoAPI_Splitter.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepGProp.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <GProp_GProps.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>
#include <TopoDS_Shell.hxx>

#include <algorithm>
#include <set>
#include <vector>

using namespace qel::internal;

namespace {

// Points of each curve piece tested against the face.
constexpr int kContainmentSamples = 16;

const void* keyOf(const TopoDS_Shape& s) {
    return s.TShape().get();
}

// Edges over the curve pieces, each piece checked to lie in the face. Fails with an invalid handle for a dead
// curve and with a bad argument for an empty interval or a piece that leaves the face.
QelReturnStatus makeTools(const QelList<QelCurve>& curves, const QelList<FRInterval>& intervals,
                          const TopoDS_Face& face, TopTools_ListOfShape& tools) {
    if (curves.empty() || curves.size() != intervals.size()) {
        return QelReturnStatus::Failure(qel::kErrorBadArgument);
    }
    const double tol = ContactTolerance(face);
    for (std::size_t i = 0; i < curves.size(); ++i) {
        const CurveData* d = FindCurve(curves[i].GetTag());
        if (d == nullptr) {
            return QelReturnStatus::Failure(qel::kErrorInvalidHandle);
        }
        if (intervals[i].high <= intervals[i].low) {
            return QelReturnStatus::Failure(qel::kErrorBadArgument);
        }
        const geom::Curve piece = geom::Trimmed(geom::ModelCurve(*d), intervals[i].low, intervals[i].high);
        for (const gp_Pnt& p : geom::DivisionPoints(piece, kContainmentSamples)) {
            if (ClassifyOnFace(face, p, tol) == qel::kContainOutside) {
                return QelReturnStatus::Failure(qel::kErrorBadArgument);
            }
        }
        BRepBuilderAPI_MakeEdge make(piece.carrier, piece.first, piece.last);
        if (!make.IsDone()) {
            return QelReturnStatus::Failure(qel::kErrorBadArgument);
        }
        tools.Append(make.Edge());
    }
    return {};
}

// The splitter answers a compound of the split arguments; the body keeps the kind of shape it had.
TopoDS_Shape asBodyShape(const TopoDS_Shape& result, const TopoDS_Shape& before) {
    std::vector<TopoDS_Shape> parts;
    for (TopoDS_Iterator it(result); it.More(); it.Next()) {
        parts.push_back(it.Value());
    }
    if (parts.size() == 1 && parts.front().ShapeType() == before.ShapeType()) {
        return parts.front();
    }
    if (before.ShapeType() == TopAbs_FACE) {
        // One face cut into several: they share the cut edges, so they make one shell.
        BRep_Builder builder;
        TopoDS_Shell shell;
        builder.MakeShell(shell);
        for (TopExp_Explorer ex(result, TopAbs_FACE); ex.More(); ex.Next()) {
            builder.Add(shell, ex.Current());
        }
        return shell;
    }
    return result;
}

double areaOf(const TopoDS_Shape& face) {
    GProp_GProps props;
    BRepGProp::SurfaceProperties(face, props);
    return props.Mass();
}

// The piece listed first inherits the tag: the largest piece of a face; the piece of an edge that starts at the
// edge's start, else one that touches it.
TopTools_ListOfShape ordered(const TopoDS_Shape& old, const TopTools_ListOfShape& images) {
    std::vector<TopoDS_Shape> pieces(images.begin(), images.end());
    if (pieces.size() > 1 && old.ShapeType() == TopAbs_FACE) {
        std::vector<std::pair<double, TopoDS_Shape>> byArea;
        for (const TopoDS_Shape& p : pieces) {
            byArea.emplace_back(areaOf(p), p);
        }
        std::stable_sort(byArea.begin(), byArea.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
        std::transform(byArea.begin(), byArea.end(), pieces.begin(), [](const auto& a) { return a.second; });
    } else if (pieces.size() > 1 && old.ShapeType() == TopAbs_EDGE) {
        const TopoDS_Vertex start = TopExp::FirstVertex(TopoDS::Edge(old.Oriented(TopAbs_FORWARD)));
        if (!start.IsNull()) {
            const gp_Pnt at = BRep_Tool::Pnt(start);
            const double tol = std::max(BRep_Tool::Tolerance(start), sheet::ContactTol());
            const auto touchesStart = [&](const TopoDS_Shape& p, bool firstOnly) {
                const TopoDS_Edge e = TopoDS::Edge(p.Oriented(TopAbs_FORWARD));
                for (const TopoDS_Vertex& v : {TopExp::FirstVertex(e), TopExp::LastVertex(e)}) {
                    if (!v.IsNull() && BRep_Tool::Pnt(v).Distance(at) <= tol) {
                        return true;
                    }
                    if (firstOnly) {
                        break;
                    }
                }
                return false;
            };
            auto it = std::find_if(pieces.begin(), pieces.end(), [&](const auto& p) { return touchesStart(p, true); });
            if (it == pieces.end()) {
                it = std::find_if(pieces.begin(), pieces.end(), [&](const auto& p) { return touchesStart(p, false); });
            }
            if (it != pieces.end()) {
                std::rotate(pieces.begin(), it, it + 1);
            }
        }
    }
    TopTools_ListOfShape out;
    for (const TopoDS_Shape& p : pieces) {
        out.Append(p);
    }
    return out;
}

} // namespace

QelReturnStatus QelFace::ImprintCurvesOnFaces(const QelList<QelCurve>& curves, const QelList<FRInterval>& intervals,
                                              QelList<QelEdge>& newEdges, QelList<QelFace>& newFaces) const {
    newEdges.clear();
    newFaces.clear();
    return Guarded([&]() -> QelReturnStatus {
        const FaceRec* f = FindFace(GetTag());
        BodyRec* b = f != nullptr ? FindBody(f->bodyTag) : nullptr;
        if (b == nullptr) {
            return QelReturnStatus::Failure(qel::kErrorInvalidHandle);
        }
        TopTools_ListOfShape tools;
        if (const QelReturnStatus made = makeTools(curves, intervals, f->face, tools); !made.Ok()) {
            return made;
        }
        TopTools_ListOfShape arguments;
        arguments.Append(b->shape);
        BRepAlgoAPI_Splitter splitter;
        splitter.SetArguments(arguments);
        splitter.SetTools(tools);
        splitter.SetNonDestructive(Standard_True);
        splitter.Build();
        if (splitter.HasErrors() || splitter.Shape().IsNull()) {
            return QelReturnStatus::Failure(qel::kErrorInternal);
        }
        const Handle(BRepTools_History) history = splitter.History();
        std::set<const void*> alongCurves;
        for (const TopoDS_Shape& tool : tools) {
            const TopTools_ListOfShape& images = history->Modified(tool);
            if (images.IsEmpty()) {
                alongCurves.insert(keyOf(tool));
            }
            for (const TopoDS_Shape& image : images) {
                alongCurves.insert(keyOf(image));
            }
        }
        const std::set<int> facesBefore(b->faces.begin(), b->faces.end());
        const std::set<int> edgesBefore(b->edges.begin(), b->edges.end());
        BindBody(*CurrentSession(), *b, asBodyShape(splitter.Shape(), b->shape), [&history](const TopoDS_Shape& s) {
            return BRepTools_History::IsSupportedType(s) ? ordered(s, history->Modified(s)) : TopTools_ListOfShape();
        });
        for (const int tag : b->edges) {
            if (edgesBefore.count(tag) == 0 && alongCurves.count(keyOf(EdgeAt(tag).edge)) != 0) {
                newEdges.emplace_back(tag);
            }
        }
        for (const int tag : b->faces) {
            if (facesBefore.count(tag) == 0) {
                newFaces.emplace_back(tag);
            }
        }
        return QelReturnStatus();
    });
}

QelReturnStatus QelBody::DeleteFaceFromSheetBody(const QelFace& face) const {
    return Guarded([&]() -> QelReturnStatus {
        BodyRec* b = FindBody(GetTag());
        const FaceRec* f = FindFace(face.GetTag());
        if (b == nullptr || f == nullptr || f->bodyTag != b->tag) {
            return QelReturnStatus::Failure(qel::kErrorInvalidHandle);
        }
        if (BodyTypeOf(b->shape) == qel::kBodySolid) {
            return QelReturnStatus::Failure(qel::kErrorBadArgument);
        }
        Handle(BRepTools_ReShape) reshape = new BRepTools_ReShape();
        reshape->Remove(f->face);
        TopoDS_Shape rest = reshape->Apply(b->shape);
        if (rest.IsNull()) {
            // The body was that face alone: it stays, empty.
            TopoDS_Shell empty;
            BRep_Builder().MakeShell(empty);
            rest = empty;
        }
        sheet::Rebind(*CurrentSession(), *b, rest, reshape->History());
        return QelReturnStatus();
    });
}
