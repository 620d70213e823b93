#include "nox/unfold/offset/ZsqOffsetFaceSet.h"

#include "nox/common/runtime/CNoxDebugWriteModel.h"
#include "nox/common/runtime/CNoxScopeGuards.h"
#include "nox/unfold/model/CNoxUnfoldModel.h"
#include "nox/unfold/offset/ZfEntityLinks.h"
#include "nox/unfold/offset/ZsQsfofJoinChecks.h"
#include "platform/qel/QelBodyGroup.h"
#include "platform/qel/QelBox.h"
#include "platform/qel/QelCurve.h"
#include "platform/qel/QelLoop.h"
#include "platform/qel/QelModeler.h"
#include "platform/qel/QelResolution.h"
#include "platform/qel/QelSurface.h"

#include <cmath>
#include <cstddef>
#include <vector>

namespace {

// The relaxations of the strip checks.
inline constexpr double kStripLengthRelax = 10000.0;
inline constexpr double kStripAngleRelax = 100.0;
inline constexpr double kHalfTurnDegrees = 180.0;
// Blend type of the rounded offset: strips grown along convex edges.
inline constexpr int kBlendRounded = 1;
inline constexpr int kRecordNoSource = 1;
inline constexpr int kRecordStrip = 801;
inline constexpr int kErrorPartial = 64;
// A candidate face lies closer than this many offset distances.
inline constexpr double kCounterpartReach = 2.0;

void Dump(const char* name) {
    (void)CNoxDebugWriteModel().WriteModel(name); // dumps only serve debugging
}

// Deletes the body a rejected offset made: the body of the first face of the first group, else the returned one.
void DeleteOffset(const QelList<QelList<QelFace>>& groups, const QelBody& returned) {
    QelBody body = returned;
    if (!groups.empty() && !groups.front().empty()) {
        body = groups.front().front().GetBody();
    }
    if (body.IsValid()) {
        (void)zsq_ofs_DeleteBody(body); // the failure stands whatever the deletion answers
    }
}

bool AnyRecordOfKind(const QelList<OffsetEntity>& table, int kind) {
    for (const OffsetEntity& record : table) {
        if (record.kind == kind) {
            return true;
        }
    }
    return false;
}

bool BoxCentre(const QelFace& face, QelPosition& centre) {
    QelBox box;
    if (!face.GetBox(box).Ok() || box.IsEmpty()) {
        return false;
    }
    centre = box.mid();
    return true;
}

// The edge of the source sheet nearest the face's centre among its interior edges, unlinked ones only when
// asked.
int NearestEdge(const QelFace& face, double distance, const QelList<QelFace>& faces, bool unlinkedOnly, QelEdge& out) {
    QelPosition centre;
    if (!face.IsValid() || !BoxCentre(face, centre) || faces.empty()) {
        return -1;
    }
    const QelBody sheet = faces.front().GetBody();
    QelList<QelEdge> edges;
    if (!sheet.IsValid() || !sheet.GetAllEdges(edges).Ok()) {
        return -1;
    }
    const double res = FR_KERN_RESABS;
    QelEdge best;
    double bestDistance = 0.0;
    for (const QelEdge& edge : edges) {
        if (!edge.IsValid()) {
            return -1;
        }
        if (unlinkedOnly && zf_uatchk_orglp(edge)) {
            continue;
        }
        QelFace first;
        QelFace second;
        if (!edge.GetAdjFaces(first, second).Ok()) {
            return -1;
        }
        if (!first.IsValid() || !second.IsValid()) {
            continue; // a boundary edge grows no strip
        }
        const QelReturn<QelPosition> mid = edge.GetMidPos();
        if (!mid.Ok()) {
            return -1;
        }
        const double m = centre.distance(mid.Value());
        if (m > distance + res) {
            continue;
        }
        if (!best.IsValid() || m < bestDistance - res) {
            best = edge;
            bestDistance = m;
        }
    }
    if (best.IsValid()) {
        out = best;
    }
    return 0;
}

// Links two entities both ways, old links removed first.
// The user's cut mark of each source edge goes onto its image edges as it stands (the tag of the edge the user
// picked), so that the faces meeting there part on the flat and the cut of the sheet finds its edge. 0, or -1 when
// a mark cannot be read or written.
int CarryUserCutMarks(const QelList<OffsetEntity>& edgeTable) {
    for (const OffsetEntity& record : edgeTable) {
        if (record.kind != qel::kOffsetEdgeImage || !record.first.IsValid() || !record.second.IsValid()) {
            continue;
        }
        const int length = record.first.GetAttributeLength(nox::kAttrUserCut);
        if (length < 0) {
            continue;
        }
        std::vector<unsigned char> mark(static_cast<std::size_t>(length));
        if (!record.first.GetAttribute(nox::kAttrUserCut, length, mark.data()).Ok() ||
            !record.second.SetAttribute(nox::kAttrUserCut, length, mark.data()).Ok()) {
            return -1;
        }
    }
    return 0;
}

void LinkBothWays(const QelEntity& a, const QelEntity& b) {
    (void)zf_uatdel_orglp(a); // absent is no error
    (void)zf_uatset_orglp(a, b);
    (void)zf_uatdel_orglp(b);
    (void)zf_uatset_orglp(b, a);
}

} // namespace

