// The base-shape table of the forming-tool database: 3D shape files below the folders of creation place and
// material, the queries of the design group in use, and the lookups by form and call name.
#include "datastore/core/RecordText.h"
#include "datastore/tables/form/SJxFrmBas.h"
#include "datastore/tests/TableTestSupport.h"

#include <gtest/gtest.h>

#include <fstream>

namespace fs = std::filesystem;
using zrl::WStr;
using zrl::db::CopyText;
using zrl::db::DbFile;
using namespace zrl::db::testing;

namespace {

class FormingBaseShapesTest : public SeededHomeTest {
protected:
    void SetUp() override {
        SeededHomeTest::SetUp();
        shapes_ = home_.root() / "shapes";
        fs::create_directories(shapes_);
        ASSERT_TRUE(SJxDbBase::Set3dShapeFolder(shapes_.u16string() + u"/"));
        // The design group in use is "Zizade" (the delivered reference).
        Sql(DbFile::Form, "INSERT INTO TB_FRMBAS VALUES ('SPCC', 'Emboss-D10', 'Emboss D10', 'base.sldprt', 1, 'G1 ', "
                          "'steel'), ('', 'Louver-L30', 'Louver L30', 'louver.sldprt', 1, 'G1', ''),"
                          "('SPCC1.0', 'Emboss-D12', 'Emboss D12', 'e12.sldprt', 3, 'Zizade', ''),"
                          "('All Materials', 'Bead-W8', 'Bead W8', '', 4, 'Zizade', 'x'),"
                          "('AL1.0', 'Burring-M4', 'Burring M4', 'b.sldprt', 2, 'Zizade', '')");
    }
    WStr Shapes(const std::string& rest) const { return (shapes_.u16string() + u"/") + WStr(rest.begin(), rest.end()); }
    fs::path shapes_;
};

TEST_F(FormingBaseShapesTest, ShapeFilesLieBelowCreationPlaceAndMaterialFolders) {
    SJxFrmBas shapes;
    SqlLog log;
    ASSERT_EQ(shapes.Open(0, 0), 1);
    EXPECT_EQ(log.Last(), u"SELECT * FROM TB_FRMBAS ORDER BY FMBcall_name ASC");
    ASSERT_EQ(shapes.GetRecordCount(), 5);
    WStr path = u"x";
    EXPECT_EQ(shapes.Get3dShapeFile(path, 1), -3) << "Bead W8 names no file";
    EXPECT_EQ(path, u"");
    shapes.Move(2); // "Emboss D10": SPCC in G1
    EXPECT_EQ(shapes.Get3dShapeFile(path, 0), 1);
    EXPECT_EQ(path, Shapes("G1/SPCC/base.sldprt")) << "the creation place trimmed";
    EXPECT_TRUE(fs::is_directory(shapes_ / "G1" / "SPCC")) << "folders made on the way";
    EXPECT_EQ(shapes.Get3dShapeFile(path, 1), -4);
    EXPECT_EQ(path, u"");
    std::ofstream(shapes_ / "G1" / "SPCC" / "base.sldprt") << "x";
    EXPECT_EQ(shapes.Get3dShapeFile(path, 1), 1);
    EXPECT_EQ(path, Shapes("G1/SPCC/base.sldprt"));

    shapes.MoveLast(); // "Louver L30": no material
    EXPECT_EQ(shapes.Get3dShapeFile(path, 0), 1);
    EXPECT_EQ(path, Shapes("G1/louver.sldprt"));

    // With the folder check off nothing is created, also not by GetRecord.
    shapes.SetCheckFolder(0);
    shapes.MovePrev(); // "Emboss D12" in Zizade for SPCC1.0
    tagSJxFrmBas row{};
    ASSERT_EQ(shapes.GetRecord(row), 1);
    EXPECT_EQ(WStr(row._3dShapeFile), Shapes("Zizade/SPCC1.0/e12.sldprt"));
    EXPECT_FALSE(fs::exists(shapes_ / "Zizade"));
}

TEST_F(FormingBaseShapesTest, QueriesOfTheGroupInUseAndTheCurrentMaterial) {
    SJxFrmBas shapes;
    SqlLog log;
    ASSERT_EQ(shapes.Open(1, 1), 1);
    EXPECT_EQ(log.Last(), u"SELECT * FROM TB_FRMBAS WHERE FMBcreate_place = 'Zizade' AND (FMBraw_name = 'SPCC1.0' "
                          u"OR FMBraw_name = 'All Materials') ORDER BY FMBcall_name ASC");
    EXPECT_EQ(shapes.GetRecordCount(), 2);
    shapes.SetOrderByRawName(1);
    tagSJxFrmBas criteria{};
    criteria.FormType = 2;
    criteria.SearchFormType = 1;
    ASSERT_EQ(shapes.Open(criteria, u"AL1.0"), 1);
    EXPECT_EQ(log.Last(), u"SELECT * FROM TB_FRMBAS WHERE FMBcreate_place = 'Zizade' AND (FMBraw_name = 'AL1.0' OR "
                          u"FMBraw_name = 'All Materials') AND FMBform_type = 2 ORDER BY FMBraw_name ASC, FMBcall_name "
                          u"ASC");
    EXPECT_EQ(shapes.Get3dShapeFolderName(0), Shapes("Zizade/"));
    EXPECT_EQ(shapes.Get3dShapeFolderName(1), Shapes("Zizade/SPCC1.0/")) << "the current raw name, not the row's";
    EXPECT_EQ(shapes.GetOrgFolderName(), Shapes("Org/"));
}

TEST_F(FormingBaseShapesTest, RowsAreAddedToTheGroupInUseAndKeepBareFileNames) {
    SJxFrmBas shapes;
    ASSERT_EQ(shapes.Open(1, 1), 1);
    shapes.MoveLast(); // "Emboss D12"
    tagSJxFrmBas row{};
    ASSERT_EQ(shapes.GetRecord(row), 1); // a full path in the shape-file field
    CopyText(row.FormName, u"Emboss-D14");
    CopyText(row.CallName, u"Emboss D14");
    ASSERT_EQ(shapes.AddRecord(row, nullptr), 1);
    const WStr other = u"SUS1.0";
    ASSERT_EQ(shapes.AddRecord(row, &other), 1);
    ASSERT_EQ(shapes.EditRecord(row), 1);
    ASSERT_EQ(shapes.Commit(), 1);
    EXPECT_EQ(QueryRows(FileOf(DbFile::Form),
                        "SELECT FMBraw_name, FMB3d_shape_file, FMBcreate_place FROM TB_FRMBAS WHERE FMBform_name = "
                        "'Emboss-D14'"),
              "SPCC1.0|e12.sldprt|Zizade\nSUS1.0|e12.sldprt|Zizade\n");
}

TEST_F(FormingBaseShapesTest, LookupsInTheCurrentMaterialAndGroupInUse) {
    SJxFrmBas shapes;
    EXPECT_EQ(shapes.IsExistFormName(u"Emboss-D12"), 1);
    EXPECT_EQ(shapes.IsExistFormName(u"Emboss-D10"), 0) << "another group";
    EXPECT_EQ(shapes.GetFormType(u"Bead-W8"), 4) << "rows of all materials count";
    EXPECT_EQ(shapes.GetFormType(u"Burring-M4"), 0) << "another material";
    WStr type = u"kept";
    EXPECT_EQ(shapes.GetFormTypeFromFormName(u"Emboss D12", type), 1);
    EXPECT_EQ(type, u"Emboss");
    type = u"kept";
    EXPECT_EQ(shapes.GetFormTypeFromFormName(u"Nothing", type), 0);
    EXPECT_EQ(type, u"kept");
}

} // namespace
