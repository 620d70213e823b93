// SJxPartDbTable: the base of the table classes that read a table of the maker's part database alone (stamp
// tools, special tools): every query runs on a read-only snapshot of the part database (PartDatabase.h), and
// the moves, counts and ends of the base class work on that snapshot. Nothing is ever written: the editors
// and the adding of rows answer 0 and change nothing. A query that cannot run answers 0 (reported); an empty
// result -2.
#pragma once

#include "datastore/core/SJxDbBase.h"
#include "datastore/tables/matr/PartDatabase.h"
#include "platform/base/Types.h"

class ZRL_EXPORT SJxPartDbTable : public SJxDbBase {
public:
    ~SJxPartDbTable() override;

    LONG32 Close() override;
    int GetRecordCount() override;
    LONG32 Move(const int& rows) override;
    LONG32 MoveFirst() override;
    LONG32 MoveLast() override;
    LONG32 MoveNext() override;
    LONG32 MovePrev() override;
    LONG32 IsBOF() override;
    LONG32 IsEOF() override;

protected:
    SJxPartDbTable();

    // Runs the query on a new snapshot (the one open before is closed): 0 when it cannot run, -2 when it gives
    // no row, else 1.
    LONG32 OpenPartDb(const zrl::db::Query& query);
    const zrl::db::PartDbRecordset& Rows() const { return rows_; }
    // Whether the part database gives lengths in millimetres (read when the object is made).
    bool Metric() const { return metric_; }
    // A write to a table of the part database: nothing is written (traced). 0.
    static LONG32 RefuseWrite();

    // "column = value" when `value` and `to` are closer than 0.001, else "column BETWEEN value AND to".
    static void AppendRealRange(zrl::db::Query& q, zrl::db::SqlLiteral column, double value, double to);

private:
    zrl::db::PartDbRecordset rows_;
    bool metric_;
};
