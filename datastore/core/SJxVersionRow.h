// SJxVersionRow: what the one-row version tables of the databases share (TB_JXLSYS, TB_MATSYS, TB_MCKSYS,
// TB_PRPSYS, TB_CTLSYS). The row holds the layout version of its database file, one text of 20 characters
// ("16.0.0.1" for the current layout); a NULL version reads as the empty text. The row comes with the
// database: a class adds no row and has no search.
#pragma once

#include "datastore/core/SJxOptionRow.h"
#include "datastore/core/TableRegistry.h"

// The layout version this build reads and writes.
inline constexpr const char16_t* kDbApiVersion = u"16.0.0.1";

template <class Rec> class ZRL_EXPORT SJxVersionRow : public SJxOptionRow<Rec> {
public:
    // The version text of the current row; empty when NULL. 1.
    LONG32 GetDBVersion(zrl::WStr& value) const { return this->GetField(&Rec::DBVersion, value); }
    // Stores the version in the current row (at most 20 characters) by the single-field edit; the caller
    // commits.
    LONG32 EditDBVersion(const zrl::WStr& value) { return this->EditField(&Rec::DBVersion, value); }

    // The row of a fresh database.
    static std::vector<zrl::db::SeedRow> Seed() { return {{kDbApiVersion}}; }

protected:
    explicit SJxVersionRow(const zrl::db::TableDef& table) : SJxOptionRow<Rec>(table) {}

    // The column table of a version table: its one text column.
    static zrl::db::TableDef MakeTable(zrl::db::DbFile file, zrl::db::SqlLiteral table, zrl::db::SqlLiteral column) {
        return zrl::db::TableBuilder<Rec>(file, table).text(column, &Rec::DBVersion).build();
    }
};
