// SJxPrmTrc: the one row of TB_PRMTRC (options database), the settings of the parametric variation
// command: the spreadsheet file, the output folder, the large-assembly mode and whether unfold drawings of
// the varied models are made.
#pragma once

#include "datastore/core/SJxOptionRow.h"
#include "datastore/core/TableColumns.h"

#define ZRL_PRMTRC_COLUMNS(X)                                                                                          \
    X(ExcelFileName, Text, "PMTexcel_file_name", 511, Plain)                                                           \
    X(OutputFolder, Text, "PMToutput_folder", 511, Plain)                                                              \
    X(LargeAssemblyMode, YesNo, "PMTlarge_assembly_mode", 0, Plain)                                                    \
    X(CreateUnfoldDrawing, YesNo, "PMTcreate_unfold_drawing", 0, Plain)

struct tagSJxPrmTrc {
    ZRL_PRMTRC_COLUMNS(ZRL_COLUMN_MEMBER)
};

class ZRL_EXPORT SJxPrmTrc : public SJxOptionRow<tagSJxPrmTrc> {
public:
    SJxPrmTrc();
    ~SJxPrmTrc() override;

    // Appends a row of the record's values; the caller commits.
    LONG32 AddRecord(const tagSJxPrmTrc& record);

    ZRL_PRMTRC_COLUMNS(ZRL_COLUMN_DECLARE)

    static const zrl::db::TableDef& Table();
};
