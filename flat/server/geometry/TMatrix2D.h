// TMatrix2D: a planar affine map that also carries the translation of its transpose inverse, so that
// orthonormal maps (rotations, mirrors) can be undone cheaply with InvPoint and InvVector.
#pragma once

#include "flat/server/geometry/Point2D.h"
#include "platform/base/Export.h"

namespace flat {

class ZRL_EXPORT TMatrix2D {
public:
    // Leaves the entries unset, as the flat-pattern code expects; assign or call IdentityMatrix first.
    TMatrix2D() = default;
    // Uniform scale s, no translation.
    explicit TMatrix2D(double s);
    // Pure shift.
    explicit TMatrix2D(const Point2D& shift);
    // The three points are the three columns: linear part c0, c1 and translation c2.
    TMatrix2D(const Point2D& c0, const Point2D& c1, const Point2D& c2);
    // Rotation by the angle about the centre.
    TMatrix2D(const Point2D& centre, double angle);

    void IdentityMatrix();
    bool IsIdentityMatrix() const;
    bool DoesMatrixOnlyShift(Point2D& shift) const;
    void InitializeWithScaleAndTranslate(double sx, double sy, const Point2D& shift);
    // this * m: m is applied first.
    TMatrix2D operator*(const TMatrix2D& m) const;
    void Translate(const Point2D& d);
    void PreTranslate(const Point2D& d);
    void Rotate(const Point2D& centre, double angle);
    // Stretch by |dir| along dir, keeping base fixed; multiplied on the left.
    void Scale(const Point2D& base, const Point2D& dir);
    void ScaleX(double s);
    void ScaleY(double s);
    // Replaces the map by its exact inverse; a singular map is not guarded (see Determinant).
    void Inverse();

    Point2D TransformPoint(const Point2D& p) const;
    Point2D TransformVector(const Point2D& v) const;
    Point2D InvPoint(const Point2D& p) const;
    Point2D InvVector(const Point2D& v) const;
    double TransformAngle(double a) const;
    double InvAngle(double a) const;
    bool DoesMatrixScaleOrShear() const;
    bool DoesMatrixMirror() const;
    // Determinant of the linear part.
    double Determinant() const;
    static double cross(const Point2D& p, const Point2D& q) { return p.x * q.y - q.x * p.y; }

    const double* operator[](int row) const { return m_[row == 0 ? 0 : 1]; }

private:
    void ConstructInv();

    // Row i: r_i0, r_i1, t_i, u_i.
    double m_[2][4];
};

} // namespace flat
