#include "nox/unfold/glue/CNoxFlatFaceMap.h"

#include "nox/common/geometry/ZjxCurveClassify.h"
#include "nox/common/runtime/CNoxScopeGuards.h"
#include "nox/unfold/develop/ZfFlatOutline.h"
#include "nox/unfold/groups/ZfFaceGroups.h"
#include "nox/unfold/groups/ZfFlatEdgeChecks.h"
#include "nox/unfold/groups/ZfFlatPairRegistry.h"
#include "nox/unfold/groups/ZjxEdgeOrder.h"
#include "nox/unfold/model/CNoxUnfoldData.h"
#include "platform/qel/QelFrame.h"
#include "platform/qel/QelModeler.h"
#include "platform/qel/QelResolution.h"
#include "platform/qel/QelTransf.h"

#include <cstddef>

namespace {

// Curve ends compared for matching flat and 3D edges: the tolerance relaxed this much.
inline constexpr double kEndMatchWidening = 1000.0;
// The second matching pass compares the curves themselves with the tolerance relaxed this much.
inline constexpr double kSecondPassWidening = 100.0;
// Closed-form distance allowance of the first pass: this many model tolerances (plus the resolution).
inline constexpr double kOpenCurveEndFactor = 10.0;
// The best distance of the second pass starts here (metres, beyond any flat face).
inline constexpr double kNoDistance = 9999.999;
// Division count giving the middle point of a curve as the second of three points.
inline constexpr int kMiddleDivisions = 2;
// A flat loop whose line may stand for a curve of the developed outline (a strip of four sides).
inline constexpr std::size_t kStripPairs = 4;

QelModel CurrentModel() {
    return QelModeler::Instance()->GetCurrentModel();
}

bool CurrentFrameIsModelFrame() {
    const QelFrame frame = CurrentModel().GetCurrentFrame();
    return !frame.IsValid() || frame.IsModelFrame();
}

// A free curve handed back by the modeller that the caller deletes when the scope ends.
class OwnedCurve {
public:
    OwnedCurve() = default;
    explicit OwnedCurve(const QelReturn<QelCurve>& made) {
        if (made.Ok()) {
            curve = made.Value();
        }
    }
    ~OwnedCurve() { Reset(); }
    OwnedCurve(const OwnedCurve&) = delete;
    OwnedCurve& operator=(const OwnedCurve&) = delete;
    void Reset(const QelCurve& other = QelCurve()) {
        if (curve.IsValid()) {
            (void)curve.Delete(); // a working copy of ours
        }
        curve = other;
    }
    bool IsValid() const { return curve.IsValid(); }
    const QelCurve& Get() const { return curve; }

private:
    QelCurve curve;
};

bool Ends(const QelCurve& curve, QelPosition& start, QelPosition& end) {
    return curve.GetEndPositions(start, end).Ok();
}

bool Middle(const QelCurve& curve, QelPosition& middle) {
    QelList<QelPosition> points;
    if (!curve.GetPositionsByDivnum(kMiddleDivisions, points).Ok() || points.size() < 2) {
        return false;
    }
    middle = points[1];
    return true;
}

// The curve of a map entry as the matching sees it: in the current frame and on the plane z = 0.
bool EntryCurve(const QelCurve& stored, OwnedCurve& out) {
    out.Reset();
    const QelReturn<QelCurve> inFrame = stored.GetCurveInCurrentFrame();
    if (!inFrame.Ok() || !inFrame.Value().IsValid()) {
        return false;
    }
    out.Reset(inFrame.Value());
    int flattened = 0;
    QelCurve flat;
    (void)zf_ucrpf_flatten_curve(out.Get(), flattened, flat); // always true
    if (flattened != 0 && flat.IsValid()) {
        out.Reset(flat);
    }
    return true;
}

bool EndsMatch(const QelPosition& a, const QelPosition& b, const QelPosition& p1, const QelPosition& p2) {
    const CNoxSetTolerance relaxed(kEndMatchWidening);
    return (a == p1 && b == p2) || (a == p2 && b == p1);
}

bool CoincidentOrOverlapping(const QelCurve& d, const QelCurve& c) {
    const QelReturn<bool> coincident = d.IsCoincident(c);
    if (coincident.Ok() && coincident.Value()) {
        return true;
    }
    const QelReturn<bool> overlapping = d.IsOverlapping(c);
    return overlapping.Ok() && overlapping.Value();
}

bool SameWayOrReversed(const QelCurve& d, const QelCurve& c) {
    if (CoincidentOrOverlapping(d, c)) {
        return true;
    }
    const OwnedCurve reversed(c.Reverse());
    return reversed.IsValid() && CoincidentOrOverlapping(d, reversed.Get());
}

// First pass: the first entry whose curve is the flat edge's curve (either way).
bool FirstPass(const CNoxFlatFaceMap& map, const QelCurve& d, const QelPosition& a, const QelPosition& b,
               QelEdge& found) {
    std::map<QelEdge, QelCurve> entries;
    map.GetEdgeCurveMap(entries);
    const double z = kOpenCurveEndFactor * QelModeler::Instance()->GetTolerance() + FR_KERN_RESABS;
    for (const auto& [edge, stored] : entries) {
        OwnedCurve c;
        QelPosition p1;
        QelPosition p2;
        if (!EntryCurve(stored, c) || !Ends(c.Get(), p1, p2) || !EndsMatch(a, b, p1, p2)) {
            continue;
        }
        const double u = a.distance(p1);
        const double v = a.distance(p2);
        const double w = b.distance(p1);
        const double x = b.distance(p2);
        if (!c.Get().IsClose() && a.distance(b) <= z && ((u <= z && x <= z) || (v <= z && w <= z))) {
            found = edge;
            return true;
        }
        if (SameWayOrReversed(d, c.Get())) {
            found = edge;
            return true;
        }
        const double r = FR_KERN_RESABS;
        if (((u <= r && x <= r) || (v <= r && w <= r)) && zjx_curveIsLine_check(d, 0.0) &&
            zjx_curveIsLine_check(c.Get(), 0.0)) {
            found = edge;
            return true;
        }
    }
    return false;
}

// Second pass: among the entries whose ends match, the one whose middle lies nearest the flat edge's middle.
bool SecondPass(const CNoxFlatFaceMap& map, const QelCurve& d, const QelPosition& a, const QelPosition& b,
                const QelPosition& m, std::size_t loopPairs, QelEdge& found) {
    std::map<QelEdge, QelCurve> entries;
    map.GetEdgeCurveMap(entries);
    double best = kNoDistance;
    bool any = false;
    for (const auto& [edge, stored] : entries) {
        OwnedCurve c;
        QelPosition p1;
        QelPosition p2;
        QelPosition mc;
        if (!EntryCurve(stored, c) || !Ends(c.Get(), p1, p2) || !Middle(c.Get(), mc) || !EndsMatch(a, b, p1, p2)) {
            continue;
        }
        bool candidate = false;
        {
            const CNoxSetTolerance relaxed(kSecondPassWidening);
            candidate = SameWayOrReversed(d, c.Get()) || (((a == p1 && b == p2) || (a == p2 && b == p1)) && m == mc);
        }
        if (!candidate && d.GetType() == qel::kCurveLine && c.Get().GetType() == qel::kCurveBSpline &&
            loopPairs == kStripPairs) {
            candidate = true;
        }
        const double distance = m.distance(mc);
        if (candidate && distance < best) {
            best = distance;
            found = edge;
            any = true;
        }
    }
    return any;
}

} // namespace

