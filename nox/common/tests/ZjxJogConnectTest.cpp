// Jog information: collecting the runs of one forming, pairing their ends through the outline curves (and the
// warning when those cross), the checks before a patch is built, and the curve operations shared with the
// outline conversion.
#include "nox/common/geometry/ZjxJogConnect.h"

#include "nox/common/runtime/CNoxScopeGuards.h"
#include "nox/common/tests/OutlineTestSupport.h"

#include <vector>

namespace {

using namespace nox::testing;

class JogConnectTest : public OutlineTest {
protected:
    // A group of the three 10 mm squares below, right of and above a 30 mm gap, each with the side facing the gap
    // marked as a run of the forming; the runs' ends are joined by three outline sequences in the forming's
    // boundary-fill table (the third one, with `crossing`, running across the first).
    void SetUpThreeRuns(bool crossing, int press = 5) {
        Model(); // before the bodies: the model would give each of them a group of its own
        const QelBody below = PolygonSheet({{0, -0.01, 0}, {0.01, -0.01, 0}, {0.01, 0, 0}, {0, 0, 0}});
        const QelBody right = PolygonSheet({{0.03, 0.01, 0}, {0.04, 0.01, 0}, {0.04, 0.02, 0}, {0.03, 0.02, 0}});
        const QelBody above = PolygonSheet({{0, 0.03, 0}, {0.01, 0.03, 0}, {0.01, 0.04, 0}, {0, 0.04, 0}});
        group_ = Made(CurrentModel().CreateBodyGroup());
        for (const QelBody& b : {below, right, above}) {
            ASSERT_TRUE(group_.AddBody(b).Ok());
        }
        QelList<QelList<QelCurve>> outline{Polyline({{0.01, 0, 0}, {0.03, 0.01, 0}}),
                                           Polyline({{0.03, 0.02, 0}, {0.01, 0.03, 0}})};
        outline.push_back(crossing ? Polyline({{0, 0.03, 0}, {0.02, -0.005, 0}, {0, 0, 0}})
                                   : Polyline({{0, 0.03, 0}, {0, 0, 0}}));
        forming_ = Forming(FacesOf(below), 1, press, {0, 0, 0}, outline, {Polyline({{0, 0, 0}, {0.001, 0, 0}})});
        MarkRun({EdgeBetween(below, {0, 0, 0}, {0.01, 0, 0}), EdgeBetween(right, {0.03, 0.01, 0}, {0.03, 0.02, 0}),
                 EdgeBetween(above, {0, 0.03, 0}, {0.01, 0.03, 0})},
                2, IdOf(forming_));
    }

