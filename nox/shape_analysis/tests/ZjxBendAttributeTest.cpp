#include "nox/shape_analysis/routines/ZjxBendAttribute.h"

#include "nox/shape_analysis/tests/RoutineTestSupport.h"
#include "platform/qel/QelSurface.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

using qel::testing::ImportFixture;

constexpr double kT = 0.002;
constexpr double kR = 0.002;
constexpr double kTol = 1e-9;

class ZjxBendAttributeTest : public nox::testing::RoutineTest {
protected:
    static double Radius(const QelFace& face) {
        QelPosition point;
        double radius = 0.0;
        QelUnitVector axis;
        QelUnitVector reference;
        EXPECT_TRUE(face.GetSurface().Value().GetCylindricalParams(point, radius, axis, reference).Ok());
        return radius;
    }
};

// Every bend cylinder of the parts: two planar neighbours across its straight edges, the inner radius whichever
// side the face is on, a right angle, and the inner side told by where the face's normal points.
TEST_F(ZjxBendAttributeTest, BendCylindersOfBentParts) {
    struct Case {
        zrl::testing::FixtureSolid fixture;
        int cylinders;
    };
    const Case cases[] = {{zrl::testing::LBracket(), 2}, {zrl::testing::BoxWithFlanges(), 8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fixture.name());
        const QelBody body = ImportFixture(c.fixture);
        int seen = 0;
        for (const QelFace& face : Faces(body)) {
            if (face.GetType() != qel::kSurfaceCylinder) {
                continue;
            }
            ++seen;
            bool written = false;
            EXPECT_TRUE(zjx_SetBendAttribute(face, kT, written));
            ASSERT_TRUE(written);
            zf_battribute record;
            ASSERT_TRUE(zjx_GetBendAttribute(face, record));
            EXPECT_EQ(record.bendType, 0);
            EXPECT_NEAR(record.thickness, kT, kTol);
            EXPECT_NEAR(record.innerRadius, kR, kTol);
            EXPECT_NEAR(record.bendAngle, std::numbers::pi / 2, kTol);
            const QelFace first(record.loop1);
            const QelFace second(record.loop2);
            ASSERT_TRUE(first.IsValid() && second.IsValid());
            EXPECT_NE(first, second);
            QelList<QelFace> adjacent;
            ASSERT_TRUE(face.GetAdjFaces(adjacent).Ok());
            EXPECT_EQ(std::count(adjacent.begin(), adjacent.end(), first), 1);
            EXPECT_EQ(std::count(adjacent.begin(), adjacent.end(), second), 1);
            EXPECT_EQ(first.GetType(), qel::kSurfacePlane);
            const bool inner = std::abs(Radius(face) - kR) < kTol;
            EXPECT_EQ(record.bendDirection, inner ? 1 : 0);
        }
        EXPECT_EQ(seen, c.cylinders);
    }
}

TEST_F(ZjxBendAttributeTest, FacesThatAreNoBendsGetNoRecord) {
    const QelBody plate = ImportFixture(zrl::testing::FlatPlate());
    const QelBody holes = ImportFixture(zrl::testing::PlateWithHoles());
    struct Case {
        const char* what;
        QelFace face;
    };
    const Case cases[] = {
        {"a rectangle with three straight neighbours on other planes", Faces(plate)[0]},
        {"a hole wall without straight edges",
         [&] {
             for (const QelFace& f : Faces(holes)) {
                 if (f.GetType() == qel::kSurfaceCylinder) {
                     return f;
                 }
             }
             return QelFace();
         }()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(c.face.IsValid());
        bool written = true;
        EXPECT_TRUE(zjx_SetBendAttribute(c.face, kT, written));
        EXPECT_FALSE(written);
        EXPECT_FALSE(c.face.IsAttributeExist(nox::kAttrBendRecord));
    }
}

// Each record is its own: an outer cylinder processed after an inner one does not keep the inner side.
TEST_F(ZjxBendAttributeTest, NoFieldOfAnEarlierFaceReachesTheNextRecord) {
    const QelBody body = ImportFixture(zrl::testing::LBracket());
    QelFace inner;
    QelFace outer;
    for (const QelFace& face : Faces(body)) {
        if (face.GetType() == qel::kSurfaceCylinder) {
            (std::abs(Radius(face) - kR) < kTol ? inner : outer) = face;
        }
    }
    bool written = false;
    ASSERT_TRUE(zjx_SetBendAttribute(inner, kT, written) && written);
    ASSERT_TRUE(zjx_SetBendAttribute(outer, 2 * kT, written) && written);
    zf_battribute record;
    ASSERT_TRUE(zjx_GetBendAttribute(outer, record));
    EXPECT_EQ(record.bendDirection, 0);
    EXPECT_NEAR(record.thickness, 2 * kT, kTol);
    unsigned char block[nox::kBendAttributeBytes];
    ASSERT_TRUE(outer.GetAttribute(nox::kAttrBendRecord, sizeof block, block).Ok());
    for (std::size_t i = 92; i < sizeof block; ++i) {
        EXPECT_EQ(block[i], 0) << "byte " << i;
    }
}

} // namespace
