#include "nox/shape_analysis/run/CNoxAnalyzeShapeModel.h"

#include "nox/common/model/CNoxSMForming.h"
#include "nox/common/model/ZjxFormOutlineAttr.h"
#include "nox/common/runtime/CNoxDebugWriteModel.h"
#include "nox/common/runtime/CNoxMessage.h"
#include "nox/common/runtime/CNox_ProgressMgr.h"

#include "platform/qel/QelFrame.h"
#include "platform/qel/QelModel.h"
#include "platform/qel/QelModeler.h"

#include <exception>

CNoxAnalyzeShapeModel* CNoxAnalyzeShapeModel::s_pAnalyzeShapeModel = nullptr;

namespace {

// Share of the bar (percent) per progress point of a sheet-metal run; they add up to 100.
const std::map<std::int32_t, double> kSheetMetalPoints = {{1, 12},  {2, 5},  {3, 10}, {4, 5},  {5, 2},  {6, 4},
                                                          {7, 6},   {8, 1},  {9, 2},  {10, 3}, {11, 5}, {12, 5},
                                                          {13, 23}, {14, 7}, {15, 5}, {16, 5}};
// A tube run passes the points 1 to 10, 14 and 16 only, their sheet-metal shares scaled by 100/62.
const std::map<std::int32_t, double> kTubePoints = {
    {1, 19.35483871}, {2, 8.064516129}, {3, 16.12903226}, {4, 8.064516129},  {5, 3.225806452},  {6, 6.451612903},
    {7, 9.677419355}, {8, 1.612903226}, {9, 3.225806452}, {10, 4.838709677}, {14, 11.29032258}, {16, 8.064516129}};

template <class Entity> void Append(std::vector<CNoxSMEntity*>& all, const std::vector<Entity*>& list) {
    all.insert(all.end(), list.begin(), list.end());
}

} // namespace

CNoxAnalyzeShapeModel::CNoxAnalyzeShapeModel() {
    s_pAnalyzeShapeModel = this;
}

CNoxAnalyzeShapeModel::CNoxAnalyzeShapeModel(const QelModel& modellerModel) : CNoxSMModel(modellerModel) {
    s_pAnalyzeShapeModel = this;
}

CNoxAnalyzeShapeModel::~CNoxAnalyzeShapeModel() {
    s_pAnalyzeShapeModel = nullptr;
    // The forming records the frames point to live no longer than the analysis.
    QelModeler* modeler = QelModeler::Instance();
    QelList<QelFrame> frames;
    if (modeler == nullptr || !modeler->GetCurrentModel().GetAllFrames(frames).Ok()) {
        return;
    }
    for (const QelFrame& frame : frames) {
        // The records go with their keys; absent already is the wanted state.
        nox::DeleteFormFrameRecord(frame);
        (void)frame.DeleteAttribute(nox::kAttrFormFrame);
        (void)zjx_atDel_PRESSOUTLINE(frame); // always true
    }
}

std::vector<CNoxSMEntity*> CNoxAnalyzeShapeModel::AllEntities() const {
    std::vector<CNoxSMFront*> fronts;
    std::vector<CNoxSMBack*> backs;
    std::vector<CNoxSMThick*> thicks;
    std::vector<CNoxSMForming*> formings;
    std::vector<CNoxSMChamfer*> chamfers;
    std::vector<CNoxSMProjectionHole*> projectionHoles;
    std::vector<CNoxSMDelFillet*> fillets;
    GetFront(fronts);
    GetBack(backs);
    GetThick(thicks);
    GetForming(formings);
    GetChamfer(chamfers);
    GetProjectionHole(projectionHoles);
    GetDeleteFillet(fillets);
    std::vector<CNoxSMEntity*> all;
    Append(all, fronts);
    Append(all, backs);
    Append(all, thicks);
    Append(all, formings);
    Append(all, chamfers);
    Append(all, projectionHoles);
    Append(all, fillets);
    return all;
}

CNox_ShpAnlOpt* CNoxAnalyzeShapeModel::GetShapeAnalOpt() const {
    return shapeProbe != nullptr ? shapeProbe->GetShapeAnalOpt() : nullptr;
}

double CNoxAnalyzeShapeModel::GetThickness() {
    return currentBaseBody != nullptr ? currentBaseBody->GetThickness() : CNoxSMModel::GetThickness();
}

