// The forming colour table: its queries by group, raw material and colour, rows added to the object's group,
// the uniqueness test of a new colour, the list of groups, and the groups kept in TB_FMCSET and TB_PARAM,
// all on the database files the object was given.
#include "datastore/core/RecordText.h"
#include "datastore/core/Schema.h"
#include "datastore/tables/optn/analysis/SJxFmcDat.h"
#include "datastore/tables/optn/analysis/SJxFmcSet.h"
#include "datastore/tables/optn/system/SJxParam.h"
#include "datastore/tests/TableTestSupport.h"

#include <gtest/gtest.h>

using zrl::WStr;
using zrl::db::DbFile;
using namespace zrl::db::testing;

namespace {

constexpr const char16_t* kOrder = u" ORDER BY FMCraw_name ASC, FMCform_name ASC, FMChole_diameter ASC";

tagSJxFmcDat Colour(const char16_t* formName, LONG32 colour, std::int16_t direction, double diameter) {
    tagSJxFmcDat r{};
    zrl::db::CopyText(r.FormName, formName);
    r.FaceColor = colour;
    r.FormDirection = direction;
    r.HoleDiameter = diameter;
    return r;
}

// The delivered TB_FMCSET group is "Zizade"; the learning group of TB_PARAM is set to G1.
class FormingColourTest : public SeededHomeTest {
protected:
    void SetUp() override {
        SeededHomeTest::SetUp();
        Sql(DbFile::Optn, "UPDATE TB_PARAM SET LrnGroupName = 'G1';"
                          "INSERT INTO TB_FMCDAT VALUES ('SPCC1.0', 'Emboss-D10', 255, 0, 5.0, 'Zizade');"
                          "INSERT INTO TB_FMCDAT VALUES ('All Materials', 'Louver-L30', 65280, 1, 8.0, 'Zizade');"
                          "INSERT INTO TB_FMCDAT VALUES ('SPCC1.0', 'Bead-W8', 255, 0, 5.0, 'Other');"
                          "INSERT INTO TB_FMCDAT VALUES ('SUS1.0', 'Emboss-D10', 255, 0, 5.0, 'zizade');"
                          "INSERT INTO TB_FMCDAT VALUES ('SPCC1.0', 'O''Ring', 16711680, 1, 3.2, 'G1');"
                          "INSERT INTO TB_FMCDAT VALUES ('AL1.0', 'Burring-M4', 16711680, 0, 4.0, 'G1');");
    }
    static std::vector<std::string> Walk(SJxFmcDat& table) {
        std::vector<std::string> rows;
        for (; !table.IsEOF(); table.MoveNext()) {
            WStr raw, group;
            tagSJxFmcDat r{};
            table.GetRawName(raw);
            table.GetGroupName(group);
            table.GetRecord(r);
            rows.push_back(Narrow(raw) + " " + Narrow(zrl::db::TextOf(r.FormName)) + " " + Narrow(group));
        }
        return rows;
    }
};

TEST_F(FormingColourTest, QueriesByGroupRawMaterialAndColour) {
    struct Case {
        const char* name;
        const char16_t* raw; // the object's current raw-material name
        const char* learningGroup;
        LONG32 (*open)(SJxFmcDat&);
        const char16_t* where;
        std::vector<std::string> rows;
    };
    const Case cases[] = {
        {"group and raw material",
         u"SPCC1.0",
         "G1",
         [](SJxFmcDat& t) { return t.Open(1, 1); },
         u" WHERE FMCgroup_name = 'G1' AND FMCraw_name = 'SPCC1.0'",
         {"SPCC1.0 O'Ring G1"}},
        {"an empty group is a condition too",
         u"SPCC1.0",
         "",
         [](SJxFmcDat& t) { return t.Open(1, 1); },
         u" WHERE FMCgroup_name = '' AND FMCraw_name = 'SPCC1.0'",
         {}},
        {"no raw-material condition without a raw name",
         u"",
         "G1",
         [](SJxFmcDat& t) { return t.Open(1, 1); },
         u" WHERE FMCgroup_name = 'G1'",
         {"AL1.0 Burring-M4 G1", "SPCC1.0 O'Ring G1"}},
        // The shape analysis: a face colour and the hole diameter of the model (mm), the model's material.
        {"colour and diameter of the analysis",
         u"AL1.0",
         "G1",
         [](SJxFmcDat& t) {
             tagSJxFmcDat c = Colour(u"", 16711680, 0, 4.0005);
             c.SearchFaceColor = c.SearchHoleDiameter = 1;
             return t.Open(c, 1, 1);
         },
         u" WHERE FMCgroup_name = 'G1' AND FMCraw_name = 'AL1.0' AND FMCface_color = 16711680 AND "
         u"FMChole_diameter BETWEEN 3.999500 AND 4.001500",
         {"AL1.0 Burring-M4 G1"}},
        {"a form name with a quote",
         u"",
         "G1",
         [](SJxFmcDat& t) {
             tagSJxFmcDat c = Colour(u"O'Ring", 0, 0, 0);
             c.SearchFormName = 1;
             return t.Open(c, 0, 0);
         },
         u" WHERE FMCform_name = 'O''Ring'",
         {"SPCC1.0 O'Ring G1"}},
        {"a named raw material and a direction",
         u"AL1.0",
         "Zizade",
         [](SJxFmcDat& t) {
             tagSJxFmcDat c = Colour(u"", 0, 1, 0);
             c.SearchFormDirection = 1;
             t.SetOrderByRawName(1); // the same order either way
             return t.Open(c, WStr(u"All Materials"));
         },
         u" WHERE FMCgroup_name = 'Zizade' AND FMCraw_name = 'All Materials' AND FMCform_direction = 1",
         {"All Materials Louver-L30 Zizade"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Sql(DbFile::Optn, std::string("UPDATE TB_PARAM SET LrnGroupName = '") + c.learningGroup + "'");
        SqlLog log;
        SJxFmcDat colours;
        colours.SetCurrentRawName(c.raw);
        EXPECT_EQ(c.open(colours), c.rows.empty() ? -1 : 1);
        EXPECT_EQ(log.LastOn(u"TB_FMCDAT"), WStr(u"SELECT * FROM TB_FMCDAT") + c.where + kOrder);
        EXPECT_EQ(Walk(colours), c.rows);
    }
    EXPECT_EQ(Boxes(), 0u);
}

TEST_F(FormingColourTest, NewRowsTakeTheObjectsGroupAndRawMaterial) {
    LONG32 result = 0;
    SJxFmcDat colours(result, nullptr);
    ASSERT_EQ(result, 1) << "the opening constructor: Open(1, 1)";
    colours.SetCurrentRawName(u"SUS2.0");
    ASSERT_EQ(colours.AddRecord(Colour(u"Emboss-D12", 42, 1, 6.0), nullptr), 1);
    colours.SetGroupName(u"G's");
    ASSERT_EQ(colours.AddRecord(Colour(u"Emboss-D12", 42, 0, 6.0), u"All Materials"), 1);
    ASSERT_EQ(colours.Commit(), 1);

    // A search keeps the group the object holds; the next Open takes TB_PARAM's again.
    tagSJxFmcDat criteria = Colour(u"", 42, 0, 0);
    criteria.SearchFaceColor = 1;
    ASSERT_EQ(colours.SerchRecord(criteria, 0, 1), 1);
    EXPECT_EQ(Walk(colours), std::vector<std::string>{"All Materials Emboss-D12 G's"});
    ASSERT_EQ(colours.Open(criteria, 0, 1), 1);
    EXPECT_EQ(Walk(colours), std::vector<std::string>{"SUS2.0 Emboss-D12 G1"});
    ASSERT_EQ(colours.Open(criteria, 0, 0), 1);
    EXPECT_EQ(Walk(colours), (std::vector<std::string>{"All Materials Emboss-D12 G's", "SUS2.0 Emboss-D12 G1"}));

    // Edited in place and read back whole.
    ASSERT_EQ(colours.Open(criteria, 0, 0), 1);
    ASSERT_EQ(colours.EditRecord(Colour(u"Emboss-D14", 43, 1, 7.5)), 1);
    ASSERT_EQ(colours.EditGroupName(u"G2"), 1);
    ASSERT_EQ(colours.Commit(), 1);
    SJxFmcDat check;
    tagSJxFmcDat byColour = Colour(u"", 43, 0, 0);
    byColour.SearchFaceColor = 1;
    ASSERT_EQ(check.Open(byColour, 0, 0), 1);
    tagSJxFmcDat read{};
    check.GetRecord(read);
    EXPECT_EQ(zrl::db::TextOf(read.FormName), u"Emboss-D14");
    EXPECT_EQ(read.FormDirection, 1);
    EXPECT_DOUBLE_EQ(read.HoleDiameter, 7.5);
    EXPECT_EQ(Walk(check), std::vector<std::string>{"All Materials Emboss-D14 G2"});
}

TEST_F(FormingColourTest, ANewColourIsUniqueUnlessTheDialogsGroupHoldsItForTheMaterialOrAllMaterials) {
    struct Case {
        const char* name;
        const char16_t* raw; // the current raw material of the object asked
        tagSJxFmcDat values;
        int unique;
    };
    const Case cases[] = {
        {"the same row", u"SPCC1.0", Colour(u"Emboss-D10", 255, 0, 5.0), 0},
        {"a diameter within 0.001", u"SPCC1.0", Colour(u"Emboss-D10", 255, 0, 5.0009), 0},
        {"a diameter 0.002 away", u"SPCC1.0", Colour(u"Emboss-D10", 255, 0, 5.002), 1},
        {"another direction", u"SPCC1.0", Colour(u"Emboss-D10", 255, 1, 5.0), 1},
        {"another material", u"AL1.0", Colour(u"Emboss-D10", 255, 0, 5.0), 1},
        {"a row of all materials", u"AL1.0", Colour(u"Louver-L30", 65280, 1, 8.0), 0},
        {"asked for all materials", u"All Materials", Colour(u"Emboss-D10", 255, 0, 5.0), 0},
        {"a row of another group", u"SPCC1.0", Colour(u"Bead-W8", 255, 0, 5.0), 1},
        {"a group differing in letter case", u"SUS1.0", Colour(u"Emboss-D10", 255, 0, 5.0), 1},
        {"a form name differing in letter case", u"SPCC1.0", Colour(u"emboss-d10", 255, 0, 5.0), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SJxFmcDat colours;
        colours.SetCurrentRawName(c.raw);
        EXPECT_EQ(colours.IsUniqueData(c.values), c.unique);
    }
    SJxFmcDat colours;
    ASSERT_EQ(colours.SetFmcSetGroup(u"Other"), 1);
    EXPECT_EQ(colours.IsUniqueData(Colour(u"Bead-W8", 255, 0, 5.0)), 0) << "the dialog's group now";
    EXPECT_EQ(colours.IsUniqueData(Colour(u"Emboss-D10", 255, 0, 5.0)), 1);

    Sql(DbFile::Optn, "DROP TABLE TB_FMCDAT");
    EXPECT_EQ(colours.IsUniqueData(Colour(u"Bead-W8", 255, 0, 5.0)), 1) << "a failure reads as unique";
    EXPECT_TRUE(colours.GetAllGroupName().empty());
}

TEST_F(FormingColourTest, TheGroupListHoldsEveryGroupOnceInTheOrderOfTheRows) {
    SJxFmcDat colours;
    EXPECT_EQ(colours.GetAllGroupName(), (std::vector<WStr>{u"G1", u"Zizade", u"Other", u"zizade"}));
    Sql(DbFile::Optn, "DELETE FROM TB_FMCDAT");
    EXPECT_TRUE(colours.GetAllGroupName().empty());
    EXPECT_EQ(Boxes(), 0u);
}

TEST_F(FormingColourTest, TheDialogsGroupAndTheLearningGroup) {
    SJxFmcDat colours;
    EXPECT_EQ(colours.GetFmcSetGroup(), u"Zizade");
    ASSERT_EQ(colours.SetFmcSetGroup(u"G's"), 1);
    EXPECT_EQ(colours.GetFmcSetGroup(), u"G's");
    EXPECT_EQ(colours.SetFmcSetGroup(WStr(129, u'x')), 0) << "longer than the column: nothing written";
    EXPECT_EQ(colours.GetFmcSetGroup(), u"G's");

    EXPECT_EQ(colours.GetFrmStdGroup(), u"G1");
    ASSERT_EQ(colours.SetFrmStdGroup(u"Other"), 1);
    ASSERT_EQ(colours.Open(0, 1), 1) << "Open takes the learning group";
    EXPECT_EQ(Walk(colours), std::vector<std::string>{"SPCC1.0 Bead-W8 Other"});

    Sql(DbFile::Optn, "DELETE FROM TB_FMCSET; DELETE FROM TB_PARAM");
    EXPECT_EQ(colours.GetFmcSetGroup(), u"");
    EXPECT_EQ(colours.SetFmcSetGroup(u"New"), 0);
    EXPECT_EQ(colours.GetFrmStdGroup(), u"");
    EXPECT_EQ(colours.SetFrmStdGroup(u"New"), 0);
    SJxFmcSet settings;
    EXPECT_EQ(settings.Open(), -1) << "no row was added";
    EXPECT_EQ(Boxes(), 0u);
}

// An object pointed at another options file (the migrator, a restore) reads and writes the groups of that
// file, not those of the configured one.
TEST_F(FormingColourTest, TheGroupOperationsUseTheObjectsDatabaseFiles) {
    const std::filesystem::path other = home_.root() / "other_optn.mdb";
    ASSERT_EQ(zrl::db::CreateDatabaseFile(DbFile::Optn, other.u16string()), zrl::db::CreateResult::Created);
    RunSql(other, "UPDATE TB_FMCSET SET FMCcurrent_group = 'Explicit'; UPDATE TB_PARAM SET LrnGroupName = 'E';"
                  "INSERT INTO TB_FMCDAT VALUES ('SPCC1.0', 'Emboss-D10', 255, 0, 5.0, 'Explicit');");
    SJxFmcDat colours;
    colours.SetChangeDB(1);
    colours.SetOptnDbName(other.u16string());
    EXPECT_EQ(colours.GetFmcSetGroup(), u"Explicit");
    EXPECT_EQ(colours.GetFrmStdGroup(), u"E");
    EXPECT_EQ(colours.GetAllGroupName(), std::vector<WStr>{u"Explicit"});
    EXPECT_EQ(colours.IsUniqueData(Colour(u"Emboss-D10", 255, 0, 5.0)), 0);
    ASSERT_EQ(colours.SetFmcSetGroup(u"Moved"), 1);
    ASSERT_EQ(colours.SetFrmStdGroup(u"F"), 1);

    SJxFmcDat configured;
    EXPECT_EQ(configured.GetFmcSetGroup(), u"Zizade") << "the configured file is untouched";
    EXPECT_EQ(configured.GetFrmStdGroup(), u"G1");
    EXPECT_EQ(colours.GetFmcSetGroup(), u"Moved");
    EXPECT_EQ(colours.GetFrmStdGroup(), u"F");
}

} // namespace
