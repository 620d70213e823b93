// A curve of the modelling wrapper (entity type 7): a line (bounded or infinite), a circle or arc, an ellipse, a
// B-curve or another curve, used over a parameter range. Free curves are held in the frame they were made in;
// every position and vector passed in or answered follows the mode flag (model coordinates when it is on,
// current-frame coordinates when it is off). Parameters are the curve's own: arc length along a line, the angle
// for circles and ellipses.
//
// Curves made by an operation (the construction of `QelModeler`, copies, trimmed curves, pieces, curves "in the
// current frame") are new free curves that the caller deletes with `Delete`. The curve an edge answers belongs to
// the edge and cannot be deleted. Comparisons use the tolerances in force.
#pragma once

#include "platform/base/Export.h"
#include "platform/qel/FRInterval.h"
#include "platform/qel/QelBox.h"
#include "platform/qel/QelCodes.h"
#include "platform/qel/QelEntity.h"
#include "platform/qel/QelList.h"
#include "platform/qel/QelPlane.h"
#include "platform/qel/QelTransf.h"
#include "platform/qel/QelVector.h"

class QelBody;

// A control point of a B-curve with its weight (1 for a polynomial curve).
struct QelBCurvePole {
    QelPosition position;
    double weight = 1.0;
};

class ZRL_EXPORT QelCurve : public QelEntity {
public:
    QelCurve() = default;
    explicit QelCurve(int tag) : QelEntity(tag) {}
    explicit QelCurve(const QelEntity& entity) : QelEntity(entity.GetTag()) {}

    bool IsValid() const;
    // Deletes a free curve. Fails for an invalid curve and for the curve of an edge.
    QelReturnStatus Delete() const;

    // Kind (qel::kCurve...; 7 for a trimmed curve, see GetTrimmedCurve), 0 for an invalid curve.
    int GetType() const;
    // Straight within the linear tolerance, whatever the type.
    bool IsLinear() const;
    bool IsArc() const;      // a circle (or a trimmed circle) that does not close
    bool IsCircular() const; // a whole circle
    bool IsClose() const;    // bounded, its ends one point
    bool IsPeriodic() const; // a periodic curve over one whole period
    bool IsInfinite() const; // an unbounded line
    // Bounded and all one point within the tolerance; with a position, that point.
    bool IsDegenerate() const;
    bool IsDegenerate(const QelPosition& point) const;
    bool IsCurveInCurrentFrame() const;

    // Geometry of the kinds; each fails with a bad argument for a curve of another kind. A trimmed curve answers
    // for its underlying curve. The linear parameters of a straight curve that is not a line are its start and its
    // direction to its end.
    QelReturnStatus GetLinearParams(QelPosition& point, QelUnitVector& direction) const;
    QelReturnStatus GetCircularParams(QelPosition& centre, QelUnitVector& axis, double& radius) const;
    QelReturnStatus GetEllipticalParams(QelPosition& centre, double& majorRadius, double& minorRadius,
                                        QelUnitVector& majorAxis, QelUnitVector& minorAxis) const;
    // A new curve: the whole curve a trimmed curve (type 7) was cut from. Fails for other curves.
    QelReturn<QelCurve> GetBasisCurveFromTrimmed() const;
    // The curve (over its range) as a B-curve: the control points in order, or the whole description: `header`
    // four ints, [1] the order k (degree + 1) and [2] the number n of control points ([0] the degree, [3] 1 for a
    // rational curve); `knots` the k + n knots, repeats written out; `poles` the n control points with their
    // weights. A periodic curve is given as a clamped one. Fails with a bad argument for an infinite line.
    QelReturnStatus GetBCurveParams(QelList<QelPosition>& controlPoints) const;
    QelReturnStatus GetBCurveParams(QelList<int>& header, QelList<double>& knots, QelList<QelBCurvePole>& poles) const;
    // A new B-curve over the curve between two of its parameters, and a new wire body over that piece
    // (`QelSheetEdit.h`).
    QelReturn<QelCurve> GetBCurve(const FRInterval& interval) const;
    QelReturn<QelBody> CreateWireBody(const FRInterval& interval) const;

    // Ends, parameters and points. The end queries fail for an infinite curve.
    QelReturnStatus GetEndPositions(QelPosition& start, QelPosition& end) const;
    QelReturnStatus GetStartEndParamsPos(double& startParam, double& endParam, QelPosition& start,
                                         QelPosition& end) const;
    QelReturn<FRInterval> GetInterval() const;
    // The parameters of the points of the curve nearest to the two positions, in the order of the positions.
    QelReturn<FRInterval> GetInterval(const QelPosition& from, const QelPosition& to) const;
    // Parameter of the point of the curve nearest to the position.
    QelReturn<double> GetParam(const QelPosition& position) const;
    QelReturn<QelPosition> EvalAtParam(double t) const;
    // The point and derivatives at t: `vectors` gets n + 1 entries, [0] the point as a vector, [k] the k-th
    // derivative.
    QelReturnStatus Evaluate(double t, int derivatives, QelPosition& point, QelList<QelVector>& vectors) const;

