// SJxStsSys: the one row of TB_STSSYS (options database), the system settings of the steel analysis output:
// angle unit, decimal places, debug mode, drawing sheet size (metres), the number of output views and of
// grouping keys, HTML output, a menu switch and a threshold.
#pragma once

#include "datastore/core/SJxOptionRow.h"
#include "datastore/core/TableColumns.h"

#define ZRL_STSSYS_COLUMNS(X)                                                                                          \
    X(AngleUnit, Int16, "STSangle_unit", 0, Plain)                                                                     \
    X(DecimalPlaces, Int16, "STSdecimal_places", 0, Plain)                                                             \
    X(AngularDecimalPlaces, Int16, "STSangular_decimal_places", 0, Plain)                                              \
    X(DebugMode, Int16, "STSdebug_mode", 0, Plain)                                                                     \
    X(DrawingSheetSizeW, Double, "STSdrawing_sheet_size_w", 0, Plain)                                                  \
    X(DrawingSheetSizeH, Double, "STSdrawing_sheet_size_h", 0, Plain)                                                  \
    X(OutputViews, Int16, "STSoutput_views", 0, Plain)                                                                 \
    X(OutputGroupKeys, Int16, "STSoutput_group_keys", 0, Plain)                                                        \
    X(OutputHtml, YesNo, "STSoutput_html", 0, Plain)                                                                   \
    X(Menu1, YesNo, "STSmenu1", 0, Plain)                                                                              \
    X(Threshold, Double, "STSthreshold", 0, Plain)

struct tagSJxStsSys {
    ZRL_STSSYS_COLUMNS(ZRL_COLUMN_MEMBER)
};

class ZRL_EXPORT SJxStsSys : public SJxOptionRow<tagSJxStsSys> {
public:
    SJxStsSys();
    ~SJxStsSys() override;

    ZRL_STSSYS_COLUMNS(ZRL_COLUMN_DECLARE)

    static const zrl::db::TableDef& Table();
};
