#include "nox/shape_analysis/thickness/ZsPaperEdgeRecords.h"

#include "nox/shape_analysis/thickness/internal/ZsPaperTolerance.h"
#include "platform/qel/QelCurve.h"
#include "platform/qel/QelModeler.h"

namespace {

using namespace nox::thickness;

// The length of the edge from its curve between the points nearest to its ends.
bool MeasureOnCurve(const QelEdge& edge, double& length) {
    double t0 = 0.0, t1 = 0.0;
    QelPosition start, end;
    if (!edge.GetStartEndParamsPos(t0, t1, start, end).Ok()) {
        return false;
    }
    const QelReturn<QelCurve> curve = edge.GetCurve();
    if (!curve.Ok() || !curve.Value().IsValid()) {
        return false;
    }
    double d = 0.0, p0 = 0.0, p1 = 0.0;
    QelPosition nearest;
    if (!curve.Value().GetClosestPoint(start, d, nearest, p0).Ok() ||
        !curve.Value().GetClosestPoint(end, d, nearest, p1).Ok()) {
        return false;
    }
    const QelReturn<double> measured = curve.Value().GetLength(p0, p1);
    if (!measured.Ok()) {
        return false;
    }
    length = measured.Value();
    return true;
}

} // namespace

int zs_paper_MakeEdgeRecords(const QelFace& face, zs_paper_EdgeRecords& records) {
    records.clear();
    QelList<QelList<QelEdgeVertex>> table;
    if (!face.GetEdgeVertListTab(table).Ok()) {
        return -1;
    }
    for (const QelList<QelEdgeVertex>& loop : table) {
        for (const QelEdgeVertex& pair : loop) {
            zs_paper_EdgeRecord record;
            record.edge = pair.edge;
            record.vertex = pair.vertex;
            record.curveType = pair.edge.GetType();
            bool measured = false;
            if (pair.edge.IsValid()) {
                const QelReturn<double> length = pair.edge.GetLength();
                if (length.Ok()) {
                    record.length = length.Value();
                    measured = true;
                }
            }
            if (!measured) {
                if (pair.edge.IsClose()) {
                    return -1;
                }
                const QelReturn<QelCurve> curve = pair.edge.GetCurve();
                if (!curve.Ok() || !curve.Value().IsValid()) {
                    return -1;
                }
                measured = MeasureOnCurve(pair.edge, record.length);
            }
            if (!measured) {
                QelModeler* modeler = QelModeler::Instance();
                if (modeler == nullptr || !(modeler->GetTolerance() > kRemeasureTolerance)) {
                    return -1;
                }
                const AbsoluteToleranceScope fine(kRemeasureTolerance);
                if (!MeasureOnCurve(pair.edge, record.length)) {
                    return -1;
                }
            }
            records.push_back(record);
        }
    }
    return 0;
}
