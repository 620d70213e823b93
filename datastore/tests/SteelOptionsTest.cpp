// The steel, tube and conductor option tables: the steel analysis output read as the feature hub reads it
// (every table on a row, views 0 to 11 by number), the keyed queries of views and grouping keys, the
// conductor and setback rows and the tube and steel batch options under the reading and writing rules.
#include "datastore/tables/optn/batch/SJxBatPst.h"
#include "datastore/tables/optn/steel/SJxStsCdt.h"
#include "datastore/tables/optn/steel/SJxStsDrw.h"
#include "datastore/tables/optn/steel/SJxStsGrp.h"
#include "datastore/tables/optn/steel/SJxStsOut.h"
#include "datastore/tables/optn/steel/SJxStsSbk.h"
#include "datastore/tables/optn/steel/SJxStsSys.h"
#include "datastore/tables/optn/steel/SJxStsViw.h"
#include "datastore/tests/TableTestSupport.h"

#include <gtest/gtest.h>

using zrl::WStr;
using zrl::db::DbFile;
using namespace zrl::db::testing;

namespace {

using SteelOptionsTest = SeededHomeTest;

TEST_F(SteelOptionsTest, TheDeliveredSettingsReadInOnePassWithTheTwelveViewsByNumber) {
    SqlLog log;
    tagSJxStsOut out{};
    tagSJxStsDrw drawing{};
    tagSJxStsGrp group{};
    tagSJxStsSys system{};
    std::vector<tagSJxStsViw> views;
    {
        SJxStsOut t;
        ASSERT_EQ(t.Open(), 1);
        t.GetRecord(out);
    }
    {
        SJxStsDrw t;
        ASSERT_EQ(t.Open(), 1);
        t.GetRecord(drawing);
    }
    {
        SJxStsGrp t;
        ASSERT_EQ(t.Open(), 1);
        t.GetRecord(group);
        EXPECT_EQ(t.SerchRecord(2), 1);
        EXPECT_EQ(log.Last(), u"SELECT * FROM TB_STSGRP WHERE STGkey_no = 2");
    }
    for (std::int16_t n = 0; n < 12; ++n) {
        SJxStsViw t;
        ASSERT_EQ(t.Open(), 1);
        ASSERT_EQ(t.SerchRecord(n), 1) << n;
        tagSJxStsViw v{};
        t.GetRecord(v);
        EXPECT_EQ(v.ViewNo, n);
        views.push_back(v);
    }
    {
        SJxStsSys t;
        ASSERT_EQ(t.Open(), 1);
        t.GetRecord(system);
    }
    EXPECT_EQ(system.OutputViews, 12);
    EXPECT_EQ(views.size(), 12u);
    EXPECT_EQ(SJxStsViw().Open(12), -1);
    EXPECT_EQ(log.Last(), u"SELECT * FROM TB_STSVIW WHERE STVview_no = 12");
    EXPECT_EQ(Boxes(), 0u);
}

TEST_F(SteelOptionsTest, FlagsNullsAndSignedNumbersOfTheSteelRows) {
    Sql(DbFile::Optn, "UPDATE TB_STSVIW SET STVflip_axis_x = NULL, STVoffset_y = NULL WHERE STVview_no = 3;"
                      "UPDATE TB_STSCDT SET STCsheet_size = NULL, STCbase_position = NULL, STCoutput_csv = NULL;");
    {
        SJxStsViw view;
        ASSERT_EQ(view.Open(3), 1);
        tagSJxStsViw v{};
        v.FlipAxisX = 1;
        v.OffsetY = 5.0;
        view.GetRecord(v);
        EXPECT_EQ(v.FlipAxisX, 1) << "NULL flag: unchanged";
        EXPECT_EQ(v.OffsetY, 0.0);
        EXPECT_EQ(view.EditFlipAxisX(2), 1);
        ASSERT_EQ(view.Commit(), 1);
    }
    EXPECT_EQ(QueryRows(FileOf(DbFile::Optn), "SELECT STVflip_axis_x FROM TB_STSVIW WHERE STVview_no = 3"), "-1\n");
    {
        SJxStsOut out;
        ASSERT_EQ(out.Open(), 1);
        ASSERT_EQ(out.EditONumber(-1), 1);
        ASSERT_EQ(out.Commit(), 1);
    }
    SJxStsOut out;
    ASSERT_EQ(out.Open(), 1);
    std::int16_t number = 0;
    out.GetONumber(number);
    EXPECT_EQ(number, -1);

    SJxStsCdt conductor;
    ASSERT_EQ(conductor.Open(), 1);
    tagSJxStsCdt c{};
    c.SheetSize = c.BasePosition = 4;
    c.OutputCsv = 1;
    conductor.GetRecord(c);
    EXPECT_EQ(c.SheetSize, 0);
    EXPECT_EQ(c.BasePosition, 0);
    EXPECT_EQ(c.OutputCsv, 1);
    EXPECT_EQ(c.UseDefaultTemplate, 1) << "a fresh row takes the host's template";

    {
        SJxStsSbk setback;
        ASSERT_EQ(setback.Open(), 1);
        ASSERT_EQ(setback.EditFlip(7), 1);
        ASSERT_EQ(setback.EditSetbackType(4), 1);
        ASSERT_EQ(setback.EditAngleCompensation(1.25), 1);
        ASSERT_EQ(setback.Commit(), 1);
    }
    SJxStsSbk setback;
    ASSERT_EQ(setback.Open(), 1);
    tagSJxStsSbk s{};
    setback.GetRecord(s);
    EXPECT_EQ(s.Flip, 1);
    EXPECT_EQ(s.SetbackType, 4);
    EXPECT_EQ(s.AngleCompensation, 1.25);
}

TEST_F(SteelOptionsTest, TubeAndSteelBatchOptionsFollowTheRulesAndKeepFullWidthTexts) {
    Sql(DbFile::Optn, "UPDATE TB_BATPST SET OutputVpx = NULL, MakeUnfold = NULL, VpxFolder = NULL;");
    {
        SJxBatPst options;
        ASSERT_EQ(options.Open(), 1);
        tagSJxBatPst r{};
        r.OutputVpx = 1;
        r.MakeUnfold = 2;
        options.GetRecord(r);
        EXPECT_EQ(r.OutputVpx, 1);
        EXPECT_EQ(r.MakeUnfold, 0);
        EXPECT_EQ(WStr(r.VpxFolder), u"");
        EXPECT_EQ(options.EditOutputOverwrite(5), 1);
        EXPECT_EQ(options.EditProductName(WStr(100, u'p')), 1);
        EXPECT_EQ(options.EditTargetFolder9(WStr(510, u'f')), 1);
        EXPECT_EQ(options.EditProductName(WStr(101, u'p')), 0) << "too long: refused, not cut";
        ASSERT_EQ(options.Commit(), 1);
    }
    SJxBatPst options;
    ASSERT_EQ(options.Open(), 1);
    tagSJxBatPst r{};
    options.GetRecord(r);
    EXPECT_EQ(r.OutputOverwrite, 1);
    EXPECT_EQ(WStr(r.ProductName), WStr(100, u'p'));
    EXPECT_EQ(WStr(r.TargetFolder9), WStr(510, u'f'));
    EXPECT_EQ(QueryRows(FileOf(DbFile::Optn), "SELECT OutputOverwrite FROM TB_BATPST"), "-1\n");
}

} // namespace
