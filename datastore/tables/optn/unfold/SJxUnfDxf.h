// SJxUnfDxf: the one row of TB_UNFDXF (options database), the unfold output settings: output to the part
// database with its folder and an optional Kbf file, output of 3D parts data with its folder, and DXF output
// with its folder, a sub-folder switch and switches for layer names, line colours and line styles. The three
// folders hold up to 510 characters.
#pragma once

#include "datastore/core/SJxOptionRow.h"
#include "datastore/core/TableColumns.h"

#define ZRL_UNFDXF_COLUMNS(X)                                                                                          \
    X(OutputVbx, YesNo, "OutputVbx", 0, Plain)                                                                         \
    X(VbxFolder, Text, "VbxFolder", 511, Plain)                                                                        \
    X(VbxOutputKbf, YesNo, "VbxOutputKbf", 0, Plain)                                                                   \
    X(Output3dParts, YesNo, "Output3dParts", 0, Plain)                                                                 \
    X(Parts3dFolder, Text, "Parts3dFolder", 511, Own)                                                                  \
    X(DxfFolder, Text, "DxfFolder", 511, Plain)                                                                        \
    X(DxfSubFolder, YesNo, "DxfSubFolder", 0, Plain)                                                                   \
    X(LayerName, YesNo, "LayerName", 0, Plain)                                                                         \
    X(LineColor, YesNo, "LineColor", 0, Plain)                                                                         \
    X(LineStyle, YesNo, "LineStyle", 0, Plain)

struct tagSJxUnfDxf {
    ZRL_UNFDXF_COLUMNS(ZRL_COLUMN_MEMBER)
};

class ZRL_EXPORT SJxUnfDxf : public SJxOptionRow<tagSJxUnfDxf> {
public:
    SJxUnfDxf();
    ~SJxUnfDxf() override;

    ZRL_UNFDXF_COLUMNS(ZRL_COLUMN_DECLARE)
    // The folder of the 3D parts data (the record's `Parts3dFolder`).
    LONG32 Get3dPartsFolder(zrl::WStr& value) const;
    LONG32 Edit3dPartsFolder(const zrl::WStr& value);

    static const zrl::db::TableDef& Table();
};
