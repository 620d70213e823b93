// The geometric queries of the unfold stages.
#include "nox/unfold/checks/ZfUnfoldQueries.h"

#include "nox/common/geometry/ZjxFrameUtil.h"
#include "nox/common/model/CNoxSMFormInfo.h"
#include "nox/common/runtime/CNoxMessage.h"
#include "nox/unfold/model/CNoxUnfoldModel.h"
#include "nox/unfold/model/ZfCurveTables.h"
#include "platform/qel/QelCodes.h"
#include "platform/qel/QelEdgeLoop.h"
#include "platform/qel/QelIntersect.h"
#include "platform/qel/QelModel.h"
#include "platform/qel/QelModeler.h"
#include "platform/qel/QelPlane.h"
#include "platform/qel/QelResolution.h"
#include "platform/qel/QelSurface.h"

#include <cmath>

namespace {

// Crossing or overlapping curves meet; touching or separate ones do not.
bool Meet(const QelCurve& first, const QelCurve& second, QelList<QelPosition>& points) {
    points.clear();
    const QelReturn<int> kind = QelIntersect::CurveCurveIntersection(first, second, points);
    return kind.Ok() && (kind.Value() == qel::kIntersectCross || kind.Value() == qel::kIntersectOverlap);
}

bool BoxesMeet(const QelBox& first, const QelBox& second) {
    return !first.IsEmpty() && !second.IsEmpty() && first.IntersectBoxBox(second);
}

QelBox LoopBox(const QelLoop& loop) {
    QelBox box;
    QelList<QelEdgeVertex> pairs;
    if (!loop.GetEdgeVertexPairs(pairs).Ok()) {
        return box;
    }
    for (const QelEdgeVertex& pair : pairs) {
        QelBox edgeBox;
        if (pair.GetEdge().GetBox(edgeBox).Ok()) {
            box.CombineBox(edgeBox);
        }
    }
    return box;
}

// True when the test holds for the trimmed curve of some edge of the loop (edges in loop order).
template <class Test> bool AnyLoopEdge(const QelLoop& loop, Test test) {
    QelList<QelEdgeVertex> pairs;
    if (!loop.GetEdgeVertexPairs(pairs).Ok()) {
        return false;
    }
    for (const QelEdgeVertex& pair : pairs) {
        const QelReturn<QelCurve> trimmed = pair.GetEdge().GetTrimmedCurve();
        if (!trimmed.Ok()) {
            continue;
        }
        const bool hit = test(trimmed.Value());
        (void)trimmed.Value().Delete(); // a free copy of ours
        if (hit) {
            return true;
        }
    }
    return false;
}

QelBox CurveBox(const QelCurve& curve) {
    QelBox box;
    (void)curve.GetBoundBox(box); // an empty box meets nothing
    return box;
}

// Restores the current frame and the mode flag however the query ends.
class FrameAndModeScope {
public:
    FrameAndModeScope() : model(QelModeler::Instance()->GetCurrentModel()) {
        savedFrame = model.GetCurrentFrame();
        savedMode = QelModeler::Instance()->GetMcMode();
    }
    ~FrameAndModeScope() {
        if (savedFrame.IsValid()) {
            (void)model.SetCurrentFrame(savedFrame); // answers the frame it replaced
        }
        (void)QelModeler::Instance()->SetMcMode(savedMode); // answers the flag it replaced
    }
    FrameAndModeScope(const FrameAndModeScope&) = delete;
    FrameAndModeScope& operator=(const FrameAndModeScope&) = delete;

private:
    QelModel model;
    QelFrame savedFrame;
    bool savedMode = false;
};

// The box of a table's curves taken into the current frame; false when a curve cannot be taken.
bool TableBoxInFrame(const QelList<QelList<QelCurve>>& table, QelBox& box) {
    QelList<QelList<QelCurve>> copy;
    if (!QelModeler::Instance()->CopyCurveSeqTable(table, copy).Ok()) {
        return false;
    }
    QelList<QelList<QelCurve>> inFrame;
    bool ok = true;
    for (const QelList<QelCurve>& sequence : copy) {
        QelList<QelCurve> curves;
        for (const QelCurve& curve : sequence) {
            const QelReturn<QelCurve> taken = curve.GetCurveInCurrentFrame();
            if (!taken.Ok()) {
                ok = false;
                break;
            }
            curves.push_back(taken.Value());
        }
        inFrame.push_back(curves);
        if (!ok) {
            break;
        }
    }
    if (ok) {
        (void)zf_ucvseqtab_boundbox(inFrame, box); // always 0
    }
    zf_udel_cvseqtab(copy);
    zf_udel_cvseqtab(inFrame);
    return ok;
}

bool HasCurves(const QelList<QelList<QelCurve>>& table) {
    for (const QelList<QelCurve>& sequence : table) {
        if (!sequence.empty()) {
            return true;
        }
    }
    return false;
}

// 1 when x > y + t, -1 when x < y - t, else 0.
int CompareAt(double x, double y, double t) {
    if (x > y + t) {
        return 1;
    }
    return x < y - t ? -1 : 0;
}

} // namespace

