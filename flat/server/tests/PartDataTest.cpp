// The part container end to end: an L-bracket's flat outline given in metres, scaled, post-processed,
// merged, drawn and searched for standard holes; tube layers; merging; bad input.
#include "flat/server/part/PartData.h"
#include "flat/server/loops/PolyLink.h"
#include "flat/server/sheets/CSheet.h"
#include "flat/server/stdhole/HoleShapes.h"
#include "flat/server/tests/support/DrawRecorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

namespace flat {
namespace {

using testing::CallsNamed;
using testing::ClearRecordedCalls;
using testing::DrawCall;

constexpr double kTol = 1e-9;
constexpr double kWidth = 0.040; // metres
constexpr double kHeight = 0.0764;
constexpr double kBendY = 0.0484;
constexpr double kHoleRadius = 0.003;

ZqBendLine* MakeBendLine(const Point2D& a, const Point2D& b, ZqBendLine::LineType type) {
    const double tools[ZqBendLine::kToolValues] = {};
    return new ZqBendLine(a, b, 90, 0.002, 0.0035, type, 1, 0.002, 0.012, 1, 0, ZqBendLine::IO_IN_IN, 0, 0, 0, 0, 0, 0,
                          0, tools);
}

// The flat outline of the L-bracket as the unfold hands it over: the sides cut where the bend line meets
// them, the hole as two half arcs, all in metres.
std::unique_ptr<PartData> LBracketInMetres(ZqBendLine::LineType bendType = ZqBendLine::LT_FRONT) {
    auto part = std::make_unique<PartData>();
    const Point2D p0(0, 0), p1(kWidth, 0), p2(kWidth, kBendY), p3(kWidth, kHeight), p4(0, kHeight), p5(0, kBendY);
    for (auto [a, b] : {std::pair{p0, p1}, {p1, p2}, {p2, p3}, {p3, p4}, {p4, p5}, {p5, p0}}) {
        EXPECT_TRUE(part->AddLine(new ZqLine(a, b, 0, 0, ET_PLAIN)));
    }
    const Point2D c(0.020, 0.020);
    for (auto [a, b] : {std::pair{0.0, kPi}, {kPi, 0.0}}) {
        auto* arc = new ZqArc(c, kHoleRadius, a, b, CCW, 0, 0, 0, ET_PLAIN, false);
        arc->SetAsHoleEntity();
        EXPECT_TRUE(part->AddArc(arc));
    }
    part->AddBendLine(MakeBendLine(p5, p2, bendType));
    part->SetHoleFlagAsValid();
    return part;
}

std::unique_ptr<PartData> PreparedLBracket(ZqBendLine::LineType bendType = ZqBendLine::LT_FRONT) {
    auto part = LBracketInMetres(bendType);
    EXPECT_TRUE(part->Scale(TMatrix2D(1000.0)));
    part->DoPostProcess();
    part->MergeAll(false);
    return part;
}

bool SameSegment(const DrawCall& c, const Point2D& a, const Point2D& b) {
    const Point2D s(c.args[0], c.args[1]);
    const Point2D e(c.args[2], c.args[3]);
    return (s == a && e == b) || (s == b && e == a);
}

class PartDataTest : public ::testing::Test {
protected:
    void SetUp() override { ClearRecordedCalls(); }
};

TEST_F(PartDataTest, LBracketDrawsFourOutlineLinesTheHoleAndTheBendLine) {
    auto part = PreparedLBracket();
    ASSERT_EQ(part->NoOfLines(), 4);
    ASSERT_EQ(part->NoOfCircles(), 1) << "the two half arcs of the hole close into one circle";
    EXPECT_EQ(part->NoOfArcs(), 0);

    part->DrawInDrawingDoc(false);
    part->DrawBendlinesInDrawingDoc();

    const auto lines = CallsNamed("DrawLineInDoc");
    ASSERT_EQ(lines.size(), 5u);
    std::vector<DrawCall> outline;
    std::copy_if(lines.begin(), lines.end(), std::back_inserter(outline),
                 [](const DrawCall& c) { return c.layer == 0; });
    ASSERT_EQ(outline.size(), 4u);
    const Point2D q0(0, 0), q1(40, 0), q2(40, 76.4), q3(0, 76.4);
    for (auto [a, b] : {std::pair{q0, q1}, {q1, q2}, {q2, q3}, {q3, q0}}) {
        EXPECT_EQ(
            std::count_if(outline.begin(), outline.end(), [&](const DrawCall& c) { return SameSegment(c, a, b); }), 1)
            << "side " << a.x << "," << a.y << " - " << b.x << "," << b.y;
    }
    const auto circles = CallsNamed("DrawCirleInDoc");
    ASSERT_EQ(circles.size(), 1u);
    EXPECT_EQ(circles[0].layer, 1);
    EXPECT_NEAR(circles[0].args[0], 20, kTol);
    EXPECT_NEAR(circles[0].args[1], 20, kTol);
    EXPECT_NEAR(circles[0].args[2], 3, kTol);
    // A bend line of line type 1 lands on the up layer (6), as the drawing rules are written.
    EXPECT_EQ(lines.back().layer, 6);
    EXPECT_TRUE(SameSegment(lines.back(), Point2D(0, 48.4), Point2D(40, 48.4)));
    EXPECT_TRUE(CallsNamed("DrawArcInDoc").empty());
    EXPECT_EQ(testing::RecordedCalls().size(), 6u) << "nothing else is drawn";
}

TEST_F(PartDataTest, BendLineLayerFollowsTheLineType) {
    const struct Case {
        ZqBendLine::LineType type;
        int layer;
    } cases[] = {{ZqBendLine::LT_FRONT, 6}, {ZqBendLine::LT_BACK, 5}, {static_cast<ZqBendLine::LineType>(2), 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        ClearRecordedCalls();
        PreparedLBracket(c.type)->DrawBendlinesInDrawingDoc();
        const auto lines = CallsNamed("DrawLineInDoc");
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].layer, c.layer);
    }
}

TEST_F(PartDataTest, HoleSearchTurnsTheHoleIntoOneSinglePattern) {
    auto part = PreparedLBracket();
    PartData copy(*part);
    const double limits[PartData::kHoleLimitCount] = {1, 10, 10, 10, 10, 10, 10, 10, 1};
    copy.SearchPatterns(limits);

    ASSERT_EQ(copy.NoOfPatterns(), 1);
    const HolePattern* pattern = copy.GetPattern(0);
    EXPECT_EQ(pattern->GetPatternType(), HolePattern::PT_SINGLE);
    ASSERT_EQ(pattern->HoleType(), StdHole::HT_CIRCLE);
    EXPECT_NEAR(static_cast<const HoleCircle*>(pattern->GetHole())->GetRadius(), 3, kTol);
    EXPECT_TRUE(pattern->GetBase() == Point2D(20, 20));
    EXPECT_EQ(copy.NoOfCircles(), 0) << "the hole's loop does not come back to the part";
    EXPECT_EQ(copy.NoOfLines(), 4);
    EXPECT_EQ(part->NoOfCircles(), 1) << "the original keeps its circle";

    copy.DrawInDrawingDoc(false);
    EXPECT_TRUE(CallsNamed("DrawCirleInDoc").empty());
    EXPECT_EQ(CallsNamed("DrawLineInDoc").size(), 4u);
    copy.DrawPatternInfoInDrawingDoc(1);
    const auto circles = CallsNamed("DrawCirleInDoc");
    ASSERT_EQ(circles.size(), 1u);
    EXPECT_EQ(circles[0].layer, 1);
    EXPECT_NEAR(circles[0].args[2], 3, kTol);
}

TEST_F(PartDataTest, HoleSearchRespectsTheLimitAndTheCrossingBendLine) {
    const struct Case {
        const char* name;
        double circleLimit;
        bool bendThroughHole;
        int patterns;
    } cases[] = {
        {"diameter within limit", 6.0000015, false, 1},
        {"diameter above limit", 5.99999, false, 0},
        {"limit 0 switches the shape off", 0, false, 0},
        {"crossed by a bend line", 10, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto part = PreparedLBracket();
        if (c.bendThroughHole) {
            part->AddBendLine(MakeBendLine(Point2D(0, 20), Point2D(40, 20), ZqBendLine::LT_BACK));
        }
        const double limits[PartData::kHoleLimitCount] = {1, c.circleLimit, 10, 10, 10, 10, 10, 10, 1};
        part->SearchPatterns(limits);
        EXPECT_EQ(part->NoOfPatterns(), c.patterns);
        EXPECT_EQ(part->NoOfCircles(), 1 - c.patterns);
        if (c.patterns == 0) {
            EXPECT_TRUE(part->GetCircle(0)->IsHoleEntity()) << "an unrecognised hole comes back marked";
        }
    }
}

TEST_F(PartDataTest, HoleSearchRecognisesAClockwiseOrCounterClockwiseSquare) {
    for (const LoopDir dir : {CCW, CW}) {
        SCOPED_TRACE(dir);
        PartData part;
        std::vector<Point2D> corners{{10, 10}, {20, 10}, {20, 20}, {10, 20}};
        if (dir == CW) {
            std::reverse(corners.begin(), corners.end());
        }
        for (size_t i = 0; i < 4; ++i) {
            auto* line = new ZqLine(corners[i], corners[(i + 1) % 4], 0, 0, ET_PLAIN);
            line->SetAsHoleEntity();
            ASSERT_TRUE(part.AddLine(line));
        }
        part.SetHoleFlagAsValid();
        const double limits[PartData::kHoleLimitCount] = {1, 10, 10, 10, 10, 10, 10, 10, 1};
        part.SearchPatterns(limits);
        ASSERT_EQ(part.NoOfPatterns(), 1);
        ASSERT_EQ(part.GetPattern(0)->HoleType(), StdHole::HT_SQUARE);
        EXPECT_TRUE(part.GetPattern(0)->GetBase() == Point2D(15, 15));
        EXPECT_EQ(part.NoOfLines(), 0);
    }
}

// Tube and steel parts draw their inner loops on the inner-loop layer (14) or the hole layer (1).
TEST_F(PartDataTest, TubePartsChooseTheLayerOfTheirInnerLoops) {
    const struct Case {
        const char* name;
        int tubeShapeType;
        int steelType;
        bool subLineThroughHole;
        bool thicknessLineThroughHole;
        bool holeFlagsValid;
        int holeLayer; // -1: the hole is not drawn
    } cases[] = {
        {"plain part", 0, 0, false, false, true, 1},
        {"round tube", 1, 0, false, false, true, 1},
        {"round tube, hole crossed by a sub-line", 1, 0, true, false, true, 14},
        {"square tube", 2, 0, false, false, true, 14},
        {"steel part", 0, 1, false, false, true, 1},
        {"steel part, hole crossed by a thickness line", 0, 1, false, true, true, 14},
        {"tube without valid hole marks", 2, 0, false, false, false, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearRecordedCalls();
        auto part = PreparedLBracket();
        if (!c.holeFlagsValid) {
            PartData unmarked;
            unmarked.MergePartData(*part);
            part = std::make_unique<PartData>();
            PartData stripped;
            for (int i = 0; i < unmarked.NoOfLines(); ++i) {
                ASSERT_TRUE(stripped.AddLine(new ZqLine(*unmarked.GetLine(i))));
            }
            for (int i = 0; i < unmarked.NoOfCircles(); ++i) {
                ASSERT_TRUE(stripped.AddCircle(new ZqCircle(*unmarked.GetCircle(i))));
            }
            *part = stripped;
        }
        part->SetTubeParams(c.tubeShapeType, 0, 0, 0, 0);
        if (c.steelType != 0) {
            part->SetSteelShapeType(c.steelType);
        }
        if (c.subLineThroughHole) {
            part->AddSubLine(
                new ZqUnFoldSubLine(new ZqLine(Point2D(0, 20), Point2D(40, 20), 0, 0, ET_PLAIN), 1, 1, 0, 0, 1));
        }
        if (c.thicknessLineThroughHole) {
            part->AddThicknessLineSegs(Point2D(20, 0), Point2D(20, 40));
        }
        part->DrawInDrawingDoc(false);
        const auto circles = CallsNamed("DrawCirleInDoc");
        if (c.holeLayer < 0) {
            EXPECT_TRUE(circles.empty());
        } else {
            ASSERT_EQ(circles.size(), 1u);
            EXPECT_EQ(circles[0].layer, c.holeLayer);
        }
        const auto lines = CallsNamed("DrawLineInDoc");
        EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const DrawCall& l) { return l.layer == 0; }), 4);
    }
}

