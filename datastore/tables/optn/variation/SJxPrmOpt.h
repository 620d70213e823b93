// SJxPrmOpt: the one row of TB_PRMOPT (options database), the target-folder history of the parametric
// variation: entry 0 is the current target folder, entries 0 to 9 the history list handed out by index.
#pragma once

#include "datastore/core/SJxOptionRow.h"
#include "datastore/core/TableColumns.h"

#define ZRL_PRMOPT_COLUMNS(X)                                                                                          \
    X(TargetFolder0, Text, "PROtarget_folder0", 511, Plain)                                                            \
    X(TargetFolder1, Text, "PROtarget_folder1", 511, Plain)                                                            \
    X(TargetFolder2, Text, "PROtarget_folder2", 511, Plain)                                                            \
    X(TargetFolder3, Text, "PROtarget_folder3", 511, Plain)                                                            \
    X(TargetFolder4, Text, "PROtarget_folder4", 511, Plain)                                                            \
    X(TargetFolder5, Text, "PROtarget_folder5", 511, Plain)                                                            \
    X(TargetFolder6, Text, "PROtarget_folder6", 511, Plain)                                                            \
    X(TargetFolder7, Text, "PROtarget_folder7", 511, Plain)                                                            \
    X(TargetFolder8, Text, "PROtarget_folder8", 511, Plain)                                                            \
    X(TargetFolder9, Text, "PROtarget_folder9", 511, Plain)

struct tagSJxPrmOpt {
    ZRL_PRMOPT_COLUMNS(ZRL_COLUMN_MEMBER)
};

class ZRL_EXPORT SJxPrmOpt : public SJxOptionRow<tagSJxPrmOpt> {
public:
    SJxPrmOpt();
    ~SJxPrmOpt() override;

    // Appends a row of the record's values; the caller commits.
    LONG32 AddRecord(const tagSJxPrmOpt& record);

    ZRL_PRMOPT_COLUMNS(ZRL_COLUMN_DECLARE)

    static const zrl::db::TableDef& Table();
};
