#include "nox/shape_analysis/bends/CNox_CalocLoop.h"

#include "nox/common/runtime/CNoxScopeGuards.h"
#include "platform/qel/QelLoop.h"
#include "platform/qel/QelSurface.h"

bool CNox_CalocLoop::GetInFaceDirection(const QelFace& face, const QelEdge& edge, QelUnitVector& out) const {
    out = QelUnitVector();
    const QelReturn<QelPosition> centre = face.GetCenter();
    const QelReturn<QelPosition> middle = edge.GetMidPos();
    if (!centre.Ok() || !middle.Ok())
        return true;
    QelPosition nearest;
    double distance = 0.0;
    if (!face.GetClosestPointOn(*middle, nearest, distance).Ok())
        return true;
    const QelReturn<QelUnitVector> normal = face.GetNormal(nearest);
    if (!normal.Ok())
        return true;
    out = QelUnitVector(QelVector(*normal).Cross(*middle - *centre));
    return true;
}

double CNox_CalocLoop::GetNormalDistance(const QelFace& face, const QelPosition& point, const QelFace& other) const {
    constexpr double kUnmeasured = -1.0;
    const QelReturn<QelSurface> first = face.GetSurfaceInCurrentFrame();
    const QelReturn<QelSurface> second = other.GetSurfaceInCurrentFrame();
    const CNoxSetSurface dropFirst(first.Ok() ? *first : QelSurface());
    const CNoxSetSurface dropSecond(second.Ok() ? *second : QelSurface());
    if (!first.Ok() || !second.Ok())
        return kUnmeasured;
    QelPosition onFirst;
    QelUnitVector normal;
    if (!first->EvalAtPos(point, onFirst, normal).Ok())
        return kUnmeasured;
    const QelVector outward = face.GetSense() ? QelVector(normal) : -QelVector(normal);
    const QelReturn<QelPosition> projected = second->ProjectPointOnSurface(onFirst, outward);
    if (!projected.Ok())
        return kUnmeasured;
    return point.distance(*projected);
}

double CNox_CalocLoop::GetPerimeter(const QelFace& face, bool allLoops) const {
    QelList<QelLoop> loops;
    if (!face.GetAllLoops(loops).Ok())
        return 0.0;
    double perimeter = 0.0;
    for (const QelLoop& loop : loops) {
        if (!allLoops && !loop.IsExternal())
            continue;
        QelList<QelEdge> edges;
        if (!loop.GetAllEdges(edges).Ok())
            continue;
        for (const QelEdge& edge : edges) {
            const QelReturn<double> length = edge.GetLength();
            if (length.Ok())
                perimeter += *length;
        }
    }
    return perimeter;
}
