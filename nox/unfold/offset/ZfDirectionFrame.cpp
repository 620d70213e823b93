#include "nox/unfold/offset/ZfDirectionFrame.h"

#include "nox/common/geometry/ZjxFrameUtil.h"
#include "nox/common/model/ZjxAttributeUtil.h"
#include "nox/common/runtime/CNoxMessage.h"
#include "nox/common/runtime/CNoxScopeGuards.h"
#include "nox/unfold/checks/ZfUnfoldQueries.h"
#include "nox/unfold/model/CNoxUnfoldData.h"
#include "platform/qel/QelBody.h"
#include "platform/qel/QelBox.h"
#include "platform/qel/QelCodes.h"
#include "platform/qel/QelEdge.h"
#include "platform/qel/QelEdgeLoop.h"
#include "platform/qel/QelLoop.h"
#include "platform/qel/QelResolution.h"
#include "platform/qel/QelSurface.h"
#include "platform/qel/QelTransf.h"

#include <cmath>

namespace {

// Tolerance factors of the searches: a point on a vertex, directions parallel, a second chance for vertices.
inline constexpr double kRaised = 100.0;
inline constexpr double kRaisedFurther = 1000.0;
inline constexpr double kLargeCoordinateSum = 9999999999.99;

// A request that found nothing: -1 when it must be met, else a warning and the automatic frame (0).
int RequestNotMet(CNoxUnfoldData& data, zf_unfold_directfrm_inf& info, bool strict, const char16_t* key) {
    if (strict) {
        return -1;
    }
    if (CNoxUnfoldModel* model = data.GetNoxUnfModel()) {
        CNoxMessage message(key, NoxLevelWarning, u"");
        (void)model->SetErrLog(message, true, NoxDlgStyleOk); // the request falls back to the automatic frame
    }
    info.kind = nox::kFrameNone;
    return 0;
}

bool PositionOnFace(const QelFace& face, const QelPosition& position) {
    QelPosition nearest;
    double distance = 0.0;
    return face.GetClosestPointOn(position, nearest, distance).Ok() && distance <= FR_KERN_RESABS;
}

bool SamePoint(const QelPosition& a, const QelPosition& b, double factor) {
    CNoxSetTolerance relaxed(factor);
    return a.distance(b) <= FR_KERN_RESABS;
}

// A face the request may use: a plane (tube and steel unfolds also take cylinders) on which the kind allows it.
bool Usable(const CNoxUnfoldData& data, const QelFace& face, int kind) {
    if (!face.IsValid() || (kind == nox::kRequestOnBaseFace && !zjx_chk_Baseloop(face))) {
        return false;
    }
    CNoxMcMode mode(true);
    const QelReturn<QelSurface> surface = face.GetSurfaceInCurrentFrame();
    if (!surface.Ok()) {
        return false;
    }
    CNoxSetSurface owned(surface.Value());
    const int type = surface.Value().GetType();
    return type == qel::kSurfacePlane ||
           ((data.IsTubeUnfold() || data.IsSteelUnfolding()) && type == qel::kSurfaceCylinder);
}

// The frame on the face at the position: the direction, and the normal crossed with it. False (no face) when the
// direction runs along the normal.
bool FrameOnFace(const CNoxUnfoldData& data, const QelFace& face, const QelVector& direction,
                 const QelPosition& position, zf_direction_frame& frame) {
    const QelReturn<QelUnitVector> normal =
        (data.IsTubeUnfold() || data.IsSteelUnfolding()) ? face.GetNormal(position) : face.GetPlanarNormal();
    const QelReturn<QelUnitVector> x = direction.Normalize();
    if (!normal.Ok() || !x.Ok()) {
        return false;
    }
    {
        CNoxSetTolerance relaxed(kRaised);
        if (x.Value().IsParallel(normal.Value()) != 0) {
            return false;
        }
    }
    const QelReturn<QelUnitVector> y = QelVector(normal.Value()).Cross(x.Value()).Normalize();
    if (!y.Ok()) {
        return false;
    }
    frame.origin = position;
    frame.x = x.Value();
    frame.y = y.Value();
    return true;
}

void StoreFaceFrame(zf_unfold_directfrm_inf& info, int kind, const QelFace& face, const zf_direction_frame& frame) {
    info.kind = kind;
    info.set = true;
    info.face = face;
    info.origin = info.flatOrigin = frame.origin;
    info.x = info.flatX = frame.x;
    info.y = info.flatY = frame.y;
}

QelList<QelFace> BaseBodyFaces(const CNoxUnfoldData& data) {
    QelList<QelFace> faces;
    const QelFace base = data.GetBaseFace();
    if (base.IsValid()) {
        (void)base.GetBody().GetAllFaces(faces); // no faces: nothing is found
    }
    return faces;
}

} // namespace

