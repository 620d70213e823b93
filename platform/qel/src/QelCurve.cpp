#include "platform/qel/QelCurve.h"

#include "platform/qel/QelSheetEdit.h"
#include "platform/qel/internal/GeomAccess.h"
#include "platform/qel/internal/IntersectGeom.h"

#include <GeomAPI_ProjectPointOnCurve.hxx>
#include <GeomConvert.hxx>
#include <GeomLib.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BoundedCurve.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Line.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <gp_Ax1.hxx>

#include <algorithm>
#include <cmath>

using namespace qel::internal;
using namespace qel::internal::geom;

namespace {

QelReturnStatus Fail(int code) {
    return QelReturnStatus::Failure(code);
}

// Runs `f` on the record of a live curve (invalid handle otherwise), kernel exceptions turned into code 99.
template <class F> auto WithCurve(const QelCurve& curve, F&& f) -> decltype(f(std::declval<const CurveData&>())) {
    const CurveData* data = FindCurve(curve.GetTag());
    if (data == nullptr) {
        return Fail(qel::kErrorInvalidHandle);
    }
    return Guarded([&] { return f(*data); });
}

// A new free curve from geometry in model coordinates, held in the frame.
QelReturn<QelCurve> NewCurve(const Curve& modelCurve, int frameTag, bool trimmedKind = false) {
    if (modelCurve.IsNull()) {
        return Fail(qel::kErrorBadArgument);
    }
    const int tag = RegisterModelCurve(modelCurve, frameTag, trimmedKind);
    if (tag == 0) {
        return Fail(qel::kErrorNoModeller);
    }
    return QelCurve(tag);
}

// The record's geometry moved by a transform given in caller coordinates, as a new curve in the same frame.
QelReturn<QelCurve> MovedCopy(const CurveData& data, const gp_Trsf& callerMove) {
    const gp_Trsf toModel = qel::internal::CallerToModel();
    const gp_Trsf modelMove = toModel.Multiplied(callerMove).Multiplied(toModel.Inverted());
    return NewCurve(Transformed(ModelCurve(data), modelMove), data.frameTag, IsTrimmedKind(data));
}

// Deletes the curves (a clean-up after a failed sequence operation).
void DeleteAll(QelList<QelCurve>& curves) {
    for (const QelCurve& c : curves) {
        (void)c.Delete(); // clean-up: a curve already gone needs nothing more
    }
    curves.clear();
}

// Appends copies of sequence[from, to) to `out`; the failure of the first copy that fails (the copies made so
// far stay in `out` for the caller to delete).
QelReturnStatus AppendCopies(const QelList<QelCurve>& sequence, size_t from, size_t to, QelList<QelCurve>& out) {
    for (size_t i = from; i < to; ++i) {
        const QelReturn<QelCurve> copy = sequence[i].Copy();
        if (!copy.Ok()) {
            return copy;
        }
        out.push_back(copy.Value());
    }
    return QelReturnStatus();
}

} // namespace

bool QelCurve::IsValid() const {
    return IsValidOfType(qel::kEntityCurve);
}

QelReturnStatus QelCurve::Delete() const {
    return DeleteGeometry(GetTag());
}

int QelCurve::GetType() const {
    return GuardedOr(0, [&]() -> int {
        const CurveData* data = FindCurve(GetTag());
        if (data == nullptr) {
            return 0;
        }
        return IsTrimmedKind(*data) ? qel::kCurveTrimmed : TypeCode(LocalCurve(*data));
    });
}

bool QelCurve::IsLinear() const {
    return WithCurve(
               *this,
               [](const CurveData& d) -> QelReturn<bool> { return geom::IsLinear(LocalCurve(d), LinearTolerance()); })
        .Value();
}

bool QelCurve::IsArc() const {
    return WithCurve(*this,
                     [](const CurveData& d) -> QelReturn<bool> {
                         const Curve c = LocalCurve(d);
                         return CircleOf(c).has_value() && !IsClosed(c, LinearTolerance());
                     })
        .Value();
}

