// SJxUnfChk: the one row of TB_UNFCHK (options database), the settings of the unfold check of a finished
// unfold drawing: open edges, minute lines and minute arc radii. Each of the last two has a limit as a
// multiple of the sheet thickness and one as a length in millimetres; the check uses the larger.
#pragma once

#include "datastore/core/SJxOptionRow.h"
#include "datastore/core/TableColumns.h"

#define ZRL_UNFCHK_COLUMNS(X)                                                                                          \
    X(OpenEdgeChk, YesNo, "OpenEdgeChk", 0, Plain)                                                                     \
    X(MinuteLineChk, YesNo, "MinuteLineChk", 0, Plain)                                                                 \
    X(MinuteLineTimes, Double, "MinuteLineTimes", 0, Plain)                                                            \
    X(MinuteLineLength, Double, "MinuteLineLength", 0, Plain)                                                          \
    X(MinuteRadiusChk, YesNo, "MinuteRadiusChk", 0, Plain)                                                             \
    X(MinuteRadiusTimes, Double, "MinuteRadiusTimes", 0, Plain)                                                        \
    X(MinuteRadiusLength, Double, "MinuteRadiusLength", 0, Plain)

struct tagSJxUnfChk {
    ZRL_UNFCHK_COLUMNS(ZRL_COLUMN_MEMBER)
};

class ZRL_EXPORT SJxUnfChk : public SJxOptionRow<tagSJxUnfChk> {
public:
    SJxUnfChk();
    ~SJxUnfChk() override;

    ZRL_UNFCHK_COLUMNS(ZRL_COLUMN_DECLARE)

    static const zrl::db::TableDef& Table();
};
