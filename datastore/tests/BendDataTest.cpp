// The bend-data table: the model core's request by raw material and group, the search texts, the reading
// rules, adding rows, and the bend data of the maker's part database.
#include "datastore/core/RecordText.h"
#include "datastore/tables/matr/SJxBndDat.h"
#include "datastore/tests/TableTestSupport.h"

#include <gtest/gtest.h>

using zrl::WStr;
using namespace zrl::db::testing;

namespace {

constexpr double kTolerance = 1e-9;

struct Row {
    const char* raw;
    double ir;
    double ir2;
    const char* entity; // null: NULL; as an SQL literal's inside (quotes doubled)
    double angle;
    const char* group;
};

class BendDataTest : public SeededHomeTest {
protected:
    void SetUp() override {
        SeededHomeTest::SetUp();
        Sql(zrl::db::DbFile::Matr, "DELETE FROM TB_BNDDAT");
        Sql(zrl::db::DbFile::Optn, "UPDATE TB_PARAM SET BndGroupName = 'G'");
    }
    void Insert(const std::vector<Row>& rows) const {
        std::string sql;
        for (const Row& r : rows) {
            sql.append("INSERT INTO TB_BNDDAT VALUES ('").append(r.raw).append("', ");
            sql.append(std::to_string(r.ir)).append(", ").append(std::to_string(r.ir2)).append(", 8, 0, 0, 0, 0, ");
            sql.append(std::to_string(r.angle)).append(", 0, 0, 0, 0, 1.5, 0, 0, ");
            if (r.entity)
                sql.append("'").append(r.entity).append("'");
            else
                sql.append("NULL");
            sql.append(", '").append(r.group).append("', 'row');");
        }
        Sql(zrl::db::DbFile::Matr, sql);
    }
    // Opens `bends` on the rows of SPCC1.0 in the parameter row's group with the criteria `set` raises (left in
    // `criteria`); the result of the open.
    static LONG32 OpenSpcc(SJxBndDat& bends, void (*set)(tagSJxBndDat&), tagSJxBndDat& criteria) {
        criteria = tagSJxBndDat{};
        set(criteria);
        bends.SetCurrentRawName(u"SPCC1.0");
        return bends.Open(criteria, 1, 1);
    }
    // (raw name, inner radius, entity, angle) of every row of an open object, walked from the first.
    static std::vector<std::string> Walk(SJxBndDat& table) {
        std::vector<std::string> rows;
        for (table.MoveFirst(); !table.IsEOF(); table.MoveNext()) {
            WStr raw, entity;
            double ir = 0, angle = 0;
            table.GetRawName(raw);
            table.GetIR(ir);
            table.GetEntity(entity);
            table.GetBndAngle(angle);
            rows.push_back(Narrow(raw) + " " + std::to_string(ir).substr(0, 3) + " " + Narrow(entity) + " " +
                           std::to_string(static_cast<int>(angle)));
        }
        return rows;
    }
};

// The model core's request end to end: the group comes from TB_PARAM, the material from the object.
TEST_F(BendDataTest, RowsOfOneMaterialAndGroupComeBackInRadiusEntityAngleOrder) {
    Insert({
        {"SPCC1.0", 2.0, 0, nullptr, 90, "G"},
        {"SPCC1.0", 1.0, 0, "B", 90, "G"},
        {"SPCC1.0", 1.0, 0, nullptr, 135, "G"},
        {"SPCC1.0", 1.0, 0, nullptr, 90, "G"},
        {"SPCC1.0", 1.0, 0, "A", 45, "G"},
        {"SPCC1.0", 1.0, 0, nullptr, 90, "H"},
        {"SUS1.0", 1.0, 0, nullptr, 90, "G"},
    });
    SqlLog log;
    SJxBndDat bends;
    bends.SetCurrentRawName(u"SPCC1.0");
    ASSERT_EQ(bends.Open(1, 1), 1);
    EXPECT_EQ(log.LastOn(u"TB_PARAM"), u"SELECT * FROM TB_PARAM");
    EXPECT_EQ(log.Last(), u"SELECT * FROM TB_BNDDAT WHERE BNDcreate_place = 'G' AND BNDraw_name = 'SPCC1.0' "
                          u"ORDER BY BNDir ASC, BNDir2 ASC, BNDentity ASC, BNDangle ASC, BNDangle2 ASC");
    EXPECT_EQ(bends.GetRecordCount(), 5);
    const std::vector<std::string> expected = {"SPCC1.0 1.0  90", "SPCC1.0 1.0  135", "SPCC1.0 1.0 A 45",
                                               "SPCC1.0 1.0 B 90", "SPCC1.0 2.0  90"};
    EXPECT_EQ(Walk(bends), expected);
    EXPECT_EQ(bends.MoveNext(), -2);
}

TEST_F(BendDataTest, SwitchesAndOrderChooseTheRows) {
    Insert({
        {"SUS1.0", 1.0, 0, nullptr, 90, "G"},
        {"SPCC1.0", 2.0, 0, nullptr, 90, "G"},
        {"SPCC1.0", 1.0, 0, nullptr, 90, "H"},
    });
    struct Case {
        const char16_t* raw;
        int byRawName, byGroup, orderByRawName;
        const char16_t* sql;
        std::vector<std::string> rows;
    };
    const Case cases[] = {
        {u"",
         1,
         1,
         0, // no raw name: the group only
         u"SELECT * FROM TB_BNDDAT WHERE BNDcreate_place = 'G' "
         u"ORDER BY BNDir ASC, BNDir2 ASC, BNDentity ASC, BNDangle ASC, BNDangle2 ASC",
         {"SUS1.0 1.0  90", "SPCC1.0 2.0  90"}},
        {u"SPCC1.0",
         1,
         0,
         1,
         u"SELECT * FROM TB_BNDDAT WHERE BNDraw_name = 'SPCC1.0' "
         u"ORDER BY BNDraw_name ASC, BNDir ASC, BNDir2 ASC, BNDentity ASC, BNDangle ASC, BNDangle2 ASC",
         {"SPCC1.0 1.0  90", "SPCC1.0 2.0  90"}},
        {u"SPCC1.0",
         0,
         1,
         1,
         u"SELECT * FROM TB_BNDDAT "
         u"WHERE BNDcreate_place = 'G' "
         u"ORDER BY BNDraw_name ASC, BNDir ASC, BNDir2 ASC, BNDentity ASC, BNDangle ASC, BNDangle2 ASC",
         {"SPCC1.0 2.0  90", "SUS1.0 1.0  90"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Narrow(c.sql));
        SqlLog log;
        SJxBndDat bends;
        bends.SetCurrentRawName(c.raw);
        bends.SetOrderByRawName(c.orderByRawName);
        ASSERT_EQ(bends.Open(c.byRawName, c.byGroup), 1);
        EXPECT_EQ(log.Last(), c.sql);
        EXPECT_EQ(Walk(bends), c.rows);
    }
}

TEST_F(BendDataTest, SearchRecordsGiveTheirConditionsAndFindTheirRows) {
    Insert({
        {"SPCC1.0", 1.0, 0, nullptr, 90, "G"},
        {"SPCC1.0", 1.0, 0, "", 120, "G"},
        {"SPCC1.0", 1.0, 0, "it''s", 135, "G"},
        {"SPCC1.0", 1.5, 0, "E", 90, "G"},
        {"SPCC1.0", 3.0, 0, "E", 90, "G"},
    });
    const WStr prefix = u"SELECT * FROM TB_BNDDAT WHERE BNDcreate_place = 'G' AND BNDraw_name = 'SPCC1.0' AND ";
    const WStr order = u" ORDER BY BNDir ASC, BNDir2 ASC, BNDentity ASC, BNDangle ASC, BNDangle2 ASC";
    struct Case {
        const char* name;
        void (*set)(tagSJxBndDat&);
        const char16_t* conditions;
        int rows;
    };
    const Case cases[] = {
        {"equal ends", [](tagSJxBndDat& c) { c.IR = 1.0, c.IRTo = 1.0005, c.SearchIR = 1; }, u"BNDir = 1.000000", 3},
        {"range", [](tagSJxBndDat& c) { c.IR = 1.2, c.IRTo = 2.0, c.SearchIR = 1; },
         u"BNDir BETWEEN 1.200000 AND 2.000000", 1},
        // An unset range end of 0 still takes what lies between the two.
        {"range upside down", [](tagSJxBndDat& c) { c.IR = 1.5, c.SearchIR = 1; },
         u"BNDir BETWEEN 1.500000 AND 0.000000", 4},
        {"empty entity finds NULL and empty", [](tagSJxBndDat& c) { c.SearchEntity = 1; },
         u"(BNDentity Is Null OR BNDentity = \"\")", 2},
        {"entity with a quote", [](tagSJxBndDat& c) { zrl::db::CopyText(c.Entity, u"it's"), c.SearchEntity = 1; },
         u"BNDentity = 'it''s'", 1},
        {"yes/no", [](tagSJxBndDat& c) { c.AutoCalc = 1, c.SearchAutoCalc = 1; }, u"BNDauto_calc = -1", 0},
        {"two conditions in field order",
         [](tagSJxBndDat& c) {
             c.BndAngle = c.BndAngleTo = 90, c.SearchBndAngle = 1;
             zrl::db::CopyText(c.Comment, u"row"), c.SearchComment = 1;
             c.InOut = 0, c.SearchInOut = 1;
         },
         u"BNDin_out = 0 AND BNDangle = 90.000000 AND BNDcomment = 'row'", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SqlLog log;
        SJxBndDat bends;
        tagSJxBndDat criteria;
        const LONG32 result = OpenSpcc(bends, c.set, criteria);
        EXPECT_EQ(log.Last(), prefix + c.conditions + order);
        EXPECT_EQ(result, c.rows > 0 ? 1 : -1);
        EXPECT_EQ(bends.GetRecordCount(), c.rows);
        // The same query on the open object.
        EXPECT_EQ(bends.SerchRecord(criteria, 1, 1), result);
        EXPECT_EQ(log.Last(), prefix + c.conditions + order);
    }
}

TEST_F(BendDataTest, NamedRawMaterialAlwaysTakesTheGroupAndTheGivenName) {
    Insert({{"SPCC1.0", 1.0, 0, nullptr, 90, "G"}, {"SUS1.0", 1.0, 0, nullptr, 90, "G"}});
    SqlLog log;
    SJxBndDat bends; // the current raw name (SPCC1.0) plays no part
    tagSJxBndDat criteria{};
    ASSERT_EQ(bends.Open(criteria, WStr(u"SUS1.0")), 1);
    EXPECT_EQ(log.Last(), u"SELECT * FROM TB_BNDDAT WHERE BNDcreate_place = 'G' AND BNDraw_name = 'SUS1.0' "
                          u"ORDER BY BNDir ASC, BNDir2 ASC, BNDentity ASC, BNDangle ASC, BNDangle2 ASC");
    EXPECT_EQ(bends.GetRecordCount(), 1);
    // A name that tries to end the literal is only a name.
    EXPECT_EQ(bends.Open(criteria, WStr(u"x' OR '1'='1")), -1);
}

TEST_F(BendDataTest, NullColumnsReadAsZeroAndANullAutoCalcLeavesTheCallersValue) {
    Sql(zrl::db::DbFile::Matr, "INSERT INTO TB_BNDDAT VALUES ('SPCC1.0', NULL, NULL, NULL, NULL, NULL, NULL, NULL, "
                               "NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 'G', NULL)");
    SJxBndDat bends;
    ASSERT_EQ(bends.Open(1, 1), 1);
    tagSJxBndDat r{};
    r.IR = r.StrchSize = 9.0;
    r.AutoCalc = 7;
    zrl::db::CopyText(r.Entity, u"x");
    ASSERT_EQ(bends.GetRecord(r), 1);
    EXPECT_EQ(r.IR, 0.0);
    EXPECT_EQ(r.StrchSize, 0.0);
    EXPECT_EQ(r.BndNum, 0);
    EXPECT_EQ(r.AutoCalc, 7);
    EXPECT_EQ(zrl::db::TextOf(r.Entity), u"");
    double value = 9.0;
    int autoCalc = 7;
    bends.GetBndAngle(value);
    bends.GetAutoCalc(autoCalc);
    EXPECT_EQ(value, 0.0);
    EXPECT_EQ(autoCalc, 7);
}

TEST_F(BendDataTest, AddedRowsTakeTheRawNameArgumentOrTheCurrentOneAndTheCreatePlace) {
    SJxBndDat bends;
    bends.SetCurrentRawName(u"AL1.0");
    ASSERT_EQ(bends.Open(1, 1), -1);
    tagSJxBndDat r{};
    r.IR = 1.0;
    r.BndAngle = 90;
    r.AutoCalc = 5;
    ASSERT_EQ(bends.AddRecord(r, u"SUS1.0"), 1);
    bends.SetCreatePlace(u"Copy");
    ASSERT_EQ(bends.AddRecord(r, nullptr), 1);
    ASSERT_EQ(bends.Commit(), 1);

    struct Case {
        const char16_t* raw;
        const char16_t* group;
    };
    for (const Case& c : {Case{u"SUS1.0", u"G"}, Case{u"AL1.0", u"Copy"}}) {
        SCOPED_TRACE(Narrow(c.raw));
        SJxBndDat check;
        check.SetCurrentRawName(c.raw);
        ASSERT_EQ(check.Open(1, 0), 1);
        WStr group;
        int autoCalc = 0;
        check.GetCreatePlace(group);
        check.GetAutoCalc(autoCalc);
        EXPECT_EQ(group, c.group);
        EXPECT_EQ(autoCalc, 1);
    }
    // The next `Open` takes the group from TB_PARAM again.
    ASSERT_EQ(bends.Open(1, 1), -1);
    EXPECT_EQ(bends.AddRecord(r, nullptr), 1);
    WStr group;
    bends.GetCreatePlace(group);
    EXPECT_EQ(group, u"G");
}

TEST_F(BendDataTest, WithoutAParameterRowTheCreatePlaceStaysAsItWas) {
    Sql(zrl::db::DbFile::Optn, "DELETE FROM TB_PARAM");
    Insert({{"SPCC1.0", 1.0, 0, nullptr, 90, ""}, {"SPCC1.0", 1.0, 0, nullptr, 90, "G"}});
    SqlLog log;
    SJxBndDat bends;
    ASSERT_EQ(bends.Open(1, 1), 1);
    const WStr order = u" ORDER BY BNDir ASC, BNDir2 ASC, BNDentity ASC, BNDangle ASC, BNDangle2 ASC";
    EXPECT_EQ(log.Last(), u"SELECT * FROM TB_BNDDAT WHERE BNDcreate_place = '' AND BNDraw_name = 'SPCC1.0'" + order);
    bends.SetCreatePlace(u"G");
    ASSERT_EQ(bends.Open(1, 1), 1);
    EXPECT_EQ(log.Last(), u"SELECT * FROM TB_BNDDAT WHERE BNDcreate_place = 'G' AND BNDraw_name = 'SPCC1.0'" + order);
}

// --- The maker's part database ------------------------------------------------------------------------------

class PartDbBendDataTest : public BendDataTest {
protected:
    void SetUp() override {
        BendDataTest::SetUp();
        Sql(zrl::db::DbFile::Optn, "UPDATE TB_REFRAW SET RefBdinf = -1");
        RunSql(partDb_, "CREATE TABLE TB_BDINF (BDIcrmk TEXT, BDIrszk REAL, BDIvszx REAL, BDIoiflgx INTEGER, "
                        "BDIbflgx INTEGER, BDIbkindx INTEGER, BDIbnumberx INTEGER, BDIcmtx TEXT, BDInumberk INTEGER);"
                        "CREATE TABLE TB_BDSTD (BDSnumberk INTEGER, BDSbangk REAL, BDSstretchx REAL);"
                        // three hits of 30 degrees; a plain bend with two standards; one without standards
                        "INSERT INTO TB_BDINF VALUES ('SPCC1.0', 0.04, 0.25, 0, 1, 1, 3, 'hits  ', 7);"
                        "INSERT INTO TB_BDINF VALUES ('SPCC1.0', 0.06, 0.3, 1, 0, 0, 0, 'plain', 8);"
                        "INSERT INTO TB_BDINF VALUES ('SPCC1.0', 0.08, 0.4, 0, 0, 2, 0, 'none', 9);"
                        "INSERT INTO TB_BDINF VALUES ('SUS1.0', 0.05, 0.3, 0, 0, 0, 0, 'other', 8);"
                        "INSERT INTO TB_BDSTD VALUES (7, 150, 0.1);"
                        "INSERT INTO TB_BDSTD VALUES (8, 90, 0.2);"
                        "INSERT INTO TB_BDSTD VALUES (8, 135, 0.05);");
        SetPartDbUnit(u"INCH");
    }

    std::filesystem::path partDb_ = home_.root() / "partdb.sqlite";
    PartDbScope scope_{std::make_shared<SqlitePartDb>(partDb_)};
};

TEST_F(PartDbBendDataTest, EachBendStandardIsARowInMillimetres) {
    SqlLog log;
    SJxBndDat bends;
    bends.SetCurrentRawName(u"SPCC1.0");
    ASSERT_EQ(bends.Open(1, 1), 1);
    EXPECT_EQ(log.LastOn(u"TB_BDINF"), u"SELECT * FROM TB_BDINF WHERE BDIcrmk = 'SPCC1.0' ORDER BY BDIrszk ASC");
    EXPECT_EQ(bends.GetRecordCount(), 4) << "1 + 2 standards + 1 row without any";

    struct Expected {
        double ir, angle, stretch;
        std::int16_t type;
        int autoCalc;
        const char16_t* comment;
    };
    const Expected rows[] = {
        {1.016, 90, 0.3 * 25.4, 2, 0, u"hits"}, // 180 - (180 - 150) x 3 hits; the stretch three times
        {1.524, 90, 0.2 * 25.4, 0, 0, u"plain"},
        {1.524, 135, 0.05 * 25.4, 0, 0, u"plain"},
        {2.032, 0, 0, 1, 1, u"none"}, // no standard: calculated
    };
    std::size_t i = 0;
    for (bends.MoveFirst(); !bends.IsEOF(); bends.MoveNext(), ++i) {
        ASSERT_LT(i, std::size(rows));
        SCOPED_TRACE(i);
        tagSJxBndDat r{};
        r.IR2 = 4.0; // no such column: left as it was
        ASSERT_EQ(bends.GetRecord(r), 1);
        EXPECT_NEAR(r.IR, rows[i].ir, kTolerance);
        EXPECT_NEAR(r.BndAngle, rows[i].angle, kTolerance);
        EXPECT_NEAR(r.StrchSize, rows[i].stretch, kTolerance);
        EXPECT_EQ(r.BndType, rows[i].type);
        EXPECT_EQ(r.AutoCalc, rows[i].autoCalc);
        EXPECT_EQ(zrl::db::TextOf(r.Comment), rows[i].comment);
        EXPECT_EQ(r.IR2, 4.0);
        double angle = -1;
        bends.GetBndAngle(angle);
        EXPECT_NEAR(angle, rows[i].angle, kTolerance);
        WStr raw, group;
        bends.GetRawName(raw);
        bends.GetCreatePlace(group);
        EXPECT_EQ(raw, u"SPCC1.0");
        EXPECT_EQ(group, u"");
    }
    EXPECT_EQ(i, std::size(rows));
    EXPECT_EQ(bends.MoveNext(), -2);
}

TEST_F(PartDbBendDataTest, FiltersAreConvertedToThePartDatabase) {
    struct Case {
        const char* name;
        void (*set)(tagSJxBndDat&);
        const char16_t* sql;
        int rows;
    };
    const Case cases[] = {
        // Bend type 2 is the part database's kind 1, reported as type 2.
        {"type", [](tagSJxBndDat& c) { c.BndType = 2, c.SearchBndType = 1; },
         u"SELECT * FROM TB_BDINF WHERE BDIcrmk = 'SPCC1.0' AND BDIbkindx = 1 ORDER BY BDIrszk ASC", 1},
        // Radii in inches, within 0.000001 when the ends are equal.
        {"radius", [](tagSJxBndDat& c) { c.IR = c.IRTo = 1.524, c.SearchIR = 1; },
         u"SELECT * FROM TB_BDINF WHERE BDIcrmk = 'SPCC1.0' AND BDIrszk BETWEEN 0.059999 AND 0.060001 "
         u"ORDER BY BDIrszk ASC",
         2},
        // Fields without a part-database column are not conditions.
        {"height", [](tagSJxBndDat& c) { c.Height = 5, c.SearchHeight = 1; },
         u"SELECT * FROM TB_BDINF WHERE BDIcrmk = 'SPCC1.0' ORDER BY BDIrszk ASC", 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SqlLog log;
        SJxBndDat bends;
        tagSJxBndDat criteria;
        ASSERT_EQ(OpenSpcc(bends, c.set, criteria), 1);
        EXPECT_EQ(log.LastOn(u"TB_BDINF"), c.sql);
        EXPECT_EQ(bends.GetRecordCount(), c.rows);
    }
}

TEST_F(PartDbBendDataTest, TheAngleAndStretchFiltersNarrowTheFirstRowsStandards) {
    // The inch part database holds the stretch 0.05 in at 135 degrees and 0.2 in at 90: a search for
    // 1.27 mm is a search for 1.27 / 25.4 = 0.05 in, for 5.08 mm one for 0.2 in.
    struct Case {
        const char* name;
        void (*set)(tagSJxBndDat&);
        const char16_t* sql;
        double angle, stretch; // of the row found
    };
    const Case cases[] = {
        {"angle", [](tagSJxBndDat& c) { c.BndAngle = c.BndAngleTo = 135, c.SearchBndAngle = 1; },
         u"SELECT * FROM TB_BDSTD WHERE BDSnumberk = 8 AND BDSbangk = 135.000000", 135, 1.27},
        {"stretch", [](tagSJxBndDat& c) { c.StrchSize = c.StrchSizeTo = 1.27, c.SearchStrchSize = 1; },
         u"SELECT * FROM TB_BDSTD WHERE BDSnumberk = 8 AND BDSstretchx = 0.050000", 135, 1.27},
        {"stretch range", [](tagSJxBndDat& c) { c.StrchSize = 5.0, c.StrchSizeTo = 5.2, c.SearchStrchSize = 1; },
         u"SELECT * FROM TB_BDSTD WHERE BDSnumberk = 8 AND BDSstretchx BETWEEN 0.196850 AND 0.204724", 90, 5.08},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tagSJxBndDat criteria{};
        criteria.IR = criteria.IRTo = 1.524;
        criteria.SearchIR = 1;
        c.set(criteria);
        SqlLog log;
        SJxBndDat bends;
        ASSERT_EQ(bends.Open(criteria, 1, 1), 1);
        EXPECT_EQ(log.LastOn(u"TB_BDSTD"), c.sql);
        double angle = 0, stretch = 0;
        bends.GetBndAngle(angle);
        bends.GetStrchSize(stretch);
        EXPECT_EQ(angle, c.angle);
        EXPECT_NEAR(stretch, c.stretch, kTolerance);
    }
}

TEST_F(PartDbBendDataTest, WritesAreRefusedAndChangeNothing) {
    SJxBndDat bends;
    ASSERT_EQ(bends.Open(1, 1), 1);
    tagSJxBndDat r{};
    EXPECT_EQ(bends.AddRecord(r, u"SPCC1.0"), 0);
    EXPECT_EQ(bends.EditRecord(r), 0);
    EXPECT_EQ(bends.EditIR(2.0), 0);
    EXPECT_EQ(bends.EditComment(u"x"), 0);
    EXPECT_EQ(bends.Commit(), 1) << "nothing is pending";
    SJxBndDat own(1);
    EXPECT_EQ(own.Open(0, 0), -1) << "the own table is still empty";
}

TEST_F(PartDbBendDataTest, AnEmptyResultIsAtTheEndAndAMissingPartDatabaseIsReported) {
    SJxBndDat bends;
    bends.SetCurrentRawName(u"AL1.0");
    EXPECT_EQ(bends.Open(1, 1), -2);
    EXPECT_EQ(bends.IsBOF(), 1);
    EXPECT_EQ(bends.IsEOF(), 1);
    EXPECT_EQ(Boxes(), 0u);

    zrl::db::SetPartDbSource(nullptr);
    EXPECT_EQ(bends.Open(1, 1), 0);
    EXPECT_EQ(Boxes(), 1u);
}

TEST_F(PartDbBendDataTest, TheOwnTableArgumentAndAMetricPartDatabase) {
    SJxBndDat own(1);
    EXPECT_EQ(own.Open(1, 1), -1) << "the own table (emptied by the fixture)";

    SetPartDbUnit(u"Metric");
    SJxBndDat metric;
    metric.SetCurrentRawName(u"SPCC1.0");
    ASSERT_EQ(metric.Open(1, 1), 1);
    double ir = 0;
    metric.GetIR(ir);
    EXPECT_NEAR(ir, 0.04, kTolerance);
}

TEST(BendTypeMapping, IsItsOwnInverse) {
    const std::int16_t kinds[] = {0, 1, 2, 3, -1};
    const std::int16_t types[] = {0, 2, 1, -1, -1};
    for (std::size_t i = 0; i < std::size(kinds); ++i) {
        EXPECT_EQ(SJxBndDat::GetBndTypeByBdstdNo(kinds[i]), types[i]);
        EXPECT_EQ(SJxBndDat::GetBndTypeForBdstdNo(kinds[i]), types[i]);
    }
}

} // namespace
