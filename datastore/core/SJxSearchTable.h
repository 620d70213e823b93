// SJxSearchTable: what the table classes share whose queries are all "SELECT * FROM <table>", with the
// conditions of the raised flags of a search record, and the table's order clause: opening, searching
// again, reading, adding and editing whole records. A class adds its column list (TableColumns.h) and
// whatever its table does beyond that.
#pragma once

#include "datastore/core/SJxDbBase.h"
#include "datastore/core/TableDef.h"
#include "platform/base/Export.h"
#include "platform/base/Types.h"

template <class Rec> class ZRL_EXPORT SJxSearchTable : public SJxDbBase {
public:
    // Every row, or the rows of the raised flags (in flag order), in the table's order.
    LONG32 Open() { return OpenBound(CreateSelect(1)); }
    LONG32 Open(const Rec& criteria) { return OpenBound(CreateSelect(criteria)); }
    LONG32 SerchRecord() { return SerchBound(CreateSelect(1)); }
    LONG32 SerchRecord(const Rec& criteria) { return SerchBound(CreateSelect(criteria)); }

    // Every column of the current row by the reading rules; 1.
    LONG32 GetRecord(Rec& record) const { return ReadRecord(record); }
    // Appends a row of the record's values; the caller commits.
    LONG32 AddRecord(const Rec& record) { return AddFromRecord(record); }
    // Every column's editor in column order; 1, or 0 when one of them failed.
    LONG32 EditRecord(const Rec& record) { return EditFromRecord(record); }

protected:
    explicit SJxSearchTable(const zrl::db::TableDef& table) : SJxDbBase(table) {}
    // Opens at once: `Open(*criteria)` when given, else `Open()`; the result goes to `result`.
    SJxSearchTable(const zrl::db::TableDef& table, LONG32& result, const Rec* criteria) : SJxDbBase(table) {
        result = criteria ? Open(*criteria) : Open();
    }

    // 1 when a row matching the criteria exists in the database file of `self` (a second object of the same
    // class, `self` not touched), else 0, also when the file cannot be read.
    template <class Table> static LONG32 Exists(const Table& self, const Rec& criteria) {
        Table other;
        other.ReflectChangeDB(&self);
        return other.Open(criteria) == 1 ? 1 : 0;
    }
};
