// Edges: sides, kinds, positions, parameters, lengths, division points, closest points and continuity.
#include "platform/qel/QelEdge.h"

#include "platform/qel/QelBody.h"
#include "platform/qel/QelFace.h"
#include "platform/qel/QelLoop.h"
#include "platform/qel/QelSheetEdit.h"
#include "platform/qel/QelVertex.h"
#include "platform/qel/internal/GeomAccess.h"
#include "platform/qel/internal/QelSession.h"
#include "platform/qel/internal/QelShapeUtil.h"
#include "platform/qel/internal/QelTolerances.h"
#include "platform/qel/internal/QelTopology.h"
#include "platform/qel/internal/SheetEditKernel.h"

#include <BRepAlgoAPI_Splitter.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepLib.hxx>
#include <BRep_Tool.hxx>
#include <GeomAPI_ProjectPointOnCurve.hxx>
#include <TopExp.hxx>
#include <TopTools_ListOfShape.hxx>

#include <algorithm>
#include <cmath>
#include <deque>
#include <utility>
#include <vector>

using namespace qel::internal;

namespace {

const EdgeRec* edgeOf(const QelEdge& e) {
    return FindEdge(e.GetTag());
}

QelReturnStatus invalid() {
    return QelReturnStatus::Failure(qel::kErrorInvalidHandle);
}

// The two sides: coedge tags, 0 for a missing second side.
std::pair<int, int> sides(const EdgeRec& e) {
    return {e.coedges.empty() ? 0 : e.coedges[0], e.coedges.size() < 2 ? 0 : e.coedges[1]};
}

// The point on the edge's curve at t, in caller coordinates.
QelReturn<QelPosition> pointAt(const QelEdge& edge, double t) {
    return Guarded([&]() -> QelReturn<QelPosition> {
        const EdgeRec* e = edgeOf(edge);
        if (e == nullptr) {
            return invalid();
        }
        const geom::Curve c = EdgeCurve(e->edge);
        if (c.IsNull()) {
            return QelReturnStatus::Failure(qel::kErrorNotFound);
        }
        return PointOut(geom::Value(c, t));
    });
}

// Unit direction leaving the vertex along the edge, and the curvature vector there; false when the vertex is not
// an end of the edge.
bool leaving(const EdgeRec& e, int vertexTag, gp_Vec& direction, gp_Vec& curvature) {
    const bool atStart = e.startVertex == vertexTag;
    if (!atStart && e.endVertex != vertexTag) {
        return false;
    }
    const geom::Curve c = EdgeCurve(e.edge);
    gp_Pnt p;
    const std::vector<gp_Vec> d = geom::Derivatives(c, atStart ? c.first : c.last, 2, p);
    const double speed = d[0].Magnitude();
    if (speed == 0.0) {
        return false;
    }
    const gp_Vec unit = d[0] / speed;
    direction = atStart ? unit : -unit;
    curvature = (d[1] - unit * d[1].Dot(unit)) / (speed * speed);
    return true;
}

} // namespace

bool QelEdge::IsValid() const {
    return IsValidOfType(qel::kEntityEdge);
}

QelBody QelEdge::GetBody() const {
    const EdgeRec* e = edgeOf(*this);
    return e != nullptr ? QelBody(e->bodyTag) : QelBody();
}

QelReturnStatus QelEdge::GetAdjFaces(QelFace& first, QelFace& second) const {
    QelLoop l1, l2;
    const QelReturnStatus st = GetAllLoops(l1, l2);
    first = l1.GetFace();
    second = l2.GetFace();
    return st;
}

QelReturnStatus QelEdge::GetAdjFaces(QelList<QelFace>& faces) const {
    QelFace f1, f2;
    const QelReturnStatus st = GetAdjFaces(f1, f2);
    faces.clear();
    for (const QelFace& f : {f1, f2}) {
        if (f.IsValid()) {
            faces.push_back(f);
        }
    }
    return st;
}

QelReturnStatus QelEdge::GetAllLoops(QelLoop& first, QelLoop& second) const {
    const EdgeRec* e = edgeOf(*this);
    if (e == nullptr) {
        return invalid();
    }
    const auto [c1, c2] = sides(*e);
    first = c1 != 0 ? QelLoop(CoEdgeAt(c1).loopTag) : QelLoop();
    second = c2 != 0 ? QelLoop(CoEdgeAt(c2).loopTag) : QelLoop();
    return {};
}

