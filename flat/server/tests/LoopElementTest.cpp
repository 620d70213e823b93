// The loop element of a projection hole and the plain records it is stored in: round trips, the bounded
// reading of damaged records, comparison, conversion and the search for a standard hole.
#include "flat/server/buffer/PlainRecords.h"
#include "flat/server/loops/CLoopElement.h"
#include "flat/server/loops/PolyLink.h"
#include "flat/server/part/PartData.h"
#include "flat/server/stdhole/HoleShapes.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace flat {
namespace {

std::vector<char> Store(const CLoopElement& element) {
    int32_t size = 0;
    element.GetPartDataBufferSize(size);
    std::vector<char> buffer(static_cast<size_t>(size));
    int32_t at = 0;
    EXPECT_TRUE(element.FillBuffer(buffer.data(), at));
    EXPECT_EQ(at, size) << "the size agrees with what is written";
    return buffer;
}

TEST(LoopElementTest, RoundTripsThroughTheBuffer) {
    const CLoopElement empty;
    const auto emptyBytes = Store(empty);
    EXPECT_EQ(emptyBytes.size(), 16u);

    CLoopElement element;
    const ZqLine a(Point2D(0, 0), Point2D(10, 0), 0, 0, ET_PLAIN);
    const ZqLine b(Point2D(10, 0), Point2D(10, 5), 0, 0, ET_PLAIN);
    const ZqArc cw(Point2D(0, 5), Point2D(0, 0), Point2D(5, 0), CW, 0, 0, 0, ET_PLAIN, false);
    const ZqCircle c(Point2D(3, 3), 1.5, CCW, 0, 0, ET_PLAIN, false);
    element.AddZqLine(&a);
    element.AddZqLine(&b);
    element.AddZqArc(&cw);
    element.AddZqCircle(&c);
    Nurbs* curve = nullptr;
    const double pass[] = {0, 0, 5, 2.5, 10, 0};
    ASSERT_TRUE(Nurbs::CreateNurbsFromPassPoints(
        new FreeCurve(3, 3, {{0, 0, 0}, {5, 5, 0}, {10, 0, 0}}, {0, 0, 0, 1, 1, 1}), 3, pass, curve));
    element.AddNurbs(curve);
    delete curve;

    const auto bytes = Store(element);
    int32_t at = 0;
    const CLoopElement back(bytes.data(), at, static_cast<int32_t>(bytes.size()));
    ASSERT_TRUE(back.IsValid());
    EXPECT_EQ(at, static_cast<int32_t>(bytes.size()));
    ASSERT_EQ(back.Lines().size(), 2u);
    EXPECT_TRUE(back.Lines().back()->EndPoint() == Point2D(10, 5));
    ASSERT_EQ(back.Arcs().size(), 1u);
    EXPECT_EQ(back.Arcs().front()->GetDirection(), CW);
    EXPECT_TRUE(back.Arcs().front()->StartPoint() == Point2D(0, 5));
    ASSERT_EQ(back.Circles().size(), 1u);
    EXPECT_EQ(back.Circles().front()->GetRadius(), 1.5);
    ASSERT_EQ(back.NurbsCurves().size(), 1u);
    const Nurbs* read = back.NurbsCurves().front();
    EXPECT_TRUE(read->StartPoint() == Point2D(0, 0));
    EXPECT_TRUE(read->EndPoint() == Point2D(10, 0));
    EXPECT_TRUE(read->AreNurbsEqual(element.NurbsCurves().front(), false));
    EXPECT_TRUE(back.IsEntitiesPresent(element.Lines(), element.Arcs(), element.Circles(), element.NurbsCurves()));
}

TEST(LoopElementTest, DamagedRecordsAreRefused) {
    CLoopElement element;
    const ZqLine a(Point2D(0, 0), Point2D(10, 0), 0, 0, ET_PLAIN);
    element.AddZqLine(&a);
    auto bytes = Store(element);
    const struct Case {
        const char* name;
        std::vector<char> bytes;
    } cases[] = {
        {"cut short", std::vector<char>(bytes.begin(), bytes.end() - 5)},
        {"a count larger than the buffer",
         [&] {
             auto b = bytes;
             b[0] = 0x7f;
             return b;
         }()},
        {"a negative count",
         [&] {
             auto b = bytes;
             b[3] = static_cast<char>(0x80);
             return b;
         }()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int32_t at = 0;
        const CLoopElement back(c.bytes.data(), at, static_cast<int32_t>(c.bytes.size()));
        EXPECT_FALSE(back.IsValid());
        EXPECT_EQ(at, 0);
        EXPECT_TRUE(back.Lines().empty());
    }
}

TEST(LoopElementTest, ConvertsComparesAndSearches) {
    CLoopElement element;
    const std::vector<Point2D> corners{{0, 0}, {0, 8}, {8, 8}, {8, 0}};
    std::vector<ZqLine> sides;
    for (size_t i = 0; i < 4; ++i) {
        sides.emplace_back(corners[i], corners[(i + 1) % 4], 0, 0, ET_PLAIN);
        element.AddZqLine(&sides.back());
    }
    const ZqLine degenerate(Point2D(8, 0), Point2D(8, 0.0001), 0, 0, ET_PLAIN);
    element.AddZqLine(&degenerate);
    element.SetHoleFlg(false);
    EXPECT_FALSE(element.Lines().front()->IsHoleEntity());
    element.SetHoleFlg(true);
    EXPECT_TRUE(element.Lines().front()->IsHoleEntity());

    std::list<ZqLine*> partLines;
    for (ZqLine& s : sides) {
        partLines.push_back(&s);
    }
    EXPECT_FALSE(element.IsEntitiesPresent(partLines, {}, {}, {})) << "the degenerate line has no partner";

    const double limits[PartData::kHoleLimitCount] = {1, 10, 10, 10, 10, 10, 10, 10, 1};
    std::vector<HolePattern*> found;
    ASSERT_TRUE(element.SearchPattern(0, limits, {}, {}, {}, found));
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0]->HoleType(), StdHole::HT_SQUARE);
    EXPECT_TRUE(found[0]->GetBase() == Point2D(4, 4));
    delete found[0];

    EXPECT_FALSE(element.ConvertNurbsIntoLineArc());
    std::list<Point2D> points{{0, 0}, {1, 1}, {2, 0}, {3, 1}, {4, 0}, {5, 1}};
    const Nurbs zigzag(new PolyLink(points), nullptr, 0, false);
    element.AddNurbs(&zigzag);
    EXPECT_TRUE(element.ConvertNurbsIntoLineArc());
    EXPECT_TRUE(element.NurbsCurves().empty());
    EXPECT_EQ(element.Lines().size(), 10u);

    const ZqCircle c(Point2D(1, 1), 2, CCW, 0, 0, ET_PLAIN, false);
    element.AddZqCircle(&c);
    element.Scale(TMatrix2D(2.0));
    EXPECT_EQ(element.Circles().front()->GetRadius(), 4);
    EXPECT_EQ(CLoopElement().BoundingRect().Xmin(), 1e9);
}

} // namespace
} // namespace flat
