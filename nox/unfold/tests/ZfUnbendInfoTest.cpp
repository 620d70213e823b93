// The unbend value of the offset faces and the faces half a thickness across them, over the bent solids after
// the first stage; the value's branches for hems and fold backs.
#include "nox/unfold/develop/ZfUnbendInfo.h"
#include "nox/unfold/develop/ZfDevelopRecords.h"
#include "nox/unfold/tests/DevelopTestSupport.h"

#include "platform/qel/QelCodes.h"
#include "platform/qel/QelSurface.h"

#include <algorithm>

namespace {

using namespace nox::testing;
using ZfUnbendInfoTest = DevelopTest;

double CylinderRadius(const QelFace& face) {
    QelPosition point;
    double radius = 0.0;
    QelUnitVector axis;
    QelUnitVector reference;
    const QelReturn<QelSurface> surface = face.GetSurface();
    EXPECT_TRUE(surface.Ok() && surface.Value().GetCylindricalParams(point, radius, axis, reference).Ok());
    return radius;
}

// The bend zone of the L-brackets: the stored deduction of the rounded bend list (the displayed outside-mould
// value rounded to 4 places, stored back): 8 - 3.6018 mm at 90 degrees and
// 8 tan(22.5 deg) - 1.1146 = 2.199108499 mm at 45 degrees. The faces across the bend are the solid's outer and
// inner cylinders, across a leg the solid's two sides.
TEST_F(ZfUnbendInfoTest, BendAndLegFacesOfTheLBracketsGetTheirValueAndTheSolidsFacesAcross) {
    struct Case {
        const char* name;
        double bendAngle;
        double unbend; // metres
    };
    const Case cases[] = {
        {"L-90", std::numbers::pi / 2, 0.0043982},
        {"L-45", std::numbers::pi / 4, (8 * std::tan(std::numbers::pi / 8) - 1.1146) / 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CNoxUnfoldData* data = StageOne(DevelopLBracket(c.bendAngle));
        const QelList<QelFace> bends = OffsetFacesOfType(qel::kSurfaceCylinder);
        ASSERT_EQ(bends.size(), 1u);
        zf_uunb_inf bend;
        ASSERT_EQ(data->GetUnbendInfo(bends.front(), bend), 0);
        EXPECT_NEAR(bend.value, c.unbend, 1e-10);
        ASSERT_TRUE(bend.faceA.IsValid());
        ASSERT_TRUE(bend.faceB.IsValid());
        EXPECT_EQ(bend.faceA.GetBody(), solid);
        EXPECT_EQ(bend.faceB.GetBody(), solid);
        // The offset face keeps the outward sense of the base side: the outer cylinder lies on its normal side.
        EXPECT_NEAR(CylinderRadius(bend.faceA), kRm + kTm, 1e-12);
        EXPECT_NEAR(CylinderRadius(bend.faceB), kRm, 1e-12);

        for (const QelFace& leg : OffsetFacesOfType(qel::kSurfacePlane)) {
            zf_uunb_inf record;
            ASSERT_EQ(data->GetUnbendInfo(leg, record), 0);
            EXPECT_EQ(record.value, 0.0); // planar: as the caller set it
            ASSERT_TRUE(record.faceA.IsValid());
            ASSERT_TRUE(record.faceB.IsValid());
            EXPECT_NE(record.faceA, record.faceB);
            for (const QelFace& across : {record.faceA, record.faceB}) {
                EXPECT_EQ(across.GetBody(), solid);
                EXPECT_TRUE(across.IsPlane());
                const QelReturn<QelPosition> centre = leg.GetCenter();
                ASSERT_TRUE(centre.Ok());
                QelPosition nearest;
                double distance = 0.0;
                ASSERT_TRUE(across.GetClosestPointOn(centre.Value(), nearest, distance).Ok());
                EXPECT_NEAR(distance, kTm / 2, 1e-9);
            }
        }
    }
}

// A curved face without a bend record answers -1; a hem of one face doubles its zone.
TEST_F(ZfUnbendInfoTest, ABendFaceWithoutRecordAnswersMinusOneAndAOneFaceHemDoubles) {
    CNoxUnfoldData* data = StageOne(DevelopLBracket(std::numbers::pi / 2));
    const QelFace bend = OffsetFacesOfType(qel::kSurfaceCylinder).front();
    const char mark = 1;
    ASSERT_TRUE(bend.SetAttribute(nox::kAttrSingleFaceHem, 1, &mark).Ok());
    EXPECT_TRUE(zf_bhmg_is_single_face(bend));
    zf_uunb_inf hem;
    ASSERT_EQ(data->GetUnbendInfo(bend, hem), 0);
    EXPECT_NEAR(hem.value, 2 * 0.0043982, 1e-10);

    ASSERT_TRUE(bend.DeleteAttribute(nox::kAttrBend).Ok());
    zf_uunb_inf bare;
    ASSERT_EQ(data->GetUnbendInfo(bend, bare), 0);
    EXPECT_EQ(bare.value, -1.0);
    EXPECT_TRUE(bare.faceA.IsValid()); // the faces across are found all the same
}

// The value's branches: the tangent formula above 0.01 degree, the fold back below it, a zone within 1e-5 of
// nothing, and the doubling of a hem of one face before the smallest value is applied.
TEST(ZfUnbendValueTest, BranchesOfTheValue) {
    struct Case {
        const char* name;
        double deduction;
        double recordRadius;
        double offsetRadius;
        double angle;
        bool hem;
        double expected;
    };
    const double t = 0.002;
    const Case cases[] = {
        {"tangent formula at 0.5 rad", 0.001, 0.002, 0.004, 0.5, false, 0.001 + 2 * 0.001 / std::tan(0.25)},
        {"fold back at 0.0001 rad", 0.003, 0.002, 0.004, 0.0001, false, 0.003 + 0.003},
        {"fold back of a one-face hem doubles", 0.003, 0.002, 0.004, 0.0, true, 2 * 0.006},
        {"5 micrometres count as nothing", 0.000005, 0.002, 0.003, std::numbers::pi / 2, false, 1e-7},
        {"nothing doubled is still the smallest value", 0.000005, 0.002, 0.003, std::numbers::pi / 2, true, 1e-7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        zf_battribute record{};
        record.deduction = c.deduction;
        record.innerRadius = c.recordRadius;
        record.bendAngle = c.angle;
        EXPECT_NEAR(GetUnbendInfo(record, c.offsetRadius, t, c.hem), c.expected, 1e-12);
    }
}

// The face one thickness behind a side of the solid is the other side of the same leg; a face without a partner
// (the narrow end of a leg has none at a thickness) leaves the answer as it was.
TEST_F(ZfUnbendInfoTest, TheOppositeFaceOfASolidSideIsTheOtherSide) {
    (void)StageOne(DevelopLBracket(std::numbers::pi / 2));
    const QelFace bottom = FaceLookingDown(solid);
    QelFace behind;
    ASSERT_EQ(zf_uunb_find_opposite_face(solid, bottom, kTm, behind), 0);
    ASSERT_TRUE(behind.IsValid());
    const QelReturn<QelUnitVector> normal = behind.GetPlanarNormal();
    ASSERT_TRUE(normal.Ok());
    EXPECT_EQ(normal.Value().IsParallel(QelVector(0, 0, 1)), 1);

    QelList<QelFace> faces;
    ASSERT_TRUE(solid.GetAllFaces(faces).Ok());
    const auto narrowEnd = std::find_if(faces.begin(), faces.end(), [](const QelFace& f) {
        const QelReturn<QelUnitVector> n = f.GetPlanarNormal();
        QelBox box;
        return n.Ok() && n.Value().IsParallel(QelVector(-1, 0, 0)) == 1 && f.GetBox(box).Ok() &&
               box.high().z - box.low().z < 1.5 * kTm;
    });
    ASSERT_NE(narrowEnd, faces.end());
    QelFace none;
    ASSERT_EQ(zf_uunb_find_opposite_face(solid, *narrowEnd, kTm, none), 0);
    EXPECT_FALSE(none.IsValid());
    EXPECT_EQ(zf_uunb_find_opposite_face(QelBody(), bottom, kTm, none), -1);

    // Among the plate's loops the box picks the outline.
    (void)StageOne(zrl::testing::PlateWithHoles());
    QelLoop outline;
    ASSERT_TRUE(zf_uface_outer_loop_by_box(offsetFaces.front(), outline));
    EXPECT_TRUE(outline.IsExternal());
    EXPECT_EQ(outline.GetNumEdges(), 4);

    // A candidate whose first loop has another number of edges never matches.
    QelList<QelPosition> points(6, QelPosition());
    QelList<QelVector> normals(6, QelVector(0, 0, 1));
    EXPECT_EQ(zf_uunb_match_face(bottom, points, normals, kTm), -1);
}

} // namespace
