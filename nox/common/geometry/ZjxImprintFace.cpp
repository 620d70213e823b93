#include "nox/common/geometry/ZjxImprintFace.h"

#include "nox/common/geometry/ZjxGeometryTolerances.h"
#include "platform/qel/QelCodes.h"
#include "platform/qel/QelEdge.h"
#include "platform/qel/QelLoop.h"
#include "platform/qel/QelModeler.h"
#include "platform/qel/QelResolution.h"

#include <algorithm>
#include <cmath>

namespace {

// The angles as the cut rules state them.
constexpr double kTwoPi = 6.2831853071796;
constexpr double kHalfPi = 1.5707963267949;
constexpr double kPi = 3.1415926535898;
constexpr double kThreeHalfPi = 4.7123889803847;
// A cylinder face up to this span (degrees) stays whole.
constexpr double kMaxWholeCylinderSpanDegrees = 150.0;
constexpr int kDirectionU = 85;
constexpr int kMaxCuts = 4;

// Sets the angular tolerance for a span measurement and gives the previous value back.
class SpanTolerance {
public:
    SpanTolerance() {
        if (modeler_ != nullptr) {
            saved_ = modeler_->GetAngleTolerance();
            // A positive value: the setter cannot refuse it.
            (void)modeler_->SetAngleTolerance(kImprintSpanAngularTolerance);
        }
    }
    ~SpanTolerance() {
        if (modeler_ != nullptr) {
            (void)modeler_->SetAngleTolerance(saved_); // the value in force before, positive
        }
    }
    SpanTolerance(const SpanTolerance&) = delete;
    SpanTolerance& operator=(const SpanTolerance&) = delete;

private:
    QelModeler* modeler_ = QelModeler::Instance();
    double saved_ = 0.0;
};

// The face's parameter box, snapped to its surface's own range where the two differ by less than the snap.
FRParBox PreparedBox(const QelFace& face, const QelSurface& surface) {
    FRParBox box;
    (void)face.GetUVBounds(box); // no box: zeros, and no span
    const QelReturn<QelSurface> copy = surface.Copy();
    if (!copy.Ok()) {
        return box;
    }
    FRParBox range;
    const bool bounded = copy->GetUVBounds(range).Ok();
    (void)copy->Delete(); // made for this query
    if (!bounded) {
        return box;
    }
    auto snap = [](double& value, double target, bool when) {
        if (when && std::fabs(target - value) < kImprintParamBoxSnap) {
            value = target;
        }
    };
    snap(box.u.low, range.u.low, range.u.low > box.u.low);
    snap(box.u.high, range.u.high, range.u.high > box.u.high);
    snap(box.v.low, range.v.low, range.v.low < box.v.low);
    snap(box.v.high, range.v.high, range.v.high < box.v.high);
    return box;
}

// The span test: true for a partial face, with its span.
bool PartialSpan(const FRParBox& box, double& span) {
    const SpanTolerance tolerance;
    double w = std::fabs(box.u.high - box.u.low);
    if (w > kTwoPi + FR_KERN_RESNOR) {
        w -= kTwoPi;
        if (w > kTwoPi + FR_KERN_RESNOR) {
            span = w;
            return true;
        }
        return false;
    }
    if (w < kTwoPi - FR_KERN_RESNOR) {
        span = w;
        return true;
    }
    return false;
}

// The line of constant u through the surface point at (t, middle of v): a straight line along the axis of a
// cylinder or cone, across the face's v range.
bool MakeCut(const QelSurface& surface, const FRParBox& box, double t, QelCurve& cut, FRInterval& interval) {
    const QelReturn<QelPosition> point = surface.EvalAtUVParam(t, (box.v.low + box.v.high) / 2.0);
    double u = 0.0;
    double v = 0.0;
    if (point.Ok()) {
        (void)surface.GetParam(point.Value(), u, v); // the parameters of the nearest point are given either way
    }
    QelList<QelCurve> pair;
    if (!nox::GetIsoParamCurves(surface, u, v, box, pair)) {
        return false;
    }
    (void)pair[0].Delete(); // only the line along the axis cuts
    const QelReturn<FRInterval> range = pair[1].GetInterval();
    if (!range.Ok()) {
        (void)pair[1].Delete();
        return false;
    }
    cut = pair[1];
    interval = range.Value();
    return true;
}

// Makes the cuts at the angles and divides the face with them; the cut curves are deleted afterwards.
int CutAt(const QelFace& face, const QelSurface& surface, const FRParBox& box, const QelList<double>& angles,
          QelList<QelFace>& pieces) {
    QelCurve cuts[kMaxCuts];
    FRInterval intervals[kMaxCuts];
    int count = 0;
    for (const double angle : angles) {
        if (count == kMaxCuts) {
            break;
        }
        if (!MakeCut(surface, box, angle, cuts[count], intervals[count])) {
            for (int i = 0; i < count; ++i) {
                (void)cuts[i].Delete();
            }
            return -1;
        }
        ++count;
    }
    if (count > 0) {
        ImprintFaceCurves(face, cuts, intervals, count, pieces);
    }
    for (int i = 0; i < count; ++i) {
        (void)cuts[i].Delete(); // made here; the imprinted edges have their own curves
    }
    return 0;
}

bool FullTurnAngles(const QelSurface& surface, QelSurfaceType kind, const FRParBox& box, QelList<double>& angles) {
    const double values[4] = {box.u.low, box.u.high, box.v.low, box.v.high};
    int count = 0;
    return DivSpunSetProvisionalInterval(surface, kind, values, kDirectionU, angles, count) == 0 && count == 4;
}

// An angle beyond a full turn is brought back by one turn.
double WithinTurn(double angle) {
    return angle > kTwoPi + FR_KERN_RESNOR ? angle - kTwoPi : angle;
}

} // namespace

