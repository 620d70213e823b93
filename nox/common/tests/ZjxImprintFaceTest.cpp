#include "nox/common/geometry/ZjxImprintFace.h"

#include "nox/common/tests/ModelTestSupport.h"
#include "platform/qel/QelModeler.h"
#include "platform/qel/QelOcct.h"
#include "platform/qel/QelResolution.h"
#include "platform/qel/tests/KernelFault.h"

#include <gtest/gtest.h>

#include <BRepBuilderAPI_MakeFace.hxx>
#include <TopoDS_Face.hxx>
#include <gp_Ax3.hxx>
#include <gp_Cone.hxx>
#include <gp_Cylinder.hxx>

#include <cmath>

namespace {

constexpr double kDegree = 3.14159265358979323846 / 180.0;

class ZjxImprintFaceTest : public nox::testing::ModelTest {
protected:
    // A sheet of one face spanning the angle about the Z axis, 20 mm high.
    QelFace CylinderFace(double degrees, double radius = 0.01) {
        const gp_Cylinder cylinder(gp_Ax3(), radius);
        return Imported(BRepBuilderAPI_MakeFace(cylinder, 0.0, degrees * kDegree, 0.0, 0.02).Face());
    }
    QelFace ConeFace(double degrees) {
        const gp_Cone cone(gp_Ax3(), 30.0 * kDegree, 0.01);
        return Imported(BRepBuilderAPI_MakeFace(cone, 0.0, degrees * kDegree, 0.0, 0.02).Face());
    }
    QelFace Imported(const TopoDS_Face& face) {
        const QelReturn<QelBody> body = qel::ImportShape(CurrentModel(), face);
        EXPECT_TRUE(body.Ok());
        return Faces(body.Value()).front();
    }
    // The u ranges of the pieces, in degrees, sorted.
    static std::vector<double> Spans(const QelList<QelFace>& pieces) {
        std::vector<double> spans;
        for (const QelFace& piece : pieces) {
            FRParBox box;
            EXPECT_TRUE(piece.GetUVBounds(box).Ok());
            spans.push_back(std::round((box.u.high - box.u.low) / kDegree * 10.0) / 10.0);
        }
        std::sort(spans.begin(), spans.end());
        return spans;
    }
};

TEST_F(ZjxImprintFaceTest, CylinderFacesBeyond150DegreesAreCutInTheMiddle) {
    struct Case {
        double degrees;
        std::vector<double> spans; // empty: not divided
    };
    const Case cases[] = {{90.0, {}}, {150.0, {}}, {151.0, {75.5, 75.5}}, {270.0, {135.0, 135.0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.degrees);
        QelFace face = CylinderFace(c.degrees);
        QelList<QelFace> pieces;
        ASSERT_EQ(zjx_ImprintCylider(face, pieces), 0);
        EXPECT_EQ(Spans(pieces), c.spans);
        if (!pieces.empty()) {
            EXPECT_EQ(pieces.front(), face) << "the given face first";
        }
    }
}

TEST_F(ZjxImprintFaceTest, AFullCylinderIsCutIntoQuarters) {
    const QelBody tube = qel::testing::ImportFixture(zrl::testing::RoundTube());
    QelFace wall;
    for (const QelFace& face : Faces(tube)) {
        if (face.IsCylinder()) {
            wall = face;
            break;
        }
    }
    QelList<QelFace> pieces{QelFace()};
    ASSERT_EQ(zjx_ImprintCylider(wall, pieces), 0);
    ASSERT_EQ(pieces.size(), 5u) << "what was in the list stays in front";
    pieces.erase(pieces.begin());
    EXPECT_EQ(Spans(pieces), (std::vector<double>{90.0, 90.0, 90.0, 90.0}));
    EXPECT_EQ(modeler->GetAngleTolerance(), qel::kDefaultAngularTolerance);
}

TEST_F(ZjxImprintFaceTest, ConeFacesAreCutEveryQuarterTurnAboutTheMiddle) {
    struct Case {
        double degrees;
        std::vector<double> spans;
    };
    const Case cases[] = {
        {80.0, {}},
        {100.0, {50.0, 50.0}},
        {200.0, {55.0, 55.0, 90.0}},
        {300.0, {60.0, 60.0, 90.0, 90.0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.degrees);
        QelFace face = ConeFace(c.degrees);
        QelList<QelFace> pieces;
        ASSERT_EQ(zjx_ImprintCone(face, pieces), 0);
        EXPECT_EQ(Spans(pieces), c.spans);
    }
}

TEST_F(ZjxImprintFaceTest, FacesWithoutLoopsAndOtherKinds) {
    QelFace none;
    QelList<QelFace> pieces;
    EXPECT_EQ(zjx_ImprintCylider(none, pieces), -1);
    EXPECT_EQ(zjx_ImprintCone(none, pieces), -1) << "no loops is no error, but no surface is";
    EXPECT_TRUE(pieces.empty());
    const double box[4] = {0.0, 1.0, 0.0, 1.0};
    QelList<double> angles{7.0};
    int count = 9;
    EXPECT_EQ(DivSpunSetProvisionalInterval(QelSurface(), qel::kSurfacePlane, box, 85, angles, count), -1);
    EXPECT_EQ(angles, QelList<double>{7.0});
    EXPECT_EQ(count, 9);
}

// Each guarded modeller call made to fail in turn: a failure the routines depend on answers -1 and leaves the
// caller's list as it was; an answer of 0 that divides the face as often as without a fault puts the cuts where
// they are without it (never quarters measured from a point that could not be had).
TEST_F(ZjxImprintFaceTest, ModellerFailuresAnswerFailure) {
    struct Case {
        const char* name;
        double degrees;
        bool cone;
    };
    const Case cases[] = {{"cone of 80 degrees, no cut", 80.0, true},
                          {"cone of 200 degrees", 200.0, true},
                          {"full cone", 360.0, true},
                          {"full cylinder", 360.0, false}};
    auto lows = [](const QelList<QelFace>& pieces) {
        std::vector<double> out;
        for (const QelFace& piece : pieces) {
            FRParBox box;
            EXPECT_TRUE(piece.GetUVBounds(box).Ok());
            out.push_back(std::round(box.u.low / kDegree * 10.0) / 10.0);
        }
        std::sort(out.begin(), out.end());
        return out;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A division changes the face it is given: every run gets a face of its own.
        auto fresh = [&] { return c.cone ? ConeFace(c.degrees) : CylinderFace(c.degrees); };
        auto imprint = [&](QelFace& face, QelList<QelFace>& pieces) {
            return c.cone ? zjx_ImprintCone(face, pieces) : zjx_ImprintCylider(face, pieces);
        };
        QelFace reference = fresh();
        QelList<QelFace> expected;
        ASSERT_EQ(imprint(reference, expected), 0);
        int failures = 0;
        bool ranThrough = false;
        for (int pass = 0; pass < 500 && !ranThrough; ++pass) {
            SCOPED_TRACE(pass);
            QelFace face = fresh();
            QelList<QelFace> pieces{QelFace()};
            int answer = 0;
            {
                qel::internal::ScopedKernelFault fault(pass);
                answer = imprint(face, pieces);
                ranThrough = fault.Raised() == 0;
            }
            if (answer == -1) {
                ++failures;
                EXPECT_EQ(pieces.size(), 1u) << "the list stays as it was";
                continue;
            }
            ASSERT_EQ(answer, 0);
            pieces.erase(pieces.begin());
            if (pieces.size() == expected.size()) {
                EXPECT_EQ(lows(pieces), lows(expected));
            }
        }
        EXPECT_TRUE(ranThrough) << "the routine makes more guarded calls than the test walks";
        EXPECT_GT(failures, 0) << "no failure of the modeller was answered";
    }
}

TEST_F(ZjxImprintFaceTest, SpanRulesAndQuarterAngles) {
    EXPECT_EQ(ImprintClinderAskNum(150.0 * kDegree), 0);
    EXPECT_EQ(ImprintClinderAskNum(150.1 * kDegree), 1);

    const QelFace face = CylinderFace(90.0);
    const QelReturn<QelSurface> surface = face.GetSurface();
    ASSERT_TRUE(surface.Ok());
    QelPosition location;
    QelUnitVector axis;
    QelUnitVector reference;
    EXPECT_EQ(DivSpunGetCylInfo(surface.Value(), location, axis, reference), 0);
    EXPECT_NEAR(std::fabs(axis.z), 1.0, 1e-12);
    // The point at (u low, v low) lies 100 degrees from the reference direction; the start adds u low again:
    // quarters from 200 degrees, wrapped into one turn and sorted.
    const double box[4] = {100.0 * kDegree, 190.0 * kDegree, 0.0, 0.02};
    QelList<double> angles;
    int count = 0;
    ASSERT_EQ(DivSpunSetProvisionalInterval(surface.Value(), qel::kSurfaceCylinder, box, 85, angles, count), 0);
    ASSERT_EQ(count, 4);
    const double expected[] = {20.0, 110.0, 200.0, 290.0};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(angles[i] / kDegree, expected[i], 1e-6) << i;
    }
}

TEST_F(ZjxImprintFaceTest, TheIsoParameterPairOfACylinderIsAnArcAndALine) {
    const QelFace face = CylinderFace(90.0);
    const QelReturn<QelSurface> surface = face.GetSurface();
    ASSERT_TRUE(surface.Ok());
    FRParBox box;
    ASSERT_TRUE(face.GetUVBounds(box).Ok());
    QelList<QelCurve> pair;
    ASSERT_TRUE(nox::GetIsoParamCurves(surface.Value(), 45.0 * kDegree, 0.005, box, pair));
    ASSERT_EQ(pair.size(), 2u);
    QelPosition start;
    QelPosition end;
    ASSERT_TRUE(pair[0].GetEndPositions(start, end).Ok());
    EXPECT_NEAR(start.distance(QelPosition(0.01, 0.0, 0.005)), 0.0, 1e-12);
    EXPECT_NEAR(end.distance(QelPosition(0.0, 0.01, 0.005)), 0.0, 1e-12);
    EXPECT_TRUE(pair[0].IsArc());
    const double h = 0.01 / std::sqrt(2.0);
    ASSERT_TRUE(pair[1].GetEndPositions(start, end).Ok());
    EXPECT_NEAR(start.distance(QelPosition(h, h, 0.0)), 0.0, 1e-12);
    EXPECT_NEAR(end.distance(QelPosition(h, h, 0.02)), 0.0, 1e-12);
    for (const QelCurve& curve : pair) {
        EXPECT_TRUE(curve.Delete().Ok());
    }

    const QelBody plate = qel::testing::ImportFixture(zrl::testing::FlatPlate());
    const QelReturn<QelSurface> plane = Faces(plate).front().GetSurface();
    ASSERT_TRUE(plane.Ok());
    EXPECT_FALSE(nox::GetIsoParamCurves(plane.Value(), 0.0, 0.0, box, pair));
}

} // namespace
