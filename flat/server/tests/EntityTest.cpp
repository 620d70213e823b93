// The flat-pattern entities: lines, arcs, circles, bend lines and NURBS curves, their parameters, cuts,
// merges, intersections, cut types and the primitives they draw with.
#include "flat/server/entities/Nurbs.h"
#include "flat/server/entities/ZqBendLine.h"
#include "flat/server/entities/ZqCircle.h"
#include "flat/server/geometry/FlatTolerances.h"
#include "flat/server/loops/CutType.h"
#include "flat/server/loops/PolyLink.h"
#include "flat/server/stdhole/CurveIntersections.h"
#include "flat/server/tests/support/DrawRecorder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <sstream>
#include <string>

namespace flat {
namespace {

constexpr double kTol = 1e-9;

template <class T> std::unique_ptr<T> Own(T* p) {
    return std::unique_ptr<T>(p);
}

TEST(EntityTest, LineParametersCutsAndMerges) {
    const ZqLine line(Point2D(0, 0), Point2D(3, 4), 2, 0, ET_PLAIN);
    EXPECT_DOUBLE_EQ(line.StartParameter(), 2);
    EXPECT_DOUBLE_EQ(line.EndParameter(), 7);
    EXPECT_NEAR(line.AngleAtEnd(), std::atan2(-4, -3), kTol);
    EXPECT_TRUE(line.ParToPoint(4.5) == Point2D(1.5, 2));
    EXPECT_NEAR(line.PointToPar(Point2D(3, 0)), 3.8, kTol);
    Point2D p(9, 9);
    EXPECT_EQ(line.ParToPoint(7.0000009, p), 1);
    p = Point2D(9, 9);
    EXPECT_EQ(line.ParToPoint(7.00001, p), 0);
    EXPECT_TRUE(p == Point2D(9, 9));

    const ZqLine ten(Point2D(0, 0), Point2D(10, 0), 0, 0, ET_PLAIN);
    std::list<Link*> pieces;
    std::list<CLoop*> loops;
    ten.Break(pieces, loops, {5, 5.0000005, 2});
    ASSERT_EQ(pieces.size(), 3u);
    const double expect[][2] = {{0, 2}, {2, 5}, {5.0000005, 10}};
    int i = 0;
    for (Link* piece : pieces) {
        EXPECT_NEAR(piece->StartParameter(), expect[i][0], kTol);
        EXPECT_NEAR(piece->EndParameter(), expect[i][1], kTol);
        delete piece;
        ++i;
    }
    SOLink* first = nullptr;
    SOLink* second = nullptr;
    EXPECT_EQ(ten.BreakAtParameter(5e-7, first, second), 1);
    delete first;
    EXPECT_EQ(ten.BreakAtParameter(4, first, second), 2);
    EXPECT_NEAR(first->EndParameter(), 4, kTol);
    EXPECT_NEAR(second->StartParameter(), 4, kTol);
    delete first;
    delete second;

    const ZqLine a(Point2D(0, 0), Point2D(5, 0), 0, 0, ET_PLAIN);
    const ZqLine b(Point2D(5, 0), Point2D(9, 0), 0, 0, ET_PLAIN);
    auto merged = Own(a.MergeConnectedLinks(&b, 0));
    ASSERT_NE(merged, nullptr);
    EXPECT_TRUE(merged->EndPoint() == Point2D(9, 0));
    const double tools[ZqBendLine::kToolValues] = {};
    const ZqBendLine bend(Point2D(5, 0), Point2D(9, 0), 90, 1, 1, ZqBendLine::LT_FRONT, 1, 1, 1, 1, 0,
                          ZqBendLine::IO_IN_IN, 0, 0, 0, 0, 0, 0, 0, tools);
    EXPECT_EQ(a.MergeConnectedLinks(&bend, 0), nullptr) << "bend lines are never merged";
    const ZqLine off(Point2D(5, 0.001), Point2D(9, 0), 0, 0, ET_PLAIN);
    EXPECT_EQ(a.MergeConnectedLinks(&off, 0), nullptr);

    EXPECT_NEAR(ZqLine(Point2D(0, 0), Point2D(1, 0), 0, 0, ET_PLAIN).SweepAngle(Point2D(0.5, 1)), 0.927295, 1e-6);
    EXPECT_EQ(ten.SideOfPoint(Point2D(5, 1)), 1);
    EXPECT_EQ(ten.SideOfPoint(Point2D(5, -1)), -1);
    EXPECT_EQ(ten.SideOfPoint(Point2D(5, 0.0001)), 0);

    std::ostringstream dump;
    ZqLine twelve(Point2D(0, 0), Point2D(10, 0), 0, 0, ET_PLAIN);
    twelve.SetID(12);
    twelve.LogOut(dump);
    EXPECT_EQ(dump.str(), "LINE ID= 12 SP=  ( 0 0 )  EP=  ( 10 0 ) \n");
}

// Arcs keep their angles counter-clockwise and are drawn from the end at the CCW start angle.
TEST(EntityTest, ArcsAreDrawnCounterClockwise) {
    const struct Case {
        const char* name;
        Point2D start, centre, end;
        LoopDir dir;
        Point2D drawnFrom, drawnTo;
        double length;
    } cases[] = {
        {"quarter, counter-clockwise", {10, 0}, {0, 0}, {0, 10}, CCW, {10, 0}, {0, 10}, 10 * kHalfPi},
        {"quarter, clockwise", {0, 10}, {0, 0}, {10, 0}, CW, {10, 0}, {0, 10}, 10 * kHalfPi},
        {"across the negative x axis, counter-clockwise",
         {-10, 1e-9},
         {0, 0},
         {0, -10},
         CCW,
         {-10, 0},
         {0, -10},
         10 * kHalfPi},
        {"three quarters, clockwise", {10, 0}, {0, 0}, {0, 10}, CW, {0, 10}, {10, 0}, 30 * kHalfPi},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::ClearRecordedCalls();
        const ZqArc arc(c.start, c.centre, c.end, c.dir, 0, 0, 0, ET_PLAIN, false);
        EXPECT_NEAR(arc.ParameterLength(), c.length, 1e-6);
        EXPECT_TRUE(arc.ParToPoint(arc.StartParameter()) == c.start);
        EXPECT_TRUE(arc.ParToPoint(arc.EndParameter()) == c.end);
        arc.DrawArcInDrawingDoc(3);
        const auto calls = testing::CallsNamed("DrawArcInDoc");
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].layer, 3);
        EXPECT_TRUE(Point2D(calls[0].args[2], calls[0].args[3]) == c.drawnFrom);
        EXPECT_TRUE(Point2D(calls[0].args[4], calls[0].args[5]) == c.drawnTo);
    }
}

