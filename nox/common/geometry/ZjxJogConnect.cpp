// Jog information, the pairing of run ends through the outline curves, the connecting patch and its sewing, and
// the curve operations shared with the outline conversion.
#include "nox/common/geometry/ZjxJogConnect.h"

#include "nox/common/geometry/ZjxCurveClassify.h"
#include "nox/common/geometry/ZjxMergeTopology.h"
#include "nox/common/geometry/ZjxSewBodies.h"
#include "nox/common/geometry/internal/NoxTempGeometry.h"
#include "nox/common/model/CNoxSMFormInfo.h"
#include "nox/common/model/CNoxSMModel.h"
#include "nox/common/model/ZjxAttributeUtil.h"
#include "nox/common/model/internal/NoxFormingAccess.h"
#include "nox/common/runtime/CNoxScopeGuards.h"
#include "platform/qel/QelBody.h"
#include "platform/qel/QelBox.h"
#include "platform/qel/QelCurve.h"
#include "platform/qel/QelEdge.h"
#include "platform/qel/QelFace.h"
#include "platform/qel/QelLoop.h"
#include "platform/qel/QelModeler.h"
#include "platform/qel/QelResolution.h"

#include <algorithm>

using nox::internal::TempGeometry;

namespace {

QelModeler* modeler() {
    return QelModeler::Instance();
}

// The free ends of a sequence: where its first curve starts and its last curve ends as a chain.
bool sequenceEnds(const QelList<QelCurve>& seq, QelPosition& start, QelPosition& end) {
    if (seq.empty()) {
        return false;
    }
    if (seq.size() == 1) {
        return seq.front().GetEndPositions(start, end).Ok();
    }
    QelPosition other;
    return nox::internal::FreeEnd(seq.front(), seq[1], start, other) &&
           nox::internal::FreeEnd(seq.back(), seq[seq.size() - 2], end, other);
}

// The loops of the face, the outer one first.
bool loopsOf(const QelFace& face, QelList<QelLoop>& loops) {
    const QelReturn<QelLoop> outer = face.GetOuterLoop();
    if (outer.Ok()) {
        loops.push_back(outer.Value());
    }
    QelList<QelLoop> inner;
    if (!face.GetAllInnerLoops(inner).Ok()) {
        return false;
    }
    loops.insert(loops.end(), inner.begin(), inner.end());
    return true;
}

} // namespace

void zjx_transform_cvseqtab(QelList<QelList<QelCurve>>& table, const QelTransf& transform) {
    const CNoxMcMode modelCoordinates(true);
    for (QelList<QelCurve>& seq : table) {
        for (QelCurve& curve : seq) {
            const QelReturn<QelCurve> moved = curve.Transform(transform);
            if (moved.Ok()) {
                (void)curve.Delete(); // the replaced curve; nothing depends on its removal
                curve = moved.Value();
            }
        }
    }
}

int zjx_change_getjoginf(const QelBodyGroup& group, int id, zsf_jog_inf& inf, bool* found) {
    *found = false;
    frame_id_inf target;
    std::vector<zsf_jog_edge_inf> runs;
    QelList<QelFace> faces;
    if (!group.GetAllFaces(faces).Ok()) {
        return -1;
    }
    for (const QelFace& face : faces) {
        if (!face.IsValid() || !face.IsPlanar()) {
            continue;
        }
        QelList<QelLoop> loops;
        if (!loopsOf(face, loops)) {
            return -1;
        }
        for (const QelLoop& loop : loops) {
            QelList<QelEdgeVertex> pairs;
            if (!loop.GetEdgeVertexPairs(pairs).Ok()) {
                return -1;
            }
            for (std::size_t i = 0; i < pairs.size();) {
                const QelEdge& edge = pairs[i].edge;
                bool marked = false;
                zjx_tmpatIsExist(edge, id, marked);
                frame_id_inf record;
                if (marked || !zjx_atIsName_NoxCOMPLEMETEXTLPEDGE(edge)) {
                    ++i;
                    continue;
                }
                zjx_atGet_NoxCOMPLEMETEXTLPEDGE(edge, record);
                if (target.formGroupNumber == 0) {
                    target = record;
                }
                if (record.formGroupNumber != target.formGroupNumber || record.seqnum != target.seqnum) {
                    ++i;
                    continue;
                }
                zsf_jog_edge_inf run;
                int last = 0;
                if (zjx_get_outlineedvtid(pairs, static_cast<int>(i), 2, run.edges, run.vertices, &last) != 0) {
                    return -1;
                }
                for (const QelEdge& e : run.edges) {
                    zjx_tmpatSet(e, id, 0);
                }
                run.face = face;
                run.edgeCount = static_cast<std::int32_t>(run.edges.size());
                run.vertexCount = static_cast<std::int32_t>(run.vertices.size());
                runs.push_back(run);
                i = static_cast<std::size_t>(last) + 1;
            }
        }
    }
    if (!runs.empty()) {
        inf.formGroupNumber = target.formGroupNumber;
        inf.seqnum = target.seqnum;
        inf.count = static_cast<std::int32_t>(runs.size());
        inf.items.insert(inf.items.end(), runs.begin(), runs.end());
        *found = true;
    }
    return 0;
}

