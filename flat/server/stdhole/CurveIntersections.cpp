#include "flat/server/stdhole/CurveIntersections.h"

#include "flat/server/entities/Nurbs.h"
#include "flat/server/entities/ZqCircle.h"
#include "flat/server/entities/ZqLine.h"
#include "flat/server/geometry/FlatTolerances.h"
#include "flat/server/loops/PolyLink.h"
#include "flat/server/stdhole/StdHole.h"

#include <cmath>
#include <memory>

namespace flat {

int IntersectLineLine(const ZqLine& a, const ZqLine& b, std::vector<double>& pa, std::vector<double>& pb) {
    if (!a.DoBoundingRectsOverlap(b)) {
        return 0;
    }
    const Point2D da = a.Direction();
    const Point2D db = b.Direction();
    const double c = da.x * db.y - da.y * db.x;
    if (std::fabs(c) < kLinearTolerance) {
        const ZqLine& s = (b.ParameterLength() > a.ParameterLength()) ? a : b;
        const ZqLine& t = (&s == &a) ? b : a;
        const Point2D ss = s.StartPoint();
        const Point2D se = s.EndPoint();
        if (ss.Distance(t.ParToPoint(t.PointToPar(ss))) <= kLinearTolerance &&
            se.Distance(t.ParToPoint(t.PointToPar(se))) <= kLinearTolerance) {
            return 0;
        }
        if (c == 0.0) {
            return 0;
        }
    }
    const Point2D d = b.StartPoint() - a.StartPoint();
    const double ta = (d.x * db.y - d.y * db.x) / c + a.StartParameter();
    const double tb = (d.x * da.y - d.y * da.x) / c + b.StartParameter();
    if (a.IsParameterWithinRange(ta) && b.IsParameterWithinRange(tb)) {
        pa.push_back(ta);
        pb.push_back(tb);
        return 1;
    }
    return 0;
}

int IntersectLineCircle(const ZqLine& l, const ZqCircle& c, std::vector<double>& pl, std::vector<double>& pc) {
    if (!l.DoBoundingRectsOverlap(c)) {
        return 0;
    }
    const Point2D m = c.GetCenter();
    const double r = c.GetRadius();
    const double t0 = l.PointToPar(m);
    const Point2D f = l.ParToPoint(t0);
    const double b = f.Distance(m);
    double h = 0;
    if (b < kLinearTolerance) {
        h = r;
    } else if (b - r > kLinearTolerance) {
        return 0;
    } else if (b - r < -kLinearTolerance) {
        h = std::sqrt(r * r - b * b);
    } else {
        if (!l.IsParameterWithinRange(t0)) {
            return 0;
        }
        pl.push_back(t0);
        pc.push_back(c.AngleToPar(std::atan2(f.y - m.y, f.x - m.x)));
        return 1;
    }
    int count = 0;
    for (const double t : {t0 - h, t0 + h}) {
        if (l.IsParameterWithinRange(t)) {
            const Point2D p = l.ParToPoint(t);
            pl.push_back(t);
            pc.push_back(c.AngleToPar(WrapAngle(std::atan2(p.y - m.y, p.x - m.x))));
            ++count;
        }
    }
    return count;
}

int IntersectCircleCircle(const ZqCircle& c1, const ZqCircle& c2, std::vector<double>& p1, std::vector<double>& p2) {
    if (!c1.DoBoundingRectsOverlap(c2)) {
        return 0;
    }
    const Point2D m1 = c1.GetCenter();
    const Point2D m2 = c2.GetCenter();
    const double r1 = c1.GetRadius();
    const double r2 = c2.GetRadius();
    if (std::fabs(r1 - r2) < kLinearTolerance && m1 == m2) {
        return 0;
    }
    const double d = m1.Distance(m2);
    if (d - r1 - r2 > kLinearTolerance || std::fabs(r1 - r2) - d > kLinearTolerance) {
        return 0;
    }
    const double th = std::atan2(m2.y - m1.y, m2.x - m1.x);
    const double ph = th < 0 ? th + kPi : th - kPi;
    if (std::fabs(r1 + r2 - d) < kLinearTolerance) {
        p1.push_back(c1.AngleToPar(th));
        p2.push_back(c2.AngleToPar(ph));
        return 1;
    }
    if (std::fabs(r1 - r2 - d) < kLinearTolerance) {
        p1.push_back(c1.AngleToPar(th));
        p2.push_back(c2.AngleToPar(th));
        return 1;
    }
    if (std::fabs(r2 - r1 - d) < kLinearTolerance) {
        p1.push_back(c1.AngleToPar(ph));
        p2.push_back(c2.AngleToPar(ph));
        return 1;
    }
    const double a1 = std::acos((d * d + r1 * r1 - r2 * r2) / (2 * d * r1));
    const double a2 = std::acos((d * d + r2 * r2 - r1 * r1) / (2 * d * r2));
    p1.push_back(c1.AngleToPar(WrapAngle(th - a1)));
    p1.push_back(c1.AngleToPar(WrapAngle(th + a1)));
    p2.push_back(c2.AngleToPar(WrapAngle(ph + a2)));
    p2.push_back(c2.AngleToPar(WrapAngle(ph - a2)));
    return 2;
}

namespace {
ZqCircle CircleOf(const ZqArc& a) {
    return ZqCircle(a.GetCenter(), a.GetRadius(), CCW, 0, 0, ET_PLAIN, false);
}
} // namespace

int IntersectLineArc(const ZqLine& l, const ZqArc& a, std::vector<double>& pl, std::vector<double>& pa) {
    if (!l.DoBoundingRectsOverlap(a)) {
        return 0;
    }
    std::vector<double> sl;
    std::vector<double> sc;
    (void)IntersectLineCircle(l, CircleOf(a), sl, sc); // the candidates are read from the lists
    int count = 0;
    for (size_t i = 0; i < sl.size(); ++i) {
        const double t = a.CircleParToArcPar(sc[i]);
        if (a.IsParameterWithinRange(t)) {
            pl.push_back(sl[i]);
            pa.push_back(t);
            ++count;
        }
    }
    return count;
}

int IntersectCircleArc(const ZqCircle& c, const ZqArc& a, std::vector<double>& pc, std::vector<double>& pa) {
    if (!c.DoBoundingRectsOverlap(a)) {
        return 0;
    }
    const ZqCircle circle = CircleOf(a);
    std::vector<double> s1;
    std::vector<double> s2;
    (void)IntersectCircleCircle(c, circle, s1, s2); // the candidates are read from the lists
    int count = 0;
    for (size_t i = 0; i < s1.size(); ++i) {
        const double t = a.AngleToPar(circle.ParToAngle(s2[i]));
        if (a.IsParameterWithinRange(t)) {
            pc.push_back(s1[i]);
            pa.push_back(t);
            ++count;
        }
    }
    return count;
}

int IntersectArcArc(const ZqArc& a1, const ZqArc& a2, std::vector<double>& p1, std::vector<double>& p2) {
    if (!a1.DoBoundingRectsOverlap(a2)) {
        return 0;
    }
    const ZqCircle c1 = CircleOf(a1);
    const ZqCircle c2 = CircleOf(a2);
    std::vector<double> s1;
    std::vector<double> s2;
    (void)IntersectCircleCircle(c1, c2, s1, s2); // the candidates are read from the lists
    int count = 0;
    for (size_t i = 0; i < s1.size(); ++i) {
        const double t1 = a1.AngleToPar(c1.ParToAngle(s1[i]));
        const double t2 = a2.AngleToPar(c2.ParToAngle(s2[i]));
        if (a1.IsParameterWithinRange(t1) && a2.IsParameterWithinRange(t2)) {
            p1.push_back(t1);
            p2.push_back(t2);
            ++count;
        }
    }
    return count;
}

int IntersectWithMembers(const LinearObject& first, const std::list<Link*>& links, std::vector<double>& pa,
                         std::vector<double>& pb) {
    for (const Link* link : links) {
        (void)first.Intersect(*static_cast<const LinearObject*>(link), pa, pb); // counted by the list size
    }
    return static_cast<int>(pa.size());
}

int IntersectWithLoopList(const LinearObject& first, const std::list<CLoop*>& loops, std::vector<double>& pa,
                          std::vector<double>& pb) {
    for (const CLoop* loop : loops) {
        (void)first.Intersect(*static_cast<const LinearObject*>(loop), pa, pb); // counted by the list size
    }
    return static_cast<int>(pa.size());
}

int IntersectWithStdHole(const LinearObject& first, const StdHole& hole, std::vector<double>& pa,
                         std::vector<double>& pb) {
    if (!first.DoBoundingRectsOverlap(hole)) {
        return 0;
    }
    std::list<CLoop*> loops;
    hole.AddOuterLoopToList(loops);
    hole.AddInnerLoopToList(loops);
    const int n = IntersectWithLoopList(first, loops, pa, pb);
    for (CLoop* loop : loops) {
        delete loop;
    }
    return n;
}

int DoesLineCrossNurbs(const ZqLine& line, const Nurbs& nurbs) {
    std::list<ZqLine*> segments;
    nurbs.GetListOfLines(segments);
    int found = 0;
    for (ZqLine* segment : segments) {
        std::vector<double> a;
        std::vector<double> b;
        if (found == 0 && IntersectLineLine(line, *segment, a, b) != 0) {
            found = 1;
        }
        delete segment;
    }
    return found;
}

int DoesLineCrossLoop(const ZqLine& line, const PolyLoop& loop) {
    if (!line.DoBoundingRectsOverlap(loop)) {
        return 0;
    }
    for (const Link* link : loop.Members()) {
        std::vector<double> a;
        std::vector<double> b;
        if (const auto* l = dynamic_cast<const ZqLine*>(link)) {
            if (IntersectLineLine(line, *l, a, b) != 0) {
                return 1;
            }
        } else if (const auto* arc = dynamic_cast<const ZqArc*>(link)) {
            if (IntersectLineArc(line, *arc, a, b) != 0) {
                return 1;
            }
        } else if (const auto* n = dynamic_cast<const Nurbs*>(link)) {
            if (DoesLineCrossNurbs(line, *n) != 0) {
                return 1;
            }
        }
    }
    return 0;
}

} // namespace flat
