// The Z-bend table of the material database: the rounded searches, the group in use, the delivered rows and
// the calculations of the bend-tool data.
#include "datastore/core/RecordText.h"
#include "datastore/tables/matr/SJxZbdDat.h"
#include "datastore/tests/TableTestSupport.h"

#include <gtest/gtest.h>

using zrl::WStr;
using zrl::db::DbFile;
using namespace zrl::db::testing;

namespace {

using ZBendDataTest = SeededHomeTest;

TEST_F(ZBendDataTest, SearchesRoundToThePrecisionOfTheirKind) {
    SJxZbdDat table;
    struct Case {
        const char* what;
        int kind;
        int angleDigits;
        double value, low, high;
    };
    const Case cases[] = {
        {"an inner radius to 3 decimals", 1, 2, 1.23456, 1.234, 1.236},
        {"an angle to 2 decimals", 2, 2, 89.996, 89.99, 90.01},
        {"an angle to 0 decimals", 2, 0, 89.996, 89.0, 91.0},
        {"a negative height, half away from zero", 3, 2, -0.5, -0.501, -0.499},
        {"a large value does not overflow", 1, 2, 5.0e6, 5.0e6 - 0.001, 5.0e6 + 0.001},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        table.SetAngleEpsl(c.angleDigits);
        double low = 0, high = 0;
        table.GetMinMaxParam(c.kind, c.value, low, high);
        EXPECT_NEAR(low, c.low, 1e-9);
        EXPECT_NEAR(high, c.high, 1e-9);
    }

    SqlLog log;
    table.SetAngleEpsl(2);
    tagSJxZbdDat criteria{};
    criteria.IR1 = 1.3;
    criteria.SearchIR1 = 1;
    criteria.BndAngle1 = 89.996;
    criteria.SearchBndAngle1 = 1;
    criteria.AutoCalc1 = 1;
    criteria.SearchAutoCalc1 = 1;
    criteria.Deduction1 = 1.8825;
    criteria.Deduction1To = 1.9;
    criteria.SearchDeduction1 = 1;
    table.SetCurrentRawName(u"SPCC1.0");
    EXPECT_EQ(table.Open(criteria, 1, 1), -1) << "the delivered rows are not calculated automatically";
    EXPECT_EQ(
        log.Last(),
        u"SELECT * FROM TB_ZBDDAT WHERE ZBDgroup_name = 'Zizade' AND ZBDraw_name = 'SPCC1.0' AND "
        u"ZBDir1 BETWEEN 1.299000 AND 1.301000 AND ZBDbnd_angle1 BETWEEN 89.990000 AND 90.010000 AND "
        u"ZBDauto_calc1 = -1 AND ZBDdeduction1 BETWEEN 1.882500 AND 1.900000 ORDER BY ZBDbnd_type ASC, ZBDbnd_angle1 "
        u"ASC, ZBDbnd_angle2 ASC");
    criteria.AutoCalc1 = 0;
    ASSERT_EQ(table.Open(criteria, 1, 1), 1);
    EXPECT_EQ(table.GetRecordCount(), 2) << "5 and 10 thicknesses: at 3 the bends would meet";
}

TEST_F(ZBendDataTest, EveryDeliveredMaterialHasItsZBendsAndNullsReadByTheRules) {
    Sql(DbFile::Matr, "INSERT INTO TB_ZBDDAT (ZBDraw_name, ZBDgroup_name) VALUES ('NEW', 'Zizade')");
    SJxZbdDat table;
    table.SetCurrentRawName(u"NEW");
    ASSERT_EQ(table.Open(1, 1), 1);
    tagSJxZbdDat row{};
    row.AutoCalc1 = 7;
    row.BndAngle1 = 5;
    ASSERT_EQ(table.GetRecord(row), 1);
    EXPECT_EQ(row.AutoCalc1, 7) << "a NULL Yes/No leaves the caller's value";
    EXPECT_EQ(row.BndAngle1, 0.0);

    for (const WStr raw : {u"SPCC1.0", u"SUS3.0", u"AL0.5"}) {
        SCOPED_TRACE(Narrow(raw));
        table.SetCurrentRawName(raw);
        ASSERT_EQ(table.Open(1, 1), 1);
        EXPECT_GE(table.GetRecordCount(), 1);
    }
}

TEST_F(ZBendDataTest, CalculationsAreThoseOfTheBendToolData) {
    SJxZbdDat table;
    tagSJxZbdDat record{};
    record.BndType = 0;
    ASSERT_EQ(table.GetZBendData(L"SPCC", 1, 1.0, record), 1);
    EXPECT_EQ(record.BndAngle1, 90.0);
    EXPECT_GT(record.Height1, 0.0);

    record.IR1 = 1.3;
    record.Height1 = record.Height2 = 10.0;
    record.Deduction1 = 1.8825;
    ASSERT_EQ(table.GetZBendData(L"SPCC", 4, 1.0, record), 1);
    EXPECT_DOUBLE_EQ(record.Deduction2, 3.765);

    tagSJxZbdDat special{};
    special.BndType = 1;
    special.Height1 = 42;
    EXPECT_EQ(table.GetZBendData(L"SPCC", 4, 1.0, special), 0) << "a deduction conversion needs type 0";
    EXPECT_EQ(table.GetZBendData(L"SPCC", 3, 1.0, special), 1);
    EXPECT_EQ(special.Height1, 42) << "kind 3 of a special Z bend changes nothing";
    EXPECT_EQ(table.GetZBendData(L"SPCC", 1, 0.0, record), 0) << "no thickness, no form";

    double r1 = 0, r2 = 0, d1 = 0, d2 = 0;
    EXPECT_EQ(table.GetZBendIR(L"AL", 1.0, 8.0, 0.0, 0.0, &r1, &r2), 1);
    EXPECT_DOUBLE_EQ(r1, 0.14 * 8.0);
    EXPECT_EQ(table.GetZBendDeduction(nullptr, 1.0, 1.3, 90.0, 10.0, 0.0, &d1, &d2), 1);
    EXPECT_NEAR(d1, 1.8825, 1e-4) << "the deduction of the delivered bend data";
    EXPECT_EQ(table.GetZBendDeduction(L"SPCC", 1.0, 1.3, 200.0, 10.0, 0.0, &d1, &d2), 0);
}

} // namespace
