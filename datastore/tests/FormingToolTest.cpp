// The standard forming-tool table: the learned-forming flow of the model core, search texts and orders, the
// time of change, file paths and folders, the tests of a row and the name lookups.
#include "datastore/core/RecordText.h"
#include "datastore/tables/form/SJxFrmStd.h"
#include "datastore/tests/TableTestSupport.h"

#include <gtest/gtest.h>

#include <regex>

namespace fs = std::filesystem;
using zrl::WStr;
using zrl::db::DbFile;
using namespace zrl::db::testing;

namespace {

class FormingToolTest : public SeededHomeTest {
protected:
    void SetUp() override {
        SeededHomeTest::SetUp();
        // Learning group "L" (referenced for analysis) with tools of SPCC1.0, of every material and of
        // SUS1.0; another group with the same names.
        Sql(DbFile::Optn, "UPDATE TB_PARAM SET LrnGroupName = 'L'");
        Sql(DbFile::Form, "DELETE FROM TB_FRMSTD; INSERT INTO TB_USELRN VALUES ('L', 0);" +
                              Tool("SPCC1.0", "Emboss-A", "Call B", "Emb", 1, "L") +
                              Tool("All Materials", "Louver-C", "Call A", "Louv", 2, "L") +
                              Tool("SUS1.0", "Emboss-D", "Call C", "Emb", 4, "L") +
                              Tool("SPCC1.0", "Plain", "O'Call", "Hole", 3, "L") +
                              Tool("SPCC1.0", "Emboss-A", "Call B", "Emb", 1, "Else"));
    }
    static std::string Tool(const char* raw, const char* form, const char* call, const char* feature, int type,
                            const char* group) {
        auto quoted = [](std::string text) {
            for (std::size_t at = text.find('\''); at != std::string::npos; at = text.find('\'', at + 2))
                text.insert(at, 1, '\'');
            return "'" + text + "'";
        };
        return "INSERT INTO TB_FRMSTD VALUES (" + quoted(raw) + ", " + quoted(form) + ", " + quoted(call) + ", " +
               quoted(feature) + ", '2d.dxf', 'down.dxf', 'study.dat', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, " + quoted(group) +
               ", 'c', 0, 0, '2000/01/01 00:00:00', " + std::to_string(type) +
               ", 0, 'sym.dxf', 0, '', 0, '', '', 0, 'downsym.dxf', 0, 0, 0, '', 0);";
    }
    static std::vector<std::string> Calls(SJxFrmStd& table) {
        std::vector<std::string> calls;
        for (table.MoveFirst(); !table.IsEOF(); table.MoveNext()) {
            WStr call;
            table.GetCallName(call);
            calls.push_back(Narrow(call));
        }
        return calls;
    }
};

TEST_F(FormingToolTest, TheLearnedFormingFlowOfTheModelCore) {
    SJxFrmStd tools;
    tools.SetCurrentRawName(u"SPCC1.0");
    tagSJxFrmStd criteria{};
    zrl::db::CopyText(criteria.FormName, u"Emboss-A");
    zrl::db::CopyText(criteria.CallName, u"Call B");
    criteria.SearchFormName = criteria.SearchCallName = 1;
    ASSERT_EQ(tools.Open(criteria, 1, 1), 1);
    ASSERT_EQ(tools.GetRecordCount(), 1) << "only the learning group's row";
    ASSERT_EQ(tools.EditLearnPos(1), 1);
    ASSERT_EQ(tools.EditStudyFile(u"/elsewhere/learned.dat"), 1);
    ASSERT_EQ(tools.EditEdgeNum(12), 1);
    ASSERT_EQ(tools.EditLoopNum(3), 1);
    ASSERT_EQ(tools.EditArea(254.5), 1);
    ASSERT_EQ(tools.EditHight(4.25), 1);
    ASSERT_EQ(tools.Commit(), 1);
    tools.Close();

    SJxFrmStd check;
    check.SetCurrentRawName(u"SPCC1.0");
    ASSERT_EQ(check.Open(criteria, 1, 1), 1);
    tagSJxFrmStd r{};
    ASSERT_EQ(check.GetRecord(r), 1);
    EXPECT_EQ(r.LearnPos, 1);
    EXPECT_EQ(r.EdgeNum, 12);
    EXPECT_EQ(r.LoopNum, 3);
    EXPECT_EQ(r.Area, 254.5);
    EXPECT_EQ(r.Hight, 4.25);
    const WStr learning = SJxDbBase::GetStudyFolder();
    EXPECT_EQ(zrl::db::TextOf(r.StudyFile), learning + u"L/SPCC1.0/learned.dat") << "stored bare, read as a path";
    EXPECT_EQ(check.IsExistStudyFile(u"learned.dat"), 1);
    EXPECT_NE(zrl::db::TextOf(r.ModifyDate), u"2000/01/01 00:00:00");
}

TEST_F(FormingToolTest, SwitchesMaterialAndOrder) {
    struct Case {
        const char* name;
        const char16_t* raw;
        int byMaterial, byCreatePlace;
        int orderByRawName;
        std::int16_t sortOrder;
        int ascending, secondAscending;
        const char16_t* sql;
        std::vector<std::string> calls;
    };
    const WStr select = u"SELECT * FROM TB_FRMSTD";
    const Case cases[] = {
        {"both switches",
         u"SPCC1.0",
         1,
         1,
         0,
         0,
         1,
         1,
         u" WHERE FMScreate_place = 'L' AND (FMSraw_name = 'SPCC1.0' OR FMSraw_name = 'All Materials') "
         u"ORDER BY FMScall_name ASC",
         {"Call A", "Call B", "O'Call"}},
        {"no current material",
         u"",
         1,
         1,
         0,
         0,
         1,
         1,
         u" WHERE FMScreate_place = 'L' ORDER BY FMScall_name ASC",
         {"Call A", "Call B", "Call C", "O'Call"}},
        {"raw name first",
         u"",
         0,
         1,
         1,
         0,
         1,
         1,
         u" WHERE FMScreate_place = 'L' ORDER BY FMSraw_name ASC, FMScall_name ASC",
         {"Call A", "Call B", "O'Call", "Call C"}},
        {"descending",
         u"",
         0,
         1,
         0,
         1,
         0,
         1,
         u" WHERE FMScreate_place = 'L' ORDER BY FMScall_name DESC",
         {"O'Call", "Call C", "Call B", "Call A"}},
        {"call then time, both down",
         u"",
         0,
         1,
         0,
         3,
         0,
         0,
         u" WHERE FMScreate_place = 'L' ORDER BY FMScall_name DESC, FMSmodify_date DESC",
         {"O'Call", "Call C", "Call B", "Call A"}},
        {"time then call",
         u"",
         0,
         0,
         0,
         4,
         1,
         0,
         u" ORDER BY FMSmodify_date ASC, FMScall_name DESC",
         {"O'Call", "Call C", "Call B", "Call B", "Call A"}},
        {"no order", u"", 0, 1, 0, 7, 1, 1, u" WHERE FMScreate_place = 'L'", {"Call B", "Call A", "Call C", "O'Call"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SqlLog log;
        SJxFrmStd tools;
        tools.SetCurrentRawName(c.raw);
        tools.SetOrderByRawName(c.orderByRawName);
        tools.SetSortOrder(c.sortOrder, c.ascending, c.secondAscending);
        ASSERT_EQ(tools.Open(c.byMaterial, c.byCreatePlace), 1);
        EXPECT_EQ(log.Last(), select + c.sql);
        EXPECT_EQ(Calls(tools), c.calls);
    }
}

TEST_F(FormingToolTest, SearchRecordsGiveTheirConditions) {
    const WStr prefix = u"SELECT * FROM TB_FRMSTD WHERE FMScreate_place = 'L' AND (FMSraw_name = 'SPCC1.0' OR "
                        u"FMSraw_name = 'All Materials') AND ";
    struct Case {
        const char* name;
        void (*set)(tagSJxFrmStd&);
        const char16_t* conditions;
        LONG32 result;
    };
    const Case cases[] = {
        {"call name with a quote",
         [](tagSJxFrmStd& c) { zrl::db::CopyText(c.CallName, u"O'Call"), c.SearchCallName = 1; },
         u"FMScall_name = 'O''Call'", 1},
        {"equal counts", [](tagSJxFrmStd& c) { c.EdgeNum = c.EdgeNumTo = 3, c.SearchEdgeNum = 1; }, u"FMSedge_num = 3",
         -1},
        {"count range", [](tagSJxFrmStd& c) { c.EdgeNum = 0, c.EdgeNumTo = 3, c.SearchEdgeNum = 1; },
         u"FMSedge_num BETWEEN 0 AND 3", 1},
        {"nearly equal area", [](tagSJxFrmStd& c) { c.Area = 2.0, c.AreaTo = 2.0005, c.SearchArea = 1; },
         u"FMSarea = 2.000000", -1},
        {"area range", [](tagSJxFrmStd& c) { c.Area = 2.0, c.AreaTo = 2.5, c.SearchArea = 1; },
         u"FMSarea BETWEEN 2.000000 AND 2.500000", -1},
        {"empty feature name", [](tagSJxFrmStd& c) { c.SearchFeatureName = 1; }, u"FMSfeature_name = '@'", -1},
        // A Yes/No condition with the stored form of yes; the edge count's flag comes before the learning flag's.
        {"flag order", [](tagSJxFrmStd& c) { c.LearnPos = 1, c.SearchLearnPos = 1, c.SearchEdgeNum = 1; },
         u"FMSedge_num = 0 AND FMSlearn_pos = -1", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tagSJxFrmStd criteria{};
        c.set(criteria);
        SqlLog log;
        SJxFrmStd tools;
        EXPECT_EQ(tools.Open(criteria, 1, 1), c.result);
        EXPECT_EQ(log.Last(), prefix + c.conditions + u" ORDER BY FMScall_name ASC");
    }
}

TEST_F(FormingToolTest, EditsOfTheToolStampTheTimeAndEditsOfAnnotationsDoNot) {
    const std::regex stamp("\\d{4}/\\d{2}/\\d{2} \\d{2}:\\d{2}:\\d{2}");
    struct Case {
        const char* name;
        LONG32 (*edit)(SJxFrmStd&);
        bool stamps;
    };
    const Case cases[] = {
        {"comment", [](SJxFrmStd& t) { return t.EditComment(u"new"); }, true},
        {"form type", [](SJxFrmStd& t) { return t.EditFormType(2); }, true},
        {"raw name", [](SJxFrmStd& t) { return t.EditRawName(u"SPCC1.0"); }, true},
        {"tag", [](SJxFrmStd& t) { return t.EditTag(u"T"); }, false},
        {"leader line", [](SJxFrmStd& t) { return t.EditAddLeaderLine(1); }, false},
        {"time itself", [](SJxFrmStd& t) { return t.EditModifyDate(u"2001/02/03 04:05:06"); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Sql(DbFile::Form, "UPDATE TB_FRMSTD SET FMSmodify_date = '2000/01/01 00:00:00'");
        SJxFrmStd tools;
        ASSERT_EQ(tools.Open(0, 0), 1);
        ASSERT_EQ(c.edit(tools), 1);
        ASSERT_EQ(tools.Commit(), 1);
        SJxFrmStd check;
        ASSERT_EQ(check.Open(0, 0), 1);
        WStr date;
        check.GetModifyDate(date);
        if (c.stamps) {
            EXPECT_NE(date, u"2000/01/01 00:00:00");
            EXPECT_TRUE(std::regex_match(Narrow(date), stamp)) << Narrow(date);
        } else {
            EXPECT_TRUE(date == u"2000/01/01 00:00:00" || date == u"2001/02/03 04:05:06") << Narrow(date);
        }
    }
}

TEST_F(FormingToolTest, FileColumnsStayBareWhenARecordReadWithPathsIsWrittenBack) {
    SJxFrmStd tools;
    tools.SetCurrentRawName(u"SPCC1.0");
    tagSJxFrmStd criteria{};
    zrl::db::CopyText(criteria.CallName, u"Call B");
    criteria.SearchCallName = 1;
    ASSERT_EQ(tools.Open(criteria, 1, 1), 1);
    tagSJxFrmStd r{};
    ASSERT_EQ(tools.GetRecord(r), 1);
    const WStr symbols = SJxDbBase::GetSymbolShapeFolderR();
    EXPECT_EQ(zrl::db::TextOf(r._2dShapeFile), symbols + u"L/2d.dxf");
    EXPECT_EQ(zrl::db::TextOf(r.SymbolFileName), symbols + u"L/sym.dxf");
    ASSERT_EQ(tools.EditRecord(r), 1);
    ASSERT_EQ(tools.Commit(), 1);

    zrl::db::testing::TestTable<tagSJxFrmStd> raw(SJxFrmStd::Table());
    ASSERT_EQ(raw.Open(), 1);
    std::vector<std::string> files;
    for (; !raw.IsEOF(); raw.MoveNext()) {
        tagSJxFrmStd stored{};
        raw.GetRecord(stored);
        if (zrl::db::TextOf(stored.CallName) == u"Call B")
            files.push_back(Narrow(zrl::db::TextOf(stored._2dShapeFile)) + " " +
                            Narrow(zrl::db::TextOf(stored.StudyFile)) + " " +
                            Narrow(zrl::db::TextOf(stored.DownSymbolFileName)));
    }
    EXPECT_EQ(files, (std::vector<std::string>{"2d.dxf study.dat downsym.dxf", "2d.dxf study.dat downsym.dxf"}));
}

TEST_F(FormingToolTest, PathGettersCreateTheFoldersOfTheRowOnlyWithTheCheckOn) {
    Sql(DbFile::Form, "DELETE FROM TB_FRMSTD;" + Tool("SPCC1.0", "F-1", "C1", "f", 1, " New group\t") +
                          Tool("", "F-2", "C2", "f", 1, "Bare") + Tool("All Materials", "F-3", "C3", "f", 1, "Every"));
    const fs::path symbols(SJxDbBase::GetSymbolShapeFolderR());
    const fs::path learning(SJxDbBase::GetStudyFolder());
    struct Case {
        const char* call;
        const char16_t* studyTail; // after the learning folder
        std::vector<fs::path> created;
    };
    const Case cases[] = {
        {"C1", u"New group/SPCC1.0/study.dat", {symbols / "New group", learning / "New group" / "SPCC1.0"}},
        {"C2", u"Bare/study.dat", {symbols / "Bare", learning / "Bare"}},
        {"C3", u"Every/All Materials/study.dat", {learning / "Every" / "All Materials"}},
    };
    for (const int check : {0, 1}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.call) + (check ? " with the check" : " without it"));
            SJxFrmStd tools;
            tools.SetCheckFolder(check);
            tagSJxFrmStd criteria{};
            zrl::db::CopyText(criteria.CallName, zrl::text::FromUtf8(c.call));
            criteria.SearchCallName = 1;
            ASSERT_EQ(tools.Open(criteria, 0, 0), 1);
            WStr study;
            tools.GetStudyFile(study);
            EXPECT_EQ(study, learning.u16string() + c.studyTail);
            tagSJxFrmStd r{};
            tools.GetRecord(r);
            for (const fs::path& folder : c.created)
                EXPECT_EQ(fs::is_directory(folder), check == 1) << folder;
        }
    }
}

TEST_F(FormingToolTest, FolderNamesOfTheCreatePlaceAndTestsOfTheRow) {
    SJxFrmStd tools;
    tools.SetCreatePlace(u" G ");
    tools.SetCurrentRawName(u"");
    EXPECT_EQ(tools.Get2dShapeFolderName(), SJxDbBase::GetSymbolShapeFolderR() + u"G/");
    EXPECT_EQ(tools.GetStudyFolderName(), SJxDbBase::GetStudyFolder() + u"G//");

    struct Case {
        const char* file; // SQL literal
        LONG32 set2d, setStudy;
    };
    const Case cases[] = {{"''", 0, 0},
                          {"NULL", 0, 0},
                          {"' a.dxf'", 0, 1},
                          {"'\xE3\x80\x80"
                           "a.dxf'",
                           0, 1},
                          {"'a.dxf'", 1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        Sql(DbFile::Form, std::string("UPDATE TB_FRMSTD SET FMS2d_shape_file = ") + c.file +
                              ", FMSdown_symbol_file = " + c.file + ", FMSstudy_file = " + c.file);
        ASSERT_EQ(tools.Open(0, 0), 1);
        EXPECT_EQ(tools.IsAlreadySet2dShapeFile(), c.set2d);
        EXPECT_EQ(tools.IsAlreadySetDownSymbolFile(), c.set2d);
        EXPECT_EQ(tools.IsAlreadySetStudyFile(), c.setStudy);
    }
    Sql(DbFile::Form, "UPDATE TB_FRMSTD SET FMSraw_name = 'all materials' WHERE FMScall_name = 'Call C'");
    tagSJxFrmStd criteria{};
    zrl::db::CopyText(criteria.CallName, u"Call C");
    criteria.SearchCallName = 1;
    ASSERT_EQ(tools.Open(criteria, 0, 0), 1);
    EXPECT_EQ(tools.IsAllMaterials(), 0) << "letter case counts";
    zrl::db::CopyText(criteria.CallName, u"Call A");
    ASSERT_EQ(tools.Open(criteria, 0, 0), 1);
    EXPECT_EQ(tools.IsAllMaterials(), 1);
}

TEST_F(FormingToolTest, NameLookupsFindTheRowsOfTheMaterialAndTheLearningGroup) {
    SJxFrmStd tools;
    tools.SetCurrentRawName(u"SPCC1.0");
    tools.SetCreatePlace(u"Else"); // the lookups take the learning group, not this
    struct Case {
        const char16_t* form;
        std::int16_t type;
        LONG32 forming, special, press;
    };
    const Case cases[] = {{u"Emboss-A", 1, 1, 0, 0},
                          {u"Louver-C", 2, 0, 1, 0},
                          {u"Plain", 3, 0, 0, 0},
                          {u"Emboss-D", 0, 0, 0, 0}, // stainless only
                          {u"Nothing", 0, 0, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(Narrow(c.form));
        EXPECT_EQ(tools.GetFormTypeFromFormName(WStr(c.form)), c.type);
        EXPECT_EQ(tools.IsForming(c.form), c.forming);
        EXPECT_EQ(tools.IsSpecial(c.form), c.special);
        EXPECT_EQ(tools.IsCrossSectionPress(c.form), c.press);
        EXPECT_EQ(tools.IsExistFormName(c.form), c.type != 0 ? 1 : 0);
    }
    WStr formType = u"kept";
    EXPECT_EQ(tools.GetFormTypeFromFormName(WStr(u"Call B"), formType), 1);
    EXPECT_EQ(formType, u"Emboss");
    EXPECT_EQ(tools.GetFormTypeFromFormName(WStr(u"O'Call"), formType), 1);
    EXPECT_EQ(formType, u"") << "a form name without a dash";
    formType = u"kept";
    EXPECT_EQ(tools.GetFormTypeFromFormName(WStr(u"Call C"), formType), 0);
    EXPECT_EQ(formType, u"kept");
    EXPECT_EQ(tools.IsExistFeatureNameWithoutOpen(u"Louv"), 1);
    EXPECT_EQ(tools.IsExistFeatureNameWithoutOpen(u"Louv1"), 0);
}

TEST_F(FormingToolTest, FeatureNamesAreFoundWithoutTheirTrailingDigits) {
    struct Case {
        const char16_t* name;
        const char16_t* converted;
        LONG32 found;
    };
    const Case cases[] = {{u"Emb12", u"Emb", 1},
                          {u"Emb", u"Emb", 1},
                          {u"1Emb", u"1Emb", 0},
                          {u"123", u"", 0},
                          {u"Louv2x3", u"Louv2x", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(Narrow(c.name));
        EXPECT_EQ(SJxFrmStd::ConvertFeatureName(c.name), c.converted);
        SJxFrmStd tools;
        tools.SetCurrentRawName(u"SPCC1.0");
        ASSERT_EQ(tools.Open(1, 1), 1);
        EXPECT_EQ(tools.IsExistFeatureName(c.name), c.found);
        EXPECT_EQ(tools.GetRecordCount(), c.found) << "the object now holds the rows found";
    }
}

TEST_F(FormingToolTest, AddedRowsTakeTheCreatePlaceTheTimeAndAFeatureNameThatFits) {
    SJxFrmStd tools;
    tools.SetCurrentRawName(u"AL1.0");
    ASSERT_EQ(tools.Open(1, 1), 1) << "the learning group's tool for all materials";
    tools.SetCreatePlace(u"Copy");
    tagSJxFrmStd r{};
    zrl::db::CopyText(r.FormName, u"New-1");
    zrl::db::CopyText(r.CallName, u"New 1");
    zrl::db::CopyText(r.StudyFile, u"C:\\old\\learned.dat");
    zrl::db::CopyText(r.ModifyDate, u"ignored");
    r.Special = 9;
    zrl::db::CopyText(r.FeatureName, WStr(64, u'f'));
    EXPECT_EQ(tools.AddRecord(r, nullptr), 0) << "64 characters do not fit the column";
    zrl::db::CopyText(r.FeatureName, WStr(63, u'f'));
    ASSERT_EQ(tools.AddRecord(r, nullptr), 1);
    ASSERT_EQ(tools.Commit(), 1);

    SJxFrmStd check;
    check.SetCurrentRawName(u"AL1.0");
    check.SetCheckFolder(0);
    tagSJxFrmStd added{};
    zrl::db::CopyText(added.CallName, u"New 1");
    added.SearchCallName = 1;
    ASSERT_EQ(check.Open(added, 1, 0), 1);
    WStr raw, place, date, feature;
    int special = 0;
    check.GetRawName(raw);
    check.GetCreatePlace(place);
    check.GetModifyDate(date);
    check.GetFeatureName(feature);
    check.GetSpecial(special);
    EXPECT_EQ(raw, u"AL1.0");
    EXPECT_EQ(place, u"Copy");
    EXPECT_NE(date, u"ignored");
    EXPECT_EQ(feature.size(), 63u);
    EXPECT_EQ(special, 1);
    WStr study;
    check.GetStudyFile(study);
    EXPECT_EQ(study, SJxDbBase::GetStudyFolder() + u"Copy/AL1.0/learned.dat");
}

} // namespace
