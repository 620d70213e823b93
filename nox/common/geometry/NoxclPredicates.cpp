// Geometric predicates over value records: each builds its temporary geometry, asks the modeller and deletes the
// geometry again.
#include "nox/common/geometry/NoxclPredicates.h"

#include "nox/common/geometry/internal/NoxTempGeometry.h"
#include "platform/qel/QelIntersect.h"
#include "platform/qel/QelModeler.h"
#include "platform/qel/QelResolution.h"

using nox::internal::TempGeometry;

namespace {

QelModeler* modeler() {
    return QelModeler::Instance();
}

// The line of a line record: through its point and the point `step` along its direction.
bool makeLine(const stNoxLine& line, double step, TempGeometry& temp, QelCurve& curve) {
    return temp.Take(modeler()->CreateLine(line.position, line.position + line.direction * step), curve);
}

bool makeLine(const stNoxLine& line, TempGeometry& temp, QelCurve& curve) {
    return makeLine(line, 0.001, temp, curve);
}

bool makeCircle(const stNoxCircle& circle, TempGeometry& temp, QelCurve& curve) {
    const QelReturn<QelUnitVector> normal = circle.normal.Normalize();
    return normal.Ok() && temp.Take(modeler()->CreateCircle(circle.centre, normal.Value(), circle.radius), curve);
}

bool makeArc(const stNoxArc& arc, TempGeometry& temp, QelCurve& curve) {
    const QelReturn<QelUnitVector> normal = arc.normal.Normalize();
    return normal.Ok() &&
           temp.Take(modeler()->CreateArc(arc.centre, normal.Value(), arc.radius, arc.start, arc.end), curve);
}

bool makePlane(const QelPosition& root, const QelVector& normal, TempGeometry& temp, QelSurface& surface) {
    return temp.Take(modeler()->CreatePlaneSurface(root, normal), surface);
}

// Both curves made, then their meeting points; the intersection's status is not examined.
template <class MakeFirst, class MakeSecond>
bool curvesMeet(MakeFirst makeFirst, MakeSecond makeSecond, QelList<QelPosition>& points) {
    TempGeometry temp;
    QelCurve a, b;
    if (!makeFirst(temp, a) || !makeSecond(temp, b)) {
        return false;
    }
    (void)QelIntersect::CurveCurveIntersection(a, b, points); // not examined: no meeting point is the answer
    return true;
}

template <class Make> bool pointOn(const QelPosition& point, Make make) {
    TempGeometry temp;
    QelCurve curve;
    return make(temp, curve) && curve.IsOnCurve(point);
}

} // namespace

double zjx_Rtod(double radians) {
    return radians * FR_RADIAN_TO_DEGREE;
}

double zjx_Dtor(double degrees) {
    return degrees * FR_DEGREE_TO_RADIAN;
}

QelPosition NoxclLinearVector(double distance, const QelUnitVector& direction, const QelPosition& point) {
    return point + direction * distance;
}

bool NoxclSameCirc(const stNoxCircle& first, const stNoxCircle& second) {
    TempGeometry temp;
    QelCurve a, b;
    if (!makeCircle(first, temp, a) || !makeCircle(second, temp, b)) {
        return false;
    }
    return a.IsCoincident(b).Value();
}

bool NoxclSamePlane(const stNoxPlane& first, const stNoxPlane& second) {
    TempGeometry temp;
    QelSurface a, b;
    if (!makePlane(first.position, first.normal, temp, a) || !makePlane(second.position, second.normal, temp, b)) {
        return false;
    }
    return a.IsCoincident(b).Value();
}

bool NoxclSameCyli(const stNoxCylinder& first, const stNoxCylinder& second) {
    TempGeometry temp;
    QelSurface a, b;
    const auto make = [&temp](const stNoxCylinder& c, QelSurface& s) {
        return temp.Take(modeler()->CreateCylinder(c.position, c.axis, c.refDirection, c.radius), s);
    };
    if (!make(first, a) || !make(second, b)) {
        return false;
    }
    return a.IsCoincident(b).Value();
}

bool NoxclSameLine(const stNoxLine& first, const stNoxLine& second) {
    return first.direction.IsParallel(second.direction) != 0 && NoxclOnLine(second.position, first);
}

bool NoxclOnLine(const QelPosition& point, const stNoxLine& line) {
    return pointOn(point, [&line](TempGeometry& temp, QelCurve& c) { return makeLine(line, temp, c); });
}

bool NoxclOnArc(const QelPosition& point, const stNoxArc& arc) {
    return pointOn(point, [&arc](TempGeometry& temp, QelCurve& c) { return makeArc(arc, temp, c); });
}

bool NoxclOnCircle(const QelPosition& point, const stNoxCircle& circle) {
    return pointOn(point, [&circle](TempGeometry& temp, QelCurve& c) { return makeCircle(circle, temp, c); });
}

