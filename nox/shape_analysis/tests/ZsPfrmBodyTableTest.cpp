#include "nox/shape_analysis/formings/ZsPfrmBodyTable.h"

#include "nox/shape_analysis/formings/ZsPjdMatch.h"
#include "nox/shape_analysis/routines/ZjxBodyEdgeCentre.h"
#include "nox/shape_analysis/routines/ZjxLoopCopy.h"
#include "nox/shape_analysis/tests/RoutineTestSupport.h"
#include "platform/qel/QelLoop.h"
#include "platform/qel/QelSurface.h"
#include "testing/AnalysisFixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

using qel::testing::ImportFixture;

constexpr double kTol = 1e-9;

class ZsPfrmBodyTableTest : public nox::testing::RoutineTest {
protected:
    // The faces of the body that pass the test, copied out as sheet bodies of a new group.
    QelBodyGroup CopyOut(const QelBody& body, const std::function<bool(const QelFace&)>& wanted) {
        const QelBodyGroup source = GroupOf({body});
        const int id = modeler->GenTempAttributeId();
        const std::int32_t one = 1;
        for (const QelFace& face : Faces(body)) {
            if (wanted(face)) {
                EXPECT_TRUE(face.SetTempAttribute(id, 4, &one).Ok());
            }
        }
        const QelBodyGroup target = GroupOf({});
        QelList<QelFace> faces;
        EXPECT_EQ(zjx_copy_loops(source, id, target, faces), 0);
        return target;
    }

    static double Radius(const QelFace& face) {
        QelPosition point;
        double radius = 0.0;
        QelUnitVector axis;
        QelUnitVector reference;
        return face.GetSurface().Value().GetCylindricalParams(point, radius, axis, reference).Ok() ? radius : -1.0;
    }
};

// The countersink as the forming pass hands it over: cone and hole wall as one sheet. Both faces wind round their
// axis, so no loop is recorded; three full circles, two boundary sequences.
TEST_F(ZsPfrmBodyTableTest, CountersinkSheetHasCirclesAndNoLoopRecords) {
    const QelBody plate = ImportFixture(zrl::testing::CountersinkPlate());
    const QelBodyGroup group = CopyOut(plate, [](const QelFace& f) { return f.GetType() != qel::kSurfacePlane; });
    ASSERT_EQ(BodiesOf(group).size(), 1u);
    zs_pfrm_grp_ctx ctx;
    std::uint8_t single = 0;
    ASSERT_EQ(zs_pfrm_grp_MakeBodyTable(group, single, ctx), 0);
    EXPECT_EQ(single, 1);
    ASSERT_EQ(ctx.bodies.size(), 1u);
    const zs_pfrm_body_inf& record = ctx.bodies[0];
    EXPECT_EQ(record.bodyType, qel::kBodySheet);
    EXPECT_EQ(record.loopCount, 0);
    EXPECT_TRUE(record.loops.empty());
    EXPECT_EQ(record.edgeCount, 3);
    ASSERT_EQ(record.edges.size(), 3u);
    for (const zs_pfrm_edge_inf& edge : record.edges) {
        EXPECT_EQ(edge.type, qel::kCurveCircle);
        EXPECT_GT(edge.first.distance(edge.second), 1e-4) << "a closed edge gives two distinct points";
        EXPECT_NEAR(edge.firstDistance, record.centre.distance(edge.first), kTol);
    }
    EXPECT_EQ(record.boundary.size(), 2u);
    EXPECT_NEAR(record.centre.x, 0.03, kTol);
    EXPECT_NEAR(record.centre.y, 0.02, kTol);
}

