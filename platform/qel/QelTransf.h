// A rigid (or, rarely, scaling) transform of the modelling wrapper: a 3 x 3 linear part and a translation.
//
// Conventions (pinned by the tests):
// - `GetCoordSysTransform(origin, x, y, first, second)`: `first` carries coordinates of the system (origin, x,
//   y, z = x cross y) into model coordinates, `second` carries model coordinates into the system.
//   `QelFrame::GetTransform` answers the same pair in the opposite order.
// - `a.Multiply(b)` is the transform that applies a first, then b.
#pragma once

#include "platform/base/Export.h"
#include "platform/qel/QelVector.h"

class ZRL_EXPORT QelTransf {
public:
    // The identity.
    QelTransf();

    static QelTransf Translation(const QelVector& v);
    // Turning by the angle (radians, right hand) about the axis through the point; identity on a zero axis.
    static QelTransf Rotation(double angle, const QelPosition& axisPoint, const QelVector& axis);
    // The placement of a coordinate system: local coordinates of (origin, x, y, z) into model coordinates.
    // The axes are used as given (normalise them first for a rigid transform).
    static QelTransf FromAxes(const QelPosition& origin, const QelVector& x, const QelVector& y, const QelVector& z);

    // The two transforms of the coordinate system at `origin` with first axis x and second axis y (made
    // perpendicular to x in the xy plane): first = system to model, second = model to system. Fails with a bad
    // argument when x or y is zero or they are parallel.
    static QelReturnStatus GetCoordSysTransform(const QelPosition& origin, const QelVector& x, const QelVector& y,
                                                QelTransf& first, QelTransf& second);

    // This transform followed by `next`.
    QelTransf Multiply(const QelTransf& next) const;
    // The inverse; fails for a singular transform.
    QelReturn<QelTransf> inverse() const;
    // The image of the model origin and the images of the three unit axes.
    void MakeAxes(QelPosition& origin, QelUnitVector& x, QelUnitVector& y, QelUnitVector& z) const;

    QelPosition Apply(const QelPosition& p) const;
    QelVector Apply(const QelVector& v) const; // linear part only

    bool IsIdentity() const;
    // Element access: row r (0..2), column c (0..2 linear part, 3 translation).
    double Value(int r, int c) const { return m_[r][c]; }
    void SetValue(int r, int c, double v) { m_[r][c] = v; }

    // Equal when every element agrees within the linear resolution in force.
    bool operator==(const QelTransf& other) const;
    bool operator!=(const QelTransf& other) const { return !(*this == other); }

private:
    double m_[3][4];
};