int zsq_ofs_OffsetFaceSet(const QelList<QelFace>& faces, double distance, QelList<QelFace>& out) {
    CNoxMcMode mode(true);
    if (std::fabs(distance) <= FR_KERN_RESABS) {
        return -1;
    }
    if (zsq_ofs_OffsetRounded(faces, distance, out) != 0) {
        return -1;
    }
    return zsq_ofs_LinkNewFaces(faces, std::fabs(distance), out) == 0 ? 0 : -1;
}

int zsq_ofs_LinkNewFaces(const QelList<QelFace>& faces, double distance, QelList<QelFace>& out) {
    if (out.empty()) {
        return -1;
    }
    const QelBody body = out.front().GetBody();
    QelList<QelFace> all;
    if (!body.IsValid() || !body.GetAllFaces(all).Ok()) {
        return -1;
    }
    if (out.size() == all.size()) {
        return 0;
    }
    QelList<QelFace> fresh;
    for (const QelFace& face : all) {
        if (!face.IsValid()) {
            return -1;
        }
        if (!zf_uatchk_orglp(face)) {
            fresh.push_back(face);
        }
    }
    if (fresh.empty()) {
        return -1;
    }
    QelList<QelFace> unlinked;
    for (const QelFace& face : faces) {
        if (!face.IsValid()) {
            return -1;
        }
        if (!zf_uatchk_orglp(face)) {
            unlinked.push_back(face);
        }
    }
    for (const QelFace& source : unlinked) {
        QelFace counterpart;
        if (zf_uget_offset_face_at_distance(source, distance, fresh, counterpart) != 0) {
            return -1;
        }
        if (!counterpart.IsValid()) {
            return -1;
        }
        LinkBothWays(source, counterpart);
    }
    for (const QelFace& face : all) {
        if (zf_uatchk_orglp(face)) {
            continue;
        }
        QelEdge edge;
        if (zf_uget_nearest_unlinked_edge(face, distance, faces, edge) != 0 || !edge.IsValid()) {
            return -1;
        }
        LinkBothWays(face, edge);
    }
    out.insert(out.end(), fresh.begin(), fresh.end());
    return 0;
}

int zsq_ofs_OffsetRounded(const QelList<QelFace>& faces, double distance, QelList<QelFace>& out) {
    if (faces.empty()) {
        return -1;
    }
    Dump("unfold.in");
    const QelBody sheet = faces.front().GetBody();
    QelList<QelList<QelFace>> groups;
    QelList<OffsetEntity> faceTable;
    QelList<OffsetEntity> edgeTable;
    const QelReturn<QelBody> offset = sheet.OffsetFaceSet(
        faces, distance, kBlendRounded, QelModeler::Instance()->GetTolerance(), groups, faceTable, edgeTable, true);
    Dump("unfold.out");
    const QelBody body = offset.Value();
    if (!offset.Ok()) {
        if (offset.GetQelErrorCode() != kErrorPartial) {
            return -1;
        }
        int repaired = 0;
        if (zsq_ofs_ResolveCylinderRecords(faceTable, faces, distance, repaired) != 0 ||
            AnyRecordOfKind(faceTable, kRecordNoSource)) {
            DeleteOffset(groups, body);
            return -1;
        }
    }
    const int errorCode = offset.GetQelErrorCode();
    if (faceTable.empty()) {
        DeleteOffset(groups, body);
        return -1;
    }
    int repaired = 0;
    if (zsq_ofs_ResolveEdgeRecords(faceTable, faces, distance, repaired) != 0) {
        DeleteOffset(groups, QelBody());
        return -1;
    }
    if (!body.IsValid()) {
        return -1;
    }
    if (groups.size() == 1) {
        for (const QelFace& face : groups.front()) {
            bool cap = false;
            if (!face.IsValid() || zs_qsfof_check_capface_joincylinder(face, cap) != 0) {
                return -1;
            }
        }
    }
    // No face group at all is no usable offset either.
    if (groups.empty() || groups.front().size() < faces.size()) {
        DeleteOffset(groups, body);
        return -1;
    }
    int flag = 0;
    if (zsq_ofs_ChkBlendRecords(faceTable, flag) != 0) {
        return -1;
    }
    if (flag != 1) {
        DeleteOffset(groups, body);
        return -1;
    }
    if (errorCode == 0) {
        if (zsq_ofs_ChkAllFacesOffset(faces, faceTable, flag) != 0 || flag != 1) {
            DeleteOffset(groups, body);
            return -1;
        }
    }
    if (groups.size() == 1) {
        out.insert(out.end(), groups.front().begin(), groups.front().end());
    }
    if (CarryUserCutMarks(edgeTable) != 0) {
        return -1;
    }
    return zf_ulink_offset_records_orglp(faceTable) == 0 ? 0 : -1;
}