double zf_uget_raised_resolution() {
    QelModeler* modeler = QelModeler::Instance();
    if (modeler == nullptr) {
        return FR_KERN_RESABS;
    }
    (void)modeler->SetTolerance(modeler->GetTolerance() * nox::kRaisedToleranceFactor); // reset just below
    const double raised = FR_KERN_RESABS;
    (void)modeler->ResetTolerance(); // answers the default it went back to
    return raised;
}

int zf_uchk_parallel_lineedges(const QelEdge& first, const QelEdge& second, std::uint8_t& flag) {
    flag = 0;
    if (!first.IsLine() || !second.IsLine()) {
        return -1;
    }
    QelUnitVector a;
    QelUnitVector b;
    if (zs_qmksd_uvct2vt(first.GetStartVertex(), first.GetEndVertex(), a) != 0 ||
        zs_qmksd_uvct2vt(second.GetStartVertex(), second.GetEndVertex(), b) != 0) {
        return -1;
    }
    flag = a.IsParallel(b) != 0 ? 1 : 0;
    return 0;
}

int zf_ufrm_vertex_to_facecenter(const QelFace& face, const QelVertex& vertex, QelFrame& frame) {
    const QelReturn<QelPosition> point = vertex.GetPoint();
    const QelReturn<QelPosition> centre = face.GetCenter();
    if (!point.Ok() || !centre.Ok()) {
        return -1;
    }
    const QelVector toCentre = centre.Value() - point.Value();
    if (toCentre.IsZero()) {
        return -1;
    }
    const QelUnitVector d(toCentre);
    const QelReturn<QelUnitVector> normal = face.GetNormal(centre.Value());
    if (!normal.Ok()) {
        return -1;
    }
    const QelReturn<QelFrame> made =
        QelModeler::Instance()->GetCurrentModel().CreateFrame(point.Value(), d.Cross(normal.Value()), d);
    if (!made.Ok()) {
        return -1;
    }
    frame = made.Value();
    return 0;
}

int zf_ufrm_edgepoint_on_face(const QelFace& face, const QelEdge& edge, double ratio, QelFrame& frame) {
    const double t = (edge.GetStartParam() + edge.GetEndParam()) * ratio;
    const QelReturn<QelPosition> point = edge.GetParamInfo(t);
    QelFace first;
    QelFace second;
    if (!point.Ok() || !edge.GetAdjFaces(first, second).Ok()) {
        return -1;
    }
    QelVertex from = edge.GetStartVertex();
    QelVertex to = edge.GetEndVertex();
    if (face == second && face != first) {
        std::swap(from, to);
    } else if (face != first) {
        return -1;
    }
    if (!from.IsValid() || !to.IsValid()) {
        return -1;
    }
    QelUnitVector d;
    const QelReturn<QelPosition> centre = face.GetCenter();
    if (zs_qmksd_uvct2vt(from, to, d) != 0 || !centre.Ok()) {
        return -1;
    }
    const QelReturn<QelUnitVector> normal = face.GetNormal(centre.Value());
    if (!normal.Ok()) {
        return -1;
    }
    const QelReturn<QelFrame> made =
        QelModeler::Instance()->GetCurrentModel().CreateFrame(point.Value(), d, normal.Value().Cross(d));
    if (!made.Ok()) {
        return -1;
    }
    frame = made.Value();
    return 0;
}

