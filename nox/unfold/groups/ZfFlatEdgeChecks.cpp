#include "nox/unfold/groups/ZfFlatEdgeChecks.h"

#include "nox/common/geometry/NoxclPredicates.h"
#include "nox/common/geometry/ZjxCurveClassify.h"
#include "nox/common/geometry/ZjxCylindricalBendFace.h"
#include "nox/common/runtime/CNoxScopeGuards.h"
#include "nox/unfold/offset/ZfEntityLinks.h"
#include "platform/qel/QelFace.h"
#include "platform/qel/QelLoop.h"
#include "platform/qel/QelModeler.h"
#include "platform/qel/QelSurface.h"

#include <algorithm>
#include <optional>

namespace {

// The tolerance at which two edges meeting end to end are compared and found straight.
inline constexpr double kStraightenTolerance = 1e-8;
// Relaxations of the default tolerance for matching edge ends and reading mid points.
inline constexpr double kMatchEndsRelax = 1000.0;
inline constexpr double kMidPointRelax = 0.01;
// The starting best distances of the nearest-edge searches (metres, far beyond any part).
inline constexpr double kFarSourceDistance = 999999.9;
inline constexpr double kFarMatchDistance = 99999999.99;
// The width of an outline that cannot be measured.
inline constexpr double kUnmeasuredWidth = 9999.9999;
// The default tolerance: zjx_edgeIsLine_check's one thousandth of the chord.
inline constexpr double kDefaultLineCheck = 0.0;

bool IsSimpleSurface(int type) {
    return type == qel::kSurfacePlane || type == qel::kSurfaceSphere || type == qel::kSurfaceCylinder ||
           type == qel::kSurfaceCone;
}

bool SameEnds(const QelPosition& a0, const QelPosition& a1, const QelPosition& b0, const QelPosition& b1) {
    return (a0 == b0 && a1 == b1) || (a0 == b1 && a1 == b0);
}

// The edge of `face` nearest (by mid point) to `target`, optionally only among edges between `face` and `other`.
// -1 on a failed query.
int NearestEdge(const QelFace& face, const QelFace* other, const QelPosition& target, QelEdge& nearest) {
    QelList<QelEdge> edges;
    if (!face.GetAllEdges(edges).Ok()) {
        return -1;
    }
    double best = kFarSourceDistance;
    for (const QelEdge& edge : edges) {
        if (other != nullptr) {
            QelFace a;
            QelFace b;
            if (!edge.GetAdjFaces(a, b).Ok()) {
                return -1;
            }
            if (!((a == face && b == *other) || (a == *other && b == face))) {
                continue;
            }
        }
        const QelReturn<QelPosition> mid = edge.GetMidPos();
        if (!mid.Ok()) {
            return -1;
        }
        const double distance = mid.Value().distance(target);
        if (distance < best) {
            best = distance;
            nearest = edge;
        }
    }
    return 0;
}

// A straight line from start to end for an edge of the kind; `attach` when the edge must be given it. No line
// (nothing to do) for kinds that are neither lines nor straight free-form curves.
struct PlannedLine {
    QelCurve line;
    bool attach = false;
};
enum class Plan { Made, NotApplicable, Failed };

Plan PlanLine(const QelEdge& edge, int kind, const QelPosition& start, const QelPosition& end, PlannedLine& out) {
    if (kind == qel::kCurveLine) {
        out.attach = false;
    } else if (kind >= qel::kCurveBSpline && kind <= qel::kCurveTrimmed &&
               zjx_edgeIsLine_check(edge, kStraightenTolerance)) {
        out.attach = true;
    } else {
        return Plan::NotApplicable;
    }
    const QelReturn<QelCurve> line = QelModeler::Instance()->CreateLineSegment(start, end);
    if (!line.Ok() || !line.Value().IsValid()) {
        return Plan::Failed;
    }
    out.line = line.Value();
    return Plan::Made;
}

void Delete(const QelCurve& curve) {
    if (curve.IsValid()) {
        (void)curve.Delete(); // a free line of ours: nothing else refers to it
    }
}

// The edge runs along the line from now on.
bool Attach(const QelEdge& edge, const QelCurve& line) {
    const QelReturn<QelCurve> old = edge.DetachCurve();
    if (!old.Ok()) {
        return false;
    }
    Delete(old.Value());
    return edge.AttachCurve(line).Ok();
}

bool EndPositions(const QelEdge& edge, QelPosition& start, QelPosition& end) {
    const QelReturn<QelPosition> s = edge.GetStartPos();
    const QelReturn<QelPosition> e = edge.GetEndPos();
    if (!s.Ok() || !e.Ok()) {
        return false;
    }
    start = s.Value();
    end = e.Value();
    return true;
}

// The mid point, read at the tightened tolerance.
bool MidPosition(const QelEdge& edge, QelPosition& mid) {
    CNoxSetTolerance tight(kMidPointRelax);
    const QelReturn<QelPosition> m = edge.GetMidPos();
    if (!m.Ok()) {
        return false;
    }
    mid = m.Value();
    return true;
}

double Length(const QelCurve& curve) {
    QelPosition start;
    QelPosition end;
    return curve.GetEndPositions(start, end).Ok() ? start.distance(end) : 0.0;
}

// The longest line of the list, leaving out the indices the filter refuses; ties keep the first.
std::optional<std::size_t> LongestLine(const QelList<QelCurve>& curves, const auto& allowed) {
    std::optional<std::size_t> best;
    double bestLength = 0.0;
    for (std::size_t i = 0; i < curves.size(); ++i) {
        if (curves[i].GetType() != qel::kCurveLine || !allowed(i)) {
            continue;
        }
        const double length = Length(curves[i]);
        if (!best || length > bestLength) {
            best = i;
            bestLength = length;
        }
    }
    return best;
}

} // namespace

