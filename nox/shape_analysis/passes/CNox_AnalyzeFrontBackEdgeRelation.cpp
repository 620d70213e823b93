// The pairing of a face's edges with the edges of its back side. The face's temporary offset face lies on the
// back face, so its edges are compared with the back face's edges; each related offset edge is traced back to the
// edge of the face it was offset from, and the pair goes into the edge maps of both records.
#include "nox/shape_analysis/passes/CNox_AnalyzeFrontBack.h"

#include "nox/common/runtime/CNoxDebugWriteModel.h"
#include "nox/common/runtime/CNoxScopeGuards.h"
#include "nox/shape_analysis/entities/CNox_Loop.h"
#include "nox/shape_analysis/passes/internal/FrontBackGeometry.h"
#include "nox/shape_analysis/run/CNox_BaseBody.h"
#include "platform/qel/QelCurve.h"
#include "platform/qel/QelResolution.h"
#include "platform/qel/QelSurface.h"

#include <algorithm>
#include <cmath>

using namespace nox::frontback;

namespace {

// The first external loop of the face; invalid when it has none.
QelLoop FirstExternalLoop(const QelFace& face) {
    QelList<QelLoop> loops;
    if (!face.GetAllLoops(loops).Ok()) {
        return QelLoop();
    }
    for (const QelLoop& loop : loops) {
        if (loop.IsExternal()) {
            return loop;
        }
    }
    return QelLoop();
}

bool BoxesMeet(const QelEntity& first, const QelEntity& second) {
    QelBox a;
    QelBox b;
    if (first.GetEntityType() == qel::kEntityEdge) {
        if (!QelEdge(first).GetBox(a).Ok() || !QelEdge(second).GetBox(b).Ok()) {
            return false;
        }
    } else if (!QelLoop(first).GetBox(a).Ok() || !QelLoop(second).GetBox(b).Ok()) {
        return false;
    }
    return a.IntersectBoxBox(b);
}

// The start and the end of an edge; for a closed edge the end is replaced by its middle when asked.
void EndsOf(const QelEdge& edge, bool midForClosed, QelPosition& start, QelPosition& end) {
    start = StartOf(edge);
    end = EndOf(edge);
    if (midForClosed && start == end) {
        end = MidOf(edge);
    }
}

} // namespace

// Keeps the loops read while it lives; forgets them at its end.
class CNox_AnalyzeFrontBack::LoopCacheScope {
public:
    explicit LoopCacheScope(CNox_AnalyzeFrontBack& pass) : pass_(pass) {
        pass_.loopBoxes.clear();
        pass_.keepLoops = true;
    }
    ~LoopCacheScope() {
        pass_.keepLoops = false;
        pass_.loopBoxes.clear();
    }
    LoopCacheScope(const LoopCacheScope&) = delete;
    LoopCacheScope& operator=(const LoopCacheScope&) = delete;

private:
    CNox_AnalyzeFrontBack& pass_;
};

const CNox_AnalyzeFrontBack::LoopBoxes& CNox_AnalyzeFrontBack::LoopsOf(const QelFace& face) const {
    if (keepLoops) {
        const auto found = loopBoxes.find(face.GetTag());
        if (found != loopBoxes.end()) {
            return found->second;
        }
    }
    LoopBoxes read;
    if (face.GetAllLoops(read.loops).Ok()) {
        for (const QelLoop& loop : read.loops) {
            QelBox box;
            read.boxed.push_back(loop.GetBox(box).Ok());
            read.boxes.push_back(box);
        }
    } else {
        read.loops.clear();
    }
    if (keepLoops) {
        return loopBoxes.emplace(face.GetTag(), std::move(read)).first->second;
    }
    freshLoops = std::move(read);
    return freshLoops;
}

