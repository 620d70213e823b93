// The inner-radius ranges, the unfold factors and the automatic deduction angles of the material database:
// the nominal radius at the edges of the ranges, the rows of the current raw material and of "All
// Materials", and the unfold factors of the current raw material's kind.
#include "datastore/tables/matr/SJxAutDdt.h"
#include "datastore/tables/matr/SJxItrRng.h"
#include "datastore/tables/matr/SJxUnfDat.h"
#include "datastore/tables/optn/system/SJxParam.h"
#include "datastore/tests/TableTestSupport.h"

#include <gtest/gtest.h>

using zrl::WStr;
using zrl::db::DbFile;
using namespace zrl::db::testing;

namespace {

// The delivered ranges replaced by a fixture of two raw materials and "All Materials".
class InnerRadiusRangeTest : public SeededHomeTest {
protected:
    void SetUp() override {
        SeededHomeTest::SetUp();
        Sql(DbFile::Matr, "DELETE FROM TB_ITRRNG;"
                          "INSERT INTO TB_ITRRNG VALUES ('SPCC1.0', 2.0, 0.5, 0.5);"
                          "INSERT INTO TB_ITRRNG VALUES ('SPCC1.0', 3.0, 0.5, 0.5);"
                          "INSERT INTO TB_ITRRNG VALUES ('All Materials', 2.2, 0.1, 0.1);"
                          "INSERT INTO TB_ITRRNG VALUES ('All Materials', 5.0, 1.0, 1.0);"
                          "INSERT INTO TB_ITRRNG VALUES ('AL1.0', 1.0, 0.5, 0.5);");
    }
};

TEST_F(InnerRadiusRangeTest, NominalRadiusOfARadiusAtTheEdgesOfTheRanges) {
    struct Case {
        const char16_t* rawName;
        double radius;
        LONG32 result;
        double nominal;
    };
    const Case cases[] = {
        {u"SPCC1.0", 1.499, 1, 2.0},   // IR - minus - 0.001 belongs to the range
        {u"SPCC1.0", 1.4985, -1, 0.0}, // just below it no range of the material holds the radius
        {u"SPCC1.0", 2.498, 1, 2.0},   {u"SPCC1.0", 2.499, 1, 3.0}, // IR + plus - 0.001 belongs to the next range
        {u"SPCC1.0", 2.15, 1, 2.0}, // the first match in ascending IR, not the "All Materials" row of 2.2
        {u"SPCC1.0", 4.5, 1, 5.0},  // a range for every material
        {u"SPCC1.0", 1.0, -1, 0.0}, // the range of another raw material does not count
        {u"AL1.0", 1.0, 1, 1.0},       {u"AL1.0", 2.15, 1, 2.2},    {u"", 1.0, 1, 1.0}, // no raw material: every range
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Narrow(c.rawName) + " " + std::to_string(c.radius));
        SJxItrRng ranges;
        ranges.SetCurrentRawName(c.rawName);
        double nominal = -7.0;
        EXPECT_EQ(ranges.GetNominalIR(c.radius, nominal), c.result);
        EXPECT_DOUBLE_EQ(nominal, c.nominal);
    }
    EXPECT_EQ(Boxes(), 0u);
}

TEST_F(InnerRadiusRangeTest, NominalRadiusAnswersTheOpeningWhenThereIsNoRangeOrNoFile) {
    Sql(DbFile::Matr, "DELETE FROM TB_ITRRNG");
    SJxItrRng ranges;
    double nominal = -7.0;
    EXPECT_EQ(ranges.GetNominalIR(2.0, nominal), -1);
    EXPECT_DOUBLE_EQ(nominal, 0.0);

    std::filesystem::remove(FileOf(DbFile::Matr));
    nominal = -7.0;
    EXPECT_EQ(ranges.GetNominalIR(2.0, nominal), 0);
    EXPECT_DOUBLE_EQ(nominal, 0.0);
    EXPECT_EQ(Boxes(), 1u) << "the missing file is shown";
}

// A search record on the nominal radius.
tagSJxItrRng IrSearch(double ir, double irTo) {
    tagSJxItrRng r{};
    r.IR = ir;
    r.IRTo = irTo;
    r.SearchIR = 1;
    return r;
}

