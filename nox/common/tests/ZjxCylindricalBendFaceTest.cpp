#include "nox/common/geometry/ZjxCylindricalBendFace.h"

#include "nox/common/model/ZjxAttributeUtil.h"
#include "nox/common/tests/ModelTestSupport.h"

#include <gtest/gtest.h>

#include <BRepBuilderAPI_MakeFace.hxx>
#include <GeomConvert.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Ellipse.hxx>
#include <Geom_Plane.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_SurfaceOfLinearExtrusion.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Precision.hxx>
#include <TopoDS_Face.hxx>
#include <gp_Ax2.hxx>
#include <gp_Ax3.hxx>

#include <functional>

namespace {

using qel::testing::ImportFixture;

constexpr double kRadius = 0.004;
constexpr double kLength = 0.04;

class ZjxCylindricalBendFaceTest : public nox::testing::ModelTest {
protected:
    // A body of the current model holding one face on the surface, over its parameter box, as the modeller
    // keeps it (no conversion to an analytic surface).
    static QelFace FaceOn(const Handle(Geom_Surface) & surface) {
        const QelBody body = ImportFixture(zrl::testing::FlatPlate());
        const TopoDS_Face face = BRepBuilderAPI_MakeFace(surface, Precision::Confusion());
        EXPECT_TRUE(qel::ReplaceShape(body, face).Ok());
        return Faces(body).front();
    }

    // A quarter of a cylinder of radius kRadius about the z axis as a B-surface whose radius grows linearly by
    // `taper` from z = 0 to z = kLength: its sections are circles about one axis.
    static QelFace TaperedCylinder(double taper) {
        const Handle(Geom_Surface) cylinder = new Geom_RectangularTrimmedSurface(
            new Geom_CylindricalSurface(gp_Ax3(gp::XOY()), kRadius), 0.0, M_PI / 2, 0.0, kLength);
        Handle(Geom_BSplineSurface) bspline = GeomConvert::SurfaceToBSplineSurface(cylinder);
        const int last = bspline->NbVPoles();
        for (int i = 1; i <= bspline->NbUPoles(); ++i) {
            const gp_Pnt p = bspline->Pole(i, last);
            const double scale = 1.0 + taper / kRadius;
            bspline->SetPole(i, last, gp_Pnt(p.X() * scale, p.Y() * scale, p.Z()));
        }
        return FaceOn(bspline);
    }

    static QelFace EllipticCylinder() {
        const Handle(Geom_Curve) arc =
            new Geom_TrimmedCurve(new Geom_Ellipse(gp::XOY(), 2 * kRadius, kRadius), 0.0, M_PI / 2);
        const Handle(Geom_Surface) extrusion = new Geom_RectangularTrimmedSurface(
            new Geom_SurfaceOfLinearExtrusion(arc, gp::DZ()), 0.0, M_PI / 2, 0.0, kLength);
        return FaceOn(GeomConvert::SurfaceToBSplineSurface(extrusion));
    }

