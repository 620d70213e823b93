#include "nox/unfold/sheets/ZfSheetPlacement.h"

#include "nox/unfold/model/CNoxUnfoldSheet.h"
#include "platform/qel/QelBox.h"

int zf_uGetNextSheetPlacement(const std::vector<CNoxUnfoldSheet*>& placed, const CNoxUnfoldSheet& sheet, bool first,
                              QelPosition& point) {
    point = QelPosition(0.0, 0.0, 0.0);
    if (first) {
        return 0;
    }
    QelList<QelBody> bodies;
    QelPosition corner;
    if (zf_uCollectPlacedSheetBodies(placed, sheet, bodies) != 0 || zf_uGetBodiesLowXHighY(bodies, corner) != 0) {
        return -1;
    }
    point.y = corner.y + kSheetStackGap;
    return 0;
}

int zf_uCollectPlacedSheetBodies(const std::vector<CNoxUnfoldSheet*>& placed, const CNoxUnfoldSheet& sheet,
                                 QelList<QelBody>& bodies) {
    if (!sheet.GetSheetBody().IsValid()) {
        return -1;
    }
    for (const CNoxUnfoldSheet* other : placed) {
        if (other == nullptr || !other->GetSheetBody().IsValid()) {
            return -1;
        }
        bodies.push_back(other->GetSheetBody());
    }
    return 0;
}

int zf_uGetBodiesLowXHighY(const QelList<QelBody>& bodies, QelPosition& point) {
    if (bodies.empty()) {
        return -1;
    }
    QelBox all;
    for (const QelBody& body : bodies) {
        QelBox box;
        if (!body.GetBox(box).Ok()) {
            return -1;
        }
        all.CombineBox(box);
    }
    point = QelPosition(all.low().x, all.high().y, 0.0);
    return 0;
}
