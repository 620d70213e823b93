// The older column layouts of the options tables, with which the database migrator reads an old database:
// each reads its own layout (columns it binds but never reads are left alone), refuses a table of another
// layout, and reads an old table that the schema upgrade has since given a column more.
#include "datastore/core/RecordText.h"
#include "datastore/core/Schema.h"
#include "datastore/tables/optn/analysis/SJxShpAnlOld.h"
#include "datastore/tables/optn/system/SJxDefAttOld.h"
#include "datastore/tables/optn/system/SJxParamOld.h"
#include "datastore/tables/optn/system/SJxRedVbx.h"
#include "datastore/tables/optn/unfold/SJxRelHolOld.h"
#include "datastore/tests/TableTestSupport.h"

#include <gtest/gtest.h>

#include <functional>

using zrl::WStr;
using zrl::db::DbFile;
using namespace zrl::db::testing;

namespace {

// An old options database of the test (`file_`), made by the test, which the objects open in explicit-file
// mode; the configured files of a first run beside it.
class OlderLayoutsTest : public SeededHomeTest {
protected:
    template <class Table> void Explicit(Table& table) const {
        table.SetChangeDB(1);
        table.SetOptnDbName(file_.u16string());
    }
    // The old file with the table of `Table`'s layout and the SQL after it.
    template <class Table> void OldTable(const std::string& sql) const {
        RunSql(file_, zrl::db::CreateTableSql(Table::Table()) + ";" + sql);
    }
    std::filesystem::path file_ = home_.root() / "old_optn.mdb";
};

// The first column of the first row of a query on a database file, as text, read outside the layer ("" when
// there is no row, "NULL" for a NULL).
std::string Scalar(const std::filesystem::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    sqlite3_stmt* statement = nullptr;
    std::string value;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW) {
        const auto* text = sqlite3_column_text(statement, 0);
        value = text ? reinterpret_cast<const char*>(text) : "NULL";
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return value;
}

// A new object of the class opened on the configured (current) files.
template <class Table> std::function<LONG32()> OpeningCurrent() {
    return [] {
        Table table;
        return table.Open();
    };
}

TEST_F(OlderLayoutsTest, AnOlderLayoutRefusesACurrentTableUnlessItsColumnsLeadIt) {
    struct Case {
        const char* name;
        std::function<LONG32()> open;
        LONG32 result;
    };
    const Case cases[] = {
        {"SJxShpAnl_v11", OpeningCurrent<SJxShpAnl_v11>(), 0},
        {"SJxShpAnl_v13", OpeningCurrent<SJxShpAnl_v13>(), 0},
        {"SJxShpAnl_v14", OpeningCurrent<SJxShpAnl_v14>(), 0},
        {"SJxShpAnl_v15", OpeningCurrent<SJxShpAnl_v15>(), 0},
        {"SJxDefAtt_v13 (a text where the current layout has a switch)", OpeningCurrent<SJxDefAtt_v13>(), 0},
        {"SJxDefAtt_v15 (the current table's leading columns)", OpeningCurrent<SJxDefAtt_v15>(), 1},
        {"SJxRedVbx_v12", OpeningCurrent<SJxRedVbx_v12>(), 0},
        {"SJxRedVbx_v13", OpeningCurrent<SJxRedVbx_v13>(), 0},
        {"SJxParam_v11", OpeningCurrent<SJxParam_v11>(), 0},
        {"SJxParam_v12", OpeningCurrent<SJxParam_v12>(), 0},
    };
    std::size_t refused = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.open(), c.result);
        refused += c.result == 0 ? 1 : 0;
    }
    EXPECT_EQ(Boxes(), refused) << "each refusal is reported once";
}

// What a record of any layout of TB_SHPANL holds after column 28.
template <class Rec> std::string Later(const Rec& r) {
    std::string s = "hole " + std::to_string(r.HoleColor) + ", deleted " + std::to_string(r.DelReservedColor);
    if constexpr (requires { r.AutoDevide; })
        s += ", devide " + std::to_string(r.AutoDevide);
    if constexpr (requires { r.ProcessSuppress; })
        s += ", suppress " + std::to_string(r.ProcessSuppress);
    if constexpr (requires { r.CrossSectionPress; })
        s += ", cross section " + std::to_string(r.CrossSectionPress);
    return s;
}