bool CNox_AnalyzeFrontBack::RelateBackSide(CNox_Loop* shell) {
    QelEntity backSide;
    if (shell == nullptr || !shell->GetEntity(backSide)) {
        return false;
    }
    const QelFace face(shell->GetEntity());
    const int type = face.GetType();
    if (backSide.GetEntityType() == qel::kEntityFace) {
        if (RelateEdge2BackSideLoop(shell, backSide)) {
            shell->SetSideMarkB();
            if (CNox_Loop* partner = RecordOf(backSide)) {
                partner->SetSideMarkA();
            }
            return true;
        }
        if (!shell->HasOffsetFace()) {
            const QelReturn<QelFace> offset = shell->MakeOffsetFace(-Thickness());
            if (offset.Ok()) {
                shell->DeleteOffsetFace();
            } else if (offset.GetQelErrorCode() == qel::kErrorOffsetImpossible && QelFace(backSide).IsValid() &&
                       type == qel::kSurfaceCylinder && QelFace(backSide).GetType() == qel::kSurfaceCylinder) {
                // Nothing to offset to: relate from the other side instead.
                CNox_Loop* partner = RecordOf(backSide);
                if (partner == nullptr) {
                    return false;
                }
                if (RelateEdge2BackSideLoop(partner, face)) {
                    shell->SetSideMarkB();
                    partner->SetSideMarkA();
                    return true;
                }
            }
        }
        return false;
    }
    if (backSide.GetEntityType() == qel::kEntityEdge && type == qel::kSurfaceCylinder && QelEdge(backSide).IsValid() &&
        RelateEdgesToSharpEdge(shell, QelEdge(backSide))) {
        shell->SetSideMarkB();
        return true;
    }
    return false;
}

bool CNox_AnalyzeFrontBack::RelateEdge2BackSideLoop(CNox_Loop* shell, const QelEntity& backFace) {
    if (shell == nullptr || shell->GetEntity().GetEntityType() != qel::kEntityFace ||
        backFace.GetEntityType() != qel::kEntityFace) {
        return false;
    }
    const LoopCacheScope keep(*this);
    QelFace offset = shell->GetOffsetFace();
    if (!shell->HasOffsetFace()) {
        const QelReturn<QelFace> made = shell->MakeOffsetFace(-Thickness());
        offset = made.Ok() ? made.Value() : QelFace();
    }
    if (!offset.IsValid()) {
        return false;
    }
    const QelLoop offsetLoop = FirstExternalLoop(offset);
    const QelLoop backLoop = FirstExternalLoop(QelFace(backFace));
    if (!offsetLoop.IsValid() || !backLoop.IsValid()) {
        shell->DeleteOffsetFace();
        return false;
    }
    (void)CNoxDebugWriteModel().WriteModel("CNox_AnalyzeFrontBack_RelateEdge2BackSideLoop.in"); // dumps change nothing
    if (!RelateLoopEdges(shell, offsetLoop, backLoop, 0)) {
        shell->DeleteOffsetFace();
        return false;
    }
    QelList<QelLoop> offsetHoles;
    if (offset.GetAllInnerLoops(offsetHoles).Ok() && !offsetHoles.empty()) {
        // The back face's holes with their boxes, in its order.
        const LoopBoxes& back = LoopsOf(QelFace(backFace));
        for (const QelLoop& hole : offsetHoles) {
            QelBox holeBox;
            if (!hole.GetBox(holeBox).Ok()) {
                continue;
            }
            for (std::size_t i = 0; i < back.loops.size(); ++i) {
                const QelLoop& backHole = back.loops[i];
                if (backHole.IsInner() && back.boxed[i] && holeBox.IntersectBoxBox(back.boxes[i]) &&
                    CompareLoops(hole, backHole) != 4 && RelateLoopEdges(shell, hole, backHole, 1)) {
                    break;
                }
            }
        }
    }
    shell->DeleteOffsetFace();
    return true;
}