// Three identical bosses: equal records; the whole recognition (no recogniser finds a kind yet) answers 0 and
// deletes the group.
TEST_F(ZsPfrmBodyTableTest, ThreeIdenticalBossesGiveEqualRecords) {
    const QelBody plate = ImportFixture(zrl::testing::ThreeBossPlate());
    constexpr double kTop = 0.002 + 0.005;
    const QelBodyGroup group = CopyOut(plate, [&](const QelFace& f) {
        if (f.GetType() == qel::kSurfaceCylinder) {
            return std::abs(Radius(f) - 0.01) < kTol;
        }
        return std::abs(f.GetCenter().Value().z - kTop) < kTol;
    });
    ASSERT_EQ(BodiesOf(group).size(), 3u);
    {
        zs_pfrm_grp_ctx ctx;
        std::uint8_t single = 1;
        ASSERT_EQ(zs_pfrm_grp_MakeBodyTable(group, single, ctx), 0);
        EXPECT_EQ(single, 0);
        ASSERT_EQ(ctx.bodies.size(), 3u);
        EXPECT_NEAR(ctx.thickness, 0.0, kTol) << "no analysis runs";
        for (const zs_pfrm_body_inf& record : ctx.bodies) {
            const zs_pfrm_body_inf& first = ctx.bodies[0];
            EXPECT_EQ(record.bodyType, qel::kBodySheet);
            EXPECT_EQ(record.loopCount, 1) << "the top disc's outer loop";
            EXPECT_EQ(record.externalLoops, 1);
            EXPECT_EQ(record.internalLoops, 0);
            EXPECT_EQ(record.planar, 1);
            EXPECT_EQ(record.cylindrical + record.conical + record.spherical + record.other, 0);
            EXPECT_EQ(record.edgeCount, first.edgeCount);
            EXPECT_EQ(record.boundary.size(), 1u);
            ASSERT_EQ(record.loops.size(), 1u);
            EXPECT_EQ(record.loops[0].surfaceType, qel::kSurfacePlane);
            EXPECT_FALSE(record.loops[0].curves.empty());
            EXPECT_NEAR(record.loops[0].centre.z, kTop, kTol);
        }
    }
    ASSERT_EQ(zs_pfrm_grp_CreateDBInstanceShell(group), 0);
    EXPECT_FALSE(group.IsValid());
}

TEST_F(ZsPfrmBodyTableTest, LoopKindsWireBodiesAndEmptyGroups) {
    // A plate's top face with its three holes: one outer and three inner loops.
    const QelBody holes = ImportFixture(zrl::testing::PlateWithHoles());
    const QelBodyGroup top = CopyOut(holes, [](const QelFace& f) {
        const QelReturn<QelUnitVector> n = f.GetPlanarNormal();
        return n.Ok() && n.Value().z > 0.5;
    });
    zs_pfrm_grp_ctx ctx;
    std::uint8_t single = 0;
    ASSERT_EQ(zs_pfrm_grp_MakeBodyTable(top, single, ctx), 0);
    ASSERT_EQ(ctx.bodies.size(), 1u);
    EXPECT_EQ(ctx.bodies[0].loopCount, 4);
    EXPECT_EQ(ctx.bodies[0].externalLoops, 1);
    EXPECT_EQ(ctx.bodies[0].internalLoops, 3);
    EXPECT_EQ(ctx.bodies[0].planar, 1) << "faces are counted by their external loops";
    EXPECT_EQ(ctx.bodies[0].boundary.size(), 4u);

    // A wire body: no faces, no loops, its edge from its wire.
    const QelBodyGroup wires = GroupOf({ImportWireOf(zrl::testing::FlatPlate())});
    zs_pfrm_grp_ctx wireCtx;
    ASSERT_EQ(zs_pfrm_grp_MakeBodyTable(wires, single, wireCtx), 0);
    EXPECT_EQ(wireCtx.bodies[0].bodyType, qel::kBodyWire);
    EXPECT_EQ(wireCtx.bodies[0].loopCount, 0);
    EXPECT_EQ(wireCtx.bodies[0].planar, 0);
    EXPECT_EQ(wireCtx.bodies[0].edgeCount, 1);
    EXPECT_EQ(wireCtx.bodies[0].boundary.size(), 1u);

    zs_pfrm_grp_ctx emptyCtx;
    EXPECT_EQ(zs_pfrm_grp_MakeBodyTable(GroupOf({}), single, emptyCtx), -1);
    EXPECT_EQ(zs_pfrm_grp_CreateDBInstanceShell(GroupOf({})), -1);
}