int zjx_change_getcvseq(CNoxSMModel* /*model*/, const QelVertex& vertex, const zsf_press_outline_inf& table,
                        bool* found, QelList<QelCurve>& seq, QelPosition& endPosition) {
    *found = false;
    endPosition = QelPosition(0.0, 0.0, 0.0);
    const QelReturn<QelPosition> at = vertex.GetPoint();
    if (!at.Ok()) {
        return 0;
    }
    for (const QelList<QelCurve>& candidate : table.outlineTable) {
        QelPosition start, end;
        if (!sequenceEnds(candidate, start, end) || start == end) {
            continue;
        }
        if (at.Value() == end) {
            endPosition = start;
        } else if (at.Value() == start) {
            endPosition = end;
        } else {
            continue;
        }
        *found = modeler()->CopyCurveSeq(candidate, seq).Ok(); // a sequence that cannot be copied is not found
        break;
    }
    return 0;
}

int zjx_change_cvseqtab_crosschk(const QelList<QelList<QelCurve>>& table, bool* cross) {
    *cross = false;
    for (std::size_t i = 0; i < table.size(); ++i) {
        QelBox bi;
        if (!modeler()->GetCurveSeqBoundBox(table[i], bi).Ok()) {
            return -1;
        }
        for (std::size_t j = i + 1; j < table.size(); ++j) {
            QelBox bj;
            if (!modeler()->GetCurveSeqBoundBox(table[j], bj).Ok()) {
                return -1;
            }
            if (!bi.IntersectBoxBox(bj)) {
                continue;
            }
            bool crossing = false;
            if (zjx_crosscheck_cvseq2cvseq(table[i], table[j], &crossing) != 0) {
                return -1;
            }
            if (crossing) {
                *cross = true;
                return 0;
            }
        }
    }
    return 0;
}

int zjx_change_getpairvertex(CNoxSMModel* model, const QelBodyGroup& /*group*/, zsf_jog_inf& inf,
                             std::vector<zsf_conecting_inf>& pairs, bool* ok, QelList<QelList<QelCurve>>& cvseqtab) {
    *ok = true;
    CNoxSMForming* forming = nox::internal::FindForming(model, inf.formGroupNumber, inf.seqnum);
    CNoxSMFormInfo* description = forming != nullptr ? forming->GetFormInfo() : nullptr;
    if (description == nullptr) {
        return -1;
    }
    std::size_t frontCurves = 0;
    for (const QelList<QelCurve>& seq : description->GetCvsqtab_f()) {
        frontCurves += static_cast<std::size_t>(
            std::count_if(seq.begin(), seq.end(), [](const QelCurve& c) { return c.IsValid(); }));
    }
    const int press = nox::internal::PressKind(description);
    if ((press != 5 && press != 6) || frontCurves == 0 || inf.items.empty()) {
        return -1;
    }
    zsf_press_outline_inf outline;
    const bool placed = nox::internal::PlacedBoundFill(description, outline.outlineTable);
    const nox::internal::CurveTableCleanup outlineCleanup(outline.outlineTable);
    if (!placed) {
        return -1;
    }
    if (outline.outlineTable.size() < static_cast<std::size_t>(inf.count)) {
        *ok = false;
        return -1;
    }
    QelVertex v = inf.items.front().vertices.front();
    std::size_t current = 0;
    for (std::int32_t made = 0;;) {
        bool found = false;
        QelList<QelCurve> seq;
        QelPosition other;
        zjx_change_getcvseq(model, v, outline, &found, seq, other);
        cvseqtab.push_back(seq);
        if (!found) {
            *ok = false;
            return -1;
        }
        std::size_t reached = inf.items.size();
        QelVertex arrival, next;
        for (std::size_t r = 0; r < inf.items.size() && reached == inf.items.size(); ++r) {
            const QelList<QelVertex>& vs = inf.items[r].vertices;
            if (r == current || vs.empty()) {
                continue;
            }
            if (vs.front().GetPoint().Value() == other) {
                reached = r;
                arrival = vs.front();
                next = vs.back();
            } else if (vs.back().GetPoint().Value() == other) {
                reached = r;
                arrival = vs.back();
                next = vs.front();
            }
        }
        if (reached == inf.items.size()) {
            *ok = false;
            return -1;
        }
        pairs.push_back({v, arrival});
        v = next;
        if (++made == inf.count) {
            bool cross = false;
            if (zjx_change_cvseqtab_crosschk(cvseqtab, &cross) != 0) {
                return -1;
            }
            if (cross) {
                *ok = false;
                nox::internal::LogAt(nullptr, u"IDS_NoxERRLOG_193", NoxLevelWarning,
                                     QelPosition(0.0, 0.0, 0.0).TransformToModelFrame());
            }
            return 0;
        }
        current = reached;
    }
}