TEST_F(PartDataTest, BadInputFailsAndAddsNothing) {
    PartData part;
    EXPECT_FALSE(part.AddArc(new ZqArc(Point2D(1, 1), 0.0, 0, kHalfPi, CCW, 0, 0, 0, ET_PLAIN, false)));
    EXPECT_FALSE(part.AddCircle(new ZqCircle(Point2D(1, 1), 0.0, CCW, 0, 0, ET_PLAIN, false)));
    EXPECT_FALSE(part.AddLine(new ZqLine(Point2D(0, 0), Point2D(std::nan(""), 1), 0, 0, ET_PLAIN)));
    EXPECT_EQ(part.NoOfArcs(), 0);
    EXPECT_EQ(part.NoOfCircles(), 0);
    EXPECT_EQ(part.NoOfLines(), 0);

    // A NURBS whose knots decrease is refused before it reaches the part.
    const std::vector<QelPosition> controls{{0, 0, 0}, {5, 5, 0}, {10, 0, 0}};
    const double pass[] = {0, 0, 5, 2.5, 10, 0};
    Nurbs* nurbs = nullptr;
    EXPECT_FALSE(Nurbs::CreateNurbsFromPassPoints(new FreeCurve(3, 3, controls, {0, 0, 1, 0.5, 1, 1}), 3, pass, nurbs));
    EXPECT_EQ(nurbs, nullptr);
    EXPECT_FALSE(Nurbs::CreateNurbsFromPassPoints(new FreeCurve(3, 3, controls, {0, 0, 0, 1, 1}), 3, pass, nurbs));
    EXPECT_EQ(part.NoOfNurbs(), 0);

    // A loop that does not close stays open links: no loop, nothing replaced.
    ASSERT_TRUE(part.AddLine(new ZqLine(Point2D(0, 0), Point2D(10, 0), 0, 0, ET_PLAIN)));
    ASSERT_TRUE(part.AddLine(new ZqLine(Point2D(10, 0), Point2D(10, 5), 0, 0, ET_PLAIN)));
    ASSERT_TRUE(part.AddLine(new ZqLine(Point2D(10, 5), Point2D(0, 0.01), 0, 0, ET_PLAIN)));
    std::list<CLoop*> loops;
    std::list<Link*> links;
    std::list<ZqLine*> degenerate;
    part.ExtractLoops(loops, links, degenerate);
    EXPECT_TRUE(loops.empty());
    EXPECT_EQ(links.size(), 3u);
    for (Link* l : links) {
        delete l;
    }

    // A scale of 0 is refused and leaves the part as it was.
    part.BuildBoundary();
    const Rect2D before = part.GetBoundary();
    EXPECT_FALSE(part.Scale(TMatrix2D(0.0)));
    EXPECT_TRUE(part.GetBoundary()[1] == before[1]);
    EXPECT_TRUE(part.GetLine(1)->EndPoint() == Point2D(10, 5));
}

