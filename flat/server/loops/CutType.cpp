#include "flat/server/loops/CutType.h"

#include "flat/server/entities/ZqLine.h"
#include "flat/server/geometry/FlatTolerances.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace flat {

double ReverseAngle(double x) {
    return x > 0 ? x - kPi : x + kPi;
}

int IsOppositeAngle(double a, double b) {
    return (std::fabs(a - b + kPi) < kLinearTolerance || std::fabs(a - b - kPi) < kLinearTolerance) ? 1 : 0;
}

double TangentAngleAtVertex(const SOLink* link, const Point2D& p) {
    if (p == link->StartPoint()) {
        return link->AngleAtStart();
    }
    if (p == link->EndPoint()) {
        return link->AngleAtEnd();
    }
    return 0.0;
}

namespace {
bool IsEnd(const SOLink* link, const Point2D& p) {
    return p == link->StartPoint() || p == link->EndPoint();
}

ZqLine Ray(const Point2D& p, double alpha, bool forward) {
    const Point2D d(std::cos(alpha), std::sin(alpha));
    return ZqLine(p, forward ? p + d : p - d, 0, 0, ET_PLAIN);
}
} // namespace

int CompareLinksAtVertex(const SOLink* x, const SOLink* y, const Point2D& p) {
    if (!IsEnd(x, p) || !IsEnd(y, p)) {
        return 0;
    }
    const double a = TangentAngleAtVertex(x, p);
    const double b = TangentAngleAtVertex(y, p);
    if (std::fabs(WrapAngle(a - b)) < kLinearTolerance) {
        const double cx = x->D2AtVertex(p);
        const double cy = y->D2AtVertex(p);
        return cx < cy ? 1 : (cx > cy ? 2 : 3);
    }
    return a < b ? 1 : (a > b ? 2 : 0);
}

int LineSideAtVertex(const SOLink* link, double alpha, const Point2D& p) {
    const double t = TangentAngleAtVertex(link, p);
    const bool atEnd = !(p == link->StartPoint());
    if (std::fabs(WrapAngle(t - alpha)) < kLinearTolerance) {
        const ZqLine ray = Ray(p, alpha, true);
        const int c = CompareLinksAtVertex(&ray, link, p);
        return c == 1 ? (atEnd ? 1 : 2) : (c == 2 ? (atEnd ? 2 : 1) : 4);
    }
    if (IsOppositeAngle(t, alpha)) {
        const ZqLine ray = Ray(p, alpha, false);
        const int c = CompareLinksAtVertex(&ray, link, p);
        return c == 1 ? (atEnd ? 2 : 1) : (c == 2 ? (atEnd ? 1 : 2) : 3);
    }
    const double d = atEnd ? ReverseAngle(link->AngleAtEnd()) : link->AngleAtStart();
    return CcwSweep(d, alpha) < kPi ? 1 : 2;
}

int RayOrderAtVertex(const SOLink* before, const SOLink* after, double alpha) {
    for (const SOLink* link : {before, after}) {
        if (dynamic_cast<const ZqLine*>(link) != nullptr) {
            if (std::fabs(WrapAngle(link->AngleAtStart() - alpha)) < kLinearTolerance) {
                return 0;
            }
            if (std::fabs(WrapAngle(link->AngleAtEnd() - alpha)) < kLinearTolerance) {
                return 1;
            }
        }
    }
    const Point2D p = before->EndPoint();
    const ZqLine forward = Ray(p, alpha, true);
    const ZqLine backward = Ray(p, alpha, false);
    std::vector<const SOLink*> order{&forward, &backward, before, after};
    std::stable_sort(order.begin(), order.end(),
                     [&](const SOLink* x, const SOLink* y) { return CompareLinksAtVertex(x, y, p) == 1; });
    const auto at = std::find(order.begin(), order.end(), after) - order.begin();
    size_t next = (static_cast<size_t>(at) + 1) % order.size();
    bool passedForward = false;
    if (order[next] == &forward) {
        next = (next + 1) % order.size();
        passedForward = true;
    }
    if (order[next] == before) {
        return passedForward ? 1 : 0;
    }
    return passedForward ? 0 : 1;
}

CutType CutTypeAtVertex(const SOLink* before, const SOLink* after, double alpha) {
    const Point2D p = before->EndPoint();
    const int b = LineSideAtVertex(before, alpha, p);
    const int a = LineSideAtVertex(after, alpha, p);
    auto pair = [&](int x, int y) { return (b == x && a == y) || (b == y && a == x); };
    if (pair(3, 1)) {
        return static_cast<CutType>(7);
    }
    if (pair(3, 2)) {
        return static_cast<CutType>(5);
    }
    if (pair(4, 1)) {
        return static_cast<CutType>(8);
    }
    if (pair(4, 2)) {
        return static_cast<CutType>(6);
    }
    if (b == 1 && a == 1) {
        return static_cast<CutType>(1);
    }
    if (b == 2 && a == 2) {
        return static_cast<CutType>(2);
    }
    if (b == 1 && a == 2) {
        return RayOrderAtVertex(before, after, alpha) == 0 ? static_cast<CutType>(4) : static_cast<CutType>(3);
    }
    if (b == 2 && a == 1) {
        return RayOrderAtVertex(before, after, alpha) == 0 ? static_cast<CutType>(3) : static_cast<CutType>(4);
    }
    return static_cast<CutType>(9);
}

} // namespace flat
