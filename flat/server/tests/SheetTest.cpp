// Poly-loop vertices and sub-chains, loop union and difference, boundaries with slots and sheets with
// cut-outs, slots and patterns, on small squares whose measures can be worked out by hand.
#include "flat/server/entities/Nurbs.h"
#include "flat/server/entities/ZqBendLine.h"
#include "flat/server/loops/LoopCombine.h"
#include "flat/server/sheets/CSheet.h"
#include "flat/server/stdhole/HoleShapes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace flat {
namespace {

constexpr double kTol = 1e-6;

// A rectangle loop from (x0, y0) to (x1, y1), counter-clockwise from the lower-left corner.
PolyLoop* Rect(double x0, double y0, double x1, double y1) {
    PolyLink chain(
        std::list<Point2D>{Point2D(x0, y0), Point2D(x1, y0), Point2D(x1, y1), Point2D(x0, y1), Point2D(x0, y0)});
    return chain.MakeLoop();
}

HolePattern* CirclePattern(const Point2D& c, double r) {
    const HoleCircle proto(c, r);
    return new PtnSingle<StdHole, CopyObj<StdHole>>(c, &proto, 1.0);
}

TEST(PolyLoopTest, VerticesSubChainsAndConnectedEdges) {
    const std::unique_ptr<PolyLoop> square(Rect(0, 0, 10, 10));
    ASSERT_NE(square, nullptr);
    EXPECT_EQ(square->Direction(), CCW);
    EXPECT_NEAR(square->EndParameter(), 40, kTol);
    std::list<Point2D> corners;
    square->GetAllVertices(corners);
    const std::vector<Point2D> expected{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    ASSERT_EQ(corners.size(), expected.size()) << "the closing corner once";
    EXPECT_TRUE(std::equal(corners.begin(), corners.end(), expected.begin()));

    // At a vertex the member that ends there is found; a point on a side finds that side.
    EXPECT_TRUE(square->GetLinkAtParameter(10)->EndPoint() == Point2D(10, 0));
    EXPECT_TRUE(square->GetLinkThroughPoint(Point2D(10, 5))->StartPoint() == Point2D(10, 0));
    EXPECT_EQ(square->GetLinkAtParameter(41), nullptr);

    // Sub-chains between vertices, also round the start vertex; none for one vertex named twice.
    struct Chain {
        double a, b;
        bool exists;
        double length;
    };
    for (const Chain& c : {Chain{10, 30, true, 20}, Chain{30, 10, true, 20}, Chain{10, 10, false, 0},
                           Chain{40, 0, false, 0}, Chain{5, 30, false, 0}, Chain{10, 50, false, 0}}) {
        SCOPED_TRACE(testing::Message() << c.a << " -> " << c.b);
        const std::unique_ptr<PolyLink> chain(square->GetSubChain(c.a, c.b));
        ASSERT_EQ(chain != nullptr, c.exists);
        if (chain) {
            EXPECT_NEAR(chain->ParameterLength(), c.length, kTol);
            EXPECT_NEAR(chain->StartParameter(), c.a, kTol);
        }
    }

    // Inserting vertices: outside the range, at a vertex, inside a side.
    PolyLoop loop(*square);
    GenID gen(100, 100);
    EXPECT_EQ(loop.InsertVertexAtParameter(45, &gen), 0);
    EXPECT_EQ(loop.InsertVertexAtParameter(20, &gen), 1);
    EXPECT_EQ(loop.InsertVertexAtParameter(5, &gen), 2);
    EXPECT_EQ(loop.NoOfMembers(), 5u);
    EXPECT_NE(loop.GetElement(101), nullptr);
    EXPECT_NEAR(loop.Area(), 100, kTol);

    // Outer angles: a corner of a counter-clockwise square keeps 3/2 pi outside; a point on a side none.
    EXPECT_NEAR(square->LoopOuterAngleAtVertex(Point2D(10, 0)), 3 * kHalfPi, kTol);
    EXPECT_NEAR(square->LoopOuterAngleAtVertex(Point2D(0, 0)), 3 * kHalfPi, kTol);
    EXPECT_EQ(square->LoopOuterAngleAtVertex(Point2D(10, 5)), 0.0);

    // A line member becomes a connected edge only when its direction matches.
    PolyLoop edges(*square);
    GenID ids;
    edges.GenerateIDForElements(ids); // the loop takes 1, its sides 2 to 5
    struct Change {
        long element;
        double angle;
        int result;
    };
    for (const Change& c : {Change{99, 0, 0}, Change{2, kHalfPi, 2}, Change{2, 0, 1}}) {
        SCOPED_TRACE(c.element);
        EXPECT_EQ(edges.ChangeElementToConnectedEdge(c.element, c.angle, 50, 7), c.result);
    }
    EXPECT_EQ(edges.IsBendIdPresent(7), 1);
    ASSERT_NE(edges.GetConnectedEdge(7), nullptr);
    EXPECT_EQ(edges.GetConnectedEdge(7)->GetID(), 50);
    std::list<long> bendIds;
    edges.FillBendLineIDsFromConnectedEdges(bendIds);
    EXPECT_EQ(bendIds, std::list<long>{7});
}

TEST(PolyLoopTest, AreaAndCentroidCountTheArcSegments) {
    // A half disc of radius 1 over the x axis: area pi/2, centroid 4/(3 pi) above the centre; run either way.
    struct Case {
        const char* name;
        LoopDir dir;
        double area;
    };
    for (const Case& c : {Case{"counter-clockwise", CCW, kHalfPi}, Case{"clockwise", CW, -kHalfPi}}) {
        SCOPED_TRACE(c.name);
        PolyLink chain;
        chain.AddLink(new ZqLine(Point2D(-1, 0), Point2D(1, 0), 0, 0, ET_PLAIN));
        chain.AddLink(new ZqArc(Point2D(0, 0), 1, 0, kPi, CCW, 0, 0, 0, ET_PLAIN, false));
        const std::unique_ptr<PolyLoop> loop(chain.MakeLoop());
        ASSERT_NE(loop, nullptr);
        loop->SetDirection(c.dir);
        EXPECT_NEAR(loop->Area(), c.area, kTol);
        EXPECT_NEAR(loop->GetCentroid().x, 0, kTol);
        EXPECT_NEAR(loop->GetCentroid().y, 4 / (3 * kPi), kTol);
    }
    const std::unique_ptr<PolyLoop> square(Rect(2, 4, 6, 10));
    EXPECT_TRUE(square->GetCentroid() == Point2D(4, 7));
}

TEST(PolyLoopTest, FoldBacksAreTakenOutAndSlotsFlipTheirAttachment) {
    // A spike that runs out from the right side and straight back.
    PolyLink chain(std::list<Point2D>{Point2D(0, 0), Point2D(10, 0), Point2D(10, 5), Point2D(15, 5), Point2D(10, 5),
                                      Point2D(10, 10), Point2D(0, 10), Point2D(0, 0)});
    const std::unique_ptr<PolyLoop> loop(chain.MakeLoop());
    ASSERT_NE(loop, nullptr);
    std::list<SOLink*> removed;
    loop->RemoveFoldBacks(removed);
    ASSERT_EQ(removed.size(), 1u);
    EXPECT_TRUE(removed.front()->StartPoint() == Point2D(10, 5));
    EXPECT_TRUE(removed.front()->EndPoint() == Point2D(15, 5));
    delete removed.front();
    EXPECT_EQ(loop->NoOfMembers(), 5u);
    EXPECT_NEAR(loop->Length(), 40, kTol);
    EXPECT_NEAR(loop->EndParameter() - loop->StartParameter(), 40, kTol);

    struct Flip {
        int before, after;
    };
    for (const Flip& f :
         {Flip{ZqSingleSlot::AT_NONE, ZqSingleSlot::AT_NONE}, Flip{ZqSingleSlot::AT_START, ZqSingleSlot::AT_END},
          Flip{ZqSingleSlot::AT_END, ZqSingleSlot::AT_START}}) {
        ZqSingleSlot slot(new ZqLine(Point2D(0, 0), Point2D(3, 0), 0, 0, ET_PLAIN));
        slot.SetAttachment(f.before);
        slot.Flip();
        EXPECT_EQ(slot.GetAttachment(), f.after);
        EXPECT_TRUE(slot.StartPoint() == Point2D(3, 0));
    }
}

TEST(PolyLoopTest, CrossingRecordsFollowTheLoopParameter) {
    const std::unique_ptr<PolyLoop> square(Rect(0, 0, 10, 10));
    struct Case {
        const char* name;
        Point2D a, b;
        std::vector<double> onLoop, onLine;
    };
    const double diagonal = std::sqrt(50.0);
    const Case cases[] = {
        {"through two sides", Point2D(5, -5), Point2D(5, 15), {5, 25}, {5, 15}},
        // The start vertex is met at both ends of the loop's range and kept once, with the end parameter.
        {"through the start vertex", Point2D(-5, -5), Point2D(15, 15), {20, 40}, {3 * diagonal, diagonal}},
        {"past the loop", Point2D(20, -5), Point2D(20, 15), {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ZqLine line(c.a, c.b, 0, 0, ET_PLAIN);
        std::list<IntersectionInfo*> records;
        square->FillIntersectionInfo(&line, records, ET_BOUNDARY);
        ASSERT_EQ(records.size(), c.onLoop.size());
        size_t i = 0;
        for (IntersectionInfo* r : records) {
            EXPECT_NEAR(r->GetLoopParameter(), c.onLoop[i], kTol);
            EXPECT_NEAR(r->GetLineParameter(), c.onLine[i], kTol);
            EXPECT_EQ(r->GetElementType(), ET_BOUNDARY);
            ++i;
            delete r;
        }
    }
}

TEST(LoopCombineTest, UnionAndDifferenceOfTwoLoops) {
    struct Case {
        const char* name;
        double x0, y0, x1, y1; // the other rectangle
        int (*op)(CLoop*&, const CLoop*);
        int result;
        double area; // of the target afterwards
    };
    const Case cases[] = {
        {"union of overlapping squares", 5, 2, 15, 8, UniteLoops, 1, 130},
        {"difference of overlapping squares", 5, 2, 15, 8, SubtractLoop, 1, 70},
        {"union of disjoint squares", 20, 0, 30, 10, UniteLoops, 0, 100},
        {"difference of disjoint squares", 20, 0, 30, 10, SubtractLoop, 0, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::unique_ptr<PolyLoop> own(Rect(0, 0, 10, 10));
        const std::unique_ptr<PolyLoop> other(Rect(c.x0, c.y0, c.x1, c.y1));
        CLoop* target = own.get();
        EXPECT_EQ(c.op(target, other.get()), c.result);
        const std::unique_ptr<CLoop> made(target != own.get() ? target : nullptr);
        EXPECT_EQ(made != nullptr, c.result == 1);
        EXPECT_NEAR(std::fabs(target->Area()), c.area, 1e-6);
        EXPECT_NEAR(std::fabs(other->Area()), (c.x1 - c.x0) * (c.y1 - c.y0), kTol); // never changed
    }

    // A circle that only touches the square is not cut out of it.
    const std::unique_ptr<PolyLoop> square(Rect(0, 0, 10, 10));
    const ZqCircle touching(Point2D(12, 5), 2, CCW, 0, 0, ET_PLAIN, false);
    CLoop* target = square.get();
    EXPECT_EQ(SubtractLoop(target, &touching), 0);
    EXPECT_EQ(target, square.get());

    // With both flags 0 and no vertex of the target inside the other, the loops are united.
    const std::unique_ptr<PolyLoop> tall(Rect(3, -5, 7, 15));
    EXPECT_EQ(CombineLoops(target, tall.get(), 0, 0), 1);
    const std::unique_ptr<CLoop> united(target);
    EXPECT_NEAR(united->Area(), 100 + 2 * 4 * 5, 1e-6);
    CLoop* none = nullptr;
    EXPECT_EQ(CombineLoops(none, tall.get(), 0, 0), 0);
}

TEST(BoundaryTest, SlotsExtendTheParameterAxis) {
    Boundary b(Rect(0, 0, 10, 10), 1.0);
    EXPECT_EQ(b.GetElementType(), ET_BOUNDARY);
    EXPECT_NEAR(b.GetLastParameter(), 40, kTol);

    // A slot of length 3 from the right side into the material, then one of length 2 from the bottom.
    auto* first = new ZqSingleSlot(new ZqLine(Point2D(10, 5), Point2D(7, 5), 0, 0, ET_PLAIN));
    EXPECT_EQ(first->GetAttachment(), ZqSingleSlot::AT_NONE);
    ASSERT_EQ(b.AddSlot(first), 1);
    EXPECT_EQ(first->GetAttachment(), ZqSingleSlot::AT_START);
    EXPECT_NEAR(first->StartParameter(), 41, kTol);
    EXPECT_NEAR(b.GetLastParameter(), 44, kTol);
    auto* second = new ZqSingleSlot(new ZqLine(Point2D(5, 2), Point2D(5, 0), 0, 0, ET_PLAIN));
    ASSERT_EQ(b.AddSlot(second), 1);
    EXPECT_EQ(second->GetAttachment(), ZqSingleSlot::AT_END);
    EXPECT_NEAR(second->StartParameter(), 45, kTol);
    EXPECT_NEAR(b.GetLastParameter(), 47, kTol);
    EXPECT_TRUE(b.GetBoundingRect()[1] == Point2D(10, 10));

    // The loop has a vertex where each slot starts.
    std::list<Point2D> vertices;
    b.GetAllVertices(vertices);
    EXPECT_EQ(vertices.size(), 6u) << "the four corners and the two slot starts, each once";

    // Parameters: on the loop, on a slot, in the gap between them.
    Point2D p;
    EXPECT_EQ(b.ParToPoint(42, p), 1);
    EXPECT_TRUE(p == Point2D(9, 5));
    EXPECT_EQ(b.ParToPoint(40.5, p), 0);
    EXPECT_NEAR(b.PointToPar(Point2D(8, 5)), 43, kTol);

    // Refused slots stay with the caller: both ends on the loop, no end on it, the free end outside.
    struct Refused {
        const char* name;
        Point2D a, b;
    };
    for (const Refused& r : {Refused{"both ends on the loop", Point2D(0, 5), Point2D(10, 7)},
                             Refused{"no end on the loop", Point2D(2, 2), Point2D(3, 3)},
                             Refused{"free end outside", Point2D(0, 5), Point2D(-3, 5)}}) {
        SCOPED_TRACE(r.name);
        ZqSingleSlot slot(new ZqLine(r.a, r.b, 0, 0, ET_PLAIN));
        EXPECT_EQ(b.AddSlot(&slot), 0);
    }
    EXPECT_EQ(b.NoOfSlots(), 2u);

    // Every meeting of loop and slot counts: a slot starts at a vertex of the loop, where it meets the two
    // members that end and start there. A third slot crossing the first adds its own two and the crossing.
    std::vector<double> params;
    EXPECT_EQ(b.DoesObjectIntersectItself(params), 4);
    auto* third = new ZqSingleSlot(new ZqLine(Point2D(8, 10), Point2D(8, 4), 0, 0, ET_PLAIN));
    ASSERT_EQ(b.AddSlot(third), 1);
    params.clear();
    EXPECT_EQ(b.DoesObjectIntersectItself(params), 7);
    EXPECT_EQ(params.size(), 14u);
    b.RemoveZqSingleSlot(third);
    delete third;

    // A slot hanging off a circular cut-out into the material: the circle becomes a loop with a vertex there
    // and keeps its place on the axis.
    Boundary hole(new ZqCircle(Point2D(0, 0), 2, CW, 0, 0, ET_PLAIN, false), 1.0);
    auto* out = new ZqSingleSlot(new ZqLine(Point2D(2, 0), Point2D(4, 0), 0, 0, ET_PLAIN));
    ASSERT_EQ(hole.AddSlot(out), 1);
    ASSERT_NE(hole.Loop(), nullptr);
    EXPECT_NEAR(hole.Loop()->StartParameter(), 0, kTol);
    EXPECT_NEAR(hole.Loop()->EndParameter(), 4 * kPi, kTol);
    EXPECT_NEAR(out->StartParameter(), 4 * kPi + 1, kTol);
    EXPECT_NEAR(hole.GetLastParameter(), 4 * kPi + 3, kTol);
    EXPECT_NEAR(std::fabs(hole.Loop()->Area()), 4 * kPi, 1e-6);

    // Copies are deep; a boundary without a loop answers nothing and refuses slots.
    const Boundary copy(b);
    EXPECT_EQ(copy.NoOfSlots(), 2u);
    EXPECT_NE(copy.Slots().front(), b.Slots().front());
    Boundary empty(nullptr, 1.0);
    EXPECT_EQ(empty.GetLoop(), nullptr);
    EXPECT_EQ(empty.IsParameterWithinRange(0), 0);
    ZqSingleSlot loose(new ZqLine(Point2D(0, 5), Point2D(3, 5), 0, 0, ET_PLAIN));
    EXPECT_EQ(empty.AddSlot(&loose), 0);
}

TEST(SheetTest, CurvesAndGroupsAnswerReversedParametricPairs) {
    const ZqLine line(Point2D(0, 0), Point2D(10, 0), 0, 0, ET_PLAIN);
    const ZqArc arc(Point2D(0, 0), 2, 0, kHalfPi, CCW, 0, 0, 0, ET_PLAIN, false);
    const ZqCircle circle(Point2D(0, 0), 2, CCW, 0, 0, ET_PLAIN, false);
    const PolyLink chain(std::list<Point2D>{Point2D(0, 0), Point2D(1, 0), Point2D(1, 1)});
    const Nurbs curve(new PolyLink(chain), nullptr, 0, false);
    const std::unique_ptr<PolyLoop> loop(Rect(0, 0, 10, 10));
    const Boundary boundary(Rect(0, 0, 10, 10), 1.0);
    const CSheet sheet(boundary, 1.0);
    const HoleCircle hole(Point2D(5, 5), 1);
    const std::unique_ptr<HolePattern> pattern(CirclePattern(Point2D(5, 5), 1));
    const struct Case {
        const char* name;
        const LinearObject* object;
        bool group;
    } cases[] = {
        {"line", &line, false},           {"arc", &arc, false},     {"circle", &circle, false},
        {"chain", &chain, false},         {"curve", &curve, false}, {"loop", loop.get(), false},
        {"boundary", &boundary, false},   {"sheet", &sheet, true},  {"hole", &hole, true},
        {"pattern", pattern.get(), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.object->ParametricTolerance(3), c.group ? 1.0 : 1e-6);
        EXPECT_EQ(c.object->ParametricDerivative(3), c.group ? 1e-6 : 1.0);
    }
    std::list<Point2D> vertices;
    circle.GetAllVertices(vertices);
    EXPECT_TRUE(vertices.empty()) << "a circle has no vertex";
}

TEST(SheetTest, MeasuresOfASquareWithACutOut) {
    const Boundary outer(Rect(0, 0, 10, 10), 1.0);
    struct Case {
        const char* name;
        bool asPattern;
        bool sorted;
        double innerArea;
    };
    const Case cases[] = {
        {"circular cut-out, sorted", false, true, -kPi},
        {"circular cut-out running counter-clockwise", false, false, kPi},
        // A hole pattern counts with its inner loops only (a round hole has none); its outline adds to the
        // length, and the part subtracts the hole from its own area.
        {"single-hole pattern", true, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CSheet sheet(outer, 1.0);
        if (c.asPattern) {
            ASSERT_EQ(sheet.AddPattern(CirclePattern(Point2D(5, 5), 1)), 1);
        } else {
            sheet.AddBoundary(new Boundary(new ZqCircle(Point2D(5, 5), 1, CCW, 0, 0, ET_PLAIN, false), 1.0));
        }
        if (c.sorted) {
            sheet.SortAll();
        }
        EXPECT_NEAR(sheet.OuterLoopArea(), 100, kTol);
        EXPECT_NEAR(sheet.InnerLoopsArea(), c.innerArea, kTol);
        EXPECT_NEAR(sheet.SheetArea(), 100 + c.innerArea, kTol);
        EXPECT_NEAR(sheet.Length(), 40 + 2 * kPi, kTol);
        EXPECT_NEAR(sheet.GetLengthWithOutHoles(), 40, kTol);
        EXPECT_NEAR(sheet.GetCentroid().x, 5, kTol);
        EXPECT_NEAR(sheet.GetCentroid().y, 5, kTol);
        EXPECT_GT(sheet.GetLastParameter(), 41);
    }
}

TEST(SheetTest, AcceptsSlotsLoopsAndPatternsByWhereTheyLie) {
    CSheet sheet(Boundary(Rect(0, 0, 20, 20), 1.0), 1.0);
    sheet.AddBoundary(new Boundary(Rect(12, 12, 16, 16), 1.0));
    sheet.SortAll();

    struct SlotCase {
        const char* name;
        Point2D a, b;
        int result;
    };
    for (const SlotCase& c : {SlotCase{"crosses the contours twice", Point2D(-1, 5), Point2D(21, 5), 1},
                              SlotCase{"lies outside", Point2D(30, 5), Point2D(35, 5), 2},
                              SlotCase{"lies in the cut-out", Point2D(13, 13), Point2D(14, 14), 1}}) {
        SCOPED_TRACE(c.name);
        ZqSingleSlot slot(new ZqLine(c.a, c.b, 0, 0, ET_PLAIN));
        EXPECT_EQ(sheet.AddSlot(&slot), c.result);
    }
    auto* isolated = new ZqSingleSlot(new ZqLine(Point2D(2, 2), Point2D(4, 2), 0, 0, ET_PLAIN));
    EXPECT_EQ(sheet.AddSlot(isolated), 0);
    EXPECT_EQ(sheet.NoOfIsolatedSlots(), 1u);
    auto* attached = new ZqSingleSlot(new ZqLine(Point2D(0, 10), Point2D(3, 10), 0, 0, ET_PLAIN));
    EXPECT_EQ(sheet.AddSlot(attached), 0);
    EXPECT_EQ(sheet.GetBoundary().NoOfSlots(), 1u);
    // From a corner: the two sides that meet there report one crossing.
    auto* corner = new ZqSingleSlot(new ZqLine(Point2D(20, 20), Point2D(18, 18), 0, 0, ET_PLAIN));
    EXPECT_EQ(sheet.AddSlot(corner), 0);
    EXPECT_EQ(sheet.GetBoundary().NoOfSlots(), 2u);

    // A loop inside the cut-out is dropped; one around it replaces it; one elsewhere is added.
    EXPECT_EQ(sheet.AddCornerSlots(Rect(13, 13, 14, 14), 0), 1);
    EXPECT_EQ(sheet.NoOfInnerBoundaries(), 1u);
    EXPECT_EQ(sheet.AddCornerSlots(Rect(11, 11, 17, 17), 0), 1);
    EXPECT_EQ(sheet.NoOfInnerBoundaries(), 1u);
    EXPECT_EQ(sheet.AddCornerSlots(Rect(2, 12, 4, 14), 0), 1);
    EXPECT_EQ(sheet.NoOfInnerBoundaries(), 2u);
    const std::unique_ptr<PolyLoop> outside(Rect(30, 30, 32, 32));
    EXPECT_EQ(sheet.AddCornerSlots(outside.get(), 0), 0);
    sheet.SortAll();
    EXPECT_NEAR(sheet.SheetArea(), 400 - 36 - 4, kTol);

    // A corner notch is cut out of the outer contour.
    EXPECT_EQ(sheet.AddCornerSlots(Rect(18, -2, 22, 2), 1), 1);
    EXPECT_NEAR(sheet.OuterLoopArea(), 400 - 4, kTol);

    // A pattern over a cut-out replaces it; one across the outer contour is refused.
    ASSERT_EQ(sheet.AddPattern(CirclePattern(Point2D(3, 13), 0.5)), 1);
    EXPECT_EQ(sheet.NoOfInnerBoundaries(), 1u);
    EXPECT_EQ(sheet.NoOfPatterns(), 1u);
    const std::unique_ptr<HolePattern> across(CirclePattern(Point2D(0, 5), 1));
    EXPECT_EQ(sheet.AddPattern(across.get()), 0);
    EXPECT_EQ(sheet.DoesPatternIntersect(*across), 1);
    EXPECT_EQ(sheet.NoOfPatterns(), 1u);

    // Copies and views.
    const CSheet copy(sheet);
    EXPECT_NEAR(copy.SheetArea(), sheet.SheetArea(), kTol);
    std::list<Boundary*> inner;
    sheet.AddBoundaryToList(inner);
    EXPECT_EQ(inner.size(), 1u);
    for (Boundary* b : inner) {
        delete b;
    }
    sheet.AssignGroupIDs();
    EXPECT_EQ(sheet.GetBoundary().GetGroupID(), 1);
}

} // namespace
} // namespace flat