TEST_F(PartDataTest, CopiesAreDeepAndAssignmentReplaces) {
    auto source = PreparedLBracket();
    source->SetPartName("BRACKET");
    source->AddThicknessLineSegs(Point2D(0, 0), Point2D(1, 0));
    auto copy = std::make_unique<PartData>(*source);
    source.reset();
    EXPECT_EQ(copy->NoOfLines(), 4);
    EXPECT_EQ(copy->NoOfBendLines(), 1);
    EXPECT_STREQ(copy->GetPartName(), "BRACKET");
    EXPECT_NEAR(copy->GetLine(0)->ParameterLength(), 40, 1e-9);

    PartData other;
    other.AddThicknessLineSegs(Point2D(0, 0), Point2D(2, 0));
    other.AddThicknessLineSegs(Point2D(0, 1), Point2D(2, 1));
    other.AddThicknessLineSegs(Point2D(0, 2), Point2D(2, 2));
    other = *copy;
    EXPECT_EQ(other.GetNumOfThicknessLineSegs(), 1);
    other = other;
    EXPECT_EQ(other.NoOfLines(), 4);

    PartData fresh;
    EXPECT_EQ(fresh.GetThickness(), 0.5);
    EXPECT_EQ(fresh.GetPartFileKind(), 40);
    double seam[4];
    EXPECT_FALSE(fresh.GetSeamLineMain(seam));
    fresh.SetSteelShapeType(4);
    EXPECT_EQ(fresh.GetTubeShapeType(), 6);
    fresh.SetSteelShapeType(8);
    EXPECT_EQ(fresh.GetTubeShapeType(), 6);
}

