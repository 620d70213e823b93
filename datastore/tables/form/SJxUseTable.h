// What the four group-usage tables of the forming-tool database share (SJxUseDsn, SJxUseLrn, SJxUseMnf,
// SJxUseStf): two columns, the group name and a Yes/No reference flag; every row lists one group in which
// forming data is stored, and the reference group is the group that a data table writes into new rows.
//
// `SJxUseRefTable` is the base of the three whose reference group is kept per user in the options database
// (a group column of TB_PARAM) instead of in their own flag column.
#pragma once

#include "datastore/core/SJxDbBase.h"
#include "datastore/tables/optn/system/SJxParam.h"
#include "platform/base/Types.h"
#include "platform/text/WStr.h"

class ZRL_EXPORT SJxUseTable : public SJxDbBase {
public:
    ~SJxUseTable() override;

    // All rows ordered by name, on the open connection.
    LONG32 SerchRecord();
    // The rows whose flag column holds -1 (`ref` not 0) or 0; no order.
    LONG32 SerchRecord(const int& ref);
    // The rows of that name (exact but for letter case); no order.
    LONG32 SerchRecordByName(const zrl::WStr& name);

protected:
    explicit SJxUseTable(const zrl::db::TableDef& table);

    LONG32 OpenAll();
    LONG32 OpenByReference(const int& ref);
    LONG32 GetName(zrl::WStr& name) const;
    LONG32 EditName(const zrl::WStr& name);
    // 1 when a row of that name exists in the database file of `self`; 0 when none does or the file cannot
    // be read. `self` is not touched.
    template <class Table> static LONG32 Exists(const Table& self, const zrl::WStr& name) {
        Table other;
        other.ReflectChangeDB(&self);
        return other.OpenByName(name) == 1 ? 1 : 0;
    }

private:
    zrl::db::Query ByReference(const int& ref) const;
    zrl::db::Query ByName(const zrl::WStr& name) const;
    LONG32 OpenByName(const zrl::WStr& name);
};

class ZRL_EXPORT SJxUseRefTable : public SJxUseTable {
public:
    ~SJxUseRefTable() override;

    // Loads the reference group from TB_PARAM, then opens all rows ordered by name. When the parameter row
    // cannot be read, its result (0, -1 or -2) is answered and the table is not opened.
    LONG32 Open();

protected:
    using ParamGet = LONG32 (SJxParam::*)(zrl::WStr&) const;
    using ParamEdit = LONG32 (SJxParam::*)(const zrl::WStr&);
    SJxUseRefTable(const zrl::db::TableDef& table, ParamGet get, ParamEdit edit);

    // Loads the reference group from TB_PARAM; answers the result of opening its row (the group is kept as it
    // was unless that is 1).
    LONG32 SetCurGroupName();

    // 1 when the current row's name equals the reference group loaded by the last `Open` (letter case
    // counts), else 0; 1.
    LONG32 GetRef(int& ref) const;
    // A flag of 0 changes nothing (1). Otherwise the current row's name (" " when it has none) becomes the
    // user's reference group in TB_PARAM: 1 when written and committed, 0 when TB_PARAM has no row or the
    // write fails. The reference loaded by `Open` stays as it was until the next `Open`.
    LONG32 EditRef(const int& flag);
    // The user's reference group read now from TB_PARAM: 1, or 0 (`name` untouched) when it cannot be read.
    LONG32 GetRefName(zrl::WStr& name) const;

private:
    ParamGet get_;
    ParamEdit edit_;
    zrl::WStr reference_;
};
