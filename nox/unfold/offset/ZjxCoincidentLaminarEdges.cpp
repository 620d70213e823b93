#include "nox/unfold/offset/ZjxCoincidentLaminarEdges.h"

#include "nox/common/runtime/CNoxDebugWriteModel.h"
#include "nox/common/runtime/CNoxScopeGuards.h"
#include "nox/unfold/model/CNoxUnfoldData.h"
#include "nox/unfold/offset/ZfEntityLinks.h"
#include "platform/qel/QelBody.h"
#include "platform/qel/QelBox.h"
#include "platform/qel/QelCurve.h"
#include "platform/qel/QelIntersect.h"
#include "platform/qel/QelLoop.h"
#include "platform/qel/QelModeler.h"
#include "platform/qel/QelSurface.h"
#include "platform/qel/QelVertex.h"

#include <algorithm>
#include <cstdint>

namespace {

inline constexpr std::int32_t kMarked = 1;
inline constexpr int kOverlapPoints = 2;
inline constexpr int kMaxChainSteps = 100000;

void Dump(const char* name) {
    (void)CNoxDebugWriteModel().WriteModel(name); // dumps only serve debugging
}

bool Contains(const QelList<QelEdge>& edges, const QelEdge& edge) {
    return std::find(edges.begin(), edges.end(), edge) != edges.end();
}

bool WriteTag(const QelEntity& entity, const std::string& name, const QelEntity& other) {
    const std::int32_t tag = other.GetTag();
    return entity.SetAttribute(name, sizeof tag, &tag).Ok();
}

bool ReadTag(const QelEntity& entity, const std::string& name, std::int32_t& tag) {
    return entity.GetAttributeLength(name) == static_cast<int>(sizeof tag) &&
           entity.GetAttribute(name, sizeof tag, &tag).Ok();
}

// Two curves overlapping over their whole length, in either sense.
bool Coincident(const QelCurve& a, const QelCurve& b) {
    const QelReturn<bool> same = b.IsCoincident(a);
    if (same.Ok() && same.Value()) {
        return true;
    }
    const QelReturn<QelCurve> reversed = b.Reverse();
    if (!reversed.Ok()) {
        return false;
    }
    const QelReturn<bool> opposite = reversed.Value().IsCoincident(a);
    (void)reversed.Value().Delete(); // a free copy
    return opposite.Ok() && opposite.Value();
}

// The normal of the edge's first face (else its second) at the position.
bool EdgeFaceNormal(const QelEdge& edge, const QelPosition& at, QelUnitVector& normal) {
    QelFace first;
    QelFace second;
    if (!edge.GetAdjFaces(first, second).Ok()) {
        return false;
    }
    const QelFace face = first.IsValid() ? first : second;
    if (!face.IsValid()) {
        return false;
    }
    const QelReturn<QelUnitVector> value = face.GetNormal(at);
    if (!value.Ok()) {
        return false;
    }
    normal = value.Value();
    return true;
}

// After a cut: the edges made from the cut edge lose the cut mark and the named attribute (their partners too),
// and a body whose face turned against the reference normal is reversed. Rejected edges only lose their marks.
int CleanAfterCut(const QelBody& body, int cutMark, int rejectedMark, const std::string& attribute,
                  const QelPosition& at, const QelUnitVector& reference) {
    QelList<QelEdge> edges;
    if (!body.GetAllEdges(edges).Ok()) {
        return -1;
    }
    for (const QelEdge& edge : edges) {
        if (!edge.IsTempAttributeExist(cutMark)) {
            continue;
        }
        (void)edge.DeleteTempAttribute(cutMark);
        if (rejectedMark != 0 && edge.IsTempAttributeExist(rejectedMark)) {
            (void)edge.DeleteTempAttribute(rejectedMark);
            continue;
        }
        std::int32_t partner = 0;
        const bool hasPartner = ReadTag(edge, attribute, partner);
        (void)edge.DeleteAttribute(attribute);
        if (!hasPartner) {
            continue;
        }
        const QelEdge other(partner);
        if (!(other.GetEntityType() == qel::kEntityEdge)) {
            continue;
        }
        (void)other.DeleteAttribute(attribute);
        QelUnitVector normal;
        if (!EdgeFaceNormal(edge, at, normal)) {
            return -1;
        }
        if (normal.IsParallel(reference) == -1) {
            (void)edge.GetBody().Reverse(); // the orientation is checked afresh for the next edge
        }
    }
    return 0;
}

} // namespace

