#include "nox/unfold/model/CNoxUnfoldModel.h"

#include "nox/common/model/CNoxSMFormInfo.h"
#include "nox/common/model/CNoxSMForming.h"
#include "nox/common/runtime/CNoxDebugWriteModel.h"
#include "nox/common/runtime/CNoxScopeGuards.h"
#include "nox/common/runtime/CNox_ProgressMgr.h"
#include "nox/unfold/chamfers/CNoxUnfChamfer.h"
#include "nox/unfold/formings/CNoxUnfSMForming.h"
#include "nox/unfold/model/CNoxUnfoldData.h"
#include "nox/unfold/model/ZfCurveTables.h"
#include "nox/unfold/stage/UnfoldStages.h"

#include <map>

namespace {

// The forming type whose sketch curves follow the model into the current frame.
constexpr emFormType kSketchFormingType = 8;
constexpr std::int32_t kProgressUpper = 100;

using CurveSeqTable = QelList<QelList<QelCurve>>;

// The valid curves of the table as copies in the current frame; a sequence left empty is dropped.
CurveSeqTable CopyInCurrentFrame(const CurveSeqTable& table) {
    CurveSeqTable copy;
    for (const QelList<QelCurve>& sequence : table) {
        QelList<QelCurve> curves;
        for (const QelCurve& curve : sequence) {
            if (!curve.IsValid()) {
                continue;
            }
            const QelReturn<QelCurve> moved = curve.GetCurveInCurrentFrame();
            if (moved.Ok()) {
                curves.push_back(moved.Value());
            }
        }
        if (!curves.empty()) {
            copy.push_back(curves);
        }
    }
    return copy;
}

} // namespace

CNoxUnfoldModel* CNoxUnfoldModel::s_pUnfoldModel = nullptr;

CNoxUnfoldModel::CNoxUnfoldModel() {
    Init();
    s_pUnfoldModel = this;
}

CNoxUnfoldModel::CNoxUnfoldModel(const QelModel& modellerModel) : CNoxSMModel(modellerModel) {
    Init();
    s_pUnfoldModel = this;
    unfoldData = std::make_unique<CNoxUnfoldData>(this);
}

CNoxUnfoldModel::CNoxUnfoldModel(CNoxSMModel* analysed) {
    Init();
    s_pUnfoldModel = this;
    unfoldData = std::make_unique<CNoxUnfoldData>(this);
    if (analysed == nullptr) {
        return;
    }
    SetModel(analysed);
    QelBodyGroup group;
    if (GetBaseBodyGroup(group)) {
        unfoldData->SetFoldBodyID(group);
    }
    zrl::WStr name;
    GetMaterial(name);
    unfoldData->SetMaterialName(name);
    RebaseFormingSketches();
}

CNoxUnfoldModel::~CNoxUnfoldModel() {
    unfoldData.reset();
    s_pUnfoldModel = nullptr;
}

CNoxUnfoldModel* CNoxUnfoldModel::Instance() {
    return s_pUnfoldModel;
}

void CNoxUnfoldModel::Init() {
    unfoldData.reset();
    kind = nox::kUnfoldNone;
    cutEdges.clear();
    firstStage = true;
}

bool CNoxUnfoldModel::SelectKind(std::int32_t value) {
    if (kind != nox::kUnfoldNone) {
        return false;
    }
    kind = value;
    return true;
}

void CNoxUnfoldModel::RebaseFormingSketches() {
    std::vector<CNoxSMForming*> formings;
    GetForming(formings);
    if (formings.empty()) {
        return;
    }
    const CNoxMcMode modelCoordinates(true);
    for (CNoxSMForming* forming : formings) {
        CNoxSMFormInfo* info = forming != nullptr ? forming->GetFormInfo() : nullptr;
        if (info == nullptr || forming->GetFormType() != kSketchFormingType) {
            continue;
        }
        using Getter = CurveSeqTable& (CNoxSMFormInfo::*)();
        using Setter = void (CNoxSMFormInfo::*)(const CurveSeqTable&);
        const std::pair<Getter, Setter> tables[] = {
            {&CNoxSMFormInfo::GetCvsqtab_skt, &CNoxSMFormInfo::SetCvsqtab_skt},
            {&CNoxSMFormInfo::GetCvsqtab_f, &CNoxSMFormInfo::SetCvsqtab_f},
            {&CNoxSMFormInfo::GetCvsqtab_b, &CNoxSMFormInfo::SetCvsqtab_b},
        };
        for (const auto& [get, set] : tables) {
            CurveSeqTable moved = CopyInCurrentFrame((info->*get)());
            if (!moved.empty()) {
                zf_udel_cvseqtab((info->*get)());
                (info->*set)(moved);
            }
            zf_udel_cvseqtab(moved);
        }
    }
}

