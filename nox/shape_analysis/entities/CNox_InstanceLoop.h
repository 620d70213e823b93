// A second record of an analysed face, made when the face must stand in a second shell while its source record
// stays in its own. It names the same face as its source and lists itself among the source's instances.
#pragma once

#include "nox/shape_analysis/entities/CNox_Loop.h"
#include "platform/base/Export.h"

#include <cstdint>

class ZRL_EXPORT CNox_InstanceLoop : public CNox_Loop {
public:
    // The record of the source's face and base body, listed among the source's instances, numbered from the base
    // body's sequence, with a temporary attribute id of its own.
    explicit CNox_InstanceLoop(CNox_Loop* source);
    // Leaves the source's list of instances first.
    ~CNox_InstanceLoop() override;

    CNox_Loop* GetSource() const { return source_; }
    std::int32_t GetSequenceNumber() const { return sequenceNumber_; }
    int GetTempAttributeId() const { return tempAttributeId_; }
    static bool IsSameInstance(const CNox_InstanceLoop& a, const CNox_InstanceLoop& b) {
        return a.sequenceNumber_ == b.sequenceNumber_;
    }
    // Leaves the source's list of instances (the link to the source stays); true.
    bool DetachFromSource();
    // For an instance in an instance shell whose source shell still owns the source record: the source record
    // moves into the instance shell, the instance lets go of it and answers it. In every other case the instance
    // keeps its source and answers it (a null source answers null).
    CNox_Loop* ReleaseSource();
    // The source is gone: the link is dropped without telling it.
    void ForgetSource() { source_ = nullptr; }

private:
    CNox_Loop* source_;
    std::int32_t sequenceNumber_ = 0;
    int tempAttributeId_ = 0;
};
