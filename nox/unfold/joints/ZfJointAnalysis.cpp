// The joint analysis of the flat sheets.
#include "nox/unfold/joints/ZfJointAnalysis.h"

#include "nox/common/geometry/NoxclPredicates.h"
#include "nox/common/geometry/ZjxMergeTopology.h"
#include "nox/common/runtime/CNoxDebugWriteModel.h"
#include "nox/common/runtime/CNoxScopeGuards.h"
#include "nox/unfold/model/CNoxUnfoldSheet.h"
#include "nox/unfold/model/OwnedList.h"
#include "nox/unfold/model/ZjxUnfoldConditionAccess.h"
#include "platform/qel/QelBody.h"
#include "platform/qel/QelCodes.h"
#include "platform/qel/QelEdgeLoop.h"
#include "platform/qel/QelModeler.h"
#include "platform/qel/QelResolution.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// Radii, centres and points of the joints are compared with the tolerances raised this much.
constexpr double kRelaxFactor = 1000.0;

// Raises the linear and angular tolerances for one comparison; resets both when it ends.
class Relaxed {
public:
    Relaxed() : modeler(QelModeler::Instance()) {
        (void)modeler->SetTolerance(modeler->GetTolerance() * kRelaxFactor);           // reset below
        (void)modeler->SetAngleTolerance(modeler->GetAngleTolerance() * kRelaxFactor); // reset below
    }
    ~Relaxed() {
        (void)modeler->ResetTolerance();      // answers the default it went back to
        (void)modeler->ResetAngleTolerance(); // the same
    }
    Relaxed(const Relaxed&) = delete;
    Relaxed& operator=(const Relaxed&) = delete;

private:
    QelModeler* modeler;
};

struct Circle {
    QelPosition centre;
    QelUnitVector axis;
    double radius = 0.0;
};

// The curve of the edge in the current frame, deleted with the holder.
class CurveCopy {
public:
    explicit CurveCopy(const QelEdge& edge) {
        const QelReturn<QelCurve> copy = edge.GetCurveInCurrentFrame();
        ok = copy.Ok();
        curve = ok ? copy.Value() : QelCurve();
    }
    ~CurveCopy() {
        if (ok) {
            (void)curve.Delete(); // our copy
        }
    }
    CurveCopy(const CurveCopy&) = delete;
    CurveCopy& operator=(const CurveCopy&) = delete;

    bool ok = false;
    QelCurve curve;
};

bool CircleOf(const QelCurve& curve, Circle& circle) {
    return curve.GetType() == qel::kCurveCircle &&
           curve.GetCircularParams(circle.centre, circle.axis, circle.radius).Ok();
}

bool WithinRelaxed(double value, double target) {
    const Relaxed relaxed;
    return !(value > target + FR_KERN_RESABS) && !(value < target - FR_KERN_RESABS);
}

bool OnLineRelaxed(const QelPosition& point, const stNoxLine& line) {
    const Relaxed relaxed;
    return NoxclDistLine(point, line) <= FR_KERN_RESABS;
}

// The other edge at an end vertex of the arc: the vertex must join exactly two edges in two edge-loop pairs.
bool Neighbour(const QelVertex& vertex, const QelEdge& arc, QelEdge& neighbour) {
    QelList<QelEdge> edges;
    QelList<QelEdgeLoop> pairs;
    if (!vertex.GetAllEdges(edges).Ok() || edges.size() != 2 || !vertex.GetConnectedEdgeLoopPair(pairs).Ok() ||
        pairs.size() != 2) {
        return false;
    }
    neighbour = pairs[0].GetEdge() == arc ? pairs[1].GetEdge() : pairs[0].GetEdge();
    return neighbour.IsValid();
}

bool LineOfEdge(const QelEdge& edge, stNoxLine& line) {
    if (edge.GetType() != qel::kCurveLine) {
        return false;
    }
    double t0 = 0.0;
    double t1 = 0.0;
    QelPosition start;
    QelPosition end;
    if (!edge.GetStartEndParamsPos(t0, t1, start, end).Ok() || (end - start).IsZero()) {
        return false;
    }
    line = stNoxLine{QelUnitVector(end - start), start};
    return true;
}

// The joint of one notch arc, when it is one: type and position.
bool DecideJoint(const QelEdge& arc, const Circle& circle, zf_ujoint_inf& joint) {
    const QelVertex start = arc.GetStartVertex();
    const QelVertex end = arc.GetEndVertex();
    QelEdge first;
    QelEdge second;
    stNoxLine line1;
    stNoxLine line2;
    if (!Neighbour(start, arc, first) || !Neighbour(end, arc, second) || !LineOfEdge(first, line1) ||
        !LineOfEdge(second, line2)) {
        return false;
    }
    if (NoxclSameLine(line1, line2)) {
        if (!OnLineRelaxed(circle.centre, line1)) {
            return false;
        }
        joint.jointType = nox::kJointOnEdge;
        joint.position = circle.centre;
        return true;
    }
    QelPosition corner;
    if (!NoxclLineLine(line1, line2, corner)) {
        return false;
    }
    const QelReturn<int> smooth1 = first.GetContinuity(arc, start);
    const QelReturn<int> smooth2 = second.GetContinuity(arc, end);
    if (!smooth1.Ok() || !smooth2.Ok()) {
        return false;
    }
    if (smooth1.Value() != 0 && smooth2.Value() != 0) {
        joint.position = corner;
    } else if (OnLineRelaxed(circle.centre, line1)) {
        joint.position = circle.centre;
    } else {
        return false;
    }
    joint.jointType = nox::kJointAtCorner;
    return true;
}