int zjx_change_connectshell(const QelBodyGroup& group, zsf_jog_inf& inf, std::vector<zsf_conecting_inf>& pairs,
                            QelList<QelList<QelCurve>>& cvseqtab, QelFace* face) {
    if (cvseqtab.size() != pairs.size() || inf.items.empty()) {
        return -1;
    }
    QelFace base = inf.items.front().face;
    for (const zsf_jog_edge_inf& run : inf.items) {
        if (zjx_chk_Baseloop(run.face)) {
            base = run.face;
            break;
        }
    }
    const bool baseMarked = zjx_chk_Baseloop(base);
    const int c = modeler()->GenTempAttributeId();
    TempGeometry temp;
    QelList<QelCurve> collected;
    QelList<QelBody> runBodies;
    QelUnitVector reference(0.0, 0.0, 1.0);
    for (std::size_t e = 0; e < inf.items.size(); ++e) {
        const zsf_jog_edge_inf& run = inf.items[e];
        if (e < cvseqtab.size()) {
            collected.insert(collected.end(), cvseqtab[e].begin(), cvseqtab[e].end());
        }
        for (const QelEdge& edge : run.edges) {
            QelVertex s, t;
            QelCurve trimmed;
            if (!edge.GetEndVertices(s, t).Ok() || !temp.Take(edge.GetTrimmedCurve(), trimmed)) {
                return -1;
            }
            collected.push_back(trimmed);
            zjx_tmpatSet(edge, c, 1);
        }
        if (!modeler()->MakeCurvesSequential(collected).Ok()) {
            return -1;
        }
        if (const QelReturn<QelUnitVector> n = run.face.GetPlanarNormal(); n.Ok()) {
            reference = n.Value();
        }
        const QelBody body = run.face.GetBody();
        if (std::find(runBodies.begin(), runBodies.end(), body) == runBodies.end()) {
            runBodies.push_back(body);
        }
    }
    QelList<QelCurve> inFrame;
    for (const QelCurve& curve : collected) {
        QelCurve copy;
        if (!temp.Take(curve.GetCurveInCurrentFrame(), copy)) {
            return -1;
        }
        inFrame.push_back(copy);
    }
    const QelReturn<QelBody> patch = modeler()->CreateSheetBodyFromCurves(inFrame, {});
    if (!patch.Ok() || !patch.Value().IsValid()) {
        return -1;
    }
    bool facesReference = false;
    if (const QelReturn<QelFace> patchFace = patch.Value().GetFirstFace(); patchFace.Ok()) {
        const QelReturn<QelUnitVector> n = patchFace.Value().GetPlanarNormal();
        facesReference = n.Ok() && n.Value().IsParallel(reference) == 1;
    }
    if (!facesReference && !patch.Value().Reverse().Ok()) {
        return -1;
    }
    QelBody sewn;
    if (zjx_change_connectshell_SewBodies(base, patch.Value(), runBodies, c, sewn) != 0) {
        return -1;
    }
    if (sewn.GetBodyGroup() != group) {
        return -1;
    }
    for (const QelBody& b : runBodies) {
        // A run body the sewing took in is gone already; one still there must leave the group.
        if (b != sewn && b.IsValid() && !group.RemoveBody(b).Ok()) {
            return -1;
        }
    }
    if (!group.IsValid()) {
        return -1;
    }
    QelFace result = base;
    if (!result.IsValid()) {
        const QelReturn<QelFace> first = sewn.GetFirstFace();
        if (!first.Ok()) {
            return -1;
        }
        result = first.Value();
    }
    if (baseMarked && !zjx_chk_Baseloop(result)) {
        zjx_setBaseSurfAt(result);
    }
    *face = result;
    return 0;
}

