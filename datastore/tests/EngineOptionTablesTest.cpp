// The option tables the engines read (unfold output, slits, welding, unfold check, entity and forming
// recognition, macro and command parameters, bend-line conversion, model-check groups) and the older column
// layouts the database migrator reads: the delivered rows, the per-group and per-material queries, and what
// an older layout reads of a table.
#include "datastore/core/RecordText.h"
#include "datastore/core/Schema.h"
#include "datastore/tables/matr/SJxAutDdt.h"
#include "datastore/tables/matr/SJxItrRng.h"
#include "datastore/tables/matr/SJxUnfDat.h"
#include "datastore/tables/mchk/SJxDimFlg.h"
#include "datastore/tables/mchk/SJxDimFrm.h"
#include "datastore/tables/mchk/SJxDimHol.h"
#include "datastore/tables/mchk/SJxDimRes.h"
#include "datastore/tables/mchk/SJxDimSlt.h"
#include "datastore/tables/mchk/SJxSizeIR.h"
#include "datastore/tables/mchk/SJxVwtTbl.h"
#include "datastore/tables/optn/analysis/SJxChkMdl.h"
#include "datastore/tables/optn/analysis/SJxEntAnl.h"
#include "datastore/tables/optn/analysis/SJxFrmAnl.h"
#include "datastore/tables/optn/system/SJxCmdParam.h"
#include "datastore/tables/optn/system/SJxMcr.h"
#include "datastore/tables/optn/system/SJxParam.h"
#include "datastore/tables/optn/system/SJxPrtNam.h"
#include "datastore/tables/optn/system/SJxZqInfo.h"
#include "datastore/tables/optn/unfold/SJxCnvBdl.h"
#include "datastore/tables/optn/unfold/SJxUnfChk.h"
#include "datastore/tables/optn/unfold/SJxUnfConOld.h"
#include "datastore/tables/optn/unfold/SJxUnfDxf.h"
#include "datastore/tables/optn/unfold/SJxUnfSlt.h"
#include "datastore/tables/optn/unfold/SJxWedInf.h"
#include "datastore/tests/TableTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using zrl::WStr;
using zrl::db::DbFile;
using namespace zrl::db::testing;

