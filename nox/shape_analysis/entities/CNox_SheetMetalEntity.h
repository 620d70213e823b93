// What a recognition pass finds: shells of analysed faces with a kind (0 front, 3 back, 6 thickness, 12
// projection hole, the chamfer kinds) and a number. At the end of a run every entity writes its shape-type record
// on the faces of its shells. The base body owns the entities; an entity owns its shells.
#pragma once

#include "nox/shape_analysis/entities/CNox_Shell.h"
#include "platform/base/Export.h"
#include "platform/qel/QelBodyGroup.h"

#include <cstdint>
#include <memory>
#include <vector>

class ZRL_EXPORT CNox_SheetMetalEntity {
public:
    // Takes the shells over; each names this entity as its owner. The entity takes the base body's next sequence
    // number.
    CNox_SheetMetalEntity(CNox_BaseBody* baseBody, const std::vector<CNox_Shell*>& shells);
    virtual ~CNox_SheetMetalEntity();
    CNox_SheetMetalEntity(const CNox_SheetMetalEntity&) = delete;
    CNox_SheetMetalEntity& operator=(const CNox_SheetMetalEntity&) = delete;

    void SetNumber(std::int32_t value) { number_ = value; }
    std::int32_t GetNumber() const { return number_; }
    static bool IsSameNumber(const CNox_SheetMetalEntity& a, const CNox_SheetMetalEntity& b) {
        return a.number_ == b.number_;
    }
    std::int32_t GetSequenceNumber() const { return sequenceNumber_; }
    static bool IsSameSequence(const CNox_SheetMetalEntity& a, const CNox_SheetMetalEntity& b) {
        return a.sequenceNumber_ == b.sequenceNumber_;
    }
    virtual void SetKind(std::int32_t value) { kind_ = value; }
    std::int32_t GetKind() const { return kind_; }
    bool IsFormingEntity() const { return isFormingEntity; }
    CNox_BaseBody* GetBaseBody() const { return baseBody_; }

    const std::vector<CNox_Shell*>& GetShells() const { return shells_; }
    // Replaces the vector's contents with the shells; true.
    bool GetShells(std::vector<CNox_Shell*>& out) const {
        out = shells_;
        return true;
    }
    // Takes the shell over; true.
    bool AddShell(CNox_Shell* shell);
    bool IsEmpty() const { return shells_.empty(); }
    // A listed shell of the same face.
    bool HasShell(const CNox_Shell* shell) const;
    // The first listed shell of the same face leaves the list and is deleted (it need not be the one given);
    // true, also when none is listed.
    virtual bool RemoveShell(CNox_Shell* shell);
    // Only forming entities keep conversions; true.
    virtual bool SetConversionOfShell(std::int32_t group, std::int32_t sequence, CNox_Shell* shell);
    // The first record of the face in the shells, in order; null when none.
    CNox_Loop* FindLoop(const QelEntity& face) const;
    // With exactly one shell, every record of it names that shell its owner; false otherwise.
    bool BindSingleShell() const;
    // A copy of the base body group keeping only the faces of the shells (a new group of the current model that
    // the caller deletes). The base body's marks of the shells are left on the faces, its entity data are not.
    void BuildBodyGroup(QelBodyGroup& out) const;
    // The instance shells of every shell become ordinary shells; when there were any, the vector's contents are
    // replaced with them, else it is left. True.
    bool MaterializeInstanceShells(std::vector<CNox_Shell*>& out) const;

    // The record of the entity's kind: shape type 1 for kind 0, 2 for kind 3, 3 for kind 6, else 0; the rest zero.
    // Answers the kind.
    virtual std::int32_t GetShapeType(zsf_shape_type& record) const;
    // Every shell gets the record, `GroupID` the given group number and `SeqNumber` 1, 2, ... shell by shell.
    virtual void WriteShapeType(std::int32_t groupNumber);

protected:
    bool isFormingEntity = false;

private:
    CNox_BaseBody* baseBody_;
    std::vector<CNox_Shell*> shells_;
    std::int32_t number_ = 0;
    std::int32_t kind_ = 0;
    std::int32_t sequenceNumber_ = 0;
};

// A chamfer: the edge it was found at, its faces and one data record per face, written on the face as "ZSCMFR".
class ZRL_EXPORT CNox_Chamfer : public CNox_SheetMetalEntity {
public:
    using CNox_SheetMetalEntity::CNox_SheetMetalEntity;

    void SetEdge(const QelEdge& edge) { chamferEdge = edge; }
    void GetEdge(QelEdge& out) const { out = chamferEdge; }
    void SetFaces(const std::vector<CNox_Loop*>& faces) { chamferFaces = faces; }
    void GetFaces(std::vector<CNox_Loop*>& out) const { out = chamferFaces; }
    void SetChamferData(const std::vector<zsf_chamfer_data>& data) { chamferData = data; }

    // Record i on face i, as long as both exist; false at the first write the modeller refuses.
    bool WriteChamferAttributes() const;
    // Shape type 9, everything else zero.
    std::int32_t GetShapeType(zsf_shape_type& record) const override;

private:
    QelEdge chamferEdge;
    std::vector<CNox_Loop*> chamferFaces;
    std::vector<zsf_chamfer_data> chamferData;
};

namespace nox {
inline constexpr char kAttrChamferData[] = "ZSCMFR";
} // namespace nox
