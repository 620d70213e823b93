// The press-outline search: which candidate sequence joins a run's end vertices, the warnings it logs, the fitting
// of a single sequence to the vertices, and the re-binding of formings to the face under their base frame.
#include "nox/common/geometry/ZjxPressOutline.h"

#include "nox/common/tests/OutlineTestSupport.h"

#include <functional>
#include <vector>

namespace {

using namespace nox::testing;

class PressOutlineTest : public OutlineTest {
protected:
    // A 40 x 30 mm sheet whose bottom side is cut at x = 10, 20 and 30 mm: the run is the two edges between
    // 10 and 30 mm, its neighbours the straight edges on either side. With `curvedStart`, the bottom left corner
    // is rounded by an arc of radius 10 mm that ends at the run's first vertex.
    void SetUpSheet(bool curvedStart = false) {
        QelList<QelCurve> outline;
        if (curvedStart) {
            outline.push_back(Made(modeler->CreateArc({0, 0, 0}, {0, 0, -1}, 0.01, {0, 0.01, 0}, {0.01, 0, 0})));
            for (const QelCurve& c : Polyline({{0.01, 0, 0},
                                               {0.02, 0, 0},
                                               {0.03, 0, 0},
                                               {0.04, 0, 0},
                                               {0.04, 0.03, 0},
                                               {0, 0.03, 0},
                                               {0, 0.01, 0}})) {
                outline.push_back(c);
            }
        } else {
            outline = PolygonCurves(
                {{0, 0, 0}, {0.01, 0, 0}, {0.02, 0, 0}, {0.03, 0, 0}, {0.04, 0, 0}, {0.04, 0.03, 0}, {0, 0.03, 0}});
        }
        sheet_ = Made(qel::CreateSheetBodyFromCurves(outline, {}));
        v1_ = VertexAt(sheet_, {0.01, 0, 0});
        v2_ = VertexAt(sheet_, {0.03, 0, 0});
        e1_ = EdgeBetween(sheet_, {0.01, 0, 0}, {0.02, 0, 0});
        e2_ = EdgeBetween(sheet_, {0.02, 0, 0}, {0.03, 0, 0});
        forming_ = Forming(FacesOf(sheet_), 1, 3, {0.02, 0, 0}, {});
    }

    // The half circle over the segment, turning counter-clockwise about +z from `from` to `to`.
    QelCurve Arc(const QelPosition& from, const QelPosition& to) {
        return Made(modeler->CreateArc(modeler->MiddlePoint(from, to), {0, 0, 1}, from.distance(to) / 2, from, to));
    }

    struct Found {
        int answer = 0;
        int count = 99;
        int index = 99;
        QelList<QelCurve> curves;
    };

    Found Search(zsf_press_outline_inf& table, bool sameVertex = false) {
        Found f;
        f.answer = zjx_getCvseq_PRESSOUTLINE(&Model(), v1_, sameVertex ? v1_ : v2_, e1_, e2_, forming_->GetFormInfo(),
                                             table, &f.count, f.curves, &f.index);
        return f;
    }

