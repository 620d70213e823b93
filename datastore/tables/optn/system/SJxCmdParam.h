// The command parameter tables of the options database: one row per table that the feature hub loads and
// saves whole for the command that owns it:
// - SJxOtgDef (TB_OTGDEF): definition of orthographic views (command type 5);
// - SJxOtgMak (TB_OTGMAK): making a solid from the defined views (command type 6);
// - SJxRetBnd (TB_RETBND): display of the 3D return-bend view (command type 8);
// - SJxMdlStr (TB_MDLSTR): model stretching (command type 9);
// - SJxRefLin (TB_REFLIN): reference lines (command type 13); rows may be appended;
// - SJxRefLin_v15: the older layout of TB_REFLIN (its first three columns), for the database migrator.
#pragma once

#include "datastore/core/SJxOptionRow.h"
#include "datastore/core/TableColumns.h"

#define ZRL_OTGDEF_COLUMNS(X)                                                                                          \
    X(Clearance, Double, "Clearance", 0, Plain)                                                                        \
    X(AddGeomRest, YesNo, "AddGeomRest", 0, Plain)                                                                     \
    X(MargePoints, YesNo, "MargePoints", 0, Plain)                                                                     \
    X(Distance, Double, "Distance", 0, Plain)                                                                          \
    X(AngleProjection, Int16, "AngleProjection", 0, Plain)                                                             \
    X(SolidAuto, YesNo, "SolidAuto", 0, Plain)

#define ZRL_OTGMAK_COLUMNS(X)                                                                                          \
    X(CreateBodyType, Int16, "CreateBodyType", 0, Plain)                                                               \
    X(MargeResult, YesNo, "MargeResult", 0, Plain)                                                                     \
    X(Operation, Int16, "Operation", 0, Plain)                                                                         \
    X(InclinedFace, YesNo, "InclinedFace", 0, Plain)                                                                   \
    X(InclinedFaceThickness, Double, "InclinedFaceThickness", 0, Plain)                                                \
    X(InclinedFaceDepth, Double, "InclinedFaceDepth", 0, Plain)                                                        \
    X(ThinExtrudeThickness, Double, "ThinExtrudeThickness", 0, Plain)                                                  \
    X(ThinExtrudeDepth, Double, "ThinExtrudeDepth", 0, Plain)                                                          \
    X(CutDepth, Double, "CutDepth", 0, Plain)

#define ZRL_RETBND_COLUMNS(X)                                                                                          \
    X(PunchColor, Int32, "PunchColor", 0, Plain)                                                                       \
    X(CenterPlateColor, Int32, "CenterPlateColor", 0, Plain)                                                           \
    X(MachineColor, Int32, "MachineColor", 0, Plain)                                                                   \
    X(BodyTrans, Double, "BodyTrans", 0, Plain)                                                                        \
    X(WithHandle, YesNo, "WithHandle", 0, Plain)                                                                       \
    X(DispCenterPlate, YesNo, "DispCenterPlate", 0, Plain)                                                             \
    X(DispMachine, YesNo, "DispMachine", 0, Plain)                                                                     \
    X(ReverseDirection, YesNo, "ReverseDirection", 0, Plain)                                                           \
    X(ReverseJoin, YesNo, "ReverseJoin", 0, Plain)                                                                     \
    X(WorkWidth, Double, "WorkWidth", 0, Plain)

#define ZRL_MDLSTR_COLUMNS(X)                                                                                          \
    X(Side, Int16, "Side", 0, Plain)                                                                                   \
    X(Length, Double, "Length", 0, Plain)                                                                              \
    X(Type, Int16, "Type", 0, Plain)

#define ZRL_REFLIN_V15_COLUMNS(X)                                                                                      \
    X(ShapeType, Int16, "RFLshape_type", 0, Plain)                                                                     \
    X(DevideLength, Double, "RFLdevide_length", 0, Plain)                                                              \
    X(BendProjection, YesNo, "RFLbend_projection", 0, Plain)

#define ZRL_REFLIN_COLUMNS(X)                                                                                          \
    ZRL_REFLIN_V15_COLUMNS(X)                                                                                          \
    X(GapValue, Double, "RFLgap_value", 0, Plain)

struct tagSJxOtgDef {
    ZRL_OTGDEF_COLUMNS(ZRL_COLUMN_MEMBER)
};

class ZRL_EXPORT SJxOtgDef : public SJxOptionRow<tagSJxOtgDef> {
public:
    SJxOtgDef();
    ~SJxOtgDef() override;

    ZRL_OTGDEF_COLUMNS(ZRL_COLUMN_DECLARE)
    static const zrl::db::TableDef& Table();
};

struct tagSJxOtgMak {
    ZRL_OTGMAK_COLUMNS(ZRL_COLUMN_MEMBER)
};

class ZRL_EXPORT SJxOtgMak : public SJxOptionRow<tagSJxOtgMak> {
public:
    SJxOtgMak();
    ~SJxOtgMak() override;

    ZRL_OTGMAK_COLUMNS(ZRL_COLUMN_DECLARE)
    static const zrl::db::TableDef& Table();
};

struct tagSJxRetBnd {
    ZRL_RETBND_COLUMNS(ZRL_COLUMN_MEMBER)
};

class ZRL_EXPORT SJxRetBnd : public SJxOptionRow<tagSJxRetBnd> {
public:
    SJxRetBnd();
    ~SJxRetBnd() override;

    ZRL_RETBND_COLUMNS(ZRL_COLUMN_DECLARE)
    static const zrl::db::TableDef& Table();
};

struct tagSJxMdlStr {
    ZRL_MDLSTR_COLUMNS(ZRL_COLUMN_MEMBER)
};

class ZRL_EXPORT SJxMdlStr : public SJxOptionRow<tagSJxMdlStr> {
public:
    SJxMdlStr();
    ~SJxMdlStr() override;

    ZRL_MDLSTR_COLUMNS(ZRL_COLUMN_DECLARE)
    static const zrl::db::TableDef& Table();
};

struct tagSJxRefLin {
    ZRL_REFLIN_COLUMNS(ZRL_COLUMN_MEMBER)
};

class ZRL_EXPORT SJxRefLin : public SJxOptionRow<tagSJxRefLin> {
public:
    SJxRefLin();
    ~SJxRefLin() override;

    ZRL_REFLIN_COLUMNS(ZRL_COLUMN_DECLARE)
    // Appends a row of the record's values (every column present); the caller commits. 1, or 0 when refused.
    LONG32 AddRecord(const tagSJxRefLin& record);

    static const zrl::db::TableDef& Table();
};

struct tagSJxRefLin_v15 {
    ZRL_REFLIN_V15_COLUMNS(ZRL_COLUMN_MEMBER)
};

class ZRL_EXPORT SJxRefLin_v15 : public SJxOptionRow<tagSJxRefLin_v15> {
public:
    SJxRefLin_v15();
    ~SJxRefLin_v15() override;

    ZRL_REFLIN_V15_COLUMNS(ZRL_COLUMN_DECLARE)
    // Appends a row of the record's values (every column present); the caller commits. 1, or 0 when refused.
    LONG32 AddRecord(const tagSJxRefLin_v15& record);

    static const zrl::db::TableDef& Table();
};
