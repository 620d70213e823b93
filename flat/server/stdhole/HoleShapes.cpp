#include "flat/server/stdhole/HoleShapes.h"

#include "flat/server/entities/ZqCircle.h"
#include "flat/server/entities/ZqLine.h"
#include "flat/server/geometry/FlatTolerances.h"
#include "flat/server/loops/PolyLink.h"
#include "flat/server/part/NameText.h"

#include <cmath>
#include <cstring>
#include <memory>

namespace flat {

namespace {
// Turns p counter-clockwise by the angle about c.
Point2D Turned(const Point2D& c, double angle, double dx, double dy) {
    const double cs = std::cos(angle);
    const double sn = std::sin(angle);
    return Point2D(c.x + dx * cs - dy * sn, c.y + dx * sn + dy * cs);
}

// Collects the elements of one clockwise contour, laid end to end from parameter 0.
class ContourBuilder {
public:
    ContourBuilder& Line(const Point2D& a, const Point2D& b) {
        chain_.AddLink(new ZqLine(a, b, 0, 0, ET_PLAIN));
        return *this;
    }
    ContourBuilder& Arc(const Point2D& a, const Point2D& centre, const Point2D& b) {
        chain_.AddLink(new ZqArc(a, centre, b, CW, 0, 0, 0, ET_PLAIN, false));
        return *this;
    }
    PolyLoop* Loop() {
        auto* loop = new PolyLoop(chain_);
        loop->SetElementType(ET_BOUNDARY);
        return loop;
    }

private:
    PolyLink chain_;
};

// The clockwise rectangle of width w and height h about c, turned by the angle: up the left side first.
PolyLoop* RectangleLoop(const Point2D& c, double angle, double w, double h) {
    const Point2D bl = Turned(c, angle, -w / 2, -h / 2);
    const Point2D tl = Turned(c, angle, -w / 2, h / 2);
    const Point2D tr = Turned(c, angle, w / 2, h / 2);
    const Point2D br = Turned(c, angle, w / 2, -h / 2);
    return ContourBuilder().Line(bl, tl).Line(tl, tr).Line(tr, br).Line(br, bl).Loop();
}

ZqCircle* CircleLoop(const Point2D& c, double r) {
    return new ZqCircle(c, r, CW, 0, 0, ET_PLAIN, false);
}

double ReduceOnce(double value, double turn) {
    return value >= turn ? value - turn : value;
}
} // namespace

// ---- circle ---------------------------------------------------------------------------------------------

HoleCircle::HoleCircle(const Point2D& centre, double radius) : radius_(radius) {
    Build(centre);
}

void HoleCircle::Build(const Point2D& centre) {
    AddOuterLoop(CircleLoop(centre, radius_));
    AddMarkPoint(centre);
    ReParameterize(0);
    ReCalculateBoundingRect();
}

bool HoleCircle::IsSameHole(const StdHole* other) const {
    const auto* o = dynamic_cast<const HoleCircle*>(other);
    return o != nullptr && o->radius_ == radius_;
}

void HoleCircle::Scale(const TMatrix2D& m) {
    radius_ = m.TransformVector(Point2D(radius_, 0)).x;
    ScaleLoops(m);
}

void HoleCircle::RebuildStdHole(const Point2D& centre, double) {
    ClearLoops();
    ClearMarkPoints();
    Build(centre);
}

// ---- shapes with an angle --------------------------------------------------------------------------------

void AngledHole::Init(const Point2D& centre) {
    Build(centre);
    ReParameterize(0);
    ReCalculateBoundingRect();
}

bool AngledHole::IsSameHole(const StdHole* other) const {
    const auto* o = dynamic_cast<const AngledHole*>(other);
    return o != nullptr && o->GetHoleType() == GetHoleType() && o->sizeX_ == sizeX_ && o->sizeY_ == sizeY_ &&
           o->angle_ == angle_;
}

void AngledHole::Scale(const TMatrix2D& m) {
    sizeX_ = m.TransformVector(Point2D(sizeX_, 0)).x;
    sizeY_ = m.TransformVector(Point2D(sizeY_, 0)).x;
    ScaleLoops(m);
}

void AngledHole::TransformEntity(const Transformation* t) {
    StdHole::TransformEntity(t);
    if (const auto* ts = dynamic_cast<const TransformStdHole*>(t)) {
        angle_ += ReduceOnce(ts->GetAngle(), kTwoPi);
    }
}

void AngledHole::RebuildStdHole(const Point2D& centre, double deltaAngle) {
    ClearLoops();
    ClearMarkPoints();
    angle_ += deltaAngle;
    Init(centre);
}

HoleSquare::HoleSquare(const Point2D& centre, double size, double angle) : AngledHole(size, size, angle) {
    Init(centre);
}

void HoleSquare::Build(const Point2D& c) {
    AddOuterLoop(RectangleLoop(c, angle_, sizeX_, sizeX_));
    AddMarkPoint(c);
}

HoleRectangle::HoleRectangle(const Point2D& centre, double sizeX, double sizeY, double angle)
    : AngledHole(sizeX, sizeY, angle) {
    Init(centre);
}

void HoleRectangle::Build(const Point2D& c) {
    AddOuterLoop(RectangleLoop(c, angle_, sizeX_, sizeY_));
    AddMarkPoint(c);
}

HoleEllipse::HoleEllipse(const Point2D& centre, double sizeX, double sizeY, double angle)
    : AngledHole(sizeX, sizeY, angle) {
    Init(centre);
}

void HoleEllipse::Build(const Point2D& c) {
    const double s = (sizeX_ - sizeY_) / 2;
    const double h = sizeY_ / 2;
    const Point2D lt = Turned(c, angle_, -s, h);
    const Point2D rt = Turned(c, angle_, s, h);
    const Point2D rb = Turned(c, angle_, s, -h);
    const Point2D lb = Turned(c, angle_, -s, -h);
    const Point2D rc = Turned(c, angle_, s, 0);
    const Point2D lc = Turned(c, angle_, -s, 0);
    AddOuterLoop(ContourBuilder().Line(lt, rt).Arc(rt, rc, rb).Line(rb, lb).Arc(lb, lc, lt).Loop());
    AddMarkPoint(Point2D(c.x - s, c.y));
    AddMarkPoint(Point2D(c.x + s, c.y));
    AddMarkPoint(c);
}

HoleDoubleD::HoleDoubleD(const Point2D& centre, double diameter, double flatDistance, double angle)
    : AngledHole(diameter, flatDistance, angle) {
    Init(centre);
}

void HoleDoubleD::Build(const Point2D& c) {
    const double d = sizeX_;
    const double f = sizeY_;
    const double h = std::sqrt(d * d / 4 - f * f / 4);
    const Point2D tl = Turned(c, angle_, -h, f / 2);
    const Point2D tr = Turned(c, angle_, h, f / 2);
    const Point2D br = Turned(c, angle_, h, -f / 2);
    const Point2D bl = Turned(c, angle_, -h, -f / 2);
    AddOuterLoop(ContourBuilder().Line(tl, tr).Arc(tr, c, br).Line(br, bl).Arc(bl, c, tl).Loop());
    AddMarkPoint(c);
}

HoleSingleD::HoleSingleD(const Point2D& centre, double flatDistance, double diameter, double angle)
    : AngledHole(flatDistance, diameter, angle) {
    Init(centre);
}

void HoleSingleD::Build(const Point2D& c) {
    const double r = sizeY_ / 2;
    const double e = sizeX_ - r;
    const double h = std::sqrt(r * r - e * e);
    const Point2D l = Turned(c, angle_, -h, e);
    const Point2D rr = Turned(c, angle_, h, e);
    AddOuterLoop(ContourBuilder().Line(l, rr).Arc(rr, c, l).Loop());
    AddMarkPoint(c);
}

HoleCorner::HoleCorner(const Point2D& centre, double sizeX, double sizeY, double cornerRadius, double angle)
    : AngledHole(sizeX, sizeY, angle), radius_(cornerRadius) {
    Init(centre);
}

void HoleCorner::Build(const Point2D& c) {
    const double r = radius_;
    const double x0 = -sizeX_ / 2;
    const double x1 = sizeX_ / 2;
    const double y0 = -sizeY_ / 2;
    const double y1 = sizeY_ / 2;
    auto p = [&](double x, double y) { return Turned(c, angle_, x, y); };
    AddOuterLoop(ContourBuilder()
                     .Line(p(x0 + r, y1), p(x1 - r, y1))
                     .Arc(p(x1 - r, y1), p(x1 - r, y1 - r), p(x1, y1 - r))
                     .Line(p(x1, y1 - r), p(x1, y0 + r))
                     .Arc(p(x1, y0 + r), p(x1 - r, y0 + r), p(x1 - r, y0))
                     .Line(p(x1 - r, y0), p(x0 + r, y0))
                     .Arc(p(x0 + r, y0), p(x0 + r, y0 + r), p(x0, y0 + r))
                     .Line(p(x0, y0 + r), p(x0, y1 - r))
                     .Arc(p(x0, y1 - r), p(x0 + r, y1 - r), p(x0 + r, y1))
                     .Loop());
    AddMarkPoint(c);
}

bool HoleCorner::IsSameHole(const StdHole* other) const {
    const auto* o = dynamic_cast<const HoleCorner*>(other);
    return o != nullptr && o->radius_ == radius_ && o->sizeX_ == sizeX_ && o->angle_ == angle_ && o->sizeY_ == sizeY_;
}

void HoleCorner::Scale(const TMatrix2D& m) {
    radius_ = m.TransformVector(Point2D(radius_, 0)).x;
    AngledHole::Scale(m);
}

// ---- forming holes ---------------------------------------------------------------------------------------

FormingHole::FormingHole(const Point2D& centre, const FormingRecord& record, bool innerCircle)
    : record_(record), innerCircle_(innerCircle) {
    Build(centre);
}

void FormingHole::Build(const Point2D& centre) {
    AddOuterLoop(CircleLoop(centre, record_.outerRadius));
    if (innerCircle_) {
        AddInnerLoop(CircleLoop(centre, std::fabs(record_.outerRadius) / 4));
    }
    AddMarkPoint(centre);
    ReParameterize(0);
    ReCalculateBoundingRect();
}

bool FormingHole::IsSameHole(const StdHole* other) const {
    const auto* o = dynamic_cast<const FormingHole*>(other);
    if (o == nullptr || o->GetHoleType() != GetHoleType()) {
        return false;
    }
    const FormingRecord& a = record_;
    const FormingRecord& b = o->record_;
    return a.outerRadius == b.outerRadius && a.burringFlag == b.burringFlag && a.prepHoleFlag == b.prepHoleFlag &&
           a.innerDiameter == b.innerDiameter && a.height == b.height;
}

void FormingHole::Scale(const TMatrix2D& m) {
    auto f = [&](double v) { return m.TransformVector(Point2D(v, 0)).x; };
    record_.outerRadius = f(record_.outerRadius);
    record_.innerDiameter = f(record_.innerDiameter);
    record_.height = f(record_.height);
    record_.extraValue1 = f(record_.extraValue1);
    record_.extraValue2 = f(record_.extraValue2);
    record_.extraValue3 = f(record_.extraValue3);
    ScaleLoops(m);
}

void FormingHole::TransformEntity(const Transformation* t) {
    StdHole::TransformEntity(t);
    if (const auto* ts = dynamic_cast<const TransformStdHole*>(t)) {
        record_.angle += ReduceOnce(ts->GetAngle(), kTwoPi);
    }
}

void FormingHole::RebuildStdHole(const Point2D& centre, double) {
    // The centre punch keeps its contour where it is.
    if (!innerCircle_) {
        return;
    }
    ClearLoops();
    ClearMarkPoints();
    Build(centre);
}

HolePonch::HolePonch(const Point2D& centre, const FormingRecord& record) : FormingHole(centre, record, false) {
    SetBase(centre);
}

bool HolePonch::IsSameHole(const StdHole* other) const {
    const auto* o = dynamic_cast<const HolePonch*>(other);
    return o != nullptr && o->GetBase() == GetBase();
}

// ---- special and trim ------------------------------------------------------------------------------------

namespace {
PolyLoop* MarkerTriangle(const Point2D& c) {
    const Point2D top(c.x, c.y + 10);
    const Point2D right(c.x + 8.6, c.y - 5);
    const Point2D left(c.x - 8.6, c.y - 5);
    return ContourBuilder().Line(top, right).Line(right, left).Line(left, top).Loop();
}
} // namespace

HoleSpecial::HoleSpecial(const Point2D& centre, const char* name, double angleDegrees, int kind)
    : angle_(angleDegrees), kind_(kind) {
    CopyNameText(name_, sizeof name_, name);
    MarkingArmed() = 0;
    LastSpecialKind() = kind;
    AddOuterLoop(MarkerTriangle(centre));
    ReParameterize(0);
    ReCalculateBoundingRect();
    MarkingArmed() = 1;
}

bool HoleSpecial::IsSameHole(const StdHole* other) const {
    const auto* o = dynamic_cast<const HoleSpecial*>(other);
    return o != nullptr && o->kind_ == kind_ && o->angle_ == angle_ && std::strcmp(o->name_, name_) == 0;
}

void HoleSpecial::TransformEntity(const Transformation* t) {
    StdHole::TransformEntity(t);
    if (const auto* ts = dynamic_cast<const TransformStdHole*>(t)) {
        angle_ += ReduceOnce(ts->GetAngle() * kDegreesPerRadian, 360.0);
    }
}

HoleTrim::HoleTrim(const Point2D& centre, const char* name, double angleDegrees) : angle_(angleDegrees) {
    CopyNameText(name_, sizeof name_, name);
    AddOuterLoop(MarkerTriangle(centre));
    ReParameterize(0);
    ReCalculateBoundingRect();
}

bool HoleTrim::IsSameHole(const StdHole* other) const {
    const auto* o = dynamic_cast<const HoleTrim*>(other);
    return o != nullptr && o->angle_ == angle_ && std::strcmp(o->name_, name_) == 0;
}

void HoleTrim::RebuildStdHole(const Point2D& centre, double) {
    ClearLoops();
    ClearMarkPoints();
    AddOuterLoop(MarkerTriangle(centre));
    AddMarkPoint(centre);
    ReParameterize(0);
    ReCalculateBoundingRect();
}

} // namespace flat