CNoxFlatFaceMap::~CNoxFlatFaceMap() {
    for (const auto& [edge, curve] : edgeCurves) {
        if (curve.IsValid()) {
            (void)curve.Delete(); // the map's own copy
        }
    }
}

bool CNoxFlatFaceMap::GetCurve(const QelEdge& edge, QelCurve& curve) const {
    const auto it = edgeCurves.find(edge);
    if (it == edgeCurves.end()) {
        return false;
    }
    curve = it->second;
    return true;
}

bool CNoxFlatFaceMap::SetCurve(const QelEdge& edge, const QelCurve& curve) {
    QelReturn<QelCurve> copy;
    if (CurrentFrameIsModelFrame()) {
        copy = curve.Copy();
    } else {
        const CNoxMcMode modelCoordinates(true);
        copy = curve.GetCurveInCurrentFrame();
    }
    if (!copy.Ok() || !copy.Value().IsValid()) {
        return false;
    }
    auto [it, inserted] = edgeCurves.try_emplace(edge, copy.Value());
    if (!inserted) {
        if (it->second.IsValid()) {
            (void)it->second.Delete(); // replaced by the new copy
        }
        it->second = copy.Value();
    }
    return true;
}

void CNoxFlatFaceMap::SetPosition(const QelVertex& vertex, const QelPosition& position) {
    QelPosition kept = position;
    const QelFrame frame = CurrentModel().GetCurrentFrame();
    if (frame.IsValid() && !frame.IsModelFrame()) {
        QelTransf toFrame;
        QelTransf toModel;
        if (frame.GetTransform(toFrame, toModel).Ok()) {
            kept = position.Multiply(toModel);
        }
    }
    vertexPositions.try_emplace(vertex, kept);
}

bool CNoxFlatFaceMap::GetPosition(const QelVertex& vertex, QelPosition& position) const {
    const auto it = vertexPositions.find(vertex);
    if (it == vertexPositions.end()) {
        return false;
    }
    position = it->second;
    return true;
}

