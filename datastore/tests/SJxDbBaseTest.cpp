// The base class on a real database file: results of opening, moves, add/edit/delete/commit, pending edits,
// missing files, engine errors, two objects on one file.
#include "datastore/core/SJxDbBase.h"
#include "datastore/core/CDataStoreApp.h"
#include "datastore/core/Schema.h"
#include "datastore/core/internal/Connection.h"
#include "datastore/tests/DbTestSupport.h"
#include "platform/os/DebugOutput.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;
using zrl::WStr;
using zrl::db::Query;
using zrl::db::RowBuffer;
using namespace zrl::db::testing;

namespace {

using SJxDbBaseTest = SampleDbTest;

TEST_F(SJxDbBaseTest, EmptyTableAnswersBeforeFirstRowEverywhere) {
    SJxSample table;
    EXPECT_EQ(table.Close(), 1) << "closing a never opened object";
    EXPECT_EQ(table.Open(), -1) << "BOF is tested before EOF";
    EXPECT_EQ(table.IsBOF(), 1);
    EXPECT_EQ(table.IsEOF(), 1);
    EXPECT_EQ(table.GetRecordCount(), 0);
    EXPECT_EQ(table.MoveNext(), -2);
    EXPECT_EQ(table.MovePrev(), -1);
    EXPECT_EQ(table.DeleteRecord(), -1);
    EXPECT_EQ(table.Close(), 1);
    EXPECT_EQ(table.Close(), 1);
    EXPECT_EQ(Boxes(), 0u);
}

TEST_F(SJxDbBaseTest, MovesWalkTheRowsAndStopAtTheEdges) {
    AddRows({SampleRow(u"A"), SampleRow(u"B"), SampleRow(u"C")});
    SJxSample table;
    ASSERT_EQ(table.Open(), 1);
    EXPECT_EQ(table.GetRecordCount(), 3);
    EXPECT_EQ(SampleNames(table), (std::vector<WStr>{u"A", u"B", u"C"}));
    EXPECT_EQ(table.IsEOF(), 1);
    EXPECT_EQ(table.MoveNext(), -2);

    struct Case {
        const char* what;
        std::function<LONG32(SJxSample&)> move;
        LONG32 result;
        const char16_t* name; // nullptr: off the rows
        LONG32 bof, eof;
    };
    const Case cases[] = {
        {"MoveLast", [](SJxSample& t) { return t.MoveLast(); }, 1, u"C", 0, 0},
        {"MovePrev", [](SJxSample& t) { return t.MovePrev(); }, 1, u"B", 0, 0},
        {"Move(-5) stops before the first row", [](SJxSample& t) { return t.Move(-5); }, 1, nullptr, 1, 0},
        {"MovePrev at BOF", [](SJxSample& t) { return t.MovePrev(); }, -1, nullptr, 1, 0},
        {"Move(2) from BOF", [](SJxSample& t) { return t.Move(2); }, 1, u"B", 0, 0},
        {"MoveFirst", [](SJxSample& t) { return t.MoveFirst(); }, 1, u"A", 0, 0},
        {"Move(9) stops after the last row", [](SJxSample& t) { return t.Move(9); }, 1, nullptr, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.move(table), c.result);
        EXPECT_EQ(table.IsBOF(), c.bof);
        EXPECT_EQ(table.IsEOF(), c.eof);
        if (c.name) {
            WStr name;
            table.GetName(name);
            EXPECT_EQ(name, c.name);
        }
    }
}

TEST_F(SJxDbBaseTest, AddEditDeleteAndCommitReachTheFile) {
    {
        SJxSample table;
        ASSERT_EQ(table.Open(), -1);
        ASSERT_EQ(table.AddRecord(SampleRow(u"B", 2, 20)), 1);
        WStr name;
        table.GetName(name);
        EXPECT_EQ(name, u"B") << "the added row is current";
        ASSERT_EQ(table.AddRecord(SampleRow(u"A", 1, 10)), 1);
        ASSERT_EQ(table.AddRecord(SampleRow(u"C", 3, 30)), 1);
        EXPECT_EQ(table.GetRecordCount(), 3);
    }
    SJxSample table;
    ASSERT_EQ(table.Open(), 1);
    EXPECT_EQ(SampleNames(table), (std::vector<WStr>{u"A", u"B", u"C"})) << "in the table's order";

    table.MoveFirst();
    table.MoveNext();
    EXPECT_EQ(table.EditCount(99), 1);
    EXPECT_EQ(table.Commit(), 1);
    EXPECT_EQ(table.Commit(), 1) << "nothing pending any more";
    EXPECT_EQ(table.DeleteRecord(), 1);
    EXPECT_EQ(table.GetRecordCount(), 2);
    EXPECT_EQ(table.DeleteRecord(), 0) << "the current row is gone until the cursor moves";
    EXPECT_EQ(table.MoveNext(), 1);
    WStr name;
    table.GetName(name);
    EXPECT_EQ(name, u"C") << "moving on after a delete lands on the row that followed it";
    table.Close();

    SJxSample check;
    ASSERT_EQ(check.Open(), 1);
    EXPECT_EQ(SampleNames(check), (std::vector<WStr>{u"A", u"C"}));

    // The migrator's loop deletes every row.
    check.MoveFirst();
    while (!check.IsEOF()) {
        ASSERT_EQ(check.DeleteRecord(), 1);
        check.MoveNext();
    }
    check.Close();
    EXPECT_EQ(check.Open(), -1);
    EXPECT_EQ(Boxes(), 1u) << "only the second delete of one row was reported";
}

TEST_F(SJxDbBaseTest, PendingEditIsWrittenWhenTheCursorLeavesTheRowOrTheTableCloses) {
    struct Case {
        const char* what;
        std::function<void(SJxSample&)> leave;
    };
    const Case cases[] = {
        {"MoveNext", [](SJxSample& t) { t.MoveNext(); }},
        {"MovePrev", [](SJxSample& t) { t.MovePrev(); }},
        {"MoveFirst", [](SJxSample& t) { t.MoveFirst(); }},
        {"SerchRecord", [](SJxSample& t) { t.SerchRecord(); }},
        {"Close", [](SJxSample& t) { t.Close(); }},
        {"AddRecord", [](SJxSample& t) { t.AddRecord(SampleRow(u"Z")); }},
    };
    AddRows({SampleRow(u"A", 0, 1), SampleRow(u"B", 0, 2)});
    LONG32 value = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ++value;
        {
            SJxSample table;
            ASSERT_EQ(table.Open(), 1);
            table.MoveNext(); // on B
            ASSERT_EQ(table.EditCount(value), 1);
            c.leave(table);
        }
        SJxSample check;
        ASSERT_EQ(check.Open(), 1);
        check.MoveNext();
        LONG32 count = 0;
        check.GetCount(count);
        EXPECT_EQ(count, value);
    }
    {
        SJxSample table;
        ASSERT_EQ(table.Open(), 1);
        ASSERT_EQ(table.EditCount(7), 1); // on A, left by the destructor
    }
    SJxSample check;
    ASSERT_EQ(check.Open(), 1);
    LONG32 count = 0;
    check.GetCount(count);
    EXPECT_EQ(count, 7);
    EXPECT_EQ(Boxes(), 0u);
}