int zjx_change_connectshell_SewBodies(const QelFace& face, const QelBody& patch, const QelList<QelBody>& bodies, int id,
                                      QelBody& result) {
    const QelBody g = face.IsValid() ? face.GetBody() : QelBody();
    if (!g.IsValid() || !patch.IsValid()) {
        return -1;
    }
    const int t = modeler()->GenTempAttributeId();
    QelList<QelEdge> patchEdges;
    if (!patch.GetAllEdges(patchEdges).Ok()) {
        return -1;
    }
    QelList<QelEdge> seams;
    for (const QelEdge& edge : nox::internal::EdgesCarrying(g, id)) {
        TempGeometry temp;
        QelCurve curve;
        QelBox box;
        if (!temp.Take(edge.GetCurveInCurrentFrame(), curve) || !edge.GetBox(box).Ok()) {
            continue;
        }
        for (const QelEdge& p : patchEdges) {
            QelBox pb;
            QelCurve pc, reversed;
            if (p.IsTempAttributeExist(t) || !p.GetBox(pb).Ok() || !box.IntersectBoxBox(pb) ||
                !temp.Take(p.GetCurveInCurrentFrame(), pc)) {
                continue;
            }
            const bool same = curve.IsCoincident(pc).Value() ||
                              (temp.Take(pc.Reverse(), reversed) && curve.IsCoincident(reversed).Value());
            if (same) {
                nox::internal::MarkOnce(p, t);
                seams.push_back(p);
                break;
            }
        }
    }
    if (seams.empty()) {
        return -1;
    }
    QelList<QelEdge> sewn;
    if (zjx_SewBodiesAtEdges2(g, patch, seams, t, sewn) != 0 || zjx_MergeEdgeList(g, sewn) != 0) {
        return -1;
    }
    for (const QelBody& r : bodies) {
        if (!r.IsValid() || r == g) {
            continue;
        }
        QelList<QelEdge> marked = nox::internal::EdgesCarrying(r, id);
        for (const QelEdge& e : marked) {
            nox::internal::MarkOnce(e, t);
        }
        if (marked.empty()) {
            continue;
        }
        QelList<QelEdge> more;
        if (!g.IsValid() || zjx_SewBodiesAtEdges2(g, r, marked, t, more) != 0 || zjx_MergeEdgeList(g, more) != 0) {
            return -1;
        }
    }
    if (!g.IsValid()) {
        return -1;
    }
    result = g;
    return 0;
}

int zjx_frmloopidinf_mentenance(CNoxSMModel* model, const QelBodyGroup& /*group*/, const QelFace& face,
                                zsf_jog_inf& inf) {
    if (!nox::internal::HasFormings(model)) {
        return -1;
    }
    CNoxSMForming* forming = nox::internal::FindForming(model, inf.formGroupNumber, inf.seqnum);
    if (forming == nullptr || forming->GetFormInfo() == nullptr) {
        return -1;
    }
    const QelFace onFace = forming->GetFormInfo()->GetOnFace();
    for (zsf_jog_edge_inf& run : inf.items) {
        if (run.face != onFace) {
            run.face = face;
            break;
        }
    }
    return 0;
}

int zjx_cutcv_atpos(const QelCurve& curve, const QelPosition& position, bool keepEnd, QelCurve& result) {
    QelPosition start, end;
    if (!curve.GetEndPositions(start, end).Ok()) {
        return -1;
    }
    const double chord = start.distance(end);
    const double resabs = FR_KERN_RESABS;
    const int divisions = chord < 0.003 - resabs ? 2 : (chord < 0.006 - resabs ? 4 : 9);
    QelList<QelPosition> divided;
    if (!curve.GetPositionsByDivnum(divisions, divided).Ok() || divided.size() < 2) {
        return -1;
    }
    const double c = start.distance(position);
    QelList<QelPosition> points;
    if (keepEnd) {
        points.push_back(position);
        bool taking = false;
        for (const QelPosition& p : divided) {
            taking = taking || start.distance(p) > c + resabs;
            if (taking && p != position) {
                points.push_back(p);
            }
        }
    } else {
        for (const QelPosition& p : divided) {
            if (start.distance(p) >= c - resabs) {
                break;
            }
            if (p != position) {
                points.push_back(p);
            }
        }
        points.push_back(position);
    }
    if (points.size() > 12) {
        points.resize(12);
    }
    const QelReturn<QelCurve> spline = modeler()->CreateSplineCurve(points);
    if (!spline.Ok() || !spline.Value().IsValid()) {
        return -1;
    }
    result = spline.Value();
    return 0;
}
