// The members of the unfold data that the sheet builder uses around the finished flat sheets: the rotation into
// the unfold direction and the projection holes.
#include "nox/common/runtime/CNoxScopeGuards.h"
#include "nox/unfold/groups/ZfFlatPairRegistry.h"
#include "nox/unfold/groups/ZjxEdgeOrder.h"
#include "nox/unfold/model/CNoxUnfoldData.h"
#include "platform/qel/QelBox.h"
#include "platform/qel/QelEdge.h"
#include "platform/qel/QelFrame.h"
#include "platform/qel/QelModeler.h"
#include "platform/qel/QelResolution.h"

#include <cmath>

namespace {

// Kinds of the direction-frame record.
constexpr std::int32_t kDirectionFrameX = 1;
constexpr std::int32_t kDirectionFrameY = 2;
constexpr std::int32_t kDirectionLongestEdge = 3;
constexpr std::int32_t kDirectionTwoVertices = 4;
constexpr std::int32_t kDirectionLongerSide = 5;

// The ends of the direction edge in the order its loop runs (a closed edge: its start and its middle).
bool EdgeEndsInLoop(const QelEdge& edge, const QelLoop& loop, QelPosition& p1, QelPosition& p2) {
    if (edge.IsClose()) {
        const QelReturn<QelPosition> start = edge.GetStartPos();
        const QelReturn<QelPosition> middle = edge.GetMidPos();
        if (!start.Ok() || !middle.Ok()) {
            return false;
        }
        p1 = start.Value();
        p2 = middle.Value();
        return true;
    }
    QelVertex start;
    QelVertex end;
    if (zjx_get_edgevertex_inloop(loop, edge, start, end) != 0) {
        return false;
    }
    const QelReturn<QelPosition> a = start.GetPoint();
    const QelReturn<QelPosition> b = end.GetPoint();
    if (!a.Ok() || !b.Ok()) {
        return false;
    }
    p1 = a.Value();
    p2 = b.Value();
    return true;
}

enum class LongerSide { Found, Degenerate, Failed };

// From the middle of the edge along the longer side of its body's box, seen in a frame along the edge.
LongerSide LongerSideOfBody(const QelEdge& edge, const QelLoop& loop, QelPosition& p1, QelPosition& p2) {
    const QelVector d = p2 - p1;
    if (d.len() <= FR_KERN_RESABS) {
        return LongerSide::Degenerate;
    }
    const QelReturn<QelPosition> middle = edge.GetMidPos();
    QelFace first;
    QelFace second;
    if (!middle.Ok() || !edge.GetAdjFaces(first, second).Ok()) {
        return LongerSide::Failed;
    }
    const QelFace face = first.IsValid() ? first : second;
    if (!face.IsValid()) {
        return LongerSide::Failed;
    }
    const QelReturn<QelUnitVector> normal = face.GetNormal(middle.Value());
    const QelReturn<QelUnitVector> unitD = d.Normalize();
    if (!normal.Ok() || !unitD.Ok()) {
        return LongerSide::Failed;
    }
    const QelVector w = normal.Value().Cross(unitD.Value());
    if (w.len() <= FR_KERN_RESABS) {
        return LongerSide::Degenerate;
    }
    const QelModel model = QelModeler::Instance()->GetCurrentModel();
    const QelReturn<QelFrame> frame = model.CreateFrame(middle.Value(), unitD.Value(), w);
    if (!frame.Ok()) {
        return LongerSide::Failed;
    }
    QelBox box;
    QelTransf toFrame;
    QelTransf toModel;
    {
        const CNoxSetCurrentFrameAndDelete current(frame.Value());
        const CNoxMcMode frameCoordinates(false);
        const QelFace loopFace = loop.GetFace();
        if (!loopFace.IsValid() || !loopFace.GetBody().IsValid() || !loopFace.GetBody().GetBox(box).Ok() ||
            !frame.Value().GetTransform(toFrame, toModel).Ok()) {
            return LongerSide::Failed;
        }
    }
    const double xExtent = box.high().x - box.low().x;
    const double yExtent = box.high().y - box.low().y;
    const QelVector local = xExtent > FR_KERN_RESABS + yExtent ? QelVector(1, 0, 0) : QelVector(0, 1, 0);
    p1 = middle.Value();
    p2 = p1 + local.Multiply(toModel);
    return LongerSide::Found;
}

} // namespace

int CNoxUnfoldData::GetUnfoldDirectionRotation(QelPosition& position, QelUnitVector& axis, double& angle) const {
    angle = 0.0;
    zf_unfold_directfrm_inf frame;
    if (!GetUnfoldDirectionInfo(frame)) {
        return -1;
    }
    QelPosition p1;
    QelPosition p2;
    switch (frame.kind) {
    case kDirectionFrameX:
    case kDirectionFrameY:
        p1 = frame.flatOrigin;
        p2 = p1 + frame.flatX;
        break;
    case kDirectionTwoVertices:
        p1 = frame.position;
        p2 = p1 + frame.vector;
        break;
    case kDirectionLongestEdge:
    case kDirectionLongerSide: {
        QelEdge edge;
        QelLoop loop;
        if (GetLongestUnfoldEdge(edge, loop) != 0) {
            return -1;
        }
        if (!edge.IsValid()) {
            // No edge at all (no sheet): no turn, as for a direction of no length.
            position = p1;
            axis = QelUnitVector(0.0, 0.0, 1.0);
            return 0;
        }
        if (!EdgeEndsInLoop(edge, loop, p1, p2)) {
            return -1;
        }
        if (frame.kind == kDirectionLongerSide) {
            const LongerSide side = LongerSideOfBody(edge, loop, p1, p2);
            if (side == LongerSide::Failed) {
                return -1;
            }
            if (side == LongerSide::Degenerate) {
                return 0;
            }
        }
        break;
    }
    default:
        return -1;
    }
    if (std::fabs(p1.y - p2.y) <= FR_KERN_RESABS) {
        angle = p1.x > p2.x ? std::acos(-1.0) : 0.0;
    } else {
        angle = -std::atan2(p2.y - p1.y, p2.x - p1.x);
    }
    position = p1;
    axis = QelUnitVector(0.0, 0.0, 1.0);
    return 0;
}

int CNoxUnfoldData::UpdateVertexUnfoldDirection() {
    const CNoxMcMode modelCoordinates(true);
    zf_unfold_directfrm_inf frame;
    if (!GetUnfoldDirectionInfo(frame) || frame.kind != kDirectionTwoVertices) {
        return 0;
    }
    QelVertex first;
    QelVertex second;
    if (zf_ucrpf_get_vertex_pair(frame.vertex1, first) != 0 || zf_ucrpf_get_vertex_pair(frame.vertex2, second) != 0 ||
        !first.IsValid() || !second.IsValid()) {
        return -1;
    }
    const QelReturn<QelPosition> p = first.GetPoint();
    const QelReturn<QelPosition> q = second.GetPoint();
    if (!p.Ok() || !q.Ok()) {
        return -1;
    }
    frame.position = p.Value();
    frame.vector = QelUnitVector(q.Value() - p.Value());
    return SetUnfoldDirectionInfo(frame) ? 0 : -1;
}

bool CNoxUnfoldData::ConvertHoleShapeToProjectionShape() {
    return true;
}
