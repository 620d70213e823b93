#include "nox/shape_analysis/passes/CNox_AnalyzeThickness.h"

#include "nox/shape_analysis/entities/CNox_Loop.h"
#include "nox/shape_analysis/internal/AnalysisSupport.h"
#include "nox/shape_analysis/passes/CNox_AnalyzeBaseBody.h"
#include "nox/shape_analysis/run/CNoxAnalyzeShapeModel.h"
#include "nox/shape_analysis/run/CNox_BaseBody.h"
#include "nox/shape_analysis/thickness/ZsPaperThicknessCheck.h"
#include "platform/qel/QelCodes.h"
#include "platform/qel/QelEdge.h"
#include "platform/qel/QelModeler.h"
#include "platform/qel/QelResolution.h"
#include "platform/qel/QelSurface.h"

#include <vector>

namespace {

constexpr std::int32_t kThicknessShapeType = 3;
// Detection modes of faces typed by hand: typed by the user, and taken over by the analysis.
constexpr std::int32_t kDetectTypedByUser = 1;
constexpr std::int32_t kDetectTypedKept = 4;
// The entity kind of the thickness entity.
constexpr std::int32_t kThicknessEntityKind = 6;
// Progress points of the first and the last step.
constexpr std::int32_t kCheckProgressPoint = 2;
constexpr std::int32_t kEntityProgressPoint = 8;
// A side face between both sheet sides has edges this share of the thickness longer or shorter than it.
constexpr double kSideEdgeAllowance = 0.03;
// The value of the thickness mark.
constexpr std::int32_t kMarked = 1;

using nox::analysis::DrawTempAttributeId;
using nox::analysis::RunningModel;

bool IsTypedThicknessFace(const CNox_Loop& shell) {
    zsf_shape_type record;
    return shell.GetShapeType(record) && record.kind == kThicknessShapeType &&
           (record.subKind == kDetectTypedByUser || record.subKind == kDetectTypedKept);
}

// The shared edge of two face records and its length; false when there is no valid shared edge.
bool SharedEdge(CNox_Loop& shell, CNox_Loop& neighbour, QelEdge& edge, double& length) {
    if (!shell.FindCommonEdge(&neighbour, edge) || !edge.IsValid()) {
        return false;
    }
    const QelReturn<double> measured = edge.GetLength();
    if (!measured.Ok()) {
        return false;
    }
    length = measured.Value();
    return true;
}

bool IsFaceRecord(const CNox_Loop& shell) {
    const QelEntity entity = shell.GetEntity();
    return entity.IsValid() && entity.GetEntityType() == qel::kEntityFace;
}

} // namespace

CNox_AnalyzeThickness::CNox_AnalyzeThickness(CNox_AnalyzeBaseBody* analyzer)
    : owner(analyzer), body(analyzer->GetBaseBody()) {}

void CNox_AnalyzeThickness::MarkThicknessFace(CNox_Loop& shell) const {
    // A face that refuses the temporary tag still carries the mark of its record, which is what counts here.
    (void)shell.GetEntity().SetTempAttribute(thicknessMarkId, sizeof kMarked, &kMarked);
    shell.SetThicknessMark();
}

bool CNox_AnalyzeThickness::AnalyzeThicknessFace() {
    CNoxAnalyzeShapeModel* model = RunningModel();
    if (model != nullptr) {
        model->ProgMgrSetMainStatus(u"IDS_SHPANA_PROG_004");
    }
    std::vector<CNox_Loop*> records;
    (void)body->GetEntityRecords(records); // always true
    for (CNox_Loop* shell : records) {
        if (IsTypedThicknessFace(*shell)) {
            shell->SetThicknessMark();
        }
    }
    thicknessMarkId = DrawTempAttributeId();
    checkMarkId = DrawTempAttributeId();
    QelBodyGroup group = body->GetBaseBodyGroup();
    int count = 0;
    if (zs_paper_chk_tickf_unfold(group, body->GetThickness(), thicknessMarkId, count) != 0) {
        return false;
    }
    if (count == 0) {
        return true;
    }
    QelList<QelFace> faces;
    if (!group.GetAllFaces(faces).Ok()) {
        return false;
    }
    double step = 0.0;
    if (model != nullptr) {
        const double span = model->ProgMgrGetPosByPoint(kCheckProgressPoint);
        step = faces.empty() ? span : span / static_cast<double>(faces.size());
    }
    for (const QelFace& face : faces) {
        if (!face.IsTempAttributeExist(thicknessMarkId)) {
            continue;
        }
        CNox_Loop* shell = body->FindEntityRecord(face);
        if (shell == nullptr) {
            continue;
        }
        shell->SetThicknessMark();
        if (model != nullptr) {
            model->PrgMgrAddPos(step);
        }
    }
    if (model != nullptr) {
        (void)model->ProgMgrSetPosByPoint(kCheckProgressPoint);
    }
    return true;
}

