// SJxRawTrn: TB_RAWTRN (material database), the translation of raw-material names: a source name, as found
// in a model or an outside file, and the raw name of the master that stands for it.
#pragma once

#include "datastore/core/SJxDbBase.h"
#include "platform/base/Types.h"

struct tagSJxRawTrn {
    WCHAR RawNameSrc[61];
    WCHAR RawNameDst[61];
    LONG32 SearchRawNameSrc;
    LONG32 SearchRawNameDst;
};

class ZRL_EXPORT SJxRawTrn : public SJxDbBase {
public:
    SJxRawTrn();
    // Opens at once: `Open(*criteria)` when given, else `Open()`; the result goes to `result`.
    SJxRawTrn(LONG32& result, const tagSJxRawTrn* criteria);
    ~SJxRawTrn() override;

    // Every row, or the rows of the raised flags, ordered by source name.
    LONG32 Open();
    LONG32 Open(const tagSJxRawTrn& criteria);
    LONG32 SerchRecord();
    LONG32 SerchRecord(const tagSJxRawTrn& criteria);

    LONG32 GetRecord(tagSJxRawTrn& record) const;
    LONG32 AddRecord(const tagSJxRawTrn& record);
    LONG32 EditRecord(const tagSJxRawTrn& record);
    LONG32 GetRawNameSrc(zrl::WStr& value) const;
    LONG32 GetRawNameDst(zrl::WStr& value) const;
    LONG32 EditRawNameSrc(const zrl::WStr& value);
    LONG32 EditRawNameDst(const zrl::WStr& value);

    // 1 when a row of that source (destination) name exists in this object's database file, else 0 (also
    // when the file cannot be read); this object is not touched.
    LONG32 IsExistRawName(const zrl::WStr& name) const;
    LONG32 IsExistRawNameDst(const zrl::WStr& name) const;

    static const zrl::db::TableDef& Table();
};
