// The unfold argument record: one per bend face found by the first stage, the bend attribute of the face with
// the bend's display number and label point. The second stage unbends the faces by these records; between the
// stages they are rebuilt from the bend list, so that what the user changed there takes effect. Lengths in
// metres, the angle in radians.
#pragma once

#include "nox/common/model/CNox_MDCInnerRAttSet.h"
#include "platform/qel/QelFace.h"
#include "platform/qel/QelVector.h"

#include <cstdint>

struct ZJX_UNFOLD_ARGUMENT_SUB_S {
    std::int32_t displayNumber = 0;
    QelFace face;
    QelPosition displayPoint;
    zf_battribute attribute;
};
