// SJxUseMnf: TB_USEMNF (forming-tool database), the groups of the manufacturing and unfold data. The reference group is
// kept per user, as the manufacturing group of TB_PARAM: a row's `RefMnft` is 1 when its name is that group (as loaded
// by the last `Open`), and the flag column USMoutput_proc is read by no operation (new rows store 0 in it).
#pragma once

#include "datastore/tables/form/SJxUseTable.h"

struct tagSJxUseMnf {
    WCHAR MnfName[129];
    int RefMnft;
};

class ZRL_EXPORT SJxUseMnf : public SJxUseRefTable {
public:
    SJxUseMnf();
    ~SJxUseMnf() override;

    LONG32 GetMnfName(zrl::WStr& value) const;
    LONG32 EditMnfName(const zrl::WStr& value);
    // The name and whether it is the reference group; 1.
    LONG32 GetRecord(tagSJxUseMnf& record) const;
    // Appends a row of the name (the flag column 0); the caller commits.
    LONG32 AddRecord(const tagSJxUseMnf& record);
    // `EditMnfName`, then `EditRefMnft`; 1, or 0 when one failed.
    LONG32 EditRecord(const tagSJxUseMnf& record);

    LONG32 GetRefMnft(int& value) const;
    LONG32 EditRefMnft(const int& flag);
    LONG32 GetRefMnfName(zrl::WStr& name) const;
    LONG32 IsExistMnfName(const zrl::WStr& name) const;

    static const zrl::db::TableDef& Table();
};
