#include "nox/unfold/groups/ZfFaceGroups.h"

#include "nox/common/geometry/ZjxCurveClassify.h"
#include "nox/common/runtime/CNoxScopeGuards.h"
#include "nox/unfold/groups/ZfFlatPairRegistry.h"
#include "nox/unfold/groups/ZjxEdgeOrder.h"
#include "platform/qel/QelCurve.h"
#include "platform/qel/QelModeler.h"
#include "platform/qel/QelResolution.h"

#include <algorithm>
#include <cmath>

namespace {

// How far the modeller tolerance is relaxed to take a face as parallel to the XY plane and an edge as straight.
inline constexpr double kStartRelax = 1000.0;

enum LoopClass { kLoopAbsent = -1, kLoopHole = 1, kLoopBoundary = 2 };

LoopClass Classify(const QelLoop& loop) {
    if (!loop.IsValid()) {
        return kLoopAbsent;
    }
    return loop.IsInner() ? kLoopHole : kLoopBoundary;
}

bool IsJoin(int index) {
    const zf_ugrp_tables& t = zf_ugrp_state();
    return index >= 0 && index < static_cast<int>(t.zf_ugrp_joins.size());
}

// The join records the tables hold (the count, never beyond the list).
int JoinCount(const zf_ugrp_tables& t) {
    return std::min(t.zf_ugrp_nJoins, static_cast<int>(t.zf_ugrp_joins.size()));
}

// The join record the group was started from, or -1.
int StartOf(int group) {
    const zf_ugrp_tables& t = zf_ugrp_state();
    return group >= 0 && group < static_cast<int>(t.zf_ugrp_starts.size()) ? t.zf_ugrp_starts[group] : -1;
}

// The edge and, in the face's loop through it, the vertex where the edge ends.
int EdgeVertexInFace(const QelFace& face, const QelEdge& edge, QelEdgeVertex& edgeVertex) {
    QelLoop loop;
    if (zf_uface_loop_with_edge(face, edge, loop) != 0) {
        return -1;
    }
    QelVertex start;
    QelVertex end;
    if (zjx_get_edgevertex_inloop(loop, edge, start, end) != 0) {
        return -1;
    }
    edgeVertex = QelEdgeVertex(edge, end);
    return 0;
}

// The face's first external edge, or the first straight one within the relaxed tolerance when the first is curved.
bool PreferStraightEdge(const QelFace& face, QelEdge& chosen) {
    QelList<QelEdge> edges;
    if (!face.GetAllExternalEdges(edges).Ok() || edges.empty()) {
        return false;
    }
    chosen = edges.front();
    const QelReturn<QelCurve> curve = chosen.GetCurve();
    if (curve.Ok() && curve.Value().IsLinear()) {
        return true;
    }
    const double tolerance = kStartRelax * QelModeler::Instance()->GetTolerance();
    const auto straight = std::find_if(edges.begin(), edges.end(),
                                       [&](const QelEdge& edge) { return zjx_edgeIsLine_check(edge, tolerance); });
    if (straight != edges.end() && straight->IsValid()) {
        chosen = *straight;
    }
    return true;
}

// Whether the face is planar and parallel to the XY plane at the relaxed resolution; its box area in XY.
bool LiesFlatInXY(const QelFace& face, double& area) {
    const QelReturn<QelUnitVector> normal = face.GetPlanarNormal();
    if (!normal.Ok()) {
        return false;
    }
    QelModeler* modeler = QelModeler::Instance();
    const double saved = modeler->GetTolerance();
    (void)modeler->SetTolerance(kStartRelax * saved); // a positive value is always taken
    const double resolution = FR_KERN_RESABS;
    (void)modeler->SetTolerance(saved);
    if (std::abs(normal.Value().x) > resolution || std::abs(normal.Value().y) > resolution) {
        return false;
    }
    QelBox box;
    if (!face.GetBox(box).Ok()) {
        return false;
    }
    area = (box.high().x - box.low().x) * (box.high().y - box.low().y);
    return true;
}

} // namespace

bool zs_unfold_blend_isconnectedge(const QelEdge& edge) {
    return edge.IsAttributeExist(nox::kAttrBlendConnectEdge);
}

zf_ugrp_tables& zf_ugrp_state() {
    static zf_ugrp_tables tables;
    return tables;
}

ZfFaceGroupScope::~ZfFaceGroupScope() {
    (void)zf_ugrp_reset(); // always 0
}

int zf_ugrp_findInnerStart(int& index) {
    const zf_ugrp_tables& t = zf_ugrp_state();
    for (index = 0; index < JoinCount(t); ++index) {
        const zf_ugrp_join& join = t.zf_ugrp_joins[index];
        if (join.link == 0 && join.kind == 2) {
            return 0;
        }
    }
    index = t.zf_ugrp_nJoins;
    return -1;
}

