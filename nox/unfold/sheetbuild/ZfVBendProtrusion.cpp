#include "nox/unfold/sheetbuild/ZfVBendProtrusion.h"

#include "nox/common/geometry/NoxclPredicates.h"
#include "nox/common/runtime/CNoxDebugWriteModel.h"
#include "nox/common/runtime/CNoxScopeGuards.h"
#include "nox/unfold/bends/ZfBendRecords.h"
#include "platform/qel/QelBody.h"
#include "platform/qel/QelCurve.h"
#include "platform/qel/QelEdgeLoop.h"
#include "platform/qel/QelLoop.h"
#include "platform/qel/QelModeler.h"
#include "platform/qel/QelResolution.h"

namespace {

constexpr std::int32_t kVBendKind = 0;
constexpr std::size_t kFewestPairsForMidpoint = 5;

// The first boundary edge at the corner whose face is not `face`, and its far end; false when none.
bool OuterEdgeDirection(const QelVertex& corner, const QelFace& face, QelVector& direction, bool& undecided) {
    undecided = false;
    QelList<QelEdge> edges;
    if (!corner.GetAllEdges(edges).Ok()) {
        return false;
    }
    for (const QelEdge& edge : edges) {
        QelFace first;
        QelFace second;
        if (!edge.GetAdjFaces(first, second).Ok() || (first.IsValid() && second.IsValid())) {
            continue;
        }
        const QelFace side = first.IsValid() ? first : second;
        if (!side.IsValid() || side == face) {
            continue;
        }
        QelVertex start;
        QelVertex end;
        if (!edge.GetEndVertices(start, end).Ok() || (start != corner && end != corner)) {
            undecided = true;
            return false;
        }
        const QelVertex far = start == corner ? end : start;
        const QelReturn<QelPosition> p = corner.GetPoint();
        const QelReturn<QelPosition> q = far.GetPoint();
        if (!p.Ok() || !q.Ok()) {
            undecided = true;
            return false;
        }
        direction = q.Value() - p.Value();
        return true;
    }
    return false;
}

bool BlendConnectAt(const QelVertex& corner, const QelFace& face) {
    QelList<QelEdgeLoop> ring;
    if (!corner.GetConnectedEdgeLoopPair(ring).Ok()) {
        return false;
    }
    for (const QelEdgeLoop& pair : ring) {
        if (!pair.GetLoop().IsValid()) {
            continue;
        }
        const QelFace other = pair.GetFace();
        if (other.IsValid() && other != face && other.IsAttributeExist(nox::kAttrBlendConnectEdge)) {
            return true;
        }
    }
    return false;
}

// The edge among the vertex's edges joining it to `other` (either way round); null when none, or when an edge's
// ends cannot be read before it is found.
QelEdge EdgeJoining(const QelVertex& vertex, const QelVertex& other) {
    QelList<QelEdge> edges;
    if (!vertex.GetAllEdges(edges).Ok()) {
        return QelEdge();
    }
    for (const QelEdge& edge : edges) {
        QelVertex s;
        QelVertex e;
        if (!edge.GetEndVertices(s, e).Ok()) {
            return QelEdge();
        }
        if ((s == vertex && e == other) || (s == other && e == vertex)) {
            return edge;
        }
    }
    return QelEdge();
}

// One side of the strip: `c` the class of the corner's projection, the qualification or the midpoint rule, as the
// two sides share them. `x` and `y` are the side's chain ends, `farCorner` the projecting corner, `nearCorner` the
// corner it is measured from, `beyondCode` the class that sends the test to the other bend edge.
struct Side {
    QelVertex chainFrom;
    QelVertex chainTo;
    QelVertex corner;        // the corner whose projection is tested first
    QelVertex other;         // the corner taken when the first one stands out
    QelVertex otherSegmentA; // the bend edge the other corner is projected onto
    QelVertex otherSegmentB;
    int standsOut = 0;       // the class telling that the first corner stands out
    QelVertex midpointCheck; // the vertex of pair (index + 2) that makes the midpoint rule apply
};

} // namespace

int zf_u_classifyProjection(const QelVertex& p, const QelVertex& a, const QelVertex& b, QelPosition& foot, int& code) {
    code = kZfProjUndecided;
    const CNoxMcMode modelCoordinates(true);
    if (!p.IsValid() || !a.IsValid() || !b.IsValid()) {
        return -1;
    }
    const QelReturn<QelPosition> pp = p.GetPoint();
    const QelReturn<QelPosition> pa = a.GetPoint();
    const QelReturn<QelPosition> pb = b.GetPoint();
    if (!pp.Ok() || !pa.Ok() || !pb.Ok()) {
        return -1;
    }
    const QelReturn<QelUnitVector> u = (pb.Value() - pa.Value()).Normalize();
    QelPosition f;
    if (!u.Ok() || !NoxclProjLine(pp.Value(), stNoxLine{u.Value(), pa.Value()}, f)) {
        return -1;
    }
    if (f == pa.Value()) {
        code = kZfProjAtStart;
        foot = pa.Value();
        return 0;
    }
    if (f == pb.Value()) {
        code = kZfProjAtEnd;
        foot = pb.Value();
        return 0;
    }
    const double l = pa.Value().distance(pb.Value());
    const double m = pa.Value().distance(f);
    const double o = pb.Value().distance(f);
    const double tol = FR_KERN_RESABS;
    if (o + m > l + tol) {
        code = m > l + tol ? kZfProjBeyondEnd : kZfProjBeforeStart;
    } else if (o + m < l - tol) {
        return 0;
    } else {
        code = kZfProjInside;
    }
    foot = f;
    return 0;
}

