// The sheet-metal model of one solid: the modeller model that holds it, the base face that stands for the sheet
// with its material and thickness, and everything the recognition puts on the solid (entities and points). It
// owns the engine's message and progress managers and is the process-wide current model that engine code
// reaches without a pointer (`Instance`): every constructor makes the new model current, the destructor of any
// model clears it.
//
// The shape-analysis model, the unfold model and the solid builder's model derive from it and override the
// virtual hooks (the pre-processing hooks, the progress start, the base face and the thickness).
#pragma once

#include "nox/common/model/CNoxHole.h"
#include "nox/common/model/CNoxSMEntity.h"
#include "nox/common/model/CNox_MDCInnerRAttSet.h"
#include "nox/common/runtime/CNoxMessage.h"
#include "platform/base/Export.h"
#include "platform/qel/QelBody.h"
#include "platform/qel/QelBodyGroup.h"
#include "platform/qel/QelEntity.h"
#include "platform/qel/QelFace.h"
#include "platform/qel/QelList.h"
#include "platform/qel/QelLoop.h"
#include "platform/qel/QelModel.h"
#include "platform/qel/QelVector.h"
#include "platform/text/WStr.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

class CNox_ProgressMgr;
class CNox_ResourceMgr;
class CNoxPoint;
class CNoxPoint3DSkt;
class CNoxSMForming;

// The unit normal of the base face, stored as "BASNORM" (three doubles).
struct zsf_norm_vec_inf {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

// One result of the inner-radius check: the cylindrical face or edge that carries it and its level.
struct stNoxMdlChkErrBend {
    QelEntity entity;
    NoxModelChk_Level level = 0;
};

// One entity name given by the host to a face or edge.
struct stNoxEntityNameData {
    QelEntity entity;
    zrl::WStr name;
};

namespace nox {

inline constexpr char kAttrMaterialName[] = "NoxMaterialName";
inline constexpr char kAttrBodyName[] = "NoxBodyName";
inline constexpr char kAttrBaseNormal[] = "BASNORM";
inline constexpr int kMaterialNameBytes = 122;
inline constexpr int kBodyNameBytes = 25;

} // namespace nox

class ZRL_EXPORT CNoxSMModel {
public:
    // An empty model with its own message and progress managers; it becomes the current model.
    CNoxSMModel();
    // As the default, holding the modeller model; every body of it is put into a body group of its own.
    explicit CNoxSMModel(const QelModel& modellerModel);
    // As the default, then a deep copy of the source's model, base face, material, thickness and entities.
    explicit CNoxSMModel(CNoxSMModel* source);
    // Deletes the entities, points and managers; the current model becomes null, whichever model this is.
    virtual ~CNoxSMModel();
    // Two models never share what they own.
    CNoxSMModel(const CNoxSMModel&) = delete;
    CNoxSMModel& operator=(const CNoxSMModel&) = delete;

    // The current model, or null.
    static CNoxSMModel* Instance();

    // Hooks of `PreProcess`; the base model answers true and changes nothing.
    virtual bool FillBoundaryOfFrontFaces(QelBody& baseBody, bool& boundaryFailed);
    virtual bool FillBoundaryForJogForming(QelBodyGroup& group);
    virtual bool DeleteBodiesWithoutBaseBody(QelModel& modellerModel);
    virtual bool call_AnalyzeProjectionHole();
    // Where a derived model opens its progress display; the base answers true and shows nothing.
    virtual bool ProgMgrStart();
    // Marks the face as the base face, writes the material on its body group and reads the thickness of the
    // material from the raw-material master (0 when the material is unknown).
    virtual void SetBaseFace(const QelFace& face, const zrl::WStr& materialName);
    // Sheet thickness in metres.
    virtual double GetThickness();

    QelModel GetModel() const { return model; }
    QelFace GetBaseFace() const { return baseFace; }
    void GetMaterial(zrl::WStr& name) const { name = material; }
    // The next sequence number of the model (entities and points share the counter).
    std::int32_t GetSMEntySqnum() { return ++seqnumCounter; }
    // Still owned by the model.
    CNox_ResourceMgr* GetResourceMgr() const { return resourceMgr.get(); }
    void Clear() {}

    // Entities. Each creates, numbers, types and registers one entity of its kind and hands it out (the model
    // keeps it); true.
    bool GenerateFront(const QelList<QelFace>& faceList, CNoxSMFront*& entity);
    bool GenerateBack(const QelList<QelFace>& faceList, CNoxSMBack*& entity);
    bool GenerateThick(const QelList<QelFace>& faceList, CNoxSMThick*& entity);
    bool GenerateChamfer(const QelList<QelFace>& faceList, CNoxSMChamfer*& entity);
    bool GenerateProjectionHole(const QelList<QelFace>& faceList, CNoxSMProjectionHole*& entity);
    bool GenerateDeleteFillet(const QelList<QelFace>& faceList, CNoxSMDelFillet*& entity);
    // The forming's name may be rewritten by its form type (the press kinds are named "PRESS" to "PRESS5").
    bool GenerateForming(const QelList<QelFace>& faceList, CNoxSMForming*& forming, std::int32_t formGroupNumber,
                         emFormRecogType recogType, emFormType formType, zrl::WStr& name);

