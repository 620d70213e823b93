// The removal of a run of small edges from the outer loop of a flat sheet: the kernel deletes the run's edges and
// heals the gap by extending the straight neighbours P and N until they meet. Folded pairs of edges elsewhere in
// the loop are opened by a micrometre for the deletion and closed again after it; a deletion that leaves a bad loop
// is rolled back and the chain is collapsed instead. Three members: phase 1 (bend-touching runs, the fullest),
// phase 2 (small curves) and the fold run of the fold search.
#include "nox/unfold/revise/ZfShortEdgeRevision.h"

#include "platform/qel/QelBody.h"
#include "platform/qel/QelCodes.h"
#include "platform/qel/QelCurve.h"
#include "platform/qel/QelEdgeLoop.h"
#include "platform/qel/QelFace.h"
#include "platform/qel/QelIntersect.h"
#include "platform/qel/QelModel.h"
#include "platform/qel/QelModeler.h"
#include "platform/qel/QelResolution.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

namespace {

// A fold is opened by this much (metres) along its adjacent edge while the kernel heals the gap.
constexpr double kSpikeOpening = 1e-6;
// Parameter step from the end of the adjacent edge at which its direction away from the fold is read.
constexpr double kAdjacentStep = 1e-6;
// The meeting point of P and N must lie within this many gap widths of both run ends.
constexpr double kMeetingGapWidths = 10.0;
constexpr std::int32_t kDoneValue = 0;

// Codes that end a removal (thrown and caught inside it): positive left alone, negative failed.
constexpr int kLeftAlone = 1;
constexpr int kSmallNeighbour = 2;
constexpr int kFarMeeting = 3;
constexpr int kFoldSearched = 4;
constexpr int kNothingBetween = 7;
constexpr int kBadCurveP = -1;
constexpr int kBadCurveN = -2;
constexpr int kNotOnePoint = -3;
constexpr int kFoldSearchFailed = -4;
constexpr int kAdjacencyFailed = -5;
constexpr int kCollapseFailed = -6;
constexpr int kNoModel = -11;
constexpr int kMarkNotSet = -12;
constexpr int kMarkNotValid = -13;
constexpr int kNoAdjacentPoint = -100;

// An exit that returns -1 at once, with no rollback and no marking.
struct ImmediateFailure {};

enum class Member { Edges, Curves, Fold };

// One separated fold, to be closed again.
struct zf_dsme_spike {
    QelEdge shortEdge;
    QelEdge longEdge;
    QelEdge adjacentEdge;
    QelVertex movedVertex;
    QelVector displacement;
    QelPosition formerPosition;
    QelCurve shortCurve;
    QelCurve adjacentCurve;
    bool shortSense = true;
    bool adjacentSense = true;
};

bool InRun(const QelList<QelEdge>& run, const QelEdge& edge) {
    return std::find(run.begin(), run.end(), edge) != run.end();
}

bool HasVertex(const QelEdge& edge, const QelVertex& vertex) {
    return vertex.IsValid() && (edge.GetStartVertex() == vertex || edge.GetEndVertex() == vertex);
}

QelVertex OtherVertex(const QelEdge& edge, const QelVertex& vertex) {
    return edge.GetStartVertex() == vertex ? edge.GetEndVertex() : edge.GetStartVertex();
}

// The vertex of `edge` that it does not share with `beyond` (the run's end of P or N); null when they share none.
QelVertex RunEnd(const QelEdge& edge, const QelEdge& beyond) {
    if (HasVertex(beyond, edge.GetStartVertex())) {
        return edge.GetEndVertex();
    }
    if (HasVertex(beyond, edge.GetEndVertex())) {
        return edge.GetStartVertex();
    }
    return QelVertex();
}

QelPosition PointOf(const QelVertex& vertex) {
    const QelReturn<QelPosition> point = vertex.GetPoint();
    return point.Ok() ? point.Value() : QelPosition();
}

// All positions on one line.
bool AllColinear(const QelList<QelPosition>& positions) {
    std::optional<QelPosition> second;
    for (const QelPosition& p : positions) {
        if (p != positions.front()) {
            second = p;
            break;
        }
    }
    if (!second) {
        return true;
    }
    return std::all_of(positions.begin(), positions.end(), [&](const QelPosition& p) {
        return QelPosition::ArePositionsColinear(positions.front(), *second, p);
    });
}

QelList<QelPosition> ChainPositions(const QelEdge& previous, const QelEdge& next, const QelList<QelEdge>& run) {
    QelList<QelPosition> positions;
    positions.reserve(4 + 3 * run.size());
    for (const QelEdge& edge : {previous, next}) {
        positions.push_back(edge.GetStartPos().Value());
        positions.push_back(edge.GetEndPos().Value());
    }
    for (const QelEdge& edge : run) {
        positions.push_back(edge.GetStartPos().Value());
        positions.push_back(edge.GetEndPos().Value());
        positions.push_back(edge.GetMidPos().Value());
    }
    return positions;
}

QelUnitVector DirectionOf(const QelEdge& edge) {
    return QelUnitVector(edge.GetEndPos().Value() - edge.GetStartPos().Value());
}

// The intersection of the unbounded lines through P and N: its kind, and the points.
int LineIntersection(const QelEdge& previous, const QelEdge& next, QelList<QelPosition>& points) {
    QelModeler* modeler = QelModeler::Instance();
    const QelReturn<QelCurve> lineP = modeler->CreateLine(previous.GetStartPos().Value(), previous.GetEndPos().Value());
    const QelReturn<QelCurve> lineN = modeler->CreateLine(next.GetStartPos().Value(), next.GetEndPos().Value());
    int kind = qel::kIntersectNone;
    if (lineP.Ok() && lineN.Ok()) {
        const QelReturn<int> found = QelIntersect::CurveCurveIntersection(lineP.Value(), lineN.Value(), points);
        kind = found.Ok() ? found.Value() : qel::kIntersectNone;
    }
    for (const QelReturn<QelCurve>* line : {&lineP, &lineN}) {
        if (line->Ok()) {
            (void)line->Value().Delete(); // construction lines of ours
        }
    }
    return kind;
}

// The meeting point lies within ten gap widths of both run ends.
bool MeetsNearGap(const QelPosition& pZ, const QelPosition& pY, const QelPosition& x) {
    const double gap = pZ.distance(pY);
    return kMeetingGapWidths * gap > FR_KERN_RESABS + pZ.distance(x) &&
           kMeetingGapWidths * gap > FR_KERN_RESABS + pY.distance(x);
}

// The far vertices of bend-marked neighbours and their mark values, to be put back at the junction.
struct NeighbourMarks {
    QelVertex far[2];
    std::int32_t value[2] = {0, 0};
};

NeighbourMarks zf_dsme_get_neighbour_marks(const QelEdge& previous, const QelEdge& next, const QelVertex& z,
                                           const QelVertex& y, int bendMark) {
    NeighbourMarks marks;
    const QelEdge neighbours[2] = {previous, next};
    const QelVertex ends[2] = {z, y};
    for (int j = 0; j < 2; ++j) {
        if (!neighbours[j].IsTempAttributeExist(bendMark)) {
            continue;
        }
        (void)neighbours[j].GetTempAttribute(bendMark, sizeof marks.value[j], &marks.value[j]); // present: read
        if (HasVertex(neighbours[j], ends[j])) {
            marks.far[j] = OtherVertex(neighbours[j], ends[j]);
        }
    }
    return marks;
}

int zf_dsme_restore_junction_marks(const QelVertex& junction, const NeighbourMarks& marks, int bendMark) {
    if (!marks.far[0].IsValid() && !marks.far[1].IsValid()) {
        return 0;
    }
    if (!junction.IsValid()) {
        return 0;
    }
    QelList<QelEdgeLoop> pairs;
    if (!junction.GetConnectedEdgeLoopPair(pairs).Ok() || pairs.size() != 2) {
        return -1;
    }
    for (const QelEdgeLoop& pair : pairs) {
        const QelEdge edge = pair.GetEdge();
        for (int j = 0; j < 2; ++j) {
            if (!marks.far[j].IsValid() || !HasVertex(edge, junction) || !HasVertex(edge, marks.far[j])) {
                continue;
            }
            if (!edge.IsTempAttributeExist(bendMark)) {
                (void)edge.SetTempAttribute(bendMark, sizeof marks.value[j], &marks.value[j]); // best effort
            }
            break;
        }
    }
    return 0;
}

// The point a step along the adjacent curve away from the fold's free end F, checked to lie on the curve.
bool PointAwayFromFold(const QelCurve& curve, const QelPosition& f, bool checkParameter, QelPosition& q) {
    double t0 = 0.0;
    double t1 = 0.0;
    QelPosition start;
    QelPosition end;
    if (!curve.GetStartEndParamsPos(t0, t1, start, end).Ok()) {
        return false;
    }
    const bool atStart = start == f;
    const double tries[2] = {atStart ? t0 + kAdjacentStep : t1 - kAdjacentStep,
                             atStart ? t0 - kAdjacentStep : t1 + kAdjacentStep};
    for (const double t : tries) {
        const QelReturn<QelPosition> point = curve.EvalAtParam(t);
        if (!point.Ok()) {
            continue;
        }
        if (!checkParameter) {
            q = point.Value();
            return true;
        }
        double param = 0.0;
        if (curve.IsOnCurve(point.Value(), param) && std::abs(param - t) <= FR_KERN_RESABS) {
            q = point.Value();
            return true;
        }
    }
    return false;
}

void ReleaseSpikes(QelList<zf_dsme_spike>& spikes) {
    for (const zf_dsme_spike& spike : spikes) {
        (void)spike.shortCurve.Delete(); // copies of ours
        (void)spike.adjacentCurve.Delete();
    }
    spikes.clear();
}

// Opens every folded pair of straight edges of the loop outside the run by a micrometre along the edge adjacent to
// its free end.
void SeparateSpikes(const QelLoop& loop, const QelList<QelEdge>& run, Member member, QelList<zf_dsme_spike>& spikes) {
    QelList<QelEdge> edges;
    if (!loop.GetAllEdges(edges).Ok()) {
        return;
    }
    const std::size_t n = edges.size();
    for (std::size_t i = 0; i < n; ++i) {
        const QelEdge e1 = edges[i];
        const QelEdge e2 = edges[(i + 1) % n];
        if (e1 == e2 || InRun(run, e1) || InRun(run, e2) || !e1.IsLine() || !e2.IsLine()) {
            continue;
        }
        const QelPosition s1 = e1.GetStartPos().Value();
        const QelPosition t1 = e1.GetEndPos().Value();
        const QelPosition s2 = e2.GetStartPos().Value();
        const QelPosition t2 = e2.GetEndPos().Value();
        const bool folded = (e1.IsOnEdge(s2) && e1.IsOnEdge(t2)) || (e2.IsOnEdge(s1) && e2.IsOnEdge(t1));
        if (!folded) {
            continue;
        }
        const bool firstLonger = e1.GetLength().Value() > e2.GetLength().Value() + FR_KERN_RESABS;
        zf_dsme_spike spike;
        spike.shortEdge = firstLonger ? e2 : e1;
        spike.longEdge = firstLonger ? e1 : e2;
        const QelPosition shortStart = spike.shortEdge.GetStartPos().Value();
        const QelPosition shortEnd = spike.shortEdge.GetEndPos().Value();
        const bool startAtLong =
            shortStart == spike.longEdge.GetStartPos().Value() || shortStart == spike.longEdge.GetEndPos().Value();
        const QelPosition f = startAtLong ? shortEnd : shortStart;
        const QelVertex w = PointOf(spike.shortEdge.GetStartVertex()) == f ? spike.shortEdge.GetStartVertex()
                                                                           : spike.shortEdge.GetEndVertex();
        QelList<QelEdge> atW;
        if (!w.GetAllEdges(atW).Ok() || atW.empty()) {
            throw kNoAdjacentPoint;
        }
        const QelEdge adjacent = atW.front() != spike.shortEdge ? atW.front() : (atW.size() > 1 ? atW[1] : QelEdge());
        QelPosition q;
        if (member == Member::Fold) {
            // The adjacent edge's curve as it runs along the edge, in the model frame.
            const QelReturn<QelCurve> curve = adjacent.GetCurve();
            if (!curve.Ok() || !PointAwayFromFold(curve.Value(), f, false, q)) {
                throw kNoAdjacentPoint;
            }
        } else {
            const QelReturn<QelCurve> curve = adjacent.GetCurveInCurrentFrame();
            const bool found = curve.Ok() && PointAwayFromFold(curve.Value(), f, true, q);
            if (curve.Ok()) {
                (void)curve.Value().Delete(); // a copy of ours
            }
            if (!found) {
                throw kNoAdjacentPoint;
            }
        }
        const QelReturn<QelCurve> shortCurve = spike.shortEdge.GetCurveInCurrentFrame();
        const QelReturn<QelCurve> adjacentCurve = adjacent.GetCurveInCurrentFrame();
        if (!spike.shortEdge.IsValid() || !shortCurve.Ok() || !adjacent.IsValid() || !adjacentCurve.Ok()) {
            if (member != Member::Fold) {
                throw ImmediateFailure{};
            }
            continue;
        }
        spike.adjacentEdge = adjacent;
        spike.movedVertex = w;
        spike.formerPosition = f;
        spike.shortCurve = shortCurve.Value();
        spike.adjacentCurve = adjacentCurve.Value();
        spike.shortSense = spike.shortEdge.GetSense();
        spike.adjacentSense = adjacent.GetSense();
        const QelReturn<QelUnitVector> away = (q - f).Normalize();
        spike.displacement = away.Ok() ? away.Value() * kSpikeOpening : QelVector();
        QelPosition curveStart;
        QelPosition curveEnd;
        if (member == Member::Fold && spike.adjacentCurve.GetEndPositions(curveStart, curveEnd).Ok() &&
            curveStart != PointOf(adjacent.GetStartVertex())) {
            const QelReturn<QelCurve> reversed = spike.adjacentCurve.Reverse();
            if (reversed.Ok()) {
                (void)spike.adjacentCurve.Delete(); // replaced by its reversed copy
                spike.adjacentCurve = reversed.Value();
            }
        }
        (void)w.Translate(spike.displacement, spike.shortEdge); // a vertex that stays keeps its fold
        const QelReturn<QelCurve> line = QelModeler::Instance()->CreateLineSegment(
            PointOf(spike.shortEdge.GetStartVertex()), PointOf(spike.shortEdge.GetEndVertex()));
        if (line.Ok()) {
            (void)spike.shortEdge.AttachCurveWithSense(line.Value(), true); // straight after the move anyway
            (void)line.Value().Delete();
        }
        (void)adjacent.AttachCurveWithSense(spike.adjacentCurve, spike.adjacentSense); // its own curve again
        spikes.push_back(spike);
    }
}

// Closes the separated folds again, the last first; false at the first step that fails.
bool UndoSpikes(QelList<zf_dsme_spike>& spikes) {
    for (auto it = spikes.rbegin(); it != spikes.rend(); ++it) {
        const QelVector back = it->displacement.Scale(-1.0);
        if (!it->movedVertex.IsValid() || !it->movedVertex.Translate(back, it->shortEdge).Ok() ||
            !it->shortEdge.AttachCurveWithSense(it->shortCurve, it->shortSense).Ok() ||
            !it->adjacentEdge.AttachCurveWithSense(it->adjacentCurve, it->adjacentSense).Ok()) {
            return false;
        }
    }
    return true;
}

int CountEdges(const QelBody& body) {
    QelList<QelEdge> edges;
    return body.GetAllEdges(edges).Ok() ? static_cast<int>(edges.size()) : -1;
}

QelLoop FirstValidLoop(const QelEdge& edge) {
    QelList<QelLoop> loops;
    if (edge.GetAllLoops(loops).Ok()) {
        for (const QelLoop& loop : loops) {
            if (loop.IsValid()) {
                return loop;
            }
        }
    }
    return QelLoop();
}

// The model mark of one removal and the spikes it separated.
struct Transaction {
    QelModel model;
    QelModelMark mark;
    bool marked = false;
    QelList<zf_dsme_spike> spikes;

