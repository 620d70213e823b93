// Thickness and offset tests of the front/back analysis: do two values differ by the sheet thickness, are two
// faces the two sides of the sheet, is an edge the sharp inner edge of a bend.
#include "nox/shape_analysis/passes/CNox_AnalyzeFrontBack.h"

#include "nox/common/geometry/ZjxCylindricalBendFace.h"
#include "nox/common/model/ZjxAttributeUtil.h"
#include "nox/common/param/CNox_ShapeStudyData.h"
#include "nox/common/runtime/CNoxScopeGuards.h"
#include "nox/shape_analysis/bends/CNox_CalocLoop.h"
#include "nox/shape_analysis/passes/internal/FrontBackGeometry.h"
#include "platform/qel/QelModeler.h"
#include "platform/qel/QelResolution.h"
#include "platform/qel/QelSurface.h"

#include <cmath>

using namespace nox::frontback;

double CNox_AnalyzeFrontBack::GetThicknessPermit() {
    return kThicknessPermit;
}

double CNox_AnalyzeFrontBack::GetDistanceTolerance() {
    return kDistanceTolerance;
}

double CNox_AnalyzeFrontBack::GetThicknessGap(double a, double b) const {
    return Thickness() - std::fabs(a - b);
}

double CNox_AnalyzeFrontBack::GetThicknessGapRatio(double a, double b) const {
    return std::fabs(GetThicknessGap(a, b) / Thickness());
}

bool CNox_AnalyzeFrontBack::IsCheckingBendPermit(double& permit) const {
    const CNox_ShapeStudyData* data = StudyData();
    if (data == nullptr || !data->IsCheckingBendPermit()) {
        return false;
    }
    permit = data->GetCheckBendPermitValue();
    return true;
}

bool CNox_AnalyzeFrontBack::IsThicknessApart(double a, double b) const {
    double permit = kThicknessPermit;
    double deviation = 0.0;
    if (IsCheckingBendPermit(permit)) {
        deviation = GetThicknessGapRatio(a, b);
    } else {
        permit = kThicknessPermit;
        deviation = std::fabs(GetThicknessGap(a, b));
    }
    return deviation <= permit + ResolutionAt(kWiden1000);
}

bool CNox_AnalyzeFrontBack::IsWithinThicknessPermit(double deviation) const {
    double permit = kThicknessPermit;
    if (IsCheckingBendPermit(permit)) {
        deviation /= Thickness();
    } else {
        permit = kThicknessPermit;
    }
    return deviation <= permit + ResolutionAt(kWiden1000);
}

bool CNox_AnalyzeFrontBack::IsTinyEdge(const QelEdge& edge) const {
    const QelReturn<double> length = edge.GetLength();
    const double value = length.Ok() ? length.Value() : 0.0;
    return std::fabs(value) <= ResolutionAt(kWiden10000);
}

bool CNox_AnalyzeFrontBack::IsEdgeSideParallel(const QelFace& fa, const QelEdge& ea, const QelFace& fb,
                                               const QelEdge& eb) const {
    const CNox_CalocLoop measure;
    QelUnitVector va;
    QelUnitVector vb;
    (void)measure.GetInFaceDirection(fa, ea, va); // a measurement that fails leaves a zero vector
    (void)measure.GetInFaceDirection(fb, eb, vb);
    const QelUnitVector along = DirectionTo(ea, EndOf(ea));
    const QelReturn<QelUnitVector> normal = fa.GetNormal(MidOf(ea));
    if (!normal.Ok()) {
        return false;
    }
    const QelVector reference = normal.Value().Cross(along);
    const double angle = va.Angle(vb, reference);
    const double eps = ResolutionAt(kWiden1000);
    return std::fabs(angle - qel::kPi) <= eps || std::fabs(angle) <= eps;
}

