#include "nox/shape_analysis/thickness/internal/ZsPaperCheckedFace.h"

#include "nox/shape_analysis/passes/CNox_AnalyzeBaseBody.h"
#include "nox/shape_analysis/passes/CNox_AnalyzeThickness.h"
#include "nox/shape_analysis/passes/CNox_ShapeProbe.h"
#include "nox/shape_analysis/run/CNoxAnalyzeShapeModel.h"

bool nox::thickness::MarkCheckedFaceInRunningAnalysis(const QelFace& face) {
    CNoxAnalyzeShapeModel* model = CNoxAnalyzeShapeModel::Instance();
    if (model == nullptr || model->GetShapeProbe() == nullptr) {
        return false;
    }
    CNox_AnalyzeBaseBody* analyzer = model->GetShapeProbe()->GetAnalyzeBaseBody();
    if (analyzer == nullptr || analyzer->GetAnalyzeThickness() == nullptr) {
        return false;
    }
    return analyzer->GetAnalyzeThickness()->MarkCheckedFace(face);
}
