#include "platform/qel/QelSurface.h"

#include "platform/qel/QelCurve.h"

#include "platform/qel/internal/GeomAccess.h"
#include "platform/qel/internal/SurfaceGeom.h"

#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepGProp.hxx>
#include <BRepTools.hxx>
#include <GProp_GProps.hxx>
#include <Geom_Circle.hxx>
#include <Precision.hxx>
#include <Standard_Failure.hxx>

#include <cmath>

using namespace qel::internal;
using namespace qel::internal::geom;

namespace {

QelReturnStatus Fail(int code) {
    return QelReturnStatus::Failure(code);
}

// Runs `f` on the record of a live surface (invalid handle otherwise), kernel exceptions turned into code 99.
template <class F>
auto WithSurface(const QelSurface& surface, F&& f) -> decltype(f(std::declval<const SurfaceData&>())) {
    const SurfaceData* data = FindSurface(surface.GetTag());
    if (data == nullptr) {
        return Fail(qel::kErrorInvalidHandle);
    }
    return Guarded([&] { return f(*data); });
}

QelReturn<QelSurface> NewSurface(const Handle(Geom_Surface) & modelSurface, int frameTag) {
    const int tag = RegisterModelSurface(modelSurface, frameTag);
    if (tag == 0) {
        return Fail(qel::kErrorNoModeller);
    }
    return QelSurface(tag);
}

// The face the surface belongs to or was copied from (null for other surfaces). Its area and uv box are the
// surface's, whatever frame the surface is held in.
TopoDS_Face SourceFace(const SurfaceData& data) {
    const int face = data.ownerTag != 0 ? data.ownerTag : data.faceTag;
    return face != 0 ? FaceShape(face) : TopoDS_Face();
}

// The plane of a flat surface with its normal turned to agree with the surface's own normal.
std::optional<gp_Pln> OrientedPlane(const Handle(Geom_Surface) & s, double tol) {
    auto plane = PlaneOf(s, tol);
    if (!plane || SurfaceTypeCode(s) == qel::kSurfacePlane) {
        return plane;
    }
    double u0, u1, v0, v1;
    s->Bounds(u0, u1, v0, v1);
    const auto normal = NormalAt(s, 0.5 * (u0 + u1), 0.5 * (v0 + v1));
    if (normal && normal->Dot(plane->Axis().Direction()) < 0.0) {
        plane->SetAxis(plane->Axis().Reversed());
    }
    return plane;
}

} // namespace

bool QelSurface::IsValid() const {
    return IsValidOfType(qel::kEntitySurface);
}

QelReturnStatus QelSurface::Delete() const {
    return DeleteGeometry(GetTag());
}

int QelSurface::GetType() const {
    return GuardedOr(0, [&]() -> int {
        const SurfaceData* data = FindSurface(GetTag());
        return data != nullptr ? SurfaceTypeCode(data->surface) : 0;
    });
}

bool QelSurface::IsPlanar() const {
    return WithSurface(*this,
                       [](const SurfaceData& d) -> QelReturn<bool> {
                           return PlaneOf(d.surface, LinearTolerance()).has_value();
                       })
        .Value();
}

bool QelSurface::IsCylindrical() const {
    return WithSurface(*this,
                       [](const SurfaceData& d) -> QelReturn<bool> {
                           return CylinderOf(d.surface, LinearTolerance()).has_value();
                       })
        .Value();
}

bool QelSurface::IsConical() const {
    return WithSurface(
               *this,
               [](const SurfaceData& d) -> QelReturn<bool> { return ConeOf(d.surface, LinearTolerance()).has_value(); })
        .Value();
}

bool QelSurface::IsRuledBSurf() const {
    return false;
}

bool QelSurface::IsPeriodic() const {
    return WithSurface(*this,
                       [](const SurfaceData& d) -> QelReturn<bool> {
                           const Handle(Geom_Surface) s = Untrimmed(d.surface);
                           return s->IsUPeriodic() || s->IsVPeriodic();
                       })
        .Value();
}

bool QelSurface::IsSurfaceInCurrentFrame() const {
    const SurfaceData* data = FindSurface(GetTag());
    return data != nullptr && data->frameTag == CurrentFrameTag();
}

QelReturnStatus QelSurface::GetPlanarParams(QelPosition& root, QelUnitVector& normal, QelUnitVector& xDirection) const {
    return WithSurface(*this, [&](const SurfaceData& d) {
        const auto plane = OrientedPlane(CallerSurface(d), LinearTolerance());
        if (!plane) {
            return Fail(qel::kErrorBadArgument);
        }
        root = ToPosition(plane->Location());
        normal = ToUnitVector(plane->Axis().Direction());
        xDirection = ToUnitVector(plane->XAxis().Direction());
        return QelReturnStatus();
    });
}

