// The host's math utility: transforms made from and read as the host's 16-value array (rotation in 0-8,
// translation in 9-11, scale in 12, 13-15 unused).
#pragma once

#include <array>

#include "platform/base/Export.h"
#include "platform/cadhost/base/Handles.h"
#include "platform/cadhost/base/Status.h"

namespace zrl::cadhost {

using Xform16 = std::array<double, 16>;

class ZRL_EXPORT MathTransform {
public:
    explicit MathTransform(const Xform16& values) : values_(values) {}
    const Xform16& arrayData() const { return values_; }

private:
    Xform16 values_;
};

class ZRL_EXPORT MathUtility {
public:
    explicit MathUtility(Application& app) : app_(app) {}
    Result<MathTransformPtr> createTransform(const Xform16& values);

private:
    Application& app_;
};

} // namespace zrl::cadhost
