#include "nox/common/internal/ZjxBendReport.h"

#include "nox/common/CNoxMessage.h"
#include "nox/common/CNoxSMModel.h"
#include "nox/common/CNox_ResourceMgr.h"

namespace zjx::bd {

void ReportBendMessage(const char16_t* key) {
    CNoxMessage message{zrl::WStr(key)};
    if (CNoxSMModel* model = CNoxSMModel::Instance()) {
        model->SetErrLog(message, false, NoxDlgStyleOk);
        return;
    }
    CNox_ResourceMgr manager;
    manager.Set(message);
}

} // namespace zjx::bd
