// CNoxUnfoldData::BuildFaceGroups: the face-group tables of the bend/unbend step.
#include "nox/common/runtime/CNoxMessage.h"
#include "nox/common/runtime/CNoxScopeGuards.h"
#include "nox/unfold/groups/ZfFaceGroups.h"
#include "nox/unfold/model/CNoxUnfoldData.h"
#include "nox/unfold/model/CNoxUnfoldModel.h"
#include "nox/unfold/offset/ZsQsfofJoinChecks.h"

#include <algorithm>

namespace {

bool Holds(const QelList<QelFace>& faces, const QelFace& face) {
    return std::find(faces.begin(), faces.end(), face) != faces.end();
}

// The group holding the face, from position `from` on; -1 when none does.
int GroupOf(const zf_ugrp_tables& t, const QelFace& face, int from = 0) {
    for (int g = std::max(from, 0); g < static_cast<int>(t.zf_ugrp_groups.size()); ++g) {
        if (Holds(t.zf_ugrp_groups[g], face)) {
            return g;
        }
    }
    return -1;
}

// A cap-face edge joins nothing; it is reported and the build goes on.
void ReportCapFaceEdge(const QelEdge& edge) {
    CNoxUnfoldModel* model = CNoxUnfoldModel::Instance();
    if (model == nullptr) {
        return;
    }
    CNoxMcMode mode(true);
    CNoxAnnotateEntity message(u"IDS_NoxERRLOG_026", NoxLevelWarning, edge, false);
    (void)model->SetErrLog(message, true, NoxDlgStyleOk); // a warning: no answer is awaited
}

// The join the edge makes between two offset faces: 0 with the record, 1 when it makes none, 5 when it lies on
// holes of both faces.
int JoinOf(const QelEdge& edge, const QelList<QelFace>& offsetFaces, zf_ugrp_join& join) {
    if (zs_qsfof_capface_isedgeat(edge)) {
        ReportCapFaceEdge(edge);
        return 1;
    }
    if (zs_qsfof_cyljoin_isedgeat(edge)) {
        return 1;
    }
    QelFace first;
    QelFace second;
    if (!edge.GetAdjFaces(first, second).Ok() || !first.IsValid() || !second.IsValid() || !Holds(offsetFaces, first) ||
        !Holds(offsetFaces, second)) {
        return 1;
    }
    if (zs_unfold_blend_isconnectedge(edge)) {
        return 1;
    }
    QelLoop firstLoop;
    QelLoop secondLoop;
    if (!edge.GetAllLoops(firstLoop, secondLoop).Ok() || !firstLoop.IsValid() || !secondLoop.IsValid()) {
        return 1;
    }
    if (firstLoop.GetFace() != first) {
        std::swap(firstLoop, secondLoop); // each loop goes with its own face
    }
    const bool firstInner = firstLoop.IsInner();
    const bool secondInner = secondLoop.IsInner();
    if (firstInner && secondInner) {
        return 5;
    }
    join.edge = edge;
    join.kind = firstInner || secondInner ? 2 : 1;
    join.faceA = firstInner ? second : first;
    join.faceB = firstInner ? first : second;
    join.link = 0;
    return 0;
}

// Inner groups after the inner group holding their host face. -1 when a group holds its own host face or the
// groups host each other in a cycle.
int OrderInnerGroups(zf_ugrp_tables& t) {
    int moves = 0;
    int j = 0;
    while (j < t.zf_ugrp_nGroups) {
        const QelFace host = t.zf_ugrp_joins[t.zf_ugrp_starts[j]].faceB;
        const int k = GroupOf(t, host, j);
        if (k == j) {
            return -1;
        }
        if (k < 0) {
            moves = 0;
            ++j;
            continue;
        }
        std::rotate(t.zf_ugrp_groups.begin() + j, t.zf_ugrp_groups.begin() + j + 1, t.zf_ugrp_groups.begin() + k + 1);
        std::rotate(t.zf_ugrp_starts.begin() + j, t.zf_ugrp_starts.begin() + j + 1, t.zf_ugrp_starts.begin() + k + 1);
        if (++moves > t.zf_ugrp_nGroupedFaces) {
            return -1;
        }
    }
    return 0;
}

// The next group start: the free kind-2 records first; once none is left the inner groups are ordered and the
// outer starts follow. 0 with the record, 1 when no start is left, -1 when the inner groups cannot be ordered.
int NextStart(zf_ugrp_tables& t, int& start) {
    if (t.zf_ugrp_nInnerGroups == -1) {
        if (zf_ugrp_findInnerStart(start) == 0) {
            return 0;
        }
        if (OrderInnerGroups(t) != 0) {
            return -1;
        }
        t.zf_ugrp_nInnerGroups = t.zf_ugrp_nGroups;
    }
    return zf_ugrp_findOuterStart(start) == 0 ? 0 : 1;
}

// The group grown breadth-first from the start record across the free kind-1 joins, each crossed join chained
// after the one crossed before.
QelList<QelFace> GrowGroup(zf_ugrp_tables& t, int start) {
    zf_ugrp_join& first = t.zf_ugrp_joins[start];
    QelList<QelFace> group{first.faceA};
    first.link = -1;
    if (first.kind == 1) {
        group.push_back(first.faceB);
    }
    int prev = start;
    for (std::size_t i = 0; i < group.size(); ++i) {
        t.zf_ugrp_curGroupSize = static_cast<int>(group.size());
        for (int j = 0; j < t.zf_ugrp_nJoins; ++j) {
            zf_ugrp_join& join = t.zf_ugrp_joins[j];
            if (join.link != 0 || join.kind != 1) {
                continue;
            }
            QelFace other;
            if (join.faceA == group[i]) {
                other = join.faceB;
            } else if (join.faceB == group[i]) {
                other = join.faceA;
            } else {
                continue;
            }
            join.link = -1;
            t.zf_ugrp_joins[prev].link = j + 1;
            prev = j;
            if (!Holds(group, other)) {
                group.push_back(other);
            }
        }
        if (i + 1 < group.size() && group[i] == group[i + 1]) {
            ++i; // a start join whose two sides are one face
        }
    }
    t.zf_ugrp_curGroupSize = static_cast<int>(group.size());
    return group;
}

} // namespace

