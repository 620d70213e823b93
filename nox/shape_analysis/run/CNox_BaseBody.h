// The working state of one analysis run: the base body group and its base face, the material and thickness,
// one analysed record per face (CNox_Loop), the counters and temporary attribute ids the passes share. The
// analysis model builds one on itself per run, sets it up with `Initialize`, hands it to the pass driver and
// destroys it when the run ends.
#pragma once

#include "nox/shape_analysis/bends/CNox_Bending.h"
#include "nox/shape_analysis/bends/zsf_am_bending.h"
#include "nox/shape_analysis/entities/CNox_Loop.h"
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
    // body group, when the base body is not one solid of one piece, or on any failure of a step; the face
    // records are then not built.
    [[nodiscard]] bool Initialize(bool measureThickness, bool firstTime);

    // Face records, keyed by the face (a wire body: the body) tag.
    CNox_Loop* FindEntityRecord(const QelEntity& entity) const;
    std::size_t GetEntityRecordCount() const { return faceRecords.size(); }

    QelBodyGroup GetBaseBodyGroup() const { return baseBodyGroup; }
    QelFace GetBaseFace() const { return baseFace; }
    zrl::WStr GetMaterialName() const { return materialName; }
    double GetThickness() const { return thickness; }
    // Ignored once the thickness was measured.
    void SetThickness(double value);
    bool IsThicknessMeasured() const { return thicknessMeasured; }
    bool HasExtraBodies() const { return hasExtraBodies; }
    std::int32_t NextSequenceNumber() { return ++sequenceCounter; }
    std::int32_t GetLastFormingNumber() const { return lastFormingNumber; }
    std::int32_t GetLastType9Number() const { return lastType9Number; }

    // The thickness from the base face to the nearest opposite face; on success stored (and on the model as its
    // measured thickness).
    [[nodiscard]] bool MeasureThickness();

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
    // True when chamfers exist: the output replaced by them; else the output stays. Always true.
    bool GetChamfers(std::vector<CNox_Chamfer*>& out) const;
    // The next forming number after `lastFormingNumber` that no forming holds.
    std::int32_t NextFreeFormingNumber();
    // Per forming group the last member number: built at set-up from the saved records of the faces, the
    // conversion records of the frames and the model's formings.
    bool BuildGroupSequenceMap();
    std::int32_t NextSequenceInGroup(std::int32_t group);
    // The final write-out: every entity's records on its faces (group numbers drawn from the forming numbers),
    // then the chamfers' data and records (group numbers counted from `lastType9Number`).
    void WriteEntityAttributes();

    // The forming-analysis type of a face ("NoxFormAnalysisType"): 8 when it has none.
    bool HasFormAnalysisType(const QelEntity& entity) const;
    std::int32_t GetFormAnalysisType(const QelEntity& entity) const;
    void DeleteFormAnalysisType(const QelEntity& entity) const;
    void SetFormAnalysisType(const QelEntity& entity, std::int32_t type) const;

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

    // Results of a run. The bend and forming passes fill these; until they come there is nothing to collect or
    // arrange.
    // Appends a record for every bend with two contacts (its own, or one of its own and the first of a linked
    // bend) and a straight edge or a cylinder on side 1, unless the list holds one for the same axis between the
    // same flange planes already. True.
    bool CollectBendInfo(std::vector<zsf_am_bending>& records) const;
    // "BENDNM" on the side entities of every bend; false when one of them could not be named.
    bool WriteBendNames() const;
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
    std::map<std::int32_t, std::unique_ptr<CNox_SheetMetalEntity>> formingEntities;
    std::vector<std::unique_ptr<CNox_Chamfer>> chamfers;
    std::vector<std::unique_ptr<CNox_Bending>> bendings;
    std::map<std::int32_t, std::int32_t> numberCounters;
};
