// The settings tables of the options database: reading and writing rules over the delivered rows, the codes
// and pinned values of particular tables, text widths, and the relief-hole table's queries.
#include "datastore/core/RecordText.h"
#include "datastore/tables/optn/analysis/SJxFhlAnl.h"
#include "datastore/tables/optn/analysis/SJxFmcSet.h"
#include "datastore/tables/optn/analysis/SJxFrmSep.h"
#include "datastore/tables/optn/analysis/SJxShpAnl.h"
#include "datastore/tables/optn/analysis/SJxSmlSld.h"
#include "datastore/tables/optn/system/SJxDefAtt.h"
#include "datastore/tables/optn/system/SJxOptSys.h"
#include "datastore/tables/optn/system/SJxParam.h"
#include "datastore/tables/optn/system/SJxRedVbx.h"
#include "datastore/tables/optn/system/SJxRefRaw.h"
#include "datastore/tables/optn/unfold/SJxBndEdt.h"
#include "datastore/tables/optn/unfold/SJxPstAtd.h"
#include "datastore/tables/optn/unfold/SJxRelHol.h"
#include "datastore/tables/optn/unfold/SJxUnfCon.h"
#include "datastore/tests/TableTestSupport.h"

#include <gtest/gtest.h>

#include <cstring>

using zrl::WStr;
using zrl::db::DbFile;
using namespace zrl::db::testing;

