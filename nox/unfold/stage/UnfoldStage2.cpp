// The second stage of a sheet-metal unfold: the argument records back to the stored convention and onto their
// bend faces, the offset faces developed into the plane, and the flat sheets with their bend lines.
#include "nox/common/runtime/CNoxMessage.h"
#include "nox/unfold/bends/ZfBendRecords.h"
#include "nox/unfold/model/CNoxUnfoldData.h"
#include "nox/unfold/sheets/ZfFlatDevelopment.h"
#include "nox/unfold/stage/UnfoldStages.h"

#include <exception>
#include <vector>

namespace {

void Log(CNoxUnfoldModel& model, const char16_t* key) {
    CNoxMessage message(key, NoxLevelFatal, u"");
    (void)model.SetErrLog(message, false, NoxDlgStyleOk); // the code answered tells the failure too
}

// The records of the bend list go onto their faces, so that each bend face unbends by what the user kept.
bool WriteBendRecords(CNoxUnfoldData& data) {
    for (const ZJX_UNFOLD_ARGUMENT_SUB_S& argument : data.GetUnfoldArgSub()) {
        if (!argument.face.IsValid() || !zf_bWriteBendAttribute(argument.face, argument.attribute)) {
            return false;
        }
    }
    return true;
}

int StageBody(CNoxUnfoldData& data, CNoxUnfoldModel& model) {
    if (data.SplitFoldBackArgs() != 0) {
        return -11;
    }
    QelList<QelFace> faces;
    std::vector<ZfFlatSheet> sheets;
    if (!WriteBendRecords(data) || !data.GetOffsetFaces(faces) || faces.empty() ||
        zf_u_DevelopFaces(faces, data.GetThickness(), sheets) != 0 || sheets.empty()) {
        Log(model, u"IDS_NoxERRLOG_010");
        return -1;
    }
    if (zf_u_PlaceFlatSheets(sheets) != 0 || zf_u_BuildSheetsFromOutlines(data, sheets) != 0) {
        Log(model, u"IDS_NoxERRLOG_011");
        return -1;
    }
    return 0;
}

} // namespace

int ExecuteUnfoldStage2(CNoxUnfoldData* data) {
    if (data == nullptr || data->GetNoxUnfModel() == nullptr) {
        return -1;
    }
    CNoxUnfoldModel& model = *data->GetNoxUnfModel();
    try {
        return StageBody(*data, model);
    } catch (CNoxMessage& message) {
        (void)model.SetErrLog(message, false, NoxDlgStyleOk); // logged as raised; the stage fails anyway
    } catch (const std::exception&) {
        Log(model, u"IDS_NoxERRLOG_010");
    }
    return -1;
}
