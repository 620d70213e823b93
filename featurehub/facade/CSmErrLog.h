// The feature hub's error log. Every command reports errors, warnings and notes as `errData` records into the
// log that is current for the process; the engines reach it through `SmGetCurErrLogObject`. The log is split in
// a thin handle (`CSmErrLog`), which commands and other libraries hold, and the log proper
// (`CSmErrLogPrivate`), which keeps the records and knows its mode: interactive (a record flagged for it opens a
// message box at once), dialogs hidden (records are only collected), or batch (nothing is shown and yes/no
// questions are answered "no").
#pragma once

#include "platform/base/Export.h"
#include "platform/text/WStr.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class CSmErrLog;
class CSmModelData;

// Levels of a record: 1 to 3 errors (1 the most severe), 4 warning, 5 information, 6 the default.
enum TagErrlevel : std::int32_t {
    SmErrLevelCritical = 1,
    SmErrLevelFatal = 2,
    SmErrLevelError = 3,
    SmErrLevelWarning = 4,
    SmErrLevelInfo = 5,
    SmErrLevelDefault = 6,
};

// The buttons of a record's message box.
enum TagDialogStyle : std::int32_t {
    SmDlgStyleOk = 0,
    SmDlgStyleYesNo = 1,
};

// What `Set` answers.
enum TagDialogValue : std::int32_t {
    SmDlgValueOk = 0, // OK, closed, or no box shown
    SmDlgValueYes = 1,
    SmDlgValueNo = 2,
    SmDlgValueFailed = 3, // the record could not be stored
};

// One report. Callers fill a record on the stack and hand it to `Set`; the log stores its own copy.
class ZRL_EXPORT errData {
public:
    errData() = default;
    errData(const errData&) = default;
    errData& operator=(const errData&) = default;
    virtual ~errData();

    std::int32_t m_level = SmErrLevelDefault;
    std::optional<zrl::WStr> m_message; // a record without a message is ignored by `Set`
    std::uint32_t m_answerId = 0;       // string id of the text that replaces a yes/no question in batch mode
    std::optional<zrl::WStr> m_subText; // carried with the record, never shown by the log
    std::int32_t m_category = 3;        // the reporting library's tag (the engine core writes 0)
    std::int32_t m_showNow = 0;         // 1: show a message box when the record is set
    std::int32_t m_style = SmDlgStyleOk;
    double m_x = 0.0, m_y = 0.0, m_z = 0.0; // model position of the problem
    std::int32_t m_hasPos = 0;              // 1: the position is valid
    std::int32_t m_useSubDoc = 0;           // 1: annotate the position on the context's second document
};

// The log proper. Not copyable. The newest log is the current one of the process.
class ZRL_EXPORT CSmErrLogPrivate {
public:
    explicit CSmErrLogPrivate(CSmModelData* modelData = nullptr);
    virtual ~CSmErrLogPrivate();
    CSmErrLogPrivate(const CSmErrLogPrivate&) = delete;
    CSmErrLogPrivate& operator=(const CSmErrLogPrivate&) = delete;

    // Stores a copy of the record and shows or answers it at once.
    TagDialogValue Set(const errData* record);
    // The stored record at `index` (0 = oldest), null outside the stored range. The log keeps it.
    errData* Get(int index) const;
    int GetCount() const { return static_cast<int>(m_errors.size()); }
    void Clear();

    // Batch mode is switched on once and never off.
    void SetBatchMode() { m_batchMode = true; }
    bool GetBatchMode() const { return m_batchMode; }
    void SetHideDialog(bool hide) { m_hideDialog = hide; }
    bool GetHideDialog() const { return m_hideDialog; }

    // The handle that owns this log.
    CSmErrLog* GetOwner() const { return m_owner; }

    // Makes the handle's log current; the current log, or null after the last current log was destroyed.
    static void SetCurLogObject(CSmErrLog* log);
    static CSmErrLogPrivate* GetCurrent();

private:
    friend class CSmErrLog;

    // A task-modal box with the product name as caption; 1 for Yes, 2 for No, 0 otherwise.
    TagDialogValue MessBox(const zrl::WStr& text, std::int32_t iconCode, std::int32_t style) const;

    CSmErrLog* m_owner = nullptr;
    std::vector<std::unique_ptr<errData>> m_errors;
    bool m_batchMode = false;
    bool m_hideDialog = false;
    CSmModelData* m_modelData = nullptr;
};

// The handle. Not default-constructible and not copyable.
class ZRL_EXPORT CSmErrLog {
public:
    // With `own` the handle deletes the log with itself and becomes the log's owner.
    CSmErrLog(CSmErrLogPrivate* log, bool own);
    ~CSmErrLog();
    CSmErrLog(const CSmErrLog&) = delete;
    CSmErrLog& operator=(const CSmErrLog&) = delete;

    TagDialogValue Set(const errData* record) { return m_private->Set(record); }
    errData* Get(int index) const { return m_private->Get(index); }
    void SetHideDialog(bool hide) { m_private->SetHideDialog(hide); }
    bool GetBatchMode() const { return m_private->GetBatchMode(); }
    CSmErrLogPrivate* GetPrivateData() const { return m_private; }

private:
    CSmErrLogPrivate* m_private;
    std::unique_ptr<CSmErrLogPrivate> m_owned;
};

// The current log, or, when none is current, the feature hub's global log after clearing its records.
// Never null.
ZRL_EXPORT CSmErrLog* SmGetCurErrLogObject();

// Hides the dialogs of the current log for the life of the scope.
class ZRL_EXPORT CSmErrLogSuspendDialog {
public:
    CSmErrLogSuspendDialog();
    ~CSmErrLogSuspendDialog();
    CSmErrLogSuspendDialog(const CSmErrLogSuspendDialog&) = delete;
    CSmErrLogSuspendDialog& operator=(const CSmErrLogSuspendDialog&) = delete;

private:
    CSmErrLog* m_log;
};