int zsq_ofs_ResolveCylinderRecords(QelList<OffsetEntity>& table, const QelList<QelFace>& faces, double distance,
                                   int& count) {
    count = 0;
    for (OffsetEntity& record : table) {
        if (record.kind != kRecordNoSource || record.second.GetEntityType() != qel::kEntityFace) {
            continue;
        }
        const QelFace face(record.second);
        if (!face.IsCylinder()) {
            continue;
        }
        if (!face.GetBody().IsValid()) {
            continue;
        }
        QelEdge edge;
        if (zf_uget_nearest_interior_edge(face, std::fabs(distance), faces, edge) != 0) {
            return -1;
        }
        record.first = edge;
        record.kind = kRecordStrip;
        ++count;
    }
    return 0;
}

int zsq_ofs_ResolveEdgeRecords(QelList<OffsetEntity>& table, const QelList<QelFace>& faces, double distance,
                               int& count) {
    count = 0;
    for (OffsetEntity& record : table) {
        if (record.kind != kRecordStrip || record.first.GetEntityType() != qel::kEntityEdge ||
            record.second.GetEntityType() != qel::kEntityFace) {
            continue;
        }
        const QelEdge edge(record.first);
        const QelFace face(record.second);
        const QelBody edgeBody = edge.GetBody();
        const QelBody faceBody = face.GetBody();
        if (!edgeBody.IsValid() || !faceBody.IsValid()) {
            return -1;
        }
        if (edgeBody != faceBody) {
            continue; // already an edge of the source sheet
        }
        QelEdge source;
        if (zf_uget_nearest_interior_edge(face, std::fabs(distance), faces, source) != 0) {
            return -1;
        }
        record.first = source;
        ++count;
    }
    return 0;
}

int zsq_ofs_ChkAllFacesOffset(const QelList<QelFace>& faces, const QelList<OffsetEntity>& table, int& flag) {
    flag = 0;
    if (faces.empty() || table.empty()) {
        return -1;
    }
    for (const QelFace& face : faces) {
        if (!face.IsValid()) {
            return -1;
        }
        bool found = false;
        for (const OffsetEntity& record : table) {
            if (record.first.GetEntityType() == qel::kEntityFace && record.first == face) {
                found = true;
                break;
            }
        }
        if (!found) {
            return 0;
        }
    }
    flag = 1;
    return 0;
}

int zsq_ofs_ChkBlendRecords(const QelList<OffsetEntity>& table, int& flag) {
    flag = 0;
    for (const OffsetEntity& record : table) {
        if (record.first.GetEntityType() != qel::kEntityEdge || !QelEdge(record.first).IsLine()) {
            continue;
        }
        const QelFace strip(record.second);
        int irregular = 0;
        if (zsq_ofs_ChkBlendStripSides(QelEdge(record.first), strip, irregular) != 0) {
            return -1;
        }
        if (irregular == 1) {
            return 0;
        }
        int convex = 1;
        if (zsq_ofs_ChkBlendConvex(strip, convex) != 0) {
            return -1;
        }
        if (convex == 0) {
            return 0;
        }
    }
    flag = 1;
    return 0;
}

