// The drawing option tables: the automatic dimension options with the hole fields that are no columns and
// the older layouts of the table, the drawing-tool options and the hole-dimension options.
#include "datastore/core/RecordText.h"
#include "datastore/tables/optn/drawing/SJxAutDim.h"
#include "datastore/tables/optn/drawing/SJxAutDimOld.h"
#include "datastore/tables/optn/drawing/SJxMakDrw.h"
#include "datastore/tables/optn/drawing/SJxSrvPac.h"
#include "datastore/tests/TableTestSupport.h"

#include <gtest/gtest.h>

using zrl::WStr;
using zrl::db::DbFile;
using namespace zrl::db::testing;

namespace {

using DrawingOptionsTest = SeededHomeTest;

TEST_F(DrawingOptionsTest, AutomaticDimensionsKeepTheirCodesAndTheHoleFieldsReadZero) {
    Sql(DbFile::Optn, "UPDATE TB_AUTDIM SET Comment = NULL, DimensionType = NULL, SlantFlangeDimType = NULL;");
    {
        SJxAutDim options;
        ASSERT_EQ(options.Open(), 1);
        tagSJxAutDim r{};
        r.Comment = 1;
        r.DimensionType = 2;
        r.SlantFlangeDimType = 2;
        r.HoleDimension = r.HoleAbsCoord = 1;
        r.HoleBasePosition = r.HoleHorizontalDim = 2;
        options.GetRecord(r);
        EXPECT_EQ(r.Comment, 1) << "NULL flag: unchanged";
        EXPECT_EQ(r.DimensionType, 0);
        EXPECT_EQ(r.SlantFlangeDimType, 0);
        EXPECT_EQ(r.HoleDimension + r.HoleAbsCoord + r.HoleBasePosition + r.HoleHorizontalDim, 0);

        r.DimensionType = 3;
        r.SlantFlangeDimType = 2;
        r.Comment = 5;
        r.HoleDimension = 1;
        EXPECT_EQ(options.EditRecord(r), 1);
        ASSERT_EQ(options.Commit(), 1);
    }
    EXPECT_EQ(QueryRows(FileOf(DbFile::Optn), "SELECT Comment, DimensionType, SlantFlangeDimType FROM TB_AUTDIM"),
              "-1|3|2\n");
    EXPECT_EQ(QueryRows(FileOf(DbFile::Optn), "SELECT * FROM TB_SRVPAC"),
              "0|0|0|0|0|C:\\Program Files\\Zorlent\\Database\\CsvFile\n")
        << "the hole fields of the options do not reach the hole-dimension table";
}

TEST_F(DrawingOptionsTest, OlderLayoutsReadTheirColumnsAndVersionElevenTakesTheSlantTypeFromColumn27) {
    Sql(DbFile::Optn, "UPDATE TB_AUTDIM SET PartPosX = 7, SlantFlangeDimType = 1, BendLinesDimension = -1, "
                      "ATDinsert_true_dim_view = -1;");
    tagSJxAutDim_v12 r12{};
    SJxAutDim_v12 v12;
    ASSERT_EQ(v12.Open(), 1);
    v12.GetRecord(r12);
    EXPECT_EQ(r12.PartPosX, 7);
    EXPECT_EQ(r12.SlantFlangeDimType, 1);
    tagSJxAutDim_v14 r14{};
    r14.HoleDimension = 1;
    SJxAutDim_v14 v14;
    ASSERT_EQ(v14.Open(), 1);
    v14.GetRecord(r14);
    EXPECT_EQ(r14.BendLinesDimension, 1);
    EXPECT_EQ(r14.HoleDimension, 0);

    // A table of version 11: 27 columns, the slant-flange type in the last.
    Sql(DbFile::Optn, "ALTER TABLE TB_AUTDIM DROP COLUMN ATDinsert_true_dim_view;"
                      "UPDATE TB_AUTDIM SET SlantFlangeDimType = 0, BendLinesDimension = 2;");
    SJxAutDim_v11 v11;
    ASSERT_EQ(v11.Open(), 1);
    tagSJxAutDim r{};
    r.BendLinesDimension = 9;
    r.InsertTrueDimView = 9;
    v11.GetRecord(r);
    EXPECT_EQ(r.SlantFlangeDimType, 2);
    EXPECT_EQ(r.PartPosX, 7);
    EXPECT_EQ(r.BendLinesDimension, 9);
    EXPECT_EQ(r.InsertTrueDimView, 9);
    EXPECT_EQ(SJxAutDim().Open(), 0) << "the current layout needs its 28 columns";
}

TEST_F(DrawingOptionsTest, DrawingToolsKeepTheirTypesCountsAndUnusedColumns) {
    Sql(DbFile::Optn, "UPDATE TB_MAKDRW SET CornerrR = NULL, SetDimension = NULL, ManageName = NULL;");
    {
        SJxMakDrw tools;
        ASSERT_EQ(tools.Open(), 1);
        tagSJxMakDrw r{};
        r.CornerrR = 3.0;
        r.SetDimension = 1;
        ASSERT_TRUE(zrl::db::CopyText(r.ManageName, u"x"));
        tools.GetRecord(r);
        EXPECT_EQ(r.CornerrR, 0.0);
        EXPECT_EQ(r.SetDimension, 1);
        EXPECT_EQ(WStr(r.ManageName), u"");
        ASSERT_EQ(tools.EditManageName(WStr(100, u'm')), 1);
        ASSERT_EQ(tools.EditReverse(3), 1);
        ASSERT_EQ(tools.Commit(), 1);
    }
    {
        // Saving the pages: the record loaded again, columns 1 to 67 overwritten, the rest as it was.
        SJxMakDrw tools;
        ASSERT_EQ(tools.Open(), 1);
        tagSJxMakDrw r{};
        tools.GetRecord(r);
        r.NotchType = 6;
        r.HoleType = 6;
        r.LaaNX = 12;
        r.BhcN = 36;
        r.SetDimension = 7;
        EXPECT_EQ(tools.EditRecord(r), 1);
        ASSERT_EQ(tools.Commit(), 1);
    }
    SJxMakDrw tools;
    ASSERT_EQ(tools.Open(), 1);
    tagSJxMakDrw r{};
    tools.GetRecord(r);
    EXPECT_EQ(r.NotchType, 6);
    EXPECT_EQ(r.HoleType, 6);
    EXPECT_EQ(r.LaaNX, 12);
    EXPECT_EQ(r.BhcN, 36);
    EXPECT_EQ(r.SetDimension, 1);
    EXPECT_EQ(r.Reverse, 3);
    EXPECT_EQ(WStr(r.ManageName), WStr(100, u'm'));
    EXPECT_EQ(QueryRows(FileOf(DbFile::Optn), "SELECT SetDimension FROM TB_MAKDRW"), "-1\n");
}

TEST_F(DrawingOptionsTest, HoleDimensionRowAndANullFolder) {
    Sql(DbFile::Optn, "UPDATE TB_SRVPAC SET BTOcsv_folder = NULL;");
    SJxSrvPac options;
    ASSERT_EQ(options.Open(), 1);
    EXPECT_EQ(options.GetRecordCount(), 1);
    WStr folder = u"x";
    options.GetCsvFolder(folder);
    EXPECT_EQ(folder, u"");
}

} // namespace