    // Append the registered entities of one kind, in registry order; the vector is not cleared first.
    void GetFront(std::vector<CNoxSMFront*>& list) const;
    void GetBack(std::vector<CNoxSMBack*>& list) const;
    void GetThick(std::vector<CNoxSMThick*>& list) const;
    void GetForming(std::vector<CNoxSMForming*>& list) const;
    void GetChamfer(std::vector<CNoxSMChamfer*>& list) const;
    void GetProjectionHole(std::vector<CNoxSMProjectionHole*>& list) const;
    void GetDeleteFillet(std::vector<CNoxSMDelFillet*>& list) const;

    // The first entity whose faces hold the face; null when none.
    CNoxSMEntity* GetSMEntity(const QelFace& face) const;
    // Deletes the registered entity that has the argument's sequence number (which may be another object);
    // false when none has it. The attributes on the faces stay.
    [[nodiscard]] bool DeleteSMEntity(const CNoxSMEntity* entity);
    // Rewrites "NoxSHAPETYPE" on the faces of every entity; true.
    bool SetShapeTypeAttrToAllSMEntities();

    // Points. The model owns them.
    CNoxPoint* SetPoint(const QelPosition& position);
    // Takes ownership of the point.
    void SetPoint(CNoxPoint* point);
    CNoxPoint3DSkt* Set3DSketchPoint(const QelPosition& position, std::int32_t data);
    // The first point with that number; null when none.
    CNoxPoint* GetPoint(std::int32_t number) const;
    // Replaces the vector's content by all points (3D-sketch points included); true.
    bool GetPoints(std::vector<CNoxPoint*>& list) const;
    // Appends the 3D-sketch points in list order; true.
    bool Get3DSketchPoints(std::vector<CNoxPoint3DSkt*>& list) const;
    // Deletes the registered point that has the argument's sequence number; false for null, for an empty
    // list or when no point has it.
    [[nodiscard]] bool DeletePoint(const CNoxPoint* point);

    // Holes. The model owns them. `AddHole` makes a circle hole for shape 1, a plain hole otherwise; null (nothing
    // registered) when memory runs out.
    CNoxHole* AddHole(const QelLoop& loop, const stNoxHoleDimension& dimension, bool permanent);
    // Replaces the vector's content by the holes in creation order.
    void GetHoles(std::vector<CNoxHole*>& list) const;
    // The first hole of the same shape whose centre lies within a thousand modeller tolerances of the record's
    // (millimetres); null when none. The default tolerance is in force afterwards.
    CNoxHole* FindHoleData(const stNoxHoleDimension& dimension) const;
    // Deletes the registered hole; false for null or a hole the model does not hold.
    bool DeleteHole(const CNoxHole* hole);
    void ClearHole();

    // Check and entity-name records of the base body group. The level goes on an edge or a face ("EBNDR"); other
    // entities are ignored.
    void SetModelCheckBendIRError(const QelEntity& entity, const NoxModelChk_Level& level);
    // Appends the marked faces, then the marked edges, in the group's order; false without a base body group.
    bool GetModelCheckBendIRErrors(std::vector<stNoxMdlChkErrBend>& list) const;
    // Names of at most 128 characters, whose text in the ANSI code page fits 128 bytes, go on an edge or a face
    // ("BENTNM"); others, and other entities, are ignored.
    void SetEntityNameData(const QelEntity& entity, const zrl::WStr& name);
    // Appends the named faces, then the named edges, in the group's order; false without a base body group.
    bool GetEntityNameData(std::vector<stNoxEntityNameData>& list) const;

    // Base face and body groups. The base body is the body of the base face; the base body group the body group
    // of the model that holds it.
    void GetBaseBody(QelBody& body) const;
    [[nodiscard]] bool GetBaseBodyGroup(QelBodyGroup& group) const;
    // The first body group of the model holding the body; false (group unchanged) when none.
    [[nodiscard]] bool FindBodyGroup(const QelBody& body, QelBodyGroup& group) const;
    // The first named body group of the modeller's current model whose name equals the given one, letter case
    // ignored; false when none.
    [[nodiscard]] bool FindBodyGroup(const zrl::WStr& name, QelBodyGroup& group) const;
    // Names of at most 25 characters are written as "NoxBodyName"; longer ones are ignored.
    static void SetBodyGroupName(const QelBodyGroup& group, const zrl::WStr& name);
    // Empty when the group has no name.
    static zrl::WStr GetBodyGroupName(const QelBodyGroup& group);
    // Moves every valid body of the list into the base body group (nothing without one).
    void SetUndefinedTapEntitiesToBaseBody(const QelList<QelBody>& bodies);
    [[nodiscard]] bool SetAttributeBaseFaceNormal(const zsf_norm_vec_inf& normal);
    [[nodiscard]] bool GetAttributeBaseFaceNormal(zsf_norm_vec_inf& normal) const;
    // Reverses the base body when its base face points away from the stored normal; false unless the base face
    // is a face of a sheet body carrying "BASNORM".
    [[nodiscard]] bool ModifyBaseBodyGropFaceSense();
    // The automatically measured thickness ("ANTHIC") on the base body.
    void SetAutoMeasuredThicknessValue(double value);
    [[nodiscard]] bool GetAutoMeasuredThicknessValue(double& value) const;
    void InitAutoMeasuredThicknessValue();