std::map<std::int32_t, double> CNoxAnalyzeShapeModel::ProgressPoints() const {
    return analyzingTube ? kTubePoints : kSheetMetalPoints;
}

bool CNoxAnalyzeShapeModel::ProgMgrStart() {
    PrgMgrSetPointList(ProgressPoints());
    if (analyzingTube) {
        return ProgMgrStart(u"IDS_SHPANA_PROG_010", u"IDS_PROGBAR_STATUS_015", u"IDS_SHPANA_PROG_002", 0, 100, 0,
                            false);
    }
    return ProgMgrStart(u"IDS_SHPANA_PROG_001", u"IDS_PROGBAR_STATUS_001", u"IDS_SHPANA_PROG_002", 0, 100, 0, false);
}

bool CNoxAnalyzeShapeModel::ProgMgrStart(const zrl::WStr& title, const zrl::WStr& mainStatus,
                                         const zrl::WStr& subStatus, std::int32_t lower, std::int32_t upper,
                                         std::int32_t step, bool unused) {
    (void)unused;
    CNox_ProgressMgr* progress = GetProgressMgr();
    return progress != nullptr && progress->Start(title, mainStatus, subStatus, lower, upper, step);
}

std::unique_ptr<CNox_ShapeProbe> CNoxAnalyzeShapeModel::CreateShapeProbe(CNox_BaseBody& body) {
    return std::make_unique<CNox_ShapeProbe>(&body);
}

void CNoxAnalyzeShapeModel::LogRunFailure() {
    CNoxMessage message(u"IDS_ZJX_EMSG090", NoxLevelFatal, zrl::WStr());
    SetErrLog(message, false, NoxDlgStyleOk);
}

template <class Passes>
bool CNoxAnalyzeShapeModel::Run(bool firstTime, bool measureThickness, bool tube, Passes&& passes) {
    currentBaseBody = nullptr;
    shapeProbe = nullptr;
    analyzingTube = tube;
    (void)CommandInit(); // clears the error logs; nothing in it can fail
    struct ClearReferences {
        CNoxAnalyzeShapeModel& model;
        ~ClearReferences() {
            model.currentBaseBody = nullptr;
            model.shapeProbe = nullptr;
            model.analyzingTube = false;
        }
    } clearOnExit{*this};
    if (firstTime && !SetShapeTypeAttrForFirstTimeAnalyze()) {
        LogRunFailure();
        return false;
    }
    CNox_BaseBody body(this);
    currentBaseBody = &body;
    const std::unique_ptr<CNox_ShapeProbe> probe = CreateShapeProbe(body);
    shapeProbe = probe.get();
    // Passes over a body without face records would turn the old records into entities: the run stops here.
    if (!body.Initialize(measureThickness, firstTime)) {
        LogRunFailure();
        return false;
    }
    for (CNoxSMEntity* entity : AllEntities()) {
        entity->SetRenewedFlg(false);
    }
    if (!passes(*probe)) {
        LogRunFailure();
        return false;
    }
    body.CollectBendInfo(bendRecords);
    if (!tube) {
        body.ArrangeFormingFrames();
        body.RemoveBaseCalcFormings();
    }
    return UpdateSMEntity(body);
}

bool CNoxAnalyzeShapeModel::AnalyzeShape(bool firstTime, bool measureThickness) {
    CNoxDebugWriteModel writer;
    (void)writer.WriteModel("shpAz.in"); // a debug aid: nothing depends on it
    try {
        const bool done = Run(firstTime, measureThickness, false, [](CNox_ShapeProbe& probe) {
            probe.AnalyzeShape();
            return true;
        });
        if (done) {
            (void)writer.WriteModel("shpAz.out");
        }
        return done;
    } catch (CNoxMessage& thrown) {
        CNoxMessage message(thrown);
        SetErrLog(message, false, NoxDlgStyleOk);
        return false;
    } catch (...) {
        // Nothing may cross into the host; the run is reported failed.
        LogRunFailure();
        return false;
    }
}

bool CNoxAnalyzeShapeModel::AnalyzeTube(bool firstTime, bool measureThickness, zsf_pipe_infomation& pipe) {
    return Run(firstTime, measureThickness, true,
               [&pipe](CNox_ShapeProbe& probe) { return probe.AnalyzeTube(pipe) != 0; });
}
