#include "flat/server/entities/ZqCircle.h"

#include "flat/server/draw/DrawPrimitives.h"
#include "flat/server/entities/ZqLine.h"
#include "flat/server/geometry/FlatTolerances.h"
#include "flat/server/loops/CutType.h"
#include "flat/server/loops/PolyLink.h"
#include "flat/server/stdhole/CurveIntersections.h"
#include "platform/core/LittleEndian.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <ostream>

namespace flat {

ZqCircle::ZqCircle(const Point2D& centre, double radius, LoopDir dir, double t0, long group, ElementType type,
                   bool intersection) {
    Change(centre, radius, dir, t0);
    groupId_ = group;
    elementType_ = type;
    source_ = LS_LOOP;
    intersection_ = intersection;
}

void ZqCircle::Change(const Point2D& centre, double radius, LoopDir dir, double t0) {
    centre_ = centre;
    radius_ = radius;
    dir_ = dir;
    ReCalculateBoundingRect();
    t0_ = t0;
    t1_ = t0 + kTwoPi * radius;
}

double ZqCircle::ParToAngle(double t) const {
    const double b = (t - t0_) / radius_;
    return WrapAngle(dir_ == CW ? kPi - b : b - kPi);
}

double ZqCircle::AngleToPar(double a) const {
    return dir_ == CW ? t0_ + radius_ * CcwSweep(a, kPi) : t0_ + radius_ * CcwSweep(-kPi, a);
}

Point2D ZqCircle::ParToPoint(double t) const {
    const double a = ParToAngle(t);
    return centre_ + Point2D(std::cos(a), std::sin(a)) * radius_;
}

int ZqCircle::ParToPoint(double t, Point2D& p) const {
    if (!IsParameterWithinRange(t)) {
        return 0;
    }
    p = ParToPoint(t);
    return 1;
}

int ZqCircle::PointToPar(const Point2D& p, double& t) const {
    if (!IsPointPresent(p)) {
        return 0;
    }
    t = ParOfNearestPoint(p);
    return 1;
}

int ZqCircle::IsPointPresent(const Point2D& p) const {
    return std::fabs(p.Distance(centre_) - radius_) < kLinearTolerance ? 1 : 0;
}

int ZqCircle::PosOfPoint(const Point2D& p) const {
    const double d = p.Distance(centre_);
    if (std::fabs(d - radius_) < kLinearTolerance) {
        return 0;
    }
    return d < radius_ ? 1 : -1;
}

int ZqCircle::TangentsAtPar(double t, double& dir, double&) const {
    if (!IsParameterWithinRange(t)) {
        return 0;
    }
    const double a = ParToAngle(t);
    if (dir_ == CCW) {
        dir = a > kHalfPi ? a - 3 * kHalfPi : a + kHalfPi;
    } else {
        dir = a < -kHalfPi ? a + 3 * kHalfPi : a - kHalfPi;
    }
    return 1;
}

int ZqCircle::operator<(const CLoop& loop) const {
    return (loop.IsPointInside(centre_) && loop.IsPointInside(ParToPoint(t0_))) ? 1 : 0;
}

bool ZqCircle::AreCirclesEqual(const ZqCircle* other, bool withHole) const {
    const bool same = other->centre_ == centre_ && std::fabs(other->radius_ - radius_) < kPointTolerance;
    return same && (!withHole || other->hole_ == hole_);
}

void ZqCircle::ReCalculateBoundingRect() {
    boundingRect_.Change(centre_ - Point2D(radius_, radius_), centre_ + Point2D(radius_, radius_));
}

void ZqCircle::Shift(const Point2D& v) {
    centre_ += v;
    boundingRect_.ShiftRect(v);
}

void ZqCircle::Scale(const TMatrix2D& m) {
    Change(m.TransformPoint(centre_), m.TransformVector(Point2D(radius_, 0)).x, dir_, t0_);
}

void ZqCircle::LogOut(std::ostream& os) const {
    os << "--------ZqCircle START---------\n";
    os << "--------ZqCircle END------------\n";
}

void ZqCircle::Break(std::list<Link*>& links, std::list<CLoop*>& loops, const std::vector<double>& params) const {
    if (params.empty()) {
        loops.push_back(new ZqCircle(*this));
        return;
    }
    std::vector<double> values(params);
    std::sort(values.begin(), values.end());
    const double first = values.front();
    double prev = first;
    for (size_t i = 1; i < values.size(); ++i) {
        const double x = values[i];
        if (std::fabs(prev - x) > kLinearTolerance) {
            links.push_back(
                new ZqArc(ParToPoint(prev), centre_, ParToPoint(x), dir_, prev, 0, groupId_, elementType_, false));
        }
        prev = x;
    }
    const double last = values.back();
    if (std::fabs(first - last) > kLinearTolerance) {
        links.push_back(
            new ZqArc(ParToPoint(last), centre_, ParToPoint(first), dir_, last, 0, groupId_, elementType_, false));
    } else {
        // Broken at one point only: the whole turn, starting and ending there.
        const double a = ParToAngle(first);
        links.push_back(new ZqArc(centre_, radius_, a, a, dir_, first, 1, groupId_, elementType_, false));
    }
}

LinearObject* ZqCircle::Break_LinearObject(const std::vector<double>& params) const {
    if (params.empty()) {
        return new ZqCircle(*this);
    }
    std::list<Link*> pieces;
    std::list<CLoop*> loops;
    Break(pieces, loops, params);
    for (CLoop* loop : loops) {
        delete loop;
    }
    PolyLink chain;
    for (Link* piece : pieces) {
        chain.AddLink(piece);
    }
    return chain.MakeLoop();
}

void ZqCircle::AddToList(std::list<SOLink*>&, std::list<ZqCircle*>& circles) const {
    circles.push_back(new ZqCircle(*this));
}

int ZqCircle::Intersect(const ZqArc& other, std::vector<double>& mine, std::vector<double>& others) const {
    return IntersectCircleArc(*this, other, mine, others);
}

int ZqCircle::Intersect(const ZqCircle& other, std::vector<double>& mine, std::vector<double>& others) const {
    return IntersectCircleCircle(*this, other, mine, others);
}

int ZqCircle::Intersect(const ZqLine& other, std::vector<double>& mine, std::vector<double>& others) const {
    return IntersectLineCircle(other, *this, others, mine);
}

int ZqCircle::Intersect(const LinearObject& other, std::vector<double>& mine, std::vector<double>& others) const {
    if (!DoBoundingRectsOverlap(other)) {
        return 0;
    }
    return other.Intersect(*this, others, mine);
}

void ZqCircle::TransformEntity(const Transformation* t) {
    centre_ = t->TransformCoeff(centre_);
    ReCalculateBoundingRect();
}

void ZqCircle::MirrorAboutX() {
    Change(Point2D(centre_.x, -centre_.y), radius_, dir_, t0_);
}

double ZqCircle::Area() const {
    return (dir_ == CCW ? 1 : -1) * kPi * radius_ * radius_;
}

double ZqCircle::Length() const {
    return kTwoPi * radius_;
}

void ZqCircle::GetGeometryLinksAtPar(SOLink*& before, SOLink*& after, double t) const {
    const double d = (t1_ - t0_) / 8;
    double from = t - d;
    if (std::fabs(t - t0_) < kLinearTolerance) {
        from = t1_ - d;
    } else if (d > t - t0_) {
        from = t0_;
    }
    double to = t + d;
    if (std::fabs(t1_ - t) < kLinearTolerance) {
        to = t0_ + d;
    } else if (d > t1_ - t) {
        to = t1_;
    }
    before = new ZqArc(ParToPoint(from), centre_, ParToPoint(t), dir_, from, 0, 0, ET_PLAIN, false);
    after = new ZqArc(ParToPoint(t), centre_, ParToPoint(to), dir_, t, 0, 0, ET_PLAIN, false);
}

CutType ZqCircle::GetCutTypeAtPar(double t, double lineAngle) const {
    SOLink* before = nullptr;
    SOLink* after = nullptr;
    GetGeometryLinksAtPar(before, after, t);
    const std::unique_ptr<SOLink> b(before);
    const std::unique_ptr<SOLink> a(after);
    return CutTypeAtVertex(b.get(), a.get(), lineAngle);
}

void ZqCircle::FillIntersectionInfo(ZqLine* line, std::list<IntersectionInfo*>& records, ElementType type) const {
    std::vector<double> mine;
    std::vector<double> others;
    Intersect(*line, mine, others);
    (void)SortParameterPairs(mine, others); // both vectors grow together, so the sizes always agree
    for (size_t i = 0; i < mine.size(); ++i) {
        const CutType cut = GetCutTypeAtPar(mine[i], line->AngleAtStart());
        records.push_back(new IntersectionInfo(others[i], groupId_, cut, mine[i], type));
    }
}

void ZqCircle::BreakCircleAsLines(std::list<ZqLine*>& lines, double step) const {
    int n = static_cast<int>(kShortTwoPi * radius_ / step);
    n = std::clamp(n, 6, 24);
    const double delta = kShortTwoPi / n;
    double a = -kPi;
    for (int i = 0; i < n; ++i) {
        double b = a + delta;
        if (b > kPi) {
            b -= kShortTwoPi;
        }
        lines.push_back(new ZqLine(Point2D(centre_.x + radius_ * std::cos(a), centre_.y - radius_ * std::sin(a)),
                                   Point2D(centre_.x + radius_ * std::cos(b), centre_.y - radius_ * std::sin(b)), 0,
                                   groupId_, elementType_));
        a = b;
    }
}

void ZqCircle::DrawCircleInDrawingDoc(int layer) const {
    (void)DrawCirleInDoc(centre_.x, centre_.y, radius_, layer); // the primitive reports its own failure
}

void ZqCircle::RawReadFromBuffer(const char* buffer, long& offset) {
    double v[3];
    for (int i = 0; i < 3; ++i) {
        v[i] = zrl::core::LoadLittleEndian<double>(reinterpret_cast<const std::uint8_t*>(buffer + offset + 8 * i));
    }
    centre_ = Point2D(v[0], v[1]);
    radius_ = v[2];
    offset += 24;
    ReCalculateBoundingRect();
}

} // namespace flat