void Dump(const char* name) {
    CNoxDebugWriteModel writer;
    (void)writer.WriteModel(name); // only when dumps are switched on
}

// The straight segment from a to b.
bool Segment(const QelPosition& a, const QelPosition& b, QelCurve& segment) {
    const QelReturn<QelCurve> made = QelModeler::Instance()->CreateLineSegment(a, b);
    segment = made.Ok() ? made.Value() : QelCurve();
    return made.Ok();
}

// A corner joint: the arc divided once, the new vertex moved onto the corner and both pieces made straight.
bool RestoreCorner(const QelEdge& arc, const QelPosition& h, const QelPosition& g, const QelPosition& corner) {
    QelCurve toCorner;
    QelCurve fromCorner;
    if (!Segment(h, corner, toCorner) || !Segment(corner, g, fromCorner)) {
        return false;
    }
    MDLEntList vertices;
    QelList<QelEdge> pieces;
    if (!arc.Divide(1, vertices, pieces).Ok() || vertices.size() != 1) {
        return false;
    }
    const QelVertex middle(vertices.front());
    const QelReturn<QelPosition> at = middle.GetPoint();
    if (!middle.IsValid() || !at.Ok() || !middle.Translate(corner - at.Value(), arc).Ok()) {
        return false;
    }
    if (std::find(pieces.begin(), pieces.end(), arc) == pieces.end()) {
        pieces.push_back(arc);
    }
    for (const QelEdge& piece : pieces) {
        (void)piece.DetachCurve(); // replaced below
    }
    for (const QelEdge& piece : pieces) {
        for (const QelVertex& vertex : {piece.GetStartVertex(), piece.GetEndVertex()}) {
            const QelReturn<QelPosition> point = vertex.GetPoint();
            if (!vertex.IsValid() || !point.Ok()) {
                continue;
            }
            if (point.Value() == g) {
                if (!piece.ReplaceCurve(fromCorner).Ok()) {
                    return false;
                }
            } else if (point.Value() == h) {
                if (!piece.ReplaceCurve(toCorner).Ok()) {
                    return false;
                }
            }
        }
    }
    return true;
}

} // namespace

int zf_ujoint_trace_ArcChain(const QelEdge& previous, const QelCurve& reference, const QelVertex& vertex,
                             std::uint8_t recordNear, QelList<QelEdgeVertex>& chain) {
    QelList<QelEdge> edges;
    if (!vertex.GetAllEdges(edges).Ok() || edges.empty()) {
        return 0;
    }
    const QelEdge next = edges.front() == previous && edges.size() > 1 ? edges[1] : edges.front();
    const CurveCopy nextCurve(next);
    const QelReturn<QelCurve> referenceCopy = reference.GetCurveInCurrentFrame();
    if (!nextCurve.ok || !referenceCopy.Ok()) {
        if (referenceCopy.Ok()) {
            (void)referenceCopy.Value().Delete(); // our copy
        }
        return -1;
    }
    Circle a;
    Circle b;
    const bool circles = CircleOf(nextCurve.curve, a) && CircleOf(referenceCopy.Value(), b);
    (void)referenceCopy.Value().Delete(); // our copy
    if (!circles) {
        return 0;
    }
    bool continues = false;
    {
        const Relaxed relaxed;
        // The chain goes on only through an arc of the same centre and radius about another axis. Every arc of a
        // flat sheet turns about the sheet normal, so there a chain never grows: a round hole of the joint radius
        // held as two half circles is no notch and must not fail the search (a chain of two edges would).
        continues =
            a.centre == b.centre && std::fabs(a.radius - b.radius) <= FR_KERN_RESABS && a.axis.IsParallel(b.axis) == 0;
    }
    if (!continues) {
        return 0;
    }
    const QelVertex far = next.GetStartVertex() == vertex ? next.GetEndVertex() : next.GetStartVertex();
    const QelEdgeVertex pair(next, recordNear == 1 ? vertex : far);
    if (std::find(chain.begin(), chain.end(), pair) != chain.end()) {
        return 0;
    }
    chain.push_back(pair);
    return zf_ujoint_trace_ArcChain(next, reference, far, recordNear, chain);
}