bool QelCurve::IsCircular() const {
    return WithCurve(*this,
                     [](const CurveData& d) -> QelReturn<bool> {
                         const Curve c = LocalCurve(d);
                         return CircleOf(c).has_value() && IsClosed(c, LinearTolerance());
                     })
        .Value();
}

bool QelCurve::IsClose() const {
    return WithCurve(*this,
                     [](const CurveData& d) -> QelReturn<bool> { return IsClosed(LocalCurve(d), LinearTolerance()); })
        .Value();
}

bool QelCurve::IsPeriodic() const {
    return WithCurve(*this, [](const CurveData& d) -> QelReturn<bool> { return IsFullPeriod(LocalCurve(d)); }).Value();
}

bool QelCurve::IsInfinite() const {
    const CurveData* data = FindCurve(GetTag());
    return data != nullptr && !data->bounded;
}

bool QelCurve::IsDegenerate() const {
    return WithCurve(*this,
                     [](const CurveData& d) -> QelReturn<bool> {
                         return geom::IsDegenerate(LocalCurve(d), LinearTolerance());
                     })
        .Value();
}

bool QelCurve::IsDegenerate(const QelPosition& point) const {
    return WithCurve(*this,
                     [&](const CurveData& d) -> QelReturn<bool> {
                         const gp_Pnt p = ToPnt(point);
                         return geom::IsDegenerate(CallerCurve(d), LinearTolerance(), &p);
                     })
        .Value();
}

bool QelCurve::IsCurveInCurrentFrame() const {
    const CurveData* data = FindCurve(GetTag());
    return data != nullptr && data->frameTag == CurrentFrameTag();
}

QelReturnStatus QelCurve::GetLinearParams(QelPosition& point, QelUnitVector& direction) const {
    return WithCurve(*this, [&](const CurveData& d) {
        gp_Pnt p;
        gp_Dir dir;
        if (!LineParams(CallerCurve(d), LinearTolerance(), p, dir)) {
            return Fail(qel::kErrorBadArgument);
        }
        point = ToPosition(p);
        direction = ToUnitVector(dir);
        return QelReturnStatus();
    });
}

QelReturnStatus QelCurve::GetCircularParams(QelPosition& centre, QelUnitVector& axis, double& radius) const {
    return WithCurve(*this, [&](const CurveData& d) {
        const auto circle = CircleOf(CallerCurve(d));
        if (!circle) {
            return Fail(qel::kErrorBadArgument);
        }
        centre = ToPosition(circle->Location());
        axis = ToUnitVector(circle->Axis().Direction());
        radius = circle->Radius();
        return QelReturnStatus();
    });
}

QelReturnStatus QelCurve::GetEllipticalParams(QelPosition& centre, double& majorRadius, double& minorRadius,
                                              QelUnitVector& majorAxis, QelUnitVector& minorAxis) const {
    return WithCurve(*this, [&](const CurveData& d) {
        const auto ellipse = EllipseOf(CallerCurve(d));
        if (!ellipse) {
            return Fail(qel::kErrorBadArgument);
        }
        centre = ToPosition(ellipse->Location());
        majorRadius = ellipse->MajorRadius();
        minorRadius = ellipse->MinorRadius();
        majorAxis = ToUnitVector(ellipse->XAxis().Direction());
        minorAxis = ToUnitVector(ellipse->YAxis().Direction());
        return QelReturnStatus();
    });
}

QelReturn<QelCurve> QelCurve::GetBasisCurveFromTrimmed() const {
    return WithCurve(*this, [](const CurveData& d) -> QelReturn<QelCurve> {
        if (!IsTrimmedKind(d)) {
            return Fail(qel::kErrorBadArgument);
        }
        const Curve whole = FromOcct(LocalCurve(d).carrier);
        return NewCurve(Transformed(whole, d.placement), d.frameTag);
    });
}

