#include "nox/common/geometry/ZfTubeShapeAnalysis.h"

#include "nox/common/geometry/ZjxCurveClassify.h"
#include "nox/common/model/internal/NoxAttrBytes.h"
#include "nox/common/runtime/CNoxScopeGuards.h"
#include "platform/qel/QelCodes.h"
#include "platform/qel/QelEdge.h"
#include "platform/qel/QelResolution.h"
#include "platform/qel/QelSurface.h"

namespace {

using nox::internal::PutF64;
using nox::internal::PutI32;

bool SurfaceIs(const QelFace& face, bool (QelSurface::*test)() const) {
    const QelReturn<QelSurface> surface = face.GetSurface();
    return surface.Ok() && (surface.Value().*test)();
}

// The plane of a planar face, taken in the current frame.
bool PlaneOf(const QelFace& face, QelPlane& plane) {
    const QelReturn<QelSurface> surface = face.GetSurfaceInCurrentFrame();
    if (!surface.Ok()) {
        return false;
    }
    const CNoxSetSurface temporary(surface.Value());
    const QelReturn<QelPlane> found = surface->GetPlane();
    if (!found.Ok()) {
        return false;
    }
    plane = found.Value();
    return true;
}

bool AxisFromCylinder(const QelFace& face, QelUnitVector& axis) {
    const QelReturn<QelSurface> surface = face.GetSurfaceInCurrentFrame();
    if (!surface.Ok()) {
        return false;
    }
    const CNoxSetSurface temporary(surface.Value());
    if (!surface->IsCylindrical()) {
        return false;
    }
    QelPosition point;
    double radius = 0.0;
    QelUnitVector reference;
    return surface->GetCylindricalParams(point, radius, axis, reference).Ok();
}

// A straight edge between two planar faces on different planes.
bool JoinsTwoPlanes(const QelEdge& edge) {
    QelFace first;
    QelFace second;
    if (!edge.GetAdjFaces(first, second).Ok() || !first.IsValid() || !second.IsValid()) {
        return false;
    }
    if (!SurfaceIs(first, &QelSurface::IsPlanar) || !SurfaceIs(second, &QelSurface::IsPlanar)) {
        return false;
    }
    QelPlane a;
    QelPlane b;
    return PlaneOf(first, a) && PlaneOf(second, b) && a != b;
}

// The first of the longest edges (longer by more than the resolution to replace the choice).
QelEdge Longest(const QelList<QelEdge>& edges) {
    QelEdge chosen;
    double longest = 0.0;
    for (const QelEdge& edge : edges) {
        const QelReturn<double> length = edge.GetLength();
        if (!length.Ok()) {
            continue;
        }
        if (!chosen.IsValid() || length.Value() > longest + FR_KERN_RESABS) {
            chosen = edge;
            longest = length.Value();
        }
    }
    return chosen;
}

bool AxisFromEdges(const QelList<QelFace>& faces, QelUnitVector& axis) {
    if (faces.empty()) {
        return false;
    }
    const QelBody body = faces.front().GetBody();
    for (const QelFace& face : faces) {
        if (face.GetBody() != body) {
            return false;
        }
    }
    QelList<QelEdge> edges;
    if (!body.IsValid() || !body.GetEdgeListOfFaceSet(faces, -1, edges).Ok()) {
        return false;
    }
    QelList<QelEdge> straight;
    for (const QelEdge& edge : edges) {
        if (zjx_edgeIsLine_check(edge, 0.0)) {
            straight.push_back(edge);
        }
    }
    QelEdge chosen;
    for (const QelEdge& edge : straight) {
        if (JoinsTwoPlanes(edge)) {
            chosen = edge;
            break;
        }
    }
    if (!chosen.IsValid()) {
        chosen = Longest(straight.empty() ? edges : straight);
    }
    if (!chosen.IsValid()) {
        return false;
    }
    const CNoxMcMode modelCoordinates(true);
    if (chosen.IsClose()) {
        return false;
    }
    const QelReturn<QelPosition> start = chosen.GetStartPos();
    const QelReturn<QelPosition> end = chosen.GetEndPos();
    if (!start.Ok() || !end.Ok()) {
        return false;
    }
    const QelReturn<QelUnitVector> direction = (end.Value() - start.Value()).Normalize();
    if (!direction.Ok()) {
        return false;
    }
    axis = direction.Value();
    return true;
}

} // namespace

int zf_utube_shapeanalysis(const QelFace& referenceFace, const QelList<QelFace>& faces, zf_utube_pipe_info& info) {
    QelFace cylinder;
    for (const QelFace& face : faces) {
        if (SurfaceIs(face, &QelSurface::IsCylindrical)) {
            cylinder = face;
            break;
        }
    }
    QelUnitVector axis;
    if (cylinder.IsValid() ? !AxisFromCylinder(cylinder, axis) : !AxisFromEdges(faces, axis)) {
        return -1;
    }
    if (axis.x + axis.y + axis.z < 0.0) {
        axis = -axis;
    }
    QelList<QelEdge> outer;
    if (!referenceFace.IsValid() || !referenceFace.GetAllExternalEdges(outer).Ok() || outer.empty()) {
        return -1;
    }
    QelPosition origin;
    {
        const CNoxMcMode modelCoordinates(true);
        const QelReturn<QelPosition> start = outer.front().GetStartPos();
        if (!start.Ok()) {
            return -1;
        }
        origin = start.Value();
    }
    std::size_t planar = 0;
    std::size_t cylindrical = 0;
    for (const QelFace& face : faces) {
        if (SurfaceIs(face, &QelSurface::IsPlanar)) {
            ++planar;
        } else if (SurfaceIs(face, &QelSurface::IsCylindrical)) {
            ++cylindrical;
        }
    }
    info.axis = axis;
    info.origin = origin;
    info.tubeKind = cylindrical == faces.size() ? 0 : (planar < 3 ? 2 : 1);
    zf_utube_atset_unfaxis(referenceFace.GetBody(), info);
    return 0;
}

int zf_utube_atset_unfaxis(const QelBody& body, const zf_utube_pipe_info& info) {
    unsigned char block[nox::kTubeAxisBytes] = {};
    for (int i = 0; i < 3; ++i) {
        PutF64(block + 8 * i, info.axis[i]);
        PutF64(block + 24 + 8 * i, info.origin[i]);
    }
    PutI32(block + 48, info.tubeKind);
    (void)body.SetAttribute(nox::kAttrTubeAxis, nox::kTubeAxisBytes, block); // not examined
    return 0;
}

int zf_utube_atsetPrjHoleData(const QelEntity& entity, const zsf_projection_hole_data& data) {
    if (entity.GetEntityType() != qel::kEntityFace) {
        return -1;
    }
    unsigned char block[nox::kProjectionHoleBytes];
    for (int i = 0; i < 3; ++i) {
        PutF64(block + 8 * i, data.direction[i]);
    }
    (void)entity.SetAttribute(nox::kAttrProjectionHole, nox::kProjectionHoleBytes, block); // not examined
    return 0;
}
