#include "nox/shape_analysis/run/CNox_BaseBody.h"

#include "nox/common/model/ZjxAttributeUtil.h"
#include "nox/shape_analysis/tests/BendTestSupport.h"
#include "platform/qel/QelModeler.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

namespace {

using nox::testing::BendContact;
using nox::testing::BendSides;

class CNox_BaseBodyBendsTest : public nox::testing::BendBodyTest {};

// A bend record of the base body over the bend's two cylinders with the given contacts.
CNox_Bending* AddBend(CNox_BaseBody& base, const BendSides& bend, const std::vector<BendContact>& contacts,
                      bool outerFirst = true) {
    for (const BendContact& c : contacts) {
        if (outerFirst)
            (void)base.AddBendContact(bend.outer, c.outerEdge, c.outerRecord, bend.inner, c.innerEdge, c.innerRecord);
        else
            (void)base.AddBendContact(bend.inner, c.innerEdge, c.innerRecord, bend.outer, c.outerEdge, c.outerRecord);
    }
    std::vector<CNox_Bending*> found;
    const bool any = outerFirst ? base.GetBendingsWith(bend.outer, bend.inner, found)
                                : base.GetBendingsWith(bend.inner, bend.outer, found);
    return any ? found.back() : nullptr;
}

// The records a contact goes to: a record of the same sides that takes it, else a new one.
TEST_F(CNox_BaseBodyBendsTest, ContactsGoToRecordsOfTheSameSides) {
    SetUpBody(zrl::testing::UChannel(), QelVector(0, 0, -1));
    const std::vector<BendSides> bends = Bends();
    ASSERT_EQ(bends.size(), 2u);
    const BendSides& a = bends[0];
    const BendSides& b = bends[1];
    const BendContact& a0 = a.contacts[0];
    const BendContact& a1 = a.contacts[1];
    const BendContact swapped{a1.outerEdge, a0.outerRecord, a0.innerEdge, a0.innerRecord};
    QelList<QelEdge> outerEdges;
    ASSERT_TRUE(a.outer.GetAllEdges(outerEdges).Ok());
    QelEdge endArc;
    for (const QelEdge& edge : outerEdges) {
        if (!edge.IsLine())
            endArc = edge;
    }
    const BendContact alongTheEnd{endArc, a0.outerRecord, a0.innerEdge, a0.innerRecord};
    struct Step {
        const char* name;
        const BendSides& bend;
        BendContact contact;
        bool result;
        std::size_t records;
    };
    const Step steps[] = {
        {"new sides make a record", a, a0, true, 1},
        {"the same contact again", a, a0, true, 1},
        {"the contact on the other flange joins it", a, a1, true, 1},
        {"the other bend's sides make their own record", b, b.contacts[0], true, 2},
        {"a third contact makes a record that takes one of the full record's contacts", a, swapped, true, 3},
        {"one that continues none of them makes a record of its own", a, alongTheEnd, false, 4},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        EXPECT_EQ(base_->AddBendContact(s.bend.outer, s.contact.outerEdge, s.contact.outerRecord, s.bend.inner,
                                        s.contact.innerEdge, s.contact.innerRecord),
                  s.result);
        EXPECT_EQ(base_->GetBendingCount(), s.records);
    }
    EXPECT_TRUE(base_->HasBendingWith(a.outer, a.inner));
    EXPECT_FALSE(base_->HasBendingWith(a.outer, b.inner));
    EXPECT_EQ(base_->CreateBending(b.outer, b.contacts[0].outerEdge, b.contacts[0].outerRecord, b.inner,
                                   b.contacts[0].innerEdge, b.contacts[0].innerRecord),
              nullptr);
    EXPECT_EQ(base_->GetBendingCount(), 4u);
}

// Pruning keeps the bends of the sheet: records with two contacts, and single-contact records that another one
// continues; it drops records next to a face set aside by a pass.
TEST_F(CNox_BaseBodyBendsTest, PruningKeepsTheBendsOfTheSheet) {
    struct Case {
        const char* name;
        std::function<void(CNox_BaseBody&, const BendSides&)> prepare;
        std::size_t kept;
    };
    const auto mark = [](std::function<void(CNox_Loop&)> set, std::int32_t formType = 0) {
        return [set, formType](CNox_BaseBody& base, const BendSides& bend) {
            CNox_Loop& record = *bend.contacts[0].outerRecord;
            set(record);
            if (formType != 0)
                base.SetFormAnalysisType(record.GetEntity(), formType);
            AddBend(base, bend, bend.contacts);
        };
    };
    const Case cases[] = {
        {"a bend with two contacts",
         [](CNox_BaseBody& base, const BendSides& bend) { AddBend(base, bend, bend.contacts); }, 1},
        {"a lone contact", [](CNox_BaseBody& base, const BendSides& bend) { AddBend(base, bend, {bend.contacts[0]}); },
         0},
        {"two single contacts on the same edges",
         [](CNox_BaseBody& base, const BendSides& bend) {
             const BendContact& c = bend.contacts[0];
             const BendContact& d = bend.contacts[1];
             ASSERT_NE(
                 base.CreateBending(c.outerEdge, c.outerEdge, c.outerRecord, c.innerEdge, c.innerEdge, c.innerRecord),
                 nullptr);
             ASSERT_NE(
                 base.CreateBending(c.outerEdge, d.outerEdge, d.outerRecord, c.innerEdge, d.innerEdge, d.innerRecord),
                 nullptr);
             AddBend(base, bend, {bend.contacts[1]});
         },
         2},
        {"thickness mark", mark([](CNox_Loop& r) { r.SetThicknessMark(); }), 0},
        {"second mark", mark([](CNox_Loop& r) { r.SetMark2(); }), 0},
        {"general mark on a forming face", mark([](CNox_Loop& r) { r.SetMark(); }, 5), 1},
        {"general mark on another face", mark([](CNox_Loop& r) { r.SetMark(); }, 7), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUpBody(zrl::testing::LBracket(), QelVector(0, 0, -1));
        const std::vector<BendSides> bends = Bends();
        ASSERT_EQ(bends.size(), 1u);
        c.prepare(*base_, bends[0]);
        EXPECT_TRUE(base_->PruneBendings());
        EXPECT_EQ(base_->GetBendingCount(), c.kept);
        std::vector<CNox_Bending*> kept;
        base_->GetBendings(kept);
        for (const CNox_Bending* bending : kept) {
            std::vector<CNox_Bending*> linked;
            if (bending->GetContactCount() == 1) {
                ASSERT_TRUE(bending->GetLinkedBendings(linked));
                EXPECT_NE(std::find(kept.begin(), kept.end(), linked.front()), kept.end());
            }
        }
        ASSERT_TRUE(body_.DeleteBody().Ok());
    }
}

// Every bend cylinder of the body cut in two along its axis through the middle of its arc.
void SplitBendFaces(const QelBody& body) {
    QelList<QelFace> faces;
    ASSERT_TRUE(body.GetAllFaces(faces).Ok());
    for (const QelFace& face : faces) {
        if (!face.IsCylinder())
            continue;
        QelBox box;
        ASSERT_TRUE(face.GetBox(box).Ok());
        const QelPosition centre = *face.GetCenter();
        const QelPosition from(centre.x, box.low().y, centre.z);
        const QelPosition to(centre.x, box.high().y, centre.z);
        const QelReturn<QelCurve> line = QelModeler::Instance()->CreateLineSegment(from, to);
        ASSERT_TRUE(line.Ok());
        QelList<QelEdge> newEdges;
        QelList<QelFace> newFaces;
        ASSERT_TRUE(face.ImprintCurvesOnFaces({*line}, {FRInterval(0.0, from.distance(to))}, newEdges, newFaces).Ok());
        ASSERT_EQ(newFaces.size(), 1u);
        (void)line->Delete();
    }
}

// A bend whose faces are cut along the axis is found as two records of one contact each, one per flange; they
// continue one another across the cut on both sides, so both stay linked, find their axes through the cut, and
// give one record for dimensioning.
TEST_F(CNox_BaseBodyBendsTest, HalvesOfABendAreLinkedAcrossTheCut) {
    SetUpBody(zrl::testing::LBracket(), QelVector(0, 0, -1), false, SplitBendFaces);
    std::vector<QelFace> outer;
    std::vector<QelFace> inner;
    for (const QelFace& face : Faces(body_)) {
        QelPosition point;
        double radius = 0.0;
        QelUnitVector axis;
        if (CylinderOf(face, point, radius, axis))
            (radius > 0.003 ? outer : inner).push_back(face);
    }
    ASSERT_EQ(outer.size(), 2u);
    ASSERT_EQ(inner.size(), 2u);
    // Each outer half with the inner half beside it, and their edges on the flange they meet.
    for (const QelFace& half : outer) {
        QelEdge flangeEdge;
        for (const QelEdge& e : LineEdges(half)) {
            QelFace a;
            QelFace b;
            ASSERT_TRUE(e.GetAdjFaces(a, b).Ok());
            if (!a.IsCylinder() || !b.IsCylinder())
                flangeEdge = e;
        }
        ASSERT_TRUE(flangeEdge.IsValid());
        const QelFace flange = Across(flangeEdge, half);
        QelFace innerHalf;
        QelEdge innerEdge;
        for (const QelFace& candidate : inner) {
            const QelEdge e = NearestLineEdge(candidate, flangeEdge);
            if (!innerEdge.IsValid() ||
                Middle(e).distance(Middle(flangeEdge)) < Middle(innerEdge).distance(Middle(flangeEdge))) {
                innerEdge = e;
                innerHalf = candidate;
            }
        }
        ASSERT_NE(base_->CreateBending(half, flangeEdge, Record(flange), innerHalf, innerEdge,
                                       Record(Across(innerEdge, innerHalf))),
                  nullptr);
    }
    ASSERT_EQ(base_->GetBendingCount(), 2u);
    EXPECT_TRUE(base_->PruneBendings());
    ASSERT_EQ(base_->GetBendingCount(), 2u);
    std::vector<CNox_Bending*> bendings;
    base_->GetBendings(bendings);
    for (const CNox_Bending* bending : bendings) {
        ASSERT_EQ(bending->GetLinks().size(), 1u);
        const CNox_Bending::Link& link = bending->GetLinks().front();
        EXPECT_EQ(link.entity1.GetEntityType(), qel::kEntityEdge);
        EXPECT_EQ(link.entity2.GetEntityType(), qel::kEntityEdge);
        EXPECT_NE(link.bending, bending);
    }
    for (CNox_Bending* bending : bendings) {
        ASSERT_TRUE(bending->Analyze());
        EXPECT_EQ(bending->GetDirectionCode(), 1);
        CNox_Bending::Axis axis;
        ASSERT_TRUE(bending->GetAxis(1, axis));
        EXPECT_NE(axis.direction.IsParallel(QelVector(0, 1, 0)), 0);
    }
    std::vector<zsf_am_bending> records;
    EXPECT_TRUE(base_->CollectBendInfo(records));
    ASSERT_EQ(records.size(), 1u);
    EXPECT_NE(records[0].side1.faces[0], records[0].side1.faces[1]);
}

// A record deleted by the pruning leaves no link to it in the record that stays.
TEST_F(CNox_BaseBodyBendsTest, PruningForgetsLinksToDeletedRecords) {
    SetUpBody(zrl::testing::LBracket(), QelVector(0, 0, -1));
    const std::vector<BendSides> bends = Bends();
    ASSERT_EQ(bends.size(), 1u);
    const BendContact& c = bends[0].contacts[0];
    const BendContact& d = bends[0].contacts[1];
    ASSERT_NE(base_->CreateBending(c.outerEdge, c.outerEdge, c.outerRecord, c.innerEdge, c.innerEdge, c.innerRecord),
              nullptr);
    ASSERT_NE(base_->CreateBending(c.outerEdge, d.outerEdge, d.outerRecord, c.innerEdge, d.innerEdge, d.innerRecord),
              nullptr);
    d.outerRecord->SetThicknessMark();
    EXPECT_TRUE(base_->PruneBendings());
    ASSERT_EQ(base_->GetBendingCount(), 1u);
    std::vector<CNox_Bending*> kept;
    base_->GetBendings(kept);
    EXPECT_FALSE(kept.front()->HasLinks());
    std::vector<zsf_am_bending> records;
    EXPECT_TRUE(base_->CollectBendInfo(records));
    EXPECT_TRUE(records.empty());
}

// "BENDNM" ties the two side entities: the partner's kind and tag, and whether this side is the outer one.
TEST_F(CNox_BaseBodyBendsTest, BendNamesOnBothSides) {
    struct Case {
        const char* name;
        bool side1Edge, side2Edge;
        std::int32_t kind1, kind2;
    };
    const Case cases[] = {
        {"two cylinders", false, false, 1, 1},
        {"a cylinder and an edge", false, true, 0, 0},
        {"an edge and a cylinder", true, false, 0, 0},
        {"two edges", true, true, 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUpBody(zrl::testing::LBracket(), QelVector(0, 0, -1));
        const std::vector<BendSides> bends = Bends();
        ASSERT_EQ(bends.size(), 1u);
        const BendSides& bend = bends[0];
        const QelEntity side1 = c.side1Edge ? QelEntity(bend.contacts[0].outerEdge) : QelEntity(bend.outer);
        const QelEntity side2 = c.side2Edge ? QelEntity(bend.contacts[0].innerEdge) : QelEntity(bend.inner);
        CNox_Bending bending(base_.get());
        bending.AddSideEntities(side1, side2);
        bending.SetSideEntity(side1, 1);
        bending.SetSideEntity(side2, 2);
        for (const BendContact& contact : bend.contacts)
            ASSERT_TRUE(
                bending.AddContact(contact.outerEdge, contact.outerRecord, contact.innerEdge, contact.innerRecord));
        if (!c.side1Edge) {
            ASSERT_TRUE(bending.Analyze()); // the outer cylinder: class 2
        }
        EXPECT_FALSE(CNox_Bending::HasBendName(side1));
        ASSERT_TRUE(bending.WriteBendNames());
        ASSERT_TRUE(CNox_Bending::HasBendName(side1));
        ASSERT_TRUE(CNox_Bending::HasBendName(side2));

        unsigned char block[12];
        ASSERT_TRUE(side1.GetAttribute(nox::kAttrBendName, sizeof block, block).Ok());
        zsf_bend_name read;
        std::memcpy(&read, block, sizeof block);
        EXPECT_EQ(read.partnerKind, c.kind1);
        EXPECT_EQ(read.partnerTag, side2.GetTag());
        EXPECT_EQ(read.outerSide, c.side1Edge ? 0 : 1);
        EXPECT_EQ(block[9] | block[10] | block[11], 0);
        ASSERT_TRUE(side2.GetAttribute(nox::kAttrBendName, sizeof block, block).Ok());
        std::memcpy(&read, block, sizeof block);
        EXPECT_EQ(read.partnerKind, c.kind2);
        EXPECT_EQ(read.partnerTag, side1.GetTag());
        EXPECT_EQ(read.outerSide, 0);
        ASSERT_TRUE(body_.DeleteBody().Ok());
    }

    SetUpBody(zrl::testing::LBracket(), QelVector(0, 0, -1));
    CNox_Bending unnamed(base_.get());
    unnamed.SetSideEntity(body_, 1);
    unnamed.SetSideEntity(Faces(body_).front(), 2);
    EXPECT_FALSE(unnamed.WriteBendNames());
    EXPECT_FALSE(unnamed.CopyEntityName());
}

// Both side entities end with one entity name: side 1's when only side 1 has one, side 2's otherwise.
TEST_F(CNox_BaseBodyBendsTest, EntityNamesOfBothSides) {
    struct Case {
        const char* name1;
        const char* name2;
        const char* expected;
    };
    const Case cases[] = {
        {"FLANGE-1", "", "FLANGE-1"},
        {"", "BEND-2", "BEND-2"},
        {"FLANGE-1", "BEND-2", "BEND-2"},
        {"", "", ""},
    };
    SetUpBody(zrl::testing::LBracket(), QelVector(0, 0, -1));
    const std::vector<BendSides> bends = Bends();
    ASSERT_EQ(bends.size(), 1u);
    const QelFace face = bends[0].outer;
    const QelEdge edge = bends[0].contacts[0].innerEdge;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name1) + " / " + c.name2);
        (void)face.DeleteAttribute(nox::kAttrEntityName);
        (void)edge.DeleteAttribute(nox::kAttrEntityName);
        char name[nox::kEntityNameBytes] = {};
        if (*c.name1 != '\0')
            zjx_atset_EntityNameLoop(face, std::strncpy(name, c.name1, sizeof name - 1));
        if (*c.name2 != '\0')
            zjx_atset_EntityNameEdge(edge, std::strncpy(name, c.name2, sizeof name - 1));
        CNox_Bending bending(base_.get());
        bending.SetSideEntity(face, 1);
        bending.SetSideEntity(edge, 2);
        ASSERT_TRUE(bending.CopyEntityName());
        zjx_atget_EntityNameLoop(face, name);
        EXPECT_STREQ(name, c.expected);
        zjx_atget_EntityNameEdge(edge, name);
        EXPECT_STREQ(name, c.expected);
    }
}