    // Measures. Lengths along the curve; the box is tight; division points are n + 1 points cutting the curve
    // into n parts of equal length, both ends included.
    QelReturn<double> GetLength() const;
    QelReturn<double> GetLength(double t0, double t1) const;
    QelReturnStatus GetBoundBox(QelBox& box) const;
    QelReturnStatus GetPositionsByDivnum(int n, QelList<QelPosition>& positions) const;
    // The point of the curve (within its range) nearest to the position: its distance, the point, its parameter.
    QelReturnStatus GetClosestPoint(const QelPosition& position, double& distance, QelPosition& nearest,
                                    double& param) const;
    QelReturn<double> GetClosestPoint(const QelPosition& position) const; // the distance only
    // Shortest distance between the two curves (within their ranges) and the two nearest points.
    QelReturnStatus GetShortestDistance(const QelCurve& other, double& distance, QelPosition& onThis,
                                        QelPosition& onOther) const;
    QelReturn<double> GetShortestDistance(const QelCurve& other) const;

    // Relations at the tolerances in force.
    bool IsOnCurve(const QelPosition& position) const;
    bool IsOnCurve(const QelPosition& position, double& param) const;
    // Same curve: same points, same ends, same sense (compare with the reverse for the other sense).
    QelReturn<bool> IsCoincident(const QelCurve& other) const;
    // The curves share a piece longer than the tolerance, running the same way.
    QelReturn<bool> IsOverlapping(const QelCurve& other) const;
    // Where this curve ends and `next` starts: 1 tangent, 2 tangent with equal curvature, 0 a kink or no joint,
    // -2 when `next` ends there instead (reverse it and ask again).
    QelReturn<int> GetContinuity(const QelCurve& next) const;

    // New curves (the caller deletes them). Moves and transforms are given in caller coordinates.
    QelReturn<QelCurve> Copy() const;
    QelReturn<QelCurve> Reverse() const;
    QelReturn<QelCurve> Translate(const QelVector& v) const;
    QelReturn<QelCurve> Rotate(double angle, const QelPosition& axisPoint, const QelVector& axis) const;
    QelReturn<QelCurve> Transform(const QelTransf& transform) const;
    // A new curve scaled by `factor` along `direction` only, about the origin (caller coordinates): a line stays
    // a line, other curves become B-curves. Fails with a bad argument for a zero direction or factor, an unbounded
    // curve other than a line.
    QelReturn<QelCurve> ScaleCurve(const QelVector& direction, double factor) const;
    // A new curve running on from the curve's end (`atEnd`) or start to the point: a line or a circular arc is
    // lengthened along itself (the point must lie on it: bad argument otherwise), other curves are continued
    // smoothly to reach the point.
    QelReturn<QelCurve> Extend(const QelPosition& to, bool atEnd = true) const;
    // The same curve held in the current frame.
    QelReturn<QelCurve> GetCurveInCurrentFrame() const;
    // The curve placed in the current frame: its coordinates in its own frame taken as coordinates of the
    // current frame.
    QelReturn<QelCurve> TransformToCurrentFrame() const;
    // The piece between two parameters, or between the points nearest to two positions (type 7), running in the
    // curve's sense; on a periodic curve it runs forward from the first, across the seam if need be.
    QelReturn<QelCurve> GetTrimmedCurve(double t0, double t1) const;
    QelReturn<QelCurve> GetTrimmedCurve(const QelPosition& from, const QelPosition& to) const;
    // The curve cut into `count` pieces of equal length (the count is rounded), in order along the curve.
    QelReturnStatus Divide(double count, QelList<QelCurve>& pieces) const;
    // The curve cut at the parameter into the piece before and the piece after it.
    QelReturnStatus Divide(double t, QelCurve& before, QelCurve& after) const;
    // The curve projected onto the plane along the plane's normal.
    QelReturn<QelCurve> ProjectOnPlane(const QelPlane& plane) const;

    // Curve sequences. Copy: new curves. Reverse: in place, the order and every curve (free curves only; their
    // handles stay). Divide: curve `index` cut at parameter `t`; `before` gets copies of the curves before it and
    // the first piece, `after` the second piece and copies of the rest (a cut at an end of the curve cuts
    // between curves). ConvertToCv: one new curve through a head-to-tail sequence.
    static QelReturnStatus QelCurveSeqCopy(const QelList<QelCurve>& sequence, QelList<QelCurve>& copy);
    static QelReturnStatus QelCurveSeqReverse(QelList<QelCurve>& sequence);
    static QelReturnStatus QelCurveSeqDivide(const QelList<QelCurve>& sequence, int index, double t,
                                             QelList<QelCurve>& before, QelList<QelCurve>& after);
    static QelReturn<QelCurve> QelCurveSeqConvertToCv(const QelList<QelCurve>& sequence);
};