int zf_u_isParallelOuterEdges(const QelVertex& a, const QelVertex& b, const QelFace& face, char& flag) {
    flag = 0;
    const CNoxMcMode modelCoordinates(true);
    QelVector va;
    QelVector vb;
    bool undecided = false;
    if (!OuterEdgeDirection(a, face, va, undecided) || !OuterEdgeDirection(b, face, vb, undecided)) {
        return 0;
    }
    flag = va.IsParallel(vb) == 1 ? 1 : 0;
    return 0;
}

int zf_u_isBlendConnectCorner(const QelVertex& a, const QelVertex& b, const QelFace& face, char& flag) {
    flag = 0;
    const CNoxMcMode modelCoordinates(true);
    flag = BlendConnectAt(a, face) || BlendConnectAt(b, face) ? 1 : 0;
    return 0;
}

int zf_u_midPosition(const QelVertex& a, const QelVertex& b, QelPosition& mid) {
    if (!a.IsValid() || !b.IsValid()) {
        return -1;
    }
    const QelReturn<QelPosition> pa = a.GetPoint();
    const QelReturn<QelPosition> pb = b.GetPoint();
    if (!pa.Ok() || !pb.Ok()) {
        return -1;
    }
    mid = QelModeler::Instance()->MiddlePoint(pa.Value(), pb.Value());
    return 0;
}

int zf_u_addVBendProtrusion(std::vector<zf_vbendprot>& records, const QelList<QelEdgeVertex>& pairs,
                            const QelVertex& from, const QelVertex& to, const QelVertex& corner,
                            const QelPosition& target) {
    const std::size_t n = pairs.size();
    zf_vbendprot record;
    record.corner = corner;
    record.target = target;
    bool collecting = false;
    for (std::size_t step = 0; n > 0 && step < 2 * n + 1; ++step) {
        const QelVertex& vertex = pairs[step % n].vertex;
        if (!collecting && vertex == from) {
            collecting = true;
        }
        if (!collecting) {
            continue;
        }
        record.chain.push_back(vertex);
        if (vertex == to) {
            records.push_back(record);
            return 0;
        }
    }
    return -1;
}

int zf_u_findVBendProtrusion(const QelFace& face, std::vector<zf_vbendprot>& records) {
    if (!face.IsValid() || !face.IsPlane()) {
        return -1;
    }
    const QelReturn<QelLoop> loop = face.GetOuterLoop();
    QelList<QelEdgeVertex> pairs;
    if (!loop.Ok() || !loop.Value().GetEdgeVertexPairs(pairs).Ok()) {
        return -1;
    }
    const std::size_t n = pairs.size();
    std::size_t found[2] = {0, 0};
    std::size_t count = 0;
    for (std::size_t i = 0; i < n && count < 2; ++i) {
        QelFace first;
        QelFace second;
        if (!pairs[i].edge.GetAdjFaces(first, second).Ok()) {
            return -1;
        }
        if (first.IsValid() && second.IsValid()) {
            found[count++] = i;
        }
    }
    if (count < 2) {
        return -1;
    }
    const std::size_t i1 = found[0];
    const std::size_t i2 = found[1];
    const QelVertex s1 = pairs[(i1 + n - 1) % n].vertex;
    const QelVertex t1 = pairs[i1].vertex;
    const QelVertex s2 = pairs[(i2 + n - 1) % n].vertex;
    const QelVertex t2 = pairs[i2].vertex;
    // The two sides: side 1 from T2 to S1 (its corner S1 tested against E2), side 2 from T1 to S2 (T1 against E2).
    const Side sides[2] = {
        {t2, s1, s1, t2, s1, t1, kZfProjBeyondEnd, pairs[(i2 + 2) % n].vertex},
        {t1, s2, t1, s2, s1, t1, kZfProjBeforeStart, pairs[(i1 + 2) % n].vertex},
    };
    for (const Side& side : sides) {
        QelPosition foot;
        int code = kZfProjUndecided;
        if (zf_u_classifyProjection(side.corner, s2, t2, foot, code) != 0) {
            return -1;
        }
        QelVertex corner;
        bool qualify = false;
        bool midpoint = false;
        if (code == side.standsOut) {
            corner = side.other;
            if (zf_u_classifyProjection(side.other, side.otherSegmentA, side.otherSegmentB, foot, code) != 0) {
                return -1;
            }
            qualify = code == kZfProjInside;
            midpoint = code == kZfProjAtStart;
        } else if (code == kZfProjInside) {
            corner = side.corner;
            qualify = true;
        } else if (code == kZfProjAtStart) {
            midpoint = true;
        }
        if (qualify) {
            char flag = 0;
            (void)zf_u_isParallelOuterEdges(side.chainFrom, side.chainTo, face, flag); // always 0
            if (flag == 0) {
                (void)zf_u_isBlendConnectCorner(side.chainFrom, side.chainTo, face, flag); // always 0
            }
            if (flag != 0 && zf_u_addVBendProtrusion(records, pairs, side.chainFrom, side.chainTo, corner, foot) != 0) {
                return -1;
            }
        } else if (midpoint && n >= kFewestPairsForMidpoint && side.midpointCheck == side.chainTo) {
            const CNoxMcMode modelCoordinates(true);
            QelPosition mid;
            if (zf_u_midPosition(side.chainFrom, side.chainTo, mid) != 0 ||
                zf_u_addVBendProtrusion(records, pairs, side.chainFrom, side.chainTo, QelVertex(), mid) != 0) {
                return -1;
            }
        }
    }
    return 0;
}

