// The clean-up of developed outlines: curves put onto the plane z = 0 (lines re-lined, a trimmed line re-lined
// rather than projected, curves off the plane projected, curves on it kept), the arcs of a bent face made from a
// straight edge turned into lines, and the arcs of a slot of no width straightened.
#include "nox/unfold/develop/ZfFlatOutline.h"
#include "nox/unfold/offset/ZfEntityLinks.h"
#include "nox/unfold/tests/DevelopTestSupport.h"

#include "platform/qel/QelCodes.h"

namespace {

using namespace nox::testing;

inline constexpr double kTol = 1e-12; // metres

class ZfFlatOutlineTest : public DevelopTest {
protected:
    QelCurve Line(const QelPosition& a, const QelPosition& b) {
        const QelReturn<QelCurve> c = modeler->CreateLineSegment(a, b);
        EXPECT_TRUE(c.Ok());
        return c.Value();
    }
    // The arc about +z (or -z) between the points, centred between them.
    QelCurve HalfCircle(const QelPosition& a, const QelPosition& b, bool ccw = true) {
        const QelPosition centre((a.x + b.x) / 2, (a.y + b.y) / 2, (a.z + b.z) / 2);
        const QelReturn<QelCurve> c =
            modeler->CreateArc(centre, QelVector(0, 0, ccw ? 1 : -1), a.distance(centre), a, b);
        EXPECT_TRUE(c.Ok());
        return c.Value();
    }
    static double HighestZ(const QelCurve& curve) {
        QelList<QelPosition> points;
        EXPECT_TRUE(curve.GetPositionsByDivnum(8, points).Ok());
        double z = 0.0;
        for (const QelPosition& p : points) {
            z = std::max(z, std::abs(p.z));
        }
        return z;
    }
};

// Each kind of curve in a list: kept (same handle) when it lies on the plane, else replaced by a curve on it,
// straight where the curve was straight.
TEST_F(ZfFlatOutlineTest, CurvesOffThePlaneArePutOntoIt) {
    struct Case {
        const char* name;
        std::function<QelCurve()> make;
        bool replaced;
        int type; // of the result
    };
    const Case cases[] = {
        {"a line with one end 1e-9 above",
         [&] {
             return Line({0, 0, 0}, {0.01, 0, 1e-9});
         },
         true, qel::kCurveLine},
        {"a line within 1e-10 of the plane",
         [&] {
             return Line({0, 0, 0}, {0.01, 0, 5e-11});
         },
         false, qel::kCurveLine},
        {"an arc on the plane",
         [&] {
             return HalfCircle({0, 0, 0}, {0.01, 0, 0});
         },
         false, qel::kCurveCircle},
        {"a circle on the plane",
         [&] { return modeler->CreateCircle(QelPosition(0, 0, 0), QelVector(0, 0, 1), 0.005).Value(); }, false,
         qel::kCurveCircle},
        {"a trimmed line above the plane",
         [&] {
             return modeler->CreateLine({0, 0, 1e-6}, {0.01, 0.01, 1e-6}).Value().GetTrimmedCurve(0.0, 0.01).Value();
         },
         true, qel::kCurveLine},
        {"an arc tilted out of the plane",
         [&] {
             return modeler
                 ->CreateArc(QelPosition(0, 0, 0), QelVector(0, 1, 1), 0.01, QelPosition(0.01, 0, 0),
                             QelPosition(-0.01, 0, 0))
                 .Value();
         },
         true, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QelCurve original = c.make();
        ASSERT_TRUE(original.IsValid());
        QelList<QelCurve> list{original};
        QelList<QelList<QelCurve>> lists{list};
        ASSERT_EQ(zf_ucrpf_flatten_curve_lists(lists), 0);
        const QelCurve& result = lists.front().front();
        EXPECT_EQ(result != original, c.replaced);
        EXPECT_EQ(original.IsValid(), !c.replaced); // the replaced curve is deleted
        if (c.type > 0) {
            EXPECT_EQ(result.GetType(), c.type);
        }
        if (c.replaced) {
            EXPECT_LT(HighestZ(result), kTol);
            EXPECT_FALSE(zf_ucrpf_curve_leaves_plane(result));
        }
        // The single-curve form agrees: no copy for a curve on the plane.
        int flag = -1;
        QelCurve copy;
        EXPECT_TRUE(zf_ucrpf_flatten_curve(result, flag, copy));
        EXPECT_EQ(flag, 0);
        (void)result.Delete(); // made here
    }
}

// On the L-bracket's bend face: its offset source is the solid's cylinder, no straight edge, so the outline is
// kept and the flag stays as the caller set it. Linked to a straight edge instead, an outline of line, arc, line,
// arc whose arcs' chords are square to their neighbours gets both arcs (the first one too, whose neighbour before
// it is the last curve) turned into lines, and the flag 4.
TEST_F(ZfFlatOutlineTest, TheArcsOfABentFaceFromAStraightEdgeBecomeLines) {
    (void)StageOne(DevelopLBracket(std::numbers::pi / 2));
    const QelFace bend = OffsetFacesOfType(qel::kSurfaceCylinder).front();
    const QelReturn<QelLoop> loop = bend.GetOuterLoop();
    ASSERT_TRUE(loop.Ok());
    auto outline = [&] {
        return QelList<QelCurve>{HalfCircle({0, 0.004, 0}, {0, 0, 0}), Line({0, 0, 0}, {0.04, 0, 0}),
                                 HalfCircle({0.04, 0, 0}, {0.04, 0.004, 0}), Line({0.04, 0.004, 0}, {0, 0.004, 0})};
    };
    QelList<QelCurve> kept = outline();
    const QelList<QelCurve> before = kept;
    int flag = -1;
    ASSERT_EQ(zf_ucrpf_straighten_arcs(loop.Value(), kept, flag), 0);
    EXPECT_EQ(kept, before);
    EXPECT_EQ(flag, -1);

    QelList<QelEdge> edges;
    ASSERT_TRUE(FaceLookingDown(solid).GetAllEdges(edges).Ok());
    const auto straight = std::find_if(edges.begin(), edges.end(), [](const QelEdge& e) { return e.IsLine(); });
    ASSERT_NE(straight, edges.end());
    ASSERT_EQ(zf_uatset_orglp(bend, *straight), 0);
    QelList<QelCurve> straightened = outline();
    const QelList<QelCurve> original = straightened;
    ASSERT_EQ(zf_ucrpf_straighten_arcs(loop.Value(), straightened, flag), 0);
    EXPECT_EQ(flag, nox::kLineEdgeSource);
    ASSERT_EQ(straightened.size(), 4u);
    for (const QelCurve& curve : straightened) {
        EXPECT_TRUE(curve.IsLinear());
    }
    QelPosition s;
    QelPosition e;
    ASSERT_TRUE(straightened.front().GetEndPositions(s, e).Ok());
    EXPECT_NEAR(s.distance(QelPosition(0, 0.004, 0)), 0.0, kTol);
    EXPECT_NEAR(e.distance(QelPosition(0, 0, 0)), 0.0, kTol);
    // The arcs replaced were deleted; the lines kept are the same curves.
    EXPECT_FALSE(original[0].IsValid());
    EXPECT_EQ(straightened[1], original[1]);
}

// A slot of two lines joined by half circles: straightened when it is narrower than 1e-5, kept when wider; a list
// that is not four curves, or empty, is left (empty: a failure).
TEST_F(ZfFlatOutlineTest, TheArcsOfASlotOfNoWidthBecomeLines) {
    struct Case {
        const char* name;
        double width;
        bool changed;
    };
    const Case cases[] = {{"no width", 1e-6, true}, {"2 mm wide", 0.002, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const double w = c.width;
        QelList<QelCurve> slot{Line({0, 0, 0}, {0.02, 0, 0}), HalfCircle({0.02, 0, 0}, {0.02, w, 0}),
                               Line({0.02, w, 0}, {0, w, 0}), HalfCircle({0, w, 0}, {0, 0, 0})};
        int changed = -1;
        ASSERT_EQ(zf_ucrpf_slot_arcs_to_lines(slot, changed), 0);
        EXPECT_EQ(changed, c.changed ? 1 : 0);
        int arcs = 0;
        for (const QelCurve& curve : slot) {
            arcs += curve.IsArc() ? 1 : 0;
            EXPECT_TRUE(curve.IsArc() || curve.IsLinear());
            (void)curve.Delete(); // made here
        }
        EXPECT_EQ(arcs, c.changed ? 0 : 2);
    }
    QelList<QelCurve> empty;
    int changed = 0;
    EXPECT_EQ(zf_ucrpf_slot_arcs_to_lines(empty, changed), -1);
    QelList<QelCurve> three{Line({0, 0, 0}, {1, 0, 0}), Line({1, 0, 0}, {0, 1, 0}), Line({0, 1, 0}, {0, 0, 0})};
    EXPECT_EQ(zf_ucrpf_slot_arcs_to_lines(three, changed), 0);
    EXPECT_EQ(changed, 0);
}

} // namespace
