// Loop edge curves, end adjustment and the fitting of curves through developed positions.
#include "nox/unfold/develop/ZfLoopEdgeCurves.h"

#include "nox/common/geometry/ZjxCurveClassify.h"
#include "platform/qel/QelCodes.h"
#include "platform/qel/QelFace.h"
#include "platform/qel/QelModeler.h"
#include "platform/qel/QelResolution.h"

#include <algorithm>
#include <cmath>

namespace {

// How far an edge's division points may lie from a cut of its closed curve.
inline constexpr double kEdgeCutReach = 1e-6;
// Positions of the edge compared with a cut of its closed curve.
inline constexpr int kEdgeCutDivisions = 5;
// An end this close to the point needs no adjustment (beyond the resolution).
inline constexpr double kEndAtPoint = 1e-10;
// A point this close to the unbounded curve lies on it (beyond the resolution).
inline constexpr double kPointOnCurve = 1e-7;
// A circular curve shorter than this is refitted through two positions.
inline constexpr double kShortArc = 1e-7;
// Refitting a circular curve: the division count from its length, the first factor giving at least one part.
inline constexpr double kArcDivisionFactors[] = {10000.0, 100000.0, 1000000.0};
inline constexpr int kArcManyDivisions = 5;
inline constexpr int kArcFewPositions = 6;
// Free-form curves are divided one part per millimetre.
inline constexpr double kPartsPerMetre = 1000.0;
// Fitting: positions closer than this are one; three positions closer to a line than this are a line.
inline constexpr double kFitStep = 1e-6;
inline constexpr double kFitCollinear = 1e-6;

void DeleteTemporary(const QelCurve& curve) {
    if (curve.IsValid()) {
        (void)curve.Delete(); // a temporary of ours; an edge's curve refuses and stays
    }
}

// Replaces the curve by its new form and deletes the old one.
void Replace(QelCurve& curve, const QelCurve& replacement) {
    if (curve != replacement) {
        DeleteTemporary(curve);
    }
    curve = replacement;
}

// The curve held in the current frame: itself when it is already, else a copy (the original is deleted).
QelCurve InCurrentFrame(const QelCurve& curve) {
    if (curve.IsCurveInCurrentFrame()) {
        return curve;
    }
    const QelReturn<QelCurve> copy = curve.GetCurveInCurrentFrame();
    if (!copy.Ok() || !copy.Value().IsValid()) {
        return curve;
    }
    DeleteTemporary(curve);
    return copy.Value();
}

bool SamePoint(const QelVertex& vertex, const QelPosition& p) {
    if (!vertex.IsValid()) {
        return false;
    }
    const QelReturn<QelPosition> point = vertex.GetPoint();
    return point.Ok() && point.Value() == p;
}

// Every division point of the edge lies on the curve.
int FollowsEdge(const QelEdge& edge, const QelCurve& curve, bool& follows) {
    QelList<QelPosition> positions;
    if (!edge.GetPositionsByDivnum(kEdgeCutDivisions, positions).Ok()) {
        return -1;
    }
    follows = true;
    for (const QelPosition& p : positions) {
        const QelReturn<double> distance = curve.GetClosestPoint(p);
        if (!distance.Ok()) {
            return -1;
        }
        if (distance.Value() > FR_KERN_RESABS + kEdgeCutReach) {
            follows = false;
            return 0;
        }
    }
    return 0;
}

// The curve's unbounded form in the current frame (a temporary for the caller).
QelCurve UnboundedForm(const QelCurve& curve) {
    if (curve.IsInfinite()) {
        const QelReturn<QelCurve> copy = curve.GetCurveInCurrentFrame();
        return copy.Ok() ? copy.Value() : QelCurve();
    }
    const QelReturn<QelCurve> basis = curve.GetBasisCurveFromTrimmed();
    if (basis.Ok() && basis.Value().IsValid()) {
        return InCurrentFrame(basis.Value());
    }
    const QelReturn<QelCurve> copy = curve.GetCurveInCurrentFrame();
    return copy.Ok() ? copy.Value() : QelCurve();
}

// Refits the curve through its division positions with the adjusted end moved onto the point.
int Refit(QelCurve& curve, const QelPosition& point, bool atEnd, int parts, int mode, const QelVector& startTangent,
          const QelVector& endTangent, int& changed) {
    QelList<QelPosition> positions;
    if (!curve.GetPositionsByDivnum(std::max(1, parts), positions).Ok() || positions.empty()) {
        return -1;
    }
    (atEnd ? positions.back() : positions.front()) = point;
    QelCurve fitted;
    if (zf_scom_fit_curve(positions, mode, startTangent, endTangent, fitted) != 0) {
        return -1;
    }
    if (fitted.IsValid()) {
        Replace(curve, InCurrentFrame(fitted));
        changed = 1;
    }
    return 0;
}

} // namespace