bool CNox_AnalyzeFrontBack::IsEdgeAtThicknessFromFace(const QelEdge& edge, const QelFace& face) const {
    const QelPosition start = StartOf(edge);
    const QelPosition end = EndOf(edge);
    const QelReturn<QelPosition> centre = face.GetCenter();
    if (centre.Ok()) {
        const QelReturn<QelCurve> line = QelModeler::Instance()->CreateLine(start, end);
        if (line.Ok()) {
            const CNoxSetCurve lineGone(line.Value());
            double distance = 0.0;
            QelPosition foot;
            double param = 0.0;
            if (line.Value().GetClosestPoint(centre.Value(), distance, foot, param).Ok() && edge.IsOnEdge(foot)) {
                return true;
            }
        }
    }
    const double t = Thickness();
    for (const QelPosition& point : {start, end}) {
        QelPosition nearest;
        double d = 0.0;
        if (!face.GetClosestPointOn(point, nearest, d).Ok()) {
            d = 0.0;
        }
        if (Compare3(std::fabs(d - t), kDistanceTolerance, ResolutionAt(kWiden100)) > 0) {
            return false;
        }
    }
    return true;
}

bool CNox_AnalyzeFrontBack::IsSharpBendEdge(const QelEdge& edge, const QelFace& face) const {
    const CNoxMcMode modelCoordinates(true);
    const QelReturn<QelSurface> surface = face.GetSurface();
    if (!surface.Ok() || !surface.Value().IsCylindrical()) {
        return false;
    }
    QelPosition axisPoint;
    double radius = 0.0;
    QelUnitVector axis;
    QelUnitVector reference;
    if (!surface.Value().GetCylindricalParams(axisPoint, radius, axis, reference).Ok() ||
        !IsThicknessApart(radius, 0.0)) {
        return false;
    }
    if (edge.GetType() != qel::kCurveLine) {
        const QelReturn<QelCurve> curve = edge.GetCurve();
        const CNoxSetTolerance relaxed(kWiden1000);
        const CNoxSetAngleTolerance relaxedAngle(kWiden1000);
        if (!curve.Ok() || !curve.Value().IsLinear()) {
            return false;
        }
    }
    const QelUnitVector along = DirectionTo(edge, EndOf(edge));
    {
        const CNoxSetTolerance relaxed(kWiden1000);
        if (along.IsParallel(axis) == 0) {
            return false;
        }
    }
    return IsEdgeAtThicknessFromFace(edge, face);
}

namespace {

// The face's type, a free-form face that is a bend face counted as a cylinder.
int PairTypeOf(const QelFace& face) {
    const int type = face.GetType();
    if (type == qel::kSurfaceCylinder) {
        return type;
    }
    bool isBend = false;
    (void)zjx_AnalyzeCylidricalFaceForBend(face, isBend); // only the flag is read; it stays false on failure
    return isBend ? qel::kSurfaceCylinder : type;
}

// The start of the face's first external edge, else of its first edge.
bool FirstEdgeStart(const QelFace& face, QelPosition& start) {
    QelList<QelEdge> edges;
    if (!face.GetAllExternalEdges(edges).Ok() || edges.empty() || !edges.front().IsValid()) {
        edges.clear();
        if (!face.GetAllEdges(edges).Ok() || edges.empty() || !edges.front().IsValid()) {
            return false;
        }
    }
    start = StartOf(edges.front());
    return true;
}

double DistanceToSurface(const QelPosition& point, const QelFace& face) {
    const QelReturn<QelSurface> surface = face.GetSurfaceInCurrentFrame();
    if (!surface.Ok()) {
        return 0.0;
    }
    const CNoxSetSurface gone(surface.Value());
    const QelReturn<double> distance = surface.Value().GetClosestPoint(point);
    return distance.Ok() ? distance.Value() : 0.0;
}

// The centre of one face projected onto the other's surface lies in the other's box.
bool CentreProjectsIntoBox(const QelFace& from, const QelFace& onto) {
    const QelReturn<QelPosition> centre = from.GetCenter();
    const QelReturn<QelSurface> surface = onto.GetSurface();
    QelBox box;
    if (!centre.Ok() || !surface.Ok() || !onto.GetBox(box).Ok()) {
        return false;
    }
    double distance = 0.0;
    QelPosition projected;
    double u = 0.0;
    double v = 0.0;
    if (!surface.Value().GetClosestPoint(centre.Value(), distance, projected, u, v).Ok()) {
        return false;
    }
    const CNoxSetTolerance relaxed(kWiden1000);
    return box.IsInsidePoint(projected);
}

// Axis point, radius and axis of a cylinder face, or of a bend face through its stored cylinder parameters.
bool CylinderParamsOf(const QelFace& face, QelPosition& axisPoint, double& radius, QelUnitVector& axis) {
    if (face.IsCylinder()) {
        return CylinderOf(face, axisPoint, radius, axis);
    }
    QelUnitVector reference;
    return zjx_IsAttrSetCylindricalParam(face) &&
           zjx_GetAttCylindricalParam(face, axisPoint, radius, axis, reference) == 0;
}

} // namespace

