#include "datastore/tables/matr/SJxPartDbTable.h"

#include "datastore/core/internal/Report.h"

#include <cmath>

namespace {
constexpr double kRangeTolerance = 0.001;
} // namespace

SJxPartDbTable::SJxPartDbTable() : metric_(IsVbxUnitMetric() != 0) {}
SJxPartDbTable::~SJxPartDbTable() = default;

LONG32 SJxPartDbTable::OpenPartDb(const zrl::db::Query& query) {
    rows_.Close();
    if (!rows_.Open(query))
        return 0;
    return rows_.IsEOF() ? -2 : rows_.IsBOF() ? -1 : 1;
}

LONG32 SJxPartDbTable::RefuseWrite() {
    zrl::db::internal::Trace(u"ADO:  + the part database is read-only: nothing is written\n");
    return 0;
}

void SJxPartDbTable::AppendRealRange(zrl::db::Query& q, zrl::db::SqlLiteral column, double value, double to) {
    if (std::fabs(value - to) < kRangeTolerance)
        q.equals(column, value);
    else
        q.between(column, value, to);
}

LONG32 SJxPartDbTable::Close() {
    rows_.Close();
    return 1;
}

int SJxPartDbTable::GetRecordCount() {
    // The snapshot is read whole: its count is exact; the first row becomes current, as after counting.
    rows_.MoveFirst();
    return rows_.GetRecordCount();
}

LONG32 SJxPartDbTable::Move(const int& rows) {
    rows_.Move(rows);
    return 1;
}
LONG32 SJxPartDbTable::MoveFirst() {
    rows_.MoveFirst();
    return 1;
}
LONG32 SJxPartDbTable::MoveLast() {
    rows_.MoveLast();
    return 1;
}
LONG32 SJxPartDbTable::MoveNext() {
    rows_.MoveNext();
    return 1;
}
LONG32 SJxPartDbTable::MovePrev() {
    rows_.MovePrev();
    return 1;
}
LONG32 SJxPartDbTable::IsBOF() {
    return rows_.IsBOF() ? 1 : 0;
}
LONG32 SJxPartDbTable::IsEOF() {
    return rows_.IsEOF() ? 1 : 0;
}
