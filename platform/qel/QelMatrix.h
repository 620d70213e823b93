// 3 x 3 matrices of the modelling wrapper: rotations and uniform scalings applied to positions and vectors.
#pragma once

#include "platform/base/Export.h"
#include "platform/qel/QelVector.h"

class ZRL_EXPORT QelMatrix {
public:
    QelMatrix(); // the identity

    // Coefficients by row and column, 0 to 2.
    double Value(int row, int column) const { return m_[row][column]; }
    void SetValue(int row, int column, double value) { m_[row][column] = value; }

    QelMatrix operator*(const QelMatrix& other) const;
    QelVector operator*(const QelVector& v) const;
    QelPosition operator*(const QelPosition& p) const;
    bool operator==(const QelMatrix& other) const;

private:
    double m_[3][3];
};

// The rotation by `angle` (radians, right-handed) about `axis` through the origin; the identity for a zero axis.
ZRL_EXPORT QelMatrix GetRotationMatrix(double angle, const QelVector& axis);
// The uniform scaling by `factor` (-1: the point reflection through the origin).
ZRL_EXPORT QelMatrix GetScalingQelMatrix(double factor);