QelReturnStatus QelEdge::GetAllLoops(QelList<QelLoop>& loops) const {
    QelLoop l1, l2;
    const QelReturnStatus st = GetAllLoops(l1, l2);
    loops.clear();
    for (const QelLoop& l : {l1, l2}) {
        if (l.IsValid()) {
            loops.push_back(l);
        }
    }
    return st;
}

QelReturnStatus QelEdge::GetAllCoEdges(QelList<QelCoEdge>& coedges) const {
    const EdgeRec* e = edgeOf(*this);
    if (e == nullptr) {
        return invalid();
    }
    AssignTags(e->coedges, coedges);
    return {};
}

bool QelEdge::IsLaminar() const {
    const EdgeRec* e = edgeOf(*this);
    return e != nullptr && e->coedges.size() == 1;
}

bool QelEdge::isStick() const {
    const EdgeRec* e = edgeOf(*this);
    return e != nullptr && e->coedges.size() == 2 && CoEdgeAt(e->coedges[0]).loopTag == CoEdgeAt(e->coedges[1]).loopTag;
}

int QelEdge::GetType() const {
    return GuardedOr(0, [&]() -> int {
        const EdgeRec* e = edgeOf(*this);
        const geom::Curve c = e != nullptr ? EdgeCurve(e->edge) : geom::Curve();
        return c.IsNull() ? 0 : geom::TypeCode(c);
    });
}

bool QelEdge::IsLine() const {
    return GetType() == qel::kCurveLine;
}

bool QelEdge::IsArc() const {
    return GetType() == qel::kCurveCircle && !IsClose();
}

bool QelEdge::IsCircle() const {
    return GetType() == qel::kCurveCircle && IsClose();
}

bool QelEdge::IsClose() const {
    return GuardedOr(false, [&]() -> bool {
        const EdgeRec* e = edgeOf(*this);
        if (e == nullptr) {
            return false;
        }
        const TopoDS_Vertex v1 = TopExp::FirstVertex(e->edge), v2 = TopExp::LastVertex(e->edge);
        return !v1.IsNull() && v1.IsSame(v2);
    });
}

bool QelEdge::IsDegenerated() const {
    return GuardedOr(false, [&]() -> bool {
        const EdgeRec* e = edgeOf(*this);
        return e != nullptr && BRep_Tool::Degenerated(e->edge);
    });
}

bool QelEdge::IsTolerantEdge() const {
    return GuardedOr(false, [&]() -> bool {
        const EdgeRec* e = edgeOf(*this);
        return e != nullptr &&
               BRep_Tool::Tolerance(e->edge) > 10.0 * std::max(qel::kDefaultLinearTolerance, Precision::Confusion());
    });
}

bool QelEdge::GetSense() const {
    return IsValid();
}

QelReturn<int> QelEdge::EdgeInFaceSense(const QelFace& face) const {
    const EdgeRec* e = edgeOf(*this);
    if (e == nullptr || !face.IsValid()) {
        return invalid();
    }
    for (const int c : e->coedges) {
        const CoEdgeRec* co = &CoEdgeAt(c);
        if (LoopAt(co->loopTag).faceTag == face.GetTag()) {
            return co->edge.Orientation() != TopAbs_REVERSED ? 1 : 0;
        }
    }
    return QelReturnStatus::Failure(qel::kErrorNotFound);
}

bool QelEdge::IsOnCurrentFrame() const {
    const EdgeRec* e = edgeOf(*this);
    if (e == nullptr) {
        return false;
    }
    return Guarded([&]() -> QelReturnStatus {
               const gp_Trsf toFrame = FrameToModel(CurrentFrameTag()).Inverted();
               for (const gp_Pnt& p : geom::DivisionPoints(EdgeCurve(e->edge), 8)) {
                   if (std::fabs(p.Transformed(toFrame).Z()) > LinearTolerance()) {
                       return QelReturnStatus::Failure(qel::kErrorNotFound);
                   }
               }
               return {};
           })
        .Ok();
}

QelVertex QelEdge::GetStartVertex() const {
    const EdgeRec* e = edgeOf(*this);
    return e != nullptr ? QelVertex(e->startVertex) : QelVertex();
}

QelVertex QelEdge::GetEndVertex() const {
    const EdgeRec* e = edgeOf(*this);
    return e != nullptr ? QelVertex(e->endVertex) : QelVertex();
}

QelReturnStatus QelEdge::GetEndVertices(QelVertex& start, QelVertex& end) const {
    if (!IsValid()) {
        return invalid();
    }
    start = GetStartVertex();
    end = GetEndVertex();
    return {};
}