int zf_ucrpf_develop_loop(CNoxUnfoldData* data, const QelLoop& loop, const QelList<QelCurve>& curves,
                          CNoxFlatFaceMap& map, QelList<QelCurve>& out) {
    QelList<QelEdgeVertex> pairs;
    if (!loop.IsValid() || !loop.GetEdgeVertexPairs(pairs).Ok()) {
        return 1;
    }
    const std::size_t n = pairs.size();
    const std::size_t m = curves.size();
    if (!((n == m && n > 1) || (n == 1 && (m == 1 || m == 2)))) {
        return 1;
    }
    std::size_t i = 0;
    while (i < m && curves[i].IsDegenerate()) {
        ++i;
    }
    if (i == m) {
        return 1; // nothing to place
    }
    QelList<QelCurve> placed;
    auto place = [&](std::size_t k, QelCurve& made) {
        const QelReturn<QelCurve> moved = curves[k].TransformToCurrentFrame();
        if (!moved.Ok()) {
            return false;
        }
        made = moved.Value();
        placed.push_back(made);
        return true;
    };
    auto fail = [&] {
        for (const QelCurve& curve : placed) {
            (void)curve.Delete(); // nothing of a failed loop is kept
        }
        return 1;
    };
    QelCurve first;
    if (!place(i, first)) {
        return fail();
    }
    (void)map.SetCurve(pairs[i].edge, first); // a curve that cannot be copied stays unmapped
    QelPosition start;
    QelPosition end;
    if (Ends(first, start, end)) {
        map.SetPosition(pairs[i].vertex, end);
        map.SetPosition(pairs[n - 1].vertex, start);
    }
    CNoxUnfoldModel* model = data != nullptr ? data->GetNoxUnfModel() : nullptr;
    const double step = model != nullptr && m > 1 ? model->PrgMgrGetStep() / static_cast<double>(m - 1) : 0.0;
    for (std::size_t k = i + 1; k + 1 < m; ++k) {
        if (model != nullptr) {
            model->PrgMgrAddPos(step);
        }
        if (curves[k].IsDegenerate()) {
            continue;
        }
        QelCurve made;
        if (!place(k, made)) {
            return fail();
        }
        (void)map.SetCurve(pairs[k].edge, made); // a curve that cannot be copied stays unmapped
        if (Ends(made, start, end)) {
            map.SetPosition(pairs[k].vertex, end);
        }
    }
    if (m - 1 > i) {
        QelCurve last;
        if (!place(m - 1, last)) {
            return fail();
        }
        const QelEdge& edge = n == 1 && m == 2 ? pairs[0].edge : pairs[m - 1].edge;
        (void)map.SetCurve(edge, last); // a curve that cannot be copied stays unmapped
    }
    out.insert(out.end(), placed.begin(), placed.end());
    return 0;
}

bool zf_ucrpf_match_flat_loop(CNoxFlatFaceMap& map, const QelLoop& flatLoop) {
    const CNoxMcMode modelCoordinates(true);
    QelList<QelEdgeVertex> pairs;
    if (!flatLoop.IsValid() || !flatLoop.GetEdgeVertexPairs(pairs).Ok()) {
        return true;
    }
    for (const QelEdgeVertex& pair : pairs) {
        QelLoop first;
        QelLoop second;
        const bool between = pair.edge.GetAllLoops(first, second).Ok() && first.IsValid() && second.IsValid();
        if (!between) {
            const OwnedCurve d(pair.edge.GetCurveInCurrentFrame());
            QelPosition a;
            QelPosition b;
            QelPosition m;
            QelEdge found;
            if (d.IsValid() && Ends(d.Get(), a, b) && Middle(d.Get(), m) &&
                (FirstPass(map, d.Get(), a, b, found) || SecondPass(map, d.Get(), a, b, m, pairs.size(), found))) {
                if (zf_ucrpf_add_edge_pair(found, pair.edge) != -1) {
                    map.SetFlatEdge(found, pair.edge);
                }
            }
        }
        if (!pair.vertex.IsValid()) {
            continue;
        }
        const QelReturn<QelPosition> point = pair.vertex.GetPoint();
        if (!point.Ok()) {
            continue;
        }
        std::map<QelVertex, QelPosition> positions;
        map.GetVertexPositionMap(positions);
        for (const auto& [vertex, position] : positions) {
            if (position == point.Value()) {
                (void)zf_ucrpf_add_vertex_pair(vertex, pair.vertex); // always taken
                break;
            }
        }
    }
    return true;
}

bool zf_ucrpf_find_3d_loop(const CNoxFlatFaceMap& map, const QelLoop& flatLoop, QelLoop& loop3d) {
    QelList<QelEdge> edges;
    if (!flatLoop.IsValid() || !flatLoop.GetAllEdges(edges).Ok()) {
        return false;
    }
    const bool inner = flatLoop.IsInner();
    for (const QelEdge& flat : edges) {
        for (const auto& [edge, partner] : map.GetEdgeEdgeMap()) {
            if (partner != flat) {
                continue;
            }
            QelLoop first;
            QelLoop second;
            if (!edge.GetAllLoops(first, second).Ok()) {
                continue;
            }
            for (const QelLoop& candidate : {first, second}) {
                if (candidate.IsValid() && candidate.IsInner() == inner) {
                    loop3d = candidate;
                    return true;
                }
            }
        }
    }
    return false;
}
