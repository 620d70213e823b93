// Loops and coedges: lists in loop order, kinds, box, centre, normal, containment and corner types.
#include "platform/qel/QelLoop.h"

#include "platform/qel/QelEdge.h"
#include "platform/qel/QelFace.h"
#include "platform/qel/QelVertex.h"
#include "platform/qel/internal/GeomAccess.h"
#include "platform/qel/internal/QelSession.h"
#include "platform/qel/internal/QelShapeUtil.h"
#include "platform/qel/internal/QelTopology.h"

#include <BRepGProp.hxx>
#include <BRepLib_FindSurface.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <GProp_GProps.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Wire.hxx>

#include <algorithm>
#include <set>

using namespace qel::internal;

namespace {

const LoopRec* loopOf(const QelLoop& l) {
    return FindLoop(l.GetTag());
}

QelReturnStatus invalid() {
    return QelReturnStatus::Failure(qel::kErrorInvalidHandle);
}

bool isExternalType(int type) {
    return type == qel::kLoopOuter || type == qel::kLoopWinding;
}

// The loop's edges as one wire, each oriented the way the loop runs.
TopoDS_Wire loopWire(const LoopRec& loop) {
    BRep_Builder builder;
    TopoDS_Wire wire;
    builder.MakeWire(wire);
    for (const int c : loop.coedges) {
        builder.Add(wire, CoEdgeAt(c).edge);
    }
    return wire;
}

// Unit tangent of the coedge's edge where it leaves its start (atEnd false) or reaches its end (atEnd true),
// in the loop's direction.
gp_Vec loopTangent(const CoEdgeRec& c, bool atEnd) {
    const geom::Curve curve = EdgeCurve(c.edge);
    const bool reversed = c.edge.Orientation() == TopAbs_REVERSED;
    // Along the loop the edge ends at the curve's last parameter, or at its first when reversed.
    const double t = atEnd != reversed ? curve.last : curve.first;
    gp_Vec d = geom::Tangent(curve, t);
    if (reversed) {
        d.Reverse();
    }
    return d;
}

} // namespace

bool QelLoop::IsValid() const {
    return IsValidOfType(qel::kEntityLoop);
}

QelFace QelLoop::GetFace() const {
    const LoopRec* l = loopOf(*this);
    return l != nullptr ? QelFace(l->faceTag) : QelFace();
}

QelReturnStatus QelLoop::GetEdgeVertexPairs(QelList<QelEdgeVertex>& pairs) const {
    const LoopRec* l = loopOf(*this);
    if (l == nullptr) {
        return invalid();
    }
    pairs.clear();
    for (const int c : l->coedges) {
        const CoEdgeRec* co = &CoEdgeAt(c);
        pairs.emplace_back(QelEdge(co->edgeTag), QelVertex(CoEdgeEndVertex(*co)), c);
    }
    return {};
}

QelReturnStatus QelLoop::GetAllEdges(QelList<QelEdge>& edges) const {
    const LoopRec* l = loopOf(*this);
    if (l == nullptr) {
        return invalid();
    }
    edges.clear();
    for (const int c : l->coedges) {
        edges.emplace_back(CoEdgeAt(c).edgeTag);
    }
    return {};
}

QelReturnStatus QelLoop::GetAllVertices(QelList<QelVertex>& vertices) const {
    const LoopRec* l = loopOf(*this);
    if (l == nullptr) {
        return invalid();
    }
    vertices.clear();
    std::set<int> seen;
    for (const int c : l->coedges) {
        const int v = CoEdgeEndVertex(*FindCoEdge(c));
        if (v != 0 && seen.insert(v).second) {
            vertices.emplace_back(v);
        }
    }
    return {};
}

QelReturnStatus QelLoop::GetAllCoEdges(QelList<QelCoEdge>& coedges) const {
    const LoopRec* l = loopOf(*this);
    if (l == nullptr) {
        return invalid();
    }
    AssignTags(l->coedges, coedges);
    return {};
}

QelEdge QelLoop::GetEdge() const {
    const LoopRec* l = loopOf(*this);
    return l != nullptr && !l->coedges.empty() ? QelEdge(CoEdgeAt(l->coedges.front()).edgeTag) : QelEdge();
}

int QelLoop::GetNumEdges() const {
    const LoopRec* l = loopOf(*this);
    return l != nullptr ? static_cast<int>(l->coedges.size()) : 0;
}

