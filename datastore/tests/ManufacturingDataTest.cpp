// The manufacturing-data table of the forming-tool database: the up/down search codes, range searches of the
// reals, shape files of process type 12, the orders and the lookups by name.
#include "datastore/core/RecordText.h"
#include "datastore/tables/form/SJxMnfDat.h"
#include "datastore/tests/TableTestSupport.h"

#include <gtest/gtest.h>

#include <fstream>

namespace fs = std::filesystem;
using zrl::WStr;
using zrl::db::CopyText;
using zrl::db::DbFile;
using namespace zrl::db::testing;

namespace {

class ManufacturingDataTest : public SeededHomeTest {
protected:
    void SetUp() override {
        SeededHomeTest::SetUp();
        shapes_ = home_.root() / "holes";
        fs::create_directories(shapes_);
        ASSERT_TRUE(SJxDbBase::SetMnfShapeFolder(shapes_.u16string() + u"/"));
        // The manufacturing group in use is the delivered "Zizade"; one process per up/down code.
        std::string sql;
        for (int apply = 0; apply <= 5; ++apply)
            sql += "INSERT INTO TB_MNFDAT (PRCraw_name, PRCform_name, PRCcall_name, PRCapply, PRCno, PRCtype, "
                   "PRCdim_x, PRCshape_file, PRCcreate_place, PRCchange_mnf_data) VALUES ('SPCC1.0', 'PRESS-01', "
                   "'Press', " +
                   std::to_string(apply) + ", 1, " + (apply == 0 ? "12" : "3") + ", " + std::to_string(2 + apply) +
                   ", 'A.dxf', 'Zizade', " + (apply == 5 ? "-1" : "0") + ");";
        sql += "INSERT INTO TB_MNFDAT (PRCraw_name, PRCform_name, PRCcall_name, PRCapply, PRCno, PRCcreate_place) "
               "VALUES ('All Materials', 'PRESS01', 'Flat press', 0, 2, 'Zizade'), ('AL1.0', 'PUNCH-1', 'Punch', "
               "0, 1, 'Zizade');";
        Sql(DbFile::Form, sql);
    }
    fs::path shapes_;
};

TEST_F(ManufacturingDataTest, UpDownCodesAndRangesSelectTheirRows) {
    struct Case {
        const char* what;
        std::function<void(tagSJxMnfDat&)> fill;
        const char16_t* condition;
        int rows;
    };
    const Case cases[] = {
        {"code 3 is up: up only or both",
         [](tagSJxMnfDat& r) {
             r.Apply = 3;
             r.SearchApply = 1;
         },
         u"(PRCapply = 0 OR PRCapply = 2)", 2},
        {"code 4 is down",
         [](tagSJxMnfDat& r) {
             r.Apply = 4;
             r.SearchApply = 1;
         },
         u"(PRCapply = 1 OR PRCapply = 2)", 2},
        {"code 12 is the error code 5",
         [](tagSJxMnfDat& r) {
             r.Apply = 12;
             r.SearchApply = 1;
         },
         u"PRCapply = 5", 1},
        {"code 13 is up on error",
         [](tagSJxMnfDat& r) {
             r.Apply = 13;
             r.SearchApply = 1;
         },
         u"(PRCapply = 3 OR PRCapply = 5)", 2},
        {"code 1 is itself",
         [](tagSJxMnfDat& r) {
             r.Apply = 1;
             r.SearchApply = 1;
         },
         u"PRCapply = 1", 1},
        {"a code outside the table matches nothing",
         [](tagSJxMnfDat& r) {
             r.Apply = 7;
             r.SearchApply = 1;
         },
         u"PRCapply = 7", 0},
        {"a bound within 0.001 is one value",
         [](tagSJxMnfDat& r) {
             r.DimX = 2.0;
             r.DimXTo = 2.0005;
             r.SearchDimX = 1;
         },
         u"PRCdim_x = 2.000000", 1},
        {"a range",
         [](tagSJxMnfDat& r) {
             r.DimX = 2.0;
             r.DimXTo = 3.0;
             r.SearchDimX = 1;
         },
         u"PRCdim_x BETWEEN 2.000000 AND 3.000000", 2},
        {"a yes is searched as stored",
         [](tagSJxMnfDat& r) {
             r.ChangeMnfData = 1;
             r.SearchChangeMnfData = 1;
         },
         u"PRCchange_mnf_data = -1", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        tagSJxMnfDat criteria{};
        CopyText(criteria.CallName, u"Press");
        criteria.SearchCallName = 1;
        c.fill(criteria);
        SqlLog log;
        SJxMnfDat data;
        const LONG32 opened = data.Open(criteria, 1, 0);
        EXPECT_EQ(opened, c.rows > 0 ? 1 : -1);
        EXPECT_EQ(log.Last(), u"SELECT * FROM TB_MNFDAT WHERE (PRCraw_name = 'SPCC1.0' OR PRCraw_name = 'All "
                              u"Materials') AND PRCcall_name = 'Press' AND " +
                                  WStr(c.condition) + u" ORDER BY PRCcall_name ASC, PRCapply ASC, PRCno ASC");
        EXPECT_EQ(data.GetRecordCount(), c.rows);
    }
}

TEST_F(ManufacturingDataTest, ShapeFilesOfProcessType12LieInTheShapeFolderOfTheirGroup) {
    Sql(DbFile::Form, "UPDATE TB_MNFDAT SET PRCcreate_place = ' Zizade ' WHERE PRCtype = 12");
    SJxMnfDat data;
    EXPECT_EQ(data.GetShapeFolderName(), shapes_.u16string() + u"//") << "never opened: no creation place";
    ASSERT_EQ(data.Open(0, 0), 1);
    data.Move(1); // "Press", up only, type 12
    WStr path;
    EXPECT_EQ(data.GetShapeFile(path, 0), 1);
    EXPECT_EQ(path, shapes_.u16string() + u"/Zizade/A.dxf") << "the creation place trimmed";
    EXPECT_EQ(data.GetShapeFile(path, 1), -4);
    EXPECT_EQ(path, u"");
    EXPECT_EQ(data.GetShapeFolderName(), shapes_.u16string() + u"/Zizade/");
    EXPECT_TRUE(fs::is_directory(shapes_ / "Zizade"));
    std::ofstream(shapes_ / "Zizade" / "A.dxf") << "x";
    EXPECT_EQ(data.GetShapeFile(path, 1), 1);
    tagSJxMnfDat row{};
    ASSERT_EQ(data.GetRecord(row), 1);
    EXPECT_EQ(WStr(row.ShapeFile), shapes_.u16string() + u"/Zizade/A.dxf");
    ASSERT_EQ(data.EditRecord(row), 1);
    ASSERT_EQ(data.Commit(), 1);
    data.MoveNext(); // type 3: the stored name
    EXPECT_EQ(data.GetShapeFile(path, 1), 1);
    EXPECT_EQ(path, u"A.dxf");
    EXPECT_EQ(QueryRows(FileOf(DbFile::Form), "SELECT DISTINCT PRCshape_file FROM TB_MNFDAT WHERE PRCcall_name = "
                                              "'Press'"),
              "A.dxf\n")
        << "written back bare";
}

TEST_F(ManufacturingDataTest, OrdersAndLookups) {
    SJxMnfDat data;
    data.SetOrderByRawName(1);
    ASSERT_EQ(data.Open(0, 1), 1);
    std::vector<std::string> rows;
    for (; !data.IsEOF(); data.MoveNext()) {
        WStr raw, call;
        std::int16_t apply = 0;
        data.GetRawName(raw);
        data.GetCallName(call);
        data.GetApply(apply);
        rows.push_back(Narrow(raw) + "/" + Narrow(call) + "/" + std::to_string(apply));
    }
    EXPECT_EQ(rows, (std::vector<std::string>{"AL1.0/Punch/0", "All Materials/Flat press/0", "SPCC1.0/Press/0",
                                              "SPCC1.0/Press/1", "SPCC1.0/Press/2", "SPCC1.0/Press/3",
                                              "SPCC1.0/Press/4", "SPCC1.0/Press/5"}));

    WStr type = u"kept";
    EXPECT_EQ(data.GetFormTypeFromFormName(u"Press", type), 1);
    EXPECT_EQ(type, u"PRESS");
    EXPECT_EQ(data.GetFormTypeFromFormName(u"Flat press", type), 1);
    EXPECT_EQ(type, u"") << "no \"-\" in PRESS01";
    std::int16_t count = 9;
    EXPECT_EQ(data.GetProcCount(u"PRESS-01", count), 1);
    EXPECT_EQ(count, 6);
    EXPECT_EQ(data.GetProcCount(u"PUNCH-1", count), 0) << "another material";
    EXPECT_EQ(count, 0);
    EXPECT_EQ(data.IsExistFormName(u"PRESS01"), 1);
}

TEST_F(ManufacturingDataTest, RowsAreAddedToTheGroupInUse) {
    SJxMnfDat data;
    ASSERT_EQ(data.Open(1, 1), 1);
    tagSJxMnfDat row{};
    CopyText(row.FormName, u"NEW-1");
    CopyText(row.ShapeFile, u"/somewhere/else/B.dxf");
    row.PrcType = 12;
    row.ChangeMnfData = 3;
    ASSERT_EQ(data.AddRecord(row, nullptr), 1);
    EXPECT_EQ(QueryRows(FileOf(DbFile::Form), "SELECT PRCraw_name, PRCshape_file, PRCcreate_place, PRCchange_mnf_data "
                                              "FROM TB_MNFDAT WHERE PRCform_name = 'NEW-1'"),
              "SPCC1.0|B.dxf|Zizade|-1\n");
}

} // namespace