namespace {

// Splits the edge at the parameters (inside its range, increasing) with the general fuse; answers the new vertices
// in order and every piece of the edge in order along it.
QelReturnStatus splitEdge(const QelEdge& handle, const std::vector<double>& params, MDLEntList& vertexTags,
                          QelList<QelEdge>& pieces) {
    const EdgeRec* e = FindEdge(handle.GetTag());
    BodyRec* body = e != nullptr ? FindBody(e->bodyTag) : nullptr;
    if (body == nullptr) {
        return QelReturnStatus::Failure(qel::kErrorInvalidHandle);
    }
    double first = 0.0, last = 0.0;
    const Handle(Geom_Curve) curve = BRep_Tool::Curve(e->edge, first, last);
    if (curve.IsNull()) {
        return QelReturnStatus::Failure(qel::kErrorNotFound);
    }
    const double tol = sheet::ContactTol();
    std::vector<gp_Pnt> points;
    TopTools_ListOfShape arguments, tools;
    for (const double t : params) {
        const gp_Pnt p = curve->Value(t);
        if (t <= first || t >= last || p.Distance(curve->Value(first)) <= tol ||
            p.Distance(curve->Value(last)) <= tol) {
            return QelReturnStatus::Failure(qel::kErrorBadArgument);
        }
        points.push_back(p);
        tools.Append(BRepBuilderAPI_MakeVertex(p).Vertex());
    }
    arguments.Append(body->shape);
    BRepAlgoAPI_Splitter splitter;
    splitter.SetArguments(arguments);
    splitter.SetTools(tools);
    splitter.SetNonDestructive(true);
    splitter.Build();
    if (!splitter.IsDone() || splitter.Shape().IsNull()) {
        return QelReturnStatus::Failure(qel::kErrorInternal);
    }
    const int edgeTag = e->tag;
    const TopoDS_Edge old = e->edge;
    Session& s = *CurrentSession();
    sheet::Rebind(s, *body, splitter.Shape(), splitter.History());
    // The pieces: the edge's images, ordered along the old curve by their middles.
    std::vector<std::pair<double, int>> ordered;
    for (const int tag : body->edges) {
        const EdgeRec& rec = EdgeAt(tag);
        bool image = tag == edgeTag;
        for (const TopoDS_Shape& m : splitter.Modified(old)) {
            image = image || m.IsSame(rec.edge);
        }
        if (!image) {
            continue;
        }
        double f = 0.0, l = 0.0;
        const Handle(Geom_Curve) c = BRep_Tool::Curve(rec.edge, f, l);
        GeomAPI_ProjectPointOnCurve onOld(c->Value(0.5 * (f + l)), curve, first, last);
        ordered.emplace_back(onOld.NbPoints() > 0 ? onOld.LowerDistanceParameter() : 0.0, tag);
    }
    std::sort(ordered.begin(), ordered.end());
    pieces.clear();
    for (const auto& [t, tag] : ordered) {
        pieces.emplace_back(tag);
    }
    vertexTags.clear();
    for (const gp_Pnt& p : points) {
        for (const int v : body->vertices) {
            if (BRep_Tool::Pnt(VertexShape(v)).Distance(p) <= tol) {
                vertexTags.push_back(v);
                break;
            }
        }
    }
    return {};
}

} // namespace

QelReturnStatus QelEdge::Divide(double t, QelVertex& newVertex, QelEdge& newEdge) const {
    return Guarded([&]() -> QelReturnStatus {
        MDLEntList vertices;
        QelList<QelEdge> pieces;
        const QelReturnStatus split = splitEdge(*this, {t}, vertices, pieces);
        if (!split.Ok()) {
            return split;
        }
        newVertex = vertices.empty() ? QelVertex() : QelVertex(vertices.front());
        newEdge = QelEdge();
        for (const QelEdge& piece : pieces) {
            if (piece != *this) {
                newEdge = piece;
            }
        }
        return {};
    });
}

QelReturnStatus QelEdge::Divide(int count, MDLEntList& vertices, QelList<QelEdge>& edges) const {
    return Guarded([&]() -> QelReturnStatus {
        if (count < 1) {
            return QelReturnStatus::Failure(qel::kErrorBadArgument);
        }
        const double t0 = GetStartParam(), t1 = GetEndParam();
        std::vector<double> params;
        for (int i = 1; i <= count; ++i) {
            params.push_back(t0 + (t1 - t0) * i / (count + 1));
        }
        return splitEdge(*this, params, vertices, edges);
    });
}