TEST(EntityTest, ArcRulesAtTheEdges) {
    const ZqArc cw(Point2D(0, 5), Point2D(0, 0), Point2D(5, 0), CW, 0, 0, 0, ET_PLAIN, false);
    EXPECT_NEAR(cw.CCW_ArcStartAngle(), 0, kTol);
    EXPECT_NEAR(cw.CCW_ArcEndAngle(), kHalfPi, kTol);
    EXPECT_EQ(cw.AngleToPar(cw.CCW_ArcStartAngle() + 5e-7), cw.EndParameter());

    const ZqArc zero(Point2D(0, 0), 2, 1, 1, CCW, 7, 0, 0, ET_PLAIN, false);
    EXPECT_EQ(zero.ParameterLength(), 0);
    const ZqArc full(Point2D(0, 0), 2, 1, 1, CCW, 7, 1, 0, ET_PLAIN, false);
    EXPECT_EQ(full.StartParameter(), 0);
    EXPECT_NEAR(full.EndParameter(), kTwoPi * 2, kTol);

    ZqArc quarter(Point2D(0, 0), 3, 0, kHalfPi, CCW, 0, 0, 0, ET_PLAIN, false);
    double dir = 0;
    double unused = 0;
    ASSERT_EQ(quarter.TangentsAtPar(quarter.StartParameter(), dir, unused), 1);
    EXPECT_NEAR(dir, kHalfPi, kTol);
    quarter.MirrorAboutX();
    EXPECT_TRUE(quarter.StartPoint() == Point2D(0, -3));
    EXPECT_TRUE(quarter.EndPoint() == Point2D(3, 0));

    const ZqArc q1(Point2D(0, 0), 3, 0, kHalfPi, CCW, 0, 0, 0, ET_PLAIN, false);
    const ZqArc q2(Point2D(0, 0), 3, kHalfPi, kPi, CCW, 0, 0, 0, ET_PLAIN, false);
    auto half = Own(q1.MergeConnectedLinks(&q2, 0));
    ASSERT_NE(half, nullptr);
    EXPECT_NEAR(half->ParameterLength(), 3 * kPi, 1e-6);
    const ZqArc h1(Point2D(0, 0), 3, 0, kPi, CCW, 0, 0, 0, ET_PLAIN, false);
    const ZqArc h2(Point2D(0, 0), 3, kPi, 0, CCW, 0, 0, 0, ET_PLAIN, false);
    EXPECT_EQ(h1.MergeConnectedLinks(&h2, 0), nullptr) << "two half circles that close the turn stay apart";
    const ZqArc wider(Point2D(0, 0), 3.000001, kHalfPi, kPi, CCW, 0, 0, 0, ET_PLAIN, false);
    EXPECT_EQ(q1.MergeConnectedLinks(&wider, 0), nullptr);

    EXPECT_NEAR(h1.SweepAngle(Point2D(0, 0)), kPi, 1e-6);
    std::list<ZqLine*> lines;
    const ZqArc twelve(Point2D(0, 0), 12 / kHalfPi, 0, kHalfPi, CCW, 0, 0, 0, ET_PLAIN, false);
    twelve.BreakArcAsLines(lines, 5);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_NEAR(lines.back()->StartParameter(), 10, 1e-9);
    EXPECT_TRUE(lines.back()->EndPoint() == twelve.EndPoint());
    for (ZqLine* l : lines) {
        delete l;
    }
}

