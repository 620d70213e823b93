#include "nox/common/geometry/ZjxCylindricalBendFace.h"

#include "nox/common/geometry/NoxclPredicates.h"
#include "nox/common/geometry/ZjxCurveClassify.h"
#include "nox/common/geometry/ZjxFaceClassify.h"
#include "nox/common/model/ZjxAttributeUtil.h"
#include "nox/common/runtime/CNoxScopeGuards.h"
#include "platform/qel/QelCurve.h"
#include "platform/qel/QelIntersect.h"
#include "platform/qel/QelResolution.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The rulings must be straight and the sections circular within this distance, and the sections must share
// their radius and axis within it (plus the resolution).
constexpr double kBendFaceCurveTolerance = 1e-6;
// Sections sampled across the face.
constexpr int kBendFaceSections = 5;
// A ruling longer than this (or unbounded) is cut to the face first.
constexpr double kLongRulingLength = 1000.0;
// Iso-parameter curves sampled per family by the ruled-surface test (the wrapper gives no control-point counts).
constexpr int kRuledSampleIntervals = 4;
// The straightness of a ruling of a free-form surface, relative to its chord (0: a thousandth of it).
constexpr double kRuledChordTolerance = 0.0;

// Deletes a curve the routine made, whatever the answer.
class OwnedCurve {
public:
    OwnedCurve() = default;
    explicit OwnedCurve(const QelCurve& curve) : curve_(curve) {}
    ~OwnedCurve() { Release(); }
    OwnedCurve(const OwnedCurve&) = delete;
    OwnedCurve& operator=(const OwnedCurve&) = delete;
    void Reset(const QelCurve& curve) {
        Release();
        curve_ = curve;
    }
    const QelCurve& Get() const { return curve_; }

private:
    void Release() {
        if (curve_.IsValid())
            (void)curve_.Delete(); // our own temporary curve
    }
    QelCurve curve_;
};

// The ruling cut to the face when it is unbounded or very long; the cut replaces it.
void CutRulingToFace(const QelFace& face, OwnedCurve& ruling) {
    const QelCurve& curve = ruling.Get();
    if (!curve.IsInfinite()) {
        double t0 = 0.0;
        double t1 = 0.0;
        QelPosition start;
        QelPosition end;
        if (!curve.GetStartEndParamsPos(t0, t1, start, end).Ok())
            return;
        const QelReturn<double> length = curve.GetLength(t0, t1);
        if (!length.Ok() || *length <= kLongRulingLength + FR_KERN_RESABS)
            return;
    }
    QelList<QelPosition> points;
    const QelReturn<int> kind = QelIntersect::FaceCurveIntersection(face, curve, points);
    if (!kind.Ok() || *kind != qel::kIntersectTouch || points.size() != 2)
        return;
    const QelReturn<QelCurve> trimmed = curve.GetTrimmedCurve(points[0], points[1]);
    if (trimmed.Ok() && trimmed->IsValid())
        ruling.Reset(*trimmed);
}

int WriteCylinder(const QelFace& face, const QelPosition& point, double radius, const QelUnitVector& axis,
                  const QelUnitVector& reference) {
    return zjx_SetAttCylindricalParam(face, point, radius, axis, reference) == 0 ? 0 : -1;
}

} // namespace

int zjx_AnalyzeCylidricalFaceForBend(const QelFace& face, bool& isBendFace) {
    isBendFace = false;
    if (!face.IsValid())
        return -1;
    const QelReturn<QelSurface> surface = face.GetSurface();
    if (!surface.Ok() || !surface->IsValid())
        return -1;
    const int kind = surface->GetType();
    if (kind == qel::kSurfaceCylinder) {
        isBendFace = true;
        return 0;
    }
    if (kind == qel::kSurfacePlane || kind == qel::kSurfaceCone)
        return 0;
    if (surface->IsCylindrical()) {
        isBendFace = true;
        QelPosition point;
        double radius = 0.0;
        QelUnitVector axis;
        QelUnitVector reference;
        if (!surface->GetCylindricalParams(point, radius, axis, reference).Ok())
            return -1;
        return WriteCylinder(face, point, radius, axis, reference);
    }

    int direction = 0;
    bool ruled = false;
    if (zjx_surf_rule(face, direction, ruled) == -1)
        return -1;
    if (!ruled && !zjx_IsRuledBSurf(*surface))
        return 0;

    FRParBox box;
    if (!face.GetUVBounds(box).Ok())
        return -1;
    std::vector<stNoxArc> arcs;
    for (int i = 0; i < kBendFaceSections; ++i) {
        const double u = box.u.low + box.u.Length() / 2.0;
        const double v = box.v.low + i * box.v.Length() / kBendFaceSections;
        const QelReturn<QelPosition> sample = surface->EvalAtUVParam(u, v);
        if (!sample.Ok())
            return -1;
        double su = 0.0;
        double sv = 0.0;
        (void)surface->GetParam(*sample, su, sv); // the parameters of the nearest point are given on any answer
        QelCurve constantV;
        QelCurve constantU;
        (void)surface->GetIsoParamCurves(su, sv, constantV, constantU); // a missing curve is tested below
        OwnedCurve ruling(direction == 0 ? constantV : constantU);
        const OwnedCurve section(direction == 0 ? constantU : constantV);
        if (!ruling.Get().IsValid() || !section.Get().IsValid())
            return 0;
        CutRulingToFace(face, ruling);
        stNoxArc arc;
        if (!zjx_curveIsLine_check(ruling.Get(), kBendFaceCurveTolerance) ||
            !zjx_curveIsCircular_check(section.Get(), kBendFaceCurveTolerance, arc))
            return 0;
        arcs.push_back(arc);
    }

    const stNoxArc& first = arcs.front();
    const QelReturn<QelUnitVector> axis = first.normal.Normalize();
    if (!axis.Ok())
        return 0;
    const stNoxLine axisLine{*axis, first.centre};
    const double allowance = FR_KERN_RESABS + kBendFaceCurveTolerance;
    for (std::size_t i = 1; i < arcs.size(); ++i) {
        if (std::abs(arcs[i].radius - first.radius) > allowance || NoxclDistLine(arcs[i].centre, axisLine) > allowance)
            return 0;
    }
    isBendFace = true;
    const QelReturn<QelUnitVector> reference = (first.start - first.centre).Normalize();
    return WriteCylinder(face, first.centre, first.radius, *axis, reference.Ok() ? *reference : QelUnitVector());
}

