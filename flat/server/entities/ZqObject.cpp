#include "flat/server/entities/ZqObject.h"

#include "flat/server/geometry/FlatTolerances.h"
#include "flat/server/loops/PolyLink.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <ostream>

namespace flat {

void LinearObject::LogOut(std::ostream& os) const {
    os << "LinearObject------ \n";
}

int LinearObject::Intersect(const PolyLoop& other, std::vector<double>& mine, std::vector<double>& others) const {
    int count = 0;
    for (const Link* member : other.Members()) {
        count += Intersect(*static_cast<const LinearObject*>(member), mine, others);
    }
    return count;
}

int LinearObject::Intersect(const PolyLink& other, std::vector<double>& mine, std::vector<double>& others) const {
    int count = 0;
    for (const Link* member : other.Members()) {
        count += Intersect(*static_cast<const LinearObject*>(member), mine, others);
    }
    return count;
}

int CLoop::operator<(const CLoop& other) const {
    Point2D start;
    return ParToPoint(t0_, start) != 0 && other.IsPointInside(start) ? 1 : 0;
}

int CtusObject::IsParameterWithinRange(double t) const {
    return (t0_ - kLinearTolerance < t && t < t1_ + kLinearTolerance) ? 1 : 0;
}

Point2D SOLink::MidPoint() const {
    return ParToPointRaw((t0_ + t1_) / 2);
}

double CcwSweep(double a, double b) {
    double d = b - a;
    if (d > kShortTwoPi) {
        d -= kShortTwoPi;
    }
    if (d < 0) {
        d += kShortTwoPi;
    }
    return d;
}

double WrapAngle(double x) {
    if (x > kPi) {
        x -= kShortTwoPi;
    }
    if (x < -kPi) {
        x += kShortTwoPi;
    }
    return x;
}

bool IsSameAngle(double a, double b) {
    return std::fabs(a - b) < kLinearTolerance || std::fabs(std::fabs(a - b) - kShortTwoPi) < kLinearTolerance;
}

double OppositeAngle(double x) {
    return x > 0 ? x - kPi : x + kPi;
}

int SortParameterPairs(std::vector<double>& a, std::vector<double>& b) {
    if (a.size() != b.size()) {
        return 0;
    }
    std::vector<size_t> order(a.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](size_t i, size_t j) { return a[i] < a[j]; });
    std::vector<double> na;
    std::vector<double> nb;
    for (size_t i : order) {
        if (!na.empty() && std::fabs(a[i] - na.back()) < kLinearTolerance) {
            continue;
        }
        na.push_back(a[i]);
        nb.push_back(b[i]);
    }
    a = std::move(na);
    b = std::move(nb);
    return 1;
}

void SortUniqueParameters(std::vector<double>& params) {
    std::sort(params.begin(), params.end());
    std::vector<double> out;
    for (double v : params) {
        if (!out.empty() && std::fabs(v - out.back()) < kLinearTolerance) {
            continue;
        }
        out.push_back(v);
    }
    params = std::move(out);
}

} // namespace flat