TEST(EntityTest, CircleParametersAndBreaks) {
    const ZqCircle ccw(Point2D(0, 0), 2, CCW, 0, 0, ET_PLAIN, false);
    EXPECT_TRUE(ccw.ParToPoint(0.0) == Point2D(-2, 0));
    EXPECT_NEAR(ccw.ParToAngle(0), -kPi, kTol);
    EXPECT_NEAR(ccw.AngleToPar(0), 2 * kPi, 1e-6);
    const ZqCircle cw(Point2D(0, 0), 2, CW, 0, 0, ET_PLAIN, false);
    EXPECT_NEAR(cw.AngleToPar(kHalfPi), kPi, 1e-6);
    EXPECT_NEAR(cw.Area(), -4 * kPi, kTol);
    EXPECT_EQ(ccw.PosOfPoint(Point2D(2.0000005, 0)), 0);
    EXPECT_EQ(ccw.PosOfPoint(Point2D(0, 0)), 1);

    std::list<Link*> pieces;
    std::list<CLoop*> loops;
    ccw.Break(pieces, loops, {1, 3});
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_TRUE(pieces.front()->StartPoint() == ccw.ParToPoint(1.0));
    EXPECT_TRUE(pieces.back()->EndPoint() == ccw.ParToPoint(1.0));
    for (Link* l : pieces) {
        delete l;
    }
    pieces.clear();
    ccw.Break(pieces, loops, {});
    EXPECT_TRUE(pieces.empty());
    ASSERT_EQ(loops.size(), 1u);
    delete loops.front();

    std::list<ZqLine*> lines;
    ZqCircle(Point2D(0, 0), 1, CCW, 0, 0, ET_PLAIN, false).BreakCircleAsLines(lines, 5);
    EXPECT_EQ(lines.size(), 6u);
    for (ZqLine* l : lines) {
        delete l;
    }
    lines.clear();
    ZqCircle(Point2D(0, 0), 1000, CCW, 0, 0, ET_PLAIN, false).BreakCircleAsLines(lines, 5);
    EXPECT_EQ(lines.size(), 24u);
    for (ZqLine* l : lines) {
        delete l;
    }
}