QelReturnStatus QelCurve::GetBCurveParams(QelList<QelPosition>& controlPoints) const {
    QelList<int> header;
    QelList<double> knots;
    QelList<QelBCurvePole> poles;
    controlPoints.clear();
    const QelReturnStatus st = GetBCurveParams(header, knots, poles);
    for (const QelBCurvePole& pole : poles) {
        controlPoints.push_back(pole.position);
    }
    return st;
}

QelReturnStatus QelCurve::GetBCurveParams(QelList<int>& header, QelList<double>& knots,
                                          QelList<QelBCurvePole>& poles) const {
    header.clear();
    knots.clear();
    poles.clear();
    return WithCurve(*this, [&](const CurveData& d) -> QelReturnStatus {
        const Curve c = CallerCurve(d);
        if (!c.bounded) {
            return Fail(qel::kErrorBadArgument);
        }
        Handle(Geom_BSplineCurve) spline = GeomConvert::CurveToBSplineCurve(ToOcct(c));
        if (spline.IsNull()) {
            return Fail(qel::kErrorInternal);
        }
        if (spline->IsPeriodic()) {
            // The conversion may hand back the record's own geometry: change a copy only.
            spline = Handle(Geom_BSplineCurve)::DownCast(spline->Copy());
            spline->SetNotPeriodic();
        }
        const int degree = spline->Degree();
        header = {degree, degree + 1, spline->NbPoles(), spline->IsRational() ? 1 : 0};
        const TColStd_Array1OfReal& flat = spline->KnotSequence();
        knots.assign(flat.begin(), flat.end());
        for (int i = 1; i <= spline->NbPoles(); ++i) {
            poles.push_back({ToPosition(spline->Pole(i)), spline->Weight(i)});
        }
        return QelReturnStatus();
    });
}

QelReturnStatus QelCurve::GetEndPositions(QelPosition& start, QelPosition& end) const {
    double t0, t1;
    return GetStartEndParamsPos(t0, t1, start, end);
}

QelReturnStatus QelCurve::GetStartEndParamsPos(double& startParam, double& endParam, QelPosition& start,
                                               QelPosition& end) const {
    return WithCurve(*this, [&](const CurveData& d) {
        const Curve c = CallerCurve(d);
        if (!c.bounded) {
            return Fail(qel::kErrorBadArgument);
        }
        startParam = c.first;
        endParam = c.last;
        start = ToPosition(StartPoint(c));
        end = ToPosition(EndPoint(c));
        return QelReturnStatus();
    });
}

QelReturn<FRInterval> QelCurve::GetInterval() const {
    return WithCurve(*this, [](const CurveData& d) -> QelReturn<FRInterval> {
        if (!d.bounded) {
            return Fail(qel::kErrorBadArgument);
        }
        return FRInterval(d.first, d.last);
    });
}

QelReturn<FRInterval> QelCurve::GetInterval(const QelPosition& from, const QelPosition& to) const {
    return WithCurve(*this, [&](const CurveData& d) -> QelReturn<FRInterval> {
        const Curve c = CallerCurve(d);
        return FRInterval(Closest(c, ToPnt(from)).param, Closest(c, ToPnt(to)).param);
    });
}

QelReturn<double> QelCurve::GetParam(const QelPosition& position) const {
    return WithCurve(
        *this, [&](const CurveData& d) -> QelReturn<double> { return Closest(CallerCurve(d), ToPnt(position)).param; });
}

QelReturn<QelPosition> QelCurve::EvalAtParam(double t) const {
    return WithCurve(
        *this, [&](const CurveData& d) -> QelReturn<QelPosition> { return ToPosition(Value(CallerCurve(d), t)); });
}

