// Positions on curves and edges by a normalised parameter: 0 at the start, 1 at the end, whatever the modeller's
// own parametrisation. A parameter within the kernel resolution of 0 or 1 is the start or end position itself;
// others are evaluated on the curve, beyond its ends as far as the modeller allows. Every operation answers false
// on a failure, its outputs then unspecified.
#pragma once

#include "platform/base/Export.h"
#include "platform/qel/QelCurve.h"
#include "platform/qel/QelEdge.h"
#include "platform/qel/QelVector.h"

class ZRL_EXPORT CNoxCvPosition {
public:
    bool Do(const QelCurve& curve, double t, QelPosition& position) const;
    // On the edge's curve taken in the current frame (a copy, deleted afterwards).
    bool Do(const QelEdge& edge, double t, QelPosition& position) const;
    // The normalised parameter of a position on the curve; never negative (a parameter before the start counts
    // as far as one after it).
    bool GetParam(const QelCurve& curve, const QelPosition& position, double& t) const;
    bool GetParam(const QelEdge& edge, const QelPosition& position, double& t) const;
    // The position and the unit tangent; the curve is evaluated even at its ends.
    bool DoWithDeriv(const QelCurve& curve, double t, QelPosition& position, QelUnitVector& tangent) const;
    // `DoWithDeriv` with the tangent's components handed out as a position.
    bool DoWithDeriv2(const QelCurve& curve, double t, QelPosition& position, QelPosition& tangent) const;
};