bool CNox_AnalyzeThickness::ExtendByTangentContinuation(double t) {
    std::vector<CNox_Loop*> unanalyzed;
    std::vector<CNox_Loop*> records;
    (void)body->GetEntityRecords(records); // always true
    for (CNox_Loop* shell : records) {
        if (shell->IsUnanalyzed()) {
            unanalyzed.push_back(shell);
        }
    }
    for (CNox_Loop* shell : unanalyzed) {
        if (!IsFaceRecord(*shell) || !shell->IsUnanalyzed()) {
            continue;
        }
        const QelFace face(shell->GetEntity());
        const QelReturn<QelSurface> surface = face.GetSurface();
        if (!surface.Ok() || !surface.Value().IsPlanar()) {
            continue;
        }
        std::vector<CNox_Loop*> neighbours;
        (void)shell->GetAdjacentFacesOuter(neighbours); // a face whose edges cannot be read has no neighbours
        int chamfers = 0;
        int joins = 0;
        for (CNox_Loop* neighbour : neighbours) {
            if (neighbour->IsUnanalyzed()) {
                break;
            }
            if (neighbour->IsMarked2()) {
                ++chamfers;
                continue;
            }
            if (!neighbour->IsThicknessMark() || joins != 0) {
                continue;
            }
            QelEdge edge;
            double length = 0.0;
            if (!SharedEdge(*shell, *neighbour, edge, length) || edge.GetType() != qel::kCurveLine) {
                break;
            }
            const double eps = FR_KERN_RESABS;
            if (length < t - eps || length > t + eps) {
                break;
            }
            bool smooth = false;
            if (zs_paper_chk_smooth_join(face, edge, QelFace(neighbour->GetEntity()), edge, smooth) != 0) {
                return false;
            }
            if (!smooth) {
                break;
            }
            joins = 1;
        }
        if (chamfers > 0 && joins == 1) {
            MarkThicknessFace(*shell);
        }
    }
    return true;
}

void CNox_AnalyzeThickness::ExtendBetweenSides(double t) {
    std::vector<CNox_Loop*> records;
    (void)body->GetEntityRecords(records); // always true
    const double allowance = kSideEdgeAllowance * t;
    for (CNox_Loop* shell : records) {
        if (!IsFaceRecord(*shell) || !shell->IsUnanalyzed()) {
            continue;
        }
        std::vector<CNox_Loop*> neighbours;
        (void)shell->GetAdjacentFacesOuter(neighbours); // as above
        int sideB = 0;
        int sideA = 0;
        int thicknessLong = 0;
        for (CNox_Loop* neighbour : neighbours) {
            QelEdge edge;
            double length = 0.0;
            if (!SharedEdge(*shell, *neighbour, edge, length)) {
                continue;
            }
            const double eps = FR_KERN_RESABS;
            if (length > (t - allowance) + eps && length < (t + allowance) - eps) {
                ++thicknessLong;
            }
            if (neighbour->IsSideB()) {
                ++sideB;
            } else if (neighbour->IsSideA()) {
                ++sideA;
            }
        }
        if (sideB > 0 && sideA > 0 && thicknessLong > 1) {
            MarkThicknessFace(*shell);
        }
    }
}

bool CNox_AnalyzeThickness::ExtendThicknessFace() {
    const double t = body->GetThickness();
    std::vector<CNox_Loop*> records;
    (void)body->GetEntityRecords(records); // always true
    bool anyUnanalyzed = false;
    for (const CNox_Loop* shell : records) {
        anyUnanalyzed = anyUnanalyzed || shell->IsUnanalyzed();
    }
    if (!anyUnanalyzed) {
        return true;
    }
    if (!ExtendByTangentContinuation(t)) {
        return false;
    }
    ExtendBetweenSides(t);
    return true;
}

bool CNox_AnalyzeThickness::CreateThicknessEntity() {
    std::vector<CNox_Loop*> records;
    (void)body->GetEntityRecords(records); // always true
    std::vector<CNox_Loop*> marked;
    for (CNox_Loop* shell : records) {
        // A face the forming pass has claimed stays with its forming.
        if (shell->IsThicknessMark() && !shell->IsMarked()) {
            marked.push_back(shell);
        }
    }
    if (!marked.empty()) {
        (void)body->CreateEntityOfFaceRecords(kThicknessEntityKind, marked); // not empty: true
    }
    CNoxAnalyzeShapeModel* model = RunningModel();
    if (model != nullptr) {
        (void)model->ProgMgrSetPosByPoint(kEntityProgressPoint);
    }
    return true;
}

bool CNox_AnalyzeThickness::MarkCheckedFace(const QelFace& face) {
    if (body->FindEntityRecord(face) == nullptr) {
        return false;
    }
    const std::int32_t tag = face.GetTag();
    return face.SetTempAttribute(checkMarkId, sizeof tag, &tag).Ok();
}
