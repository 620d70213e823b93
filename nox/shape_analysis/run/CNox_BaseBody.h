// The working state of one analysis run: the base body group and its base face, the material and thickness,
// one analysed record per face (CNox_Loop), the counters and temporary attribute ids the passes share. The
// analysis model builds one on itself per run, sets it up with `Initialize`, hands it to the pass driver and
// destroys it when the run ends.
#pragma once

#include "nox/shape_analysis/bends/CNox_Bending.h"
#include "nox/shape_analysis/bends/zsf_am_bending.h"
#include "nox/shape_analysis/entities/CNox_FormingEntity.h"
#include "nox/shape_analysis/entities/CNox_Loop.h"
#include "nox/shape_analysis/entities/CNox_ProjectionHoleEntity.h"
#include "nox/shape_analysis/entities/CNox_SheetMetalEntity.h"
#include "platform/base/Export.h"
#include "platform/qel/QelBodyGroup.h"
#include "platform/qel/QelEntity.h"
#include "platform/qel/QelFace.h"
#include "platform/text/WStr.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

class CNoxSMModel;

namespace nox {
inline constexpr char kAttrFormAnalysisType[] = "NoxFormAnalysisType";
} // namespace nox

class ZRL_EXPORT CNox_BaseBody {
public:
    explicit CNox_BaseBody(CNoxSMModel* model);
    // Deletes the face records, and the copy group of the base body when one was made.
    virtual ~CNox_BaseBody();
    CNox_BaseBody(const CNox_BaseBody&) = delete;
    CNox_BaseBody& operator=(const CNox_BaseBody&) = delete;

    // The set-up of a run. False (the reason logged in the model's error log) when the model has no base face or
    // body group, when the base body is not one solid of one piece, or on any failure of a step; no face record
    // is made then.
    [[nodiscard]] bool Initialize(bool measureThickness, bool firstTime);

    // Face records, keyed by the face (a wire body: the body) tag.
    CNox_Loop* FindEntityRecord(const QelEntity& entity) const;
    std::size_t GetEntityRecordCount() const { return faceRecords.size(); }
    // Appends every face record in registry order; true.
    bool GetEntityRecords(std::vector<CNox_Loop*>& out) const;
    // The record of the entity a copied entity was copied from; null when there is none.
    CNox_Loop* FindRecordOfOriginal(const QelEntity& copy) const;
    // The entity a copied entity was copied from; the null entity without one.
    QelEntity GetOrgEntity(const QelEntity& copy) const;
    CNox_Loop* GetBaseFaceRecord() const;
    // The record of the face across the sheet from the base face; null when that is not known or no face.
    CNox_Loop* GetBackFaceRecord() const;
    // A copy of the base body group keeping only the faces of the first entity of the kind; null when none.
    QelBodyGroup GetBodyGroupOfKind(std::int32_t kind) const;
    QelBodyGroup GetBodyGroupOf(const CNox_SheetMetalEntity& entity) const;
    // The first entity (then forming) in number order with a shell of the same face; false (out null) when none.
    bool FindEntityContaining(const CNox_Shell& shell, CNox_SheetMetalEntity*& out) const;
    // Append in number order; true when the output holds any (projection holes) or always (formings).
    bool GetProjectionHoleEntities(std::vector<CNox_SheetMetalEntity*>& out) const;
    bool GetFormingEntities(std::vector<CNox_FormingEntity*>& out) const;

    QelBodyGroup GetBaseBodyGroup() const { return baseBodyGroup; }
    // Refreshed from the running model; true.
    bool GetBaseBodyGroup(QelBodyGroup& out);
    // The base body group (refreshed) duplicated into the target.
    bool CopyBaseBodyGroup(const QelBodyGroup& target);
    // A copy of the base body group (refreshed) keeping only the listed faces or wire bodies; the caller deletes
    // it.
    QelBodyGroup CreateDBBody(const QelList<QelEntity>& keep);
    bool CreateEmptyDBBody(QelBodyGroup& out) const;
    // A group of the current model made once for copies of the original bodies (invalid when it cannot be made).
    QelBodyGroup& GetCopyOrgBodyGroup();
    QelFace GetBaseFace() const { return baseFace; }
    zrl::WStr GetMaterialName() const { return materialName; }
    bool GetMaterialName(zrl::WStr& out) const {
        out = materialName;
        return true;
    }
    // The name in the narrow code page, zero-filled and bounded by the 122 bytes; true.
    bool GetMaterialMultiByte(char out[122]) const;
    double GetThickness() const { return thickness; }
    // Ignored once the thickness was measured.
    void SetThickness(double value);
    bool IsThicknessMeasured() const { return thicknessMeasured; }
    bool HasExtraBodies() const { return hasExtraBodies; }
    // 0, 1, 2, ... over the run.
    std::int32_t NextSequenceNumber() { return sequenceCounter++; }
    std::int32_t GetLastFormingNumber() const { return lastFormingNumber; }
    std::int32_t GetLastType9Number() const { return lastType9Number; }