int zjx_SetAttrKeepCoincidentLaminarEdge(const QelList<QelFace>& faces) {
    Dump("zjx_SetAttrKeepCoincidentLaminarEdge");
    const int id = QelModeler::Instance()->GenTempAttributeId();
    for (const QelFace& face : faces) {
        const QelBody body = face.GetBody();
        if (!body.IsValid() || body.IsTempAttributeExist(id)) {
            continue;
        }
        QelList<QelList<QelEdge>> table;
        if (body.GetBodyType() == qel::kBodySolid) {
            if (zjx_GetBoundaryEdgeChainsOfFaceSet(faces, table) != 0) {
                return -1;
            }
        } else if (!body.GetLaminarEdges(table).Ok()) {
            return -1;
        }
        for (QelList<QelEdge>& chain : table) {
            if (zf_umark_coincident_laminar_edges(chain, id) != 0) {
                return -1;
            }
        }
        (void)body.SetTempAttribute(id, sizeof kMarked, &kMarked);
    }
    return 0;
}

int zf_umark_coincident_laminar_edges(QelList<QelEdge>& chain, int id) {
    for (const QelEdge& edge : chain) {
        if (edge.IsTolerantEdge()) {
            (void)edge.ResetTolerance(); // a tolerance that stays only widens the tests below
        }
    }
    for (std::size_t i = 0; i < chain.size(); ++i) {
        const QelEdge p = chain[i];
        if (p.IsTempAttributeExist(id)) {
            continue;
        }
        QelBox box;
        const QelReturn<QelCurve> curve = p.GetCurveInCurrentFrame();
        if (!p.GetBox(box).Ok() || !curve.Ok()) {
            return -1;
        }
        CNoxSetCurve ownedCurve(curve.Value());
        QelList<QelEdge> pieces1;
        QelList<QelEdge> pieces2;
        QelEdge split;
        for (std::size_t j = i + 1; j < chain.size() && !split.IsValid(); ++j) {
            const QelEdge q = chain[j];
            QelBox other;
            if (q == p || q.IsTempAttributeExist(id) || !q.GetBox(other).Ok() || !box.IntersectBoxBox(other)) {
                continue;
            }
            const QelReturn<QelCurve> qCurve = q.GetCurveInCurrentFrame();
            if (!qCurve.Ok()) {
                continue;
            }
            CNoxSetCurve ownedQ(qCurve.Value());
            QelList<QelPosition> points;
            const QelReturn<int> kind = QelIntersect::CurveCurveIntersection(curve.Value(), qCurve.Value(), points);
            if (!kind.Ok() || kind.Value() != qel::kIntersectOverlap ||
                static_cast<int>(points.size()) != kOverlapPoints) {
                continue;
            }
            if (Coincident(curve.Value(), qCurve.Value())) {
                (void)WriteTag(q, nox::kAttrKeepCoincidentEdge, p);
                (void)WriteTag(p, nox::kAttrKeepCoincidentEdge, q);
                continue;
            }
            if (zf_usplit_overlapping_edge_pair(p, q, points, pieces1, pieces2) != 0) {
                return -1;
            }
            if (pieces1.size() > 1 || pieces2.size() > 1) {
                split = q;
            }
        }
        if (!split.IsValid()) {
            (void)p.SetTempAttribute(id, sizeof kMarked, &kMarked);
            continue;
        }
        for (const QelEdge& piece : pieces1) {
            if (piece != p) {
                chain.push_back(piece);
            }
        }
        for (const QelEdge& piece : pieces2) {
            if (piece != split) {
                chain.push_back(piece);
            }
        }
        return zf_umark_coincident_laminar_edges(chain, id);
    }
    return 0;
}

