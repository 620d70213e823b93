#include "flat/server/geometry/Matrix3D.h"

#include "flat/server/geometry/FlatTolerances.h"

#include <cmath>

namespace flat {

namespace {
double Snap(double v) {
    return std::fabs(v) < kLinearTolerance ? 0.0 : v;
}

// Determinant of the 3 x 3 minor that leaves out row r and column c.
double Minor(const double m[4][4], int r, int c) {
    double a[3][3];
    for (int i = 0, ii = 0; i < 4; ++i) {
        if (i == r) {
            continue;
        }
        for (int j = 0, jj = 0; j < 4; ++j) {
            if (j == c) {
                continue;
            }
            a[ii][jj++] = m[i][j];
        }
        ++ii;
    }
    return a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1]) - a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0]) +
           a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0]);
}
} // namespace

Matrix3D::Matrix3D(int) {
    for (int i = 0; i < 4; ++i) {
        m_[i][i] = 1.0;
    }
}

void Matrix3D::RotX(double angle) {
    const double c = Snap(std::cos(angle));
    const double s = Snap(std::sin(angle));
    for (auto& row : m_) {
        const double a = row[1];
        const double b = row[2];
        row[1] = a * c + b * s;
        row[2] = -a * s + b * c;
    }
}

void Matrix3D::RotY(double angle) {
    const double c = Snap(std::cos(angle));
    const double s = Snap(std::sin(angle));
    for (auto& row : m_) {
        const double a = row[0];
        const double b = row[2];
        row[0] = a * c - b * s;
        row[2] = a * s + b * c;
    }
}

void Matrix3D::RotZ(double angle) {
    const double c = Snap(std::cos(angle));
    const double s = Snap(std::sin(angle));
    for (auto& row : m_) {
        const double a = row[0];
        const double b = row[1];
        row[0] = a * c + b * s;
        row[1] = -a * s + b * c;
    }
}

void Matrix3D::Translate(double a, double b, double c) {
    for (auto& row : m_) {
        row[3] = row[0] * a + row[1] * b + row[2] * c + row[3];
    }
}

void Matrix3D::Scale(double a, double b, double c) {
    for (auto& row : m_) {
        row[0] *= a;
        row[1] *= b;
        row[2] *= c;
    }
}

Matrix3D& Matrix3D::operator*=(const Matrix3D& b) {
    double r[4][4] = {};
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            for (int k = 0; k < 4; ++k) {
                r[i][j] += m_[i][k] * b.m_[k][j];
            }
        }
    }
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            m_[i][j] = r[i][j];
        }
    }
    return *this;
}

void Matrix3D::transform(Point3D_unfold& p) const {
    const double x = p.x;
    const double y = p.y;
    const double z = p.z;
    p.x = m_[0][0] * x + m_[0][1] * y + m_[0][2] * z + m_[0][3];
    p.y = m_[1][0] * x + m_[1][1] * y + m_[1][2] * z + m_[1][3];
    p.z = m_[2][0] * x + m_[2][1] * y + m_[2][2] * z + m_[2][3];
}

void Matrix3D::getColumnVersion(double* out) const {
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            out[4 * j + i] = m_[i][j];
        }
    }
}

void Matrix3D::setFromColumnMajorVersion(const double* in) {
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            m_[i][j] = in[4 * j + i];
        }
    }
}

Matrix3D Matrix3D::inverse() const {
    double det = 0;
    for (int j = 0; j < 4; ++j) {
        det += ((j % 2 == 0) ? 1 : -1) * m_[0][j] * Minor(m_, 0, j);
    }
    Matrix3D r;
    if (std::fabs(det) < kLinearTolerance) {
        return r;
    }
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            r.m_[j][i] = (((i + j) % 2 == 0) ? 1 : -1) * Minor(m_, i, j) / det;
        }
    }
    return r;
}

Matrix3D& Matrix3D::operator/=(double x) {
    if (x < kLinearTolerance) {
        return *this;
    }
    for (auto& row : m_) {
        for (double& v : row) {
            v *= 1 / x;
        }
    }
    return *this;
}

} // namespace flat