QelReturn<QelPlane> QelSurface::GetPlane() const {
    QelPosition root;
    QelUnitVector normal, x;
    const QelReturnStatus status = GetPlanarParams(root, normal, x);
    if (!status.Ok()) {
        return status;
    }
    return QelPlane(root, normal, x);
}

QelReturn<QelUnitVector> QelSurface::GetPlanerNormal() const {
    QelPosition root;
    QelUnitVector normal, x;
    const QelReturnStatus status = GetPlanarParams(root, normal, x);
    return status.Ok() ? QelReturn<QelUnitVector>(normal) : QelReturn<QelUnitVector>(status);
}

QelReturnStatus QelSurface::GetCylindricalParams(QelPosition& axisPoint, double& radius, QelUnitVector& axis,
                                                 QelUnitVector& referenceDirection) const {
    return WithSurface(*this, [&](const SurfaceData& d) {
        const auto cylinder = CylinderOf(CallerSurface(d), LinearTolerance());
        if (!cylinder) {
            return Fail(qel::kErrorBadArgument);
        }
        axisPoint = ToPosition(cylinder->Location());
        radius = cylinder->Radius();
        axis = ToUnitVector(cylinder->Axis().Direction());
        referenceDirection = ToUnitVector(cylinder->XAxis().Direction());
        return QelReturnStatus();
    });
}

QelReturnStatus QelSurface::GetConicalParams(QelPosition& apex, QelPosition& axisPoint, double& halfAngle,
                                             double& coneAngle, QelUnitVector& axis,
                                             QelUnitVector& referenceDirection) const {
    return WithSurface(*this, [&](const SurfaceData& d) {
        const auto cone = ConeOf(CallerSurface(d), LinearTolerance());
        if (!cone) {
            return Fail(qel::kErrorBadArgument);
        }
        apex = ToPosition(cone->Apex());
        axisPoint = ToPosition(cone->Location());
        halfAngle = std::abs(cone->SemiAngle());
        coneAngle = halfAngle;
        const gp_Dir widening =
            cone->SemiAngle() >= 0.0 ? cone->Axis().Direction() : cone->Axis().Direction().Reversed();
        axis = ToUnitVector(widening);
        referenceDirection = ToUnitVector(cone->XAxis().Direction());
        return QelReturnStatus();
    });
}

QelReturnStatus QelSurface::GetSphericalParams(QelPosition& centre, double& radius) const {
    return WithSurface(*this, [&](const SurfaceData& d) {
        const auto sphere = SphereOf(CallerSurface(d), LinearTolerance());
        if (!sphere) {
            return Fail(qel::kErrorBadArgument);
        }
        centre = ToPosition(sphere->Location());
        radius = sphere->Radius();
        return QelReturnStatus();
    });
}

QelReturnStatus QelSurface::GetUVBounds(FRParBox& bounds) const {
    return WithSurface(*this, [&](const SurfaceData& d) {
        double u0, u1, v0, v1;
        const TopoDS_Face face = SourceFace(d);
        if (!face.IsNull()) {
            BRepTools::UVBounds(face, u0, u1, v0, v1);
        } else if (IsBoundedSurface(d.surface)) {
            d.surface->Bounds(u0, u1, v0, v1);
        } else {
            return Fail(qel::kErrorBadArgument);
        }
        bounds = FRParBox(u0, u1, v0, v1);
        return QelReturnStatus();
    });
}

QelReturnStatus QelSurface::GetClosestPoint(const QelPosition& position, double& distance, QelPosition& nearest,
                                            double& u, double& v) const {
    return WithSurface(*this, [&](const SurfaceData& d) {
        const auto closest = ClosestOnSurface(CallerSurface(d), ToPnt(position));
        if (!closest) {
            return Fail(qel::kErrorNotFound);
        }
        distance = closest->distance;
        nearest = ToPosition(closest->point);
        u = closest->u;
        v = closest->v;
        return QelReturnStatus();
    });
}

QelReturn<double> QelSurface::GetClosestPoint(const QelPosition& position) const {
    double distance = 0.0, u = 0.0, v = 0.0;
    QelPosition nearest;
    const QelReturnStatus status = GetClosestPoint(position, distance, nearest, u, v);
    return status.Ok() ? QelReturn<double>(distance) : QelReturn<double>(status);
}

QelReturnStatus QelSurface::GetParam(const QelPosition& position, double& u, double& v) const {
    double distance = 0.0;
    QelPosition nearest;
    const QelReturnStatus status = GetClosestPoint(position, distance, nearest, u, v);
    if (status.Ok() && distance > LinearTolerance()) {
        return QelReturnStatus(qel::kErrorNotFound, qel::kKernelErrorNotOnSurface);
    }
    return status;
}

