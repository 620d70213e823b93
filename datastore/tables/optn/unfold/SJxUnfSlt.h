// SJxUnfSlt: TB_UNFSLT (options database), the outer slit processing rules of the unfold. A row says how a
// slit of the modelled part (the target slit, by width and depth) is made in the flat pattern (removal,
// rectangle or obround, with its own width and depth), for one raw material or for every material ("All
// Materials"), within one slit group; values are lengths (kind 0) or multiples of the thickness (kind 1).
// The group in force is the slit group of the user's parameter row.
#pragma once

#include "datastore/tables/optn/unfold/SJxGroupKeyedTable.h"
#include "platform/base/Types.h"

#include <cstdint>

struct tagSJxUnfSlt {
    std::int16_t TargSlitValue; // 0 "Value", 1 "Times of Thickness"
    double TargSlitWidth;
    double TargSlitDepth;
    std::int16_t ProcSlitType; // 0 "Removal", 1 "Rectangle", 2 "Obround"
    std::int16_t ProcSlitValue;
    double ProcSlitWidth;
    double ProcSlitDepth;
    LONG32 FindTargSlitValue;
    LONG32 FindTargSlitWidth;
    LONG32 FindTargSlitDepth;
    LONG32 FindProcSlitType;
    LONG32 FindProcSlitValue;
    LONG32 FindProcSlitWidth;
    LONG32 FindProcSlitDepth;
};

class ZRL_EXPORT SJxUnfSlt : public SJxGroupKeyedTable {
public:
    SJxUnfSlt();
    // Opens at once: `Open(*criteria, 1, 1)` when given, else `Open(1, 1)`; the result goes to `result`.
    SJxUnfSlt(LONG32& result, const tagSJxUnfSlt* criteria);
    ~SJxUnfSlt() override;

    // Each `Open` first takes the group from the user's parameter row. `byRawName`: the rules of the current
    // raw material and of "All Materials" (no condition when the current name is empty); `byGroup`: the
    // rules of the group. Ordered by processing type, or by raw material with the order switch on.
    LONG32 Open(const int& byRawName, const int& byGroup);
    LONG32 Open(const tagSJxUnfSlt& criteria, const int& byRawName, const int& byGroup);
    // The group's rules of `rawName` (also when empty) and of "All Materials" that match the criteria.
    LONG32 Open(const tagSJxUnfSlt& criteria, const zrl::WStr& rawName);
    // The same queries on the open connection, with the group held.
    LONG32 SerchRecord(const int& byRawName, const int& byGroup);
    LONG32 SerchRecord(const tagSJxUnfSlt& criteria, const int& byRawName, const int& byGroup);
    LONG32 SerchRecord(const tagSJxUnfSlt& criteria, const zrl::WStr& rawName);

    // Columns 2 to 8; the search flags stay as they were. 1.
    LONG32 GetRecord(tagSJxUnfSlt& record) const;
    // The seven number editors in column order (not the name, not the group); 1, or 0 when one failed.
    LONG32 EditRecord(const tagSJxUnfSlt& record);
    // Appends a rule: `rawName` (the current raw-material name when null), the record's values and the group.
    LONG32 AddRecord(const tagSJxUnfSlt& values, const char16_t* rawName);

    LONG32 GetTargSlitValue(std::int16_t& value) const;
    LONG32 GetTargSlitWidth(double& value) const;
    LONG32 GetTargSlitDepth(double& value) const;
    LONG32 GetProcSlitType(std::int16_t& value) const;
    LONG32 GetProcSlitValue(std::int16_t& value) const;
    LONG32 GetProcSlitWidth(double& value) const;
    LONG32 GetProcSlitDepth(double& value) const;
    LONG32 EditTargSlitValue(const std::int16_t& value);
    LONG32 EditTargSlitWidth(const double& value);
    LONG32 EditTargSlitDepth(const double& value);
    LONG32 EditProcSlitType(const std::int16_t& value);
    LONG32 EditProcSlitValue(const std::int16_t& value);
    LONG32 EditProcSlitWidth(const double& value);
    LONG32 EditProcSlitDepth(const double& value);

    // 1 when the group in force holds at most one rule for the current raw material ("All Materials" rules
    // count for every material), 0 when it holds more or the table cannot be read. Asks a second object on
    // the configured database folders.
    LONG32 IsRecordUnique();

    static const zrl::db::TableDef& Table();
};