bool CNox_AnalyzeFrontBack::RelateLoopEdges(CNox_Loop* shell, const QelLoop& offsetLoop, const QelLoop& backLoop,
                                            int inner) {
    const QelFace backFace = backLoop.GetFace();
    if (!backFace.IsValid()) {
        return false;
    }
    CNox_Loop* back = RecordOf(backFace);
    if (back == nullptr) {
        return false;
    }
    QelList<QelEdgeVertex> backPairs;
    QelList<QelEdgeVertex> offsetPairs;
    if (!backLoop.GetEdgeVertexPairs(backPairs).Ok() || !offsetLoop.GetEdgeVertexPairs(offsetPairs).Ok()) {
        return false;
    }
    const QelFace offsetFace = offsetLoop.GetFace();
    if (!offsetFace.IsValid()) {
        return false;
    }
    // The source edge of an offset edge: named by the edge, else found by position.
    const auto sourceOf = [&](const QelEdge& a) {
        QelEntity named;
        CNox_Loop::GetOriginalId(named, a);
        if (named.GetEntityType() == qel::kEntityEdge && QelEdge(named).IsValid()) {
            return QelEdge(named);
        }
        return FindOriginalEdge(shell, offsetLoop, a, inner);
    };
    std::vector<QelEdge> related;
    for (const QelEdgeVertex& offsetPair : offsetPairs) {
        const QelEdge& a = offsetPair.GetEdge();
        if (IsTinyEdge(a)) {
            continue;
        }
        std::vector<std::pair<QelEdge, QelEdge>> found;
        for (const QelEdgeVertex& backPair : backPairs) {
            const QelEdge& b = backPair.GetEdge();
            if (IsTinyEdge(b) || !BoxesMeet(a, b) || !(IsEdgeAlongEdge(a, b) || IsEdgeAlongEdge(b, a))) {
                continue;
            }
            const QelEdge source = sourceOf(a);
            if (!source.IsValid()) {
                continue;
            }
            QelPosition start;
            QelPosition end;
            EndsOf(b, !backPair.GetVertex().IsValid(), start, end);
            const QelReturn<QelCurve> curve = source.GetCurveInCurrentFrame();
            if (!curve.Ok()) {
                continue;
            }
            const CNoxSetCurve curveGone(curve.Value());
            bool onSource = false;
            for (const QelPosition& point : {start, end}) {
                double distance = 0.0;
                QelPosition nearest;
                double param = 0.0;
                if (curve.Value().GetClosestPoint(point, distance, nearest, param).Ok() && source.IsOnEdge(nearest)) {
                    onSource = true;
                }
            }
            if (onSource) {
                found.emplace_back(source, b);
            }
        }
        for (const auto& [source, b] : found) {
            shell->AddEdge(source, b);
            back->AddEdge(b, source);
            related.push_back(a);
        }
    }
    for (const QelEdgeVertex& offsetPair : offsetPairs) {
        const QelEdge& a = offsetPair.GetEdge();
        if (IsTinyEdge(a) || std::find(related.begin(), related.end(), a) != related.end()) {
            continue;
        }
        const QelEdge b = FindPartnerEdge(offsetFace, a, backFace);
        if (!b.IsValid()) {
            continue;
        }
        const QelEdge source = sourceOf(a);
        if (source.IsValid()) {
            shell->AddEdge(source, b);
            back->AddEdge(b, source);
            related.push_back(a);
        }
    }
    return !related.empty();
}

