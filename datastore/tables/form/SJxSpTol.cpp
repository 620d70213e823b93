#include "datastore/tables/form/SJxSpTol.h"

#include "datastore/core/RecordText.h"
#include "datastore/core/RecordTextCut.h"

using zrl::WStr;
using zrl::db::Query;

SJxSpTol::SJxSpTol() = default;

SJxSpTol::SJxSpTol(LONG32& result, const tagSJxSpTol* criteria) {
    result = criteria ? Open(*criteria) : Open();
}

SJxSpTol::~SJxSpTol() = default;

Query SJxSpTol::Select(const tagSJxSpTol* c) const {
    Query q = Query::SelectAll("TB_SPTOL");
    if (c) {
        const auto text = [&q](LONG32 flag, zrl::db::SqlLiteral column, const auto& field) {
            if (flag)
                q.equals(column, zrl::db::TextOf(field));
        };
        const auto number = [&q](LONG32 flag, zrl::db::SqlLiteral column, std::int16_t value) {
            if (flag)
                q.equals(column, static_cast<std::int64_t>(value));
        };
        text(c->SearchManageName, "SPTtnmk", c->ManageName);
        number(c->SearchShapeNum, "SPTshapex", c->ShapeNum);
        number(c->SearchGuideSize, "SPTguideszx", c->GuideSize);
        if (c->SearchWidth)
            AppendRealRange(q, "SPTxsgx", c->Width, c->WidthTo);
        if (c->SearchHeight)
            AppendRealRange(q, "SPTysgx", c->Height, c->HeightTo);
        if (c->SearchProjectionHeight)
            AppendRealRange(q, "SPTprojhtx", c->ProjectionHeight, c->ProjectionHeightTo);
        number(c->SearchMaterialHold, "SPTmatholdx", c->MaterialHold);
        number(c->SearchFormDirec, "SPTseflgx", c->FormDirec);
        number(c->SearchKeyFlag, "SPTkeyflgx", c->KeyFlag);
        text(c->SearchCreateDate, "SPTnewdatemx", c->CreateDate);
        text(c->SearchRenewalDate, "SPTrenewdatemx", c->RenewalDate);
        text(c->SearchComment, "SPTcommentx", c->Comment);
        text(c->Search2dFileName, "SPT2dfilenmx", c->_2dFileName);
        text(c->Search3dFileName, "SPT3dfilenmx", c->_3dFileName);
        text(c->Search2dBmpName, "SPT2dbtfilenmx", c->_2dBmpName);
        text(c->Search3dBmpName, "SPT3dbtfilenmx", c->_3dBmpName);
    }
    q.orderBy(" ORDER BY SPTtnmk ASC");
    return q;
}

LONG32 SJxSpTol::Open() {
    return OpenPartDb(Select(nullptr));
}
LONG32 SJxSpTol::Open(const tagSJxSpTol& criteria) {
    return OpenPartDb(Select(&criteria));
}
LONG32 SJxSpTol::SerchRecord() {
    return OpenPartDb(Select(nullptr));
}
LONG32 SJxSpTol::SerchRecord(const tagSJxSpTol& criteria) {
    return OpenPartDb(Select(&criteria));
}

