// The macro option tables of the options database: seven one-row tables `TB_MCR...`, one per macro command,
// each read and edited whole or column by column, and the older layouts of three of them, with which the
// database migrator reads old databases (they read the leading columns of the table and nothing after):
// - SJxMcrAst (TB_MCRAST): assembly (positioning) tabs: clearance, depth, distances from the edge, tab count
//   and width, preview;
// - SJxMcrAsy (TB_MCRASY): assembly from the bodies of a multibody part: which bodies, naming, separator (16
//   characters);
// - SJxMcrDab (TB_MCRDAB): dabo: gap, width, left and top offsets, boring hole;
// - SJxMcrJtb (TB_MCRJTB): joint tabs: both sides, clearance, execution mode, tab width and depth;
// - SJxMcrNcb (TB_MCRNCB): normal cut body: combination type, thickness;
// - SJxMcrStr (TB_MCRSTR): angle and extension type;
// - SJxMcrUtc (TB_MCRUTC): tube corners: deduction, joint length and width, pipe type, slit type and width;
// - SJxMcrAst_v12, SJxMcrDab_v15, SJxMcrJtb_v15: the first 6, 4 and 4 columns of their tables.
#pragma once

#include "datastore/core/SJxOptionRow.h"
#include "datastore/core/TableColumns.h"

#define ZRL_MCRAST_V12_COLUMNS(X)                                                                                      \
    X(Clearance, Double, "Clearance", 0, Plain)                                                                        \
    X(Depth, Double, "Depth", 0, Plain)                                                                                \
    X(DistFromEdge, Double, "DistFromEdge", 0, Plain)                                                                  \
    X(EnabledNumGroup, YesNo, "EnabledNumGroup", 0, Plain)                                                             \
    X(TabCount, Int16, "TabCount", 0, Plain)                                                                           \
    X(TabWidth, Double, "TabWidth", 0, Plain)

#define ZRL_MCRAST_COLUMNS(X)                                                                                          \
    ZRL_MCRAST_V12_COLUMNS(X)                                                                                          \
    X(DistFromEdge2, Double, "DistFromEdge2", 0, Plain)                                                                \
    X(TabPreview, YesNo, "TabPreview", 0, Plain)

#define ZRL_MCRASY_COLUMNS(X)                                                                                          \
    X(IncludeSurface, YesNo, "IncludeSurface", 0, Plain)                                                               \
    X(KeepReference, YesNo, "KeepReference", 0, Plain)                                                                 \
    X(SepChar, Text, "SepChar", 17, Plain)                                                                             \
    X(UseBodyName, YesNo, "UseBodyName", 0, Plain)                                                                     \
    X(UseCutlist, YesNo, "UseCutlist", 0, Plain)                                                                       \
    X(VisibleOnly, YesNo, "VisibleOnly", 0, Plain)

#define ZRL_MCRDAB_V15_COLUMNS(X)                                                                                      \
    X(DaboGap, Double, "DaboGap", 0, Plain)                                                                            \
    X(DaboWidth, Double, "DaboWidth", 0, Plain)                                                                        \
    X(Left, Double, "DaboLeft", 0, Plain)                                                                              \
    X(Top, Double, "DaboTop", 0, Plain)

#define ZRL_MCRDAB_COLUMNS(X)                                                                                          \
    ZRL_MCRDAB_V15_COLUMNS(X)                                                                                          \
    X(BoringHole, YesNo, "BoringHole", 0, Plain)

#define ZRL_MCRJTB_V15_COLUMNS(X)                                                                                      \
    X(BothSide, YesNo, "BothSide", 0, Plain)                                                                           \
    X(Clearance, Double, "Clearance", 0, Plain)                                                                        \
    X(ExecMode, Int16, "ExecMode", 0, Plain)                                                                           \
    X(TabWidth, Double, "TabWidth", 0, Plain)

#define ZRL_MCRJTB_COLUMNS(X)                                                                                          \
    ZRL_MCRJTB_V15_COLUMNS(X)                                                                                          \
    X(TabDepth, Double, "TabDepth", 0, Plain)

#define ZRL_MCRNCB_COLUMNS(X)                                                                                          \
    X(CombType, Int16, "CombType", 0, Plain)                                                                           \
    X(Thickness, Double, "Thickness", 0, Plain)

#define ZRL_MCRSTR_COLUMNS(X)                                                                                          \
    X(Angle, Double, "Angle", 0, Plain)                                                                                \
    X(ExType, Int16, "ExType", 0, Plain)

#define ZRL_MCRUTC_COLUMNS(X)                                                                                          \
    X(Deduction, Double, "Deduction", 0, Plain)                                                                        \
    X(JointLength, Double, "JointLength", 0, Plain)                                                                    \
    X(JointWidth, Double, "JointWidth", 0, Plain)                                                                      \
    X(PipeType, Int16, "PipeType", 0, Plain)                                                                           \
    X(SlitType, Int16, "SlitType", 0, Plain)                                                                           \
    X(SlitWidth, Double, "SlitWidth", 0, Plain)