QelReturnStatus QelSurface::GetIsoParamCurves(double u, double v, QelCurve& constantV, QelCurve& constantU) const {
    return WithSurface(*this, [&](const SurfaceData& d) -> QelReturnStatus {
        const Handle(Geom_Surface) s = CallerSurface(d);
        // An iso curve the kernel cannot make (a circle of no radius at a cone's apex) is missing.
        const auto iso = [&](bool alongU) -> QelCurve {
            Handle(Geom_Curve) c;
            try {
                c = alongU ? s->VIso(v) : s->UIso(u);
            } catch (const Standard_Failure&) {
                return QelCurve();
            }
            if (c.IsNull()) {
                return QelCurve();
            }
            if (auto circle = Handle(Geom_Circle)::DownCast(c);
                !circle.IsNull() && circle->Radius() <= LinearTolerance()) {
                return QelCurve();
            }
            return QelCurve(RegisterCallerCurve(FromOcct(c)));
        };
        constantV = iso(true);
        constantU = iso(false);
        if (!constantV.IsValid() && !constantU.IsValid()) {
            return Fail(qel::kErrorNotFound);
        }
        if (!constantV.IsValid() || !constantU.IsValid()) {
            return Fail(qel::kErrorIsoCurvePartial);
        }
        return QelReturnStatus();
    });
}

QelReturn<QelPosition> QelSurface::EvalAtUVParam(double u, double v) const {
    return WithSurface(*this, [&](const SurfaceData& d) -> QelReturn<QelPosition> {
        return ToPosition(CallerSurface(d)->Value(u, v));
    });
}

QelReturnStatus QelSurface::EvalAtUVParam(double u, double v, QelPosition& point, QelUnitVector& normal) const {
    return WithSurface(*this, [&](const SurfaceData& d) {
        const Handle(Geom_Surface) s = CallerSurface(d);
        const auto n = NormalAt(s, u, v);
        if (!n) {
            return Fail(qel::kErrorNotFound);
        }
        point = ToPosition(s->Value(u, v));
        normal = ToUnitVector(*n);
        return QelReturnStatus();
    });
}

QelReturnStatus QelSurface::EvalAtPos(const QelPosition& position, QelPosition& point, QelUnitVector& normal) const {
    double distance = 0.0, u = 0.0, v = 0.0;
    QelPosition nearest;
    const QelReturnStatus status = GetClosestPoint(position, distance, nearest, u, v);
    if (!status.Ok()) {
        return status;
    }
    return EvalAtUVParam(u, v, point, normal);
}

QelReturn<QelUnitVector> QelSurface::EvalNormalAtPos(const QelPosition& position) const {
    QelPosition point;
    QelUnitVector normal;
    const QelReturnStatus status = EvalAtPos(position, point, normal);
    return status.Ok() ? QelReturn<QelUnitVector>(normal) : QelReturn<QelUnitVector>(status);
}

QelReturn<QelPosition> QelSurface::ProjectPointOnSurface(const QelPosition& position,
                                                         const QelVector& direction) const {
    return WithSurface(*this, [&](const SurfaceData& d) -> QelReturn<QelPosition> {
        if (ToVec(direction).Magnitude() <= gp::Resolution()) {
            return Fail(qel::kErrorBadArgument);
        }
        const auto foot =
            ProjectAlong(CallerSurface(d), ToPnt(position), gp_Dir(ToVec(direction)), CurrentTolerances().Direction());
        if (!foot) {
            return Fail(qel::kErrorNotFound);
        }
        return ToPosition(*foot);
    });
}

bool QelSurface::IsPointOnSurface(const QelPosition& position) const {
    const QelReturn<double> distance = GetClosestPoint(position);
    return distance.Ok() && distance.Value() <= LinearTolerance();
}

QelReturn<bool> QelSurface::IsCoincident(const QelSurface& other) const {
    const SurfaceData* second = FindSurface(other.GetTag());
    if (second == nullptr) {
        return Fail(qel::kErrorInvalidHandle);
    }
    return WithSurface(*this, [&](const SurfaceData& d) -> QelReturn<bool> {
        return SurfacesCoincident(ModelSurface(d), ModelSurface(*second), CurrentTolerances());
    });
}

QelReturn<double> QelSurface::GetArea() const {
    return WithSurface(*this, [](const SurfaceData& d) -> QelReturn<double> {
        TopoDS_Face face = SourceFace(d);
        if (face.IsNull()) {
            if (!IsBoundedSurface(d.surface)) {
                return Fail(qel::kErrorBadArgument);
            }
            face = BRepBuilderAPI_MakeFace(d.surface, Precision::Confusion());
        }
        GProp_GProps props;
        BRepGProp::SurfaceProperties(face, props);
        return props.Mass();
    });
}

QelReturn<QelSurface> QelSurface::Copy() const {
    return WithSurface(*this, [](const SurfaceData& d) { return NewSurface(ModelSurface(d), d.frameTag); });
}

QelReturn<QelSurface> QelSurface::GetSurfaceInCurrentFrame() const {
    return WithSurface(*this, [](const SurfaceData& d) { return NewSurface(ModelSurface(d), CurrentFrameTag()); });
}
