// The image, polyhedron, parametric variation and product composition option tables: the test for the image
// table, the packed selected-view columns of the version-14 layout, the target-folder history, and the
// product composition with its version-11 layout.
#include "datastore/core/RecordText.h"
#include "datastore/tables/optn/image/SJxCrtImg.h"
#include "datastore/tables/optn/image/SJxCrtImgOld.h"
#include "datastore/tables/optn/image/SJxCrtPly.h"
#include "datastore/tables/optn/output/SJxProCom.h"
#include "datastore/tables/optn/variation/SJxPrmOpt.h"
#include "datastore/tables/optn/variation/SJxPrmTrc.h"
#include "datastore/tests/TableTestSupport.h"

#include <gtest/gtest.h>

using zrl::WStr;
using zrl::db::DbFile;
using namespace zrl::db::testing;

namespace {

using ImageAndVariationOptionsTest = SeededHomeTest;

// The image table of version 14: the shared 21 columns of the current table, then the five packed ones.
const char* const kVersion14ImageTable =
    "CREATE TABLE v14 AS SELECT CIGunfold_fld_name, CIGunfold_check, CIGpart_fld_name, CIGpart_check, "
    "CIGpart_width, CIGpart_height, CIGpart_suffix, CIGflat_fld_name, CIGflat_check, CIGflat_width, "
    "CIGflat_height, CIGflat_chr_height, CIGflat_suffix, CIGcross_fld_name, CIGcross_check, "
    "CIGcross_width, CIGcross_height, CIGcross_chr_height, CIGcross_suffix, CIGforming_fld_name, "
    "CIGforming_check FROM TB_CRTIMG; DROP TABLE TB_CRTIMG; ALTER TABLE v14 RENAME TO TB_CRTIMG;"
    "ALTER TABLE TB_CRTIMG ADD COLUMN CIGparam1 INTEGER; ALTER TABLE TB_CRTIMG ADD COLUMN CIGparam2 "
    "INTEGER; ALTER TABLE TB_CRTIMG ADD COLUMN CIGparam3 REAL; ALTER TABLE TB_CRTIMG ADD COLUMN "
    "CIGparam4 TEXT; ALTER TABLE TB_CRTIMG ADD COLUMN CIGparam5 TEXT;";

TEST_F(ImageAndVariationOptionsTest, TheImageTableIsFoundOnlyAsATableOfItsExactName) {
    SJxCrtImg images;
    EXPECT_EQ(images.IsExistTable(), 1);
    ASSERT_EQ(images.Open(), 1);
    tagSJxCrtImg r{};
    images.GetRecord(r);
    EXPECT_EQ(WStr(r.PartSuffix), u"-R");
    EXPECT_EQ(r.SelectWidth, 150.0);
    images.Close();
    Sql(DbFile::Optn, "ALTER TABLE TB_CRTIMG RENAME TO renamed; ALTER TABLE renamed RENAME TO tb_crtimg;");
    EXPECT_EQ(images.IsExistTable(), 0);
    EXPECT_EQ(images.Open(), 1) << "the query finds it regardless of case";
    images.Close();
    Sql(DbFile::Optn, "DROP TABLE tb_crtimg;");
    EXPECT_EQ(images.IsExistTable(), 0);
    EXPECT_EQ(SJxCrtImg_v14().IsExistTable(), 0);
}

TEST_F(ImageAndVariationOptionsTest, VersionFourteenPacksTheSelectedViewSettings) {
    Sql(DbFile::Optn, kVersion14ImageTable);
    struct Case {
        WStr folder;
        const char* param4;
        const char* param5;
    };
    const WStr temp = zrl::db::kImageTempFolder;
    const Case cases[] = {
        {WStr(50, u'a'), "50", "0"},
        {WStr(51, u'a'), "50", "1"},
        {WStr(100, u'a'), "50", "50"},
        {WStr(101, u'a'), "29", "0"},
    };
    Sql(DbFile::Optn, "UPDATE TB_CRTIMG SET CIGparam1 = -1, CIGparam2 = NULL, CIGparam3 = 0.0005, "
                      "CIGparam4 = NULL, CIGparam5 = NULL;");
    SJxCrtImg_v14 old;
    ASSERT_EQ(old.Open(), 1);
    tagSJxCrtImg_v14 r{};
    old.GetRecord(r);
    EXPECT_EQ(r.SelectWidth, 150.0);
    EXPECT_EQ(r.SelectHeight, 100.0);
    EXPECT_EQ(r.SelectCheck, 1);
    EXPECT_EQ(WStr(r.SelectFldName), temp);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder.size());
        ASSERT_EQ(old.EditSelectFldName(c.folder), 1);
        ASSERT_EQ(old.Commit(), 1);
        EXPECT_EQ(QueryRows(FileOf(DbFile::Optn), "SELECT length(CIGparam4), length(CIGparam5) FROM TB_CRTIMG"),
                  std::string(c.param4) + "|" + c.param5 + "\n");
        WStr folder;
        old.GetSelectFldName(folder);
        EXPECT_EQ(folder, c.folder.size() > 100 ? temp : c.folder);
    }
    ASSERT_EQ(old.EditSelectWidth(0.12345678), 1);
    ASSERT_EQ(old.Commit(), 1);
    double width = 0;
    old.GetSelectWidth(width);
    EXPECT_DOUBLE_EQ(width, 0.1234);
    Sql(DbFile::Optn, "UPDATE TB_CRTIMG SET CIGparam2 = 1500;");
    SJxCrtImg_v14 again;
    ASSERT_EQ(again.Open(), 1);
    again.GetSelectWidth(width);
    EXPECT_DOUBLE_EQ(width, 0.15);

    // The migration's copy: the current table written from the old record.
    tagSJxCrtImg_v14 copy{};
    again.GetRecord(copy);
    SJxCrtImg_v14 added;
    ASSERT_EQ(added.Open(), 1);
    ASSERT_EQ(added.AddRecord(copy), 1);
    ASSERT_EQ(added.Commit(), 1);
    EXPECT_EQ(QueryRows(FileOf(DbFile::Optn), "SELECT CIGparam2, length(CIGparam4) FROM TB_CRTIMG"),
              "1500|29\n1500|29\n");
}