bool CNox_AnalyzeFrontBack::IsOffsetFacePair(const QelFace& f1, const QelFace& f2) const {
    const int type1 = PairTypeOf(f1);
    if (type1 != PairTypeOf(f2)) {
        return false;
    }
    if (!f1.IsPlanar() && FaceSense(f1) == FaceSense(f2)) {
        return false;
    }
    QelPosition p0;
    if (!FirstEdgeStart(f1, p0)) {
        return false;
    }
    const double t = Thickness();
    const double eps0 = FR_KERN_RESABS;
    if (f1.IsPlanar()) {
        const QelReturn<QelUnitVector> n1 = f1.GetPlanarNormal();
        const QelReturn<QelUnitVector> n2 = f2.GetPlanarNormal();
        {
            const CNoxSetTolerance relaxed(kWiden1000);
            if (!n1.Ok() || !n2.Ok() || n1.Value().IsParallel(n2.Value()) == 0) {
                return false;
            }
        }
        const double distance = DistanceToSurface(p0, f2);
        if (std::fabs(distance - t) > kPlanarPairDistanceFactor * kDistanceTolerance + eps0) {
            return false;
        }
        return CentreProjectsIntoBox(f2, f1) || CentreProjectsIntoBox(f1, f2);
    }
    if (f1.IsCylinder() || type1 == qel::kSurfaceCylinder) {
        QelPosition point1;
        QelPosition point2;
        double r1 = 0.0;
        double r2 = 0.0;
        QelUnitVector axis1;
        QelUnitVector axis2;
        if (!CylinderParamsOf(f1, point1, r1, axis1) || !CylinderParamsOf(f2, point2, r2, axis2) ||
            !IsThicknessApart(r1, r2)) {
            return false;
        }
        {
            const CNoxSetTolerance relaxed(kWiden100);
            if (axis1.IsParallel(axis2) == 0) {
                return false;
            }
        }
        return IsWithinThicknessPermit(std::fabs(DistanceToSurface(p0, f2) - t));
    }
    if (f1.IsCone()) {
        const QelReturn<QelSurface> s1 = f1.GetSurface();
        const QelReturn<QelSurface> s2 = f2.GetSurface();
        if (!s1.Ok() || !s2.Ok() || s1.Value().GetType() != qel::kSurfaceCone ||
            s2.Value().GetType() != qel::kSurfaceCone) {
            return false;
        }
        QelPosition apex1, apex2, point1, point2;
        double half1 = 0.0, half2 = 0.0, angle1 = 0.0, angle2 = 0.0;
        QelUnitVector axis1, axis2, reference1, reference2;
        if (!s1.Value().GetConicalParams(apex1, point1, half1, angle1, axis1, reference1).Ok() ||
            !s2.Value().GetConicalParams(apex2, point2, half2, angle2, axis2, reference2).Ok()) {
            return false;
        }
        {
            const CNoxSetTolerance relaxed(kWiden100);
            if (axis1.IsParallel(axis2) == 0) {
                return false;
            }
        }
        if (std::fabs(half1 - half2) > ResolutionAt(kWiden1000)) {
            return false;
        }
        return std::fabs(DistanceToSurface(p0, f2) - t) <= kDistanceTolerance + eps0;
    }
    if (type1 == qel::kSurfaceSphere) {
        const QelReturn<QelSurface> s1 = f1.GetSurface();
        const QelReturn<QelSurface> s2 = f2.GetSurface();
        QelPosition c1, c2;
        double r1 = 0.0, r2 = 0.0;
        if (!s1.Ok() || !s2.Ok() || !s1.Value().GetSphericalParams(c1, r1).Ok() ||
            !s2.Value().GetSphericalParams(c2, r2).Ok()) {
            return false;
        }
        {
            const CNoxSetTolerance relaxed(kWiden1000);
            if (!(c1 == c2)) {
                return false;
            }
        }
        return std::fabs(std::fabs(r1 - r2) - t) <= kDistanceTolerance + eps0;
    }
    return true;
}
