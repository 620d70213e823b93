// Surfaces of the modelling wrapper: construction and kinds, parameters, closest points, normals, projections,
// coincidence, frames, and the surfaces of the sheet-metal fixtures (bend cylinders, the countersink's cone).
#include "platform/qel/QelSurface.h"

#include "platform/qel/QelFace.h"
#include "platform/qel/QelFrame.h"
#include "platform/qel/QelModel.h"
#include "platform/qel/tests/QelTestSupport.h"

#include <BRepBuilderAPI_MakeFace.hxx>
#include <GeomConvert.hxx>
#include <Geom_BezierCurve.hxx>
#include <Geom_OffsetSurface.hxx>
#include <Geom_Parabola.hxx>
#include <Geom_Plane.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_SurfaceOfLinearExtrusion.hxx>
#include <Geom_SurfaceOfRevolution.hxx>
#include <Precision.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TopoDS_Face.hxx>
#include <gp.hxx>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

namespace {

using namespace qel::testing;
using QelSurfaceTest = qel::testing::ModellerTest;

// A plane (z = 0) and a cylinder (radius 1 about the z axis) to measure against.
class QelPlaneAndCylinderTest : public QelSurfaceTest {
protected:
    void SetUp() override {
        QelSurfaceTest::SetUp();
        plane = Made(modeler->CreatePlaneSurface(kOrigin, kZ));
        cylinder = Made(modeler->CreateCylinder(kOrigin, kZ, kX, 1.0));
    }

