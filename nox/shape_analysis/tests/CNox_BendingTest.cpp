#include "nox/shape_analysis/bends/CNox_Bending.h"

#include "nox/shape_analysis/tests/BendTestSupport.h"

#include <gtest/gtest.h>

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