QelReturnStatus QelLoop::GetAdjFaces(QelList<QelFace>& faces) const {
    const LoopRec* l = loopOf(*this);
    if (l == nullptr) {
        return invalid();
    }
    faces.clear();
    std::set<int> seen{l->faceTag};
    for (const int c : l->coedges) {
        for (const int side : EdgeAt(CoEdgeAt(c).edgeTag).coedges) {
            const int face = LoopAt(CoEdgeAt(side).loopTag).faceTag;
            if (seen.insert(face).second) {
                faces.emplace_back(face);
            }
        }
    }
    return {};
}

int QelLoop::GetType() const {
    const LoopRec* l = loopOf(*this);
    return l != nullptr ? l->type : -1;
}

bool QelLoop::IsExternal() const {
    const LoopRec* l = loopOf(*this);
    return l != nullptr && isExternalType(l->type);
}

bool QelLoop::IsInner() const {
    const LoopRec* l = loopOf(*this);
    return l != nullptr && l->type == qel::kLoopInner;
}

int QelLoop::IsOpenLoop() const {
    const LoopRec* l = loopOf(*this);
    return l != nullptr && l->open ? 1 : 0;
}

bool QelLoop::IsPlanar() const {
    const LoopRec* l = loopOf(*this);
    if (l == nullptr) {
        return false;
    }
    return Guarded([&]() -> QelReturnStatus {
               BRepLib_FindSurface finder(loopWire(*l), LinearTolerance(), Standard_True);
               return finder.Found() ? QelReturnStatus() : QelReturnStatus::Failure(qel::kErrorNotFound);
           })
        .Ok();
}

int QelLoop::GetSurfaceType() const {
    return GetFace().GetType();
}

QelReturnStatus QelLoop::GetBox(QelBox& box) const {
    return Guarded([&]() -> QelReturnStatus {
        const LoopRec* l = loopOf(*this);
        return l != nullptr ? TightBox(loopWire(*l), box) : invalid();
    });
}

QelReturn<QelPosition> QelLoop::GetCenter() const {
    return Guarded([&]() -> QelReturn<QelPosition> {
        const LoopRec* l = loopOf(*this);
        if (l == nullptr) {
            return invalid();
        }
        GProp_GProps props;
        BRepGProp::LinearProperties(loopWire(*l), props);
        if (props.Mass() <= 0.0) {
            return QelReturnStatus::Failure(qel::kErrorNotFound);
        }
        return PointOut(props.CentreOfMass());
    });
}

QelReturn<QelUnitVector> QelLoop::GetNormal() const {
    return Guarded([&]() -> QelReturn<QelUnitVector> {
        const LoopRec* l = loopOf(*this);
        if (l == nullptr) {
            return invalid();
        }
        // Newell's normal of the loop sampled in loop order.
        QelList<QelPosition> points;
        for (const int c : l->coedges) {
            const CoEdgeRec* co = &CoEdgeAt(c);
            const geom::Curve curve = EdgeCurve(co->edge);
            const int parts = geom::TypeCode(curve) == qel::kCurveLine ? 1 : 16;
            std::vector<gp_Pnt> pts = geom::DivisionPoints(curve, parts);
            if (co->edge.Orientation() == TopAbs_REVERSED) {
                std::reverse(pts.begin(), pts.end());
            }
            for (std::size_t i = 0; i + 1 < pts.size(); ++i) { // the end is the next edge's start
                points.push_back(ToPosition(pts[i]));
            }
        }
        double area = 0.0;
        QelUnitVector normal;
        const QelReturnStatus st = QelPosition::CalculateAreaAndNormalOfPolygon(points, area, normal);
        if (!st.Ok()) {
            return st;
        }
        return DirOut(gp_Dir(normal.x, normal.y, normal.z));
    });
}

QelReturn<int> QelLoop::IsOnLoop(const QelPosition& position) const {
    return Guarded([&]() -> QelReturn<int> {
        const LoopRec* l = loopOf(*this);
        if (l == nullptr) {
            return invalid();
        }
        if (l->type == qel::kLoopWinding || l->type == qel::kLoopWindingSecond || l->open) {
            return QelReturnStatus::Failure(qel::kErrorBadArgument); // bounds no region of its own
        }
        const FaceRec* face = &FaceAt(l->faceTag);
        const TopoDS_Wire wire = loopWire(*l);
        const std::optional<int> state = ClassifyInWire(face->face, wire, PointIn(position), ContactTolerance(wire));
        if (!state) {
            return QelReturnStatus::Failure(qel::kErrorNotFound);
        }
        return *state;
    });
}

