// The Z-bend, special Z-bend and cone-divided bend records: the group's values shared among partners, the division
// back into plain bends, the attributes the group writes on its faces, the two sides of a special Z-bend, the own
// values of a cone-divided bend, and the factory that makes each from the faces' attributes.
#include "nox/unfold/bends/CNoxZBending.h"
#include "nox/unfold/bends/CNoxBendFactory.h"
#include "nox/unfold/bends/CNoxConeDivBending.h"
#include "nox/unfold/bends/ZfBendRecords.h"
#include "nox/unfold/tests/UnfoldTestSupport.h"

#include <memory>
#include <numbers>

namespace {

using namespace nox::testing;

constexpr double kTol = 1e-9;

class CNoxZBendingTest : public UnfoldTest {
protected:
    void SetUp() override {
        UnfoldTest::SetUp();
        AddKFactorMaterial();
    }
    // A face of its own for each record, so that the records are different bends.
    QelFace NewFace() {
        const double x = 0.01 * static_cast<double>(faces++);
        return FacesOf(PolygonSheet({{x, 0, 0}, {x + 0.005, 0, 0}, {x + 0.005, 0.005, 0}, {x, 0.005, 0}})).front();
    }
    template <class Record> std::unique_ptr<Record> Make() {
        auto record = std::make_unique<Record>();
        record->SetThickness(kThickness);
        record->SetMaterialName(kMaterial);
        record->SetDispDeductionSize(1);
        record->SetDispDeductionSide(0);
        record->SetBendID(NewFace());
        return record;
    }
    static void Pair(CNoxBend& a, CNoxBend& b) {
        a.SetZBendPair(&b);
        b.SetZBendPair(&a);
    }
    static tagNoxBendData ZData(double angle, double radius, double deduction) {
        tagNoxBendData data{};
        data.angle = angle;
        data.innerRadius = radius;
        data.deduction = deduction;
        data.zDeduction = 1.5;
        data.height1 = 10.0;
        data.height2 = 12.0;
        std::u16string(u"joggle").copy(data.comment, nox::kBendDataCommentChars - 1);
        return data;
    }