int zf_usplit_overlapping_edge_pair(const QelEdge& edge1, const QelEdge& edge2, const QelList<QelPosition>& points,
                                    QelList<QelEdge>& first, QelList<QelEdge>& second) {
    first.clear();
    second.clear();
    QelFace faces1[2];
    QelFace faces2[2];
    if (!edge1.GetAdjFaces(faces1[0], faces1[1]).Ok() || !edge2.GetAdjFaces(faces2[0], faces2[1]).Ok()) {
        return -1;
    }
    const auto onOneSurface = [](const QelFace& a, const QelFace& b) {
        const QelReturn<QelSurface> sa = a.GetSurface();
        const QelReturn<QelSurface> sb = b.GetSurface();
        const QelReturn<bool> same = sa.Ok() && sb.Ok() ? sa.Value().IsCoincident(sb.Value()) : QelReturn<bool>(false);
        return same.Ok() && same.Value();
    };
    const int kind = edge1.GetBody().GetBodyType();
    if (kind == qel::kBodySolid) {
        bool any = false;
        for (const QelFace& a : faces1) {
            for (const QelFace& b : faces2) {
                any = any || (a.IsValid() && b.IsValid() && onOneSurface(a, b));
            }
        }
        if (!any) {
            return 0;
        }
    } else if (kind == qel::kBodySheet) {
        const QelFace a = faces1[0].IsValid() ? faces1[0] : faces1[1];
        const QelFace b = faces2[0].IsValid() ? faces2[0] : faces2[1];
        if (!a.IsValid() || !b.IsValid()) {
            return -1;
        }
        if (a != b && !onOneSurface(a, b)) {
            return 0;
        }
    } else {
        return -1;
    }
    first.push_back(edge1);
    for (const QelPosition& point : points) {
        if (zf_udivide_edgelist_at_point(first, point) != 0) {
            return -1;
        }
    }
    second.push_back(edge2);
    for (const QelPosition& point : points) {
        if (zf_udivide_edgelist_at_point(second, point) != 0) {
            return -1;
        }
    }
    return 0;
}

int zf_udivide_edgelist_at_point(QelList<QelEdge>& edges, const QelPosition& point) {
    for (const QelEdge& edge : edges) {
        const QelReturn<QelPosition> start = edge.GetStartPos();
        const QelReturn<QelPosition> end = edge.GetEndPos();
        if (!edge.IsOnEdge(point) || !start.Ok() || !end.Ok() || point == end.Value() || point == start.Value()) {
            continue;
        }
        const QelReturn<QelCurve> curve = edge.GetCurve();
        const QelReturn<double> t = curve.Ok() ? curve.Value().GetParam(point) : QelReturn<double>(curve.Status());
        QelVertex vertex;
        QelEdge piece;
        if (!t.Ok() || !edge.Divide(t.Value(), vertex, piece).Ok() || !piece.IsValid()) {
            return -1;
        }
        edges.push_back(piece);
        return 0;
    }
    return 0;
}

int zjx_GetBoundaryEdgeChainsOfFaceSet(const QelList<QelFace>& faces, QelList<QelList<QelEdge>>& table) {
    QelModeler* modeler = QelModeler::Instance();
    const int loopMark = modeler->GenTempAttributeId();
    const int boundaryMark = modeler->GenTempAttributeId();
    for (const QelFace& face : faces) {
        QelList<QelLoop> loops;
        if (!face.IsValid() || !face.GetAllLoops(loops).Ok() || loops.empty()) {
            return -1;
        }
        for (const QelLoop& loop : loops) {
            (void)loop.SetTempAttribute(loopMark, sizeof kMarked, &kMarked);
        }
    }
    QelList<QelEdge> boundary;
    QelList<QelEdge> all;
    for (const QelFace& face : faces) {
        QelList<QelEdge> edges;
        if (!face.GetAllEdges(edges).Ok() || edges.empty()) {
            return -1;
        }
        for (const QelEdge& edge : edges) {
            all.push_back(edge);
            QelLoop first;
            QelLoop second;
            if (!edge.GetAllLoops(first, second).Ok()) {
                return -1;
            }
            const bool a = first.IsValid() && first.IsTempAttributeExist(loopMark);
            const bool b = second.IsValid() && second.IsTempAttributeExist(loopMark);
            if (a != b && !Contains(boundary, edge)) {
                boundary.push_back(edge);
                (void)edge.SetTempAttribute(boundaryMark, sizeof kMarked, &kMarked);
            }
        }
    }
    for (const QelEdge& edge : boundary) {
        if (!edge.IsTempAttributeExist(boundaryMark)) {
            continue;
        }
        QelList<QelEdge> chain;
        if (zf_uget_marked_edge_chain(edge, boundaryMark, chain) != 0) {
            return -1;
        }
        if (!chain.empty()) {
            for (const QelEdge& member : chain) {
                (void)member.DeleteTempAttribute(boundaryMark);
            }
            table.push_back(chain);
        }
    }
    for (const QelFace& face : faces) {
        QelList<QelLoop> loops;
        if (!face.IsValid() || !face.GetAllLoops(loops).Ok() || loops.empty()) {
            return -1;
        }
        for (const QelLoop& loop : loops) {
            (void)loop.DeleteTempAttribute(loopMark);
        }
    }
    for (const QelEdge& edge : all) {
        if (edge.IsTempAttributeExist(boundaryMark)) {
            (void)edge.DeleteTempAttribute(boundaryMark);
        }
    }
    return 0;
}