QelEdge CNox_AnalyzeFrontBack::FindOriginalEdge(CNox_Loop* shell, const QelLoop& offsetLoop, const QelEdge& a,
                                                int inner) const {
    (void)offsetLoop; // the loops are the face's own
    if (shell == nullptr || shell->GetEntity().GetEntityType() != qel::kEntityFace) {
        return QelEdge();
    }
    const QelFace face(shell->GetEntity());
    const double t = Thickness();
    const LoopBoxes& all = LoopsOf(face);
    // The loops taken, with their boxes where they can be read.
    std::vector<std::pair<QelLoop, const QelBox*>> loops;
    for (std::size_t i = 0; i < all.loops.size(); ++i) {
        const QelLoop& loop = all.loops[i];
        const QelBox* box = all.boxed[i] ? &all.boxes[i] : nullptr;
        if (inner == 0 && loop.IsExternal()) {
            loops.emplace_back(loop, box);
            break;
        }
        if (inner != 0 && loop.IsInner()) {
            loops.emplace_back(loop, box);
        }
    }
    QelBox around;
    if (!a.GetBox(around).Ok()) {
        return QelEdge();
    }
    around.offset(t + kOriginalEdgeBoxSlack);
    QelPosition start;
    QelPosition end;
    EndsOf(a, true, start, end);

    const auto atThickness = [&](const QelPosition& p, const QelPosition& q, const QelEdge& onto, bool toA) {
        const QelEdge& target = toA ? a : onto;
        QelPosition nearest;
        double d1 = 0.0;
        double d2 = 0.0;
        if (!target.GetClosestPointOn(p, nearest, d1).Ok() || !target.GetClosestPointOn(q, nearest, d2).Ok()) {
            return false;
        }
        const double eps = ResolutionAt(kWiden100);
        return Compare3(d1, t, eps) == 0 && Compare3(d2, t, eps) == 0;
    };
    const auto edgeBoxMeets = [&](const QelEdge& edge) {
        QelBox box;
        if (!edge.GetBox(box).Ok()) {
            return false;
        }
        const CNoxSetTolerance relaxed(kWiden1000);
        return box.IntersectBoxBox(around);
    };

    // Which loops hold both ends of the edge, and which come near it.
    std::vector<bool> holding(loops.size(), false);
    std::vector<bool> near(loops.size(), false);
    {
        const CNoxSetTolerance relaxed(kWiden1000);
        for (std::size_t i = 0; i < loops.size(); ++i) {
            const QelBox* box = loops[i].second;
            holding[i] = box != nullptr && box->IsInsidePoint(start) && box->IsInsidePoint(end);
            near[i] = box != nullptr && box->IntersectBoxBox(around);
        }
    }

    std::vector<QelEdge> candidates;
    for (std::size_t i = 0; i < loops.size(); ++i) {
        const QelLoop& loop = loops[i].first;
        if (!holding[i]) {
            continue;
        }
        QelList<QelEdge> edges;
        if (!loop.GetAllEdges(edges).Ok()) {
            continue;
        }
        for (const QelEdge& edge : edges) {
            if (edgeBoxMeets(edge) && atThickness(start, end, edge, false)) {
                candidates.push_back(edge);
            }
        }
    }
    if (candidates.empty()) {
        for (std::size_t i = 0; i < loops.size(); ++i) {
            const QelLoop& loop = loops[i].first;
            if (!near[i]) {
                continue;
            }
            QelList<QelEdge> edges;
            if (!loop.GetAllEdges(edges).Ok()) {
                continue;
            }
            for (const QelEdge& edge : edges) {
                QelPosition edgeStart;
                QelPosition edgeEnd;
                EndsOf(edge, true, edgeStart, edgeEnd);
                if (edgeBoxMeets(edge) && atThickness(edgeStart, edgeEnd, edge, true)) {
                    candidates.push_back(edge);
                }
            }
        }
    }
    if (candidates.size() == 1) {
        return candidates.front();
    }
    QelEdge choice;
    double nearest = kFarDistance;
    const QelPosition middle = MidOf(a);
    const double eps = ResolutionAt(kWiden100);
    for (const QelEdge& candidate : candidates) {
        const double distance = MidOf(candidate).distance(middle);
        if (distance < nearest - eps) {
            nearest = distance;
            choice = candidate;
        }
    }
    return choice;
}

bool CNox_AnalyzeFrontBack::IsEdgeAlongEdge(const QelEdge& first, const QelEdge& second) const {
    const double t = Thickness();
    bool overlap = false;
    if (first.IsLine() && second.IsLine()) {
        const QelReturn<QelCurve> curve = second.GetCurve();
        QelPosition point;
        QelUnitVector direction;
        if (curve.Ok() && curve.Value().GetLinearParams(point, direction).Ok()) {
            // The two lines are one when both ends of the first lie on the second's line.
            const CNoxSetTolerance relaxed(kWiden1000);
            const auto onLine = [&](const QelPosition& p) {
                const QelVector v = p - point;
                return (v - direction * v.Dot(direction)).len() <= FR_KERN_RESABS;
            };
            const QelPosition start = StartOf(first);
            const QelPosition end = EndOf(first);
            if (onLine(start) && onLine(end)) {
                overlap = second.IsOnEdge(start) || second.IsOnEdge(end);
            }
        }
    }
    QelList<QelPosition> samples;
    if (!first.GetPositionsByDivnum(kAlongEdgeDivisions, samples).Ok()) {
        return false;
    }
    for (const QelPosition& sample : samples) {
        QelPosition nearest;
        double gap = 0.0;
        if (!second.GetClosestPointOn(sample, nearest, gap).Ok()) {
            return false;
        }
        const CNoxSetTolerance relaxed(kWiden100);
        const double eps = FR_KERN_RESABS;
        int c = Compare3(gap, kDistanceTolerance, eps);
        if (c > 0 && overlap && second.IsOnEdge(nearest)) {
            c = Compare3(gap, t, eps);
        }
        if (c > 0) {
            return false;
        }
    }
    return true;
}

