// Curves of the modelling wrapper: construction and kinds, parameters, measures, relations, frames, copies,
// pieces and curve sequences.
#include "platform/qel/QelCurve.h"

#include "platform/qel/QelEdge.h"
#include "platform/qel/QelFace.h"
#include "platform/qel/QelFrame.h"
#include "platform/qel/QelLoop.h"
#include "platform/qel/QelModel.h"
#include "platform/qel/tests/QelTestSupport.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

namespace {

using namespace qel::testing;
using QelCurveTest = qel::testing::ModellerTest;

double LengthOf(const QelCurve& c) {
    return c.GetLength().Value();
}

QelPosition Start(const QelCurve& c) {
    QelPosition s, e;
    EXPECT_TRUE(c.GetEndPositions(s, e).Ok());
    return s;
}

QelPosition End(const QelCurve& c) {
    QelPosition s, e;
    EXPECT_TRUE(c.GetEndPositions(s, e).Ok());
    return e;
}

TEST_F(QelCurveTest, MadeCurvesAnswerTheirKind) {
    struct Case {
        std::string name;
        std::function<QelReturn<QelCurve>()> make;
        int type;
        bool linear, arc, circular, closed, infinite, periodic;
    };
    const Case cases[] = {
        {"line", [&] { return modeler->CreateLine(kOrigin, QelPosition(1, 0, 0)); }, 1, true, false, false, false, true,
         false},
        {"segment", [&] { return modeler->CreateLineSegment(kOrigin, QelPosition(1, 2, 0)); }, 1, true, false, false,
         false, false, false},
        {"quarter arc",
         [&] { return modeler->CreateArc(kOrigin, kZ, 1.0, QelPosition(1, 0, 0), QelPosition(0, 1, 0)); }, 2, false,
         true, false, false, false, false},
        {"arc whose ends point one way is a circle",
         [&] { return modeler->CreateArc(kOrigin, kZ, 1.0, QelPosition(2, 0, 0), QelPosition(3, 0, 0)); }, 2, false,
         false, true, true, false, true},
        {"circle", [&] { return modeler->CreateCircle(kOrigin, kZ, 0.5); }, 2, false, false, true, true, false, true},
        {"ellipse", [&] { return modeler->CreateEllipse(kOrigin, kZ, 2.0, kX, 1.0); }, 3, false, false, false, true,
         false, true},
        {"spline",
         [&] {
             return modeler->CreateSplineCurve({kOrigin, QelPosition(1, 1, 0), QelPosition(2, 0, 0)});
         },
         4, false, false, false, false, false, false},
        {"straight spline",
         [&] {
             return modeler->CreateSplineCurve({kOrigin, QelPosition(1, 1, 1), QelPosition(3, 3, 3)});
         },
         4, true, false, false, false, false, false},
        {"trimmed circle", [&] { return Made(modeler->CreateCircle(kOrigin, kZ, 1.0)).GetTrimmedCurve(0.0, kPi / 2); },
         7, false, true, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QelCurve curve = Made(c.make());
        EXPECT_TRUE(curve.IsValid());
        EXPECT_EQ(curve.GetEntityType(), qel::kEntityCurve);
        EXPECT_EQ(curve.GetType(), c.type);
        EXPECT_EQ(curve.IsLinear(), c.linear);
        EXPECT_EQ(curve.IsArc(), c.arc);
        EXPECT_EQ(curve.IsCircular(), c.circular);
        EXPECT_EQ(curve.IsClose(), c.closed);
        EXPECT_EQ(curve.IsInfinite(), c.infinite);
        EXPECT_EQ(curve.IsPeriodic(), c.periodic);
    }
}

TEST_F(QelCurveTest, DegenerateInputMakesNoCurve) {
    struct Case {
        std::string name;
        std::function<QelReturnStatus()> make;
    };
    const Case cases[] = {
        {"line through one point", [&] { return modeler->CreateLine(kOrigin, QelPosition(0, 0, 1e-10)); }},
        {"segment of no length", [&] { return modeler->CreateLineSegment(kOrigin, kOrigin); }},
        {"arc of radius 0", [&] { return modeler->CreateArc(kOrigin, kZ, 0.0, QelPosition(1, 0, 0), kOrigin); }},
        {"arc about no axis",
         [&] { return modeler->CreateArc(kOrigin, QelVector(), 1.0, QelPosition(1, 0, 0), QelPosition(0, 1, 0)); }},
        {"arc starting on its axis",
         [&] { return modeler->CreateArc(kOrigin, kZ, 1.0, QelPosition(0, 0, 4), QelPosition(0, 1, 0)); }},
        {"circle of negative radius", [&] { return modeler->CreateCircle(kOrigin, kZ, -1.0); }},
        {"ellipse with the minor radius above the major",
         [&] { return modeler->CreateEllipse(kOrigin, kZ, 1.0, kX, 2.0); }},
        {"ellipse with its major axis on the normal",
         [&] { return modeler->CreateEllipse(kOrigin, kZ, 2.0, kZ, 1.0); }},
        {"three collinear points",
         [&] {
             return modeler->CreateArc({kOrigin, QelPosition(1, 0, 0), QelPosition(2, 0, 0)}, false);
         }},
        {"two points for a three-point arc",
         [&] {
             return modeler->CreateArc({kOrigin, QelPosition(1, 0, 0)}, false);
         }},
        {"spline through one point",
         [&] {
             return modeler->CreateSplineCurve({kOrigin, kOrigin});
         }},
        {"spline with a zero end tangent",
         [&] {
             return modeler->CreateSplineCurve({kOrigin, QelPosition(1, 0, 0)}, QelVector(), kX, false);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QelReturnStatus status = c.make();
        EXPECT_FALSE(status.Ok());
        EXPECT_EQ(status.GetQelErrorCode(), qel::kErrorBadArgument);
    }
}

TEST_F(QelCurveTest, ParametersOfEachKind) {
    const QelPosition centre(1, 2, 3);
    const QelCurve arc =
        Made(modeler->CreateArc(centre, QelVector(0, 0, 2), 0.5, QelPosition(2, 2, 3), QelPosition(1, 4, 3)));
    const QelCurve trimmed = Made(Made(modeler->CreateCircle(centre, kZ, 0.5)).GetTrimmedCurve(1.0, 2.0));
    for (const QelCurve& c : {arc, trimmed}) {
        QelPosition at;
        QelUnitVector axis;
        double radius = 0.0;
        ASSERT_TRUE(c.GetCircularParams(at, axis, radius).Ok());
        EXPECT_TRUE(Near(at, centre));
        EXPECT_TRUE(Near(axis, kZ));
        EXPECT_NEAR(radius, 0.5, kTol);
    }
    EXPECT_TRUE(Near(Start(arc), QelPosition(1.5, 2, 3)));
    EXPECT_TRUE(Near(End(arc), QelPosition(1, 2.5, 3)));

    const QelCurve ellipse = Made(modeler->CreateEllipse(centre, kZ, 3.0, QelVector(1, 1, 0), 1.0));
    QelPosition at;
    double major = 0.0, minor = 0.0;
    QelUnitVector majorAxis, minorAxis;
    ASSERT_TRUE(ellipse.GetEllipticalParams(at, major, minor, majorAxis, minorAxis).Ok());
    EXPECT_TRUE(Near(at, centre));
    EXPECT_NEAR(major, 3.0, kTol);
    EXPECT_NEAR(minor, 1.0, kTol);
    EXPECT_TRUE(Near(majorAxis, QelVector(std::sqrt(0.5), std::sqrt(0.5), 0)));
    EXPECT_TRUE(Near(majorAxis.Cross(minorAxis), kZ));

    // A straight curve of any kind answers its start and direction.
    const QelCurve straightSpline =
        Made(modeler->CreateSplineCurve({QelPosition(1, 1, 1), QelPosition(2, 2, 2), QelPosition(4, 4, 4)}));
    QelUnitVector direction;
    ASSERT_TRUE(straightSpline.GetLinearParams(at, direction).Ok());
    EXPECT_TRUE(Near(at, QelPosition(1, 1, 1)));
    EXPECT_TRUE(Near(direction, QelVector(1, 1, 1) * (1 / std::sqrt(3.0))));

    // Asking a curve for another kind's parameters fails.
    const QelCurve line = Made(modeler->CreateLine(kOrigin, QelPosition(0, 1, 0)));
    double radius = 0.0;
    EXPECT_EQ(line.GetCircularParams(at, direction, radius).GetQelErrorCode(), qel::kErrorBadArgument);
    EXPECT_EQ(arc.GetLinearParams(at, direction).GetQelErrorCode(), qel::kErrorBadArgument);
    EXPECT_EQ(arc.GetEllipticalParams(at, major, minor, majorAxis, minorAxis).GetQelErrorCode(),
              qel::kErrorBadArgument);
}

TEST_F(QelCurveTest, EndsParametersAndDerivatives) {
    const QelPosition p(1, 1, 0), q(4, 5, 0);
    const QelCurve segment = Made(modeler->CreateLineSegment(p, q));
    double t0 = -1.0, t1 = -1.0;
    QelPosition s, e;
    ASSERT_TRUE(segment.GetStartEndParamsPos(t0, t1, s, e).Ok());
    EXPECT_NEAR(t0, 0.0, kTol);
    EXPECT_NEAR(t1, 5.0, kTol);
    EXPECT_TRUE(Near(s, p));
    EXPECT_TRUE(Near(e, q));
    EXPECT_TRUE(Near(segment.EvalAtParam(2.5).Value(), QelPosition(2.5, 3, 0)));
    EXPECT_NEAR(segment.GetParam(QelPosition(2.5, 3, 7)).Value(), 2.5, kTol);
    const FRInterval between = segment.GetInterval(QelPosition(4, 5, 1), p).Value();
    EXPECT_NEAR(between.low, 5.0, kTol);
    EXPECT_NEAR(between.high, 0.0, kTol);

    // A circle of radius 2 starting on +x: the point, then the first and second derivatives.
    const QelCurve circle = Made(modeler->CreateArc(kOrigin, kZ, 2.0, QelPosition(2, 0, 0), QelPosition(2, 0, 0)));
    QelPosition point;
    QelList<QelVector> vectors;
    ASSERT_TRUE(circle.Evaluate(0.0, 2, point, vectors).Ok());
    ASSERT_EQ(vectors.size(), 3u);
    EXPECT_TRUE(Near(point, QelPosition(2, 0, 0)));
    EXPECT_TRUE(Near(vectors[0], QelVector(2, 0, 0)));
    EXPECT_TRUE(Near(vectors[1], QelVector(0, 2, 0)));
    EXPECT_TRUE(Near(vectors[2], QelVector(-2, 0, 0)));
    EXPECT_NEAR(circle.GetInterval().Value().high - circle.GetInterval().Value().low, 2 * kPi, kTol);

    // An infinite line has no ends.
    const QelCurve line = Made(modeler->CreateLine(p, q));
    EXPECT_EQ(line.GetEndPositions(s, e).GetQelErrorCode(), qel::kErrorBadArgument);
    EXPECT_FALSE(line.GetInterval().Ok());
    EXPECT_FALSE(line.GetLength().Ok());
    EXPECT_NEAR(line.GetLength(-1.0, 2.0).Value(), 3.0, kTol);
}

TEST_F(QelCurveTest, DivisionPointsCutEqualLengths) {
    struct Case {
        std::string name;
        QelCurve curve;
        double length; // negative: not known in closed form
        int n;
    };
    const Case cases[] = {
        {"segment", Made(modeler->CreateLineSegment(kOrigin, QelPosition(3, 4, 0))), 5.0, 10},
        {"quarter arc", Made(modeler->CreateArc(kOrigin, kZ, 2.0, QelPosition(2, 0, 0), QelPosition(0, 2, 0))), kPi, 2},
        // The perimeter of an ellipse with half axes 2 and 1.
        {"ellipse", Made(modeler->CreateEllipse(kOrigin, kZ, 2.0, kX, 1.0)), 9.688448220547675, 7},
        {"spline", Made(modeler->CreateSplineCurve({kOrigin, QelPosition(1, 2, 0), QelPosition(3, 0, 1)})), -1.0, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const double length = LengthOf(c.curve);
        if (c.length > 0) {
            EXPECT_NEAR(length, c.length, 1e-7 * c.length);
        }
        QelList<QelPosition> points;
        ASSERT_TRUE(c.curve.GetPositionsByDivnum(c.n, points).Ok());
        ASSERT_EQ(points.size(), static_cast<size_t>(c.n) + 1);
        EXPECT_TRUE(Near(points.front(), Start(c.curve)));
        EXPECT_TRUE(Near(points.back(), End(c.curve)));
        for (int k = 0; k < c.n; ++k) {
            const double a = c.curve.GetParam(points[k]).Value();
            const double b = c.curve.GetParam(points[k + 1]).Value();
            EXPECT_NEAR(c.curve.GetLength(a, b).Value(), length / c.n, 1e-6 * length) << "part " << k;
        }
    }
    QelList<QelPosition> points;
    EXPECT_EQ(cases[0].curve.GetPositionsByDivnum(0, points).GetQelErrorCode(), qel::kErrorBadArgument);
}

TEST_F(QelCurveTest, ClosestPointsStayOnTheCurve) {
    const QelCurve line = Made(modeler->CreateLine(kOrigin, QelPosition(1, 0, 0)));
    const QelCurve segment = Made(modeler->CreateLineSegment(kOrigin, QelPosition(1, 0, 0)));
    const QelCurve quarter = Made(modeler->CreateArc(kOrigin, kZ, 1.0, QelPosition(1, 0, 0), QelPosition(0, 1, 0)));
    struct Case {
        std::string name;
        QelCurve curve;
        QelPosition from;
        double distance;
        QelPosition nearest;
    };
    const double h = std::sqrt(0.5);
    const Case cases[] = {
        {"infinite line", line, QelPosition(5, 3, 0), 3.0, QelPosition(5, 0, 0)},
        {"segment beyond its end", segment, QelPosition(5, 3, 0), 5.0, QelPosition(1, 0, 0)},
        {"segment before its start", segment, QelPosition(-1, 0, 1), std::sqrt(2.0), kOrigin},
        {"arc inside its range", quarter, QelPosition(2, 2, 0), 2 * std::sqrt(2.0) - 1, QelPosition(h, h, 0)},
        {"arc outside its range", quarter, QelPosition(2, -1, 0), std::sqrt(2.0), QelPosition(1, 0, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        double distance = -1.0, param = 0.0;
        QelPosition nearest;
        ASSERT_TRUE(c.curve.GetClosestPoint(c.from, distance, nearest, param).Ok());
        EXPECT_NEAR(distance, c.distance, kTol);
        EXPECT_TRUE(Near(nearest, c.nearest));
        EXPECT_TRUE(Near(c.curve.EvalAtParam(param).Value(), nearest));
        EXPECT_NEAR(c.curve.GetClosestPoint(c.from).Value(), c.distance, kTol);
    }

    // On the curve within the tolerance in force, which callers relax.
    EXPECT_TRUE(segment.IsOnCurve(QelPosition(0.5, 0, 5e-9)));
    EXPECT_TRUE(segment.IsOnCurve(QelPosition(1 + 5e-9, 0, 0)));
    EXPECT_FALSE(segment.IsOnCurve(QelPosition(1.1, 0, 0)));
    double param = 0.0;
    EXPECT_TRUE(line.IsOnCurve(QelPosition(1.1, 0, 0), param));
    EXPECT_NEAR(param, 1.1, kTol);
    ASSERT_TRUE(modeler->SetTolerance(0.2).Ok());
    EXPECT_TRUE(segment.IsOnCurve(QelPosition(1.1, 0, 0)));
    modeler->ResetTolerance();

    double distance = 0.0;
    QelPosition onLine, onArc;
    ASSERT_TRUE(Made(modeler->CreateLine(QelPosition(0, 3, 0), QelPosition(1, 3, 0)))
                    .GetShortestDistance(quarter, distance, onLine, onArc)
                    .Ok());
    EXPECT_NEAR(distance, 2.0, kTol);
    EXPECT_TRUE(Near(onArc, QelPosition(0, 1, 0)));
    EXPECT_TRUE(Near(onLine, QelPosition(0, 3, 0)));
}

TEST_F(QelCurveTest, BoxesAreTight) {
    struct Case {
        std::string name;
        QelCurve curve;
        QelPosition low, high;
    };
    const Case cases[] = {
        {"quarter arc", Made(modeler->CreateArc(kOrigin, kZ, 1.0, QelPosition(1, 0, 0), QelPosition(0, 1, 0))), kOrigin,
         QelPosition(1, 1, 0)},
        {"circle", Made(modeler->CreateCircle(QelPosition(1, 2, 3), kZ, 1.0)), QelPosition(0, 1, 3),
         QelPosition(2, 3, 3)},
        {"segment", Made(modeler->CreateLineSegment(QelPosition(1, 5, -1), QelPosition(-2, 6, 4))),
         QelPosition(-2, 5, -1), QelPosition(1, 6, 4)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QelBox box;
        ASSERT_TRUE(c.curve.GetBoundBox(box).Ok());
        EXPECT_TRUE(Near(box.low(), c.low));
        EXPECT_TRUE(Near(box.high(), c.high));
    }
    QelBox box;
    EXPECT_FALSE(Made(modeler->CreateLine(kOrigin, QelPosition(1, 0, 0))).GetBoundBox(box).Ok());

    QelBox all;
    ASSERT_TRUE(modeler->GetCurveSeqBoundBox({cases[0].curve, cases[2].curve}, all).Ok());
    EXPECT_TRUE(Near(all.low(), QelPosition(-2, 0, -1)));
    EXPECT_TRUE(Near(all.high(), QelPosition(1, 6, 4)));
}

TEST_F(QelCurveTest, CoincidenceIsSameGeometryAndSense) {
    const QelCurve segment = Made(modeler->CreateLineSegment(kOrigin, QelPosition(1, 0, 0)));
    const QelCurve reversed = Made(segment.Reverse());
    const QelCurve circle = Made(modeler->CreateCircle(kOrigin, kZ, 1.0));
    struct Case {
        std::string name;
        QelCurve a, b;
        bool coincident;
    };
    const Case cases[] = {
        {"copy", segment, Made(segment.Copy()), true},
        {"reversed", segment, reversed, false},
        {"reversed twice", segment, Made(reversed.Reverse()), true},
        {"longer", segment, Made(modeler->CreateLineSegment(kOrigin, QelPosition(1.5, 0, 0))), false},
        {"circle from another start", circle,
         Made(modeler->CreateArc(kOrigin, kZ, 1.0, QelPosition(0, 1, 0), QelPosition(0, 1, 0))), true},
        {"circle turning the other way", circle, Made(modeler->CreateCircle(kOrigin, -kZ, 1.0)), false},
        {"arc of the circle", circle,
         Made(modeler->CreateArc(kOrigin, kZ, 1.0, QelPosition(1, 0, 0), QelPosition(0, 1, 0))), false},
        {"one infinite line through other points", Made(modeler->CreateLine(kOrigin, QelPosition(1, 1, 0))),
         Made(modeler->CreateLine(QelPosition(5, 5, 0), QelPosition(7, 7, 0))), true},
        {"infinite lines running apart", Made(modeler->CreateLine(kOrigin, QelPosition(1, 1, 0))),
         Made(modeler->CreateLine(QelPosition(5, 5, 0), QelPosition(4, 4, 0))), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QelReturn<bool> answer = c.a.IsCoincident(c.b);
        ASSERT_TRUE(answer.Ok());
        EXPECT_EQ(answer.Value(), c.coincident);
    }
    EXPECT_EQ(segment.IsCoincident(QelCurve()).GetQelErrorCode(), qel::kErrorInvalidHandle);
}

TEST_F(QelCurveTest, OverlapNeedsACommonPieceRunningTheSameWay) {
    const QelCurve base = Made(modeler->CreateLineSegment(kOrigin, QelPosition(2, 0, 0)));
    struct Case {
        std::string name;
        QelPosition from, to;
        bool overlapping;
    };
    const Case cases[] = {
        {"shifted along", QelPosition(1, 0, 0), QelPosition(3, 0, 0), true},
        {"inside", QelPosition(0.5, 0, 0), QelPosition(1, 0, 0), true},
        {"against", QelPosition(3, 0, 0), QelPosition(1, 0, 0), false},
        {"end to end", QelPosition(2, 0, 0), QelPosition(3, 0, 0), false},
        {"parallel beside", QelPosition(0, 1e-3, 0), QelPosition(2, 1e-3, 0), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QelReturn<bool> answer = base.IsOverlapping(Made(modeler->CreateLineSegment(c.from, c.to)));
        ASSERT_TRUE(answer.Ok());
        EXPECT_EQ(answer.Value(), c.overlapping);
    }
}

TEST_F(QelCurveTest, ContinuityAtTheJoint) {
    const QelCurve first = Made(modeler->CreateLineSegment(QelPosition(-1, 0, 0), kOrigin));
    const QelCurve arc = Made(modeler->CreateArc(QelPosition(0, 1, 0), kZ, 1.0, kOrigin, QelPosition(1, 1, 0)));
    struct Case {
        std::string name;
        QelCurve a, b;
        int continuity;
    };
    const Case cases[] = {
        {"straight on", first, Made(modeler->CreateLineSegment(kOrigin, QelPosition(2, 0, 0))), 2},
        {"into a tangent arc", first, arc, 1},
        {"arc on along its circle", arc,
         Made(modeler->CreateArc(QelPosition(0, 1, 0), kZ, 1.0, QelPosition(1, 1, 0), QelPosition(0, 2, 0))), 2},
        {"kink", first, Made(modeler->CreateLineSegment(kOrigin, QelPosition(0, 1, 0))), 0},
        {"second runs into the joint", first, Made(modeler->CreateLineSegment(QelPosition(2, 0, 0), kOrigin)), -2},
        {"no joint", first, Made(modeler->CreateLineSegment(QelPosition(5, 0, 0), QelPosition(6, 0, 0))), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QelReturn<int> answer = c.a.GetContinuity(c.b);
        ASSERT_TRUE(answer.Ok());
        EXPECT_EQ(answer.Value(), c.continuity);
    }
}

// A frame at (1, 2, 3) turned 90 degrees about z: its x axis is the model's y.
class QelCurveFrameTest : public QelCurveTest {
protected:
    void SetUp() override {
        QelCurveTest::SetUp();
        model = modeler->GetCurrentModel();
        frame = model.CreateFrame(QelPosition(1, 2, 3), QelVector(0, 1, 0), QelVector(-1, 0, 0)).Value();
        ASSERT_TRUE(frame.IsValid());
        model.SetCurrentFrame(frame);
    }

    // End points in model coordinates.
    std::pair<QelPosition, QelPosition> ModelEnds(const QelCurve& c) {
        const bool before = modeler->SetMcMode(true);
        std::pair<QelPosition, QelPosition> ends;
        EXPECT_TRUE(c.GetEndPositions(ends.first, ends.second).Ok());
        modeler->SetMcMode(before);
        return ends;
    }

    QelModel model;
    QelFrame frame;
};

TEST_F(QelCurveFrameTest, CurvesAreHeldInTheFrameTheyWereMadeIn) {
    const QelCurve segment = Made(modeler->CreateLineSegment(kOrigin, QelPosition(1, 0, 0)));
    EXPECT_TRUE(segment.IsCurveInCurrentFrame());
    EXPECT_TRUE(Near(Start(segment), kOrigin));
    EXPECT_TRUE(Near(ModelEnds(segment).first, QelPosition(1, 2, 3)));
    EXPECT_TRUE(Near(ModelEnds(segment).second, QelPosition(1, 3, 3)));

    // Made with the mode flag on: given in model coordinates, held in the model frame.
    modeler->SetMcMode(true);
    const QelCurve inModel = Made(modeler->CreateLineSegment(kOrigin, QelPosition(1, 0, 0)));
    modeler->SetMcMode(false);
    EXPECT_FALSE(inModel.IsCurveInCurrentFrame());
    EXPECT_TRUE(Near(ModelEnds(inModel).second, QelPosition(1, 0, 0)));
    EXPECT_TRUE(Near(End(inModel), QelPosition(-2, 0, -3))); // seen from the frame

    // With the model frame current the segment reads in model coordinates and is not in the current frame.
    model.SetCurrentFrame(model.GetModelFrame());
    EXPECT_FALSE(segment.IsCurveInCurrentFrame());
    EXPECT_TRUE(Near(End(segment), QelPosition(1, 3, 3)));

    // The copy in the current frame stays where the curve is; placing the curve in the current frame moves it.
    const QelCurve same = Made(segment.GetCurveInCurrentFrame());
    EXPECT_TRUE(same.IsCurveInCurrentFrame());
    EXPECT_TRUE(Near(ModelEnds(same).second, QelPosition(1, 3, 3)));
    const QelCurve placed = Made(segment.TransformToCurrentFrame());
    EXPECT_TRUE(placed.IsCurveInCurrentFrame());
    EXPECT_TRUE(Near(ModelEnds(placed).first, kOrigin));
    EXPECT_TRUE(Near(ModelEnds(placed).second, QelPosition(1, 0, 0)));

    // Back in the frame: a curve held in the model frame placed in it lands at frame coordinates.
    model.SetCurrentFrame(frame);
    const QelCurve placedInFrame = Made(same.TransformToCurrentFrame());
    EXPECT_TRUE(Near(ModelEnds(placedInFrame).first, QelPosition(-1, 3, 6)));
    EXPECT_TRUE(Near(Start(placedInFrame), QelPosition(1, 2, 3)));
}

TEST_F(QelCurveFrameTest, MovesAreGivenInCallerCoordinatesAndMakeNewCurves) {
    const QelCurve segment = Made(modeler->CreateLineSegment(kOrigin, QelPosition(1, 0, 0)));
    struct Case {
        std::string name;
        QelReturn<QelCurve> moved;
        QelPosition start, end; // caller (frame) coordinates
    };
    const Case cases[] = {
        {"translate", segment.Translate(QelVector(0, 0, 1)), QelPosition(0, 0, 1), QelPosition(1, 0, 1)},
        {"rotate", segment.Rotate(kPi / 2, QelPosition(0, 0, 0), kZ), kOrigin, QelPosition(0, 1, 0)},
        {"transform", segment.Transform(QelTransf::Translation(QelVector(2, 0, 0))), QelPosition(2, 0, 0),
         QelPosition(3, 0, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QelCurve moved = Made(c.moved);
        EXPECT_NE(moved, segment);
        EXPECT_TRUE(moved.IsCurveInCurrentFrame());
        EXPECT_TRUE(Near(Start(moved), c.start));
        EXPECT_TRUE(Near(End(moved), c.end));
    }
    EXPECT_TRUE(Near(End(segment), QelPosition(1, 0, 0)));
    EXPECT_TRUE(Near(ModelEnds(Made(segment.Translate(QelVector(0, 0, 1)))).second, QelPosition(1, 3, 4)));
    EXPECT_EQ(segment.Rotate(1.0, kOrigin, QelVector()).GetQelErrorCode(), qel::kErrorBadArgument);
}

TEST_F(QelCurveTest, TrimmedCurvesAndPieces) {
    const QelCurve circle = Made(modeler->CreateCircle(kOrigin, kZ, 1.0));
    const QelCurve half = Made(circle.GetTrimmedCurve(kPi / 2, kPi));
    EXPECT_EQ(half.GetType(), qel::kCurveTrimmed);
    EXPECT_NEAR(LengthOf(half), kPi / 2, kTol);
    EXPECT_TRUE(Near(Start(half), QelPosition(0, 1, 0)));
    const QelCurve basis = Made(half.GetBasisCurveFromTrimmed());
    EXPECT_EQ(basis.GetType(), qel::kCurveCircle);
    EXPECT_TRUE(basis.IsCircular());
    EXPECT_EQ(circle.GetBasisCurveFromTrimmed().GetQelErrorCode(), qel::kErrorBadArgument);

    // On a periodic curve the piece runs forward from the first parameter, across the seam.
    EXPECT_NEAR(LengthOf(Made(circle.GetTrimmedCurve(3 * kPi / 2, kPi / 2))), kPi, kTol);
    // Between the points nearest to two positions, here on an infinite line.
    const QelCurve piece = Made(Made(modeler->CreateLine(kOrigin, QelPosition(1, 0, 0)))
                                    .GetTrimmedCurve(QelPosition(3, 1, 0), QelPosition(-1, 5, 0)));
    EXPECT_NEAR(LengthOf(piece), 4.0, kTol);
    EXPECT_FALSE(piece.IsInfinite());

    const QelCurve segment = Made(modeler->CreateLineSegment(kOrigin, QelPosition(3, 0, 0)));
    QelList<QelCurve> pieces;
    ASSERT_TRUE(segment.Divide(3.0, pieces).Ok());
    ASSERT_EQ(pieces.size(), 3u);
    for (size_t k = 0; k < pieces.size(); ++k) {
        EXPECT_EQ(pieces[k].GetType(), qel::kCurveLine);
        EXPECT_NEAR(LengthOf(pieces[k]), 1.0, kTol);
        EXPECT_TRUE(Near(Start(pieces[k]), QelPosition(static_cast<double>(k), 0, 0)));
    }
    EXPECT_EQ(segment.Divide(0.2, pieces).GetQelErrorCode(), qel::kErrorBadArgument);
    ASSERT_TRUE(circle.Divide(2.0, pieces).Ok());
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_TRUE(Near(End(pieces[0]), Start(pieces[1])));
    EXPECT_TRUE(Near(End(pieces[1]), Start(pieces[0])));

    QelCurve before, after;
    ASSERT_TRUE(segment.Divide(1.0, before, after).Ok());
    EXPECT_NEAR(LengthOf(before), 1.0, kTol);
    EXPECT_NEAR(LengthOf(after), 2.0, kTol);
    EXPECT_EQ(segment.Divide(0.0, before, after).GetQelErrorCode(), qel::kErrorBadArgument);
    EXPECT_EQ(segment.Divide(3.0 + 1e-10, before, after).GetQelErrorCode(), qel::kErrorBadArgument);
}

TEST_F(QelCurveTest, ProjectionOntoAPlane) {
    const QelPlane ground(kOrigin, kZ);
    const QelCurve projected =
        Made(Made(modeler->CreateLineSegment(QelPosition(0, 0, 1), QelPosition(1, 1, 3))).ProjectOnPlane(ground));
    EXPECT_TRUE(Near(Start(projected), kOrigin));
    EXPECT_TRUE(Near(End(projected), QelPosition(1, 1, 0)));

    const QelCurve arc = Made(
        modeler->CreateArc(QelPosition(0, 0, 5), QelVector(0, 1, 1), 1.0, QelPosition(1, 0, 5), QelPosition(-1, 0, 5)));
    const QelCurve shadow = Made(arc.ProjectOnPlane(ground));
    QelBox box;
    ASSERT_TRUE(shadow.GetBoundBox(box).Ok());
    EXPECT_NEAR(box.low().z, 0.0, kTol);
    EXPECT_NEAR(box.high().z, 0.0, kTol);
    EXPECT_TRUE(Near(Start(shadow), QelPosition(1, 0, 0)));

    // A segment along the normal has no projection that is a curve.
    EXPECT_FALSE(Made(modeler->CreateLineSegment(kOrigin, QelPosition(0, 0, 1))).ProjectOnPlane(ground).Ok());
}

TEST_F(QelCurveTest, MakeCurvesSequentialChainsAndKeepsHandles) {
    const QelPosition a(0, 0, 0), b(1, 0, 0), c(1, 1, 0), d(0, 1, 0);
    const QelCurve ab = Made(modeler->CreateLineSegment(a, b));
    const QelCurve cb = Made(modeler->CreateLineSegment(c, b)); // backwards
    const QelCurve cd = Made(modeler->CreateLineSegment(c, d));
    const QelCurve ad = Made(modeler->CreateLineSegment(a, d)); // backwards
    QelList<QelCurve> curves{cd, ab, ad, cb};
    ASSERT_TRUE(modeler->MakeCurvesSequential(curves).Ok());
    ASSERT_EQ(curves.size(), 4u);
    EXPECT_EQ(curves[0], cd); // the first curve keeps its place and sense
    EXPECT_TRUE(Near(Start(cd), c));
    for (size_t k = 0; k < curves.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_TRUE(Near(End(curves[k]), Start(curves[(k + 1) % curves.size()])));
    }
    EXPECT_TRUE(Near(Start(cb), b)); // reversed in place, same handle

    // Not one chain: fails and leaves the list alone.
    QelList<QelCurve> apart{ab, Made(modeler->CreateLineSegment(QelPosition(5, 5, 0), QelPosition(6, 5, 0)))};
    const QelList<QelCurve> kept = apart;
    EXPECT_EQ(modeler->MakeCurvesSequential(apart).GetQelErrorCode(), qel::kErrorBadArgument);
    EXPECT_EQ(apart, kept);

    // Reversing the sequence reverses the order and every curve, handles kept.
    QelList<QelCurve> reversed = curves;
    ASSERT_TRUE(QelCurve::QelCurveSeqReverse(reversed).Ok());
    EXPECT_EQ(reversed.front(), curves.back());
    EXPECT_TRUE(Near(Start(reversed.front()), c));
    EXPECT_TRUE(Near(End(reversed.front()), b));
    for (size_t k = 0; k + 1 < reversed.size(); ++k) {
        EXPECT_TRUE(Near(End(reversed[k]), Start(reversed[k + 1])));
    }
}

TEST_F(QelCurveTest, SequenceCopiesDivisionAndJoin) {
    QelList<QelCurve> chain{Made(modeler->CreateLineSegment(kOrigin, QelPosition(1, 0, 0))),
                            Made(modeler->CreateLineSegment(QelPosition(1, 0, 0), QelPosition(2, 0, 0))),
                            Made(modeler->CreateLineSegment(QelPosition(2, 0, 0), QelPosition(3, 0, 0)))};
    struct Case {
        std::string name;
        double t;
        size_t before, after;
        double lengthBefore;
    };
    const Case cases[] = {
        {"inside the middle curve", 0.25, 2, 2, 1.25},
        {"at the end of the middle curve", 1.0, 2, 1, 2.0},
        {"at the start of the middle curve", 0.0, 1, 2, 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QelList<QelCurve> before, after;
        ASSERT_TRUE(QelCurve::QelCurveSeqDivide(chain, 1, c.t, before, after).Ok());
        EXPECT_EQ(before.size(), c.before);
        EXPECT_EQ(after.size(), c.after);
        double lengthBefore = 0.0, lengthAfter = 0.0;
        for (const QelCurve& k : before) {
            EXPECT_EQ(std::count(chain.begin(), chain.end(), k), 0);
            lengthBefore += LengthOf(k);
        }
        for (const QelCurve& k : after) {
            lengthAfter += LengthOf(k);
        }
        EXPECT_NEAR(lengthBefore, c.lengthBefore, kTol);
        EXPECT_NEAR(lengthAfter, 3.0 - c.lengthBefore, kTol);
    }
    QelList<QelCurve> before, after;
    EXPECT_EQ(QelCurve::QelCurveSeqDivide(chain, 3, 0.5, before, after).GetQelErrorCode(), qel::kErrorBadArgument);

    // Copies are new curves that outlive the originals.
    QelList<QelList<QelCurve>> table;
    ASSERT_TRUE(modeler->CopyCurveSeqTable({chain, {chain[0]}}, table).Ok());
    ASSERT_EQ(table.size(), 2u);
    ASSERT_EQ(table[0].size(), 3u);
    EXPECT_NE(table[0][0], chain[0]);
    ASSERT_TRUE(chain[0].Delete().Ok());
    EXPECT_FALSE(chain[0].IsValid());
    EXPECT_TRUE(table[1][0].IsValid());
    EXPECT_TRUE(Near(End(table[1][0]), QelPosition(1, 0, 0)));
    QelList<QelCurve> copy;
    EXPECT_EQ(modeler->CopyCurveSeq(chain, copy).GetQelErrorCode(), qel::kErrorInvalidHandle);
    EXPECT_TRUE(copy.empty());

    // A smooth sequence joined into one curve: a segment running into a tangent quarter arc.
    const QelList<QelCurve> smooth{
        Made(modeler->CreateLineSegment(QelPosition(-1, 0, 0), kOrigin)),
        Made(modeler->CreateArc(QelPosition(0, 1, 0), kZ, 1.0, kOrigin, QelPosition(1, 1, 0)))};
    const QelCurve joined = Made(QelCurve::QelCurveSeqConvertToCv(smooth));
    EXPECT_NEAR(LengthOf(joined), 1.0 + kPi / 2, 1e-7);
    EXPECT_TRUE(Near(Start(joined), QelPosition(-1, 0, 0)));
    EXPECT_TRUE(Near(End(joined), QelPosition(1, 1, 0)));
}

TEST_F(QelCurveTest, CurveSequencesOfLoopsRunAlongTheLoop) {
    const zrl::testing::PlateParams p;
    QelList<QelFace> faces;
    ASSERT_TRUE(ImportFixture(zrl::testing::PlateWithHoles(p)).GetAllFaces(faces).Ok());
    const auto top = std::find_if(faces.begin(), faces.end(), [&](const QelFace& f) {
        return std::abs(f.GetCenter().Value().z - p.thickness) < kTol;
    });
    ASSERT_NE(top, faces.end());
    QelList<QelEdgeVertex> outer;
    ASSERT_TRUE(Made(top->GetOuterLoop()).GetEdgeVertexPairs(outer).Ok());

    // Seen from a frame the copies are held in it and read as the loop's vertices do.
    QelModel model = modeler->GetCurrentModel();
    const QelFrame frame = model.CreateFrame(QelPosition(1, 2, 3), QelVector(0, 1, 0), QelVector(-1, 0, 0)).Value();
    for (const bool inFrame : {false, true}) {
        SCOPED_TRACE(inFrame ? "in a frame" : "in the model");
        model.SetCurrentFrame(inFrame ? frame : model.GetModelFrame());
        QelList<QelCurve> curves;
        ASSERT_TRUE(
            (inFrame ? modeler->GetCurveSeqInCurrentFrame(outer, curves) : modeler->GetCurveSeq(outer, curves)).Ok());
        ASSERT_EQ(curves.size(), outer.size());
        double length = 0.0;
        for (size_t i = 0; i < curves.size(); ++i) {
            EXPECT_TRUE(curves[i].IsCurveInCurrentFrame());
            EXPECT_TRUE(Near(End(curves[i]), outer[i].vertex.GetPoint().Value()));
            EXPECT_TRUE(Near(End(curves[i]), Start(curves[(i + 1) % curves.size()])));
            length += LengthOf(curves[i]);
        }
        EXPECT_NEAR(length, 2 * (p.length + p.width), kTol);
    }

    // A round hole's rim is one ring edge without vertex: one whole circle.
    QelList<QelLoop> holes;
    ASSERT_TRUE(top->GetAllInnerLoops(holes).Ok());
    const auto round = std::find_if(holes.begin(), holes.end(), [](const QelLoop& l) { return l.GetNumEdges() == 1; });
    ASSERT_NE(round, holes.end());
    QelList<QelEdgeVertex> rim;
    QelList<QelCurve> curves;
    ASSERT_TRUE(round->GetEdgeVertexPairs(rim).Ok());
    ASSERT_TRUE(modeler->GetCurveSeq(rim, curves).Ok());
    ASSERT_EQ(curves.size(), 1u);
    EXPECT_FALSE(rim[0].vertex.IsValid());
    EXPECT_TRUE(curves[0].IsCircular());
    EXPECT_NEAR(LengthOf(curves[0]), 2 * kPi * 0.005, kTol);
    // It runs the way the loop runs: clockwise about the top face's normal (+z) in the top face, the other way in
    // the hole's wall.
    const auto turn = [](const QelCurve& circle) {
        QelPosition centre, point;
        QelUnitVector axis;
        double radius = 0.0, t0 = 0.0, t1 = 0.0;
        QelPosition start, end;
        QelList<QelVector> derivatives;
        EXPECT_TRUE(circle.GetCircularParams(centre, axis, radius).Ok());
        EXPECT_TRUE(circle.GetStartEndParamsPos(t0, t1, start, end).Ok());
        EXPECT_TRUE(circle.Evaluate(t0, 1, point, derivatives).Ok());
        const QelVector radial(point.x - centre.x, point.y - centre.y, point.z - centre.z);
        return radial.x * derivatives[1].y - radial.y * derivatives[1].x;
    };
    EXPECT_LT(turn(curves[0]), 0.0);
    QelList<QelLoop> sides;
    ASSERT_TRUE(rim[0].edge.GetAllLoops(sides).Ok());
    const auto wall = std::find_if(sides.begin(), sides.end(), [&](const QelLoop& l) { return l != *round; });
    ASSERT_NE(wall, sides.end());
    QelList<QelEdgeVertex> wallPairs;
    ASSERT_TRUE(wall->GetEdgeVertexPairs(wallPairs).Ok());
    const auto inWall = std::find_if(wallPairs.begin(), wallPairs.end(),
                                     [&](const QelEdgeVertex& pair) { return pair.edge == rim[0].edge; });
    ASSERT_NE(inWall, wallPairs.end());
    QelList<QelCurve> wallCurves;
    ASSERT_TRUE(modeler->GetCurveSeq({*inWall}, wallCurves).Ok());
    EXPECT_GT(turn(wallCurves[0]), 0.0);

    // An edge's own curve is neither deleted nor changed in place; its copies are the caller's.
    const QelCurve own = Made(outer[0].edge.GetCurve());
    QelList<QelCurve> owned{own};
    EXPECT_EQ(QelCurve::QelCurveSeqReverse(owned).GetQelErrorCode(), qel::kErrorBadArgument);
    EXPECT_EQ(modeler->MakeCurvesSequential(owned).GetQelErrorCode(), qel::kErrorBadArgument);
    EXPECT_FALSE(own.Delete().Ok());
    EXPECT_TRUE(own.IsValid());
    EXPECT_TRUE(Made(own.Reverse()).Delete().Ok());
}

TEST_F(QelCurveTest, DeletedCurvesAnswerInvalid) {
    const QelCurve segment = Made(modeler->CreateLineSegment(kOrigin, QelPosition(1, 0, 0)));
    const QelCurve alias(segment.GetTag());
    ASSERT_TRUE(segment.Delete().Ok());
    EXPECT_FALSE(alias.IsValid());
    EXPECT_EQ(alias.GetType(), 0);
    EXPECT_EQ(alias.Delete().GetQelErrorCode(), qel::kErrorInvalidHandle);
    EXPECT_EQ(alias.GetLength().GetQelErrorCode(), qel::kErrorInvalidHandle);
    EXPECT_EQ(alias.Copy().GetQelErrorCode(), qel::kErrorInvalidHandle);
    EXPECT_FALSE(alias.IsOnCurve(kOrigin));
}

} // namespace
