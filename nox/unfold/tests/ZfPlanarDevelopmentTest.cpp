// Planar offset faces laid into their flat frames: the L-bracket's legs as rectangles of their straight
// mid-surface lengths at their join edge, a plate's holes as inner loops that keep their circles, the outline
// turned for a join that runs against the loop, the curves turned over, and the model points on the face.
#include "nox/unfold/develop/ZfPlanarDevelopment.h"
#include "nox/common/model/CNoxPoint.h"
#include "nox/unfold/develop/ZfDevelopRecords.h"
#include "nox/unfold/develop/ZfLoopEdgeCurves.h"
#include "nox/unfold/tests/DevelopTestSupport.h"

#include "platform/qel/QelCodes.h"
#include "platform/qel/QelModeler.h"

#include <algorithm>

namespace {

using namespace nox::testing;
using ZfPlanarDevelopmentTest = DevelopTest;

inline constexpr double kTol = 1e-9; // metres

// Both legs of the L-90 and the L-45, reached across their join with the bend: a rectangle of the join edge's
// length (the width, 40 mm) along x and the leg's straight mid-surface length across, on the +y side, z = 0; the
// curves chained head to tail, each a line; the frame's origin at the join edge's start in the loop's order.
TEST_F(ZfPlanarDevelopmentTest, LegsBecomeRectanglesOfTheirStraightLengthsAtTheJoinEdge) {
    struct Case {
        const char* name;
        double bendAngle;
    };
    const Case cases[] = {{"L-90", std::numbers::pi / 2}, {"L-45", std::numbers::pi / 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CNoxUnfoldData* data = StageOne(DevelopLBracket(c.bendAngle));
        const QelFace bend = OffsetFacesOfType(qel::kSurfaceCylinder).front();
        std::vector<double> lengths;
        for (const QelFace& leg : OffsetFacesOfType(qel::kSurfacePlane)) {
            const QelEdge joinEdge = SharedEdge(leg, bend);
            ASSERT_TRUE(joinEdge.IsValid());
            const QelEdgeVertex join = PairOf(leg, joinEdge);
            zf_uunb_inf record;
            ASSERT_EQ(data->GetUnbendInfo(leg, record), 0);
            zf_uface_flat flat;
            QelFrame frame;
            const QelFrame currentBefore = modeler->GetCurrentModel().GetCurrentFrame();
            ASSERT_EQ(data->DevelopPlanarFace(leg, join, flat, kZfDevelopAcrossJoin, record, frame), 0);
            EXPECT_EQ(modeler->GetCurrentModel().GetCurrentFrame(), currentBefore);
            ASSERT_TRUE(frame.IsValid());
            ASSERT_EQ(flat.loops.size(), 1u);
            ASSERT_EQ(flat.loopKinds, QelList<std::int32_t>{kZfLoopOuter});
            ASSERT_EQ(flat.loopCurves.size(), 1u);
            const QelList<QelCurve>& curves = flat.loopCurves.front();
            ASSERT_EQ(curves.size(), 4u);
            for (const QelCurve& curve : curves) {
                EXPECT_TRUE(curve.IsLinear());
            }
            const auto ends = FlatEnds(curves);
            for (std::size_t i = 0; i < ends.size(); ++i) {
                EXPECT_NEAR(ends[i].second.distance(ends[(i + 1) % ends.size()].first), 0.0, kTol);
            }
            const Extent e = ExtentOf(ends);
            EXPECT_NEAR(e.lowX, 0.0, kTol);
            EXPECT_NEAR(e.lowY, 0.0, kTol);
            EXPECT_NEAR(e.highX, 0.040, kTol);
            EXPECT_NEAR(e.highZ, 0.0, kTol);
            lengths.push_back(e.highY);
            // The origin is where the join edge starts in the loop's order.
            QelPosition origin;
            QelUnitVector x;
            QelUnitVector y;
            QelUnitVector z;
            ASSERT_TRUE(AxesInModel(frame, origin, x, y, z));
            const QelReturn<QelPosition> end = join.vertex.GetPoint();
            ASSERT_TRUE(end.Ok());
            EXPECT_NEAR(origin.distance(end.Value()), 0.040, kTol);
            zf_udel_curve_lists(flat.loopCurves);
            ASSERT_TRUE(modeler->GetCurrentModel().DeleteFrame(frame).Ok());
        }
        std::sort(lengths.begin(), lengths.end());
        ASSERT_EQ(lengths.size(), 2u);
        EXPECT_NEAR(lengths[0], 0.030, kTol);
        EXPECT_NEAR(lengths[1], 0.050, kTol);
    }
}

// A horizontal face that starts a group takes the global X axis whatever its join edge; the plate's two holes
// and its cut-out are inner loops after the outline, the holes one circle each of their radius.
TEST_F(ZfPlanarDevelopmentTest, APlateStartingAGroupKeepsItsHolesAsInnerLoops) {
    CNoxUnfoldData* data = StageOne(zrl::testing::PlateWithHoles());
    ASSERT_EQ(offsetFaces.size(), 1u);
    const QelFace plate = offsetFaces.front();
    const QelReturn<QelLoop> outer = plate.GetOuterLoop();
    QelList<QelEdgeVertex> pairs;
    ASSERT_TRUE(outer.Ok() && outer.Value().GetEdgeVertexPairs(pairs).Ok());
    ASSERT_EQ(pairs.size(), 4u);
    // Join at an edge along y: in mode 2 the frame still runs along X.
    const auto alongY = std::find_if(pairs.begin(), pairs.end(), [](const QelEdgeVertex& p) {
        const QelReturn<QelPosition> s = p.edge.GetStartPos();
        const QelReturn<QelPosition> e = p.edge.GetEndPos();
        return s.Ok() && e.Ok() && std::abs(s.Value().x - e.Value().x) < kTol;
    });
    ASSERT_NE(alongY, pairs.end());
    zf_uunb_inf record;
    ASSERT_EQ(data->GetUnbendInfo(plate, record), 0);
    zf_uface_flat flat;
    QelFrame frame;
    ASSERT_EQ(data->DevelopPlanarFace(plate, *alongY, flat, kZfDevelopOuterStart, record, frame), 0);
    QelPosition origin;
    QelUnitVector x;
    QelUnitVector y;
    QelUnitVector z;
    ASSERT_TRUE(AxesInModel(frame, origin, x, y, z));
    EXPECT_EQ(x.IsParallel(QelVector(1, 0, 0)), 1);
    ASSERT_EQ(flat.loopKinds, (QelList<std::int32_t>{kZfLoopOuter, kZfLoopInner, kZfLoopInner, kZfLoopInner}));
    ASSERT_EQ(flat.loopCurves.size(), 4u);
    EXPECT_EQ(flat.loopCurves[0].size(), 4u);
    int circles = 0;
    for (std::size_t i = 1; i < flat.loopCurves.size(); ++i) {
        const QelList<QelCurve>& hole = flat.loopCurves[i];
        if (hole.size() != 1) {
            EXPECT_EQ(hole.size(), 4u); // the cut-out
            continue;
        }
        ++circles;
        EXPECT_TRUE(hole.front().IsCircular());
        QelPosition centre;
        QelUnitVector axis;
        double radius = 0.0;
        ASSERT_TRUE(hole.front().GetCircularParams(centre, axis, radius).Ok());
        EXPECT_NEAR(radius, 0.005, kTol);
    }
    EXPECT_EQ(circles, 2);
    zf_udel_curve_lists(flat.loopCurves);
    ASSERT_TRUE(modeler->GetCurrentModel().DeleteFrame(frame).Ok());
}

// A join that runs against the face's outer loop turns the outline half a revolution and moves the join edge's far
// end to the origin: the face then lies on the -y side; turning the curves over mirrors y.
TEST_F(ZfPlanarDevelopmentTest, AJoinAgainstTheLoopTurnsTheOutlineAndFlippingMirrorsIt) {
    CNoxUnfoldData* data = StageOne(DevelopLBracket(std::numbers::pi / 2));
    const QelFace bend = OffsetFacesOfType(qel::kSurfaceCylinder).front();
    const QelFace leg = OffsetFacesOfType(qel::kSurfacePlane).front();
    const QelEdge joinEdge = SharedEdge(leg, bend);
    const QelEdgeVertex own = PairOf(leg, joinEdge);
    // The neighbour's view of the join: the same edge ending at the other vertex.
    const QelEdgeVertex against(joinEdge, own.vertex == joinEdge.GetEndVertex() ? joinEdge.GetStartVertex()
                                                                                : joinEdge.GetEndVertex());
    struct Case {
        const char* name;
        QelEdgeVertex join;
        int mode;
    };
    const QelReturn<QelUnitVector> normal = leg.GetPlanarNormal();
    ASSERT_TRUE(normal.Ok());
    const Case cases[] = {
        {"join along the loop", own, kZfDevelopAcrossJoin},
        {"join against the loop", against, kZfDevelopAcrossJoin},
        {"against the loop but starting a group", against, kZfDevelopOuterStart},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        zf_uunb_inf record;
        ASSERT_EQ(data->GetUnbendInfo(leg, record), 0);
        zf_uface_flat flat;
        QelFrame frame;
        // The frame runs along the join in every case: develop as a face reached across it.
        ASSERT_EQ(data->DevelopPlanarFace(leg, c.join, flat, kZfDevelopAcrossJoin, record, frame), 0);
        QelList<QelCurve>& outline = flat.loopCurves.front();
        ASSERT_EQ(zf_upln_orient_outline(leg, outline, 0.040, c.join, c.mode), 0);
        const bool turned = c.join.vertex != own.vertex && c.mode != kZfDevelopOuterStart;
        Extent e = ExtentOf(FlatEnds(outline));
        EXPECT_NEAR(e.lowX, 0.0, kTol);
        EXPECT_NEAR(e.highX, 0.040, kTol);
        EXPECT_NEAR(turned ? -e.lowY : e.highY, 0.050, 1e-9 + 0.020); // the leg is 30 or 50 long
        EXPECT_NEAR(turned ? e.highY : e.lowY, 0.0, kTol);
        // Chained head to tail after orienting.
        const auto ends = FlatEnds(outline);
        for (std::size_t i = 1; i < ends.size(); ++i) {
            EXPECT_NEAR(ends[i - 1].second.distance(ends[i].first), 0.0, kTol);
        }
        ASSERT_EQ(zf_upln_flip_curves(outline), 0);
        const Extent flipped = ExtentOf(FlatEnds(outline));
        EXPECT_NEAR(flipped.lowY, -e.highY, kTol);
        EXPECT_NEAR(flipped.highY, -e.lowY, kTol);
        zf_udel_curve_lists(flat.loopCurves);
        ASSERT_TRUE(modeler->GetCurrentModel().DeleteFrame(frame).Ok());
    }
}

// Model points on the plate's sides are collected with their flat places; a point in a hole or one already
// unfolded is not; a 3D-sketch point receives its flat place itself.
TEST_F(ZfPlanarDevelopmentTest, ModelPointsOnTheFaceAreCarriedOverButNotThoseInAHole) {
    CNoxUnfoldData* data = StageOne(zrl::testing::PlateWithHoles());
    const QelFace plate = offsetFaces.front();
    // The plate lies on [0, 0.1] x [0, 0.05]; its holes at x 0.02 and 0.08 across the middle of the width.
    CNoxPoint* onBottom = unfold->SetPoint(QelPosition(0.05, 0.01, 0.0));
    CNoxPoint* onTopBoundary = unfold->SetPoint(QelPosition(0.1, 0.03, kTm));
    CNoxPoint* inHole = unfold->SetPoint(QelPosition(0.02, 0.025, 0.0));
    CNoxPoint* done = unfold->SetPoint(QelPosition(0.06, 0.01, 0.0));
    done->SetUnfoldPosition(QelPosition(1, 1, 0));
    CNoxPoint3DSkt* sketch = unfold->Set3DSketchPoint(QelPosition(0.07, 0.04, kTm), 1);
    const QelReturn<QelLoop> outer = plate.GetOuterLoop();
    QelList<QelEdgeVertex> pairs;
    ASSERT_TRUE(outer.Ok() && outer.Value().GetEdgeVertexPairs(pairs).Ok());
    zf_uunb_inf record;
    ASSERT_EQ(data->GetUnbendInfo(plate, record), 0);
    zf_uface_flat flat;
    QelFrame frame;
    ASSERT_EQ(data->DevelopPlanarFace(plate, pairs.front(), flat, kZfDevelopOuterStart, record, frame), 0);
    EXPECT_EQ(flat.points.size(), 2u);
    ASSERT_EQ(flat.sketchPoints.size(), 1u);
    EXPECT_EQ(flat.sketchPoints.front(), sketch);
    EXPECT_TRUE(sketch->IsUnfolded());
    EXPECT_FALSE(onBottom->IsUnfolded());
    EXPECT_FALSE(onTopBoundary->IsUnfolded());
    EXPECT_FALSE(inHole->IsUnfolded());
    for (const QelPosition& p : flat.points) {
        EXPECT_EQ(p.z, 0.0);
    }
    zf_udel_curve_lists(flat.loopCurves);
    ASSERT_TRUE(modeler->GetCurrentModel().DeleteFrame(frame).Ok());
}

} // namespace

namespace {

using namespace nox::testing;

// A disc (the boss's top, one closed edge): the frame starts at the edge's start and runs towards its middle, the
// outline is one circle and orienting leaves it alone.
TEST_F(ZfPlanarDevelopmentTest, ADiscIsLaidFromItsRingEdge) {
    CNoxUnfoldData* data = StageOne(zrl::testing::PlateWithHoles());
    const QelBody boss = Import(zrl::testing::CountersinkBoss());
    QelList<QelFace> faces;
    ASSERT_TRUE(boss.GetAllFaces(faces).Ok());
    const auto disc = std::find_if(faces.begin(), faces.end(), [](const QelFace& f) {
        QelList<QelLoop> loops;
        return f.IsPlane() && f.GetAllLoops(loops).Ok() && loops.size() == 1 && f.GetNumEdges() == 1;
    });
    ASSERT_NE(disc, faces.end());
    const QelReturn<QelLoop> outer = disc->GetOuterLoop();
    QelList<QelEdgeVertex> pairs;
    ASSERT_TRUE(outer.Ok() && outer.Value().GetEdgeVertexPairs(pairs).Ok());
    ASSERT_EQ(pairs.size(), 1u);
    zf_uface_flat flat;
    QelFrame frame;
    ASSERT_EQ(data->DevelopPlanarFace(*disc, pairs.front(), flat, kZfDevelopAcrossJoin, zf_uunb_inf(), frame), 0);
    QelPosition origin;
    QelUnitVector x;
    QelUnitVector y;
    QelUnitVector z;
    ASSERT_TRUE(AxesInModel(frame, origin, x, y, z));
    const QelReturn<QelPosition> start = pairs.front().edge.GetStartPos();
    const QelReturn<QelPosition> middle = pairs.front().edge.GetMidPos();
    ASSERT_TRUE(start.Ok() && middle.Ok());
    EXPECT_NEAR(origin.distance(start.Value()), 0.0, kTol);
    EXPECT_EQ(x.IsParallel(middle.Value() - start.Value()), 1);
    ASSERT_EQ(flat.loopCurves.size(), 1u);
    ASSERT_EQ(flat.loopCurves.front().size(), 1u);
    const QelCurve circle = flat.loopCurves.front().front();
    EXPECT_TRUE(circle.IsCircular());
    ASSERT_EQ(zf_upln_orient_outline(*disc, flat.loopCurves.front(), 0.0, pairs.front(), kZfDevelopAcrossJoin), 0);
    EXPECT_EQ(flat.loopCurves.front().front(), circle);
    zf_udel_curve_lists(flat.loopCurves);
    ASSERT_TRUE(modeler->GetCurrentModel().DeleteFrame(frame).Ok());
}

} // namespace