bool nox::GetIsoParamCurves(const QelSurface& surface, double u, double v, const FRParBox& box,
                            QelList<QelCurve>& curves) {
    QelModeler* modeler = QelModeler::Instance();
    const int kind = surface.GetType();
    if (modeler == nullptr || (kind != qel::kSurfaceCylinder && kind != qel::kSurfaceCone)) {
        return false;
    }
    QelPosition location;
    QelUnitVector axis;
    QelUnitVector reference;
    if (kind == qel::kSurfaceCylinder) {
        DivSpunGetCylInfo(surface, location, axis, reference);
    } else {
        DivSpunGetConeInfo(surface, location, axis, reference);
    }
    const QelReturn<QelPosition> atV = surface.EvalAtUVParam(u, v);
    const QelReturn<QelPosition> from = surface.EvalAtUVParam(box.u.low, v);
    const QelReturn<QelPosition> to = surface.EvalAtUVParam(box.u.high, v);
    const QelReturn<QelPosition> bottom = surface.EvalAtUVParam(u, box.v.low);
    const QelReturn<QelPosition> top = surface.EvalAtUVParam(u, box.v.high);
    if (!atV.Ok() || !from.Ok() || !to.Ok() || !bottom.Ok() || !top.Ok()) {
        return false;
    }
    const QelPosition centre = location + axis * (atV.Value() - location).Dot(axis);
    const QelReturn<QelCurve> ring =
        modeler->CreateArc(centre, axis, atV.Value().distance(centre), from.Value(), to.Value());
    if (!ring.Ok() || !ring->IsValid()) {
        return false;
    }
    const QelReturn<QelCurve> line = modeler->CreateLineSegment(bottom.Value(), top.Value());
    if (!line.Ok() || !line->IsValid()) {
        (void)ring->Delete(); // made above
        return false;
    }
    curves = {ring.Value(), line.Value()};
    return true;
}

int ImprintFaceCurves(const QelFace& face, const QelCurve cuts[], const FRInterval intervals[], int count,
                      QelList<QelFace>& pieces) {
    QelList<QelFace> working{face};
    for (int i = 0; i < count; ++i) {
        QelList<QelFace> collected;
        for (const QelFace& piece : working) {
            QelList<QelEdge> newEdges;
            QelList<QelFace> newFaces;
            // A cut that misses the piece makes nothing; a failed imprint is not reported.
            (void)piece.ImprintCurvesOnFaces({cuts[i]}, {intervals[i]}, newEdges, newFaces);
            if (!newEdges.empty() || !newFaces.empty()) {
                collected.insert(collected.end(), newFaces.begin(), newFaces.end());
            }
        }
        working.insert(working.end(), collected.begin(), collected.end());
    }
    pieces.insert(pieces.end(), working.begin(), working.end());
    return 0;
}

int ImprintClinderAskNum(double span) {
    return span > kMaxWholeCylinderSpanDegrees * FR_DEGREE_TO_RADIAN + FR_KERN_RESNOR ? 1 : 0;
}

int DivSpunGetCylInfo(QelSurface surface, QelPosition& location, QelUnitVector& axis, QelUnitVector& reference) {
    double radius = 0.0;
    (void)surface.GetCylindricalParams(location, radius, axis, reference); // answers 0 whatever the modeller says
    return 0;
}

int DivSpunGetConeInfo(QelSurface surface, QelPosition& location, QelUnitVector& axis, QelUnitVector& reference) {
    // The modeller answers the cone's own axis frame (its cylinder query refuses a cone).
    QelPosition apex;
    double halfAngle = 0.0;
    double coneAngle = 0.0;
    (void)surface.GetConicalParams(apex, location, halfAngle, coneAngle, axis, reference); // as above
    return 0;
}

