#include "nox/shape_analysis/bends/CNox_Bending.h"

#include "nox/shape_analysis/tests/BendTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using nox::testing::BendContact;
using nox::testing::BendSides;

class CNox_BendingTest : public nox::testing::BendBodyTest {};

// A record takes a second contact that continues its first across the bend, and nothing else.
TEST_F(CNox_BendingTest, ContactsOfARecord) {
    SetUpBody(zrl::testing::UChannel(), QelVector(0, 0, -1));
    const std::vector<BendSides> bends = Bends();
    ASSERT_EQ(bends.size(), 2u);
    for (const BendSides& bend : bends)
        ASSERT_EQ(bend.contacts.size(), 2u);
    const BendContact& first = bends[0].contacts[0];
    const BendContact& second = bends[0].contacts[1];
    const BendContact swapped{second.outerEdge, first.outerRecord, first.innerEdge, first.innerRecord};
    QelList<QelEdge> outerEdges;
    ASSERT_TRUE(bends[0].outer.GetAllEdges(outerEdges).Ok());
    QelEdge endArc;
    for (const QelEdge& edge : outerEdges) {
        if (!edge.IsLine())
            endArc = edge;
    }
    const BendContact alongTheEnd{endArc, second.outerRecord, second.innerEdge, second.innerRecord};
    const BendContact ofAFace{QelEdge(bends[0].outer.GetTag()), second.outerRecord, second.innerEdge,
                              second.innerRecord};

    CNox_Bending bending(base_.get());
    bending.AddSideEntities(bends[0].outer, bends[0].inner);
    struct Step {
        const char* name;
        BendContact contact;
        bool taken;
        int count;
    };
    const Step steps[] = {
        {"the first contact", first, true, 1},
        {"the same contact again", first, false, 1},
        {"an edge that leaves the first one at its end", alongTheEnd, false, 1},
        {"a face instead of an edge", ofAFace, false, 1},
        {"the contact on the other flange", second, true, 2},
        {"a third contact, though it continues the others", swapped, false, 2},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        EXPECT_EQ(
            bending.AddContact(s.contact.outerEdge, s.contact.outerRecord, s.contact.innerEdge, s.contact.innerRecord),
            s.taken);
        EXPECT_EQ(bending.GetContactCount(), s.count);
    }
    EXPECT_TRUE(bending.HasContact(second.outerEdge, second.outerRecord, second.innerEdge, second.innerRecord));
    EXPECT_TRUE(bending.ContainsEntities(bends[0].outer, bends[0].inner));
    EXPECT_FALSE(bending.ContainsEntities(bends[0].inner, bends[0].outer));
    std::vector<CNox_Bending*> linked;
    EXPECT_FALSE(bending.GetLinkedBendings(linked));
    EXPECT_TRUE(linked.empty());
}

} // namespace

namespace {

// A bend record of the base body over the bend's cylinders with both contacts, `outerFirst` choosing which
// cylinder is side 1.
CNox_Bending* MakeBend(CNox_BaseBody& base, const BendSides& bend, bool outerFirst) {
    CNox_Bending* made = nullptr;
    for (const BendContact& c : bend.contacts) {
        const bool taken =
            outerFirst
                ? base.AddBendContact(bend.outer, c.outerEdge, c.outerRecord, bend.inner, c.innerEdge, c.innerRecord)
                : base.AddBendContact(bend.inner, c.innerEdge, c.innerRecord, bend.outer, c.outerEdge, c.outerRecord);
        EXPECT_TRUE(taken);
    }
    std::vector<CNox_Bending*> found;
    if (outerFirst ? base.GetBendingsWith(bend.outer, bend.inner, found)
                   : base.GetBendingsWith(bend.inner, bend.outer, found))
        made = found.front();
    return made;
}

} // namespace

