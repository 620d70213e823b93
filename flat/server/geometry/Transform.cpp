#include "flat/server/geometry/Transform.h"

#include <algorithm>
#include <cmath>

namespace flat {

void Transform::SetFromWindowRect(const RECT& window, const Rect2D& model) {
    window_ = window;
    model_ = model;
    const double width = model.Xmax() - model.Xmin();
    const double height = model.Ymax() - model.Ymin();
    const double sx = width > 0 ? (window.right - window.left) / width : 1.0;
    const double sy = height > 0 ? (window.bottom - window.top) / height : 1.0;
    scale_ = std::min(sx, sy);
    const double cx = (model.Xmin() + model.Xmax()) / 2;
    const double cy = (model.Ymin() + model.Ymax()) / 2;
    dx_ = (window.left + window.right) / 2.0 - cx * scale_;
    dy_ = (window.top + window.bottom) / 2.0 + cy * scale_;
}

Matrix3D::Matrix3D(int n) {
    if (n == 4) {
        for (int i = 0; i < 3; ++i) {
            m_[i][i] = 1.0;
        }
    }
}

Matrix3D Matrix3D::RotationZ(double angle) {
    Matrix3D r;
    r.m_[0][0] = std::cos(angle);
    r.m_[0][1] = -std::sin(angle);
    r.m_[1][0] = std::sin(angle);
    r.m_[1][1] = std::cos(angle);
    return r;
}

void Matrix3D::TransformPoint(double& x, double& y, double& z) const {
    const double nx = m_[0][0] * x + m_[0][1] * y + m_[0][2] * z;
    const double ny = m_[1][0] * x + m_[1][1] * y + m_[1][2] * z;
    const double nz = m_[2][0] * x + m_[2][1] * y + m_[2][2] * z;
    x = nx;
    y = ny;
    z = nz;
}

Matrix3D Matrix3D::operator*(const Matrix3D& other) const {
    Matrix3D r(0);
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            for (int k = 0; k < 3; ++k) {
                r.m_[i][j] += m_[i][k] * other.m_[k][j];
            }
        }
    }
    return r;
}

} // namespace flat