QelReturn<int> QelLoop::GetCornerType(const QelVertex& vertex) const {
    return Guarded([&]() -> QelReturn<int> {
        const LoopRec* l = loopOf(*this);
        const VertexRec* v = FindVertex(vertex.GetTag());
        if (l == nullptr || v == nullptr) {
            return invalid();
        }
        const std::size_t n = l->coedges.size();
        for (std::size_t i = 0; i < n; ++i) {
            const CoEdgeRec* in = &CoEdgeAt(l->coedges[i]);
            if (CoEdgeEndVertex(*in) != v->tag) {
                continue;
            }
            const CoEdgeRec* out = &CoEdgeAt(l->coedges[(i + 1) % n]);
            const gp_Vec tin = loopTangent(*in, true), tout = loopTangent(*out, false);
            const std::optional<gp_Dir> normal = FaceNormalNear(FaceAt(l->faceTag).face, BRep_Tool::Pnt(v->vertex));
            if (!normal || tin.Magnitude() == 0.0 || tout.Magnitude() == 0.0) {
                return QelReturnStatus::Failure(qel::kErrorNotFound);
            }
            const gp_Vec cross = tin.Crossed(tout);
            const double sine = cross.Magnitude() / (tin.Magnitude() * tout.Magnitude());
            if (sine <= geom::CurrentTolerances().Direction()) {
                // Running on: smooth; turning back (the bottom of a slit): the material goes all round.
                return tin.Dot(tout) > 0.0 ? qel::kCornerSmooth : qel::kCornerConcave;
            }
            // Material on the left: turning left is a convex corner.
            return cross.Dot(gp_Vec(*normal)) > 0.0 ? qel::kCornerConvex : qel::kCornerConcave;
        }
        return QelReturnStatus::Failure(qel::kErrorNotFound);
    });
}

QelLoop QelLoop::GetPLoop() const {
    const LoopRec* l = loopOf(*this);
    if (l == nullptr || l->type != qel::kLoopInner) {
        return QelLoop();
    }
    for (const int other : FaceAt(l->faceTag).loops) {
        if (isExternalType(LoopAt(other).type)) {
            return QelLoop(other);
        }
    }
    return QelLoop();
}

QelCoEdge QelEdgeVertex::GetCoEdge() const {
    return FindCoEdge(coedgeTag) != nullptr ? QelCoEdge(coedgeTag) : QelCoEdge();
}

QelLoop QelEdgeVertex::GetLoop() const {
    return GetCoEdge().GetLoop();
}

bool QelCoEdge::IsValid() const {
    return IsValidOfType(qel::kEntityCoEdge);
}

QelEdge QelCoEdge::GetEdge() const {
    const CoEdgeRec* c = FindCoEdge(GetTag());
    return c != nullptr ? QelEdge(c->edgeTag) : QelEdge();
}

QelLoop QelCoEdge::GetLoop() const {
    const CoEdgeRec* c = FindCoEdge(GetTag());
    return c != nullptr ? QelLoop(c->loopTag) : QelLoop();
}

namespace {

QelCoEdge neighbour(int coedgeTag, int step) {
    const CoEdgeRec* c = FindCoEdge(coedgeTag);
    const LoopRec* l = c != nullptr ? FindLoop(c->loopTag) : nullptr;
    if (l == nullptr) {
        return QelCoEdge();
    }
    const auto it = std::find(l->coedges.begin(), l->coedges.end(), coedgeTag);
    const auto n = static_cast<long>(l->coedges.size());
    const long i = ((it - l->coedges.begin()) + step + n) % n;
    return QelCoEdge(l->coedges[static_cast<std::size_t>(i)]);
}

} // namespace

QelCoEdge QelCoEdge::GetNext() const {
    return neighbour(GetTag(), 1);
}

QelCoEdge QelCoEdge::GetPrevious() const {
    return neighbour(GetTag(), -1);
}

bool QelCoEdge::GetSense() const {
    const CoEdgeRec* c = FindCoEdge(GetTag());
    return c != nullptr && c->edge.Orientation() != TopAbs_REVERSED;
}
