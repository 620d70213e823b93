// Classification of faces for the bend and chamfer recognition (stand-in until its owner's version is merged).
#pragma once

#include "platform/base/Export.h"
#include "platform/qel/QelCurve.h"
#include "platform/qel/QelFace.h"

// 1 when the curve lies within a thousandth of its chord length from its chord, 0 when not or invalid, -1 when an
// unbounded curve does not cross the face's outer boundary exactly twice.
[[nodiscard]] ZRL_EXPORT int zjx_utl_cvline(const QelFace& face, const QelCurve& curve, double& deviation);