TEST_F(InnerRadiusRangeTest, QueriesOfTheCurrentRawMaterialAndOfTheSearchRecord) {
    struct Case {
        const char* name;
        LONG32 (*open)(SJxItrRng&);
        const char16_t* rawName;
        int orderByRawName;
        const char16_t* sql;
        int rows;
    };
    const Case cases[] = {
        {"every row", [](SJxItrRng& t) { return t.Open(0); }, u"SPCC1.0", 0,
         u"SELECT * FROM TB_ITRRNG ORDER BY ITRir ASC", 5},
        {"the raw material and all materials", [](SJxItrRng& t) { return t.Open(1); }, u"SPCC1.0", 0,
         u"SELECT * FROM TB_ITRRNG WHERE (ITRraw_name = 'SPCC1.0' OR ITRraw_name = 'All Materials') ORDER BY ITRir "
         u"ASC",
         4},
        {"ordered by raw name", [](SJxItrRng& t) { return t.Open(1); }, u"SPCC1.0", 1,
         u"SELECT * FROM TB_ITRRNG WHERE (ITRraw_name = 'SPCC1.0' OR ITRraw_name = 'All Materials') ORDER BY "
         u"ITRraw_name ASC, ITRir ASC",
         4},
        {"no raw material, no condition", [](SJxItrRng& t) { return t.Open(1); }, u"", 0,
         u"SELECT * FROM TB_ITRRNG ORDER BY ITRir ASC", 5},
        {"a radius within 0.001 of its range end", [](SJxItrRng& t) { return t.Open(IrSearch(2.0, 2.0005), 1); },
         u"SPCC1.0", 0,
         u"SELECT * FROM TB_ITRRNG WHERE (ITRraw_name = 'SPCC1.0' OR ITRraw_name = 'All Materials') AND ITRir = "
         u"2.000000 ORDER BY ITRir ASC",
         1},
        {"a radius range", [](SJxItrRng& t) { return t.Open(IrSearch(2.0, 3.0), 1); }, u"SPCC1.0", 0,
         u"SELECT * FROM TB_ITRRNG WHERE (ITRraw_name = 'SPCC1.0' OR ITRraw_name = 'All Materials') AND ITRir "
         u"BETWEEN 2.000000 AND 3.000000 ORDER BY ITRir ASC",
         3},
        {"a given raw name, also with a quote", [](SJxItrRng& t) { return t.Open(IrSearch(0.0, 9.0), u"O'Neil"); },
         u"SPCC1.0", 0,
         u"SELECT * FROM TB_ITRRNG WHERE (ITRraw_name = 'O''Neil' OR ITRraw_name = 'All Materials') AND ITRir "
         u"BETWEEN 0.000000 AND 9.000000 ORDER BY ITRir ASC",
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SqlLog log;
        SJxItrRng ranges;
        ranges.SetCurrentRawName(c.rawName);
        ranges.SetOrderByRawName(c.orderByRawName);
        EXPECT_EQ(c.open(ranges), 1);
        EXPECT_EQ(log.Last(), c.sql);
        EXPECT_EQ(ranges.GetRecordCount(), c.rows);
    }
}

TEST_F(InnerRadiusRangeTest, ARowAddedWithoutANameBelongsToTheCurrentRawMaterial) {
    SJxItrRng ranges;
    ranges.SetCurrentRawName(u"SUS2.0");
    ASSERT_EQ(ranges.Open(1), 1);
    tagSJxItrRng row{};
    row.IR = 4.0;
    row.PlusRange = 0.5;
    row.MinusRange = 0.25;
    ASSERT_EQ(ranges.AddRecord(row, nullptr), 1);
    ASSERT_EQ(ranges.AddRecord(row, u"AL2.0"), 1);

    SJxItrRng check;
    check.SetCurrentRawName(u"SUS2.0");
    double nominal = 0.0;
    EXPECT_EQ(check.GetNominalIR(3.8, nominal), 1);
    EXPECT_DOUBLE_EQ(nominal, 4.0);
    ASSERT_EQ(check.Open(1), 1);
    EXPECT_EQ(check.GetRecordCount(), 3) << "its own row and the two of every material";
    check.Move(1);
    WStr rawName;
    check.GetRawName(rawName);
    EXPECT_EQ(rawName, u"SUS2.0");
}

using UnfoldFactorTest = SeededHomeTest;

TEST_F(UnfoldFactorTest, TheRowOfTheCurrentRawMaterialsKindAndKindZeroForAnUnknownOne) {
    Sql(DbFile::Matr, "UPDATE TB_UNFDAT SET UFDr_factor = 10 + UFDmaterial");
    struct Case {
        const char16_t* rawName;
        std::int16_t kind;
    };
    const Case cases[] = {
        {u"SPCC1.0", 0}, {u"AL2.0", 1}, {u"SUS1.5", 2}, {u"SS400", 0}, {u"", 0}, {u"x' OR '1'='1", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Narrow(c.rawName));
        SqlLog log;
        SJxUnfDat factors;
        factors.SetCurrentRawName(c.rawName);
        ASSERT_EQ(factors.Open(1, 1), 1);
        EXPECT_EQ(log.LastOn(u"TB_UNFDAT"),
                  u"SELECT * FROM TB_UNFDAT WHERE UFDmaterial = " + zrl::text::FromUtf8(std::to_string(c.kind)));
        EXPECT_EQ(factors.GetRecordCount(), 1);
        tagSJxUnfDat record{};
        EXPECT_EQ(factors.GetRecord(record), 1);
        EXPECT_EQ(record.Material, c.kind);
        EXPECT_DOUBLE_EQ(record.RFactor, 10.0 + c.kind);
        EXPECT_DOUBLE_EQ(record.RrNeutFact3, 0.5);
    }
    SJxUnfDat all;
    EXPECT_EQ(all.Open(0, 1), 1);
    EXPECT_EQ(all.GetRecordCount(), 3);
}

TEST_F(UnfoldFactorTest, NewRowsTakeTheReferenceManufacturingGroupReadAtEveryOpen) {
    {
        SJxParam param;
        ASSERT_EQ(param.Open(), 1);
        ASSERT_EQ(param.EditMnfGroupName(u"Press shop"), 1);
        ASSERT_EQ(param.Commit(), 1);
    }
    SJxUnfDat factors;
    ASSERT_EQ(factors.Open(0, 0), 1);
    tagSJxUnfDat row{};
    row.Material = 2;
    row.RFactor = 6.0;
    ASSERT_EQ(factors.AddRecord(row), 1);
    WStr group;
    factors.GetCreatePlace(group);
    EXPECT_EQ(group, u"Press shop");

    factors.SetCreatePlace(u"Own group");
    ASSERT_EQ(factors.AddRecord(row), 1);
    factors.GetCreatePlace(group);
    EXPECT_EQ(group, u"Own group");

    ASSERT_EQ(factors.Open(0, 0), 1); // the group of the settings again
    ASSERT_EQ(factors.AddRecord(row), 1);
    factors.GetCreatePlace(group);
    EXPECT_EQ(group, u"Press shop");
}

TEST_F(UnfoldFactorTest, TheDeductionAnglesAreOneRowReadAndEditedInPlace) {
    SJxAutDdt angles;
    ASSERT_EQ(angles.Open(), 1);
    tagSJxAutDdt record{};
    ASSERT_EQ(angles.GetRecord(record), 1);
    EXPECT_DOUBLE_EQ(record.StartAngle, 15.0);
    EXPECT_DOUBLE_EQ(record.EndAngle, 165.0);
    EXPECT_DOUBLE_EQ(record.PitchAngle, 15.0);
    record.PitchAngle = 5.0;
    ASSERT_EQ(angles.EditRecord(record), 1);
    ASSERT_EQ(angles.Commit(), 1);
    angles.Close();

    SJxAutDdt again;
    ASSERT_EQ(again.Open(), 1);
    double pitch = 0.0;
    again.GetPitchAngle(pitch);
    EXPECT_DOUBLE_EQ(pitch, 5.0);
    EXPECT_EQ(again.GetRecordCount(), 1);
}

} // namespace