QelReturnStatus QelCurve::Evaluate(double t, int derivatives, QelPosition& point, QelList<QelVector>& vectors) const {
    return WithCurve(*this, [&](const CurveData& d) {
        if (derivatives < 0) {
            return Fail(qel::kErrorBadArgument);
        }
        gp_Pnt p;
        const std::vector<gp_Vec> ds = Derivatives(CallerCurve(d), t, derivatives, p);
        point = ToPosition(p);
        vectors.assign(1, QelVector(p.X(), p.Y(), p.Z()));
        for (const gp_Vec& v : ds) {
            vectors.push_back(ToVector(v));
        }
        return QelReturnStatus();
    });
}

QelReturn<double> QelCurve::GetLength() const {
    return WithCurve(*this, [](const CurveData& d) -> QelReturn<double> {
        if (!d.bounded) {
            return Fail(qel::kErrorBadArgument);
        }
        return Length(LocalCurve(d));
    });
}

QelReturn<double> QelCurve::GetLength(double t0, double t1) const {
    return WithCurve(*this, [&](const CurveData& d) -> QelReturn<double> {
        if (std::isinf(t0) || std::isinf(t1)) {
            return Fail(qel::kErrorBadArgument);
        }
        return Length(LocalCurve(d), t0, t1);
    });
}

QelReturnStatus QelCurve::GetBoundBox(QelBox& box) const {
    return WithCurve(*this, [&](const CurveData& d) {
        const Curve c = CallerCurve(d);
        if (!c.bounded) {
            return Fail(qel::kErrorBadArgument);
        }
        box = ToQelBox(TightBox(c));
        return QelReturnStatus();
    });
}

QelReturnStatus QelCurve::GetPositionsByDivnum(int n, QelList<QelPosition>& positions) const {
    return WithCurve(*this, [&](const CurveData& d) {
        const Curve c = CallerCurve(d);
        if (!c.bounded || n < 1) {
            return Fail(qel::kErrorBadArgument);
        }
        positions.clear();
        for (const gp_Pnt& p : DivisionPoints(c, n)) {
            positions.push_back(ToPosition(p));
        }
        return QelReturnStatus();
    });
}

QelReturnStatus QelCurve::GetClosestPoint(const QelPosition& position, double& distance, QelPosition& nearest,
                                          double& param) const {
    return WithCurve(*this, [&](const CurveData& d) {
        const ClosestPoint closest = Closest(CallerCurve(d), ToPnt(position));
        distance = closest.distance;
        nearest = ToPosition(closest.point);
        param = closest.param;
        return QelReturnStatus();
    });
}

QelReturn<double> QelCurve::GetClosestPoint(const QelPosition& position) const {
    double distance = 0.0;
    double param = 0.0;
    QelPosition nearest;
    const QelReturnStatus status = GetClosestPoint(position, distance, nearest, param);
    return status.Ok() ? QelReturn<double>(distance) : QelReturn<double>(status);
}

QelReturnStatus QelCurve::GetShortestDistance(const QelCurve& other, double& distance, QelPosition& onThis,
                                              QelPosition& onOther) const {
    const CurveData* second = FindCurve(other.GetTag());
    if (second == nullptr) {
        return Fail(qel::kErrorInvalidHandle);
    }
    return WithCurve(*this, [&](const CurveData& d) {
        const CurvePair pair = geom::ShortestDistance(CallerCurve(d), CallerCurve(*second));
        distance = pair.distance;
        onThis = ToPosition(pair.onFirst);
        onOther = ToPosition(pair.onSecond);
        return QelReturnStatus();
    });
}

QelReturn<double> QelCurve::GetShortestDistance(const QelCurve& other) const {
    double distance = 0.0;
    QelPosition a, b;
    const QelReturnStatus status = GetShortestDistance(other, distance, a, b);
    return status.Ok() ? QelReturn<double>(distance) : QelReturn<double>(status);
}

bool QelCurve::IsOnCurve(const QelPosition& position) const {
    double param = 0.0;
    return IsOnCurve(position, param);
}

bool QelCurve::IsOnCurve(const QelPosition& position, double& param) const {
    return WithCurve(*this,
                     [&](const CurveData& d) -> QelReturn<bool> {
                         return IsOn(CallerCurve(d), ToPnt(position), LinearTolerance(), &param);
                     })
        .Value();
}

