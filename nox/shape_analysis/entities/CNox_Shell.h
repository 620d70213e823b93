// A connected set of analysed faces of one entity. The shell lists face records it does not own; the entity
// that owns the shell is set when the shell joins it.
#pragma once

#include "nox/shape_analysis/entities/CNox_Loop.h"
#include "platform/base/Export.h"

#include <cstdint>
#include <vector>

class CNox_SheetMetalEntity;

class ZRL_EXPORT CNox_Shell {
public:
    CNox_Shell() = default;
    // The records join this shell; the shell takes the next sequence number of their base body.
    explicit CNox_Shell(const std::vector<CNox_Loop*>& loops);
    virtual ~CNox_Shell() = default;
    CNox_Shell(const CNox_Shell&) = delete;
    CNox_Shell& operator=(const CNox_Shell&) = delete;

    // Replaces the contents of the vector with the shell's face records; true.
    bool GetLoops(std::vector<CNox_Loop*>& out) const {
        out = loops_;
        return true;
    }
    void AddLoop(CNox_Loop* loop) { loops_.push_back(loop); }
    // The record leaves the shell; false when it was not in it.
    bool RemoveLoop(const CNox_Loop* loop);
    bool IsEmpty() const { return loops_.empty(); }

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

    CNox_SheetMetalEntity* GetOwnerEntity() const { return owner_; }
    void SetOwnerEntity(CNox_SheetMetalEntity* owner) { owner_ = owner; }

    // The record of the first face; false without one (or without faces).
    [[nodiscard]] bool GetShapeType(zsf_shape_type& record) const;
    // Every face gets the record; a face typed by hand (or taken over) keeps `DetectType` 4.
    bool WriteShapeType(const zsf_shape_type& record) const;

private:
    std::int32_t number_ = 0;
    QelEntity entity_;
    std::vector<CNox_Loop*> loops_;
    CNox_SheetMetalEntity* owner_ = nullptr;
};