TEST(EntityTest, IntersectionsAppendPairwise) {
    const ZqLine line(Point2D(-5, 0), Point2D(5, 0), 0, 0, ET_PLAIN);
    const ZqCircle circle(Point2D(0, 0), 2, CCW, 0, 0, ET_PLAIN, false);
    std::vector<double> onLine{42};
    std::vector<double> onCircle{42};
    EXPECT_EQ(line.Intersect(static_cast<const LinearObject&>(circle), onLine, onCircle), 2);
    ASSERT_EQ(onLine.size(), 3u);
    EXPECT_NEAR(onLine[1], 3, kTol);
    EXPECT_NEAR(onLine[2], 7, kTol);
    EXPECT_NEAR(onCircle[1], circle.AngleToPar(kPi), 1e-6);

    const ZqCircle c1(Point2D(0, 0), 1, CCW, 0, 0, ET_PLAIN, false);
    const ZqCircle c2(Point2D(1, 0), 1, CCW, 0, 0, ET_PLAIN, false);
    std::vector<double> p1;
    std::vector<double> p2;
    ASSERT_EQ(c1.Intersect(c2, p1, p2), 2);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_TRUE(c1.ParToPoint(p1[i]) == c2.ParToPoint(p2[i])) << "entry " << i << " is one point";
    }
    const ZqCircle touching(Point2D(2, 0), 1, CCW, 0, 0, ET_PLAIN, false);
    p1.clear();
    p2.clear();
    EXPECT_EQ(c1.Intersect(touching, p1, p2), 1);

    const ZqLine over(Point2D(0, 0), Point2D(10, 0), 0, 0, ET_PLAIN);
    const ZqLine collinear(Point2D(5, 0), Point2D(15, 0), 0, 0, ET_PLAIN);
    p1.clear();
    p2.clear();
    EXPECT_EQ(over.Intersect(collinear, p1, p2), 0) << "collinear lines report no point";
    const ZqLine cross(Point2D(5, -5), Point2D(5, 5), 0, 0, ET_PLAIN);
    EXPECT_EQ(over.Intersect(static_cast<const LinearObject&>(cross), p1, p2), 1);
    EXPECT_NEAR(p1[0], 5, kTol);
    EXPECT_NEAR(p2[0], 5, kTol);

    const ZqArc quarter(Point2D(0, 0), 2, 0, kHalfPi, CCW, 0, 0, 0, ET_PLAIN, false);
    const ZqLine diagonal(Point2D(-3, -3), Point2D(3, 3), 0, 0, ET_PLAIN);
    p1.clear();
    p2.clear();
    EXPECT_EQ(diagonal.Intersect(static_cast<const LinearObject&>(quarter), p1, p2), 1)
        << "only one point is on the arc";
}

TEST(EntityTest, CutTypeAtALoopCorner) {
    const ZqLine before(Point2D(-1, 0), Point2D(0, 0), 0, 0, ET_PLAIN);
    const ZqLine after(Point2D(0, 0), Point2D(0, 1), 0, 0, ET_PLAIN);
    EXPECT_EQ(CutTypeAtVertex(&before, &after, 3 * kPi / 4), 1);
    EXPECT_EQ(CutTypeAtVertex(&before, &after, kPi / 4), 4);
    EXPECT_EQ(IsOppositeAngle(0.5, 0.5 - kPi), 1);
    EXPECT_DOUBLE_EQ(ReverseAngle(0), kPi);
}