int zf_scom_loop_edge_curve(const QelLoop& loop, const QelVertex& vStart, const QelEdge& edge, const QelVertex& vEnd,
                            QelCurve& out) {
    QelCurve curve;
    const QelReturn<QelCurve> own = edge.GetCurveInCurrentFrame();
    if (own.Ok()) {
        curve = own.Value();
    }
    if (edge.IsTolerantEdge() || !curve.IsValid()) {
        DeleteTemporary(curve);
        curve = QelCurve();
        const QelFace face = loop.GetFace();
        if (!face.IsValid() || zjx_GetCurveWithConvergentLocalToleraneEdge2(face, edge, curve) != 0) {
            return -1;
        }
    }
    if (!curve.IsValid()) {
        return -1;
    }
    bool startsAtVertex = false;
    bool endsAtVertex = false;
    QelPosition s;
    QelPosition e;
    if (!curve.IsClose() && !curve.IsInfinite() && curve.GetEndPositions(s, e).Ok()) {
        const bool sAtStart = SamePoint(vStart, s);
        const bool sAtEnd = SamePoint(vEnd, s);
        startsAtVertex = sAtStart || sAtEnd;
        endsAtVertex = (!sAtStart && SamePoint(vStart, e)) || (!sAtEnd && SamePoint(vEnd, e));
    }
    if (edge.IsClose() || (startsAtVertex && endsAtVertex)) {
        out = InCurrentFrame(curve);
        return 0;
    }
    if (!vStart.IsValid() || !vEnd.IsValid()) {
        DeleteTemporary(curve);
        return -1;
    }
    const QelCurve basis = UnboundedForm(curve);
    DeleteTemporary(curve);
    if (!basis.IsValid()) {
        return -1;
    }
    const QelReturn<QelPosition> edgeStart = edge.GetStartPos();
    const QelReturn<QelPosition> edgeEnd = edge.GetEndPos();
    if (!edgeStart.Ok() || !edgeEnd.Ok()) {
        DeleteTemporary(basis);
        return -1;
    }
    const QelReturn<QelCurve> first = basis.GetTrimmedCurve(edgeStart.Value(), edgeEnd.Value());
    if (!first.Ok() || !first.Value().IsValid()) {
        DeleteTemporary(basis);
        return -1;
    }
    QelCurve trimmed = first.Value();
    if (basis.IsClose() || basis.IsPeriodic() || basis.IsCircular()) {
        bool follows = true;
        if (FollowsEdge(edge, trimmed, follows) != 0) {
            DeleteTemporary(trimmed);
            DeleteTemporary(basis);
            return -1;
        }
        if (!follows) {
            const QelReturn<QelCurve> other = basis.GetTrimmedCurve(edgeEnd.Value(), edgeStart.Value());
            if (!other.Ok() || !other.Value().IsValid()) {
                DeleteTemporary(trimmed);
                DeleteTemporary(basis);
                return -1;
            }
            bool otherFollows = true;
            if (FollowsEdge(edge, other.Value(), otherFollows) != 0) {
                DeleteTemporary(other.Value());
                DeleteTemporary(trimmed);
                DeleteTemporary(basis);
                return -1;
            }
            DeleteTemporary(trimmed);
            if (otherFollows) {
                trimmed = other.Value();
            } else {
                DeleteTemporary(other.Value());
                const QelReturn<QelCurve> copy = edge.GetCurveInCurrentFrame();
                trimmed = copy.Ok() ? copy.Value() : QelCurve();
            }
        }
    }
    DeleteTemporary(basis);
    if (!trimmed.IsValid()) {
        return -1;
    }
    out = InCurrentFrame(trimmed);
    return 0;
}