namespace {

using OptionTablesTest = SeededHomeTest;

TEST_F(OptionTablesTest, NullColumnsReadEmptyOrZeroAndNullYesNoLeavesTheCallersValue) {
    Sql(DbFile::Optn, "UPDATE TB_SHPANL SET Permit = NULL, PermitVal = NULL, FrontColor = NULL, "
                      "AnlDecimalPlaces = NULL, NonPointSymmetry = 1, AutoChamfer = -1;"
                      "UPDATE TB_SMLSLD SET SuffixChar = NULL, SuffixStyle = NULL, OpenAsmDoc = NULL;"
                      "UPDATE TB_UNFCON SET SketchName = NULL, SplineToArc = NULL;"
                      "UPDATE TB_DEFATT SET DFAchange_config_behavior = NULL, DFApaint_base_color = NULL;"
                      "UPDATE TB_REFRAW SET RefRawmt = NULL, RefBdinf = 1;"
                      "UPDATE TB_REDVBX SET IRValue = NULL, PartFolderName = NULL, KeepMateRelationship = NULL;"
                      "UPDATE TB_OPTSYS SET OPSdb_version = NULL;");
    {
        SJxShpAnl shape;
        ASSERT_EQ(shape.Open(), 1);
        tagSJxShpAnl r{};
        r.Permit = 7;
        r.PermitVal = r.TriangleSize = 9.0;
        r.FrontColor = 9;
        r.NonPointSymmetry = 7;
        ASSERT_EQ(shape.GetRecord(r), 1);
        EXPECT_EQ(r.Permit, 7) << "NULL Yes/No: unchanged";
        EXPECT_EQ(r.PermitVal, 0.0);
        EXPECT_EQ(r.FrontColor, 0);
        EXPECT_EQ(r.AnlDecimalPlaces, 0);
        EXPECT_EQ(r.NonPointSymmetry, 0) << "a stored 1 is not -1";
        EXPECT_EQ(r.AutoChamfer, 1);
        EXPECT_EQ(r.TriangleSize, 5.0);
    }
    {
        SJxSmlSld solid;
        ASSERT_EQ(solid.Open(), 1);
        WStr suffix = u"x";
        std::int16_t style = 9;
        int openAsm = 1;
        solid.GetSuffixChar(suffix);
        solid.GetSuffixStyle(style);
        solid.GetOpenAsmDoc(openAsm);
        EXPECT_EQ(suffix, u"");
        EXPECT_EQ(style, 0);
        EXPECT_EQ(openAsm, 1);
    }
    {
        SJxUnfCon unfold;
        ASSERT_EQ(unfold.Open(), 1);
        std::vector<WStr> names = {u"old"};
        WStr text = u"x";
        int splineToArc = 1;
        unfold.GetSketchName(names);
        unfold.GetSketchName(text);
        unfold.GetSplineToArc(splineToArc);
        EXPECT_TRUE(names.empty());
        EXPECT_EQ(text, u"");
        EXPECT_EQ(splineToArc, 1);
    }
    {
        SJxDefAtt defaults;
        ASSERT_EQ(defaults.Open(), 1);
        std::int16_t behavior = 9;
        defaults.GetChangeConfigBehavior(behavior);
        EXPECT_EQ(behavior, 0);
    }
    {
        SJxRefRaw reference;
        ASSERT_EQ(reference.Open(), 1);
        tagSJxRefRaw r{};
        ASSERT_EQ(reference.GetRecord(r), 1);
        EXPECT_EQ(r.RefRawmt, 0) << "a cleared record reads as off";
        EXPECT_EQ(r.RefBdinf, 0);
    }
    {
        SJxRedVbx reading;
        ASSERT_EQ(reading.Open(), 1);
        tagSJxRedVbx r{};
        r.IRValue = 9.0;
        r.KeepMateRelationship = 7;
        zrl::db::CopyText(r.PartFolderName, u"x");
        ASSERT_EQ(reading.GetRecord(r), 1);
        EXPECT_EQ(r.IRValue, 0.0);
        EXPECT_EQ(zrl::db::TextOf(r.PartFolderName), u"");
        EXPECT_EQ(r.KeepMateRelationship, 7);
    }
    {
        SJxOptSys version;
        ASSERT_EQ(version.Open(), 1);
        WStr text = u"x";
        version.GetDBVersion(text);
        EXPECT_EQ(text, u"") << "a NULL version names no version";
    }
}

TEST_F(OptionTablesTest, EditedRowsReadBackAfterCommitWithYesNoAsOne) {
    SJxUnfCon unfold;
    ASSERT_EQ(unfold.Open(), 1);
    tagSJxUnfCon written{};
    ASSERT_EQ(unfold.GetRecord(written), 1);
    written.RevShape = 2;
    written.BendIR = 1.25;
    written.Kegaki = 5;
    written.SymbolColorUp = -3;
    zrl::db::CopyText(written.SketchName, u"Mark;Line;");
    ASSERT_EQ(unfold.EditRecord(written), 1);
    ASSERT_EQ(unfold.Commit(), 1);
    unfold.Close();

    SJxUnfCon again;
    ASSERT_EQ(again.Open(), 1);
    tagSJxUnfCon read{};
    ASSERT_EQ(again.GetRecord(read), 1);
    written.Kegaki = 1;
    EXPECT_EQ(std::memcmp(&read, &written, sizeof read), 0);

    SJxFrmSep separation;
    ASSERT_EQ(separation.Open(), 1);
    ASSERT_EQ(separation.EditSelectedEchoWidth(-4), 1);
    ASSERT_EQ(separation.Commit(), 1);
    SJxFrmSep check;
    ASSERT_EQ(check.Open(), 1);
    LONG32 width = 0;
    check.GetSelectedEchoWidth(width);
    EXPECT_EQ(width, -4) << "no range check";

    SJxShpAnl shape;
    ASSERT_EQ(shape.Open(), 1);
    ASSERT_EQ(shape.EditPermit(2), 1);
    int permit = 0;
    shape.GetPermit(permit);
    EXPECT_EQ(permit, 1) << "2 is stored as -1";
}

TEST_F(OptionTablesTest, RoundTubeCodesOfOlderRowsReadInTheCurrentForm) {
    struct Case {
        const char* stored; // SQL literal
        std::int16_t read;
    };
    const Case cases[] = {{"NULL", 100}, {"0", 100}, {"1", 110}, {"111", 111}, {"101", 101}, {"110", 110}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        Sql(DbFile::Optn, std::string("UPDATE TB_FHLANL SET AutoAnalyzeCtube = ") + c.stored);
        SJxFhlAnl holes;
        ASSERT_EQ(holes.Open(), 1);
        std::int16_t code = 0;
        holes.GetAutoAnalyzeCtube(code);
        EXPECT_EQ(code, c.read);
        tagSJxFhlAnl r{};
        holes.GetRecord(r);
        EXPECT_EQ(r.AutoAnalyzeCtube, c.read);
    }
    SJxFhlAnl holes;
    ASSERT_EQ(holes.Open(), 1);
    ASSERT_EQ(holes.EditAutoAnalyzeCtube(1), 1) << "written as given";
    ASSERT_EQ(holes.EditRevHoleType(-1), 1);
    ASSERT_EQ(holes.Commit(), 1);
    SJxFhlAnl check;
    ASSERT_EQ(check.Open(), 1);
    LONG32 type = 0;
    tagSJxFhlAnl r{};
    check.GetRevHoleType(type);
    check.GetRecord(r);
    EXPECT_EQ(type, -1);
    EXPECT_EQ(r.RevHoleType, -1);
    EXPECT_EQ(r.AutoAnalyzeCtube, 110) << "a stored 1 is the older switch";
}

TEST(SplitNameListTest, SplitsAtEverySemicolonAndTrimsNothing) {
    struct Case {
        const char16_t* text;
        std::vector<WStr> names;
    };
    const Case cases[] = {
        {u"", {}},
        {u"A;B;", {u"A", u"B"}},
        {u";A", {u"", u"A"}},
        {u"A;;B", {u"A", u"", u"B"}},
        {u" A ; B", {u" A ", u" B"}},
        {u"One", {u"One"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Narrow(c.text));
        EXPECT_EQ(zrl::db::SplitNameList(c.text), c.names);
    }
}

TEST_F(OptionTablesTest, RetiredAccessorsHaveNoColumn) {
    Sql(DbFile::Optn, "UPDATE TB_UNFCON SET SketchName = 'Keep'");
    SJxUnfCon unfold;
    ASSERT_EQ(unfold.Open(), 1);
    int flag = 5;
    double pitch = 5;
    EXPECT_EQ(unfold.GetAutoDimension(flag), 1);
    EXPECT_EQ(flag, 0);
    EXPECT_EQ(unfold.GetReflinePitch(pitch), 1);
    EXPECT_EQ(pitch, 0.0);
    EXPECT_EQ(unfold.EditAutoDimension(1), 1);
    EXPECT_EQ(unfold.EditReflinePitch(3.0), 1);
    EXPECT_EQ(unfold.Commit(), 1);
    std::vector<WStr> names;
    unfold.GetSketchName(names);
    EXPECT_EQ(names, std::vector<WStr>{u"Keep"});
}

TEST_F(OptionTablesTest, TheParameterRowPinsThePartDatabaseKindAndKeepsBothBendGroupsEqual) {
    Sql(DbFile::Optn, "UPDATE TB_PARAM SET VbxName = 'MiniVbx', OutsideBendAngle = NULL, UnitType = NULL");
    SJxParam param;
    ASSERT_EQ(param.Open(), 1);
    WStr kind;
    param.GetVbxName(kind);
    EXPECT_EQ(kind, u"Vbx");
    tagSJxParam r{};
    r.OutsideBendAngle = 1;
    r.UnitType = 3;
    ASSERT_EQ(param.GetRecord(r), 1);
    EXPECT_EQ(zrl::db::TextOf(r.VbxName), u"Vbx");
    EXPECT_EQ(r.OutsideBendAngle, 1) << "NULL leaves the caller's value";
    EXPECT_EQ(r.UnitType, 0);

    ASSERT_EQ(param.EditVbxName(u"MiniVbx"), 1);
    ASSERT_EQ(param.EditBndAndZbdGroupName(u"Thin sheets"), 1);
    ASSERT_EQ(param.Commit(), 1);
    EXPECT_EQ(param.EditBndAndZbdGroupName(WStr(129, u'g')), 0) << "longer than the columns";

    // What is stored, read through a table of the same columns that does not pin the kind.
    zrl::db::testing::TestTable<tagSJxParam> raw(SJxParam::Table());
    ASSERT_EQ(raw.Open(), 1);
    tagSJxParam stored{};
    raw.GetRecord(stored);
    EXPECT_EQ(zrl::db::TextOf(stored.VbxName), u"Vbx");
    EXPECT_EQ(zrl::db::TextOf(stored.BndGroupName), u"Thin sheets");
    EXPECT_EQ(zrl::db::TextOf(stored.ZbdGroupName), u"Thin sheets");

    double distance = 5;
    SJxParam closed;
    EXPECT_EQ(closed.GetDistFromEdge2(distance), 1);
    EXPECT_EQ(distance, 0.0);
    EXPECT_EQ(closed.EditDistFromEdge2(3.0), 1);
}

TEST_F(OptionTablesTest, TheDefaultDxfFileFollowsTheSymbolFolder) {
    SJxParam param;
    WStr file;
    ASSERT_EQ(param.GetDefaultDxfFile(file), 1);
    EXPECT_EQ(file, SJxDbBase::GetSymbolShapeFolderR() + u"default.dxf");
    EXPECT_EQ(file.substr(file.size() - 13), u"R/default.dxf");
    ASSERT_EQ(SJxDbBase::SetSymbolShapeFolderR(u""), 1);
    param.GetDefaultDxfFile(file);
    EXPECT_EQ(file, u"default.dxf");
}

TEST_F(OptionTablesTest, TextsUpToTheColumnWidthSurviveAndLongerOnesAreRefused) {
    struct Case {
        const char* name;
        LONG32 (*edit)(const WStr&);
        WStr (*read)();
        std::size_t width; // characters the column holds
    };
    // Each case edits one column of the delivered row, commits, and reads it with a new object.
    const Case cases[] = {
        {"width list of 100",
         [](const WStr& v) {
             SJxParam t;
             t.Open();
             return t.EditRelHolHeader(v) * t.Commit();
         },
         [] {
             SJxParam t;
             t.Open();
             WStr v;
             t.GetRelHolHeader(v);
             return v;
         },
         100},
        {"width list of 255",
         [](const WStr& v) {
             SJxParam t;
             t.Open();
             return t.EditMnfDatHeader(v) * t.Commit();
         },
         [] {
             SJxParam t;
             t.Open();
             WStr v;
             t.GetMnfDatHeader(v);
             return v;
         },
         255},
        {"width list of 128",
         [](const WStr& v) {
             SJxParam t;
             t.Open();
             return t.EditUnfSltHeader(v) * t.Commit();
         },
         [] {
             SJxParam t;
             t.Open();
             WStr v;
             t.GetUnfSltHeader(v);
             return v;
         },
         128},
        {"temporary folder",
         [](const WStr& v) {
             SJxParam t;
             t.Open();
             return t.EditTempFolder(v) * t.Commit();
         },
         [] {
             SJxParam t;
             t.Open();
             WStr v;
             t.GetTempFolder(v);
             return v;
         },
         256},
        {"suffix",
         [](const WStr& v) {
             SJxSmlSld t;
             t.Open();
             return t.EditSuffixChar(v) * t.Commit();
         },
         [] {
             SJxSmlSld t;
             t.Open();
             WStr v;
             t.GetSuffixChar(v);
             return v;
         },
         16},
        {"part folder",
         [](const WStr& v) {
             SJxRedVbx t;
             t.Open();
             return t.EditPartFolderName(v) * t.Commit();
         },
         [] {
             SJxRedVbx t;
             t.Open();
             WStr v;
             t.GetPartFolderName(v);
             return v;
         },
         510},
        {"property name",
         [](const WStr& v) {
             SJxRedVbx t;
             t.Open();
             return t.EditPropertyName(v) * t.Commit();
         },
         [] {
             SJxRedVbx t;
             t.Open();
             WStr v;
             t.GetPropertyName(v);
             return v;
         },
         100},
        {"version",
         [](const WStr& v) {
             SJxOptSys t;
             t.Open();
             return t.EditDBVersion(v) * t.Commit();
         },
         [] {
             SJxOptSys t;
             t.Open();
             WStr v;
             t.GetDBVersion(v);
             return v;
         },
         20},
        {"dialog size",
         [](const WStr& v) {
             SJxBndEdt t;
             t.Open();
             return t.EditDialogSize(v) * t.Commit();
         },
         [] {
             SJxBndEdt t;
             t.Open();
             WStr v;
             t.GetDialogSize(v);
             return v;
         },
         127},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const WStr full(c.width, u'7');
        EXPECT_EQ(c.edit(full), 1);
        EXPECT_EQ(c.read(), full);
        EXPECT_EQ(c.edit(full + u"7"), 0);
        EXPECT_EQ(c.read(), full) << "the longer text changed nothing";
    }
}

TEST_F(OptionTablesTest, OneRowTablesGetTheirRowWhenEmpty) {
    Sql(DbFile::Optn, "DELETE FROM TB_FMCSET; DELETE FROM TB_BNDEDT; DELETE FROM TB_PSTATD");
    {
        SJxFmcSet colours;
        ASSERT_EQ(colours.Open(), -1);
        tagSJxFmcSet r{};
        zrl::db::CopyText(r.Header, u"146,60,157,50,76");
        zrl::db::CopyText(r.CurrentGroup, u"O'Brien");
        ASSERT_EQ(colours.AddRecord(r), 1);
        ASSERT_EQ(colours.Commit(), 1);
    }
    {
        SJxPstAtd dimensions;
        ASSERT_EQ(dimensions.Open(), -1);
        tagSJxPstAtd r{5, 0};
        ASSERT_EQ(dimensions.AddRecord(r), 1);
    }
    {
        SJxBndEdt layout;
        ASSERT_EQ(layout.Open(), -1);
        tagSJxBndEdt r{};
        zrl::db::CopyText(r.DialogSize, u"751");
        ASSERT_EQ(layout.AddRecord(r), 1);
    }
    SJxFmcSet colours;
    ASSERT_EQ(colours.Open(), 1);
    WStr group;
    colours.GetCurrentGroup(group);
    EXPECT_EQ(group, u"O'Brien");
    SJxPstAtd dimensions;
    ASSERT_EQ(dimensions.Open(), 1);
    tagSJxPstAtd flags{};
    dimensions.GetRecord(flags);
    EXPECT_EQ(flags.FlatSizeXY, 1) << "any value but 0 is stored as true";
    EXPECT_EQ(flags.PartName, 0);
    SJxBndEdt layout;
    ASSERT_EQ(layout.Open(), 1);
    WStr columns = u"x";
    layout.GetColumnSize(columns);
    EXPECT_EQ(columns, u"");
}

// --- Relief holes -------------------------------------------------------------------------------------------

class RelHolTest : public SeededHomeTest {
protected:
    void SetUp() override {
        SeededHomeTest::SetUp();
        Sql(DbFile::Optn,
            "DELETE FROM TB_RELHOL; UPDATE TB_PARAM SET RhlGroupName = 'G1';"
            "INSERT INTO TB_RELHOL VALUES ('MAT1', 1, -1, 0, 0, 5.001, 0, 0, 'G1', 0, 0, 0, 0, -1);"
            "INSERT INTO TB_RELHOL VALUES ('All Materials', 0, 0, 0, 0, 4.999, 0, 0, 'G1', 0, 0, 0, 0, 0);"
            "INSERT INTO TB_RELHOL VALUES ('SPCC1.0', 2, 0, 0, 0, 5.0011, 0, 0, 'G1', 0, 0, 0, 0, 0);"
            "INSERT INTO TB_RELHOL VALUES ('MAT1', 1, 0, 0, 0, 5.0, 0, 0, 'G2', 0, 0, 0, 0, 0);"
            "INSERT INTO TB_RELHOL VALUES ('O''Hara', 3, 0, 0, 0, 5.0, 0, 0, 'G''s', 0, 0, 0, 0, 0);");
    }
    static std::vector<std::string> Walk(SJxRelHol& table) {
        std::vector<std::string> rows;
        for (table.MoveFirst(); !table.IsEOF(); table.MoveNext()) {
            WStr raw;
            std::int16_t type = 0;
            table.GetRawName(raw);
            table.GetType(type);
            rows.push_back(Narrow(raw) + " " + std::to_string(type));
        }
        return rows;
    }
};

TEST_F(RelHolTest, QueriesByGroupMaterialAndCriteria) {
    const WStr base = u"SELECT * FROM TB_RELHOL";
    struct Case {
        const char* name;
        const char16_t* raw; // the object's current raw-material name
        int orderByRawName;
        LONG32 (*open)(SJxRelHol&);
        const char16_t* sql;
        std::vector<std::string> rows;
    };
    const Case cases[] = {
        {"group, material, type and diameter",
         u"MAT1",
         0,
         [](SJxRelHol& t) {
             tagSJxRelHol c{};
             c.Type = 1, c.SearchType = 1, c.Diameter = 5.0, c.SearchDiameter = 1;
             return t.Open(c, 1, 1);
         },
         u" WHERE RHLgroup_name = 'G1' AND (RHLraw_name = 'MAT1' OR RHLraw_name = 'All Materials') AND RHLtype = 1 "
         u"AND RHLdiameter BETWEEN 4.999000 AND 5.001000 ORDER BY RHLtype ASC",
         {"MAT1 1"}},
        {"all rows",
         u"MAT1",
         0,
         [](SJxRelHol& t) { return t.Open(0, 0); },
         u" ORDER BY RHLtype ASC",
         {"All Materials 0", "MAT1 1", "MAT1 1", "SPCC1.0 2", "O'Hara 3"}},
        {"default raw name",
         u"SPCC1.0",
         0,
         [](SJxRelHol& t) { return t.Open(1, 1); },
         u" WHERE RHLgroup_name = 'G1' AND (RHLraw_name = 'SPCC1.0' OR RHLraw_name = 'All Materials') "
         u"ORDER BY RHLtype ASC",
         {"All Materials 0", "SPCC1.0 2"}},
        {"empty raw name",
         u"",
         1,
         [](SJxRelHol& t) { return t.Open(1, 1); },
         u" WHERE RHLgroup_name = 'G1' ORDER BY RHLraw_name ASC",
         {"All Materials 0", "MAT1 1", "SPCC1.0 2"}},
        {"yes/no criterion",
         u"",
         0,
         [](SJxRelHol& t) {
             tagSJxRelHol c{};
             c.AssistAcuteAngle = 3, c.SearchAssistAcuteAngle = 1;
             return t.Open(c, 0, 0);
         },
         u" WHERE RHLassist_acute_angle = -1 ORDER BY RHLtype ASC",
         {"MAT1 1"}},
        {"named material",
         u"",
         1,
         [](SJxRelHol& t) {
             tagSJxRelHol c{};
             return t.Open(c, WStr(u"O'Hara"));
         },
         u" WHERE RHLgroup_name = 'G1' AND (RHLraw_name = 'O''Hara' OR RHLraw_name = 'All Materials') "
         u"ORDER BY RHLraw_name ASC",
         {"All Materials 0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SqlLog log;
        SJxRelHol holes;
        holes.SetCurrentRawName(c.raw);
        holes.SetOrderByRawName(c.orderByRawName);
        EXPECT_EQ(c.open(holes), 1);
        EXPECT_EQ(log.Last(), base + c.sql);
        EXPECT_EQ(Walk(holes), c.rows);
    }
}

TEST_F(RelHolTest, ANewRowCarriesTheGroupAndNoNull) {
    SJxRelHol holes;
    holes.SetCurrentRawName(u"MAT9");
    ASSERT_EQ(holes.Open(1, 1), 1) << "the group's row for all materials";
    tagSJxRelHol values{};
    values.Type = 4;
    values.CheckDisposition = 2;
    ASSERT_EQ(holes.AddRecord(values, nullptr), 1);
    holes.SetCreatePlace(u"G's");
    ASSERT_EQ(holes.AddRecord(values, u"MAT8"), 1);

    SJxRelHol check;
    check.SetOrderByRawName(1);
    ASSERT_EQ(check.Open(0, 0), 1);
    tagSJxRelHol criteria{};
    criteria.Type = 4;
    criteria.SearchType = 1;
    ASSERT_EQ(check.SerchRecord(criteria, 0, 0), 1);
    std::vector<std::string> rows;
    for (; !check.IsEOF(); check.MoveNext()) {
        WStr raw, group;
        tagSJxRelHol r{};
        r.AssistAcuteAngle = 9;
        check.GetRawName(raw);
        check.GetCreatePlace(group);
        check.GetRecord(r);
        rows.push_back(Narrow(raw) + " " + Narrow(group) + " " + std::to_string(r.AssistAcuteAngle) + " " +
                       std::to_string(r.CheckDisposition));
    }
    EXPECT_EQ(rows, (std::vector<std::string>{"MAT8 G's 0 1", "MAT9 G1 0 1"}));
}

TEST_F(RelHolTest, AGroupWithAQuoteIsMatchedLiterally) {
    Sql(DbFile::Optn, "UPDATE TB_PARAM SET RhlGroupName = 'G''s'");
    SJxRelHol holes;
    holes.SetCurrentRawName(u"O'Hara");
    ASSERT_EQ(holes.Open(1, 1), 1);
    EXPECT_EQ(Walk(holes), std::vector<std::string>{"O'Hara 3"});
}

} // namespace