QelReturn<QelVector> QelEdge::GetDirectionAtVertex(const QelVertex& vertex) const {
    return Guarded([&]() -> QelReturn<QelVector> {
        const EdgeRec* e = edgeOf(*this);
        if (e == nullptr || FindVertex(vertex.GetTag()) == nullptr) {
            return invalid();
        }
        gp_Vec direction, curvature;
        if (!leaving(*e, vertex.GetTag(), direction, curvature)) {
            return QelReturnStatus::Failure(qel::kErrorBadArgument);
        }
        return VectorOut(direction);
    });
}

QelReturn<QelPosition> QelEdge::GetStartPos() const {
    return pointAt(*this, GetStartParam());
}

QelReturn<QelPosition> QelEdge::GetEndPos() const {
    return pointAt(*this, GetEndParam());
}

QelReturn<QelPosition> QelEdge::GetMidPos() const {
    return pointAt(*this, 0.5 * (GetStartParam() + GetEndParam()));
}

double QelEdge::GetStartParam() const {
    return GuardedOr(0.0, [&]() -> double {
        const EdgeRec* e = edgeOf(*this);
        return e != nullptr ? EdgeCurve(e->edge).first : 0.0;
    });
}

double QelEdge::GetEndParam() const {
    return GuardedOr(0.0, [&]() -> double {
        const EdgeRec* e = edgeOf(*this);
        return e != nullptr ? EdgeCurve(e->edge).last : 0.0;
    });
}

QelReturnStatus QelEdge::GetStartEndParamsPos(double& startParam, double& endParam, QelPosition& start,
                                              QelPosition& end) const {
    const QelReturn<QelPosition> p0 = GetStartPos(), p1 = GetEndPos();
    if (!p0.Ok() || !p1.Ok()) {
        return p0.Ok() ? p1 : p0;
    }
    startParam = GetStartParam();
    endParam = GetEndParam();
    start = p0.Value();
    end = p1.Value();
    return {};
}

QelReturn<QelPosition> QelEdge::GetParamInfo(double t) const {
    return pointAt(*this, t);
}

QelReturn<QelPosition> QelEdge::EvalAtParam(double t) const {
    return pointAt(*this, t);
}

QelReturnStatus QelEdge::GetDerivatives(QelVector& atStart, QelVector& atEnd) const {
    return Guarded([&]() -> QelReturnStatus {
        const EdgeRec* e = edgeOf(*this);
        if (e == nullptr) {
            return invalid();
        }
        const geom::Curve c = EdgeCurve(e->edge);
        atStart = VectorOut(geom::Tangent(c, c.first));
        atEnd = VectorOut(geom::Tangent(c, c.last));
        return {};
    });
}

QelReturn<double> QelEdge::GetLength() const {
    return Guarded([&]() -> QelReturn<double> {
        const EdgeRec* e = edgeOf(*this);
        if (e == nullptr) {
            return invalid();
        }
        return geom::Length(EdgeCurve(e->edge));
    });
}

QelReturnStatus QelEdge::GetBox(QelBox& box) const {
    const EdgeRec* e = edgeOf(*this);
    return e != nullptr ? TightBox(e->edge, box) : invalid();
}

QelReturnStatus QelEdge::GetPositionsByDivnum(int n, QelList<QelPosition>& positions) const {
    return Guarded([&]() -> QelReturnStatus {
        const EdgeRec* e = edgeOf(*this);
        if (e == nullptr) {
            return invalid();
        }
        if (n < 1) {
            return QelReturnStatus::Failure(qel::kErrorBadArgument);
        }
        positions.clear();
        for (const gp_Pnt& p : geom::DivisionPoints(EdgeCurve(e->edge), n)) {
            positions.push_back(PointOut(p));
        }
        return {};
    });
}

QelReturnStatus QelEdge::GetClosestPointOn(const QelPosition& position, QelPosition& nearest, double& distance) const {
    return Guarded([&]() -> QelReturnStatus {
        const EdgeRec* e = edgeOf(*this);
        if (e == nullptr) {
            return invalid();
        }
        const geom::ClosestPoint cp = geom::Closest(EdgeCurve(e->edge), PointIn(position));
        nearest = PointOut(cp.point);
        distance = cp.distance;
        return {};
    });
}

bool QelEdge::IsOnEdge(const QelPosition& position) const {
    return GuardedOr(false, [&]() -> bool {
        const EdgeRec* e = edgeOf(*this);
        QelPosition nearest;
        double distance = 0.0;
        return e != nullptr && GetClosestPointOn(position, nearest, distance).Ok() &&
               distance <= std::max(LinearTolerance(), BRep_Tool::Tolerance(e->edge));
    });
}

