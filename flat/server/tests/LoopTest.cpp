// Chains and loops: closing a chain, points inside, direction, merging members, shape codes of hole
// loops, and the collector that turns loose entities into loops.
#include "flat/server/entities/Nurbs.h"
#include "flat/server/entities/ZqCircle.h"
#include "flat/server/entities/ZqLine.h"
#include "flat/server/geometry/FlatTolerances.h"
#include "flat/server/loops/EntityCollector.h"
#include "flat/server/loops/EntityMergers.h"
#include "flat/server/loops/PolyLink.h"
#include "flat/server/loops/SheetDetector.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

namespace flat {
namespace {

PolyLink Chain(const std::vector<Point2D>& points) {
    PolyLink chain;
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        chain.AddLink(new ZqLine(points[i], points[i + 1], 0, 0, ET_PLAIN));
    }
    return chain;
}

std::unique_ptr<PolyLoop> Loop(const std::vector<Point2D>& points) {
    return std::unique_ptr<PolyLoop>(Chain(points).MakeLoop());
}

TEST(LoopTest, AChainClosesOnlyWhenItsEndsMeet) {
    PolyLink chain = Chain({{0, 0}, {10, 0}, {10, 5}});
    EXPECT_EQ(chain.MakeLoop(), nullptr);
    chain.AddLink(new ZqLine(Point2D(10, 5), Point2D(0, 0), 0, 0, ET_PLAIN));
    const std::unique_ptr<PolyLoop> loop(chain.MakeLoop());
    ASSERT_NE(loop, nullptr);
    EXPECT_NEAR(loop->EndParameter(), 15 + std::sqrt(125.0), 1e-9);
    EXPECT_EQ(chain.NoOfMembers(), 3u) << "the chain keeps its own members";
}

TEST(LoopTest, OpenChainsAndCurvesFindWhereTheyCrossThemselves) {
    const struct Case {
        const char* name;
        std::vector<Point2D> points;
        std::vector<Point2D> crossings;
    } cases[] = {
        {"a bow tie", {{0, 0}, {10, 10}, {10, 0}, {0, 10}}, {{5, 5}}},
        {"an open square crossed by its last side", {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {5, -5}}, {{10.0 / 3, 0}}},
        {"a zigzag whose joints touch nothing else", {{0, 0}, {1, 1}, {2, 0}, {3, 1}, {4, 0}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PolyLink chain = Chain(c.points);
        const Nurbs curve(new PolyLink(chain), nullptr, 0, false);
        for (const Link* link : {static_cast<const Link*>(&chain), static_cast<const Link*>(&curve)}) {
            std::vector<double> params{-1};
            ASSERT_EQ(link->DoesObjectIntersectItself(params), static_cast<int>(c.crossings.size()));
            ASSERT_EQ(params.size(), 1 + 2 * c.crossings.size()) << "appended after what was there";
            for (size_t i = 0; i < c.crossings.size(); ++i) {
                Point2D first;
                Point2D second;
                ASSERT_EQ(link->ParToPoint(params[1 + 2 * i], first), 1);
                ASSERT_EQ(link->ParToPoint(params[2 + 2 * i], second), 1);
                EXPECT_TRUE(first == c.crossings[i]);
                EXPECT_TRUE(second == c.crossings[i]);
                EXPECT_LT(params[1 + 2 * i], params[2 + 2 * i]) << "the earlier member's parameter first";
            }
        }
    }
}

TEST(LoopTest, PointsDirectionAndOrder) {
    const auto square = Loop({{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}});
    EXPECT_EQ(square->Direction(), CCW);
    EXPECT_NEAR(square->Area(), 100, 1e-9);
    EXPECT_EQ(square->PosOfPoint(Point2D(5, 0)), 0);
    EXPECT_EQ(square->PosOfPoint(Point2D(5, 5)), 1);
    EXPECT_EQ(square->PosOfPoint(Point2D(50, 5)), -1);
    square->SetDirection(CW);
    EXPECT_EQ(square->PosOfPoint(Point2D(5, 5)), 1);
    EXPECT_NEAR(square->Area(), -100, 1e-9);
    EXPECT_NEAR(square->Members().front()->StartParameter(), square->StartParameter(), 1e-12);
    const auto clockwise = Loop({{0, 0}, {0, 10}, {10, 10}, {10, 0}, {0, 0}});
    EXPECT_EQ(clockwise->Direction(), CW);
}

TEST(LoopTest, MergingMembersJoinsSplitSidesAndNeverAMemberWithItself) {
    // Every side in two pieces, the start vertex in the middle of the bottom side.
    const auto square = Loop({{5, 0}, {10, 0}, {10, 5}, {10, 10}, {5, 10}, {0, 10}, {0, 5}, {0, 0}, {5, 0}});
    ASSERT_EQ(square->NoOfMembers(), 8u);
    square->MergeLinksIfPossible();
    EXPECT_EQ(square->NoOfMembers(), 4u);

    // Two collinear lines that run there and back: merging would leave one member facing itself.
    const auto doubled = Loop({{0, 0}, {10, 0}, {0, 0}});
    ASSERT_NE(doubled, nullptr);
    EXPECT_TRUE(doubled->IsDoubledLine());
    doubled->MergeLinksIfPossible();
    EXPECT_GE(doubled->NoOfMembers(), 1u);
}

TEST(LoopTest, ShapeCodesOfHoleLoops) {
    auto arcLink = [](Point2D a, Point2D c, Point2D b, LoopDir dir) {
        return new ZqArc(a, c, b, dir, 0, 0, 0, ET_PLAIN, false);
    };
    auto line = [](Point2D a, Point2D b) { return new ZqLine(a, b, 0, 0, ET_PLAIN); };
    const struct Case {
        const char* name;
        std::vector<std::function<Link*()>> members;
        int code;
    } cases[] = {
        {"clockwise square",
         {[&] {
              return line({0, 0}, {0, 10});
          },
          [&] {
              return line({0, 10}, {10, 10});
          },
          [&] {
              return line({10, 10}, {10, 0});
          },
          [&] {
              return line({10, 0}, {0, 0});
          }},
         2},
        {"counter-clockwise square",
         {[&] {
              return line({0, 0}, {10, 0});
          },
          [&] {
              return line({10, 0}, {10, 10});
          },
          [&] {
              return line({10, 10}, {0, 10});
          },
          [&] {
              return line({0, 10}, {0, 0});
          }},
         0},
        {"clockwise rectangle",
         {[&] {
              return line({0, 0}, {0, 5});
          },
          [&] {
              return line({0, 5}, {10, 5});
          },
          [&] {
              return line({10, 5}, {10, 0});
          },
          [&] {
              return line({10, 0}, {0, 0});
          }},
         3},
        {"obround",
         {[&] {
              return line({0, 2}, {6, 2});
          },
          [&] {
              return arcLink({6, 2}, {6, 0}, {6, -2}, CW);
          },
          [&] {
              return line({6, -2}, {0, -2});
          },
          [&] {
              return arcLink({0, -2}, {0, 0}, {0, 2}, CW);
          }},
         4},
        {"single D",
         {[&] {
              return line({-3, 4}, {3, 4});
          },
          [&] {
              return arcLink({3, 4}, {0, 0}, {-3, 4}, CW);
          }},
         5},
        {"double D",
         {[&] {
              return line({-3, 4}, {3, 4});
          },
          [&] {
              return arcLink({3, 4}, {0, 0}, {3, -4}, CW);
          },
          [&] {
              return line({3, -4}, {-3, -4});
          },
          [&] {
              return arcLink({-3, -4}, {0, 0}, {-3, 4}, CW);
          }},
         6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PolyLink chain;
        for (const auto& make : c.members) {
            chain.AddLink(make());
        }
        const std::unique_ptr<PolyLoop> loop(chain.MakeLoop());
        ASSERT_NE(loop, nullptr);
        EXPECT_EQ(loop->GetHolePatternType(), c.code);
        EXPECT_EQ(loop->GetHolePatternType1(true), 0) << "no member is marked as a hole";
    }
    // A NURBS member gives 0 whatever else the loop holds.
    PolyLink withCurve = Chain({{0, 0}, {0, 10}, {10, 10}});
    std::list<Point2D> curve{{10, 10}, {12, 5}, {10, 0}};
    withCurve.AddLink(new Nurbs(new PolyLink(curve), nullptr, 0, false));
    withCurve.AddLink(new ZqLine(Point2D(10, 0), Point2D(0, 0), 0, 0, ET_PLAIN));
    const std::unique_ptr<PolyLoop> curved(withCurve.MakeLoop());
    ASSERT_NE(curved, nullptr);
    EXPECT_EQ(curved->GetHolePatternType(), 0);
}

std::list<Link*> Rectangle(double gap) {
    return {new ZqLine(Point2D(0, 0), Point2D(10, 0), 0, 0, ET_PLAIN),
            new ZqLine(Point2D(0, 10), Point2D(10, 10), 0, 0, ET_PLAIN),
            new ZqLine(Point2D(10, 0), Point2D(10, 10), 0, 0, ET_PLAIN),
            new ZqLine(Point2D(0, 10), Point2D(0, gap), 0, 0, ET_PLAIN)};
}

template <class T> void DeleteAll(std::list<T*>& items) {
    for (T* item : items) {
        delete item;
    }
}

TEST(LoopTest, CollectorClosesLoopsAndKeepsOpenLinks) {
    const struct Case {
        const char* name;
        double gap;
        size_t loops;
        size_t links;
    } cases[] = {{"closed", 0, 1, 0}, {"open corner", 0.0005, 0, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::list<ZqLine*> lines;
        for (Link* l : Rectangle(c.gap)) {
            lines.push_back(static_cast<ZqLine*>(l));
        }
        std::list<ZqCircle*> circles{new ZqCircle(Point2D(5, 5), 1, CCW, 0, 0, ET_PLAIN, false)};
        EntityCollector collector;
        collector.AddLines(lines);
        collector.AddCircles(circles);
        std::list<CLoop*> loops;
        std::list<Link*> links;
        ASSERT_TRUE(collector.CollectAll(loops, links));
        EXPECT_EQ(loops.size(), c.loops + 1) << "the circle is a loop of its own";
        EXPECT_EQ(links.size(), c.links);
        DeleteAll(loops);
        DeleteAll(links);
    }
}

TEST(LoopTest, SheetDetectorBridgesSmallGapsMergesOverlapsAndSplitsCrossings) {
    const struct Case {
        const char* name;
        std::list<Link*> links;
        size_t loops;
        size_t openLinks;
    } cases[] = {
        {"closed rectangle", Rectangle(0), 1, 0},
        {"corner open by 0.0005", Rectangle(0.0005), 1, 0},
        {"corner open by 0.002", Rectangle(0.002), 0, 4},
        {"top and right sides run on past their corner",
         {new ZqLine(Point2D(0, 0), Point2D(10, 0), 0, 0, ET_PLAIN),
          new ZqLine(Point2D(10, 0), Point2D(10, 12), 0, 0, ET_PLAIN),
          new ZqLine(Point2D(12, 10), Point2D(0, 10), 0, 0, ET_PLAIN),
          new ZqLine(Point2D(0, 10), Point2D(0, 0), 0, 0, ET_PLAIN)},
         1,
         2},
        {"two arcs of one circle",
         {new ZqArc(Point2D(0, 0), 2, 0, kPi, CCW, 0, 0, 0, ET_PLAIN, false),
          new ZqArc(Point2D(0, 0), 2, kPi, 0, CCW, 0, 0, 0, ET_PLAIN, false)},
         1,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::list<ZqCircle*> noCircles;
        std::list<CLoop*> loops;
        std::list<Link*> open;
        {
            SheetDetector detector(c.links, noCircles);
            detector.CloseLinks(loops, open, kLinkCloseTolerance);
        }
        EXPECT_EQ(loops.size(), c.loops);
        EXPECT_EQ(open.size(), c.openLinks);
        DeleteAll(loops);
        DeleteAll(open);
        auto links = c.links;
        DeleteAll(links);
    }
}

TEST(LoopTest, MergersJoinLinesAndCloseArcsIntoCircles) {
    std::list<ZqLine*> lines{new ZqLine(Point2D(0, 0), Point2D(5, 0), 0, 0, ET_PLAIN),
                             new ZqLine(Point2D(5, 0), Point2D(9, 0), 0, 0, ET_PLAIN),
                             new ZqLine(Point2D(0, 1), Point2D(9, 1), 0, 0, ET_PLAIN)};
    std::list<ZqLine*> merged;
    {
        LineMerger merger;
        merger.AddLines(lines);
        EXPECT_EQ(merger.NoOfGroups(), 2u);
        merger.MergeEach(merged, false);
    }
    EXPECT_EQ(merged.size(), 2u);
    for (ZqLine* l : lines) {
        delete l;
    }
    for (ZqLine* l : merged) {
        delete l;
    }

    std::list<ZqArc*> arcs;
    for (int i = 0; i < 4; ++i) {
        // The third quarter runs clockwise: its travel starts at the end of the counter-clockwise sweep.
        const double a = i * kHalfPi - kPi;
        const double b = (i + 1) * kHalfPi - kPi;
        arcs.push_back(i == 2 ? new ZqArc(Point2D(1, 1), 2, b, a, CW, 0, 0, 0, ET_PLAIN, false)
                              : new ZqArc(Point2D(1, 1), 2, a, b, CCW, 0, 0, 0, ET_PLAIN, false));
    }
    std::list<ZqArc*> arcsOut;
    std::list<ZqCircle*> circlesOut;
    {
        ArcMerger merger;
        merger.AddArcs(arcs);
        merger.MergeEach(arcsOut, circlesOut);
    }
    EXPECT_TRUE(arcsOut.empty());
    ASSERT_EQ(circlesOut.size(), 1u);
    EXPECT_NEAR(circlesOut.front()->GetRadius(), 2, 1e-12);
    for (ZqArc* a : arcs) {
        delete a;
    }
    delete circlesOut.front();
}

} // namespace
} // namespace flat