int zsq_ofs_ChkBlendStripSides(const QelEdge& edge, const QelFace& face, int& flag) {
    flag = 0;
    if (!edge.IsValid() || !face.IsValid()) {
        return -1;
    }
    const QelReturn<double> length = edge.GetLength();
    QelList<QelList<QelEdgeVertex>> loops;
    if (!length.Ok() || !face.GetEdgeVertListTab(loops).Ok() || loops.size() != 1) {
        return -1;
    }
    const QelList<QelEdgeVertex>& loop = loops.front();
    std::size_t start = loop.size();
    for (std::size_t i = 0; i < loop.size(); ++i) {
        if (!loop[i].edge.IsLine()) {
            start = i;
            break;
        }
    }
    if (start == loop.size()) {
        return -1;
    }
    // Segments along the ring from the first curved edge: a curved edge is one, a run of lines is one.
    QelList<double> runs;
    int segments = 0;
    bool inRun = false;
    for (std::size_t k = 0; k < loop.size(); ++k) {
        const QelEdge& current = loop[(start + k) % loop.size()].edge;
        if (!current.IsLine()) {
            ++segments;
            inRun = false;
            continue;
        }
        const QelReturn<double> piece = current.GetLength();
        if (!piece.Ok()) {
            return -1;
        }
        if (!inRun) {
            ++segments;
            runs.push_back(0.0);
            inRun = true;
        }
        runs.back() += piece.Value();
    }
    int matching = 0;
    if (segments == 4) {
        CNoxSetTolerance relaxed(kStripLengthRelax);
        const double res = FR_KERN_RESABS;
        for (const double run : runs) {
            if (std::fabs(run - length.Value()) <= res) {
                ++matching;
            }
        }
    }
    flag = segments == 4 && matching == 2 ? 0 : 1;
    return 0;
}

int zsq_ofs_ChkBlendConvex(const QelFace& face, int& flag) {
    flag = 1;
    if (!face.IsValid()) {
        return -1;
    }
    if (!face.IsCylinder()) {
        return 0;
    }
    const QelReturn<QelLoop> outer = face.GetOuterLoop();
    QelList<QelEdgeVertex> pairs;
    if (!outer.Ok() || !outer.Value().GetEdgeVertexPairs(pairs).Ok()) {
        return -1;
    }
    int lines = 0;
    int freeForm = 0;
    for (const QelEdgeVertex& pair : pairs) {
        if (pair.edge.IsLine()) {
            ++lines;
        } else if (!pair.edge.IsArc() && !pair.edge.IsCircle()) {
            ++freeForm;
        }
    }
    if (pairs.size() != 4 || lines != 2 || freeForm < 1) {
        return 0;
    }
    const QelReturn<QelSurface> surface = face.GetSurfaceInCurrentFrame();
    if (!surface.Ok()) {
        return -1;
    }
    CNoxSetSurface ownedSurface(surface.Value());
    const bool sense = face.GetSense();
    const std::size_t n = pairs.size();
    for (std::size_t i = 0; i < n; ++i) {
        const QelEdgeVertex& pair = pairs[i];
        const QelEdgeVertex& previous = pairs[(i + n - 1) % n];
        const QelEdgeVertex& next = pairs[(i + 1) % n];
        if (pair.edge.IsLine() || pair.edge.IsArc() || pair.edge.IsCircle() || !previous.edge.IsLine() ||
            !next.edge.IsLine()) {
            continue;
        }
        const QelReturn<QelPosition> c = pair.vertex.GetPoint();
        const QelReturn<QelPosition> nPoint = next.vertex.GetPoint();
        const QelReturn<QelPosition> g = previous.vertex.GetPoint();
        QelVertex lineStart;
        QelVertex lineEnd;
        if (!c.Ok() || !nPoint.Ok() || !g.Ok() || !previous.edge.GetEndVertices(lineStart, lineEnd).Ok()) {
            return -1;
        }
        QelVertex other;
        if (lineStart == previous.vertex) {
            other = lineEnd;
        } else if (lineEnd == previous.vertex) {
            other = lineStart;
        } else {
            continue;
        }
        const QelReturn<QelPosition> o = other.GetPoint();
        const QelReturn<QelUnitVector> chord = (nPoint.Value() - c.Value()).Normalize();
        const QelReturn<QelUnitVector> side = (o.Ok() ? o.Value() - g.Value() : QelVector()).Normalize();
        const QelReturn<QelCurve> curve = pair.edge.GetCurveInCurrentFrame();
        if (!o.Ok() || !chord.Ok() || !side.Ok() || !curve.Ok()) {
            return -1;
        }
        CNoxSetCurve ownedCurve(curve.Value());
        double t0 = 0.0;
        double t1 = 0.0;
        QelPosition s;
        QelPosition e;
        QelPosition point;
        QelList<QelVector> atStart;
        QelList<QelVector> atEnd;
        if (!curve.Value().GetStartEndParamsPos(t0, t1, s, e).Ok() ||
            !curve.Value().Evaluate(t0, 1, point, atStart).Ok() || !curve.Value().Evaluate(t1, 1, point, atEnd).Ok() ||
            atStart.size() < 2 || atEnd.size() < 2) {
            return -1;
        }
        const QelVector ts = QelUnitVector(atStart[1]);
        const QelVector te = QelUnitVector(atEnd[1]);
        const QelReturn<QelUnitVector> nc = face.GetNormal(c.Value());
        const QelReturn<QelUnitVector> ng = face.GetNormal(g.Value());
        if (!nc.Ok() || !ng.Ok()) {
            return -1;
        }
        // The face normal is the surface normal already turned by the face's sense.
        const QelVector normalC = nc.Value();
        const QelVector normalG = ng.Value();
        const bool backwards = s.distance(c.Value()) > s.distance(g.Value());
        const auto angleOf = [&](const QelVector& p, const QelVector& q, const QelVector& r) {
            const QelVector reference = backwards ? -r : r;
            return sense ? p.Angle(q, reference) : q.Angle(p, reference);
        };
        CNoxSetTolerance relaxed(kStripAngleRelax);
        const double limit = kHalfTurnDegrees + FR_KERN_RESABS;
        if (angleOf(backwards ? te : ts, chord.Value(), normalC) * FR_RADIAN_TO_DEGREE > limit ||
            angleOf(backwards ? ts : te, side.Value(), normalG) * FR_RADIAN_TO_DEGREE > limit) {
            flag = 0;
            return 0;
        }
    }
    return 0;
}

