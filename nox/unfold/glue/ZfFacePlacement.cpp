#include "nox/unfold/glue/ZfFacePlacement.h"

#include "nox/unfold/develop/ZfSurfaceDevelopment.h"

#include "nox/common/geometry/ZjxCurveClassify.h"
#include "nox/common/runtime/CNoxDebugWriteModel.h"
#include "nox/common/runtime/CNoxMessage.h"
#include "nox/common/runtime/CNoxScopeGuards.h"
#include "nox/unfold/develop/ZfLoopEdgeCurves.h"
#include "nox/unfold/groups/ZfFaceGroups.h"
#include "nox/unfold/groups/ZfFlatEdgeChecks.h"
#include "nox/unfold/groups/ZfFlatPairRegistry.h"
#include "nox/unfold/groups/ZjxEdgeOrder.h"
#include "nox/unfold/model/CNoxUnfoldData.h"
#include "platform/qel/QelFace.h"
#include "platform/qel/QelModeler.h"
#include "platform/qel/QelResolution.h"
#include "platform/qel/QelVertex.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

namespace {

// The connecting curve counts as straight within this, metres.
inline constexpr double kConnectStraightness = 1e-6;
// A face of this surface-unfold main type never joins its neighbour.
inline constexpr std::int32_t kApartSurfaceType = 5;
inline constexpr char kAttrUserCut[] = "!ShUCut";

QelModel CurrentModel() {
    return QelModeler::Instance()->GetCurrentModel();
}

double PullLimit() {
    return kEndPullWidening * QelModeler::Instance()->GetTolerance();
}

// The surface-unfold main type of the face, -1 when it carries none or it cannot be read.
std::int32_t SurfaceMainType(const QelFace& face) {
    int type = -1;
    return zf_surf_atgetSType(face, type) ? type : -1;
}

// Warns that the face cannot join the pattern at the edge; it goes apart.
void WarnApart(CNoxUnfoldData* data, const QelEntity& edge) {
    CNoxUnfoldModel* model = data != nullptr ? data->GetNoxUnfModel() : nullptr;
    if (model == nullptr) {
        return;
    }
    QelModeler* modeler = QelModeler::Instance();
    const bool before = modeler->SetMcMode(true);
    CNoxAnnotateEntity message(u"IDS_NoxERRLOG_026", NoxLevelWarning, edge, false);
    (void)model->SetErrLog(message, true, NoxDlgStyleOk); // a warning: the face is placed apart all the same
    (void)modeler->SetMcMode(before);
}

// The first valid loop of an edge.
QelLoop FirstValidLoop(const QelEdge& edge) {
    QelLoop first;
    QelLoop second;
    if (!edge.GetAllLoops(first, second).Ok()) {
        return QelLoop();
    }
    return first.IsValid() ? first : second;
}

bool Point(const QelVertex& vertex, QelPosition& point) {
    if (!vertex.IsValid()) {
        return false;
    }
    const QelReturn<QelPosition> p = vertex.GetPoint();
    if (!p.Ok()) {
        return false;
    }
    point = p.Value();
    return true;
}

bool StartOf(const QelCurve& curve, QelPosition& start) {
    QelPosition end;
    return curve.GetEndPositions(start, end).Ok();
}

bool EndOf(const QelCurve& curve, QelPosition& end) {
    QelPosition start;
    return curve.GetEndPositions(start, end).Ok();
}

// A frame at the origin with x along the direction, y = z x x, in the current model (model coordinates).
bool MakeFrame(const QelPosition& origin, const QelVector& x, QelFrame& frame) {
    const CNoxMcMode modelCoordinates(true);
    const QelVector y = QelVector(0.0, 0.0, 1.0).Cross(x);
    const QelReturn<QelFrame> made = CurrentModel().CreateFrame(origin, x, y);
    if (!made.Ok()) {
        return false;
    }
    frame = made.Value();
    return true;
}

// The walk of one outline around its loop: the curves, the map, what was emitted.
class OutlineWalk {
public:
    OutlineWalk(CNoxUnfoldData* unfoldData, const QelList<QelEdgeVertex>& loopPairs, QelList<QelCurve>& loopCurves,
                CNoxFlatFaceMap& faceMap, QelList<QelCurve>& emitted, std::size_t connect, const QelEdge& flat,
                const QelLoop& flatLoop)
        : data(unfoldData), pairs(loopPairs), curves(loopCurves), map(faceMap), out(emitted), n(loopPairs.size()),
          c(connect), flatEdge(flat), f(flatLoop) {}