struct tagSJxMcrAst {
    ZRL_MCRAST_COLUMNS(ZRL_COLUMN_MEMBER)
};

class ZRL_EXPORT SJxMcrAst : public SJxOptionRow<tagSJxMcrAst> {
public:
    SJxMcrAst();
    ~SJxMcrAst() override;

    ZRL_MCRAST_COLUMNS(ZRL_COLUMN_DECLARE)

    static const zrl::db::TableDef& Table();
};

struct tagSJxMcrAsy {
    ZRL_MCRASY_COLUMNS(ZRL_COLUMN_MEMBER)
};

class ZRL_EXPORT SJxMcrAsy : public SJxOptionRow<tagSJxMcrAsy> {
public:
    SJxMcrAsy();
    ~SJxMcrAsy() override;

    ZRL_MCRASY_COLUMNS(ZRL_COLUMN_DECLARE)

    static const zrl::db::TableDef& Table();
};

struct tagSJxMcrDab {
    ZRL_MCRDAB_COLUMNS(ZRL_COLUMN_MEMBER)
};

class ZRL_EXPORT SJxMcrDab : public SJxOptionRow<tagSJxMcrDab> {
public:
    SJxMcrDab();
    ~SJxMcrDab() override;

    ZRL_MCRDAB_COLUMNS(ZRL_COLUMN_DECLARE)

    static const zrl::db::TableDef& Table();
};

struct tagSJxMcrJtb {
    ZRL_MCRJTB_COLUMNS(ZRL_COLUMN_MEMBER)
};

class ZRL_EXPORT SJxMcrJtb : public SJxOptionRow<tagSJxMcrJtb> {
public:
    SJxMcrJtb();
    ~SJxMcrJtb() override;

    ZRL_MCRJTB_COLUMNS(ZRL_COLUMN_DECLARE)

    static const zrl::db::TableDef& Table();
};

struct tagSJxMcrNcb {
    ZRL_MCRNCB_COLUMNS(ZRL_COLUMN_MEMBER)
};

class ZRL_EXPORT SJxMcrNcb : public SJxOptionRow<tagSJxMcrNcb> {
public:
    SJxMcrNcb();
    ~SJxMcrNcb() override;

    ZRL_MCRNCB_COLUMNS(ZRL_COLUMN_DECLARE)

    static const zrl::db::TableDef& Table();
};

struct tagSJxMcrStr {
    ZRL_MCRSTR_COLUMNS(ZRL_COLUMN_MEMBER)
};

class ZRL_EXPORT SJxMcrStr : public SJxOptionRow<tagSJxMcrStr> {
public:
    SJxMcrStr();
    ~SJxMcrStr() override;

    ZRL_MCRSTR_COLUMNS(ZRL_COLUMN_DECLARE)

    static const zrl::db::TableDef& Table();
};

struct tagSJxMcrUtc {
    ZRL_MCRUTC_COLUMNS(ZRL_COLUMN_MEMBER)
};

class ZRL_EXPORT SJxMcrUtc : public SJxOptionRow<tagSJxMcrUtc> {
public:
    SJxMcrUtc();
    ~SJxMcrUtc() override;

    ZRL_MCRUTC_COLUMNS(ZRL_COLUMN_DECLARE)

    static const zrl::db::TableDef& Table();
};

struct tagSJxMcrAst_v12 {
    ZRL_MCRAST_V12_COLUMNS(ZRL_COLUMN_MEMBER)
};

class ZRL_EXPORT SJxMcrAst_v12 : public SJxOptionRow<tagSJxMcrAst_v12> {
public:
    SJxMcrAst_v12();
    ~SJxMcrAst_v12() override;

    ZRL_MCRAST_V12_COLUMNS(ZRL_COLUMN_DECLARE)

    static const zrl::db::TableDef& Table();
};

struct tagSJxMcrDab_v15 {
    ZRL_MCRDAB_V15_COLUMNS(ZRL_COLUMN_MEMBER)
};

class ZRL_EXPORT SJxMcrDab_v15 : public SJxOptionRow<tagSJxMcrDab_v15> {
public:
    SJxMcrDab_v15();
    ~SJxMcrDab_v15() override;

    ZRL_MCRDAB_V15_COLUMNS(ZRL_COLUMN_DECLARE)

    static const zrl::db::TableDef& Table();
};

struct tagSJxMcrJtb_v15 {
    ZRL_MCRJTB_V15_COLUMNS(ZRL_COLUMN_MEMBER)
};

class ZRL_EXPORT SJxMcrJtb_v15 : public SJxOptionRow<tagSJxMcrJtb_v15> {
public:
    SJxMcrJtb_v15();
    ~SJxMcrJtb_v15() override;

    ZRL_MCRJTB_V15_COLUMNS(ZRL_COLUMN_DECLARE)

    static const zrl::db::TableDef& Table();
};
