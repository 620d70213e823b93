#include "platform/cadhost/application/MathUtility.h"

#include "platform/cadhost/application/Application.h"

namespace zrl::cadhost {

Result<MathTransformPtr> MathUtility::createTransform(const Xform16& values) {
    const auto fault = app_.enter("math.createTransform");
    if (fault.failed())
        return Result<MathTransformPtr>::failure(fault.status);
    if (fault.null())
        return Ok<MathTransformPtr>(nullptr);
    return Ok(std::make_shared<MathTransform>(values));
}

} // namespace zrl::cadhost
