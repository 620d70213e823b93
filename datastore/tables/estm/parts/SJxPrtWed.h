// SJxPrtWed: the welding of each part (`PartWeldInfo`): weld type and difficulty, finishing type, and for each
// weld kind whether it occurs with its lengths and counts.
#pragma once

#include "datastore/tables/estm/core/SJxEstRows.h"
#include "platform/base/Export.h"
#include "platform/base/Types.h"
#include "platform/text/WStr.h"

#include <cstdint>

struct clSJxPrtWed {
    LONG32 PartID;
    LONG32 WeldTypeID;
    LONG32 WeldDifficultyID;
    LONG32 FinishingType;
    int PointTFlag;
    float PointTLength;
    LONG32 PointTCount;
    int PointCFlag;
    float PointCLength;
    LONG32 PointCCount;
    int PlugFlag;
    LONG32 PlugCount;
    int InterTFlag;
    float InterTLength;
    float InterTWeldLen;
    int InterCFlag;
    float InterCLength;
    float InterCWeldLen;
    int ContTFlag;
    float ContTLength;
    int ContCFlag;
    float ContCLength;
    int SpotFlag;
    LONG32 SpotCount;
    int NutPointFlag;
    LONG32 NutPointNum;
    int NutProjectFlag;
    LONG32 NutProjectNum;
    int CondPartID;
    int CondWeldTypeID;
    int CondWeldDifficultyID;
    int CondFinishingType;
    int CondPointTFlag;
    int CondPointTLength;
    int CondPointTCount;
    int CondPointCFlag;
    int CondPointCLength;
    int CondPointCCount;
    int CondPlugFlag;
    int CondPlugCount;
    int CondInterTFlag;
    int CondInterTLength;
    int CondInterTWeldLen;
    int CondInterCFlag;
    int CondInterCLength;
    int CondInterCWeldLen;
    int CondContTFlag;
    int CondContTLength;
    int CondContCFlag;
    int CondContCLength;
    int CondSpotFlag;
    int CondSpotCount;
    int CondNutPointFlag;
    int CondNutPointNum;
    int CondNutProjectFlag;
    int CondNutProjectNum;

    clSJxPrtWed() { Init(); }
    // The key and the row links at -1, every other number 0, texts empty, no search flag.
    void Init() {
        PartID = -1;
        WeldTypeID = -1;
        WeldDifficultyID = -1;
        FinishingType = 0;
        PointTFlag = 0;
        PointTLength = 0;
        PointTCount = 0;
        PointCFlag = 0;
        PointCLength = 0;
        PointCCount = 0;
        PlugFlag = 0;
        PlugCount = 0;
        InterTFlag = 0;
        InterTLength = 0;
        InterTWeldLen = 0;
        InterCFlag = 0;
        InterCLength = 0;
        InterCWeldLen = 0;
        ContTFlag = 0;
        ContTLength = 0;
        ContCFlag = 0;
        ContCLength = 0;
        SpotFlag = 0;
        SpotCount = 0;
        NutPointFlag = 0;
        NutPointNum = 0;
        NutProjectFlag = 0;
        NutProjectNum = 0;
        CondPartID = 0;
        CondWeldTypeID = 0;
        CondWeldDifficultyID = 0;
        CondFinishingType = 0;
        CondPointTFlag = 0;
        CondPointTLength = 0;
        CondPointTCount = 0;
        CondPointCFlag = 0;
        CondPointCLength = 0;
        CondPointCCount = 0;
        CondPlugFlag = 0;
        CondPlugCount = 0;
        CondInterTFlag = 0;
        CondInterTLength = 0;
        CondInterTWeldLen = 0;
        CondInterCFlag = 0;
        CondInterCLength = 0;
        CondInterCWeldLen = 0;
        CondContTFlag = 0;
        CondContTLength = 0;
        CondContCFlag = 0;
        CondContCLength = 0;
        CondSpotFlag = 0;
        CondSpotCount = 0;
        CondNutPointFlag = 0;
        CondNutPointNum = 0;
        CondNutProjectFlag = 0;
        CondNutProjectNum = 0;
    }
};