TEST_F(SJxDbBaseTest, UpdateAndCommitWithoutAnEditDoNothing) {
    AddRows({SampleRow(u"A", 0, 1)});
    SJxSample table;
    ASSERT_EQ(table.Open(), 1);
    RowBuffer other(SJxSample::Table());
    other.setInteger(2, 55);
    EXPECT_EQ(table.Update(other), 1) << "edited flag clear: nothing is taken";
    EXPECT_EQ(table.Commit(), 1);
    table.Close();
    ASSERT_EQ(table.Open(), 1);
    LONG32 count = 0;
    table.GetCount(count);
    EXPECT_EQ(count, 1);
}

TEST_F(SJxDbBaseTest, TwoObjectsOnOneFileInterleaveReadsAndWrites) {
    AddRows({SampleRow(u"A", 0, 1), SampleRow(u"B", 0, 2)});
    SJxSample first, second;
    ASSERT_EQ(first.Open(), 1);
    ASSERT_EQ(second.Open(), 1);
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(round);
        ASSERT_EQ(first.EditCount(round), 1);
        ASSERT_EQ(second.AddRecord(SampleRow(WStr{u'N', static_cast<char16_t>(u'a' + round)})), 1);
        ASSERT_EQ(first.Commit(), 1);
        ASSERT_EQ(second.SerchRecord(), 1);
        ASSERT_EQ(second.EditKind(static_cast<std::int16_t>(round)), 1);
        ASSERT_EQ(second.Commit(), 1);
        ASSERT_EQ(first.SerchRecord(), 1);
    }
    EXPECT_EQ(first.GetRecordCount(), 22);
    LONG32 count = -1;
    std::int16_t kind = -1;
    first.GetCount(count);
    first.GetKind(kind);
    EXPECT_EQ(count, 19);
    EXPECT_EQ(kind, 19) << "each object sees the other's committed writes after re-running its query";
    EXPECT_EQ(Boxes(), 0u) << "no busy or locked file";
}

