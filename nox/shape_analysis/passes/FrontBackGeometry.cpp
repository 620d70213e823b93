// Shared queries of the front/back analysis.
#include "nox/shape_analysis/passes/internal/FrontBackGeometry.h"

#include "nox/common/model/ZjxAttributeUtil.h"
#include "nox/common/runtime/CNoxScopeGuards.h"
#include "platform/qel/QelResolution.h"
#include "platform/qel/QelSurface.h"

namespace nox::frontback {

double ResolutionAt(double widening) {
    const CNoxSetTolerance relaxed(widening);
    return FR_KERN_RESABS;
}

int Compare3(double x, double v, double eps) {
    if (x > v + eps) {
        return 1;
    }
    if (x < v - eps) {
        return -1;
    }
    return 0;
}

bool CylinderOf(const QelFace& face, QelPosition& axisPoint, double& radius, QelUnitVector& axis) {
    const QelReturn<QelSurface> surface = face.GetSurface();
    if (!surface.Ok()) {
        return false;
    }
    QelUnitVector reference;
    return surface.Value().GetCylindricalParams(axisPoint, radius, axis, reference).Ok();
}

bool FaceSense(const QelFace& face) {
    const int type = face.GetType();
    const QelReturn<QelSurface> surface = face.GetSurface();
    const QelReturn<QelPosition> centre = face.GetCenter();
    if (!surface.Ok() || !centre.Ok()) {
        return face.GetSense();
    }
    const QelPosition p = centre.Value();
    QelVector outward;
    bool known = false;
    if (type == qel::kSurfaceCylinder || type == qel::kSurfaceFreeForm) {
        // A free-form face answers when it follows a cylinder, or when it was found to be a bend face.
        QelPosition axisPoint;
        double radius = 0.0;
        QelUnitVector axis;
        QelUnitVector reference;
        if (surface.Value().GetCylindricalParams(axisPoint, radius, axis, reference).Ok() ||
            (zjx_IsAttrSetCylindricalParam(face) &&
             zjx_GetAttCylindricalParam(face, axisPoint, radius, axis, reference) == 0)) {
            const QelVector v = p - axisPoint;
            outward = v - axis * v.Dot(axis);
            known = true;
        }
    } else if (type == qel::kSurfaceCone) {
        QelPosition apex;
        QelPosition axisPoint;
        double halfAngle = 0.0;
        double coneAngle = 0.0;
        QelUnitVector axis;
        QelUnitVector reference;
        if (surface.Value().GetConicalParams(apex, axisPoint, halfAngle, coneAngle, axis, reference).Ok()) {
            const QelVector v = p - axisPoint;
            outward = v - axis * v.Dot(axis);
            known = true;
        }
    } else if (type == qel::kSurfaceSphere) {
        QelPosition centrePoint;
        double radius = 0.0;
        if (surface.Value().GetSphericalParams(centrePoint, radius).Ok()) {
            outward = p - centrePoint;
            known = true;
        }
    }
    const QelReturn<QelUnitVector> normal = face.GetNormal(p);
    if (!known || !normal.Ok() || outward.IsZero()) {
        return face.GetSense();
    }
    return normal.Value().Dot(outward) > 0.0;
}

QelPosition StartOf(const QelEdge& edge) {
    const QelReturn<QelPosition> start = edge.GetStartPos();
    return start.Ok() ? start.Value() : QelPosition();
}

QelPosition EndOf(const QelEdge& edge) {
    const QelReturn<QelPosition> end = edge.GetEndPos();
    return end.Ok() ? end.Value() : StartOf(edge);
}

QelPosition MidOf(const QelEdge& edge) {
    const QelReturn<QelPosition> mid = edge.GetMidPos();
    return mid.Ok() ? mid.Value() : StartOf(edge);
}

QelUnitVector DirectionTo(const QelEdge& edge, const QelPosition& to) {
    return QelUnitVector(to - StartOf(edge));
}

} // namespace nox::frontback
