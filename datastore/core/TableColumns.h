// Column lists of the table classes whose columns are all alike: one list per table gives, in column
// order, each column's record member, kind, SQL name and text width, and from that one list come the
// record's members, the column table and the `Get<Member>` / `Edit<Member>` accessors. A table's header
// holds its list, so the accessors a class offers are read off its list:
//
//     #define ZRL_FRMSEP_COLUMNS(X) X(SelectedColor, Int32, "SelectedColor", 0, Plain) ...
//
// An entry is X(Member, Kind, "column", chars, Accessors):
// - Kind: `Text` (a `char16_t[chars]` member, the terminator included), `Int16` (`std::int16_t`), `Int32`
//   (`LONG32`), `Double` (`double`), `YesNo` (`int` holding 1 or 0, stored as -1 or 0);
// - Accessors: `Plain` gives `LONG32 Get<Member>(T&) const` and `LONG32 Edit<Member>(const T&)` with T the
//   member's type (`zrl::WStr` for text); `Own` gives none, the class writes them itself.
#pragma once

#include "datastore/core/SJxDbBase.h"
#include "datastore/core/TableDef.h"
#include "platform/base/Types.h"
#include "platform/text/WStr.h"

#include <cstdint>

// The record member of an entry.
#define ZRL_COLUMN_MEMBER(Member, Kind, Name, Chars, Accessors) ZRL_COLUMN_MEMBER_##Kind(Member, Chars)
#define ZRL_COLUMN_MEMBER_Text(Member, Chars) char16_t Member[Chars];
#define ZRL_COLUMN_MEMBER_Int16(Member, Chars) std::int16_t Member;
#define ZRL_COLUMN_MEMBER_Int32(Member, Chars) LONG32 Member;
#define ZRL_COLUMN_MEMBER_Double(Member, Chars) double Member;
#define ZRL_COLUMN_MEMBER_YesNo(Member, Chars) int Member;

// The search flag of an entry (`Search<Member>`).
#define ZRL_COLUMN_FLAG(Member, Kind, Name, Chars, Accessors) LONG32 Search##Member;

// The type an accessor takes.
#define ZRL_COLUMN_VALUE_Text zrl::WStr
#define ZRL_COLUMN_VALUE_Int16 std::int16_t
#define ZRL_COLUMN_VALUE_Int32 LONG32
#define ZRL_COLUMN_VALUE_Double double
#define ZRL_COLUMN_VALUE_YesNo int

// The accessor declarations of an entry, inside the class.
#define ZRL_COLUMN_DECLARE(Member, Kind, Name, Chars, Accessors) ZRL_COLUMN_DECLARE_##Accessors(Member, Kind)
#define ZRL_COLUMN_DECLARE_Plain(Member, Kind)                                                                         \
    LONG32 Get##Member(ZRL_COLUMN_VALUE_##Kind& value) const;                                                          \
    LONG32 Edit##Member(const ZRL_COLUMN_VALUE_##Kind& value);
#define ZRL_COLUMN_DECLARE_Own(Member, Kind)

// The accessor definitions of an entry, in the class's source file, which names the class and its record
// first: `#define ZRL_COLUMN_CLASS SJxFrmSep` and `#define ZRL_COLUMN_RECORD tagSJxFrmSep`.
#define ZRL_COLUMN_DEFINE(Member, Kind, Name, Chars, Accessors) ZRL_COLUMN_DEFINE_##Accessors(Member, Kind)
#define ZRL_COLUMN_DEFINE_Plain(Member, Kind)                                                                          \
    LONG32 ZRL_COLUMN_CLASS::Get##Member(ZRL_COLUMN_VALUE_##Kind& value) const {                                       \
        return GetField(&ZRL_COLUMN_RECORD::Member, value);                                                            \
    }                                                                                                                  \
    LONG32 ZRL_COLUMN_CLASS::Edit##Member(const ZRL_COLUMN_VALUE_##Kind& value) {                                      \
        return EditField(&ZRL_COLUMN_RECORD::Member, value);                                                           \
    }
#define ZRL_COLUMN_DEFINE_Own(Member, Kind)

// One column of the column table, after `TableBuilder<ZRL_COLUMN_RECORD>(...)`.
#define ZRL_COLUMN_BUILD(Member, Kind, Name, Chars, Accessors)                                                         \
    .ZRL_COLUMN_BUILDER_##Kind(Name, &ZRL_COLUMN_RECORD::Member)
#define ZRL_COLUMN_BUILDER_Text text
#define ZRL_COLUMN_BUILDER_Int16 int16
#define ZRL_COLUMN_BUILDER_Int32 int32
#define ZRL_COLUMN_BUILDER_Double real
#define ZRL_COLUMN_BUILDER_YesNo yesNo

// The same with the column's search flag, by the kind's rule of the option tables: text 'value', whole
// numbers %d, Yes/No -1 or 0, reals within 0.001 either way.
#define ZRL_COLUMN_BUILD_SEARCHED(Member, Kind, Name, Chars, Accessors)                                                \
    ZRL_COLUMN_BUILD(Member, Kind, Name, Chars, Accessors)                                                             \
        .search(&ZRL_COLUMN_RECORD::Search##Member, ZRL_COLUMN_SEARCH_##Kind)
#define ZRL_COLUMN_SEARCH_Text zrl::db::Search::Text
#define ZRL_COLUMN_SEARCH_Int16 zrl::db::Search::Int
#define ZRL_COLUMN_SEARCH_Int32 zrl::db::Search::Int
#define ZRL_COLUMN_SEARCH_Double zrl::db::Search::RealTolerance
#define ZRL_COLUMN_SEARCH_YesNo zrl::db::Search::YesNo

// The empty value of an entry, for a delivered row of a list: `{ZRL_..._COLUMNS(ZRL_COLUMN_SEED)}` gives 0 for
// every number and flag and the empty text for every text.
#define ZRL_COLUMN_SEED(Member, Kind, Name, Chars, Accessors) ZRL_COLUMN_SEED_##Kind,
#define ZRL_COLUMN_SEED_Text u""
#define ZRL_COLUMN_SEED_Int16 0
#define ZRL_COLUMN_SEED_Int32 0
#define ZRL_COLUMN_SEED_Double 0.0
#define ZRL_COLUMN_SEED_YesNo 0