bool zf_uis_steel_unfold() {
    const CNoxUnfoldModel* model = CNoxUnfoldModel::Instance();
    return model != nullptr && model->GetUnfoldData() != nullptr && model->GetUnfoldData()->IsSteelUnfolding();
}

int zf_ucreate_unfold_directfrm(int bodyType, const QelList<QelFace>& frontFaces, CNoxUnfoldData& data) {
    QelList<QelFace> offset;
    (void)data.GetOffsetFaces(offset); // searches on a solid's offset faces find nothing without them
    const double t = data.GetThickness();
    CNoxMcMode mode(true);
    zf_unfold_directfrm_inf info;
    zf_unfold_direct request;
    const bool strict = data.IsTubeUnfold() || data.IsSteelUnfolding();
    if (data.GetNoxUnfModel() == nullptr || !data.GetNoxUnfModel()->GetUnfoldDirection(request)) {
        info.kind = nox::kFrameNone;
        return data.SetUnfoldDirectionInfo(info) ? 0 : -1;
    }
    const bool sheet = bodyType != 1;
    switch (request.type) {
    case nox::kRequestNone:
        info.kind = nox::kFrameNone;
        break;
    case nox::kRequestPassedOn:
        info.kind = nox::kFramePassedOn;
        break;
    case nox::kRequestOnBaseFace:
    case nox::kRequestOnAnyFace: {
        QelFace face;
        zf_direction_frame frame;
        const int found =
            sheet ? data.FindDirectionFaceOnSheet(request.direction, request.start, request.type, face, frame)
                  : data.FindDirectionFaceOnSolid(frontFaces, request.direction, request.start, request.type, face,
                                                  frame);
        if (found != 0) {
            return -1;
        }
        if (face.IsValid()) {
            StoreFaceFrame(info, nox::kFrameOnFace, face, frame);
        } else if (RequestNotMet(data, info, strict, u"IDS_NoxERRLOG_148") != 0) {
            return -1;
        }
        break;
    }
    case nox::kRequestTwoPoints: {
        QelVertex first;
        QelVertex second;
        bool found = false;
        const int result =
            sheet ? data.FindDirectionVerticesOnSheet(request.start, request.end, first, second, found)
                  : data.FindDirectionVerticesOnSolid(offset, t, request.start, request.end, first, second, found);
        if (result != 0) {
            return -1;
        }
        if (found) {
            info.kind = nox::kFrameTwoVertices;
            info.vertex1 = first;
            info.vertex2 = second;
        } else if (RequestNotMet(data, info, strict, u"IDS_NoxERRLOG_148") != 0) {
            return -1;
        }
        break;
    }
    case nox::kRequestAxisFrame: {
        int cls = 0;
        QelFace face;
        zf_direction_frame frame;
        if (data.FindAxisDirectionFrame(cls, face, frame) != 0) {
            return -1;
        }
        if (face.IsValid()) {
            StoreFaceFrame(info, cls, face, frame);
        } else if (RequestNotMet(data, info, strict, u"IDS_NoxERRLOG_153") != 0) {
            return -1;
        }
        break;
    }
    default:
        return -1;
    }
    return data.SetUnfoldDirectionInfo(info) ? 0 : -1;
}

