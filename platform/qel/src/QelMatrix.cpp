#include "platform/qel/QelMatrix.h"

#include <cmath>

QelMatrix::QelMatrix() : m_{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}} {}

QelMatrix QelMatrix::operator*(const QelMatrix& other) const {
    QelMatrix product;
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            product.m_[r][c] = m_[r][0] * other.m_[0][c] + m_[r][1] * other.m_[1][c] + m_[r][2] * other.m_[2][c];
        }
    }
    return product;
}

QelVector QelMatrix::operator*(const QelVector& v) const {
    return QelVector(m_[0][0] * v.x + m_[0][1] * v.y + m_[0][2] * v.z, m_[1][0] * v.x + m_[1][1] * v.y + m_[1][2] * v.z,
                     m_[2][0] * v.x + m_[2][1] * v.y + m_[2][2] * v.z);
}

QelPosition QelMatrix::operator*(const QelPosition& p) const {
    const QelVector v = *this * QelVector(p.x, p.y, p.z);
    return QelPosition(v.x, v.y, v.z);
}

bool QelMatrix::operator==(const QelMatrix& other) const {
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            if (m_[r][c] != other.m_[r][c]) {
                return false;
            }
        }
    }
    return true;
}

QelMatrix GetRotationMatrix(double angle, const QelVector& axis) {
    QelMatrix r;
    const double length = std::sqrt(axis.x * axis.x + axis.y * axis.y + axis.z * axis.z);
    if (length == 0.0) {
        return r;
    }
    // Rodrigues: R = cos a I + sin a [k]x + (1 - cos a) k k^T.
    const double k[3] = {axis.x / length, axis.y / length, axis.z / length};
    const double c = std::cos(angle), s = std::sin(angle);
    const double cross[3][3] = {{0, -k[2], k[1]}, {k[2], 0, -k[0]}, {-k[1], k[0], 0}};
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            r.SetValue(i, j, (i == j ? c : 0.0) + s * cross[i][j] + (1.0 - c) * k[i] * k[j]);
        }
    }
    return r;
}

QelMatrix GetScalingQelMatrix(double factor) {
    QelMatrix s;
    for (int i = 0; i < 3; ++i) {
        s.SetValue(i, i, factor);
    }
    return s;
}
