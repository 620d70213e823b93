// The table class pattern through the example class SJxSample: reading rules, search by example with its
// SQL text, existence tests, over-long text, unit mode 1.
#include "datastore/core/RecordText.h"
#include "datastore/core/Schema.h"
#include "datastore/tests/DbTestSupport.h"
#include "platform/os/DebugOutput.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

namespace fs = std::filesystem;
using zrl::WStr;
using namespace zrl::db::testing;

namespace {

using TablePatternTest = SampleDbTest;

// The literal SQL text of the last query an object ran (from the trace).
class SqlTrace {
public:
    SqlTrace() : sink_([this](const WStr& line) { lines_.push_back(line); }) {}
    WStr Last() const {
        const WStr prefix = u"ADO:  + SQL = ";
        for (auto it = lines_.rbegin(); it != lines_.rend(); ++it)
            if (it->rfind(prefix, 0) == 0)
                return it->substr(prefix.size(), it->size() - prefix.size() - 1);
        return {};
    }

private:
    std::vector<WStr> lines_;
    zrl::os::ScopedDebugSink sink_;
};

TEST_F(TablePatternTest, NullTextAndNumbersReadEmptyAndNullYesNoLeavesTheCallersValue) {
    RunSql(file_, "INSERT INTO TB_SAMPLE VALUES (NULL, NULL, NULL, NULL, NULL, NULL, NULL);"
                  "INSERT INTO TB_SAMPLE VALUES ('a', 1, 2, 3.5, 0.25, 1, 'x');"
                  "INSERT INTO TB_SAMPLE VALUES ('b', 1, 2, 3.5, 0.25, -1, 'x');"
                  "INSERT INTO TB_SAMPLE VALUES ('c', 'seven', x'00', 'deep', 0.25, 0, 'x');");
    SJxSample table;
    ASSERT_EQ(table.Open(), 1);

    struct Case {
        const char16_t* name; // row, in the table's order (NULL first)
        int sentinelYesNo;
        int active;
        std::int16_t kind;
        LONG32 count;
        double thickness;
    };
    const Case cases[] = {
        {u"", 5, 5, 0, 0, 0.0},  // NULLs: text empty, numbers 0, Yes/No untouched
        {u"a", 5, 0, 1, 2, 3.5}, // a Yes/No holding 1 reads 0
        {u"b", 5, 1, 1, 2, 3.5}, // -1 reads 1
        {u"c", 5, 0, 0, 0, 0.0}, // values of the wrong kind read as no value
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name, c.name + std::char_traits<char16_t>::length(c.name)));
        tagSJxSample rec;
        std::memset(&rec, 0x55, sizeof rec);
        rec.Active = c.sentinelYesNo;
        EXPECT_EQ(table.GetRecord(rec), 1);
        EXPECT_EQ(zrl::db::TextOf(rec.Name), c.name);
        EXPECT_EQ(rec.Active, c.active);
        EXPECT_EQ(rec.Kind, c.kind);
        EXPECT_EQ(rec.Count, c.count);
        EXPECT_DOUBLE_EQ(rec.Thickness, c.thickness);
        int single = c.sentinelYesNo;
        table.GetActive(single);
        EXPECT_EQ(single, c.active);
        table.MoveNext();
    }
}

