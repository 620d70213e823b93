#include "nox/common/geometry/CNoxCvPosition.h"

#include "platform/qel/QelResolution.h"

#include <cmath>

namespace {

bool AtStart(double t) {
    return -FR_KERN_RESABS <= t && t <= FR_KERN_RESABS;
}

bool AtEnd(double t) {
    return 1.0 - FR_KERN_RESABS <= t && t <= 1.0 + FR_KERN_RESABS;
}

// The position and unit tangent at the curve's own parameter.
bool Evaluate(const QelCurve& curve, double param, QelPosition& position, QelUnitVector& tangent) {
    QelList<QelVector> vectors;
    if (!curve.Evaluate(param, 1, position, vectors).Ok() || vectors.size() < 2) {
        return false;
    }
    tangent = QelUnitVector(vectors[1]);
    return true;
}

// Runs the operation on a copy of the edge's curve in the current frame and deletes the copy.
template <class Operation> bool OnEdgeCurve(const QelEdge& edge, Operation operation) {
    const QelReturn<QelCurve> copy = edge.GetCurveInCurrentFrame();
    if (!copy.Ok() || !copy->IsValid()) {
        return false;
    }
    const bool result = operation(copy.Value());
    (void)copy->Delete(); // a free copy made here
    return result;
}

} // namespace

bool CNoxCvPosition::Do(const QelCurve& curve, double t, QelPosition& position) const {
    double ps = 0.0;
    double pe = 0.0;
    QelPosition start;
    QelPosition end;
    if (!curve.GetStartEndParamsPos(ps, pe, start, end).Ok()) {
        return false;
    }
    if (AtStart(t)) {
        position = start;
        return true;
    }
    if (AtEnd(t)) {
        position = end;
        return true;
    }
    QelUnitVector tangent;
    return Evaluate(curve, ps + t * (pe - ps), position, tangent);
}

bool CNoxCvPosition::Do(const QelEdge& edge, double t, QelPosition& position) const {
    return OnEdgeCurve(edge, [&](const QelCurve& curve) { return Do(curve, t, position); });
}

bool CNoxCvPosition::GetParam(const QelCurve& curve, const QelPosition& position, double& t) const {
    double ps = 0.0;
    double pe = 0.0;
    QelPosition start;
    QelPosition end;
    if (!curve.GetStartEndParamsPos(ps, pe, start, end).Ok()) {
        return false;
    }
    if (position == start) {
        t = 0.0;
        return true;
    }
    if (position == end) {
        t = 1.0;
        return true;
    }
    const QelReturn<double> param = curve.GetParam(position);
    const double q = param.Ok() ? param.Value() : 0.0; // no answer counts as parameter 0
    if (std::fabs(pe - ps) <= FR_KERN_RESABS) {
        return false;
    }
    t = std::fabs(q - ps) / std::fabs(pe - ps);
    return true;
}

bool CNoxCvPosition::GetParam(const QelEdge& edge, const QelPosition& position, double& t) const {
    return OnEdgeCurve(edge, [&](const QelCurve& curve) { return GetParam(curve, position, t); });
}

bool CNoxCvPosition::DoWithDeriv(const QelCurve& curve, double t, QelPosition& position, QelUnitVector& tangent) const {
    double ps = 0.0;
    double pe = 0.0;
    QelPosition start;
    QelPosition end;
    if (!curve.GetStartEndParamsPos(ps, pe, start, end).Ok()) {
        return false;
    }
    const double param = AtStart(t) ? ps : (AtEnd(t) ? pe : ps + (pe - ps) * t);
    return Evaluate(curve, param, position, tangent);
}

bool CNoxCvPosition::DoWithDeriv2(const QelCurve& curve, double t, QelPosition& position, QelPosition& tangent) const {
    QelUnitVector unit;
    if (!DoWithDeriv(curve, t, position, unit)) {
        return false;
    }
    tangent = QelPosition(unit.x, unit.y, unit.z);
    return true;
}
