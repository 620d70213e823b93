// The entries of the front/back analysis and the order of its work: hand-typed marks, the waves from the base
// face, the pairing of the faces left next to the front side, and the front and back entities.
#include "nox/shape_analysis/passes/CNox_AnalyzeFrontBack.h"

#include "nox/common/model/CNoxSMEntity.h"
#include "nox/shape_analysis/entities/CNox_Loop.h"
#include "nox/shape_analysis/entities/CZSF_SHAPE_TYPE_ATT.h"
#include "nox/shape_analysis/passes/CNox_AnalyzeBaseBody.h"
#include "nox/shape_analysis/passes/CNox_ShapeProbe.h"
#include "nox/shape_analysis/passes/internal/FrontBackGeometry.h"
#include "nox/shape_analysis/run/CNoxAnalyzeShapeModel.h"
#include "nox/shape_analysis/run/CNox_BaseBody.h"

#include <algorithm>
#include <cstdint>
#include <map>

using namespace nox::frontback;

namespace {

constexpr std::int32_t kEntityKindFront = 0;
constexpr std::int32_t kEntityKindBack = 3;
constexpr std::int32_t kProgressAfterWalk = 1;
constexpr std::int32_t kProgressAfterEntities = 10;

// Neither side mark and a forming shape type.
bool IsUnmarkedForming(const CNox_Loop& shell) {
    zsf_shape_type record;
    return !shell.IsSide() && shell.GetShapeType(record) && IsFormingShapeType(record.kind);
}

void SetMainStatus(const char16_t* key) {
    if (CNoxAnalyzeShapeModel* model = CNoxAnalyzeShapeModel::Instance()) {
        model->ProgMgrSetMainStatus(key);
    }
}

void SetProgressPoint(std::int32_t point) {
    if (CNoxAnalyzeShapeModel* model = CNoxAnalyzeShapeModel::Instance()) {
        (void)model->ProgMgrSetPosByPoint(point); // the position reached is of no interest here
    }
}

} // namespace

CNox_AnalyzeFrontBack::CNox_AnalyzeFrontBack(CNox_AnalyzeBaseBody* analyzer)
    : owner(analyzer), body(analyzer != nullptr ? analyzer->GetBaseBody() : nullptr) {}

CNox_AnalyzeFrontBack::~CNox_AnalyzeFrontBack() = default;

std::vector<CNox_Loop*> CNox_AnalyzeFrontBack::FaceRecords() const {
    std::vector<CNox_Loop*> records;
    if (body != nullptr) {
        (void)body->GetEntityRecords(records); // always true
    }
    return records;
}

CNox_Loop* CNox_AnalyzeFrontBack::RecordOf(const QelEntity& entity) const {
    return body != nullptr && entity.GetTag() != 0 ? body->FindEntityRecord(entity) : nullptr;
}

bool CNox_AnalyzeFrontBack::AnalyzeFrontBack() {
    SetMainStatus(u"IDS_SHPANA_PROG_003");
    if (body == nullptr) {
        return false;
    }
    for (CNox_Loop* record : FaceRecords()) {
        zsf_shape_type type;
        if (!record->GetShapeType(type) || (type.subKind != kDetectManual && type.subKind != kDetectTakenOver)) {
            continue;
        }
        if (type.kind == kShapeFront) {
            record->SetSideMarkB();
        } else if (type.kind == kShapeBack) {
            record->SetSideMarkA();
        }
    }
    CNox_Loop* base = RecordOf(body->GetBaseFace());
    if (base == nullptr) {
        return false;
    }
    base->SetSideMarkB();
    std::vector<CNox_Loop*> wave;
    if (!AnalyzeFace(base, wave)) {
        return false;
    }
    while (!wave.empty()) {
        // Shells reached twice in one wave are analysed once, in tag order.
        std::map<int, CNox_Loop*> next;
        for (CNox_Loop* shell : wave) {
            std::vector<CNox_Loop*> reached;
            if (shell->GetState() || !AnalyzeFace(shell, reached)) {
                continue;
            }
            for (CNox_Loop* neighbour : reached) {
                next.emplace(neighbour->GetEntity().GetTag(), neighbour);
            }
        }
        wave.clear();
        for (const auto& [tag, shell] : next) {
            wave.push_back(shell);
        }
    }
    SetProgressPoint(kProgressAfterWalk);
    return true;
}

bool CNox_AnalyzeFrontBack::AnalyzeFace(CNox_Loop* shell, std::vector<CNox_Loop*>& next) {
    bool related = false;
    if ((shell->IsSet() || FindBackSide(shell)) && RelateBackSide(shell)) {
        CollectNeighbourFaces(shell, next);
        shell->SetState();
        related = true;
    }
    if (shell->HasOffsetFace()) {
        shell->DeleteOffsetFace();
    }
    return related;
}

