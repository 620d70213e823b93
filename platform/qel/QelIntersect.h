// Intersections of the modelling wrapper. Each answers the kind of intersection (qel::kIntersect...) with the
// points found, in caller coordinates (the mode flag applies); a failed status means the kernel could not decide.
//
// Curve-curve (bounded and infinite curves alike): 0 the curves cross or meet, with the points in order along
// the first curve; 1 they overlap, with the two ends of each common piece (none for two infinite lines on one
// another); 2 they only touch (tangent inside both); 3 nothing.
// Surface-curve: 0 the points where the curve passes through the surface; 1 the curve lies in the surface; 3
// nothing. Surface-surface: 0 the intersection curves (new curves the caller deletes, held in the current frame)
// and isolated points; 1 the surfaces coincide; 3 nothing (parallel planes).
// Face-curve: 2 the points where the curve passes through the face (on its boundary included) or, for a curve
// lying in the face's surface, where it crosses the face's boundary, in order along the curve; 1 a curve lying in
// the face without crossing its boundary; 3 nothing.
#pragma once

#include "platform/base/Export.h"
#include "platform/qel/QelCodes.h"
#include "platform/qel/QelCurve.h"
#include "platform/qel/QelList.h"
#include "platform/qel/QelReturn.h"
#include "platform/qel/QelSurface.h"
#include "platform/qel/QelVector.h"

class QelFace;

class ZRL_EXPORT QelIntersect {
public:
    static QelReturn<int> CurveCurveIntersection(const QelCurve& first, const QelCurve& second,
                                                 QelList<QelPosition>& points);
    static QelReturn<int> SurfCurveIntersection(const QelSurface& surface, const QelCurve& curve,
                                                QelList<QelPosition>& points);
    static QelReturn<int> SurfSurfIntersection(const QelSurface& first, const QelSurface& second,
                                               QelList<QelPosition>& points, QelList<QelCurve>& curves);
    static QelReturn<int> FaceCurveIntersection(const QelFace& face, const QelCurve& curve,
                                                QelList<QelPosition>& points);
};
