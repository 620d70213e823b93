// Plane values.
#include "platform/qel/QelPlane.h"

#include "platform/qel/QelResolution.h"
#include "platform/qel/internal/QelTolerances.h"

#include <cmath>

namespace {

// A unit vector perpendicular to n.
QelUnitVector anyPerpendicular(const QelUnitVector& n) {
    const QelVector helper = std::fabs(n.x) < 0.9 ? QelVector(1.0, 0.0, 0.0) : QelVector(0.0, 1.0, 0.0);
    return QelUnitVector(helper - n * helper.Dot(n));
}

} // namespace

QelPlane::QelPlane() = default;

QelPlane::QelPlane(const QelPosition& root, const QelVector& normal) {
    (void)SetPlaneParam(root, normal); // a zero normal leaves the default plane, as a constructor cannot fail
}

QelPlane::QelPlane(const QelPosition& root, const QelVector& normal, const QelVector& reference) {
    (void)SetPlaneParam(root, normal, reference); // a zero normal leaves the default plane
}

QelReturnStatus QelPlane::SetPlaneParam(const QelPosition& root, const QelVector& normal, const QelVector& reference) {
    if (normal.len() == 0.0) {
        return QelReturnStatus::Failure(qel::kErrorBadArgument);
    }
    root_ = root;
    normal_ = QelUnitVector(normal);
    const QelVector inPlane = reference - normal_ * reference.Dot(normal_);
    reference_ = inPlane.len() > qel::internal::kDegenerateDirectionRatio * std::max(1.0, reference.len())
                     ? QelUnitVector(inPlane)
                     : anyPerpendicular(normal_);
    return {};
}

QelReturnStatus QelPlane::SetPlaneParam(const QelPosition& root, const QelVector& normal) {
    return SetPlaneParam(root, normal, QelVector());
}

bool QelPlane::IsOnPlane(const QelPosition& point) const {
    return GetShortestDistance(point) <= qel::CurrentResAbs();
}

QelPosition QelPlane::ProjectPointOnPlane(const QelPosition& point) const {
    return point - normal_ * GetSignedDistance(point);
}

double QelPlane::GetShortestDistance(const QelPosition& point) const {
    return std::fabs(GetSignedDistance(point));
}

double QelPlane::GetSignedDistance(const QelPosition& point) const {
    return (point - root_).Dot(normal_);
}

bool QelPlane::operator==(const QelPlane& other) const {
    return normal_.IsParallel(other.normal_) != 0 && IsOnPlane(other.root_) && other.IsOnPlane(root_);
}
