// Turning the base body when its base face points away from the normal stored on it.
#include "nox/common/model/CNoxSMModel.h"

#include "nox/common/runtime/CNoxScopeGuards.h"
#include "platform/qel/QelBox.h"
#include "platform/qel/QelResolution.h"
#include "platform/qel/QelSheetEdit.h"

bool CNoxSMModel::ModifyBaseBodyGropFaceSense() {
    if (!baseFace.IsValid()) {
        return false;
    }
    const QelBody body = baseFace.GetBody();
    zsf_norm_vec_inf storedNormal;
    if (!body.IsSheet() || !GetAttributeBaseFaceNormal(storedNormal)) {
        return false;
    }
    QelVector present;
    {
        const CNoxMcMode modelCoordinates(true);
        QelBox box;
        QelPosition nearest;
        double distance = 0.0;
        if (!baseFace.GetBox(box).Ok() || !baseFace.GetClosestPointOn(box.mid(), nearest, distance).Ok()) {
            return false; // no point to measure the present normal at
        }
        const QelReturn<QelUnitVector> normal = baseFace.GetNormal(nearest);
        if (normal.Ok()) {
            present = normal.Value();
        }
    }
    const QelVector stored(storedNormal.x, storedNormal.y, storedNormal.z);
    const double r = FR_KERN_RESABS;
    if (present.len() > r && stored.len() > r) {
        const double angle = present.Angle(stored) * FR_RADIAN_TO_DEGREE;
        const bool opposite = (angle > 90.0 + r && angle < 270.0 - r) || (angle > -270.0 + r && angle < -90.0 - r);
        if (opposite) {
            if (!qel::Reverse(body).Ok()) {
                return false;
            }
        }
    }
    return true;
}
