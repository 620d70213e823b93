// Matrix3D: the 4 x 4 homogeneous transformation that places forming frames (points are column vectors,
// the translation in the last column), exchanged as 16 numbers in column-major order; and Point3D_unfold,
// the 3D point it maps.
#pragma once

#include "platform/base/Export.h"

namespace flat {

struct ZRL_EXPORT Point3D_unfold {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
    double& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }
    void Change(double px, double py, double pz) {
        x = px;
        y = py;
        z = pz;
    }
};

class ZRL_EXPORT Matrix3D {
public:
    // The identity (the dimension is always 4; the argument is not used).
    explicit Matrix3D(int dimension = 4);
    Matrix3D(const Matrix3D&) = default;
    virtual ~Matrix3D() = default;
    Matrix3D& operator=(const Matrix3D&) = default;

    double operator()(int i, int j) const { return m_[i][j]; }
    double& operator()(int i, int j) { return m_[i][j]; }
    // M = M * R, R the rotation by +angle (Rot) or -angle (RevRot) about the axis.
    void RotX(double angle);
    void RotY(double angle);
    void RotZ(double angle);
    void RevRotX(double angle) { RotX(-angle); }
    void RevRotY(double angle) { RotY(-angle); }
    void RevRotZ(double angle) { RotZ(-angle); }
    // M = M * T(a, b, c).
    virtual void Translate(double a, double b, double c);
    // M = M * S(a, b, c).
    void Scale(double a, double b, double c);
    virtual Matrix3D& operator*=(const Matrix3D& b);
    void transform(Point3D_unfold& p) const;
    void getColumnVersion(double* out) const;
    void setFromColumnMajorVersion(const double* in);
    // The inverse; a matrix without one (determinant below the tolerance) gives the identity.
    Matrix3D inverse() const;
    // Divides every element by x; nothing changes for x below the tolerance.
    Matrix3D& operator/=(double x);

private:
    int dimension_ = 4;
    double m_[4][4] = {};
};

} // namespace flat
