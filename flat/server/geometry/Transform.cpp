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

} // namespace flat