void zf_uget_enclosing_loop(const QelFace& face, QelLoop& loop) {
    QelList<QelLoop> loops;
    if (!face.GetAllLoops(loops).Ok()) {
        return;
    }
    if (loops.size() == 1) {
        loop = loops.front();
        return;
    }
    QelBox candidateBox;
    for (const QelLoop& each : loops) {
        const QelBox box = LoopBox(each);
        if (box.IsEmpty() || box.low() == box.high()) {
            continue;
        }
        if (!loop.IsValid() || (box.IsInsidePoint(candidateBox.low()) && box.IsInsidePoint(candidateBox.high()))) {
            loop = each;
            candidateBox = box;
        }
    }
}

int zf_ucvseqtab_boundbox(const QelList<QelList<QelCurve>>& table, QelBox& box) {
    for (const QelList<QelCurve>& sequence : table) {
        QelBox sequenceBox;
        if (QelModeler::Instance()->GetCurveSeqBoundBox(sequence, sequenceBox).Ok()) {
            box.CombineBox(sequenceBox);
        }
    }
    return 0;
}

int zf_uget_repeated_loop_vertices(const QelFace& face, QelList<QelVertex>& vertices) {
    QelList<QelLoop> loops;
    const QelReturn<QelLoop> outer = face.GetOuterLoop();
    if (outer.Ok() && outer.Value().IsValid()) {
        loops.push_back(outer.Value());
    }
    QelList<QelLoop> all;
    if (face.GetAllLoops(all).Ok()) {
        for (const QelLoop& loop : all) {
            if (loops.empty() || loop != loops.front()) {
                loops.push_back(loop);
            }
        }
    }
    for (const QelLoop& loop : loops) {
        QelList<QelEdgeVertex> pairs;
        if (!loop.GetEdgeVertexPairs(pairs).Ok()) {
            continue;
        }
        for (std::size_t i = 0; i < pairs.size(); ++i) {
            const QelVertex& vertex = pairs[i].GetVertex();
            if (!vertex.IsValid()) {
                continue; // a ring edge passes no vertex
            }
            for (std::size_t j = i + 1; j < pairs.size(); ++j) {
                if (pairs[j].GetVertex() == vertex) {
                    vertices.push_back(vertex);
                    break;
                }
            }
        }
    }
    return 0;
}

int zf_uchk_face_repeated_vertices(const QelFace& face, const zrl::WStr& key, std::uint8_t& flag) {
    flag = 0;
    QelList<QelVertex> vertices;
    (void)zf_uget_repeated_loop_vertices(face, vertices); // always 0
    CNoxUnfoldModel* model = CNoxUnfoldModel::Instance();
    for (const QelVertex& vertex : vertices) {
        CNoxAnnotateEntity message(key, NoxLevelError, vertex, false);
        if (model != nullptr) {
            (void)model->SetErrLog(message, false, NoxDlgStyleOk); // a report; the flag carries the result
        }
        flag = 1;
    }
    return 0;
}

int zf_uchk_loop_curve_intersect(const QelLoop& loop, const QelCurve& curve, std::uint8_t& flag) {
    flag = 0;
    if (!BoxesMeet(LoopBox(loop), CurveBox(curve))) {
        return 0;
    }
    flag = AnyLoopEdge(loop,
                       [&](const QelCurve& edgeCurve) {
                           QelList<QelPosition> points;
                           return Meet(curve, edgeCurve, points);
                       })
               ? 1
               : 0;
    return 0;
}

int zf_uchk_edge_curve_intersect(const QelEdge& edge, const QelCurve& curve, std::uint8_t& meet,
                                 std::uint8_t& touchAtEnds) {
    meet = 0;
    touchAtEnds = 0;
    QelBox edgeBox;
    if (!edge.GetBox(edgeBox).Ok() || !BoxesMeet(edgeBox, CurveBox(curve))) {
        return 0;
    }
    const QelReturn<QelCurve> trimmed = edge.GetTrimmedCurve();
    if (!trimmed.Ok()) {
        return 0;
    }
    QelList<QelPosition> points;
    if (Meet(curve, trimmed.Value(), points)) {
        meet = 1;
        QelPosition curveStart, curveEnd, edgeStart, edgeEnd;
        if (points.size() == 1 && curve.GetEndPositions(curveStart, curveEnd).Ok() &&
            trimmed.Value().GetEndPositions(edgeStart, edgeEnd).Ok()) {
            const QelPosition& p = points.front();
            touchAtEnds = ((p == curveStart || p == curveEnd) && (p == edgeStart || p == edgeEnd)) ? 1 : 0;
        }
    }
    (void)trimmed.Value().Delete(); // a free copy of ours
    return 0;
}

