#include "nox/unfold/sheetbuild/ZfSheetPlacement.h"

#include "nox/unfold/model/CNoxUnfoldData.h"
#include "nox/unfold/model/CNoxUnfoldSheet.h"
#include "platform/qel/QelBox.h"
#include "platform/qel/QelCurve.h"
#include "platform/qel/QelLoop.h"
#include "platform/qel/QelResolution.h"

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

namespace {

// Over every edge of the bodies, the edge longer than the best so far by more than the resolution (the first of
// equal ones wins), straight ones only when asked; the loop is the edge's first valid loop. False when such an
// edge has no valid loop or a query fails.
bool LongestEdge(const QelList<QelBody>& bodies, bool straightOnly, QelEdge& edge, QelLoop& loop) {
    double best = 0.0;
    for (const QelBody& body : bodies) {
        QelList<QelEdge> edges;
        if (!body.GetAllEdges(edges).Ok()) {
            return false;
        }
        for (const QelEdge& candidate : edges) {
            if (straightOnly) {
                const QelReturn<QelCurve> curve = candidate.GetCurve();
                if (!curve.Ok() || !curve.Value().IsLinear()) {
                    continue;
                }
            }
            const QelReturn<double> length = candidate.GetLength();
            if (!length.Ok() || length.Value() <= best + FR_KERN_RESABS) {
                continue;
            }
            QelLoop first;
            QelLoop second;
            if (!candidate.GetAllLoops(first, second).Ok()) {
                return false;
            }
            if (first.IsValid()) {
                loop = first;
            } else if (second.IsValid()) {
                loop = second;
            } else {
                return false;
            }
            edge = candidate;
            best = length.Value();
        }
    }
    return true;
}

} // namespace

int CNoxUnfoldData::GetLongestUnfoldEdge(QelEdge& edge, QelLoop& loop) const {
    edge = QelEdge();
    loop = QelLoop();
    QelList<QelBody> bodies;
    if (unfoldBody.IsValid() && !unfoldBody.GetAllBodies(bodies).Ok()) {
        return -1;
    }
    if (!LongestEdge(bodies, true, edge, loop)) {
        return -1;
    }
    if (edge.IsValid()) {
        return 0;
    }
    return LongestEdge(bodies, false, edge, loop) ? 0 : -1;
}
