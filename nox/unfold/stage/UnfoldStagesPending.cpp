// The second stage is not built yet: it reports that the bend faces could not be unfolded and fails, so that the
// entry points stop cleanly with a message in the log.
#include "nox/unfold/model/CNoxUnfoldData.h"
#include "nox/unfold/stage/UnfoldStages.h"

#include "nox/common/runtime/CNoxMessage.h"

namespace {

int NotBuilt(CNoxUnfoldData* data) {
    if (data != nullptr && data->GetNoxUnfModel() != nullptr) {
        CNoxMessage message(u"IDS_NoxERRLOG_010", NoxLevelFatal, u"");
        data->GetNoxUnfModel()->SetErrLog(message, false, NoxDlgStyleOk);
    }
    return -1;
}

} // namespace

int ExecuteUnfoldStage2(CNoxUnfoldData* data) {
    return NotBuilt(data);
}
