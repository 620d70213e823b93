// Points and directions: arithmetic and the tolerance-aware comparisons.
#include "platform/qel/QelVector.h"

#include "platform/qel/QelModeler.h"
#include "platform/qel/QelResolution.h"
#include "platform/qel/QelTransf.h"
#include "platform/qel/internal/QelEntityTable.h"

#include <algorithm>
#include <cmath>

namespace {

// The slack of the parallel and orthogonal tests: relaxing either tolerance widens them.
double directionSlack() {
    return std::max(qel::CurrentResAbs(), qel::CurrentResNor());
}

} // namespace

double QelVector::len() const {
    return std::sqrt(x * x + y * y + z * z);
}

double QelVector::Dot(const QelVector& o) const {
    return x * o.x + y * o.y + z * o.z;
}

QelVector QelVector::Cross(const QelVector& o) const {
    return {y * o.z - z * o.y, z * o.x - x * o.z, x * o.y - y * o.x};
}

QelVector QelVector::Scale(double factor) const {
    return *this * factor;
}

bool QelVector::IsZero() const {
    return len() <= qel::CurrentResAbs();
}

QelReturn<QelUnitVector> QelVector::Normalize() const {
    if (IsZero()) {
        return QelReturnStatus::Failure(qel::kErrorBadArgument);
    }
    return QelUnitVector(*this);
}

QelReturnStatus QelVector::SelfNormalize() {
    const double l = len();
    if (l <= qel::CurrentResAbs()) {
        return QelReturnStatus::Failure(qel::kErrorBadArgument);
    }
    x /= l;
    y /= l;
    z /= l;
    return {};
}

double QelVector::Angle(const QelVector& o) const {
    const double c = len() * o.len();
    if (c == 0.0) {
        return 0.0;
    }
    // atan2 of |cross| and dot keeps full precision near 0 and pi.
    return std::atan2(Cross(o).len(), Dot(o));
}

double QelVector::Angle(const QelVector& o, const QelVector& reference) const {
    const double a = Angle(o);
    if (Cross(o).Dot(reference) < 0.0) {
        return 2.0 * qel::kPi - a;
    }
    return a;
}

int QelVector::IsParallel(const QelVector& o) const {
    const double l = len() * o.len();
    if (l == 0.0) {
        return 0;
    }
    const double sine = Cross(o).len() / l;
    if (sine > directionSlack()) {
        return 0;
    }
    return Dot(o) > 0.0 ? 1 : -1;
}

bool QelVector::IsOrthogonal(const QelVector& o) const {
    const double l = len() * o.len();
    if (l == 0.0) {
        return false;
    }
    return std::fabs(Dot(o)) / l <= directionSlack();
}

QelReturnStatus QelVector::Rotate(double angle, const QelVector& axis) {
    if (axis.len() == 0.0) {
        return QelReturnStatus::Failure(qel::kErrorBadArgument);
    }
    *this = QelTransf::Rotation(angle, QelPosition(), axis).Apply(*this);
    return {};
}

QelVector QelVector::Multiply(const QelTransf& transform) const {
    return transform.Apply(*this);
}

bool QelVector::operator==(const QelVector& o) const {
    return (*this - o).len() <= qel::CurrentResAbs();
}

QelUnitVector::QelUnitVector(double vx, double vy, double vz) : QelVector(vx, vy, vz) {
    const double l = len();
    if (l > 0.0) {
        x /= l;
        y /= l;
        z /= l;
    }
}

QelUnitVector::QelUnitVector(const QelVector& v) : QelUnitVector(v.x, v.y, v.z) {}

QelUnitVector QelUnitVector::Cross(const QelUnitVector& other) const {
    return QelUnitVector(QelVector::Cross(other));
}

QelUnitVector QelUnitVector::Multiply(const QelTransf& transform) const {
    return QelUnitVector(transform.Apply(static_cast<const QelVector&>(*this)));
}

double QelPosition::distance(const QelPosition& o) const {
    return (*this - o).len();
}

QelPosition QelPosition::Multiply(const QelTransf& transform) const {
    return transform.Apply(*this);
}

QelReturnStatus QelPosition::Rotate(double angle, const QelPosition& axisPoint, const QelVector& axis) {
    if (axis.len() == 0.0) {
        return QelReturnStatus::Failure(qel::kErrorBadArgument);
    }
    *this = QelTransf::Rotation(angle, axisPoint, axis).Apply(*this);
    return {};
}

QelReturnStatus QelPosition::ScalePoint(const QelPosition& origin, const QelVector& direction, double factor) {
    const auto unit = direction.Normalize();
    if (!unit.Ok()) {
        return unit;
    }
    const QelVector d = *this - origin;
    const double along = d.Dot(unit.Value());
    *this = *this + unit.Value() * (along * (factor - 1.0));
    return {};
}

QelPosition QelPosition::TransformToModelFrame() const {
    return qel::internal::ToPosition(qel::internal::PointIn(*this));
}

bool QelPosition::ArePositionsColinear(const QelPosition& a, const QelPosition& b, const QelPosition& c) {
    // Distance of each point from the line through the two farthest apart.
    const QelPosition pts[3] = {a, b, c};
    int i0 = 0, i1 = 1;
    double best = a.distance(b);
    if (a.distance(c) > best) {
        best = a.distance(c);
        i0 = 0;
        i1 = 2;
    }
    if (b.distance(c) > best) {
        best = b.distance(c);
        i0 = 1;
        i1 = 2;
    }
    if (best <= qel::CurrentResAbs()) {
        return true;
    }
    const QelVector dir = (pts[i1] - pts[i0]) * (1.0 / best);
    const int other = 3 - i0 - i1;
    return dir.Cross(pts[other] - pts[i0]).len() <= qel::CurrentResAbs();
}

bool QelPosition::ArePositionsColinear(const QelPosition& a, const QelPosition& b, const QelPosition& c,
                                       const QelPosition& d) {
    return ArePositionsColinear(a, b, c) && ArePositionsColinear(a, b, d) && ArePositionsColinear(a, c, d) &&
           ArePositionsColinear(b, c, d);
}

QelReturnStatus QelPosition::CalculateAreaAndNormalOfPolygon(const QelList<QelPosition>& points, double& area,
                                                             QelUnitVector& normal) {
    if (points.size() < 3) {
        return QelReturnStatus::Failure(qel::kErrorBadArgument);
    }
    // Newell's method: twice the vector area of the polygon.
    QelVector sum;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const QelPosition& p = points[i];
        const QelPosition& q = points[(i + 1) % points.size()];
        sum.x += (p.y - q.y) * (p.z + q.z);
        sum.y += (p.z - q.z) * (p.x + q.x);
        sum.z += (p.x - q.x) * (p.y + q.y);
    }
    const double a = 0.5 * sum.len();
    if (a <= qel::CurrentResAbs() * qel::CurrentResAbs()) {
        return QelReturnStatus::Failure(qel::kErrorBadArgument);
    }
    area = a;
    normal = QelUnitVector(sum);
    return {};
}

bool QelPosition::operator==(const QelPosition& o) const {
    return distance(o) <= qel::CurrentResAbs();
}