QelReturn<bool> QelCurve::IsCoincident(const QelCurve& other) const {
    const CurveData* second = FindCurve(other.GetTag());
    if (second == nullptr) {
        return Fail(qel::kErrorInvalidHandle);
    }
    return WithCurve(*this, [&](const CurveData& d) -> QelReturn<bool> {
        return Coincident(ModelCurve(d), ModelCurve(*second), CurrentTolerances());
    });
}

QelReturn<bool> QelCurve::IsOverlapping(const QelCurve& other) const {
    const CurveData* second = FindCurve(other.GetTag());
    if (second == nullptr) {
        return Fail(qel::kErrorInvalidHandle);
    }
    return WithCurve(*this, [&](const CurveData& d) -> QelReturn<bool> {
        const Curve a = ModelCurve(d);
        const Curve b = ModelCurve(*second);
        const auto hits = IntersectCurves(a, b, CurrentTolerances());
        if (!hits) {
            return Fail(qel::kErrorInternal);
        }
        if (hits->type != qel::kIntersectOverlap) {
            return false;
        }
        // The sense of each common piece (of the carriers, for an unbounded one) at its middle.
        QelList<gp_Pnt> middles;
        for (size_t i = 0; i + 1 < hits->points.size(); i += 2) {
            const double t0 = Closest(a, hits->points[i]).param;
            const double t1 = Closest(a, hits->points[i + 1]).param;
            middles.push_back(Value(a, 0.5 * (t0 + t1)));
        }
        if (middles.empty()) {
            middles.push_back(Value(a, 0.0));
        }
        return std::any_of(middles.begin(), middles.end(), [&](const gp_Pnt& m) {
            return Tangent(a, Closest(a, m).param).Dot(Tangent(b, Closest(b, m).param)) > 0.0;
        });
    });
}

QelReturn<int> QelCurve::GetContinuity(const QelCurve& next) const {
    const CurveData* second = FindCurve(next.GetTag());
    if (second == nullptr) {
        return Fail(qel::kErrorInvalidHandle);
    }
    return WithCurve(*this, [&](const CurveData& d) -> QelReturn<int> {
        return Continuity(ModelCurve(d), ModelCurve(*second), CurrentTolerances());
    });
}

QelReturn<QelCurve> QelCurve::Copy() const {
    return WithCurve(*this, [](const CurveData& d) { return NewCurve(ModelCurve(d), d.frameTag, IsTrimmedKind(d)); });
}

QelReturn<QelCurve> QelCurve::Reverse() const {
    return WithCurve(
        *this, [](const CurveData& d) { return NewCurve(Reversed(ModelCurve(d)), d.frameTag, IsTrimmedKind(d)); });
}

QelReturn<QelCurve> QelCurve::Translate(const QelVector& v) const {
    return WithCurve(*this, [&](const CurveData& d) {
        gp_Trsf move;
        move.SetTranslation(ToVec(v));
        return MovedCopy(d, move);
    });
}

QelReturn<QelCurve> QelCurve::Rotate(double angle, const QelPosition& axisPoint, const QelVector& axis) const {
    return WithCurve(*this, [&](const CurveData& d) -> QelReturn<QelCurve> {
        if (ToVec(axis).Magnitude() <= gp::Resolution()) {
            return Fail(qel::kErrorBadArgument);
        }
        gp_Trsf move;
        move.SetRotation(gp_Ax1(ToPnt(axisPoint), gp_Dir(ToVec(axis))), angle);
        return MovedCopy(d, move);
    });
}