int zsq_ofs_DeleteBody(const QelBody& body) {
    if (!body.IsValid()) {
        return -1;
    }
    const QelBodyGroup group = body.GetBodyGroup();
    QelList<QelFace> faces;
    if (!body.GetAllFaces(faces).Ok()) {
        return -1;
    }
    if (!faces.empty()) {
        QelList<QelBody> left;
        if (!QelModeler::Instance()->DeleteFaces(faces, left).Ok()) {
            return -1;
        }
    }
    if (body.IsValid()) {
        if (group.IsValid() && !group.RemoveBody(body).Ok()) {
            return -1;
        }
        return body.DeleteBody(true).Ok() ? 0 : -1;
    }
    return 0;
}

int zf_uget_offset_face_at_distance(const QelFace& face, double distance, const QelList<QelFace>& candidates,
                                    QelFace& out) {
    QelPosition centre;
    if (!face.IsValid() || !BoxCentre(face, centre)) {
        return -1;
    }
    const double reach = std::fabs(kCounterpartReach * distance);
    const double res = FR_KERN_RESABS;
    QelFace best;
    double bestKey = 0.0;
    for (const QelFace& candidate : candidates) {
        if (!candidate.IsValid()) {
            return -1;
        }
        if (zf_uatchk_orglp(candidate)) {
            continue;
        }
        QelPosition other;
        if (!BoxCentre(candidate, other)) {
            return -1;
        }
        const double e = centre.distance(other);
        if (!(e < reach - res) || e < distance - res) {
            continue;
        }
        const double key = std::fabs(e - distance);
        if (!best.IsValid() || key < bestKey - res) {
            best = candidate;
            bestKey = key;
        }
    }
    if (best.IsValid()) {
        out = best;
    }
    return 0;
}

int zf_uget_nearest_unlinked_edge(const QelFace& face, double distance, const QelList<QelFace>& faces, QelEdge& out) {
    return NearestEdge(face, distance, faces, true, out);
}

int zf_uget_nearest_interior_edge(const QelFace& face, double distance, const QelList<QelFace>& faces, QelEdge& out) {
    return NearestEdge(face, distance, faces, false, out);
}

int zf_usimplify_faces(const QelList<QelFace>& faces, int& count) {
    count = 0;
    for (const QelFace& face : faces) {
        if (!face.IsValid()) {
            return -1;
        }
        if (face.GetType() != qel::kSurfaceFreeForm) {
            continue;
        }
        if (!face.SimplifyGeom().Ok() || !face.IsValid()) {
            return -1;
        }
        ++count;
    }
    return 0;
}
