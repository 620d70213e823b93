// SJxUseDsn: TB_USEDSN (forming-tool database), the groups of the base-shape forming tools (design). The reference
// group is kept per user, as the design group of TB_PARAM: a row's `RefDesign` is 1 when its name is that group (as
// loaded by the last `Open`), and the flag column USDref_design is read by no operation (new rows store 0 in it).
#pragma once

#include "datastore/tables/form/SJxUseTable.h"

struct tagSJxUseDsn {
    WCHAR DsnName[129];
    int RefDesign;
};

class ZRL_EXPORT SJxUseDsn : public SJxUseRefTable {
public:
    SJxUseDsn();
    ~SJxUseDsn() override;

    LONG32 GetDsnName(zrl::WStr& value) const;
    LONG32 EditDsnName(const zrl::WStr& value);
    // The name and whether it is the reference group; 1.
    LONG32 GetRecord(tagSJxUseDsn& record) const;
    // Appends a row of the name (the flag column 0); the caller commits.
    LONG32 AddRecord(const tagSJxUseDsn& record);
    // `EditDsnName`, then `EditRefDesign`; 1, or 0 when one failed.
    LONG32 EditRecord(const tagSJxUseDsn& record);

    LONG32 GetRefDesign(int& value) const;
    LONG32 EditRefDesign(const int& flag);
    LONG32 GetRefDesignName(zrl::WStr& name) const;
    LONG32 IsExistDsnName(const zrl::WStr& name) const;

    static const zrl::db::TableDef& Table();
};