TEST_F(ImageAndVariationOptionsTest, TargetFolderHistoryAndCommandSettings) {
    {
        SJxPrmOpt history;
        ASSERT_EQ(history.Open(), 1);
        WStr folder = u"x";
        history.GetTargetFolder9(folder);
        EXPECT_EQ(folder, u"");
        ASSERT_EQ(history.EditTargetFolder5(WStr(255, u'p')), 1);
        ASSERT_EQ(history.Commit(), 1);
    }
    SJxPrmOpt history;
    ASSERT_EQ(history.Open(), 1);
    tagSJxPrmOpt h{};
    history.GetRecord(h);
    EXPECT_EQ(WStr(h.TargetFolder5), WStr(255, u'p'));
    EXPECT_EQ(WStr(h.TargetFolder4), u"");
    EXPECT_EQ(WStr(h.TargetFolder6), u"");

    Sql(DbFile::Optn, "DELETE FROM TB_PRMTRC;");
    tagSJxPrmTrc row{};
    row.CreateUnfoldDrawing = 7;
    {
        SJxPrmTrc command;
        ASSERT_EQ(command.Open(), -1);
        ASSERT_EQ(command.AddRecord(row), 1);
        ASSERT_EQ(command.Commit(), 1);
    }
    Sql(DbFile::Optn, "UPDATE TB_PRMTRC SET PMTlarge_assembly_mode = NULL;");
    SJxPrmTrc command;
    ASSERT_EQ(command.Open(), 1);
    int flag = 0;
    command.GetCreateUnfoldDrawing(flag);
    EXPECT_EQ(flag, 1);
    flag = 1;
    command.GetLargeAssemblyMode(flag);
    EXPECT_EQ(flag, 1);
}

TEST_F(ImageAndVariationOptionsTest, ProductCompositionAndItsVersionElevenLayout) {
    const WStr folder = u"D:/Teile und Baugruppen/Größe ü";
    {
        SJxProCom product;
        ASSERT_EQ(product.Open(), 1);
        ASSERT_EQ(product.EditMarlo(2), 1);
        ASSERT_EQ(product.EditHierarchy(11), 1);
        ASSERT_EQ(product.EditPartCompFolder(folder), 1);
        ASSERT_EQ(product.Commit(), 1);
    }
    SJxProCom product;
    ASSERT_EQ(product.Open(), 1);
    tagSJxProCom r{};
    product.GetRecord(r);
    EXPECT_EQ(r.Marlo, 1);
    EXPECT_EQ(r.Hierarchy, 11);
    EXPECT_EQ(WStr(r.PartCompFolder), folder);
    product.Close();

    Sql(DbFile::Optn, "ALTER TABLE TB_PROCOM DROP COLUMN OutputDefSmOnly; UPDATE TB_PROCOM SET PartComponent = NULL;");
    SJxProCom_v11 old;
    ASSERT_EQ(old.Open(), 1);
    tagSJxProCom_v11 o{};
    o.PartComponent = 1;
    old.GetRecord(o);
    EXPECT_EQ(o.PartComponent, 1) << "NULL flag: unchanged";
    EXPECT_EQ(o.Hierarchy, 11);
    EXPECT_EQ(WStr(o.PartCompFolder), folder);
    EXPECT_EQ(SJxProCom().Open(), 0);
}

TEST_F(ImageAndVariationOptionsTest, DivisionNumberOfThePolyhedronCommand) {
    Sql(DbFile::Optn, "UPDATE TB_CRTPLY SET CPYdivision_number = NULL;");
    SJxCrtPly facets;
    ASSERT_EQ(facets.Open(), 1);
    LONG32 number = 5;
    facets.GetDivisionNumber(number);
    EXPECT_EQ(number, 0);
    ASSERT_EQ(facets.EditDivisionNumber(10000), 1);
    ASSERT_EQ(facets.Commit(), 1);
    EXPECT_EQ(QueryRows(FileOf(DbFile::Optn), "SELECT * FROM TB_CRTPLY"), "10000\n");
}

} // namespace
