// The bend record: deductions in and out of every convention with the rounding of the displayed value stored
// back, the encoded fields, the bend attribute it exports, and its pairing state.
#include "nox/unfold/bends/CNoxBend.h"

#include "nox/unfold/tests/UnfoldTestSupport.h"
#include "platform/basekit/CLengthEdit.h"
#include "platform/basekit/LengthFormat.h"

#include <cstring>

namespace {

using namespace nox::testing;

constexpr double kTol = 1e-9;

class CNoxBendTest : public UnfoldTest {
protected:
    // A bend of the acceptance part at the included angle, its deduction given as the bend allowance.
    static std::unique_ptr<CNoxBend> MakeBend(double angle, int displayKind, int displaySide) {
        auto bend = std::make_unique<CNoxBend>();
        bend->SetThickness(kThickness);
        bend->SetDispDeductionSize(displayKind);
        bend->SetDispDeductionSide(displaySide);
        tagNoxBendData data{};
        data.angle = angle;
        data.innerRadius = kRadius;
        data.deduction = BendAllowance(angle);
        bend->SetBendData(13, 0, data);
        return bend;
    }
};

TEST_F(CNoxBendTest, TheDisplayedDeductionIsRoundedAndStoredBack) {
    struct Case {
        double angle;
        int kind, side;
        double shown;   // rounded to 4 places
        double storage; // the bend allowance that follows from the rounded value
    };
    const Case cases[] = {
        {90, 1, 0, 3.6018, 8.0 - 3.6018},
        {90, 11, 0, 0.3982, 4.0 + 0.3982},
        {135, 1, 0, 1.1146, 2.199114858 - (1.1146 - 1.114593641)},
        {90, 1, 1, 1.8009, 8.0 - 2 * 1.8009},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.angle) + " shown as " + std::to_string(c.kind));
        const auto bend = MakeBend(c.angle, c.kind, c.side);
        EXPECT_NEAR(bend->GetDeduction(13, 0), BendAllowance(c.angle), kTol);
        EXPECT_TRUE(bend->RoundOffDeduction(4));
        EXPECT_NEAR(bend->GetDispDeduction(), c.shown, kTol);
        EXPECT_NEAR(bend->GetDispDeduciton(), c.shown, kTol);
        EXPECT_NEAR(bend->GetDeduction(c.kind, c.side), c.shown, kTol);
        EXPECT_NEAR(bend->GetDeduction(13, 0), c.storage, 1e-8);
        EXPECT_NEAR(bend->GetBendAngle(), c.angle, kTol);
        EXPECT_DOUBLE_EQ(bend->GetInnerRadius(), kRadius);
    }
}

TEST_F(CNoxBendTest, TheDisplayedDeductionFollowsAnInchUnit) {
    basekit::SetLengthUnitSource([] { return basekit::kUnitInch; });
    auto bend = std::make_unique<CNoxBend>();
    bend->SetThickness(kThickness);
    bend->SetDispDeductionSize(13);
    tagNoxBendData data{};
    data.angle = 90;
    data.innerRadius = kRadius;
    data.deduction = 1.0;
    bend->SetBendData(13, 0, data);
    EXPECT_NEAR(bend->GetDispDeduction(2), 1.016, kTol);
    basekit::SetLengthUnitSource({});
    EXPECT_NEAR(bend->GetDispDeduction(2), 1.0, kTol);
}

TEST_F(CNoxBendTest, EncodedFieldsReadBackAsTheirRulesSay) {
    struct Case {
        int set, read;
    };
    CNoxBend bend;
    for (const Case& c : {Case{1, 1}, Case{4, 4}, Case{5, 5}, Case{-5, -5}, Case{-3, 3}, Case{0, 1}, Case{7, 1}}) {
        SCOPED_TRACE(c.set);
        bend.SetBendType(c.set);
        EXPECT_EQ(bend.GetBendType(), c.read);
    }
    for (const Case& c : {Case{1, 1}, Case{0, 2}, Case{2, 2}, Case{-1, 2}}) {
        SCOPED_TRACE(c.set);
        bend.SetBendDir(c.set);
        EXPECT_EQ(bend.GetBendDir(), c.read);
    }
}

