#include "nox/common/runtime/CNox_ResourceMgr.h"

#include "featurehub/facade/CSmErrLog.h"
#include "platform/text/Format.h"

#include <algorithm>

namespace {

// The engine core's tag on the records it writes.
constexpr std::int32_t kEngineCategory = 0;

emNoxDialogValue DialogValueOf(TagDialogValue answer) {
    switch (answer) {
    case SmDlgValueOk:
        return NoxDlgValueOk;
    case SmDlgValueYes:
        return NoxDlgValueYes;
    case SmDlgValueNo:
        return NoxDlgValueNo;
    default:
        return NoxDlgValueFailed;
    }
}

} // namespace

CNox_ResourceMgr::CNox_ResourceMgr() {
    Init();
}

CNox_ResourceMgr::~CNox_ResourceMgr() = default;

void CNox_ResourceMgr::Init() {
    SetXMLfile(u"NoxResource.xml");
    SetWrnKey(u"IDS_ZJX_DLGTN001");
    SetWrnKey(u"IDS_ZJX_DLGTN002");
    (void)ResourceBase::Init(); // without the file the message keys stand for their texts; the loader says why
}

emNoxDialogValue CNox_ResourceMgr::Set(CNoxMessage& message) {
    stOutputLog record;
    record.text = GetMSGString(message);
    record.level = message.GetLevel();
    if (message.IsAnnotated())
        static_cast<const CNoxAnnotateEntity&>(message).Get(record.positions);

    if (HasAlreadySet(record)) {
        if (message.IsAnnotated())
            SetErrorData(record, message.GetLevel(), message.IsUnfoldSketch());
        return NoxDlgValueOk;
    }
    if (message.IsDialog())
        return SetDialogMessage(record, message.GetLevel(), message.GetDialogStyle(), message.IsUnfoldSketch());
    SetErrorData(record, message.GetLevel(), message.IsUnfoldSketch());
    return NoxDlgValueOk;
}

bool CNox_ResourceMgr::GetLogs(std::vector<stOutputLog>& logs) const {
    logs = m_logs;
    return true;
}

zrl::WStr CNox_ResourceMgr::GetMSGString(const CNoxMessage& message) const {
    const zrl::WStr text = GetMessage(message.GetKeyStr());
    const zrl::WStr insertWord = message.GetInsertWord();
    if (insertWord.empty())
        return text;
    return zrl::text::FormatMessageInserts(text, {insertWord});
}

bool CNox_ResourceMgr::HasAlreadySet(stOutputLog& record) {
    const auto stored =
        std::find_if(m_logs.begin(), m_logs.end(), [&](const stOutputLog& s) { return s.text == record.text; });
    if (stored == m_logs.end()) {
        m_logs.push_back(record);
        return false;
    }
    // Keep in the record only the positions that are new for the text, and add them to the stored ones.
    QelList<QelPosition> fresh;
    for (const QelPosition& position : record.positions) {
        if (std::find(stored->positions.begin(), stored->positions.end(), position) != stored->positions.end())
            continue;
        stored->positions.push_back(position);
        fresh.push_back(position);
    }
    record.positions = std::move(fresh);
    return true;
}

void CNox_ResourceMgr::SetErrorData(const stOutputLog& record, emNoxErrorLevel level, bool unfoldSketch) const {
    if (record.positions.empty()) {
        SetSmErrLog(record.text, level, NoxDlgStyleOk, false, nullptr, unfoldSketch);
        return;
    }
    for (const QelPosition& position : record.positions)
        SetSmErrLog(record.text, level, NoxDlgStyleOk, false, &position, unfoldSketch);
}

emNoxDialogValue CNox_ResourceMgr::SetDialogMessage(const stOutputLog& record, emNoxErrorLevel level,
                                                    emNoxDialogStyle style, bool unfoldSketch) const {
    const emNoxDialogValue answer = SetSmErrLog(record.text, level, style, true, nullptr, unfoldSketch);
    if (!record.positions.empty())
        SetErrorData(record, level, unfoldSketch);
    return answer;
}

emNoxDialogValue CNox_ResourceMgr::SetSmErrLog(const zrl::WStr& text, emNoxErrorLevel level, emNoxDialogStyle style,
                                               bool dialog, const QelPosition* position, bool unfoldSketch) const {
    CSmErrLog* log = SmGetCurErrLogObject();
    errData record;
    record.m_level = level;
    record.m_message = text;
    record.m_subText = m_title;
    record.m_category = kEngineCategory;
    record.m_showNow = dialog ? 1 : 0;
    record.m_style = style;
    if (position != nullptr) {
        record.m_x = position->x;
        record.m_y = position->y;
        record.m_z = position->z;
        record.m_hasPos = 1;
    }
    record.m_useSubDoc = unfoldSketch ? 1 : 0;
    return DialogValueOf(log->Set(&record));
}
