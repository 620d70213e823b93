// The pass driver of one analysis run. The analysis model builds it over the analysed base body, publishes it for
// the run and calls `AnalyzeShape` for a sheet-metal part or `AnalyzeTube` for a tube. A run loads the parameter
// set of the body's material, hands the body the material's thickness, builds the base analyser that runs the
// passes in their fixed order, then runs the driver's own steps on formings, the shape-study data and the faces
// that stayed unanalysed. Every pass reaches the parameter set, the options and the analysers through the
// running model's driver; outside a run those references are null.
#pragma once

#include "nox/shape_analysis/passes/CNox_AnalyzePipeShape.h"
#include "platform/base/Export.h"
#include "platform/qel/QelBodyGroup.h"
#include "platform/text/WStr.h"

#include <cstdint>
#include <memory>

class CNox_AnalyzeBaseBody;
class CNox_BaseBody;
class CNox_ConvertForming;
class CNox_Parameter;
class CNox_RecogAutoForming;
class CNox_ShapeStudyData;
class CNox_ShpAnlOpt;

class ZRL_EXPORT CNox_ShapeProbe {
public:
    explicit CNox_ShapeProbe(CNox_BaseBody* body);
    virtual ~CNox_ShapeProbe();
    CNox_ShapeProbe(const CNox_ShapeProbe&) = delete;
    CNox_ShapeProbe& operator=(const CNox_ShapeProbe&) = delete;

    // The sheet-metal run: true when it ended normally. A failure arrives as an engine message: the failure's own
    // message is logged and "IDS_ZJX_EMSG090" thrown. What the passes wrote before the failure stays in the body.
    virtual bool AnalyzeShape();
    // The tube run: 1 when it ended normally and the tube was recognised (the record filled), 0 otherwise. Nothing
    // escapes and nothing is logged.
    virtual std::int32_t AnalyzeTube(zsf_pipe_infomation& info);

    CNox_BaseBody* GetBaseBody() const { return body; }
    // During a run only (null outside one).
    CNox_Parameter* GetParameter() const { return parameter; }
    virtual CNox_ShpAnlOpt* GetShapeAnalOpt() const;
    CNox_ShapeStudyData* GetShapeStudyData() const;
    CNox_AnalyzeBaseBody* GetAnalyzeBaseBody() const { return baseAnalyzer; }
    // For the whole life of the driver.
    CNox_ConvertForming* GetSubRecord() const { return converter.get(); }
    CNox_RecogAutoForming* GetRecogAutoForming() const { return autoRecognizer.get(); }
    bool HasRecAutFmAttribute(QelBodyGroup& group) const;
    // The automatic recognition of one group, answered as it answers.
    int RecogAutoFormingOfGroup(QelBodyGroup& group);

    // The debug switch: the environment value "ZJX_DEBUG_WRITEMODEL" read as a decimal integer equals 1.
    static bool IsDebugWriteModel();

    // Steps of the runs.
    bool LoadShapeStudyData(const zrl::WStr& materialName);
    bool SaveShapeStudyData();
    bool FinishBaseBody();
    bool AnalyzePipeShape(zsf_pipe_infomation& info);
    bool AnalyzeFormingFaceColor();
    bool CheckRegisteredFormingNames();
    bool ResolveSharedFormingFaces();
    // False when no face stayed unanalysed; otherwise "IDS_NoxERRLOG_151" is logged and the faces are handed to
    // the base analyser's debug annotation.
    bool ReportUnanalyzedFaces();

private:
    class RunScope;

    // Steps 1 to 3 of both runs: progress, parameter set, thickness, base analyser and its passes. The scope
    // keeps the run's own objects and clears the references when it ends.
    void StartRun(RunScope& scope);
    void RunSheetMetal();
    std::int32_t RunTube(zsf_pipe_infomation& info);

    std::unique_ptr<CNox_RecogAutoForming> autoRecognizer;
    CNox_Parameter* parameter = nullptr; // the run's own, while it runs
    std::unique_ptr<CNox_ConvertForming> converter;
    CNox_AnalyzeBaseBody* baseAnalyzer = nullptr; // the run's own, while it runs
    CNox_BaseBody* body;
};
