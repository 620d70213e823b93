// The maker's part database, which the raw-material and bend-data tables can present instead of their own
// tables (raw materials TB_RAWMA and materials TB_MATRL; bend information TB_BDINF and bend standards
// TB_BDSTD). The part database lies outside the system: its rows come from a `PartDbSource` installed for
// the process. Without one, every query on it fails (reported), and a table asked to read it answers 0.
//
// The columns the tables read, by table:
// - TB_RAWMA: RAWcrmk (raw name), RAWmtlx (material code), RAWthnx (thickness);
// - TB_MATRL: MTLmtlk (material code), MTLkind (material kind: 0 steel, 1 stainless, 2 aluminium),
//   MTLdensity (g/cm3 when metric, lb/in3 otherwise);
// - TB_BDINF: BDIcrmk (raw name), BDIrszk (inner radius), BDIvszx (V width), BDIoiflgx (in/out code),
//   BDIbflgx (stretch side), BDIbkindx (kind: 1 a bend of several hits), BDIbnumberx (hits), BDIcmtx
//   (comment), BDInumberk (standard number);
// - TB_BDSTD: BDSnumberk (standard number), BDSbangk (angle, degrees), BDSstretchx (stretch).
// Lengths are inches unless the part database is metric (`SJxDbBase::IsVbxUnitMetric`).
#pragma once

#include "datastore/core/Query.h"
#include "platform/base/Export.h"
#include "platform/base/Types.h"
#include "platform/text/WStr.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zrl::db {

// The rows of one query, read whole: the names of the result's columns and each row's values.
struct PartDbRows {
    std::vector<std::string> columns;
    std::vector<std::vector<SqlValue>> rows;
};

class ZRL_EXPORT PartDbSource {
public:
    virtual ~PartDbSource();
    // Runs the query (its `sql()` with `params()`); false with `error` set when it cannot.
    [[nodiscard]] virtual bool Run(const Query& query, PartDbRows& rows, WStr& error) = 0;
};

// The source of the process; none at first. Installing null removes it.
ZRL_EXPORT void SetPartDbSource(std::shared_ptr<PartDbSource> source);
ZRL_EXPORT std::shared_ptr<PartDbSource> GetPartDbSource();

// A length read from the part database in millimetres: inches times 25.4 unless it is metric.
inline double PartDbMillimetres(double value, bool metric) {
    return metric ? value : value * 25.4;
}

// The range condition of the part database: "column BETWEEN from AND to" with the two ends (mm) converted to
// inches unless the part database is metric; ends closer than the tolerance (0.001 metric, 0.000001 inch)
// search that far either side of the value.
ZRL_EXPORT void AppendPartDbRange(Query& query, SqlLiteral column, double value, double to, bool metric);

// A read-only snapshot of one query on the part database. After `Open` it stands on the first row; an
// empty result is at both ends. Moves stop one place beyond either end.
class ZRL_EXPORT PartDbRecordset {
public:
    // Runs the query, replacing what was open: true when it ran; a failure is reported and leaves the
    // recordset closed.
    [[nodiscard]] bool Open(const Query& query);
    void Close();
    bool IsOpen() const { return open_; }

    bool IsBOF() const;
    bool IsEOF() const;
    void MoveFirst();
    void MoveLast();
    void MoveNext();
    void MovePrev();
    void Move(int rows);
    int GetRecordCount() const { return static_cast<int>(rows_.rows.size()); }

    // A column of the current row by name. Text loses its trailing blanks; a NULL, a missing column or no
    // current row gives empty text or 0.
    WStr GetText(std::string_view column) const;
    LONG32 GetLong(std::string_view column) const;
    double GetDouble(std::string_view column) const;

private:
    const SqlValue* Cell(std::string_view column) const;

    PartDbRows rows_;
    long position_ = 0; // -1 before the first row, the row count after the last
    bool open_ = false;
};

} // namespace zrl::db
