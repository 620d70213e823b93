#include "nox/unfold/chamfers/ZfFillChamferSketches.h"

#include "nox/unfold/chamfers/CNoxUnfChamfer.h"
#include "nox/unfold/model/CNoxUnfoldModel.h"
#include "platform/qel/QelCodes.h"
#include "platform/qel/QelModel.h"
#include "platform/qel/QelModeler.h"
#include "platform/qel/QelPlane.h"
#include "platform/qel/QelResolution.h"
#include "platform/qel/QelSurface.h"

#include <cmath>
#include <vector>

namespace {

constexpr Nox_cmfr_type kChamferAlongXLine = 3;
constexpr Nox_cmfr_type kPairedChamfer = 1;
constexpr std::int32_t kNearSide = 1;
constexpr std::int32_t kFarSide = 2;
constexpr std::int32_t kSketchLineType = 2;
constexpr std::int32_t kFrontSide = 1;

bool Near(double a, double b) {
    return std::fabs(a - b) <= FR_KERN_RESABS;
}

void DeleteCurves(std::vector<zf_ufill_sketch>& items) {
    for (const zf_ufill_sketch& item : items) {
        (void)item.curve.Delete(); // our copies
    }
    items.clear();
}

QelCurve CopyOf(const QelCurve& curve) {
    const QelReturn<QelCurve> copy = curve.Copy();
    return copy.Ok() ? copy.Value() : QelCurve();
}

// The curve of a face of type 3: its top straight edge along x, projected onto the plane.
QelCurve XLineCurve(const QelFace& face, const QelPlane& plane) {
    QelEdge edge;
    if (zf_uget_xline_edge_max_y(face, edge) != 0) {
        return QelCurve();
    }
    const QelReturn<QelCurve> inFrame = edge.GetCurveInCurrentFrame();
    if (!inFrame.Ok()) {
        return QelCurve();
    }
    const QelReturn<QelCurve> projected = inFrame.Value().ProjectOnPlane(plane);
    (void)inFrame.Value().Delete(); // our copy
    return projected.Ok() ? projected.Value() : QelCurve();
}

// Two chamfer faces of equal data on one curve share it: the first becomes the near side, the second the far.
void PairRule(const zf_ufill_region& region, std::vector<zf_ufill_sketch>& items) {
    if (items.size() != 2 || region.faces.size() != 2) {
        return;
    }
    zsf_chamfer_data& a = items[0].data;
    zsf_chamfer_data& b = items[1].data;
    if (!Near(a.distance1, b.distance1) || !Near(a.distance2, b.distance2) || !Near(a.angle, b.angle) ||
        a.type != kPairedChamfer || b.type != kPairedChamfer || a.direction != b.direction) {
        return;
    }
    QelPosition a1, a2, b1, b2;
    if (!items[0].curve.GetEndPositions(a1, a2).Ok() || !items[1].curve.GetEndPositions(b1, b2).Ok()) {
        return;
    }
    if ((a1 == b1 && a2 == b2) || (a1 == b2 && a2 == b1)) {
        a.direction = kNearSide;
        b.direction = kFarSide;
    }
}

} // namespace

int zf_uget_xline_edge_max_y(const QelFace& face, QelEdge& edge) {
    QelList<QelEdge> edges;
    if (!face.GetAllEdges(edges).Ok()) {
        return -1;
    }
    const QelVector xAxis(1.0, 0.0, 0.0);
    bool found = false;
    double best = 0.0;
    for (const QelEdge& candidate : edges) {
        if (!candidate.IsLine()) {
            continue;
        }
        const QelReturn<QelCurve> curve = candidate.GetCurveInCurrentFrame();
        if (!curve.Ok()) {
            continue;
        }
        QelPosition start;
        QelPosition end;
        const bool ends = curve.Value().GetEndPositions(start, end).Ok();
        (void)curve.Value().Delete(); // our copy
        if (!ends || (end - start).IsParallel(xAxis) == 0) {
            continue;
        }
        if (!found || start.y > best) {
            edge = candidate;
            best = start.y;
            found = true;
        }
    }
    return found ? 0 : -1;
}

int zf_ufill_chamfer_sketches(CNoxUnfoldModel& model, const QelFace& planarFace, const zf_ufill_region& region,
                              const CNoxSMChamfer& chamfer) {
    const QelReturn<QelSurface> surface = planarFace.GetSurfaceInCurrentFrame();
    if (!surface.Ok()) {
        throw false;
    }
    const bool isPlane = surface.Value().GetType() == qel::kSurfacePlane;
    const QelReturn<QelPlane> plane = surface.Value().GetPlane();
    (void)surface.Value().Delete(); // our copy in the current frame
    if (!isPlane || !plane.Ok()) {
        return -1;
    }
    std::vector<zf_ufill_sketch> items;
    for (const QelFace& face : region.faces) {
        zsf_chamfer_data data;
        data.type = nox::kDefaultChamferType;
        if (!chamfer.GetChamferData(face, data)) {
            continue;
        }
        QelCurve curve;
        if (data.type == kChamferAlongXLine) {
            curve = XLineCurve(face, plane.Value());
        } else if (data.direction == kNearSide) {
            curve = CopyOf(region.nearCurve);
        } else if (data.direction == kFarSide) {
            curve = CopyOf(region.farCurve);
        }
        if (!curve.IsValid()) {
            DeleteCurves(items);
            return -1;
        }
        items.push_back({data, curve});
    }
    PairRule(region, items);
    for (const zf_ufill_sketch& item : items) {
        const NoxChamferValues values{item.data.distance1, item.data.distance2, item.data.angle, item.data.type,
                                      item.data.direction};
        (void)model.SetUnfChamferInfo(u"chamferskt", planarFace, region.origin, region.xAxis, region.yAxis, values,
                                      kFrontSide, {{item.curve}}, kSketchLineType, false); // owned by the model
    }
    DeleteCurves(items);
    return 0;
}
