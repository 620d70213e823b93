#include "featurehub/facade/CSmErrLog.h"

#include "featurehub/facade/SmFeatureHubResourceInfo.h"
#include "platform/envprobe/EnvProbe.h"
#include "platform/ui/MessageBox.h"

#include <new>
#include <utility>

namespace {

// The icon codes `MessBox` takes.
constexpr std::int32_t kIconError = 0;
constexpr std::int32_t kIconWarning = 3;
constexpr std::int32_t kIconInformation = 4;

// The current log of the process; null after the last current log went.
CSmErrLogPrivate* g_current = nullptr;

// The feature hub's global log, used when no log is current. It lives until the process ends.
CSmErrLog& GlobalErrLog() {
    static CSmErrLog log(new CSmErrLogPrivate(), true);
    return log;
}

std::uint32_t IconFlag(std::int32_t iconCode) {
    switch (iconCode) {
    case kIconError:
        return zrl::ui::MB_ICONERROR;
    case kIconWarning:
        return zrl::ui::MB_ICONWARNING;
    case kIconInformation:
        return zrl::ui::MB_ICONINFORMATION;
    default:
        return 0;
    }
}

} // namespace

errData::~errData() = default;

CSmErrLogPrivate::CSmErrLogPrivate(CSmModelData* modelData) : m_modelData(modelData) {
    g_current = this;
}

CSmErrLogPrivate::~CSmErrLogPrivate() {
    Clear();
    g_current = nullptr;
}

TagDialogValue CSmErrLogPrivate::Set(const errData* record) {
    if (record == nullptr || !record->m_message)
        return SmDlgValueOk;
    errData* stored = nullptr;
    try {
        m_errors.push_back(std::make_unique<errData>(*record));
        stored = m_errors.back().get();
    } catch (const std::bad_alloc&) {
        return SmDlgValueFailed;
    }
    if (!m_batchMode && !m_hideDialog && record->m_showNow == 1) {
        const std::int32_t icon = record->m_level == SmErrLevelInfo ? kIconInformation : kIconWarning;
        return MessBox(*record->m_message, icon, record->m_style);
    }
    if (m_batchMode && record->m_style == SmDlgStyleYesNo && record->m_answerId != 0) {
        // The question counts as answered "no"; the stored copy becomes an error that says what the answer
        // means, in the hub's language texts. An id the hub has no text for keeps the question's text, so
        // the record never loses what it reported.
        stored->m_level = SmErrLevelFatal;
        zrl::WStr answer = SmLoadHubString(record->m_answerId);
        if (!answer.empty())
            stored->m_message = std::move(answer);
        return SmDlgValueNo;
    }
    return SmDlgValueOk;
}

errData* CSmErrLogPrivate::Get(int index) const {
    if (index < 0 || index >= GetCount())
        return nullptr;
    return m_errors[static_cast<std::size_t>(index)].get();
}

void CSmErrLogPrivate::Clear() {
    m_errors.clear();
}

void CSmErrLogPrivate::SetCurLogObject(CSmErrLog* log) {
    if (log != nullptr)
        g_current = log->GetPrivateData();
}

CSmErrLogPrivate* CSmErrLogPrivate::GetCurrent() {
    return g_current;
}

TagDialogValue CSmErrLogPrivate::MessBox(const zrl::WStr& text, std::int32_t iconCode, std::int32_t style) const {
    const char16_t* productName = nullptr;
    EnvProbe::GetProductName(&productName);
    const zrl::WStr caption = productName != nullptr ? zrl::WStr(productName) : zrl::WStr();
    const std::uint32_t buttons = style == SmDlgStyleYesNo ? zrl::ui::MB_YESNO : zrl::ui::MB_OK;
    switch (zrl::ui::MessageBox(nullptr, text, caption, buttons | IconFlag(iconCode))) {
    case zrl::ui::IDYES:
        return SmDlgValueYes;
    case zrl::ui::IDNO:
        return SmDlgValueNo;
    default:
        return SmDlgValueOk;
    }
}

CSmErrLog::CSmErrLog(CSmErrLogPrivate* log, bool own) : m_private(log) {
    if (own && log != nullptr) {
        m_owned.reset(log);
        log->m_owner = this;
    }
}

CSmErrLog::~CSmErrLog() {
    m_owned.reset();
    m_private = nullptr;
}

CSmErrLog* SmGetCurErrLogObject() {
    if (CSmErrLogPrivate* current = CSmErrLogPrivate::GetCurrent(); current != nullptr && current->GetOwner())
        return current->GetOwner();
    CSmErrLog& global = GlobalErrLog();
    global.GetPrivateData()->Clear();
    return &global;
}

CSmErrLogSuspendDialog::CSmErrLogSuspendDialog() : m_log(SmGetCurErrLogObject()) {
    if (m_log != nullptr)
        m_log->SetHideDialog(true);
}

CSmErrLogSuspendDialog::~CSmErrLogSuspendDialog() {
    if (m_log != nullptr)
        m_log->SetHideDialog(false);
}
