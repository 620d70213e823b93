// The rule tables of the check-rule database: which group's rules a raw material gets, the queries of the
// search records, guide pictures, unit conversion, the current check group, and the V widths of a raw
// material.
#include "datastore/core/RecordText.h"
#include "datastore/tables/mchk/SJxDimFlg.h"
#include "datastore/tables/mchk/SJxDimFrm.h"
#include "datastore/tables/mchk/SJxDimHol.h"
#include "datastore/tables/mchk/SJxDimRes.h"
#include "datastore/tables/mchk/SJxDimSlt.h"
#include "datastore/tables/mchk/SJxSizeIR.h"
#include "datastore/tables/mchk/SJxVwtTbl.h"
#include "datastore/tables/optn/system/SJxParam.h"
#include "datastore/tests/TableTestSupport.h"

#include <gtest/gtest.h>

#include <functional>

using zrl::WStr;
using zrl::db::DbFile;
using namespace zrl::db::testing;

namespace {

// The delivered check-rule database with a second check group, "SPCC" (the material of the SPCC raw
// materials), listed in TB_POSHOL, and rows of both groups in the dimension tables (none in TB_DIMSLT).
class CheckGroupTest : public SeededHomeTest {
protected:
    void SetUp() override {
        SeededHomeTest::SetUp();
        Sql(DbFile::Mchk,
            "INSERT INTO TB_POSHOL (PHLgroup_name) VALUES ('SPCC');"
            "INSERT INTO TB_POSHOL (PHLgroup_name) VALUES ('O''Neil');"
            "INSERT INTO TB_DIMHOL (DHLgroup_name, DHLcircular_dim_war1) VALUES ('SPCC', 7);"
            "INSERT INTO TB_DIMHOL (DHLgroup_name, DHLcircular_dim_war1) VALUES ('O''Neil', 8);"
            "INSERT INTO TB_DIMFLG (DFLgroup_name) VALUES ('SPCC');"
            "INSERT INTO TB_SIZEIR (SIRgroup_name, SIRerr_war, SIRwar, SIRerr) VALUES ('SPCC', 0, 1, 0);");
        Sql(DbFile::Matr, "INSERT INTO TB_RAWMST (RAWname, RAWmaterial_name, RAWmaterial, RAWthickness) "
                          "VALUES ('ON1.0', 'O''Neil', 0, 1.0);");
    }

