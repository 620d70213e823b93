// SJxDimRes: the one row of TB_DIMRES (check-rule database), the symbols (one or two characters) that the
// check settings pages show beside their limit fields and that the design-rule check loads with its
// parameters: one per checked dimension. The row is delivered with the database; no row is ever added.
#pragma once

#include "datastore/core/SJxOptionRow.h"
#include "datastore/core/TableColumns.h"

#define ZRL_DIMRES_COLUMNS(X)                                                                                          \
    X(Thickness, Text, "Thickness", 3, Plain)                                                                          \
    X(IR, Text, "IR", 3, Plain)                                                                                        \
    X(B2ELen, Text, "B2ELen", 3, Plain)                                                                                \
    X(X2ELen, Text, "X2ELen", 3, Plain)                                                                                \
    X(E2ELen, Text, "E2ELen", 3, Plain)                                                                                \
    X(L2ELen, Text, "L2ELen", 3, Plain)                                                                                \
    X(OvalWidth, Text, "OvalWidth", 3, Plain)                                                                          \
    X(FlangeInnerLen, Text, "FlangeInnerLen", 3, Plain)                                                                \
    X(FlangeOuterLen, Text, "FlangeOuterLen", 3, Plain)                                                                \
    X(CircularHoleSize, Text, "CircularHoleSize", 3, Plain)                                                            \
    X(UncircularHoleSize, Text, "UncircularHoleSize", 3, Plain)                                                        \
    X(FormHeight, Text, "FormHeight", 3, Plain)                                                                        \
    X(FormDiameter, Text, "FormDiameter", 3, Plain)                                                                    \
    X(SlitWidth, Text, "SlitWidth", 3, Plain)                                                                          \
    X(SlitLength, Text, "SlitLength", 3, Plain)                                                                        \
    X(B2FLen, Text, "B2FLen", 3, Plain)                                                                                \
    X(X2FLen, Text, "X2FLen", 3, Plain)                                                                                \
    X(FormRatioOfThickness, Text, "FormRatioOfThickness", 3, Plain)                                                    \
    X(FormRatioOfDiameter, Text, "FormRatioOfDiameter", 3, Plain)                                                      \
    X(FormDistance, Text, "FormDistance", 3, Plain)                                                                    \
    X(FormSumOfDiameter, Text, "FormSumOfDiameter", 3, Plain)

struct tagSJxDimRes {
    ZRL_DIMRES_COLUMNS(ZRL_COLUMN_MEMBER)
};

class ZRL_EXPORT SJxDimRes : public SJxOptionRow<tagSJxDimRes> {
public:
    SJxDimRes();
    ~SJxDimRes() override;

    ZRL_DIMRES_COLUMNS(ZRL_COLUMN_DECLARE)

    static const zrl::db::TableDef& Table();
};
