#include "nox/common/geometry/ZjxCylindricalBendFace.h"

#include "nox/common/geometry/NoxclPredicates.h"
#include "nox/common/geometry/ZjxCurveClassify.h"
#include "nox/common/geometry/ZjxFaceClassify.h"
#include "nox/common/model/ZjxAttributeUtil.h"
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
    if (!ruled && !surface->IsRuledBSurf())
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