int zf_ucrpf_chk_line_edge(const QelEdge& edge, std::uint8_t& straight, std::uint8_t& bothFaces) {
    straight = 0;
    bothFaces = 0;
    if (!zjx_edgeIsLine_check(edge, kDefaultLineCheck)) {
        return 0;
    }
    straight = 1;
    QelFace faces[2];
    QelLoop loops[2];
    if (!edge.GetAdjFaces(faces[0], faces[1]).Ok() || !edge.GetAllLoops(loops[0], loops[1]).Ok()) {
        return 0;
    }
    if (loops[0].IsValid() && loops[0].GetFace() != faces[0]) {
        std::swap(loops[0], loops[1]);
    }
    int counted = 0;
    for (int i = 0; i < 2; ++i) {
        const QelFace& face = faces[i];
        if (!face.IsValid()) {
            continue;
        }
        if (IsSimpleSurface(face.GetType())) {
            ++counted;
            continue;
        }
        if (loops[i].IsValid() && loops[i].IsInner()) {
            break;
        }
        const QelReturn<QelSurface> surface = face.GetSurface();
        if (surface.Ok() && surface.Value().IsRuledBSurf()) {
            ++counted;
            continue;
        }
        int direction = 0;
        bool ruled = false;
        if (zjx_surf_rule(face, direction, ruled) != 0) {
            return -1;
        }
        counted += ruled ? 1 : 0;
    }
    bothFaces = counted == 2 ? 1 : 0;
    return 0;
}

int zf_ucrpf_chk_source_edge_line(const QelEdge& edge, std::uint8_t& straight) {
    straight = 0;
    QelFace faces[2];
    if (!edge.IsValid() || !edge.GetAdjFaces(faces[0], faces[1]).Ok() || !faces[0].IsValid() || !faces[1].IsValid()) {
        return -1;
    }
    QelFace sourceFaces[2];
    QelEdge sourceEdge;
    for (int i = 0; i < 2; ++i) {
        QelEntity source;
        if (zf_uatget_orglp(faces[i], source) != 1) {
            continue;
        }
        if (source.GetEntityType() == qel::kEntityFace) {
            sourceFaces[i] = QelFace(source);
        } else if (source.GetEntityType() == qel::kEntityEdge) {
            sourceEdge = QelEdge(source);
        }
    }
    if (!sourceEdge.IsValid()) {
        const QelReturn<QelPosition> mid = edge.GetMidPos();
        if (!mid.Ok()) {
            return -1;
        }
        const bool firstValid = sourceFaces[0].IsValid();
        const bool secondValid = sourceFaces[1].IsValid();
        int found = 0;
        if (firstValid && secondValid) {
            found = NearestEdge(sourceFaces[0], &sourceFaces[1], mid.Value(), sourceEdge);
        } else if (firstValid || secondValid) {
            found = NearestEdge(sourceFaces[firstValid ? 0 : 1], nullptr, mid.Value(), sourceEdge);
        }
        if (found != 0) {
            return -1;
        }
    }
    if (sourceEdge.IsValid()) {
        straight =
            sourceEdge.GetType() == qel::kCurveLine || zjx_edgeIsLine_check(sourceEdge, kDefaultLineCheck) ? 1 : 0;
    }
    return 0;
}

