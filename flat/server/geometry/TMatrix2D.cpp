#include "flat/server/geometry/TMatrix2D.h"

#include "flat/server/geometry/FlatTolerances.h"

#include <cmath>

namespace flat {

namespace {
TMatrix2D RotationAbout(const Point2D& centre, double angle) {
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    return TMatrix2D(Point2D(c, s), Point2D(-s, c),
                     Point2D(centre.x * (1 - c) + centre.y * s, centre.y * (1 - c) - centre.x * s));
}
} // namespace

TMatrix2D::TMatrix2D(double s) : m_{{s, 0, 0, 0}, {0, s, 0, 0}} {}

TMatrix2D::TMatrix2D(const Point2D& shift) : m_{{1, 0, shift.x, 0}, {0, 1, shift.y, 0}} {
    ConstructInv();
}

TMatrix2D::TMatrix2D(const Point2D& c0, const Point2D& c1, const Point2D& c2)
    : m_{{c0.x, c1.x, c2.x, 0}, {c0.y, c1.y, c2.y, 0}} {
    ConstructInv();
}

TMatrix2D::TMatrix2D(const Point2D& centre, double angle) {
    *this = RotationAbout(centre, angle);
}

void TMatrix2D::ConstructInv() {
    m_[0][3] = -(m_[0][0] * m_[0][2] + m_[1][0] * m_[1][2]);
    m_[1][3] = -(m_[0][1] * m_[0][2] + m_[1][1] * m_[1][2]);
}

void TMatrix2D::IdentityMatrix() {
    m_[0][0] = 1;
    m_[0][1] = 0;
    m_[0][2] = 0;
    m_[0][3] = 0;
    m_[1][0] = 0;
    m_[1][1] = 1;
    m_[1][2] = 0;
    m_[1][3] = 0;
}

bool TMatrix2D::IsIdentityMatrix() const {
    const double expect[2][3] = {{1, 0, 0}, {0, 1, 0}};
    for (int i = 0; i < 2; ++i) {
        for (int j = 0; j < 3; ++j) {
            if (!(std::fabs(m_[i][j] - expect[i][j]) < kLinearTolerance)) {
                return false;
            }
        }
    }
    return true;
}

bool TMatrix2D::DoesMatrixOnlyShift(Point2D& shift) const {
    if (std::fabs(m_[0][0] - 1) < kLinearTolerance && std::fabs(m_[0][1]) < kLinearTolerance &&
        std::fabs(m_[1][0]) < kLinearTolerance && std::fabs(m_[1][1] - 1) < kLinearTolerance) {
        shift = Point2D(m_[0][2], m_[1][2]);
        return true;
    }
    return false;
}

void TMatrix2D::InitializeWithScaleAndTranslate(double sx, double sy, const Point2D& shift) {
    m_[0][0] = sx;
    m_[0][1] = 0;
    m_[0][2] = shift.x;
    m_[1][0] = 0;
    m_[1][1] = sy;
    m_[1][2] = shift.y;
    ConstructInv();
}

TMatrix2D TMatrix2D::operator*(const TMatrix2D& m) const {
    TMatrix2D r;
    for (int i = 0; i < 2; ++i) {
        for (int j = 0; j < 3; ++j) {
            r.m_[i][j] = m_[i][0] * m.m_[0][j] + m_[i][1] * m.m_[1][j] + (j == 2 ? m_[i][2] : 0.0);
        }
    }
    r.ConstructInv();
    return r;
}

void TMatrix2D::Translate(const Point2D& d) {
    m_[0][2] += d.x;
    m_[1][2] += d.y;
    ConstructInv();
}

void TMatrix2D::PreTranslate(const Point2D& d) {
    m_[0][2] += m_[0][0] * d.x + m_[0][1] * d.y;
    m_[1][2] += m_[1][0] * d.x + m_[1][1] * d.y;
    ConstructInv();
}

void TMatrix2D::Rotate(const Point2D& centre, double angle) {
    *this = RotationAbout(centre, angle) * *this;
}

void TMatrix2D::Scale(const Point2D& base, const Point2D& dir) {
    const double l = std::hypot(dir.x, dir.y);
    const double ux = dir.x / l;
    const double uy = dir.y / l;
    const double r00 = dir.x * ux + uy * uy;
    const double r01 = (l - 1) * uy * ux;
    const double r11 = dir.y * uy + ux * ux;
    const TMatrix2D s(Point2D(r00, r01), Point2D(r01, r11),
                      Point2D(base.x * (1 - r00) - base.y * r01, base.y * (1 - r11) - base.x * r01));
    *this = s * *this;
}

void TMatrix2D::ScaleX(double s) {
    TMatrix2D sx;
    sx.InitializeWithScaleAndTranslate(s, 1, Point2D());
    *this = sx * *this;
}

void TMatrix2D::ScaleY(double s) {
    TMatrix2D sy;
    sy.InitializeWithScaleAndTranslate(1, s, Point2D());
    *this = sy * *this;
}

void TMatrix2D::Inverse() {
    const double r00 = m_[0][0], r01 = m_[0][1], t0 = m_[0][2];
    const double r10 = m_[1][0], r11 = m_[1][1], t1 = m_[1][2];
    const double det = r00 * r11 - r01 * r10;
    m_[0][0] = r11 / det;
    m_[0][1] = -r01 / det;
    m_[0][2] = (r01 * t1 - r11 * t0) / det;
    m_[1][0] = -r10 / det;
    m_[1][1] = r00 / det;
    m_[1][2] = (r10 * t0 - r00 * t1) / det;
    ConstructInv();
}

Point2D TMatrix2D::TransformPoint(const Point2D& p) const {
    return {m_[0][0] * p.x + m_[0][1] * p.y + m_[0][2], m_[1][0] * p.x + m_[1][1] * p.y + m_[1][2]};
}

Point2D TMatrix2D::TransformVector(const Point2D& v) const {
    return {m_[0][0] * v.x + m_[0][1] * v.y, m_[1][0] * v.x + m_[1][1] * v.y};
}

Point2D TMatrix2D::InvPoint(const Point2D& p) const {
    return {m_[0][0] * p.x + m_[1][0] * p.y + m_[0][3], m_[0][1] * p.x + m_[1][1] * p.y + m_[1][3]};
}

Point2D TMatrix2D::InvVector(const Point2D& v) const {
    return {m_[0][0] * v.x + m_[1][0] * v.y, m_[0][1] * v.x + m_[1][1] * v.y};
}

double TMatrix2D::TransformAngle(double a) const {
    return a + std::atan2(m_[1][0], m_[0][0]);
}

double TMatrix2D::InvAngle(double a) const {
    return a - std::atan2(m_[1][0], m_[0][0]);
}

bool TMatrix2D::DoesMatrixScaleOrShear() const {
    return std::fabs(m_[0][0] * m_[0][1] + m_[1][0] * m_[1][1]) > kLinearTolerance ||
           std::fabs(std::hypot(m_[0][0], m_[0][1]) - 1) > kLinearTolerance ||
           std::fabs(std::hypot(m_[1][0], m_[1][1]) - 1) > kLinearTolerance;
}

bool TMatrix2D::DoesMatrixMirror() const {
    return cross(Point2D(m_[0][0], m_[0][1]), Point2D(m_[1][0], m_[1][1])) < 0;
}

double TMatrix2D::Determinant() const {
    return m_[0][0] * m_[1][1] - m_[0][1] * m_[1][0];
}

} // namespace flat