LONG32 SJxSpTol::GetRecord(tagSJxSpTol& r) const {
    const zrl::db::PartDbRecordset& rows = Rows();
    const auto text = [&rows](auto& field, const char* column) { zrl::db::CopyTextCut(field, rows.GetText(column)); };
    const auto length = [&](const char* column) {
        return zrl::db::PartDbMillimetres(rows.GetDouble(column), Metric());
    };
    text(r.ManageName, "SPTtnmk");
    r.ShapeNum = static_cast<std::int16_t>(rows.GetLong("SPTshapex"));
    r.GuideSize = static_cast<std::int16_t>(rows.GetLong("SPTguideszx"));
    r.Width = length("SPTxsgx");
    r.Height = length("SPTysgx");
    r.ProjectionHeight = length("SPTprojhtx");
    r.MaterialHold = static_cast<std::int16_t>(rows.GetLong("SPTmatholdx"));
    r.FormDirec = static_cast<std::int16_t>(rows.GetLong("SPTseflgx"));
    r.KeyFlag = static_cast<std::int16_t>(rows.GetLong("SPTkeyflgx"));
    text(r.CreateDate, "SPTnewdatemx");
    text(r.RenewalDate, "SPTrenewdatemx");
    text(r.Comment, "SPTcommentx");
    text(r._2dFileName, "SPT2dfilenmx");
    text(r._3dFileName, "SPT3dfilenmx");
    text(r._2dBmpName, "SPT2dbtfilenmx");
    text(r._3dBmpName, "SPT3dbtfilenmx");
    return 1;
}

namespace {
LONG32 Text(const zrl::db::PartDbRecordset& rows, const char* column, WStr& value) {
    value = rows.GetText(column);
    return 1;
}
LONG32 Short(const zrl::db::PartDbRecordset& rows, const char* column, std::int16_t& value) {
    value = static_cast<std::int16_t>(rows.GetLong(column));
    return 1;
}
LONG32 Real(const zrl::db::PartDbRecordset& rows, const char* column, double& value) {
    value = rows.GetDouble(column);
    return 1;
}
} // namespace

LONG32 SJxSpTol::GetManageName(WStr& value) const {
    return Text(Rows(), "SPTtnmk", value);
}
LONG32 SJxSpTol::GetCreateDate(WStr& value) const {
    return Text(Rows(), "SPTnewdatemx", value);
}
LONG32 SJxSpTol::GetRenewalDate(WStr& value) const {
    return Text(Rows(), "SPTrenewdatemx", value);
}
LONG32 SJxSpTol::GetComment(WStr& value) const {
    return Text(Rows(), "SPTcommentx", value);
}
LONG32 SJxSpTol::Get2dFileName(WStr& value) const {
    return Text(Rows(), "SPT2dfilenmx", value);
}
LONG32 SJxSpTol::Get3dFileName(WStr& value) const {
    return Text(Rows(), "SPT3dfilenmx", value);
}
LONG32 SJxSpTol::Get2dBmpName(WStr& value) const {
    return Text(Rows(), "SPT2dbtfilenmx", value);
}
LONG32 SJxSpTol::Get3dBmpName(WStr& value) const {
    return Text(Rows(), "SPT3dbtfilenmx", value);
}
LONG32 SJxSpTol::GetShapeNum(std::int16_t& value) const {
    return Short(Rows(), "SPTshapex", value);
}
LONG32 SJxSpTol::GetGuideSize(std::int16_t& value) const {
    return Short(Rows(), "SPTguideszx", value);
}
LONG32 SJxSpTol::GetMaterialHold(std::int16_t& value) const {
    return Short(Rows(), "SPTmatholdx", value);
}
LONG32 SJxSpTol::GetFormDirec(std::int16_t& value) const {
    return Short(Rows(), "SPTseflgx", value);
}
LONG32 SJxSpTol::GetKeyFlag(std::int16_t& value) const {
    return Short(Rows(), "SPTkeyflgx", value);
}
LONG32 SJxSpTol::GetWidth(double& value) const {
    return Real(Rows(), "SPTxsgx", value);
}
LONG32 SJxSpTol::GetHeight(double& value) const {
    return Real(Rows(), "SPTysgx", value);
}
LONG32 SJxSpTol::GetProjectionHeight(double& value) const {
    return Real(Rows(), "SPTprojhtx", value);
}

LONG32 SJxSpTol::AddRecord(const tagSJxSpTol&) {
    return RefuseWrite();
}
LONG32 SJxSpTol::EditRecord(const tagSJxSpTol&) {
    return RefuseWrite();
}