int zf_ugrp_findOuterStart(int& index) {
    zf_ugrp_tables& t = zf_ugrp_state();
    QelModeler* modeler = QelModeler::Instance();
    if (modeler == nullptr) {
        return -1;
    }
    index = -1;
    double best = 0.0;
    {
        CNoxMcMode mode(true);
        for (int i = 0; i < JoinCount(t); ++i) {
            zf_ugrp_join& join = t.zf_ugrp_joins[i];
            if (join.link != 0 || join.kind != 1) {
                continue;
            }
            if (!join.faceA.IsPlanar()) {
                if (!join.faceB.IsPlanar()) {
                    continue;
                }
                std::swap(join.faceA, join.faceB);
            }
            double area = 0.0;
            if (LiesFlatInXY(join.faceA, area) && (index < 0 || area > best)) {
                index = i;
                best = area;
            }
        }
    }
    if (index >= 0) {
        return 0;
    }
    for (int i = 0; i < JoinCount(t); ++i) {
        if (t.zf_ugrp_joins[i].link == 0 && t.zf_ugrp_joins[i].kind == 1) {
            index = i;
            return 0;
        }
    }
    return -1;
}

int zf_ugrp_nextLooseFace(QelFace& face) {
    zf_ugrp_tables& t = zf_ugrp_state();
    ++t.zf_ugrp_looseCursor;
    if (t.zf_ugrp_looseCursor >= t.zf_ugrp_nLoose ||
        t.zf_ugrp_looseCursor >= static_cast<int>(t.zf_ugrp_loose.size())) {
        return -4;
    }
    face = t.zf_ugrp_loose[t.zf_ugrp_looseCursor];
    return 0;
}

int zf_ugrp_getJoinPartnerEdge(const QelEdge& edge, QelEdge& partner) {
    const zf_ugrp_tables& t = zf_ugrp_state();
    const bool isJoin = std::any_of(t.zf_ugrp_joins.begin(), t.zf_ugrp_joins.end(),
                                    [&](const zf_ugrp_join& join) { return join.edge == edge; });
    if (!isJoin || zf_ucrpf_get_edge_pair(edge, partner) != 0) {
        return -5;
    }
    return 0;
}

int zf_ugrp_firstFace(CNoxUnfoldData* /*data*/, QelFace& face, QelEdgeVertex& edgeVertex) {
    zf_ugrp_tables& t = zf_ugrp_state();
    if (t.zf_ugrp_nJoins > 0 && t.zf_ugrp_nInnerGroups + 1 <= t.zf_ugrp_nGroups) {
        t.zf_ugrp_curGroup = t.zf_ugrp_nInnerGroups;
        t.zf_ugrp_curFace = 0;
        t.zf_ugrp_curJoin = -1;
        t.zf_ugrp_curGroupSize = 0;
        if (t.zf_ugrp_curGroup < 0 || t.zf_ugrp_curGroup >= static_cast<int>(t.zf_ugrp_groups.size()) ||
            t.zf_ugrp_groups[t.zf_ugrp_curGroup].empty()) {
            return -1;
        }
        const QelList<QelFace>& group = t.zf_ugrp_groups[t.zf_ugrp_curGroup];
        face = group.front();
        t.zf_ugrp_curGroupSize = static_cast<int>(group.size());
        const int start = StartOf(t.zf_ugrp_curGroup);
        if (!IsJoin(start)) {
            return -1;
        }
        return EdgeVertexInFace(face, t.zf_ugrp_joins[start].edge, edgeVertex);
    }
    if (zf_ugrp_nextLooseFace(face) != 0) {
        return -1;
    }
    QelEdge edge;
    if (!PreferStraightEdge(face, edge)) {
        return -1;
    }
    edgeVertex = QelEdgeVertex(edge, QelVertex());
    // Here every group is an inner group. The cursors stand as after an outer group, so that the walk goes on
    // with the other loose faces and then with the inner groups from the first.
    t.zf_ugrp_curFace = -1;
    t.zf_ugrp_curJoin = -1;
    t.zf_ugrp_curGroup = t.zf_ugrp_nInnerGroups;
    t.zf_ugrp_curGroupSize = 0;
    return 0;
}