int CNoxUnfoldData::FindDirectionFaceOnSheet(const QelVector& direction, const QelPosition& position, int kind,
                                             QelFace& face, zf_direction_frame& frame) {
    face = QelFace();
    if (direction.IsZero()) {
        return 0;
    }
    QelPosition at = position;
    QelFace found;
    for (const QelFace& candidate : BaseBodyFaces(*this)) {
        if (Usable(*this, candidate, kind) && PositionOnFace(candidate, at)) {
            found = candidate;
            break;
        }
    }
    if (!found.IsValid() && zf_uis_steel_unfold()) {
        QelFace base;
        if (zjx_getbaseloop(GetBaseFace().GetBody(), base) != 0 || !base.IsValid()) {
            return -1;
        }
        QelPosition nearest;
        double distance = 0.0;
        if (!base.GetClosestPointOn(at, nearest, distance).Ok()) {
            return -1;
        }
        at = nearest;
        found = base;
    }
    if (found.IsValid() && FrameOnFace(*this, found, direction, at, frame)) {
        face = found;
    }
    return 0;
}

int CNoxUnfoldData::FindDirectionFaceOnSolid(const QelList<QelFace>& front, const QelVector& direction,
                                             const QelPosition& position, int kind, QelFace& face,
                                             zf_direction_frame& frame) {
    face = QelFace();
    if (direction.IsZero()) {
        return 0;
    }
    QelList<QelFace> far;
    QelList<QelFace> adjacent;
    if (zf_usplit_faces_by_adjacency(*this, front, far, adjacent) != 0) {
        return -1;
    }
    QelFace found;
    for (const QelFace& candidate : BaseBodyFaces(*this)) {
        if (!Usable(*this, candidate, kind) || !PositionOnFace(candidate, position)) {
            continue;
        }
        int cls = 0;
        (void)zf_uclassify_face(candidate, front, far, adjacent, cls); // always 0
        if (cls == 1) {
            found = candidate;
        } else if (cls == 2) {
            // A point on the far side stands for the front face across the sheet: one thickness away.
            if (zf_uget_opposite_planar_face(candidate, front, GetThickness(), found) != 0) {
                return -1;
            }
        } else {
            continue;
        }
        break;
    }
    if (found.IsValid() && FrameOnFace(*this, found, direction, position, frame)) {
        face = found;
    }
    return 0;
}

int CNoxUnfoldData::FindDirectionVerticesOnSheet(const QelPosition& first, const QelPosition& second,
                                                 QelVertex& vertex1, QelVertex& vertex2, bool& found) {
    found = false;
    QelList<QelVertex> vertices;
    const QelFace base = GetBaseFace();
    if (base.IsValid()) {
        (void)base.GetBody().GetAllVertices(vertices); // none: nothing is found
    }
    for (const double factor : {kRaised, kRaisedFurther}) {
        for (const QelVertex& vertex : vertices) {
            const QelReturn<QelPosition> point = vertex.GetPoint();
            if (!point.Ok()) {
                continue;
            }
            if (!vertex1.IsValid() && SamePoint(point.Value(), first, factor)) {
                vertex1 = vertex;
            } else if (!vertex2.IsValid() && SamePoint(point.Value(), second, factor)) {
                vertex2 = vertex;
            }
            if (vertex1.IsValid() && vertex2.IsValid()) {
                found = true;
                return 0;
            }
        }
    }
    return 0;
}

int CNoxUnfoldData::FindDirectionVerticesOnSolid(const QelList<QelFace>& offset, double sheetThickness,
                                                 const QelPosition& first, const QelPosition& second,
                                                 QelVertex& vertex1, QelVertex& vertex2, bool& found) {
    found = false;
    const QelList<QelFace> faces = BaseBodyFaces(*this);
    if (faces.empty()) {
        return -1;
    }
    const QelPosition* positions[] = {&first, &second};
    QelVertex* outs[] = {&vertex1, &vertex2};
    for (int i = 0; i < 2; ++i) {
        bool carried = false;
        for (const QelFace& face : faces) {
            if (carried || !PositionOnFace(face, *positions[i])) {
                continue;
            }
            const QelReturn<QelLoop> loop = face.GetOuterLoop();
            QelList<QelVertex> vertices;
            if (!loop.Ok() || !loop.Value().GetAllVertices(vertices).Ok()) {
                continue;
            }
            for (const QelVertex& vertex : vertices) {
                const QelReturn<QelPosition> point = vertex.GetPoint();
                if (point.Ok() && SamePoint(point.Value(), *positions[i], kRaised)) {
                    if (zjx_getvertex_ref_frmoffplp(face, vertex, -sheetThickness / 2.0, offset, *outs[i]) != 0) {
                        return -1;
                    }
                    carried = true;
                    break;
                }
            }
        }
    }
    found = vertex1.IsValid() && vertex2.IsValid();
    return 0;
}