    void Begin() {
        model = QelModeler::Instance()->GetCurrentModel();
        if (!model.IsValid()) {
            throw kNoModel;
        }
        const QelReturn<QelModelMark> set = model.SetMark();
        if (!set.Ok()) {
            throw kMarkNotSet;
        }
        mark = set.Value();
        marked = true;
        if (!mark.IsValid()) {
            throw kMarkNotValid;
        }
    }
    // Keeps the changes and lets the model forget the mark (a mark holds a copy of the model until then).
    void Commit() {
        if (marked && mark.IsValid()) {
            (void)mark.Delete(); // the changes stay either way
        }
        marked = false;
    }
    void RollBack() {
        if (marked && mark.IsValid()) {
            (void)model.RollbackToMark(mark); // back as far as the kernel can
            (void)mark.Delete();
        }
    }
    ~Transaction() { ReleaseSpikes(spikes); }
};

// Steps 15 to 20: the deletion of the run with its spikes separated, judged, and on a bad result rolled back and
// collapsed. The loop handle is refreshed from `refresh`'s loops when it has gone.
void DeleteRun(QelLoop& loop, const QelList<QelEdge>& run, const QelEdge& previous, const QelEdge& next,
               const QelEdge& refresh, Member member, Transaction& transaction) {
    const QelBody body = loop.GetFace().GetBody();
    if (!body.IsValid()) {
        return;
    }
    SeparateSpikes(loop, run, member, transaction.spikes);
    MDLEntList list;
    for (const QelEdge& edge : run) {
        list.push_back(edge.GetTag());
    }
    const int runLength = static_cast<int>(run.size());
    const int before = CountEdges(body);
    const bool deleted = body.DeleteEdge(runLength, list).Ok();
    const int after = CountEdges(body);
    QelList<QelEdge> remaining;
    int stayed = 0;
    if (body.GetAllEdges(remaining).Ok()) {
        stayed = static_cast<int>(
            std::count_if(run.begin(), run.end(), [&](const QelEdge& e) { return InRun(remaining, e); }));
    }
    if (!loop.IsValid()) {
        loop = FirstValidLoop(refresh);
    }
    const bool counted = before == runLength + after || before == runLength + after - stayed;
    const bool good = deleted && counted && loop.IsValid() && loop.IsOpenLoop() != 1;
    if (!good) {
        (void)transaction.model.RollbackToMark(transaction.mark); // the mark stays for a later failure
        if (zf_dsme_collapse_run(run, previous, next) != 0) {
            throw kCollapseFailed;
        }
    }
    if (!loop.IsValid()) {
        loop = FirstValidLoop(refresh);
    }
    if (!transaction.spikes.empty() && good && !UndoSpikes(transaction.spikes)) {
        throw ImmediateFailure{};
    }
    ReleaseSpikes(transaction.spikes);
}

// Steps 3 to 10 of the phase-1 and phase-2 members: the checks of the neighbours and of their meeting. Throws the
// code that ends the removal; returns when the removal goes on.
void CheckNeighbours(const zf_dsme_context& context, const QelVertex& z, const QelVertex& y, Member member) {
    const QelReturn<QelCurve> curveP = context.previous.GetCurve();
    if (!curveP.Ok() || !curveP.Value().IsValid()) {
        throw kBadCurveP;
    }
    const QelReturn<QelCurve> curveN = context.next.GetCurve();
    if (!curveN.Ok() || !curveN.Value().IsValid()) {
        throw kBadCurveN;
    }
    if (!curveP.Value().IsLinear() || !curveN.Value().IsLinear()) {
        throw kLeftAlone;
    }
    if (zf_dsme_is_edge_large(context.previous) == 0 || zf_dsme_is_edge_large(context.next) == 0) {
        throw kSmallNeighbour;
    }
    if (AllColinear(ChainPositions(context.previous, context.next, context.run))) {
        throw kLeftAlone;
    }
    const bool parallel = DirectionOf(context.previous).IsParallel(DirectionOf(context.next)) != 0;
    QelList<QelPosition> points;
    const int kind = LineIntersection(context.previous, context.next, points);
    if (kind == qel::kIntersectOverlap) {
        return;
    }
    const bool edges = member == Member::Edges;
    if (kind == qel::kIntersectCross && !parallel) {
        if (edges ? points.size() != 1 : points.empty()) {
            throw edges ? kNotOnePoint : kLeftAlone;
        }
        if (MeetsNearGap(PointOf(z), PointOf(y), points.front())) {
            return;
        }
        if (edges) {
            (void)zf_dsme_fold_search(context, zf_dsme_module().bendMark); // the run ends left alone either way
        }
        throw kFarMeeting;
    }
    if (edges && zf_dsme_fold_search(context, zf_dsme_module().bendMark) != 0) {
        throw kFoldSearchFailed;
    }
    throw kFoldSearched;
}

int RemovePhase1(QelLoop& loop) {
    zf_dsme_module_state& state = zf_dsme_module();
    const zf_dsme_context& context = state.primary;
    QelModeler* modeler = QelModeler::Instance();
    const double angleTolerance = modeler->GetAngleTolerance();
    Transaction transaction;
    try {
        if (zf_dsme_run_lacks_bend_mark() == 1) {
            throw kLeftAlone;
        }
        const QelVertex z = RunEnd(context.previous, context.previous2);
        const QelVertex y = RunEnd(context.next, context.next2);
        CheckNeighbours(context, z, y, Member::Edges);
        const NeighbourMarks marks = zf_dsme_get_neighbour_marks(context.previous, context.next, z, y, state.bendMark);
        QelVertex between;
        if (zsf_adjacent_edge_start(context.previous, z, context.next, between) != 0) {
            throw kAdjacencyFailed;
        }
        if (z == between) {
            throw kNothingBetween;
        }
        transaction.Begin();
        DeleteRun(loop, context.run, context.previous, context.next, context.next, Member::Edges, transaction);
        if (zf_dsme_restore_junction_marks(z, marks, state.bendMark) != 0) {
            throw kAdjacencyFailed;
        }
        transaction.Commit();
        zf_dsme_mark_run_done();
        return 0;
    } catch (int code) {
        (void)modeler->SetAngleTolerance(angleTolerance); // as it was at entry
        if (code < 0) {
            transaction.RollBack();
        }
        zf_dsme_mark_run_done();
        return code < 0 ? -1 : 0;
    } catch (...) {
        (void)modeler->SetAngleTolerance(angleTolerance);
        transaction.Commit(); // no rollback on this path: the model only forgets the mark
        return -1;
    }
}

int RemovePhase2(QelLoop& loop) {
    const zf_dsme_context& context = zf_dsme_module().primary;
    Transaction transaction;
    try {
        const QelVertex z = RunEnd(context.previous, context.previous2);
        const QelVertex y = RunEnd(context.next, context.next2);
        CheckNeighbours(context, z, y, Member::Curves);
        QelVertex between;
        if (zsf_adjacent_edge_start(context.previous, z, context.next, between) != 0 || z == between) {
            throw kNothingBetween;
        }
        transaction.Begin();
        DeleteRun(loop, context.run, context.previous, context.next, context.next, Member::Curves, transaction);
        transaction.Commit();
        zf_dsme_mark_run_done();
        return 0;
    } catch (int code) {
        if (code < 0) {
            transaction.Commit(); // no rollback in this member: the model only forgets the mark
            return -1;
        }
        zf_dsme_mark_run_done();
        return 0;
    } catch (...) {
        transaction.Commit();
        return -1;
    }
}

int RemoveFold(const QelEdge& a, const QelEdge& b, const QelVertex& v) {
    const zf_dsme_context& context = zf_dsme_module().secondary;
    Transaction transaction;
    try {
        QelLoop loop = FirstValidLoop(a);
        if (!loop.IsValid()) {
            return -1;
        }
        QelVertex y;
        if (zsf_adjacent_edge_start(b, v, a, y) != 0) {
            return -1;
        }
        if (!y.IsValid() || v == y) {
            return 0;
        }
        QelPosition x;
        int kind = 0;
        if (zf_dsme_intersect_ends(b, v, a, y, x, kind) != 0) {
            return -1;
        }
        if (kind >= 2 || (kind == 0 && !MeetsNearGap(PointOf(v), PointOf(y), x))) {
            return 0;
        }
        transaction.Begin();
        DeleteRun(loop, context.run, b, a, a, Member::Fold, transaction);
        transaction.Commit();
        return 0;
    } catch (int) {
        transaction.RollBack();
        zf_dsme_mark_run_done();
        return -1;
    } catch (...) {
        transaction.Commit();
        return -1;
    }
}

// The edge of the vertex's two (edge, loop) pairs that is not `from`; false unless there are exactly two.
bool NextAlongLoop(const QelVertex& vertex, const QelEdge& from, QelEdge& next) {
    QelList<QelEdgeLoop> pairs;
    if (!vertex.IsValid() || !vertex.GetConnectedEdgeLoopPair(pairs).Ok() || pairs.size() != 2) {
        return false;
    }
    next = pairs[0].GetEdge() != from ? pairs[0].GetEdge() : pairs[1].GetEdge();
    return true;
}

} // namespace

