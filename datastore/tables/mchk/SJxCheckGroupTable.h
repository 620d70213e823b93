// What the tables of the check-rule database that are kept per check group share. The first column names the
// group of a row; the rules in force for a part are those of the group named after the material of its raw
// material, else those of the user's current check group.
// - SJxCheckGroupTable: the group choice, shared by every such table (also the V-width table SJxVwtTbl).
// - SJxCheckRuleTable: the rule tables with a guide picture and texts (SJxDimFlg, SJxDimFrm, SJxDimHol,
//   SJxDimSlt, SJxSizeIR). `Open(1)` takes the material's group when TB_POSHOL lists it, else the current
//   group. The table holds the bare file name of the guide picture; readers get it behind the guide-picture
//   folder (read once, when the object is made), writers give it with or without a folder.
//
// The column lists of these tables use the entries of TableColumns.h with four kinds of their own: `Group`
// (the searchable group-name text), `SText`, `SInt16` and `SReal` (searchable text, 16-bit number and real,
// the real within 0.001 either way), `Length` (a real length in millimetres, handed out through `ConvUnit`)
// and `SLength` (the same, searchable). The classes build their column tables with `ZRL_CHECK_COLUMN_BUILD`.
#pragma once

#include "datastore/core/RecordText.h"
#include "datastore/core/SJxDbBase.h"
#include "datastore/core/TableColumns.h"
#include "platform/base/Types.h"
#include "platform/text/WStr.h"

#include <cstddef>

#define ZRL_COLUMN_MEMBER_Group(Member, Chars) char16_t Member[Chars];
#define ZRL_COLUMN_MEMBER_SText(Member, Chars) char16_t Member[Chars];
#define ZRL_COLUMN_MEMBER_SInt16(Member, Chars) std::int16_t Member;
#define ZRL_COLUMN_MEMBER_SReal(Member, Chars) double Member;
#define ZRL_COLUMN_MEMBER_Length(Member, Chars) double Member;
#define ZRL_COLUMN_MEMBER_SLength(Member, Chars) double Member;
#define ZRL_COLUMN_VALUE_Group zrl::WStr
#define ZRL_COLUMN_VALUE_SText zrl::WStr
#define ZRL_COLUMN_VALUE_SInt16 std::int16_t
#define ZRL_COLUMN_VALUE_SReal double
#define ZRL_COLUMN_VALUE_Length double
#define ZRL_COLUMN_VALUE_SLength double