int zf_ujoint_search_JointArc(CNoxUnfoldSheet& sheet, double radius, std::vector<zf_ujoint_inf>& out) {
    const QelBody body = sheet.GetSheetBody();
    QelList<QelEdge> edges;
    QelModeler* modeler = QelModeler::Instance();
    if (modeler == nullptr || !body.IsValid() || !body.GetAllEdges(edges).Ok() || edges.empty()) {
        return -1;
    }
    const int mark = modeler->GenTempAttributeId();
    for (const QelEdge& edge : edges) {
        if (edge.IsTempAttributeExist(mark)) {
            continue;
        }
        const CurveCopy copy(edge);
        if (!copy.ok) {
            return -1;
        }
        Circle circle;
        if (!CircleOf(copy.curve, circle) || !copy.curve.IsArc() || copy.curve.IsPeriodic() || copy.curve.IsClose() ||
            !WithinRelaxed(circle.radius, radius)) {
            continue;
        }
        QelList<QelEdgeVertex> chain{QelEdgeVertex(edge, edge.GetEndVertex())};
        if (zf_ujoint_trace_ArcChain(edge, copy.curve, edge.GetStartVertex(), 1, chain) != 0 ||
            zf_ujoint_trace_ArcChain(edge, copy.curve, edge.GetEndVertex(), 0, chain) != 0) {
            continue;
        }
        if (chain.size() > 1) {
            return -1;
        }
        zf_ujoint_inf joint;
        if (!DecideJoint(edge, circle, joint)) {
            continue;
        }
        const std::int32_t one = 1;
        for (const QelEdgeVertex& pair : chain) {
            (void)pair.GetEdge().SetTempAttribute(mark, sizeof(one), &one); // a mark that fails only repeats a test
        }
        joint.arcEdges = chain;
        out.push_back(joint);
    }
    return 0;
}

int zf_ujoint_gen_JointSeam(CNoxUnfoldSheet& sheet, const std::vector<zf_ujoint_inf>& joints) {
    Dump("zf_ujoint_gen_JointSeam");
    const QelBody body = sheet.GetSheetBody();
    for (const zf_ujoint_inf& joint : joints) {
        if (joint.arcEdges.empty()) {
            continue;
        }
        if (joint.arcEdges.size() > 1) {
            return -1;
        }
        const QelEdge arc = joint.arcEdges.front().GetEdge();
        const QelVertex h = joint.arcEdges.front().GetVertex();
        const QelVertex g = arc.GetStartVertex() == h ? arc.GetEndVertex() : arc.GetStartVertex();
        {
            const CurveCopy copy(arc);
            if (!copy.ok) {
                return -1;
            }
            Circle circle;
            if (!CircleOf(copy.curve, circle)) {
                continue;
            }
            const QelReturn<QelPosition> middle = arc.GetMidPos();
            if (!middle.Ok()) {
                return -1;
            }
            const Relaxed relaxed;
            if (!copy.curve.IsOnCurve(middle.Value())) {
                return -1;
            }
        }
        const QelReturn<QelPosition> hPoint = h.GetPoint();
        const QelReturn<QelPosition> gPoint = g.GetPoint();
        if (!hPoint.Ok() || !gPoint.Ok()) {
            return -1;
        }
        if (joint.jointType == nox::kJointOnEdge) {
            QelCurve straight;
            if (!Segment(hPoint.Value(), gPoint.Value(), straight) || !arc.ReplaceCurve(straight).Ok()) {
                return -1;
            }
        } else if (!RestoreCorner(arc, hPoint.Value(), gPoint.Value(), joint.position)) {
            return -1;
        }
        for (const QelVertex& vertex : {h, g}) {
            if (vertex.IsValid() && vertex.isUnnecessary() && zjx_MergeVertex(body, vertex) != 0) {
                return -1;
            }
        }
        auto made = std::make_unique<CNoxJoint>(&sheet);
        made->SetJointType(joint.jointType);
        made->SetPosition(joint.position);
        made->SetUnfoldSheet(&sheet);
        sheet.SetJointData(made.release());
    }
    return 0;
}

int zf_ujoint_analyze(CNoxUnfoldSheet& sheet) {
    bool on = false;
    double radius = 0.0;
    if (zjx_getunfcon_wirejoint(&on, &radius) != 0 || !on) {
        return 0;
    }
    Dump("zf_ujoint_analyze.in");
    std::vector<zf_ujoint_inf> joints;
    if (zf_ujoint_search_JointArc(sheet, radius, joints) != 0) {
        Dump("zf_ujoint_analyze.out");
        return -1;
    }
    if (joints.empty()) {
        return 0;
    }
    const int made = zf_ujoint_gen_JointSeam(sheet, joints);
    Dump("zf_ujoint_analyze.out");
    return made == 0 ? 0 : -1;
}

void CNoxUnfoldSheet::SetJointData(CNoxJoint* joint) {
    if (joint != nullptr) {
        joints.emplace_back(joint);
    }
}

bool CNoxUnfoldSheet::GetJoints(std::vector<CNoxJoint*>& out) const {
    nox::ListOwned(joints, out);
    return true;
}
