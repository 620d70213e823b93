#include "flat/server/part/HoleRecognisers.h"

#include "flat/server/loops/PolyLink.h"
#include "flat/server/stdhole/HoleShapes.h"

#include <cmath>
#include <memory>
#include <vector>

namespace flat {

namespace {
struct Members {
    std::vector<const ZqLine*> lines;
    std::vector<const ZqArc*> arcs;
    std::vector<const Link*> all;
};

bool Collect(const CLoop* loop, Members& m) {
    const auto* poly = dynamic_cast<const PolyLoop*>(loop);
    if (poly == nullptr) {
        return false;
    }
    for (const Link* link : poly->Members()) {
        m.all.push_back(link);
        if (const auto* line = dynamic_cast<const ZqLine*>(link)) {
            m.lines.push_back(line);
        } else if (const auto* arc = dynamic_cast<const ZqArc*>(link)) {
            m.arcs.push_back(arc);
        }
    }
    return true;
}

bool TooLarge(double size, const double* limit) {
    return size - *limit > kLinearTolerance;
}

// The direction of a side brought into [0, pi).
double SideAngle(double a) {
    while (a < 0) {
        a += kPi;
    }
    while (a >= kPi - kLinearTolerance) {
        a -= kPi;
    }
    return std::fabs(a) < kLinearTolerance ? 0.0 : a;
}

Point2D Mid(const Point2D& a, const Point2D& b) {
    return (a + b) * 0.5;
}

bool Finish(HolePattern*& out, std::unique_ptr<StdHole> hole, const Point2D& centre) {
    out = new HoleSingle(centre, hole.get(), 1.0);
    return true;
}
} // namespace

bool MakeCircleHolePattern(HolePattern*& out, const CLoop* loop, const double* limit) {
    const auto* circle = dynamic_cast<const ZqCircle*>(loop);
    if (circle == nullptr || circle->GetRadius() - *limit / 2 > kLinearTolerance) {
        return false;
    }
    return Finish(out, std::make_unique<HoleCircle>(circle->GetCenter(), circle->GetRadius()), circle->GetCenter());
}

bool MakeSquareHolePattern(HolePattern*& out, const CLoop* loop, const double* limit) {
    Members m;
    if (!Collect(loop, m) || m.lines.size() != 4) {
        return false;
    }
    const double side = m.lines[0]->ParameterLength();
    if (TooLarge(side, limit)) {
        return false;
    }
    double angle = SideAngle(m.lines[0]->AngleAtStart());
    if (std::fabs(angle - kHalfPi) < kLinearTolerance) {
        angle = 0.0;
    }
    const Point2D centre = Mid(m.lines[0]->StartPoint(), m.lines[1]->EndPoint());
    return Finish(out, std::make_unique<HoleSquare>(centre, side, angle), centre);
}

bool MakeRectangleHolePattern(HolePattern*& out, const CLoop* loop, const double* limit) {
    Members m;
    if (!Collect(loop, m) || m.lines.size() != 4) {
        return false;
    }
    const ZqLine* longer = m.lines[0]->ParameterLength() >= m.lines[1]->ParameterLength() ? m.lines[0] : m.lines[1];
    const ZqLine* shorter = longer == m.lines[0] ? m.lines[1] : m.lines[0];
    if (TooLarge(longer->ParameterLength(), limit)) {
        return false;
    }
    const Point2D centre = Mid(m.lines[0]->StartPoint(), m.lines[1]->EndPoint());
    return Finish(out,
                  std::make_unique<HoleRectangle>(centre, longer->ParameterLength(), shorter->ParameterLength(),
                                                  SideAngle(longer->AngleAtStart())),
                  centre);
}

bool MakeObroundHolePattern(HolePattern*& out, const CLoop* loop, const double* limit) {
    Members m;
    if (!Collect(loop, m) || m.lines.size() != 2 || m.arcs.size() != 2) {
        return false;
    }
    const double r = m.arcs[0]->GetRadius();
    const double overall = m.lines[0]->ParameterLength() + 2 * r;
    if (TooLarge(overall, limit)) {
        return false;
    }
    const Point2D centre = Mid(m.arcs[0]->GetCenter(), m.arcs[1]->GetCenter());
    return Finish(out, std::make_unique<HoleEllipse>(centre, overall, 2 * r, SideAngle(m.lines[0]->AngleAtStart())),
                  centre);
}

bool MakeSingleDHolePattern(HolePattern*& out, const CLoop* loop, const double* limit) {
    Members m;
    if (!Collect(loop, m) || m.lines.size() != 1 || m.arcs.size() != 1) {
        return false;
    }
    const double r = m.arcs[0]->GetRadius();
    if (TooLarge(2 * r, limit)) {
        return false;
    }
    const Point2D c = m.arcs[0]->GetCenter();
    const double angle = m.lines[0]->AngleAtStart();
    const Point2D normal(-std::sin(angle), std::cos(angle));
    const Point2D v = m.lines[0]->StartPoint() - c;
    const double e = v.x * normal.x + v.y * normal.y;
    return Finish(out, std::make_unique<HoleSingleD>(c, r + e, 2 * r, angle), c);
}

bool MakeDoubleDHolePattern(HolePattern*& out, const CLoop* loop, const double* limit) {
    Members m;
    if (!Collect(loop, m) || m.lines.size() != 2 || m.arcs.size() != 2) {
        return false;
    }
    const double r = m.arcs[0]->GetRadius();
    if (TooLarge(2 * r, limit)) {
        return false;
    }
    const Point2D c = m.arcs[0]->GetCenter();
    const double angle = m.lines[0]->AngleAtStart();
    const Point2D normal(-std::sin(angle), std::cos(angle));
    const Point2D v = m.lines[0]->StartPoint() - m.lines[1]->StartPoint();
    const double flat = std::fabs(v.x * normal.x + v.y * normal.y);
    return Finish(out, std::make_unique<HoleDoubleD>(c, 2 * r, flat, SideAngle(angle)), c);
}

bool MakeCornerHolePattern(HolePattern*& out, const CLoop* loop, const double* limit) {
    Members m;
    if (!Collect(loop, m) || m.lines.size() != 4 || m.arcs.size() != 4) {
        return false;
    }
    const double r = m.arcs[0]->GetRadius();
    const double length = m.lines[0]->ParameterLength();
    const double width = m.lines[1]->ParameterLength();
    if (TooLarge(length + 2 * r, limit)) {
        return false;
    }
    Point2D centre;
    for (const ZqArc* arc : m.arcs) {
        centre += arc->GetCenter() * 0.25;
    }
    return Finish(
        out,
        std::make_unique<HoleCorner>(centre, length + 2 * r, width + 2 * r, r, SideAngle(m.lines[0]->AngleAtStart())),
        centre);
}

HoleRecogniser RecogniserForShape(int code) {
    switch (code) {
    case 1:
        return MakeCircleHolePattern;
    case 2:
        return MakeSquareHolePattern;
    case 3:
        return MakeRectangleHolePattern;
    case 4:
        return MakeObroundHolePattern;
    case 5:
        return MakeSingleDHolePattern;
    case 6:
        return MakeDoubleDHolePattern;
    case 7:
        return MakeCornerHolePattern;
    default:
        return nullptr;
    }
}

} // namespace flat