int CNoxUnfoldData::FindAxisDirectionFrame(int& cls, QelFace& face, zf_direction_frame& frame) {
    cls = nox::kFrameNone;
    face = QelFace();
    QelFace base;
    if (zjx_getbaseloop(foldBody, base) != 0 || !base.IsValid()) {
        return -1;
    }
    if (!base.IsPlane()) {
        return 0;
    }
    const QelReturn<QelUnitVector> normal = base.GetPlanarNormal();
    if (!normal.Ok()) {
        return -1;
    }
    struct Axis {
        QelVector normal;
        int cls;
        QelVector x;
        QelVector y;
    };
    const Axis axes[] = {
        {{1, 0, 0}, 1, {0, 0, -1}, {0, 1, 0}}, {{-1, 0, 0}, 1, {0, 0, 1}, {0, 1, 0}},
        {{0, 1, 0}, 2, {1, 0, 0}, {0, 0, -1}}, {{0, -1, 0}, 2, {1, 0, 0}, {0, 0, 1}},
        {{0, 0, 1}, 1, {1, 0, 0}, {0, 1, 0}},  {{0, 0, -1}, 1, {-1, 0, 0}, {0, 1, 0}},
    };
    const Axis* match = nullptr;
    {
        CNoxSetTolerance relaxed(kRaised);
        for (const Axis& axis : axes) {
            if (QelVector(normal.Value()).IsParallel(axis.normal) == 1) {
                match = &axis;
                break;
            }
        }
    }
    if (match == nullptr) {
        return 0;
    }
    QelList<QelVertex> vertices;
    if (!base.GetAllVertices(vertices).Ok()) {
        return -1;
    }
    double smallest = kLargeCoordinateSum;
    for (const QelVertex& vertex : vertices) {
        const QelReturn<QelPosition> point = vertex.GetPoint();
        if (point.Ok() && point.Value().x + point.Value().y + point.Value().z < smallest) {
            smallest = point.Value().x + point.Value().y + point.Value().z;
            frame.origin = point.Value();
        }
    }
    cls = match->cls;
    face = base;
    frame.x = QelUnitVector(match->x);
    frame.y = QelUnitVector(match->y);
    return 0;
}

int CNoxUnfoldData::TransformDirectionFrameToFlat(const zf_unfold_directfrm_inf& in, const QelTransf& transform) {
    zf_unfold_directfrm_inf info;
    if (!GetUnfoldDirectionInfo(info) || info.kind == nox::kFrameNone) {
        return 0;
    }
    info.flatOrigin = transform.Apply(in.flatOrigin);
    info.flatX = QelUnitVector(transform.Apply(QelVector(in.flatX)));
    info.flatY = QelUnitVector(transform.Apply(QelVector(in.flatY)));
    (void)SetUnfoldDirectionInfo(info); // always true with a model
    return 0;
}

