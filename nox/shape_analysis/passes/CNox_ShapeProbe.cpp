#include "nox/shape_analysis/passes/CNox_ShapeProbe.h"

#include "nox/common/param/CNox_Parameter.h"
#include "nox/common/runtime/CNoxMessage.h"
#include "nox/common/runtime/CNox_EnvProbe.h"
#include "nox/shape_analysis/entities/CNox_Loop.h"
#include "nox/shape_analysis/internal/AnalysisSupport.h"
#include "nox/shape_analysis/passes/CNox_AnalyzeBaseBody.h"
#include "nox/shape_analysis/passes/CNox_ConvertForming.h"
#include "nox/shape_analysis/passes/CNox_LearnForming.h"
#include "nox/shape_analysis/passes/CNox_RecogAutoForming.h"
#include "nox/shape_analysis/run/CNoxAnalyzeShapeModel.h"
#include "nox/shape_analysis/run/CNox_BaseBody.h"
#include "platform/qel/QelResolution.h"

#include <vector>

namespace {

// Progress points the driver's own steps end at.
constexpr std::int32_t kStudyLoadedPoint = 11;
constexpr std::int32_t kStudySavedPoint = 15;
constexpr std::int32_t kFinishedPoint = 16;

using nox::analysis::RunningModel;

} // namespace

// The run's own parameter set and base analyser. The references the driver hands out are cleared, and the progress
// display ended, before the objects go: on every way out of a run, normal or by exception.
class CNox_ShapeProbe::RunScope {
public:
    explicit RunScope(CNox_ShapeProbe& driver) : probe(driver) {}
    ~RunScope() {
        probe.parameter = nullptr;
        probe.baseAnalyzer = nullptr;
        if (CNoxAnalyzeShapeModel* model = RunningModel()) {
            (void)model->ProgMgrEnd(); // a display that was never started has nothing to end
        }
        analyzer.reset();
        parameter.reset();
    }
    RunScope(const RunScope&) = delete;
    RunScope& operator=(const RunScope&) = delete;

    CNox_ShapeProbe& probe;
    std::unique_ptr<CNox_Parameter> parameter;
    std::unique_ptr<CNox_AnalyzeBaseBody> analyzer;
};

CNox_ShapeProbe::CNox_ShapeProbe(CNox_BaseBody* analysedBody) : body(analysedBody) {
    converter = std::make_unique<CNox_ConvertForming>(this);
    autoRecognizer = std::make_unique<CNox_RecogAutoForming>(this);
}

CNox_ShapeProbe::~CNox_ShapeProbe() {
    converter.reset();
    autoRecognizer.reset();
}

CNox_ShpAnlOpt* CNox_ShapeProbe::GetShapeAnalOpt() const {
    return parameter != nullptr ? parameter->GetShapeAnalOpt() : nullptr;
}

CNox_ShapeStudyData* CNox_ShapeProbe::GetShapeStudyData() const {
    return parameter != nullptr ? parameter->GetShapeStudyData() : nullptr;
}

bool CNox_ShapeProbe::HasRecAutFmAttribute(QelBodyGroup& group) const {
    return autoRecognizer->HasRecAutFmAttribute(group);
}

int CNox_ShapeProbe::RecogAutoFormingOfGroup(QelBodyGroup& group) {
    return autoRecognizer->RecogAutoFormingOfGroup(group);
}

bool CNox_ShapeProbe::IsDebugWriteModel() {
    char16_t value[CNox_EnvProbe::kFolderBufferSize] = {};
    (void)CNox_EnvProbe().DirEnvProbe(u"ZJX_DEBUG_WRITEMODEL", value); // always true
    long number = 0;
    for (const char16_t* c = value; *c >= u'0' && *c <= u'9'; ++c) {
        number = number * 10 + (*c - u'0');
        if (number > 1) {
            return false;
        }
    }
    return number == 1;
}

void CNox_ShapeProbe::StartRun(RunScope& scope) {
    CNoxAnalyzeShapeModel* model = RunningModel();
    if (model != nullptr) {
        (void)model->ProgMgrStart(); // a run without a display runs all the same
    }
    const zrl::WStr material = body->GetMaterialName();
    scope.parameter = std::make_unique<CNox_Parameter>(Nox_COMMOND_ShapeAnalysis, material);
    body->SetThickness(scope.parameter->GetThickness());
    // Neither measured nor known from the material: every pass would offset by nothing and find every face apart
    // at zero distance. The run stops before the passes.
    if (body->GetThickness() <= FR_KERN_RESABS) {
        throw CNoxMessage(u"IDS_NoxERRLOG_042", NoxLevelFatal, zrl::WStr());
    }
    parameter = scope.parameter.get();
    scope.analyzer = std::make_unique<CNox_AnalyzeBaseBody>(this);
    baseAnalyzer = scope.analyzer.get();
    (void)baseAnalyzer->AnalyzeBaseBody(); // always true
}

