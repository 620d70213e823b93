#include "nox/shape_analysis/routines/ZjxBodyEdgeCentre.h"

#include "nox/shape_analysis/routines/internal/RoutineSupport.h"
#include "platform/qel/QelEdge.h"

#include <algorithm>

namespace {

constexpr int kDivisions = 10;

} // namespace

int zjx_GetBodyEdgeCentre(const QelBody& body, QelPosition& centre) {
    if (!body.IsValid()) {
        return -1;
    }
    centre = QelPosition(0.0, 0.0, 0.0);
    QelList<QelEdge> edges;
    if (!body.GetAllEdges(edges).Ok()) {
        return -1;
    }
    QelList<QelPosition> points;
    for (const QelEdge& edge : edges) {
        QelList<QelPosition> samples;
        if (!edge.IsValid() || !edge.GetPositionsByDivnum(kDivisions, samples).Ok()) {
            return -1;
        }
        for (const QelPosition& sample : samples) {
            if (std::find(points.begin(), points.end(), sample) == points.end()) {
                points.push_back(sample);
            }
        }
    }
    if (points.empty()) {
        return 0;
    }
    centre = nox::routines::MeanOf(points);
    return 0;
}