    int faces = 0;
};

TEST_F(CNoxZBendingTest, AZBendGroupSharesItsValues) {
    auto a = Make<CNoxZBending>();
    auto b = Make<CNoxZBending>();
    Pair(*a, *b);
    tagNoxBendData data = ZData(90, kRadius, BendAllowance(90));
    a->SetBendData(13, 0, data);
    for (CNoxZBending* member : {a.get(), b.get()}) {
        EXPECT_TRUE(member->IsZBend());
        EXPECT_NEAR(member->GetBendAngle(), 90, kTol);
        EXPECT_DOUBLE_EQ(member->GetInnerRadius(), kRadius);
        EXPECT_NEAR(member->GetDeduction(13, 0), BendAllowance(90), kTol);
        EXPECT_NEAR(member->GetDeduction(1, 0), 8.0 - BendAllowance(90), kTol);
        EXPECT_DOUBLE_EQ(member->GetZDeduction(1, 0), 1.5);
        EXPECT_DOUBLE_EQ(member->GetHeight1(), 10.0);
        EXPECT_DOUBLE_EQ(member->GetHeight2(), 12.0);
        zrl::WStr comment;
        member->GetComment(comment);
        EXPECT_EQ(comment, u"joggle");
    }
    // The bend data of a Z-bend: its own values, no V width.
    b->SetVWidth(16.0);
    tagNoxBendData back{};
    b->GetBendData(1, 0, back);
    EXPECT_NEAR(back.deduction, 8.0 - BendAllowance(90), kTol);
    EXPECT_DOUBLE_EQ(back.zDeduction, 1.5);
    EXPECT_DOUBLE_EQ(back.height2, 12.0);
    EXPECT_DOUBLE_EQ(back.vWidth, 0.0);
    EXPECT_EQ(std::u16string(back.comment), u"joggle");
    // A new displayed value reaches the partner converted once; rounding works on the Z-bend's value.
    b->SetDispDeduction(3.0);
    EXPECT_NEAR(a->GetDeduction(13, 0), 5.0, kTol);
    EXPECT_TRUE(a->RoundOffDeduction(1));
    EXPECT_NEAR(a->GetDispDeduction(), 3.0, kTol);
    EXPECT_NEAR(a->GetDispZDeduction(2), 1.5, kTol);
    CNoxBend* self = a.get();
    CNoxBend* partner = b.get();
    CNoxBend unrelated;
    CNoxBend* other = &unrelated;
    // The Z-bend's own form (by reference); the plain form answers false for every record.
    bool (CNoxZBending::*check)(CNoxBend*&) = &CNoxZBending::CheckZBendPair;
    EXPECT_TRUE((a.get()->*check)(self));
    EXPECT_TRUE((a.get()->*check)(partner));
    EXPECT_FALSE((a.get()->*check)(other));
    EXPECT_FALSE(static_cast<CNoxBend*>(a.get())->CheckZBendPair(static_cast<CNoxBend*>(b.get())));
    EXPECT_TRUE(a->CalcDeduction(data, 1, 0, 13, 0)); // nothing to compute in Z mode

    // Heights are shared outside Z mode too; the other Z values are then the plain bend's or none.
    a->SetZMode(false);
    a->SetHeight1(20.0);
    EXPECT_DOUBLE_EQ(b->GetHeight1(), 20.0);
    EXPECT_DOUBLE_EQ(a->GetZDeduction(1, 0), 0.0);
    EXPECT_DOUBLE_EQ(a->GetDispZDeduction(), 0.0);
    EXPECT_DOUBLE_EQ(a->GetDispZDeduction(2), 0.0);
    std::vector<CNoxBend*> out{other};
    EXPECT_FALSE(a->DivideZBendPair(out));
    EXPECT_EQ(out, (std::vector<CNoxBend*>{other}));

    // One member destroyed leaves the other unpaired.
    a.reset();
    EXPECT_FALSE(b->IsZBendPaired());
    std::vector<CNoxBend*> left;
    EXPECT_EQ(b->GetZBendPair(left), 0);
}

// Divided, each member is a plain bend of the Z-bend's angle whose radius and deduction the bend tables give (the
// first request word: the table's radius for the material), as a plain bend asking the same gets them.
TEST_F(CNoxZBendingTest, ADividedZBendIsTwoPlainBendsFromTheTables) {
    auto a = Make<CNoxZBending>();
    auto b = Make<CNoxZBending>();
    Pair(*a, *b);
    tagNoxBendData data = ZData(90, kRadius, 1.0);
    a->SetBendData(13, 0, data);
    tagNoxBendData reference{};
    reference.angle = 90;
    reference.innerRadius = kRadius;
    reference.requests[0] = reference.requests[1] = 1;
    CCalculateBendData calculator(kMaterial, false);
    ASSERT_TRUE(calculator.CalculateBendData(13, 0, 13, 0, kThickness, reference));
    std::vector<CNoxBend*> out;
    ASSERT_TRUE(a->DivideZBendPair(out));
    EXPECT_EQ(out, (std::vector<CNoxBend*>{b.get()}));
    for (CNoxZBending* member : {a.get(), b.get()}) {
        EXPECT_FALSE(member->IsZBend());
        EXPECT_FALSE(member->IsZBendPaired());
        EXPECT_NEAR(member->GetBendAngle(), 90, kTol);
        EXPECT_DOUBLE_EQ(member->GetInnerRadius(), reference.innerRadius);
        EXPECT_NEAR(member->GetDeduction(13, 0), reference.deduction, kTol);
        EXPECT_DOUBLE_EQ(member->GetHeight1(), 0.0);
        EXPECT_DOUBLE_EQ(member->GetZDeduction(13, 0), 0.0);
    }
}

TEST_F(CNoxZBendingTest, TheGroupIsWrittenOnItsFaces) {
    auto a = Make<CNoxZBending>();
    auto b = Make<CNoxZBending>();
    auto c = Make<CNoxZBending>();
    for (CNoxZBending* member : {a.get(), b.get(), c.get()}) {
        member->SetZBendSeqno(7);
        member->SetZBendGroupId(3);
    }
    a->SetZBend1Side();
    Pair(*a, *b);
    Pair(*a, *c);
    Pair(*b, *c);
    tagNoxBendData data = ZData(90, kRadius, BendAllowance(90));
    a->SetBendData(13, 0, data);
    // b carries the group's data: its old "ZFZBINF" on c goes.
    zf_z_bend stale;
    ASSERT_TRUE(zf_bWriteZBendInfo(c->GetBendID(), stale));
    b->SetHasZFZBEND();
    for (CNoxZBending* member : {a.get(), b.get(), c.get()}) {
        EXPECT_TRUE(member->AtSetZBend());
    }
    for (CNoxZBending* member : {a.get(), b.get(), c.get()}) {
        zf_zbend_pair pair;
        ASSERT_TRUE(zf_bReadZBendPair(member->GetBendID(), pair));
        EXPECT_EQ(pair.kind, 1);
        EXPECT_EQ(pair.id, 7);
        EXPECT_EQ(pair.faceTag, c->GetBendID().GetTag()); // the last member visited
        EXPECT_EQ(pair.side, member == a.get() ? 1 : 0);
        EXPECT_EQ(member->GetBendID().IsAttributeExist(nox::kAttrZBendInfo), member == b.get());
    }
    zf_z_bend info;
    ASSERT_TRUE(zf_bReadZBendInfo(b->GetBendID(), info));
    EXPECT_EQ(info.kind, 1);
    EXPECT_EQ(info.id, 7);
    EXPECT_EQ(info.groupId, 3);
    EXPECT_NEAR(info.angle, std::numbers::pi / 2, kTol);
    EXPECT_NEAR(info.innerRadius, 0.002, kTol);
    EXPECT_NEAR(info.deduction, BendAllowance(90) / 1000.0, kTol);
    EXPECT_NEAR(info.zDeduction, 0.0015, kTol);
    EXPECT_NEAR(info.height2, 0.012, kTol);
    EXPECT_STREQ(info.comment, "joggle");
    // Outside Z mode nothing is written.
    a->SetZMode(false);
    EXPECT_FALSE(a->AtSetZBend());
    EXPECT_FALSE(a->AtSetZFPAIRBEND(1));
}

TEST_F(CNoxZBendingTest, ASpecialZBendAnswersBothOfItsBends) {
    auto first = Make<CNoxSPZBending>();
    auto second = Make<CNoxSPZBending>();
    first->SetZBend1Side();
    tagNoxBendData data = ZData(90, kRadius, BendAllowance(90));
    data.angle2 = 135;
    data.innerRadius2 = kRadius;
    data.deduction2 = BendAllowance(135);
    // Alone, a member answers its own side and nothing of the other.
    first->SetBendData(13, 0, data);
    EXPECT_DOUBLE_EQ(data.zDeduction, 0.0);
    EXPECT_NEAR(first->GetBendAngle(), 90, kTol);
    EXPECT_DOUBLE_EQ(first->GetBendAngle2(), 0.0);
    second->SetBendData(13, 0, data);
    EXPECT_DOUBLE_EQ(second->GetBendAngle(), 0.0);
    EXPECT_NEAR(second->GetBendAngle2(), 135, kTol);
    Pair(*first, *second);
    for (CNoxSPZBending* member : {first.get(), second.get()}) {
        EXPECT_TRUE(member->IsSpecialZBend());
        EXPECT_NEAR(member->GetBendAngle(), 90, kTol);
        EXPECT_NEAR(member->GetBendAngle2(), 135, kTol);
        EXPECT_NEAR(member->GetDeduction(13, 0), BendAllowance(90), kTol);
        EXPECT_NEAR(member->GetDeduction2(13, 0), BendAllowance(135), kTol);
        EXPECT_DOUBLE_EQ(member->GetZDeduction(1, 0), 0.0);
        EXPECT_EQ(member->GetBendDir(), first->CNoxBend::GetBendDir());
    }
    // The second side changes on the partner only.
    first->SetBendAngle2(120);
    EXPECT_NEAR(second->GetBendAngle2(), 120, kTol);
    EXPECT_NEAR(first->GetBendAngle(), 90, kTol);
    first->SetHasZFZBEND();
    first->SetZBendSeqno(2);
    second->SetZBendSeqno(2);
    ASSERT_TRUE(first->AtSetZBend());
    zf_z_bend info;
    ASSERT_TRUE(zf_bReadZBendInfo(first->GetBendID(), info));
    EXPECT_EQ(info.kind, 2);
    EXPECT_NEAR(info.angle2, 120 * std::numbers::pi / 180, kTol);
    EXPECT_DOUBLE_EQ(info.zDeduction, 0.0);
    zf_zbend_pair pair;
    ASSERT_TRUE(zf_bReadZBendPair(second->GetBendID(), pair));
    EXPECT_EQ(pair.kind, 2);
    // Divided, the records are no special Z-bend any more and answer nothing.
    std::vector<CNoxBend*> out;
    ASSERT_TRUE(first->DivideZBendPair(out));
    EXPECT_FALSE(first->IsSpecialZBend());
    EXPECT_DOUBLE_EQ(first->GetBendAngle(), 0.0);
    EXPECT_DOUBLE_EQ(first->GetDeduction2(13, 0), 0.0);
    EXPECT_EQ(first->GetBendDir(), -1);
}

TEST_F(CNoxZBendingTest, AConeDividedBendKeepsItsOwnValuesUnlessDivided) {
    CNoxConeDivBending own(false);
    own.SetThickness(kThickness);
    own.SetMaterialName(kMaterial);
    own.SetDeduction(1, 0, 2.5);
    EXPECT_DOUBLE_EQ(own.GetDeduction(13, 1), 2.5);
    EXPECT_DOUBLE_EQ(own.GetDispDeduction(), 2.5);
    own.SetBendType(6);
    EXPECT_EQ(own.GetBendType(), 6);
    zf_battribute attribute;
    own.GetZFBATTRIBUTE(attribute);
    EXPECT_EQ(attribute.bendKind, 5);
    EXPECT_DOUBLE_EQ(attribute.deduction, 2.5);
    EXPECT_TRUE(own.IsConeFRDivideBend());
    EXPECT_FALSE(own.IsZBend());
    EXPECT_FALSE(own.IsSpecialZBend());

    CNoxConeDivBending divided;
    CNoxBend plain;
    for (CNoxBend* bend : {static_cast<CNoxBend*>(&divided), &plain}) {
        bend->SetThickness(kThickness);
        bend->SetMaterialName(kMaterial);
        bend->SetBendAngle(90);
        bend->SetInnerRadius(kRadius);
        bend->SetDeduction(1, 0, 3.0);
        bend->SetBendType(5);
    }
    EXPECT_TRUE(divided.IsConeFRDivideBend());
    EXPECT_DOUBLE_EQ(divided.GetDeduction(13, 0), plain.GetDeduction(13, 0));
    EXPECT_EQ(divided.GetBendType(), plain.GetBendType());
}

// The factory makes the record of what the face carries: a Z-bend group from "ZFPAIR" and "ZFZBINF" (the carrier
// marked, the one-side flag by the pair's side), a cone-divided bend from the argument record's class.
TEST_F(CNoxZBendingTest, TheFactoryMakesTheRecordOfTheFace) {
    const QelFace carrier = NewFace();
    const QelFace member = NewFace();
    zf_z_bend info;
    info.kind = 1;
    info.id = 4;
    info.groupId = 2;
    info.innerRadius = 0.002;
    info.angle = std::numbers::pi / 2;
    info.deduction = BendAllowance(90) / 1000.0;
    info.height1 = 0.01;
    ASSERT_TRUE(zf_bWriteZBendInfo(carrier, info));
    ASSERT_TRUE(zf_bWriteZBendPair(carrier, {1, 4, carrier.GetTag(), 1}));
    ASSERT_TRUE(zf_bWriteZBendPair(member, {1, 4, carrier.GetTag(), 0}));
    const auto argument = [](const QelFace& face, int bendClass) {
        ZJX_UNFOLD_ARGUMENT_SUB_S record;
        record.face = face;
        record.attribute.thickness = 0.002;
        record.attribute.innerRadius = 0.002;
        record.attribute.bendAngle = std::numbers::pi / 2;
        record.attribute.deduction = 0.0036;
        record.attribute.bendKind = bendClass;
        return record;
    };
    CNoxBendFactory factory(kMaterial);
    const std::unique_ptr<CNoxBend> a(factory.CreateBend(argument(carrier, 0), 1, 0));
    const std::unique_ptr<CNoxBend> b(factory.CreateBend(argument(member, 0), 1, 0));
    ASSERT_NE(dynamic_cast<CNoxZBending*>(a.get()), nullptr);
    ASSERT_NE(dynamic_cast<CNoxZBending*>(b.get()), nullptr);
    EXPECT_TRUE(dynamic_cast<CNoxZBending*>(a.get())->IsHasZFZBEND());
    EXPECT_FALSE(dynamic_cast<CNoxZBending*>(b.get())->IsHasZFZBEND());
    EXPECT_TRUE(a->IsZBend1Side());
    EXPECT_FALSE(b->IsZBend1Side());
    for (CNoxBend* z : {a.get(), b.get()}) {
        EXPECT_EQ(z->GetZBendSeqno(), 4);
        EXPECT_EQ(z->GetZBendGroupId(), 2);
        EXPECT_NEAR(z->GetDeduction(13, 0), BendAllowance(90), kTol);
        EXPECT_DOUBLE_EQ(z->GetHeight1(), 10.0);
    }
    const std::unique_ptr<CNoxBend> cone(factory.CreateBend(argument(NewFace(), -5), 1, 0));
    ASSERT_NE(dynamic_cast<CNoxConeDivBending*>(cone.get()), nullptr);
    EXPECT_DOUBLE_EQ(cone->GetDeduction(1, 0), 0.0036); // as it stands
    const std::unique_ptr<CNoxBend> none(factory.CreateBend(argument(NewFace(), 0), 1, 0));
    EXPECT_EQ(none, nullptr);
}

} // namespace
