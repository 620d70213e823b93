// The first stage of a sheet-metal unfold: the fold body checked, the offset faces and bend faces prepared, one
// argument record per bend. Failures inside the stage are codes raised to its handler, which logs the messages
// of the code and closes the progress display.
#include "nox/common/runtime/CNoxDebugWriteModel.h"
#include "nox/common/runtime/CNoxMessage.h"
#include "nox/common/runtime/CNoxScopeGuards.h"
#include "nox/unfold/model/CNoxUnfoldData.h"
#include "nox/unfold/stage/UnfoldStages.h"
#include "platform/qel/QelBody.h"
#include "platform/qel/QelSurface.h"

#include <cstdint>
#include <exception>

namespace {

// Failure codes of the stage, private to it.
inline constexpr int kNoFoldBody = -11;
inline constexpr int kNoBaseFace = -12;
inline constexpr int kNoBaseBody = -13;
inline constexpr int kNoArguments = -21;
inline constexpr int kPreparationFailed = -1;
inline constexpr std::int32_t kProgressStart = 1;

void Log(CNoxUnfoldModel* model, const char16_t* key) {
    if (model != nullptr) {
        CNoxMessage message(key, NoxLevelFatal, u"");
        (void)model->SetErrLog(message, false, NoxDlgStyleOk);
    }
}

void Check(bool ok, int code) {
    if (!ok) {
        throw code;
    }
}

int StageBody(CNoxUnfoldData& data, CNoxUnfoldModel& model) {
    model.SetIsUnfold1(true);
    (void)model.ProgMgrStart(); // a missing progress display changes nothing
    CNoxMcMode mode(false);
    data.InitUnfoldMap();
    const QelBodyGroup fold = data.GetFoldBody();
    Check(fold.IsValid() && !fold.IsEmpty(), kNoFoldBody);
    const QelFace baseFace = data.GetBaseFace();
    Check(baseFace.IsValid(), kNoBaseFace);
    const QelBody baseBody = baseFace.GetBody();
    Check(baseBody.IsValid(), kNoBaseBody);
    (void)model.ModifyBaseBodyGropFaceSense(); // the faces keep their sense when it cannot be changed
    (void)data.FixSketchToBaseFace();          // without the fixed sketch the flat is placed as usual
    (void)model.ProgMgrSetPosByPoint(kProgressStart);
    if (baseBody.GetBodyType() == qel::kBodySolid) {
        if (data.PrepareSolidOffsetFaces() != 0) {
            Log(&model, u"IDS_NoxERRLOG_004");
            throw kPreparationFailed;
        }
    } else if (data.PrepareSheetOffsetFaces() != 0) {
        Log(&model, u"IDS_NoxERRLOG_005");
        throw kPreparationFailed;
    }
    Check(data.CollectBendArgs() == 0, kNoArguments);
    (void)zf_ufrkgki_calc_mdlfcdata_first(data);
    return 0;
}

} // namespace

int zf_ufrkgki_calc_mdlfcdata_first(CNoxUnfoldData& data) {
    // Scribe lines go on cylinders and cones that are no bend and on bends of large radius; finding them is not
    // part of this engine yet, so a part that has such a face answers -1 (the stage goes on without them).
    QelList<QelFace> faces;
    if (!data.GetOffsetFaces(faces)) {
        return 0;
    }
    for (const QelFace& face : faces) {
        if ((face.IsCylinder() || face.IsCone()) && !face.IsAttributeExist(nox::kAttrBend)) {
            return -1;
        }
    }
    return 0;
}

int ExecuteUnfoldStage1(CNoxUnfoldData* data) {
    if (data == nullptr || data->GetNoxUnfModel() == nullptr) {
        return -1;
    }
    CNoxUnfoldModel& model = *data->GetNoxUnfModel();
    (void)CNoxDebugWriteModel().WriteModel("unfold1_v10-IN"); // dumps only serve debugging
    int result = 0;
    try {
        result = StageBody(*data, model);
    } catch (const int code) {
        switch (code) {
        case kNoFoldBody:
        case kNoBaseFace:
            Log(&model, u"IDS_NoxERRLOG_002");
            break;
        case kNoBaseBody:
            Log(&model, u"IDS_NoxERRLOG_003");
            break;
        case kNoArguments:
            Log(&model, u"IDS_UNF_JXTITL013");
            break;
        default:
            break;
        }
        Log(&model, u"IDS_NoxERRLOG_137");
        result = -1;
    } catch (CNoxMessage& message) {
        // An engine message raised inside the stage (a cancel among them) is logged as it is.
        (void)model.SetErrLog(message, false, NoxDlgStyleOk);
        Log(&model, u"IDS_NoxERRLOG_137");
        result = -1;
    } catch (const std::exception&) {
        Log(&model, u"IDS_NoxERRLOG_137");
        result = -1;
    }
    (void)model.ProgMgrEnd();
    (void)CNoxDebugWriteModel().WriteModel(result == 0 ? "unfold1_v10-Out" : "unfold1_v10-ErrorOut");
    return result;
}
