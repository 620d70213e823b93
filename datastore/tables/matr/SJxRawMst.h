// SJxRawMst: TB_RAWMST (material database), the raw-material master. One row is one raw material (sheet
// stock) under a unique raw name: its material name, material kind (0 steel, 1 aluminium, 2 stainless
// steel), thickness (mm), density (g/mm3), and the host CAD material and material database that go with it.
//
// When the option `RefRawmt` of TB_REFRAW is on, the object presents the raw materials of the maker's part
// database instead (PartDatabase.h); each `Open` looks at the option again. In that mode the rows are read
// only: every write answers 0 and changes nothing.
#pragma once

#include "datastore/core/SJxDbBase.h"
#include "datastore/tables/matr/PartDatabase.h"
#include "platform/base/Types.h"

struct tagSJxRawMst {
    WCHAR RawName[61];
    WCHAR MaterialName[21];
    std::int16_t Material;
    double Thickness;
    double ThicknessTo; // range end of Thickness in searches
    double Density;
    double DensityTo; // range end of Density in searches
    WCHAR SWMaterial[101];
    WCHAR SWMaterialDB[511];
    LONG32 SearchRawName;
    LONG32 SearchMaterialName;
    LONG32 SearchMaterial;
    LONG32 SearchThickness;
    LONG32 SearchDensity;
    LONG32 SearchSWMaterial;
    LONG32 SearchSWMaterialDB;
};

class ZRL_EXPORT SJxRawMst : public SJxDbBase {
public:
    SJxRawMst();
    // `ownTable` not 0: always the own table, whatever TB_REFRAW says.
    explicit SJxRawMst(const int& ownTable);
    // Opens at once: `Open(*criteria)` when given, else `Open()`; the result goes to `result`.
    SJxRawMst(LONG32& result, const tagSJxRawMst* criteria);
    ~SJxRawMst() override;

    // Every raw material, or those of the raised flags, ordered by raw name. A thickness or density range
    // whose ends lie within 0.001 of each other searches 0.001 either side of the value.
    LONG32 Open();
    LONG32 Open(const tagSJxRawMst& criteria);
    // The same on the open query, with the source chosen by the last `Open`.
    LONG32 SerchRecord();
    LONG32 SerchRecord(const tagSJxRawMst& criteria);

    LONG32 GetRecord(tagSJxRawMst& record) const;
    LONG32 AddRecord(const tagSJxRawMst& record);
    LONG32 EditRecord(const tagSJxRawMst& record);

    LONG32 GetRawName(zrl::WStr& value) const;
    LONG32 GetMaterialName(zrl::WStr& value) const;
    LONG32 GetMaterial(std::int16_t& value) const;
    // The designation of the material kind in the naming style (`SetUnitMode`): steel "SPCC", "STEEL" or
    // "CRS" (styles 0, 1, 2), aluminium "AL", stainless "SUS", "SUS" or "SS"; another kind gives empty text;
    // another style leaves `value` as it was for steel and stainless. The part database gives its code.
    LONG32 GetMaterial(zrl::WStr& value) const;
    LONG32 GetThickness(double& value) const;
    LONG32 GetDensity(double& value) const;
    LONG32 GetSWMaterial(zrl::WStr& value) const;
    LONG32 GetSWMaterialDB(zrl::WStr& value) const;

    LONG32 EditRawName(const zrl::WStr& value);
    LONG32 EditMaterialName(const zrl::WStr& value);
    LONG32 EditMaterial(const std::int16_t& value);
    // "SPCC" stores 0, "AL" 1, "SUS" 2 (exact letter case); any other text answers 0 and changes nothing.
    LONG32 EditMaterial(const zrl::WStr& value);
    LONG32 EditThickness(const double& value);
    LONG32 EditDensity(const double& value);
    LONG32 EditSWMaterial(const zrl::WStr& value);
    LONG32 EditSWMaterialDB(const zrl::WStr& value);

    // The naming style of `GetMaterial(zrl::WStr&)`; 1.
    LONG32 SetUnitMode(const std::int16_t& style);
    // The kind of a material code of the part database: -1 when it has no material row.
    std::int16_t GetMaterialNoByString(const zrl::WStr& code) const;
    static zrl::WStr GetMaterialStringByNo(const std::int16_t& kind); // "SPCC", "AL", "SUS", else empty
    static double GetDensityByMaterialNo(const std::int16_t& kind);   // 0.0078, 0.0027, 0.00793, else 0

    // 1 when the raw name exists in this object's database file; else, when it is the source name of a
    // translation (TB_RAWTRN), `name` becomes the translation's destination and the answer is 1; otherwise
    // 0, also when the file cannot be read. This object is not touched.
    LONG32 IsExistRawName(zrl::WStr& name) const;

    // In the part-database mode these move over the raw materials of the part database.
    LONG32 Close() override;
    int GetRecordCount() override;
    LONG32 Move(const int& rows) override;
    LONG32 MoveFirst() override;
    LONG32 MoveLast() override;
    LONG32 MoveNext() override;
    LONG32 MovePrev() override;
    LONG32 IsBOF() override;
    LONG32 IsEOF() override;

    static const zrl::db::TableDef& Table();

private:
    void SetReferVbx();
    zrl::db::Query CreatePartDbSQL(const tagSJxRawMst* criteria) const;
    LONG32 OpenPartDb(const tagSJxRawMst* criteria);
    double PartDbDensity(const zrl::WStr& code) const;
    double PartDbLength(double value) const;
    // The result of a write: 0 in the part-database mode, else `write()`.
    template <class Write> LONG32 OwnTableWrite(Write write) { return partDb_ ? 0 : write(); }

    int ownTable_ = 0;
    bool partDb_ = false;
    bool metric_ = true;
    bool optionsFailed_ = false; // the options table could not be read: opens fail
    std::int16_t namingStyle_ = 0;
    zrl::db::PartDbRecordset RawmaRecSet;
    mutable zrl::db::PartDbRecordset MatrlRecSet; // opened and closed again by each material lookup
};
