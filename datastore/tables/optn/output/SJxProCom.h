// SJxProCom: the one row of TB_PROCOM (options database), the options of the product composition output:
// the product for the Marlo product management, the hierarchy choices (the units digit for the product
// management, 0 multiple or 1 single; 10 added when the part component file is written in a single
// hierarchy), the data for estimation, the VVbx flag, the part component file with its folder, and whether
// parts whose sheet-metal attributes were never defined are left out. The layout of version 11 (without the
// last column) is SJxProCom_v11.
#pragma once

#include "datastore/core/SJxOptionRow.h"
#include "datastore/core/TableColumns.h"

#define ZRL_PROCOM_COLUMNS_V11(X)                                                                                      \
    X(Marlo, YesNo, "Marlo", 0, Plain)                                                                                 \
    X(Hierarchy, Int16, "Hierarchy", 0, Plain)                                                                         \
    X(Estimation, YesNo, "Estimation", 0, Plain)                                                                       \
    X(VVbx, YesNo, "VVbx", 0, Plain)                                                                                   \
    X(PartComponent, YesNo, "PartComponent", 0, Plain)                                                                 \
    X(PartCompFolder, Text, "PartCompFolder", 511, Plain)

#define ZRL_PROCOM_COLUMNS(X)                                                                                          \
    ZRL_PROCOM_COLUMNS_V11(X)                                                                                          \
    X(OutputDefSmOnly, YesNo, "OutputDefSmOnly", 0, Plain)

struct tagSJxProCom {
    ZRL_PROCOM_COLUMNS(ZRL_COLUMN_MEMBER)
};

class ZRL_EXPORT SJxProCom : public SJxOptionRow<tagSJxProCom> {
public:
    SJxProCom();
    ~SJxProCom() override;

    // Appends a row of the record's values; the caller commits.
    LONG32 AddRecord(const tagSJxProCom& record);

    ZRL_PROCOM_COLUMNS(ZRL_COLUMN_DECLARE)

    static const zrl::db::TableDef& Table();
};

struct tagSJxProCom_v11 {
    ZRL_PROCOM_COLUMNS_V11(ZRL_COLUMN_MEMBER)
};

// The layout of version 11, for the database migrator: the first six columns.
class ZRL_EXPORT SJxProCom_v11 : public SJxOptionRow<tagSJxProCom_v11> {
public:
    SJxProCom_v11();
    ~SJxProCom_v11() override;

    ZRL_PROCOM_COLUMNS_V11(ZRL_COLUMN_DECLARE)

    static const zrl::db::TableDef& Table();
};