    QelBodyGroup group_;
    CNoxSMForming* forming_ = nullptr;
};

TEST_F(JogConnectTest, RunsAreCollectedFormingByForming) {
    const QelBody sheet =
        PolygonSheet({{0, 0, 0}, {0.01, 0, 0}, {0.02, 0, 0}, {0.02, 0.01, 0}, {0.01, 0.01, 0}, {0, 0.01, 0}});
    const QelBodyGroup group = GroupOf(sheet);
    const int id = modeler->GenTempAttributeId();
    zsf_jog_inf inf;
    bool found = true;
    ASSERT_EQ(zjx_change_getjoginf(group, id, inf, &found), 0);
    EXPECT_FALSE(found) << "no marked edges";

    CNoxSMForming* first = Forming(FacesOf(sheet), 1, 5, {0, 0, 0}, {});
    CNoxSMForming* second = Forming(FacesOf(sheet), 2, 5, {0, 0, 0}, {});
    QelList<QelEdgeVertex> pairs;
    ASSERT_TRUE(Made(FacesOf(sheet).front().GetOuterLoop()).GetEdgeVertexPairs(pairs).Ok());
    ASSERT_EQ(pairs.size(), 6u);
    // The first forming's run passes the end of the loop's list: its last and first pairs.
    MarkRun({pairs[5].edge, pairs[0].edge}, 2, IdOf(first));
    MarkRun({pairs[2].edge}, 2, IdOf(second));

    for (const CNoxSMForming* expected : {first, second}) {
        SCOPED_TRACE(expected == first ? "first forming" : "second forming");
        zsf_jog_inf runs;
        ASSERT_EQ(zjx_change_getjoginf(group, id, runs, &found), 0);
        ASSERT_TRUE(found);
        EXPECT_EQ(runs.formGroupNumber, expected->GetFormGroupNumber());
        EXPECT_EQ(runs.seqnum, expected->GetSeqnum());
        ASSERT_EQ(runs.count, 1);
        ASSERT_EQ(runs.items.size(), 1u);
        const std::size_t edges = expected == first ? 2u : 1u;
        EXPECT_EQ(runs.items[0].edges.size(), edges);
        EXPECT_EQ(runs.items[0].edgeCount, static_cast<int>(edges));
        EXPECT_EQ(runs.items[0].vertexCount, static_cast<int>(edges) + 1);
        EXPECT_EQ(runs.items[0].face, FacesOf(sheet).front());
    }
    zsf_jog_inf none;
    ASSERT_EQ(zjx_change_getjoginf(group, id, none, &found), 0);
    EXPECT_FALSE(found) << "every run carries the mark now";
}

TEST_F(JogConnectTest, RunEndsArePairedThroughTheOutline) {
    struct Case {
        const char* name;
        bool crossing;
        int press;
        int answer;
        bool ok;
        std::size_t connections;
    };
    const std::vector<Case> cases = {
        {"three runs, three sequences apart", false, 5, 0, true, 3},
        {"two of the sequences cross", true, 6, 0, false, 3},
        {"not a jog", false, 3, -1, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUpThreeRuns(c.crossing, c.press);
        const int crossings = Logged(u"cross each other");
        zsf_jog_inf inf;
        bool found = false;
        ASSERT_EQ(zjx_change_getjoginf(group_, modeler->GenTempAttributeId(), inf, &found), 0);
        ASSERT_EQ(inf.count, 3);
        std::vector<zsf_conecting_inf> pairs;
        QelList<QelList<QelCurve>> sequences;
        bool ok = true;
        EXPECT_EQ(zjx_change_getpairvertex(&Model(), group_, inf, pairs, &ok, sequences), c.answer);
        const CNoxSetCurveSeqTable made(sequences);
        EXPECT_EQ(ok, c.ok);
        ASSERT_EQ(pairs.size(), c.connections);
        EXPECT_EQ(sequences.size(), c.connections);
        EXPECT_EQ(Logged(u"cross each other"), crossings + (c.ok ? 0 : 1));
        if (c.connections == 3) {
            // The walk goes from the first run to the one the outline reaches, and on round.
            EXPECT_TRUE(Near(Made(pairs[0].startVertex.GetPoint()), {0.01, 0, 0}));
            EXPECT_TRUE(Near(Made(pairs[0].endVertex.GetPoint()), {0.03, 0.01, 0}));
            EXPECT_TRUE(Near(Made(pairs[1].startVertex.GetPoint()), {0.03, 0.02, 0}));
            EXPECT_TRUE(Near(Made(pairs[2].endVertex.GetPoint()), {0, 0, 0}));
        }
        model_.reset();
    }
}

TEST_F(JogConnectTest, APatchNeedsOneSequencePerConnection) {
    SetUpThreeRuns(false);
    zsf_jog_inf inf;
    bool found = false;
    ASSERT_EQ(zjx_change_getjoginf(group_, modeler->GenTempAttributeId(), inf, &found), 0);
    std::vector<zsf_conecting_inf> pairs(3);
    QelList<QelList<QelCurve>> sequences{Polyline({{0, 0, 0}, {1, 0, 0}}), Polyline({{0, 1, 0}, {1, 1, 0}})};
    QelList<QelBody> bodiesBefore;
    ASSERT_TRUE(CurrentModel().GetAllBodies(bodiesBefore).Ok());
    QelFace face;
    EXPECT_EQ(zjx_change_connectshell(group_, inf, pairs, sequences, &face), -1);
    QelList<QelBody> bodiesAfter;
    ASSERT_TRUE(CurrentModel().GetAllBodies(bodiesAfter).Ok());
    EXPECT_EQ(bodiesAfter.size(), bodiesBefore.size()) << "nothing built";
    EXPECT_FALSE(face.IsValid());
}

TEST_F(JogConnectTest, CurvesAreCutAtAPosition) {
    struct Case {
        const char* name;
        double length;
        double at;
        bool keepEnd;
        std::size_t points; // the spline's defining points, cut position included
    };
    const std::vector<Case> cases = {
        {"2 mm, middle, keep the end: two divisions", 0.002, 0.001, true, 2},
        {"2 mm, middle, keep the start", 0.002, 0.001, false, 2},
        {"5 mm, four divisions", 0.005, 0.002, true, 3},
        {"10 mm, nine divisions", 0.01, 0.003, true, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QelCurve line = Made(modeler->CreateLineSegment({0, 0, 0}, {c.length, 0, 0}));
        QelCurve cut;
        ASSERT_EQ(zjx_cutcv_atpos(line, {c.at, 0, 0}, c.keepEnd, cut), 0);
        QelPosition s, e;
        ASSERT_TRUE(cut.GetEndPositions(s, e).Ok());
        EXPECT_TRUE(Near(s, c.keepEnd ? QelPosition(c.at, 0, 0) : QelPosition(0, 0, 0)));
        EXPECT_TRUE(Near(e, c.keepEnd ? QelPosition(c.length, 0, 0) : QelPosition(c.at, 0, 0)));
        EXPECT_NEAR(Made(cut.GetLength()), c.keepEnd ? c.length - c.at : c.at, 1e-12);
        EXPECT_TRUE(cut.IsLinear());
        EXPECT_NE(cut, line);
    }
    QelCurve none;
    EXPECT_EQ(zjx_cutcv_atpos(Made(modeler->CreateLine({0, 0, 0}, {1, 0, 0})), {0.5, 0, 0}, true, none), -1)
        << "an unbounded line has no ends";
}

TEST_F(JogConnectTest, TablesAreTransformedInModelCoordinates) {
    QelList<QelList<QelCurve>> table{Polyline({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}})};
    const QelCurve old = table[0][0];
    const QelFrame frame = Made(CurrentModel().CreateFrame({5, 5, 5}, {0, 1, 0}, {-1, 0, 0}));
    {
        const CNoxSetCurrentFrame current(frame);
        zjx_transform_cvseqtab(table, QelTransf::Translation({0, 0, 2}));
    }
    EXPECT_FALSE(old.IsValid()) << "the curves replaced are deleted";
    ASSERT_EQ(table[0].size(), 2u);
    QelPosition s, e;
    ASSERT_TRUE(table[0][1].GetEndPositions(s, e).Ok());
    EXPECT_TRUE(Near(s, {1, 0, 2}));
    EXPECT_TRUE(Near(e, {1, 1, 2}));
}

} // namespace
