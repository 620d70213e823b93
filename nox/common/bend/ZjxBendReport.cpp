#include "nox/common/bend/internal/ZjxBendReport.h"

#include "nox/common/model/CNoxSMModel.h"
#include "nox/common/runtime/CNoxMessage.h"
#include "nox/common/runtime/CNox_ResourceMgr.h"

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
