// Face classification for bends and chamfers on the sheet-metal fixtures, and the straightness of a curve against
// its chord.
#include "nox/common/geometry/ZjxFaceClassify.h"

#include "nox/common/geometry/ZjxCylindricalBendFace.h"
#include "platform/qel/FRInterval.h"
#include "platform/qel/QelOcct.h"
#include "platform/qel/QelSurface.h"
#include "platform/qel/tests/QelTestSupport.h"

#include <BRepBuilderAPI_NurbsConvert.hxx>

#include <cmath>
#include <numbers>

namespace {

using namespace qel::testing;

class FaceClassifyTest : public ModellerTest {
protected:
    static QelList<QelFace> FacesOfType(const QelBody& body, int type) {
        QelList<QelFace> faces;
        QelList<QelFace> all;
        EXPECT_TRUE(body.GetAllFaces(all).Ok());
        for (const QelFace& face : all) {
            if (face.GetType() == type) {
                faces.push_back(face);
            }
        }
        return faces;
    }
};

TEST_F(FaceClassifyTest, BendAndChamferCylinders) {
    const QelBody bracket = ImportFixture(zrl::testing::LBracket());
    const QelBody holes = ImportFixture(zrl::testing::PlateWithHoles());
    struct Case {
        const char* what;
        QelFace face;
        bool bend;
    };
    const QelList<QelFace> bends = FacesOfType(bracket, qel::kSurfaceCylinder);
    ASSERT_EQ(bends.size(), 2u);
    const Case cases[] = {
        {"inner bend cylinder", bends[0], true},
        {"outer bend cylinder", bends[1], true},
        {"hole wall: two circles, no straight edge", FacesOfType(holes, qel::kSurfaceCylinder)[0], false},
        {"a plane", FacesOfType(bracket, qel::kSurfacePlane)[0], false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        bool flag = !c.bend;
        EXPECT_EQ(zjx_cylinderlp_chk(c.face, flag), 0);
        EXPECT_EQ(flag, c.bend);
        if (c.face.GetType() == qel::kSurfaceCylinder) {
            flag = !c.bend;
            zsp_lptyp record;
            record.face = c.face;
            record.loopType = 3;
            EXPECT_EQ(zjx_bndhmglptypchk(record, flag), 0);
            EXPECT_EQ(flag, c.bend);
            flag = !c.bend;
            EXPECT_EQ(zjx_chk_chamfer_cylinder(c.face, QelUnitVector(0, 1, 0), flag), 0);
            EXPECT_EQ(flag, c.bend);
        } else {
            EXPECT_EQ(zjx_chk_chamfer_cylinder(c.face, QelUnitVector(0, 1, 0), flag), -1) << "not a cylinder";
        }
    }
    zsp_lptyp other;
    other.face = bends[0];
    other.loopType = 0;
    bool flag = true;
    EXPECT_EQ(zjx_bndhmglptypchk(other, flag), 0);
    EXPECT_FALSE(flag) << "only loop type 3 is examined";
}

// The straight edge opposite a given one is the farthest parallel one; an edge on the given edge's line never.
TEST_F(FaceClassifyTest, OppositeStraightEdge) {
    const QelBody notched = ImportFixture(zrl::testing::NotchedPlate());
    QelFace top;
    QelList<QelFace> planes = FacesOfType(notched, qel::kSurfacePlane);
    for (const QelFace& face : planes) {
        if (face.GetPlanarNormal().Value().z > 0.5) {
            top = face;
        }
    }
    QelList<QelEdge> edges;
    ASSERT_TRUE(top.GetAllEdges(edges).Ok());
    QelEdge given;
    for (const QelEdge& edge : edges) {
        const QelPosition a = edge.GetStartPos().Value();
        const QelPosition b = edge.GetEndPos().Value();
        if (std::abs(a.y) < 1e-9 && std::abs(b.y) < 1e-9) {
            given = edge; // one of the two pieces either side of the slot
            break;
        }
    }
    ASSERT_TRUE(given.IsValid());
    QelEdge out;
    ASSERT_EQ(zs_paper_ref_lpothline(top, given, out), 0);
    ASSERT_TRUE(out.IsValid());
    EXPECT_NEAR(out.GetStartPos().Value().y, 0.05, 1e-9);
    EXPECT_NEAR(out.GetEndPos().Value().y, 0.05, 1e-9);
}

TEST_F(FaceClassifyTest, StraightnessAgainstTheChord) {
    const QelBody plate = ImportFixture(zrl::testing::FlatPlate());
    QelFace face;
    for (const QelFace& f : FacesOfType(plate, qel::kSurfacePlane)) {
        face = f;
    }
    struct Case {
        const char* what;
        QelCurve curve;
        int answer;
        double deviation;
    };
    const double quarter = (1.0 - std::cos(std::numbers::pi / 4)) / (2.0 * std::sin(std::numbers::pi / 4));
    const Case cases[] = {
        {"a segment", Made(modeler->CreateLineSegment(kOrigin, QelPosition(0.01, 0.0, 0.0))), 1, 0.0},
        {"a quarter arc",
         Made(modeler->CreateCircle(kOrigin, kZ, 0.01).Value().GetTrimmedCurve(0.0, std::numbers::pi / 2)), 0, quarter},
        {"a full circle", Made(modeler->CreateCircle(kOrigin, kZ, 0.01)), 0, 1e8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        double deviation = -1.0;
        EXPECT_EQ(zjx_utl_cvline(face, c.curve, deviation), c.answer);
        EXPECT_NEAR(deviation, c.deviation, 1e-6 * std::max(1.0, c.deviation));
    }
    double untouched = 3.0;
    EXPECT_EQ(zjx_utl_cvline(face, QelCurve(), untouched), 0);
    EXPECT_EQ(untouched, 3.0);
}

// A B-surface bend is straight along its axis only; a flat B-surface both ways.
TEST_F(FaceClassifyTest, RuledBSurfaces) {
    // Imports turn near-analytic faces back into analytic ones: the B-surfaces are given to the body afterwards.
    const QelBody bracket = ImportFixture(zrl::testing::LBracket());
    BRepBuilderAPI_NurbsConvert nurbs(qel::ShapeOf(bracket), true);
    ASSERT_TRUE(nurbs.IsDone());
    ASSERT_TRUE(qel::ReplaceShape(bracket, nurbs.Shape()).Ok());
    QelList<QelFace> faces;
    ASSERT_TRUE(bracket.GetAllFaces(faces).Ok());
    int bends = 0;
    int flats = 0;
    for (const QelFace& face : faces) {
        int ruled = 0;
        int direction = -1;
        ASSERT_EQ(zjx_utl_ruled(face, ruled, direction), 0);
        EXPECT_EQ(ruled, 1);
        FRParBox box;
        ASSERT_TRUE(face.GetUVBounds(box).Ok());
        const QelSurface surface = face.GetSurface().Value();
        QelCurve alongU;
        QelCurve alongV;
        ASSERT_TRUE(
            surface.GetIsoParamCurves(0.5 * (box.u.low + box.u.high), 0.5 * (box.v.low + box.v.high), alongU, alongV)
                .Ok());
        const bool flat = face.IsPlanar();
        (flat ? flats : bends) += 1;
        if (!flat) {
            EXPECT_TRUE((direction == 0 ? alongU : alongV).IsLinear()) << "the pass along the axis";
            EXPECT_FALSE((direction == 0 ? alongV : alongU).IsLinear());
        }
        (void)alongU.Delete();
        (void)alongV.Delete();
    }
    EXPECT_EQ(bends, 2);
    EXPECT_EQ(flats, 8);
}

} // namespace