    int Run();

private:
    std::size_t Next(std::size_t k) const { return (k + 1) % n; }
    std::size_t Previous(std::size_t k) const { return (k + n - 1) % n; }
    // The first index after k whose curve is not degenerate.
    std::size_t NextSolid(std::size_t k) const {
        std::size_t q = Next(k);
        for (std::size_t i = 0; i < n && q != c && curves[q].IsDegenerate(); ++i) {
            q = Next(q);
        }
        return q;
    }
    bool Joined(std::size_t k, QelEdge& partner) const {
        return zf_ugrp_getJoinPartnerEdge(pairs[k].edge, partner) == 0 && partner.IsValid();
    }
    // A joined edge whose partner lies on the connecting edge's flat loop, or both loops are outer.
    bool JoinedOnSameSide(std::size_t k, QelEdge& partner) const {
        if (!Joined(k, partner)) {
            return false;
        }
        const QelLoop loop = FirstValidLoop(partner);
        return loop == f || (loop.IsValid() && !loop.IsInner() && !f.IsInner());
    }
    void Emit(std::size_t k) { out.push_back(curves[k]); }
    void Record(std::size_t k) { (void)map.SetCurve(pairs[k].edge, curves[k]); } // unmapped when not copied
    void RecordVertex(std::size_t k) {
        QelPosition end;
        if (EndOf(curves[k], end)) {
            map.SetPosition(pairs[k].vertex, end);
        }
    }
    void ReRecord(std::size_t k) {
        QelCurve held;
        if (map.GetCurve(pairs[k].edge, held)) {
            Record(k);
        }
    }
    // Makes curve k end on the point; `changed` tells whether it moved. False on failure.
    bool Adjust(std::size_t k, const QelPosition& point, bool& changed) {
        changed = false;
        QelCurve curve = curves[k];
        int moved = 0;
        if (zf_scom_curve_adjust_end(curve, point, moved) != 0) {
            return false;
        }
        changed = moved != 0;
        if (curve != curves[k]) {
            for (QelCurve& emitted : out) {
                if (emitted == curves[k]) {
                    emitted = curve;
                }
            }
            curves[k] = curve;
        }
        return true;
    }
    // Curve k onto the point and, when it moved, its neighbour p too; the first emitted curve follows p when p is
    // the connecting curve.
    bool AdjustPair(std::size_t k, std::size_t p, const QelPosition& point);
    // Closes the start of curve k against the point (with the alternative, the nearer of the two).
    bool CloseStart(std::size_t k, const QelVertex& target, const QelVertex& alternative);
    int Ring();

