// The raw-material master and the name translation: searches, existence through the translation, material
// designations, and the raw materials of the maker's part database.
#include "datastore/core/RecordText.h"
#include "datastore/tables/matr/SJxRawMst.h"
#include "datastore/tables/matr/SJxRawTrn.h"
#include "datastore/tests/TableTestSupport.h"

#include <gtest/gtest.h>

using zrl::WStr;
using namespace zrl::db::testing;

namespace {

using RawMaterialTest = SeededHomeTest;

// Opens `master` on the criteria `set` raises; the result of the open.
LONG32 OpenOn(SJxRawMst& master, void (*set)(tagSJxRawMst&)) {
    tagSJxRawMst criteria{};
    set(criteria);
    return master.Open(criteria);
}

TEST_F(RawMaterialTest, ARawNameExistsInTheMasterOrThroughItsTranslation) {
    struct Case {
        const char16_t* name;
        LONG32 exists;
        const char16_t* after; // the name handed back
    };
    const Case cases[] = {
        {u"SPCC1.0", 1, u"SPCC1.0"},  {u"spcc1.0", 1, u"spcc1.0"}, // letter case does not count
        {u"SPCC-1.0", 1, u"SPCC1.0"},                              // a translation source becomes its destination
        {u"SS400", 0, u"SS400"},      {u"it's", 0, u"it's"},       {u"x' OR '1'='1", 0, u"x' OR '1'='1"},
    };
    SJxRawMst master;
    ASSERT_EQ(master.Open(), 1);
    master.MoveLast();
    for (const Case& c : cases) {
        SCOPED_TRACE(Narrow(c.name));
        WStr name = c.name;
        EXPECT_EQ(master.IsExistRawName(name), c.exists);
        EXPECT_EQ(name, c.after);
    }
    WStr current;
    master.GetRawName(current);
    EXPECT_EQ(current, u"SUS3.0") << "the asking object stays on its row";
    EXPECT_EQ(Boxes(), 0u);
}

TEST_F(RawMaterialTest, TranslationNamesExistBySourceOrDestination) {
    SJxRawTrn translation;
    EXPECT_EQ(translation.IsExistRawName(u"AL-2.0"), 1);
    EXPECT_EQ(translation.IsExistRawName(u"AL2.0"), 0);
    EXPECT_EQ(translation.IsExistRawNameDst(u"AL2.0"), 1);
    EXPECT_EQ(translation.IsExistRawNameDst(u"AL-2.0"), 0);

    tagSJxRawTrn row{};
    zrl::db::CopyText(row.RawNameSrc, u"O'Neil 1.0");
    zrl::db::CopyText(row.RawNameDst, u"SPCC1.0");
    ASSERT_NE(translation.Open(), 0);
    ASSERT_EQ(translation.AddRecord(row), 1);
    EXPECT_EQ(translation.IsExistRawName(u"O'Neil 1.0"), 1);
    SqlLog log;
    tagSJxRawTrn criteria{};
    zrl::db::CopyText(criteria.RawNameSrc, u"O'Neil 1.0");
    zrl::db::CopyText(criteria.RawNameDst, u"SPCC1.0");
    criteria.SearchRawNameSrc = criteria.SearchRawNameDst = 1;
    ASSERT_EQ(translation.Open(criteria), 1);
    EXPECT_EQ(log.Last(), u"SELECT * FROM TB_RAWTRN WHERE RATname_src = 'O''Neil 1.0' AND RATname_dst = 'SPCC1.0' "
                          u"ORDER BY RATname_src ASC");
}

TEST_F(RawMaterialTest, SearchesByThicknessDensityAndMaterial) {
    Sql(zrl::db::DbFile::Matr, "INSERT INTO TB_RAWMST VALUES ('T1', 'SPCC', 0, 1.5985, 0.0078, '', '');"
                               "INSERT INTO TB_RAWMST VALUES ('T2', 'SPCC', 0, 1.6005, 0.0078, '', '');");
    struct Case {
        const char* name;
        void (*set)(tagSJxRawMst&);
        const char16_t* conditions;
        int rows;
    };
    const Case cases[] = {
        // Equal ends search 0.001 either side: SPCC1.6 and T2, not T1.
        {"thickness", [](tagSJxRawMst& c) { c.Thickness = c.ThicknessTo = 1.6, c.SearchThickness = 1; },
         u" WHERE RAWthickness BETWEEN 1.599000 AND 1.601000", 2},
        {"thickness range", [](tagSJxRawMst& c) { c.Thickness = 1.5, c.ThicknessTo = 1.6, c.SearchThickness = 1; },
         u" WHERE RAWthickness BETWEEN 1.500000 AND 1.600000", 4}, // SUS1.5, AL1.5, T1, SPCC1.6
        {"kind and name",
         [](tagSJxRawMst& c) {
             c.Material = 2, c.SearchMaterial = 1;
             zrl::db::CopyText(c.MaterialName, u"SUS"), c.SearchMaterialName = 1;
         },
         u" WHERE RAWmaterial_name = 'SUS' AND RAWmaterial = 2", 7},
        {"density", [](tagSJxRawMst& c) { c.Density = c.DensityTo = 0.0027, c.SearchDensity = 1; },
         u" WHERE RAWdensity BETWEEN 0.001700 AND 0.003700", 7},
        {"nothing raised", [](tagSJxRawMst&) {}, u"", 25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SqlLog log;
        SJxRawMst master;
        ASSERT_EQ(OpenOn(master, c.set), 1);
        EXPECT_EQ(log.Last(), WStr(u"SELECT * FROM TB_RAWMST") + c.conditions + u" ORDER BY RAWname ASC");
        EXPECT_EQ(master.GetRecordCount(), c.rows);
    }
}

TEST_F(RawMaterialTest, MaterialDesignationsByNamingStyle) {
    Sql(zrl::db::DbFile::Matr, "INSERT INTO TB_RAWMST VALUES ('X', 'X', 7, 1, 1, '', '')");
    struct Case {
        const char16_t* raw;
        std::int16_t style;
        const char16_t* designation; // of a preset "keep"
    };
    const Case cases[] = {
        {u"SPCC1.0", 0, u"SPCC"}, {u"SPCC1.0", 1, u"STEEL"}, {u"SPCC1.0", 2, u"CRS"}, {u"SPCC1.0", 3, u"keep"},
        {u"AL1.0", 0, u"AL"},     {u"AL1.0", 2, u"AL"},      {u"AL1.0", 3, u"AL"},    {u"SUS1.0", 0, u"SUS"},
        {u"SUS1.0", 1, u"SUS"},   {u"SUS1.0", 2, u"SS"},     {u"SUS1.0", 5, u"keep"}, {u"X", 0, u""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Narrow(c.raw) + " style " + std::to_string(c.style));
        tagSJxRawMst criteria{};
        zrl::db::CopyText(criteria.RawName, c.raw);
        criteria.SearchRawName = 1;
        SJxRawMst master;
        ASSERT_EQ(master.Open(criteria), 1);
        EXPECT_EQ(master.SetUnitMode(c.style), 1);
        WStr designation = u"keep";
        master.GetMaterial(designation);
        EXPECT_EQ(designation, c.designation);
    }
    EXPECT_EQ(SJxRawMst::GetMaterialStringByNo(1), u"AL");
    EXPECT_EQ(SJxRawMst::GetMaterialStringByNo(3), u"");
    EXPECT_EQ(SJxRawMst::GetDensityByMaterialNo(2), 0.00793);
    EXPECT_EQ(SJxRawMst::GetDensityByMaterialNo(-1), 0.0);
}

TEST_F(RawMaterialTest, EditMaterialTakesTheExactDesignations) {
    tagSJxRawMst criteria{};
    zrl::db::CopyText(criteria.RawName, u"SPCC1.0");
    criteria.SearchRawName = 1;
    SJxRawMst master;
    ASSERT_EQ(master.Open(criteria), 1);
    struct Case {
        const char16_t* text;
        LONG32 result;
        std::int16_t stored;
    };
    const Case cases[] = {{u"Al", 0, 0}, {u"AL", 1, 1}, {u"steel", 0, 1}, {u"SUS", 1, 2}, {u"SPCC", 1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(Narrow(c.text));
        EXPECT_EQ(master.EditMaterial(WStr(c.text)), c.result);
        ASSERT_EQ(master.Commit(), 1);
        SJxRawMst check;
        ASSERT_EQ(check.Open(criteria), 1);
        std::int16_t kind = -1;
        check.GetMaterial(kind);
        EXPECT_EQ(kind, c.stored);
    }
}

// --- The maker's part database ------------------------------------------------------------------------------

class PartDbRawMaterialTest : public RawMaterialTest {
protected:
    void SetUp() override {
        RawMaterialTest::SetUp();
        Sql(zrl::db::DbFile::Optn, "UPDATE TB_REFRAW SET RefRawmt = -1");
        RunSql(partDb_, "CREATE TABLE TB_RAWMA (RAWcrmk TEXT, RAWmtlx TEXT, RAWthnx REAL);"
                        "CREATE TABLE TB_MATRL (MTLmtlk TEXT, MTLkind INTEGER, MTLdensity REAL);"
                        "INSERT INTO TB_RAWMA VALUES ('SPCC1/16', 'SPCC  ', 0.0625);"
                        "INSERT INTO TB_RAWMA VALUES ('SUS1/8', 'SUS', 0.125);"
                        "INSERT INTO TB_RAWMA VALUES ('ODD', 'XX', 0.1);"
                        "INSERT INTO TB_MATRL VALUES ('SPCC', 0, 0.283);"
                        "INSERT INTO TB_MATRL VALUES ('SUS', 1, 0.286);");
        SetPartDbUnit(u"INCH");
    }

    std::filesystem::path partDb_ = home_.root() / "partdb.sqlite";
    PartDbScope scope_{std::make_shared<SqlitePartDb>(partDb_)};
};

TEST_F(PartDbRawMaterialTest, RowsReadInMillimetresWithTheKindsOfTheSystem) {
    SJxRawMst master;
    ASSERT_EQ(master.Open(), 1);
    EXPECT_EQ(master.GetRecordCount(), 3);
    struct Expected {
        const char16_t* raw;
        const char16_t* material;
        std::int16_t kind;
        double thickness, density;
    };
    const Expected rows[] = {
        {u"ODD", u"XX", -1, 2.54, 0.0}, // a code without a material row
        {u"SPCC1/16", u"SPCC", 0, 1.5875, 0.283 / 36.1273},
        {u"SUS1/8", u"SUS", 2, 3.175, 0.286 / 36.1273}, // the part database's stainless is kind 1
    };
    std::size_t i = 0;
    for (master.MoveFirst(); !master.IsEOF(); master.MoveNext(), ++i) {
        ASSERT_LT(i, std::size(rows));
        SCOPED_TRACE(Narrow(rows[i].raw));
        tagSJxRawMst r{};
        zrl::db::CopyText(r.SWMaterial, u"x");
        ASSERT_EQ(master.GetRecord(r), 1);
        EXPECT_EQ(zrl::db::TextOf(r.RawName), rows[i].raw);
        EXPECT_EQ(zrl::db::TextOf(r.MaterialName), rows[i].material);
        EXPECT_EQ(r.Material, rows[i].kind);
        EXPECT_NEAR(r.Thickness, rows[i].thickness, 1e-9);
        EXPECT_NEAR(r.Density, rows[i].density, 1e-12);
        EXPECT_EQ(zrl::db::TextOf(r.SWMaterial), u"");
        double density = 0;
        master.GetDensity(density);
        EXPECT_NEAR(density, rows[i].density, 1e-12);
    }
    EXPECT_NEAR(0.283 / 36.1273, 0.00783, 0.000005);
}

TEST_F(PartDbRawMaterialTest, SearchesAreWrittenForThePartDatabase) {
    struct Case {
        const char* name;
        void (*set)(tagSJxRawMst&);
        const char16_t* sql;
        int rows;
    };
    const Case cases[] = {
        {"thickness in inches", [](tagSJxRawMst& c) { c.Thickness = c.ThicknessTo = 1.5875, c.SearchThickness = 1; },
         u"SELECT * FROM TB_RAWMA WHERE RAWthnx BETWEEN 0.062499 AND 0.062501 ORDER BY RAWcrmk ASC", 1},
        {"kind as code", [](tagSJxRawMst& c) { c.Material = 2, c.SearchMaterial = 1; },
         u"SELECT * FROM TB_RAWMA WHERE RAWmtlx = 'SUS' ORDER BY RAWcrmk ASC", 1},
        {"density has no column", [](tagSJxRawMst& c) { c.Density = 1, c.SearchDensity = 1; },
         u"SELECT * FROM TB_RAWMA ORDER BY RAWcrmk ASC", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SqlLog log;
        SJxRawMst master;
        ASSERT_EQ(OpenOn(master, c.set), 1);
        EXPECT_EQ(log.LastOn(u"TB_RAWMA"), c.sql);
        EXPECT_EQ(master.GetRecordCount(), c.rows);
    }
}

TEST_F(PartDbRawMaterialTest, WritesAreRefusedAndTheOwnTableArgumentKeepsTheOwnTable) {
    SJxRawMst master;
    ASSERT_EQ(master.Open(), 1);
    tagSJxRawMst r{};
    EXPECT_EQ(master.AddRecord(r), 0);
    EXPECT_EQ(master.EditRecord(r), 0);
    EXPECT_EQ(master.EditThickness(2.0), 0);
    EXPECT_EQ(master.EditMaterial(WStr(u"AL")), 0);

    SJxRawMst own(1);
    ASSERT_EQ(own.Open(), 1);
    EXPECT_EQ(own.GetRecordCount(), 23);
    // The option is read again at every open.
    Sql(zrl::db::DbFile::Optn, "UPDATE TB_REFRAW SET RefRawmt = 0");
    ASSERT_EQ(master.Open(), 1);
    EXPECT_EQ(master.GetRecordCount(), 23);
}

} // namespace