QelReturn<QelCurve> QelCurve::ScaleCurve(const QelVector& direction, double factor) const {
    return WithCurve(*this, [&](const CurveData& d) -> QelReturn<QelCurve> {
        const gp_Vec dir = ToVec(direction);
        if (dir.Magnitude() <= gp::Resolution() || std::abs(factor) <= gp::Resolution()) {
            return Fail(qel::kErrorBadArgument);
        }
        const gp_XYZ n = gp_Dir(dir).XYZ();
        // p -> p + (factor - 1) (p . n) n, in caller coordinates.
        const auto scaled = [&](const gp_Pnt& p) { return gp_Pnt(p.XYZ() + n * ((factor - 1.0) * p.XYZ().Dot(n))); };
        const Curve c = CallerCurve(d);
        Curve result;
        if (auto line = Handle(Geom_Line)::DownCast(c.carrier)) {
            const gp_Pnt a = scaled(line->Value(c.bounded ? c.first : 0.0));
            const gp_Pnt b = scaled(line->Value(c.bounded ? c.last : 1.0));
            if (a.Distance(b) <= gp::Resolution()) {
                return Fail(qel::kErrorBadArgument);
            }
            Handle(Geom_Line) image = new Geom_Line(a, gp_Dir(gp_Vec(a, b)));
            result = c.bounded ? Bounded(image, 0.0, a.Distance(b)) : FromOcct(image);
        } else {
            if (!c.bounded) {
                return Fail(qel::kErrorBadArgument);
            }
            Handle(Geom_BSplineCurve) spline =
                GeomConvert::CurveToBSplineCurve(new Geom_TrimmedCurve(c.carrier, c.first, c.last));
            for (int i = 1; i <= spline->NbPoles(); ++i) {
                spline->SetPole(i, scaled(spline->Pole(i)));
            }
            result = Bounded(spline, spline->FirstParameter(), spline->LastParameter());
        }
        const int tag = RegisterCallerCurve(result);
        if (tag == 0) {
            return Fail(qel::kErrorNoModeller);
        }
        return QelCurve(tag);
    });
}

QelReturn<QelCurve> QelCurve::Extend(const QelPosition& to, bool atEnd) const {
    return WithCurve(*this, [&](const CurveData& d) -> QelReturn<QelCurve> {
        const Curve c = CallerCurve(d);
        if (!c.bounded) {
            return Fail(qel::kErrorBadArgument);
        }
        const gp_Pnt target = ToPnt(to);
        const double tol = LinearTolerance();
        Curve result;
        if (c.carrier->IsKind(STANDARD_TYPE(Geom_Line)) || c.carrier->IsKind(STANDARD_TYPE(Geom_Circle))) {
            GeomAPI_ProjectPointOnCurve onCarrier(target, c.carrier);
            if (onCarrier.NbPoints() == 0 || onCarrier.LowerDistance() > tol) {
                return Fail(qel::kErrorBadArgument);
            }
            double t = onCarrier.LowerDistanceParameter();
            if (c.carrier->IsPeriodic()) {
                // The arc grows the way asked: past its end, or back before its start.
                const double period = c.carrier->Period();
                t = atEnd ? c.last + std::fmod(std::fmod(t - c.last, period) + period, period)
                          : c.first - std::fmod(std::fmod(c.first - t, period) + period, period);
            }
            result = atEnd ? Bounded(c.carrier, c.first, std::max(t, c.last))
                           : Bounded(c.carrier, std::min(t, c.first), c.last);
        } else {
            Handle(Geom_BoundedCurve) spline =
                GeomConvert::CurveToBSplineCurve(new Geom_TrimmedCurve(c.carrier, c.first, c.last));
            GeomLib::ExtendCurveToPoint(spline, target, 1, atEnd);
            result = Bounded(spline, spline->FirstParameter(), spline->LastParameter());
        }
        const int tag = RegisterCallerCurve(result);
        if (tag == 0) {
            return Fail(qel::kErrorNoModeller);
        }
        return QelCurve(tag);
    });
}

QelReturn<QelCurve> QelCurve::Transform(const QelTransf& transform) const {
    return WithCurve(*this, [&](const CurveData& d) { return MovedCopy(d, ToTrsf(transform)); });
}

