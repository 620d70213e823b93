#include "nox/unfold/offset/ZsQsfofJoinChecks.h"

#include "nox/common/geometry/ZjxCurveClassify.h"
#include "nox/common/runtime/CNoxScopeGuards.h"
#include "platform/qel/QelSurface.h"

#include <cstdint>

namespace {

inline constexpr double kAxisRelax = 1000.0;

void Mark(const QelEntity& entity, const char* name) {
    if (!entity.IsAttributeExist(name)) {
        const std::int32_t one = 1;
        (void)entity.SetAttribute(name, sizeof one, &one); // only presence counts
    }
}

// The face across the edge; false when the edge is not an edge of the face.
bool Neighbour(const QelFace& face, const QelFace& first, const QelFace& second, QelFace& out) {
    if (first == face) {
        out = second;
    } else if (second == face) {
        out = first;
    } else {
        return false;
    }
    return true;
}

bool CylinderAxis(const QelFace& face, QelUnitVector& axis) {
    CNoxMcMode mode(true);
    const QelReturn<QelSurface> surface = face.GetSurfaceInCurrentFrame();
    if (!surface.Ok()) {
        return false;
    }
    CNoxSetSurface owned(surface.Value());
    QelPosition point;
    double radius = 0.0;
    QelUnitVector reference;
    return surface.Value().GetCylindricalParams(point, radius, axis, reference).Ok();
}

} // namespace

bool zs_qsfof_capface_isfaceat(const QelFace& face) {
    return face.IsAttributeExist(nox::kAttrCapFace);
}

bool zs_qsfof_capface_isedgeat(const QelEdge& edge) {
    return edge.IsAttributeExist(nox::kAttrCapEdge);
}

bool zs_qsfof_cyljoin_isfaceat(const QelFace& face) {
    return face.IsAttributeExist(nox::kAttrCylinderJoinFace);
}

bool zs_qsfof_cyljoin_isedgeat(const QelEdge& edge) {
    return edge.IsAttributeExist(nox::kAttrCylinderJoinEdge);
}

int zs_qsfof_check_capface_joincylinder(const QelFace& face, bool& isCapFace) {
    isCapFace = false;
    if (!face.IsValid()) {
        return -1;
    }
    if (zs_qsfof_capface_isfaceat(face)) {
        isCapFace = true;
        return 0;
    }
    if (face.IsPlane()) {
        return 0;
    }
    QelList<QelEdge> edges;
    if (!face.GetAllEdges(edges).Ok() || edges.empty()) {
        return -1;
    }
    for (const QelEdge& edge : edges) {
        if (edge.IsLine()) {
            return 0;
        }
        QelFace first;
        QelFace second;
        if (!edge.GetAdjFaces(first, second).Ok()) {
            return -1;
        }
        if (!first.IsValid() || !second.IsValid()) {
            return 0;
        }
        QelFace neighbour;
        if (!Neighbour(face, first, second, neighbour)) {
            return -1;
        }
        if (!neighbour.IsCylinder()) {
            return 0;
        }
    }
    Mark(face, nox::kAttrCapFace);
    for (const QelEdge& edge : edges) {
        Mark(edge, nox::kAttrCapEdge);
    }
    isCapFace = true;
    return 0;
}

int zs_qsfof_check_cylface_joincylinder(const QelFace& face, bool& isCylJoin) {
    isCylJoin = false;
    if (!face.IsValid()) {
        return -1;
    }
    if (zs_qsfof_cyljoin_isfaceat(face)) {
        isCylJoin = true;
        return 0;
    }
    if (!face.IsCylinder()) {
        return 0;
    }
    QelUnitVector axis;
    if (!CylinderAxis(face, axis)) {
        return -1;
    }
    QelList<QelEdge> edges;
    if (!face.GetAllEdges(edges).Ok() || edges.empty()) {
        return -1;
    }
    for (const QelEdge& edge : edges) {
        if (edge.IsLine()) {
            continue;
        }
        if (zs_qsfof_cyljoin_isedgeat(edge)) {
            Mark(face, nox::kAttrCylinderJoinFace);
            isCylJoin = true;
            continue;
        }
        QelFace first;
        QelFace second;
        if (!edge.GetAdjFaces(first, second).Ok()) {
            return -1;
        }
        if (!first.IsValid() || !second.IsValid()) {
            continue;
        }
        QelFace neighbour;
        if (!Neighbour(face, first, second, neighbour)) {
            return -1;
        }
        bool join = false;
        if (neighbour.IsCylinder()) {
            QelUnitVector other;
            if (!CylinderAxis(neighbour, other)) {
                return -1;
            }
            CNoxSetTolerance relaxed(kAxisRelax);
            join = axis.IsParallel(other) == 0;
        } else {
            const int type = edge.GetType();
            const bool conic = type == qel::kCurveCircle || type == qel::kCurveEllipse;
            if (!conic && zjx_edgeIsLine_check(edge, 0.0)) {
                continue;
            }
            const int kind = neighbour.GetType();
            join = kind == qel::kSurfacePlane || kind == qel::kSurfaceSphere || kind == qel::kSurfaceCone;
        }
        if (join) {
            Mark(face, nox::kAttrCylinderJoinFace);
            Mark(edge, nox::kAttrCylinderJoinEdge);
            isCylJoin = true;
        }
    }
    return 0;
}
