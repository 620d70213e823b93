// SJxStsCdt: the one row of TB_STSCDT (options database), the drawing conditions of the conductor unfold:
// the drawing template (the host's default or a named one, with the sheet size), the automatic dimensions of
// part, drawing and holes (absolute coordinates from the left or right), the eDrawings and CSV output. The
// four Vbx columns travel with the row unused.
#pragma once

#include "datastore/core/SJxOptionRow.h"
#include "datastore/core/TableColumns.h"

#define ZRL_STSCDT_COLUMNS(X)                                                                                          \
    X(UseDefaultTemplate, YesNo, "STCuse_default_template", 0, Plain)                                                  \
    X(TemplateName, Text, "STCtemplate_name", 511, Plain)                                                              \
    X(SheetSize, Int16, "STCsheet_size", 0, Plain)                                                                     \
    X(InsertPartDimension, YesNo, "STCinsert_part_dimension", 0, Plain)                                                \
    X(InsertDrawDimension, YesNo, "STCinsert_draw_dimension", 0, Plain)                                                \
    X(InsertHoleDimension, YesNo, "STCinsert_hole_dimension", 0, Plain)                                                \
    X(AbsoluteCoordinate, YesNo, "STCabsolute_coordinate", 0, Plain)                                                   \
    X(BasePosition, Int16, "STCbase_position", 0, Plain)                                                               \
    X(OutputEDrawing, YesNo, "STCoutput_edrawing", 0, Plain)                                                           \
    X(OutputCsv, YesNo, "STCoutput_csv", 0, Plain)                                                                     \
    X(CsvFolder, Text, "STCcsv_folder", 511, Plain)                                                                    \
    X(OutputVbx, YesNo, "STCoutput_vbx", 0, Plain)                                                                     \
    X(VbxFolder, Text, "STCvbx_folder", 101, Plain)                                                                    \
    X(ProductName, Text, "STCproduct_name", 101, Plain)                                                                \
    X(VbxOutputKbf, YesNo, "STCvbx_output_kbf", 0, Plain)

struct tagSJxStsCdt {
    ZRL_STSCDT_COLUMNS(ZRL_COLUMN_MEMBER)
};

class ZRL_EXPORT SJxStsCdt : public SJxOptionRow<tagSJxStsCdt> {
public:
    SJxStsCdt();
    ~SJxStsCdt() override;

    // Appends a row of the record's values; the caller commits.
    LONG32 AddRecord(const tagSJxStsCdt& record);

    ZRL_STSCDT_COLUMNS(ZRL_COLUMN_DECLARE)

    static const zrl::db::TableDef& Table();
};