TEST_F(SJxDbBaseTest, MissingFileIsShownOnceAndNeverCreated) {
    const fs::path empty = home_.root() / "empty";
    fs::create_directories(empty);
    struct Case {
        const char* what;
        std::function<void(SJxSample&)> point;
        fs::path mustNotExist;
    };
    const Case cases[] = {
        {"folder value without the file",
         [&](SJxSample&) { ASSERT_EQ(1, SJxDbBase::SetSharedDbFolder(empty.u16string())); },
         empty / "Zorlent_form.mdb"},
        {"explicit path of a missing file",
         [&](SJxSample& t) {
             t.SetChangeDB(1);
             t.SetFormDbName((empty / "other.mdb").u16string());
         },
         empty / "other.mdb"},
        {"explicit mode without a path", [](SJxSample& t) { t.SetChangeDB(1); }, fs::path()},
        {"no folder value", [](SJxSample&) { ASSERT_EQ(1, SJxDbBase::SetSharedDbFolder(u"")); },
         fs::path("Zorlent_form.mdb")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::size_t before = Boxes();
        SJxSample table;
        c.point(table);
        EXPECT_EQ(table.Open(), 0);
        EXPECT_EQ(Boxes(), before + 1);
        const auto shown = boxes_.Shown();
        ASSERT_FALSE(shown.empty());
        EXPECT_EQ(shown.back().request.text, u"A database file isn't found.\r\nConfirm the option setting.");
        EXPECT_EQ(shown.back().request.Icon(), zrl::ui::MB_ICONERROR);
        EXPECT_EQ(shown.back().request.caption, u"Zorlent");
        EXPECT_EQ(table.IsBOF(), 0) << "nothing is open";
        EXPECT_EQ(table.SerchRecord(), 0);
        if (!c.mustNotExist.empty()) {
            EXPECT_FALSE(fs::exists(c.mustNotExist));
        }
    }
}

TEST_F(SJxDbBaseTest, AMissingFileIsShownOncePerFileAndPathUntilItChanges) {
    ASSERT_TRUE(SJxDbBase::SetSharedDbFolder(home_.path("nowhere/")));
    struct Step {
        const char* what;
        std::function<void()> act;
        std::size_t boxes; // shown in all after the step's Open
    };
    const fs::path other = home_.root() / "other";
    fs::create_directories(other);
    const Step steps[] = {
        {"first open of the missing file", [] {}, 1},
        {"many more opens of it, by other objects", [] {}, 1},
        {"the folder value points elsewhere",
         [&] { EXPECT_TRUE(SJxDbBase::SetSharedDbFolder(other.u16string() + u"/")); }, 2},
        {"the file appears there", [&] { fs::copy_file(file_, other / "Zorlent_form.mdb"); }, 2},
        {"and goes away again", [&] { fs::remove(other / "Zorlent_form.mdb"); }, 3},
        {"after a reset", [] { SJxDbBase::ResetMissingFileReports(); }, 4},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.act();
        for (int i = 0; i < 5; ++i) {
            SJxSample table;
            table.Open();
        }
        EXPECT_EQ(Boxes(), step.boxes);
    }
}

TEST_F(SJxDbBaseTest, MissingFileTextComesFromTheLoadedLanguageBundle) {
    std::ofstream(home_.root() / "ja.xml") << "<strings><s id=\"1\">\xE3\x83\x87\xE3\x83\xBC\xE3\x82\xBF</s></strings>";
    const zrl::core::RuntimeClass* cls = GetResourceInfoClass();
    ASSERT_NE(cls, nullptr);
    std::unique_ptr<zrl::core::Object> created(cls->CreateObject());
    ASSERT_TRUE(created && created->IsKindOf(ZRL_RUNTIME_CLASS(ResourceInfo)));
    auto* info = static_cast<ResourceInfo*>(created.get());
    info->ReloadZrlResource(home_.root().c_str(), "ja.xml", 0);

    SJxSample table;
    table.SetChangeDB(1);
    EXPECT_EQ(table.Open(), 0);
    EXPECT_EQ(LastBoxText(), u"\u30C7\u30FC\u30BF");

    // A bundle that cannot be loaded puts the library's own texts back.
    info->ReloadZrlResource(home_.root().c_str(), "missing.xml", 0);
    table.SetFormDbName(home_.path("elsewhere.mdb")); // another missing file is shown
    EXPECT_EQ(table.Open(), 0);
    EXPECT_EQ(LastBoxText(), u"A database file isn't found.\r\nConfirm the option setting.");
}

TEST_F(SJxDbBaseTest, EngineErrorsAreReportedAndEndWithZero) {
    AddRows({SampleRow(u"A")});
    {
        SCOPED_TRACE("a table the file does not have");
        SJxDbBase base;
        const std::size_t before = Boxes();
        EXPECT_EQ(base.Open(Query::SelectAll("TB_NOTHERE")), 0);
        EXPECT_EQ(Boxes(), before + 1);
        const auto box = boxes_.Shown().back().request;
        EXPECT_EQ(box.caption, u"Zorlent");
        EXPECT_EQ(box.Icon(), zrl::ui::MB_ICONINFORMATION);
        EXPECT_EQ(box.text.rfind(u"JET Database Engine Message\n", 0), 0u);
        EXPECT_NE(box.text.find(u"no such table: TB_NOTHERE"), WStr::npos);
        EXPECT_NE(box.text.find(u"[SJxDbBase]"), WStr::npos);
    }
    {
        SCOPED_TRACE("search on a never opened object, then on an open one with a bad query");
        SJxDbBase base;
        const std::size_t before = Boxes();
        EXPECT_EQ(base.SerchRecord(Query::SelectAll("TB_SAMPLE")), 0);
        EXPECT_EQ(Boxes(), before + 1);
        ASSERT_EQ(base.Open(Query::SelectAll("TB_SAMPLE")), 1);
        EXPECT_EQ(base.SerchRecord(Query::SelectAll("TB_NOTHERE")), 0) << "a failing search ends";
        EXPECT_EQ(Boxes(), before + 2);
    }
    {
        SCOPED_TRACE("a file that is not a database");
        const fs::path junk = home_.root() / "junk.mdb";
        std::ofstream(junk) << "this is not a database file, just some text that fills a page or so";
        SJxSample table;
        table.SetChangeDB(1);
        table.SetFormDbName(junk.u16string());
        const std::size_t before = Boxes();
        EXPECT_EQ(table.Open(), 0);
        EXPECT_EQ(Boxes(), before + 1);
    }
}

TEST_F(SJxDbBaseTest, AFileHoldingTriggersOrViewsIsNotOpened) {
    AddRows({SampleRow(u"A")});
    struct Case {
        const char* what;
        std::string sql;
        const char16_t* named;
    };
    const Case cases[] = {
        {"a trigger that empties the table on a write",
         "CREATE TRIGGER wipe AFTER UPDATE ON TB_SAMPLE BEGIN DELETE FROM TB_SAMPLE; END;", u"trigger \"wipe\""},
        {"a view", "CREATE VIEW TB_SHADOW AS SELECT * FROM TB_SAMPLE;", u"view \"TB_SHADOW\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path copy = home_.root() / "copy.mdb";
        fs::remove(copy);
        fs::copy_file(file_, copy);
        RunSql(copy, c.sql);
        SJxSample table;
        table.SetChangeDB(1);
        table.SetFormDbName(copy.u16string());
        const std::size_t before = Boxes();
        EXPECT_EQ(table.Open(), 0);
        EXPECT_EQ(table.EditCount(5), 0);
        EXPECT_EQ(Boxes(), before + 1);
        EXPECT_NE(LastBoxText().find(c.named), WStr::npos);
    }
    SJxSample own;
    EXPECT_EQ(own.Open(), 1) << "the file the schema made opens";
}

TEST_F(SJxDbBaseTest, ATableOfAnotherLayoutDoesNotBind) {
    const fs::path old = home_.root() / "old.mdb";
    RunSql(old, "CREATE TABLE TB_SAMPLE (SMPname TEXT, SMPkind INTEGER); INSERT INTO TB_SAMPLE VALUES ('A', 1);");
    SJxSample table;
    table.SetChangeDB(1);
    table.SetFormDbName(old.u16string());
    EXPECT_EQ(table.Open(), 0);
    EXPECT_EQ(Boxes(), 1u);
    EXPECT_NE(LastBoxText().find(u"do not match"), WStr::npos);
}

TEST_F(SJxDbBaseTest, ANameWithAQuoteRoundTripsAndCannotChangeTheQuery) {
    const WStr names[] = {u"it's", u"x' OR '1'='1", u"a''b", u"--", u"'; DROP TABLE T --"};
    std::vector<tagSJxSample> rows;
    for (const WStr& n : names)
        rows.push_back(SampleRow(n));
    AddRows(rows);

    std::vector<WStr> trace;
    zrl::os::ScopedDebugSink sink([&](const WStr& line) { trace.push_back(line); });
    for (const WStr& n : names) {
        SCOPED_TRACE(std::string(n.begin(), n.end()));
        SJxSample table;
        EXPECT_EQ(table.IsExistName(n), 1);
        tagSJxSample criteria = SampleRow(n);
        criteria.SearchName = 1;
        ASSERT_EQ(table.Open(criteria), 1);
        EXPECT_EQ(SampleNames(table), std::vector<WStr>{n}) << "exactly the row of that name";
    }
    const WStr expected = u"ADO:  + SQL = SELECT * FROM TB_SAMPLE WHERE SMPname = 'it''s' ORDER BY SMPname ASC\n";
    EXPECT_NE(std::find(trace.begin(), trace.end(), expected), trace.end());
    SJxSample table;
    EXPECT_EQ(table.Open(), 1);
    EXPECT_EQ(table.GetRecordCount(), 5);
}

// Another writer deletes the row a cursor stands on and adds one, which the file gives the same row id: the
// cursor's edit and delete must not reach the new row. `replace` is that writer's work (in this process or
// in another one); it answers whether the work was done.
void ExpectStaleRowIsRefused(SampleDbTest& test, const std::function<bool()>& replace, std::size_t& boxes,
                             const std::function<std::size_t()>& shown) {
    SJxSample stale;
    ASSERT_EQ(stale.Open(), 1);
    ASSERT_EQ(stale.MoveLast(), 1); // "C", the row of the highest id
    ASSERT_TRUE(replace());

    EXPECT_EQ(stale.EditCount(77), 1) << "staged in the cursor";
    EXPECT_EQ(stale.Commit(), 0) << "the row it read is gone";
    EXPECT_EQ(stale.DeleteRecord(), 0);
    stale.Close();
    EXPECT_EQ(shown(), boxes + 2);
    boxes = shown();

    SJxSample check;
    ASSERT_EQ(check.Open(), 1);
    EXPECT_EQ(SampleNames(check), (std::vector<WStr>{u"A", u"B", u"D"}));
    check.MoveLast();
    LONG32 count = 0;
    check.GetCount(count);
    EXPECT_EQ(count, 4) << "the other writer's row is untouched";
    (void)test;
}

bool ReplaceLastRow() {
    SJxSample other;
    if (other.Open() != 1 || other.MoveLast() != 1 || other.DeleteRecord() != 1)
        return false;
    return other.AddRecord(SampleRow(u"D", 0, 4)) == 1;
}

TEST_F(SJxDbBaseTest, AStaleRowIsNeitherWrittenNorDeletedWhenItsIdIsReused) {
    std::size_t boxes = 0;
    const auto shown = [this] { return Boxes(); };
    {
        SCOPED_TRACE("two objects of one process");
        AddRows({SampleRow(u"A", 0, 1), SampleRow(u"B", 0, 2), SampleRow(u"C", 0, 3)});
        ExpectStaleRowIsRefused(*this, &ReplaceLastRow, boxes, shown);
    }
    {
        SCOPED_TRACE("another process");
        RunSql(file_, "DELETE FROM TB_SAMPLE");
        AddRows({SampleRow(u"A", 0, 1), SampleRow(u"B", 0, 2), SampleRow(u"C", 0, 3)});
        ExpectStaleRowIsRefused(
            *this,
            [] {
                const pid_t child = ::fork();
                if (child == 0)
                    ::_exit(ReplaceLastRow() ? 0 : 1);
                int status = -1;
                return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) &&
                       WEXITSTATUS(status) == 0;
            },
            boxes, shown);
    }
}

TEST_F(SJxDbBaseTest, TextsHoldingNulOrALoneSurrogateAreRefusedOnEveryWrite) {
    AddRows({SampleRow(u"SPCC1.0")});
    struct Case {
        const char* what;
        WStr text;
        bool stored;
    };
    const Case cases[] = {
        {"U+0000 inside", WStr(u"SPCC1.0\0x", 9), false}, {"U+0000 at the end", WStr(u"ab\0", 3), false},
        {"a lone high surrogate", u"a\xD800", false},     {"a lone low surrogate", u"\xDC00z", false},
        {"a reversed pair", u"\xDC00\xD800", false},      {"a pair", u"\xD83D\xDE00", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SJxSample table;
        ASSERT_EQ(table.Open(), 1);
        EXPECT_EQ(table.EditName(c.text), c.stored ? 1 : 0);
        EXPECT_EQ(table.Commit(), 1);
        table.SetCurrentRawName(c.text); // a column the class fills itself
        EXPECT_EQ(table.AddRecord(SampleRow(u"New")), c.stored ? 1 : 0);
        table.Close();
        SJxSample check;
        ASSERT_EQ(check.Open(), 1);
        EXPECT_EQ(SampleNames(check), c.stored ? (std::vector<WStr>{u"New", c.text}) : std::vector<WStr>{u"SPCC1.0"});
        if (c.stored) {
            RunSql(file_, "DELETE FROM TB_SAMPLE; INSERT INTO TB_SAMPLE (SMPname) VALUES ('SPCC1.0')");
        }
    }
    SJxSample check;
    ASSERT_EQ(check.Open(), 1);
    EXPECT_EQ(SampleNames(check), std::vector<WStr>{u"SPCC1.0"}) << "no duplicate, no cut name";
}

TEST_F(SJxDbBaseTest, AFailedQueryIsRunAndReportedOnce) {
    AddRows({SampleRow(u"A")});
    using zrl::db::internal::Connection;
    const auto statementsOf = [](const Query& query) {
        const std::uint64_t before = Connection::PreparedStatements();
        SJxDbBase base;
        (void)base.Open(query); // the answer is not what is counted here
        return Connection::PreparedStatements() - before;
    };
    const std::uint64_t good = statementsOf(Query::SelectAll("TB_SAMPLE"));
    const std::size_t boxes = Boxes();
    EXPECT_EQ(statementsOf(Query::SelectAll("TB_NOTHERE")), good) << "no second try of a query that cannot run";
    EXPECT_EQ(Boxes(), boxes + 1) << "reported once";
}

// A table class whose code passes a record of another type or names a column its table lacks.
class MisusedTable : public SJxDbBase {
public:
    MisusedTable() : SJxDbBase(SJxSample::Table()) {}
    struct Other {
        int x;
    };
    LONG32 Open() { return OpenBound(CreateSelect(1)); }
    LONG32 GetOther(Other& o) const { return ReadRecord(o); }
    LONG32 AddOther(const Other& o) { return AddFromRecord(o); }
    LONG32 SearchOther(const Other& o) { return OpenBound(CreateSelect(o)); }
    LONG32 GetMissing(WStr& v) const { return GetField(ColumnIndex("NoSuchColumn"), v); }
    LONG32 EditMissing(double v) { return EditField(ColumnIndex("NoSuchColumn"), v); }
};

class NoTableObject : public SJxDbBase {
public:
    LONG32 GetFirst(WStr& v) const { return GetField(0, v); }
    LONG32 EditFirst(LONG32 v) { return EditField(0, v); }
};

TEST_F(SJxDbBaseTest, MisusedTableHelpersFailAndReportInsteadOfEndingTheProcess) {
    AddRows({SampleRow(u"A")});
    MisusedTable table;
    ASSERT_EQ(table.Open(), 1);
    MisusedTable::Other other{1};
    WStr text = u"x";
    struct Case {
        const char* what;
        std::function<LONG32()> call;
        LONG32 result;
    };
    NoTableObject bare;
    const Case cases[] = {
        {"a record of another type read", [&] { return table.GetOther(other); }, 0},
        {"a record of another type added", [&] { return table.AddOther(other); }, 0},
        {"a search by a record of another type finds nothing", [&] { return table.SearchOther(other); }, -1},
        {"a column the table lacks read", [&] { return table.GetMissing(text); }, 0},
        {"a column the table lacks edited", [&] { return table.EditMissing(1.0); }, 0},
        {"an object without a column table read", [&] { return bare.GetFirst(text); }, 0},
        {"an object without a column table edited", [&] { return bare.EditFirst(1); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::size_t before = Boxes();
        EXPECT_EQ(c.call(), c.result);
        EXPECT_GE(Boxes(), before + 1);
    }
    SJxSample check;
    ASSERT_EQ(check.Open(), 1);
    EXPECT_EQ(check.GetRecordCount(), 1);
}

TEST(SJxDbBaseUnitTest, ConvUnitDividesOnlyInUnitModeOne) {
    struct Case {
        int mode;
        double in, out;
    };
    const Case cases[] = {{0, 2500.0, 2500.0}, {1, 2500.0, 2.5}, {2, 2500.0, 2500.0}, {1, -5.0, -0.005}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        SJxDbBase base;
        base.SetUnit(c.mode);
        EXPECT_DOUBLE_EQ(base.ConvUnit(c.in), c.out);
        EXPECT_FLOAT_EQ(base.ConvUnit(static_cast<float>(c.in)), static_cast<float>(c.out));
    }
}

TEST(SJxDbBaseUnitTest, FreshObjectDefaults) {
    SJxDbBase base;
    EXPECT_EQ(base.GetCurrentRawName(), u"SPCC1.0");
    EXPECT_EQ(base.GetUnit(), 0);
    EXPECT_EQ(base.GetChangeDB(), 0);
    EXPECT_EQ(base.GetDatabaseName(), u"Zorlent_form.mdb");
    EXPECT_EQ(base.GetRecordCount(), 0);
    EXPECT_EQ(base.MoveNext(), 1) << "moves on a closed object do nothing and answer 1";
}

} // namespace