    CNoxUnfoldData* data;
    const QelList<QelEdgeVertex>& pairs;
    QelList<QelCurve>& curves;
    CNoxFlatFaceMap& map;
    QelList<QelCurve>& out;
    std::size_t n;
    std::size_t c;
    QelEdge flatEdge;
    QelLoop f;
};

bool OutlineWalk::AdjustPair(std::size_t k, std::size_t p, const QelPosition& point) {
    bool changed = false;
    if (!Adjust(k, point, changed)) {
        return false;
    }
    if (!changed) {
        return true;
    }
    ReRecord(k);
    if (!Adjust(p, point, changed)) {
        return false;
    }
    if (changed) {
        ReRecord(p);
        if (p == c && !out.empty()) {
            out.front() = curves[p];
        }
    }
    return true;
}

bool OutlineWalk::CloseStart(std::size_t k, const QelVertex& target, const QelVertex& alternative) {
    QelPosition m;
    QelPosition l;
    if (!StartOf(curves[k], m) || !Point(target, l)) {
        return true; // nothing to close against
    }
    QelPosition alt;
    if (Point(alternative, alt) && (m - alt).len() + FR_KERN_RESABS < (m - l).len()) {
        l = alt;
    }
    if (l == m) {
        return true;
    }
    bool changed = false;
    if (!Adjust(k, l, changed)) {
        return false;
    }
    if (!changed) {
        return true;
    }
    ReRecord(k);
    // The start of curve k is its predecessor's end: that one moves onto the point as well.
    const std::size_t before = Previous(k);
    if (!Adjust(before, l, changed)) {
        return false;
    }
    if (changed) {
        ReRecord(before);
    }
    return true;
}

int OutlineWalk::Ring() {
    QelList<QelEdgeVertex> flatPairs;
    if (!f.GetEdgeVertexPairs(flatPairs).Ok()) {
        return kPlacementFailed;
    }
    const double j = PullLimit();
    bool fits = true;
    for (const QelEdgeVertex& flatPair : flatPairs) {
        QelPosition p;
        if (!Point(flatPair.vertex, p)) {
            continue;
        }
        bool near = false;
        for (const QelCurve& curve : curves) {
            QelPosition end;
            if (EndOf(curve, end) && (end - p).Dot(end - p) < j * j) {
                near = true;
                break;
            }
        }
        fits = fits && near;
    }
    if (fits) {
        return kPlacedApart;
    }
    for (const QelEdgeVertex& pair : pairs) {
        WarnApart(data, pair.edge);
    }
    return kPlacedApart;
}

int OutlineWalk::Run() {
    const double j = PullLimit();
    Emit(c);
    // The run of joined edges after the connecting edge.
    QelVertex flatStart;
    QelVertex flatEnd;
    if (zjx_get_edgevertex_inloop(f, flatEdge, flatStart, flatEnd) != 0) {
        return kPlacementFailed;
    }
    QelVertex runEnd = flatStart;
    QelVertex alternative;
    std::size_t k = Next(c);
    QelEdge partner;
    while (Joined(k, partner)) {
        if (k == c) {
            return Ring();
        }
        QelVertex start;
        QelVertex end;
        if (zjx_get_edgevertex_inloop(f, partner, start, end) != 0) {
            return kPlacementFailed;
        }
        runEnd = start;
        Emit(k);
        Record(k);
        k = Next(k);
        if (k == c) {
            return Ring();
        }
    }
    if (!CloseStart(k, runEnd, QelVertex())) {
        return kPlacementFailed;
    }
    // The main walk: every curve emitted once, in loop order, up to the connecting curve.
    for (std::size_t guard = 0; guard <= n && k != c; ++guard) {
        const std::size_t q = NextSolid(k);
        const std::size_t p = Next(k);
        QelEdge qPartner;
        const bool joined = q != c && JoinedOnSameSide(q, qPartner);
        if (q != c && !joined) {
            if (curves[k].IsDegenerate()) {
                k = Next(k);
                continue;
            }
            QelVertex flat;
            QelPosition l;
            QelPosition end;
            if (zf_ucrpf_get_vertex_pair(pairs[k].vertex, flat) != 0 || !Point(flat, l) || !EndOf(curves[k], end)) {
                Emit(k);
                Record(k);
                RecordVertex(k);
            } else {
                const QelVector g = l - end;
                if (g.IsZero()) {
                    Emit(k);
                    Record(k);
                } else if (std::abs(g.x) > j || std::abs(g.y) > j) {
                    Emit(k);
                    Record(k);
                    RecordVertex(k);
                } else {
                    if (!AdjustPair(k, p, l)) {
                        return kPlacementFailed;
                    }
                    Emit(k);
                    Record(k);
                }
            }
            k = Next(k);
            continue;
        }
        // The next solid curve is the connecting curve or a joined one: close onto its flat vertex.
        QelVertex target;
        QelVertex targetAlternative;
        if (q == c) {
            target = flatEnd;
            targetAlternative = runEnd;
        } else {
            QelVertex start;
            QelVertex end;
            if (zjx_get_edgevertex_inloop(f, qPartner, start, end) != 0) {
                if (!curves[k].IsDegenerate()) {
                    Emit(k);
                    Record(k);
                    RecordVertex(k);
                }
                k = Next(k);
                continue;
            }
            target = end;
            targetAlternative = start;
        }
        QelPosition end;
        QelPosition t;
        if (!EndOf(curves[k], end) || !Point(target, t)) {
            return kPlacementFailed;
        }
        QelVector g = t - end;
        bool adjust = false;
        if (!g.IsZero()) {
            QelPosition alt;
            if (Point(targetAlternative, alt)) {
                const QelVector g2 = alt - end;
                if (!g2.IsZero()) {
                    if (g.len() > g2.len() + FR_KERN_RESABS) {
                        g = g2;
                    }
                    adjust = true;
                }
            } else {
                adjust = true;
            }
        }
        if (adjust && (std::abs(g.x) > j || std::abs(g.y) > j) && q != c) {
            if (!curves[k].IsDegenerate()) {
                WarnApart(data, pairs[q].edge);
                Emit(k);
                Record(k);
                RecordVertex(k);
            }
            k = Next(k);
            continue;
        }
        if (adjust && !AdjustPair(k, p, end + g)) {
            return kPlacementFailed;
        }
        Emit(k);
        Record(k);
        if (q == c) {
            return kPlacedAtEdge;
        }
        // The run of joined edges from q.
        k = q;
        QelEdge runPartner;
        while (k != c && Joined(k, runPartner)) {
            QelVertex start;
            QelVertex finish;
            if (zjx_get_edgevertex_inloop(f, runPartner, start, finish) == 0) {
                runEnd = start;
                alternative = finish;
            } else {
                runEnd = QelVertex();
                alternative = QelVertex();
            }
            Emit(k);
            Record(k);
            if (NextSolid(k) == c) {
                return kPlacedAtEdge;
            }
            k = Next(k);
        }
        if (k == c) {
            return kPlacedAtEdge;
        }
        if (!CloseStart(k, runEnd, alternative)) {
            return kPlacementFailed;
        }
    }
    return kPlacedAtEdge;
}

} // namespace

