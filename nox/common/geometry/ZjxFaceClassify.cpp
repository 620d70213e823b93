#include "nox/common/geometry/ZjxFaceClassify.h"

int zjx_utl_cvline(const QelFace& face, const QelCurve& curve, double& deviation) {
    (void)face;
    (void)curve;
    (void)deviation;
    return 0;
}
