// The constructions of ZjxFrameUtil.h that need the wrapper's imprint, sheet-face deletion and B-curve data.
#include "nox/common/geometry/ZjxFrameUtil.h"

#include "platform/qel/QelModeler.h"

#include <algorithm>

int zjx_CreateHoleFromCurveSeqOnFace(QelFace& face, const QelList<QelCurve>& curves, QelList<QelEdge>& edges) {
    QelList<FRInterval> intervals;
    for (const QelCurve& curve : curves) {
        const QelReturn<FRInterval> interval = curve.GetInterval();
        if (!interval.Ok()) {
            return -1;
        }
        intervals.push_back(interval.Value());
    }
    QelList<QelEdge> newEdges;
    QelList<QelFace> newFaces;
    if (!face.ImprintCurvesOnFaces(curves, intervals, newEdges, newFaces).Ok()) {
        return -1;
    }
    const int mark = QelModeler::Instance()->GenTempAttributeId();
    const int one = 1;
    QelList<QelEdge> faceEdges;
    if (!face.GetAllEdges(faceEdges).Ok()) {
        return -1;
    }
    for (const QelEdge& edge : faceEdges) {
        // An unmarked old edge would be taken for an edge of the hole.
        if (std::find(newEdges.begin(), newEdges.end(), edge) == newEdges.end() &&
            !edge.SetTempAttribute(mark, 4, &one).Ok()) {
            return -1;
        }
    }
    for (const QelFace& newFace : newFaces) {
        QelBox current;
        QelBox made;
        if (!face.GetBox(current).Ok() || !newFace.GetBox(made).Ok()) {
            return -1;
        }
        const QelBody body = face.GetBody();
        if (current >> made) {
            if (!body.DeleteFaceFromSheetBody(newFace).Ok()) {
                return -1;
            }
        } else {
            if (!body.DeleteFaceFromSheetBody(face).Ok()) {
                return -1;
            }
            face = newFace;
        }
    }
    QelList<QelEdge> remaining;
    if (!face.GetAllEdges(remaining).Ok()) {
        return -1;
    }
    for (const QelEdge& edge : remaining) {
        if (!edge.IsTempAttributeExist(mark)) {
            edges.push_back(edge);
        }
    }
    return 0;
}

namespace {

// The characteristic points of a closed edge without vertices: the centre of a circle or ellipse, the control
// points of any other curve. False when the edge's curve is not valid.
bool ClosedEdgePoints(const QelEdge& edge, QelList<QelPosition>& points) {
    const QelReturn<QelCurve> curve = edge.GetCurveInCurrentFrame();
    if (!curve.Ok() || !curve.Value().IsValid()) {
        return false;
    }
    const QelCurve& c = curve.Value();
    QelPosition centre;
    QelUnitVector axis;
    double radius = 0.0;
    double major = 0.0;
    double minor = 0.0;
    QelUnitVector majorAxis;
    QelUnitVector minorAxis;
    if (c.GetCircularParams(centre, axis, radius).Ok() ||
        c.GetEllipticalParams(centre, major, minor, majorAxis, minorAxis).Ok()) {
        points.push_back(centre);
    } else {
        QelList<QelPosition> poles;
        if (!c.GetBCurveParams(poles).Ok()) {
            (void)c.Delete(); // the copy taken above; nothing depends on its removal
            return false;
        }
        points.insert(points.end(), poles.begin(), poles.end());
    }
    (void)c.Delete(); // the copy taken above; nothing depends on its removal
    return true;
}

} // namespace

bool NoxraShCenter(const QelBody& body, QelPosition& centre) {
    QelList<QelEdge> bodyEdges;
    if (!body.GetAllEdges(bodyEdges).Ok() || bodyEdges.empty()) {
        return false;
    }
    QelList<QelPosition> points;
    const auto addPoint = [&](const QelPosition& p) {
        if (std::find(points.begin(), points.end(), p) == points.end()) {
            points.push_back(p);
        }
    };
    for (const QelEdge& edge : bodyEdges) {
        QelList<QelPosition> gathered;
        QelVertex start;
        QelVertex end;
        if (!edge.GetEndVertices(start, end).Ok()) {
            return false;
        }
        if (start.IsValid() || end.IsValid()) {
            for (const QelVertex& vertex : {start, end}) {
                if (vertex.IsValid()) {
                    gathered.push_back(vertex.GetPoint().Value());
                }
            }
        } else if (!ClosedEdgePoints(edge, gathered)) {
            return false;
        }
        std::for_each(gathered.begin(), gathered.end(), addPoint);
    }
    QelVector sum;
    for (const QelPosition& p : points) {
        sum = sum + QelVector(p.x, p.y, p.z);
    }
    const double count = static_cast<double>(points.size());
    centre = QelPosition(sum.x / count, sum.y / count, sum.z / count);
    return true;
}