TEST_F(PartDataTest, MergingBendLinesJoinsCollinearPiecesOnly) {
    PartData part;
    part.AddBendLine(MakeBendLine(Point2D(0, 0), Point2D(10, 0), ZqBendLine::LT_FRONT));
    part.AddBendLine(MakeBendLine(Point2D(20, 0), Point2D(10.0000001, 0), ZqBendLine::LT_FRONT));
    part.AddBendLine(MakeBendLine(Point2D(30.00001, 0), Point2D(40, 0), ZqBendLine::LT_FRONT));
    part.AddBendLine(MakeBendLine(Point2D(0, 5), Point2D(10, 5), ZqBendLine::LT_BACK));
    part.MergeBendLines();
    ASSERT_EQ(part.NoOfBendLines(), 3);
    EXPECT_TRUE(part.GetBendLine(0)->StartPoint() == Point2D(0, 0));
    EXPECT_TRUE(part.GetBendLine(0)->EndPoint() == Point2D(20, 0));
    EXPECT_TRUE(part.GetBendLine(1)->StartPoint() == Point2D(30.00001, 0));
    EXPECT_TRUE(part.GetBendLine(2)->StartPoint() == Point2D(0, 5));
}

TEST_F(PartDataTest, HoleAndOutlineLinesStayApartWhenMerging) {
    PartData part;
    auto* hole = new ZqLine(Point2D(5, 0), Point2D(10, 0), 0, 0, ET_PLAIN);
    hole->SetAsHoleEntity();
    ASSERT_TRUE(part.AddLine(new ZqLine(Point2D(0, 0), Point2D(5, 0), 0, 0, ET_PLAIN)));
    ASSERT_TRUE(part.AddLine(hole));
    PartData old(part);
    part.SetHoleFlagAsValid();
    part.MergeAll(true);
    EXPECT_EQ(part.NoOfLines(), 2);
    old.MergeAll(true);
    EXPECT_EQ(old.NoOfLines(), 1) << "without valid hole marks all lines are alike";
}

