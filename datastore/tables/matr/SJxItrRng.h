// SJxItrRng: TB_ITRRNG (material database), the inner-radius ranges. A row says that for a raw material, or
// for every material ("All Materials"), a nominal inner radius stands for the radii from `MinusRange` below
// it to `PlusRange` above it (millimetres). `GetNominalIR` turns a measured radius into its nominal radius.
// The raw-material name is a column of the row, not of the record; the object filters on its current raw
// material together with "All Materials" and orders by nominal radius (or by raw name first).
#pragma once

#include "datastore/core/SJxDbBase.h"
#include "platform/base/Types.h"

struct tagSJxItrRng {
    double IR;
    double IRTo; // range end of IR in searches
    double PlusRange;
    double PlusRangeTo;
    double MinusRange;
    double MinusRangeTo;
    LONG32 SearchIR;
    LONG32 SearchPlusRange;
    LONG32 SearchMinusRange;
};

class ZRL_EXPORT SJxItrRng : public SJxDbBase {
public:
    SJxItrRng();
    // Opens at once: `Open(*criteria, 1)` when given, else `Open(1)`; the result goes to `result`.
    SJxItrRng(LONG32& result, const tagSJxItrRng* criteria);
    ~SJxItrRng() override;

    // `byRawName` not 0: the rows of the current raw material and of "All Materials" (no condition when the
    // current name is empty). The record forms add a condition per raised flag: equality when a value and
    // its range end differ by less than 0.001, else BETWEEN them.
    LONG32 Open(const int& byRawName);
    LONG32 Open(const tagSJxItrRng& criteria, const int& byRawName);
    // The rows of `rawName` (even when empty) and of "All Materials".
    LONG32 Open(const tagSJxItrRng& criteria, const zrl::WStr& rawName);
    LONG32 SerchRecord(const int& byRawName);
    LONG32 SerchRecord(const tagSJxItrRng& criteria, const int& byRawName);
    LONG32 SerchRecord(const tagSJxItrRng& criteria, const zrl::WStr& rawName);

    // IR, PlusRange, MinusRange (0 when NULL); the range ends and flags stay as they were. 1.
    LONG32 GetRecord(tagSJxItrRng& record) const;
    LONG32 GetRawName(zrl::WStr& value) const;
    LONG32 GetIR(double& value) const;
    LONG32 GetPlusRange(double& value) const;
    LONG32 GetMinusRange(double& value) const;
    LONG32 EditRawName(const zrl::WStr& value);
    LONG32 EditIR(const double& value);
    LONG32 EditPlusRange(const double& value);
    LONG32 EditMinusRange(const double& value);
    // The three values (not the raw name); 1, or 0 when one edit failed.
    LONG32 EditRecord(const tagSJxItrRng& record);
    // Appends a row of `rawName` (the current raw-material name when null) and the record's values.
    LONG32 AddRecord(const tagSJxItrRng& record, const char16_t* rawName);

    // Order by raw name, then nominal radius (not 0), or by nominal radius only (0, the start).
    void SetOrderByRawName(const int& on);
    int GetOrderByRawName() const;

    // The nominal radius of `radius` for the current raw material: the first range, in ascending nominal
    // radius, with IR - MinusRange - 0.001 <= radius < IR + PlusRange - 0.001. 1 with `nominal` set; -1 when
    // no range holds the radius; 0, -1 or -2 as the opening of the ranges answered. `nominal` is 0 unless 1.
    LONG32 GetNominalIR(const double& radius, double& nominal);

    static const zrl::db::TableDef& Table();

private:
    // The conditions without the order clause; the record forms with it.
    zrl::db::Query CreateSQL(const int& byRawName) const;
    zrl::db::Query CreateSQL(const tagSJxItrRng& criteria, const int& byRawName) const;
    zrl::db::Query CreateSQL(const tagSJxItrRng& criteria, const zrl::WStr& rawName) const;
    // The query with the order clause of the order switch.
    zrl::db::Query Ordered(zrl::db::Query query) const;

    int orderByRawName_ = 0;
};
