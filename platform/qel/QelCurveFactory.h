// The curve and surface construction of the modeller (`QelModeler` derives from it): lines, segments, arcs,
// circles, ellipses, splines, plane and cylinder surfaces, curve-sequence copies and helpers.
//
// What is made is a new free curve or surface of the current model, held in the current frame (in the model
// frame with the mode flag on); positions and vectors follow the mode flag. The caller deletes what it gets.
#pragma once

#include "platform/base/Export.h"
#include "platform/qel/QelBox.h"
#include "platform/qel/QelCurve.h"
#include "platform/qel/QelList.h"
#include "platform/qel/QelReturn.h"
#include "platform/qel/QelSurface.h"
#include "platform/qel/QelVector.h"

class QelEdgeVertex;

class ZRL_EXPORT QelCurveFactory {
public:
    // The infinite line through two points, parametrised by length from p towards q.
    QelReturn<QelCurve> CreateLine(const QelPosition& p, const QelPosition& q);
    // The line from p to q (type 1, parameters 0 to the length).
    QelReturn<QelCurve> CreateLineSegment(const QelPosition& p, const QelPosition& q);
    // The arc about `axis` through `centre` with the radius, counter-clockwise from the direction of `start` to
    // the direction of `end` (the points are taken on the circle); the whole circle from `start` when both
    // directions agree.
    QelReturn<QelCurve> CreateArc(const QelPosition& centre, const QelVector& axis, double radius,
                                  const QelPosition& start, const QelPosition& end);
    // The circle through three points, as pieces cut at them: p1 -> p2 and p2 -> p3, and p3 -> p1 when closed.
    // Fails (an empty list) for fewer than three points or collinear points.
    QelReturn<QelList<QelCurve>> CreateArc(const QelList<QelPosition>& points, bool closed);
    QelReturn<QelCurve> CreateCircle(const QelPosition& centre, const QelVector& normal, double radius);
    QelReturn<QelCurve> CreateEllipse(const QelPosition& centre, const QelVector& normal, double majorRadius,
                                      const QelVector& majorDirection, double minorRadius);
    // The interpolating spline through the points; with end tangents (both non-zero), and periodic when closed.
    QelReturn<QelCurve> CreateSplineCurve(const QelList<QelPosition>& points);
    QelReturn<QelCurve> CreateSplineCurve(const QelList<QelPosition>& points, const QelVector& startTangent,
                                          const QelVector& endTangent, bool closed);

    // The plane through the root point (its reference direction chosen by the modeller), and the cylinder with
    // the axis through `position`, the reference direction (u = 0) and the radius.
    QelReturn<QelSurface> CreatePlaneSurface(const QelPosition& root, const QelVector& normal);
    QelReturn<QelSurface> CreateCylinder(const QelPosition& position, const QelVector& axis,
                                         const QelVector& referenceDirection, double radius);

    QelPosition MiddlePoint(const QelPosition& p, const QelPosition& q) const;

    // Copies with new curves (on failure nothing is made and the output stays as it was).
    QelReturnStatus CopyCurveSeq(const QelList<QelCurve>& sequence, QelList<QelCurve>& copy);
    QelReturnStatus CopyCurveSeqTable(const QelList<QelList<QelCurve>>& table, QelList<QelList<QelCurve>>& copy);
    // Orders the curves head to tail into one chain, reversing members where needed (in place: the handles stay;
    // the first curve keeps its sense). Fails, leaving the list as it was, when they do not form one chain or a
    // curve belongs to an edge.
    QelReturnStatus MakeCurvesSequential(QelList<QelCurve>& curves);
    // Copies of the curves of a loop's edge-vertex pairs, each over its edge and running the way the loop runs
    // (to the pair's vertex; a ring edge without vertex in its own sense). The second form holds them in the
    // current frame.
    QelReturnStatus GetCurveSeq(const QelList<QelEdgeVertex>& pairs, QelList<QelCurve>& curves);
    QelReturnStatus GetCurveSeqInCurrentFrame(const QelList<QelEdgeVertex>& pairs, QelList<QelCurve>& curves);
    // Tight box of all the curves.
    QelReturnStatus GetCurveSeqBoundBox(const QelList<QelCurve>& curves, QelBox& box) const;

protected:
    QelCurveFactory() = default;
    ~QelCurveFactory() = default;
};