// The records for dimensioning: one per bend with two contacts (its own, or its own and its linked bend's) and a
// straight edge or a cylinder on side 1; a bend already listed for the same axis between the same flange planes
// is left out.
TEST_F(CNox_BaseBodyBendsTest, RecordsForDimensioning) {
    struct Case {
        const char* name;
        std::function<void(CNox_BaseBody&, const BendSides&)> prepare;
        int collections;
        std::size_t records;
        std::int32_t class1, code; // of the first record
    };
    const auto analysed = [](bool outerFirst) {
        return [outerFirst](CNox_BaseBody& base, const BendSides& bend) {
            ASSERT_TRUE(AddBend(base, bend, bend.contacts, outerFirst)->Analyze());
        };
    };
    const Case cases[] = {
        {"an analysed bend", analysed(true), 1, 1, 2, 1},
        {"the same bend collected again", analysed(true), 2, 1, 2, 1},
        {"the same axis between other planes",
         [analysed](CNox_BaseBody& base, const BendSides& bend) {
             analysed(true)(base, bend);
             analysed(false)(base, bend);
         },
         1, 2, 2, 1},
        {"a bend not analysed", [](CNox_BaseBody& base, const BendSides& bend) { AddBend(base, bend, bend.contacts); },
         1, 1, 0, 2},
        {"a single contact",
         [](CNox_BaseBody& base, const BendSides& bend) { AddBend(base, bend, {bend.contacts[0]}); }, 1, 0, 0, 0},
        {"a single contact with a linked bend",
         [](CNox_BaseBody& base, const BendSides& bend) {
             const BendContact& c = bend.contacts[0];
             const BendContact& d = bend.contacts[1];
             base.CreateBending(c.outerEdge, c.outerEdge, c.outerRecord, c.innerEdge, c.innerEdge, c.innerRecord);
             base.CreateBending(c.outerEdge, d.outerEdge, d.outerRecord, c.innerEdge, d.innerEdge, d.innerRecord);
             ASSERT_TRUE(base.PruneBendings());
         },
         1, 1, 0, 2}, // the second bend gives the same axis between the same planes
        {"a curved edge on side 1",
         [](CNox_BaseBody& base, const BendSides& bend) {
             QelList<QelEdge> edges;
             ASSERT_TRUE(bend.outer.GetAllEdges(edges).Ok());
             const QelEdge arc =
                 *std::find_if(edges.begin(), edges.end(), [](const QelEdge& e) { return !e.IsLine(); });
             const BendContact& c = bend.contacts[0];
             const BendContact& d = bend.contacts[1];
             CNox_Bending* bending =
                 base.CreateBending(arc, c.outerEdge, c.outerRecord, bend.inner, c.innerEdge, c.innerRecord);
             ASSERT_TRUE(bending->AddContact(d.outerEdge, d.outerRecord, d.innerEdge, d.innerRecord));
         },
         1, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUpBody(zrl::testing::LBracket(), QelVector(0, 0, -1));
        const std::vector<BendSides> bends = Bends();
        ASSERT_EQ(bends.size(), 1u);
        const BendSides& bend = bends[0];
        c.prepare(*base_, bend);
        std::vector<zsf_am_bending> records;
        for (int i = 0; i < c.collections; ++i)
            EXPECT_TRUE(base_->CollectBendInfo(records));
        ASSERT_EQ(records.size(), c.records);
        if (!records.empty()) {
            const zsf_am_bending& first = records.front();
            EXPECT_EQ(first.side1.sideClass, c.class1);
            EXPECT_EQ(first.directionCode, c.code);
            EXPECT_EQ(first.side1.faces[0], QelFace(bend.contacts[0].outerRecord->GetEntity()));
            EXPECT_EQ(first.side1.faces[1], QelFace(bend.contacts[1].outerRecord->GetEntity()));
            EXPECT_EQ(first.side2.faces[1], QelFace(bend.contacts[1].innerRecord->GetEntity()));
        }
        ASSERT_TRUE(body_.DeleteBody().Ok());
    }
}

// The model hands out the records of its last run in place of what the caller's list held, and answers false.
TEST_F(CNox_BaseBodyBendsTest, TheModelHandsOutItsRecords) {
    SetUpBody(zrl::testing::LBracket(), QelVector(0, 0, -1));
    std::vector<zsf_am_bending> records(3);
    EXPECT_FALSE(model_->GetBendInfoForAutoDim(records));
    EXPECT_TRUE(records.empty());
}

} // namespace
