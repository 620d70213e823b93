// The curves and surfaces that topology answers: an edge's (or coedge's) own curve and a face's own surface,
// registered once and answered again while the entity lives, and free copies the caller deletes.
#include "platform/qel/QelCurve.h"
#include "platform/qel/QelEdge.h"
#include "platform/qel/QelFace.h"
#include "platform/qel/QelLoop.h"
#include "platform/qel/QelSurface.h"
#include "platform/qel/internal/GeomAccess.h"
#include "platform/qel/internal/QelSession.h"
#include "platform/qel/internal/QelShapeUtil.h"

#include <Adaptor3d_CurveOnSurface.hxx>
#include <Approx_CurveOnSurface.hxx>
#include <BRep_Tool.hxx>
#include <Geom2dAdaptor_Curve.hxx>
#include <GeomAdaptor_Surface.hxx>
#include <Geom_BSplineCurve.hxx>
#include <TopoDS.hxx>

using namespace qel::internal;

namespace {

QelReturnStatus invalid() {
    return QelReturnStatus::Failure(qel::kErrorInvalidHandle);
}

// The handle of a registered tag; 0 means nothing could be registered.
template <class H> QelReturn<H> registered(int tag) {
    if (tag == 0) {
        return QelReturnStatus::Failure(qel::kErrorNotFound);
    }
    return H(tag);
}

// The curve registered for an owner (edge or coedge), made on first use.
QelReturn<QelCurve> ownedCurve(int& cache, int ownerTag, const geom::Curve& modelCurve) {
    if (FindCurve(cache) == nullptr) {
        cache = geom::RegisterModelCurve(modelCurve, 0);
        if (CurveData* data = FindCurve(cache)) {
            data->ownerTag = ownerTag;
        }
    }
    return registered<QelCurve>(cache);
}

// The edge as seen from one side: its own curve; for a tolerant edge, the curve of its pcurve on that side's
// face, which may stand off the edge's curve by up to the edge's tolerance.
geom::Curve curveFromSide(const CoEdgeRec& c) {
    const TopoDS_Edge forward = TopoDS::Edge(c.edge.Oriented(TopAbs_FORWARD));
    if (!QelEdge(c.edgeTag).IsTolerantEdge()) {
        return EdgeCurve(forward);
    }
    const TopoDS_Face& face = FaceAt(LoopAt(c.loopTag).faceTag).face;
    double first = 0.0, last = 0.0;
    const Handle(Geom2d_Curve) pcurve = BRep_Tool::CurveOnSurface(forward, face, first, last);
    if (pcurve.IsNull()) {
        return EdgeCurve(c.edge);
    }
    Approx_CurveOnSurface approx(new Geom2dAdaptor_Curve(pcurve), new GeomAdaptor_Surface(FaceSurface(face)), first,
                                 last, Precision::Confusion());
    approx.Perform(16, 14, GeomAbs_C2, Standard_True, Standard_False);
    if (!approx.IsDone() || !approx.HasResult() || approx.Curve3d().IsNull()) {
        return EdgeCurve(c.edge);
    }
    return geom::Bounded(approx.Curve3d(), first, last);
}

// Copies of the loop's curves, each over its edge and running along the loop, held in the frame.
QelReturnStatus boundaryCopies(const QelLoop& loop, int frameTag, QelList<QelCurve>& curves) {
    return Guarded([&]() -> QelReturnStatus {
        const LoopRec* l = FindLoop(loop.GetTag());
        if (l == nullptr) {
            return invalid();
        }
        QelList<QelCurve> made;
        for (const int c : l->coedges) {
            const CoEdgeRec* co = &CoEdgeAt(c);
            const geom::Curve curve = EdgeCurve(co->edge);
            const int tag = geom::RegisterModelCurve(
                co->edge.Orientation() == TopAbs_REVERSED ? geom::Reversed(curve) : curve, frameTag);
            if (tag == 0) {
                for (const QelCurve& m : made) {
                    (void)DeleteGeometry(m.GetTag()); // clean-up of the curves registered so far
                }
                return QelReturnStatus::Failure(qel::kErrorNotFound);
            }
            made.emplace_back(tag);
        }
        curves = std::move(made);
        return {};
    });
}

} // namespace

QelReturn<QelCurve> QelEdge::GetCurve() const {
    return Guarded([&]() -> QelReturn<QelCurve> {
        EdgeRec* e = FindEdge(GetTag());
        if (e == nullptr) {
            return invalid();
        }
        return ownedCurve(e->curveTag, e->tag, EdgeCurve(e->edge));
    });
}

QelReturn<QelCurve> QelEdge::GetCurveInCurrentFrame() const {
    return Guarded([&]() -> QelReturn<QelCurve> {
        const EdgeRec* e = FindEdge(GetTag());
        if (e == nullptr) {
            return invalid();
        }
        const int tag = geom::RegisterModelCurve(EdgeCurve(e->edge), CurrentFrameTag());
        return registered<QelCurve>(tag);
    });
}

QelReturn<QelCurve> QelEdge::GetTrimmedCurve() const {
    return Guarded([&]() -> QelReturn<QelCurve> {
        const EdgeRec* e = FindEdge(GetTag());
        if (e == nullptr) {
            return invalid();
        }
        const int tag = geom::RegisterModelCurve(EdgeCurve(e->edge), geom::CreationFrameTag(), true);
        return registered<QelCurve>(tag);
    });
}

QelReturn<QelCurve> QelCoEdge::GetCurve() const {
    return Guarded([&]() -> QelReturn<QelCurve> {
        CoEdgeRec* c = FindCoEdge(GetTag());
        if (c == nullptr) {
            return invalid();
        }
        return ownedCurve(c->curveTag, c->tag, curveFromSide(*c));
    });
}

QelReturn<QelSurface> QelFace::GetSurface() const {
    return Guarded([&]() -> QelReturn<QelSurface> {
        FaceRec* f = FindFace(GetTag());
        if (f == nullptr) {
            return invalid();
        }
        if (FindSurface(f->surfaceTag) == nullptr) {
            f->surfaceTag = geom::RegisterModelSurface(FaceSurface(f->face), 0);
            if (SurfaceData* data = FindSurface(f->surfaceTag)) {
                data->ownerTag = f->tag;
            }
        }
        return registered<QelSurface>(f->surfaceTag);
    });
}

QelReturn<QelSurface> QelFace::GetSurfaceInCurrentFrame() const {
    return Guarded([&]() -> QelReturn<QelSurface> {
        const FaceRec* f = FindFace(GetTag());
        if (f == nullptr) {
            return invalid();
        }
        const int tag = geom::RegisterModelSurface(FaceSurface(f->face), CurrentFrameTag());
        if (SurfaceData* data = FindSurface(tag)) {
            data->faceTag = f->tag;
        }
        return registered<QelSurface>(tag);
    });
}

QelReturnStatus QelLoop::GetBoundaryCurveSeq(QelList<QelCurve>& curves) const {
    return boundaryCopies(*this, 0, curves);
}

QelReturnStatus QelLoop::GetBoundaryCurveSeqInCurrentFrame(QelList<QelCurve>& curves) const {
    return boundaryCopies(*this, CurrentFrameTag(), curves);
}