    // The thickness from the base face to the nearest face across the sheet; on success stored (and on the model
    // as its measured thickness) and answered, else 0 with nothing changed.
    double MeasureThickness();

    // Temporary attributes on entities. A body entity stands for its faces (a wire body for itself).
    bool SetTempAttribute(const QelEntity& entity, int id, int size, const void* data) const;
    bool DeleteTempAttribute(const QelEntity& entity, int id) const;
    bool HasTempAttribute(const QelEntity& entity, int id) const;
    bool GetTempAttribute(const QelEntity& entity, int id, int size, void* data) const;
    // Integer marks under `markAttributeId`.
    bool SetEntitySequenceNumber(const QelEntity& entity);
    bool SetEntityAttributeInt(const QelEntity& entity, std::int32_t value) const;
    bool DeleteEntityAttributeInt(const QelEntity& entity) const;
    std::int32_t GetEntityAttributeInt(const QelEntity& entity) const; // -1 without a mark
    // Data under `entityAttributeId`.
    bool SetEntityAttribute(const QelEntity& entity, int size, const void* data) const;
    bool DeleteEntityAttribute(const QelEntity& entity) const;
    bool HasEntityAttribute(const QelEntity& entity) const;
    bool GetEntityAttribute(const QelEntity& entity, int size, void* data) const;

    // Entities. A new sheet-metal entity takes the smallest free number from 1; it owns the shells given.
    CNox_SheetMetalEntity* CreateSheetMetalEntity(std::int32_t kind, const std::vector<CNox_Shell*>& shells);
    // The first entity of the kind in number order; false (out unchanged) when none.
    bool FindEntityByKind(std::int32_t kind, CNox_SheetMetalEntity*& out) const;
    // A chamfer over the shells, found at the edge, made of the given face records.
    CNox_Chamfer* CreateChamfer(const std::vector<CNox_Shell*>& shells, const std::vector<CNox_Loop*>& chamferFaces,
                                const QelEdge& edge);
    // A chamfer at the edge over the connected sets of the face records, with the chamfer faces' records.
    CNox_Chamfer* CreateChamfer(const QelEdge& edge, const std::vector<CNox_Loop*>& chamferFaces,
                                const std::vector<CNox_Loop*>& loops);
    // A forming of the kind over the shells, numbered by their largest group id when that is free, else by the
    // next free forming number. Kinds other than 1, 4 to 11 give null (the number stays drawn).
    CNox_FormingEntity* CreateFormingEntity(std::int32_t kind, const std::vector<CNox_Shell*>& shells);
    // The forming of the same number goes; true.
    bool DeleteFormingEntity(const CNox_FormingEntity& forming);
    // Converted formings (kind 6) of one name (case counts) become the first of them; formings left without
    // shells go. True.
    bool MergeFormingsByName();
    // Records the positions of the shells of plain formings (kind 1); true.
    bool CollectFormingPositions();
    struct FormingPosition {
        std::int32_t group = 0;
        std::int32_t sequence = 0;
        QelPosition position;
    };
    const std::vector<FormingPosition>& GetFormingPositions() const { return formingPositions; }
    // The first body group of the current model with the id; null when none.
    QelBodyGroup FindBodyGroupById(std::int32_t id) const;