int zf_scom_curve_adjustEndPosition(QelCurve& curve, const QelPosition& point, int& changed) {
    changed = 0;
    if (!curve.IsValid()) {
        return -1;
    }
    const int type = curve.GetType();
    QelPosition s;
    QelPosition e;
    if (!curve.GetEndPositions(s, e).Ok()) {
        return -1;
    }
    const double dS = s.distance(point);
    const double dE = e.distance(point);
    if (dS <= FR_KERN_RESABS + kEndAtPoint || dE <= FR_KERN_RESABS + kEndAtPoint) {
        return 0;
    }
    const bool atEnd = dS > dE + FR_KERN_RESABS;
    const QelCurve basis = UnboundedForm(curve);
    if (!basis.IsValid()) {
        return -1;
    }
    struct BasisGuard {
        QelCurve curve;
        ~BasisGuard() { DeleteTemporary(curve); }
    } guard{basis};

    double distance = 0.0;
    QelPosition nearest;
    double param = 0.0;
    if (basis.GetClosestPoint(point, distance, nearest, param).Ok() && distance <= FR_KERN_RESABS + kPointOnCurve) {
        const QelPosition& adjusted = atEnd ? e : s;
        bool extend = true;
        if (nearest.distance(adjusted) > FR_KERN_RESABS + kPointOnCurve) {
            const QelReturn<QelCurve> trim =
                atEnd ? curve.GetTrimmedCurve(s, nearest) : curve.GetTrimmedCurve(nearest, e);
            if (trim.Ok() && trim.Value().IsValid()) {
                Replace(curve, InCurrentFrame(trim.Value()));
            }
        } else if (distance > FR_KERN_RESABS) {
            extend = false;
        }
        if (extend) {
            const QelReturn<QelCurve> extended = curve.Extend(point, atEnd);
            if (extended.Ok() && extended.Value().IsValid()) {
                Replace(curve, InCurrentFrame(extended.Value()));
                changed = 1;
                return 0;
            }
        }
    }
    QelModeler* modeler = QelModeler::Instance();
    if (modeler == nullptr) {
        return -1;
    }
    if (basis.IsLinear()) {
        const QelReturn<QelCurve> line =
            atEnd ? modeler->CreateLineSegment(s, point) : modeler->CreateLineSegment(point, e);
        if (!line.Ok() || !line.Value().IsValid()) {
            return -1;
        }
        Replace(curve, line.Value());
        changed = 1;
        return 0;
    }
    const QelReturn<double> length = curve.GetLength();
    const double l = length.Ok() ? length.Value() : 0.0;
    if (type == qel::kCurveCircle || basis.GetType() == qel::kCurveCircle || basis.IsCircular()) {
        int positions = 2;
        int mode = 1;
        if (l >= kShortArc) {
            int k = 0;
            for (const double factor : kArcDivisionFactors) {
                k = static_cast<int>(factor * l);
                if (k >= 1) {
                    break;
                }
            }
            positions = k >= kArcManyDivisions ? k + 1 : kArcFewPositions;
            mode = k >= kArcManyDivisions ? 2 : 1;
        }
        return Refit(curve, point, atEnd, positions - 1, mode, QelVector(), QelVector(), changed);
    }
    // A free-form curve: divided by length, refitted with its end derivatives as tangents where they are known.
    const int parts = std::max(1, static_cast<int>(std::floor(kPartsPerMetre * l)));
    QelVector startTangent;
    QelVector endTangent;
    int mode = 2;
    double t0 = 0.0;
    double t1 = 0.0;
    QelPosition p;
    QelList<QelVector> atStart;
    QelList<QelVector> atFinish;
    if (curve.GetStartEndParamsPos(t0, t1, s, e).Ok() && curve.Evaluate(t0, 1, p, atStart).Ok() &&
        curve.Evaluate(t1, 1, p, atFinish).Ok() && atStart.size() > 1 && atFinish.size() > 1) {
        startTangent = atStart[1];
        endTangent = atFinish[1];
        mode = 1;
    }
    return Refit(curve, point, atEnd, parts, mode, startTangent, endTangent, changed);
}

