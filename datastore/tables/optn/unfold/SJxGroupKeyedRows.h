// SJxGroupKeyedRows: the operations of an option table keyed by raw material and group over its record
// `Rec`: the three queries (with the raw-material and group switches, with a search record and the
// switches, with a search record and a named raw material), each as `Open` (the group reloaded from
// TB_PARAM first) and as `SerchRecord` (the group held), and reading, editing and adding rows. Shared by the
// layouts of the relief-hole table and by the forming colour table.
#pragma once

#include "datastore/tables/optn/unfold/SJxGroupKeyedTable.h"
#include "platform/base/Types.h"
#include "platform/text/WStr.h"

template <class Rec> class ZRL_EXPORT SJxGroupKeyedRows : public SJxGroupKeyedTable {
public:
    LONG32 Open(const int& byRawName, const int& byGroup) {
        SetInitCreatePlace();
        return OpenBound(CreateSQL(byRawName, byGroup, 1));
    }
    LONG32 Open(const Rec& criteria, const int& byRawName, const int& byGroup) {
        SetInitCreatePlace();
        return OpenBound(CreateSQL(criteria, byRawName, byGroup));
    }
    LONG32 Open(const Rec& criteria, const zrl::WStr& rawName) {
        SetInitCreatePlace();
        return OpenBound(CreateSQL(criteria, rawName));
    }
    LONG32 SerchRecord(const int& byRawName, const int& byGroup) {
        return SerchBound(CreateSQL(byRawName, byGroup, 1));
    }
    LONG32 SerchRecord(const Rec& criteria, const int& byRawName, const int& byGroup) {
        return SerchBound(CreateSQL(criteria, byRawName, byGroup));
    }
    LONG32 SerchRecord(const Rec& criteria, const zrl::WStr& rawName) {
        return SerchBound(CreateSQL(criteria, rawName));
    }

    // The record's values (not raw material and group); 1.
    LONG32 GetRecord(Rec& record) const { return ReadRecord(record); }
    // The value editors in column order; 1, or 0 when one failed.
    LONG32 EditRecord(const Rec& record) { return EditFromRecord(record); }
    // Appends a row: `rawName` (the current raw-material name when null), the record's values and the group;
    // the caller commits.
    LONG32 AddRecord(const Rec& values, const char16_t* rawName) {
        return FillBuffer(values) ? AddKeyedRow(rawName) : 0;
    }

protected:
    SJxGroupKeyedRows(const zrl::db::TableDef& table, const Layout& layout) : SJxGroupKeyedTable(table, layout) {}
};