    // Face sets. One shell per connected set of the faces of the records (false for none, or when no copy can be
    // made).
    bool SeparateFaceSets(const std::vector<CNox_Loop*>& loops, std::vector<CNox_Shell*>& out);
    // The face sets of SeparateFaceSets for a group of one sheet or solid, without copying it; false (nothing
    // added) for another group.
    bool MarkedFaceSetsOfOneBody(const QelBodyGroup& group, int id, std::vector<CNox_Shell*>& out) const;
    // Copies of the base body group keeping the faces of the shell (null for a shell without records) or of the
    // records; the caller deletes them.
    QelBodyGroup CreateDBBodyOfRecord(const CNox_Shell& shell);
    QelBodyGroup CreateDBBodyOfFaceRecords(const std::vector<CNox_Loop*>& loops);
    // The records of the faces (wire bodies) a copy was made from, body by body; true (false for a body that is
    // no wire, sheet or solid).
    bool GetFaceRecordsOfGroup(const QelBodyGroup& group, std::vector<CNox_Loop*>& out) const;
    bool GetFaceRecordsOfBody(const QelBody& body, std::vector<CNox_Loop*>& out) const;
    // The bodies of a copy that hold a face of the shell; false (nothing appended) for a body of another type.
    bool GetBodiesOfRecord(const QelBodyGroup& group, const CNox_Shell& shell, QelList<QelBody>& out) const;
    // One shell per body of a copy: an instance shell of the kind its faces' entity data give, else a shell.
    bool CreateShellsOfGroup(const QelBodyGroup& group, std::vector<CNox_Shell*>& out);
    // A forming of the kind over the shells of the copy; true when one was made.
    bool CreateFormingEntityOfGroup(std::int32_t kind, const QelBodyGroup& group, CNox_FormingEntity*& out);
    // The face of the copy made from the entity; null when none, or at the first face without an original.
    QelFace FindFaceByOrgEntity(const QelBodyGroup& group, const QelEntity& original) const;

    // Entities from face sets.
    // Per request: the records whose faces carry the id become a projection hole of that direction.
    void CreateProjectionHoles(const std::map<int, QelUnitVector>& requests);
    // A numbered entity of the kind over the connected sets of the records; false for none.
    bool CreateEntityOfFaceRecords(std::int32_t kind, const std::vector<CNox_Loop*>& loops);
    // One forming over all connected sets, or with `byShapeType` one per group of shells of equal shape-type
    // records (faces without a record left out). True.
    bool CreateFormingEntities(std::int32_t kind, const std::vector<CNox_Loop*>& loops, bool byShapeType,
                               std::vector<CNox_FormingEntity*>& out);
    bool CreateFormingEntities(std::int32_t kind, const std::vector<CNox_Loop*>& loops, bool byShapeType);
    // The forming pass's name: formings of the shape-type category (the forming kind of the same number) over
    // the records, one per set of equal records when `separate`. True.
    bool CreateFormingEntitiesOfKind(std::int32_t category, const std::vector<CNox_Loop*>& loops, bool separate) {
        return CreateFormingEntities(category, loops, separate);
    }
    // Every connected piece of the faces joins the shell of a marked neighbour (side B for type 0, side A for 3,
    // thickness for 6) outside the excluded records, else the first entity of the kind. False for another type
    // or when no copy can be made.
    bool AssignSeparatedPieces(const std::vector<CNox_Loop*>& loops, const std::vector<CNox_Loop*>& excluded,
                               std::int32_t type);

    // A name that is neither a registered forming type nor a cross-section press of the shape-study data of the
    // running analysis's driver; false outside a run.
    bool IsUnregisteredFormName(const char* name) const;
    // True when chamfers exist: the output replaced by them; else the output stays. Always true.
    bool GetChamfers(std::vector<CNox_Chamfer*>& out) const;
    // The next forming number after `lastFormingNumber` that no forming holds.
    std::int32_t NextFreeFormingNumber();
    // Per forming group the last member number: built at set-up from the saved records of the faces, the
    // conversion records of the frames and the model's formings.
    bool BuildGroupSequenceMap();
    std::int32_t NextSequenceInGroup(std::int32_t group);
    // The final write-out: every entity's records on its faces (group numbers drawn from the forming numbers),
    // the formings' records by their numbers (a forming of a kind other than 6 written as kind 1), then the
    // chamfers' data and records (group numbers counted from `lastType9Number`).
    void WriteEntityAttributes();

    // The forming-analysis type of a face ("NoxFormAnalysisType"): 8 when it has none.
    bool HasFormAnalysisType(const QelEntity& entity) const;
    std::int32_t GetFormAnalysisType(const QelEntity& entity) const;
    void DeleteFormAnalysisType(const QelEntity& entity) const;
    void SetFormAnalysisType(const QelEntity& entity, std::int32_t type) const;
    // The passes' name for the write of a stored value.
    void SetFormAnalysisTypeValue(const QelEntity& entity, std::int32_t value) const {
        SetFormAnalysisType(entity, value);
    }

