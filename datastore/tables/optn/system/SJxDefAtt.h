// SJxDefAtt: the one row of TB_DEFATT (options database), the defaults of the attribute definition
// commands: base painting and colour, feature colour, the custom property, the thickness switches and the
// behaviour on a change of the host configuration.
#pragma once

#include "datastore/core/SJxOptionRow.h"
#include "datastore/core/TableColumns.h"

// Columns 1 to 6 and the multiple-point switch, which the older layouts have too (SJxDefAttOld.h).
#define ZRL_DEFATT_LEADING_COLUMNS(X)                                                                                  \
    X(PaintBaseColor, YesNo, "DFApaint_base_color", 0, Plain)                                                          \
    X(BaseColor, Int32, "DFAbase_color", 0, Plain)                                                                     \
    X(FeatureColor, Int32, "DFAfeature_color", 0, Plain)                                                               \
    X(AddCustomProperty, YesNo, "DFAadd_custom_property", 0, Plain)                                                    \
    X(CustomPropertyName, Text, "DFAcustom_property_name", 101, Plain)                                                 \
    X(SpecifyMaterialThickness, YesNo, "DFAspecify_material_thickness", 0, Plain)
#define ZRL_DEFATT_MEASURE_COLUMN(X) X(MeasureMultiplePoints, YesNo, "DFAmeasure_multiple_points", 0, Plain)
#define ZRL_DEFATT_COLUMNS(X)                                                                                          \
    ZRL_DEFATT_LEADING_COLUMNS(X)                                                                                      \
    ZRL_DEFATT_MEASURE_COLUMN(X)                                                                                       \
    X(ChangeConfigBehavior, Int16, "DFAchange_config_behavior", 0, Plain)

struct tagSJxDefAtt {
    ZRL_DEFATT_COLUMNS(ZRL_COLUMN_MEMBER)
};

class ZRL_EXPORT SJxDefAtt : public SJxOptionRow<tagSJxDefAtt> {
public:
    SJxDefAtt();
    ~SJxDefAtt() override;

    ZRL_DEFATT_COLUMNS(ZRL_COLUMN_DECLARE)

    static const zrl::db::TableDef& Table();
};
