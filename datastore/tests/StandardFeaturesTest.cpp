// The standard-feature table of the forming-tool database: host feature names without their instance
// digits, the group in use, the orders, the existence tests.
#include "datastore/core/RecordText.h"
#include "datastore/tables/form/SJxStdFet.h"
#include "datastore/tests/TableTestSupport.h"

#include <gtest/gtest.h>

using zrl::WStr;
using zrl::db::CopyText;
using zrl::db::DbFile;
using namespace zrl::db::testing;

namespace {

class StandardFeaturesTest : public SeededHomeTest {
protected:
    void SetUp() override {
        SeededHomeTest::SetUp();
        // The standard-feature group in use is the delivered "Zizade".
        Sql(DbFile::Form, "INSERT INTO TB_STDFET VALUES ('SPCC1.0', 'Extrude', 'Emboss-D10', 'Emboss D10', -1, 0, "
                          "'Zizade', 'base'), ('All Materials', 'Boss1-', 'Bead-W8', 'Bead W8', 0, -1, 'Zizade', ''),"
                          "('AL1.0', 'Cut', 'Louver-L30', 'Louver L30', 0, 0, 'Zizade', ''),"
                          "('SPCC1.0', 'Revolve', 'Burring-M4', 'Burring M4', 0, 0, 'Other', '')");
    }
};

TEST_F(StandardFeaturesTest, HostFeatureNamesLoseOnlyTheirTrailingDigits) {
    struct Case {
        WStr name, converted;
    };
    const Case cases[] = {{u"Extrude12", u"Extrude"},
                          {u"Extrude", u"Extrude"},
                          {u"Boss1-2", u"Boss1-"},
                          {u"123", u""},
                          {u"\uFF11x1", u"\uFF11x"}};
    for (const Case& c : cases)
        EXPECT_EQ(SJxStdFet::ConvertFeatureName(c.name), c.converted) << Narrow(c.name);

    SJxStdFet features;
    ASSERT_EQ(features.Open(1, 1), 1);
    EXPECT_EQ(features.IsExistFeatureName(u"Extrude12"), 1);
    WStr form;
    int angle = 5;
    features.GetFormName(form);
    features.GetAngleSpecify(angle);
    EXPECT_EQ(form, u"Emboss-D10");
    EXPECT_EQ(angle, 1);
    EXPECT_EQ(features.IsExistFeatureName(u"Boss1-2"), 1) << "a row of all materials";
    EXPECT_EQ(features.IsExistFeatureName(u"Cut3"), 0) << "another material";
    EXPECT_EQ(features.GetRecordCount(), 0) << "the object now holds the empty result";
    EXPECT_EQ(features.IsExistFeatureName(u"Revolve1"), 0) << "another group";

    SJxStdFet fresh;
    EXPECT_EQ(fresh.IsExistFeatureNameWithoutOpen(u"Extrude7"), 1);
    EXPECT_EQ(fresh.IsExistFeatureNameWithoutOpen(u"Cut1"), 0);
    EXPECT_EQ(fresh.GetRecordCount(), 0) << "never opened";
}

TEST_F(StandardFeaturesTest, OrdersAndTheYesNoSearch) {
    SJxStdFet features;
    SqlLog log;
    features.SetOrderByCallName(1);
    ASSERT_EQ(features.Open(0, 1), 1);
    EXPECT_EQ(log.Last(),
              u"SELECT * FROM TB_STDFET WHERE STFcreate_place = 'Zizade' ORDER BY STFraw_name ASC, STFcall_name ASC");
    features.SetOrderByRawName(1);
    tagSJxStdFet criteria{};
    criteria.ReverseZ = 1;
    criteria.SearchReverseZ = 1;
    ASSERT_EQ(features.Open(criteria, 0, 0), 1);
    EXPECT_EQ(log.Last(),
              u"SELECT * FROM TB_STDFET WHERE STFreverse_z = -1 ORDER BY STFraw_name ASC, STFfeature_name ASC")
        << "the order by raw name wins; a yes is searched as stored";
    EXPECT_EQ(features.GetRecordCount(), 1);
    WStr call;
    features.GetCallName(call);
    EXPECT_EQ(call, u"Bead W8");
}

TEST_F(StandardFeaturesTest, RowsAreAddedToTheGroupInUse) {
    SJxStdFet features;
    features.SetCurrentRawName(u"SUS1.0");
    ASSERT_EQ(features.Open(1, 1), 1); // the row of all materials
    tagSJxStdFet row{};
    CopyText(row.FeatureName, u"Sweep");
    CopyText(row.CallName, u"Sweep S1");
    row.AngleSpecify = 7;
    ASSERT_EQ(features.AddRecord(row, nullptr), 1);
    tagSJxStdFet back{};
    back.AngleSpecify = 9;
    ASSERT_EQ(features.GetRecord(back), 1);
    EXPECT_EQ(back.AngleSpecify, 1);
    EXPECT_EQ(QueryRows(FileOf(DbFile::Form),
                        "SELECT STFraw_name, STFangle_specify, STFcreate_place FROM TB_STDFET WHERE STFfeature_name = "
                        "'Sweep'"),
              "SUS1.0|-1|Zizade\n");
}

} // namespace
