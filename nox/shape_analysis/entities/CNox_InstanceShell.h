// A shell of instance records, made when faces that already stand in a shell must stand in a second one (a
// forming over faces of another forming, say). It is linked to the shell it copies and may later become an
// ordinary shell that takes the source records over (`Materialize`).
#pragma once

#include "nox/shape_analysis/entities/CNox_Shell.h"
#include "platform/base/Export.h"

#include <cstdint>
#include <vector>

class ZRL_EXPORT CNox_InstanceShell : public CNox_Shell {
public:
    // One new instance record per given record (of the record's source when it is an instance itself), bound
    // to this shell; kind 0 unless given.
    explicit CNox_InstanceShell(const std::vector<CNox_Loop*>& loops, std::int32_t kind = 0);
    // Leaves its source shell and deletes its instance records.
    ~CNox_InstanceShell() override;

    void Build(const std::vector<CNox_Loop*>& loops);
    // Links the shell to the shell it copies (which lists it among its instances); true.
    bool SetSourceShell(CNox_Shell* shell);
    // Always true; null when not linked.
    bool GetSourceShell(CNox_Shell*& out) const {
        out = sourceShell_;
        return true;
    }
    // Leaves the source shell's list of instances (the link stays); true.
    bool DetachFromSource();
    // The source shell is gone: the link is dropped without telling it.
    void ForgetSourceShell() { sourceShell_ = nullptr; }
    std::int32_t GetKind() const { return kind_; }
    void SetKind(std::int32_t kind) { kind_ = kind; }

    // The base body's entity data on the face of every instance record: kind 4 and the source shell's number
    // (two int32). False without a source.
    bool MarkInstanceLoops() const;
    // An ordinary shell from now on, over the source records where they could be taken over (the instances
    // go) and the records that were no instances; no longer linked. Answers itself.
    CNox_Shell* Materialize();

private:
    CNox_Shell* sourceShell_ = nullptr;
    std::int32_t kind_ = 0;
};
