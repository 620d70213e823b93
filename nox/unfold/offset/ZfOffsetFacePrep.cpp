#include "nox/unfold/offset/ZfOffsetFacePrep.h"

#include "nox/common/geometry/ZjxImprintFace.h"
#include "nox/common/runtime/CNoxDebugWriteModel.h"
#include "nox/common/runtime/CNoxScopeGuards.h"
#include "nox/unfold/model/CNoxUnfoldData.h"
#include "nox/unfold/offset/ZfEntityLinks.h"
#include "nox/unfold/offset/ZsQsfofJoinChecks.h"
#include "platform/qel/QelBody.h"
#include "platform/qel/QelEdge.h"
#include "platform/qel/QelModeler.h"
#include "platform/qel/QelSurface.h"
#include "platform/qel/QelVertex.h"

#include <cstdint>

namespace {

inline constexpr double kAxisParallelRelax = 1000.0;
inline constexpr int kPlainBendEdges = 4;

} // namespace

int zf_u_deleteStickEdges(const QelList<QelFace>& faces, int& count) {
    count = 0;
    if (faces.empty() || !faces.front().IsValid()) {
        return 0;
    }
    const QelBody body = faces.front().GetBody();
    if (!body.IsValid()) {
        return 0;
    }
    const int visited = QelModeler::Instance()->GenTempAttributeId();
    const std::int32_t zero = 0;
    for (const QelFace& face : faces) {
        if (!face.IsValid()) {
            continue;
        }
        QelList<QelEdge> edges;
        if (!face.GetAllEdges(edges).Ok() || edges.empty()) {
            return -1;
        }
        for (const QelEdge& edge : edges) {
            if (!edge.IsValid() || edge.IsTempAttributeExist(visited)) {
                continue;
            }
            if (!edge.SetTempAttribute(visited, sizeof zero, &zero).Ok()) {
                return -1;
            }
            if (!edge.isStick()) {
                continue;
            }
            if (edge.GetBody() != body) {
                return -1;
            }
            QelVertex start;
            QelVertex end;
            if (!edge.GetEndVertices(start, end).Ok()) {
                return -1;
            }
            const int a = start.GetNumOfEdges();
            const int b = end.GetNumOfEdges();
            if ((a == 1 && b > 1) || (a > 1 && b == 1)) {
                if (!body.DeleteStickEdge(edge).Ok()) {
                    return -1;
                }
                ++count;
            }
        }
    }
    QelList<QelEdge> all;
    if (!body.GetAllEdges(all).Ok() || all.empty()) {
        return -1;
    }
    for (const QelEdge& edge : all) {
        if (edge.IsTempAttributeExist(visited) && !edge.DeleteTempAttribute(visited).Ok()) {
            return -1;
        }
    }
    return 0;
}

int zs_qsfof_mark_cylinder_joins(const QelList<QelFace>& faces) {
    for (const QelFace& face : faces) {
        bool joined = false;
        if (zs_qsfof_check_cylface_joincylinder(face, joined) != 0) {
            return -1;
        }
        bool marked = false;
        if (zs_qsfof_cyljoin_markedges(face, marked) != 0) {
            return -1;
        }
    }
    return 0;
}

int zs_qsfof_cyljoin_markedges(const QelFace& face, bool& marked) {
    marked = false;
    if (!face.IsValid()) {
        return -1;
    }
    if (face.GetType() != qel::kSurfaceCylinder) {
        return 0;
    }
    QelList<QelEdge> edges;
    if (!face.GetAllEdges(edges).Ok() || edges.empty()) {
        return -1;
    }
    if (edges.size() <= kPlainBendEdges) {
        return 0;
    }
    CNoxMcMode mode(true);
    const QelReturn<QelSurface> surface = face.GetSurfaceInCurrentFrame();
    if (!surface.Ok()) {
        return -1;
    }
    CNoxSetSurface owned(surface.Value());
    QelPosition origin;
    double radius = 0.0;
    QelUnitVector axis;
    QelUnitVector reference;
    if (!surface.Value().GetCylindricalParams(origin, radius, axis, reference).Ok()) {
        return -1;
    }
    const std::int32_t one = 1;
    for (const QelEdge& edge : edges) {
        if (edge.GetType() != qel::kCurveLine) {
            continue;
        }
        const QelReturn<QelPosition> start = edge.GetStartVertex().GetPoint();
        const QelReturn<QelPosition> end = edge.GetEndVertex().GetPoint();
        if (!start.Ok() || !end.Ok()) {
            continue;
        }
        const QelUnitVector along(end.Value() - start.Value());
        bool parallel = false;
        {
            CNoxSetTolerance relaxed(kAxisParallelRelax);
            parallel = along.IsParallel(axis) != 0;
        }
        if (parallel) {
            continue;
        }
        if (!edge.IsAttributeExist(nox::kAttrCylinderJoinEdge)) {
            (void)edge.SetAttribute(nox::kAttrCylinderJoinEdge, sizeof one, &one); // written once, not re-tested
        }
        marked = true;
    }
    return 0;
}

int DivideCylConeOffsetFace(QelList<QelFace>& faces) {
    if (faces.empty()) {
        return -1;
    }
    QelList<QelFace> result;
    for (QelFace face : faces) {
        QelEntity source;
        (void)zf_uatget_orglp(face, source); // absent: no valid source
        QelList<QelFace> pieces;
        int code = 0;
        if (face.IsCylinder()) {
            code = zjx_ImprintCylider(face, pieces);
        } else if (face.IsCone()) {
            code = zjx_ImprintCone(face, pieces);
        }
        if (code != 0) {
            return -1;
        }
        if (pieces.empty()) {
            result.push_back(face);
            continue;
        }
        if (!source.IsValid()) {
            continue;
        }
        for (const QelFace& piece : pieces) {
            (void)zf_uatset_orglp(piece, source);
            (void)zjx_SetAttrDivideLoop(piece, source);
            result.push_back(piece);
        }
        (void)zjx_SetAttrDivideLoop(source, source);
    }
    if (result.size() != faces.size()) {
        (void)CNoxDebugWriteModel().WriteModel("DivideCylConeOffsetFace");
    }
    faces = result;
    return 0;
}
