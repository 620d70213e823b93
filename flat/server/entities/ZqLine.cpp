#include "flat/server/entities/ZqLine.h"

#include "flat/server/draw/DrawPrimitives.h"
#include "flat/server/entities/ZqArc.h"
#include "flat/server/entities/ZqBendLine.h"
#include "flat/server/geometry/FlatTolerances.h"
#include "flat/server/loops/PolyLink.h"
#include "flat/server/stdhole/CurveIntersections.h"
#include "platform/core/LittleEndian.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <ostream>

namespace flat {

std::ostream& operator<<(std::ostream& os, const Point2D& p) {
    return os << " ("
              << " " << p.x << " " << p.y << " "
              << ") ";
}

ZqLine::ZqLine(const Point2D& start, const Point2D& end, double t0, long group, ElementType type) {
    Change(start, end, t0);
    groupId_ = group;
    elementType_ = type;
}

void ZqLine::Change(const Point2D& start, const Point2D& end, double t0) {
    start_ = start;
    end_ = end;
    angleStart_ = std::atan2(end.y - start.y, end.x - start.x);
    angleEnd_ = std::atan2(start.y - end.y, start.x - end.x);
    dir_ = Point2D(std::cos(angleStart_), std::sin(angleStart_));
    t0_ = t0;
    t1_ = t0 + start.Distance(end);
    ReCalculateBoundingRect();
}

void ZqLine::Change(double ta, double tb) {
    Change(ParToPointRaw(ta), ParToPointRaw(tb), std::min(ta, tb));
}

void ZqLine::ReCalculateBoundingRect() {
    boundingRect_.Change(Point2D(std::min(start_.x, end_.x), std::min(start_.y, end_.y)),
                         Point2D(std::max(start_.x, end_.x), std::max(start_.y, end_.y)));
}

void ZqLine::Shift(const Point2D& v) {
    start_ += v;
    end_ += v;
    boundingRect_.ShiftRect(v);
}

int ZqLine::ParToPoint(double t, Point2D& p) const {
    if (!IsParameterWithinRange(t)) {
        return 0;
    }
    p = ParToPointRaw(t);
    return 1;
}

double ZqLine::PointToPar(const Point2D& p) const {
    const double len2 = dir_.x * dir_.x + dir_.y * dir_.y;
    return ((p.x - start_.x) * dir_.x + (p.y - start_.y) * dir_.y) / len2 + t0_;
}

int ZqLine::PointToPar(const Point2D& p, double& t) const {
    t = PointToPar(p);
    return (IsParameterWithinRange(t) && p.Distance(ParToPointRaw(t)) <= kLinearTolerance) ? 1 : 0;
}

void ZqLine::Scale(const TMatrix2D& m) {
    Change(m.TransformPoint(start_), m.TransformPoint(end_), t0_);
}

void ZqLine::LogOut(std::ostream& os) const {
    os << "LINE ID= " << static_cast<long>(id_) << " SP= " << start_ << " EP= " << end_ << "\n";
}

int ZqLine::IsPointPresent(const Point2D& p) const {
    const double t = PointToPar(p);
    return (IsParameterWithinRange(t) && ParToPointRaw(t) == p) ? 1 : 0;
}

int ZqLine::TangentsAtPar(double t, double& a1, double&) const {
    if (!IsParameterWithinRange(t)) {
        return 0;
    }
    a1 = angleStart_;
    return 1;
}

void ZqLine::Break(std::list<Link*>& links, std::list<CLoop*>&, const std::vector<double>& params) const {
    std::vector<double> values(params);
    values.push_back(t1_);
    std::sort(values.begin(), values.end());
    double prev = t0_;
    for (double b : values) {
        if (std::fabs(prev - b) > kLinearTolerance) {
            links.push_back(new ZqLine(ParToPointRaw(prev), ParToPointRaw(b), prev, groupId_, elementType_));
        }
        prev = b;
    }
}

LinearObject* ZqLine::Break_LinearObject(const std::vector<double>& params) const {
    if (params.empty()) {
        return new ZqLine(*this);
    }
    std::list<Link*> pieces;
    std::list<CLoop*> loops;
    Break(pieces, loops, params);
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

void ZqLine::AddToList(std::list<SOLink*>& links, std::list<ZqCircle*>&) const {
    links.push_back(new ZqLine(*this));
}

int ZqLine::Intersect(const ZqArc& other, std::vector<double>& mine, std::vector<double>& others) const {
    return IntersectLineArc(*this, other, mine, others);
}

int ZqLine::Intersect(const ZqCircle& other, std::vector<double>& mine, std::vector<double>& others) const {
    return IntersectLineCircle(*this, other, mine, others);
}

int ZqLine::Intersect(const ZqLine& other, std::vector<double>& mine, std::vector<double>& others) const {
    return IntersectLineLine(*this, other, mine, others);
}

int ZqLine::Intersect(const LinearObject& other, std::vector<double>& mine, std::vector<double>& others) const {
    if (!DoBoundingRectsOverlap(other)) {
        return 0;
    }
    return other.Intersect(*this, others, mine);
}

void ZqLine::TransformEntity(const Transformation* t) {
    Change(t->TransformCoeff(start_), t->TransformCoeff(end_), t0_);
    ReCalculateBoundingRect();
}

void ZqLine::MirrorAboutX() {
    Change(Point2D(start_.x, -start_.y), Point2D(end_.x, -end_.y), t0_);
}

Link* ZqLine::GetGeometryAtStart() const {
    if (t1_ - t0_ < 1) {
        return new ZqLine(*this);
    }
    return new ZqLine(start_, ParToPointRaw(t0_ + 1), 0, 0, ET_PLAIN);
}

Link* ZqLine::GetGeometryAtEnd() const {
    if (t1_ - t0_ < 1) {
        return new ZqLine(*this);
    }
    return new ZqLine(ParToPointRaw(t1_ - 1), end_, 0, 0, ET_PLAIN);
}

void ZqLine::Flip() {
    std::swap(start_, end_);
    std::swap(angleStart_, angleEnd_);
    dir_ = dir_ * -1.0;
}

double ZqLine::SweepAngle(const Point2D& q) const {
    if (q == start_ || q == end_) {
        return 0.0;
    }
    double a = std::atan2(end_.y - q.y, end_.x - q.x) - std::atan2(start_.y - q.y, start_.x - q.x);
    if (a > kPi) {
        a -= kTwoPi;
    }
    if (a < -kPi) {
        a += kTwoPi;
    }
    return a;
}

void ZqLine::AddToListOfLinesAndArcs(std::list<ZqLine*>& lines, std::list<ZqArc*>&, std::list<Nurbs*>&) const {
    lines.push_back(static_cast<ZqLine*>(Copy_ZqObject()));
}

void ZqLine::OutPut(std::ostream& os) const {
    os << "L" << start_.x << "  " << start_.y << "   " << end_.x << "  " << end_.y << "   " << t0_ << "   " << t1_
       << std::endl;
}

int ZqLine::BreakAtParameter(double t, SOLink*& first, SOLink*& second) const {
    if (!IsParameterWithinRange(t)) {
        return 0;
    }
    if (std::fabs(t - t0_) < kLinearTolerance || std::fabs(t - t1_) < kLinearTolerance) {
        first = new ZqLine(*this);
        return 1;
    }
    const Point2D p = ParToPointRaw(t);
    first = new ZqLine(start_, p, t0_, groupId_, elementType_);
    second = new ZqLine(p, end_, t, groupId_, elementType_);
    return 2;
}

namespace {
bool AreDirectionsParallel(const Point2D& d1, const Point2D& d2) {
    if (std::fabs(d1.x) < kLinearTolerance && std::fabs(d2.x) < kLinearTolerance) {
        return true;
    }
    if (std::fabs(d1.y) < kLinearTolerance && std::fabs(d2.y) < kLinearTolerance) {
        return true;
    }
    return std::fabs(d1.x * d2.y - d1.y * d2.x) < kLinearTolerance;
}
} // namespace

SOLink* ZqLine::MergeConnectedLinks(const SOLink* next, int reuse) const {
    if (dynamic_cast<const ZqBendLine*>(next) != nullptr) {
        return nullptr;
    }
    const auto* line = dynamic_cast<const ZqLine*>(next);
    if (line == nullptr || !AreDirectionsParallel(dir_, line->dir_) || !(end_ == line->start_)) {
        return nullptr;
    }
    if (reuse != 0) {
        auto* merged = static_cast<ZqLine*>(line->Copy_ZqObject());
        merged->Change(start_, line->end_, t0_);
        return merged;
    }
    return new ZqLine(start_, line->end_, t0_, 0, ET_PLAIN);
}

int ZqLine::IsGeometrySameAtStart(const SOLink* other) const {
    const auto* line = dynamic_cast<const ZqLine*>(other);
    return (line != nullptr && start_ == line->start_ && IsSameAngle(angleStart_, line->angleStart_)) ? 1 : 0;
}

int ZqLine::IsGeometrySameAtEnd(const SOLink* other) const {
    const auto* line = dynamic_cast<const ZqLine*>(other);
    return (line != nullptr && end_ == line->end_ && IsSameAngle(angleEnd_, line->angleEnd_)) ? 1 : 0;
}

void ZqLine::DrawLineInDrawingDoc(int lineType) const {
    (void)DrawLineInDoc(start_.x, start_.y, end_.x, end_.y, lineType); // the primitive reports its own failure
}

void ZqLine::RawReadFromBuffer(const char* buffer, long& offset) {
    double v[4];
    for (int i = 0; i < 4; ++i) {
        v[i] = zrl::core::LoadLittleEndian<double>(reinterpret_cast<const std::uint8_t*>(buffer + offset + 8 * i));
    }
    start_ = Point2D(v[0], v[1]);
    end_ = Point2D(v[2], v[3]);
    offset += 32;
    ReCalculateBoundingRect();
}

void ZqLine::ExtendToRect(const Rect2D& rect) {
    const double values[] = {PointToPar(rect[0]),
                             PointToPar(rect[1]),
                             PointToPar(Point2D(rect.Xmin(), rect.Ymax())),
                             PointToPar(Point2D(rect.Xmax(), rect.Ymin())),
                             t0_,
                             t1_};
    const double lo = *std::min_element(std::begin(values), std::end(values));
    const double hi = *std::max_element(std::begin(values), std::end(values));
    Change(ParToPointRaw(lo - 1), ParToPointRaw(hi + 1), lo - 1);
}

int ZqLine::IsOverlappingLink(const SOLink* other, const double& tol) const {
    double a = PointToPar(other->StartPoint());
    double b = PointToPar(other->EndPoint());
    if (a > b) {
        std::swap(a, b);
    }
    return (tol < std::min(t1_, b) - std::max(t0_, a)) ? 1 : 0;
}

int ZqLine::SideOfPoint(const Point2D& p) const {
    const Point2D f = ParToPointRaw(PointToPar(p));
    if (f == p) {
        return 0;
    }
    double d = angleStart_ - std::atan2(f.y - p.y, f.x - p.x);
    if (d < 0) {
        d += kShortTwoPi;
    } else if (d >= kShortTwoPi) {
        d -= kShortTwoPi;
    }
    return (d - kHalfPi < kLinearTolerance) ? 1 : -1;
}

int ZqLine::IsPerpendicular(const ZqLine* other) const {
    return std::fabs(std::fabs(angleStart_ - other->angleStart_) - kHalfPi) < kLinearTolerance ? 1 : 0;
}

void ZqLine::TransformByMatrix(const TMatrix2D& m) {
    Change(m.TransformPoint(start_), m.TransformPoint(end_), t0_);
    ReCalculateBoundingRect();
}

int ZqLine::IsSameLine(const SOLink* other, bool withHoleFlag) const {
    const bool same = (start_ == other->StartPoint() && end_ == other->EndPoint()) ||
                      (start_ == other->EndPoint() && end_ == other->StartPoint());
    if (!same) {
        return 0;
    }
    return (!withHoleFlag || hole_ == other->IsHoleEntity()) ? 1 : 0;
}

void ZqLine::SetToOverlap(const SOLink* a, const SOLink* b) {
    double a0 = PointToPar(a->StartPoint());
    double a1 = PointToPar(a->EndPoint());
    double b0 = PointToPar(b->StartPoint());
    double b1 = PointToPar(b->EndPoint());
    if (a0 > a1) {
        std::swap(a0, a1);
    }
    if (b0 > b1) {
        std::swap(b0, b1);
    }
    const double lo = std::max(a0, b0);
    const double hi = std::min(a1, b1);
    Change(ParToPointRaw(lo), ParToPointRaw(hi), lo);
}

bool ZqLine::IsCollinear(const ZqLine* other) const {
    if (std::fabs(dir_.x * other->dir_.y - dir_.y * other->dir_.x) > kLinearTolerance) {
        return false;
    }
    return ParToPointRaw(PointToPar(other->start_)) == other->start_;
}

} // namespace flat
