// The forming pass's steps in the base sequence and its interference check; the projection-hole analysis, which
// finds nothing yet.
#include "nox/common/runtime/CNoxMessage.h"
#include "nox/shape_analysis/entities/CNox_FormingEntity.h"
#include "nox/shape_analysis/entities/CNox_Loop.h"
#include "nox/shape_analysis/entities/CNox_Tapping.h"
#include "nox/shape_analysis/formings/ZsPfrmStages.h"
#include "nox/shape_analysis/internal/AnalysisSupport.h"
#include "nox/shape_analysis/passes/CNox_AnalyzeBaseBody.h"
#include "nox/shape_analysis/passes/CNox_AnalyzeForming.h"
#include "nox/shape_analysis/passes/CNox_AnalyzeProjectionHole.h"
#include "nox/shape_analysis/routines/ZsPaperCurvedFaces.h"
#include "nox/shape_analysis/run/CNox_BaseBody.h"
#include "platform/qel/QelBox.h"
#include "platform/qel/QelCodes.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::int32_t kFormingProgressPoint = 7;
// Step 4 spends a third of its progress span on the sorting and a third on the grouping.
constexpr double kProgressShares = 3.0;
// Boxes of the bodies of one forming are grown by this share of the thickness before they are tested for overlap.
constexpr double kInterferenceBoxGrowth = 0.5;
// The forming kind of the formings the grouping makes.
constexpr std::int32_t kPlainForming = 1;
// The analysis kind of tapping faces.
constexpr std::int32_t kTappingKind = 3;
// Shape-type categories: 2 hand-typed formings (grouped apart), 3 nothing to make.
constexpr std::int32_t kManualCategory = 2;
constexpr std::int32_t kSkippedCategory = 3;
constexpr std::int32_t kMaxCategory = 11;
// The order in which the categories become formings (category 2 comes after them).
constexpr std::array<std::int32_t, 9> kCategoryOrder = {1, 5, 7, 8, 9, 10, 11, 4, 6};

bool IsPlanarFace(const QelEntity& entity) {
    if (!entity.IsValid() || entity.GetEntityType() != qel::kEntityFace) {
        return false;
    }
    const QelFace face(entity);
    return face.IsValid() && face.IsPlanar();
}

} // namespace

CNox_AnalyzeForming::CNox_AnalyzeForming(CNox_AnalyzeBaseBody* analyzer)
    : owner(analyzer), body(analyzer->GetBaseBody()) {}

CNox_AnalyzeForming::~CNox_AnalyzeForming() = default;

bool CNox_AnalyzeForming::AnalyzeFormFaces() {
    CNoxAnalyzeShapeModel* model = nox::analysis::RunningModel();
    if (model != nullptr) {
        model->ProgMgrSetMainStatus(u"IDS_PROGBAR_STATUS_005");
    }
    classifiedEntities.clear();
    if (!MarkInnerLoopPressFaces() || !MarkCurvedFormFaces() || !TappingAnalyze() || !AnalyzeFormOnBoundary() ||
        !AnalyzeSameSurfaceForm()) {
        return false;
    }
    (void)ReleaseSheetBoundFaces(); // always true
    return true;
}

