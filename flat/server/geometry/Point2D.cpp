#include "flat/server/geometry/Point2D.h"

#include "flat/server/geometry/FlatTolerances.h"

#include <algorithm>
#include <cmath>

namespace flat {

namespace {
constexpr double kIntMin = -2147483648.0;
constexpr double kIntMax = 2147483647.0;
} // namespace

int Point2D::operator==(const Point2D& other) const {
    return (std::fabs(x - other.x) < kPointTolerance && std::fabs(y - other.y) < kPointTolerance) ? 1 : 0;
}

double Point2D::Distance(const Point2D& other) const {
    const double dx = x - other.x;
    const double dy = y - other.y;
    return std::pow(dx * dx + dy * dy, 0.5);
}

int Point2D::IsEqual(const Point2D& other, double tol) const {
    return (tol > Distance(other)) ? 1 : 0;
}

int Point2D::IsPointWithinTolerance(const Point2D& other, double tol) const {
    return (Distance(other) <= tol) ? 1 : 0;
}

Point2D::operator POINT() const {
    return POINT{static_cast<int32_t>(x), static_cast<int32_t>(y)};
}

int Point2D::IsConvertibleToPOINT() const {
    return (kIntMin < x && x < kIntMax && kIntMin < y && y < kIntMax) ? 1 : 0;
}

Rect2D::Rect2D(const RECT& r) : corner_{Point2D(r.left, r.top), Point2D(r.right, r.bottom)} {}

Rect2D::operator RECT() const {
    return RECT{static_cast<int32_t>(Xmin()), static_cast<int32_t>(Ymin()), static_cast<int32_t>(Xmax()),
                static_cast<int32_t>(Ymax())};
}

int Rect2D::IsConvertibleToRECT() const {
    return (corner_[0].IsConvertibleToPOINT() && corner_[1].IsConvertibleToPOINT()) ? 1 : 0;
}

int Rect2D::IsPointInside(const Point2D& p) const {
    return (Xmin() <= p.x && p.x <= Xmax() && Ymin() <= p.y && p.y <= Ymax()) ? 1 : 0;
}

int Rect2D::IsRectInside(const Rect2D& r) const {
    return (Xmin() <= r.Xmin() && Ymin() <= r.Ymin() && Xmax() >= r.Xmax() && Ymax() >= r.Ymax()) ? 1 : 0;
}

int Rect2D::IsRectOutside(const Rect2D& r) const {
    return (Xmin() > r.Xmax() || Ymin() > r.Ymax() || Xmax() < r.Xmin() || Ymax() < r.Ymin()) ? 1 : 0;
}

void Rect2D::ShiftRect(const Point2D& v) {
    corner_[0] += v;
    corner_[1] += v;
}

int Rect2D::Overlap(const Rect2D& other) const {
    if (Xmax() < other.Xmin() || other.Xmax() < Xmin()) {
        return 0;
    }
    if (Ymax() < other.Ymin() || other.Ymax() < Ymin()) {
        return 0;
    }
    return 1;
}

Rect2D& Rect2D::operator+=(const Point2D& p) {
    corner_[0].x = std::min(corner_[0].x, p.x);
    corner_[0].y = std::min(corner_[0].y, p.y);
    corner_[1].x = std::max(corner_[1].x, p.x);
    corner_[1].y = std::max(corner_[1].y, p.y);
    return *this;
}

Rect2D& Rect2D::operator+=(const Rect2D& r) {
    corner_[0].x = std::min(corner_[0].x, r.Xmin());
    corner_[0].y = std::min(corner_[0].y, r.Ymin());
    corner_[1].x = std::max(corner_[1].x, r.Xmax());
    corner_[1].y = std::max(corner_[1].y, r.Ymax());
    return *this;
}

} // namespace flat