int zjx_surf_rule(const QelFace& face, int& direction, bool& ruled) {
    ruled = false;
    if (!face.IsValid())
        return 0;
    const QelReturn<QelSurface> surface = face.GetSurface();
    if (!surface.Ok() || surface->IsPlanar())
        return 0;
    int isRuled = 0;
    if (zjx_utl_ruled(face, isRuled, direction) != 0)
        return -1;
    ruled = isRuled == 1;
    return 0;
}

int zjx_utl_ruled(const QelFace& face, int& ruled, int& direction) {
    const QelReturn<QelSurface> surface = face.GetSurfaceInCurrentFrame();
    if (!surface.Ok() || !surface->IsValid())
        return -1;
    const CNoxSetSurface dropSurface(*surface);
    FRParBox box;
    if (!face.GetUVBounds(box).Ok())
        return -1;

    bool straight[2] = {true, true};
    double deviation[2] = {0.0, 0.0};
    for (int k = 0; k < 2; ++k) {
        const FRInterval& across = k == 0 ? box.v : box.u;
        const double step = std::abs(across.Length()) / kRuledSampleIntervals;
        for (int j = 0; j <= kRuledSampleIntervals; ++j) {
            const double t = across.low + j * step;
            const QelReturn<QelPosition> a =
                k == 0 ? surface->EvalAtUVParam(box.u.low, t) : surface->EvalAtUVParam(t, box.v.low);
            const QelReturn<QelPosition> b =
                k == 0 ? surface->EvalAtUVParam(box.u.high, t) : surface->EvalAtUVParam(t, box.v.high);
            if (!a.Ok() || !b.Ok())
                continue;
            double u = 0.0;
            double v = 0.0;
            if (!surface->GetParam(*a, u, v).Ok())
                continue;
            QelCurve constantV;
            QelCurve constantU;
            const QelReturnStatus iso = surface->GetIsoParamCurves(u, v, constantV, constantU);
            const OwnedCurve other(k == 0 ? constantU : constantV);
            OwnedCurve curve(k == 0 ? constantV : constantU);
            if (!iso.Ok() && !(iso.GetQelErrorCode() == qel::kErrorIsoCurvePartial && curve.Get().IsValid()))
                continue;
            if (curve.Get().IsValid() && !curve.Get().IsInfinite()) {
                const QelReturn<QelCurve> trimmed = curve.Get().GetTrimmedCurve(*a, *b);
                if (trimmed.Ok() && trimmed->IsValid())
                    curve.Reset(*trimmed);
            }
            double sampleDeviation = 0.0;
            if (zjx_utl_cvline(face, curve.Get(), sampleDeviation) != 1)
                straight[k] = false;
            deviation[k] = std::max(deviation[k], sampleDeviation);
        }
    }
    const int straighter = deviation[1] > deviation[0] ? 0 : 1;
    if (straight[0] && straight[1]) {
        ruled = 1;
        direction = straighter;
    } else if (straight[0] || straight[1]) {
        ruled = 1;
        direction = straight[0] ? 0 : 1;
    } else {
        direction = straighter;
    }
    return 0;
}

bool zjx_IsRuledBSurf(const QelSurface& surface) {
    if (!surface.IsValid() || surface.GetType() != qel::kSurfaceFreeForm)
        return false;
    FRParBox box;
    if (!surface.GetUVBounds(box).Ok())
        return false;
    for (int family = 0; family < 2; ++family) {
        bool allStraight = true;
        for (int j = 0; j <= kRuledSampleIntervals && allStraight; ++j) {
            const double u = box.u.low + j * box.u.Length() / kRuledSampleIntervals;
            const double v = box.v.low + j * box.v.Length() / kRuledSampleIntervals;
            QelCurve constantV;
            QelCurve constantU;
            (void)surface.GetIsoParamCurves(u, v, constantV, constantU); // a missing curve counts as not straight
            const OwnedCurve dropV(constantV);
            const OwnedCurve dropU(constantU);
            const QelCurve& curve = family == 0 ? constantV : constantU;
            const QelReturn<QelPosition> from =
                family == 0 ? surface.EvalAtUVParam(box.u.low, v) : surface.EvalAtUVParam(u, box.v.low);
            const QelReturn<QelPosition> to =
                family == 0 ? surface.EvalAtUVParam(box.u.high, v) : surface.EvalAtUVParam(u, box.v.high);
            if (!curve.IsValid() || !from.Ok() || !to.Ok()) {
                allStraight = false;
                break;
            }
            const QelReturn<QelCurve> piece = curve.GetTrimmedCurve(*from, *to);
            const OwnedCurve dropPiece(piece.Ok() ? *piece : QelCurve());
            allStraight = piece.Ok() && zjx_curveIsLine_check(*piece, kRuledChordTolerance);
        }
        if (allStraight)
            return true;
    }
    return false;
}