int zf_scom_fit_curve(const QelList<QelPosition>& points, int mode, const QelVector& startTangent,
                      const QelVector& endTangent, QelCurve& out) {
    if (points.size() < 2) {
        return 0;
    }
    QelModeler* modeler = QelModeler::Instance();
    if (modeler == nullptr) {
        return -1;
    }
    QelList<QelPosition> kept{points.front()};
    for (std::size_t i = 1; i < points.size(); ++i) {
        if (points[i].distance(kept.back()) >= kFitStep) {
            kept.push_back(points[i]);
        }
    }
    if (kept.size() == 1) {
        kept.push_back(points.back());
    } else {
        kept.back() = points.back();
    }
    const std::size_t n = kept.size();
    QelCurve result;
    auto segment = [&](const QelPosition& a, const QelPosition& b) {
        const QelReturn<QelCurve> line = modeler->CreateLineSegment(a, b);
        return line.Ok() ? line.Value() : QelCurve();
    };
    if (kept.front().distance(kept.back()) < kFitStep || (n == 2 && mode != 1)) {
        result = segment(kept.front(), kept.back());
    } else if (n == 3 && mode != 1) {
        const QelVector a = kept[1] - kept[0];
        const QelVector chord = kept[2] - kept[0];
        const QelVector b = chord.Scale(1.0 / chord.len());
        if (a.Cross(b).len() < kFitCollinear) {
            result = segment(kept[0], kept[2]);
        } else {
            const QelReturn<QelList<QelCurve>> pieces = modeler->CreateArc(kept, false);
            if (pieces.Ok() && !pieces.Value().empty()) {
                QelPosition centre;
                QelUnitVector axis;
                double radius = 0.0;
                if (pieces.Value().front().GetCircularParams(centre, axis, radius).Ok()) {
                    const QelReturn<QelCurve> arc = modeler->CreateArc(centre, axis, radius, kept[0], kept[2]);
                    result = arc.Ok() ? arc.Value() : QelCurve();
                }
                for (const QelCurve& piece : pieces.Value()) {
                    DeleteTemporary(piece);
                }
            }
        }
    } else {
        QelReturn<QelCurve> spline = QelReturn<QelCurve>(QelCurve());
        if (mode == 1) {
            spline = startTangent.IsZero() || endTangent.IsZero()
                         ? modeler->CreateSplineCurve(kept)
                         : modeler->CreateSplineCurve(kept, startTangent, endTangent, false);
        } else if (mode == 2) {
            spline = modeler->CreateSplineCurve(kept);
        } else {
            spline = modeler->CreateSplineCurve(kept, startTangent, endTangent, true);
        }
        if (spline.Ok() && spline.Value().IsValid()) {
            const QelReturn<QelCurve> held = spline.Value().GetCurveInCurrentFrame();
            DeleteTemporary(spline.Value());
            if (!held.Ok()) {
                return -1;
            }
            result = held.Value();
            QelPosition s;
            QelPosition e;
            QelPosition centre;
            QelUnitVector axis;
            double radius = 0.0;
            if (result.IsLinear() && result.GetEndPositions(s, e).Ok()) {
                const QelCurve line = segment(s, e);
                DeleteTemporary(result);
                result = line;
            } else if ((result.IsArc() || result.IsCircular()) && result.GetCircularParams(centre, axis, radius).Ok() &&
                       result.GetEndPositions(s, e).Ok()) {
                const QelReturn<QelCurve> exact = result.IsArc() ? modeler->CreateArc(centre, axis, radius, s, e)
                                                                 : modeler->CreateCircle(centre, axis, radius);
                if (exact.Ok()) {
                    DeleteTemporary(result);
                    result = exact.Value();
                }
            }
        }
    }
    if (!result.IsValid()) {
        return -1;
    }
    out = result;
    return 0;
}
