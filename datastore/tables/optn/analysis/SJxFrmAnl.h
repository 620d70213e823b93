// SJxFrmAnl: the one row of TB_FRMANL (options database), the settings of the automatic recognition of
// five kinds of forming: burring (`Bur`), half shear (`Hsh`), countersink (`Dsh`) and two kinds of tapping
// (`Tap1`, `Tap2`). Each block holds its switch, the form and call names given to a recognised forming, the
// tool address, the short labels of the measured dimensions (four characters at most) and a comment.
#pragma once

#include "datastore/core/SJxOptionRow.h"
#include "datastore/core/TableColumns.h"

#define ZRL_FRMANL_COLUMNS(X)                                                                                          \
    X(BurAnalyze, YesNo, "BurAnalyze", 0, Plain)                                                                       \
    X(BurFormName, Text, "BurFormName", 143, Plain)                                                                    \
    X(BurCallName, Text, "BurCallName", 143, Plain)                                                                    \
    X(BurAddress, Text, "BurAddress", 21, Plain)                                                                       \
    X(BurHoleDiameter, Text, "BurHoleDiameter", 5, Plain)                                                              \
    X(BurExtDiameter, Text, "BurExtDiameter", 5, Plain)                                                                \
    X(BurHeight, Text, "BurHeight", 5, Plain)                                                                          \
    X(BurComment, Text, "BurComment", 257, Plain)                                                                      \
    X(HshAnalyze, YesNo, "HshAnalyze", 0, Plain)                                                                       \
    X(HshFormName, Text, "HshFormName", 143, Plain)                                                                    \
    X(HshCallName, Text, "HshCallName", 143, Plain)                                                                    \
    X(HshAddress, Text, "HshAddress", 21, Plain)                                                                       \
    X(HshExtDiameter, Text, "HshExtDiameter", 5, Plain)                                                                \
    X(HshHeight, Text, "HshHeight", 5, Plain)                                                                          \
    X(HshComment, Text, "HshComment", 257, Plain)                                                                      \
    X(DshAnalyze, YesNo, "DshAnalyze", 0, Plain)                                                                       \
    X(DshFormName, Text, "DshFormName", 143, Plain)                                                                    \
    X(DshCallName, Text, "DshCallName", 143, Plain)                                                                    \
    X(DshAddress, Text, "DshAddress", 21, Plain)                                                                       \
    X(DshHoleDiameter, Text, "DshHoleDiameter", 5, Plain)                                                              \
    X(DshDepth, Text, "DshDepth", 5, Plain)                                                                            \
    X(DshComment, Text, "DshComment", 257, Plain)                                                                      \
    X(Tap1Analyze, YesNo, "Tap1Analyze", 0, Plain)                                                                     \
    X(Tap1FormName, Text, "Tap1FormName", 143, Plain)                                                                  \
    X(Tap1CallName, Text, "Tap1CallName", 143, Plain)                                                                  \
    X(Tap1Address, Text, "Tap1Address", 21, Plain)                                                                     \
    X(Tap1Diameter, Text, "Tap1Diameter", 5, Plain)                                                                    \
    X(Tap1ExtDiameter, Text, "Tap1ExtDiameter", 5, Plain)                                                              \
    X(Tap1Comment, Text, "Tap1Comment", 257, Plain)                                                                    \
    X(Tap2Analyze, YesNo, "Tap2Analyze", 0, Plain)                                                                     \
    X(Tap2FormName, Text, "Tap2FormName", 143, Plain)                                                                  \
    X(Tap2CallName, Text, "Tap2CallName", 143, Plain)                                                                  \
    X(Tap2Address, Text, "Tap2Address", 21, Plain)                                                                     \
    X(Tap2Diameter, Text, "Tap2Diameter", 5, Plain)                                                                    \
    X(Tap2ExtDiameter, Text, "Tap2ExtDiameter", 5, Plain)                                                              \
    X(Tap2Comment, Text, "Tap2Comment", 257, Plain)

struct tagSJxFrmAnl {
    ZRL_FRMANL_COLUMNS(ZRL_COLUMN_MEMBER)
};

class ZRL_EXPORT SJxFrmAnl : public SJxOptionRow<tagSJxFrmAnl> {
public:
    SJxFrmAnl();
    ~SJxFrmAnl() override;

    ZRL_FRMANL_COLUMNS(ZRL_COLUMN_DECLARE)

    static const zrl::db::TableDef& Table();
};
