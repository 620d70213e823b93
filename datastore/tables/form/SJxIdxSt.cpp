#include "datastore/tables/form/SJxIdxSt.h"

#include "datastore/core/RecordText.h"
#include "datastore/core/RecordTextCut.h"

using zrl::WStr;
using zrl::db::Query;

SJxIdxSt::SJxIdxSt() = default;

SJxIdxSt::SJxIdxSt(LONG32& result, const tagSJxIdxSt* criteria) {
    result = criteria ? Open(*criteria) : Open();
}

SJxIdxSt::~SJxIdxSt() = default;

Query SJxIdxSt::Select(const tagSJxIdxSt* c) const {
    Query q = Query::SelectAll("TB_IDXST");
    if (c) {
        if (c->SearchManageName)
            q.equals("IDSinmk", zrl::db::TextOf(c->ManageName));
        if (c->SearchStampType)
            q.equals("IDStypx", static_cast<std::int64_t>(c->StampType));
        if (c->SearchRangeSize)
            q.equals("IDSrszx", static_cast<std::int64_t>(c->RangeSize));
        if (c->SearchStampString)
            q.equals("IDSchax", zrl::db::TextOf(c->StampString));
        if (c->SearchComment)
            q.equals("IDScmtx", zrl::db::TextOf(c->Comment));
    }
    q.orderBy(" ORDER BY IDSinmk ASC");
    return q;
}

LONG32 SJxIdxSt::Open() {
    return OpenPartDb(Select(nullptr));
}
LONG32 SJxIdxSt::Open(const tagSJxIdxSt& criteria) {
    return OpenPartDb(Select(&criteria));
}
LONG32 SJxIdxSt::SerchRecord() {
    return OpenPartDb(Select(nullptr));
}
LONG32 SJxIdxSt::SerchRecord(const tagSJxIdxSt& criteria) {
    return OpenPartDb(Select(&criteria));
}

LONG32 SJxIdxSt::GetRecord(tagSJxIdxSt& r) const {
    const zrl::db::PartDbRecordset& rows = Rows();
    zrl::db::CopyTextCut(r.ManageName, rows.GetText("IDSinmk"));
    r.StampType = static_cast<std::int16_t>(rows.GetLong("IDStypx"));
    r.RangeSize = static_cast<std::int16_t>(rows.GetLong("IDSrszx"));
    zrl::db::CopyTextCut(r.StampString, rows.GetText("IDSchax"));
    r.LocationNum = 0;
    r.RSize = 0.0;
    zrl::db::CopyTextCut(r.Comment, rows.GetText("IDScmtx"));
    return 1;
}

LONG32 SJxIdxSt::GetManageName(WStr& value) const {
    value = Rows().GetText("IDSinmk");
    return 1;
}
LONG32 SJxIdxSt::GetStampString(WStr& value) const {
    value = Rows().GetText("IDSchax");
    return 1;
}
LONG32 SJxIdxSt::GetComment(WStr& value) const {
    value = Rows().GetText("IDScmtx");
    return 1;
}
LONG32 SJxIdxSt::GetStampType(std::int16_t& value) const {
    value = static_cast<std::int16_t>(Rows().GetLong("IDStypx"));
    return 1;
}
LONG32 SJxIdxSt::GetRangeSize(std::int16_t& value) const {
    value = static_cast<std::int16_t>(Rows().GetLong("IDSrszx"));
    return 1;
}
LONG32 SJxIdxSt::GetLocationNum(std::int16_t& value) const {
    value = 0;
    return 1;
}
LONG32 SJxIdxSt::GetRSize(double& value) const {
    value = 0.0;
    return 1;
}

LONG32 SJxIdxSt::AddRecord(const tagSJxIdxSt&) {
    return RefuseWrite();
}
LONG32 SJxIdxSt::EditRecord(const tagSJxIdxSt&) {
    return RefuseWrite();
}
