// SJxIdxSt: the stamp (index) tools of the maker's part database (TB_IDXST), read-only: a row is one stamp
// tool, its management name, stamp type, range size, stamp string and comment. `LocationNum` and `RSize`
// have no column there and always read 0. Rows come in management-name order.
#pragma once

#include "datastore/tables/matr/SJxPartDbTable.h"

struct tagSJxIdxSt {
    WCHAR ManageName[257];
    std::int16_t StampType, RangeSize;
    WCHAR StampString[257];
    std::int16_t LocationNum;
    double RSize;
    WCHAR Comment[257];
    LONG32 SearchManageName, SearchStampType, SearchRangeSize, SearchStampString, SearchLocationNum, SearchRSize,
        SearchComment;
};

class ZRL_EXPORT SJxIdxSt : public SJxPartDbTable {
public:
    SJxIdxSt();
    // Opens at once: `Open(*criteria)` when given, else `Open()`; the result goes to `result`.
    SJxIdxSt(LONG32& result, const tagSJxIdxSt* criteria);
    ~SJxIdxSt() override;

    // Every tool, or those of the raised flags (the flags of `LocationNum` and `RSize` select nothing). 1, -2
    // when none, 0 when the part database cannot be read (reported).
    LONG32 Open();
    LONG32 Open(const tagSJxIdxSt& criteria);
    LONG32 SerchRecord();
    LONG32 SerchRecord(const tagSJxIdxSt& criteria);

    // The current row (texts without trailing blanks; `LocationNum` and `RSize` 0; the flags kept). 1.
    LONG32 GetRecord(tagSJxIdxSt& record) const;
    LONG32 GetManageName(zrl::WStr& value) const;
    LONG32 GetStampString(zrl::WStr& value) const;
    LONG32 GetComment(zrl::WStr& value) const;
    LONG32 GetStampType(std::int16_t& value) const;
    LONG32 GetRangeSize(std::int16_t& value) const;
    LONG32 GetLocationNum(std::int16_t& value) const; // 0
    LONG32 GetRSize(double& value) const;             // 0

    // The part database is not written: 0, nothing changes.
    LONG32 AddRecord(const tagSJxIdxSt& record);
    LONG32 EditRecord(const tagSJxIdxSt& record);

private:
    zrl::db::Query Select(const tagSJxIdxSt* criteria) const;
};
