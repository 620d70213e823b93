// The older layouts of the standard forming-tool table, as the database migrator reads them: the special flag
// of version 11, the packed flags of version 12, the file paths below the object's creation place.
#include "datastore/core/RecordText.h"
#include "datastore/core/Schema.h"
#include "datastore/tables/form/SJxFrmStdOld.h"
#include "datastore/tests/TableTestSupport.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;
using zrl::WStr;
using zrl::db::CopyText;
using zrl::db::DbFile;
using namespace zrl::db::testing;

namespace {

// An old forming-tool database (the delivered one with TB_FRMSTD in an older layout), which the objects open in
// explicit-file mode beside the delivered options database.
class OlderFormingLayoutsTest : public SeededHomeTest {
protected:
    template <class Table> void MakeOld(const std::string& rows) {
        fs::copy_file(FileOf(DbFile::Form), file_);
        RunSql(file_, "DROP TABLE TB_FRMSTD;" + zrl::db::CreateTableSql(Table::Table()) + ";" + rows);
        ASSERT_TRUE(SJxDbBase::SetSymbolShapeFolderR(home_.path("symbols/")));
    }
    template <class Table> void Explicit(Table& table) const {
        table.SetChangeDB(1);
        table.SetFormDbName(file_.u16string());
        table.SetOptnDbName(FileOf(DbFile::Optn).u16string());
    }
    fs::path file_ = home_.root() / "old_form.mdb";
};

TEST_F(OlderFormingLayoutsTest, Version11CountsFormType2AsSpecial) {
    MakeOld<SJxFrmStd_v11>("INSERT INTO TB_FRMSTD (FMSraw_name, FMSform_name, FMScall_name, FMSstudy_file, "
                           "FMScreate_place, FMSspecial, FMSform_type) VALUES ('All Materials', 'Burring-M5', 'B', "
                           "'b.stu', 'Zizade', 0, 2), ('All Materials', 'Bead-W9', 'C', '', 'Zizade', 0, 4);");
    SJxFrmStd_v11 tools;
    Explicit(tools);
    ASSERT_EQ(tools.Open(0, 0), 1);
    int special = 7;
    EXPECT_EQ(tools.GetSpecial(special), 1);
    EXPECT_EQ(special, 1) << "form type 2";
    tagSJxFrmStd_v11 row{};
    ASSERT_EQ(tools.GetRecord(row), 1);
    EXPECT_EQ(row.Special, 0) << "the record keeps the special column";
    EXPECT_EQ(tools.IsSpecial(u"Burring-M5"), 1);
    EXPECT_EQ(tools.IsForming(u"Burring-M5"), 0);
    EXPECT_EQ(tools.IsForming(u"Bead-W9"), 1) << "form type 4 is not special";
    EXPECT_EQ(tools.IsForming(u"Nothing"), 0);
    EXPECT_EQ(tools.IsExistStudyFile(u"b.stu"), 1);
    WStr raw, place;
    tools.GetRawName(raw);
    tools.GetCreatePlace(place);
    EXPECT_EQ(raw + u"|" + place, u"All Materials|Zizade");
}

TEST_F(OlderFormingLayoutsTest, Version12PacksItsTwoFlagsIntoOneColumn) {
    MakeOld<SJxFrmStd_v12>("INSERT INTO TB_FRMSTD (FMSform_name, FMScall_name, FMScreate_place, FMSv12_flags) "
                           "VALUES ('A-1', 'A', 'Zizade', 10), ('B-1', 'B', 'Zizade', 11), ('C-1', 'C', 'Zizade', 1),"
                           "('D-1', 'D', 'Zizade', NULL);");
    SJxFrmStd_v12 tools;
    Explicit(tools);
    ASSERT_EQ(tools.Open(0, 0), 1);
    std::vector<std::string> read;
    for (; !tools.IsEOF(); tools.MoveNext()) {
        tagSJxFrmStd_v12 row{};
        ASSERT_EQ(tools.GetRecord(row), 1);
        int flip = 9;
        tools.GetFlipUpDownDirection(flip);
        read.push_back(std::to_string(row.ProcessSuppress) + std::to_string(row.FlipUpDownDirection) +
                       std::to_string(flip));
    }
    EXPECT_EQ(read, (std::vector<std::string>{"100", "111", "011", "000"}));

    tools.MoveFirst(); // A: 10
    ASSERT_EQ(tools.EditFlipUpDownDirection(1), 1);
    ASSERT_EQ(tools.Commit(), 1);
    tools.MoveNext(); // B: 11
    ASSERT_EQ(tools.EditProcessSuppress(0), 1);
    ASSERT_EQ(tools.Commit(), 1);
    tagSJxFrmStd_v12 add{};
    CopyText(add.FormName, u"E-1");
    add.ProcessSuppress = 1;
    add.FlipUpDownDirection = 1;
    ASSERT_EQ(tools.AddRecord(add, nullptr), 1);
    CopyText(add.FormName, u"F-1");
    add.ProcessSuppress = 0;
    ASSERT_EQ(tools.AddRecord(add, nullptr), 1);
    EXPECT_EQ(QueryRows(file_, "SELECT FMSform_name, FMSv12_flags, FMSv12_text1, FMSv12_number FROM TB_FRMSTD "
                               "ORDER BY FMSform_name"),
              "A-1|11|NULL|NULL\nB-1|1|NULL|NULL\nC-1|1|NULL|NULL\nD-1|NULL|NULL|NULL\nE-1|11||0\nF-1|1||0\n");
}

TEST_F(OlderFormingLayoutsTest, Version13FilesLieBelowTheObjectsCreationPlaceAsItIs) {
    MakeOld<SJxFrmStd_v13>("INSERT INTO TB_FRMSTD (FMSraw_name, FMSform_name, FMScall_name, FMS2d_shape_file, "
                           "FMScreate_place, FMSflip_updown_direction) VALUES ('SPCC1.0', 'A-1', 'A', 'a.dxf', "
                           "'Other', -1);");
    SJxFrmStd_v13 tools;
    Explicit(tools);
    SqlLog log;
    tagSJxFrmStd_v13 criteria{};
    criteria.FlipUpDownDirection = 1;
    criteria.SearchFlipUpDownDirection = 1;
    ASSERT_EQ(tools.Open(criteria, 0, 0), 1);
    EXPECT_EQ(log.LastOn(u"TB_FRMSTD"),
              u"SELECT * FROM TB_FRMSTD WHERE FMSflip_updown_direction = -1 ORDER BY FMScall_name ASC");
    tools.SetCreatePlace(u"G1 ");
    tools.SetCheckFolder(0);
    tagSJxFrmStd_v13 row{};
    ASSERT_EQ(tools.GetRecord(row), 1);
    EXPECT_EQ(WStr(row._2dShapeFile), home_.path("symbols/G1 /a.dxf")) << "not the row's 'Other', not trimmed";
    EXPECT_EQ(tools.Get2dShapeFolderName(), home_.path("symbols/G1 /"));
    EXPECT_EQ(row.FlipUpDownDirection, 1);

    // The migrator writes the row through the current class with the bare file names.
    SJxFrmStd current;
    ASSERT_EQ(current.Open(0, 0), 1);
    tagSJxFrmStd copy{};
    CopyText(copy.FormName, zrl::db::TextOf(row.FormName));
    CopyText(copy._2dShapeFile, zrl::db::TextOf(row._2dShapeFile));
    ASSERT_EQ(current.AddRecord(copy, u"SPCC1.0"), 1);
    EXPECT_EQ(QueryRows(FileOf(DbFile::Form), "SELECT FMS2d_shape_file FROM TB_FRMSTD WHERE FMSform_name = 'A-1'"),
              "a.dxf\n");
}

} // namespace
