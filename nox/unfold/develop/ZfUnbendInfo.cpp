// The unbend value of a face and the faces across it.
#include "nox/unfold/develop/ZfUnbendInfo.h"

#include "nox/common/model/ZjxAttributeUtil.h"
#include "nox/common/runtime/CNoxScopeGuards.h"
#include "nox/unfold/bendfaces/ZfBendFaceRecognition.h"
#include "nox/unfold/bends/ZfBendRecords.h"
#include "nox/unfold/develop/ZfDevelopRecords.h"
#include "nox/unfold/model/CNoxUnfoldData.h"
#include "nox/unfold/offset/ZfEntityLinks.h"
#include "platform/qel/QelBodyGroup.h"
#include "platform/qel/QelCodes.h"
#include "platform/qel/QelEdge.h"
#include "platform/qel/QelResolution.h"
#include "platform/qel/QelSurface.h"

#include <cmath>
#include <numbers>

namespace {

// Included angles at or below this (radians, 0.01 degree) are fold backs.
inline constexpr double kFoldBackAngle = 0.000174533;
// A value this much beyond the resolution is still no bend zone.
inline constexpr double kZeroUnbendMargin = 0.00001;
// The smallest flat width of a bend zone, metres.
inline constexpr double kSmallestUnbendValue = 0.0000001;
// How far the samples may lie from a face across, in thicknesses: the faces half a thickness away, and the face
// one thickness behind.
inline constexpr double kAcrossReach = 0.9;
inline constexpr double kBehindReach = 1.2;
// The tolerance relaxation under which the normals of the faces across are compared.
inline constexpr double kNormalRelaxation = 10000.0;

// The vertex and edge middles of a loop's pairs with the face normals there.
struct Sample {
    QelPosition point;
    QelUnitVector normal;
};

bool SampleLoop(const QelFace& face, const QelList<QelEdgeVertex>& pairs, bool skipRings, QelList<Sample>& out) {
    for (const QelEdgeVertex& pair : pairs) {
        if (skipRings && !pair.vertex.IsValid()) {
            continue;
        }
        const QelReturn<QelPosition> vertex = pair.vertex.GetPoint();
        if (!vertex.Ok()) {
            return false;
        }
        const QelReturn<QelUnitVector> atVertex = face.GetNormal(vertex.Value());
        if (!atVertex.Ok()) {
            return false;
        }
        out.push_back({vertex.Value(), atVertex.Value()});
        const QelReturn<QelPosition> middle = pair.edge.GetMidPos();
        if (!middle.Ok()) {
            return false;
        }
        const QelReturn<QelUnitVector> atMiddle = face.GetNormal(middle.Value());
        if (!atMiddle.Ok()) {
            return false;
        }
        out.push_back({middle.Value(), atMiddle.Value()});
    }
    return true;
}

// The normals compared under the relaxed tolerance; either sense counts, since the faces across look away from
// each other.
bool NormalsAgree(const QelFace& candidate, const QelPosition& at, const QelVector& normal) {
    const QelReturn<QelUnitVector> own = candidate.GetNormal(at);
    if (!own.Ok()) {
        return false;
    }
    CNoxSetTolerance relaxed(kNormalRelaxation);
    return own.Value().IsParallel(normal) != 0;
}

double SquaredDistance(const QelPosition& a, const QelPosition& b) {
    const QelVector d = a - b;
    return d.Dot(d);
}

// The radius of a cylindrical face, from its surface or from the cylinder recorded on it; 0 without either.
double FaceRadius(const QelFace& face) {
    QelPosition axisPoint;
    double radius = 0.0;
    QelUnitVector axis;
    QelUnitVector reference;
    const QelReturn<QelSurface> surface = face.GetSurface();
    if (surface.Ok() && surface.Value().GetType() == qel::kSurfaceCylinder) {
        if (surface.Value().GetCylindricalParams(axisPoint, radius, axis, reference).Ok()) {
            return radius;
        }
        return 0.0;
    }
    if (zjx_IsAttrSetCylindricalParam(face) &&
        zf_bGetFaceCylindricalParam(face, axisPoint, radius, axis, reference) == 0) {
        return radius;
    }
    return 0.0;
}

} // namespace

