// Placeholder until the cylindrical bend-face analysis is merged.
#pragma once

#include "platform/qel/QelFace.h"

[[nodiscard]] inline int zjx_AnalyzeCylidricalFaceForBend(const QelFace& face, bool& isBend) {
    (void)face;
    isBend = false;
    return 0;
}
