#include "testing/internal/StripSection.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zrl::testing::internal {
namespace {

Point2 onCircle(Point2 centre, double radius, double angle) {
    return {centre.u + radius * std::cos(angle), centre.v + radius * std::sin(angle)};
}

SectionEdge line(Point2 from, Point2 to) {
    SectionEdge e;
    e.from = from;
    e.to = to;
    return e;
}

SectionEdge arc(Point2 centre, double radius, double startAngle, double sweep) {
    SectionEdge e;
    e.arc = true;
    e.centre = centre;
    e.radius = radius;
    e.startAngle = startAngle;
    e.sweep = sweep;
    e.from = onCircle(centre, radius, startAngle);
    e.to = onCircle(centre, radius, startAngle + sweep);
    return e;
}

void include(Rect2& r, Point2 p) {
    r.min.u = std::min(r.min.u, p.u);
    r.min.v = std::min(r.min.v, p.v);
    r.max.u = std::max(r.max.u, p.u);
    r.max.v = std::max(r.max.v, p.v);
}

} // namespace

Point2 SectionEdge::middle() const {
    if (arc)
        return onCircle(centre, radius, startAngle + sweep / 2);
    return {(from.u + to.u) / 2, (from.v + to.v) / 2};
}

SectionEdge SectionEdge::reversed() const {
    if (!arc)
        return line(to, from);
    return internal::arc(centre, radius, startAngle + sweep, -sweep);
}

Section Section::polygon(const std::vector<Point2>& corners) {
    Section s;
    for (std::size_t i = 0; i < corners.size(); ++i)
        s.edges.push_back(line(corners[i], corners[(i + 1) % corners.size()]));
    return s;
}

Section Section::roundedRectangle(Point2 min, Point2 max, double cornerRadius) {
    if (cornerRadius <= 0.0)
        return polygon({min, {max.u, min.v}, max, {min.u, max.v}});
    const double r = cornerRadius;
    const double quarter = std::numbers::pi / 2;
    Section s;
    s.edges.push_back(line({min.u + r, min.v}, {max.u - r, min.v}));
    s.edges.push_back(arc({max.u - r, min.v + r}, r, -quarter, quarter));
    s.edges.push_back(line({max.u, min.v + r}, {max.u, max.v - r}));
    s.edges.push_back(arc({max.u - r, max.v - r}, r, 0.0, quarter));
    s.edges.push_back(line({max.u - r, max.v}, {min.u + r, max.v}));
    s.edges.push_back(arc({min.u + r, max.v - r}, r, quarter, quarter));
    s.edges.push_back(line({min.u, max.v - r}, {min.u, min.v + r}));
    s.edges.push_back(arc({min.u + r, min.v + r}, r, 2 * quarter, quarter));
    return s;
}

Rect2 Section::bounds() const {
    Rect2 r{edges.front().from, edges.front().from};
    for (const SectionEdge& e : edges) {
        include(r, e.from);
        include(r, e.to);
        if (!e.arc)
            continue;
        // The arc reaches its extreme in u or v where its angle is a multiple of a quarter turn.
        const double quarter = std::numbers::pi / 2;
        const double lo = std::min(e.startAngle, e.startAngle + e.sweep);
        const double hi = std::max(e.startAngle, e.startAngle + e.sweep);
        for (double k = std::ceil(lo / quarter); k * quarter <= hi; k += 1.0)
            include(r, onCircle(e.centre, e.radius, k * quarter));
    }
    return r;
}

int Section::arcCount() const {
    return static_cast<int>(std::count_if(edges.begin(), edges.end(), [](const SectionEdge& e) { return e.arc; }));
}

int Section::lineCount() const {
    return static_cast<int>(edges.size()) - arcCount();
}

StripWalk::StripWalk(Point2 start, double heading, double thickness)
    : thickness_(thickness), right_(start), heading_(heading), firstRight_(start) {
    firstLeft_ = left();
}

Point2 StripWalk::left() const {
    return {right_.u - thickness_ * std::sin(heading_), right_.v + thickness_ * std::cos(heading_)};
}

void StripWalk::flat(double length) {
    if (length <= 0.0)
        return;
    const Point2 l0 = left();
    const Point2 r1{right_.u + length * std::cos(heading_), right_.v + length * std::sin(heading_)};
    const Point2 l1{l0.u + length * std::cos(heading_), l0.v + length * std::sin(heading_)};
    rightSide_.push_back(line(right_, r1));
    leftSide_.push_back(line(l0, l1));
    right_ = r1;
    midLength_ += length;
}

void StripWalk::bend(double innerRadius, double angle) {
    const double t = thickness_;
    const double quarter = std::numbers::pi / 2;
    const bool toLeft = angle > 0.0;
    // The axis lies on the inner side: left of the walk for a left bend, right for a right bend.
    const double normal = heading_ + quarter; // direction of the left side
    const double axisOffset = toLeft ? t + innerRadius : -innerRadius;
    const Point2 centre{right_.u + axisOffset * std::cos(normal), right_.v + axisOffset * std::sin(normal)};
    const double rightRadius = toLeft ? innerRadius + t : innerRadius;
    const double leftRadius = toLeft ? innerRadius : innerRadius + t;
    const double rightStart = toLeft ? heading_ - quarter : heading_ + quarter;
    const double leftStart = rightStart;
    if (rightRadius > 0.0)
        rightSide_.push_back(arc(centre, rightRadius, rightStart, angle));
    if (leftRadius > 0.0)
        leftSide_.push_back(arc(centre, leftRadius, leftStart, angle));
    right_ = rightRadius > 0.0 ? onCircle(centre, rightRadius, rightStart + angle) : right_;
    heading_ += angle;
    midLength_ += std::abs(angle) * (innerRadius + t / 2);
}

Section StripWalk::section() const {
    Section s;
    s.edges = rightSide_;
    const Point2 lastLeft = left();
    s.edges.push_back(line(right_, lastLeft));
    for (auto it = leftSide_.rbegin(); it != leftSide_.rend(); ++it)
        s.edges.push_back(it->reversed());
    s.edges.push_back(line(firstLeft_, firstRight_));
    return s;
}

} // namespace zrl::testing::internal
