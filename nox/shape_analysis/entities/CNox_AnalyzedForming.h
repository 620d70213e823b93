// The frames of a converted forming (a forming entity of kind 6): one coordinate frame per shell, found by the
// conversion record "ZCNVCL" (group id, sequence number, `zjx_atGet_ZCNVCL`) the frame carries. The forming entity owns
// the record; the frames belong to the model.
#pragma once

#include "nox/shape_analysis/routines/ZjxConversionAttr.h"
#include "platform/base/Export.h"
#include "platform/qel/QelFrame.h"

#include <cstdint>
#include <utility>
#include <vector>

class CNox_FormingEntity;
class CNox_Shell;

class ZRL_EXPORT CNox_AnalyzedForming {
public:
    using FramePair = std::pair<QelFrame, CNox_Shell*>;

    explicit CNox_AnalyzedForming(CNox_FormingEntity* owner) : owner_(owner) {}
    virtual ~CNox_AnalyzedForming() = default;
    CNox_AnalyzedForming(const CNox_AnalyzedForming&) = delete;
    CNox_AnalyzedForming& operator=(const CNox_AnalyzedForming&) = delete;

    // Pairs every shell of the owner with the first frame of the base body group whose conversion record has the
    // shell's group and sequence; such a frame is made to follow the base body group, and a changed frame loses
    // its conversion record. False when a record cannot be read (the pairs found so far stay).
    bool CollectFrames();
    // The frame of the first pair whose shell has the shell's number; a null frame when none.
    QelFrame GetFrameOfShell(const CNox_Shell& shell) const;
    // The first pair of the shell's number with a valid frame: the frame leaves the model, the pair the list.
    // True.
    bool DeleteFrameOfShell(const CNox_Shell& shell);
    // The conversion record on the frame of the first pair whose shell names the same face.
    void SetConversionOfShell(std::int32_t group, std::int32_t sequence, const CNox_Shell& shell) const;
    static void SetConversionOfFrame(std::int32_t group, std::int32_t sequence, const QelFrame& frame);
    void AddFrames(const std::vector<FramePair>& pairs) { frames_.insert(frames_.end(), pairs.begin(), pairs.end()); }
    // Appends the pairs; true.
    bool GetFrames(std::vector<FramePair>& out) const {
        out.insert(out.end(), frames_.begin(), frames_.end());
        return true;
    }

private:
    std::vector<FramePair> frames_;
    CNox_FormingEntity* owner_;
};
