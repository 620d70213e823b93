// Sewing sheet bodies at matching open edges: pairing, the modeller's sew, and the merge of edges at the vertices
// the sewing made.
#include "nox/common/geometry/ZjxSewBodies.h"

#include "nox/common/geometry/ZjxGeometryTolerances.h"
#include "nox/common/geometry/internal/NoxTempGeometry.h"
#include "platform/qel/QelBox.h"
#include "platform/qel/QelCheck.h"
#include "platform/qel/QelIntersect.h"
#include "platform/qel/QelLoop.h"
#include "platform/qel/QelModeler.h"
#include "platform/qel/QelResolution.h"
#include "platform/qel/QelSheetEdit.h"

#include <algorithm>
#include <optional>

using nox::internal::MarkOnce;
using nox::internal::TempGeometry;

namespace {

QelModeler* modeler() {
    return QelModeler::Instance();
}

// The lengths of two edges differ by more than the resolution of a tolerance 100 times the default; the
// tolerance in force is given back afterwards.
bool lengthsDiffer(double a, double b) {
    const double saved = modeler()->GetTolerance();
    (void)modeler()->SetTolerance(modeler()->ResetTolerance() * kSewLengthWidening); // refused: compared at the default
    const bool differ = std::abs(a - b) > FR_KERN_RESABS;
    modeler()->ResetTolerance();
    (void)modeler()->SetTolerance(saved); // the tolerance in force before; refused only when it was never valid
    return differ;
}

bool curvesOverlap(const QelCurve& a, const QelCurve& b) {
    QelList<QelPosition> points;
    const QelReturn<int> kind = QelIntersect::CurveCurveIntersection(a, b, points);
    return kind.Ok() && kind.Value() == qel::kIntersectOverlap;
}

// What a laminar edge needs for the pairing test.
struct Probe {
    QelBox box;
    double length = 0.0;
};

Probe probeOf(const QelEdge& edge) {
    Probe p;
    (void)edge.GetBox(p.box); // an edge without a box keeps an empty one, which meets no other
    p.length = edge.GetLength().Value();
    return p;
}

enum class Role { Skip, Interior, Laminar, LoopsFailed };

// Whether the edge takes part in the pairing, and whether it is open.
Role roleOf(const QelEdge& edge, int visited) {
    if (edge.IsTempAttributeExist(visited) || nox::internal::IsClosedOrPeriodic(edge)) {
        return Role::Skip;
    }
    QelLoop first, second;
    if (!edge.GetAllLoops(first, second).Ok()) {
        return Role::LoopsFailed;
    }
    return first.IsValid() && second.IsValid() ? Role::Interior : Role::Laminar;
}

// The modeller's sew: Ok, or the code of a sew that joined part of the pairs, counts as sewn. With stage checks
// on, a sewn body that fails its check counts as not sewn.
std::optional<QelBody> sew(const QelList<QelBody>& bodies, const QelList<QelEdgePair>& pairs) {
    const QelReturn<QelBody> sewn = modeler()->SewBodies(bodies, pairs);
    if (!sewn.Ok() && sewn.GetQelErrorCode() != qel::kErrorPartialSuccess) {
        return std::nullopt;
    }
    if (!qel::CheckBodyAtStage(sewn.Value(), "sewing of developed sheets").Ok()) {
        return std::nullopt;
    }
    return sewn.Value();
}

// Walks the edges for pairing: `pairOpen(q)` for each open edge not yet visited, then every edge taken part is
// marked visited. False when the loops of an edge cannot be read.
template <class PairOpen> bool walkEdges(const QelList<QelEdge>& edges, int visited, PairOpen pairOpen) {
    for (const QelEdge& q : edges) {
        const Role role = roleOf(q, visited);
        if (role == Role::LoopsFailed) {
            return false;
        }
        if (role == Role::Skip) {
            continue;
        }
        if (role == Role::Laminar) {
            pairOpen(q);
        }
        MarkOnce(q, visited);
    }
    return true;
}

// Takes the pair of `q` and its partner `r`: both carry the mark, the partner is visited.
void takePair(const QelEdge& q, const QelEdge& r, int mark, int visited, QelList<QelEdgePair>& pairs) {
    MarkOnce(q, mark);
    MarkOnce(r, mark);
    MarkOnce(r, visited);
    pairs.push_back({q, r});
}

} // namespace

int zjx_SewBodies_Before_GetAllVertexs(const QelList<QelBody>& bodies, QelList<QelVertex>& vertices) {
    for (const QelBody& body : bodies) {
        if (!body.IsValid()) {
            continue;
        }
        QelList<QelVertex> own;
        if (!body.GetAllVertices(own).Ok()) {
            return -1;
        }
        vertices.insert(vertices.end(), own.begin(), own.end());
    }
    return 0;
}

int zjx_SewBodies_Afte_MargeSplitEdge(const QelBody& body, const QelList<QelVertex>& verticesBefore) {
    QelList<QelVertex> vertices;
    if (!body.IsValid() || !body.GetAllVertices(vertices).Ok()) {
        return -1;
    }
    for (const QelVertex& v : vertices) {
        const bool before = std::any_of(verticesBefore.begin(), verticesBefore.end(),
                                        [&v](const QelVertex& b) { return b.IsValid() && b == v; });
        if (!v.IsValid() || before) {
            continue;
        }
        MDLEntList edgeTags;
        if (!v.GetAllEdges(edgeTags).Ok()) {
            return -1;
        }
        if (edgeTags.size() != 2) {
            continue;
        }
        const QelEdge e1(edgeTags[0]), e2(edgeTags[1]);
        QelList<QelEdge> smooth;
        if (!e1.GetG1Edges(smooth).Ok()) {
            return -1;
        }
        if (std::find(smooth.begin(), smooth.end(), e2) != smooth.end() && !body.MergeG1Edges({e1, e2}).Ok()) {
            return -1;
        }
    }
    return 0;
}

