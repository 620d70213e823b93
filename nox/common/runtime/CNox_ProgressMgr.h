// The progress window of a long engine operation (shape analysis, unfolding, solid building). The manager sits
// over the flat progress-window functions, remembers what it last sent to the window, turns message keys into
// texts through its model's resource manager, and maps the stages of an operation to positions through a point
// list (stage -> share of the range). While the ignore flag is set nothing changes on screen, but the cancel test
// still answers. Each sheet-metal model owns one and forwards its progress operations to it; every progress step
// of a model is also a cancel point (`NoxProgMgrChkCancel`).
//
// Copies drive the same window. Destroying the manager leaves an open window open: closing it is the owner's
// job (`End` or `Destroy`).
#pragma once

#include "platform/base/Export.h"
#include "platform/basekit/JxdlProg.h"
#include "platform/text/WStr.h"

#include <cstdint>
#include <map>

class CNox_ResourceMgr;

class ZRL_EXPORT CNox_ProgressMgr {
public:
    // The resource manager is not owned; null makes every key its own text.
    explicit CNox_ProgressMgr(CNox_ResourceMgr* resource);
    CNox_ProgressMgr(const CNox_ProgressMgr&) = default;
    CNox_ProgressMgr& operator=(const CNox_ProgressMgr&) = default;
    virtual ~CNox_ProgressMgr();

    bool Create();
    bool Destroy();
    bool End() { return Destroy(); }
    // Opens the window and fills it: title, cancel button, main and sub status, range, step, position 0.
    virtual bool Start(const zrl::WStr& titleKey, const zrl::WStr& mainStatusKey, const zrl::WStr& subStatusKey,
                       std::int32_t lower, std::int32_t upper, std::int32_t step);

    // Texts are given as message keys. The window shows the main status and the sub status joined by " \u2014 "
    // (either alone when the other is empty); `SetStatus` shows a text of its own and leaves both parts as they were.
    void SetTitle(const zrl::WStr& key);
    void SetStatus(const zrl::WStr& key);
    void SetMainStatus(const zrl::WStr& key);
    void SetSubStatus(const zrl::WStr& key);
    zrl::WStr GetTitle() const { return m_title; }
    zrl::WStr GetStatus() const { return m_status; }
    zrl::WStr GetMainStatus() const { return m_mainStatus; }
    zrl::WStr GetSubStatus() const { return m_subStatus; }

    void SetShowCancelBtn(bool show);
    bool GetShowCancelBtn() const;
    // True when a window is open and the user pressed its Cancel button.
    bool CheckCancelButton() const;
    bool Cancel() const { return CheckCancelButton(); }

    void SetRange(std::int32_t lower, std::int32_t upper);
    std::int32_t GetLowerRange() const { return m_lowerRange; }
    std::int32_t GetUpperRange() const { return m_upperRange; }
    // Ignore set: the stored step; no window: -1; else the window's answer.
    std::int32_t SetStep(std::int32_t step);
    std::int32_t GetStep() const { return m_step; }
    std::int32_t StepIt();

    // The window takes positions truncated toward zero. Ignore set: the stored position; no window: -1.0; else
    // the window's answer.
    double SetPos(double position);
    double AddPos(double delta);
    // Moves the window by `offset`; the stored position becomes `offset` itself.
    double OffsetPos(double offset);
    double GetPos() const { return m_position; }
    // Fills the gauge: the position becomes the upper end of the range.
    void SetFullGage();

    // Answers the flag in force before.
    bool SetIgnoreProgress(bool ignore);

    void SetPointList(const std::map<std::int32_t, double>& points);
    // Sets the position at the end of the stage: the shares of the stages up to and including it; the whole
    // list when the stage is not in it.
    double SetProgPosByPoint(std::int32_t stage);
    // The share of the stage, 100 when it is not in the list.
    double GetProgRangeAtPoint(std::int32_t stage) const;

private:
    bool IsClosed() const { return m_ignore || m_dialog == nullptr; }
    zrl::WStr TextOf(const zrl::WStr& key) const;
    void ShowStatus();
    double MoveTo(double position, bool offset);

    bool m_ignore = false;
    JxdlProgHandle m_dialog = nullptr;
    zrl::WStr m_title;
    bool m_showCancel = true;
    zrl::WStr m_status;
    zrl::WStr m_mainStatus;
    zrl::WStr m_subStatus;
    std::int32_t m_lowerRange = 0;
    std::int32_t m_upperRange = 0;
    std::int32_t m_step = 0;
    double m_position = 0.0;
    CNox_ResourceMgr* m_resource = nullptr;
    std::map<std::int32_t, double> m_points;
};

// The key of the message raised when the user cancelled a command through the progress window.
inline constexpr const char16_t* kNoxCancelMessageKey = u"IDS_NoxERRLOG_092";

// The cancel point of a sheet-metal model's progress steps: raises the message "IDS_NoxERRLOG_092" (level none,
// no insert word) when the user pressed Cancel; otherwise answers false. It never answers true.
ZRL_EXPORT bool NoxProgMgrChkCancel(const CNox_ProgressMgr& progress);
