// SJxStsOut: the one row of TB_STSOUT (options database), where the steel analysis output goes: a folder per
// part, the part's own folder or the output folder, absolute dimensions, views of the faces with holes only,
// the Hx file of the NC-program maker and its O number.
#pragma once

#include "datastore/core/SJxOptionRow.h"
#include "datastore/core/TableColumns.h"

#define ZRL_STSOUT_COLUMNS(X)                                                                                          \
    X(CreateSubFolder, YesNo, "STOcreate_sub_folder", 0, Plain)                                                        \
    X(SameFolder, YesNo, "STOsame_folder", 0, Plain)                                                                   \
    X(OutputFolder, Text, "STOoutput_folder", 511, Plain)                                                              \
    X(AbsoluteDimension, YesNo, "STOabsolute_dimension", 0, Plain)                                                     \
    X(OutputHoleFace, YesNo, "STOoutput_hole_face", 0, Plain)                                                          \
    X(HxOut, YesNo, "STOhx_out", 0, Plain)                                                                             \
    X(ONumber, Int16, "STOo_number", 0, Plain)

struct tagSJxStsOut {
    ZRL_STSOUT_COLUMNS(ZRL_COLUMN_MEMBER)
};

class ZRL_EXPORT SJxStsOut : public SJxOptionRow<tagSJxStsOut> {
public:
    SJxStsOut();
    ~SJxStsOut() override;

    ZRL_STSOUT_COLUMNS(ZRL_COLUMN_DECLARE)

    static const zrl::db::TableDef& Table();
};
