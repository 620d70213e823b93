// Curved offset faces developed into the plane: the L-brackets' bend cylinders as strips of their mid-surface
// arc length, stretched to the bend's unbend value across the bend edge; the kinds not developed yet fail.
#include "nox/unfold/develop/ZfSurfaceDevelopment.h"
#include "nox/unfold/develop/ZfDevelopRecords.h"
#include "nox/unfold/develop/ZfSurfaceContext.h"
#include "nox/unfold/tests/DevelopTestSupport.h"

#include "platform/qel/QelCodes.h"
#include "platform/qel/QelOcct.h"
#include "platform/qel/QelSurface.h"

#include <BRepPrimAPI_MakeSphere.hxx>
#include <BRepPrimAPI_MakeTorus.hxx>

#include <algorithm>

namespace {

using namespace nox::testing;
using ZfSurfaceDevelopmentTest = DevelopTest;

inline constexpr double kTol = 1e-9; // metres

// The bend of the L-90 and the L-45 developed at its join with a leg: four lines chained head to tail, the bend
// edge from the origin along +x for the width (40 mm), the strip across it as wide as the mid-surface arc
// phi (r + t/2) unstretched, and as wide as the unbend value (8 - 3.6018 mm; 8 tan(22.5 deg) - 1.1146 mm) when
// stretched to it.
TEST_F(ZfSurfaceDevelopmentTest, TheBendCylinderBecomesAStripStretchedToItsUnbendValue) {
    struct Case {
        const char* name;
        double bendAngle;
        bool stretched;
        double across;           // metres
        bool otherFrame = false; // the caller has a frame of its own current
    };
    const double mid = kRm + kTm / 2;
    const Case cases[] = {
        {"L-90 as developed", std::numbers::pi / 2, false, std::numbers::pi / 2 * mid},
        {"L-90 stretched", std::numbers::pi / 2, true, 0.0043982},
        {"L-90 stretched, another frame current", std::numbers::pi / 2, true, 0.0043982, true},
        {"L-45 as developed", std::numbers::pi / 4, false, std::numbers::pi / 4 * mid},
        {"L-45 stretched", std::numbers::pi / 4, true, (8 * std::tan(std::numbers::pi / 8) - 1.1146) / 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CNoxUnfoldData* data = StageOne(DevelopLBracket(c.bendAngle));
        const QelFace bend = OffsetFacesOfType(qel::kSurfaceCylinder).front();
        const QelFace leg = OffsetFacesOfType(qel::kSurfacePlane).front();
        const QelEdge join = SharedEdge(bend, leg);
        ASSERT_TRUE(join.IsValid());
        zf_uunb_inf record;
        ASSERT_EQ(data->GetUnbendInfo(bend, record), 0);
        zf_bendface_inf input;
        input.target_length = c.stretched ? record.value : -1.0;
        input.bend_face_a = record.faceA;
        input.bend_face_b = record.faceB;
        zf_surf_result result;
        QelFrame own;
        if (c.otherFrame) {
            own = modeler->GetCurrentModel().CreateFrame({0.1, 0.2, 0.3}, {0, 1, 0}, {0, 0, 1}).Value();
            (void)modeler->GetCurrentModel().SetCurrentFrame(own);
        }
        ASSERT_EQ(data->zf_surf_main(bend, join, input, result), 0);
        if (c.otherFrame) {
            EXPECT_EQ(modeler->GetCurrentModel().GetCurrentFrame(), own);
            ASSERT_TRUE(modeler->GetCurrentModel().DeleteFrame(own).Ok());
        }
        ASSERT_EQ(result.loops.size(), 1u);
        EXPECT_EQ(result.loop_kinds, QelList<std::int32_t>{kZfSurfLoopOuter});
        ASSERT_EQ(result.curves.size(), 1u);
        const QelList<QelCurve>& outline = result.curves.front();
        ASSERT_EQ(outline.size(), 4u);
        const auto ends = FlatEnds(outline);
        for (std::size_t i = 0; i < ends.size(); ++i) {
            EXPECT_NEAR(ends[i].second.distance(ends[(i + 1) % ends.size()].first), 0.0, kTol);
            const QelVector chord = ends[i].second - ends[i].first;
            EXPECT_TRUE(std::abs(chord.x) < kTol || std::abs(chord.y) < kTol); // sides along the axes
        }
        const Extent e = ExtentOf(ends);
        EXPECT_NEAR(e.lowX, 0.0, kTol);
        EXPECT_NEAR(e.highX, 0.040, kTol);
        EXPECT_NEAR(e.highY - e.lowY, c.across, kTol);
        EXPECT_TRUE(std::abs(e.lowY) < kTol || std::abs(e.highY) < kTol); // the bend edge on the x axis
        EXPECT_NEAR(e.highZ, 0.0, kTol);
        zf_udel_curve_lists(result.curves);
    }
}

// The bend step's entry: the record's unbend value as the target, the developed loop in the developed-face record
// with its kind, and a frame for the caller.
TEST_F(ZfSurfaceDevelopmentTest, TheBendStepsEntryFillsTheDevelopedFaceRecord) {
    CNoxUnfoldData* data = StageOne(DevelopLBracket(std::numbers::pi / 2));
    const QelFace bend = OffsetFacesOfType(qel::kSurfaceCylinder).front();
    const QelFace leg = OffsetFacesOfType(qel::kSurfacePlane).front();
    const QelEdge join = SharedEdge(bend, leg);
    zf_uunb_inf record;
    ASSERT_EQ(data->GetUnbendInfo(bend, record), 0);
    zf_uface_flat flat;
    QelFrame frame;
    ASSERT_EQ(data->UnfoldCurvedFace(bend, PairOf(bend, join), record, flat, frame), 0);
    ASSERT_TRUE(frame.IsValid());
    EXPECT_EQ(flat.loopKinds, QelList<std::int32_t>{kZfLoopOuter});
    ASSERT_EQ(flat.loopCurves.size(), 1u);
    const Extent e = ExtentOf(FlatEnds(flat.loopCurves.front()));
    EXPECT_NEAR(e.highY - e.lowY, 0.0043982, kTol);
    zf_udel_curve_lists(flat.loopCurves);
    ASSERT_TRUE(modeler->GetCurrentModel().DeleteFrame(frame).Ok());

    // A planar face is no curved face.
    zf_surf_result result;
    EXPECT_EQ(data->zf_surf_main(leg, join, zf_bendface_inf(), result), -1);
}

// A sphere and a torus are not developed yet: their developers answer the not-built code and the driver fails;
// a face of another surface that is not asked to develop its boundary is marked as radially developed and
// succeeds with nothing.
TEST_F(ZfSurfaceDevelopmentTest, SurfacesWithoutADevelopmentFail) {
    CNoxUnfoldData* data = StageOne(DevelopLBracket(std::numbers::pi / 2));
    struct Case {
        const char* name;
        TopoDS_Shape shape;
        int develop;
        int expected;
    };
    const Case cases[] = {
        {"sphere", BRepPrimAPI_MakeSphere(0.01).Shape(), 1, -1},
        {"torus", BRepPrimAPI_MakeTorus(0.02, 0.005).Shape(), 1, -1},
        {"torus, boundary not asked for", BRepPrimAPI_MakeTorus(0.02, 0.005).Shape(), 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QelReturn<QelBody> body = qel::ImportShape(modeler->GetCurrentModel(), c.shape);
        ASSERT_TRUE(body.Ok());
        QelList<QelFace> faces;
        ASSERT_TRUE(body.Value().GetAllFaces(faces).Ok());
        ASSERT_FALSE(faces.empty());
        QelList<QelEdge> edges;
        ASSERT_TRUE(faces.front().GetAllEdges(edges).Ok());
        zf_bendface_inf input;
        input.develop = c.develop;
        zf_surf_result result;
        EXPECT_EQ(data->zf_surf_main(faces.front(), edges.empty() ? QelEdge() : edges.front(), input, result),
                  c.expected);
        EXPECT_TRUE(result.curves.empty());
        int stype = 0;
        EXPECT_TRUE(zf_surf_atgetSType(faces.front(), stype));
        EXPECT_EQ(stype, c.expected == 0 ? 5 : -1);
    }
    zf_surf_ctx sphere{QelFace()};
    zf_surf_result nothing;
    EXPECT_EQ(zf_surf_develop_sphere(sphere, zf_bendface_inf(), nothing), kZfSurfKindNotBuilt);
}

// A target below zero, or equal to the developed span, leaves the development as it is.
TEST_F(ZfSurfaceDevelopmentTest, NoStretchWithoutTargetOrAtTheSpan) {
    CNoxUnfoldData* data = StageOne(DevelopLBracket(std::numbers::pi / 2));
    const QelFace bend = OffsetFacesOfType(qel::kSurfaceCylinder).front();
    const QelEdge join = SharedEdge(bend, OffsetFacesOfType(qel::kSurfacePlane).front());
    zf_bendface_inf input;
    zf_surf_result result;
    ASSERT_EQ(data->zf_surf_main(bend, join, input, result), 0);
    const auto before = FlatEnds(result.curves.front());
    const double span = std::numbers::pi / 2 * (kRm + kTm / 2);
    zf_surf_ctx ctx(bend);
    ctx.kind = kZfSurfCylinder;
    ctx.edge = join;
    for (const double target : {-1.0, span}) {
        SCOPED_TRACE(target);
        const QelList<QelCurve> handles = result.curves.front();
        ASSERT_EQ(zf_surf_scale_to_length(ctx, target, result), 0);
        EXPECT_EQ(result.curves.front(), handles); // not replaced
    }
    ASSERT_EQ(zf_surf_scale_to_length(ctx, 2 * span, result), 0);
    const Extent e = ExtentOf(FlatEnds(result.curves.front()));
    EXPECT_NEAR(e.highY - e.lowY, 2 * span, kTol);
    EXPECT_EQ(before.size(), 4u);
    zf_udel_curve_lists(result.curves);
}

} // namespace

namespace {

using namespace nox::testing;

// The sampling density follows the spline approximation of the unfold conditions; without loaded conditions it
// is 1.
TEST_F(ZfSurfaceDevelopmentTest, TheDensityFollowsTheSplineApproximation) {
    const QelBody body = Import(zrl::testing::FlatPlate());
    struct Case {
        int setting;
        double factor;
    };
    const Case cases[] = {{0, 0.5}, {1, 2.0}, {2, 4.0}, {3, 1.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setting);
        EditConditions([&](tagSJxUnfCon& row) { row.SplineApprox = static_cast<std::int16_t>(c.setting); });
        CNoxUnfoldModel model(modeler->GetCurrentModel());
        model.SetBaseFace(FaceLookingDown(body), kMaterial);
        ASSERT_TRUE(model.GetUnfoldData()->LoadUnfoldCondition()) << LogText();
        EXPECT_EQ(zf_surf_density_factor(*model.GetUnfoldData()), c.factor);
    }
    CNoxUnfoldModel unloaded(modeler->GetCurrentModel());
    EXPECT_EQ(zf_surf_density_factor(*unloaded.GetUnfoldData()), 1.0);
}

// Positions developed by the kind: the same point of the bend on the outer and on the inner cylinder of the solid
// lands on opposite sides; a cone's apex develops to the origin.
TEST_F(ZfSurfaceDevelopmentTest, PositionsDevelopByTheirSurface) {
    (void)StageOne(DevelopLBracket(std::numbers::pi / 2));
    zf_uunb_inf record;
    const QelFace bend = OffsetFacesOfType(qel::kSurfaceCylinder).front();
    ASSERT_EQ(unfold->GetUnfoldData()->GetUnbendInfo(bend, record), 0);
    const QelReturn<QelPosition> onBend = bend.GetCenter();
    ASSERT_TRUE(onBend.Ok());
    // One axis frame, that of the offset bend, for both sides.
    QelPosition axisPoint;
    double radius = 0.0;
    QelUnitVector axis;
    QelUnitVector reference;
    ASSERT_TRUE(bend.GetSurface().Value().GetCylindricalParams(axisPoint, radius, axis, reference).Ok());
    QelTransf toLocal;
    QelTransf fromLocal;
    ASSERT_TRUE(
        QelTransf::GetCoordSysTransform(axisPoint, reference, QelVector(axis).Cross(reference), fromLocal, toLocal)
            .Ok());
    double ys[2] = {0.0, 0.0};
    int i = 0;
    for (const QelFace& side : {record.faceA, record.faceB}) {
        zf_surf_ctx ctx(side);
        ctx.kind = kZfSurfCylinder;
        ctx.to_local = toLocal;
        ctx.from_local = fromLocal;
        ctx.ref_dir = QelVector(1, 0, 0);
        QelPosition developed;
        ASSERT_EQ(zf_scom_develop_position(ctx, onBend.Value(), developed), 0);
        ys[i++] = developed.y;
    }
    EXPECT_NE(ys[0], 0.0);
    EXPECT_NEAR(ys[0], -ys[1], kTol);

    const QelBody boss = Import(zrl::testing::CountersinkBoss());
    QelList<QelFace> faces;
    ASSERT_TRUE(boss.GetAllFaces(faces).Ok());
    const auto cone = std::find_if(faces.begin(), faces.end(), [](const QelFace& f) { return f.IsCone(); });
    ASSERT_NE(cone, faces.end());
    QelPosition apex;
    double half = 0.0;
    double angle = 0.0;
    ASSERT_TRUE(cone->GetSurface().Value().GetConicalParams(apex, axisPoint, half, angle, axis, reference).Ok());
    zf_surf_ctx ctx(*cone);
    ctx.kind = kZfSurfCone;
    ASSERT_TRUE(
        QelTransf::GetCoordSysTransform(apex, reference, QelVector(axis).Cross(reference), ctx.from_local, ctx.to_local)
            .Ok());
    QelPosition developed(1, 1, 1);
    ASSERT_EQ(zf_scom_develop_position(ctx, apex, developed), 0);
    EXPECT_NEAR(developed.distance(QelPosition(0, 0, 0)), 0.0, kTol);
}

} // namespace

namespace {

using namespace nox::testing;

// The area of a closed chain of straight curves from their ends.
double PolygonArea(const std::vector<std::pair<QelPosition, QelPosition>>& ends) {
    double area = 0.0;
    for (const auto& [s, e] : ends) {
        area += s.x * e.y - e.x * s.y;
    }
    return std::abs(area) / 2.0;
}

// Every join of a planar face with a bend face in the bent fixtures, developed from both sides: the planar face
// as a closed outline of its own area, the bend as a closed strip along the join edge as wide as its unbend value.
TEST_F(ZfSurfaceDevelopmentTest, EveryJoinOfTheBentFixturesDevelopsFromBothSides) {
    struct Case {
        const char* name;
        std::function<zrl::testing::FixtureSolid()> fixture;
    };
    const Case cases[] = {
        {"U-channel", [] { return zrl::testing::UChannel(); }},
        {"Z-joggle", [] { return zrl::testing::ZJoggle(); }},
        {"box with flanges", [] { return zrl::testing::BoxWithFlanges(); }},
        {"box with flanges, bends across the seam", [] { return zrl::testing::BoxWithFlangesBendsAcrossSeam(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CNoxUnfoldData* data = StageOne(c.fixture());
        int joins = 0;
        for (const QelFace& bend : OffsetFacesOfType(qel::kSurfaceCylinder)) {
            zf_uunb_inf bendRecord;
            ASSERT_EQ(data->GetUnbendInfo(bend, bendRecord), 0);
            ASSERT_GT(bendRecord.value, 0.0);
            for (const QelFace& flange : OffsetFacesOfType(qel::kSurfacePlane)) {
                const QelEdge join = SharedEdge(bend, flange);
                if (!join.IsValid()) {
                    continue;
                }
                ++joins;
                const QelReturn<double> joinLength = join.GetLength();
                ASSERT_TRUE(joinLength.Ok());

                zf_bendface_inf input;
                input.target_length = bendRecord.value;
                zf_surf_result strip;
                ASSERT_EQ(data->zf_surf_main(bend, join, input, strip), 0);
                const auto stripEnds = FlatEnds(strip.curves.front());
                for (std::size_t i = 0; i < stripEnds.size(); ++i) {
                    EXPECT_NEAR(stripEnds[i].second.distance(stripEnds[(i + 1) % stripEnds.size()].first), 0.0, kTol);
                }
                const Extent s = ExtentOf(stripEnds);
                EXPECT_NEAR(s.highX - s.lowX, joinLength.Value(), kTol);
                EXPECT_NEAR(s.highY - s.lowY, bendRecord.value, kTol);
                zf_udel_curve_lists(strip.curves);

                zf_uunb_inf record;
                ASSERT_EQ(data->GetUnbendInfo(flange, record), 0);
                zf_uface_flat flat;
                QelFrame frame;
                ASSERT_EQ(
                    data->DevelopPlanarFace(flange, PairOf(flange, join), flat, kZfDevelopAcrossJoin, record, frame),
                    0);
                const auto ends = FlatEnds(flat.loopCurves.front());
                for (std::size_t i = 0; i < ends.size(); ++i) {
                    EXPECT_NEAR(ends[i].second.distance(ends[(i + 1) % ends.size()].first), 0.0, kTol);
                }
                const QelReturn<double> area = flange.GetArea();
                ASSERT_TRUE(area.Ok());
                EXPECT_NEAR(PolygonArea(ends), area.Value(), 1e-12);
                EXPECT_NEAR(ExtentOf(ends).highZ, 0.0, kTol);
                zf_udel_curve_lists(flat.loopCurves);
                ASSERT_TRUE(modeler->GetCurrentModel().DeleteFrame(frame).Ok());
            }
        }
        EXPECT_GT(joins, 0);
    }
}

} // namespace

namespace {

using namespace nox::testing;

// A hole across the line where the bend leaves leg A cuts a notch into the bend's outline: the notch's edges
// develop from the 3D edges on the cylinder, their deepest vertex at its arc length from the bend edge, stretched
// as the whole zone is (unbend value over the mid-surface arc).
TEST_F(ZfSurfaceDevelopmentTest, AHoleAcrossTheBendLeavesANotchAtItsStretchedArcLength) {
    CNoxUnfoldData* data = StageOne(zrl::testing::LBracketHoleAcrossBend());
    const QelList<QelFace> bends = OffsetFacesOfType(qel::kSurfaceCylinder);
    ASSERT_EQ(bends.size(), 1u);
    const QelFace bend = bends.front();
    QelEdge join;
    for (const QelFace& flange : OffsetFacesOfType(qel::kSurfacePlane)) {
        join = SharedEdge(bend, flange);
        if (join.IsValid()) {
            break;
        }
    }
    ASSERT_TRUE(join.IsValid());
    zf_uunb_inf record;
    ASSERT_EQ(data->GetUnbendInfo(bend, record), 0);
    zf_bendface_inf input;
    input.target_length = record.value;
    zf_surf_result result;
    ASSERT_EQ(data->zf_surf_main(bend, join, input, result), 0);
    ASSERT_EQ(result.curves.size(), 1u);
    const auto ends = FlatEnds(result.curves.front());
    QelList<QelEdge> edges;
    ASSERT_TRUE(bend.GetAllEdges(edges).Ok());
    ASSERT_EQ(ends.size(), edges.size());
    for (std::size_t i = 0; i < ends.size(); ++i) {
        EXPECT_NEAR(ends[i].second.distance(ends[(i + 1) % ends.size()].first), 0.0, kTol);
    }

    // The deepest vertex of the notch in 3D: its turn about the axis from the bend edge.
    QelPosition axisPoint;
    double radius = 0.0;
    QelUnitVector axis;
    QelUnitVector reference;
    ASSERT_TRUE(bend.GetSurface().Value().GetCylindricalParams(axisPoint, radius, axis, reference).Ok());
    const auto radial = [&](const QelPosition& p) {
        const QelVector d = p - axisPoint;
        return d - QelVector(axis) * d.Dot(axis);
    };
    const QelVector fromEdge = radial(join.GetStartPos().Value());
    QelList<QelVertex> vertices;
    ASSERT_TRUE(bend.GetAllVertices(vertices).Ok());
    double deepest = 0.0;
    double along = 0.0;
    for (const QelVertex& vertex : vertices) {
        const QelPosition p = vertex.GetPoint().Value();
        const double turn = fromEdge.Angle(radial(p));
        if (turn < std::numbers::pi / 2 - 1e-6 && turn > deepest) {
            deepest = turn;
            along = QelVector(p - join.GetStartPos().Value()).Dot(axis);
        }
    }
    ASSERT_GT(deepest, 0.0);
    const double expected = deepest / (std::numbers::pi / 2) * record.value;
    const auto notch = std::find_if(ends.begin(), ends.end(),
                                    [&](const auto& end) { return std::abs(end.second.x - std::abs(along)) < kTol; });
    ASSERT_NE(notch, ends.end());
    EXPECT_NEAR(std::abs(notch->second.y), expected, kTol);
    zf_udel_curve_lists(result.curves);
}

} // namespace
