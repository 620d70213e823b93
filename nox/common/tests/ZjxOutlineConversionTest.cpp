// The forming-outline conversion: marked runs of a flat face's outer loop replaced by the forming's outline, pass
// by pass; the jog driver joining runs on two bodies into one face; and the pre-processing's loop deletion and
// group check.
#include "nox/common/geometry/ZjxOutlineConversion.h"

#include "nox/common/tests/OutlineTestSupport.h"

#include <cmath>
#include <vector>

namespace {

using namespace nox::testing;

constexpr double kHalfDisc = 3.14159265358979323846 * 0.005 * 0.005 / 2; // below a run 10 mm long

class OutlineConversionTest : public OutlineTest {
protected:
    // A 40 x 30 mm sheet whose bottom side is cut into edges at the given x positions (mm pairs of run ends
    // included), in the model's body group of its own.
    QelBody Sheet(const std::vector<double>& bottomCutsMm) {
        std::vector<QelPosition> outline{{0, 0, 0}};
        for (const double x : bottomCutsMm) {
            outline.emplace_back(x / 1000.0, 0, 0);
        }
        for (const QelPosition& p : {QelPosition(0.04, 0, 0), QelPosition(0.04, 0.03, 0), QelPosition(0, 0.03, 0)}) {
            outline.push_back(p);
        }
        return PolygonSheet(outline);
    }

    // The edges of the bottom side between two x positions (mm).
    static QelList<QelEdge> BottomEdges(const QelBody& body, double fromMm, double toMm) {
        QelList<QelEdge> edges;
        for (const QelEdge& e : EdgesOf(body)) {
            const QelPosition m = Made(e.GetMidPos());
            if (std::abs(m.y) < 1e-9 && m.x > fromMm / 1000.0 && m.x < toMm / 1000.0) {
                edges.push_back(e);
            }
        }
        return edges;
    }

    // The outline of a press below the run between two x positions (mm): a half circle in the coordinates of a
    // base position at the run's middle.
    QelList<QelCurve> HalfCircleBelow(double fromMm, double toMm, double baseMm) {
        const double r = (toMm - fromMm) / 2000.0, centre = (fromMm + toMm) / 2000.0 - baseMm / 1000.0;
        return {Made(modeler->CreateArc({centre, 0, 0}, {0, 0, 1}, r, {centre - r, 0, 0}, {centre + r, 0, 0}))};
    }