TEST(EntityTest, NurbsDrawFromTheirEquationOrFallBackToPassPoints) {
    const std::vector<QelPosition> controls{{0, 0, 0}, {5, 5, 0}, {10, 0, 0}};
    const double pass[] = {0, 0, 5, 2.5, 10, 0};
    const struct Case {
        const char* name;
        bool withCurve;
        bool hostTakesEquation;
        size_t equationCalls;
        size_t passPointCalls;
    } cases[] = {
        {"exact curve taken", true, true, 1, 0},
        {"exact curve refused", true, false, 1, 1},
        {"no exact curve", false, true, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::ClearRecordedCalls();
        testing::SetSplineByEquationResult(c.hostTakesEquation);
        std::unique_ptr<Nurbs> nurbs;
        if (c.withCurve) {
            Nurbs* made = nullptr;
            auto* curve = new FreeCurve(3, 3, controls, {0, 0, 0, 1, 1, 1});
            curve->SetWeights({1, 0.5}); // one weight missing: it counts as 1
            ASSERT_TRUE(Nurbs::CreateNurbsFromPassPoints(curve, 3, pass, made));
            nurbs.reset(made);
        } else {
            std::list<Point2D> points{{0, 0}, {5, 2.5}, {10, 0}};
            nurbs = std::make_unique<Nurbs>(new PolyLink(points), nullptr, 0, false);
        }
        EXPECT_EQ(nurbs->NoOfLines(), 2);
        nurbs->DrawNurbInDrawingDoc(1);
        const auto eq = testing::CallsNamed("DrawNurbInDocByEqn");
        const auto pp = testing::CallsNamed("DrawNurbsInDocByPassPoints");
        ASSERT_EQ(eq.size(), c.equationCalls);
        ASSERT_EQ(pp.size(), c.passPointCalls);
        if (!eq.empty()) {
            // order, count, 6 knots, then x, y, z, w per control point in metres.
            EXPECT_EQ(eq[0].args[0], 3);
            EXPECT_NEAR(eq[0].args[8 + 4], 0.005, kTol);
            EXPECT_EQ(eq[0].args[8 + 11], 1.0);
        }
        if (!pp.empty()) {
            ASSERT_EQ(pp[0].args.size(), 9u);
            EXPECT_NEAR(pp[0].args[3], 0.005, kTol);
            EXPECT_NEAR(pp[0].args[4], 0.0025, kTol);
            EXPECT_EQ(pp[0].layer, 1);
        }
    }
    testing::SetSplineByEquationResult(true);
}

TEST(EntityTest, NurbsBreakAndCompare) {
    const std::vector<QelPosition> controls{{0, 0, 0}, {5, 5, 0}, {10, 0, 0}};
    const double pass[] = {0, 0, 5, 2.5, 10, 0};
    Nurbs* a = nullptr;
    Nurbs* b = nullptr;
    ASSERT_TRUE(Nurbs::CreateNurbsFromPassPoints(new FreeCurve(3, 3, controls, {0, 0, 0, 1, 1, 1}), 3, pass, a));
    auto moved = controls;
    moved[1].y += 0.00019; // within the 2e-4 of the comparison
    ASSERT_TRUE(Nurbs::CreateNurbsFromPassPoints(new FreeCurve(3, 3, moved, {0, 0, 0, 1, 1, 1}), 3, pass, b));
    const auto ownA = Own(a);
    const auto ownB = Own(b);
    EXPECT_TRUE(a->AreNurbsEqual(b, true));
    b->SetAsHoleEntity();
    EXPECT_FALSE(a->AreNurbsEqual(b, true));
    EXPECT_TRUE(a->AreNurbsEqual(b, false));

    SOLink* first = nullptr;
    SOLink* second = nullptr;
    ASSERT_EQ(a->BreakAtParameter(a->StartParameter() + 1, first, second), 2);
    EXPECT_EQ(static_cast<Nurbs*>(first)->GetIsFreeCurve(), 1);
    EXPECT_EQ(static_cast<Nurbs*>(second)->GetIsFreeCurve(), 1);
    delete first;
    delete second;
    std::list<Link*> pieces;
    std::list<CLoop*> loops;
    a->Break(pieces, loops, {a->StartParameter() + 1});
    ASSERT_FALSE(pieces.empty());
    EXPECT_EQ(static_cast<Nurbs*>(pieces.front())->GetIsFreeCurve(), 0);
    for (Link* l : pieces) {
        delete l;
    }

    a->Shift(Point2D(1, 2));
    const std::unique_ptr<FreeCurve> curve(a->GetFreeCurve());
    EXPECT_EQ(curve->GetControlPoints()[1].x, 6);
    EXPECT_EQ(curve->GetControlPoints()[1].y, 7);
    EXPECT_EQ(curve->GetKnots()[3], 1);
}

} // namespace
} // namespace flat

