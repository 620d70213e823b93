// Transform: the view mapping of a preview window, from part millimetres to device pixels (y down).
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

} // namespace flat