QelReturn<int> QelEdge::GetContinuity(double angularTolerance) const {
    return Guarded([&]() -> QelReturn<int> {
        const EdgeRec* e = edgeOf(*this);
        if (e == nullptr) {
            return invalid();
        }
        const auto [c1, c2] = sides(*e);
        if (c2 == 0) {
            return QelReturnStatus::Failure(qel::kErrorBadArgument);
        }
        const TopoDS_Face& f1 = FaceAt(LoopAt(CoEdgeAt(c1).loopTag).faceTag).face;
        const TopoDS_Face& f2 = FaceAt(LoopAt(CoEdgeAt(c2).loopTag).faceTag).face;
        switch (BRepLib::ContinuityOfFaces(e->edge, f1, f2, angularTolerance)) {
        case GeomAbs_C0:
            return qel::kContinuitySharp;
        case GeomAbs_G1:
        case GeomAbs_C1:
            return qel::kContinuityG1;
        default:
            return qel::kContinuityG2;
        }
    });
}

QelReturn<int> QelEdge::GetContinuity(const QelEdge& other, const QelVertex& vertex) const {
    return Guarded([&]() -> QelReturn<int> {
        const EdgeRec* a = edgeOf(*this);
        const EdgeRec* b = edgeOf(other);
        if (a == nullptr || b == nullptr || !vertex.IsValid()) {
            return invalid();
        }
        gp_Vec da, ka, db, kb;
        if (!leaving(*a, vertex.GetTag(), da, ka) || !leaving(*b, vertex.GetTag(), db, kb)) {
            return QelReturnStatus::Failure(qel::kErrorBadArgument);
        }
        // Smooth when the second edge leaves the vertex the opposite way to the first.
        if (da.Dot(db) >= 0.0 || da.Crossed(db).Magnitude() > geom::CurrentTolerances().Direction()) {
            return qel::kContinuitySharp;
        }
        const double scale = std::max({1.0, ka.Magnitude(), kb.Magnitude()});
        return (ka - kb).Magnitude() <= qel::internal::kCurvatureMatchRatio * scale ? qel::kContinuityG2
                                                                                    : qel::kContinuityG1;
    });
}

QelReturnStatus QelEdge::GetG1Edges(QelList<QelEdge>& edges) const {
    const EdgeRec* e = edgeOf(*this);
    if (e == nullptr) {
        return invalid();
    }
    std::deque<int> chain{e->tag};
    // Walks on from `edge` through `vertex` while exactly two edges meet there and they join smoothly.
    const auto walk = [&chain](int edge, int vertex, bool forward) {
        while (true) {
            const VertexRec* v = FindVertex(vertex);
            if (v == nullptr || v->edges.size() != 2) {
                return;
            }
            const int next = v->edges[0] == edge ? v->edges[1] : v->edges[0];
            if (std::find(chain.begin(), chain.end(), next) != chain.end()) {
                return;
            }
            const QelReturn<int> c = QelEdge(edge).GetContinuity(QelEdge(next), QelVertex(vertex));
            if (!c.Ok() || c.Value() < qel::kContinuityG1) {
                return;
            }
            forward ? chain.push_back(next) : chain.push_front(next);
            const EdgeRec* n = &EdgeAt(next);
            vertex = n->startVertex == vertex ? n->endVertex : n->startVertex;
            edge = next;
        }
    };
    walk(e->tag, e->endVertex, true);
    walk(e->tag, e->startVertex, false);
    edges.clear();
    for (const int t : chain) {
        edges.emplace_back(t);
    }
    return {};
}

QelReturnStatus QelEdge::ReplaceCurve(const QelCurve& curve) const {
    return qel::ReplaceCurve(*this, curve);
}

QelReturnStatus QelEdge::AttachCurve(const QelCurve& curve) const {
    return qel::ReplaceCurve(*this, curve);
}

QelReturnStatus QelEdge::AttachCurveWithSense(const QelCurve& curve, bool sense) const {
    if (sense) {
        return qel::ReplaceCurve(*this, curve);
    }
    const QelReturn<QelCurve> reversed = curve.Reverse();
    if (!reversed.Ok()) {
        return reversed;
    }
    const QelReturnStatus attached = qel::ReplaceCurve(*this, reversed.Value());
    (void)reversed.Value().Delete(); // clean-up of the temporary copy; the edge holds its own geometry
    return attached;
}

QelReturn<QelCurve> QelEdge::DetachCurve() const {
    const QelReturn<QelCurve> own = GetCurve();
    if (!own.Ok()) {
        return own;
    }
    return own.Value().Copy();
}

QelReturnStatus QelEdge::ResetTolerance() const {
    return qel::ResetTolerance(*this);
}