namespace {

using EngineTablesTest = SeededHomeTest;

// A new object of the class, opened as its users open it.
template <class Table, class... Args> std::function<LONG32()> Opening(Args... args) {
    return [=] {
        Table table;
        return table.Open(args...);
    };
}

TEST_F(EngineTablesTest, EveryClassOpensItsDeliveredTable) {
    struct Case {
        const char* name;
        std::function<LONG32()> open;
        LONG32 result; // -1: the table is delivered empty
    };
    const Case cases[] = {
        {"SJxItrRng", Opening<SJxItrRng>(1), 1},
        {"SJxUnfDat", Opening<SJxUnfDat>(1, 1), 1},
        {"SJxAutDdt", Opening<SJxAutDdt>(), 1},
        {"SJxDimFlg", Opening<SJxDimFlg>(1), 1},
        {"SJxDimFrm", Opening<SJxDimFrm>(1), -1},
        {"SJxDimHol", Opening<SJxDimHol>(1), 1},
        {"SJxDimSlt", Opening<SJxDimSlt>(1), 1},
        {"SJxDimRes", Opening<SJxDimRes>(), 1},
        {"SJxSizeIR", Opening<SJxSizeIR>(1), 1},
        {"SJxVwtTbl", Opening<SJxVwtTbl>(1), 1},
        {"SJxFrmAnl", Opening<SJxFrmAnl>(), 1},
        {"SJxEntAnl", Opening<SJxEntAnl>(), 1},
        {"SJxCnvBdl", Opening<SJxCnvBdl>(1, 1), -1},
        {"SJxChkMdl", Opening<SJxChkMdl>(1), 1},
        {"SJxMcrAst", Opening<SJxMcrAst>(), 1},
        {"SJxMcrAsy", Opening<SJxMcrAsy>(), 1},
        {"SJxMcrDab", Opening<SJxMcrDab>(), 1},
        {"SJxMcrJtb", Opening<SJxMcrJtb>(), 1},
        {"SJxMcrNcb", Opening<SJxMcrNcb>(), 1},
        {"SJxMcrStr", Opening<SJxMcrStr>(), 1},
        {"SJxMcrUtc", Opening<SJxMcrUtc>(), 1},
        {"SJxMcrAst_v12 (leading columns)", Opening<SJxMcrAst_v12>(), 1},
        {"SJxMcrDab_v15 (leading columns)", Opening<SJxMcrDab_v15>(), 1},
        {"SJxMcrJtb_v15 (leading columns)", Opening<SJxMcrJtb_v15>(), 1},
        {"SJxOtgDef", Opening<SJxOtgDef>(), 1},
        {"SJxOtgMak", Opening<SJxOtgMak>(), 1},
        {"SJxRetBnd", Opening<SJxRetBnd>(), 1},
        {"SJxMdlStr", Opening<SJxMdlStr>(), 1},
        {"SJxRefLin", Opening<SJxRefLin>(), 1},
        {"SJxRefLin_v15 (leading columns)", Opening<SJxRefLin_v15>(), 1},
        {"SJxUnfDxf", Opening<SJxUnfDxf>(), 1},
        {"SJxUnfSlt", Opening<SJxUnfSlt>(1, 1), 1},
        {"SJxWedInf", Opening<SJxWedInf>(), 1},
        {"SJxUnfChk", Opening<SJxUnfChk>(), 1},
        {"SJxZqInfo", Opening<SJxZqInfo>(), 1},
        {"SJxPrtNam", Opening<SJxPrtNam>(), -1},
        // The older layouts of whole tables do not read a current table.
        {"SJxUnfCon_v11 on a current table", Opening<SJxUnfCon_v11>(), 0},
        {"SJxZqInfo_v12 on a current table", Opening<SJxZqInfo_v12>(), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.open(), c.result);
    }
    EXPECT_EQ(Boxes(), 2u) << "one report for each older layout refused";
}

TEST_F(EngineTablesTest, AnOlderLayoutReadsAndWritesTheLeadingColumnsOfACurrentTable) {
    SJxMcrAst current;
    ASSERT_EQ(current.Open(), 1);
    tagSJxMcrAst now{};
    current.GetRecord(now);

    SJxMcrAst_v12 older;
    ASSERT_EQ(older.Open(), 1);
    tagSJxMcrAst_v12 old{};
    older.GetRecord(old);
    EXPECT_DOUBLE_EQ(old.Clearance, now.Clearance);
    EXPECT_EQ(old.TabCount, now.TabCount);
    EXPECT_DOUBLE_EQ(old.TabWidth, now.TabWidth);
    old.TabWidth = 12.5;
    ASSERT_EQ(older.EditRecord(old), 1);
    ASSERT_EQ(older.Commit(), 1);

    ASSERT_EQ(current.Open(), 1);
    tagSJxMcrAst after{};
    current.GetRecord(after);
    EXPECT_DOUBLE_EQ(after.TabWidth, 12.5);
    EXPECT_DOUBLE_EQ(after.DistFromEdge2, now.DistFromEdge2) << "the columns after the layout stay";
    EXPECT_EQ(after.TabPreview, now.TabPreview);

    // An older layout appends rows of its own columns only.
    SJxRefLin_v15 lines;
    ASSERT_EQ(lines.Open(), 1);
    tagSJxRefLin_v15 line{3, 50.0, 7};
    ASSERT_EQ(lines.AddRecord(line), 1);
    SJxRefLin currentLines;
    ASSERT_EQ(currentLines.Open(), 1);
    ASSERT_EQ(currentLines.MoveLast(), 1);
    tagSJxRefLin read{};
    read.GapValue = -1.0;
    currentLines.GetRecord(read);
    EXPECT_EQ(read.ShapeType, 3);
    EXPECT_EQ(read.BendProjection, 1);
    EXPECT_DOUBLE_EQ(read.GapValue, 0.0) << "the column the older layout lacks stays NULL";
}

// An options database of an older version: TB_UNFCON and TB_ZQINFO in an older layout, in a file of the test
// that the objects open in explicit-file mode.
class OlderOptionsTest : public EngineTablesTest {
protected:
    template <class Table> void Explicit(Table& table) const {
        table.SetChangeDB(1);
        table.SetOptnDbName(file_.u16string());
    }
    std::filesystem::path file_ = home_.root() / "old_optn.mdb";
};

TEST_F(OlderOptionsTest, TheVersion11And12UnfoldConditionsReadTheirOwnLayouts) {
    RunSql(file_, zrl::db::CreateTableSql(SJxUnfCon_v11::Table()) + ";");
    SJxUnfCon_v11 v11;
    Explicit(v11);
    ASSERT_EQ(v11.Open(), -1);
    // A row of the old file, as an old version wrote it.
    RunSql(file_, "INSERT INTO TB_UNFCON (RevShape, Kegaki, SketchName, SplineCorrectType, MarkingSketchName) "
                  "VALUES (2, -1, ';first;;second;', 1, 'mark')");
    ASSERT_EQ(v11.Open(), 1);
    tagSJxUnfCon_v11 read{};
    EXPECT_EQ(v11.GetRecord(read), 1);
    EXPECT_EQ(read.RevShape, 2);
    EXPECT_EQ(read.Kegaki, 1);
    EXPECT_EQ(read.SplineCorrectType, 1);
    std::vector<WStr> names;
    v11.GetSketchName(names);
    EXPECT_EQ(names, (std::vector<WStr>{u"", u"first", u"", u"second"}));
    v11.GetMarkingSketchName(names);
    EXPECT_EQ(names, (std::vector<WStr>{u"mark"}));
    double pitch = 9.0;
    v11.GetReflinePitch(pitch);
    EXPECT_DOUBLE_EQ(pitch, 0.0);

    const std::filesystem::path v12File = home_.root() / "v12_optn.mdb";
    RunSql(v12File, zrl::db::CreateTableSql(SJxUnfCon_v12::Table()) + ";" +
                        "INSERT INTO TB_UNFCON (HemingClearance, ProjectText, ProjectBendlineHole, "
                        "NotProjectBaseFace) VALUES (0.25, 'whatever it holds', -1, 0);"
                        "INSERT INTO TB_UNFCON (HemingClearance, ProjectText, ProjectBendlineHole, "
                        "NotProjectBaseFace) VALUES (0.5, NULL, 0, -1);");
    SJxUnfCon_v12 v12;
    v12.SetChangeDB(1);
    v12.SetOptnDbName(v12File.u16string());
    ASSERT_EQ(v12.Open(), 1);
    struct Case {
        double clearance;
        int projectBendlineHole, notProjectBaseFace;
    };
    for (const Case& c : {Case{0.25, 1, 0}, Case{0.5, 0, 1}}) {
        SCOPED_TRACE(c.clearance);
        tagSJxUnfCon_v12 r{};
        EXPECT_EQ(v12.GetRecord(r), 1);
        EXPECT_DOUBLE_EQ(r.HemingClearance, c.clearance);
        EXPECT_EQ(r.ProjectBendlineHole, c.projectBendlineHole);
        EXPECT_EQ(r.NotProjectBaseFace, c.notProjectBaseFace);
        v12.MoveNext();
    }
    EXPECT_EQ(Boxes(), 0u);
}

TEST_F(OlderOptionsTest, TheVersion12ProductInformationSkipsItsUnusedTextColumn) {
    RunSql(file_, zrl::db::CreateTableSql(SJxZqInfo_v12::Table()) + ";" +
                      "INSERT INTO TB_ZQINFO (PartPrefix, ZqVersionToOst, DelPartOverwrite, Reserved19, "
                      "ClosePartWindow, SuffixType) VALUES ('P-', NULL, -1, 'old text', -1, 1)");
    SJxZqInfo_v12 info;
    Explicit(info);
    ASSERT_EQ(info.Open(), 1);
    tagSJxZqInfo_v12 r{};
    zrl::db::CopyText(r.Unused, u"left as it was");
    EXPECT_EQ(info.GetRecord(r), 1);
    EXPECT_EQ(zrl::db::TextOf(r.PartPrefix), u"P-");
    EXPECT_EQ(r.ZqVersionToOst, 2) << "a NULL version reads 2";
    EXPECT_EQ(r.DelPartOverwrite, 1);
    EXPECT_EQ(r.ClosePartWindow, 1);
    EXPECT_EQ(r.SuffixType, 1);
    EXPECT_EQ(zrl::db::TextOf(r.Unused), u"left as it was");
    EXPECT_EQ(info.GetNewPartName(u"abc"), u"P-abc") << "the name building reads the older layout too";
}

TEST_F(EngineTablesTest, SlitRulesOfTheGroupAndOfTheRawMaterialWithAllMaterials) {
    {
        SJxParam param;
        ASSERT_EQ(param.Open(), 1);
        ASSERT_EQ(param.EditUnfSltGroupName(u"O'Neil"), 1);
        ASSERT_EQ(param.Commit(), 1);
    }
    Sql(DbFile::Optn, "DELETE FROM TB_UNFSLT;"
                      "INSERT INTO TB_UNFSLT VALUES ('SPCC1.0', 0, 2.0, 5.0, 1, 0, 2.5, 6.0, 'O''Neil');"
                      "INSERT INTO TB_UNFSLT VALUES ('All Materials', 0, 2.002, 5.0, 0, 0, 0, 0, 'O''Neil');"
                      "INSERT INTO TB_UNFSLT VALUES ('', 1, 1.999, 4.0, 2, 1, 1, 1, 'O''Neil');"
                      "INSERT INTO TB_UNFSLT VALUES ('SPCC1.0', 0, 2.0, 5.0, 2, 0, 3, 3, 'Zizade');");
    tagSJxUnfSlt width{};
    width.TargSlitWidth = 2.0;
    width.FindTargSlitWidth = 1;
    struct Case {
        const char* name;
        std::function<LONG32(SJxUnfSlt&)> open;
        const char16_t* rawName;
        const char16_t* sql;
        int rows;
    };
    const Case cases[] = {
        {"the group and the material with all materials", [](SJxUnfSlt& t) { return t.Open(1, 1); }, u"SPCC1.0",
         u"SELECT * FROM TB_UNFSLT WHERE SLTgroup_name = 'O''Neil' AND (SLTraw_name = 'SPCC1.0' OR SLTraw_name = "
         u"'All Materials') ORDER BY SLTproc_slit_type ASC",
         2},
        {"no raw material: the whole group", [](SJxUnfSlt& t) { return t.Open(1, 1); }, u"",
         u"SELECT * FROM TB_UNFSLT WHERE SLTgroup_name = 'O''Neil' ORDER BY SLTproc_slit_type ASC", 3},
        {"every rule", [](SJxUnfSlt& t) { return t.Open(0, 0); }, u"SPCC1.0",
         u"SELECT * FROM TB_UNFSLT ORDER BY SLTproc_slit_type ASC", 4},
        {"a width within 0.001", [&](SJxUnfSlt& t) { return t.Open(width, 0, 1); }, u"SPCC1.0",
         u"SELECT * FROM TB_UNFSLT WHERE SLTgroup_name = 'O''Neil' AND SLTtarg_slit_width BETWEEN 1.999000 AND "
         u"2.001000 ORDER BY SLTproc_slit_type ASC",
         2},
        {"the name form with an empty name", [&](SJxUnfSlt& t) { return t.Open(tagSJxUnfSlt{}, WStr()); }, u"SPCC1.0",
         u"SELECT * FROM TB_UNFSLT WHERE SLTgroup_name = 'O''Neil' AND (SLTraw_name = '' OR SLTraw_name = 'All "
         u"Materials') ORDER BY SLTproc_slit_type ASC",
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SJxUnfSlt slits;
        slits.SetCurrentRawName(c.rawName);
        SqlLog log;
        EXPECT_EQ(c.open(slits), 1);
        EXPECT_EQ(log.LastOn(u"TB_UNFSLT"), c.sql);
        EXPECT_EQ(slits.GetRecordCount(), c.rows);
    }

    SJxUnfSlt slits;
    ASSERT_EQ(slits.Open(1, 1), 1);
    tagSJxUnfSlt first{};
    first.FindProcSlitWidth = 7;
    slits.GetRecord(first);
    EXPECT_EQ(first.ProcSlitType, 0) << "ordered by processing type";
    EXPECT_EQ(first.FindProcSlitWidth, 7) << "the search flags are left as they were";
}

TEST_F(EngineTablesTest, ASlitRuleIsUniqueUnlessAMaterialRuleStandsBesideAnAllMaterialsRule) {
    struct Case {
        const char16_t* rawName;
        LONG32 unique;
    };
    // The delivered group holds one "All Materials" rule.
    const Case delivered[] = {{u"SPCC1.0", 1}, {u"XYZ", 1}};
    for (const Case& c : delivered) {
        SCOPED_TRACE(Narrow(c.rawName));
        SJxUnfSlt slits;
        slits.SetCurrentRawName(c.rawName);
        EXPECT_EQ(slits.IsRecordUnique(), c.unique);
    }
    Sql(DbFile::Optn, "INSERT INTO TB_UNFSLT VALUES ('SPCC1.0', 0, 2.0, 5.0, 1, 0, 2.5, 6.0, 'Zizade')");
    const Case withOwnRule[] = {{u"SPCC1.0", 0}, {u"AL1.0", 1}};
    for (const Case& c : withOwnRule) {
        SCOPED_TRACE(Narrow(c.rawName));
        SJxUnfSlt slits;
        slits.SetCurrentRawName(c.rawName);
        EXPECT_EQ(slits.IsRecordUnique(), c.unique);
    }
    Sql(DbFile::Optn, "DELETE FROM TB_UNFSLT");
    SJxUnfSlt none;
    EXPECT_EQ(none.IsRecordUnique(), 1) << "no rule at all";
}

TEST_F(EngineTablesTest, ConversionRulesTakeTheirGroupFromTheSettingsAtEveryOpen) {
    {
        SJxParam param;
        ASSERT_EQ(param.Open(), 1);
        ASSERT_EQ(param.EditCnvBdlGroupName(u"Laser"), 1);
        ASSERT_EQ(param.Commit(), 1);
    }
    SJxCnvBdl rules;
    SqlLog log;
    ASSERT_EQ(rules.Open(1, 1), -1);
    EXPECT_EQ(log.LastOn(u"TB_CNVBDL"), u"SELECT * FROM TB_CNVBDL WHERE CBDgroup_name = 'Laser' AND CBDraw_name = "
                                        u"'SPCC1.0' ORDER BY CBDraw_name ASC, CBDlayer_name ASC, CBDline_color ASC, "
                                        u"CBDline_style ASC");
    tagSJxCnvBdl rule{};
    rule.IR = 1.0;
    rule.BendAngle = 90.0;
    zrl::db::CopyText(rule.LayerName, u"BEND");
    ASSERT_EQ(rules.AddRecord(rule, nullptr), 1);
    rules.SetCreatePlace(u"Press");
    rule.BendAngle = 90.0015;
    ASSERT_EQ(rules.AddRecord(rule, u"AL1.0"), 1);
    WStr group, rawName;
    rules.GetCreatePlace(group);
    rules.GetRawName(rawName);
    EXPECT_EQ(group, u"Press");
    EXPECT_EQ(rawName, u"AL1.0");

    tagSJxCnvBdl angle{};
    angle.BendAngle = 90.0;
    angle.SearchBendAngle = 1;
    ASSERT_EQ(rules.Open(angle, 0, 0), 1);
    EXPECT_EQ(rules.GetRecordCount(), 1) << "90.0015 lies outside 90 +- 0.001";
    ASSERT_EQ(rules.Open(0, 0), 1);
    EXPECT_EQ(rules.GetRecordCount(), 2);
    rules.SetCurrentRawName(u"");
    ASSERT_EQ(rules.Open(1, 1), 1);
    EXPECT_EQ(rules.GetRecordCount(), 1) << "the group from the settings again, no raw-material condition";
}

TEST_F(EngineTablesTest, ModelCheckGroupsFallBackToTheCurrentGroupAndMoveTheMark) {
    Sql(DbFile::Optn, "INSERT INTO TB_CHKMDL (CKMgroup_name, CKMcurrent_group) VALUES ('SUS', 0);"
                      "INSERT INTO TB_CHKMDL (CKMgroup_name, CKMcurrent_group) VALUES ('O''Neil', 0);");
    struct Case {
        const char16_t* rawName;
        const char16_t* group;
        int rows;
    };
    const Case cases[] = {
        {u"SUS1.0", u"SUS", 1}, {u"AL1.0", u"Zizade", 1}, {u"SS400", u"Zizade", 3} // every row, the first current
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Narrow(c.rawName));
        SJxChkMdl groups;
        groups.SetCurrentRawName(c.rawName);
        ASSERT_EQ(groups.Open(1), 1);
        WStr group;
        groups.GetGroupName(group);
        EXPECT_EQ(group, c.group);
        EXPECT_EQ(groups.GetRecordCount(), c.rows);
    }

    SJxChkMdl groups;
    EXPECT_EQ(groups.IsExistGroupName(u"O'Neil"), 1);
    EXPECT_EQ(groups.GetCurrentGroupName(), u"Zizade");
    EXPECT_EQ(groups.UpdateCurrentGroupName(u"O'Neil"), 1);
    EXPECT_EQ(groups.GetCurrentGroupName(), u"O'Neil");
    EXPECT_EQ(groups.UpdateCurrentGroupName(u"sus"), 1) << "letter case counts";
    EXPECT_EQ(groups.GetCurrentGroupName(), u"");
    SJxChkMdl none;
    none.SetCurrentRawName(u"AL1.0");
    EXPECT_EQ(none.Open(1), -1) << "no material group and no current group";
}

TEST_F(EngineTablesTest, WholeRowsOfTheOneRowTablesComeBackAsWritten) {
    // Yes/No switches store -1 for any value other than 0.
    SJxEntAnl entity;
    ASSERT_EQ(entity.Open(), 1);
    ASSERT_EQ(entity.EditRecord(tagSJxEntAnl{2, 0, 1, 0, -5}), 1);
    ASSERT_EQ(entity.Commit(), 1);
    SJxEntAnl again;
    ASSERT_EQ(again.Open(), 1);
    tagSJxEntAnl read{};
    again.GetRecord(read);
    EXPECT_EQ(read.Body, 1);
    EXPECT_EQ(read.Param, 0);
    EXPECT_EQ(read.Area, 1);

    // Labels of four characters, comments of 256 and folders of 510 are read back whole; longer ones are refused.
    SJxFrmAnl forming;
    ASSERT_EQ(forming.Open(), 1);
    EXPECT_EQ(forming.EditBurHeight(u"HGHT"), 1);
    EXPECT_EQ(forming.EditBurComment(WStr(256, u'c')), 1);
    EXPECT_EQ(forming.EditBurExtDiameter(u"OUTER"), 0);
    ASSERT_EQ(forming.Commit(), 1);
    SJxUnfDxf output;
    ASSERT_EQ(output.Open(), 1);
    EXPECT_EQ(output.Edit3dPartsFolder(WStr(510, u'f')), 1);
    EXPECT_EQ(output.EditVbxOutputKbf(3), 1);
    EXPECT_EQ(output.EditDxfFolder(WStr(511, u'f')), 0);
    ASSERT_EQ(output.Commit(), 1);

    SJxFrmAnl formingAgain;
    SJxUnfDxf outputAgain;
    ASSERT_EQ(formingAgain.Open(), 1);
    ASSERT_EQ(outputAgain.Open(), 1);
    tagSJxFrmAnl f{};
    formingAgain.GetRecord(f);
    EXPECT_EQ(zrl::db::TextOf(f.BurHeight), u"HGHT");
    EXPECT_EQ(zrl::db::TextOf(f.BurComment), WStr(256, u'c'));
    EXPECT_EQ(zrl::db::TextOf(f.BurExtDiameter), u"OD");
    tagSJxUnfDxf o{};
    outputAgain.GetRecord(o);
    EXPECT_EQ(zrl::db::TextOf(o.Parts3dFolder), WStr(510, u'f'));
    EXPECT_EQ(o.VbxOutputKbf, 1);
    WStr folder;
    outputAgain.Get3dPartsFolder(folder);
    EXPECT_EQ(folder, WStr(510, u'f'));
}

TEST_F(EngineTablesTest, NullValuesReadAsZeroAndAnEditWithoutARowFails) {
    Sql(DbFile::Optn, "UPDATE TB_WEDINF SET PointLimitValue = NULL;"
                      "UPDATE TB_UNFCHK SET MinuteLineTimes = NULL, OpenEdgeChk = NULL");
    SJxWedInf weld;
    ASSERT_EQ(weld.Open(), 1);
    double limit = 7.0;
    weld.GetPointLimitValue(limit);
    EXPECT_DOUBLE_EQ(limit, 0.0);
    tagSJxWedInf record{7.0};
    weld.GetRecord(record);
    EXPECT_DOUBLE_EQ(record.PointLimitValue, 0.0);

    SJxUnfChk check;
    ASSERT_EQ(check.Open(), 1);
    tagSJxUnfChk c{};
    c.OpenEdgeChk = 5;
    c.MinuteLineTimes = 9.0;
    check.GetRecord(c);
    EXPECT_EQ(c.OpenEdgeChk, 5) << "a NULL switch leaves the caller's value";
    EXPECT_DOUBLE_EQ(c.MinuteLineTimes, 0.0);

    Sql(DbFile::Optn, "DELETE FROM TB_WEDINF");
    SJxWedInf empty;
    ASSERT_EQ(empty.Open(), -1);
    EXPECT_EQ(empty.EditRecord(tagSJxWedInf{5.0}), 0) << "nothing was written";
    EXPECT_EQ(empty.EditPointLimitValue(5.0), 0);
}

} // namespace