bool CNox_AnalyzeFrontBack::AnalyzeAddFrontBack(std::vector<CNox_Loop*>& paired) {
    if (body == nullptr) {
        return false;
    }
    std::vector<CNox_Loop*> unanalyzed;
    for (CNox_Loop* record : FaceRecords()) {
        if (record->IsUnanalyzed()) {
            unanalyzed.push_back(record);
        }
    }
    if (unanalyzed.empty()) {
        return true;
    }
    std::vector<CNox_Loop*> nextToFront;
    for (CNox_Loop* shell : unanalyzed) {
        std::vector<CNox_Loop*> neighbours;
        (void)AdjacentRecordsOuter(*body, *shell, neighbours); // what was found before a failure still counts
        if (std::any_of(neighbours.begin(), neighbours.end(), [](const CNox_Loop* n) { return n->IsSideB(); })) {
            nextToFront.push_back(shell);
        }
    }
    if (!nextToFront.empty()) {
        AnalyzeRemainingFaces(nextToFront, paired);
    }
    AnalyzeRemainingBendFaces(unanalyzed);
    return true;
}

bool CNox_AnalyzeFrontBack::AnalyzeRemainingFaces(const std::vector<CNox_Loop*>& shells,
                                                  std::vector<CNox_Loop*>& paired) {
    for (CNox_Loop* shell : shells) {
        if (!shell->IsUnanalyzed() && !IsUnmarkedForming(*shell)) {
            continue;
        }
        std::vector<CNox_Loop*> neighbours;
        (void)AdjacentRecordsOuter(*body, *shell, neighbours); // what was found before a failure still counts
        const bool front =
            std::any_of(neighbours.begin(), neighbours.end(), [](const CNox_Loop* n) { return n->IsSideB(); });
        const bool back = std::any_of(neighbours.begin(), neighbours.end(),
                                      [](const CNox_Loop* n) { return !n->IsSideB() && n->IsSideA(); });
        if (front && !back && FindBackSide(shell)) {
            if (RelateBackSide(shell)) {
                std::vector<CNox_Loop*> dropped;
                CollectNeighbourFaces(shell, dropped);
            } else {
                shell->SetSideMarkB();
                QelEntity backSide;
                if (shell->GetEntity(backSide) && backSide.GetEntityType() == qel::kEntityFace) {
                    if (CNox_Loop* partner = RecordOf(backSide)) {
                        partner->SetSideMarkA();
                    }
                }
            }
            paired.push_back(shell);
            std::vector<CNox_Loop*> next;
            for (CNox_Loop* neighbour : neighbours) {
                if (neighbour->IsUnanalyzed() || (!neighbour->IsThicknessMark() && IsUnmarkedForming(*neighbour))) {
                    next.push_back(neighbour);
                }
            }
            std::vector<CNox_Loop*> inner;
            (void)AdjacentRecordsInner(*body, *shell, inner); // what was found before a failure still counts
            for (CNox_Loop* neighbour : inner) {
                if (neighbour->IsUnanalyzed()) {
                    next.push_back(neighbour);
                }
            }
            if (!next.empty()) {
                AnalyzeRemainingFaces(next, paired);
            }
        }
        if (shell->HasOffsetFace()) {
            shell->DeleteOffsetFace();
        }
    }
    return true;
}

bool CNox_AnalyzeFrontBack::CreateFrontBackEntity() {
    if (body == nullptr) {
        return false;
    }
    std::vector<CNox_Loop*> front;
    std::vector<CNox_Loop*> back;
    for (CNox_Loop* record : FaceRecords()) {
        if (record->IsMarked() || record->IsThicknessMark()) {
            continue;
        }
        if (record->IsSideB()) {
            front.push_back(record);
        } else if (record->IsSideA()) {
            back.push_back(record);
        }
    }
    if (!front.empty()) {
        (void)body->CreateEntityOfFaceRecords(kEntityKindFront, front); // false only for an empty list
    }
    if (!back.empty()) {
        (void)body->CreateEntityOfFaceRecords(kEntityKindBack, back); // false only for an empty list
    }
    SetProgressPoint(kProgressAfterEntities);
    return true;
}

double CNox_AnalyzeFrontBack::Thickness() const {
    return body != nullptr ? body->GetThickness() : 0.0;
}

CNox_ShapeStudyData* CNox_AnalyzeFrontBack::StudyData() const {
    if (owner == nullptr || owner->GetShapeProbe() == nullptr) {
        return nullptr;
    }
    return owner->GetShapeProbe()->GetShapeStudyData();
}
