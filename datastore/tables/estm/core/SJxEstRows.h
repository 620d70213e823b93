// SJxEstRows: what the row tables of the estimation database share. Rows are read in the order of one column
// (as a rule the key), searched by the raised flags of a search record, overwritten field by field and
// appended to. A table that hands out its own keys names its key member: an append then takes the largest
// key of the table plus 1, unless the convert mode (copying a table between two databases) keeps the
// record's key. The key column is unique in the schema, so two writers that were handed the same key cannot
// both store it: the second append is refused (0, reported) and writes nothing.
#pragma once

#include "datastore/core/SJxDbBase.h"
#include "datastore/core/TableDef.h"
#include "platform/base/Export.h"
#include "platform/base/Types.h"

#include <cstdint>
#include <optional>

template <class Rec> class ZRL_EXPORT SJxEstRows : public SJxDbBase {
public:
    // All rows in the order of the order column: 1, -1 / -2 when the table is empty, 0 on failure.
    LONG32 Open() { return OpenBound(CreateSelect(1)); }
    // The rows that match the record's flagged fields, in the same order.
    LONG32 Open(const Rec& criteria) { return OpenBound(CreateSelect(criteria)); }
    // The same selections again on the object's open connection.
    LONG32 SerchRecord() { return SerchBound(CreateSelect(1)); }
    LONG32 SerchRecord(const Rec& criteria) { return SerchBound(CreateSelect(criteria)); }

    // Every column of the current row by the reading rules; 1.
    LONG32 GetRecord(Rec& record) const { return ReadRecord(record); }

    // Every column but the key, in column order; 1, or 0 when one of the writes was refused.
    LONG32 EditRecord(const Rec& record) {
        if (!key_)
            return EditFromRecord(record);
        Rec keep = record;
        LONG32 current = 0;
        if (HasCurrentRow() != 1 || SJxDbBase::GetField(key_, current) != 1)
            return 0;
        keep.*key_ = current;
        return EditFromRecord(keep);
    }

    // Appends a row of the record's values and makes it current. The key is handed out (largest key plus 1)
    // unless the convert mode is set; a table that cannot be scanned for its keys refuses the append. The
    // result is that of `Commit` after the append, or 0 (nothing written).
    LONG32 AddRecord(const Rec& record) {
        Rec row = record;
        if (key_ && !ConvertMode) {
            const LONG32 next = NextKey();
            if (next < 1)
                return 0;
            row.*key_ = next;
        }
        if (AddFromRecord(row) == 0)
            return 0;
        return Commit();
    }

    void SetConvertMode(const int& mode) { ConvertMode = mode; }

protected:
    // `key`: the record member of the key the table hands out, or null for a table without key allocation.
    SJxEstRows(const zrl::db::TableDef& table, LONG32 Rec::*key) : SJxDbBase(table), key_(key) {}

    // The largest key of the table plus 1 (keys below 1 never raise it, an empty table gives 1), read through
    // a second object on the same file; -1 when the table cannot be read.
    LONG32 NextKey() const {
        Scan scan(Table());
        scan.ReflectChangeDB(this);
        const LONG32 opened = scan.OpenAll();
        if (opened == 0)
            return -1;
        LONG32 largest = 0;
        if (opened == 1) {
            const auto col = zrl::db::ColumnOf(Table(), key_);
            if (!col)
                return -1;
            for (; scan.IsEOF() == 0; scan.MoveNext()) {
                LONG32 value = 0;
                scan.Read(*col, value);
                if (value > largest)
                    largest = value;
            }
        }
        scan.Close();
        return largest + 1;
    }

    int ConvertMode = 0;

private:
    // A plain reader of the same table, for the key scan.
    class Scan : public SJxDbBase {
    public:
        explicit Scan(const zrl::db::TableDef& table) : SJxDbBase(table) {}
        LONG32 OpenAll() { return OpenBound(CreateSelect(1)); }
        void Read(std::size_t col, LONG32& value) const { (void)GetField(col, value); } // always 1
    };

    LONG32 Rec::*key_ = nullptr;
};
