// SJxEstOpt: the one row of estimation options (`EstimationOptions`): unit type, decimal places of
// lengths, weights, areas, densities, times and prices, the price text, the yield rate, a CSV and a database path.
#pragma once

#include "datastore/core/SJxOptionRow.h"
#include "platform/base/Export.h"
#include "platform/base/Types.h"
#include "platform/text/WStr.h"

#include <cstdint>

struct clSJxEstOpt {
    LONG32 UnitType;
    LONG32 LengthDecimalPlaces;
    LONG32 WeightDecimalPlaces;
    LONG32 AreaDecimalPlaces;
    LONG32 DensityDecimalPlaces;
    LONG32 TimeDecimalPlaces;
    LONG32 PriceDecimalPlaces;
    WCHAR PriceString[17];
    float YieldRate;
    WCHAR CsvFilePath[511];
    WCHAR MdbFilePath[511];

    clSJxEstOpt() { Init(); }
    // Every number 0, texts empty.
    void Init() {
        UnitType = 0;
        LengthDecimalPlaces = 0;
        WeightDecimalPlaces = 0;
        AreaDecimalPlaces = 0;
        DensityDecimalPlaces = 0;
        TimeDecimalPlaces = 0;
        PriceDecimalPlaces = 0;
        PriceString[0] = 0;
        YieldRate = 0;
        CsvFilePath[0] = 0;
        MdbFilePath[0] = 0;
    }
};

class ZRL_EXPORT SJxEstOpt : public SJxOptionRow<clSJxEstOpt> {
public:
    SJxEstOpt();
    ~SJxEstOpt() override;

    LONG32 GetUnitType(LONG32& value) const;
    LONG32 GetLengthDecimalPlaces(LONG32& value) const;
    LONG32 GetWeightDecimalPlaces(LONG32& value) const;
    LONG32 GetAreaDecimalPlaces(LONG32& value) const;
    LONG32 GetDensityDecimalPlaces(LONG32& value) const;
    LONG32 GetTimeDecimalPlaces(LONG32& value) const;
    LONG32 GetPriceDecimalPlaces(LONG32& value) const;
    LONG32 GetPriceString(zrl::WStr& value) const;
    LONG32 GetYieldRate(float& value) const;
    LONG32 GetCsvFilePath(zrl::WStr& value) const;
    LONG32 GetMdbFilePath(zrl::WStr& value) const;
    [[nodiscard]] LONG32 EditUnitType(const LONG32& value);
    [[nodiscard]] LONG32 EditLengthDecimalPlaces(const LONG32& value);
    [[nodiscard]] LONG32 EditWeightDecimalPlaces(const LONG32& value);
    [[nodiscard]] LONG32 EditAreaDecimalPlaces(const LONG32& value);
    [[nodiscard]] LONG32 EditDensityDecimalPlaces(const LONG32& value);
    [[nodiscard]] LONG32 EditTimeDecimalPlaces(const LONG32& value);
    [[nodiscard]] LONG32 EditPriceDecimalPlaces(const LONG32& value);
    [[nodiscard]] LONG32 EditPriceString(const zrl::WStr& value);
    [[nodiscard]] LONG32 EditYieldRate(const float& value);
    [[nodiscard]] LONG32 EditCsvFilePath(const zrl::WStr& value);
    [[nodiscard]] LONG32 EditMdbFilePath(const zrl::WStr& value);

    static const zrl::db::TableDef& Table();
};
