// SJxOptionRow: what the one-row settings tables of the options database share. Such a table is opened on
// "SELECT * FROM <table>" with no condition and no order, its row is read whole with `GetRecord` or one
// column at a time, edited in place and committed; the row is delivered with the database. A class adds its
// column list (TableColumns.h) and whatever its table does beyond that.
#pragma once

#include "datastore/core/SJxDbBase.h"
#include "datastore/core/TableDef.h"
#include "platform/base/Export.h"
#include "platform/base/Types.h"

template <class Rec> class ZRL_EXPORT SJxOptionRow : public SJxDbBase {
public:
    // 1 on the row; -1 or -2 when the table is empty; 0 when the file is missing or the query fails.
    LONG32 Open() { return OpenBound(CreateSelect(0)); }
    // Every column of the current row by the reading rules; 1.
    LONG32 GetRecord(Rec& record) const { return ReadRecord(record); }
    // Every column's editor in column order; 1, or 0 when one of them failed.
    LONG32 EditRecord(const Rec& record) { return EditFromRecord(record); }

protected:
    explicit SJxOptionRow(const zrl::db::TableDef& table) : SJxDbBase(table) {}
};
