// SJxPrtInf: the parts registered for estimation (`PartInfo`), one row per part name, keyed by `PartID` (handed
// out): raw material with its thickness, density and material name, lot size, cost, unit system, registration
// date, comment, kind and bend difficulty.
#pragma once

#include "datastore/tables/estm/core/SJxEstRows.h"
#include "platform/base/Export.h"
#include "platform/base/Types.h"
#include "platform/text/WStr.h"

#include <cstdint>

struct clSJxPrtInf {
    LONG32 PartID;
    WCHAR PartName[101];
    WCHAR Material[101];
    double Thickness;
    double Density;
    WCHAR MaterialName[101];
    LONG32 LotNum;
    double Cost;
    LONG32 UnitType;
    WCHAR CreateDate[41];
    WCHAR PartComment[101];
    LONG32 PartType;
    LONG32 BendDifficultyID;
    int CondPartID;
    int CondPartName;
    int CondMaterial;
    int CondUnitType;
    int CondCreateDate;
    int CondPartComment;

    clSJxPrtInf() { Init(); }
    // The key and the row links at -1, every other number 0, texts empty, no search flag.
    void Init() {
        PartID = -1;
        PartName[0] = 0;
        Material[0] = 0;
        Thickness = 0;
        Density = 0;
        MaterialName[0] = 0;
        LotNum = 1;
        Cost = 0;
        UnitType = 0;
        CreateDate[0] = 0;
        PartComment[0] = 0;
        PartType = 0;
        BendDifficultyID = 0;
        CondPartID = 0;
        CondPartName = 0;
        CondMaterial = 0;
        CondUnitType = 0;
        CondCreateDate = 0;
        CondPartComment = 0;
    }
};

class ZRL_EXPORT SJxPrtInf : public SJxEstRows<clSJxPrtInf> {
public:
    SJxPrtInf();
    // Opens at once: `Open(*criteria)` when given, else `Open()`; the result goes to `result`.
    SJxPrtInf(LONG32& result, const clSJxPrtInf* criteria);
    ~SJxPrtInf() override;

    LONG32 GetPartID(LONG32& value) const;
    LONG32 GetPartName(zrl::WStr& value) const;
    LONG32 GetMaterial(zrl::WStr& value) const;
    LONG32 GetThickness(double& value) const;
    LONG32 GetDensity(double& value) const;
    LONG32 GetMaterialName(zrl::WStr& value) const;
    LONG32 GetLotNum(LONG32& value) const;
    LONG32 GetCost(double& value) const;
    LONG32 GetUnitType(LONG32& value) const;
    LONG32 GetCreateDate(zrl::WStr& value) const;
    LONG32 GetPartComment(zrl::WStr& value) const;
    LONG32 GetPartType(LONG32& value) const;
    LONG32 GetBendDifficultyID(LONG32& value) const;
    [[nodiscard]] LONG32 EditPartID(const LONG32& value);
    [[nodiscard]] LONG32 EditPartName(const zrl::WStr& value);
    [[nodiscard]] LONG32 EditMaterial(const zrl::WStr& value);
    [[nodiscard]] LONG32 EditThickness(const double& value);
    [[nodiscard]] LONG32 EditDensity(const double& value);
    [[nodiscard]] LONG32 EditMaterialName(const zrl::WStr& value);
    [[nodiscard]] LONG32 EditLotNum(const LONG32& value);
    [[nodiscard]] LONG32 EditCost(const double& value);
    [[nodiscard]] LONG32 EditUnitType(const LONG32& value);
    [[nodiscard]] LONG32 EditCreateDate(const zrl::WStr& value);
    [[nodiscard]] LONG32 EditPartComment(const zrl::WStr& value);
    [[nodiscard]] LONG32 EditPartType(const LONG32& value);
    [[nodiscard]] LONG32 EditBendDifficultyID(const LONG32& value);

    // Registers a part, on an object the caller has opened: a new name is appended with a new key (the
    // record's key in convert mode); a name already present has its row updated and keeps its key. Thickness,
    // density and material name come from the material master (converted for inch units; thickness 1.0,
    // density 0.0078 and "SPC" for a raw material the master lacks); the lot size becomes 1, the cost 0, the
    // date the given text or, when empty, the current date and time. The object then stands on the part's row.
    // 1, or 0 when the name is empty, a table cannot be read or a write is refused.
    LONG32 AddRecord(const clSJxPrtInf& record);
    LONG32 AddRecord(const clSJxPrtInf& record, const zrl::WStr& date);
    // Every column but the key, with the current date and time; 0 when the name or the material is empty.
    LONG32 EditRecord(const clSJxPrtInf& record);
    // Writes the current date and time as the registration date.
    [[nodiscard]] LONG32 EditCreateDate();
    // The name of the current row's unit system in the unit master: 1, or the unit master's open result.
    LONG32 GetUnitName(zrl::WStr& value) const;
    // Writes the unit system of that name: the editor's result, or the unit master's open result.
    [[nodiscard]] LONG32 EditUnitName(const zrl::WStr& name);
    // Deletes the first flat-pattern row of the part: 1 (also when it has none), 0 when refused.
    LONG32 DeletePart(const LONG32& partId);
    // Deletes every part of kind 0 (parts this system registered): 1, 0 when refused.
    LONG32 DeleteAllParts();

    static const zrl::db::TableDef& Table();

private:
    LONG32 RecordAdd(const clSJxPrtInf& record, const zrl::WStr& date);
    static zrl::WStr GetSystemDate();

protected:
    // Refuses a record whose `PartName` or `Material` is empty.
    bool AcceptsRecord(const clSJxPrtInf& record) const override;

private:
    // The largest key of the table plus 1 (1 for an empty table), -1 when the table cannot be read.
    LONG32 GetNextPartID();
};