int zf_ucrpf_straighten_edge_pair(bool mcMode, const QelEdge& first, int firstKind, const QelPosition& firstStart,
                                  const QelPosition& firstEnd, const QelEdge& second, int secondKind,
                                  const QelPosition& secondStart, const QelPosition& secondEnd, int& count) {
    count = 0;
    if (!first.IsValid() || !second.IsValid()) {
        return -1;
    }
    if (firstKind == qel::kCurveLine && secondKind == qel::kCurveLine) {
        return 0;
    }
    CNoxMcMode mode(mcMode);
    QelModeler* modeler = QelModeler::Instance();
    const double saved = modeler->GetTolerance();
    (void)modeler->SetTolerance(kStraightenTolerance); // a positive value is always taken
    const bool meet = SameEnds(firstStart, firstEnd, secondStart, secondEnd);
    (void)modeler->SetTolerance(saved);
    if (!meet) {
        return 0;
    }
    PlannedLine a;
    switch (PlanLine(first, firstKind, firstStart, firstEnd, a)) {
    case Plan::NotApplicable:
        return 0;
    case Plan::Failed:
        return -1;
    case Plan::Made:
        break;
    }
    PlannedLine b;
    switch (PlanLine(second, secondKind, secondStart, secondEnd, b)) {
    case Plan::NotApplicable:
        Delete(a.line);
        return 0;
    case Plan::Failed:
        Delete(a.line);
        return -1;
    case Plan::Made:
        break;
    }
    // The edges hold their own geometry once attached: every line of ours goes at the end.
    const auto done = [&](int result) {
        Delete(a.line);
        Delete(b.line);
        return result;
    };
    if (a.attach) {
        if (!Attach(first, a.line)) {
            return done(-1);
        }
        count += 1;
        if (!b.attach) {
            return done(0);
        }
    }
    if (!a.attach && !b.attach) {
        count = 3;
        return done(0);
    }
    if (!Attach(second, b.line)) {
        return done(-1);
    }
    count += 2;
    return done(0);
}

int zf_ucrpf_find_matching_edge(const QelEdge& edge, const QelList<QelEdge>& edges, QelEdge& match) {
    CNoxMcMode mode(true);
    QelPosition start;
    QelPosition end;
    QelPosition mid;
    if (!EndPositions(edge, start, end) || !MidPosition(edge, mid)) {
        return -1;
    }
    bool found = false;
    double best = kFarMatchDistance;
    for (const QelEdge& candidate : edges) {
        QelPosition candidateStart;
        QelPosition candidateEnd;
        if (!EndPositions(candidate, candidateStart, candidateEnd)) {
            continue;
        }
        bool same = false;
        {
            CNoxSetTolerance relaxed(kMatchEndsRelax);
            same = SameEnds(start, end, candidateStart, candidateEnd);
        }
        QelPosition candidateMid;
        if (!same || !MidPosition(candidate, candidateMid)) {
            continue;
        }
        const double distance = candidateMid.distance(mid);
        if (!found || distance < best) {
            found = true;
            best = distance;
            match = candidate;
        }
    }
    return found ? 0 : -1;
}

int zf_ucrpf_slot_width(const QelList<QelCurve>& curves, double& width) {
    width = kUnmeasuredWidth;
    if (std::any_of(curves.begin(), curves.end(), [](const QelCurve& c) { return !c.IsValid(); })) {
        return -1;
    }
    const std::optional<std::size_t> longest = LongestLine(curves, [](std::size_t) { return true; });
    if (!longest) {
        return 0;
    }
    const std::size_t n = curves.size();
    const std::size_t previous = (*longest + n - 1) % n;
    const std::size_t next = (*longest + 1) % n;
    const std::optional<std::size_t> opposite =
        LongestLine(curves, [&](std::size_t i) { return i != *longest && i != previous && i != next; });
    if (!opposite) {
        return 0;
    }
    QelPosition a0;
    QelPosition a1;
    QelPosition b0;
    QelPosition b1;
    if (!curves[*longest].GetEndPositions(a0, a1).Ok() || !curves[*opposite].GetEndPositions(b0, b1).Ok()) {
        return -1;
    }
    const QelReturn<QelUnitVector> da = (a1 - a0).Normalize();
    const QelReturn<QelUnitVector> db = (b1 - b0).Normalize();
    if (!da.Ok() || !db.Ok() || da.Value().IsParallel(db.Value()) == 0) {
        return 0;
    }
    const QelPosition mid((b0.x + b1.x) / 2, (b0.y + b1.y) / 2, (b0.z + b1.z) / 2);
    QelPosition foot;
    if (NoxclProjLine(mid, stNoxLine{da.Value(), a0}, foot)) {
        width = mid.distance(foot);
    }
    return 0;
}
