#include "platform/qel/QelIntersect.h"

#include "platform/qel/QelFace.h"
#include "platform/qel/internal/GeomAccess.h"
#include "platform/qel/internal/IntersectGeom.h"

using namespace qel::internal;
using namespace qel::internal::geom;

namespace {

QelReturnStatus Fail(int code) {
    return QelReturnStatus::Failure(code);
}

// The kind of a finished intersection, its points handed out in caller coordinates.
QelReturn<int> Answer(const std::optional<Hits>& hits, QelList<QelPosition>& points) {
    if (!hits) {
        return Fail(qel::kErrorInternal);
    }
    points.clear();
    for (const gp_Pnt& p : hits->points) {
        points.push_back(PointOut(p));
    }
    return hits->type;
}

} // namespace

QelReturn<int> QelIntersect::CurveCurveIntersection(const QelCurve& first, const QelCurve& second,
                                                    QelList<QelPosition>& points) {
    const CurveData* a = FindCurve(first.GetTag());
    const CurveData* b = FindCurve(second.GetTag());
    if (a == nullptr || b == nullptr) {
        return Fail(qel::kErrorInvalidHandle);
    }
    return Guarded(
        [&] { return Answer(IntersectCurves(ModelCurve(*a), ModelCurve(*b), CurrentTolerances()), points); });
}

QelReturn<int> QelIntersect::SurfCurveIntersection(const QelSurface& surface, const QelCurve& curve,
                                                   QelList<QelPosition>& points) {
    const SurfaceData* s = FindSurface(surface.GetTag());
    const CurveData* c = FindCurve(curve.GetTag());
    if (s == nullptr || c == nullptr) {
        return Fail(qel::kErrorInvalidHandle);
    }
    return Guarded(
        [&] { return Answer(IntersectSurfaceCurve(ModelSurface(*s), ModelCurve(*c), CurrentTolerances()), points); });
}

QelReturn<int> QelIntersect::SurfSurfIntersection(const QelSurface& first, const QelSurface& second,
                                                  QelList<QelPosition>& points, QelList<QelCurve>& curves) {
    const SurfaceData* a = FindSurface(first.GetTag());
    const SurfaceData* b = FindSurface(second.GetTag());
    if (a == nullptr || b == nullptr) {
        return Fail(qel::kErrorInvalidHandle);
    }
    return Guarded([&]() -> QelReturn<int> {
        const auto hits = IntersectSurfaces(ModelSurface(*a), ModelSurface(*b), CurrentTolerances());
        if (!hits) {
            return Fail(qel::kErrorInternal);
        }
        QelList<QelCurve> made;
        for (const Curve& c : hits->curves) {
            const int tag = RegisterModelCurve(c, CurrentFrameTag());
            if (tag == 0) {
                for (const QelCurve& m : made) {
                    (void)m.Delete(); // clean-up of the curves registered so far
                }
                return Fail(qel::kErrorNoModeller);
            }
            made.emplace_back(tag);
        }
        points.clear();
        for (const gp_Pnt& p : hits->points) {
            points.push_back(PointOut(p));
        }
        curves = std::move(made);
        return hits->type;
    });
}

QelReturn<int> QelIntersect::FaceCurveIntersection(const QelFace& face, const QelCurve& curve,
                                                   QelList<QelPosition>& points) {
    const TopoDS_Face shape = FaceShape(face.GetTag());
    const CurveData* c = FindCurve(curve.GetTag());
    if (shape.IsNull() || c == nullptr) {
        return Fail(qel::kErrorInvalidHandle);
    }
    return Guarded([&] { return Answer(IntersectFaceCurve(shape, ModelCurve(*c), CurrentTolerances()), points); });
}
