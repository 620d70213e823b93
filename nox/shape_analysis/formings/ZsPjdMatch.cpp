#include "nox/shape_analysis/formings/ZsPjdMatch.h"

#include "nox/shape_analysis/routines/internal/RoutineSupport.h"
#include "platform/qel/QelEdge.h"

namespace {

constexpr int kClosedEdgeDivisions = 4;

} // namespace

int zs_pjdMatch_LoopCenter(const QelLoop& loop, QelPosition& centre) {
    QelList<QelEdge> edges;
    (void)loop.GetAllEdges(edges); // a loop that lists no edge yields no point
    QelList<QelPosition> points;
    for (const QelEdge& edge : edges) {
        if (edge.IsClose()) {
            QelList<QelPosition> samples;
            if (edge.GetPositionsByDivnum(kClosedEdgeDivisions, samples).Ok()) {
                points.insert(points.end(), samples.begin(), samples.end());
            }
            continue;
        }
        const QelReturn<QelPosition> start = edge.GetStartPos();
        const QelReturn<QelPosition> end = edge.GetEndPos();
        if (start.Ok()) {
            points.push_back(start.Value());
        }
        if (end.Ok()) {
            points.push_back(end.Value());
        }
    }
    if (points.empty()) {
        return -1;
    }
    centre = nox::routines::MeanOf(points);
    return 0;
}