TEST_F(PartDataTest, PostProcessingMergesReferenceLines) {
    PartData part;
    auto subLine = [](Point2D a, Point2D b, int upDown, int faceTrim) {
        return new ZqUnFoldSubLine(new ZqLine(a, b, 0, 0, ET_PLAIN), ZqUnFoldSubLine::EN_LINE, 1, upDown, 0, faceTrim);
    };
    part.AddSubLine(subLine(Point2D(10, 0), Point2D(20, 0), 0, 0));
    part.AddSubLine(subLine(Point2D(0, 0), Point2D(10, 0), 0, 0));
    part.AddSubLine(subLine(Point2D(0, 0), Point2D(10, 0), 1, 0));
    part.AddSubLine(subLine(Point2D(0, 0), Point2D(20, 0), 0, 1));
    const Point2D c(50, 50);
    for (int i = 0; i < 4; ++i) {
        part.AddSubLine(new ZqUnFoldSubLine(
            new ZqArc(c, 5, i * kHalfPi - kPi, (i + 1) * kHalfPi - kPi, CCW, 0, 0, 0, ET_PLAIN, false),
            ZqUnFoldSubLine::EN_ARC, 1, 0, 0, 0));
    }
    part.DoPostProcess();
    ASSERT_EQ(part.NoOfSubLines(), 4);
    EXPECT_EQ(part.GetSubLine(0)->GetFaceTrimFlag(), 1) << "face-trim sub-lines stay first and untouched";
    const auto* merged = dynamic_cast<const ZqLine*>(part.GetSubLine(1)->GetEntityDataNoCopy());
    ASSERT_NE(merged, nullptr);
    EXPECT_TRUE(merged->StartPoint() == Point2D(0, 0));
    EXPECT_TRUE(merged->EndPoint() == Point2D(20, 0));
    EXPECT_EQ(part.GetSubLine(2)->GetUpDownFlag(), 1);
    EXPECT_EQ(part.GetSubLine(3)->GetEntityType(), ZqUnFoldSubLine::EN_CIRCLE);
    EXPECT_NE(dynamic_cast<const ZqCircle*>(part.GetSubLine(3)->GetEntityDataNoCopy()), nullptr);
}

TEST_F(PartDataTest, ShiftMovesEntitiesAndTheBoundaryButNotTexts) {
    auto part = PreparedLBracket();
    auto* text = new ZqText();
    text->SetBase(Point2D(1, 1));
    part->AddText(text);
    part->AddJoint(new ZqJoint(Point2D(0, 10), 1, 1));
    part->Shift(Point2D(10, 0));
    EXPECT_NEAR(part->GetBoundary().Xmin(), 10, kTol);
    EXPECT_NEAR(part->GetBoundary().Xmax(), 50, kTol);
    EXPECT_TRUE(part->GetText(0)->GetBase() == Point2D(1, 1));
    EXPECT_TRUE(part->GetJoint(0)->GetPosition() == Point2D(10, 10));
    EXPECT_TRUE(part->GetNearestVertex(Point2D(11, 1)) == Point2D(10, 0));
}