TEST_F(TablePatternTest, SearchByExampleBuildsTheConditionsInFlagOrder) {
    AddRows({SampleRow(u"SPCC", 1, 10, 2.0, 0.5F, 1), SampleRow(u"SPCC", 1, 10, 2.4, 0.5F, 0),
             SampleRow(u"SUS", 2, 10, 2.0, 0.5F, 1), SampleRow(u"AL", 1, 20, 3.0, 0.5F, 1)});
    struct Case {
        const char* what;
        std::function<void(tagSJxSample&)> set;
        const char16_t* sql;
        std::vector<WStr> names;
    };
    const Case cases[] = {
        {"no flag: every row in the table's order",
         [](tagSJxSample&) {},
         u"SELECT * FROM TB_SAMPLE ORDER BY SMPname ASC",
         {u"AL", u"SPCC", u"SPCC", u"SUS"}},
        {"text, compared without letter case",
         [](tagSJxSample& r) {
             zrl::db::CopyText(r.Name, u"spcc");
             r.SearchName = 1;
         },
         u"SELECT * FROM TB_SAMPLE WHERE SMPname = 'spcc' ORDER BY SMPname ASC",
         {u"SPCC", u"SPCC"}},
        {"two integers",
         [](tagSJxSample& r) {
             r.Kind = 1;
             r.Count = 10;
             r.SearchKind = r.SearchCount = 1;
         },
         u"SELECT * FROM TB_SAMPLE WHERE SMPkind = 1 AND SMPcount = 10 ORDER BY SMPname ASC",
         {u"SPCC", u"SPCC"}},
        {"range ends closer than 0.001: equality",
         [](tagSJxSample& r) {
             r.Thickness = 2.0;
             r.ThicknessTo = 2.0005;
             r.SearchThickness = 1;
         },
         u"SELECT * FROM TB_SAMPLE WHERE SMPthickness = 2.000000 ORDER BY SMPname ASC",
         {u"SPCC", u"SUS"}},
        {"range",
         [](tagSJxSample& r) {
             r.Thickness = 2.0;
             r.ThicknessTo = 2.5;
             r.SearchThickness = 1;
         },
         u"SELECT * FROM TB_SAMPLE WHERE SMPthickness BETWEEN 2.000000 AND 2.500000 ORDER BY SMPname ASC",
         {u"SPCC", u"SPCC", u"SUS"}},
        {"range with an unset end still finds what lies between",
         [](tagSJxSample& r) {
             r.Thickness = 2.2;
             r.SearchThickness = 1;
         },
         u"SELECT * FROM TB_SAMPLE WHERE SMPthickness BETWEEN 2.200000 AND 0.000000 ORDER BY SMPname ASC",
         {u"SPCC", u"SUS"}},
        {"Yes/No searches for the stored -1",
         [](tagSJxSample& r) {
             r.Active = 1;
             r.SearchActive = 1;
             r.Kind = 1;
             r.SearchKind = 1;
         },
         u"SELECT * FROM TB_SAMPLE WHERE SMPkind = 1 AND SMPactive = -1 ORDER BY SMPname ASC",
         {u"AL", u"SPCC"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SqlTrace trace;
        tagSJxSample criteria{};
        c.set(criteria);
        SJxSample table;
        const LONG32 result = table.Open(criteria);
        EXPECT_EQ(trace.Last(), c.sql);
        EXPECT_EQ(result, c.names.empty() ? -1 : 1);
        EXPECT_EQ(SampleNames(table), c.names);

        // SerchRecord runs the same text again on the open object.
        EXPECT_EQ(table.SerchRecord(criteria), result);
        EXPECT_EQ(trace.Last(), c.sql);
    }
}

TEST_F(TablePatternTest, IsExistLeavesTheCallersRowAndLooksInTheCallersFile) {
    AddRows({SampleRow(u"A", 1), SampleRow(u"B", 2), SampleRow(u"C", 3)});
    SJxSample table;
    ASSERT_EQ(table.Open(), 1);
    table.MoveNext();
    EXPECT_EQ(table.IsExistName(u"B"), 1);
    EXPECT_EQ(table.IsExistName(u"b"), 1) << "names compare without letter case";
    EXPECT_EQ(table.IsExistName(u"Q"), 0);
    EXPECT_EQ(table.IsExistName(WStr(40, u'x')), 0);
    std::int16_t kind = 0;
    table.GetKind(kind);
    EXPECT_EQ(kind, 2) << "the caller still stands on B";
    EXPECT_EQ(table.MoveNext(), 1);
    table.GetKind(kind);
    EXPECT_EQ(kind, 3);

    // An explicit file holding only "Other".
    const fs::path other = home_.root() / "explicit.mdb";
    RunSql(other, zrl::db::CreateTableSql(SJxSample::Table()) +
                      "; INSERT INTO TB_SAMPLE VALUES ('Other', 0, 0, 0, 0, 0, 'SPCC1.0');");
    SJxSample chosen;
    chosen.SetChangeDB(1);
    chosen.SetFormDbName(other.u16string());
    EXPECT_EQ(chosen.IsExistName(u"Other"), 1);
    EXPECT_EQ(chosen.IsExistName(u"A"), 0);
    EXPECT_EQ(Boxes(), 0u);
}

TEST_F(TablePatternTest, TextLongerThanItsFieldIsRefusedOnWritingAndCutOnReading) {
    AddRows({SampleRow(u"A", 1, 1)});
    SJxSample table;
    ASSERT_EQ(table.Open(), 1);
    EXPECT_EQ(table.EditName(WStr(21, u'n')), 0) << "20 characters fit, 21 do not";
    EXPECT_EQ(table.EditName(WStr(20, u'n')), 1);

    tagSJxSample full = SampleRow(u"", 7, 7);
    std::fill(std::begin(full.Name), std::end(full.Name), u'z'); // no terminator
    EXPECT_EQ(table.AddRecord(full), 0);
    EXPECT_EQ(table.EditRecord(full), 0) << "one field edit failed";
    EXPECT_EQ(table.Commit(), 1);
    table.Close();

    ASSERT_EQ(table.Open(), 1);
    EXPECT_EQ(table.GetRecordCount(), 1) << "the refused row was not added";
    tagSJxSample rec{};
    table.GetRecord(rec);
    EXPECT_EQ(zrl::db::TextOf(rec.Name), WStr(20, u'n'));
    EXPECT_EQ(rec.Kind, 7) << "the other fields of EditRecord were written";
    table.Close();

    // A stored text longer than the field (written by another program) is cut at a character boundary.
    RunSql(file_, "UPDATE TB_SAMPLE SET SMPname = '" + std::string(19, 'a') + "\xF0\x9F\x98\x80" + "tail'");
    ASSERT_EQ(table.Open(), 1);
    WStr name;
    table.GetName(name);
    EXPECT_EQ(name, WStr(19, u'a')) << "the surrogate pair is not split";
}

TEST_F(TablePatternTest, UnitModeOneHandsLengthsOutInMetresAndTakesThemBack) {
    AddRows({SampleRow(u"A", 0, 0, 2500.0, 0.5F)});
    SJxSample table;
    table.SetUnit(1);
    ASSERT_EQ(table.Open(), 1);
    double thickness = 0;
    float ratio = 0;
    table.GetThickness(thickness);
    table.GetRatio(ratio);
    EXPECT_DOUBLE_EQ(thickness, 2.5);
    EXPECT_FLOAT_EQ(ratio, 0.5F) << "only the columns named as lengths are converted";

    tagSJxSample rec{};
    table.GetRecord(rec);
    EXPECT_EQ(table.EditRecord(rec), 1);
    EXPECT_EQ(table.Commit(), 1);
    table.Close();

    SJxSample check;
    ASSERT_EQ(check.Open(), 1);
    check.GetThickness(thickness);
    EXPECT_DOUBLE_EQ(thickness, 2500.0) << "reading and writing back in unit mode 1 keeps millimetres";
}

TEST_F(TablePatternTest, OpeningConstructorAndClassFilledColumn) {
    AddRows({SampleRow(u"A"), SampleRow(u"B")});
    {
        LONG32 result = 0;
        SJxSample table(result, nullptr);
        EXPECT_EQ(result, 1);
        EXPECT_EQ(table.GetRecordCount(), 2);
        WStr raw;
        table.GetRawName(raw);
        EXPECT_EQ(raw, u"SPCC1.0") << "AddRecord wrote the current raw-material name";
    }
    tagSJxSample criteria{};
    zrl::db::CopyText(criteria.Name, u"Q");
    criteria.SearchName = 1;
    LONG32 result = 0;
    SJxSample table(result, &criteria);
    EXPECT_EQ(result, -1);
}

} // namespace

namespace {

struct tagWidths {
    WCHAR Short[5]; // its column holds 10 characters
    WCHAR Long[21]; // its column holds 5 characters
};

const zrl::db::TableDef& WidthsTable() {
    static const zrl::db::TableDef def = zrl::db::TableBuilder<tagWidths>(zrl::db::DbFile::Form, "TB_WIDTHS")
                                             .text("WDTshort", &tagWidths::Short, 11)
                                             .text("WDTlong", &tagWidths::Long, 6)
                                             .build();
    return def;
}

struct tagOldSample {
    WCHAR Name[21];
    std::int16_t Kind;
};

TEST_F(TablePatternTest, ColumnWidthAndRecordWidthEachBindTheirSide) {
    RunSql(file_, zrl::db::CreateTableSql(WidthsTable()) + "; INSERT INTO TB_WIDTHS VALUES ('abcdefghij', 'vwxyz');");
    TestTable<tagWidths> table(WidthsTable());
    ASSERT_EQ(table.Open(), 1);
    tagWidths rec{};
    table.GetRecord(rec);
    EXPECT_EQ(zrl::db::TextOf(rec.Short), u"abcd") << "reading copies what fits the record";
    EXPECT_EQ(zrl::db::TextOf(rec.Long), u"vwxyz");

    tagWidths longer{};
    zrl::db::CopyText(longer.Short, u"ab");
    zrl::db::CopyText(longer.Long, u"uvwxyz");
    EXPECT_EQ(table.AddRecord(longer), 0) << "6 characters do not fit a column of 5";
    EXPECT_EQ(table.GetRecordCount(), 1);
    zrl::db::CopyText(longer.Long, u"12345");
    EXPECT_EQ(table.AddRecord(longer), 1);
}

TEST_F(TablePatternTest, AnOlderLayoutReadsTheLeadingColumnsOfAGrownTable) {
    AddRows({SampleRow(u"A", 4, 9)});
    using zrl::db::TableBuilder;
    const zrl::db::TableDef strict = TableBuilder<tagOldSample>(zrl::db::DbFile::Form, "TB_SAMPLE")
                                         .text("SMPname", &tagOldSample::Name)
                                         .int16("SMPkind", &tagOldSample::Kind)
                                         .build();
    const zrl::db::TableDef leading = TableBuilder<tagOldSample>(zrl::db::DbFile::Form, "TB_SAMPLE")
                                          .text("SMPname", &tagOldSample::Name)
                                          .int16("SMPkind", &tagOldSample::Kind)
                                          .readsLeadingColumns()
                                          .build();
    TestTable<tagOldSample> strictTable(strict);
    EXPECT_EQ(strictTable.Open(), 0);
    EXPECT_EQ(Boxes(), 1u);

    TestTable<tagOldSample> table(leading);
    ASSERT_EQ(table.Open(), 1);
    tagOldSample rec{};
    table.GetRecord(rec);
    EXPECT_EQ(zrl::db::TextOf(rec.Name), u"A");
    EXPECT_EQ(rec.Kind, 4);
    rec.Kind = 5;
    EXPECT_EQ(table.EditRecord(rec), 1);
    zrl::db::CopyText(rec.Name, u"B");
    EXPECT_EQ(table.AddRecord(rec), 1);
    table.Close();

    SJxSample check;
    ASSERT_EQ(check.Open(), 1);
    LONG32 count = -1;
    check.GetCount(count);
    EXPECT_EQ(count, 9) << "the columns the older layout does not know are left alone";
    check.MoveNext();
    check.GetCount(count);
    EXPECT_EQ(count, 0) << "and are NULL in rows it adds";
}

} // namespace
