// SJxStsDrw: the one row of TB_STSDRW (options database), the drawings of the steel analysis output: the
// drawing template (the default one in a sheet size, or a named one), the margins, the dimension offset and
// pitch (lengths in metres), and whether an eDrawings file is written too.
#pragma once

#include "datastore/core/SJxOptionRow.h"
#include "datastore/core/TableColumns.h"

#define ZRL_STSDRW_COLUMNS(X)                                                                                          \
    X(UseDefaultTemplate, YesNo, "STDuse_default_template", 0, Plain)                                                  \
    X(TemplateName, Text, "STDtemplate_name", 511, Plain)                                                              \
    X(SheetSize, Int16, "STDsheet_size", 0, Plain)                                                                     \
    X(MarginTop, Double, "STDmargin_top", 0, Plain)                                                                    \
    X(MarginBottom, Double, "STDmargin_bottom", 0, Plain)                                                              \
    X(MarginLeft, Double, "STDmargin_left", 0, Plain)                                                                  \
    X(MarginRight, Double, "STDmargin_right", 0, Plain)                                                                \
    X(MarginCenter, Double, "STDmargin_center", 0, Plain)                                                              \
    X(MarginNewLine, Double, "STDmargin_new_line", 0, Plain)                                                           \
    X(DimensionOffset, Double, "STDdimension_offset", 0, Plain)                                                        \
    X(DimensionPitch, Double, "STDdimension_pitch", 0, Plain)                                                          \
    X(CreateEdrawings, YesNo, "STDcreate_edrawings", 0, Plain)

struct tagSJxStsDrw {
    ZRL_STSDRW_COLUMNS(ZRL_COLUMN_MEMBER)
};

class ZRL_EXPORT SJxStsDrw : public SJxOptionRow<tagSJxStsDrw> {
public:
    SJxStsDrw();
    ~SJxStsDrw() override;

    ZRL_STSDRW_COLUMNS(ZRL_COLUMN_DECLARE)

    static const zrl::db::TableDef& Table();
};