// One column of a check table's column table, after `TableBuilder<ZRL_COLUMN_RECORD>(...)`.
#define ZRL_CHECK_COLUMN_BUILD(Member, Kind, Name, Chars, Accessors) ZRL_CHECK_BUILD_##Kind(Member, Name)
#define ZRL_CHECK_BUILD_Text(Member, Name) .text(Name, &ZRL_COLUMN_RECORD::Member)
#define ZRL_CHECK_BUILD_Int16(Member, Name) .int16(Name, &ZRL_COLUMN_RECORD::Member)
#define ZRL_CHECK_BUILD_Int32(Member, Name) .int32(Name, &ZRL_COLUMN_RECORD::Member)
#define ZRL_CHECK_BUILD_Double(Member, Name) .real(Name, &ZRL_COLUMN_RECORD::Member)
#define ZRL_CHECK_BUILD_YesNo(Member, Name) .yesNo(Name, &ZRL_COLUMN_RECORD::Member)
#define ZRL_CHECK_BUILD_Length(Member, Name) .real(Name, &ZRL_COLUMN_RECORD::Member).unit()
#define ZRL_CHECK_BUILD_Group(Member, Name)                                                                            \
    .text(Name, &ZRL_COLUMN_RECORD::Member).search(&ZRL_COLUMN_RECORD::Search##Member, zrl::db::Search::Text)
#define ZRL_CHECK_BUILD_SText ZRL_CHECK_BUILD_Group
#define ZRL_CHECK_BUILD_SInt16(Member, Name)                                                                           \
    .int16(Name, &ZRL_COLUMN_RECORD::Member).search(&ZRL_COLUMN_RECORD::Search##Member, zrl::db::Search::Int)
#define ZRL_CHECK_BUILD_SReal(Member, Name)                                                                            \
    .real(Name, &ZRL_COLUMN_RECORD::Member).search(&ZRL_COLUMN_RECORD::Search##Member, zrl::db::Search::RealTolerance)
// A searchable length: searched within 0.001 either way of the value as stored (millimetres, whatever the
// unit mode), handed out through `ConvUnit`.
#define ZRL_CHECK_BUILD_SLength(Member, Name) ZRL_CHECK_BUILD_SReal(Member, Name).unit()

class ZRL_EXPORT SJxCheckGroupTable : public SJxDbBase {
public:
    ~SJxCheckGroupTable() override;

    // Every row (with the table's order clause), on the open connection.
    LONG32 SerchRecord();
    // The rows of the material's group, or, when it has none, of the current check group (the argument is
    // not used); with an empty material name every row.
    LONG32 SerchRecord(const int& byGroup);

    LONG32 GetGroupName(zrl::WStr& value) const;
    LONG32 EditGroupName(const zrl::WStr& value);

    // The user's current check group ("" when it cannot be read).
    zrl::WStr GetCurrentGroupName() const;
    // The material name of a raw material ("" when the master does not hold it).
    zrl::WStr GetMaterialName(const zrl::WStr& rawName) const;

protected:
    explicit SJxCheckGroupTable(const zrl::db::TableDef& table);

    // Every row, with the table's order clause.
    zrl::db::Query CreateSQL() const;
    // The rows of a group, with the table's order clause.
    zrl::db::Query CreateSQLforGroup(const zrl::WStr& group) const;
    // The rows of the material's group (every row when the material name is empty).
    zrl::db::Query CreateSQLforMaterial() const;
    // The rows of the current check group (also when its name is empty).
    zrl::db::Query CreateSQLforCurrent() const;
    // After a query for a group's rows (its answer `result`): when it found none, the rows of the current
    // check group instead; then the row buffer bound. The last answer, or 0.
    LONG32 OrCurrentGroup(LONG32 result);
};

class ZRL_EXPORT SJxCheckRuleTable : public SJxCheckGroupTable {
public:
    ~SJxCheckRuleTable() override;

    // 0: every row (with the table's order clause); not 0: the rows of the group in force for the current
    // raw material: its material's group when TB_POSHOL lists it (even when this table has no row of it),
    // else the user's current check group.
    LONG32 Open(const int& byGroup);

    // The guide-picture folder followed by the stored file name (the folder alone when there is none). 1.
    LONG32 GetGuideFile(zrl::WStr& value) const;
    // Stores the part of `value` after its last separator ('\' or '/').
    LONG32 EditGuideFile(const zrl::WStr& value);

    // 1 when TB_POSHOL lists the check group `name`, else 0.
    LONG32 IsExistGroupName(const zrl::WStr& name) const;
    // Makes `name` the user's current check group: 1 when written, 0 when the settings row cannot be read or
    // written.
    LONG32 UpdateCurrentGroupName(const zrl::WStr& name);

protected:
    // `guideColumn`: the column of the guide file.
    SJxCheckRuleTable(const zrl::db::TableDef& table, std::size_t guideColumn);

    // GetRecord: the columns by the reading rules, the guide file behind the guide-picture folder (cut to the
    // record's field).
    template <class Rec, std::size_t N> LONG32 ReadCheckRecord(Rec& record, char16_t (Rec::*guide)[N]) const {
        ReadRecord(record);
        FillGuideField(record.*guide, N);
        return 1;
    }
    // The record with its guide file reduced to the bare file name, as AddRecord and EditRecord store it.
    template <class Rec, std::size_t N> static Rec WithBareGuideFile(const Rec& record, char16_t (Rec::*guide)[N]) {
        Rec bare = record;
        zrl::db::CopyText(bare.*guide, BareFileName(zrl::db::TextOf(record.*guide)));
        return bare;
    }

    // The same for the guide file of another column (a table with more than one).
    LONG32 GuideOf(std::size_t column, zrl::WStr& value) const;
    LONG32 EditGuideOf(std::size_t column, const zrl::WStr& value);

private:
    static zrl::WStr BareFileName(const zrl::WStr& path);
    // The guide path into a record field of `chars` units, cut at a character boundary when too long.
    void FillGuideField(char16_t* field, std::size_t chars) const;

    std::size_t guideColumn_;
    zrl::WStr guideFolder_;
};
