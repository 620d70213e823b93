// The small-edge revision of the outer loop of flat sheets, on hand-made sheets at z = 0: runs of short edges that
// touch a bend are removed so that their neighbours meet, runs that touch none are only marked, small arcs go in
// mode 2 only, clean outlines stay as they are; the collapse onto two segments and the fold search on their own.
#include "nox/unfold/revise/ZfShortEdgeRevision.h"
#include "nox/unfold/tests/FlatExtrasTestSupport.h"
#include "platform/qel/QelSheetEdit.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace nox::testing;
using qel::testing::BodySound;
using qel::testing::kZ;
using Points = std::vector<QelPosition>;
using Segment = std::pair<QelPosition, QelPosition>;

constexpr double kW = 0.1;
constexpr double kH = 0.04;
constexpr double kT = kThickness / 1000.0;
constexpr double kAt = 1e-9; // metres: vertex positions

// The top-right corner of the rectangle cut off by three tiny edges (each under 0.5 mm).
const Points kCutCorner = {{0, 0, 0},           {kW, 0, 0},      {kW, 0.0396, 0}, {0.0999, 0.0397, 0},
                           {0.0998, 0.0397, 0}, {0.0997, kH, 0}, {0, kH, 0}};
// A notch of 0.3 mm in the bottom edge between two collinear edges.
const Points kNotch = {{0, 0, 0},      {0.05, 0, 0}, {0.05, 0.0003, 0}, {0.0503, 0.0003, 0},
                       {0.0503, 0, 0}, {kW, 0, 0},   {kW, kH, 0},       {0, kH, 0}};
// A step of two tiny edges at the top-right corner.
const Points kStep = {{0, 0, 0}, {kW, 0, 0}, {kW, 0.0398, 0}, {0.0998, 0.0398, 0}, {0.0998, kH, 0}, {0, kH, 0}};
// An L without small edges.
const Points kCleanL = {{0, 0, 0}, {kW, 0, 0}, {kW, 0.02, 0}, {0.05, 0.02, 0}, {0.05, kH, 0}, {0, kH, 0}};

class ZfShortEdgeRevisionTest : public FlatExtrasTest {
protected:
    void SetUp() override {
        FlatExtrasTest::SetUp();
        bendMark = modeler->GenTempAttributeId();
    }

    // Limits: 0.5 mm short edges, 2 mm arcs, 1 mm free-form edges, all in millimetres unless said.
    void Limits(std::int16_t revType = 0, double revValue = 0.5) {
        LoadConditions([&](tagSJxUnfCon& row) {
            row.RevType = revType;
            row.RevValue = revValue;
            row.ArcRadiusType = 0;
            row.ArcRadius = 2.0;
            row.SplineLen = 1.0;
        });
    }

    CNoxUnfoldSheet* Sheet(const Points& points) { return SheetOf(PolygonSheet(points)); }

    void MarkBend(const QelBody& body, const Segment& segment) const {
        const QelEdge edge = EdgeBetween(body, segment.first, segment.second);
        ASSERT_TRUE(edge.IsValid());
        const std::int32_t value = 1;
        ASSERT_TRUE(edge.SetTempAttribute(bendMark, sizeof value, &value).Ok());
    }

    static int EdgeCount(const CNoxUnfoldSheet& sheet) {
        return static_cast<int>(EdgesOf(sheet.GetSheetBody()).size());
    }
    static int Marked(const QelBody& body, const std::string& attribute) {
        int count = 0;
        for (const QelEdge& edge : EdgesOf(body)) {
            count += edge.IsAttributeExist(attribute) ? 1 : 0;
        }
        return count;
    }
    static double Area(const QelBody& body) { return FacesOf(body).front().GetArea().Value(); }

    int bendMark = 0;
};

