// The B-surface description of a surface: the counts a caller needs to sample a free-form surface along its two
// parameter directions.
#pragma once

#include "platform/base/Export.h"
#include "platform/qel/QelList.h"
#include "platform/qel/QelReturn.h"
#include "platform/qel/QelSurface.h"

namespace qel {

// For a B-spline or Bezier surface: `header` gets four numbers, the degrees in u and in v, then the numbers of
// control points in u and in v. Other surfaces fail with a bad argument, an invalid surface with an invalid handle.
ZRL_EXPORT QelReturnStatus GetBSurfParams(const QelSurface& surface, QelList<int>& header);

} // namespace qel