TEST_F(CNoxBendTest, TheBendAttributeCarriesTheRecordInMillimetres) {
    auto bend = MakeBend(90, 1, 0);
    bend->SetTyp(2);
    bend->SetLP1(11);
    bend->SetLP2(12);
    bend->SetPnt({1.0, 2.0, 3.0});
    bend->SetVWidth(16.0);
    bend->SetBendCount(3);
    bend->SetBendType(4);
    bend->SetBendDir(2);
    bend->SetBendGroupId(9);
    bend->SetEntityName(u"row A");
    bend->SetComment(u"K 0.4");
    zf_battribute attribute;
    bend->GetZFBATTRIBUTE(attribute);
    EXPECT_EQ(attribute.bendType, 2);
    EXPECT_EQ(attribute.loop1, 11);
    EXPECT_EQ(attribute.loop2, 12);
    EXPECT_DOUBLE_EQ(attribute.thickness, kThickness);
    EXPECT_NEAR(attribute.deduction, BendAllowance(90), kTol);
    EXPECT_DOUBLE_EQ(attribute.innerRadius, kRadius);
    EXPECT_NEAR(attribute.bendAngle, std::numbers::pi / 2, kTol);
    EXPECT_DOUBLE_EQ(attribute.vWidth, 16.0);
    EXPECT_EQ(attribute.position, QelPosition(1, 2, 3));
    EXPECT_EQ(attribute.bendKind, 3);
    EXPECT_EQ(attribute.bendCount, 3);
    EXPECT_EQ(attribute.bendDirection, 1);
    EXPECT_EQ(attribute.bendGroupId, 9);
    EXPECT_STREQ(attribute.entityName, "row A");
    EXPECT_STREQ(attribute.comment, "K 0.4");
    zf_bConvertAttrToMetre(attribute);
    EXPECT_DOUBLE_EQ(attribute.thickness, 0.002);
    EXPECT_DOUBLE_EQ(attribute.vWidth, 0.016);
    EXPECT_NEAR(attribute.bendAngle, std::numbers::pi / 2, kTol);

    tagNoxBendData data{};
    bend->GetBendData(11, 0, data);
    EXPECT_NEAR(data.deduction, 0.398229715, kTol);
    EXPECT_EQ(data.bendDir, 2);
    EXPECT_EQ(data.bendType, 4);
    EXPECT_EQ(std::u16string(data.entityName), u"row A");
}

TEST_F(CNoxBendTest, PartnersAreListedAsAddedAndTheSameFaceIsTheSameBend) {
    const QelBody sheet = PolygonSheet({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
    CNoxBend a;
    CNoxBend b;
    a.SetBendID(FacesOf(sheet)[0]);
    b.SetBendID(FacesOf(sheet)[0]);
    b.SetBendAngle(45);
    EXPECT_TRUE(a.IsSameBend(&b));
    EXPECT_FALSE(a.IsZBendPaired());
    a.SetZBendPair(&b);
    a.SetZBendPair(&b);
    std::vector<CNoxBend*> partners{&a};
    EXPECT_EQ(a.GetZBendPair(partners), 2);
    EXPECT_EQ(partners, (std::vector<CNoxBend*>{&b, &b}));
    EXPECT_EQ(a.GetConeDivideCount(), 2);
    EXPECT_TRUE(a.IsZBendPaired());
    a.SetZBend1Side();
    a.SetZBendSeqno(4);
    a.InitZBendPair();
    EXPECT_FALSE(a.IsZBendPaired());
    EXPECT_FALSE(a.IsZBend1Side());
    EXPECT_EQ(a.GetZBendSeqno(), 0);
    EXPECT_FALSE(a.CheckZBendPair(&b));
    EXPECT_FALSE(a.IsZBend());
    EXPECT_FALSE(a.IsSpecialZBend());
}

} // namespace
