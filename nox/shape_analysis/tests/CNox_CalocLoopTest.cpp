#include "nox/shape_analysis/bends/CNox_CalocLoop.h"

#include "nox/common/tests/ModelTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using qel::testing::ImportFixture;

constexpr double kTolerance = 1e-9;

class CNox_CalocLoopTest : public nox::testing::ModelTest {};

TEST_F(CNox_CalocLoopTest, PerimetersOfTheOuterLoopOrOfAllLoops) {
    const double holes = 2 * (2 * M_PI * 0.005) + 2 * (0.02 + 0.01);
    struct Case {
        const char* name;
        zrl::testing::FixtureSolid fixture;
        double outer, all;
    };
    const Case cases[] = {
        {"plate", zrl::testing::FlatPlate(), 0.3, 0.3},
        {"plate with holes", zrl::testing::PlateWithHoles(), 0.3, 0.3 + holes},
    };
    const CNox_CalocLoop measure;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QelFace top = FaceFacing(ImportFixture(c.fixture), QelVector(0, 0, 1));
        EXPECT_NEAR(measure.GetPerimeter(top, false), c.outer, kTolerance);
        EXPECT_NEAR(measure.GetPerimeter(top, true), c.all, kTolerance);
    }
}

TEST_F(CNox_CalocLoopTest, DistanceAlongTheNormalAndDirectionTowardsAnEdge) {
    const QelBody plate = ImportFixture(zrl::testing::FlatPlate());
    const QelFace top = FaceFacing(plate, QelVector(0, 0, 1));
    const QelFace bottom = FaceFacing(plate, QelVector(0, 0, -1));
    const QelFace side = FaceFacing(plate, QelVector(-1, 0, 0));
    const CNox_CalocLoop measure;
    struct Case {
        const char* name;
        QelFace face, other;
        QelPosition point;
        double distance;
    };
    const Case cases[] = {
        {"parallel face", top, bottom, QelPosition(0.03, 0.02, 0.002), 0.002},
        {"parallel face, the other way", bottom, top, QelPosition(0.07, 0.01, 0.0), 0.002},
        {"a plane the normal never meets", top, side, QelPosition(0.03, 0.02, 0.002), -1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(measure.GetNormalDistance(c.face, c.point, c.other), c.distance, kTolerance);
    }

    QelList<QelEdge> edges;
    ASSERT_TRUE(top.GetAllEdges(edges).Ok());
    for (const QelEdge& edge : edges) {
        QelUnitVector direction;
        ASSERT_TRUE(measure.GetInFaceDirection(top, edge, direction));
        const QelVector towardsEdge = *edge.GetMidPos() - *top.GetCenter();
        EXPECT_NEAR(direction.len(), 1.0, kTolerance);
        EXPECT_NEAR(direction.z, 0.0, kTolerance);
        EXPECT_NEAR(direction.Dot(towardsEdge), 0.0, kTolerance);
    }
}

} // namespace
