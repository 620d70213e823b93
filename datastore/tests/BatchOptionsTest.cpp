// The batch options and their older layouts: the reading rules over the one row, the MiniVbx output that is
// always off, the CSV fields that are no columns, full-width texts, and the layouts of older databases.
#include "datastore/core/RecordText.h"
#include "datastore/tables/optn/batch/SJxBatOpt.h"
#include "datastore/tables/optn/batch/SJxBatOptOld.h"
#include "datastore/tests/TableTestSupport.h"

#include <gtest/gtest.h>

#include <cstring>

using zrl::WStr;
using zrl::db::DbFile;
using namespace zrl::db::testing;

namespace {

using BatchOptionsTest = SeededHomeTest;

TEST_F(BatchOptionsTest, NullColumnsFollowTheReadingRulesAndTheFixedFieldsReadTheirValues) {
    Sql(DbFile::Optn, "UPDATE TB_BATOPT SET OutputBrun = NULL, MakeUnfold = NULL, BaseFaceColor = NULL, "
                      "BrunDrive = NULL, OutputMiniVbx = -1, OutputTavrin = 1, OutputDxf = -1;");
    SJxBatOpt options;
    ASSERT_EQ(options.Open(), 1);
    tagSJxBatOpt zeroed{};
    options.GetRecord(zeroed);
    EXPECT_EQ(zeroed.OutputBrun, 0);
    tagSJxBatOpt r{};
    r.OutputBrun = 1;
    r.MakeUnfold = 3;
    r.BaseFaceColor = 5;
    r.OutputCsv = 1;
    ASSERT_TRUE(zrl::db::CopyText(r.BrunDrive, u"old"));
    ASSERT_EQ(options.GetRecord(r), 1);
    EXPECT_EQ(r.OutputBrun, 1) << "NULL flag: the caller's value";
    EXPECT_EQ(r.MakeUnfold, 0);
    EXPECT_EQ(r.BaseFaceColor, 0);
    EXPECT_EQ(WStr(r.BrunDrive), u"");
    EXPECT_EQ(r.OutputMiniVbx, 0) << "always off";
    EXPECT_EQ(r.OutputTavrin, 0) << "a stored 1 is not -1";
    EXPECT_EQ(r.OutputDxf, 1);
    EXPECT_EQ(r.OutputCsv, 0);
    EXPECT_EQ(WStr(r.CsvFolder), zrl::db::kBatchCsvFolder);
    WStr folder;
    EXPECT_EQ(options.EditCsvFolder(u"D:\\elsewhere"), 1);
    EXPECT_EQ(options.GetCsvFolder(folder), 1);
    EXPECT_EQ(folder, zrl::db::kBatchCsvFolder);
}

TEST_F(BatchOptionsTest, EditsStoreFlagsAsMinusOneMiniVbxAsZeroAndFullWidthTexts) {
    {
        SJxBatOpt options;
        ASSERT_EQ(options.Open(), 1);
        EXPECT_EQ(options.EditOutputOverwrite(5), 1);
        EXPECT_EQ(options.EditOutputMiniVbx(1), 1);
        EXPECT_EQ(options.EditProductName(WStr(100, u'p')), 1);
        EXPECT_EQ(options.EditTargetFolder9(WStr(510, u'f')), 1);
        EXPECT_EQ(options.EditOutputCommentStr(WStr(50, u'c')), 1);
        EXPECT_EQ(options.EditOutputCommentStr(WStr(51, u'c')), 0) << "the column holds 50 characters";
        EXPECT_EQ(options.EditProductName(WStr(101, u'p')), 0);
        ASSERT_EQ(options.Commit(), 1);
    }
    const auto stored = [&](const std::string& column) {
        return QueryRows(FileOf(DbFile::Optn), "SELECT " + column + " FROM TB_BATOPT");
    };
    EXPECT_EQ(stored("OutputOverwrite"), "-1\n");
    EXPECT_EQ(stored("OutputMiniVbx"), "0\n");
    SJxBatOpt options;
    ASSERT_EQ(options.Open(), 1);
    tagSJxBatOpt r{};
    options.GetRecord(r);
    EXPECT_EQ(r.OutputOverwrite, 1);
    EXPECT_EQ(WStr(r.ProductName), WStr(100, u'p'));
    EXPECT_EQ(WStr(r.TargetFolder9), WStr(510, u'f'));
    EXPECT_EQ(WStr(r.OutputCommentStr), WStr(50, u'c'));

    // A record read and written back changes nothing.
    const std::string before = stored("*");
    EXPECT_EQ(options.EditRecord(r), 1);
    ASSERT_EQ(options.Commit(), 1);
    EXPECT_EQ(stored("*"), before);
}

TEST_F(BatchOptionsTest, OlderLayoutsReadTheirLeadingColumnsOfOneRow) {
    Sql(DbFile::Optn, "UPDATE TB_BATOPT SET MakeUnfold = 1, ProductName = 'P', CheckThickness = -1, "
                      "OutputMiniVbx = -1, BTOoutput_comment_str = 'c';");
    tagSJxBatOpt_v12 r12{};
    tagSJxBatOpt_v13 r13{};
    tagSJxBatOpt_v14 r14{};
    SJxBatOpt_v12 v12;
    SJxBatOpt_v13 v13;
    SJxBatOpt_v14 v14;
    ASSERT_EQ(v12.Open(), 1);
    ASSERT_EQ(v13.Open(), 1);
    ASSERT_EQ(v14.Open(), 1);
    v12.GetRecord(r12);
    v13.GetRecord(r13);
    v14.GetRecord(r14);
    EXPECT_EQ(r12.MakeUnfold, 1);
    EXPECT_EQ(WStr(r12.ProductName), u"P");
    EXPECT_EQ(r12.OutputMiniVbx, 0);
    EXPECT_EQ(r13.CheckThickness, 1);
    EXPECT_EQ(r14.CheckThickness, 1);
    EXPECT_EQ(std::memcmp(&r13, &r14, sizeof r13), 0) << "the same 71 columns";
    EXPECT_EQ(r14.OutputCsv, 0);
    EXPECT_EQ(WStr(r14.CsvFolder), zrl::db::kBatchCsvFolder);

    // A table of an older database that ends at column 65.
    std::string drop;
    for (const char* c : {"BTOoutput_comment_str", "BTOoutput_comment_vbx", "CheckThickness", "OutputTifFolder",
                          "OutputTifDraw", "OutputTifPart", "OutputTif", "OutputImage"})
        drop += std::string("ALTER TABLE TB_BATOPT DROP COLUMN ") + c + ";";
    Sql(DbFile::Optn, drop);
    SJxBatOpt_v12 old;
    ASSERT_EQ(old.Open(), 1);
    tagSJxBatOpt_v12 read{};
    old.GetRecord(read);
    EXPECT_EQ(WStr(read.ProductName), u"P");
    EXPECT_EQ(SJxBatOpt_v13().Open(), 0) << "the layout needs its 71 columns";
}

} // namespace