bool CNox_AnalyzeForming::AnalyzeFormOnFacePairs(std::vector<CNox_Loop*>& shells) {
    const int pairMark = nox::analysis::DrawTempAttributeId();
    const double t = body->GetThickness();
    int tagged = 0;
    for (CNox_Loop* shell : shells) {
        const QelEntity faceEntity = shell->GetEntity();
        QelEntity backEntity;
        if (!IsPlanarFace(faceEntity) || !shell->CNox_BackSideEntity::GetEntity(backEntity) ||
            !IsPlanarFace(backEntity)) {
            continue;
        }
        const QelFace face(faceEntity);
        const QelFace back(backEntity);
        QelList<QelLoop> innerLoops;
        if (face.GetAllInnerLoops(innerLoops).Ok() && !innerLoops.empty()) {
            int count = 0;
            if (zs_paper_MarkInnerLoopFaces(body->GetBaseBodyGroup(), {face, back}, pairMark, t, count) != 0) {
                continue;
            }
            tagged += std::max(count, 0);
        }
        CNox_Loop* backRecord = body->FindEntityRecord(backEntity);
        if (backRecord == nullptr) {
            continue;
        }
        std::vector<CNox_Loop*> a;
        std::vector<CNox_Loop*> b;
        (void)CollectBoundaryFacePairs(shell, backRecord, a, b); // the lists tell what was found
        if (!a.empty() && !b.empty()) {
            (void)CreateFormBoundOnLoopData(shell, backRecord, a, b); // a failed ring pairing adds no record
        }
    }
    if (tagged > 0) {
        QelList<QelFace> faces;
        (void)body->GetBaseBodyGroup().GetAllFaces(faces); // a group that cannot be read has nothing to release
        for (const QelFace& face : faces) {
            if (!face.IsTempAttributeExist(pairMark)) {
                continue;
            }
            (void)face.DeleteTempAttribute(pairMark); // present on a face of the group
            CNox_Loop* record = body->FindEntityRecord(face);
            if (record != nullptr && !face.IsTempAttributeExist(pressMarkId)) {
                record->SetMark();
            }
        }
    }
    (void)AnalyzeSameSurfaceForm(); // always true
    return true;
}

bool CNox_AnalyzeForming::CreateFormingEntities() {
    CNoxAnalyzeShapeModel* model = nox::analysis::RunningModel();
    std::vector<CNox_Loop*> records;
    (void)body->GetEntityRecords(records); // always true
    const double span = model != nullptr ? model->ProgMgrGetPosByPoint(kFormingProgressPoint) : 0.0;

    std::array<std::vector<CNox_Loop*>, kMaxCategory + 1> byCategory;
    std::vector<CNox_Loop*> regroup;
    for (CNox_Loop* record : records) {
        const std::int32_t category = record->GetShapeCategory();
        if (category == 0) {
            if (record->IsMarked()) {
                regroup.push_back(record);
            }
        } else if (category != kSkippedCategory && category <= kMaxCategory) {
            byCategory[static_cast<std::size_t>(category)].push_back(record);
            record->SetMark();
        }
    }
    if (model != nullptr) {
        model->PrgMgrAddPos(span / kProgressShares);
    }

    for (const std::int32_t category : kCategoryOrder) {
        std::vector<CNox_Loop*>& list = byCategory[static_cast<std::size_t>(category)];
        if (!list.empty()) {
            (void)body->CreateFormingEntitiesOfKind(category, list, true); // always true
            list.clear();
        }
    }

    std::vector<CNox_Loop*>& manual = byCategory[kManualCategory];
    if (!manual.empty()) {
        std::erase_if(manual, [](const CNox_Loop* record) { return !record->GetEntity().IsValid(); });
        std::vector<CNox_Loop*> kept;
        for (CNox_Loop* record : manual) {
            if (GetFormAnalysisKind(record->GetEntity()) == kTappingKind) {
                (void)record->DeleteShapeType(); // always true
                regroup.push_back(record);
            } else {
                kept.push_back(record);
            }
        }
        manual = kept;
        const int attached = nox::analysis::DrawTempAttributeId();
        (void)AttachManualFormFaces(manual, attached); // what it attached carries the mark either way
        MergeAdjacentFormings(manual);
        for (CNox_Loop* record : manual) {
            const QelEntity entity = record->GetEntity();
            if (entity.IsValid() && !entity.IsTempAttributeExist(attached)) {
                regroup.push_back(record);
            }
        }
        manual.clear();
    }

    if (!regroup.empty()) {
        if (!GroupingForm(regroup) && model != nullptr) {
            CNoxMessage failed(u"IDS_NoxERRLOG_254", NoxLevelWarning, zrl::WStr());
            (void)model->SetErrLog(failed, true, NoxDlgStyleOk); // a notice: its answer changes nothing
        }
        regroup.clear();
    }
    if (model != nullptr) {
        model->PrgMgrAddPos(span / kProgressShares);
    }

    if (!formingByGroup.empty()) {
        (void)MergeOverlappingFormings(); // always true
        for (auto& [id, forming] : formingByGroup) {
            nox::analysis::DeleteGroup(body->FindBodyGroupById(id));
            if (forming != nullptr && forming->IsEmpty()) {
                (void)body->DeleteFormingEntity(*forming); // always true
                // The entry stays, without the forming the body no longer holds.
                forming = nullptr;
            }
        }
    }
    (void)VerifyGroupedFormings();    // always true
    (void)CheckFormingInterference(); // a failed comparison reports nothing; the step goes on
    if (model != nullptr) {
        (void)model->ProgMgrSetPosByPoint(kFormingProgressPoint);
    }
    return true;
}