int DivSpunSetProvisionalInterval(QelSurface surface, QelSurfaceType kind, const double box[4], int direction,
                                  QelList<double>& angles, int& count) {
    QelPosition location;
    QelUnitVector axis;
    QelUnitVector reference;
    if (kind == qel::kSurfaceCylinder) {
        DivSpunGetCylInfo(surface, location, axis, reference);
    } else if (kind == qel::kSurfaceCone) {
        DivSpunGetConeInfo(surface, location, axis, reference);
    } else {
        return -1;
    }
    const QelReturn<QelPosition> point = surface.EvalAtUVParam(box[0], box[2]);
    if (!point.Ok()) {
        return -1; // without the corner point the quarters would be measured from nowhere
    }
    const QelVector toPoint = point.Value() - location;
    const double a = toPoint.Angle(reference);
    const double start = a + (direction == kDirectionU ? box[0] : box[2]);
    QelList<double> values{start, start + kHalfPi, start + kPi, start + kThreeHalfPi};
    const double tolerance = FR_KERN_RESNOR;
    for (double& value : values) {
        if (value < -tolerance) {
            value += kTwoPi;
        } else if (value <= tolerance) {
            value = 0.0;
        }
        if (value > kTwoPi + tolerance) {
            value -= kTwoPi;
        } else if (std::fabs(value - kTwoPi) <= tolerance) {
            value = kTwoPi;
        }
    }
    std::sort(values.begin(), values.end());
    angles = values;
    count = 4;
    return 0;
}

int zjx_ImprintCylider(QelFace& face, QelList<QelFace>& pieces) {
    QelList<QelLoop> loops;
    if (!face.GetAllLoops(loops).Ok() || loops.empty()) {
        return -1;
    }
    const QelReturn<QelSurface> surface = face.GetSurface();
    if (!surface.Ok()) {
        return -1;
    }
    bool full = false;
    {
        const SpanTolerance tolerance;
        for (const QelLoop& loop : loops) {
            // A loop winding round the surface, or one of two edges of which one makes the whole turn.
            if (loop.GetType() == qel::kLoopWinding || loop.GetType() == qel::kLoopWindingSecond) {
                full = true;
            }
            QelList<QelEdge> edges;
            if (!loop.IsValid() || !loop.GetAllEdges(edges).Ok() || edges.size() != 2) {
                continue;
            }
            for (const QelEdge& edge : edges) {
                if (std::fabs(edge.GetStartParam()) <= FR_KERN_RESNOR &&
                    std::fabs(edge.GetEndParam() - kTwoPi) <= FR_KERN_RESNOR) {
                    full = true;
                }
            }
        }
    }
    const FRParBox box = PreparedBox(face, surface.Value());
    double span = 0.0;
    if (!full && !PartialSpan(box, span)) {
        full = true;
    }
    QelList<double> angles;
    if (full) {
        if (!FullTurnAngles(surface.Value(), qel::kSurfaceCylinder, box, angles)) {
            return -1;
        }
    } else if (ImprintClinderAskNum(span) == 1) {
        angles.push_back(WithinTurn((box.u.low + box.u.high) / 2.0));
    }
    return CutAt(face, surface.Value(), box, angles, pieces);
}

int zjx_ImprintCone(QelFace& face, QelList<QelFace>& pieces) {
    bool full = false;
    QelList<QelLoop> loops;
    (void)face.GetAllLoops(loops); // a face without loops is judged by its span alone
    for (const QelLoop& loop : loops) {
        if (loop.IsValid() && (loop.GetType() == qel::kLoopWinding || loop.GetType() == qel::kLoopWindingSecond)) {
            full = true;
        }
    }
    const QelReturn<QelSurface> surface = face.GetSurface();
    if (!surface.Ok()) {
        return -1;
    }
    const QelSurface spun = surface.Value();
    const FRParBox box = PreparedBox(face, spun);
    double span = 0.0;
    if (!full && !PartialSpan(box, span)) {
        full = true;
    }
    QelList<double> angles;
    if (full) {
        if (!FullTurnAngles(spun, qel::kSurfaceCone, box, angles)) {
            return -1;
        }
    } else {
        const double tolerance = FR_KERN_RESNOR;
        const int n = span <= kHalfPi + tolerance
                          ? 0
                          : (span <= kPi + tolerance ? 1 : (span <= kThreeHalfPi + tolerance ? 2 : 3));
        double t = box.u.low + (span - (n - 1) * kHalfPi) / 2.0;
        for (int i = 0; i < n; ++i) {
            t = WithinTurn(t);
            angles.push_back(t);
            t += kHalfPi;
        }
    }
    return CutAt(face, spun, box, angles, pieces);
}