int zf_umove_direction_vertices_to_offset(CNoxUnfoldData& data, double thickness) {
    zf_unfold_directfrm_inf info;
    if (!data.GetUnfoldDirectionInfo(info) || info.kind != nox::kFrameTwoVertices) {
        return 0;
    }
    QelList<QelFace> offset;
    if (!data.GetOffsetFaces(offset) || offset.empty() || !offset.front().GetBody().IsValid()) {
        return -1;
    }
    QelVertex moved[2];
    const QelVertex sources[2] = {info.vertex1, info.vertex2};
    for (int i = 0; i < 2; ++i) {
        const QelVertex& vertex = sources[i];
        if (!vertex.IsValid()) {
            return -1;
        }
        if (std::fabs(thickness) > FR_KERN_RESABS) {
            QelList<QelEdgeLoop> pairs;
            if (!vertex.GetConnectedEdgeLoopPair(pairs).Ok() || pairs.empty()) {
                return -1;
            }
            QelFace face;
            for (const QelEdgeLoop& pair : pairs) {
                const QelFace candidate = pair.loop.GetFace();
                if (candidate.IsValid() && candidate.IsPlane()) {
                    face = candidate;
                    break;
                }
            }
            if (!face.IsValid()) {
                face = pairs.front().loop.GetFace();
            }
            if (!face.IsValid() || zjx_getvertex_ref_frmoffplp(face, vertex, thickness, offset, moved[i]) != 0) {
                return -1;
            }
        } else {
            const QelReturn<QelPosition> point = vertex.GetPoint();
            QelList<QelVertex> candidates;
            if (!point.Ok() || !offset.front().GetBody().GetVertexListOfFaceSet(offset, -1, candidates).Ok()) {
                return -1;
            }
            for (const QelVertex& candidate : candidates) {
                const QelReturn<QelPosition> at = candidate.GetPoint();
                if (at.Ok() && SamePoint(at.Value(), point.Value(), kRaised)) {
                    moved[i] = candidate;
                    break;
                }
            }
        }
    }
    if (moved[0].IsValid() && moved[1].IsValid()) {
        info.vertex1 = moved[0];
        info.vertex2 = moved[1];
        (void)data.SetUnfoldDirectionInfo(info); // always true with a model
    }
    return 0;
}

int zf_usplit_faces_by_adjacency(const CNoxUnfoldData& data, const QelList<QelFace>& front, QelList<QelFace>& far,
                                 QelList<QelFace>& adjacent) {
    far.clear();
    adjacent.clear();
    if (front.empty()) {
        return -1;
    }
    if (zf_ucollect_adjacent_faces(front, adjacent) != 0) {
        return -1;
    }
    const QelList<QelFace> all = BaseBodyFaces(data);
    for (const QelFace& face : all) {
        if (zf_uface_index_in_list(face, front) < 0 && zf_uface_index_in_list(face, adjacent) < 0) {
            far.push_back(face);
        }
    }
    if (all.empty() || front.size() + far.size() + adjacent.size() != all.size()) {
        return -1;
    }
    return 0;
}

int zf_ucollect_adjacent_faces(const QelList<QelFace>& faces, QelList<QelFace>& adjacent) {
    if (faces.empty()) {
        return -1;
    }
    for (const QelFace& face : faces) {
        QelList<QelEdge> edges;
        if (!face.GetAllEdges(edges).Ok()) {
            return -1;
        }
        for (const QelEdge& edge : edges) {
            QelFace a;
            QelFace b;
            if (!edge.GetAdjFaces(a, b).Ok() || !a.IsValid() || !b.IsValid()) {
                continue;
            }
            if (a != face && b != face) {
                return -1;
            }
            const QelFace across = a == face ? b : a;
            if (zf_uface_index_in_list(across, faces) < 0) {
                (void)zf_uadd_face_unique(across, adjacent); // a face met twice is listed once
            }
        }
    }
    return 0;
}

bool zf_uadd_face_unique(const QelFace& face, QelList<QelFace>& faces) {
    if (zf_uface_index_in_list(face, faces) >= 0) {
        return false;
    }
    faces.push_back(face);
    return true;
}

int zf_uface_index_in_list(const QelFace& face, const QelList<QelFace>& faces) {
    for (std::size_t i = 0; i < faces.size(); ++i) {
        if (faces[i] == face) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int zf_uclassify_face(const QelFace& face, const QelList<QelFace>& first, const QelList<QelFace>& second,
                      const QelList<QelFace>& third, int& cls) {
    const QelList<QelFace>* lists[] = {&first, &second, &third};
    for (int i = 0; i < 3; ++i) {
        if (zf_uface_index_in_list(face, *lists[i]) >= 0) {
            cls = i + 1;
            break;
        }
    }
    return 0;
}