namespace flat {
namespace {

ZqBendLine Bend(Point2D a, Point2D b, double angle, ZqBendLine::LineType type, ZqBendLine::InOut connect, double bd = 2,
                double ir = 1, double vWidth = 8) {
    const double tools[ZqBendLine::kToolValues] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    return ZqBendLine(a, b, angle, ir, bd, type, 1, 1.5, vWidth, 1, 0, connect, 0, 0, 0, 0.5, 3, 4, 0, tools);
}

TEST(EntityTest, BendLineDataDirectionAndScale) {
    const ZqBendLine front = Bend({0, 0}, {10, 0}, 90, ZqBendLine::LT_FRONT, ZqBendLine::IO_IN_IN);
    EXPECT_EQ(front.GetAngle(), -90);
    EXPECT_EQ(front.Getmdir(), 1);
    const ZqBendLine back = Bend({0, 0}, {10, 0}, 90, ZqBendLine::LT_BACK, ZqBendLine::IO_IN_IN);
    EXPECT_EQ(back.GetAngle(), 90);
    EXPECT_EQ(back.Getmdir(), 2);

    const struct {
        ZqBendLine::InOut before, after;
    } flips[] = {{ZqBendLine::IO_IN_IN, ZqBendLine::IO_IN_IN},
                 {ZqBendLine::IO_OUT_OUT, ZqBendLine::IO_OUT_OUT},
                 {ZqBendLine::IO_IN_OUT, ZqBendLine::IO_OUT_IN},
                 {ZqBendLine::IO_OUT_IN, ZqBendLine::IO_IN_OUT}};
    for (const auto& f : flips) {
        SCOPED_TRACE(f.before);
        ZqBendLine b = Bend({0, 0}, {10, 0}, 90, ZqBendLine::LT_FRONT, f.before);
        b.Flip();
        EXPECT_EQ(b.GetConnectInfo(), f.after);
        EXPECT_TRUE(b.StartPoint() == Point2D(10, 0));
        EXPECT_EQ(b.StartParameter(), 0);
    }

    ZqBendLine scaled = Bend({0, 0}, {10, 0}, 90, ZqBendLine::LT_FRONT, ZqBendLine::IO_IN_IN);
    scaled.SetInitialParameter(5);
    scaled.Scale(TMatrix2D(2.0));
    EXPECT_EQ(scaled.Getir(), 2);
    EXPECT_EQ(scaled.Getbd(), 4);
    EXPECT_EQ(scaled.GetThickness(), 3);
    EXPECT_EQ(scaled.Gettipr(), 2);
    EXPECT_EQ(scaled.Getpang(), 2) << "angles of the tool are not lengths";
    EXPECT_EQ(scaled.Getbdld(), 8);
    EXPECT_EQ(scaled.GetzBendHeight()[1], 8);
    EXPECT_EQ(scaled.GetStoredAngle(), 90);
    EXPECT_EQ(scaled.StartParameter(), 0) << "scaling restarts the parameter range";
    EXPECT_EQ(scaled.EndParameter(), 20);
}

TEST(EntityTest, BendLineComparisonsShiftsAndRecords) {
    const ZqBendLine a = Bend({0, 0}, {10, 0}, 90, ZqBendLine::LT_FRONT, ZqBendLine::IO_IN_IN);
    const struct Case {
        const char* name;
        ZqBendLine other;
        bool sameGroup;
    } cases[] = {
        {"collinear, equal data", Bend({20, 0}, {30, 0}, 90, ZqBendLine::LT_FRONT, ZqBendLine::IO_OUT_OUT), true},
        {"angle 5e-5 degrees apart", Bend({20, 0}, {30, 0}, 90.00005, ZqBendLine::LT_FRONT, ZqBendLine::IO_IN_IN),
         true},
        {"angle 6e-5 degrees apart", Bend({20, 0}, {30, 0}, 90.00006, ZqBendLine::LT_FRONT, ZqBendLine::IO_IN_IN),
         false},
        {"deduction 2e-4 apart", Bend({20, 0}, {30, 0}, 90, ZqBendLine::LT_FRONT, ZqBendLine::IO_IN_IN, 2.0002), false},
        {"parallel 0.02 apart", Bend({20, 0.02}, {30, 0.02}, 90, ZqBendLine::LT_FRONT, ZqBendLine::IO_IN_IN), false},
        {"other line type", Bend({20, 0}, {30, 0}, 90, ZqBendLine::LT_BACK, ZqBendLine::IO_IN_IN), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(a.AreBendlinesFollowGroupIDCriteria(&c.other), c.sameGroup);
    }
    const ZqBendLine reversed = Bend({10, 0}, {0, 0}, 45, ZqBendLine::LT_BACK, ZqBendLine::IO_IN_IN);
    EXPECT_TRUE(a.AreEditBendLinesEqual(&reversed));

    const ZqBendLine outOut = Bend({0, 0}, {10, 0}, 90, ZqBendLine::LT_FRONT, ZqBendLine::IO_OUT_OUT, 3);
    Point2D shift;
    outOut.GetShift(shift, 0, 1.5);
    EXPECT_NEAR(shift.x, 0, 1e-12);
    EXPECT_NEAR(shift.y, 1.5, 1e-12) << "half the deduction along the left normal";
    outOut.GetShift(shift, 1, 1.5);
    EXPECT_NEAR(shift.y, -1.5, 1e-12);

    // The raw record: four doubles, three doubles, a short, two doubles, four shorts, eleven doubles.
    std::vector<char> record(172 + 8, 0);
    long at = 8;
    auto put = [&](auto v) {
        std::memcpy(record.data() + at, &v, sizeof v);
        at += static_cast<long>(sizeof v);
    };
    for (double v : {1.0, 2.0, 3.0, 4.0, 30.0, 0.5, 0.8}) {
        put(v);
    }
    put(int16_t{3});
    put(2.0);
    put(6.0);
    for (int16_t v : {int16_t{2}, int16_t{1}, int16_t{99}, int16_t{7}, int16_t{4}}) {
        put(v);
    }
    for (int i = 0; i < 11; ++i) {
        put(static_cast<double>(i));
    }
    ZqBendLine read;
    long offset = 8;
    read.RawReadFromBuffer(record.data(), offset, 0);
    EXPECT_EQ(offset, 8 + 172);
    EXPECT_TRUE(read.EndPoint() == Point2D(3, 4));
    EXPECT_EQ(read.GetStoredAngle(), 30);
    EXPECT_EQ(read.GetLineType(), ZqBendLine::LT_BACK);
    EXPECT_EQ(read.GetVWidth(), 6);
    EXPECT_EQ(read.Getbtype(), 7);
    EXPECT_EQ(read.GetConnectInfo(), ZqBendLine::IO_OUT_IN);
    EXPECT_EQ(read.Getotrd(), 10);

    ZqBendLine trimmed = Bend({0, 0}, {10, 0}, 90, ZqBendLine::LT_FRONT, ZqBendLine::IO_IN_IN);
    const ZqLine onward(Point2D(10, 0), Point2D(14, 0), 0, 0, ET_PLAIN);
    const ZqLine offset1(Point2D(10, 1), Point2D(14, 1), 0, 0, ET_PLAIN);
    trimmed.ModifyEndPointsForSlots({const_cast<ZqLine*>(&offset1), const_cast<ZqLine*>(&onward)});
    EXPECT_TRUE(trimmed.EndPoint() == Point2D(14, 0));

    const FABendLine fa(a, 3, 4);
    FABendLine* first = nullptr;
    FABendLine* second = nullptr;
    EXPECT_EQ(fa.SplitAtParameter(5e-7, first, second), 1);
    delete first;
    ASSERT_EQ(fa.SplitAtParameter(4, first, second), 2);
    EXPECT_NEAR(second->StartParameter(), 4, 1e-12);
    EXPECT_EQ(second->GetConnectedEdgeID(1), 4);
    delete first;
    delete second;

    ZqBendLine named = a;
    named.SetCommentStr(std::string(256, 'c').c_str());
    char comment[257];
    ASSERT_TRUE(named.GetCommentStr(comment));
    EXPECT_EQ(std::strlen(comment), 256u);
    named.SetCommentStr(std::string(257, 'c').c_str());
    ASSERT_TRUE(named.GetCommentStr(comment));
    EXPECT_EQ(comment[0], '\0') << "a text that does not fit leaves the field empty";
}

} // namespace
} // namespace flat

namespace flat {
namespace {

TEST(EntityTest, RawRecordsOfLinesAndCircles) {
    std::vector<char> bytes(8 + 32 + 24);
    const double values[] = {1, 2, 3, 4, 5, 6, 7};
    std::memcpy(bytes.data() + 8, values, sizeof values);
    long offset = 8;
    ZqLine line;
    line.RawReadFromBuffer(bytes.data(), offset);
    EXPECT_EQ(offset, 40);
    EXPECT_TRUE(line.EndPoint() == Point2D(3, 4));
    EXPECT_EQ(line.GetBoundingRect().Xmax(), 3);
    ZqCircle circle;
    circle.RawReadFromBuffer(bytes.data(), offset);
    EXPECT_EQ(offset, 64);
    EXPECT_TRUE(circle.GetCenter() == Point2D(5, 6));
    EXPECT_EQ(circle.GetRadius(), 7);
}

} // namespace
} // namespace flat
