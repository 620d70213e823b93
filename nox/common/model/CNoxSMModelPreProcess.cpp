// The model's pre-processing: the fixed sequence of checks and clean-ups run on a model with a base face before
// the analysis or the unfolding works on it.
#include "nox/common/model/CNoxSMModel.h"

#include "nox/common/model/NoxPreProcessRoutines.h"
#include "nox/common/runtime/CNoxDebugWriteModel.h"
#include "platform/qel/QelCheck.h"

namespace {

void DumpModel(const QelBodyGroup& group, const char16_t* groupName, const char16_t* modelName) {
    CNoxDebugWriteModel dump;
    dump.WriteBodyGroup(group, groupName);
    dump.WriteModel(modelName);
}

} // namespace

CNoxSMModel::PreProcessResult CNoxSMModel::RunPreProcessSteps(bool& boundaryFailed) {
    if (!model.IsValid() || !baseFace.IsValid()) {
        return PreProcessResult::Failed;
    }
    QelBodyGroup baseGroup;
    (void)GetBaseBodyGroup(baseGroup); // not examined: without a base group none is valid below
    QelBody baseBody;
    GetBaseBody(baseBody);
    DumpModel(baseGroup, u"PreProcess_IN", u"PreProcess_IN_model");
    if (!qel::CheckBodyAtStage(baseBody, "pre-processing (in)").Ok()) {
        return PreProcessResult::Failed;
    }
    if (zjx_get_surfaceForextendloops(model, baseGroup, baseBody) != 0) {
        return PreProcessResult::Failed;
    }
    QelBody faceBody = baseFace.GetBody();
    QelBodyGroup faceGroup;
    if (!FindBodyGroup(faceBody, faceGroup) || faceBody != baseBody || faceGroup != baseGroup) {
        return PreProcessResult::Failed;
    }
    if (!SetAttributeForHoleDelete() || !call_AnalyzeProjectionHole()) {
        return PreProcessResult::Refused;
    }
    int deletedLoops = 0;
    if (zjx_del_fcnvattcloop4(baseGroup, &deletedLoops) != 0 || !FillBoundaryForJogForming(baseGroup) ||
        !DeleteBodiesWithoutBaseBody(model) || !FillBoundaryOfFrontFaces(baseBody, boundaryFailed)) {
        return PreProcessResult::Failed;
    }
    if (!EditHole()) {
        return PreProcessResult::Refused;
    }
    if (zjx_atset_FRMLOOP_HoleOnlyBackFormFrame(this, baseGroup) != 0) {
        return PreProcessResult::Failed;
    }
    GetBaseBody(baseBody);
    if (!qel::CheckBodyAtStage(baseBody, "pre-processing (out)").Ok()) {
        return PreProcessResult::Failed;
    }
    DumpModel(baseGroup, u"PreProcess_OUT", u"PreProcess_OUT_model");
    return PreProcessResult::Passed;
}

bool CNoxSMModel::PreProcess() {
    bool boundaryFailed = false;
    try {
        switch (RunPreProcessSteps(boundaryFailed)) {
        case PreProcessResult::Passed:
            return true;
        case PreProcessResult::Refused:
            return false;
        case PreProcessResult::Failed:
            break;
        }
    } catch (...) {
        // Any exception of the steps or the hooks, a cancelled progress among them, ends as a failed step.
    }
    CNoxMessage message(boundaryFailed ? u"IDS_NoxERRLOG_256" : u"IDS_NoxERRLOG_201", NoxLevelError, zrl::WStr());
    // The current model logs; when none is current this model does, so the failure is never lost.
    CNoxSMModel* logger = Instance() != nullptr ? Instance() : this;
    logger->SetErrLog(message, true, NoxDlgStyleOk);
    return false;
}
