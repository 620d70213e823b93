// An options database made before the batch, drawing, image, variation and steel settings tables existed:
// `zorlent setup` adds them with their delivered rows, extends the batch options of layout 14 by its two
// comment columns, and keeps every row the file held.
#include "datastore/core/DataStoreSetup.h"
#include "datastore/tables/optn/batch/SJxBatOpt.h"
#include "datastore/tables/optn/drawing/SJxDspLay.h"
#include "datastore/tables/optn/steel/SJxStsViw.h"
#include "datastore/tests/TableTestSupport.h"

#include <gtest/gtest.h>

using zrl::WStr;
using zrl::db::DbFile;
using namespace zrl::db::testing;

namespace {

using OptionTablesUpgradeTest = SeededHomeTest;

// The tables an options database of the previous schema lacks altogether.
const char* const kNewTables[] = {"TB_DSPLAY", "TB_AUTDIM", "TB_MAKDRW", "TB_SRVPAC", "TB_CRTIMG",
                                  "TB_CRTPLY", "TB_PROCOM", "TB_PRMOPT", "TB_PRMTRC", "TB_BATPST",
                                  "TB_STSCDT", "TB_STSSBK", "TB_STSOUT", "TB_STSDRW", "TB_STSVIW",
                                  "TB_STSGRP", "TB_STSSYS", "TB_ZQDRIV", "TB_ZQDDEF"};

TEST_F(OptionTablesUpgradeTest, SetupAddsTheNewTablesWithTheirRowsAndKeepsEveryExistingRow) {
    std::string old;
    for (const char* table : kNewTables)
        old += std::string("DROP TABLE ") + table + ";";
    old += "ALTER TABLE TB_BATOPT DROP COLUMN BTOoutput_comment_str;"
           "ALTER TABLE TB_BATOPT DROP COLUMN BTOoutput_comment_vbx;"
           "UPDATE TB_BATOPT SET MakeUnfold = 1, ProductName = 'kept', OutputDxf = -1;"
           "INSERT INTO TB_PRTNAM VALUES (1, 1, 'A', 'B');";
    Sql(DbFile::Optn, old);
    const std::string batchBefore = QueryRows(FileOf(DbFile::Optn), "SELECT MakeUnfold, ProductName, OutputDxf "
                                                                    "FROM TB_BATOPT");
    ASSERT_EQ(batchBefore, "1|kept|-1\n");
    EXPECT_EQ(SJxBatOpt().Open(), 0) << "the current layout needs the comment columns";

    const DataStoreSetupResult result = RunDataStoreSetup();
    EXPECT_FALSE(result.damaged || result.failed) << Narrow(result.problems);
    for (const char* table : kNewTables) {
        SCOPED_TRACE(table);
        EXPECT_NE(result.report.find(u"table " + zrl::text::FromUtf8(table)), WStr::npos);
    }
    EXPECT_EQ(QueryRows(FileOf(DbFile::Optn), "SELECT MakeUnfold, ProductName, OutputDxf FROM TB_BATOPT"), batchBefore);
    EXPECT_EQ(QueryRows(FileOf(DbFile::Optn), "SELECT BTOoutput_comment_vbx, BTOoutput_comment_str FROM TB_BATOPT"),
              "0|\n");
    EXPECT_EQ(QueryRows(FileOf(DbFile::Optn), "SELECT * FROM TB_PRTNAM"), "1|1|A|B\n");

    SJxBatOpt batch;
    ASSERT_EQ(batch.Open(), 1);
    tagSJxBatOpt r{};
    batch.GetRecord(r);
    EXPECT_EQ(WStr(r.ProductName), u"kept");
    SJxDspLay layers;
    EXPECT_EQ(layers.IsExistLayerCategory(22), 1);
    EXPECT_EQ(SJxStsViw().Open(11), 1);

    // A second run finds the file up to date.
    const DataStoreSetupResult again = RunDataStoreSetup();
    EXPECT_EQ(again.report.find(u"Upgraded"), WStr::npos);
}

} // namespace
