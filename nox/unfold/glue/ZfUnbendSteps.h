// The carrying of a bend face's Z-bend data over to its flat face.
#pragma once

#include "platform/base/Export.h"
#include "platform/qel/QelFace.h"

// The Z-bend pair mark ("ZFPAIR") and Z-bend data ("ZFZBINF") of the bend face go to its flat face. 0, or -1 when
// a record the face carries cannot be read or written.
[[nodiscard]] ZRL_EXPORT int zf_uzbend_copy_pair(const QelFace& face, const QelFace& flatFace);
