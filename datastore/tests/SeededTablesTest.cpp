// The tables of a first run: every table class opens its delivered table on a row, and the bend data of a
// raw material comes back as the model core asks for it.
#include "datastore/tables/form/SJxFrmStd.h"
#include "datastore/tables/form/SJxUseDsn.h"
#include "datastore/tables/form/SJxUseLrn.h"
#include "datastore/tables/form/SJxUseMnf.h"
#include "datastore/tables/form/SJxUseStf.h"
#include "datastore/tables/matr/MaterialSeed.h"
#include "datastore/tables/matr/SJxBndDat.h"
#include "datastore/tables/matr/SJxRawMst.h"
#include "datastore/tables/matr/SJxRawTrn.h"
#include "datastore/tables/optn/analysis/SJxFhlAnl.h"
#include "datastore/tables/optn/analysis/SJxFmcSet.h"
#include "datastore/tables/optn/analysis/SJxFrmSep.h"
#include "datastore/tables/optn/analysis/SJxShpAnl.h"
#include "datastore/tables/optn/analysis/SJxSmlSld.h"
#include "datastore/tables/optn/batch/SJxBatOpt.h"
#include "datastore/tables/optn/batch/SJxBatPst.h"
#include "datastore/tables/optn/drawing/SJxAutDim.h"
#include "datastore/tables/optn/drawing/SJxDspLay.h"
#include "datastore/tables/optn/drawing/SJxMakDrw.h"
#include "datastore/tables/optn/drawing/SJxSrvPac.h"
#include "datastore/tables/optn/image/SJxCrtImg.h"
#include "datastore/tables/optn/image/SJxCrtPly.h"
#include "datastore/tables/optn/output/SJxProCom.h"
#include "datastore/tables/optn/steel/SJxStsCdt.h"
#include "datastore/tables/optn/steel/SJxStsDrw.h"
#include "datastore/tables/optn/steel/SJxStsGrp.h"
#include "datastore/tables/optn/steel/SJxStsOut.h"
#include "datastore/tables/optn/steel/SJxStsSbk.h"
#include "datastore/tables/optn/steel/SJxStsSys.h"
#include "datastore/tables/optn/steel/SJxStsViw.h"
#include "datastore/tables/optn/system/SJxDefAtt.h"
#include "datastore/tables/optn/system/SJxOptSys.h"
#include "datastore/tables/optn/system/SJxParam.h"
#include "datastore/tables/optn/system/SJxRedVbx.h"
#include "datastore/tables/optn/system/SJxRefRaw.h"
#include "datastore/tables/optn/unfold/SJxBndEdt.h"
#include "datastore/tables/optn/unfold/SJxPstAtd.h"
#include "datastore/tables/optn/unfold/SJxRelHol.h"
#include "datastore/tables/optn/unfold/SJxUnfCon.h"
#include "datastore/tables/optn/variation/SJxPrmOpt.h"
#include "datastore/tables/optn/variation/SJxPrmTrc.h"
#include "datastore/tests/TableTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

using zrl::WStr;
using namespace zrl::db::testing;