    QelBody sheet_;
    QelVertex v1_, v2_;
    QelEdge e1_, e2_;
    CNoxSMForming* forming_ = nullptr;
};

const QelPosition A(0.01, 0, 0), B(0.03, 0, 0), C(0.02, 0.01, 0), D(0.02, -0.01, 0);

TEST_F(PressOutlineTest, TheSequenceJoiningTheRunsVerticesIsChosen) {
    SetUpSheet();
    struct Case {
        const char* name;
        std::function<QelList<QelList<QelCurve>>()> table;
        bool sameVertex;
        int count;
        int index;
        std::size_t curves;
        const char16_t* warning; // the text of the one warning expected, or none
    };
    const std::vector<Case> cases = {
        {"both vertices at one point, no sequence", [] { return QelList<QelList<QelCurve>>(); }, true, -1, 0, 0,
         nullptr},
        {"no sequence", [] { return QelList<QelList<QelCurve>>(); }, false, 0, 0, 0, u"has no outline curve sequence"},
        {"one curve from B to A", [this] { return QelList<QelList<QelCurve>>{{Arc(B, A)}}; }, false, 1, 0, 1, nullptr},
        {"two sequences join A and B",
         [this] {
             return QelList<QelList<QelCurve>>{
                 Polyline({{0, 0.02, 0}, {0.01, 0.02, 0}}), Polyline({A, C, B}), {Arc(A, B)}};
         },
         false, 2, 1, 2, u"Several outline curve sequences"},
        {"a closed chain through A and B is set aside",
         [this] {
             return QelList<QelList<QelCurve>>{Polyline({A, B, C, A}), Polyline({B, D, A})};
         },
         false, 1, 1, 2, u"A closed outline curve sequence"},
        {"a second closed chain is judged by its ends",
         [this] {
             return QelList<QelList<QelCurve>>{Polyline({A, C, B, A}), Polyline({A, D, B, A})};
         },
         false, 0, 0, 0, u"A closed outline curve sequence"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Model().ResetErrLogs(); // a message repeated at one place is logged without its place
        const std::size_t before = Records().size();
        zsf_press_outline_inf table{c.table()};
        const Found f = Search(table, c.sameVertex);
        EXPECT_EQ(f.answer, 0);
        EXPECT_EQ(f.count, c.count);
        EXPECT_EQ(f.index, c.index);
        ASSERT_EQ(f.curves.size(), c.curves);
        if (c.curves > 0) {
            EXPECT_NE(f.curves.front(), table.outlineTable[static_cast<std::size_t>(c.index)].front()) << "copies";
        }
        ASSERT_EQ(Records().size(), before + (c.warning != nullptr ? 1 : 0));
        if (c.warning != nullptr) {
            const errData* r = Records().back();
            EXPECT_NE(r->m_message->find(c.warning), std::u16string::npos);
            EXPECT_EQ(r->m_level, NoxLevelWarning);
            EXPECT_EQ(r->m_hasPos, 1);
            EXPECT_NEAR(r->m_x, 0.02, 1e-12) << "between the two vertices";
        }
    }
}

TEST_F(PressOutlineTest, ACurveThatDoesNotConnectEndsTheSearch) {
    SetUpSheet();
    zsf_press_outline_inf table{
        {QelList<QelCurve>{Made(modeler->CreateLineSegment(A, C)), Made(modeler->CreateLineSegment({0, 0.02, 0}, B))}}};
    Found f;
    f.count = 42;
    f.answer = zjx_getCvseq_PRESSOUTLINE(&Model(), v1_, v2_, e1_, e2_, forming_->GetFormInfo(), table, &f.count,
                                         f.curves, &f.index);
    EXPECT_EQ(f.answer, -1);
    EXPECT_EQ(f.count, 42) << "the count is left as the caller set it";
}

TEST_F(PressOutlineTest, ASingleSequenceIsFittedToTheVertices) {
    struct Case {
        const char* name;
        bool curvedStart;
        std::vector<QelPosition> sequence;
        int count;
        QelPosition start, end; // of the fitted sequence
    };
    const std::vector<Case> cases = {
        {"cut at the first vertex, extended to the last along the neighbour's line",
         false,
         {{0.005, 0, 0}, A, {0.01, 0.005, 0}, {0.05, 0.005, 0}, {0.05, 0, 0}},
         1,
         A,
         B},
        {"fitted at the first vertex only",
         false,
         {{0.005, 0, 0}, A, {0.01, 0.005, 0}, {0.05, 0.005, 0}},
         1,
         A,
         {0.05, 0.005, 0}},
        {"starts away from a curved neighbour", true, {{0.015, 0.005, 0}, {0.03, 0.005, 0}, B}, 0, {}, {}},
        {"both ends on the first neighbour", false, {{0.002, 0, 0}, {0.005, 0.002, 0}, {0.008, 0, 0}}, 0, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUpSheet(c.curvedStart);
        const int notJoined = Logged(u"No outline curve sequence joins");
        zsf_press_outline_inf table{{Polyline(c.sequence)}};
        const Found f = Search(table);
        EXPECT_EQ(f.answer, 0);
        EXPECT_EQ(f.count, c.count);
        EXPECT_EQ(Logged(u"No outline curve sequence joins"), notJoined + (c.count == 0 ? 1 : 0));
        if (c.count == 1) {
            ASSERT_FALSE(f.curves.empty());
            QelPosition s, e, ignored;
            ASSERT_TRUE(f.curves.front().GetEndPositions(s, ignored).Ok());
            ASSERT_TRUE(f.curves.back().GetEndPositions(ignored, e).Ok());
            EXPECT_TRUE(Near(s, c.start, 1e-9));
            EXPECT_TRUE(Near(e, c.end, 1e-9));
            QelList<QelCurve> chain = f.curves;
            EXPECT_TRUE(modeler->MakeCurvesSequential(chain).Ok()) << "one connected sequence";
        }
    }
}

TEST_F(PressOutlineTest, FormingsAreReboundToTheFaceUnderTheirBaseFrame) {
    const QelBody plate = PolygonSheet({{0, 0, 0}, {0.04, 0, 0}, {0.04, 0.03, 0}, {0, 0.03, 0}});
    const QelBody other = PolygonSheet({{1, 0, 0}, {1.04, 0, 0}, {1.04, 0.03, 0}, {1, 0.03, 0}});
    QelBodyGroup group = GroupOf(plate);
    EXPECT_EQ(zjx_atset_FRMLOOP_HoleOnlyBackFormFrame(&Model(), group), 0) << "no formings";

    const QelList<QelList<QelCurve>> front{Polyline({{0.01, 0.01, 0}, {0.02, 0.01, 0}})};
    CNoxSMForming* onPlate = Forming(FacesOf(plate), 1, 1, {0.01, 0.01, 0}, {}, front);
    CNoxSMForming* moved = Forming(FacesOf(other), 2, 1, {0.02, 0.02, 0}, {}, front);
    CNoxSMForming* lost = Forming(FacesOf(other), 3, 1, {0.5, 0.5, 0}, {}, front);
    CNoxSMForming* noCurves = Forming(FacesOf(other), 4, 1, {0.5, 0.5, 0}, {});
    EXPECT_EQ(zjx_atset_FRMLOOP_HoleOnlyBackFormFrame(&Model(), group), -1);
    EXPECT_EQ(onPlate->GetFormInfo()->GetOnFace(), FacesOf(plate).front());
    EXPECT_EQ(moved->GetFormInfo()->GetOnFace(), FacesOf(plate).front()) << "its face is not in the group";
    EXPECT_EQ(lost->GetFormInfo()->GetOnFace(), FacesOf(other).front()) << "no face under it: left alone";
    EXPECT_EQ(noCurves->GetFormInfo()->GetOnFace(), FacesOf(other).front()) << "without curves: not looked at";
    ASSERT_EQ(Logged(u"No face of the body lies under"), 1);
    EXPECT_EQ(Records().back()->m_level, NoxLevelError);
    EXPECT_NEAR(Records().back()->m_x, 0.5, 1e-12);
}

} // namespace