int CNox_AnalyzeFrontBack::CompareLoops(const QelLoop& first, const QelLoop& second) const {
    const auto samplesOf = [](const QelLoop& loop) {
        QelList<QelPosition> samples;
        QelList<QelEdgeVertex> pairs;
        if (!loop.GetEdgeVertexPairs(pairs).Ok()) {
            return samples;
        }
        for (const QelEdgeVertex& pair : pairs) {
            if (pair.GetEdge().IsClose()) {
                QelList<QelPosition> points;
                if (pair.GetEdge().GetPositionsByDivnum(kLoopSampleDivisions, points).Ok()) {
                    samples.insert(samples.end(), points.begin(), points.end());
                }
            } else {
                const QelReturn<QelPosition> point = pair.GetVertex().GetPoint();
                if (point.Ok()) {
                    samples.push_back(point.Value());
                }
            }
        }
        return samples;
    };
    // Every sample of one loop, projected along its face's normal onto the other face, lies within that loop.
    const auto within = [&](const QelLoop& from, const QelLoop& onto) {
        const QelFace fromFace = from.GetFace();
        const QelFace ontoFace = onto.GetFace();
        const QelReturn<QelSurface> fromSurface = fromFace.GetSurfaceInCurrentFrame();
        const QelReturn<QelSurface> ontoSurface = ontoFace.GetSurfaceInCurrentFrame();
        const CNoxSetSurface fromGone(fromSurface.Ok() ? fromSurface.Value() : QelSurface());
        const CNoxSetSurface ontoGone(ontoSurface.Ok() ? ontoSurface.Value() : QelSurface());
        if (!fromSurface.Ok() || !ontoSurface.Ok()) {
            return true;
        }
        const bool hole = onto.IsInner();
        for (const QelPosition& sample : samplesOf(from)) {
            const QelReturn<QelUnitVector> normal = fromSurface.Value().EvalNormalAtPos(sample);
            if (!normal.Ok()) {
                continue;
            }
            const QelReturn<QelPosition> projected = ontoSurface.Value().ProjectPointOnSurface(sample, normal.Value());
            if (!projected.Ok()) {
                continue;
            }
            if (hole) {
                // Within the hole (or on its rim) is off the face: no need to classify against every loop.
                const QelReturn<int> inHole = onto.IsOnLoop(projected.Value());
                if (inHole.Ok() && inHole.Value() != qel::kContainOutside) {
                    continue;
                }
            }
            const QelReturn<int> code = ontoFace.IsOnFace(projected.Value());
            if (!code.Ok()) {
                continue;
            }
            if ((hole && code.Value() == qel::kContainInside) || (!hole && code.Value() == qel::kContainOutside)) {
                return false;
            }
        }
        return true;
    };
    const bool firstWithin = within(first, second);
    const bool secondWithin = within(second, first);
    if (firstWithin && secondWithin) {
        return 2;
    }
    if (!firstWithin && !secondWithin) {
        return 4;
    }
    return 3;
}

bool CNox_AnalyzeFrontBack::RelateEdgesToSharpEdge(CNox_Loop* shell, const QelEdge& sharpEdge) {
    const QelFace face(shell->GetEntity());
    QelList<QelEdge> edges;
    if (!face.GetAllExternalEdges(edges).Ok()) {
        return false;
    }
    const QelUnitVector along = DirectionTo(sharpEdge, EndOf(sharpEdge));
    bool related = false;
    for (const QelEdge& edge : edges) {
        const QelReturn<QelCurve> curve = edge.GetCurve();
        if (!curve.Ok() || !curve.Value().IsLinear()) {
            continue;
        }
        const QelUnitVector direction = DirectionTo(edge, EndOf(edge));
        const CNoxSetTolerance relaxed(kWiden100);
        if (direction.IsParallel(along) != 0) {
            shell->AddEdge(edge, shell->GetEntity());
            related = true;
        }
    }
    return related;
}