namespace {

using SeededTablesTest = SeededHomeTest;

// A new object of the class, opened without arguments (or with both switches of a grouped table).
template <class Table> std::unique_ptr<SJxDbBase> Opened(LONG32& result) {
    auto table = std::make_unique<Table>();
    result = table->Open();
    return table;
}
template <class Table> std::unique_ptr<SJxDbBase> OpenedByGroupAndMaterial(LONG32& result) {
    auto table = std::make_unique<Table>();
    result = table->Open(1, 1);
    return table;
}

TEST_F(SeededTablesTest, EveryTableClassOpensItsDeliveredTableOnARow) {
    struct Case {
        const char* name;
        std::unique_ptr<SJxDbBase> (*open)(LONG32&);
    };
    const Case cases[] = {
        {"SJxRefRaw", &Opened<SJxRefRaw>},
        {"SJxUnfCon", &Opened<SJxUnfCon>},
        {"SJxFhlAnl", &Opened<SJxFhlAnl>},
        {"SJxShpAnl", &Opened<SJxShpAnl>},
        {"SJxSmlSld", &Opened<SJxSmlSld>},
        {"SJxDefAtt", &Opened<SJxDefAtt>},
        {"SJxFrmSep", &Opened<SJxFrmSep>},
        {"SJxFmcSet", &Opened<SJxFmcSet>},
        {"SJxBndEdt", &Opened<SJxBndEdt>},
        {"SJxParam", &Opened<SJxParam>},
        {"SJxPstAtd", &Opened<SJxPstAtd>},
        {"SJxRelHol", &OpenedByGroupAndMaterial<SJxRelHol>},
        {"SJxRedVbx", &Opened<SJxRedVbx>},
        {"SJxOptSys", &Opened<SJxOptSys>},
        {"SJxRawMst", &Opened<SJxRawMst>},
        {"SJxRawTrn", &Opened<SJxRawTrn>},
        {"SJxBndDat", &OpenedByGroupAndMaterial<SJxBndDat>},
        {"SJxUseDsn", &Opened<SJxUseDsn>},
        {"SJxUseLrn", &Opened<SJxUseLrn>},
        {"SJxUseMnf", &Opened<SJxUseMnf>},
        {"SJxUseStf", &Opened<SJxUseStf>},
        {"SJxFrmStd", &OpenedByGroupAndMaterial<SJxFrmStd>},
        {"SJxBatOpt", &Opened<SJxBatOpt>},
        {"SJxBatPst", &Opened<SJxBatPst>},
        {"SJxAutDim", &Opened<SJxAutDim>},
        {"SJxDspLay", &Opened<SJxDspLay>},
        {"SJxMakDrw", &Opened<SJxMakDrw>},
        {"SJxSrvPac", &Opened<SJxSrvPac>},
        {"SJxCrtImg", &Opened<SJxCrtImg>},
        {"SJxCrtPly", &Opened<SJxCrtPly>},
        {"SJxProCom", &Opened<SJxProCom>},
        {"SJxStsCdt", &Opened<SJxStsCdt>},
        {"SJxStsDrw", &Opened<SJxStsDrw>},
        {"SJxStsGrp", &Opened<SJxStsGrp>},
        {"SJxStsOut", &Opened<SJxStsOut>},
        {"SJxStsSbk", &Opened<SJxStsSbk>},
        {"SJxStsSys", &Opened<SJxStsSys>},
        {"SJxStsViw", &Opened<SJxStsViw>},
        {"SJxPrmOpt", &Opened<SJxPrmOpt>},
        {"SJxPrmTrc", &Opened<SJxPrmTrc>},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LONG32 result = 0;
        const auto table = c.open(result);
        EXPECT_EQ(result, 1);
        EXPECT_GE(table->GetRecordCount(), 1);
    }
    EXPECT_EQ(Boxes(), 0u) << "nothing is missing on a first run";
}

TEST_F(SeededTablesTest, TheDeliveredGroupsAreTheCurrentGroupsOfEveryGroupedTable) {
    // With the delivered rows the creation places of the grouped tables are the default group.
    SJxUseLrn learning;
    WStr name;
    ASSERT_EQ(learning.GetRefAnalyzeName(name), 1);
    EXPECT_EQ(name, u"Zizade");
    SJxUseStf features;
    ASSERT_EQ(features.GetRefGroupName(name), 1);
    EXPECT_EQ(name, u"Zizade");
    SJxFrmStd tools;
    ASSERT_EQ(tools.Open(1, 1), 1);
    EXPECT_EQ(tools.GetActiveCreatePlace(), u"Zizade");
    SJxBndDat bends;
    ASSERT_EQ(bends.Open(0, 1), 1);
    bends.GetCreatePlace(name);
    EXPECT_EQ(name, u"Zizade");
}

// The model core's request: the bend data of the current raw material, counted and walked in order.
TEST_F(SeededTablesTest, BendDataOfOneRawMaterialComeBackInOrderFromTheDeliveredFiles) {
    SJxBndDat bends;
    bends.SetCurrentRawName(u"SPCC1.0");
    ASSERT_EQ(bends.Open(1, 1), 1);
    ASSERT_EQ(bends.GetRecordCount(), 46);

    // The hem row (angle 0) first, then the angles of the air bend ascending: 1 degree apart from 30, 2 from
    // 40, 2.5 from 50, 5 from 70 to 175; every row at the radius of the 8 mm die.
    std::vector<double> expectedAngles{0};
    for (double a = 30; a < 40; a += 1)
        expectedAngles.push_back(a);
    for (double a = 40; a < 50; a += 2)
        expectedAngles.push_back(a);
    for (double a = 50; a < 70; a += 2.5)
        expectedAngles.push_back(a);
    for (double a = 70; a <= 175; a += 5)
        expectedAngles.push_back(a);
    ASSERT_EQ(expectedAngles.size(), 46u);
    std::size_t row = 0;
    for (bends.MoveFirst(); !bends.IsEOF(); bends.MoveNext(), ++row) {
        ASSERT_LT(row, expectedAngles.size());
        tagSJxBndDat r{};
        ASSERT_EQ(bends.GetRecord(r), 1);
        WStr raw;
        bends.GetRawName(raw);
        EXPECT_EQ(raw, u"SPCC1.0");
        EXPECT_DOUBLE_EQ(r.IR, 1.3);
        EXPECT_DOUBLE_EQ(r.VSize, 8.0);
        EXPECT_DOUBLE_EQ(r.BndAngle, expectedAngles[row]);
        EXPECT_EQ(r.AutoCalc, 0);
        EXPECT_EQ(r.InOut, 0);
        EXPECT_EQ(r.StrchSide, 0);
    }
    EXPECT_EQ(row, expectedAngles.size());
}

// The delivered deductions follow the K-factor model: outside mould lines, the whole bend.
TEST_F(SeededTablesTest, DeliveredDeductionsFollowTheKFactorModel) {
    constexpr double kTolerance = 1e-9;
    struct Case {
        const char16_t* raw;
        double angle;
        double thickness, radius, k; // the values of seed/README.md; the hem is folded flat (radius 0)
        double storedRadius;         // the die's radius, the hem's record too
    };
    const Case cases[] = {
        {u"SPCC1.0", 90, 1.0, 1.3, 0.43, 1.3}, {u"SPCC1.0", 135, 1.0, 1.3, 0.43, 1.3},
        {u"SPCC2.0", 90, 2.0, 2.6, 0.43, 2.6}, {u"SPCC1.6", 90, 1.6, 2.1, 0.43, 2.1},
        {u"SUS1.5", 90, 1.5, 2.5, 0.45, 2.5},  {u"AL3.0", 120, 3.0, 3.4, 0.40, 3.4},
        {u"SPCC1.0", 0, 1.0, 0.0, 0.38, 1.3},  {u"AL1.0", 0, 1.0, 0.0, 0.33, 1.1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Narrow(c.raw) + " at " + std::to_string(c.angle));
        const double phi = (180.0 - c.angle) * std::numbers::pi / 180.0;
        const double outside = c.angle == 0 ? c.radius + c.thickness : (c.radius + c.thickness) * std::tan(phi / 2);
        const double expected = 2 * outside - phi * (c.radius + c.k * c.thickness);

        SJxBndDat bends;
        tagSJxBndDat criteria{};
        criteria.BndAngle = criteria.BndAngleTo = c.angle;
        criteria.SearchBndAngle = 1;
        ASSERT_EQ(bends.Open(criteria, WStr(c.raw)), 1);
        ASSERT_EQ(bends.GetRecordCount(), 1);
        double ir = 0, deduction = 0;
        bends.GetIR(ir);
        bends.GetStrchSize(deduction);
        EXPECT_NEAR(ir, c.storedRadius, kTolerance);
        EXPECT_NEAR(deduction, expected, kTolerance);
    }
}

} // namespace
