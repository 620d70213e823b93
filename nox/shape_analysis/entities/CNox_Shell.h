// A connected set of analysed faces of one entity. The shell lists face records it does not own; the entity
// that owns the shell is set when the shell joins it.
#pragma once

#include "nox/shape_analysis/entities/CNox_Loop.h"
#include "platform/base/Export.h"
#include "platform/qel/QelBox.h"
#include "platform/qel/QelVector.h"

#include <cstdint>
#include <vector>

class CNox_InstanceShell;
class CNox_SheetMetalEntity;

class ZRL_EXPORT CNox_Shell {
public:
    CNox_Shell() = default;
    // The records join this shell; the shell takes the next sequence number of their base body.
    explicit CNox_Shell(const std::vector<CNox_Loop*>& loops);
    // The records stay. Instance shells made from this one that an entity owns are removed from it and deleted;
    // the others stay listed, no longer linked to this shell.
    virtual ~CNox_Shell();
    CNox_Shell(const CNox_Shell&) = delete;
    CNox_Shell& operator=(const CNox_Shell&) = delete;

    // Replaces the contents of the vector with the shell's face records; true.
    bool GetLoops(std::vector<CNox_Loop*>& out) const {
        out = loops_;
        return true;
    }
    // Appends the shell's face records (the forming pass's name); true.
    bool GetInstanceShells(std::vector<CNox_Loop*>& out) const {
        out.insert(out.end(), loops_.begin(), loops_.end());
        return true;
    }
    // The record joins the shell (leaving the shell it was in) unless the shell lists one of the same face.
    void AddLoop(CNox_Loop* loop);
    // The first listed record of the same face that has an owner shell leaves the list; when that owner is a
    // shell of this number the record loses it. The shell is then named by its new first face (an emptied shell
    // keeps its name). False when no record qualified.
    bool RemoveLoop(const CNox_Loop* loop);
    bool IsEmpty() const { return loops_.empty(); }
    // The first record of the face; null when none.
    CNox_Loop* FindLoop(const QelEntity& face) const;
    // The first partner of the records, in order; null when none has one.
    CNox_Loop* GetFirstPartner() const;
    // The mean of the box centres of the faces (wire bodies) of the records; false when there is none.
    bool GetCenter(QelPosition& out) const;
    // The union of the boxes of the faces (wire bodies); false, box unchanged, when a box cannot be had.
    bool GetBox(QelBox& box) const;
    // Appends the owner shells of the records across the external edges of the faces, each shell number once;
    // records of this shell and records without a shell are passed over. True.
    bool GetAdjacentShells(std::vector<CNox_Shell*>& out) const;
    // The shape-type records of the faces of the records that are no instances go; true.
    bool ClearShapeTypes() const;

    // Every record joins the shell; the shell is named by its first face and numbered; the base body's entity
    // data leave the faces; no entity owns the shell yet. The list must not be empty.
    void BindLoops();
    std::int32_t GetNumber() const { return number_; }
    const QelEntity& GetEntity() const { return entity_; }
    // The base body's integer mark = the shell's number on every face.
    bool MarkLoops() const;
    // The base body's entity data leave every face.
    bool UnmarkLoops() const;
    // The first faces' records: equal types, detection and groups (and names for press formings).
    static bool IsSameShapeType(const CNox_Shell& a, const CNox_Shell& b);

    CNox_SheetMetalEntity* GetOwnerEntity() const { return ownerEntity; }
    bool SetOwnerEntity(CNox_SheetMetalEntity* owner) {
        ownerEntity = owner;
        return true;
    }
    bool IsInstanceShell() const { return isInstanceShell; }
    static bool IsSameEntity(const CNox_Shell& a, const CNox_Shell& b) { return a.entity_ == b.entity_; }
    static bool IsSameNumber(const CNox_Shell& a, const CNox_Shell& b) { return a.number_ == b.number_; }

    // Instance shells made from this shell, at most one per shell number.
    bool HasInstances() const { return !instanceShells.empty(); }
    // Appends unless one of the same number is listed; true.
    bool AddInstance(CNox_InstanceShell* instance);
    // The first listed instance of the same number leaves the list; false when none.
    bool RemoveInstance(const CNox_InstanceShell* instance);
    // Every instance shell, first listed first, becomes an ordinary shell over the source records and is
    // appended; false (nothing appended) when the shell has no instances.
    bool MaterializeInstances(std::vector<CNox_Shell*>& out);

    // The record of the first face; false without one (or without faces).
    [[nodiscard]] bool GetShapeType(zsf_shape_type& record) const;
    // Every face gets the record; a face typed by hand (or taken over) keeps `DetectType` 4.
    bool WriteShapeType(const zsf_shape_type& record) const;

protected:
    std::vector<CNox_Loop*> loops_;
    bool isInstanceShell = false;

private:
    std::vector<CNox_InstanceShell*> instanceShells;
    std::int32_t number_ = 0;
    QelEntity entity_;
    CNox_SheetMetalEntity* ownerEntity = nullptr;
};
