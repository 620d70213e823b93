// The display layers: the effective layer name (defaults, the old bend-line names), the default names by
// category, the category and uniqueness tests, the filtered query and full-width texts.
#include "datastore/core/RecordText.h"
#include "datastore/tables/optn/drawing/SJxDspLay.h"
#include "datastore/tests/TableTestSupport.h"

#include <gtest/gtest.h>

using zrl::WStr;
using zrl::db::DbFile;
using namespace zrl::db::testing;

namespace {

using DisplayLayerTest = SeededHomeTest;

TEST_F(DisplayLayerTest, TheDeliveredLayersAreUniqueAndHoldTheLayersTheSystemAdds) {
    SJxDspLay layers;
    EXPECT_EQ(layers.IsUniqueLayerName(), 1);
    for (int category : {1, 6, 7, 20, 21, 22})
        EXPECT_EQ(layers.IsExistLayerCategory(category), 1) << category;
    EXPECT_EQ(layers.IsExistLayerCategory(12), 0);
    tagSJxDspLay criteria{};
    criteria.Category = 22;
    criteria.SearchCategory = 1;
    ASSERT_EQ(layers.Open(criteria), 1);
    tagSJxDspLay r{};
    ASSERT_EQ(layers.GetRecord(r), 1);
    EXPECT_EQ(r.LineStyle, 4);
    EXPECT_EQ(r.LineColor, 0x4080FF);
    EXPECT_EQ(WStr(r.LayerName), u"JXLayer_ThicknessLine");
}

TEST_F(DisplayLayerTest, TheEffectiveNameReplacesEmptyAndOldBendLineNamesOnly) {
    struct Case {
        int category;
        const char* stored; // SQL literal
        const char16_t* read;
    };
    const Case cases[] = {
        {6, "'JXLayer_Bendline_Front'", u"JXLayer_Bendline_Down"},
        {7, "'JXLayer_Bendline_Back'", u"JXLayer_Bendline_Up"},
        {7, "'JXLayer_Bendline_Front'", u"JXLayer_Bendline_Front"},
        {6, "'jxlayer_bendline_front'", u"jxlayer_bendline_front"},
        {3, "''", u"JXLayer_Forming_Up"},
        {5, "NULL", u"JXLayer_HoleSpecial"},
        {12, "NULL", u""},
        {23, "''", u""},
        {2, "'Mine'", u"Mine"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored + std::string(" in ") + std::to_string(c.category));
        Sql(DbFile::Optn, "DELETE FROM TB_DSPLAY; INSERT INTO TB_DSPLAY VALUES (" + std::to_string(c.category) +
                              ", 1, 1, 0, 'n', " + c.stored + ");");
        SJxDspLay layers;
        ASSERT_EQ(layers.Open(), 1);
        WStr name = u"x";
        layers.GetLayerName(name);
        EXPECT_EQ(name, c.read);
        tagSJxDspLay r{};
        layers.GetRecord(r);
        EXPECT_EQ(WStr(r.LayerName), c.read);
    }
    EXPECT_EQ(SJxDspLay::GetLayerDefaultName(0), u"");
    EXPECT_EQ(SJxDspLay::GetLayerDefaultName(-1), u"");
    EXPECT_EQ(SJxDspLay::GetLayerDefaultName(23), u"");
    EXPECT_EQ(SJxDspLay::GetLayerDefaultName(22), u"JXLayer_ThicknessLine");
}

TEST_F(DisplayLayerTest, NamesAreUniqueByTheirEffectiveNameWithoutRegardToCase) {
    struct Case {
        const char* rows;
        int unique;
    };
    const Case cases[] = {
        {"(1,1,1,0,'','Abc'), (2,1,1,0,'','aBC')", 0},
        {"(3,1,1,0,'',''), (3,1,1,0,'',NULL)", 0},
        {"(6,1,1,0,'','JXLayer_Bendline_Front'), (9,1,1,0,'','JXLayer_Bendline_Down')", 0},
        {"(12,1,1,0,'',''), (1,1,1,0,'','')", 1},
        {"(1,1,1,0,'','A'), (2,1,1,0,'','B')", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rows);
        Sql(DbFile::Optn, std::string("DELETE FROM TB_DSPLAY; INSERT INTO TB_DSPLAY VALUES ") + c.rows + ";");
        EXPECT_EQ(SJxDspLay().IsUniqueLayerName(), c.unique);
    }
    Sql(DbFile::Optn, "DELETE FROM TB_DSPLAY;");
    SJxDspLay empty;
    EXPECT_EQ(empty.IsUniqueLayerName(), 1);
    EXPECT_EQ(empty.IsExistLayerCategory(20), 0);
    EXPECT_EQ(empty.Open(), -1);
}

TEST_F(DisplayLayerTest, FilterTermsFollowFieldOrderAndFullWidthTextsSurvive) {
    SqlLog log;
    tagSJxDspLay criteria{};
    ASSERT_TRUE(zrl::db::CopyText(criteria.LayerName, u"it's"));
    criteria.Category = 6;
    criteria.SearchLayerName = 1;
    criteria.SearchCategory = 1;
    SJxDspLay layers;
    EXPECT_EQ(layers.Open(criteria), -1);
    EXPECT_EQ(log.Last(), u"SELECT * FROM TB_DSPLAY WHERE DPLcategory = 6 AND DPLlayer_name = 'it''s'");
    EXPECT_EQ(layers.Open(tagSJxDspLay{}), 1);
    EXPECT_EQ(log.Last(), u"SELECT * FROM TB_DSPLAY");

    Sql(DbFile::Optn, "DELETE FROM TB_DSPLAY;");
    tagSJxDspLay row{};
    row.Category = 6;
    const WStr note(256, u'n');
    ASSERT_TRUE(zrl::db::CopyText(row.LayerNote, note));
    ASSERT_TRUE(zrl::db::CopyText(row.LayerName, u"it's"));
    {
        SJxDspLay add;
        ASSERT_EQ(add.Open(), -1);
        ASSERT_EQ(add.AddRecord(row), 1);
        ASSERT_EQ(add.Commit(), 1);
    }
    SJxDspLay found;
    ASSERT_EQ(found.Open(criteria), 1);
    tagSJxDspLay r{};
    found.GetRecord(r);
    EXPECT_EQ(WStr(r.LayerNote), note);
    EXPECT_EQ(WStr(r.LayerName), u"it's");
    // An empty name is stored empty and read as the default.
    ASSERT_EQ(found.EditLayerName(u""), 1);
    ASSERT_EQ(found.Commit(), 1);
    found.Close();
    SJxDspLay again;
    ASSERT_EQ(again.Open(), 1);
    again.GetRecord(r);
    EXPECT_EQ(WStr(r.LayerName), u"JXLayer_Bendline_Down");
    // A name longer than the column is refused, not cut into another name.
    EXPECT_EQ(again.EditLayerName(WStr(257, u'x')), 0);
}

} // namespace