bool CNox_AnalyzeForming::IsInterferenceCandidate(const CNox_FormingEntity& forming) {
    return forming.GetFormingKind() == kPlainForming && forming.IsGrouped() && forming.GetAutoRecordNumber() == 0;
}

bool CNox_AnalyzeForming::CheckFormingInterference() {
    std::vector<CNox_FormingEntity*> formings;
    (void)body->GetFormingEntities(formings); // always true
    if (formings.empty()) {
        return true;
    }
    const int reported = nox::analysis::DrawTempAttributeId();
    const double growth = body->GetThickness() * kInterferenceBoxGrowth;
    const std::int32_t one = 1;
    std::vector<CNoxAnnotateEntity> messages;
    const auto isReported = [reported](const QelBody& b) { return b.IsTempAttributeExist(reported); };
    const auto grownBox = [growth](const QelBody& b, QelBox& box) {
        if (!b.GetBox(box).Ok()) {
            return false;
        }
        box.offset(growth);
        return true;
    };

    for (const CNox_FormingEntity* forming : formings) {
        if (!IsInterferenceCandidate(*forming)) {
            continue;
        }
        const QelBodyGroup group = body->GetBodyGroupOf(*forming);
        if (!group.IsValid()) {
            continue;
        }
        zs_pfrm_grp_ctx table;
        std::uint8_t single = 0;
        if (zs_pfrm_grp_MakeBodyTable(group, single, table) != 0 || single != 0) {
            nox::analysis::DeleteGroup(group);
            continue;
        }
        for (std::size_t i = 0; i + 1 < table.bodies.size(); ++i) {
            zs_pfrm_body_inf& first = table.bodies[i];
            QelBox firstBox;
            if (isReported(first.body) || !grownBox(first.body, firstBox)) {
                continue;
            }
            for (std::size_t j = i + 1; j < table.bodies.size(); ++j) {
                zs_pfrm_body_inf& second = table.bodies[j];
                QelBox secondBox;
                if (isReported(second.body) || !grownBox(second.body, secondBox) ||
                    !firstBox.IntersectBoxBox(secondBox)) {
                    continue;
                }
                std::uint8_t same = 0;
                std::uint8_t reversed = 0;
                if (zs_pfrm_grp_CompTwoShell(table, first, second, same, reversed) != 0) {
                    nox::analysis::DeleteGroup(group);
                    return false;
                }
                if (same != 0 && reversed != 0) {
                    messages.emplace_back(u"IDS_NoxERRLOG_260", NoxLevelWarning, firstBox.mid(), false);
                    (void)first.body.SetTempAttribute(reported, sizeof one, &one); // a valid body of the copy
                    (void)second.body.SetTempAttribute(reported, sizeof one, &one);
                    break;
                }
            }
        }
        nox::analysis::DeleteGroup(group);
    }

    CNoxAnalyzeShapeModel* model = nox::analysis::RunningModel();
    if (model != nullptr) {
        bool first = true;
        for (CNoxAnnotateEntity& message : messages) {
            (void)model->SetErrLog(message, first, NoxDlgStyleOk); // a notice: its answer changes nothing
            first = false;
        }
    }
    return true;
}

CNox_AnalyzeProjectionHole::CNox_AnalyzeProjectionHole(CNox_AnalyzeBaseBody* analyzer)
    : owner(analyzer), body(analyzer->GetBaseBody()) {}

bool CNox_AnalyzeProjectionHole::AnalyzeProjectionHole() {
    // Holes of tubes and holes over several faces are not searched yet.
    return true;
}

bool CNox_AnalyzeProjectionHole::CreateProjectionHoles() {
    // No hole was found, so no projection-hole entity is made.
    return true;
}
