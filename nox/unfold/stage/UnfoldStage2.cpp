// The second stage of a sheet-metal unfold: the argument records back to the stored convention, the offset faces
// unbent one by one and glued into flat sheets, and the flat sheets finished with their bend lines. Failures inside
// the stage are codes raised to its handler, which logs the messages of the code and closes the progress display.
#include "nox/common/runtime/CNoxDebugWriteModel.h"
#include "nox/common/runtime/CNoxMessage.h"
#include "nox/common/runtime/CNoxScopeGuards.h"
#include "nox/unfold/model/CNoxUnfoldData.h"
#include "nox/unfold/sheetbuild/ZfUnfoldSheetBuilder.h"
#include "nox/unfold/stage/UnfoldStages.h"

#include <exception>

namespace {

// Failure codes of the stage, private to it.
inline constexpr int kNoArguments = -11;
inline constexpr int kStepFailed = -1;
inline constexpr int kFlatExtrasFailed = -21;

void Log(CNoxUnfoldModel& model, const char16_t* key) {
    CNoxMessage message(key, NoxLevelFatal, u"");
    (void)model.SetErrLog(message, false, NoxDlgStyleOk); // the code answered tells the failure too
}

int StageBody(CNoxUnfoldData& data, CNoxUnfoldModel& model) {
    model.SetIsUnfold1(false);
    (void)model.ProgMgrStart(); // a missing progress display changes nothing
    const CNoxMcMode mode(false);
    if (data.SplitFoldBackArgs() != 0) {
        throw kNoArguments;
    }
    if (data.UnbendFaces() != 0) {
        Log(model, u"IDS_NoxERRLOG_010");
        throw kStepFailed;
    }
    if (zf_u_BuildUnfoldSheets(data) != 0) {
        Log(model, u"IDS_NoxERRLOG_011");
        throw kStepFailed;
    }
    // What goes on the finished sheets: center punches (their own failures are raised as codes), sketch and press
    // formings, forming curves.
    if (data.GenerateCenterPunchPoints() != 0 || data.GenerateSketchFormings() != 0 ||
        data.GeneratePressFormings() != 0 || data.zjx_getformdxfcv() != 0) {
        throw kFlatExtrasFailed;
    }
    return 0;
}

} // namespace

int ExecuteUnfoldStage2(CNoxUnfoldData* data) {
    if (data == nullptr || data->GetNoxUnfModel() == nullptr) {
        return -1;
    }
    CNoxUnfoldModel& model = *data->GetNoxUnfModel();
    int result = 0;
    try {
        result = StageBody(*data, model);
    } catch (const int code) {
        if (code == kNoArguments) {
            Log(model, u"IDS_UNF_JXTITL019");
        } else if (code == kFlatExtrasFailed) {
            Log(model, u"IDS_UNF_JXTITL021");
        }
        Log(model, u"IDS_NoxERRLOG_137");
        result = -1;
    } catch (CNoxMessage& message) {
        // An engine message raised inside the stage (a cancel among them) is logged as it is.
        (void)model.SetErrLog(message, false, NoxDlgStyleOk);
        Log(model, u"IDS_NoxERRLOG_137");
        result = -1;
    } catch (const std::exception&) {
        Log(model, u"IDS_NoxERRLOG_137");
        result = -1;
    }
    (void)model.ProgMgrEnd();
    (void)CNoxDebugWriteModel().WriteModel(result == 0 ? "unfold2_v10-Out" : "unfold2_v10-ErrorOut");
    return result;
}
