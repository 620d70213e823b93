// The clean-up of the bend faces after their recognition (`CNoxUnfoldData::MergeBendFaces`): a bend face that
// does not meet its flanges smoothly is no bend.
#pragma once

#include "platform/base/Export.h"
#include "platform/qel/QelFace.h"

// `drop` when the bend face meets one of its flanges along a sharp edge, or meets neither (kind 2 then). 0, or
// -1 when a continuity query fails.
[[nodiscard]] ZRL_EXPORT int zf_bCheckBendFaceContinuity(const QelFace& face, int& kind, bool& drop);