// The L-bracket's sheet: the outline 40 x 76.4 with the hole of diameter 6 at (20, 20) as a cut-out, or, after
// the hole search, as a pattern of the part and the sheet.
TEST_F(PartDataTest, MeasuresSumTheSheets) {
    const double outer = 40 * 76.4;
    const double hole = kPi * 9;
    struct Case {
        const char* name;
        bool searched;
        double area, areaWithoutHoles, length, lengthWithoutHoles, cx, cy;
    };
    const Case cases[] = {
        {"hole as a cut-out", false, outer - hole, outer, 232.8 + 6 * kPi, 232.8, 20,
         (38.2 * outer - 20 * hole) / (outer - hole)},
        {"hole as a pattern", true, outer - hole, outer, 232.8 + 6 * kPi, 232.8, 20, 38.2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto part = PreparedLBracket();
        const double limits[PartData::kHoleLimitCount] = {1, 10, 10, 10, 10, 10, 10, 10, 1};
        if (c.searched) {
            part->SearchPatterns(limits);
            ASSERT_EQ(part->NoOfPatterns(), 1);
        }
        std::list<CLoop*> loops;
        std::list<Link*> links;
        std::list<ZqLine*> degenerate;
        part->ExtractLoops(loops, links, degenerate);
        ASSERT_EQ(loops.size(), c.searched ? 1u : 2u);
        loops.sort([](const CLoop* a, const CLoop* b) { return std::fabs(a->Area()) > std::fabs(b->Area()); });
        auto* sheet = new CSheet(Boundary(loops.front(), 1.0), 1.0);
        loops.pop_front();
        for (CLoop* loop : loops) {
            EXPECT_EQ(sheet->AddCornerSlots(loop, 0), 1);
        }
        if (c.searched) {
            EXPECT_EQ(sheet->AddPattern(part->GetPattern(0)->Copy_StdPattern()), 1);
        }
        sheet->SortAll();
        part->AddSheet(sheet);
        EXPECT_NEAR(part->GetArea(), c.area, 1e-6);
        EXPECT_NEAR(part->GetAreaWithOutHoles(), c.areaWithoutHoles, 1e-6);
        EXPECT_NEAR(part->GetLength(), c.length, 1e-6);
        EXPECT_NEAR(part->GetLengthWithOutHoles(), c.lengthWithoutHoles, 1e-6);
        EXPECT_NEAR(part->GetCentroid().x, c.cx, 1e-6);
        EXPECT_NEAR(part->GetCentroid().y, c.cy, 1e-6);
        // Sheets are not copied with the part.
        const PartData copy(*part);
        EXPECT_EQ(copy.NoOfSheets(), 0);
        EXPECT_NEAR(copy.GetArea(), c.searched ? -hole : 0, 1e-6); // without sheets only the patterns' holes count
        EXPECT_TRUE(copy.GetCentroid() == Point2D());
        std::list<CSheet*> sheets;
        part->AddSheetsToList(sheets);
        ASSERT_EQ(sheets.size(), 1u);
        delete sheets.front();
    }

    // Two sheets of areas 1 and 3 centred at (0, 0) and (4, 0) weigh to (3, 0).
    PartData part;
    const double h = std::sqrt(3.0) / 2;
    for (auto [x0, y0, x1, y1] : {std::array{-0.5, -0.5, 0.5, 0.5}, std::array{4 - h, -h, 4 + h, h}}) {
        PolyLink chain(
            std::list<Point2D>{Point2D(x0, y0), Point2D(x1, y0), Point2D(x1, y1), Point2D(x0, y1), Point2D(x0, y0)});
        part.AddSheet(new CSheet(Boundary(chain.MakeLoop(), 1.0), 1.0));
    }
    EXPECT_NEAR(part.GetArea(), 4, 1e-9);
    EXPECT_NEAR(part.GetCentroid().x, 3, 1e-9);
    EXPECT_NEAR(part.GetCentroid().y, 0, 1e-9);

    // The part reached through its interface.
    RawUnFoldInterface* ri = part.getRI();
    ri->SetThickness(2.0);
    EXPECT_EQ(part.GetThickness(), 2.0);
    ri->AddPoint(Point2D(1, 1));
    ri->Empty();
    EXPECT_EQ(part.NoOfPoints(), 0);
    EXPECT_EQ(part.NoOfSheets(), 2);
}

} // namespace
} // namespace flat
