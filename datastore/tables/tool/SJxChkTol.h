// SJxChkTol: TB_CHKTOL (tool database), the check tools. A row is one check tool: a 16-bit identifier, a type
// text, a name and three address texts that the system keeps and hands back unchanged. Rows come in
// identifier order; the forming-type page lists them and the flat C interface reaches them as kind 24.
#pragma once

#include "datastore/core/SJxDbBase.h"
#include "platform/base/Types.h"

struct tagSJxChkTol {
    std::int16_t Id;       // CTLid
    WCHAR Type[25];        // CTLtype
    WCHAR Name[129];       // CTLname
    WCHAR Address[21];     // CTLaddress
    WCHAR ChkAddress[21];  // CTLchk_address
    WCHAR AngAddress[21];  // CTLang_address
    LONG32 SearchId;
    LONG32 SearchType;
    LONG32 SearchName;
    LONG32 SearchAddress;
    LONG32 SearchChkAddress;
    LONG32 SearchAngAddress;
};

class ZRL_EXPORT SJxChkTol : public SJxDbBase {
public:
    SJxChkTol();
    // Opens at once: `Open(*criteria)` when given, else `Open()`; the result goes to `result`.
    SJxChkTol(LONG32& result, const tagSJxChkTol* criteria);
    ~SJxChkTol() override;

    // Every row, or the rows of the raised flags (in field order), ordered by identifier.
    LONG32 Open();
    LONG32 Open(const tagSJxChkTol& criteria);
    LONG32 SerchRecord();
    LONG32 SerchRecord(const tagSJxChkTol& criteria);

    LONG32 GetRecord(tagSJxChkTol& record) const;
    // Appends a row of the record's six values; the caller commits.
    LONG32 AddRecord(const tagSJxChkTol& record);
    // The six editors in field order; 1, or 0 when one of them failed.
    LONG32 EditRecord(const tagSJxChkTol& record);

    LONG32 GetId(std::int16_t& value) const;
    LONG32 GetType(zrl::WStr& value) const;
    LONG32 GetName(zrl::WStr& value) const;
    LONG32 GetAddress(zrl::WStr& value) const;
    LONG32 GetChkAddress(zrl::WStr& value) const;
    LONG32 GetAngAddress(zrl::WStr& value) const;
    LONG32 EditId(const std::int16_t& value);
    LONG32 EditType(const zrl::WStr& value);
    LONG32 EditName(const zrl::WStr& value);
    LONG32 EditAddress(const zrl::WStr& value);
    LONG32 EditChkAddress(const zrl::WStr& value);
    LONG32 EditAngAddress(const zrl::WStr& value);

    static const zrl::db::TableDef& Table();
};