double GetUnbendInfo(const zf_battribute& record, double offsetRadius, double thickness, bool singleFaceHem) {
    const double modelRadius = offsetRadius - thickness / 2.0;
    double value = 0.0;
    if (std::abs(record.bendAngle) > kFoldBackAngle) {
        value = record.deduction - 2.0 * (record.innerRadius - modelRadius) / std::tan(record.bendAngle / 2.0);
    } else {
        value = modelRadius + record.deduction;
    }
    if (std::abs(value) <= FR_KERN_RESABS + kZeroUnbendMargin) {
        value = 0.0;
    }
    if (singleFaceHem) {
        value *= 2.0;
    }
    if (std::abs(value) <= FR_KERN_RESABS) {
        value = kSmallestUnbendValue;
    }
    return value;
}

int zf_uunb_match_face(QelFace candidate, QelList<QelPosition> points, QelList<QelVector> normals, double distance) {
    std::vector<bool> taken(points.size(), false);
    QelList<QelList<QelEdgeVertex>> table;
    if (!candidate.GetEdgeVertListTab(table).Ok()) {
        return -1;
    }
    if (table.empty() && candidate.IsPlanar()) {
        QelLoop loop;
        QelList<QelEdgeVertex> pairs;
        if (zf_uface_outer_loop_by_box(candidate, loop) && loop.IsValid() && loop.GetEdgeVertexPairs(pairs).Ok()) {
            table.push_back(pairs);
        }
    }
    if (table.empty()) {
        return -1;
    }
    const QelList<QelEdgeVertex>& pairs = table.front();
    if (points.size() != 2 * pairs.size() || normals.size() != points.size()) {
        return -1;
    }
    if (points.empty()) {
        return 0;
    }
    const double reach = distance * distance;
    for (const QelEdgeVertex& pair : pairs) {
        // The vertex takes the nearest agreeing point.
        const QelReturn<QelPosition> vertex = pair.vertex.GetPoint();
        if (!vertex.Ok()) {
            return -1;
        }
        int best = -1;
        double bestDistance = reach;
        for (std::size_t j = 0; j < points.size(); ++j) {
            const double d = SquaredDistance(vertex.Value(), points[j]);
            if (taken[j] || d >= reach || !NormalsAgree(candidate, vertex.Value(), normals[j])) {
                continue;
            }
            if (d < bestDistance) {
                best = static_cast<int>(j);
                bestDistance = d;
            }
        }
        if (best < 0) {
            return -1;
        }
        taken[best] = true;
        // The edge middle takes the last agreeing point in list order.
        const QelReturn<QelPosition> middle = pair.edge.GetMidPos();
        if (!middle.Ok()) {
            return -1;
        }
        int last = -1;
        for (std::size_t j = 0; j < points.size(); ++j) {
            if (!taken[j] && SquaredDistance(middle.Value(), points[j]) < reach &&
                NormalsAgree(candidate, middle.Value(), normals[j])) {
                last = static_cast<int>(j);
            }
        }
        if (last < 0) {
            return -1;
        }
        taken[last] = true;
    }
    return 0;
}

int zf_uunb_find_opposite_face(const QelBody& body, const QelFace& face, double thickness, QelFace& out) {
    if (!body.IsValid() || !face.IsValid()) {
        return -1;
    }
    const QelReturn<QelLoop> outer = face.GetOuterLoop();
    if (!outer.Ok() || !outer.Value().IsValid()) {
        return -1;
    }
    QelList<QelEdgeVertex> pairs;
    if (!outer.Value().GetEdgeVertexPairs(pairs).Ok()) {
        return -1;
    }
    QelList<Sample> samples;
    if (!SampleLoop(face, pairs, true, samples)) {
        return -1;
    }
    if (samples.empty()) {
        return 0;
    }
    QelList<QelPosition> points;
    QelList<QelVector> normals;
    for (const Sample& s : samples) {
        points.push_back(s.point - s.normal * thickness);
        normals.push_back(-s.normal);
    }
    QelList<QelFace> faces;
    if (!body.GetAllFaces(faces).Ok()) {
        return -1;
    }
    for (const QelFace& candidate : faces) {
        if (!candidate.IsValid() || candidate == face) {
            continue;
        }
        const QelBody own = candidate.GetBody();
        if (!own.IsValid()) {
            return -1;
        }
        if (own != body) {
            continue;
        }
        if (zf_uunb_match_face(candidate, points, normals, kBehindReach * thickness) == 0) {
            out = candidate;
            break;
        }
    }
    return 0;
}

bool zf_bhmg_is_single_face(const QelFace& face) {
    return face.IsValid() && face.IsAttributeExist(nox::kAttrSingleFaceHem);
}

