// Kinds of edge curves the thickness-face tests tell apart.
#pragma once

#include "platform/qel/QelCodes.h"

namespace nox::thickness {

// A straight or circular curve: one the tests measure exactly rather than by samples.
inline bool IsLineOrCircle(int type) {
    return type == qel::kCurveLine || type == qel::kCurveCircle;
}

} // namespace nox::thickness
