// Transform: the view mapping of a preview window, from part millimetres to device pixels (y down), and
// Matrix3D, the 3 x 3 linear map that turns forming frames.
#pragma once

#include "flat/server/geometry/Point2D.h"
#include "platform/base/Export.h"

namespace flat {

class ZRL_EXPORT Transform {
public:
    Transform() = default;

    // Fits the model rectangle into the window rectangle (keeping the aspect ratio, centred).
    void SetFromWindowRect(const RECT& window, const Rect2D& model);
    Point2D ToDevice(const Point2D& p) const { return {p.x * scale_ + dx_, dy_ - p.y * scale_}; }
    Point2D ToModel(const Point2D& d) const { return {(d.x - dx_) / scale_, (dy_ - d.y) / scale_}; }
    double ToDeviceLength(double length) const { return length * scale_; }
    Rect2D GetModelRect() const { return model_; }
    RECT GetDeviceRect() const { return window_; }
    double GetScale() const { return scale_; }
    Point2D GetOrigin() const { return {dx_, dy_}; }

private:
    double scale_ = 1.0;
    double dx_ = 0.0;
    double dy_ = 0.0;
    RECT window_{};
    Rect2D model_;
    Point2D pan_;
};

class ZRL_EXPORT Matrix3D {
public:
    // n = 4 gives the identity; any other value leaves all entries 0.
    explicit Matrix3D(int n = 4);
    double operator()(int row, int col) const { return m_[row][col]; }
    double& operator()(int row, int col) { return m_[row][col]; }
    // Rotation by the angle about the z axis.
    static Matrix3D RotationZ(double angle);
    void TransformPoint(double& x, double& y, double& z) const;
    Matrix3D operator*(const Matrix3D& other) const;

private:
    double m_[3][3] = {};
};

} // namespace flat