bool zf_uface_outer_loop_by_box(const QelFace& face, QelLoop& loop) {
    QelList<QelLoop> loops;
    if (!face.GetAllLoops(loops).Ok() || loops.empty()) {
        return false;
    }
    if (loops.size() == 1) {
        loop = loops.front();
        return true;
    }
    QelLoop firstExternal;
    for (const QelLoop& candidate : loops) {
        if (!candidate.IsExternal()) {
            continue;
        }
        if (!firstExternal.IsValid()) {
            firstExternal = candidate;
        }
        QelBox box;
        if (!candidate.GetBox(box).Ok()) {
            continue;
        }
        bool holdsAll = true;
        for (const QelLoop& other : loops) {
            QelBox otherBox;
            if (other != candidate && (!other.GetBox(otherBox).Ok() || !(box >> otherBox))) {
                holdsAll = false;
                break;
            }
        }
        if (holdsAll) {
            loop = candidate;
            return true;
        }
    }
    loop = firstExternal.IsValid() ? firstExternal : loops.front();
    return true;
}

int CNoxUnfoldData::GetUnbendInfo(const QelFace& face, zf_uunb_inf& record) {
    const double t = GetThickness();
    QelList<QelList<QelEdgeVertex>> table;
    if (!face.GetEdgeVertListTab(table).Ok() || table.empty()) {
        return -1;
    }
    QelList<Sample> samples;
    if (!SampleLoop(face, table.front(), false, samples)) {
        return -1;
    }
    QelList<QelPosition> plus;
    QelList<QelPosition> minus;
    QelList<QelVector> normals;
    for (const Sample& s : samples) {
        plus.push_back(s.point + s.normal * (t / 2.0));
        minus.push_back(s.point - s.normal * (t / 2.0));
        normals.push_back(s.normal);
    }
    const QelBody own = face.GetBody();
    if (!own.IsValid()) {
        return -1;
    }
    // The face the offset face was made from, and its body.
    QelEntity source;
    const bool hasSource = zf_uatget_orglp(face, source) == 1;
    const bool sourceIsFace = hasSource && source.GetEntityType() == qel::kEntityFace;
    QelBody sourceBody;
    bool linked = false;
    if (sourceIsFace) {
        sourceBody = QelFace(source).GetBody();
        linked = sourceBody.IsValid();
    }
    QelList<QelFace> candidates;
    if (GetFoldBody().IsValid() && !GetFoldBody().GetAllFaces(candidates).Ok()) {
        return -1;
    }
    for (const QelFace& candidate : candidates) {
        if (!candidate.IsValid()) {
            continue;
        }
        const QelBody body = candidate.GetBody();
        if (!body.IsValid()) {
            return -1;
        }
        if (!record.faceA.IsValid() && body != own &&
            zf_uunb_match_face(candidate, plus, normals, kAcrossReach * t) == 0) {
            if (!linked) {
                record.faceA = candidate;
                continue;
            }
            if (sourceIsFace && body == sourceBody) {
                record.faceA = candidate;
                continue;
            }
        }
        if (!record.faceB.IsValid() && zf_uunb_match_face(candidate, minus, normals, kAcrossReach * t) == 0) {
            record.faceB = candidate;
            continue;
        }
        if (record.faceA.IsValid() && record.faceB.IsValid()) {
            break;
        }
    }
    if (!record.faceA.IsValid() && hasSource && source.IsValid()) {
        if (sourceIsFace) {
            record.faceA = QelFace(source);
        } else if (source.GetEntityType() == qel::kEntityEdge) {
            QelFace first;
            QelFace second;
            if (QelEdge(source).GetAdjFaces(first, second).Ok()) {
                record.faceA = first;
            }
        }
        if (!record.faceB.IsValid()) {
            record.faceB = face;
        }
        if (sourceIsFace && sourceBody.IsValid() && sourceBody.GetBodyType() == qel::kBodySolid) {
            QelFace behind;
            if (zf_uunb_find_opposite_face(sourceBody, record.faceA, t, behind) == 0 && behind.IsValid()) {
                record.faceB = behind;
            }
        }
    }
    if (face.GetType() == qel::kSurfacePlane) {
        return 0;
    }
    zf_battribute bend{};
    if (!zf_bReadBendAttribute(face, bend)) {
        record.value = -1.0;
        return 0;
    }
    record.value = ::GetUnbendInfo(bend, FaceRadius(face), t, zf_bhmg_is_single_face(face));
    return 0;
}