int zf_ugrp_nextFace(QelFace& face, QelEdgeVertex& edgeVertex, int& kind) {
    zf_ugrp_tables& t = zf_ugrp_state();
    kind = 1;
    ++t.zf_ugrp_curFace;
    if (t.zf_ugrp_curFace >= t.zf_ugrp_curGroupSize) {
        // Inner groups follow each other, and so do the outer groups: every outer group is walked before the loose
        // faces, so that no face of a later outer group is left undeveloped.
        const bool moreInner = t.zf_ugrp_curGroup + 1 < t.zf_ugrp_nInnerGroups;
        const bool moreOuter =
            t.zf_ugrp_curGroup >= t.zf_ugrp_nInnerGroups && t.zf_ugrp_curGroup + 1 < t.zf_ugrp_nGroups;
        if (!moreInner && !moreOuter) {
            QelFace loose;
            if (zf_ugrp_nextLooseFace(loose) == 0) {
                face = loose;
                kind = 2;
                t.zf_ugrp_curJoin = -1;
                QelList<QelEdge> edges;
                if (!face.GetAllExternalEdges(edges).Ok() || edges.empty()) {
                    return -1;
                }
                QelVertex start;
                QelVertex end;
                (void)edges.front().GetEndVertices(start, end); // a ring edge has none: the vertex stays null
                edgeVertex = QelEdgeVertex(edges.front(), start);
                return 0;
            }
            if (t.zf_ugrp_nInnerGroups == 0 || t.zf_ugrp_curGroup + 1 == t.zf_ugrp_nInnerGroups) {
                return -1;
            }
            t.zf_ugrp_curGroup = -1;
        }
        ++t.zf_ugrp_curGroup;
        t.zf_ugrp_curFace = 0;
        t.zf_ugrp_curGroupSize = 0;
        if (t.zf_ugrp_curGroup >= t.zf_ugrp_nGroups ||
            t.zf_ugrp_curGroup >= static_cast<int>(t.zf_ugrp_groups.size())) {
            return -1;
        }
        t.zf_ugrp_curGroupSize = static_cast<int>(t.zf_ugrp_groups[t.zf_ugrp_curGroup].size());
    }
    if (t.zf_ugrp_curGroup < 0 || t.zf_ugrp_curGroup >= static_cast<int>(t.zf_ugrp_groups.size())) {
        return -1;
    }
    const QelList<QelFace>& group = t.zf_ugrp_groups[t.zf_ugrp_curGroup];
    if (t.zf_ugrp_curFace >= static_cast<int>(group.size()) || !group[t.zf_ugrp_curFace].IsValid()) {
        return -1;
    }
    face = group[t.zf_ugrp_curFace];
    if (t.zf_ugrp_curFace == 0) {
        t.zf_ugrp_curJoin = StartOf(t.zf_ugrp_curGroup);
        kind = t.zf_ugrp_curGroup < t.zf_ugrp_nInnerGroups ? 3 : 2;
    } else if (t.zf_ugrp_curGroup >= t.zf_ugrp_nInnerGroups && t.zf_ugrp_curFace == 1) {
        // The second face of an outer group is the other side of its start join.
        t.zf_ugrp_curJoin = StartOf(t.zf_ugrp_curGroup);
    } else {
        do {
            if (!IsJoin(t.zf_ugrp_curJoin)) {
                return -1;
            }
            t.zf_ugrp_curJoin = t.zf_ugrp_joins[t.zf_ugrp_curJoin].link - 1;
            if (t.zf_ugrp_curJoin < 0) {
                return -1;
            }
        } while (!IsJoin(t.zf_ugrp_curJoin) || (t.zf_ugrp_joins[t.zf_ugrp_curJoin].faceA != face &&
                                                t.zf_ugrp_joins[t.zf_ugrp_curJoin].faceB != face));
    }
    if (!IsJoin(t.zf_ugrp_curJoin)) {
        return -1;
    }
    return EdgeVertexInFace(face, t.zf_ugrp_joins[t.zf_ugrp_curJoin].edge, edgeVertex);
}

int zf_ugrp_reset() {
    zf_ugrp_tables& t = zf_ugrp_state();
    t.zf_ugrp_joins.clear();
    t.zf_ugrp_groups.clear();
    t.zf_ugrp_starts.clear();
    t.zf_ugrp_loose.clear();
    return 0;
}

int zf_uface_loop_with_edge(const QelFace& face, const QelEdge& edge, QelLoop& loop) {
    if (!face.IsValid() || !edge.IsValid()) {
        return -1;
    }
    QelLoop first;
    QelLoop second;
    QelList<QelLoop> faceLoops;
    if (!edge.GetAllLoops(first, second).Ok() || !face.GetAllLoops(faceLoops).Ok()) {
        return -1;
    }
    const LoopClass firstClass = Classify(first);
    const LoopClass secondClass = Classify(second);
    if (firstClass == kLoopHole && secondClass == kLoopHole) {
        return -1;
    }
    const auto onFace = [&](const QelLoop& candidate) {
        return candidate.IsValid() && std::find(faceLoops.begin(), faceLoops.end(), candidate) != faceLoops.end();
    };
    const bool firstOnFace = onFace(first);
    const bool secondOnFace = onFace(second);
    QelLoop taken;
    if (firstOnFace && secondOnFace) {
        taken = firstClass == kLoopHole ? first : (secondClass == kLoopHole ? second : QelLoop());
    } else if (firstOnFace) {
        taken = firstClass == kLoopBoundary ? first : QelLoop();
    } else if (secondOnFace) {
        taken = secondClass == kLoopBoundary ? second : QelLoop();
    }
    if (!taken.IsValid()) {
        return -1;
    }
    loop = taken;
    return 0;
}
