// Shared queries of the front/back analysis.
#include "nox/shape_analysis/passes/internal/FrontBackGeometry.h"

#include "nox/common/model/ZjxAttributeUtil.h"
#include "nox/common/runtime/CNoxScopeGuards.h"
#include "nox/shape_analysis/entities/CNox_Loop.h"
#include "nox/shape_analysis/run/CNox_BaseBody.h"
#include "platform/qel/QelResolution.h"
#include "platform/qel/QelSurface.h"

#include <algorithm>

namespace nox::frontback {

bool IsFormingShapeType(std::int32_t type) {
    return type == 4 || type == 5 || type == 6 || type == 8 || type == 10 || type == 11;
}

double ResolutionAt(double widening) {
    const CNoxSetTolerance relaxed(widening);
    return FR_KERN_RESABS;
}

int Compare3(double x, double v, double eps) {
    if (x > v + eps) {
        return 1;
    }
    if (x < v - eps) {
        return -1;
    }
    return 0;
}

QelFace OtherFace(const QelEdge& edge, const QelFace& face) {
    QelFace first;
    QelFace second;
    if (!edge.GetAdjFaces(first, second).Ok()) {
        return QelFace();
    }
    return first == face ? second : first;
}

namespace {

void AppendRecordAcross(const CNox_BaseBody& body, const QelEdge& edge, const QelFace& face,
                        std::vector<CNox_Loop*>& out) {
    const QelFace other = OtherFace(edge, face);
    if (!other.IsValid()) {
        return;
    }
    if (CNox_Loop* record = body.FindEntityRecord(other)) {
        out.push_back(record);
    }
}

} // namespace

bool AdjacentRecordsOuter(const CNox_BaseBody& body, const CNox_Loop& shell, std::vector<CNox_Loop*>& out) {
    if (shell.GetEntity().GetEntityType() != qel::kEntityFace) {
        return true;
    }
    const QelFace face(shell.GetEntity());
    if (!face.IsValid()) {
        return false;
    }
    QelList<QelEdge> edges;
    if (!face.GetAllExternalEdges(edges).Ok()) {
        return false;
    }
    for (const QelEdge& edge : edges) {
        AppendRecordAcross(body, edge, face, out);
    }
    return true;
}

bool AdjacentRecordsInner(const CNox_BaseBody& body, const CNox_Loop& shell, std::vector<CNox_Loop*>& out) {
    const QelFace face(shell.GetEntity());
    QelList<QelLoop> loops;
    if (!face.GetAllInnerLoops(loops).Ok()) {
        return false;
    }
    for (const QelLoop& loop : loops) {
        QelList<QelEdge> edges;
        if (!loop.GetAllEdges(edges).Ok()) {
            return false;
        }
        for (const QelEdge& edge : edges) {
            AppendRecordAcross(body, edge, loop.GetFace(), out);
        }
    }
    return true;
}

bool AdjacentRecords(const CNox_BaseBody& body, const CNox_Loop& shell,
                     std::vector<std::pair<QelEdge, CNox_Loop*>>& out) {
    if (shell.GetEntity().GetEntityType() != qel::kEntityFace) {
        return false;
    }
    const QelFace face(shell.GetEntity());
    QelList<QelEdge> edges;
    if (!face.IsValid() || !face.GetAllEdges(edges).Ok()) {
        return false;
    }
    for (const QelEdge& edge : edges) {
        std::vector<CNox_Loop*> across;
        AppendRecordAcross(body, edge, face, across);
        if (across.empty()) {
            continue;
        }
        const bool known = std::any_of(out.begin(), out.end(), [&](const std::pair<QelEdge, CNox_Loop*>& pair) {
            return CNox_Loop::IsSameEntity(*pair.second, *across.front());
        });
        if (!known) {
            out.emplace_back(edge, across.front());
        }
    }
    return true;
}

bool CylinderOf(const QelFace& face, QelPosition& axisPoint, double& radius, QelUnitVector& axis) {
    const QelReturn<QelSurface> surface = face.GetSurface();
    if (!surface.Ok()) {
        return false;
    }
    QelUnitVector reference;
    return surface.Value().GetCylindricalParams(axisPoint, radius, axis, reference).Ok();
}

bool FaceSense(const QelFace& face) {
    const int type = face.GetType();
    const QelReturn<QelSurface> surface = face.GetSurface();
    const QelReturn<QelPosition> centre = face.GetCenter();
    if (!surface.Ok() || !centre.Ok()) {
        return face.GetSense();
    }
    const QelPosition p = centre.Value();
    QelVector outward;
    bool known = false;
    if (type == qel::kSurfaceCylinder || type == qel::kSurfaceFreeForm) {
        // A free-form face answers when it follows a cylinder, or when it was found to be a bend face.
        QelPosition axisPoint;
        double radius = 0.0;
        QelUnitVector axis;
        QelUnitVector reference;
        if (surface.Value().GetCylindricalParams(axisPoint, radius, axis, reference).Ok() ||
            (zjx_IsAttrSetCylindricalParam(face) &&
             zjx_GetAttCylindricalParam(face, axisPoint, radius, axis, reference) == 0)) {
            const QelVector v = p - axisPoint;
            outward = v - axis * v.Dot(axis);
            known = true;
        }
    } else if (type == qel::kSurfaceCone) {
        QelPosition apex;
        QelPosition axisPoint;
        double halfAngle = 0.0;
        double coneAngle = 0.0;
        QelUnitVector axis;
        QelUnitVector reference;
        if (surface.Value().GetConicalParams(apex, axisPoint, halfAngle, coneAngle, axis, reference).Ok()) {
            const QelVector v = p - axisPoint;
            outward = v - axis * v.Dot(axis);
            known = true;
        }
    } else if (type == qel::kSurfaceSphere) {
        QelPosition centrePoint;
        double radius = 0.0;
        if (surface.Value().GetSphericalParams(centrePoint, radius).Ok()) {
            outward = p - centrePoint;
            known = true;
        }
    }
    const QelReturn<QelUnitVector> normal = face.GetNormal(p);
    if (!known || !normal.Ok() || outward.IsZero()) {
        return face.GetSense();
    }
    return normal.Value().Dot(outward) > 0.0;
}

QelPosition StartOf(const QelEdge& edge) {
    const QelReturn<QelPosition> start = edge.GetStartPos();
    return start.Ok() ? start.Value() : QelPosition();
}

QelPosition EndOf(const QelEdge& edge) {
    const QelReturn<QelPosition> end = edge.GetEndPos();
    return end.Ok() ? end.Value() : StartOf(edge);
}

QelPosition MidOf(const QelEdge& edge) {
    const QelReturn<QelPosition> mid = edge.GetMidPos();
    return mid.Ok() ? mid.Value() : StartOf(edge);
}

QelUnitVector DirectionTo(const QelEdge& edge, const QelPosition& to) {
    return QelUnitVector(to - StartOf(edge));
}

} // namespace nox::frontback