bool NoxclCircCirc(const stNoxCircle& first, const stNoxCircle& second, QelList<QelPosition>& points) {
    return curvesMeet([&first](TempGeometry& temp, QelCurve& c) { return makeCircle(first, temp, c); },
                      [&second](TempGeometry& temp, QelCurve& c) { return makeCircle(second, temp, c); }, points);
}

bool NoxfcLineCirc(const stNoxLine& line, const stNoxCircle& circle, QelList<QelPosition>& points) {
    return curvesMeet([&line](TempGeometry& temp, QelCurve& c) { return makeLine(line, temp, c); },
                      [&circle](TempGeometry& temp, QelCurve& c) { return makeCircle(circle, temp, c); }, points);
}

bool NoxfcLineArc(const stNoxLine& line, const stNoxArc& arc, QelList<QelPosition>& points) {
    return curvesMeet([&line](TempGeometry& temp, QelCurve& c) { return makeLine(line, temp, c); },
                      [&arc](TempGeometry& temp, QelCurve& c) { return makeArc(arc, temp, c); }, points);
}

bool NoxclLineLine(const stNoxLine& first, const stNoxLine& second, QelPosition& point) {
    TempGeometry temp;
    QelCurve a, b;
    if (!makeLine(first, temp, a) || !makeLine(second, 1.0, temp, b)) {
        return false;
    }
    QelList<QelPosition> points;
    const QelReturn<int> kind = QelIntersect::CurveCurveIntersection(a, b, points);
    if (!kind.Ok() || kind.Value() == qel::kIntersectNone || points.empty()) {
        return false;
    }
    point = points.front();
    return true;
}

bool NoxclLinePlane(const stNoxLine& line, const QelPlane& plane, QelPosition& point) {
    QelList<QelPosition> points;
    QelReturn<int> kind;
    {
        TempGeometry temp;
        QelSurface surface;
        QelCurve curve;
        if (!makePlane(plane.getRootPoint(), plane.getNormal(), temp, surface) || !makeLine(line, temp, curve)) {
            return false;
        }
        kind = QelIntersect::SurfCurveIntersection(surface, curve, points);
    }
    if (kind.Value() != qel::kIntersectCross || points.size() != 1) {
        return false;
    }
    point = points.front();
    return true;
}

bool NoxclPlanePlane(const QelPlane& first, const QelPlane& second, stNoxLine& line) {
    QelList<QelPosition> points;
    QelList<QelCurve> curves;
    QelReturn<int> kind;
    {
        TempGeometry temp;
        QelSurface a, b;
        if (!makePlane(first.getRootPoint(), first.getNormal(), temp, a) ||
            !makePlane(second.getRootPoint(), second.getNormal(), temp, b)) {
            return false;
        }
        kind = QelIntersect::SurfSurfIntersection(a, b, points, curves);
    }
    TempGeometry answered;
    for (const QelCurve& c : curves) {
        answered.Add(c.GetEntity());
    }
    if (kind.Value() == qel::kIntersectNone || curves.empty() || !curves.front().IsLinear()) {
        return false;
    }
    QelPosition root;
    QelUnitVector direction;
    if (!curves.front().GetLinearParams(root, direction).Ok()) {
        return false;
    }
    line.position = root;
    line.direction = direction;
    return true;
}

bool NoxclBoxLine(const stNoxLineSeg& segment, const QelBox& box) {
    TempGeometry temp;
    QelCurve line;
    if (!temp.Take(modeler()->CreateLine(segment.start, segment.end), line)) {
        return false;
    }
    QelList<QelPlane> planes;
    if (!box.CreatePlanes(planes).Ok()) {
        return false;
    }
    bool kept = false;
    for (const QelPlane& plane : planes) {
        QelList<QelPosition> points;
        {
            TempGeometry planeTemp;
            QelSurface surface;
            if (!makePlane(plane.getRootPoint(), plane.getNormal(), planeTemp, surface)) {
                continue;
            }
            // Not examined: a plane the line cannot be intersected with adds no point, like a plane it misses.
            (void)QelIntersect::SurfCurveIntersection(surface, line, points);
        }
        for (const QelPosition& p : points) {
            kept = kept || box.IsInsidePoint(p);
        }
    }
    return kept;
}

bool zjx_chk_BoxLineIntersect(const stNoxLineSeg& segment, const QelBox& box) {
    return NoxclBoxLine(segment, box);
}

bool NoxclProjLine(const QelPosition& point, const stNoxLine& line, QelPosition& foot) {
    TempGeometry temp;
    QelCurve curve;
    if (!makeLine(line, temp, curve)) {
        return false;
    }
    double distance = 0.0, param = 0.0;
    return curve.GetClosestPoint(point, distance, foot, param).Ok(); // no foot known: no projection
}

double NoxclDistLine(const QelPosition& point, const stNoxLine& line) {
    TempGeometry temp;
    QelCurve curve;
    if (!makeLine(line, temp, curve)) {
        return -1.0;
    }
    // An unanswered closest point is no distance: -1 as for a line that cannot be made, never a made-up 0.
    const QelReturn<double> distance = curve.GetClosestPoint(point);
    return distance.Ok() ? distance.Value() : -1.0;
}