void CNox_ShapeProbe::RunSheetMetal() {
    RunScope scope(*this);
    StartRun(scope);
    const zrl::WStr material = body->GetMaterialName();
    // The answers of the steps are not looked at: only an exception ends the run.
    (void)autoRecognizer->RecognizeAutoForming();
    (void)LoadShapeStudyData(material);
    (void)AnalyzeFormingFaceColor();
    (void)CheckRegisteredFormingNames();
    {
        CNox_LearnForming learner(this);
        (void)learner.LearnFormings();
    }
    {
        CNox_ConvertForming conversion(this);
        (void)conversion.ConvertFormings();
    }
    (void)SaveShapeStudyData();
    (void)FinishBaseBody();
    (void)body->CollectFormingPositions();
}

bool CNox_ShapeProbe::AnalyzeShape() {
    try {
        RunSheetMetal();
    } catch (CNoxMessage& failure) {
        if (CNoxAnalyzeShapeModel* model = RunningModel()) {
            CNoxMessage logged(failure);
            (void)model->SetErrLog(logged, false, NoxDlgStyleOk); // logged only: no answer to read
        }
        throw CNoxMessage(u"IDS_ZJX_EMSG090", NoxLevelFatal, zrl::WStr());
    }
    return true;
}

std::int32_t CNox_ShapeProbe::RunTube(zsf_pipe_infomation& info) {
    RunScope scope(*this);
    StartRun(scope);
    {
        CNox_ConvertForming conversion(this);
        (void)conversion.ConvertFormingForTube();
    }
    (void)FinishBaseBody();
    (void)body->CollectFormingPositions();
    return AnalyzePipeShape(info) ? 1 : 0;
}

std::int32_t CNox_ShapeProbe::AnalyzeTube(zsf_pipe_infomation& info) {
    try {
        return RunTube(info);
    } catch (...) {
        // The tube road answers its failure by its result alone.
        return 0;
    }
}

bool CNox_ShapeProbe::LoadShapeStudyData(const zrl::WStr& materialName) {
    CNoxAnalyzeShapeModel* model = RunningModel();
    if (model != nullptr) {
        model->ProgMgrSetMainStatus(u"IDS_SHPANA_PROG_006");
        model->ProgMgrSetSubStatus(u"IDS_SHPANA_PROG_007");
    }
    CNox_ShapeStudyData* study = GetShapeStudyData();
    const bool loaded = study != nullptr && study->GetShapeStudyData(materialName) == 1;
    if (model != nullptr) {
        (void)model->ProgMgrSetPosByPoint(kStudyLoadedPoint);
    }
    return loaded;
}

bool CNox_ShapeProbe::SaveShapeStudyData() {
    CNox_ShapeStudyData* study = GetShapeStudyData();
    const bool saved = study != nullptr && study->SetShapeStudyData() == 1;
    if (CNoxAnalyzeShapeModel* model = RunningModel()) {
        (void)model->ProgMgrSetPosByPoint(kStudySavedPoint);
    }
    return saved;
}

bool CNox_ShapeProbe::FinishBaseBody() {
    CNoxAnalyzeShapeModel* model = RunningModel();
    if (model != nullptr) {
        model->ProgMgrSetMainStatus(u"IDS_SHPANA_PROG_001");
    }
    (void)ResolveSharedFormingFaces(); // always true
    body->WriteEntityAttributes();
    if (model != nullptr) {
        (void)model->ProgMgrSetPosByPoint(kFinishedPoint);
    }
    return ReportUnanalyzedFaces();
}

bool CNox_ShapeProbe::AnalyzePipeShape(zsf_pipe_infomation& info) {
    CNox_AnalyzePipeShape analysis(baseAnalyzer);
    return analysis.AnalyzePipeShape(info);
}

bool CNox_ShapeProbe::AnalyzeFormingFaceColor() {
    const CNox_ShpAnlOpt* options = GetShapeAnalOpt();
    if (options == nullptr || !options->IsFormingFaceColorAnalyzed()) {
        return true;
    }
    // Formings painted in a registered colour are not recognised yet: the forming pass that makes the formings
    // they join comes later.
    return true;
}

bool CNox_ShapeProbe::CheckRegisteredFormingNames() {
    // The forming pass makes no forming yet, so no forming name is put to the user.
    return true;
}

bool CNox_ShapeProbe::ResolveSharedFormingFaces() {
    // Without formings no face is shared by two of them.
    return true;
}

bool CNox_ShapeProbe::ReportUnanalyzedFaces() {
    std::vector<CNox_Loop*> records;
    (void)body->GetEntityRecords(records); // always true
    std::vector<CNox_Loop*> unanalyzed;
    for (CNox_Loop* shell : records) {
        if (shell->IsUnanalyzed()) {
            unanalyzed.push_back(shell);
        }
    }
    if (unanalyzed.empty()) {
        return false;
    }
    if (CNoxAnalyzeShapeModel* model = RunningModel()) {
        CNoxMessage message(u"IDS_NoxERRLOG_151", NoxLevelWarning, zrl::WStr());
        (void)model->SetErrLog(message, true, NoxDlgStyleOk); // a notice: the run goes on whatever the answer
    }
    if (baseAnalyzer != nullptr) {
        (void)baseAnalyzer->MarkUnanalyzedFaces(unanalyzed); // always true
    }
    return true;
}