int CNoxUnfoldModel::RunAllStages() {
    CNoxUnfoldData* data = unfoldData.get();
    if (ExecuteUnfoldStage1(data) != 0 || !data->CreateBendListByLoop() || !data->ResetUnfoldArgSub() ||
        ExecuteUnfoldStage2(data) != 0) {
        return -1;
    }
    return 0;
}

bool CNoxUnfoldModel::Unfold() {
    kind = nox::kUnfoldSheetMetal;
    CommandInit();
    if (unfoldData == nullptr || !unfoldData->LoadUnfoldCondition()) {
        return false;
    }
    const int result = RunAllStages();
    (void)CNoxDebugWriteModel().WriteModel(u"Unfold-Out"); // a dump that cannot be written changes nothing
    return result == 0;
}

bool CNoxUnfoldModel::Unfold1st() {
    kind = nox::kUnfoldSheetMetal;
    CommandInit();
    if (unfoldData == nullptr || !unfoldData->LoadUnfoldCondition()) {
        return false;
    }
    if (ExecuteUnfoldStage1(unfoldData.get()) != 0) {
        return false;
    }
    return unfoldData->CreateBendListByLoop();
}

bool CNoxUnfoldModel::Unfold2nd() {
    kind = nox::kUnfoldSheetMetal;
    CommandInit();
    if (unfoldData == nullptr || !unfoldData->ResetUnfoldArgSub()) {
        return false;
    }
    return ExecuteUnfoldStage2(unfoldData.get()) == 0;
}

void CNoxUnfoldModel::SetUnfoldDirection(direct_type type, const QelUnitVector& dir, const QelPosition& start,
                                         const QelPosition& end) {
    directionType = type;
    direction = dir;
    directionStart = start;
    directionEnd = end;
}

bool CNoxUnfoldModel::GetUnfoldDirection(zf_unfold_direct& out) const {
    out.direction = direction;
    out.start = directionStart;
    out.end = directionEnd;
    out.type = directionType;
    return directionType != 0;
}

void CNoxUnfoldModel::AddCutEdge(const QelEdge& edge, std::int32_t mode, bool flag) {
    const std::int32_t tag = edge.GetTag();
    (void)edge.SetAttribute(nox::kAttrUserCut, sizeof tag, &tag); // an edge that takes no mark is still listed
    cutEdges.push_back({edge, mode, flag});
}

bool CNoxUnfoldModel::GetCutEdges(std::vector<stUnfoldCutEdge>& out) const {
    if (cutEdges.empty()) {
        return false;
    }
    out = cutEdges;
    return true;
}

bool CNoxUnfoldModel::GetFirstCutEdge(stUnfoldCutEdge& out) const {
    for (const stUnfoldCutEdge& cut : cutEdges) {
        if (cut.mode == 1) {
            out = cut;
            return true;
        }
    }
    return false;
}

bool CNoxUnfoldModel::ProgMgrStart() {
    CNox_ProgressMgr* progress = GetProgressMgr();
    if (progress == nullptr) {
        return false;
    }
    const zrl::WStr title = firstStage ? u"IDS_ZSF_UNFPRGTN002" : u"IDS_ZSF_UNFPRGTN001";
    const std::map<std::int32_t, double> pointList =
        firstStage ? std::map<std::int32_t, double>{{1, 100.0 / 6.0}, {2, 100.0 / 24.0}, {3, 12.5}}
                   : std::map<std::int32_t, double>{{1, 100.0 / 7.0}, {2, 100.0 / 14.0}, {3, 100.0 / 28.0}};
    progress->SetPointList(pointList);
    return progress->Start(title, title, u"IDS_SHPANA_PROG_002", 0, kProgressUpper, 0);
}

void CNoxUnfoldModel::SetBaseFace(const QelFace& face, const zrl::WStr& materialName) {
    CNoxSMModel::SetBaseFace(face, materialName);
    if (unfoldData == nullptr) {
        return;
    }
    QelBodyGroup group;
    if (FindBodyGroup(face.GetBody(), group)) {
        unfoldData->SetFoldBodyID(group);
    }
    unfoldData->SetMaterialName(materialName);
}