int zf_uget_marked_edge_chain(const QelEdge& edge, int id, QelList<QelEdge>& chain) {
    chain.clear();
    QelVertex start;
    QelVertex end;
    if (!edge.IsValid() || !edge.GetEndVertices(start, end).Ok()) {
        return -1;
    }
    chain.push_back(edge);
    if (!start.IsValid() || !end.IsValid() || start == end) {
        return 0;
    }
    QelEdge current = edge;
    QelVertex at = end;
    for (int step = 0; step < kMaxChainSteps; ++step) {
        QelList<QelEdge> around;
        if (!at.GetAllEdges(around).Ok() || around.empty()) {
            return -1;
        }
        const auto next = std::find_if(around.begin(), around.end(), [&](const QelEdge& candidate) {
            return candidate != current && candidate.IsTempAttributeExist(id);
        });
        if (next == around.end() || Contains(chain, *next)) {
            return -1;
        }
        chain.push_back(*next);
        QelVertex a;
        QelVertex b;
        if (!next->GetEndVertices(a, b).Ok()) {
            return -1;
        }
        QelVertex far;
        if (a == at) {
            far = b;
        } else if (b == at) {
            far = a;
        } else {
            return -1;
        }
        if (far == start) {
            return 0;
        }
        current = *next;
        at = far;
    }
    return -1;
}

bool zf_uchk_cut_edge(const QelEdge& edge) {
    if (!edge.IsValid()) {
        return false;
    }
    QelFace first;
    QelFace second;
    if (!edge.GetAdjFaces(first, second).Ok() || first == second) {
        return false;
    }
    const QelBody body = edge.GetBody();
    QelList<QelList<QelEdge>> chains;
    if (!body.IsValid() || !body.GetLaminarEdges(chains).Ok()) {
        return false;
    }
    if (chains.empty()) {
        return true;
    }
    // The chains meeting each end of the edge.
    QelVertex ends[2];
    if (!edge.GetEndVertices(ends[0], ends[1]).Ok()) {
        return false;
    }
    QelList<std::size_t> found[2];
    for (int e = 0; e < 2; ++e) {
        if (!ends[e].IsValid()) {
            continue;
        }
        QelList<QelEdge> around;
        (void)ends[e].GetAllEdges(around);
        for (std::size_t c = 0; c < chains.size(); ++c) {
            const bool meets = std::any_of(around.begin(), around.end(),
                                           [&](const QelEdge& other) { return Contains(chains[c], other); });
            if (meets) {
                found[e].push_back(c);
            }
        }
    }
    if (found[0].size() == 1 && found[1].size() == 1) {
        return found[0].front() != found[1].front();
    }
    return (found[0].size() == 1 && found[1].empty()) || (found[0].empty() && found[1].size() == 1);
}