QelReturn<QelCurve> QelCurve::GetCurveInCurrentFrame() const {
    return WithCurve(*this,
                     [](const CurveData& d) { return NewCurve(ModelCurve(d), CurrentFrameTag(), IsTrimmedKind(d)); });
}

QelReturn<QelCurve> QelCurve::TransformToCurrentFrame() const {
    return WithCurve(*this, [](const CurveData& d) {
        const int frame = CurrentFrameTag();
        return NewCurve(Transformed(LocalCurve(d), FrameToModel(frame)), frame, IsTrimmedKind(d));
    });
}

QelReturn<QelCurve> QelCurve::GetTrimmedCurve(double t0, double t1) const {
    return WithCurve(*this, [&](const CurveData& d) -> QelReturn<QelCurve> {
        const Curve model = ModelCurve(d);
        if (std::isinf(t0) || std::isinf(t1)) {
            return Fail(qel::kErrorBadArgument);
        }
        const Curve piece = Trimmed(model, t0, t1);
        if (Length(piece) <= LinearTolerance()) {
            return Fail(qel::kErrorBadArgument);
        }
        return NewCurve(piece, d.frameTag, true);
    });
}

QelReturn<QelCurve> QelCurve::GetTrimmedCurve(const QelPosition& from, const QelPosition& to) const {
    const QelReturn<FRInterval> range = GetInterval(from, to);
    if (!range.Ok()) {
        return QelReturnStatus(range);
    }
    return GetTrimmedCurve(range.Value().low, range.Value().high);
}

QelReturnStatus QelCurve::Divide(double count, QelList<QelCurve>& pieces) const {
    return WithCurve(*this, [&](const CurveData& d) {
        const long n = std::lround(count);
        if (!d.bounded || n < 1 || n > 1000000) {
            return Fail(qel::kErrorBadArgument);
        }
        pieces.clear();
        for (const Curve& piece : DivideEqual(ModelCurve(d), static_cast<int>(n))) {
            const QelReturn<QelCurve> made = NewCurve(piece, d.frameTag, IsTrimmedKind(d));
            if (!made.Ok()) {
                DeleteAll(pieces);
                return QelReturnStatus(made);
            }
            pieces.push_back(made.Value());
        }
        return QelReturnStatus();
    });
}

QelReturnStatus QelCurve::Divide(double t, QelCurve& before, QelCurve& after) const {
    return WithCurve(*this, [&](const CurveData& d) {
        const auto pieces = SplitAt(ModelCurve(d), t, LinearTolerance());
        if (!pieces) {
            return Fail(qel::kErrorBadArgument);
        }
        const QelReturn<QelCurve> first = NewCurve(pieces->first, d.frameTag, IsTrimmedKind(d));
        const QelReturn<QelCurve> second = NewCurve(pieces->second, d.frameTag, IsTrimmedKind(d));
        if (!first.Ok() || !second.Ok()) {
            (void)first.Value().Delete(); // clean-up of the half that was made, if any
            (void)second.Value().Delete();
            return Fail(qel::kErrorNoModeller);
        }
        before = first.Value();
        after = second.Value();
        return QelReturnStatus();
    });
}

QelReturn<QelCurve> QelCurve::ProjectOnPlane(const QelPlane& plane) const {
    return WithCurve(*this, [&](const CurveData& d) -> QelReturn<QelCurve> {
        const gp_Trsf toModel = qel::internal::CallerToModel();
        const gp_Pln modelPlane(ToPnt(plane.getRootPoint()).Transformed(toModel),
                                gp_Dir(ToVec(plane.getNormal()).Transformed(toModel)));
        const Curve projected = geom::ProjectOnPlane(ModelCurve(d), modelPlane);
        if (projected.IsNull() || (projected.bounded && Length(projected) <= LinearTolerance())) {
            return Fail(qel::kErrorBadArgument);
        }
        return NewCurve(projected, d.frameTag);
    });
}