TEST_F(OlderLayoutsTest, EveryShapeAnalysisLayoutReadsItsColumnsPastTheTextItNeverReads) {
    // The old row's columns after 28 through the layout's class (the text column holds what an old version
    // left there; `AutoChamfer` is NULL in the old row).
    const auto read = [this]<class Table, class Rec>() {
        Table table;
        Explicit(table);
        if (table.Open() != 1)
            return std::string("not opened");
        Rec r{};
        r.AutoChamfer = 7;
        table.GetRecord(r);
        LONG32 deleted = 0;
        table.GetDelReservedColor(deleted);
        return Later(r) + ", chamfer " + std::to_string(r.AutoChamfer) + ", getter " + std::to_string(deleted);
    };
    struct Case {
        const char* name;
        std::string sql; // the old table and its row
        std::function<std::string()> read;
        const char* expected;
    };
    const Case cases[] = {
        {"version 11",
         zrl::db::CreateTableSql(SJxShpAnl_v11::Table()) +
             "; INSERT INTO TB_SHPANL (HoleColor, UnusedText, UnusedLong, DelReservedColor) "
             "VALUES (28, 'old text', 30, 31)",
         [&] { return read.operator()<SJxShpAnl_v11, tagSJxShpAnl_v11>(); },
         "hole 28, deleted 31, chamfer 7, getter 31"},
        {"version 13",
         zrl::db::CreateTableSql(SJxShpAnl_v13::Table()) +
             "; INSERT INTO TB_SHPANL (HoleColor, DelReservedColor, AutoDevide, UnusedText, ProcessSuppress) "
             "VALUES (28, 29, 1, 'old text', -1)",
         [&] { return read.operator()<SJxShpAnl_v13, tagSJxShpAnl_v13>(); },
         "hole 28, deleted 29, devide 0, suppress 1, chamfer 7, getter 29"},
        {"version 14",
         zrl::db::CreateTableSql(SJxShpAnl_v14::Table()) +
             "; INSERT INTO TB_SHPANL (HoleColor, DelReservedColor, AutoDevide, ProcessSuppress, UnusedText, "
             "CrossSectionPress) VALUES (28, 29, -1, 0, 'old text', -1)",
         [&] { return read.operator()<SJxShpAnl_v14, tagSJxShpAnl_v14>(); },
         "hole 28, deleted 29, devide 1, suppress 0, cross section 1, chamfer 7, getter 29"},
        {"version 15",
         zrl::db::CreateTableSql(SJxShpAnl_v15::Table()) +
             "; INSERT INTO TB_SHPANL (HoleColor, DelReservedColor, AutoDevide, ProcessSuppress, CrossSectionPress) "
             "VALUES (28, 29, 0, -1, -1)",
         [&] { return read.operator()<SJxShpAnl_v15, tagSJxShpAnl_v15>(); },
         "hole 28, deleted 29, devide 0, suppress 1, cross section 1, chamfer 7, getter 29"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(file_);
        RunSql(file_, c.sql);
        EXPECT_EQ(c.read(), c.expected);
    }
    EXPECT_EQ(Boxes(), 0u);
}

TEST_F(OlderLayoutsTest, AnOlderShapeAnalysisLayoutWritesItsColumnsAndLeavesTheUnreadText) {
    OldTable<SJxShpAnl_v14>("INSERT INTO TB_SHPANL (UnusedText, CrossSectionPress) VALUES ('keep me', 0)");
    SJxShpAnl_v14 options;
    Explicit(options);
    ASSERT_EQ(options.Open(), 1);
    tagSJxShpAnl_v14 r{};
    options.GetRecord(r);
    r.CrossSectionPress = 5;
    r.PermitVal = 0.02;
    ASSERT_EQ(options.EditRecord(r), 1);
    ASSERT_EQ(options.Commit(), 1);

    SJxShpAnl_v14 check;
    Explicit(check);
    ASSERT_EQ(check.Open(), 1);
    tagSJxShpAnl_v14 read{};
    check.GetRecord(read);
    EXPECT_EQ(read.CrossSectionPress, 1);
    EXPECT_DOUBLE_EQ(read.PermitVal, 0.02);
    EXPECT_EQ(Scalar(file_, "SELECT UnusedText FROM TB_SHPANL"), "keep me");
}

TEST_F(OlderLayoutsTest, OlderAttributeDefaultsSkipTheirTextAndReadAnUpgradedTable) {
    OldTable<SJxDefAtt_v13>("INSERT INTO TB_DEFATT VALUES (NULL, 8421504, 255, -1, 'Weight', 0, 'any text', -1)");
    SJxDefAtt_v13 v13;
    Explicit(v13);
    ASSERT_EQ(v13.Open(), 1);
    tagSJxDefAtt_v13 r{};
    r.PaintBaseColor = 1;
    ASSERT_EQ(v13.GetRecord(r), 1);
    EXPECT_EQ(r.PaintBaseColor, 1) << "NULL: left as it was";
    EXPECT_EQ(r.BaseColor, 8421504);
    EXPECT_EQ(r.AddCustomProperty, 1);
    EXPECT_EQ(zrl::db::TextOf(r.CustomPropertyName), u"Weight");
    EXPECT_EQ(r.MeasureMultiplePoints, 1) << "from column 8, past the text";
    r.MeasureMultiplePoints = 0;
    ASSERT_EQ(v13.EditRecord(r), 1);
    ASSERT_EQ(v13.Commit(), 1);
    v13.Close();

    // The schema upgrade appends the configuration behaviour to an old table; the old layout still reads it.
    RunSql(file_, "ALTER TABLE TB_DEFATT ADD COLUMN DFAchange_config_behavior INTEGER DEFAULT 0");
    ASSERT_EQ(v13.Open(), 1);
    tagSJxDefAtt_v13 again{};
    v13.GetRecord(again);
    EXPECT_EQ(again.MeasureMultiplePoints, 0);
    EXPECT_EQ(again.PaintBaseColor, 1) << "written with the rest of the record";
    EXPECT_EQ(Scalar(file_, "SELECT DFAunused_text FROM TB_DEFATT"), "any text");

    const std::filesystem::path v15File = home_.root() / "v15_optn.mdb";
    RunSql(v15File, zrl::db::CreateTableSql(SJxDefAtt_v15::Table()) +
                        "; INSERT INTO TB_DEFATT VALUES (-1, 1, 2, 0, NULL, -1, 1)");
    SJxDefAtt_v15 v15;
    v15.SetChangeDB(1);
    v15.SetOptnDbName(v15File.u16string());
    ASSERT_EQ(v15.Open(), 1);
    tagSJxDefAtt_v15 r15{};
    v15.GetRecord(r15);
    EXPECT_EQ(r15.PaintBaseColor, 1);
    EXPECT_EQ(r15.SpecifyMaterialThickness, 1);
    EXPECT_EQ(r15.MeasureMultiplePoints, 0) << "a stored 1 is not -1";
    EXPECT_EQ(zrl::db::TextOf(r15.CustomPropertyName), u"");
    EXPECT_EQ(Boxes(), 0u);
}

TEST_F(OlderLayoutsTest, OlderReliefHoleLayoutsQueryTheirReliefArcColumn) {
    // The old file's parameter row names the relief-hole group (versions 13 to 15 have the current layout).
    RunSql(file_, zrl::db::CreateTableSql(SJxParam::Table()) + "; INSERT INTO TB_PARAM (RhlGroupName) VALUES ('G1')");
    OldTable<SJxRelHol_v13>("INSERT INTO TB_RELHOL VALUES ('SPCC1.0', 1, -1, 0.5, 0, 2.0, 0, 0, 'G1', 99, 3);"
                            "INSERT INTO TB_RELHOL VALUES ('All Materials', 2, 0, 0, 0, 2.5, 0, 0, 'G1', 3, 4);"
                            "INSERT INTO TB_RELHOL VALUES ('SPCC1.0', 1, 0, 0, 0, 2.0, 0, 0, 'G2', 0, 3);");
    SqlLog log;
    SJxRelHol_v13 holes;
    Explicit(holes);
    tagSJxRelHol_v13 criteria{};
    criteria.ReliefArcInfo = 3;
    criteria.SearchReliefArcInfo = 1;
    ASSERT_EQ(holes.Open(criteria, 1, 1), 1);
    EXPECT_EQ(log.Last(), u"SELECT * FROM TB_RELHOL WHERE RHLgroup_name = 'G1' AND (RHLraw_name = 'SPCC1.0' OR "
                          u"RHLraw_name = 'All Materials') AND RHLparam2 = 3 ORDER BY RHLtype ASC");
    ASSERT_EQ(holes.GetRecordCount(), 1) << "column 10 holds 3 in the other row, and is not the criterion";
    tagSJxRelHol_v13 r{};
    holes.GetRecord(r);
    std::int16_t arc = 0;
    holes.GetReliefArcInfo(arc);
    EXPECT_EQ(r.ReliefArcInfo, 3);
    EXPECT_EQ(arc, 3);
    EXPECT_EQ(r.AssistAcuteAngle, 1);
    EXPECT_DOUBLE_EQ(r.CenterPos, 0.5);

    // A row added through the old layout carries the group; the upgrade's column appended since is read past.
    holes.SetCreatePlace(u"G3");
    ASSERT_EQ(holes.AddRecord(r, u"AL1.0"), 1);
    RunSql(file_, "ALTER TABLE TB_RELHOL ADD COLUMN RHLcheck_disposition INTEGER DEFAULT 0");
    holes.SetOrderByRawName(1);
    ASSERT_EQ(holes.Open(0, 0), 1);
    EXPECT_EQ(holes.GetRecordCount(), 4);
    WStr raw, group;
    holes.GetRawName(raw);
    holes.GetCreatePlace(group);
    EXPECT_EQ(raw + u" " + group, u"AL1.0 G3");

    const std::filesystem::path v15File = home_.root() / "v15_optn.mdb";
    RunSql(v15File, zrl::db::CreateTableSql(SJxParam::Table()) +
                        "; INSERT INTO TB_PARAM (RhlGroupName) VALUES ('G1');" +
                        zrl::db::CreateTableSql(SJxRelHol_v15::Table()) +
                        "; INSERT INTO TB_RELHOL VALUES ('SPCC1.0', 1, 0, 0, 0, 2.0, 0, 0, 'G1', 5)");
    SJxRelHol_v15 v15;
    v15.SetChangeDB(1);
    v15.SetOptnDbName(v15File.u16string());
    tagSJxRelHol_v15 c15{};
    c15.ReliefArcInfo = 5;
    c15.SearchReliefArcInfo = 1;
    ASSERT_EQ(v15.Open(c15, 0, 1), 1);
    EXPECT_EQ(log.Last(), u"SELECT * FROM TB_RELHOL WHERE RHLgroup_name = 'G1' AND RHLrelief_arc_info = 5 "
                          u"ORDER BY RHLtype ASC");
    EXPECT_EQ(Boxes(), 0u);
}

TEST_F(OlderLayoutsTest, OlderPartReadingOptionsReadOnlyTheirOwnColumns) {
    OldTable<SJxRedVbx_v13>("INSERT INTO TB_REDVBX VALUES (1, 2, 1.5, -1, 0, '/parts/', -1, -1, 77, 7.5, 'Comment')");
    SJxRedVbx_v13 v13;
    Explicit(v13);
    ASSERT_EQ(v13.Open(), 1);
    tagSJxRedVbx_v13 r{};
    r.Unused9 = 9;
    r.Unused10 = 10.0;
    v13.GetRecord(r);
    EXPECT_EQ(r.IRInputType, 2);
    EXPECT_EQ(zrl::db::TextOf(r.PartFolderName), u"/parts/");
    EXPECT_EQ(r.CommentToProperty, 1);
    EXPECT_EQ(zrl::db::TextOf(r.PropertyName), u"Comment") << "column 11";
    EXPECT_EQ(r.Unused9, 9) << "columns 9 and 10 are not read";
    EXPECT_DOUBLE_EQ(r.Unused10, 10.0);
    zrl::db::CopyText(r.PropertyName, u"Note");
    ASSERT_EQ(v13.EditRecord(r), 1);
    ASSERT_EQ(v13.Commit(), 1);
    EXPECT_EQ(Scalar(file_, "SELECT Unused9 || ' ' || Unused10 || ' ' || PropertyName FROM TB_REDVBX"), "77 7.5 Note");
    SJxRedVbx_v13 again;
    Explicit(again);
    ASSERT_EQ(again.Open(), 1);
    WStr property;
    again.GetPropertyName(property);
    EXPECT_EQ(property, u"Note");

    const std::filesystem::path v12File = home_.root() / "v12_optn.mdb";
    RunSql(v12File, zrl::db::CreateTableSql(SJxRedVbx_v12::Table()) +
                        "; INSERT INTO TB_REDVBX VALUES (NULL, 1, 2.5, -1, 1, NULL)");
    SJxRedVbx_v12 v12;
    v12.SetChangeDB(1);
    v12.SetOptnDbName(v12File.u16string());
    ASSERT_EQ(v12.Open(), 1);
    tagSJxRedVbx_v12 r12{};
    r12.SaveChangedPart = 9;
    v12.GetRecord(r12);
    EXPECT_EQ(r12.IRReferType, 0);
    EXPECT_DOUBLE_EQ(r12.IRValue, 2.5);
    EXPECT_EQ(r12.NotRestoreBendLineForm, 1);
    EXPECT_EQ(r12.SaveChangedPart, 0) << "a stored 1 is not -1";
    EXPECT_EQ(zrl::db::TextOf(r12.PartFolderName), u"");
    r12.IRReferType = 3;
    ASSERT_EQ(v12.EditRecord(r12), 1);
    ASSERT_EQ(v12.Commit(), 1);
    EXPECT_EQ(Scalar(v12File, "SELECT IRReferType || ' ' || SaveChangedPart || ' ' || PartFolderName FROM TB_REDVBX"),
              "3 0 ")
        << "the row as the layout wrote it";
    EXPECT_EQ(Boxes(), 0u);
}

TEST_F(OlderLayoutsTest, OlderParameterRowsPinThePartDatabaseKindAndKeepTheirDistance) {
    OldTable<SJxParam_v12>("INSERT INTO TB_PARAM (SysVersion, VbxName, StsViwHeader, UnusedText40, DistFromEdge2) "
                           "VALUES ('12.0.0.3', 'MiniVbx', '100,100', 'x', 2.5)");
    SJxParam_v12 v12;
    Explicit(v12);
    ASSERT_EQ(v12.Open(), 1);
    tagSJxParam_v12 r{};
    v12.GetRecord(r);
    EXPECT_EQ(zrl::db::TextOf(r.SysVersion), u"12.0.0.3");
    EXPECT_EQ(zrl::db::TextOf(r.VbxName), u"Vbx");
    EXPECT_EQ(zrl::db::TextOf(r.StsViwHeader), u"100,100");
    EXPECT_DOUBLE_EQ(r.DistFromEdge2, 2.5) << "column 45";
    double distance = 0;
    v12.GetDistFromEdge2(distance);
    EXPECT_DOUBLE_EQ(distance, 2.5);
    ASSERT_EQ(v12.EditDistFromEdge2(4.0), 1);
    ASSERT_EQ(v12.EditBndAndZbdGroupName(u"G's"), 1);
    ASSERT_EQ(v12.EditVbxName(u"MiniVbx"), 1);
    ASSERT_EQ(v12.Commit(), 1);

    SJxParam_v12 again;
    Explicit(again);
    ASSERT_EQ(again.Open(), 1);
    WStr bend, zbend, file;
    again.GetBndGroupName(bend);
    again.GetZbdGroupName(zbend);
    again.GetDistFromEdge2(distance);
    EXPECT_EQ(bend, u"G's");
    EXPECT_EQ(zbend, u"G's");
    EXPECT_DOUBLE_EQ(distance, 4.0);
    EXPECT_EQ(Scalar(file_, "SELECT VbxName || ' ' || UnusedText40 FROM TB_PARAM"), "Vbx x");

    // The current layout keeps no distance, on any object.
    SJxParam current;
    double none = 7.0;
    EXPECT_EQ(current.GetDistFromEdge2(none), 1);
    EXPECT_DOUBLE_EQ(none, 0.0);

    const std::filesystem::path v11File = home_.root() / "v11_optn.mdb";
    RunSql(v11File,
           zrl::db::CreateTableSql(SJxParam_v11::Table()) +
               "; INSERT INTO TB_PARAM (SysVersion, VbxName, CnvBdlGroupName) VALUES ('11.0', 'MiniVbx', 'C')");
    SJxParam_v11 v11;
    v11.SetChangeDB(1);
    v11.SetOptnDbName(v11File.u16string());
    ASSERT_EQ(v11.Open(), 1);
    tagSJxParam_v11 r11{};
    v11.GetRecord(r11);
    WStr kind;
    v11.GetVbxName(kind);
    EXPECT_EQ(zrl::db::TextOf(r11.VbxName), u"Vbx");
    EXPECT_EQ(kind, u"Vbx");
    EXPECT_EQ(zrl::db::TextOf(r11.CnvBdlGroupName), u"C") << "the last column of the layout";
    EXPECT_EQ(Boxes(), 0u);
}

} // namespace
