#include "nox/shape_analysis/routines/ZjxBendAttribute.h"

#include "nox/common/geometry/ZjxCurveClassify.h"
#include "nox/common/runtime/CNoxScopeGuards.h"
#include "nox/shape_analysis/routines/internal/RoutineSupport.h"
#include "platform/qel/QelBody.h"
#include "platform/qel/QelCurve.h"
#include "platform/qel/QelLoop.h"
#include "platform/qel/QelModeler.h"
#include "platform/qel/QelResolution.h"
#include "platform/qel/QelSurface.h"
#include "platform/qel/QelVertex.h"

#include <algorithm>
#include <cstring>

namespace {

using nox::routines::GetF64;
using nox::routines::GetI32;
using nox::routines::PutF64;
using nox::routines::PutI32;

// The coarser comparisons of the straight-edge and opposite-edge tests.
constexpr double kLooseFactor = 100.0;

// The record under construction. It is cleared at the start of every face, so that no field of an earlier face
// (the inner side, an angle that could not be measured) reaches the record of this one.
zf_battribute g_record;

void ClearRecord() {
    g_record = zf_battribute();
    g_record.bendAngle = qel::kPi;
}

void ToBlock(const zf_battribute& record, unsigned char* block) {
    std::memset(block, 0, nox::kBendAttributeBytes);
    PutI32(block, record.bendType);
    PutI32(block + 4, record.loop1);
    PutI32(block + 8, record.loop2);
    PutF64(block + 16, record.thickness);
    PutF64(block + 32, record.innerRadius);
    PutF64(block + 40, record.bendAngle);
    PutF64(block + 56, record.position.x);
    PutF64(block + 64, record.position.y);
    PutF64(block + 72, record.position.z);
    PutI32(block + 88, record.bendDirection);
}

bool IsLineEdge(const QelEdge& edge) {
    return edge.GetType() == qel::kCurveLine;
}

// Straight: a line, or straight within a hundred times the tolerance.
bool IsStraightEdge(const QelEdge& edge) {
    if (IsLineEdge(edge)) {
        return true;
    }
    QelModeler* modeler = QelModeler::Instance();
    return modeler != nullptr && zjx_edgeIsLine_check(edge, modeler->GetTolerance() * kLooseFactor);
}

// From the far end of the pair's edge to the pair's vertex; false when a position cannot be had.
bool PairDirection(const QelEdgeVertex& pair, QelVector& direction) {
    const QelReturn<QelPosition> start = pair.edge.GetStartPos();
    const QelReturn<QelPosition> end = pair.edge.GetEndPos();
    if (!start.Ok() || !end.Ok()) {
        return false;
    }
    const bool atStart = pair.vertex.IsValid() && pair.vertex == pair.edge.GetStartVertex();
    direction = atStart ? start.Value() - end.Value() : end.Value() - start.Value();
    return true;
}

bool AreOpposite(const QelVector& a, const QelVector& b) {
    if (a.IsZero() || b.IsZero()) {
        return false;
    }
    CNoxSetTolerance tolerance(kLooseFactor);
    CNoxSetAngleTolerance angle(kLooseFactor);
    return a.IsParallel(b) == -1;
}

// The walk of the opposite-edge test over the pairs whose edges pass `straight`.
template <class Straight> bool HasOpposite(const QelList<QelEdgeVertex>& pairs, Straight straight) {
    bool haveReference = false;
    QelVector reference;
    for (const QelEdgeVertex& pair : pairs) {
        if (!straight(pair.edge)) {
            continue;
        }
        QelVector direction;
        if (!PairDirection(pair, direction)) {
            return false;
        }
        if (!haveReference) {
            reference = direction;
            haveReference = true;
        } else if (AreOpposite(reference, direction)) {
            return true;
        }
    }
    return false;
}

bool OuterLoopPairs(const QelFace& face, QelList<QelEdgeVertex>& pairs) {
    const QelReturn<QelLoop> outer = face.GetOuterLoop();
    return outer.Ok() && outer.Value().GetEdgeVertexPairs(pairs).Ok();
}

// The face on the other side of the edge; false when the face's surface cannot be had or there is none.
bool zjx_GetFaceAcrossEdge(const QelFace& face, const QelEdge& edge, QelFace& across) {
    CNoxMcMode mode(true);
    if (!face.GetSurface().Ok()) {
        return false;
    }
    QelFace first;
    QelFace second;
    if (!edge.GetAdjFaces(first, second).Ok()) {
        return false;
    }
    across = first == face ? second : first;
    return across.IsValid() && across != face;
}

bool zjx_IsSamePlane(const QelFace& a, const QelFace& b) {
    if (a.GetType() != qel::kSurfacePlane || b.GetType() != qel::kSurfacePlane) {
        return false;
    }
    const QelReturn<QelSurface> sa = a.GetSurface();
    const QelReturn<QelSurface> sb = b.GetSurface();
    if (!sa.Ok() || !sb.Ok()) {
        return false;
    }
    const QelReturn<bool> same = sa.Value().IsCoincident(sb.Value());
    return same.Ok() && same.Value();
}

// A straight edge with a cylindrical face on either side.
bool zjx_IsStraightEdgeOnCylinder(const QelEdge& edge) {
    QelFace first;
    QelFace second;
    if (!edge.GetAdjFaces(first, second).Ok()) {
        return false;
    }
    const bool onCylinder = (first.IsValid() && first.GetType() == qel::kSurfaceCylinder) ||
                            (second.IsValid() && second.GetType() == qel::kSurfaceCylinder);
    if (!onCylinder) {
        return false;
    }
    const QelReturn<QelCurve> curve = edge.GetCurve();
    return (curve.Ok() && curve.Value().IsLinear()) || IsStraightEdge(edge);
}

// 1 when the point one unit along the normal is nearer the axis point than the point one unit against it.
int zjx_IsNormalTowardAxis(const QelPosition& axisPoint, const QelPosition& at, const QelVector& normal) {
    const double along = axisPoint.distance(at + normal);
    const double against = axisPoint.distance(at - normal);
    return along < against - qel::CurrentResAbs() ? 1 : 0;
}

} // namespace

