// SJxUseStf: TB_USESTF (forming-tool database), the groups of the standard features. The reference group is
// shared by everyone who uses the database: it is the row whose Yes/No column USFref_group is set.
#pragma once

#include "datastore/tables/form/SJxUseTable.h"

struct tagSJxUseStf {
    WCHAR GrpName[129];
    int RefGroup;
};

class ZRL_EXPORT SJxUseStf : public SJxUseTable {
public:
    SJxUseStf();
    ~SJxUseStf() override;

    // All rows ordered by name.
    LONG32 Open();
    // The rows whose reference flag is set (`ref` not 0) or clear; no order.
    LONG32 Open(const int& ref);

    LONG32 GetGrpName(zrl::WStr& value) const;
    LONG32 EditGrpName(const zrl::WStr& value);
    LONG32 GetRecord(tagSJxUseStf& record) const;
    // Appends a row (the flag stored as -1 or 0); the caller commits.
    LONG32 AddRecord(const tagSJxUseStf& record);
    LONG32 EditRecord(const tagSJxUseStf& record);

    LONG32 GetRefGroup(int& value) const;
    // Sets or clears the flag of the current row only; clearing the previous reference is the caller's task.
    LONG32 EditRefGroup(const int& flag);
    // The name of the first flagged row the database delivers: 1, or 0 (`name` untouched) when none is or
    // the file cannot be read.
    LONG32 GetRefGroupName(zrl::WStr& name) const;
    LONG32 IsExistGrpName(const zrl::WStr& name) const;

    static const zrl::db::TableDef& Table();
};
