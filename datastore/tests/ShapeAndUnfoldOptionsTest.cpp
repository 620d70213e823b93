// The Yes/No and NULL rules over every column of the shape-analysis options and the unfold conditions: a stored
// -1 reads as 1, any other stored value as 0, a NULL Yes/No column leaves the caller's value, a NULL number reads
// as 0, a NULL text as empty text; any non-zero value is written as -1.
#include "datastore/core/RecordText.h"
#include "datastore/tables/optn/analysis/SJxShpAnl.h"
#include "datastore/tables/optn/unfold/SJxUnfCon.h"
#include "datastore/tests/TableTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

using zrl::db::DbFile;
using namespace zrl::db::testing;

namespace {

enum class Kind { YesNo, Number, Text };

// One column of a row record: its name, what it holds, and reading and presetting its member.
template <class Rec> struct Column {
    std::string name;
    Kind kind;
    std::function<double(const Rec&)> read;  // numbers and Yes/No
    std::function<bool(const Rec&)> isEmpty; // text
    std::function<void(Rec&, double)> preset;
};

template <class Rec, class Member> Column<Rec> MakeColumn(const char* name, bool yesNo, Member Rec::*member) {
    Column<Rec> column;
    column.name = name;
    if constexpr (std::is_array_v<Member>) {
        column.kind = Kind::Text;
        column.isEmpty = [member](const Rec& r) { return zrl::db::TextOf(r.*member).empty(); };
        column.preset = [member](Rec& r, double) { zrl::db::CopyText(r.*member, u"x"); };
    } else {
        column.kind = yesNo ? Kind::YesNo : Kind::Number;
        column.read = [member](const Rec& r) { return static_cast<double>(r.*member); };
        column.preset = [member](Rec& r, double value) { r.*member = static_cast<Member>(value); };
    }
    return column;
}

#define ZRL_SHPANL_TEST_COLUMN(Member, Kind, Name, Chars, Accessors)                                                   \
    MakeColumn<tagSJxShpAnl>(Name, std::string(#Kind) == "YesNo", &tagSJxShpAnl::Member),
#define ZRL_UNFCON_TEST_COLUMN(Member, Kind, Name, Chars, Accessors)                                                   \
    MakeColumn<tagSJxUnfCon>(Name, std::string(#Kind) == "YesNo", &tagSJxUnfCon::Member),

const std::vector<Column<tagSJxShpAnl>>& ShapeColumns() {
    static const std::vector<Column<tagSJxShpAnl>> columns = {ZRL_SHPANL_COLUMNS(ZRL_SHPANL_TEST_COLUMN)};
    return columns;
}

const std::vector<Column<tagSJxUnfCon>>& UnfoldColumns() {
    static const std::vector<Column<tagSJxUnfCon>> columns = {ZRL_UNFCON_COLUMNS(ZRL_UNFCON_TEST_COLUMN)};
    return columns;
}

class ShapeAndUnfoldOptionsTest : public SeededHomeTest {
protected:
    // Every Yes/No column set to the stored value; every other column to NULL when the value is NULL, else to 5
    // (texts to 'x').
    template <class Rec> void Store(const char* table, const std::vector<Column<Rec>>& columns, const char* stored) {
        const bool null = std::string(stored) == "NULL";
        std::string sql = std::string("UPDATE ") + table + " SET ";
        for (std::size_t i = 0; i < columns.size(); ++i) {
            const Column<Rec>& c = columns[i];
            const std::string value =
                c.kind == Kind::YesNo ? stored : (null ? "NULL" : (c.kind == Kind::Text ? "'x'" : "5"));
            sql += (i == 0 ? "" : ", ") + c.name + " = " + value;
        }
        Sql(DbFile::Optn, sql);
    }

    // Reads the row over a record whose members all hold 7 (texts 'x') and checks every column.
    template <class Table, class Rec>
    void Check(const std::vector<Column<Rec>>& columns, const char* stored, double yesNo) {
        const bool null = std::string(stored) == "NULL";
        Table table;
        ASSERT_EQ(table.Open(), 1);
        Rec record{};
        for (const Column<Rec>& c : columns) {
            c.preset(record, 7);
        }
        ASSERT_EQ(table.GetRecord(record), 1);
        for (const Column<Rec>& c : columns) {
            SCOPED_TRACE(c.name);
            switch (c.kind) {
            case Kind::YesNo:
                EXPECT_EQ(c.read(record), yesNo);
                break;
            case Kind::Number:
                EXPECT_EQ(c.read(record), null ? 0.0 : 5.0);
                break;
            case Kind::Text:
                EXPECT_EQ(c.isEmpty(record), null);
                break;
            }
        }
    }

    // The stored values of the Yes/No columns, as SQLite prints them.
    template <class Rec> std::string StoredYesNo(const char* table, const std::vector<Column<Rec>>& columns) {
        std::string select;
        for (const Column<Rec>& c : columns) {
            if (c.kind == Kind::YesNo) {
                select += (select.empty() ? "" : ", ") + c.name;
            }
        }
        return QueryRows(FileOf(DbFile::Optn), "SELECT " + select + " FROM " + table);
    }
};

TEST_F(ShapeAndUnfoldOptionsTest, YesNoAndNullColumnsReadByTheRules) {
    struct Case {
        const char* stored;
        double yesNo; // what a Yes/No member holds afterwards (7: the caller's value)
    };
    const Case cases[] = {{"-1", 1}, {"0", 0}, {"1", 0}, {"2", 0}, {"NULL", 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        {
            SCOPED_TRACE("TB_SHPANL");
            Store("TB_SHPANL", ShapeColumns(), c.stored);
            Check<SJxShpAnl>(ShapeColumns(), c.stored, c.yesNo);
        }
        {
            SCOPED_TRACE("TB_UNFCON");
            Store("TB_UNFCON", UnfoldColumns(), c.stored);
            Check<SJxUnfCon>(UnfoldColumns(), c.stored, c.yesNo);
        }
    }
}

TEST_F(ShapeAndUnfoldOptionsTest, AnyNonZeroYesNoIsWrittenAsMinusOne) {
    struct Case {
        int written;
        const char* stored;
    };
    const Case cases[] = {{1, "-1"}, {2, "-1"}, {-5, "-1"}, {0, "0"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.written);
        {
            SJxShpAnl shape;
            ASSERT_EQ(shape.Open(), 1);
            tagSJxShpAnl record{};
            ASSERT_EQ(shape.GetRecord(record), 1);
            for (const Column<tagSJxShpAnl>& column : ShapeColumns()) {
                if (column.kind == Kind::YesNo) {
                    column.preset(record, c.written);
                }
            }
            ASSERT_EQ(shape.EditRecord(record), 1);
            ASSERT_EQ(shape.Commit(), 1);
        }
        {
            SJxUnfCon unfold;
            ASSERT_EQ(unfold.Open(), 1);
            tagSJxUnfCon record{};
            ASSERT_EQ(unfold.GetRecord(record), 1);
            for (const Column<tagSJxUnfCon>& column : UnfoldColumns()) {
                if (column.kind == Kind::YesNo) {
                    column.preset(record, c.written);
                }
            }
            ASSERT_EQ(unfold.EditRecord(record), 1);
            ASSERT_EQ(unfold.Commit(), 1);
        }
        for (const std::string& rows :
             {StoredYesNo("TB_SHPANL", ShapeColumns()), StoredYesNo("TB_UNFCON", UnfoldColumns())}) {
            std::string expected;
            std::size_t fields = 1;
            for (char ch : rows) {
                fields += ch == '|' ? 1 : 0;
            }
            for (std::size_t i = 0; i < fields; ++i) {
                expected += (i == 0 ? "" : "|") + std::string(c.stored);
            }
            EXPECT_EQ(rows, expected + "\n");
        }
    }
}

} // namespace