int zf_ucrpf_place_apart(CNoxUnfoldData* data, const QelLoop& loop, const QelList<QelCurve>& curves,
                         const QelEdge& edge, QelFrame& placement, CNoxFlatFaceMap& map, QelList<QelCurve>& out) {
    QelEdge partner;
    if (zf_ucrpf_get_edge_pair(edge, partner) != 0 || !partner.IsValid()) {
        return -1;
    }
    {
        const CNoxMcMode modelCoordinates(true);
        const QelLoop flatLoop = FirstValidLoop(partner);
        QelVertex start;
        QelVertex end;
        if (!flatLoop.IsValid() || zjx_get_edgevertex_inloop(flatLoop, partner, start, end) != 0) {
            return -1;
        }
        QelUnitVector direction;
        QelPosition first;
        QelPosition second;
        QelPosition origin;
        QelPosition towards;
        if (zjx_get_edgedir_tovertex(QelEdgeVertex(partner, start), direction, first, second) != 0 ||
            !Point(end, origin) || !Point(start, towards)) {
            return -1;
        }
        const QelReturn<QelUnitVector> x = (towards - origin).Normalize();
        if (!x.Ok()) {
            return -1;
        }
        const QelVector y = QelVector(0.0, 0.0, 1.0).Cross(x.Value());
        if (!MakeFrame(origin + y * kPlaceApartGap, x.Value(), placement)) {
            return -1;
        }
    }
    const CNoxMcMode frameCoordinates(false);
    (void)CurrentModel().SetCurrentFrame(placement); // a frame just made in this model
    return zf_ucrpf_develop_loop(data, loop, curves, map, out) == 0 ? 0 : -1;
}