    QelSurface plane, cylinder;
};

// The surfaces of the body's faces of one kind.
QelList<QelSurface> SurfacesOfKind(const QelBody& body, int kind) {
    QelList<QelFace> faces;
    EXPECT_TRUE(body.GetAllFaces(faces).Ok());
    QelList<QelSurface> surfaces;
    for (const QelFace& face : faces) {
        if (face.GetType() == kind) {
            surfaces.push_back(Made(face.GetSurface()));
        }
    }
    return surfaces;
}

struct Cylinder {
    QelPosition axisPoint;
    double radius = 0.0;
    QelUnitVector axis;
};

Cylinder CylinderOf(const QelSurface& s) {
    Cylinder c;
    QelUnitVector reference;
    EXPECT_TRUE(s.GetCylindricalParams(c.axisPoint, c.radius, c.axis, reference).Ok());
    EXPECT_NEAR(reference.Dot(c.axis), 0.0, kTol);
    return c;
}

// Distance of a point from the axis line of a cylinder.
double FromAxis(const Cylinder& c, const QelPosition& p) {
    return (p - c.axisPoint).Cross(c.axis).len();
}

TEST_F(QelSurfaceTest, MadeSurfacesAnswerTheirKind) {
    const QelSurface plane = Made(modeler->CreatePlaneSurface(QelPosition(1, 2, 3), QelVector(0, 0, 5)));
    const QelSurface cylinder = Made(modeler->CreateCylinder(kOrigin, QelVector(0, 1, 0), kZ, 0.25));
    struct Case {
        std::string name;
        QelSurface surface;
        int type;
        bool planar, cylindrical, conical, periodic;
    };
    const Case cases[] = {
        {"plane", plane, qel::kSurfacePlane, true, false, false, false},
        {"cylinder", cylinder, qel::kSurfaceCylinder, false, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(c.surface.IsValid());
        EXPECT_EQ(c.surface.GetEntityType(), qel::kEntitySurface);
        EXPECT_EQ(c.surface.GetType(), c.type);
        EXPECT_EQ(c.surface.IsPlanar(), c.planar);
        EXPECT_EQ(c.surface.IsCylindrical(), c.cylindrical);
        EXPECT_EQ(c.surface.IsConical(), c.conical);
        EXPECT_EQ(c.surface.IsPeriodic(), c.periodic);
    }
    EXPECT_EQ(modeler->CreatePlaneSurface(kOrigin, QelVector()).GetQelErrorCode(), qel::kErrorBadArgument);
    EXPECT_EQ(modeler->CreateCylinder(kOrigin, QelVector(), kX, 1.0).GetQelErrorCode(), qel::kErrorBadArgument);
    EXPECT_EQ(modeler->CreateCylinder(kOrigin, kZ, kX, 0.0).GetQelErrorCode(), qel::kErrorBadArgument);

    ASSERT_TRUE(plane.Delete().Ok());
    EXPECT_FALSE(plane.IsValid());
    EXPECT_EQ(plane.GetType(), 0);
    EXPECT_EQ(plane.Delete().GetQelErrorCode(), qel::kErrorInvalidHandle);
}

TEST_F(QelSurfaceTest, ParametersOfEachKind) {
    const QelSurface plane = Made(modeler->CreatePlaneSurface(QelPosition(1, 2, 3), QelVector(0, 0, 5)));
    QelPosition root;
    QelUnitVector normal, x;
    ASSERT_TRUE(plane.GetPlanarParams(root, normal, x).Ok());
    EXPECT_TRUE(Near(root, QelPosition(1, 2, 3)));
    EXPECT_TRUE(Near(normal, kZ));
    EXPECT_NEAR(x.Dot(normal), 0.0, kTol);
    EXPECT_TRUE(plane.GetPlane().Value() == QelPlane(QelPosition(7, 7, 3), kZ));
    EXPECT_TRUE(Near(plane.GetPlanerNormal().Value(), kZ));

    // The reference direction given is made perpendicular to the axis.
    const QelSurface cylinder = Made(modeler->CreateCylinder(QelPosition(0, 0, 1), kZ, QelVector(1, 0, 1), 0.5));
    QelPosition axisPoint;
    double radius = 0.0;
    QelUnitVector axis, reference;
    ASSERT_TRUE(cylinder.GetCylindricalParams(axisPoint, radius, axis, reference).Ok());
    EXPECT_TRUE(Near(axisPoint, QelPosition(0, 0, 1)));
    EXPECT_NEAR(radius, 0.5, kTol);
    EXPECT_TRUE(Near(axis, kZ));
    EXPECT_TRUE(Near(reference, kX));
    EXPECT_TRUE(Near(cylinder.EvalAtUVParam(0.0, 2.0).Value(), QelPosition(0.5, 0, 3)));

    EXPECT_EQ(plane.GetCylindricalParams(axisPoint, radius, axis, reference).GetQelErrorCode(), qel::kErrorBadArgument);
    EXPECT_EQ(cylinder.GetPlanarParams(root, normal, x).GetQelErrorCode(), qel::kErrorBadArgument);
    QelPosition apex;
    double half = 0.0, angle = 0.0;
    EXPECT_FALSE(cylinder.GetConicalParams(apex, axisPoint, half, angle, axis, reference).Ok());
    EXPECT_FALSE(cylinder.GetSphericalParams(apex, radius).Ok());
}

TEST_F(QelPlaneAndCylinderTest, ClosestPointsParametersAndNormals) {
    struct Case {
        std::string name;
        QelSurface surface;
        QelPosition from;
        double distance;
        QelPosition nearest;
        QelVector normal; // the surface's own normal at the nearest point
    };
    const Case cases[] = {
        {"above the plane", plane, QelPosition(2, 3, 4), 4.0, QelPosition(2, 3, 0), kZ},
        {"below the plane", plane, QelPosition(2, 3, -1), 1.0, QelPosition(2, 3, 0), kZ},
        {"outside the cylinder", cylinder, QelPosition(0, 3, 5), 2.0, QelPosition(0, 1, 5), QelVector(0, 1, 0)},
        {"inside the cylinder", cylinder, QelPosition(-0.25, 0, -2), 0.75, QelPosition(-1, 0, -2), QelVector(-1, 0, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        double distance = -1.0, u = 0.0, v = 0.0;
        QelPosition nearest;
        ASSERT_TRUE(c.surface.GetClosestPoint(c.from, distance, nearest, u, v).Ok());
        EXPECT_NEAR(distance, c.distance, kTol);
        EXPECT_TRUE(Near(nearest, c.nearest));
        EXPECT_TRUE(Near(c.surface.EvalAtUVParam(u, v).Value(), c.nearest));
        EXPECT_TRUE(Near(c.surface.EvalNormalAtPos(c.from).Value(), c.normal));
        QelPosition point;
        QelUnitVector normal;
        ASSERT_TRUE(c.surface.EvalAtPos(c.from, point, normal).Ok());
        EXPECT_TRUE(Near(point, c.nearest));
        EXPECT_TRUE(Near(normal, c.normal));

        // Parameters of a point of the surface; a point off it fails with the kernel's code.
        double pu = 0.0, pv = 0.0;
        ASSERT_TRUE(c.surface.GetParam(c.nearest, pu, pv).Ok());
        EXPECT_TRUE(Near(c.surface.EvalAtUVParam(pu, pv).Value(), c.nearest));
        const QelReturnStatus off = c.surface.GetParam(c.from, pu, pv);
        EXPECT_FALSE(off.Ok());
        EXPECT_EQ(off.GetPKErrorCode(), qel::kKernelErrorNotOnSurface);
        EXPECT_TRUE(c.surface.IsPointOnSurface(c.nearest));
        EXPECT_FALSE(c.surface.IsPointOnSurface(c.from));
    }
    // The tolerance in force decides what lies on the surface.
    EXPECT_FALSE(plane.IsPointOnSurface(QelPosition(0, 0, 1e-6)));
    ASSERT_TRUE(modeler->SetTolerance(1e-5).Ok());
    EXPECT_TRUE(plane.IsPointOnSurface(QelPosition(0, 0, 1e-6)));
    modeler->ResetTolerance();
}

TEST_F(QelPlaneAndCylinderTest, ProjectionAlongADirection) {
    struct Case {
        std::string name;
        QelSurface surface;
        QelPosition from;
        QelVector direction;
        bool hits;
        QelPosition foot;
    };
    const Case cases[] = {
        {"plane, slanting down", plane, QelPosition(0, 0, 2), QelVector(1, 0, -1), true, QelPosition(2, 0, 0)},
        {"plane, pointing away", plane, QelPosition(0, 0, 2), QelVector(1, 0, 1), true, QelPosition(-2, 0, 0)},
        {"plane, along it", plane, QelPosition(0, 0, 2), kX, false, {}},
        {"cylinder from outside", cylinder, QelPosition(3, 0, 1), QelVector(-1, 0, 0), true, QelPosition(1, 0, 1)},
        {"cylinder from inside", cylinder, QelPosition(0.5, 0, 1), kX, true, QelPosition(1, 0, 1)},
        {"cylinder missed", cylinder, QelPosition(3, 2, 0), QelVector(-1, 0, 0), false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QelReturn<QelPosition> foot = c.surface.ProjectPointOnSurface(c.from, c.direction);
        ASSERT_EQ(foot.Ok(), c.hits);
        if (c.hits) {
            EXPECT_TRUE(Near(foot.Value(), c.foot));
        }
    }
    EXPECT_EQ(plane.ProjectPointOnSurface(kOrigin, QelVector()).GetQelErrorCode(), qel::kErrorBadArgument);
}

TEST_F(QelPlaneAndCylinderTest, CoincidenceIsTheSameSetOfPoints) {
    struct Case {
        std::string name;
        QelSurface a, b;
        bool coincident;
    };
    const Case cases[] = {
        {"plane through another root, normal flipped", plane,
         Made(modeler->CreatePlaneSurface(QelPosition(5, -2, 0), -kZ)), true},
        {"parallel plane", plane, Made(modeler->CreatePlaneSurface(QelPosition(0, 0, 1e-3), kZ)), false},
        {"tilted plane", plane, Made(modeler->CreatePlaneSurface(kOrigin, QelVector(0, 1e-3, 1))), false},
        {"cylinder on another axis point and reference", cylinder,
         Made(modeler->CreateCylinder(QelPosition(0, 0, 7), -kZ, QelVector(0, 1, 0), 1.0)), true},
        {"cylinder of another radius", cylinder, Made(modeler->CreateCylinder(kOrigin, kZ, kX, 1.001)), false},
        {"cylinder on a shifted axis", cylinder, Made(modeler->CreateCylinder(QelPosition(1e-3, 0, 0), kZ, kX, 1.0)),
         false},
        {"plane and cylinder", plane, cylinder, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QelReturn<bool> answer = c.a.IsCoincident(c.b);
        ASSERT_TRUE(answer.Ok());
        EXPECT_EQ(answer.Value(), c.coincident);
    }
    // Relaxing the tolerance relaxes the test.
    ASSERT_TRUE(modeler->SetTolerance(1e-2).Ok());
    EXPECT_TRUE(cases[1].a.IsCoincident(cases[1].b).Value());
    modeler->ResetTolerance();
}

// The surface of a face the kernel makes on the surface over [u0, u1] x [v0, v1], as the wrapper answers it (the
// whole surface, unbounded where the kernel's is).
QelSurface UnboundedSurfaceOfFace(const Handle(Geom_Surface) & surface, double u0, double u1, double v0, double v1) {
    const TopoDS_Face face = BRepBuilderAPI_MakeFace(surface, u0, u1, v0, v1, Precision::Confusion()).Face();
    const QelBody body = Made(qel::ImportShape(QelModeler::Instance()->GetCurrentModel(), face));
    return Made(FacesOf(body).front().GetSurface());
}

// Free-form surfaces without bounds: extrusions along one line (either sense) of one profile are one surface
// wherever their profiles start; offsets of planes are one surface when they reach one plane; a surface of
// revolution is the same whatever meridian it was swept from. A bounded surface never covers an unbounded one.
TEST_F(QelSurfaceTest, CoincidenceOfUnboundedFreeFormSurfaces) {
    TColgp_Array1OfPnt poles(1, 4);
    poles(1) = gp_Pnt(0, 0, 0);
    poles(2) = gp_Pnt(0.01, 0.02, 0);
    poles(3) = gp_Pnt(0.03, -0.01, 0);
    poles(4) = gp_Pnt(0.04, 0.01, 0);
    const Handle(Geom_BezierCurve) profile = new Geom_BezierCurve(poles);
    const auto extrusion = [&](const gp_Vec& shift, const gp_Dir& along) {
        Handle(Geom_Curve) moved = Handle(Geom_Curve)::DownCast(profile->Translated(shift));
        return UnboundedSurfaceOfFace(new Geom_SurfaceOfLinearExtrusion(moved, along), 0, 1, 0, 0.01);
    };
    const gp_Dir z(0, 0, 1);
    const QelSurface base = extrusion(gp_Vec(0, 0, 0), z);
    const auto offset = [](double planeAt, double distance) {
        const Handle(Geom_Plane) plane = new Geom_Plane(gp_Pnt(0, 0, planeAt), gp_Dir(0, 0, 1));
        return UnboundedSurfaceOfFace(new Geom_OffsetSurface(plane, distance), 0, 0.01, 0, 0.01);
    };
    const auto revolution = [](double turn, double focal) {
        // A parabola in the xz plane opening along +x, turned about the z axis.
        gp_Ax2 frame(gp_Pnt(0.05, 0, 0), gp_Dir(0, 1, 0), gp_Dir(1, 0, 0));
        frame.Rotate(gp_Ax1(gp::Origin(), gp_Dir(0, 0, 1)), turn);
        const Handle(Geom_Parabola) meridian = new Geom_Parabola(frame, focal);
        return UnboundedSurfaceOfFace(new Geom_SurfaceOfRevolution(meridian, gp_Ax1(gp::Origin(), gp_Dir(0, 0, 1))), 0,
                                      1, -0.01, 0.01);
    };
    const QelSurface bounded =
        UnboundedSurfaceOfFace(GeomConvert::SurfaceToBSplineSurface(new Geom_RectangularTrimmedSurface(
                                   new Geom_SurfaceOfLinearExtrusion(profile, z), 0, 1, -0.01, 0.01)),
                               0, 1, 0, 1);
    struct Case {
        const char* name;
        QelSurface a, b;
        bool coincident;
    };
    const Case cases[] = {
        {"extrusion, profile moved along the line", base, extrusion(gp_Vec(0, 0, 0.5), z), true},
        {"extrusion the other way", base, extrusion(gp_Vec(0, 0, -2), gp_Dir(0, 0, -1)), true},
        {"extrusion of a profile moved aside", base, extrusion(gp_Vec(1e-4, 0, 0), z), false},
        {"extrusion along a tilted line", base, extrusion(gp_Vec(0, 0, 0), gp_Dir(0, 1e-3, 1)), false},
        {"extrusion and its bounded piece", base, bounded, false},
        {"offsets reaching one plane", offset(0, 0.01), offset(0.02, -0.01), true},
        {"offsets reaching two planes", offset(0, 0.01), offset(0.02, -0.009), false},
        {"revolution swept from another meridian", revolution(0, 0.01), revolution(M_PI / 2, 0.01), true},
        {"revolution of another parabola", revolution(0, 0.01), revolution(0, 0.011), false},
        {"extrusion and offset", base, offset(0, 0.01), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(c.a.IsValid() && c.b.IsValid());
        for (const auto& [first, second] : {std::pair(c.a, c.b), std::pair(c.b, c.a)}) {
            const QelReturn<bool> answer = first.IsCoincident(second);
            ASSERT_TRUE(answer.Ok());
            EXPECT_EQ(answer.Value(), c.coincident);
        }
        EXPECT_TRUE(c.a.IsCoincident(c.a).Value());
    }
}

TEST_F(QelSurfaceTest, SurfacesAreHeldInTheFrameTheyWereMadeIn) {
    QelModel model = modeler->GetCurrentModel();
    const QelFrame frame = model.CreateFrame(QelPosition(1, 2, 3), QelVector(0, 1, 0), QelVector(-1, 0, 0)).Value();
    model.SetCurrentFrame(frame);
    // The frame's xz plane: normal along the frame's y, which is the model's -x.
    const QelSurface plane = Made(modeler->CreatePlaneSurface(kOrigin, QelVector(0, 1, 0)));
    EXPECT_TRUE(plane.IsSurfaceInCurrentFrame());
    QelPosition root;
    QelUnitVector normal, x;
    ASSERT_TRUE(plane.GetPlanarParams(root, normal, x).Ok());
    EXPECT_TRUE(Near(root, kOrigin));
    EXPECT_TRUE(Near(normal, QelVector(0, 1, 0)));
    modeler->SetMcMode(true);
    ASSERT_TRUE(plane.GetPlanarParams(root, normal, x).Ok());
    EXPECT_TRUE(Near(root, QelPosition(1, 2, 3)));
    EXPECT_TRUE(Near(normal, QelVector(-1, 0, 0)));
    modeler->SetMcMode(false);

    model.SetCurrentFrame(model.GetModelFrame());
    EXPECT_FALSE(plane.IsSurfaceInCurrentFrame());
    const QelSurface copy = Made(plane.GetSurfaceInCurrentFrame());
    EXPECT_TRUE(copy.IsSurfaceInCurrentFrame());
    EXPECT_TRUE(copy.IsCoincident(plane).Value());
    EXPECT_NE(copy, plane);
    EXPECT_TRUE(Near(copy.GetPlanerNormal().Value(), QelVector(-1, 0, 0)));
    const QelSurface second = Made(plane.Copy());
    EXPECT_FALSE(second.IsSurfaceInCurrentFrame());
    EXPECT_TRUE(second.IsCoincident(plane).Value());
}

TEST_F(QelSurfaceTest, AreaAndBoxesOfFacesAndBoundedSurfaces) {
    const zrl::testing::PlateParams p;
    const QelBody plate = ImportFixture(zrl::testing::FlatPlate(p));
    QelList<QelFace> faces;
    ASSERT_TRUE(plate.GetAllFaces(faces).Ok());
    const auto top = std::find_if(faces.begin(), faces.end(), [&](const QelFace& f) {
        return std::abs(f.GetCenter().Value().z - p.thickness) < kTol;
    });
    ASSERT_NE(top, faces.end());
    const QelSurface own = Made(top->GetSurface());
    EXPECT_NEAR(own.GetArea().Value(), p.length * p.width, 1e-12);
    const QelSurface copy = Made(top->GetSurfaceInCurrentFrame());
    EXPECT_NEAR(copy.GetArea().Value(), p.length * p.width, 1e-12);
    FRParBox faceBox, copyBox;
    ASSERT_TRUE(top->GetUVBounds(faceBox).Ok());
    ASSERT_TRUE(copy.GetUVBounds(copyBox).Ok());
    EXPECT_NEAR(copyBox.u.Length() * copyBox.v.Length(), faceBox.u.Length() * faceBox.v.Length(), 1e-12);

    // A surface of no face has an area only when it is bounded.
    const QelSurface plane = Made(modeler->CreatePlaneSurface(kOrigin, kZ));
    EXPECT_EQ(plane.GetArea().GetQelErrorCode(), qel::kErrorBadArgument);
    EXPECT_EQ(plane.GetUVBounds(faceBox).GetQelErrorCode(), qel::kErrorBadArgument);
}

TEST_F(QelSurfaceTest, BendCylindersOfTheBentFixtures) {
    // Each bend shows an inner and an outer cylinder on one axis along the width (y); the bends of the channel
    // lie the web's inner length apart.
    const zrl::testing::LBracketParams l;
    const zrl::testing::UChannelParams u;
    struct Case {
        zrl::testing::FixtureSolid fixture;
        double innerRadius, thickness;
        int bends;
        double axisSpacing; // between the bend axes when there are two
    };
    const Case cases[] = {
        {zrl::testing::LBracket(l), l.innerRadius, l.thickness, 1, 0.0},
        {zrl::testing::UChannel(u), u.innerRadius, u.thickness, 2, u.web - 2 * (u.innerRadius + u.thickness)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fixture.name());
        const QelList<QelSurface> surfaces = SurfacesOfKind(ImportFixture(c.fixture), qel::kSurfaceCylinder);
        ASSERT_EQ(surfaces.size(), static_cast<size_t>(2 * c.bends));
        QelList<Cylinder> inner, outer;
        for (const QelSurface& s : surfaces) {
            EXPECT_TRUE(s.IsCylindrical());
            const Cylinder cylinder = CylinderOf(s);
            EXPECT_NE(cylinder.axis.IsParallel(QelVector(0, 1, 0)), 0);
            const bool isInner = std::abs(cylinder.radius - c.innerRadius) < kTol;
            EXPECT_TRUE(isInner || std::abs(cylinder.radius - (c.innerRadius + c.thickness)) < kTol);
            (isInner ? inner : outer).push_back(cylinder);
        }
        ASSERT_EQ(inner.size(), static_cast<size_t>(c.bends));
        ASSERT_EQ(outer.size(), static_cast<size_t>(c.bends));
        // Every inner cylinder shares its axis with one outer cylinder.
        for (const Cylinder& in : inner) {
            EXPECT_TRUE(std::any_of(outer.begin(), outer.end(),
                                    [&](const Cylinder& out) { return FromAxis(out, in.axisPoint) < kTol; }));
        }
        if (c.bends == 2) {
            EXPECT_NEAR(FromAxis(inner[0], inner[1].axisPoint), c.axisSpacing, kTol);
        }
        // Both cylinders of a bend touch the outer side of the first flat, the plane z = 0 of the fixture.
        EXPECT_NEAR(std::abs(outer[0].axisPoint.z), c.innerRadius + c.thickness, kTol);
    }
}

TEST_F(QelSurfaceTest, ConeOfTheCountersink) {
    const zrl::testing::PlateParams p;
    const QelList<QelSurface> cones =
        SurfacesOfKind(ImportFixture(zrl::testing::CountersinkBoss(p)), qel::kSurfaceCone);
    ASSERT_EQ(cones.size(), 1u);
    const QelSurface& cone = cones[0];
    EXPECT_TRUE(cone.IsConical());
    EXPECT_TRUE(cone.IsPeriodic());
    QelPosition apex, axisPoint;
    double halfAngle = 0.0, coneAngle = 0.0;
    QelUnitVector axis, reference;
    ASSERT_TRUE(cone.GetConicalParams(apex, axisPoint, halfAngle, coneAngle, axis, reference).Ok());
    EXPECT_NEAR(halfAngle, kPi / 4, kTol);
    EXPECT_NEAR(coneAngle, kPi / 4, kTol);
    // The countersink widens upwards from the 3 mm hole, 1 mm below the top face: its apex lies 3 mm further
    // down on the hole's axis.
    EXPECT_TRUE(Near(axis, kZ));
    EXPECT_TRUE(Near(apex, QelPosition(0.3 * p.length, p.width / 2, p.thickness - 0.001 - 0.003)));
    EXPECT_NEAR((axisPoint - apex).Cross(axis).len(), 0.0, kTol);
    EXPECT_NEAR(reference.Dot(axis), 0.0, kTol);
    // A point of the cone: 45 degrees from the axis, seen from the apex.
    const QelPosition onCone = apex + QelVector(0.002, 0, 0.002);
    EXPECT_TRUE(cone.IsPointOnSurface(onCone));
    EXPECT_NEAR(cone.GetClosestPoint(onCone + QelVector(0.001, 0, -0.001)).Value(), std::sqrt(2.0) * 0.001, kTol);
}

} // namespace
