// How a cutting line meets a loop where two of its links join: the side of each link against the line
// direction, the order of links around a shared vertex, and the resulting CutType code (1 to 9).
#pragma once

#include "flat/server/entities/ZqObject.h"

namespace flat {

ZRL_EXPORT double ReverseAngle(double x);
ZRL_EXPORT int IsOppositeAngle(double a, double b);
// The direction in which the link leaves P (0 when P is neither end).
ZRL_EXPORT double TangentAngleAtVertex(const SOLink* link, const Point2D& p);
// 1 when x comes before y around P, 2 after, 3 equal, 0 when P is not an end of both.
ZRL_EXPORT int CompareLinksAtVertex(const SOLink* x, const SOLink* y, const Point2D& p);
// 1 line to the left, 2 to the right, 3 the link leaves against the line, 4 along it.
ZRL_EXPORT int LineSideAtVertex(const SOLink* link, double alpha, const Point2D& p);
ZRL_EXPORT int RayOrderAtVertex(const SOLink* before, const SOLink* after, double alpha);
ZRL_EXPORT CutType CutTypeAtVertex(const SOLink* before, const SOLink* after, double alpha);

} // namespace flat