int zjx_CutSheetBodyByUserSelEdge(QelList<QelFace>& faces, const QelEdge& first, const std::string& attribute) {
    if (faces.empty()) {
        return -1;
    }
    if (!zf_uchk_cut_edge(first)) {
        return 0;
    }
    QelModeler* modeler = QelModeler::Instance();
    const int cutMark = modeler->GenTempAttributeId();
    (void)first.SetTempAttribute(cutMark, sizeof kMarked, &kMarked);
    const QelReturn<QelPosition> at = first.GetMidPos();
    QelUnitVector reference;
    if (!at.Ok() || !EdgeFaceNormal(first, at.Value(), reference)) {
        return -1;
    }
    const QelBody body = faces.front().GetBody();
    if (!body.IsValid()) {
        return -1;
    }
    Dump("CreateCutAtEdge_1st");
    const QelReturn<QelBody> cut = body.CreateCutAtEdge(QelList<QelEdge>{first});
    if (!cut.Ok() || !cut.Value().IsValid()) {
        return -1;
    }
    Dump("CreateCutAtEdge_2nd");
    if (CleanAfterCut(cut.Value(), cutMark, 0, attribute, at.Value(), reference) != 0) {
        return -1;
    }
    const int rejectedMark = modeler->GenTempAttributeId();
    QelBody current = cut.Value();
    QelList<QelBody> superseded;
    for (;;) {
        QelList<QelEdge> edges;
        if (!current.GetAllEdges(edges).Ok()) {
            return -1;
        }
        const auto next = std::find_if(edges.begin(), edges.end(), [&](const QelEdge& edge) {
            return !edge.IsTempAttributeExist(rejectedMark) && edge.IsAttributeExist(attribute);
        });
        if (next == edges.end()) {
            break;
        }
        (void)next->SetTempAttribute(cutMark, sizeof kMarked, &kMarked);
        if (!zf_uchk_cut_edge(*next)) {
            (void)next->SetTempAttribute(rejectedMark, sizeof kMarked, &kMarked);
            continue;
        }
        const QelReturn<QelPosition> middle = next->GetMidPos();
        QelUnitVector normal;
        if (!middle.Ok() || !EdgeFaceNormal(*next, middle.Value(), normal)) {
            return -1;
        }
        const QelReturn<QelBody> again = current.CreateCutAtEdge(QelList<QelEdge>{*next});
        if (!again.Ok() || !again.Value().IsValid()) {
            return -1;
        }
        Dump("zjx_CutSheetBodyByUserSelEdge");
        if (CleanAfterCut(again.Value(), cutMark, rejectedMark, attribute, middle.Value(), normal) != 0) {
            return -1;
        }
        superseded.push_back(current);
        current = again.Value();
    }
    QelList<QelFace> result;
    if (!current.GetAllFaces(result).Ok()) {
        return -1;
    }
    faces = result;
    for (const QelBody& old : superseded) {
        if (old.IsValid()) {
            (void)old.DeleteBody(true); // a body left behind is only clutter
        }
    }
    return 0;
}

int zjx_CutSheetBodyByCoincidentLaminarEdge(QelList<QelFace>& faces) {
    if (faces.empty()) {
        return 0;
    }
    const QelBody body = faces.front().GetBody();
    if (!body.IsValid()) {
        return -1;
    }
    QelList<QelEdge> edges;
    if (!body.GetEdgeListOfFaceSet(faces, -1, edges).Ok()) {
        return -1;
    }
    const auto marked = std::find_if(edges.begin(), edges.end(), [](const QelEdge& edge) {
        return edge.IsAttributeExist(nox::kAttrKeepCoincidentEdge);
    });
    if (marked == edges.end()) {
        return 0;
    }
    return zjx_CutSheetBodyByUserSelEdge(faces, *marked, nox::kAttrKeepCoincidentEdge) == 0 ? 0 : -1;
}

int CNoxUnfoldData::CutSheetBodyAtUserCutEdge(QelList<QelFace>& faces) {
    if (faces.empty()) {
        return -1;
    }
    if (owner == nullptr || !owner->IsDivideFoldBody()) {
        return 0;
    }
    stUnfoldCutEdge first;
    if (!owner->GetFirstCutEdge(first)) {
        return -1;
    }
    QelList<QelEdge> edges;
    if (!faces.front().GetBody().GetEdgeListOfFaceSet(faces, -1, edges).Ok() || edges.empty()) {
        return 0;
    }
    const auto selected = std::find_if(edges.begin(), edges.end(), [&](const QelEdge& edge) {
        std::int32_t tag = 0;
        return ReadTag(edge, nox::kAttrUserCut, tag) && tag == first.edge.GetTag();
    });
    if (selected == edges.end()) {
        return 0;
    }
    return zjx_CutSheetBodyByUserSelEdge(faces, *selected, nox::kAttrUserCut) == 0 ? 0 : -1;
}