int zf_uchk_loop_loop_intersect(const QelLoop& first, const QelLoop& second, std::uint8_t& flag) {
    flag = 0;
    if (!BoxesMeet(LoopBox(first), LoopBox(second))) {
        return 0;
    }
    flag = AnyLoopEdge(second,
                       [&](const QelCurve& edgeCurve) {
                           std::uint8_t hit = 0;
                           (void)zf_uchk_loop_curve_intersect(first, edgeCurve, hit); // always 0
                           return hit != 0;
                       })
               ? 1
               : 0;
    return 0;
}

int zf_uget_forming_cvseq_box(const QelFrame& frame, CNoxSMFormInfo& formInfo, QelBox& box) {
    QelModeler* modeler = QelModeler::Instance();
    if (modeler == nullptr) {
        return -1;
    }
    const FrameAndModeScope restore;
    if (frame.IsValid()) {
        (void)modeler->GetCurrentModel().SetCurrentFrame(frame); // answers the frame it replaced
        (void)modeler->SetMcMode(false);                         // answers the flag it replaced
    } else {
        (void)modeler->SetMcMode(true); // answers the flag it replaced
    }
    const bool front = HasCurves(formInfo.GetCvsqtab_f());
    const bool back = HasCurves(formInfo.GetCvsqtab_b());
    if (!front && !back) {
        return -1;
    }
    QelBox frontBox;
    QelBox backBox;
    if ((front && !TableBoxInFrame(formInfo.GetCvsqtab_f(), frontBox)) ||
        (back && !TableBoxInFrame(formInfo.GetCvsqtab_b(), backBox))) {
        return -1;
    }
    box = front && back ? QelBox::CombineBox(frontBox, backBox) : (front ? frontBox : backBox);
    return 0;
}

QelVertex zf_uget_edge_far_vertex(const QelEdge& edge, const QelVertex& vertex) {
    const QelVertex start = edge.GetStartVertex();
    return vertex == start ? edge.GetEndVertex() : start;
}

int zf_uget_loop_next_edge(const QelEdge& edge, const QelVertex& vertex, QelEdge& next, QelVertex& nextVertex) {
    QelList<QelEdgeLoop> pairs;
    if (!vertex.GetConnectedEdgeLoopPair(pairs).Ok() || pairs.size() != 2) {
        return -1;
    }
    next = pairs[0].GetEdge() == edge ? pairs[1].GetEdge() : pairs[0].GetEdge();
    nextVertex = zf_uget_edge_far_vertex(next, vertex);
    return 0;
}

int zf_uget_loop_next2_edges(const QelEdge& edge, const QelVertex& vertex, QelEdge& first, QelVertex& firstVertex,
                             QelEdge& second) {
    QelVertex secondVertex;
    if (zf_uget_loop_next_edge(edge, vertex, first, firstVertex) != 0 ||
        zf_uget_loop_next_edge(first, firstVertex, second, secondVertex) != 0) {
        return -1;
    }
    return 0;
}

int zf_uget_loop_meet_vertex(const QelEdge& edge, const QelVertex& vertex, const QelEdge& target, QelVertex& meet) {
    meet = QelVertex();
    QelEdge first;
    QelEdge second;
    QelVertex firstVertex;
    if (zf_uget_loop_next2_edges(edge, vertex, first, firstVertex, second) != 0) {
        return -1;
    }
    if (target == first) {
        meet = vertex;
    } else if (target == second) {
        meet = firstVertex;
    }
    return 0;
}

int zf_uclassify_point_on_segment(const QelPosition& point, const QelPosition& start, const QelPosition& end,
                                  int& code) {
    const double t = FR_KERN_RESABS;
    const double b = start.distance(end);
    const double c = point.distance(start);
    const double d = point.distance(end);
    code = nox::kPointNone;
    if (b <= t) {
        // No segment to lie on: only a point on it (at both ends) classifies.
        if (!(point == start)) {
            return 0;
        }
    }
    if (point == start) {
        code = (c > d && point == end) ? nox::kPointAtEnd : nox::kPointAtStart;
        return 0;
    }
    if (point == end) {
        code = nox::kPointAtEnd;
        return 0;
    }
    if (CompareAt(c, b, t) == -1 && CompareAt(d, b, t) == -1) {
        code = nox::kPointBetween;
        return 0;
    }
    const int nearer = CompareAt(c, d, t);
    if (nearer == 1) {
        code = nox::kPointAfterEnd;
        return 0;
    }
    if (nearer == -1) {
        code = nox::kPointBeforeStart;
        return 0;
    }
    if (b > t) {
        return 0;
    }
    if (c == d) {
        return -1;
    }
    code = c < d ? nox::kPointBeforeStart : nox::kPointAfterEnd;
    return 0;
}

