// The message service of one sheet-metal model. It reads the engine's message texts from "NoxResource.xml",
// turns a message's key and insert word into text, keeps the list of messages already reported in this model
// (a repeated text is reported once; of an annotated message only the positions not reported before), and
// writes each report as records of the feature hub's current error log, which shows the dialog when one is
// asked for. The model's progress manager resolves its title and status keys through the same resource.
#pragma once

#include "nox/common/runtime/CNoxMessage.h"
#include "platform/base/Export.h"
#include "platform/basekit/ResourceBase.h"
#include "platform/qel/QelList.h"
#include "platform/qel/QelVector.h"
#include "platform/text/WStr.h"

#include <vector>

// One reported text.
struct stOutputLog {
    emNoxErrorLevel level = NoxLevelNone; // the level of the first report
    zrl::WStr text;                       // the resolved text
    QelList<QelPosition> positions;       // annotation positions reported with the text so far (metres)
};

class ZRL_EXPORT CNox_ResourceMgr : public ResourceBase {
public:
    // Sets up the message resource.
    CNox_ResourceMgr();
    ~CNox_ResourceMgr() override;
    CNox_ResourceMgr(const CNox_ResourceMgr&) = delete;
    CNox_ResourceMgr& operator=(const CNox_ResourceMgr&) = delete;

    // The title copied into every error-log record.
    void SetTitle(const zrl::WStr& title) { m_title = title; }

    // Reports one message and answers the user's answer to its dialog (`NoxDlgValueOk` when none was shown).
    emNoxDialogValue Set(CNoxMessage& message);

    // Replaces `logs` by a copy of the reported texts; true.
    bool GetLogs(std::vector<stOutputLog>& logs) const;
    // Forgets the reported texts; the title stays.
    void ResetOutPutLogs() { m_logs.clear(); }

private:
    void Init();
    zrl::WStr GetMSGString(const CNoxMessage& message) const;
    bool HasAlreadySet(stOutputLog& record);
    void SetErrorData(const stOutputLog& record, emNoxErrorLevel level, bool unfoldSketch) const;
    emNoxDialogValue SetDialogMessage(const stOutputLog& record, emNoxErrorLevel level, emNoxDialogStyle style,
                                      bool unfoldSketch) const;
    emNoxDialogValue SetSmErrLog(const zrl::WStr& text, emNoxErrorLevel level, emNoxDialogStyle style, bool dialog,
                                 const QelPosition* position, bool unfoldSketch) const;

    std::vector<stOutputLog> m_logs;
    zrl::WStr m_title;
};