    static QelFace FaceOfKind(const QelBody& body, int kind, bool largest = true) {
        QelFace found;
        double best = largest ? -1.0 : 1e9;
        for (const QelFace& face : Faces(body)) {
            if (face.GetType() != kind)
                continue;
            const double area = *face.GetArea();
            if (largest ? area > best : area < best) {
                best = area;
                found = face;
            }
        }
        EXPECT_TRUE(found.IsValid());
        return found;
    }
};

// A face is a bend face when it lies on a cylinder, whatever its surface kind; a cylinder the modeller does not
// hold as one is recorded on the face.
TEST_F(ZjxCylindricalBendFaceTest, CylindersForBends) {
    const zrl::testing::LBracketParams bracket;
    struct Case {
        const char* name;
        std::function<QelFace()> face;
        bool bendFace;
        double recordedRadius; // 0: nothing recorded
    };
    const Case cases[] = {
        {"outer bend cylinder",
         [] { return FaceOfKind(ImportFixture(zrl::testing::LBracket()), qel::kSurfaceCylinder); }, true, 0.0},
        {"hole wall", [] { return FaceOfKind(ImportFixture(zrl::testing::PlateWithHoles()), qel::kSurfaceCylinder); },
         true, 0.0},
        {"plane", [] { return FaceOfKind(ImportFixture(zrl::testing::LBracket()), qel::kSurfacePlane); }, false, 0.0},
        {"cone", [] { return FaceOfKind(ImportFixture(zrl::testing::CountersinkBoss()), qel::kSurfaceCone); }, false,
         0.0},
        {"bend cylinder as a B-surface",
         [] {
             const QelBody body = ImportFixture(zrl::testing::FlatPlate());
             EXPECT_TRUE(qel::ReplaceShape(body, zrl::testing::LBracketAsBSplines().shape().shape).Ok());
             QelFace bend;
             for (const QelFace& face : Faces(body)) {
                 if (face.GetType() == qel::kSurfaceFreeForm && !face.IsPlanar() &&
                     (!bend.IsValid() || *face.GetArea() > *bend.GetArea()))
                     bend = face;
             }
             return bend;
         },
         true, bracket.innerRadius + bracket.thickness},
        {"ruled B-surface with circles of one radius", [] { return TaperedCylinder(5e-7); }, true, kRadius},
        {"sections of growing radius", [] { return TaperedCylinder(1e-5); }, false, 0.0},
        {"elliptic sections", [] { return EllipticCylinder(); }, false, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QelFace face = c.face();
        ASSERT_TRUE(face.IsValid());
        bool bendFace = !c.bendFace;
        EXPECT_EQ(zjx_AnalyzeCylidricalFaceForBend(face, bendFace), 0);
        EXPECT_EQ(bendFace, c.bendFace);
        QelPosition point;
        double radius = 0.0;
        QelUnitVector axis;
        QelUnitVector reference;
        const bool recorded = zjx_GetAttCylindricalParam(face, point, radius, axis, reference) == 0;
        EXPECT_EQ(recorded, c.recordedRadius > 0.0);
        if (recorded) {
            EXPECT_NEAR(radius, c.recordedRadius, 1e-7);
            EXPECT_NE(axis.IsParallel(QelVector(0, c.name[0] == 'b' ? 1 : 0, c.name[0] == 'b' ? 0 : 1)), 0);
        }
    }
    bool bendFace = true;
    EXPECT_EQ(zjx_AnalyzeCylidricalFaceForBend(QelFace(), bendFace), -1);
    EXPECT_FALSE(bendFace);
}

// The ruled test leaves the direction alone on a planar face and on an invalid one.
TEST_F(ZjxCylindricalBendFaceTest, RuledTestOnFlatFaces) {
    const QelFace plane = FaceOfKind(ImportFixture(zrl::testing::FlatPlate()), qel::kSurfacePlane);
    for (const QelFace& face : {plane, QelFace()}) {
        int direction = 7;
        bool ruled = true;
        EXPECT_EQ(zjx_surf_rule(face, direction, ruled), 0);
        EXPECT_FALSE(ruled);
        EXPECT_EQ(direction, 7);
    }
    QelList<QelFace> cylinder{TaperedCylinder(0.0), EllipticCylinder()};
    for (const QelFace& face : cylinder)
        EXPECT_TRUE(zjx_IsRuledBSurf(*face.GetSurface()));
    EXPECT_FALSE(zjx_IsRuledBSurf(*plane.GetSurface()));
}

// The ruled test finds the straight family of a B-surface: the rulings along a cylinder's axis, the straighter
// of a flat one (either: both are straight), none on a doubly curved one.
TEST_F(ZjxCylindricalBendFaceTest, RuledFamiliesOfBSurfaces) {
    const auto asBSpline = [](const Handle(Geom_Surface) & surface, double u0, double u1, double v0, double v1) {
        return FaceOn(
            GeomConvert::SurfaceToBSplineSurface(new Geom_RectangularTrimmedSurface(surface, u0, u1, v0, v1)));
    };
    struct Case {
        const char* name;
        QelFace face;
        int ruled, direction; // -1: either family
    };
    const Case cases[] = {
        {"cylinder", TaperedCylinder(0.0), 1, 1},
        {"plane", asBSpline(new Geom_Plane(gp::XOY()), 0.0, 0.02, 0.0, 0.01), 1, -1},
        {"sphere", asBSpline(new Geom_SphericalSurface(gp_Ax3(gp::XOY()), kRadius), 0.0, 1.0, 0.1, 0.8), 5, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int ruled = 5;
        int direction = -1;
        EXPECT_EQ(zjx_utl_ruled(c.face, ruled, direction), 0);
        EXPECT_EQ(ruled, c.ruled);
        if (c.direction != -1) {
            EXPECT_EQ(direction, c.direction);
        } else {
            EXPECT_TRUE(direction == 0 || direction == 1);
        }
    }
    int direction = -1;
    bool ruled = false;
    EXPECT_EQ(zjx_surf_rule(cases[0].face, direction, ruled), 0);
    EXPECT_TRUE(ruled);
    EXPECT_EQ(direction, 1);
    EXPECT_EQ(zjx_surf_rule(cases[2].face, direction, ruled), 0);
    EXPECT_FALSE(ruled);
}

} // namespace
