// A connected set of analysed faces of one entity. The shell lists face records it does not own; the entity
// that owns the shell is set when the shell joins it.
#pragma once

#include "nox/shape_analysis/entities/CNox_Loop.h"
#include "platform/base/Export.h"

#include <vector>

class CNox_SheetMetalEntity;

class ZRL_EXPORT CNox_Shell {
public:
    CNox_Shell(CNox_BaseBody* baseBody, const std::vector<CNox_Loop*>& loops) : baseBody_(baseBody), loops_(loops) {}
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

    CNox_SheetMetalEntity* GetOwnerEntity() const { return owner_; }
    void SetOwnerEntity(CNox_SheetMetalEntity* owner) { owner_ = owner; }

    // The record of the first face; false without one (or without faces).
    [[nodiscard]] bool GetShapeType(zsf_shape_type& record) const;
    // Every face gets the record; a face typed by hand (or taken over) keeps `DetectType` 4.
    bool WriteShapeType(const zsf_shape_type& record) const;

private:
    CNox_BaseBody* baseBody_;
    std::vector<CNox_Loop*> loops_;
    CNox_SheetMetalEntity* owner_ = nullptr;
};
