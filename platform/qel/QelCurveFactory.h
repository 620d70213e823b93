// The curve and surface construction of the modeller (`QelModeler` derives from it): lines, segments, arcs,
// circles, ellipses, splines, plane and cylinder surfaces, curve-sequence copies and helpers.
#pragma once

#include "platform/base/Export.h"

class ZRL_EXPORT QelCurveFactory {
protected:
    QelCurveFactory() = default;
    ~QelCurveFactory() = default;
};
