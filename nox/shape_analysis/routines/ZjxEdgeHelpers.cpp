#include "nox/shape_analysis/routines/ZjxEdgeHelpers.h"

#include "nox/common/geometry/ZjxCurveMatch.h"
#include "nox/common/geometry/ZjxFrameUtil.h"
#include "nox/common/model/ZjxFormOutlineAttr.h"
#include "nox/common/runtime/CNoxScopeGuards.h"
#include "nox/shape_analysis/routines/internal/RoutineSupport.h"
#include "platform/qel/QelBody.h"
#include "platform/qel/QelBox.h"
#include "platform/qel/QelResolution.h"
#include "platform/qel/QelVertex.h"

#include <memory>

namespace {

// Below any y a face can have.
constexpr double kLowestY = -9999999.9999;

} // namespace

int zjx_atSet_Zsfde(const QelEdge& edge) {
    return nox::routines::WriteInt32(edge, nox::kAttrMatchedEdge, 0) ? 0 : -1;
}

int zjx_atChk_Zsfde(const QelEdge& edge, bool& marked) {
    marked = edge.IsAttributeExist(nox::kAttrMatchedEdge);
    return 0;
}

int zjx_CountMatchedEdgesOfLoop(QelList<QelEdgeVertex> loop, const QelBodyGroup& other, int& count) {
    count = 0;
    QelList<QelEdge> edges;
    if (!other.GetAllEdges(edges).Ok()) {
        return -1;
    }
    for (const QelEdge& g : edges) {
        const QelReturn<QelCurve> cg = g.GetTrimmedCurve();
        QelBox bg;
        if (!cg.Ok() || !g.GetBox(bg).Ok()) {
            if (cg.Ok()) {
                (void)cg.Value().Delete(); // our copy
            }
            return -1;
        }
        int result = 0;
        for (const QelEdgeVertex& pair : loop) {
            const QelEdge& q = pair.edge;
            bool marked = false;
            (void)zjx_atChk_Zsfde(q, marked); // always 0
            QelBox bq;
            if (marked || !q.GetBox(bq).Ok() || !bq.IntersectBoxBox(bg)) {
                continue;
            }
            const QelReturn<QelCurve> cq = q.GetTrimmedCurve();
            if (!cq.Ok()) {
                result = -1;
                break;
            }
            bool match = false;
            const int compared = zs_pvenna_cvMatch2(cg.Value(), cq.Value(), match);
            (void)cq.Value().Delete(); // our copy
            if (compared != 0 || (match && zjx_atSet_Zsfde(q) != 0)) {
                result = -1;
                break;
            }
            if (match) {
                ++count;
            }
        }
        (void)cg.Value().Delete(); // our copy
        if (result != 0) {
            return -1;
        }
    }
    return 0;
}

int zjx_CountMatchedBoundaryEdges(const QelBodyGroup& group, const QelBodyGroup& other, int& count) {
    count = 0;
    QelList<QelBody> bodies;
    if (!group.GetAllBodies(bodies).Ok()) {
        return -1;
    }
    for (const QelBody& body : bodies) {
        QelList<QelList<QelEdgeVertex>> loops;
        if (body.GetBodyType() != qel::kBodySheet || !body.GetBoundaryEdges(loops).Ok()) {
            continue; // only sheets have boundary loops
        }
        for (const QelList<QelEdgeVertex>& loop : loops) {
            int n = 0;
            if (zjx_CountMatchedEdgesOfLoop(loop, other, n) != 0) {
                return -1;
            }
            count += n;
        }
    }
    return 0;
}

int zjx_GetTopXLineEdge(const QelFace& face, const QelFrame& frame, QelEdge& edge) {
    (void)frame; // positions are read as the wrapper reports them
    QelList<QelEdge> edges;
    if (!face.GetAllEdges(edges).Ok()) {
        return 0;
    }
    double best = kLowestY;
    QelEdge chosen;
    const QelUnitVector xAxis(1.0, 0.0, 0.0);
    for (const QelEdge& candidate : edges) {
        if (candidate.GetType() != qel::kCurveLine) {
            continue;
        }
        QelUnitVector direction;
        if (zs_qmksd_uvct2vt(candidate.GetStartVertex(), candidate.GetEndVertex(), direction) != 0) {
            return -1;
        }
        if (direction.IsParallel(xAxis) == 0) {
            continue;
        }
        const QelReturn<QelPosition> start = candidate.GetStartVertex().GetPoint();
        if (start.Ok() && start.Value().y > best + qel::CurrentResAbs()) {
            best = start.Value().y;
            chosen = candidate;
        }
    }
    if (!chosen.IsValid()) {
        return -1;
    }
    edge = chosen;
    return 0;
}

int zjx_atSet_PRESSOUTLINE_FromCurves(const QelFrame& frame, const QelList<QelList<QelCurve>>& lists) {
    auto record = std::make_unique<zsf_press_outline_inf>();
    {
        CNoxSetCurrentFrame current(frame);
        for (const QelList<QelCurve>& list : lists) {
            QelList<QelCurve> placed;
            for (const QelCurve& curve : list) {
                const QelReturn<QelCurve> moved = curve.TransformToCurrentFrame();
                if (moved.Ok()) {
                    placed.push_back(moved.Value());
                }
            }
            record->outlineTable.push_back(placed);
        }
    }
    if (zjx_atSet_PRESSOUTLINE(frame, record.get()) != 0) {
        return -1;
    }
    (void)record.release(); // the frame's attribute holds it from now on
    return 0;
}