int zf_uchk_area_near(double first, double second, std::uint8_t& flag) {
    flag = std::fabs(first - second) < nox::kNearAreaShare * first ? 1 : 0;
    return 0;
}

int zf_uchk_distance_equal(const QelPosition& first, const QelPosition& second, double distance, std::uint8_t& flag) {
    flag = std::fabs(distance - first.distance(second)) <= zf_uget_raised_resolution() ? 1 : 0;
    return 0;
}

int zf_uget_planar_face_area(const QelFace& face, double& area, QelPosition& root, QelUnitVector& normal,
                             QelUnitVector& xDirection) {
    area = 0.0;
    if (!face.IsPlane()) {
        return 0;
    }
    const QelReturn<QelSurface> inFrame = face.GetSurfaceInCurrentFrame();
    if (!inFrame.Ok()) {
        return -1;
    }
    const QelReturn<double> measured = inFrame.Value().GetArea();
    (void)inFrame.Value().Delete(); // our copy; a surface of the face itself refuses and stays
    if (!measured.Ok()) {
        return -1;
    }
    const QelReturn<QelSurface> own = face.GetSurface();
    if (!own.Ok() || !own.Value().GetPlanarParams(root, normal, xDirection).Ok()) {
        return -1;
    }
    area = measured.Value();
    return 0;
}

int zf_uget_opposite_planar_face(const QelFace& face, const QelList<QelFace>& faces, double distance,
                                 QelFace& opposite) {
    double area = 0.0;
    QelPosition root;
    QelUnitVector normal;
    QelUnitVector xDirection;
    if (zf_uget_planar_face_area(face, area, root, normal, xDirection) != 0) {
        return -1;
    }
    if (area <= FR_KERN_RESABS) {
        return 0;
    }
    const QelReturn<QelLoop> outer = face.GetOuterLoop();
    if (!outer.Ok() || !outer.Value().IsValid()) {
        return -1;
    }
    const QelBox outerBox = LoopBox(outer.Value());
    if (outerBox.IsEmpty()) {
        return -1;
    }
    const QelPosition centre = outerBox.low() + (outerBox.high() - outerBox.low()) * 0.5;
    double best = 0.0;
    for (const QelFace& candidate : faces) {
        if (!candidate.IsValid()) {
            continue;
        }
        double candidateArea = 0.0;
        QelPosition candidateRoot;
        QelUnitVector candidateNormal;
        QelUnitVector candidateX;
        if (zf_uget_planar_face_area(candidate, candidateArea, candidateRoot, candidateNormal, candidateX) != 0) {
            return -1;
        }
        std::uint8_t near = 0;
        (void)zf_uchk_area_near(area, candidateArea, near); // always 0
        if (candidateArea <= FR_KERN_RESABS || near == 0 || normal.IsParallel(candidateNormal) == 0) {
            continue;
        }
        const QelPosition projected = QelPlane(candidateRoot, candidateNormal).ProjectPointOnPlane(centre);
        const QelReturn<QelLoop> candidateOuter = candidate.GetOuterLoop();
        if (!candidateOuter.Ok() || !candidateOuter.Value().IsValid()) {
            return -1;
        }
        const QelBox candidateBox = LoopBox(candidateOuter.Value());
        if (candidateBox.IsEmpty()) {
            return -1;
        }
        std::uint8_t atDistance = 0;
        (void)zf_uchk_distance_equal(centre, projected, distance, atDistance); // always 0
        if (!candidateBox.IsInsidePoint(projected) || atDistance == 0) {
            continue;
        }
        const double s = projected.distance(candidateRoot);
        if (opposite.IsValid() && !(s < best - zf_uget_raised_resolution())) {
            continue;
        }
        opposite = candidate;
        best = s;
    }
    return 0;
}
