// Small value records for simple analytic shapes (lines, segments, circles, arcs, planes, cylinders) and the
// predicates the engines ask about them: are two of them the same, does a point lie on one, where do two of them
// meet, what is the foot or distance of a point on a line, does a line pass through a box. Each predicate builds
// temporary modeller geometry from its records, asks the modeller (so the answers carry the tolerances in
// force) and deletes that geometry before it returns. A record the modeller cannot turn into geometry (a zero
// direction, coincident points) gives the failure answer. Lengths are metres.
#pragma once

#include "platform/base/Export.h"
#include "platform/qel/QelBox.h"
#include "platform/qel/QelList.h"
#include "platform/qel/QelPlane.h"
#include "platform/qel/QelVector.h"

// An unbounded line. The direction comes before the point.
struct stNoxLine {
    QelUnitVector direction;
    QelPosition position;
};

struct stNoxLineSeg {
    QelPosition start;
    QelPosition end;
};

// The normal need not be of unit length; every predicate normalises it first.
struct stNoxCircle {
    QelPosition centre;
    QelVector normal;
    double radius = 0.0;
};

struct stNoxArc {
    QelPosition centre;
    QelVector normal;
    double radius = 0.0;
    QelPosition start;
    QelPosition end;
};

struct stNoxPlane {
    QelPosition position;
    QelUnitVector normal;
};

struct stNoxCylinder {
    QelPosition position; // a point of the axis
    QelUnitVector axis;
    QelUnitVector refDirection;
    double radius = 0.0;
};

// Angles and points.
ZRL_EXPORT double zjx_Rtod(double radians);
ZRL_EXPORT double zjx_Dtor(double degrees);
// The point `distance` along the direction from the point.
ZRL_EXPORT QelPosition NoxclLinearVector(double distance, const QelUnitVector& direction, const QelPosition& point);

// Comparisons and incidence.
ZRL_EXPORT bool NoxclSameCirc(const stNoxCircle& first, const stNoxCircle& second);
ZRL_EXPORT bool NoxclSamePlane(const stNoxPlane& first, const stNoxPlane& second);
ZRL_EXPORT bool NoxclSameCyli(const stNoxCylinder& first, const stNoxCylinder& second);
// Parallel in either sense, and the second line's point on the first line.
ZRL_EXPORT bool NoxclSameLine(const stNoxLine& first, const stNoxLine& second);
ZRL_EXPORT bool NoxclOnLine(const QelPosition& point, const stNoxLine& line);
ZRL_EXPORT bool NoxclOnArc(const QelPosition& point, const stNoxArc& arc);
ZRL_EXPORT bool NoxclOnCircle(const QelPosition& point, const stNoxCircle& circle);

// Intersections. The curve-curve ones answer true when both curves can be made and deliver the meeting points
// (none when the curves do not meet).
[[nodiscard]] ZRL_EXPORT bool NoxclCircCirc(const stNoxCircle& first, const stNoxCircle& second,
                                            QelList<QelPosition>& points);
[[nodiscard]] ZRL_EXPORT bool NoxfcLineCirc(const stNoxLine& line, const stNoxCircle& circle,
                                            QelList<QelPosition>& points);
[[nodiscard]] ZRL_EXPORT bool NoxfcLineArc(const stNoxLine& line, const stNoxArc& arc, QelList<QelPosition>& points);
// True with the first meeting point; false for parallel or skew lines (the point is then left alone).
[[nodiscard]] ZRL_EXPORT bool NoxclLineLine(const stNoxLine& first, const stNoxLine& second, QelPosition& point);
// True with the one point where the line passes through the plane; false for a line parallel to or in the plane.
[[nodiscard]] ZRL_EXPORT bool NoxclLinePlane(const stNoxLine& line, const QelPlane& plane, QelPosition& point);
// True with the line where the planes meet; false for parallel planes.
[[nodiscard]] ZRL_EXPORT bool NoxclPlanePlane(const QelPlane& first, const QelPlane& second, stNoxLine& line);
// True when the unbounded line through the segment's ends passes through the box (two names of one operation).
ZRL_EXPORT bool NoxclBoxLine(const stNoxLineSeg& segment, const QelBox& box);
ZRL_EXPORT bool zjx_chk_BoxLineIntersect(const stNoxLineSeg& segment, const QelBox& box);

// Projection and distance.
[[nodiscard]] ZRL_EXPORT bool NoxclProjLine(const QelPosition& point, const stNoxLine& line, QelPosition& foot);
// The distance of the point from the line; -1 when the line cannot be made.
ZRL_EXPORT double NoxclDistLine(const QelPosition& point, const stNoxLine& line);