    static bool AnyRunMark(const QelBody& body) {
        for (const QelEdge& e : EdgesOf(body)) {
            if (zjx_atIsName_NoxCOMPLEMETEEDGE(e) || zjx_atIsName_NoxSOLIDSHAPE(e)) {
                return true;
            }
        }
        return false;
    }
};

TEST_F(OutlineConversionTest, FacesWithoutMarkedRunsTakeOnePassEach) {
    const QelBody sheet = Sheet({10, 30});
    Forming(FacesOf(sheet), 1, 3, {0.02, 0, 0}, {HalfCircleBelow(10, 30, 20)});
    int count = -1;
    modeler->SetMcMode(true);
    ASSERT_EQ(zjx_change_fcnvattoutline(&Model(), sheet, &count), 0);
    EXPECT_EQ(count, 0);
    EXPECT_TRUE(modeler->GetMcMode()) << "the mode flag is given back";
    modeler->SetMcMode(false);
    EXPECT_EQ(EdgesOf(sheet).size(), 6u);
}

TEST_F(OutlineConversionTest, AMarkedRunIsReplacedByTheFormingsOutline) {
    struct Case {
        const char* name;
        int kind;
    };
    for (const Case& c : {Case{"complement edges", 0}, Case{"solid-shape edges", 1}}) {
        SCOPED_TRACE(c.name);
        const QelBody sheet = Sheet({10, 20, 30});
        const QelFace face = FacesOf(sheet).front();
        CNoxSMForming* forming = Forming(FacesOf(sheet), 1, 3, {0.02, 0, 0}, {HalfCircleBelow(10, 30, 20)});
        const QelList<QelEdge> run = BottomEdges(sheet, 10, 30);
        ASSERT_EQ(run.size(), 2u);
        MarkRun(run, c.kind, IdOf(forming));
        const double area = Made(face.GetArea());

        QelFace converted = face;
        int passes = -1;
        ASSERT_EQ(zjx_change_fcnvattoutline_main(&Model(), converted, c.kind, &passes), 0);
        EXPECT_EQ(passes, 1);
        EXPECT_EQ(converted, face) << "the face stays";
        ASSERT_EQ(FacesOf(sheet).size(), 1u);
        EXPECT_NEAR(Made(face.GetArea()), area + 4 * kHalfDisc, 1e-9) << "the half circle of radius 10 mm is added";
        for (const QelEdge& e : run) {
            EXPECT_FALSE(e.IsValid());
        }
        EXPECT_FALSE(AnyRunMark(sheet));
        QelBox box;
        ASSERT_TRUE(face.GetBox(box).Ok());
        EXPECT_NEAR(box.low().y, -0.01, 1e-9);
        model_.reset();
    }
}

TEST_F(OutlineConversionTest, PassesFollowTheRunsOfAFace) {
    struct Case {
        const char* name;
        bool outlineForFirstRun; // the table holds a sequence for the run at 5..15 mm too (else one that joins
                                 // nothing, so that no single sequence is left to be fitted)
        int passes;
        std::size_t firstRunEdgesLeft;
        int notJoinedWarnings;
    };
    const std::vector<Case> cases = {
        {"two runs, both found: two passes ask for another", true, 2, 0, 0},
        {"the first run keeps its edges, the second is converted in the same pass", false, 1, 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QelBody sheet = Sheet({5, 10, 15, 25, 30, 35});
        QelList<QelList<QelCurve>> outline{HalfCircleBelow(25, 35, 20)};
        outline.push_back(c.outlineForFirstRun ? HalfCircleBelow(5, 15, 20) : Polyline({{0, 0.1, 0}, {0.01, 0.1, 0}}));
        CNoxSMForming* forming = Forming(FacesOf(sheet), 1, 4, {0.02, 0, 0}, outline);
        MarkRun(BottomEdges(sheet, 5, 15), 0, IdOf(forming));
        MarkRun(BottomEdges(sheet, 25, 35), 0, IdOf(forming));
        const int warnings = Logged(u"No outline curve sequence joins");
        QelFace face = FacesOf(sheet).front();
        int passes = -1;
        ASSERT_EQ(zjx_change_fcnvattoutline_main(&Model(), face, 0, &passes), 0);
        EXPECT_EQ(passes, c.passes);
        EXPECT_EQ(BottomEdges(sheet, 5, 15).size(), c.firstRunEdgesLeft);
        EXPECT_TRUE(BottomEdges(sheet, 25, 35).empty());
        EXPECT_FALSE(AnyRunMark(sheet));
        EXPECT_EQ(Logged(u"No outline curve sequence joins"), warnings + c.notJoinedWarnings);
        model_.reset();
    }
}

TEST_F(OutlineConversionTest, MarksThatNameNoFormingAndWrongKinds) {
    const QelBody sheet = Sheet({10, 20, 30});
    CNoxSMForming* press = Forming(FacesOf(sheet), 1, 3, {0.02, 0, 0}, {HalfCircleBelow(10, 30, 20)});
    const QelList<QelEdge> run = BottomEdges(sheet, 10, 30);

    MarkRun(run, 0, {press->GetFormGroupNumber(), 0});
    QelFace face = FacesOf(sheet).front();
    int passes = -1;
    ASSERT_EQ(zjx_change_fcnvattoutline_main(&Model(), face, 0, &passes), 0) << "a zero sequence number";
    EXPECT_EQ(passes, 0);
    EXPECT_EQ(EdgesOf(sheet).size(), 7u);

    EXPECT_EQ(zjx_change_fcnvattoutline_main(&Model(), face, 2, &passes), -1) << "kind 2 with formings";

    CNoxSMForming* seventh = Forming(FacesOf(sheet), 2, 7, {0.02, 0, 0}, {HalfCircleBelow(10, 30, 20)});
    MarkRun(run, 0, IdOf(seventh));
    modeler->SetMcMode(true);
    EXPECT_EQ(zjx_change_fcnvattoutline_main(&Model(), face, 0, &passes), -1) << "press kind 7";
    EXPECT_TRUE(modeler->GetMcMode());
    modeler->SetMcMode(false);
    EXPECT_EQ(CurrentModel().GetCurrentFrame(), CurrentModel().GetModelFrame());
}

TEST_F(OutlineConversionTest, JogRunsOnTwoBodiesAreJoinedIntoOneFace) {
    Model(); // before the bodies: the model would give each of them a group of its own
    const QelBody left =
        PolygonSheet({{0, 0, 0}, {0.02, 0, 0}, {0.02, 0.005, 0}, {0.02, 0.015, 0}, {0.02, 0.02, 0}, {0, 0.02, 0}});
    const QelBody right = PolygonSheet(
        {{0.03, 0, 0}, {0.05, 0, 0}, {0.05, 0.02, 0}, {0.03, 0.02, 0}, {0.03, 0.015, 0}, {0.03, 0.005, 0}});
    QelBodyGroup group = Made(CurrentModel().CreateBodyGroup());
    ASSERT_TRUE(group.AddBody(left).Ok());
    ASSERT_TRUE(group.AddBody(right).Ok());
    const QelList<QelList<QelCurve>> outline{Polyline({{0.02, 0.015, 0}, {0.03, 0.015, 0}}),
                                             Polyline({{0.03, 0.005, 0}, {0.02, 0.005, 0}})};
    CNoxSMForming* jog =
        Forming(FacesOf(left), 1, 5, {0, 0, 0}, outline, {Polyline({{0.02, 0.005, 0}, {0.02, 0.015, 0}})});
    MarkRun({EdgeBetween(left, {0.02, 0.005, 0}, {0.02, 0.015, 0})}, 2, IdOf(jog));
    MarkRun({EdgeBetween(right, {0.03, 0.015, 0}, {0.03, 0.005, 0})}, 2, IdOf(jog));

    ASSERT_EQ(zjx_change_fcnvattoutline_extendloops(&Model(), group), 0);
    QelList<QelBody> bodies;
    ASSERT_TRUE(group.GetAllBodies(bodies).Ok());
    ASSERT_EQ(bodies.size(), 1u);
    EXPECT_EQ(bodies.front(), left);
    ASSERT_EQ(FacesOf(left).size(), 1u);
    EXPECT_NEAR(Made(FacesOf(left).front().GetArea()), 0.0009, 1e-12);
    EXPECT_EQ(CurrentModel().GetCurrentFrame(), CurrentModel().GetModelFrame());
}

TEST_F(OutlineConversionTest, MarkedInnerLoopsAreDeletedAndTheGroupIsChecked) {
    const QelList<QelList<QelCurve>> holes{{Made(modeler->CreateCircle({0.01, 0.01, 0}, {0, 0, -1}, 0.003))},
                                           {Made(modeler->CreateCircle({0.03, 0.01, 0}, {0, 0, -1}, 0.003))}};
    const QelBody sheet = PolygonSheet({{0, 0, 0}, {0.04, 0, 0}, {0.04, 0.02, 0}, {0, 0.02, 0}}, holes);
    QelBodyGroup group = GroupOf(sheet);
    QelList<QelLoop> inner;
    ASSERT_TRUE(FacesOf(sheet).front().GetAllInnerLoops(inner).Ok());
    ASSERT_EQ(inner.size(), 2u);
    const int one = 1;
    ASSERT_TRUE(inner[1].GetEdge().SetAttribute(nox::kAttrDeleteLoopEdge, 4, &one).Ok());

    int count = -1;
    ASSERT_EQ(zjx_del_fcnvattcloop4(group, &count), 0);
    EXPECT_EQ(count, 1);
    inner.clear();
    ASSERT_TRUE(FacesOf(sheet).front().GetAllInnerLoops(inner).Ok());
    ASSERT_EQ(inner.size(), 1u);
    EXPECT_NEAR(Made(inner[0].GetCenter()).x, 0.01, 1e-9) << "the unmarked hole stays";

    QelBodyGroup none;
    EXPECT_EQ(zjx_del_fcnvattcloop4(none, &count), -1);

    QelModel model = CurrentModel();
    QelBody noBody;
    modeler->SetMcMode(true);
    EXPECT_EQ(zjx_get_surfaceForextendloops(model, group, noBody), -1);
    EXPECT_TRUE(modeler->GetMcMode());
    modeler->SetMcMode(false);
    QelBody body = sheet;
    EXPECT_EQ(zjx_get_surfaceForextendloops(model, group, body), 0);
}

} // namespace
