// Geometric predicates over value records: answers on analytic cases, the failure answers for records the
// modeller cannot turn into geometry, and the tolerance in force carried into the answers.
#include "nox/common/geometry/NoxclPredicates.h"

#include "nox/common/runtime/CNoxScopeGuards.h"
#include "platform/qel/tests/GeomTestSupport.h"

#include <cmath>
#include <vector>

namespace {

using namespace qel::testing;

class PredicatesTest : public ModellerTest {};

TEST_F(PredicatesTest, AnglesAndPointsAlongADirection) {
    EXPECT_NEAR(zjx_Rtod(kPi), 180.0, 1e-12);
    EXPECT_NEAR(zjx_Dtor(180.0), kPi, 1e-12);
    EXPECT_NEAR(zjx_Dtor(zjx_Rtod(0.3)), 0.3, 1e-12);
    EXPECT_TRUE(Near(NoxclLinearVector(2.0, QelUnitVector(0, 1, 0), {1, 1, 1}), {1, 3, 1}));
}

TEST_F(PredicatesTest, LinesAreTheSameWhateverTheirSense) {
    struct Case {
        const char* name;
        stNoxLine second;
        bool same;
    };
    const stNoxLine first{QelUnitVector(1, 0, 0), {0, 0, 0}};
    const std::vector<Case> cases = {
        {"opposite direction through a shared point", {QelUnitVector(-1, 0, 0), {5, 0, 0}}, true},
        {"parallel and apart", {QelUnitVector(1, 0, 0), {0, 1, 0}}, false},
        {"crossing", {QelUnitVector(0, 1, 0), {0, 0, 0}}, false},
        {"zero direction", {QelUnitVector(0, 0, 0), {1, 0, 0}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(NoxclSameLine(first, c.second), c.same);
    }
    EXPECT_FALSE(NoxclOnLine({1, 0, 0}, {QelUnitVector(0, 0, 0), {0, 0, 0}})) << "no line without a direction";
}

TEST_F(PredicatesTest, CirclesArcsPlanesAndCylindersCompareAfterNormalising) {
    const stNoxCircle unit{{0, 0, 0}, {0, 0, 1}, 1.0};
    struct Case {
        const char* name;
        stNoxCircle other;
        bool same;
    };
    const std::vector<Case> cases = {
        {"normal of length 5", {{0, 0, 0}, {0, 0, 5}, 1.0}, true},
        {"another radius", {{0, 0, 0}, {0, 0, 1}, 2.0}, false},
        {"zero normal", {{0, 0, 0}, {0, 0, 0}, 1.0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(NoxclSameCirc(unit, c.other), c.same);
    }
    EXPECT_TRUE(NoxclOnCircle({0, 1, 0}, {{0, 0, 0}, {0, 0, 5}, 1.0}));
    EXPECT_FALSE(NoxclOnCircle({0, 1.1, 0}, unit));

    const stNoxArc upper{{0, 0, 0}, {0, 0, 3}, 1.0, {1, 0, 0}, {-1, 0, 0}};
    EXPECT_TRUE(NoxclOnArc({0, 1, 0}, upper));
    EXPECT_FALSE(NoxclOnArc({0, -1, 0}, upper)) << "on the circle, not on the arc";

    EXPECT_TRUE(NoxclSamePlane({{0, 0, 1}, QelUnitVector(0, 0, 1)}, {{5, 3, 1}, QelUnitVector(0, 0, -1)}));
    EXPECT_FALSE(NoxclSamePlane({{0, 0, 1}, QelUnitVector(0, 0, 1)}, {{0, 0, 2}, QelUnitVector(0, 0, 1)}));

    const stNoxCylinder cyl{{0, 0, 0}, QelUnitVector(0, 0, 1), QelUnitVector(1, 0, 0), 0.5};
    EXPECT_TRUE(NoxclSameCyli(cyl, {{0, 0, 7}, QelUnitVector(0, 0, -1), QelUnitVector(0, 1, 0), 0.5}));
    EXPECT_FALSE(NoxclSameCyli(cyl, {{0, 0, 0}, QelUnitVector(0, 0, 1), QelUnitVector(1, 0, 0), 0.6}));
}

TEST_F(PredicatesTest, CurveIntersectionsDeliverTheMeetingPoints) {
    QelList<QelPosition> points;
    EXPECT_TRUE(NoxclCircCirc({{0, 0, 0}, {0, 0, 1}, 1.0}, {{5, 0, 0}, {0, 0, 1}, 1.0}, points));
    EXPECT_TRUE(points.empty()) << "disjoint circles: true with no points";

    points.clear();
    ASSERT_TRUE(NoxclCircCirc({{0, 0, 0}, {0, 0, 1}, 1.0}, {{1, 0, 0}, {0, 0, 2}, 1.0}, points));
    ASSERT_EQ(points.size(), 2u);
    for (const QelPosition& p : points) {
        EXPECT_NEAR(p.x, 0.5, 1e-9);
        EXPECT_NEAR(std::abs(p.y), std::sqrt(0.75), 1e-9);
    }
    EXPECT_FALSE(NoxclCircCirc({{0, 0, 0}, {0, 0, 0}, 1.0}, {{1, 0, 0}, {0, 0, 1}, 1.0}, points));

    points.clear();
    ASSERT_TRUE(NoxfcLineCirc({QelUnitVector(1, 0, 0), {-3, 0, 0}}, {{0, 0, 0}, {0, 0, 1}, 2.0}, points));
    ASSERT_EQ(points.size(), 2u);
    EXPECT_NEAR(std::abs(points[0].x), 2.0, 1e-9);

    points.clear();
    ASSERT_TRUE(
        NoxfcLineArc({QelUnitVector(0, 1, 0), {0, -3, 0}}, {{0, 0, 0}, {0, 0, 1}, 1.0, {1, 0, 0}, {-1, 0, 0}}, points));
    ASSERT_EQ(points.size(), 1u) << "the line meets the arc once and its complement once";
    EXPECT_TRUE(Near(points[0], {0, 1, 0}));
}

TEST_F(PredicatesTest, LineLineLinePlaneAndPlanePlane) {
    QelPosition point(9, 9, 9);
    ASSERT_TRUE(NoxclLineLine({QelUnitVector(1, 0, 0), {0, 1, 0}}, {QelUnitVector(0, 1, 0), {3, 0, 0}}, point));
    EXPECT_TRUE(Near(point, {3, 1, 0}));
    point = QelPosition(9, 9, 9);
    EXPECT_FALSE(NoxclLineLine({QelUnitVector(1, 0, 0), {0, 1, 0}}, {QelUnitVector(1, 0, 0), {0, 2, 0}}, point));
    EXPECT_TRUE(Near(point, {9, 9, 9})) << "the out point is left alone";
    EXPECT_FALSE(NoxclLineLine({QelUnitVector(1, 0, 0), {0, 0, 0}}, {QelUnitVector(0, 1, 0), {0, 0, 1}}, point));

    const QelPlane ground({0, 0, 0}, {0, 0, 1});
    ASSERT_TRUE(NoxclLinePlane({QelUnitVector(0, 0, 1), {2, 3, 5}}, ground, point));
    EXPECT_TRUE(Near(point, {2, 3, 0}));
    EXPECT_FALSE(NoxclLinePlane({QelUnitVector(1, 0, 0), {0, 0, 0}}, ground, point)) << "a line in the plane";
    EXPECT_FALSE(NoxclLinePlane({QelUnitVector(1, 0, 0), {0, 0, 1}}, ground, point)) << "a parallel line";

    stNoxLine line;
    ASSERT_TRUE(NoxclPlanePlane(ground, QelPlane({1, 0, 0}, {1, 0, 0}), line));
    EXPECT_EQ(std::abs(line.direction.IsParallel({0, 1, 0})), 1);
    EXPECT_NEAR(line.position.x, 1.0, 1e-9);
    EXPECT_NEAR(line.position.z, 0.0, 1e-9);
    EXPECT_FALSE(NoxclPlanePlane(ground, QelPlane({0, 0, 1}, {0, 0, -1}), line)) << "parallel planes";
}

TEST_F(PredicatesTest, BoxesAreTestedAgainstTheWholeLineThroughASegment) {
    const QelBox box({0, 0, 0}, {1, 1, 1});
    struct Case {
        const char* name;
        stNoxLineSeg segment;
        bool passes;
    };
    const std::vector<Case> cases = {
        {"segment inside", {{0.2, 0.2, 0.2}, {0.8, 0.8, 0.8}}, true},
        {"segment outside, its line through the box", {{2, 0.5, 0.5}, {3, 0.5, 0.5}}, true},
        {"line beside the box", {{2, 2, 0.5}, {3, 2, 0.5}}, false},
        {"coincident end points", {{0.5, 0.5, 0.5}, {0.5, 0.5, 0.5}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(NoxclBoxLine(c.segment, box), c.passes);
        EXPECT_EQ(zjx_chk_BoxLineIntersect(c.segment, box), c.passes);
    }
}

TEST_F(PredicatesTest, FootAndDistanceOnALineUnderTheToleranceInForce) {
    const stNoxLine xAxis{QelUnitVector(1, 0, 0), {0, 0, 0}};
    QelPosition foot;
    ASSERT_TRUE(NoxclProjLine({3, 4, 0}, xAxis, foot));
    EXPECT_TRUE(Near(foot, {3, 0, 0}));
    EXPECT_NEAR(NoxclDistLine({3, 4, 0}, xAxis), 4.0, 1e-12);
    EXPECT_EQ(NoxclDistLine({3, 4, 0}, {QelUnitVector(0, 0, 0), {0, 0, 0}}), -1.0);
    EXPECT_FALSE(NoxclProjLine({3, 4, 0}, {QelUnitVector(0, 0, 0), {0, 0, 0}}, foot));

    const QelPosition slightlyOff(0.5, 1e-6, 0);
    EXPECT_FALSE(NoxclOnLine(slightlyOff, xAxis));
    {
        CNoxSetTolerance relaxed(1000.0); // 1e-5 m
        EXPECT_TRUE(NoxclOnLine(slightlyOff, xAxis));
    }
    EXPECT_FALSE(NoxclOnLine(slightlyOff, xAxis));
}

} // namespace