int zf_u_AllFace_VBendProtrusion(const QelList<QelFace>& faces, std::vector<zf_vbendprot>& records) {
    (void)CNoxDebugWriteModel().WriteModel("zf_u_AllFace_VBendProtrusion"); // a dump only when dumps are on
    for (const QelFace& face : faces) {
        zf_battribute record;
        if (!face.IsAttributeExist(nox::kAttrBend) || !zf_bReadBendAttribute(face, record) ||
            record.bendKind != kVBendKind || !face.IsAttributeExist(nox::kAttrLineEdgeOffset)) {
            continue;
        }
        if (zf_u_findVBendProtrusion(face, records) != 0) {
            return -1;
        }
    }
    return 0;
}

int zf_u_correctVBendProtrusion(const std::vector<zf_vbendprot>& records) {
    const CNoxMcMode modelCoordinates(true);
    QelModeler* modeler = QelModeler::Instance();
    for (const zf_vbendprot& record : records) {
        if (record.chain.size() != 2 && record.chain.size() != 3) {
            continue;
        }
        const QelVertex first = record.chain[0];
        QelVertex middle;
        QelVertex last;
        if (record.chain.size() == 2) {
            last = record.chain[1];
            const QelEdge side = EdgeJoining(first, last);
            MDLEntList made;
            QelList<QelEdge> pieces;
            if (!side.IsValid() || !side.Divide(1, made, pieces).Ok() || made.empty() || pieces.size() < 2) {
                continue;
            }
            middle = QelVertex(made.front());
        } else {
            middle = record.chain[1];
            last = record.chain[2];
        }
        if (!first.IsValid() || !middle.IsValid() || !last.IsValid()) {
            continue;
        }
        const QelEdge f = EdgeJoining(middle, first);
        const QelEdge g = EdgeJoining(middle, last);
        if (!f.IsValid() || !g.IsValid()) {
            continue;
        }
        (void)CNoxDebugWriteModel().WriteModel("zf_u_correctVBendProtrusion(0)"); // a dump only when dumps are on
        const QelReturn<QelPosition> at = middle.GetPoint();
        if (!at.Ok() || !middle.Translate(record.target - at.Value(), f).Ok()) {
            continue;
        }
        const QelReturn<QelPosition> p = first.GetPoint();
        const QelReturn<QelPosition> q = last.GetPoint();
        if (!p.Ok() || !q.Ok()) {
            return -1;
        }
        // Bounded lines: the modeller attaches only curves with ends.
        const QelReturn<QelCurve> lineF = modeler->CreateLineSegment(p.Value(), record.target);
        const QelReturn<QelCurve> lineG = modeler->CreateLineSegment(record.target, q.Value());
        QelList<QelCurve> lines;
        for (const QelReturn<QelCurve>* line : {&lineF, &lineG}) {
            if (line->Ok()) {
                lines.push_back(line->Value());
            }
        }
        const CNoxSetCurveSeq deleteLines(lines);
        if (lines.size() != 2 || !f.AttachCurve(lineF.Value()).Ok() || !g.AttachCurve(lineG.Value()).Ok()) {
            return -1;
        }
        (void)CNoxDebugWriteModel().WriteModel("zf_u_correctVBendProtrusion(1)"); // a dump only when dumps are on
        const QelEdge chosen = record.corner == first ? g : f;
        QelList<QelEdge> run;
        if (!chosen.GetG1Edges(run).Ok() || run.empty()) {
            continue;
        }
        const QelBody body = chosen.GetBody();
        if (body.IsValid() && body.MergeG1Edges(run).Ok()) {
            (void)CNoxDebugWriteModel().WriteModel("zf_u_correctVBendProtrusion(2)"); // a dump only when on
        }
    }
    return 0;
}
