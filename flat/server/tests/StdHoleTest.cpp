// Standard holes and patterns: the exact outline of each shape, recognition of the outline back into the
// same hole, the transformations, and the layouts of the pattern kinds.
#include "flat/server/geometry/FlatTolerances.h"
#include "flat/server/loops/PolyLink.h"
#include "flat/server/part/HoleRecognisers.h"
#include "flat/server/stdhole/HoleShapes.h"
#include "flat/server/stdhole/StdPattern.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace flat {
namespace {

// The vertices of the hole's loops; a poly-loop's from its first point round to the same point again.
std::vector<Point2D> Vertices(const StdHole& hole) {
    std::list<CLoop*> loops;
    hole.GetHoleLoops(loops);
    std::list<Point2D> points;
    for (CLoop* loop : loops) {
        if (const auto* poly = dynamic_cast<const PolyLoop*>(loop)) {
            poly->GetListOfVertices(points);
        } else {
            loop->GetAllVertices(points);
        }
        delete loop;
    }
    return {points.begin(), points.end()};
}

std::unique_ptr<CLoop> Outline(const StdHole& hole) {
    std::list<CLoop*> loops;
    hole.GetHoleLoops(loops);
    EXPECT_EQ(loops.size(), 1u);
    return std::unique_ptr<CLoop>(loops.front());
}

TEST(StdHoleTest, EachShapeBuildsItsExactClockwiseOutline) {
    const Point2D c(10, 20);
    const struct Case {
        const char* name;
        std::shared_ptr<StdHole> hole;
        std::vector<Point2D> vertices; // the outline's vertices in loop order, closing point included
        int shapeCode;
        double length;
    } cases[] = {
        {"square", std::make_shared<HoleSquare>(c, 4, 0), {{8, 18}, {8, 22}, {12, 22}, {12, 18}, {8, 18}}, 2, 16},
        {"rectangle",
         std::make_shared<HoleRectangle>(c, 6, 2, 0),
         {{7, 19}, {7, 21}, {13, 21}, {13, 19}, {7, 19}},
         3,
         16},
        {"rectangle turned a quarter",
         std::make_shared<HoleRectangle>(c, 6, 2, kHalfPi),
         {{11, 17}, {9, 17}, {9, 23}, {11, 23}, {11, 17}},
         3,
         16},
        {"obround",
         std::make_shared<HoleEllipse>(c, 10, 4, 0),
         {{7, 22}, {13, 22}, {13, 18}, {7, 18}, {7, 22}},
         4,
         12 + 4 * kPi},
        {"double D",
         std::make_shared<HoleDoubleD>(c, 10, 8, 0),
         {{7, 24}, {13, 24}, {13, 16}, {7, 16}, {7, 24}},
         6,
         12 + 20 * std::asin(0.8)},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        const auto vertices = Vertices(*k.hole);
        ASSERT_EQ(vertices.size(), k.vertices.size());
        for (size_t i = 0; i < vertices.size(); ++i) {
            EXPECT_TRUE(vertices[i] == k.vertices[i])
                << "vertex " << i << ": " << vertices[i].x << ", " << vertices[i].y;
        }
        const auto loop = Outline(*k.hole);
        EXPECT_EQ(loop->Direction(), CW);
        EXPECT_LT(loop->Area(), 0);
        EXPECT_NEAR(loop->Length(), k.length, 1e-6);
        const auto* poly = dynamic_cast<const PolyLoop*>(loop.get());
        ASSERT_NE(poly, nullptr);
        EXPECT_EQ(poly->GetHolePatternType(), k.shapeCode);

        // The outline recognised again gives the same hole at the same place.
        HolePattern* pattern = nullptr;
        const double limit = 100;
        ASSERT_TRUE(RecogniserForShape(k.shapeCode)(pattern, loop.get(), &limit));
        const std::unique_ptr<HolePattern> owned(pattern);
        EXPECT_TRUE(pattern->GetBase() == c);
        const auto again = Vertices(*pattern->GetHole());
        ASSERT_EQ(again.size(), vertices.size());
        std::list<Point2D> marks;
        pattern->GetHole()->GetMarkPoints(marks);
        EXPECT_TRUE(marks.back() == c);
    }
}

TEST(StdHoleTest, RoundHoleAndFormingHoles) {
    const HoleCircle round(Point2D(1, 2), 3);
    const auto loop = Outline(round);
    const auto* circle = dynamic_cast<const ZqCircle*>(loop.get());
    ASSERT_NE(circle, nullptr);
    EXPECT_TRUE(circle->GetCenter() == Point2D(1, 2));
    EXPECT_EQ(circle->GetRadius(), 3);
    EXPECT_EQ(circle->Direction(), CW);
    EXPECT_EQ(round.GetLastParameter(), loop->EndParameter());
    EXPECT_NEAR(round.GetLastParameter(), kTwoPi * 3, 1e-9);

    FormingRecord record;
    record.outerRadius = 4;
    const HoleBaring burring(Point2D(0, 0), record);
    EXPECT_EQ(burring.NoOfHoleLoops(), 1);
    EXPECT_EQ(burring.NoOfDisplayLoops(), 2);
    EXPECT_EQ(burring.IsParameterWithinRange(burring.GetLastParameter() - 0.1), 0)
        << "only the outer loop answers for the hole";

    HoleCircle moved(Point2D(5, 5), 1);
    moved.SetBase(Point2D(5, 5));
    const std::unique_ptr<StdHole> copy(moved.Copy());
    EXPECT_TRUE(copy->GetBase() == Point2D(0, 0)) << "a copy's base point waits for its pattern";
    moved.Shift(Point2D(1, 2));
    EXPECT_TRUE(moved.GetBase() == Point2D(5, 5));
    std::list<Point2D> marks;
    moved.GetMarkPoints(marks);
    EXPECT_TRUE(marks.front() == Point2D(6, 7));
}

TEST(StdHoleTest, TransformsTurnThenOffset) {
    TransformStdHole t;
    t.SetOffset(Point2D(10, 0));
    t.SetAngle(kHalfPi);
    const Point2D p = t.TransformCoeff(Point2D(1, 0));
    EXPECT_NEAR(p.x, 10, 1e-12);
    EXPECT_NEAR(p.y, 1, 1e-12);

    HoleSquare square(Point2D(0, 0), 2, 0);
    square.TransformEntity(&t);
    EXPECT_NEAR(square.GetAngle(), kHalfPi, 1e-12);
}

TEST(StdHoleTest, PatternKindsLayOutTheirHoles) {
    const HoleCircle proto(Point2D(0, 0), 1);
    // Where each instance's hole lies: the centre of its circle outline.
    const auto positions = [](const HolePattern& p) {
        std::list<CLoop*> loops;
        p.GetListOfOuterLoops(loops);
        std::vector<Point2D> centres;
        for (CLoop* loop : loops) {
            centres.push_back(dynamic_cast<ZqCircle*>(loop)->GetCenter());
            delete loop;
        }
        return centres;
    };
    const struct Case {
        const char* name;
        std::shared_ptr<HolePattern> pattern;
        int type;
        std::vector<Point2D> positions;
    } cases[] = {
        {"bolt-hole circle",
         std::make_shared<PtnBhc<StdHole, CopyObj<StdHole>>>(Point2D(0, 0), &proto, 10, 0, 4, 0, 1.0),
         2,
         {{10, 0}, {0, 10}, {-10, 0}, {0, -10}}},
        {"line at angle",
         std::make_shared<PtnLaa<StdHole, CopyObj<StdHole>>>(Point2D(0, 0), &proto, 5, 90, 3, 1.0),
         3,
         {{0, 0}, {0, 5}, {0, 10}}},
        {"arc",
         std::make_shared<PtnArc<StdHole, CopyObj<StdHole>>>(Point2D(0, 0), &proto, 10, 90, -30, 3, 0, 1.0),
         4,
         {{0, 10}, {5, 8.660254}, {8.660254, 5}}},
        {"grid",
         std::make_shared<PtnGrid<StdHole, CopyObj<StdHole>>>(Point2D(0, 0), &proto, 10, 20, 0, 3, 2, true, 1.0),
         5,
         {{0, 0}, {10, 0}, {20, 0}, {0, 20}, {10, 20}, {20, 20}}},
        {"grid turned a quarter",
         std::make_shared<PtnGrid<StdHole, CopyObj<StdHole>>>(Point2D(0, 0), &proto, 10, 20, 90, 3, 2, false, 1.0),
         6,
         {{0, 0}, {0, 10}, {0, 20}, {-20, 0}, {-20, 10}, {-20, 20}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.pattern->GetPatternType(), c.type);
        const auto got = positions(*c.pattern);
        ASSERT_EQ(got.size(), c.positions.size());
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_NEAR(got[i].x, c.positions[i].x, 1e-6) << i;
            EXPECT_NEAR(got[i].y, c.positions[i].y, 1e-6) << i;
        }
        std::list<HolePattern*> singles;
        c.pattern->SplitIntoSingles(singles);
        EXPECT_EQ(singles.size(), c.positions.size());
        for (HolePattern* s : singles) {
            EXPECT_EQ(s->GetPatternType(), 1);
            delete s;
        }
        const std::unique_ptr<HolePattern> copy(c.pattern->Copy_StdPattern());
        EXPECT_TRUE(copy->IsSamePattern(c.pattern.get()));
        EXPECT_TRUE(copy->IsDuplicatePattern(c.pattern.get()));
    }
    PtnSingle<StdHole, CopyObj<StdHole>> single(Point2D(3, 4), &proto, 1.0);
    single.Scale(TMatrix2D(2.0));
    EXPECT_TRUE(single.GetBase() == Point2D(6, 8));
    EXPECT_EQ(static_cast<const HoleCircle*>(single.GetHole())->GetRadius(), 2);
}

} // namespace
} // namespace flat

