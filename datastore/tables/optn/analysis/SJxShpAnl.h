// SJxShpAnl: the one row of TB_SHPANL (options database), the settings of the shape analysis (tolerances,
// forming recognition conditions, chamfers, bend permit) and the colours with which the shape-analysis
// command shows what it recognised. Colours are colour references (red in bits 0 to 7).
#pragma once

#include "datastore/core/SJxOptionRow.h"
#include "datastore/core/TableColumns.h"

// Columns 1 to 28, the same in every layout of the table, and the later columns one by one, from which the
// older layouts (SJxShpAnlOld.h) take theirs.
#define ZRL_SHPANL_COMMON_COLUMNS(X)                                                                                   \
    X(Permit, YesNo, "Permit", 0, Plain)                                                                               \
    X(PermitVal, Double, "PermitVal", 0, Plain)                                                                        \
    X(FrontColor, Int32, "FrontColor", 0, Plain)                                                                       \
    X(BackColor, Int32, "BackColor", 0, Plain)                                                                         \
    X(ThickColor, Int32, "ThickColor", 0, Plain)                                                                       \
    X(UnrecColor, Int32, "UnrecColor", 0, Plain)                                                                       \
    X(RecFormColor, Int32, "RecFormColor", 0, Plain)                                                                   \
    X(SmllibStdfetColor, Int32, "SmllibStdfetColor", 0, Plain)                                                         \
    X(ManualSelectedColor, Int32, "ManualSelectedColor", 0, Plain)                                                     \
    X(UnrecFormColor, Int32, "UnrecFormColor", 0, Plain)                                                               \
    X(ManualSelectedEchoWidth, Int32, "ManualSelectedEchoWidth", 0, Plain)                                             \
    X(NonPointSymmetry, YesNo, "NonPointSymmetry", 0, Plain)                                                           \
    X(TriangleSize, Double, "TriangleSize", 0, Plain)                                                                  \
    X(CheckModelFaceColor, Int32, "CheckModelFaceColor", 0, Plain)                                                     \
    X(AutoChamfer, YesNo, "AutoChamfer", 0, Plain)                                                                     \
    X(ChamferColor, Int32, "ChamferColor", 0, Plain)                                                                   \
    X(UseSymbolLineInfo, YesNo, "UseSymbolLineInfo", 0, Plain)                                                         \
    X(SpecifyBendPermit, YesNo, "SpecifyBendPermit", 0, Plain)                                                         \
    X(BendPermitValue, Double, "BendPermitValue", 0, Plain)                                                            \
    X(PressFormDepth, Double, "PressFormDepth", 0, Plain)                                                              \
    X(PressFormDiameter, Double, "PressFormDiameter", 0, Plain)                                                        \
    X(SeparateMaxDiameter, Double, "SeparateMaxDiameter", 0, Plain)                                                    \
    X(RecFormHeight, Double, "RecFormHeight", 0, Plain)                                                                \
    X(RecFormSize, Double, "RecFormSize", 0, Plain)                                                                    \
    X(FormAutoAnalyze, YesNo, "FormAutoAnalyze", 0, Plain)                                                             \
    X(AnlDecimalPlaces, Int16, "AnlDecimalPlaces", 0, Plain)                                                           \
    X(SameSurfaceForm, YesNo, "SameSurfaceForm", 0, Plain)                                                             \
    X(HoleColor, Int32, "HoleColor", 0, Plain)
#define ZRL_SHPANL_DEL_RESERVED_COLUMN(X) X(DelReservedColor, Int32, "DelReservedColor", 0, Plain)
#define ZRL_SHPANL_AUTO_DEVIDE_COLUMN(X) X(AutoDevide, YesNo, "AutoDevide", 0, Plain)
#define ZRL_SHPANL_PROCESS_SUPPRESS_COLUMN(X) X(ProcessSuppress, YesNo, "ProcessSuppress", 0, Plain)
#define ZRL_SHPANL_CROSS_SECTION_COLUMN(X) X(CrossSectionPress, YesNo, "CrossSectionPress", 0, Plain)
#define ZRL_SHPANL_BY_COLOR_COLUMNS(X)                                                                                 \
    X(AnalyzeFormByColor, YesNo, "AnalyzeFormByColor", 0, Plain)                                                       \
    X(AnalyzeFormColor, Int32, "AnalyzeFormColor", 0, Plain)
#define ZRL_SHPANL_COLUMNS(X)                                                                                          \
    ZRL_SHPANL_COMMON_COLUMNS(X)                                                                                       \
    ZRL_SHPANL_DEL_RESERVED_COLUMN(X)                                                                                  \
    ZRL_SHPANL_AUTO_DEVIDE_COLUMN(X)                                                                                   \
    ZRL_SHPANL_PROCESS_SUPPRESS_COLUMN(X)                                                                              \
    ZRL_SHPANL_CROSS_SECTION_COLUMN(X)                                                                                 \
    ZRL_SHPANL_BY_COLOR_COLUMNS(X)

struct tagSJxShpAnl {
    ZRL_SHPANL_COLUMNS(ZRL_COLUMN_MEMBER)
};

class ZRL_EXPORT SJxShpAnl : public SJxOptionRow<tagSJxShpAnl> {
public:
    SJxShpAnl();
    ~SJxShpAnl() override;

    ZRL_SHPANL_COLUMNS(ZRL_COLUMN_DECLARE)

    static const zrl::db::TableDef& Table();
};