bool zjx_HasOppositeStraightEdges(const QelList<QelEdgeVertex>& pairs) {
    return HasOpposite(pairs, IsLineEdge);
}

bool zjx_HasOppositeStraightEdgesOnFace(const QelList<QelEdgeVertex>& pairs, const QelFace& face) {
    (void)face;
    return HasOpposite(pairs, IsStraightEdge);
}

int zjx_CollectStraightNeighbourFaces(const QelFace& face, int& count, QelFace& first, QelFace& second) {
    count = 0;
    QelList<QelEdge> edges;
    if (!face.GetAllExternalEdges(edges).Ok()) {
        return 1;
    }
    for (const QelEdge& edge : edges) {
        const QelReturn<QelCurve> curve = edge.GetCurve();
        if (!curve.Ok() || !curve.Value().IsLinear()) {
            continue;
        }
        QelFace across;
        if (!zjx_GetFaceAcrossEdge(face, edge, across)) {
            continue;
        }
        if (count == 0) {
            first = across;
            count = 1;
        } else if (count == 1) {
            if (across != first && !zjx_IsSamePlane(across, first)) {
                second = across;
                count = 2;
            }
        } else if (count == 2) {
            if (across != first && across != second && !zjx_IsSamePlane(across, first) &&
                !zjx_IsSamePlane(across, second)) {
                count = 3;
            }
        }
    }
    return 1;
}

int zjx_GetNeighbourFacePairKind(int count, const QelFace& first, const QelFace& second, int& kind) {
    if (count < 0) {
        return 0;
    }
    if (count < 2) {
        kind = -1;
    } else if (count > 2) {
        kind = -3;
    } else {
        const int a = first.GetType();
        const int b = second.GetType();
        if (a == qel::kSurfacePlane && b == qel::kSurfacePlane) {
            kind = 0;
        } else if (a == qel::kSurfaceCylinder && b == qel::kSurfaceCylinder) {
            kind = 2;
        } else if ((a == qel::kSurfacePlane && b == qel::kSurfaceCylinder) ||
                   (a == qel::kSurfaceCylinder && b == qel::kSurfacePlane)) {
            kind = 1;
        } else {
            kind = -2;
        }
    }
    return 1;
}

bool zjx_FindBendNeighbourFaces(const QelFace& face, const QelFace& previous, const QelFace& start) {
    int count = 0;
    QelFace first;
    QelFace second;
    (void)zjx_CollectStraightNeighbourFaces(face, count, first, second); // always 1
    int kind = 0;
    if (zjx_GetNeighbourFacePairKind(count, first, second, kind) == 0) {
        return false;
    }
    if (kind == 2) {
        const QelFace next = first == previous ? second : first;
        if (next.GetType() == qel::kSurfaceCylinder) {
            if (next == start || !zjx_FindBendNeighbourFaces(next, face, start)) {
                return false;
            }
        }
    }
    g_record.loop1 = first.GetTag();
    g_record.loop2 = second.GetTag();
    g_record.bendType = kind;
    return true;
}

