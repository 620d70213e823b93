// The records that frames carry by key: the forming record of a forming frame and the press-outline record. An
// attribute holds only a key; the record lives in this process-wide registry. Keys carry a number drawn once per
// process, so a key read from a saved model (or any key this process did not hand out) names no record and reads
// as absent, and a record released once is never reached again through a copied frame that shares its key.
#pragma once

#include "platform/base/Export.h"

#include <cstdint>

struct zsf_formframe_inf;
struct zsf_press_outline_inf;

namespace nox {

// Takes the record over and answers its key; the key it already has when it is registered; 0 for null.
ZRL_EXPORT std::uint64_t RegisterFormFrameRecord(zsf_formframe_inf* record);
ZRL_EXPORT std::uint64_t RegisterPressOutlineRecord(zsf_press_outline_inf* record);
// The record of the key; null for 0 and for a key this process did not hand out or has released.
ZRL_EXPORT zsf_formframe_inf* FindFormFrameRecord(std::uint64_t key);
ZRL_EXPORT zsf_press_outline_inf* FindPressOutlineRecord(std::uint64_t key);
// Deletes the record of the key; false when the key names none.
ZRL_EXPORT bool ReleaseFormFrameRecord(std::uint64_t key);
ZRL_EXPORT bool ReleasePressOutlineRecord(std::uint64_t key);

} // namespace nox
