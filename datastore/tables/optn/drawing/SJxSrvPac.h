// SJxSrvPac: the one row of TB_SRVPAC (options database): the hole-dimension options (hole dimensions,
// absolute coordinates, base position, horizontal dimension) and the CSV output switch with its folder.
#pragma once

#include "datastore/core/SJxOptionRow.h"
#include "datastore/core/TableColumns.h"

#define ZRL_SRVPAC_COLUMNS(X)                                                                                          \
    X(HoleDimension, YesNo, "ATDhole_dimension", 0, Plain)                                                             \
    X(HoleAbsCoord, YesNo, "ATDhole_abs_coord", 0, Plain)                                                              \
    X(HoleBasePosition, Int16, "ATDhole_base_position", 0, Plain)                                                      \
    X(HoleHorizontalDim, Int16, "ATDhole_horizontal_dim", 0, Plain)                                                    \
    X(OutputCsv, YesNo, "BTOoutput_csv", 0, Plain)                                                                     \
    X(CsvFolder, Text, "BTOcsv_folder", 511, Plain)

struct tagSJxSrvPac {
    ZRL_SRVPAC_COLUMNS(ZRL_COLUMN_MEMBER)
};

class ZRL_EXPORT SJxSrvPac : public SJxOptionRow<tagSJxSrvPac> {
public:
    SJxSrvPac();
    ~SJxSrvPac() override;

    // Appends a row of the record's values; the caller commits.
    LONG32 AddRecord(const tagSJxSrvPac& record);

    ZRL_SRVPAC_COLUMNS(ZRL_COLUMN_DECLARE)

    static const zrl::db::TableDef& Table();
};
