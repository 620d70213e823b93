// SJxUseLrn: TB_USELRN (forming-tool database), the groups of the learned and standard forming tools (analysis). The
// reference group is kept per user, as the learning group of TB_PARAM: a row's `RefAnalyze` is 1 when its name is that
// group (as loaded by the last `Open`), and the flag column USLref_analyze is read by no operation (new rows store 0 in
// it).
#pragma once

#include "datastore/tables/form/SJxUseTable.h"

struct tagSJxUseLrn {
    WCHAR DsnName[129];
    int RefAnalyze;
};

class ZRL_EXPORT SJxUseLrn : public SJxUseRefTable {
public:
    SJxUseLrn();
    ~SJxUseLrn() override;

    LONG32 GetDsnName(zrl::WStr& value) const;
    LONG32 EditDsnName(const zrl::WStr& value);
    // The name and whether it is the reference group; 1.
    LONG32 GetRecord(tagSJxUseLrn& record) const;
    // Appends a row of the name (the flag column 0); the caller commits.
    LONG32 AddRecord(const tagSJxUseLrn& record);
    // `EditDsnName`, then `EditRefAnalyze`; 1, or 0 when one failed.
    LONG32 EditRecord(const tagSJxUseLrn& record);

    LONG32 GetRefAnalyze(int& value) const;
    LONG32 EditRefAnalyze(const int& flag);
    LONG32 GetRefAnalyzeName(zrl::WStr& name) const;
    LONG32 IsExistDsnName(const zrl::WStr& name) const;

    static const zrl::db::TableDef& Table();
};