int CNoxUnfoldData::BuildFaceGroups(const QelList<QelFace>& faces) {
    zf_ugrp_tables& t = zf_ugrp_state();
    t.zf_ugrp_curGroupSize = 0;
    t.zf_ugrp_nGroupedFaces = 0;
    t.zf_ugrp_curGroup = 0;
    t.zf_ugrp_curFace = -1;
    t.zf_ugrp_nInnerGroups = -1;
    t.zf_ugrp_nGroups = 0;
    t.zf_ugrp_curJoin = 0;
    t.zf_ugrp_nLoose = 0;
    t.zf_ugrp_looseCursor = -1;
    (void)zf_ugrp_reset(); // always 0
    t.zf_ugrp_nJoins = 0;

    const QelBodyGroup fold = GetFoldBody();
    QelList<QelEdge> edges;
    if (!fold.IsValid() || !fold.GetAllEdges(edges).Ok()) {
        return -1;
    }
    for (const QelEdge& edge : edges) {
        zf_ugrp_join join;
        const int found = JoinOf(edge, faces, join);
        if (found == 5) {
            return 5;
        }
        if (found == 0) {
            t.zf_ugrp_joins.push_back(join);
            ++t.zf_ugrp_nJoins;
        }
    }

    if (t.zf_ugrp_nJoins > 0) {
        for (;;) {
            int start = -1;
            const int next = NextStart(t, start);
            if (next < 0) {
                return -1;
            }
            if (next > 0) {
                break;
            }
            if (GroupOf(t, t.zf_ugrp_joins[start].faceA) >= 0) {
                t.zf_ugrp_joins[start].link = -99;
                continue;
            }
            t.zf_ugrp_starts.push_back(start);
            ++t.zf_ugrp_nGroups;
            t.zf_ugrp_groups.push_back(GrowGroup(t, start));
            t.zf_ugrp_nGroupedFaces += static_cast<int>(t.zf_ugrp_groups.back().size());
        }
    } else {
        t.zf_ugrp_nInnerGroups = 0;
    }

    t.zf_ugrp_looseCursor = -1;
    for (const QelFace& face : faces) {
        if (GroupOf(t, face) < 0) {
            t.zf_ugrp_loose.push_back(face);
            ++t.zf_ugrp_nLoose;
        }
    }
    return 0;
}
