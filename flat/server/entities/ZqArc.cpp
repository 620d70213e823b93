#include "flat/server/entities/ZqArc.h"

#include "flat/server/draw/DrawPrimitives.h"
#include "flat/server/entities/ZqCircle.h"
#include "flat/server/entities/ZqLine.h"
#include "flat/server/geometry/FlatTolerances.h"
#include "flat/server/loops/PolyLink.h"
#include "flat/server/stdhole/CurveIntersections.h"

#include <algorithm>
#include <cmath>
#include <ostream>

namespace flat {

bool IsPointInDisc(const Point2D& centre, double radius, const Point2D& p) {
    return radius - centre.Distance(p) > -kLinearTolerance;
}

ZqArc::ZqArc(const Point2D& centre, double radius, double a, double b, LoopDir dir, double t0, int fullTurn, long group,
             ElementType type, bool intersection) {
    Change(centre, radius, a, b, dir, t0, fullTurn);
    groupId_ = group;
    elementType_ = type;
    intersection_ = intersection;
}

ZqArc::ZqArc(const Point2D& start, const Point2D& centre, const Point2D& end, LoopDir dir, double t0, int fullTurn,
             long group, ElementType type, bool intersection) {
    Change(start, centre, end, dir, t0, fullTurn);
    groupId_ = group;
    elementType_ = type;
    intersection_ = intersection;
}

void ZqArc::Change(const Point2D& start, const Point2D& centre, const Point2D& end, LoopDir dir, double t0,
                   int fullTurn) {
    dir_ = dir;
    start_ = start;
    end_ = end;
    centre_ = centre;
    radius_ = centre.Distance(start);
    ccwStart_ = std::atan2(start.y - centre.y, start.x - centre.x);
    ccwEnd_ = std::atan2(end.y - centre.y, end.x - centre.x);
    if (dir == CW) {
        std::swap(ccwStart_, ccwEnd_);
    }
    FinishConstruction(t0, fullTurn);
}

void ZqArc::Change(const Point2D& centre, double radius, double a, double b, LoopDir dir, double t0, int fullTurn) {
    dir_ = dir;
    centre_ = centre;
    radius_ = radius;
    ccwStart_ = dir == CCW ? a : b;
    ccwEnd_ = dir == CCW ? b : a;
    start_ = centre + Point2D(std::cos(a), std::sin(a)) * radius;
    end_ = centre + Point2D(std::cos(b), std::sin(b)) * radius;
    FinishConstruction(t0, fullTurn);
}

void ZqArc::FinishConstruction(double t0, int fullTurn) {
    double g = ccwStart_ > kHalfPi ? ccwStart_ - 3 * kHalfPi : ccwStart_ + kHalfPi;
    double h = ccwEnd_ < -kHalfPi ? ccwEnd_ + 3 * kHalfPi : ccwEnd_ - kHalfPi;
    if (std::fabs(g + kPi) < kLinearTolerance) {
        g = kPi;
    }
    if (std::fabs(h + kPi) < kLinearTolerance) {
        h = kPi;
    }
    angleStart_ = dir_ == CCW ? g : h;
    angleEnd_ = dir_ == CCW ? h : g;
    t0_ = t0;
    t1_ = t0 + radius_ * CcwSweep(ccwStart_, ccwEnd_);
    ReCalculateBoundingRect();
    if (fullTurn != 0 && std::fabs(t1_ - t0_) < kLinearTolerance) {
        t0_ = 0;
        t1_ = kTwoPi * radius_;
    }
}

void ZqArc::SetDirection(LoopDir dir) {
    if (dir != dir_) {
        Flip();
    }
}

double ZqArc::ParToAngle(double t) const {
    const double d = (t - t0_) / radius_;
    return WrapAngle(dir_ == CCW ? ccwStart_ + d : ccwEnd_ - d);
}

double ZqArc::AngleToPar(double x) const {
    if (std::fabs(x - ccwStart_) < kLinearTolerance) {
        return dir_ == CCW ? t0_ : t1_;
    }
    return dir_ == CCW ? t0_ + radius_ * CcwSweep(ccwStart_, x) : t0_ + radius_ * CcwSweep(x, ccwEnd_);
}

double ZqArc::ParOfNearestPoint(const Point2D& p) const {
    return AngleToPar(std::atan2(p.y - centre_.y, p.x - centre_.x));
}

double ZqArc::CircleParToArcPar(double u) const {
    const double v = u - kPi * radius_;
    if (std::fabs(v - ccwStart_ * radius_) < kLinearTolerance) {
        return dir_ == CCW ? t0_ : t1_;
    }
    if (std::fabs(v - ccwEnd_ * radius_) < kLinearTolerance) {
        return dir_ == CCW ? t1_ : t0_;
    }
    const double f = kShortTwoPi * radius_;
    auto sweep = [f](double p, double q) {
        double d = q - p;
        if (d > f) {
            d -= f;
        }
        if (d < 0) {
            d += f;
        }
        return d;
    };
    return dir_ == CCW ? t0_ + sweep(ccwStart_ * radius_, v) : t0_ + sweep(v, ccwEnd_ * radius_);
}

Point2D ZqArc::ParToPointRaw(double t) const {
    const double a = ParToAngle(t);
    return centre_ + Point2D(std::cos(a), std::sin(a)) * radius_;
}

int ZqArc::ParToPoint(double t, Point2D& p) const {
    if (!IsParameterWithinRange(t)) {
        return 0;
    }
    p = ParToPointRaw(t);
    return 1;
}

int ZqArc::PointToPar(const Point2D& p, double& t) const {
    if (std::fabs(p.Distance(centre_) - radius_) > kLinearTolerance) {
        return 0;
    }
    t = ParOfNearestPoint(p);
    return IsParameterWithinRange(t);
}

int ZqArc::IsPointPresent(const Point2D& p) const {
    return (std::fabs(p.Distance(centre_) - radius_) <= kLinearTolerance &&
            IsParameterWithinRange(ParOfNearestPoint(p)))
               ? 1
               : 0;
}

int ZqArc::TangentsAtPar(double t, double& dir, double&) const {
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

void ZqArc::ReCalculateBoundingRect() {
    boundingRect_ = Rect2D(start_, start_);
    boundingRect_ += end_;
    double delta = ccwEnd_ - ccwStart_;
    if (delta < 0) {
        delta += kTwoPi;
    }
    const int n = static_cast<int>(delta / 0.01) + 1;
    for (int i = 0; i < n; ++i) {
        double a = dir_ == CCW ? ccwStart_ + i * 0.01 : ccwStart_ + delta - i * 0.01;
        if (a > kPi) {
            a -= kTwoPi;
        }
        if (a < -kPi) {
            a += kTwoPi;
        }
        boundingRect_ += centre_ + Point2D(std::cos(a), std::sin(a)) * radius_;
    }
}

void ZqArc::Shift(const Point2D& v) {
    centre_ += v;
    start_ += v;
    end_ += v;
    boundingRect_.ShiftRect(v);
}

void ZqArc::Scale(const TMatrix2D& m) {
    const Point2D c = m.TransformPoint(centre_);
    const double r = m.TransformVector(Point2D(radius_, 0)).x;
    const double a = dir_ == CCW ? ccwStart_ : ccwEnd_;
    const double b = dir_ == CCW ? ccwEnd_ : ccwStart_;
    Change(c, r, a, b, dir_, t0_, 0);
}

void ZqArc::LogOut(std::ostream& os) const {
    os << "--------ZqArc START---------\n";
    os << "Start Point :(" << start_.x << "," << start_.y << ")\n";
    os << "End Point :(" << end_.x << "," << end_.y << ")\n";
    os << "Center Point :(" << centre_.x << "," << centre_.y << ")\n";
    os << (dir_ == CCW ? "dir = CCW\n" : "dir = CW\n");
    os << "Radius = " << radius_ << std::endl;
    os << "--------ZqArc END------------\n";
}

void ZqArc::Break(std::list<Link*>& links, std::list<CLoop*>& loops, const std::vector<double>& params) const {
    if (params.empty() && t1_ - t0_ > 0 && end_ == start_) {
        // A closed arc is reported as the full circle it covers.
        loops.push_back(new ZqCircle(centre_, radius_, dir_, t0_, groupId_, elementType_, false));
        return;
    }
    std::vector<double> values(params);
    values.push_back(t1_);
    std::sort(values.begin(), values.end());
    double prev = t0_;
    for (double x : values) {
        if (std::fabs(prev - x) > kLinearTolerance) {
            links.push_back(new ZqArc(ParToPointRaw(prev), centre_, ParToPointRaw(x), dir_, prev, 0, groupId_,
                                      elementType_, false));
        }
        prev = x;
    }
}

LinearObject* ZqArc::Break_LinearObject(const std::vector<double>& params) const {
    if (params.empty()) {
        return new ZqArc(*this);
    }
    std::list<Link*> pieces;
    std::list<CLoop*> loops;
    Break(pieces, loops, params);
    for (CLoop* loop : loops) {
        delete loop;
    }
    auto* chain = new PolyLink();
    for (Link* piece : pieces) {
        chain->AddLink(piece);
    }
    if (chain->StartPoint() == end_) {
        chain->Flip();
    }
    chain->SetInitialParameter(t0_);
    return chain;
}

void ZqArc::AddToList(std::list<SOLink*>& links, std::list<ZqCircle*>&) const {
    links.push_back(new ZqArc(*this));
}

int ZqArc::Intersect(const ZqArc& other, std::vector<double>& mine, std::vector<double>& others) const {
    return IntersectArcArc(*this, other, mine, others);
}

int ZqArc::Intersect(const ZqCircle& other, std::vector<double>& mine, std::vector<double>& others) const {
    return IntersectCircleArc(other, *this, others, mine);
}

int ZqArc::Intersect(const ZqLine& other, std::vector<double>& mine, std::vector<double>& others) const {
    return IntersectLineArc(other, *this, others, mine);
}

int ZqArc::Intersect(const LinearObject& other, std::vector<double>& mine, std::vector<double>& others) const {
    if (!DoBoundingRectsOverlap(other)) {
        return 0;
    }
    return other.Intersect(*this, others, mine);
}

void ZqArc::TransformEntity(const Transformation* t) {
    const Point2D s = t->TransformCoeff(start_);
    const Point2D e = t->TransformCoeff(end_);
    const Point2D c = t->TransformCoeff(centre_);
    const Point2D m = t->TransformCoeff(MidPoint());
    Change(s, c, e, dir_, 0, 0);
    if (!IsPointPresent(m)) {
        Change(e, c, s, dir_, 0, 0);
    }
}

void ZqArc::TransformEntity(const TMatrix2D& mat) {
    const Point2D s = mat.TransformPoint(start_);
    const Point2D e = mat.TransformPoint(end_);
    const Point2D c = mat.TransformPoint(centre_);
    const Point2D m = mat.TransformPoint(MidPoint());
    Change(s, c, e, CCW, 0, 0);
    if (!IsPointPresent(m)) {
        Change(e, c, s, CCW, 0, 0);
    }
}

void ZqArc::MirrorAboutX() {
    const double a = dir_ == CCW ? ccwStart_ : ccwEnd_;
    const double b = dir_ == CCW ? ccwEnd_ : ccwStart_;
    Change(Point2D(centre_.x, -centre_.y), radius_, -b, -a, dir_, t0_, 0);
}

Link* ZqArc::GetGeometryAtStart() const {
    if (t1_ - t0_ < 1) {
        return new ZqArc(*this);
    }
    return new ZqArc(start_, centre_, ParToPointRaw(t0_ + 1), dir_, t0_, 0, 0, ET_PLAIN, false);
}

Link* ZqArc::GetGeometryAtEnd() const {
    if (t1_ - t0_ < 1) {
        return new ZqArc(*this);
    }
    return new ZqArc(ParToPointRaw(t1_ - 1), centre_, end_, dir_, t1_ - 1, 0, 0, ET_PLAIN, false);
}

void ZqArc::Flip() {
    std::swap(start_, end_);
    std::swap(angleStart_, angleEnd_);
    dir_ = dir_ == CCW ? CW : CCW;
}

double ZqArc::SweepAngle(const Point2D& p) const {
    double first = 0;
    double second = 0;
    const bool atStart = p == start_;
    const bool atEnd = !atStart && p == end_;
    if (atStart) {
        first = angleStart_;
        second = std::atan2(end_.y - p.y, end_.x - p.x);
    } else if (atEnd) {
        first = std::atan2(start_.y - p.y, start_.x - p.x);
        second = angleEnd_;
    } else {
        first = std::atan2(start_.y - p.y, start_.x - p.x);
        second = std::atan2(end_.y - p.y, end_.x - p.x);
    }
    const double a = second - first;
    if (IsPointInDisc(centre_, radius_, p) && !atStart && !atEnd) {
        if (dir_ == CW) {
            return a > 0 ? a - kTwoPi : a;
        }
        return a < 0 ? a + kTwoPi : a;
    }
    double r = a;
    if (r > kPi) {
        r -= kTwoPi;
    }
    if (r < -kPi) {
        r += kTwoPi;
    }
    return r;
}

double ZqArc::D2AtVertex(const Point2D& p) const {
    if (p == start_) {
        return D2AtStart();
    }
    if (p == end_) {
        return D2AtEnd();
    }
    return 0.0;
}

void ZqArc::AddToListOfLinesAndArcs(std::list<ZqLine*>&, std::list<ZqArc*>& arcs, std::list<Nurbs*>&) const {
    arcs.push_back(new ZqArc(*this));
}

void ZqArc::OutPut(std::ostream& os) const {
    os << "A"
       << "S(" << centre_.x << "," << centre_.y << ")\t" << ccwStart_ * 180 / kPi << "   " << ccwEnd_ * 180 / kPi
       << "\n";
}

int ZqArc::BreakAtParameter(double t, SOLink*& first, SOLink*& second) const {
    if (!IsParameterWithinRange(t)) {
        return 0;
    }
    if (std::fabs(t - t0_) < kLinearTolerance || std::fabs(t - t1_) < kLinearTolerance) {
        first = new ZqArc(*this);
        return 1;
    }
    const Point2D p = ParToPointRaw(t);
    first = new ZqArc(start_, centre_, p, dir_, t0_, 0, groupId_, elementType_, false);
    second = new ZqArc(p, centre_, end_, dir_, t, 0, groupId_, elementType_, false);
    return 2;
}

SOLink* ZqArc::MergeConnectedLinks(const SOLink* next, int keepIds) const {
    const auto* arc = dynamic_cast<const ZqArc*>(next);
    if (arc == nullptr || groupId_ != arc->groupId_ || elementType_ != arc->elementType_ ||
        std::fabs(radius_ - arc->radius_) >= kLinearTolerance || !(centre_ == arc->centre_) || !(end_ == arc->start_) ||
        (start_ == arc->end_)) {
        return nullptr;
    }
    auto* merged = new ZqArc(start_, centre_, arc->end_, dir_, t0_, 0, groupId_, elementType_, false);
    if (keepIds != 0) {
        merged->id_ = id_;
        merged->groupId_ = groupId_;
    }
    return merged;
}

int ZqArc::IsGeometrySameAtStart(const SOLink* other) const {
    const auto* arc = dynamic_cast<const ZqArc*>(other);
    return (arc != nullptr && start_ == arc->start_ && centre_ == arc->centre_ &&
            IsSameAngle(angleStart_, arc->angleStart_))
               ? 1
               : 0;
}

int ZqArc::IsGeometrySameAtEnd(const SOLink* other) const {
    const auto* arc = dynamic_cast<const ZqArc*>(other);
    return (arc != nullptr && end_ == arc->end_ && centre_ == arc->centre_ && IsSameAngle(angleEnd_, arc->angleEnd_))
               ? 1
               : 0;
}

bool ZqArc::AreArcsEqual(ZqArc* other, bool withHole) const {
    if (other->start_ == end_) {
        other->Flip();
    }
    const bool same =
        other->start_ == start_ && other->end_ == end_ && other->centre_ == centre_ && other->dir_ == dir_;
    return same && (!withHole || other->hole_ == hole_);
}

void ZqArc::ReParameterizeFromAngleParPair(double a, double u, const Point2D& p) {
    const double c = dir_ == CW ? CcwSweep(a, ccwEnd_) : CcwSweep(ccwStart_, a);
    SetInitialParameter(IsPointPresent(p) ? u - c * radius_ : u + c * radius_);
}

void ZqArc::BreakArcAsLines(std::list<ZqLine*>& lines, double step) const {
    const int n = static_cast<int>((t1_ - t0_) / step);
    double cur = t0_;
    for (int i = 0; i < n; ++i) {
        const double next = cur + step;
        lines.push_back(new ZqLine(ParToPointRaw(cur), ParToPointRaw(next), cur, groupId_, elementType_));
        cur = next;
    }
    if (t1_ - cur > kLinearTolerance) {
        lines.push_back(new ZqLine(ParToPointRaw(cur), ParToPointRaw(t1_), cur, groupId_, elementType_));
    }
}

void ZqArc::ExtendArc(const ZqLine& line, ZqArc*& result) const {
    const double theta = line.AngleAtStart();
    const double a1 = CcwSweep(theta, -kHalfPi);
    const double a2 = CcwSweep(theta, kHalfPi);
    const double phi = ParToAngle(t0_);
    for (int fullTurn = 0; fullTurn < 2; ++fullTurn) {
        result = new ZqArc(centre_, radius_, a1, a2, CCW, 0, fullTurn, 0, ET_PLAIN, false);
        result->SetDirection(dir_);
        result->ReParameterizeFromAngleParPair(phi, t0_, start_);
        if (result->IsAnglePresent(phi) || fullTurn == 1) {
            return;
        }
        delete result;
    }
}

void ZqArc::DrawArcInDrawingDoc(int layer) const {
    const Point2D& ccwFirst = dir_ == CCW ? start_ : end_;
    const Point2D& ccwSecond = dir_ == CCW ? end_ : start_;
    (void)DrawArcInDoc(centre_.x, centre_.y, ccwFirst.x, ccwFirst.y, ccwSecond.x, ccwSecond.y,
                       layer); // the primitive reports its own failure
}

} // namespace flat