int zjx_GetBendAngleFromNormals(const QelFace& face, double& angle) {
    CNoxMcMode mode(true);
    QelList<QelEdgeVertex> pairs;
    const QelReturn<QelSurface> surface = face.GetSurface();
    if (!OuterLoopPairs(face, pairs) || !surface.Ok()) {
        return -1;
    }
    QelList<QelEdgeVertex> qualifying;
    for (const QelEdgeVertex& pair : pairs) {
        const QelEdge& edge = pair.edge;
        if (edge.GetType() == qel::kCurveLine) {
            qualifying.push_back(pair);
            continue;
        }
        if (!edge.IsLine() && !edge.IsArc()) {
            if (!edge.GetCurve().Ok()) {
                return -1;
            }
            if (zjx_IsStraightEdgeOnCylinder(edge)) {
                qualifying.push_back(pair);
            }
        }
    }
    double largest = 0.0;
    for (std::size_t i = 0; i + 1 < qualifying.size(); ++i) {
        const QelReturn<QelPosition> pi = qualifying[i].vertex.GetPoint();
        if (!pi.Ok()) {
            continue;
        }
        const QelReturn<QelUnitVector> ni = face.GetNormal(pi.Value());
        if (!ni.Ok()) {
            continue;
        }
        for (std::size_t j = i + 1; j < qualifying.size(); ++j) {
            const QelReturn<QelPosition> pj = qualifying[j].vertex.GetPoint();
            if (!pj.Ok()) {
                continue;
            }
            const QelReturn<QelUnitVector> nj = face.GetNormal(pj.Value());
            if (!nj.Ok()) {
                continue;
            }
            QelPosition axisPoint;
            double radius = 0.0;
            QelUnitVector axis;
            QelUnitVector reference;
            if (surface.Value().GetCylindricalParams(axisPoint, radius, axis, reference).Ok()) {
                g_record.bendDirection = zjx_IsNormalTowardAxis(axisPoint, pj.Value(), nj.Value());
            }
            double a = ni.Value().Angle(nj.Value());
            if (a > qel::kPi + qel::CurrentResNor()) {
                a = qel::kPi - a;
            }
            largest = std::max(largest, a);
        }
    }
    angle = qel::kPi - largest;
    return 0;
}

bool zjx_MakeBendRecord(const QelFace& face) {
    if (!zjx_FindBendNeighbourFaces(face, QelFace(), face)) {
        return false;
    }
    double angle = g_record.bendAngle;              // pi unless the normals give a value
    (void)zjx_GetBendAngleFromNormals(face, angle); // a failure keeps the preset angle
    g_record.bendAngle = angle;
    const QelFace first(g_record.loop1);
    const QelFace second(g_record.loop2);
    if (!first.IsValid() || !second.IsValid()) {
        return false;
    }
    CNoxMcMode mode(true);
    if (first.GetType() != qel::kSurfacePlane || second.GetType() != qel::kSurfacePlane) {
        const QelReturn<QelLoop> loopA = first.GetOuterLoop();
        const QelReturn<QelLoop> loopB = second.GetOuterLoop();
        if (loopA.Ok() && loopB.Ok()) {
            const QelReturn<QelUnitVector> na = loopA.Value().GetNormal();
            const QelReturn<QelUnitVector> nb = loopB.Value().GetNormal();
            if (na.Ok() && nb.Ok()) {
                g_record.bendAngle = qel::kPi - na.Value().Angle(nb.Value());
            }
        }
    }
    if (!face.GetSurface().Ok()) {
        return false;
    }
    QelBody offset;
    if (!face.Offset(-g_record.thickness * 0.5, offset).Ok()) {
        return false;
    }
    QelList<QelFace> offsetFaces;
    bool measured = false;
    if (offset.GetAllFaces(offsetFaces).Ok() && !offsetFaces.empty()) {
        const QelReturn<QelSurface> surface = offsetFaces.front().GetSurface();
        QelPosition axisPoint;
        double radius = 0.0;
        QelUnitVector axis;
        QelUnitVector reference;
        if (surface.Ok() && surface.Value().GetCylindricalParams(axisPoint, radius, axis, reference).Ok()) {
            g_record.innerRadius = radius - g_record.thickness * 0.5;
            g_record.position = axisPoint;
            measured = true;
        }
    }
    (void)offset.DeleteBody(true); // the offset body is ours
    return measured;
}

bool zjx_SetBendAttribute(const QelFace& face, double thickness, bool& written) {
    written = false;
    ClearRecord();
    QelList<QelEdgeVertex> pairs;
    if (!OuterLoopPairs(face, pairs)) {
        return true;
    }
    if (!zjx_HasOppositeStraightEdges(pairs) && !zjx_HasOppositeStraightEdgesOnFace(pairs, face)) {
        return true;
    }
    g_record.thickness = thickness;
    if (!zjx_MakeBendRecord(face)) {
        return true;
    }
    unsigned char block[nox::kBendAttributeBytes];
    ToBlock(g_record, block);
    (void)face.SetAttribute(nox::kAttrBendRecord, nox::kBendAttributeBytes, block); // status not examined
    written = true;
    return true;
}

bool zjx_GetBendAttribute(const QelFace& face, zf_battribute& record) {
    unsigned char block[nox::kBendAttributeBytes] = {};
    if (!face.IsAttributeExist(nox::kAttrBendRecord) ||
        !face.GetAttribute(nox::kAttrBendRecord, nox::kBendAttributeBytes, block).Ok()) {
        return false;
    }
    record.bendType = GetI32(block);
    record.loop1 = GetI32(block + 4);
    record.loop2 = GetI32(block + 8);
    record.thickness = GetF64(block + 16);
    record.innerRadius = GetF64(block + 32);
    record.bendAngle = GetF64(block + 40);
    record.position = QelPosition(GetF64(block + 56), GetF64(block + 64), GetF64(block + 72));
    record.bendDirection = GetI32(block + 88);
    return true;
}