int zsf_adjacent_edge_start(const QelEdge& edge, const QelVertex& vertex, const QelEdge& target, QelVertex& out) {
    out = QelVertex();
    QelEdge first;
    if (!NextAlongLoop(vertex, edge, first)) {
        return -1;
    }
    if (first == target) {
        out = vertex;
        return 0;
    }
    const QelVertex far = OtherVertex(first, vertex);
    QelEdge second;
    if (!NextAlongLoop(far, first, second)) {
        return -1;
    }
    if (second == target) {
        out = far;
    }
    return 0;
}

int zf_dsme_mark_run_done() {
    for (const QelEdge& edge : zf_dsme_module().primary.run) {
        if (edge.IsValid()) {
            (void)edge.SetAttribute(kZfDoneEdgeAttribute, sizeof kDoneValue, &kDoneValue); // an edge gone needs none
        }
    }
    return 0;
}

int zf_dsme_run_lacks_bend_mark() {
    const zf_dsme_module_state& state = zf_dsme_module();
    return std::none_of(state.primary.run.begin(), state.primary.run.end(),
                        [&](const QelEdge& edge) { return edge.IsTempAttributeExist(state.bendMark); })
               ? 1
               : 0;
}

int zf_dsme_remove_run(QelLoop& loop) {
    return RemovePhase1(loop);
}

int zf_dsme_remove_curve_run(QelLoop& loop) {
    return RemovePhase2(loop);
}

int zf_dsme_remove_fold_run(const QelEdge& a, const QelEdge& b, const QelVertex& v) {
    return RemoveFold(a, b, v);
}