class ZRL_EXPORT SJxPrtWed : public SJxEstRows<clSJxPrtWed> {
public:
    SJxPrtWed();
    // Opens at once: `Open(*criteria)` when given, else `Open()`; the result goes to `result`.
    SJxPrtWed(LONG32& result, const clSJxPrtWed* criteria);
    ~SJxPrtWed() override;

    LONG32 GetPartID(LONG32& value) const;
    LONG32 GetWeldTypeID(LONG32& value) const;
    LONG32 GetWeldDifficultyID(LONG32& value) const;
    LONG32 GetFinishingType(LONG32& value) const;
    LONG32 GetPointTFlag(int& value) const;
    LONG32 GetPointTLength(float& value) const;
    LONG32 GetPointTCount(LONG32& value) const;
    LONG32 GetPointCFlag(int& value) const;
    LONG32 GetPointCLength(float& value) const;
    LONG32 GetPointCCount(LONG32& value) const;
    LONG32 GetPlugFlag(int& value) const;
    LONG32 GetPlugCount(LONG32& value) const;
    LONG32 GetInterTFlag(int& value) const;
    LONG32 GetInterTLength(float& value) const;
    LONG32 GetInterTWeldLen(float& value) const;
    LONG32 GetInterCFlag(int& value) const;
    LONG32 GetInterCLength(float& value) const;
    LONG32 GetInterCWeldLen(float& value) const;
    LONG32 GetContTFlag(int& value) const;
    LONG32 GetContTLength(float& value) const;
    LONG32 GetContCFlag(int& value) const;
    LONG32 GetContCLength(float& value) const;
    LONG32 GetSpotFlag(int& value) const;
    LONG32 GetSpotCount(LONG32& value) const;
    LONG32 GetNutPointFlag(int& value) const;
    LONG32 GetNutPointNum(LONG32& value) const;
    LONG32 GetNutProjectFlag(int& value) const;
    LONG32 GetNutProjectNum(LONG32& value) const;
    [[nodiscard]] LONG32 EditPartID(const LONG32& value);
    [[nodiscard]] LONG32 EditWeldTypeID(const LONG32& value);
    [[nodiscard]] LONG32 EditWeldDifficultyID(const LONG32& value);
    [[nodiscard]] LONG32 EditFinishingType(const LONG32& value);
    [[nodiscard]] LONG32 EditPointTFlag(const int& value);
    [[nodiscard]] LONG32 EditPointTLength(const float& value);
    [[nodiscard]] LONG32 EditPointTCount(const LONG32& value);
    [[nodiscard]] LONG32 EditPointCFlag(const int& value);
    [[nodiscard]] LONG32 EditPointCLength(const float& value);
    [[nodiscard]] LONG32 EditPointCCount(const LONG32& value);
    [[nodiscard]] LONG32 EditPlugFlag(const int& value);
    [[nodiscard]] LONG32 EditPlugCount(const LONG32& value);
    [[nodiscard]] LONG32 EditInterTFlag(const int& value);
    [[nodiscard]] LONG32 EditInterTLength(const float& value);
    [[nodiscard]] LONG32 EditInterTWeldLen(const float& value);
    [[nodiscard]] LONG32 EditInterCFlag(const int& value);
    [[nodiscard]] LONG32 EditInterCLength(const float& value);
    [[nodiscard]] LONG32 EditInterCWeldLen(const float& value);
    [[nodiscard]] LONG32 EditContTFlag(const int& value);
    [[nodiscard]] LONG32 EditContTLength(const float& value);
    [[nodiscard]] LONG32 EditContCFlag(const int& value);
    [[nodiscard]] LONG32 EditContCLength(const float& value);
    [[nodiscard]] LONG32 EditSpotFlag(const int& value);
    [[nodiscard]] LONG32 EditSpotCount(const LONG32& value);
    [[nodiscard]] LONG32 EditNutPointFlag(const int& value);
    [[nodiscard]] LONG32 EditNutPointNum(const LONG32& value);
    [[nodiscard]] LONG32 EditNutProjectFlag(const int& value);
    [[nodiscard]] LONG32 EditNutProjectNum(const LONG32& value);

    static const zrl::db::TableDef& Table();
};
