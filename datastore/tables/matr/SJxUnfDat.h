// SJxUnfDat: TB_UNFDAT (material database), the unfold factors per material kind (0 steel, 1 aluminium,
// 2 stainless steel): the R factor and the RR/FR factor that tell the kind of a bend from its radius, and
// for the RR and FR methods their ranges, punch values and neutral factors. Each row also names its
// manufacturing group (the create place), which the object takes from the user's reference manufacturing
// group at every `Open`. Opened with the material filter, the object reads the row of the material kind of
// its current raw material (kind 0 when the raw material is unknown).
#pragma once

#include "datastore/core/SJxDbBase.h"
#include "datastore/core/TableColumns.h"

#define ZRL_UNFDAT_COLUMNS(X)                                                                                          \
    X(Material, Int16, "UFDmaterial", 0, Plain)                                                                        \
    X(RFactor, Double, "UFDr_factor", 0, Plain)                                                                        \
    X(RrFrFactor, Double, "UFDrr_fr_factor", 0, Plain)                                                                 \
    X(RrRange1, Double, "UFDrr_range1", 0, Plain)                                                                      \
    X(RrRange2, Double, "UFDrr_range2", 0, Plain)                                                                      \
    X(RrPunch1, Double, "UFDrr_punch1", 0, Plain)                                                                      \
    X(RrPunch2, Double, "UFDrr_punch2", 0, Plain)                                                                      \
    X(RrNeutFact1, Double, "UFDrr_neut_fact1", 0, Plain)                                                               \
    X(RrNeutFact2, Double, "UFDrr_neut_fact2", 0, Plain)                                                               \
    X(RrNeutFact3, Double, "UFDrr_neut_fact3", 0, Plain)                                                               \
    X(FrRange1, Double, "UFDfr_range1", 0, Plain)                                                                      \
    X(FrRange2, Double, "UFDfr_range2", 0, Plain)                                                                      \
    X(FrPunch1, Double, "UFDfr_punch1", 0, Plain)                                                                      \
    X(FrPunch2, Double, "UFDfr_punch2", 0, Plain)                                                                      \
    X(FrNeutFact1, Double, "UFDfr_neut_fact1", 0, Plain)                                                               \
    X(FrNeutFact2, Double, "UFDfr_neut_fact2", 0, Plain)

struct tagSJxUnfDat {
    ZRL_UNFDAT_COLUMNS(ZRL_COLUMN_MEMBER)
};

class ZRL_EXPORT SJxUnfDat : public SJxDbBase {
public:
    SJxUnfDat();
    ~SJxUnfDat() override;

    // Takes the create place from the reference manufacturing group (kept when it cannot be read), then
    // opens every row, or with `byMaterial` not 0 the rows of the material kind of the current raw material.
    // The second argument is not used.
    LONG32 Open(const int& byMaterial, const int& byGroup);
    // The same query on the open connection, without taking the create place again.
    LONG32 SerchRecord(const int& byMaterial, const int& byGroup);

    LONG32 GetRecord(tagSJxUnfDat& record) const;
    // The material and the fifteen factors (not the create place); 1, or 0 when one edit failed.
    LONG32 EditRecord(const tagSJxUnfDat& record);
    // Appends a row of the record's values and the object's create place.
    LONG32 AddRecord(const tagSJxUnfDat& record);

    ZRL_UNFDAT_COLUMNS(ZRL_COLUMN_DECLARE)
    LONG32 GetCreatePlace(zrl::WStr& value) const;
    LONG32 EditCreatePlace(const zrl::WStr& value);
    // The create place of new rows, until the next `Open`.
    void SetCreatePlace(const zrl::WStr& group);

    static const zrl::db::TableDef& Table();

private:
    zrl::db::Query CreateSQL(const int& byMaterial) const;

    zrl::WStr createPlace_;
};