QelReturnStatus QelCurve::QelCurveSeqCopy(const QelList<QelCurve>& sequence, QelList<QelCurve>& copy) {
    QelList<QelCurve> made;
    if (const QelReturnStatus copied = AppendCopies(sequence, 0, sequence.size(), made); !copied.Ok()) {
        DeleteAll(made);
        return copied;
    }
    copy = std::move(made);
    return QelReturnStatus();
}

QelReturnStatus QelCurve::QelCurveSeqReverse(QelList<QelCurve>& sequence) {
    std::vector<CurveData*> records;
    if (const QelReturnStatus free = FreeCurveRecords(sequence, records); !free.Ok()) {
        return free;
    }
    return Guarded([&] {
        for (CurveData* data : records) {
            ReplaceModelCurve(*data, Reversed(ModelCurve(*data)), IsTrimmedKind(*data));
        }
        std::reverse(sequence.begin(), sequence.end());
        return QelReturnStatus();
    });
}

QelReturnStatus QelCurve::QelCurveSeqDivide(const QelList<QelCurve>& sequence, int index, double t,
                                            QelList<QelCurve>& before, QelList<QelCurve>& after) {
    if (index < 0 || static_cast<size_t>(index) >= sequence.size()) {
        return Fail(qel::kErrorBadArgument);
    }
    const QelCurve& cut = sequence[static_cast<size_t>(index)];
    const size_t i = static_cast<size_t>(index);
    QelList<QelCurve> first, second;
    QelCurve a, b;
    const QelReturnStatus split = cut.Divide(t, a, b);
    QelReturnStatus copied;
    if (split.Ok()) {
        copied = AppendCopies(sequence, 0, i, first);
        first.push_back(a);
        second.push_back(b);
        if (copied.Ok()) {
            copied = AppendCopies(sequence, i + 1, sequence.size(), second);
        }
    } else if (split.GetQelErrorCode() == qel::kErrorBadArgument) {
        // A cut at an end of the curve falls between two curves of the sequence.
        const QelReturn<FRInterval> range = cut.GetInterval();
        if (!range.Ok()) {
            return QelReturnStatus(range);
        }
        const QelReturn<double> toStart = cut.GetLength(range.Value().low, t);
        if (!toStart.Ok()) {
            return QelReturnStatus(toStart);
        }
        const size_t boundary = toStart.Value() <= LinearTolerance() ? i : i + 1;
        copied = AppendCopies(sequence, 0, boundary, first);
        if (copied.Ok()) {
            copied = AppendCopies(sequence, boundary, sequence.size(), second);
        }
    } else {
        return split;
    }
    if (!copied.Ok()) {
        DeleteAll(first);
        DeleteAll(second);
        return copied;
    }
    before = std::move(first);
    after = std::move(second);
    return QelReturnStatus();
}

QelReturn<QelCurve> QelCurve::QelCurveSeqConvertToCv(const QelList<QelCurve>& sequence) {
    std::vector<Curve> curves;
    int frameTag = 0;
    for (const QelCurve& c : sequence) {
        const CurveData* data = FindCurve(c.GetTag());
        if (data == nullptr) {
            return Fail(qel::kErrorInvalidHandle);
        }
        if (curves.empty()) {
            frameTag = data->frameTag;
        }
        curves.push_back(ModelCurve(*data));
    }
    if (curves.empty()) {
        return Fail(qel::kErrorBadArgument);
    }
    return Guarded([&]() -> QelReturn<QelCurve> {
        const Curve joined = Join(curves, LinearTolerance());
        if (joined.IsNull()) {
            return Fail(qel::kErrorBadArgument);
        }
        return NewCurve(joined, frameTag);
    });
}

QelReturn<QelCurve> QelCurve::GetBCurve(const FRInterval& interval) const {
    return qel::GetBCurve(*this, interval);
}

QelReturn<QelBody> QelCurve::CreateWireBody(const FRInterval& interval) const {
    return qel::CreateWireBody(*this, interval);
}
