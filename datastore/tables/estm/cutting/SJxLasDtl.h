// SJxLasDtl: the cutting values of the laser machine by material and thickness range (`[LASER-Detail]`), keyed by
// `LaserID` (handed out); the joint-count and hole-speed steps name a row by that key.
#pragma once

#include "datastore/tables/estm/core/SJxEstRows.h"
#include "platform/base/Export.h"
#include "platform/base/Types.h"
#include "platform/text/WStr.h"

#include <cstdint>

struct clSJxLasDtl {
    LONG32 LaserID;
    WCHAR MaterialName[511];
    float ThicknessFr;
    float ThicknessTo;
    float OuterProcSpeed;
    float DeformedProcSpeed;
    float PiercingTime;
    float InitialTime;
    int SearchLaserID;
    int SearchMaterialName;
    int SearchThicknessFr;
    int SearchThicknessTo;
    int SearchOuterProcSpeed;
    int SearchDeformedProcSpeed;
    int SearchPiercingTime;
    int SearchInitialTime;

    clSJxLasDtl() { Init(); }
    // Every number 0, texts empty, no search flag.
    void Init() {
        LaserID = 0;
        MaterialName[0] = 0;
        ThicknessFr = 0;
        ThicknessTo = 0;
        OuterProcSpeed = 0;
        DeformedProcSpeed = 0;
        PiercingTime = 0;
        InitialTime = 0;
        SearchLaserID = 0;
        SearchMaterialName = 0;
        SearchThicknessFr = 0;
        SearchThicknessTo = 0;
        SearchOuterProcSpeed = 0;
        SearchDeformedProcSpeed = 0;
        SearchPiercingTime = 0;
        SearchInitialTime = 0;
    }
};

class ZRL_EXPORT SJxLasDtl : public SJxEstRows<clSJxLasDtl> {
public:
    SJxLasDtl();
    // Opens at once: `Open(*criteria)` when given, else `Open()`; the result goes to `result`.
    SJxLasDtl(LONG32& result, const clSJxLasDtl* criteria);
    ~SJxLasDtl() override;

    LONG32 GetLaserID(LONG32& value) const;
    LONG32 GetMaterialName(zrl::WStr& value) const;
    LONG32 GetThicknessFr(float& value) const;
    LONG32 GetThicknessTo(float& value) const;
    LONG32 GetOuterProcSpeed(float& value) const;
    LONG32 GetDeformedProcSpeed(float& value) const;
    LONG32 GetPiercingTime(float& value) const;
    LONG32 GetInitialTime(float& value) const;
    [[nodiscard]] LONG32 EditLaserID(const LONG32& value);
    [[nodiscard]] LONG32 EditMaterialName(const zrl::WStr& value);
    [[nodiscard]] LONG32 EditThicknessFr(const float& value);
    [[nodiscard]] LONG32 EditThicknessTo(const float& value);
    [[nodiscard]] LONG32 EditOuterProcSpeed(const float& value);
    [[nodiscard]] LONG32 EditDeformedProcSpeed(const float& value);
    [[nodiscard]] LONG32 EditPiercingTime(const float& value);
    [[nodiscard]] LONG32 EditInitialTime(const float& value);

    static const zrl::db::TableDef& Table();

private:
    // The largest key of the table plus 1 (1 for an empty table), -1 when the table cannot be read.
    LONG32 GetNextLaserID();
};