// Loop centres count every end of every open edge (a corner twice) and four division points of a closed edge;
// the body's edge centre takes every distinct division point once.
TEST_F(ZsPfrmBodyTableTest, LoopAndBodyCentres) {
    const QelBody plate = ImportFixture(zrl::testing::FlatPlate());
    const QelBody holes = ImportFixture(zrl::testing::PlateWithHoles());
    QelPosition centre;
    const QelFace top = FaceFacing(plate, QelVector(0, 0, 1));
    ASSERT_EQ(zs_pjdMatch_LoopCenter(top.GetOuterLoop().Value(), centre), 0);
    EXPECT_TRUE(qel::testing::Near(centre, QelPosition(0.05, 0.025, 0.002), kTol));
    QelList<QelLoop> inner;
    ASSERT_TRUE(FaceFacing(holes, QelVector(0, 0, 1)).GetAllInnerLoops(inner).Ok());
    int circles = 0;
    for (const QelLoop& loop : inner) {
        if (loop.GetNumEdges() != 1) {
            continue;
        }
        ++circles;
        ASSERT_EQ(zs_pjdMatch_LoopCenter(loop, centre), 0);
        EXPECT_NEAR(centre.y, 0.025, kTol);
        EXPECT_NEAR(centre.z, 0.002, kTol);
    }
    EXPECT_EQ(circles, 2);
    QelPosition untouched(1, 2, 3);
    EXPECT_EQ(zs_pjdMatch_LoopCenter(QelLoop(), untouched), -1);
    EXPECT_TRUE(qel::testing::Near(untouched, QelPosition(1, 2, 3), 0.0));

    ASSERT_EQ(zjx_GetBodyEdgeCentre(plate, centre), 0);
    EXPECT_TRUE(qel::testing::Near(centre, QelPosition(0.05, 0.025, 0.001), kTol));
    EXPECT_EQ(zjx_GetBodyEdgeCentre(QelBody(), centre), -1);
}

// Vertices that only split a circle go in loops of more than four edges; a loop of four keeps them.
TEST_F(ZsPfrmBodyTableTest, UnnecessaryVerticesOfLongLoopsAreMergedAway) {
    struct Case {
        int cuts; // vertices added on the boss's top circle
        bool merged;
    };
    for (const Case& c : {Case{3, false}, Case{5, true}}) {
        SCOPED_TRACE(c.cuts);
        const QelBody plate = ImportFixture(zrl::testing::ThreeBossPlate());
        constexpr double kTop = 0.007;
        const QelBodyGroup group = CopyOut(plate, [&](const QelFace& f) {
            return f.GetType() == qel::kSurfacePlane && std::abs(f.GetCenter().Value().z - kTop) < kTol &&
                   std::abs(f.GetCenter().Value().x - 0.05) < kTol;
        });
        const QelBody disc = BodiesOf(group).front();
        const auto edgesOfTop = [&] { return Faces(disc).front().GetOuterLoop().Value().GetNumEdges(); };
        MDLEntList vertices;
        QelList<QelEdge> pieces;
        ASSERT_TRUE(Faces(disc).front().GetOuterLoop().Value().GetEdge().Divide(c.cuts - 1, vertices, pieces).Ok());
        ASSERT_EQ(edgesOfTop(), c.cuts);
        EXPECT_EQ(zs_pfrm_MergeUnnecessaryVertices(disc), 0);
        if (c.merged) {
            EXPECT_LT(edgesOfTop(), c.cuts);
        } else {
            EXPECT_EQ(edgesOfTop(), c.cuts);
        }
    }
}

} // namespace