namespace flat {
namespace {

TEST(StdHoleTest, HolesIntersectWithHolesAndCurves) {
    const HoleCircle a(Point2D(0, 0), 1);
    const HoleCircle b(Point2D(1, 0), 1);
    std::vector<double> onA;
    std::vector<double> onB;
    EXPECT_EQ(a.Intersect(static_cast<const LinearObject&>(b), onA, onB), 2);
    ASSERT_EQ(onA.size(), 2u);
    const ZqLine line(Point2D(-5, 0), Point2D(5, 0), 0, 0, ET_PLAIN);
    std::vector<double> onLine;
    std::vector<double> onHole;
    EXPECT_EQ(line.Intersect(static_cast<const LinearObject&>(a), onLine, onHole), 2);
    const HoleSquare far(Point2D(50, 50), 2, 0);
    onA.clear();
    onB.clear();
    EXPECT_EQ(a.Intersect(static_cast<const LinearObject&>(far), onA, onB), 0);
}

// The parameter at which the hole's only outer loop passes the point.
double ParOnHole(const StdHole& hole, const Point2D& p) {
    double t = 0;
    EXPECT_EQ(hole.PointToPar(p, t), 1);
    return t;
}

bool HasVertex(const StdHole& hole, const Point2D& p) {
    const auto vertices = Vertices(hole);
    return std::any_of(vertices.begin(), vertices.end(), [&](const Point2D& v) { return v == p; });
}

TEST(StdHoleTest, BreakingCutsTheOuterLoopAtItsOwnParameters) {
    const HoleCircle round(Point2D(0, 0), 3);
    const HoleSquare square(Point2D(0, 0), 4, 0);
    const struct Case {
        const char* name;
        const StdHole* hole;
        Point2D cut; // a point of the outline that is no vertex yet
    } cases[] = {
        {"round", &round, Point2D(0, 3)},
        {"square", &square, Point2D(-2, 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_FALSE(HasVertex(*c.hole, c.cut));
        const double t = ParOnHole(*c.hole, c.cut);
        const std::unique_ptr<LinearObject> broken(c.hole->Break_LinearObject({t}));
        const auto* hole = dynamic_cast<const StdHole*>(broken.get());
        ASSERT_NE(hole, nullptr);
        EXPECT_EQ(hole->GetHoleType(), c.hole->GetHoleType());
        EXPECT_TRUE(HasVertex(*hole, c.cut)) << "the copy's outline has a vertex at the cut";
        EXPECT_FALSE(HasVertex(*c.hole, c.cut)) << "the hole it was made from is unchanged";
        EXPECT_NEAR(hole->GetLastParameter(), c.hole->GetLastParameter(), kLinearTolerance);
        EXPECT_NEAR(Outline(*hole)->Length(), Outline(*c.hole)->Length(), kLinearTolerance);
        EXPECT_NEAR(Outline(*hole)->StartParameter(), Outline(*c.hole)->StartParameter(), kLinearTolerance);

        // A parameter on no outer loop breaks nothing.
        const std::unique_ptr<LinearObject> same(c.hole->Break_LinearObject({c.hole->GetLastParameter() + 5}));
        EXPECT_EQ(Vertices(*static_cast<const StdHole*>(same.get())), Vertices(*c.hole));
    }
}

TEST(StdHoleTest, PatternsBreakOnlyTheInstanceThatHoldsTheParameter) {
    const HoleCircle proto(Point2D(0, 0), 1);
    const PtnLaa<StdHole, CopyObj<StdHole>> line(Point2D(0, 0), &proto, 5, 0, 2, 1.0);
    const Point2D cut(5, 1); // on the second hole
    double t = 0;
    ASSERT_EQ(line.PointToPar(cut, t), 1);
    const std::unique_ptr<HolePattern> broken(static_cast<HolePattern*>(line.Break_LinearObject({t})));
    ASSERT_EQ(broken->NoOfInstances(), 2u);
    EXPECT_TRUE(Vertices(*broken->GetInstance(0)).empty()) << "the first circle keeps running round";
    EXPECT_TRUE(HasVertex(*broken->GetInstance(1), cut));
    EXPECT_TRUE(Vertices(*line.GetInstance(1)).empty()) << "the pattern it was made from is unchanged";
    EXPECT_TRUE(broken->IsSamePattern(&line));
}

TEST(StdHoleTest, PatternsFindCrossingsBetweenTheirInstances) {
    const HoleCircle proto(Point2D(0, 0), 3);
    const struct Case {
        const char* name;
        double pitch;
        int count;
        int crossings; // 2 per parameter pair appended
    } cases[] = {
        {"one hole", 4, 1, 0},
        {"holes apart", 10, 2, 0},
        {"two overlapping holes", 4, 2, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PtnLaa<StdHole, CopyObj<StdHole>> line(Point2D(0, 0), &proto, c.pitch, 0, c.count, 1.0);
        std::vector<double> params{-1};
        EXPECT_EQ(line.DoesObjectIntersectItself(params), c.crossings);
        ASSERT_EQ(params.size(), static_cast<size_t>(c.crossings) + 1) << "appended after what was there";
        for (size_t i = 1; i + 1 < params.size(); i += 2) {
            Point2D onFirst;
            Point2D onSecond;
            ASSERT_EQ(line.ParToPoint(params[i], onFirst), 1);
            ASSERT_EQ(line.ParToPoint(params[i + 1], onSecond), 1);
            EXPECT_TRUE(onFirst == onSecond);
            EXPECT_NEAR(onFirst.x, 2, 1e-9) << "the circles cross half way between their centres";
            EXPECT_LT(params[i], params[i + 1]) << "the earlier instance's parameter first";
        }
    }
}

TEST(StdHoleTest, TrimMarkerFollowsTheScale) {
    HoleTrim trim(Point2D(0.1, 0.05), "T1", 45);
    const auto before = Vertices(trim);
    ASSERT_FALSE(before.empty());
    trim.Scale(TMatrix2D(1000.0));
    const auto after = Vertices(trim);
    ASSERT_EQ(after.size(), before.size());
    for (size_t i = 0; i < after.size(); ++i) {
        EXPECT_TRUE(after[i] == before[i] * 1000.0) << i;
    }
    double top = after[0].y;
    for (const Point2D& v : after) {
        top = std::max(top, v.y);
    }
    EXPECT_NEAR(trim.GetBoundingRect().Ymax(), top, 1e-9) << "the rectangle follows the marker";
    EXPECT_EQ(trim.GetAngle(), 45);
    EXPECT_STREQ(trim.GetName(), "T1");
}

} // namespace
} // namespace flat
