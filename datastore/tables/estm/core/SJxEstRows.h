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
#include <initializer_list>
#include <optional>
#include <vector>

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

    // Every column but the key (and the columns the table keeps on editing), in column order; 1, or 0 when
    // the table refuses the record (a required column empty) or one of the writes was refused.
    LONG32 EditRecord(const Rec& record) {
        if (!AcceptsRecord(record))
            return 0;
        if (kept_.empty())
            return EditFromRecord(record);
        if (HasCurrentRow() != 1)
            return 0;
        Rec keep = record;
        for (LONG32 Rec::*member : kept_)
            (void)SJxDbBase::GetField(member, keep.*member); // always 1: the row is current
        return EditFromRecord(keep);
    }

    // Appends a row of the record's values and makes it current. The key is handed out (largest key plus 1)
    // unless the convert mode is set; a table that cannot be scanned for its keys refuses the append. The
    // result is that of `Commit` after the append, or 0 (nothing written).
    LONG32 AddRecord(const Rec& record) {
        if (!AcceptsRecord(record))
            return 0;
        Rec row = record;
        PrepareAdd(row);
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
    // `keptOnEdit`: further integer columns that `EditRecord` leaves as they are (a link to the owning row).
    SJxEstRows(const zrl::db::TableDef& table, LONG32 Rec::*key, std::initializer_list<LONG32 Rec::*> keptOnEdit = {})
        : SJxDbBase(table), key_(key), kept_(keptOnEdit) {
        if (key)
            kept_.insert(kept_.begin(), key);
    }

    // False when a column the table requires is empty in the record: `AddRecord` and `EditRecord` then refuse
    // it with 0 and change nothing.
    virtual bool AcceptsRecord(const Rec&) const { return true; }
    // The values an append stores whatever the record holds (a new product starts with lot size 1).
    virtual void PrepareAdd(Rec&) const {}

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

    // Deletes, through a second object on the same file, every row that matches the criteria (every row
    // without criteria) and for which `which` answers true: 1 (also when no row matched), 0 when the table
    // cannot be read or a deletion is refused. This object's selection is not touched.
    template <class Which> LONG32 DeleteRows(const Rec* criteria, Which which) const {
        Scan scan(Table());
        scan.ReflectChangeDB(this);
        const LONG32 opened = criteria ? scan.OpenWhere(*criteria) : scan.OpenAll();
        if (opened == 0)
            return 0;
        for (; opened == 1 && scan.IsEOF() == 0; scan.MoveNext()) {
            Rec row;
            scan.ReadRow(row);
            if (which(row) && scan.DeleteRecord() != 1)
                return 0;
        }
        return scan.Commit();
    }

    int ConvertMode = 0;

private:
    // A plain object on the same table, for the key scan and the deletions.
    class Scan : public SJxDbBase {
    public:
        explicit Scan(const zrl::db::TableDef& table) : SJxDbBase(table) {}
        LONG32 OpenAll() { return OpenBound(CreateSelect(1)); }
        LONG32 OpenWhere(const Rec& criteria) { return OpenBound(CreateSelect(criteria)); }
        void Read(std::size_t col, LONG32& value) const { (void)GetField(col, value); } // always 1
        void ReadRow(Rec& row) const { (void)ReadRecord(row); }                         // always 1
    };

    LONG32 Rec::*key_ = nullptr;
    std::vector<LONG32 Rec::*> kept_;
};