    static void SetCurrentGroup(const WStr& group) {
        SJxParam param;
        ASSERT_EQ(param.Open(), 1);
        ASSERT_EQ(param.EditMckGroupName(group), 1);
        ASSERT_EQ(param.Commit(), 1);
    }
};

// The text and result of `Open(byGroup)` of a new object of the class for a raw material.
template <class Table> std::pair<WStr, LONG32> OpenByGroup(const WStr& rawName, int byGroup) {
    SqlLog log;
    Table table;
    table.SetCurrentRawName(rawName);
    const LONG32 result = table.Open(byGroup);
    return {log.LastOn(zrl::text::FromUtf8(std::string(Table::Table().table.view()))), result};
}

TEST_F(CheckGroupTest, EveryRowOrTheRowsOfTheGroupInForceForTheRawMaterial) {
    struct Case {
        const char* name;
        std::pair<WStr, LONG32> (*open)(const WStr&, int);
        const char16_t* rawName;
        int byGroup;
        const char16_t* sql;
        LONG32 result;
    };
    const Case cases[] = {
        {"all flange rules", &OpenByGroup<SJxDimFlg>, u"SPCC1.0", 0, u"SELECT * FROM TB_DIMFLG", 1},
        {"all hole rules", &OpenByGroup<SJxDimHol>, u"SPCC1.0", 0, u"SELECT * FROM TB_DIMHOL", 1},
        {"all slit rules", &OpenByGroup<SJxDimSlt>, u"SPCC1.0", 0, u"SELECT * FROM TB_DIMSLT", 1},
        {"all forming rules, ordered", &OpenByGroup<SJxDimFrm>, u"SPCC1.0", 0,
         u"SELECT * FROM TB_DIMFRM ORDER BY DFMerr_war ASC, DFMforming_type ASC, DFMwar1 ASC", -1},
        {"all radius rules, ordered", &OpenByGroup<SJxSizeIR>, u"SPCC1.0", 0,
         u"SELECT * FROM TB_SIZEIR ORDER BY SIRerr_war ASC, SIRerr ASC", 1},
        {"the material's group", &OpenByGroup<SJxDimHol>, u"SPCC1.0", 1,
         u"SELECT * FROM TB_DIMHOL WHERE DHLgroup_name = 'SPCC'", 1},
        {"a quote in the material name", &OpenByGroup<SJxDimHol>, u"ON1.0", 1,
         u"SELECT * FROM TB_DIMHOL WHERE DHLgroup_name = 'O''Neil'", 1},
        {"a material without a group: the current group", &OpenByGroup<SJxDimHol>, u"AL1.0", 1,
         u"SELECT * FROM TB_DIMHOL WHERE DHLgroup_name = 'Zizade'", 1},
        {"an unknown raw material: the current group", &OpenByGroup<SJxDimHol>, u"SS400", 1,
         u"SELECT * FROM TB_DIMHOL WHERE DHLgroup_name = 'Zizade'", 1},
        {"the group exists but this table has no row of it", &OpenByGroup<SJxDimSlt>, u"SPCC1.0", 1,
         u"SELECT * FROM TB_DIMSLT WHERE DSTgroup_name = 'SPCC'", -1},
        {"radius rules of the group, ordered", &OpenByGroup<SJxSizeIR>, u"SPCC1.0", 1,
         u"SELECT * FROM TB_SIZEIR WHERE SIRgroup_name = 'SPCC' ORDER BY SIRerr_war ASC, SIRerr ASC", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto [sql, result] = c.open(c.rawName, c.byGroup);
        EXPECT_EQ(sql, c.sql);
        EXPECT_EQ(result, c.result);
    }
    EXPECT_EQ(Boxes(), 0u);
}

TEST_F(CheckGroupTest, TheMaterialGroupNamesTheRuleEvenWhenTheCurrentGroupHasOne) {
    SJxDimHol holes;
    holes.SetCurrentRawName(u"SPCC1.0");
    ASSERT_EQ(holes.Open(1), 1);
    ASSERT_EQ(holes.GetRecordCount(), 1);
    double factor = 0.0;
    holes.GetCircularDimWar1(factor);
    EXPECT_DOUBLE_EQ(factor, 7.0);

    // Without the group in TB_POSHOL the current group's rule applies, although this table has an SPCC row.
    Sql(DbFile::Mchk, "DELETE FROM TB_POSHOL WHERE PHLgroup_name = 'SPCC'");
    ASSERT_EQ(holes.Open(1), 1);
    holes.GetCircularDimWar1(factor);
    EXPECT_DOUBLE_EQ(factor, 1.0);
}

// The texts the log holds of queries on one table, in order.
std::vector<WStr> Texts(const SqlLog& log, const WStr& table) {
    std::vector<WStr> texts;
    for (const WStr& t : log.Texts())
        if (t.rfind(u"SELECT * FROM " + table, 0) == 0)
            texts.push_back(t);
    return texts;
}

TEST_F(CheckGroupTest, SearchingByGroupFallsBackToTheCurrentGroupWhereOpeningDoesNot) {
    SJxDimSlt slits;
    slits.SetCurrentRawName(u"SPCC1.0");
    ASSERT_EQ(slits.Open(1), -1);
    SqlLog log;
    EXPECT_EQ(slits.SerchRecord(1), 1);
    EXPECT_EQ(Texts(log, u"TB_DIMSLT"), (std::vector<WStr>{u"SELECT * FROM TB_DIMSLT WHERE DSTgroup_name = 'SPCC'",
                                                           u"SELECT * FROM TB_DIMSLT WHERE DSTgroup_name = 'Zizade'"}));
    WStr group;
    slits.GetGroupName(group);
    EXPECT_EQ(group, u"Zizade");

    // An unknown raw material has no material name: every row.
    slits.SetCurrentRawName(u"SS400");
    log.Clear();
    EXPECT_EQ(slits.SerchRecord(1), 1);
    EXPECT_EQ(log.Last(), u"SELECT * FROM TB_DIMSLT");
}

TEST_F(CheckGroupTest, AnEmptyCurrentGroupSelectsTheRowsOfTheEmptyGroupOnly) {
    SetCurrentGroup(u"");
    const auto [sql, result] = OpenByGroup<SJxDimFlg>(u"AL1.0", 1);
    EXPECT_EQ(sql, u"SELECT * FROM TB_DIMFLG WHERE DFLgroup_name = ''");
    EXPECT_EQ(result, -1);
}

TEST_F(CheckGroupTest, TheCurrentGroupIsWrittenToTheSettingsAndAFailedWriteSaysSo) {
    SJxDimFrm forming;
    EXPECT_EQ(forming.UpdateCurrentGroupName(u"O'Neil"), 1);
    EXPECT_EQ(forming.GetCurrentGroupName(), u"O'Neil");
    SJxSizeIR radii;
    EXPECT_EQ(radii.GetCurrentGroupName(), u"O'Neil") << "one current group for every check table";
    EXPECT_EQ(radii.IsExistGroupName(u"O'Neil"), 1);
    EXPECT_EQ(radii.IsExistGroupName(u"o'neil"), 1) << "group names compare without letter case";
    EXPECT_EQ(radii.IsExistGroupName(u"Nobody"), 0);

    Sql(DbFile::Optn, "DELETE FROM TB_PARAM");
    EXPECT_EQ(forming.UpdateCurrentGroupName(u"SPCC"), 0);
    EXPECT_EQ(forming.GetCurrentGroupName(), u"");
}

TEST_F(CheckGroupTest, SearchRecordsSelectByTheFlagsEachTableHonours) {
    tagSJxDimFrm forming{};
    forming.ErrWar = 1;
    forming.SearchErrWar = 1;
    forming.War1 = 1.5;
    forming.SearchWar1 = 1;
    tagSJxDimFlg flange{};
    flange.MinimumBendHeight = 1;
    flange.SearchMinimumBendHeight = 1;
    flange.RatioOfThicknessWar2 = 4.0;
    flange.SearchRatioOfThicknessWar2 = 1;
    tagSJxDimHol holes{};
    zrl::db::CopyText(holes.GroupName, u"O'Neil");
    holes.SearchGroupName = 1;
    holes.SearchCheckDimHole = 1;
    tagSJxSizeIR radii{};
    radii.Err = 1.0;
    radii.SearchErr = 1;

    struct Case {
        const char* name;
        std::function<LONG32()> open;
        const char16_t* sql;
    };
    SJxDimFrm formingTable;
    SJxDimFlg flangeTable;
    SJxDimHol holeTable;
    SJxSizeIR radiusTable;
    const Case cases[] = {
        {"kind of rule and a limit within 0.001", [&] { return formingTable.Open(forming); },
         u"SELECT * FROM TB_DIMFRM WHERE DFMerr_war = 1 AND DFMwar1 BETWEEN 1.499000 AND 1.501000 ORDER BY "
         u"DFMerr_war ASC, DFMforming_type ASC, DFMwar1 ASC"},
        {"flags on other columns than the group change nothing", [&] { return flangeTable.Open(flange); },
         u"SELECT * FROM TB_DIMFLG"},
        {"the group, its quote doubled", [&] { return holeTable.Open(holes); },
         u"SELECT * FROM TB_DIMHOL WHERE DHLgroup_name = 'O''Neil'"},
        {"a radius limit, ordered", [&] { return radiusTable.Open(radii); },
         u"SELECT * FROM TB_SIZEIR WHERE SIRerr BETWEEN 0.999000 AND 1.001000 ORDER BY SIRerr_war ASC, SIRerr ASC"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SqlLog log;
        EXPECT_NE(c.open(), 0);
        EXPECT_EQ(log.Last(), c.sql);
    }
    ASSERT_EQ(holeTable.GetRecordCount(), 1);
    double factor = 0.0;
    holeTable.GetCircularDimWar1(factor);
    EXPECT_DOUBLE_EQ(factor, 8.0);
}

TEST_F(CheckGroupTest, LengthsComeInMetresInUnitModeOneAndFactorsUnchanged) {
    Sql(DbFile::Mchk, "UPDATE TB_DIMHOL SET DHLcircular_dim_war2 = 5, DHLcircular_dim_war1 = 1.5 "
                      "WHERE DHLgroup_name = 'SPCC'");
    SJxDimHol holes;
    holes.SetCurrentRawName(u"SPCC1.0");
    holes.SetUnit(1);
    ASSERT_EQ(holes.Open(1), 1);
    tagSJxDimHol record{};
    holes.GetRecord(record);
    EXPECT_DOUBLE_EQ(record.CircularDimWar2, 0.005);
    EXPECT_DOUBLE_EQ(record.CircularDimWar1, 1.5);
    double length = 0.0;
    holes.GetCircularDimWar2(length);
    EXPECT_DOUBLE_EQ(length, 0.005);
}

TEST_F(CheckGroupTest, GuideFilesAreStoredBareAndReadBehindTheGuideFolder) {
    const WStr folder = home_.path("guides") + u"/";
    ASSERT_EQ(1, SJxDbBase::SetGuideBmpFolder(folder));
    SJxDimSlt slits; // reads the folder now
    ASSERT_NE(slits.Open(0), 0);

    struct Case {
        const char16_t* given;
        const char16_t* stored;
    };
    const Case cases[] = {
        {u"C:\\Pictures\\slit.bmp", u"slit.bmp"},
        {u"/home/shop/pictures/slit2.bmp", u"slit2.bmp"},
        {u"plain.bmp", u"plain.bmp"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Narrow(c.given));
        tagSJxDimSlt row{};
        zrl::db::CopyText(row.GroupName, u"G");
        zrl::db::CopyText(row.GuideFile, c.given);
        ASSERT_EQ(slits.AddRecord(row), 1);
        WStr path;
        slits.GetGuideFile(path);
        EXPECT_EQ(path, folder + c.stored);
        tagSJxDimSlt read{};
        slits.GetRecord(read);
        EXPECT_EQ(zrl::db::TextOf(read.GuideFile), folder + c.stored);
    }
    ASSERT_EQ(1, SJxDbBase::SetGuideBmpFolder(u"/elsewhere/"));
    EXPECT_EQ(slits.EditGuideFile(u"D:\\x\\edited.bmp"), 1);
    ASSERT_EQ(slits.Commit(), 1);
    WStr path;
    slits.GetGuideFile(path);
    EXPECT_EQ(path, folder + u"edited.bmp") << "the folder was read when the object was made";

    Sql(DbFile::Mchk, "UPDATE TB_DIMSLT SET DSTguide_file = NULL");
    ASSERT_EQ(slits.Open(0), 1);
    slits.GetGuideFile(path);
    EXPECT_EQ(path, folder);
}

TEST_F(CheckGroupTest, AGuidePathLongerThanTheRecordFieldIsCutThereAndWholeFromTheGetter) {
    const WStr folder = u"/" + WStr(120, u'g') + u"/";
    ASSERT_EQ(1, SJxDbBase::SetGuideBmpFolder(folder));
    SJxSizeIR radii;
    ASSERT_NE(radii.Open(0), 0);
    tagSJxSizeIR row{};
    zrl::db::CopyText(row.GroupName, u"G");
    zrl::db::CopyText(row.GuideFile, u"radius-picture.bmp");
    ASSERT_EQ(radii.AddRecord(row), 1);
    tagSJxSizeIR read{};
    radii.GetRecord(read);
    EXPECT_EQ(zrl::db::TextOf(read.GuideFile), (folder + u"radius-picture.bmp").substr(0, 128));
    WStr path;
    radii.GetGuideFile(path);
    EXPECT_EQ(path, folder + u"radius-picture.bmp");
}

TEST_F(CheckGroupTest, TheSymbolsRowIsReadAndEditedInPlace) {
    SJxDimRes symbols;
    ASSERT_EQ(symbols.Open(), 1);
    tagSJxDimRes record{};
    symbols.GetRecord(record);
    EXPECT_EQ(zrl::db::TextOf(record.Thickness), u"t");
    EXPECT_EQ(zrl::db::TextOf(record.IR), u"ir");
    EXPECT_EQ(symbols.EditFormHeight(u"FH"), 1);
    EXPECT_EQ(symbols.EditFormDiameter(u"abc"), 0) << "two characters at most";
    ASSERT_EQ(symbols.Commit(), 1);
    SJxDimRes again;
    ASSERT_EQ(again.Open(), 1);
    WStr symbol;
    again.GetFormHeight(symbol);
    EXPECT_EQ(symbol, u"FH");
    again.GetFormDiameter(symbol);
    EXPECT_EQ(symbol, u"Df");
}

// The V-width table: lines of the current group (overlapping) and of the group of the stainless material.
class VWidthTest : public SeededHomeTest {
protected:
    void SetUp() override {
        SeededHomeTest::SetUp();
        Sql(DbFile::Mchk, "DELETE FROM TB_VWTTBL;"
                          "INSERT INTO TB_VWTTBL VALUES ('Zizade', 1.5, 3.2, 14, 11);"
                          "INSERT INTO TB_VWTTBL VALUES ('Zizade', 1.0, 2.5, 10, 8);"
                          "INSERT INTO TB_VWTTBL VALUES ('SUS', 1.0, 2.0, 8, 6);"
                          "INSERT INTO TB_VWTTBL VALUES ('SUS', 2.0, 3.2, 16, 12);");
    }
};

TEST_F(VWidthTest, TheWidthsOfTheLineThatHoldsTheRawMaterialsThickness) {
    struct Case {
        const char16_t* rawName;
        int unit;
        LONG32 result;
        double warning, error;
    };
    const Case cases[] = {
        {u"SUS2.0", 0, 1, 16.0, 12.0}, // the lower thickness is part of a line, the upper is not
        {u"SUS1.5", 0, 1, 8.0, 6.0},     {u"SUS3.0", 0, 1, 16.0, 12.0},
        {u"SPCC2.0", 0, 1, 10.0, 8.0},   // no group of its own: the current group; overlapping lines:
        {u"SPCC3.2", 0, -1, -1.0, -1.0}, // the smaller lower thickness wins; none below 3.2
        {u"SPCC0.5", 0, -1, -1.0, -1.0}, // below the first line
        {u"SS400", 0, 0, -1.0, -1.0},    // not a raw material
        {u"SUS2.0", 1, 1, 0.016, 0.012}, // metres, compared in millimetres
        {u"AL2.0", 1, 1, 0.010, 0.008},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Narrow(c.rawName) + " unit " + std::to_string(c.unit));
        SJxVwtTbl table;
        table.SetUnit(c.unit);
        double warning = -1.0, error = -1.0;
        EXPECT_EQ(table.GetValuesFromRawName(c.rawName, warning, error), c.result);
        EXPECT_DOUBLE_EQ(warning, c.warning);
        EXPECT_DOUBLE_EQ(error, c.error);
    }
    EXPECT_EQ(Boxes(), 0u);
}

TEST_F(VWidthTest, TheGroupChoiceFallsBackToTheCurrentGroupWhenTheMaterialHasNoLines) {
    struct Case {
        const char16_t* rawName;
        std::vector<WStr> sql;
        int rows;
    };
    const Case cases[] = {
        {u"SUS1.0", {u"SELECT * FROM TB_VWTTBL WHERE VWTgroup_name = 'SUS' ORDER BY VWTthickness_from ASC"}, 2},
        {u"AL1.0",
         {u"SELECT * FROM TB_VWTTBL WHERE VWTgroup_name = 'AL' ORDER BY VWTthickness_from ASC",
          u"SELECT * FROM TB_VWTTBL WHERE VWTgroup_name = 'Zizade' ORDER BY VWTthickness_from ASC"},
         2},
        {u"SS400", {u"SELECT * FROM TB_VWTTBL WHERE VWTgroup_name = 'Zizade' ORDER BY VWTthickness_from ASC"}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Narrow(c.rawName));
        SJxVwtTbl table;
        table.SetCurrentRawName(c.rawName);
        SqlLog log;
        EXPECT_EQ(table.Open(1), 1);
        EXPECT_EQ(Texts(log, u"TB_VWTTBL"), c.sql);
        EXPECT_EQ(table.GetRecordCount(), c.rows);
    }
}

TEST_F(VWidthTest, FiltersCompareStoredMillimetresAndReadsFollowTheUnitMode) {
    const auto filter = [](double from, double fromMax) {
        tagSJxVwtTbl r{};
        r.ThicknessFrom = from;
        r.ThicknessFromMax = fromMax;
        r.SearchThicknessFrom = 1;
        return r;
    };
    struct Case {
        tagSJxVwtTbl criteria;
        int unit;
        const char16_t* sql;
        int rows;
    };
    const Case cases[] = {
        {filter(1.0, 1.0005), 0,
         u"SELECT * FROM TB_VWTTBL WHERE VWTthickness_from = 1.000000 ORDER BY VWTthickness_from ASC", 2},
        {filter(1.0, 2.0), 0,
         u"SELECT * FROM TB_VWTTBL WHERE VWTthickness_from BETWEEN 1.000000 AND 2.000000 ORDER BY "
         u"VWTthickness_from ASC",
         4},
        {filter(1.0, 1.0), 1,
         u"SELECT * FROM TB_VWTTBL WHERE VWTthickness_from = 1.000000 ORDER BY VWTthickness_from ASC", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Narrow(c.sql));
        SJxVwtTbl table;
        table.SetUnit(c.unit);
        SqlLog log;
        EXPECT_EQ(table.Open(c.criteria), 1);
        EXPECT_EQ(log.Last(), c.sql);
        EXPECT_EQ(table.GetRecordCount(), c.rows);
    }

    SJxVwtTbl table;
    table.SetUnit(1);
    SqlLog log;
    ASSERT_EQ(table.Open(0), 1);
    EXPECT_EQ(log.Last(), u"SELECT * FROM TB_VWTTBL ORDER BY VWTthickness_from ASC");
    tagSJxVwtTbl first{};
    first.ThicknessFromMax = 42.0;
    table.GetRecord(first);
    EXPECT_DOUBLE_EQ(first.ThicknessFrom, 0.001);
    EXPECT_DOUBLE_EQ(first.WarningVWidth, 0.010);
    EXPECT_DOUBLE_EQ(first.ThicknessFromMax, 42.0) << "range ends are not read";
}

} // namespace
