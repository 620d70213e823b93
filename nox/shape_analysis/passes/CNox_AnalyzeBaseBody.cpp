#include "nox/shape_analysis/passes/CNox_AnalyzeBaseBody.h"

#include "nox/common/runtime/CNoxMessage.h"
#include "nox/shape_analysis/bends/CNox_Bending.h"
#include "nox/shape_analysis/passes/CNox_AnalyzeChamfer.h"
#include "nox/shape_analysis/passes/CNox_AnalyzeForming.h"
#include "nox/shape_analysis/passes/CNox_AnalyzeFrontBack.h"
#include "nox/shape_analysis/passes/CNox_AnalyzeProjectionHole.h"
#include "nox/shape_analysis/passes/CNox_AnalyzeThickness.h"
#include "nox/shape_analysis/passes/CNox_ShapeProbe.h"
#include "nox/shape_analysis/run/CNoxAnalyzeShapeModel.h"
#include "nox/shape_analysis/run/CNox_BaseBody.h"
#include "platform/qel/QelCodes.h"

#include <algorithm>

namespace {

// The progress point the bend completion ends at.
constexpr std::int32_t kBendProgressPoint = 10;

} // namespace

CNox_AnalyzeBaseBody::CNox_AnalyzeBaseBody(CNox_ShapeProbe* owner) : driver(owner), body(owner->GetBaseBody()) {
    frontBack = std::make_unique<CNox_AnalyzeFrontBack>(this);
    thickness = std::make_unique<CNox_AnalyzeThickness>(this);
    forming = std::make_unique<CNox_AnalyzeForming>(this);
    chamfer = std::make_unique<CNox_AnalyzeChamfer>(this);
    projectionHole = std::make_unique<CNox_AnalyzeProjectionHole>(this);
}

CNox_AnalyzeBaseBody::~CNox_AnalyzeBaseBody() {
    frontBack.reset();
    thickness.reset();
    forming.reset();
    chamfer.reset();
    projectionHole.reset();
}

void CNox_AnalyzeBaseBody::SettleBaseBackShell() {
    CNox_Loop* back = body->GetBackFaceRecord();
    if (back == nullptr) {
        return;
    }
    if (back->IsMarked()) {
        back->ClearMark();
    }
    if (back->IsThicknessMark()) {
        back->ClearThicknessMark();
    }
    if (back->IsMarked2()) {
        back->ClearMark2();
    }
    if (!back->IsSideA()) {
        back->SetSideMarkA();
    }
}

bool CNox_AnalyzeBaseBody::AnalyzeBaseBody() {
    CNoxAnalyzeShapeModel* model = CNoxAnalyzeShapeModel::Instance();
    if (model != nullptr) {
        model->ProgMgrSetMainStatus(zrl::WStr());
    }
    // The passes' answers are not looked at: a pass that fails ends only itself.
    (void)frontBack->AnalyzeFrontBack();
    (void)thickness->AnalyzeThicknessFace();
    (void)forming->AnalyzeFormFaces();
    (void)chamfer->AnalyzeChamfer();
    if (model != nullptr) {
        model->ProgMgrSetMainStatus(u"IDS_SHPANA_PROG_001");
    }
    SettleBaseBackShell();
    std::vector<CNox_Loop*> pairs;
    (void)frontBack->AnalyzeAddFrontBack(pairs);
    if (!pairs.empty()) {
        (void)forming->AnalyzeFormOnFacePairs(pairs);
        (void)chamfer->AnalyzeChamfer();
    }
    (void)thickness->ExtendThicknessFace();
    (void)forming->AnalyzeBendSideFace();
    (void)projectionHole->AnalyzeProjectionHole();
    (void)forming->CreateFormingEntities();
    (void)thickness->CreateThicknessEntity();
    (void)frontBack->CreateFrontBackEntity();
    (void)chamfer->CompleteChamfer();
    (void)projectionHole->CreateProjectionHoles();
    (void)FinishBendings();
    return true;
}

bool CNox_AnalyzeBaseBody::FinishBendings() {
    if (!body->PruneBendings()) {
        return false;
    }
    std::vector<CNox_Bending*> bendings;
    if (!body->GetBendings(bendings) || bendings.empty()) {
        return true;
    }
    CNoxAnalyzeShapeModel* model = CNoxAnalyzeShapeModel::Instance();
    const double step =
        model != nullptr ? model->ProgMgrGetPosByPoint(kBendProgressPoint) / static_cast<double>(bendings.size()) : 0.0;
    for (CNox_Bending* bending : bendings) {
        if (model != nullptr) {
            model->PrgMgrAddPos(step);
        }
        // Each completion step answers for its own record; a record one step cannot settle keeps what it has.
        (void)bending->Analyze();
        (void)bending->CopyEntityName();
        int side = 0;
        if (bending->IsSharpBend(side)) {
            (void)bending->SetReferenceEdge(side);
        }
    }
    if (model != nullptr) {
        (void)model->ProgMgrSetPosByPoint(kBendProgressPoint);
    }
    return true;
}

void CNox_AnalyzeBaseBody::CollectConnectedFaces(CNox_Loop* shell, std::vector<CNox_Loop*>& pool,
                                                 std::vector<CNox_Loop*>& group) {
    std::vector<CNox_Loop*> neighbours;
    (void)shell->GetAdjacentFacesOuter(neighbours); // a face whose edges cannot be read has no neighbours here
    std::vector<CNox_Loop*> taken;
    for (const CNox_Loop* neighbour : neighbours) {
        const auto found = std::find_if(pool.begin(), pool.end(), [neighbour](const CNox_Loop* candidate) {
            return CNox_Loop::IsSameEntity(*candidate, *neighbour);
        });
        if (found != pool.end()) {
            taken.push_back(*found);
            pool.erase(found);
        }
    }
    group.insert(group.end(), taken.begin(), taken.end());
    for (CNox_Loop* next : taken) {
        CollectConnectedFaces(next, pool, group);
    }
}

bool CNox_AnalyzeBaseBody::MarkUnanalyzedFaces(const std::vector<CNox_Loop*>& shells) {
    CNoxAnalyzeShapeModel* model = CNoxAnalyzeShapeModel::Instance();
    if (!CNox_ShapeProbe::IsDebugWriteModel() || model == nullptr) {
        return true;
    }
    std::vector<CNox_Loop*> pool = shells;
    while (!pool.empty()) {
        CNox_Loop* first = pool.front();
        pool.erase(pool.begin());
        std::vector<CNox_Loop*> group{first};
        const QelEntity entity = first->GetEntity();
        if (entity.GetEntityType() != qel::kEntityFace || !entity.IsValid()) {
            continue;
        }
        CollectConnectedFaces(first, pool, group);
        CNox_Loop* shown = group.front();
        for (CNox_Loop* member : group) {
            std::vector<CNox_Loop*> neighbours;
            (void)member->GetAdjacentFacesOuter(neighbours); // as above
            if (std::any_of(neighbours.begin(), neighbours.end(),
                            [](const CNox_Loop* neighbour) { return neighbour->IsSide(); })) {
                shown = member;
                break;
            }
        }
        QelPosition centre;
        if (!shown->GetCenter(centre)) {
            continue;
        }
        CNoxAnnotateEntity annotation(u"IDS_NoxERRLOG_159", NoxLevelInfo, centre, false);
        (void)model->SetErrLog(annotation, false, NoxDlgStyleOk); // a note without dialog: no answer
    }
    return true;
}