int zf_ucrpf(CNoxUnfoldData* data, const QelLoop& loop, const QelEdge& connectEdge, QelList<QelCurve>& curves,
             QelFrame& placement, CNoxFlatFaceMap& map, QelList<QelCurve>& out, QelEdge& flatEdge) {
    (void)CNoxDebugWriteModel().WriteModel("zf_ucrpf.in"); // a dump only when switched on
    QelList<QelEdgeVertex> pairs;
    if (!loop.IsValid() || !loop.GetEdgeVertexPairs(pairs).Ok()) {
        return kPlacementFailed;
    }
    if (pairs.size() != curves.size()) {
        return kPlacementCountMismatch;
    }
    std::size_t c = pairs.size();
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        if (pairs[i].edge == connectEdge) {
            c = i;
            break;
        }
    }
    if (c == pairs.size()) {
        return kPlacementEdgeNotInLoop;
    }
    auto apart = [&] {
        return zf_ucrpf_place_apart(data, loop, curves, connectEdge, placement, map, out) == 0 ? kPlacedApart
                                                                                               : kPlacementFailed;
    };
    if (connectEdge.IsAttributeExist(kAttrUserCut)) {
        return apart();
    }
    bool fits = true;
    if (!zjx_curveIsLine_check(curves[c], kConnectStraightness)) {
        std::uint8_t straight = 0;
        std::uint8_t bothFaces = 0;
        if (zf_ucrpf_chk_line_edge(connectEdge, straight, bothFaces) != 0) {
            return kPlacementFailed;
        }
        if (straight == 0 || bothFaces == 0) {
            std::uint8_t sourceStraight = 0;
            if (zf_ucrpf_chk_source_edge_line(connectEdge, sourceStraight) != 0) {
                return kPlacementFailed;
            }
            fits = sourceStraight != 0;
        }
    }
    if (fits) {
        const QelFace face = loop.GetFace();
        if (!face.IsValid()) {
            return kPlacementFailed;
        }
        fits = SurfaceMainType(face) != kApartSurfaceType;
    }
    if (!fits) {
        WarnApart(data, connectEdge);
        return apart();
    }
    if (zf_ucrpf_get_edge_pair(connectEdge, flatEdge) != 0 || !flatEdge.IsValid()) {
        return kPlacementFailed;
    }
    const QelLoop flatLoop = FirstValidLoop(flatEdge);
    {
        const CNoxMcMode modelCoordinates(true);
        QelVertex start;
        QelVertex end;
        QelPosition origin;
        QelPosition towards;
        if (!flatLoop.IsValid() || zjx_get_edgevertex_inloop(flatLoop, flatEdge, start, end) != 0 ||
            !Point(end, origin) || !Point(start, towards)) {
            return kPlacementFailed;
        }
        const QelReturn<QelUnitVector> x = (towards - origin).Normalize();
        if (!x.Ok() || !MakeFrame(origin, x.Value(), placement)) {
            return kPlacementFailed;
        }
    }
    const CNoxMcMode frameCoordinates(false);
    (void)CurrentModel().SetCurrentFrame(placement); // a frame just made in this model
    for (QelCurve& curve : curves) {
        const QelReturn<QelCurve> placed = curve.TransformToCurrentFrame();
        if (!placed.Ok()) {
            return kPlacementFailed;
        }
        (void)curve.Delete(); // replaced by its placed copy
        curve = placed.Value();
    }
    (void)CNoxDebugWriteModel().WriteModel("zf_ucrpf.transformToCurrentFrame"); // a dump only when switched on
    OutlineWalk walk(data, pairs, curves, map, out, c, flatEdge, flatLoop);
    return walk.Run();
}