TEST_F(ZfShortEdgeRevisionTest, ModeOneRemovesRunsThatTouchABend) {
    Limits();
    struct Case {
        const char* name;
        Points points;
        std::vector<Segment> bends; // edges that carry the bend mark
        int edgesAfter;
        double areaAfter;
        Points cornersAfter; // vertices the outline must have afterwards
        int doneMarks;       // edges left marked as dealt with (-1: a survivor of the run may keep its mark)
    };
    const Case cases[] = {
        {"corner cut by three tiny edges",
         kCutCorner,
         {{{0.0999, 0.0397, 0}, {0.0998, 0.0397, 0}}},
         4,
         kW * kH,
         {{kW, kH, 0}},
         -1},
        {"the same without a bend", kCutCorner, {}, 7, -1.0, {{0.0999, 0.0397, 0}}, 3},
        {"step of two tiny edges", kStep, {{{kW, 0.0398, 0}, {0.0998, 0.0398, 0}}}, 4, kW * kH, {{kW, kH, 0}}, -1},
        {"notch between collinear edges", kNotch, {{{0.05, 0.0003, 0}, {0.0503, 0.0003, 0}}}, 5, kW * kH, {}, -1},
        {"clean L", kCleanL, {{{kW, 0.02, 0}, {0.05, 0.02, 0}}}, 6, -1.0, {{0.05, 0.02, 0}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CNoxUnfoldSheet* sheet = Sheet(c.points);
        ASSERT_NE(sheet, nullptr);
        const QelBody body = sheet->GetSheetBody();
        const double before = Area(body);
        for (const Segment& bend : c.bends) {
            MarkBend(body, bend);
        }
        EXPECT_EQ(sheet->ReviseOuterLoopShortEdges(kT, bendMark), 0);
        EXPECT_TRUE(BodySound(body));
        if (c.edgesAfter > 0) {
            EXPECT_EQ(EdgeCount(*sheet), c.edgesAfter);
        }
        EXPECT_NEAR(Area(body), c.areaAfter > 0 ? c.areaAfter : before, 1e-12);
        for (const QelPosition& corner : c.cornersAfter) {
            EXPECT_TRUE(VertexAt(body, corner).IsValid()) << corner.x << ", " << corner.y;
        }
        if (c.doneMarks >= 0) {
            EXPECT_EQ(Marked(body, kZfDoneEdgeAttribute), c.doneMarks);
        }
        EXPECT_EQ(Marked(body, kZfErrorEdge1Attribute), 0);
        EXPECT_EQ(zf_dsme_module().thickness, 0.0) << "reset on the way out";
        EXPECT_TRUE(zf_dsme_module().primary.run.empty());
    }
    EXPECT_EQ(SevereRecords(), 0) << LogText();
}

TEST_F(ZfShortEdgeRevisionTest, ShortLimitAsAMultipleOfTheThicknessIsInclusive) {
    Limits(1, 0.5); // 0.5 x 2 mm = 1 mm
    struct Case {
        double chamfer; // the length of the cut across the corner
        int edgesAfter;
    };
    for (const Case& c : {Case{0.0009, 4}, Case{0.0011, 5}}) {
        SCOPED_TRACE(c.chamfer);
        const double leg = c.chamfer / std::sqrt(2.0);
        const Points points = {{0, 0, 0}, {kW, 0, 0}, {kW, kH - leg, 0}, {kW - leg, kH, 0}, {0, kH, 0}};
        CNoxUnfoldSheet* sheet = Sheet(points);
        MarkBend(sheet->GetSheetBody(), {points[2], points[3]});
        EXPECT_EQ(sheet->ReviseOuterLoopShortEdges(kT, bendMark), 0);
        EXPECT_EQ(EdgeCount(*sheet), c.edgesAfter);
    }
}

TEST_F(ZfShortEdgeRevisionTest, ModeTwoRemovesSmallArcsAndKeepsLargerCurves) {
    Limits();
    struct Case {
        double radius; // of the rounded top-right corner
        bool curves;   // mode 2
        int edgesAfter;
    };
    const Case cases[] = {{0.001, true, 4}, {0.005, true, 5}, {0.001, false, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.radius << (c.curves ? " mode 2" : " mode 1"));
        const double r = c.radius;
        QelList<QelCurve> curves = PolygonCurves({{kW - r, kH, 0}, {0, kH, 0}, {0, 0, 0}, {kW, 0, 0}, {kW, kH - r, 0}});
        curves.pop_back(); // the closing segment is the arc's place
        curves.push_back(Made(modeler->CreateArc({kW - r, kH - r, 0}, kZ, r, {kW, kH - r, 0}, {kW - r, kH, 0})));
        CNoxUnfoldSheet* sheet = SheetOf(Made(qel::CreateSheetBodyFromCurves(curves, {})));
        for (const QelCurve& curve : curves) {
            (void)curve.Delete(); // clean-up
        }
        const int result = c.curves ? sheet->ReviseOuterLoopShortEdgesAndCurves(kT, bendMark)
                                    : sheet->ReviseOuterLoopShortEdges(kT, bendMark);
        EXPECT_EQ(result, 0);
        EXPECT_EQ(EdgeCount(*sheet), c.edgesAfter);
        EXPECT_TRUE(BodySound(sheet->GetSheetBody()));
        if (c.edgesAfter == 4) {
            EXPECT_TRUE(VertexAt(sheet->GetSheetBody(), {kW, kH, 0}).IsValid());
        }
    }
}

TEST_F(ZfShortEdgeRevisionTest, ASheetOfTwoFacesIsRefusedUntouched) {
    Limits();
    const QelBody left = PolygonSheet({{0, 0, 0}, {0.05, 0, 0}, {0.05, kH, 0}, {0, kH, 0}});
    const QelBody right = PolygonSheet({{0.05, 0, 0}, {kW, 0, 0}, {kW, kH, 0}, {0.05, kH, 0}});
    const QelEdgePair pair{EdgeBetween(left, {0.05, 0, 0}, {0.05, kH, 0}),
                           EdgeBetween(right, {0.05, 0, 0}, {0.05, kH, 0})};
    const QelBody body = Made(qel::SewBodies({left, right}, {pair}));
    CNoxUnfoldSheet* sheet = SheetOf(body);
    const int before = EdgeCount(*sheet);
    EXPECT_EQ(sheet->ReviseOuterLoopShortEdges(kT, bendMark), -1);
    EXPECT_EQ(sheet->ReviseOuterLoopShortEdgesAndCurves(kT, bendMark), -1);
    EXPECT_EQ(EdgeCount(*sheet), before);
    EXPECT_EQ(zf_dsme_module().thickness, 0.0);
}

TEST_F(ZfShortEdgeRevisionTest, CollapseLaysTheChainOnTwoSegments) {
    struct Case {
        const char* name;
        Points points;
        int previous; // index of P's start point; the run follows, then N
        int runLength;
        int result;
        int edgesAfter;
        std::vector<Segment> edgesThere;
    };
    const Case cases[] = {
        {"step between a vertical and a horizontal edge",
         kStep,
         1,
         2,
         0,
         4,
         {{{kW, 0, 0}, {kW, kH, 0}}, {{kW, kH, 0}, {0, kH, 0}}}},
        {"notch between collinear edges: Q halfway",
         kNotch,
         0,
         3,
         0,
         5,
         {{{0, 0, 0}, {0.05015, 0, 0}}, {{0.05015, 0, 0}, {kW, 0, 0}}}},
        {"a run edge running on beyond P",
         {{0, 0, 0}, {0.05, 0, 0}, {0.0502, 0, 0}, {0.0502, kH, 0}, {0, kH, 0}},
         0,
         1,
         0,
         5,
         {{{0.05, 0, 0}, {0.0502, 0, 0}}}},
        {"P and N parallel, not collinear",
         {{0, 0, 0}, {0.05, 0, 0}, {0.05, 0.0002, 0}, {kW, 0.0002, 0}, {kW, kH, 0}, {0, kH, 0}},
         0,
         1,
         -1,
         6,
         {{{0.05, 0, 0}, {0.05, 0.0002, 0}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QelBody body = PolygonSheet(c.points);
        const auto edgeAt = [&](int i) {
            const std::size_t n = c.points.size();
            return EdgeBetween(body, c.points[static_cast<std::size_t>(i) % n],
                               c.points[static_cast<std::size_t>(i + 1) % n]);
        };
        QelList<QelEdge> run;
        for (int i = 0; i < c.runLength; ++i) {
            run.push_back(edgeAt(c.previous + 1 + i));
        }
        EXPECT_EQ(zf_dsme_collapse_run(run, edgeAt(c.previous), edgeAt(c.previous + 1 + c.runLength)), c.result);
        EXPECT_EQ(static_cast<int>(EdgesOf(body).size()), c.edgesAfter);
        for (const Segment& s : c.edgesThere) {
            EXPECT_TRUE(EdgeBetween(body, s.first, s.second).IsValid())
                << s.first.x << "," << s.first.y << " - " << s.second.x << "," << s.second.y;
        }
        EXPECT_TRUE(BodySound(body));
    }
    EXPECT_EQ(zf_dsme_collapse_run({}, QelEdge(), QelEdge()), 0) << "an empty run is nothing to do";
}

TEST_F(ZfShortEdgeRevisionTest, FoldSearchFindsNothingWithoutAMarkedFold) {
    const QelBody body = PolygonSheet(kStep);
    const auto edge = [&](int i, int j) {
        return EdgeBetween(body, kStep[static_cast<std::size_t>(i)], kStep[static_cast<std::size_t>(j)]);
    };
    MarkBend(body, {kStep[2], kStep[3]});
    struct Case {
        const char* name;
        QelList<QelEdge> run;
    };
    // A single edge has no neighbours in its run; the two-edge step folds nowhere.
    const Case cases[] = {{"single marked edge", {edge(2, 3)}}, {"step without a fold", {edge(2, 3), edge(3, 4)}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        zf_dsme_context context;
        context.previous = edge(1, 2);
        context.previous2 = edge(0, 1);
        context.run = c.run;
        context.next = edge(4, 5);
        context.next2 = edge(5, 0);
        EXPECT_EQ(zf_dsme_fold_search(context, bendMark), 0);
        EXPECT_EQ(EdgesOf(body).size(), kStep.size());
        EXPECT_TRUE(zf_dsme_module().secondary.run.empty()) << "the copy is released";
    }
}

TEST_F(ZfShortEdgeRevisionTest, AFoldElsewhereIsBackInPlaceAfterTheRemoval) {
    Limits();
    // The cut corner, and on the left side a fold: out to x = -0.01 and half-way back along itself.
    const Points spiked = {{0, 0, 0},       {kW, 0, 0}, {kW, 0.0396, 0}, {0.0999, 0.0397, 0}, {0.0998, 0.0397, 0},
                           {0.0997, kH, 0}, {0, kH, 0}, {0, 0.02, 0},    {-0.01, 0.02, 0},    {-0.005, 0.02, 0}};
    const QelBody body = PolygonSheet(spiked);
    ASSERT_TRUE(body.IsValid());
    CNoxUnfoldSheet* sheet = SheetOf(body);
    MarkBend(body, {spiked[3], spiked[4]});
    const QelVertex tip = VertexAt(body, {-0.005, 0.02, 0});
    ASSERT_TRUE(tip.IsValid());
    EXPECT_EQ(sheet->ReviseOuterLoopShortEdges(kT, bendMark), 0);
    EXPECT_TRUE(VertexAt(body, {kW, kH, 0}).IsValid()) << "the corner is made";
    ASSERT_TRUE(tip.IsValid());
    EXPECT_TRUE(Near(Made(tip.GetPoint()), {-0.005, 0.02, 0}, 1e-12)) << "the fold is closed again";
}

} // namespace
