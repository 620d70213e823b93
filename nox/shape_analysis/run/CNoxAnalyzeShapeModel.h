// The sheet-metal model of one solid that runs the shape analysis. It finds the thickness, the front, back and
// thickness faces, bends, chamfers and formings of the solid and records them as the model's sheet-metal
// entities. Exactly one analysis model is current at a time (`Instance`); during a run the passes reach the
// analysed base body and the pass driver through it.
#pragma once

#include "nox/common/model/CNoxSMForming.h"
#include "nox/common/model/CNoxSMModel.h"
#include "nox/shape_analysis/passes/CNox_ShapeProbe.h"
#include "nox/shape_analysis/run/CNox_BaseBody.h"
#include "platform/base/Export.h"
#include "platform/qel/QelFace.h"
#include "platform/qel/QelList.h"

#include "nox/shape_analysis/services/ZjxFormFrameKeys.h"

#include <list>
#include <map>
#include <memory>
#include <vector>

class CNox_ShpAnlOpt;

class ZRL_EXPORT CNoxAnalyzeShapeModel : public CNoxSMModel {
public:
    CNoxAnalyzeShapeModel();
    explicit CNoxAnalyzeShapeModel(const QelModel& modellerModel);
    // Clears the current model, whatever it pointed to, and takes the forming and press-outline records off every
    // frame of the modeller's current model.
    ~CNoxAnalyzeShapeModel() override;
    CNoxAnalyzeShapeModel(const CNoxAnalyzeShapeModel&) = delete;
    CNoxAnalyzeShapeModel& operator=(const CNoxAnalyzeShapeModel&) = delete;

    static CNoxAnalyzeShapeModel* Instance() { return s_pAnalyzeShapeModel; }

    bool IsAnalyzingTube() const { return analyzingTube; }
    // During a run, the options of the pass driver; null otherwise.
    CNox_ShpAnlOpt* GetShapeAnalOpt() const;
    // During a run, the base body's thickness; otherwise the model's.
    double GetThickness() override;
    CNox_ShapeProbe* GetShapeProbe() const { return shapeProbe; }
    CNox_BaseBody* GetCurrentNoxBaseBody() const { return currentBaseBody; }

    // The progress display of a run: its point list and texts.
    bool ProgMgrStart() override;
    bool ProgMgrStart(const zrl::WStr& title, const zrl::WStr& mainStatus, const zrl::WStr& subStatus,
                      std::int32_t lower, std::int32_t upper, std::int32_t step, bool unused);
    // The point list of the run the tube flag says.
    std::map<std::int32_t, double> ProgressPoints() const;

    // The sheet-metal analysis run. False, with the reason in the error log, when the set-up, a pass or the
    // entity update failed; the model's base body group then holds no body or group of the run's own.
    bool AnalyzeShape(bool firstTime, bool measureThickness);
    // The tube run: fills the pipe record. False, logged, when the tube passes do not recognise the tube. A
    // message thrown by the run reaches the caller.
    bool AnalyzeTube(bool firstTime, bool measureThickness, zsf_pipe_infomation& pipe);

    // Replaces the content of `records` with the bend records of the last run. Always false: callers take the
    // records only.
    bool GetBendInfoForAutoDim(std::vector<zsf_am_bending>& records) const;
    // Every sheet-metal entity of the model, kind by kind.
    std::vector<CNoxSMEntity*> AllEntities() const;

    // Before a first run: the shape-type records of the existing entities written back on their faces, the
    // hand-typed ones marked as taken over by the analysis (`DetectType` 4).
    bool SetShapeTypeAttrForFirstTimeAnalyze();

    // Hand typing: the face gets a shape-type record of the entity kind (1 front, 2 back, 3 thickness,
    // 4 forming, 5 chamfer; any other kind writes shape type 0) and joins the hand-typed faces.
    bool SetSMTypeToFace(const QelFace& face, emSMEntyType kind);
    // Appends the hand-typed faces, in order.
    void GetManuallyAnalyzedFaces(QelList<QelFace>& faces) const;

    // Exported for callers that still reach them; they do nothing.
    bool ClearForming() { return false; }
    bool SetSMFaceType() { return false; }
    std::int32_t GetEntityID(const QelEntity& entity) const {
        (void)entity;
        return 0;
    }
    void SetEntityID() {}

protected:
    // The pass driver of a run; a test gives its own.
    virtual std::unique_ptr<CNox_ShapeProbe> CreateShapeProbe(CNox_BaseBody& body);

private:
    // The verdicts left on the base body group's faces turned into the model's entities.
    bool UpdateSMEntity(CNox_BaseBody& body);
    bool SetFormingInformation(CNoxSMForming& forming, const zsf_shape_type& record, CNox_BaseBody& body);
    bool SetChamferInformation(CNoxSMChamfer& chamfer, const zsf_shape_type& record, CNox_BaseBody& body);
    bool SetProjectionHoleInformation(CNoxSMProjectionHole& hole, const zsf_shape_type& record, CNox_BaseBody& body);
    bool GroupFormingEntitiesByFormName();

    template <class Passes> bool Run(bool firstTime, bool measureThickness, bool tube, Passes&& passes);
    void LogRunFailure();

    CNox_BaseBody* currentBaseBody = nullptr;
    CNox_ShapeProbe* shapeProbe = nullptr;
    std::vector<zsf_am_bending> bendRecords;
    std::list<QelFace> manuallyAnalyzedFaces;
    bool analyzingTube = false;
    std::map<int, QelList<QelBody>> calcBaseFrames;

    static CNoxAnalyzeShapeModel* s_pAnalyzeShapeModel;
};
