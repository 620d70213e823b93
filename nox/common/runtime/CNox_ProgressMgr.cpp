#include "nox/common/runtime/CNox_ProgressMgr.h"

#include "nox/common/runtime/CNoxMessage.h"
#include "nox/common/runtime/CNox_ResourceMgr.h"

#include <cmath>
#include <limits>

namespace {

// A position as the window takes it: truncated toward zero, kept within 32 bits.
std::int32_t WindowPosition(double position) {
    if (std::isnan(position))
        return 0;
    constexpr double kLowest = std::numeric_limits<std::int32_t>::min();
    constexpr double kHighest = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(std::trunc(std::fmin(std::fmax(position, kLowest), kHighest)));
}

} // namespace

CNox_ProgressMgr::CNox_ProgressMgr(CNox_ResourceMgr* resource) : m_resource(resource) {}

CNox_ProgressMgr::~CNox_ProgressMgr() = default;

bool CNox_ProgressMgr::Create() {
    return JxdlProgCreate(&m_dialog) != 0;
}

bool CNox_ProgressMgr::Destroy() {
    if (m_dialog == nullptr)
        return false;
    const std::int32_t result = JxdlProgDestroy(m_dialog);
    m_dialog = nullptr;
    return result != 0;
}

bool CNox_ProgressMgr::Start(const zrl::WStr& titleKey, const zrl::WStr& mainStatusKey, const zrl::WStr& subStatusKey,
                             std::int32_t lower, std::int32_t upper, std::int32_t step) {
    if (!Create())
        return false;
    SetTitle(titleKey);
    SetShowCancelBtn(true);
    SetMainStatus(mainStatusKey);
    SetSubStatus(subStatusKey);
    SetRange(lower, upper);
    SetStep(step);
    SetPos(0.0);
    return true;
}

zrl::WStr CNox_ProgressMgr::TextOf(const zrl::WStr& key) const {
    return m_resource != nullptr ? m_resource->GetMessage(key) : key;
}

void CNox_ProgressMgr::SetTitle(const zrl::WStr& key) {
    if (IsClosed())
        return;
    m_title = TextOf(key);
    JxdlProgSetTitle(m_dialog, m_title.c_str());
}

void CNox_ProgressMgr::SetStatus(const zrl::WStr& key) {
    if (IsClosed())
        return;
    m_status = TextOf(key);
    JxdlProgSetStatus(m_dialog, m_status.c_str());
}

void CNox_ProgressMgr::SetMainStatus(const zrl::WStr& key) {
    if (IsClosed())
        return;
    m_mainStatus = TextOf(key);
    ShowStatus();
}

void CNox_ProgressMgr::SetSubStatus(const zrl::WStr& key) {
    if (IsClosed())
        return;
    m_subStatus = TextOf(key);
    ShowStatus();
}

void CNox_ProgressMgr::ShowStatus() {
    m_status = m_mainStatus.empty() || m_subStatus.empty() ? m_mainStatus + m_subStatus
                                                           : m_mainStatus + u" \u2014 " + m_subStatus;
    JxdlProgSetStatus(m_dialog, m_status.c_str());
}

void CNox_ProgressMgr::SetShowCancelBtn(bool show) {
    if (IsClosed())
        return;
    m_showCancel = show;
    JxdlProgSetShowCancelBtn(m_dialog, show ? 1 : 0);
}

bool CNox_ProgressMgr::GetShowCancelBtn() const {
    return m_dialog != nullptr && m_showCancel;
}

bool CNox_ProgressMgr::CheckCancelButton() const {
    return m_dialog != nullptr && JxdlProgCheckCancelButton(m_dialog) != 0;
}

void CNox_ProgressMgr::SetRange(std::int32_t lower, std::int32_t upper) {
    if (IsClosed())
        return;
    m_lowerRange = lower;
    m_upperRange = upper;
    JxdlProgSetRange(m_dialog, lower, upper);
}

std::int32_t CNox_ProgressMgr::SetStep(std::int32_t step) {
    if (m_ignore)
        return m_step;
    if (m_dialog == nullptr)
        return -1;
    m_step = step;
    return JxdlProgSetStep(m_dialog, step);
}

std::int32_t CNox_ProgressMgr::StepIt() {
    if (m_ignore)
        return m_step;
    if (m_dialog == nullptr)
        return -1;
    return JxdlProgStepIt(m_dialog);
}

double CNox_ProgressMgr::MoveTo(double position, bool offset) {
    if (m_ignore)
        return m_position;
    if (m_dialog == nullptr)
        return -1.0;
    m_position = position;
    const std::int32_t sent = WindowPosition(position);
    return offset ? JxdlProgOffsetPos(m_dialog, sent) : JxdlProgSetPos(m_dialog, sent);
}

double CNox_ProgressMgr::SetPos(double position) {
    return MoveTo(position, false);
}

double CNox_ProgressMgr::AddPos(double delta) {
    return MoveTo(m_position + delta, false);
}

double CNox_ProgressMgr::OffsetPos(double offset) {
    return MoveTo(offset, true);
}

void CNox_ProgressMgr::SetFullGage() {
    if (IsClosed())
        return;
    m_position = m_upperRange;
    JxdlProgSetPos(m_dialog, m_upperRange);
}

bool CNox_ProgressMgr::SetIgnoreProgress(bool ignore) {
    const bool previous = m_ignore;
    m_ignore = ignore;
    return previous;
}

void CNox_ProgressMgr::SetPointList(const std::map<std::int32_t, double>& points) {
    if (&points != &m_points)
        m_points = points;
}

double CNox_ProgressMgr::SetProgPosByPoint(std::int32_t stage) {
    if (m_ignore)
        return m_position;
    double position = 0.0;
    for (const auto& [point, share] : m_points) {
        position += share;
        if (point == stage)
            break;
    }
    return SetPos(position);
}

double CNox_ProgressMgr::GetProgRangeAtPoint(std::int32_t stage) const {
    const auto found = m_points.find(stage);
    return found != m_points.end() ? found->second : 100.0;
}

bool NoxProgMgrChkCancel(const CNox_ProgressMgr& progress) {
    if (progress.CheckCancelButton())
        throw CNoxMessage(kNoxCancelMessageKey);
    return false;
}
