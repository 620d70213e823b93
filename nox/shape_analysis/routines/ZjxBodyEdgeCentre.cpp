#include "nox/shape_analysis/routines/ZjxBodyEdgeCentre.h"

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
    for (const QelPosition& point : points) {
        centre.x += point.x;
        centre.y += point.y;
        centre.z += point.z;
    }
    const double n = static_cast<double>(points.size());
    centre = QelPosition(centre.x / n, centre.y / n, centre.z / n);
    return 0;
}