    // Bend records, in creation order. A new record holds the two side entities and one contact; none is made
    // (null) when a record of the same sides already holds that contact.
    CNox_Bending* CreateBending(const QelEntity& side1, const QelEntity& pairEntity1, CNox_Loop* pairRecord1,
                                const QelEntity& side2, const QelEntity& pairEntity2, CNox_Loop* pairRecord2);
    // Some record lists side1 among its side-1 entities and side2 among its side-2 ones.
    bool HasBendingWith(const QelEntity& side1, const QelEntity& side2) const;
    // Appends those records; true when `out` is not empty afterwards.
    bool GetBendingsWith(const QelEntity& side1, const QelEntity& side2, std::vector<CNox_Bending*>& out) const;
    // Appends every record; true when `out` is not empty afterwards.
    bool GetBendings(std::vector<CNox_Bending*>& out) const;
    std::size_t GetBendingCount() const { return bendings.size(); }
    // One contact of a bend between side entities A and B: taken by a record of the same sides that holds or
    // accepts it, else a new record. False when a new record was made next to records of the same sides that
    // refused it and it took none of their contacts.
    bool AddBendContact(const QelEntity& side1, const QelEntity& e1, CNox_Loop* r1, const QelEntity& side2,
                        const QelEntity& e2, CNox_Loop* r2);
    // The names the front/back walk uses.
    bool HasBending(const QelEntity& side1, const QelEntity& side2) const { return HasBendingWith(side1, side2); }
    CNox_Bending* AddBending(const QelEntity& side1, const QelEntity& e1, CNox_Loop* r1, const QelEntity& side2,
                             const QelEntity& e2, CNox_Loop* r2) {
        return CreateBending(side1, e1, r1, side2, e2, r2);
    }
    bool AddOrMergeBending(const QelEntity& side1, const QelEntity& e1, CNox_Loop* r1, const QelEntity& side2,
                           const QelEntity& e2, CNox_Loop* r2) {
        return AddBendContact(side1, e1, r1, side2, e2, r2);
    }
    // Links the single-contact records that continue one another across an edge on both sides, then deletes the
    // records next to a marked face and the single-contact records left without a link. True.
    bool PruneBendings();
    bool LinkBendings();

    // Results of a run. Appends a record for every bend with two contacts (its own, or one of its own and the first of
    // a linked bend) and a straight edge or a cylinder on side 1, unless the list holds one for the same axis between
    // the same flange planes already. True.
    bool CollectBendInfo(std::vector<zsf_am_bending>& records) const;
    // "BENDNM" on the side entities of every bend; false when one of them could not be named.
    bool WriteBendNames() const;
    // The forming passes fill these; until they come there is nothing to arrange.
    void ArrangeFormingFrames() {}
    void RemoveBaseCalcFormings() {}

    const int markAttributeId;
    const int entityAttributeId;
    const int spareAttributeId;

private:
    [[nodiscard]] bool CheckBaseBody();
    [[nodiscard]] bool StoreBaseNormal();
    [[nodiscard]] bool RemoveTappingBodies() const;
    void ScanGroupNumbers();
    [[nodiscard]] bool BuildFaceRecords(bool firstTime);
    [[nodiscard]] bool CheckExtraBodies();

    CNoxSMModel* model;
    // The modeller's mode flag when the base body was made.
    bool modellerMode;
    QelBodyGroup baseBodyGroup;
    QelBodyGroup copyOrgBodyGroup;
    QelFace baseFace;
    zrl::WStr materialName;
    double thickness = 0.0;
    bool thicknessMeasured = false;
    bool hasExtraBodies = false;
    std::int32_t sequenceCounter = 0;
    std::int32_t lastFormingNumber = 0;
    std::int32_t lastType9Number = 0;
    std::map<int, std::unique_ptr<CNox_Loop>> faceRecords;
    std::map<std::int32_t, std::unique_ptr<CNox_SheetMetalEntity>> entities;
    std::map<std::int32_t, std::unique_ptr<CNox_FormingEntity>> formingEntities;
    std::vector<std::unique_ptr<CNox_Chamfer>> chamfers;
    std::vector<std::unique_ptr<CNox_Bending>> bendings;
    std::map<std::int32_t, std::int32_t> numberCounters;
    std::vector<FormingPosition> formingPositions;
};
