// The exact intersections of the flat-pattern curves (line, circle, arc) and the walks over composite
// entities. Every function appends one parameter per point to each list (first list: first operand), never
// clears a list, and returns the number of points it appended (the walks: the size of the first list).
#pragma once

#include "flat/server/entities/ZqObject.h"

namespace flat {

class StdHole;

ZRL_EXPORT int IntersectLineLine(const ZqLine& a, const ZqLine& b, std::vector<double>& pa, std::vector<double>& pb);
ZRL_EXPORT int IntersectLineCircle(const ZqLine& l, const ZqCircle& c, std::vector<double>& pl,
                                   std::vector<double>& pc);
ZRL_EXPORT int IntersectLineArc(const ZqLine& l, const ZqArc& a, std::vector<double>& pl, std::vector<double>& pa);
ZRL_EXPORT int IntersectCircleCircle(const ZqCircle& c1, const ZqCircle& c2, std::vector<double>& p1,
                                     std::vector<double>& p2);
ZRL_EXPORT int IntersectCircleArc(const ZqCircle& c, const ZqArc& a, std::vector<double>& pc, std::vector<double>& pa);
ZRL_EXPORT int IntersectArcArc(const ZqArc& a1, const ZqArc& a2, std::vector<double>& p1, std::vector<double>& p2);

ZRL_EXPORT int IntersectWithMembers(const LinearObject& first, const std::list<Link*>& links, std::vector<double>& pa,
                                    std::vector<double>& pb);
ZRL_EXPORT int IntersectWithLoopList(const LinearObject& first, const std::list<CLoop*>& loops, std::vector<double>& pa,
                                     std::vector<double>& pb);
ZRL_EXPORT int IntersectWithStdHole(const LinearObject& first, const StdHole& hole, std::vector<double>& pa,
                                    std::vector<double>& pb);
// 1 when the line meets one of the loop's links.
ZRL_EXPORT int DoesLineCrossLoop(const ZqLine& line, const PolyLoop& loop);
ZRL_EXPORT int DoesLineCrossNurbs(const ZqLine& line, const Nurbs& nurbs);

} // namespace flat