    // Messages. With `show` the message asks for a dialog in the given style (the caller's message changes).
    emNoxDialogValue SetErrLog(CNoxMessage& message, bool show, emNoxDialogStyle style);
    void ResetErrLogs();
    // The most severe level logged (levels 1 to 5); none when nothing was.
    emNoxErrorLevel GetErrorLevel() const;

    // Progress. Every step is a cancel point: a pressed cancel button raises "IDS_NoxERRLOG_092".
    bool ProgMgrEnd();
    void ProgMgrSetMainStatus(const zrl::WStr& text);
    void ProgMgrSetSubStatus(const zrl::WStr& text);
    // Never answers true: a cancel leaves by the raised message.
    bool ProgMgrChkCancel();
    double ProgMgrSetPosByPoint(std::int32_t point);
    double ProgMgrGetPosByPoint(std::int32_t point);
    bool ProgMgrSetIgnore(bool ignore);
    void PrgMgrSetPointList(const std::map<std::int32_t, double>& pointList);
    void PrgMgrAddPos(double value);
    void PrgMgrSetStep(double step) { progressStep = step; }
    double PrgMgrGetStep() const { return progressStep; }

    // The checks and clean-ups run once a model has a base face, before analysis or unfolding; failures are
    // logged. True when every step passed.
    [[nodiscard]] bool PreProcess();

protected:
    // The deep copy of the constructor from another model.
    void SetModel(CNoxSMModel* source);
    // Re-creates an entity from modeller entities (faces; wire bodies become tap bodies of a forming) and a
    // shape-type record; null for a kind it does not make.
    CNoxSMEntity* GenerateSMEntity(const QelList<QelEntity>& modellerEntities, const zsf_shape_type& record);
    CNoxSMEntity* GetSMEntity(std::int32_t sequenceNumber) const;
    CNoxSMEntity* GetSMEntity(const zsf_shape_type& record) const;
    // Empties the message log at the start of a command; true.
    bool CommandInit();
    // For the models that open their progress display in `ProgMgrStart`; still owned by the model.
    CNox_ProgressMgr* GetProgressMgr() const { return progressMgr.get(); }
    // The hole steps of the pre-processing: every hole creates its frame (marking its front loop for deletion),
    // then every hole re-cuts itself from its dimension; each stops with false at the first hole that fails.
    bool SetAttributeForHoleDelete();
    bool EditHole();

private:
    enum class PreProcessResult { Passed, Failed, Refused };

    void Init();
    // The steps of `PreProcess`: failed steps answer Failed (logged by the caller), the hole and projection-hole
    // steps Refused (not logged).
    PreProcessResult RunPreProcessSteps(bool& boundaryFailed);
    // Creates a fixed-kind entity, writes its shape-type record and registers it.
    template <class Entity>
    Entity* RegisterEntity(const QelList<QelFace>& faceList, std::int32_t kind, std::int32_t group);
    template <class Entity> void CollectEntities(std::vector<Entity*>& list, emSMEntyType type) const;
    // `GenerateFront`'s gathering of the faces' bodies into the base face's body group.
    void GatherBodiesIntoBaseGroup(const QelList<QelFace>& faceList);
    // Takes the body out of its group and into the target group; puts it back when the add fails and deletes the
    // old group from the model when it is left empty.
    void MoveBodyToGroup(const QelBody& body, const QelBodyGroup& from, const QelBodyGroup& to) const;

    static CNoxSMModel* s_pModel;

    std::int32_t seqnumCounter = 0;
    std::unique_ptr<CNox_ResourceMgr> resourceMgr;
    double progressStep = 0.0;
    std::unique_ptr<CNox_ProgressMgr> progressMgr;
    QelModel model;
    QelFace baseFace;
    zrl::WStr material;
    double thickness = 0.0;
    std::vector<std::unique_ptr<CNoxSMEntity>> entities;
    std::vector<std::unique_ptr<CNoxPoint>> points;
    std::vector<std::unique_ptr<CNoxHole>> holes;
};
