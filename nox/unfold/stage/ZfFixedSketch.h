// The fixed-sketch step at the start of the first stage (the flat sketch tied to the base face, when the unfold
// conditions ask for it) and the default material name a body receives when it carries no material record.
#pragma once

#include "platform/base/Export.h"

#include <cstddef>

// The size of the material-name field of the material record "zf_umtr": seven characters and the zero.
inline constexpr std::size_t kMaterialNameField = 8;

// Writes the default material name ("SPCC1.0" and its zero) into the first `kMaterialNameField` bytes of the
// buffer. 0.
ZRL_EXPORT int zf_umtr_default_material(char* buffer);