int zjx_SewBodiesAtEdges2(const QelBody& body, const QelBody& other, const QelList<QelEdge>& candidates, int mark,
                          QelList<QelEdge>& sewnEdges) {
    QelList<QelFace> faces;
    if (!body.GetAllFaces(faces).Ok()) {
        return -1;
    }
    const int visited = modeler()->GenTempAttributeId();
    QelList<QelEdgePair> pairs;
    for (const QelFace& face : faces) {
        QelList<QelEdge> edges;
        if (!face.GetAllEdges(edges).Ok()) {
            return -1;
        }
        const bool walked = walkEdges(edges, visited, [&](const QelEdge& q) {
            const Probe pq = probeOf(q);
            for (const QelEdge& r : candidates) {
                if (r == q || r.IsTempAttributeExist(visited)) {
                    continue;
                }
                const Probe pr = probeOf(r);
                if (!pq.box.IntersectBoxBox(pr.box) || lengthsDiffer(pq.length, pr.length)) {
                    continue;
                }
                TempGeometry temp;
                QelCurve cq, cr;
                if (!temp.Take(q.GetCurveInCurrentFrame(), cq) || !temp.Take(r.GetCurveInCurrentFrame(), cr) ||
                    !curvesOverlap(cq, cr)) {
                    continue;
                }
                takePair(q, r, mark, visited, pairs);
                break;
            }
        });
        if (!walked) {
            return -1; // the loops of an edge could not be read: nothing was sewn
        }
    }
    if (pairs.empty()) {
        return -1;
    }
    QelList<QelVertex> before;
    if (zjx_SewBodies_Before_GetAllVertexs({body, other}, before) != 0) {
        return -1;
    }
    const std::optional<QelBody> sewn = sew({body, other}, pairs);
    if (!sewn || *sewn != body || zjx_SewBodies_Afte_MargeSplitEdge(body, before) != 0 ||
        !qel::CheckBodyAtStage(body, "merging the split edges of a sewn sheet").Ok()) {
        return -1;
    }
    const QelList<QelEdge> marked = nox::internal::EdgesCarrying(body, mark);
    sewnEdges.insert(sewnEdges.end(), marked.begin(), marked.end());
    nox::internal::DeleteMarkFromEdges(body, visited);
    return 0;
}

int zjx_SewBodiesAtEdges3(const QelList<QelBody>& bodies, int mark, QelList<QelBody>& sewnBodies,
                          QelList<QelList<QelEdge>>& sewnEdges) {
    QelList<QelBody> visit = bodies;
    const QelList<QelBody> candidates = bodies;
    const int visited = modeler()->GenTempAttributeId();
    bool sewnAny = false;
    for (std::size_t i = 0; i < visit.size(); ++i) {
        const QelBody x = visit[i];
        if (!x.IsValid()) {
            continue;
        }
        QelList<QelEdge> edges;
        if (!x.GetAllEdges(edges).Ok()) {
            return -1;
        }
        QelList<QelBody> group{x};
        QelList<QelEdgePair> pairs;
        const bool walked = walkEdges(edges, visited, [&](const QelEdge& q) {
            const Probe pq = probeOf(q);
            TempGeometry temp;
            QelCurve cq;
            (void)temp.Take(q.GetCurveInCurrentFrame(), cq); // without its curve the edge overlaps none
            for (const QelBody& y : candidates) {
                if (!y.IsValid() || y == x) {
                    continue;
                }
                QelList<QelEdge> others;
                (void)y.GetAllEdges(others); // a body whose edges cannot be listed offers no partner
                for (const QelEdge& s : others) {
                    if (s == q || s.IsTempAttributeExist(mark) || s.IsTempAttributeExist(visited)) {
                        continue;
                    }
                    const Probe ps = probeOf(s);
                    if (!pq.box.IntersectBoxBox(ps.box)) {
                        continue;
                    }
                    TempGeometry sTemp;
                    QelCurve cs;
                    if (!sTemp.Take(s.GetCurveInCurrentFrame(), cs) || !curvesOverlap(cq, cs)) {
                        continue;
                    }
                    sTemp.DeleteAll();
                    if (lengthsDiffer(pq.length, ps.length)) {
                        continue;
                    }
                    takePair(q, s, mark, visited, pairs);
                    if (std::find(group.begin(), group.end(), y) == group.end()) {
                        group.push_back(y);
                    }
                    break;
                }
            }
        });
        if (!walked) {
            return 0;
        }
        if (pairs.empty()) {
            continue;
        }
        QelList<QelVertex> before;
        if (zjx_SewBodies_Before_GetAllVertexs(bodies, before) != 0) {
            return -1;
        }
        const std::optional<QelBody> sewn = sew(group, pairs);
        if (!sewn || !sewn->IsValid() || zjx_SewBodies_Afte_MargeSplitEdge(*sewn, before) != 0 ||
            !qel::CheckBodyAtStage(*sewn, "merging the split edges of a sewn sheet").Ok()) {
            return -1;
        }
        visit.push_back(*sewn);
        sewnAny = true;
    }
    if (!sewnAny) {
        return 0;
    }
    for (const QelBody& b : bodies) {
        if (b.IsValid() && std::find(sewnBodies.begin(), sewnBodies.end(), b) == sewnBodies.end()) {
            sewnBodies.push_back(b);
            sewnEdges.push_back(nox::internal::EdgesCarrying(b, mark));
        }
    }
    for (const QelBody& b : sewnBodies) {
        nox::internal::DeleteMarkFromEdges(b, visited);
    }
    return 0;
}