// The outer cylinder of a bend shrinks when it is offset towards the middle of the sheet and the inner one grows:
// the side that holds the outer cylinder gets class 2, the other class 1, and the direction code follows side 1.
// The axis of each side is where its two flange planes meet.
TEST_F(CNox_BendingTest, AnalysisClassifiesTheSidesAndFindsTheAxes) {
    struct Case {
        const char* name;
        zrl::testing::FixtureSolid fixture;
        QelVector baseNormal;
        bool outerFirst;
        int bends;
        bool fromStep = false;
    };
    const Case cases[] = {
        {"L-bracket, outer side first", zrl::testing::LBracket(), QelVector(0, 0, -1), true, 1},
        {"L-bracket, inner side first", zrl::testing::LBracket(), QelVector(0, 0, -1), false, 1},
        {"U-channel", zrl::testing::UChannel(), QelVector(0, 0, -1), true, 2},
        {"box with flanges", zrl::testing::BoxWithFlanges(), QelVector(0, 0, -1), false, 4},
        {"L-bracket as B-splines", zrl::testing::LBracketAsBSplines(), QelVector(0, 0, -1), true, 1},
        {"L-bracket from STEP", zrl::testing::LBracket(), QelVector(0, 0, -1), true, 1, true},
        {"U-channel from STEP", zrl::testing::UChannel(), QelVector(0, 0, -1), false, 2, true},
        {"box with flanges from STEP", zrl::testing::BoxWithFlanges(), QelVector(0, 0, -1), true, 4, true},
        {"box with bends across the seam", zrl::testing::BoxWithFlangesBendsAcrossSeam(), QelVector(0, 0, -1), true, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUpBody(c.fixture, c.baseNormal, c.fromStep);
        const std::vector<BendSides> bends = Bends();
        ASSERT_EQ(bends.size(), static_cast<std::size_t>(c.bends));
        const std::size_t bodies = BodyCount();
        for (const BendSides& bend : bends) {
            CNox_Bending* bending = MakeBend(*base_, bend, c.outerFirst);
            ASSERT_NE(bending, nullptr);
            ASSERT_EQ(bending->GetContactCount(), 2);
            ASSERT_TRUE(bending->Analyze());
            std::vector<CNox_Bending::SideEntry> side1;
            std::vector<CNox_Bending::SideEntry> side2;
            bending->GetSideList(1, side1);
            bending->GetSideList(2, side2);
            EXPECT_EQ(side1.front().sideClass, c.outerFirst ? 2 : 1);
            EXPECT_EQ(side2.front().sideClass, c.outerFirst ? 1 : 2);
            EXPECT_EQ(bending->GetDirectionCode(), c.outerFirst ? 1 : 0);
            const double t = base_->GetThickness();
            for (int side = 1; side <= 2; ++side) {
                CNox_Bending::Axis axis;
                ASSERT_TRUE(bending->GetAxis(side, axis));
                EXPECT_NE(axis.direction.IsParallel(bend.axis), 0);
                // The outer flanges meet on the virtual sharp at (r + t) sqrt 2 from the bend axis, the inner
                // ones at r sqrt 2 (right-angle bends of inner radius t).
                const bool outer = (side == 1) == c.outerFirst;
                const double expected = (outer ? 2.0 * t : t) * std::sqrt(2.0);
                EXPECT_NEAR((axis.point - bend.axisPoint).Cross(bend.axis).len(), expected, 1e-9);
            }
        }
        EXPECT_EQ(BodyCount(), bodies) << "an offset body was left in the model";
        ASSERT_TRUE(body_.DeleteBody().Ok());
    }
}

namespace {

// The edge of the body whose middle lies nearest to the point.
QelEdge EdgeNear(const QelBody& body, const QelPosition& point) {
    QelList<QelEdge> edges;
    EXPECT_TRUE(body.GetAllEdges(edges).Ok());
    QelEdge best;
    double bestDistance = 1e9;
    for (const QelEdge& edge : edges) {
        const double d = edge.GetMidPos()->distance(point);
        if (d < bestDistance) {
            bestDistance = d;
            best = edge;
        }
    }
    return best;
}

} // namespace

// A bend with a sharp inner edge: the outer cylinder on side 1, the edge on side 2 with both flanges' inner faces
// as contacts. The edge side takes the class opposite to the cylinder's, its axis runs along the edge, and the
// record is a sharp bend whose edge is on side 2; a bend of two cylinders, or one whose cylinder is not of
// radius t, is none.
TEST_F(CNox_BendingTest, SharpBends) {
    const zrl::testing::LBracketParams params;
    for (const bool fromStep : {false, true}) {
        SCOPED_TRACE(fromStep ? "from STEP" : "as built");
        SetUpBody(zrl::testing::SharpL(params), QelVector(0, 0, -1), fromStep);
        const double t = params.thickness;
        const QelEdge sharp = EdgeNear(body_, QelPosition(params.legA - t, params.width / 2, t));
        ASSERT_TRUE(sharp.IsLine());
        QelFace cylinder;
        for (const QelFace& face : Faces(body_)) {
            if (face.IsCylinder())
                cylinder = face;
        }
        ASSERT_TRUE(cylinder.IsValid());

        for (const QelEdge& edge : LineEdges(cylinder)) {
            const QelFace outer = Across(edge, cylinder);
            QelFace first;
            QelFace second;
            ASSERT_TRUE(sharp.GetAdjFaces(first, second).Ok());
            const QelFace inner = first.GetPlanarNormal()->IsParallel(*outer.GetPlanarNormal()) != 0 ? first : second;
            EXPECT_TRUE(base_->AddBendContact(cylinder, edge, Record(outer), sharp, sharp, Record(inner)));
        }
        ASSERT_EQ(base_->GetBendingCount(), 1u);
        std::vector<CNox_Bending*> bendings;
        ASSERT_TRUE(base_->GetBendings(bendings));
        CNox_Bending& bending = *bendings.front();
        ASSERT_EQ(bending.GetContactCount(), 2);
        ASSERT_TRUE(bending.Analyze());
        EXPECT_EQ(bending.GetDirectionCode(), 1);
        std::vector<CNox_Bending::SideEntry> side2;
        bending.GetSideList(2, side2);
        EXPECT_EQ(side2.front().sideClass, 1);
        CNox_Bending::Axis axis;
        ASSERT_TRUE(bending.GetAxis(2, axis));
        EXPECT_EQ(axis.point, *sharp.GetStartPos());
        EXPECT_NE(axis.direction.IsParallel(QelVector(0, 1, 0)), 0);
        EXPECT_TRUE(bending.IsSideEdge(2));
        EXPECT_FALSE(bending.IsSideEdge(1));

        struct Case {
            const char* name;
            QelEntity side1, side2;
            bool sharpBend;
            int edgeSide;
        };
        const Case cases[] = {
            {"cylinder, then edge", cylinder, sharp, true, 0},
            {"edge, then cylinder", sharp, cylinder, true, 1},
            {"two faces", cylinder, cylinder, false, -1},
            {"an edge off the axis", cylinder, LineEdges(cylinder).front(), false, 0},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            CNox_Bending record(base_.get());
            record.SetSideEntity(c.side1, 1);
            record.SetSideEntity(c.side2, 2);
            int edgeSide = -1;
            EXPECT_EQ(record.IsSharpBend(edgeSide), c.sharpBend);
            EXPECT_EQ(edgeSide, c.edgeSide);
        }

        ASSERT_TRUE(body_.DeleteBody().Ok());
    }
}

// A bend whose outer cylinder has a radius of 1.5 t is no sharp bend, whatever edge faces it.
TEST_F(CNox_BendingTest, AWideCylinderIsNoSharpBend) {
    zrl::testing::LBracketParams params;
    params.innerRadius = params.thickness / 2;
    SetUpBody(zrl::testing::LBracket(params), QelVector(0, 0, -1));
    const std::vector<BendSides> bends = Bends();
    ASSERT_EQ(bends.size(), 1u);
    CNox_Bending record(base_.get());
    record.SetSideEntity(bends[0].outer, 1);
    record.SetSideEntity(EdgeNear(body_, bends[0].axisPoint + QelVector(0, params.width / 2, 0)), 2);
    int edgeSide = -1;
    EXPECT_FALSE(record.IsSharpBend(edgeSide));
}

namespace {

// An edge continues another when it lies across from it: parallel, in one plane with it, and overlapping it along
// its length. Equal edges continue each other.
TEST_F(CNox_BendingTest, EdgeContinuation) {
    const zrl::testing::LBracketParams p;
    SetUpBody(zrl::testing::LBracket(p), QelVector(0, 0, -1));
    const std::vector<BendSides> bends = Bends();
    ASSERT_EQ(bends.size(), 1u);
    const QelEdge bendEdgeA = bends[0].contacts[0].outerEdge;
    const QelEdge bendEdgeB = bends[0].contacts[1].outerEdge;
    QelList<QelEdge> edges;
    ASSERT_TRUE(bends[0].outer.GetAllEdges(edges).Ok());
    const QelEdge endArc = *std::find_if(edges.begin(), edges.end(), [](const QelEdge& e) { return !e.IsLine(); });
    const QelEdge legEnd = EdgeNear(body_, QelPosition(0, p.width / 2, 0));
    const QelEdge capEdge = EdgeNear(body_, QelPosition(0.01, 0, p.thickness));
    struct Case {
        const char* name;
        QelEdge first, second;
        bool continues;
    };
    const Case cases[] = {
        {"the same edge", bendEdgeA, bendEdgeA, true},
        {"the two straight edges of a bend face", bendEdgeA, bendEdgeB, true},
        {"the same, the other way", bendEdgeB, bendEdgeA, true},
        {"a flange's two long edges", legEnd, bendEdgeA, true},
        {"an arc meeting the edge at its end", bendEdgeA, endArc, false},
        {"an edge square to it, beside its end", legEnd, capEdge, false},
        {"no edge", bendEdgeA, QelEdge(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CNox_Bending::IsEdgeContinuation(c.first, c.second), c.continues);
    }
}

} // namespace
