#include "nox/shape_analysis/services/ZsPaperBodies.h"

#include "nox/common/geometry/ZjxFaceSets.h"
#include "nox/common/runtime/CNoxScopeGuards.h"
#include "platform/qel/QelBox.h"
#include "platform/qel/QelCodes.h"
#include "platform/qel/QelCurve.h"
#include "platform/qel/QelFace.h"
#include "platform/qel/QelFrame.h"
#include "platform/qel/QelModel.h"
#include "platform/qel/QelModeler.h"
#include "platform/qel/QelResolution.h"
#include "platform/qel/QelSurface.h"

#include <cmath>
#include <cstdint>

bool zs_paper_IsOneCircle(const QelList<QelEdge>& edges) {
    bool first = true;
    QelPosition centre;
    QelUnitVector axis;
    double radius = 0.0;
    for (const QelEdge& edge : edges) {
        const QelReturn<QelCurve> curve = edge.GetCurve();
        if (!curve.Ok() || !(curve.Value().IsCircular() || curve.Value().IsArc())) {
            return false;
        }
        QelPosition c;
        QelUnitVector a;
        double r = 0.0;
        if (!curve.Value().GetCircularParams(c, a, r).Ok()) {
            return false;
        }
        if (first) {
            centre = c;
            axis = a;
            radius = r;
            first = false;
        } else if ((c - centre).Len() > FR_KERN_RESABS || std::fabs(r - radius) > FR_KERN_RESABS ||
                   axis.IsParallel(a) == 0) {
            return false;
        }
    }
    return !first;
}

int zs_paper_GetCylinderLaminarEdges(const QelBody& body, int& isCylinder, std::vector<QelList<QelEdge>>& edgeLists) {
    isCylinder = 0;
    QelList<QelFace> faces;
    if (!body.GetAllFaces(faces).Ok()) {
        return -1;
    }
    bool allCylindrical = !faces.empty();
    for (const QelFace& face : faces) {
        const QelReturn<QelSurface> surface = face.GetSurface();
        if (!surface.Ok() || !surface.Value().IsCylindrical()) {
            allCylindrical = false;
            break;
        }
    }
    QelList<QelList<QelEdge>> sequences;
    if (zjx_commonGetLaminarAndWireEdges(body, sequences) != 0 || sequences.size() != 2 || !allCylindrical) {
        return 0;
    }
    edgeLists.push_back(sequences[0]);
    edgeLists.push_back(sequences[1]);
    if (zs_paper_IsOneCircle(edgeLists[0]) && zs_paper_IsOneCircle(edgeLists[1])) {
        isCylinder = 1;
    }
    return 0;
}

int zs_paper_SortBodies(const QelBodyGroup& group, std::vector<zs_paper_CylBodyRec>& bodies) {
    QelList<QelBody> members;
    if (!group.GetAllBodies(members).Ok()) {
        return -1;
    }
    for (const QelBody& body : members) {
        std::vector<QelList<QelEdge>> edgeLists;
        int isCylinder = 0;
        if (zs_paper_GetCylinderLaminarEdges(body, isCylinder, edgeLists) != 0) {
            return -1;
        }
        if (isCylinder == 1) {
            bodies.push_back({body, edgeLists});
        }
    }
    return 0;
}

int zs_paper_MarkWireBodies(const QelBodyGroup& group, int tempAttributeId, int& count, QelList<QelBody>& wires) {
    count = 0;
    QelList<QelBody> members;
    if (!group.GetAllBodies(members).Ok()) {
        return -1;
    }
    const std::int32_t one = 1;
    for (const QelBody& body : members) {
        if (body.GetBodyType() != qel::kBodyWire) {
            continue;
        }
        if (!body.SetTempAttribute(tempAttributeId, sizeof one, &one).Ok()) {
            return -1;
        }
        wires.push_back(body);
        ++count;
    }
    return 0;
}

int zs_paper_GetMarkedBodies(const QelBodyGroup& group, QelList<QelBody>& wires) {
    wires.clear();
    QelModeler* modeler = QelModeler::Instance();
    if (modeler == nullptr) {
        return -1;
    }
    const int id = modeler->GenTempAttributeId();
    int count = 0;
    QelList<QelBody> scratch;
    if (zs_paper_MarkWireBodies(group, id, count, scratch) != 0) {
        return -1;
    }
    for (const QelBody& body : scratch) {
        if (static_cast<int>(wires.size()) >= count) {
            break;
        }
        if (body.IsTempAttributeExist(id)) {
            wires.push_back(body);
        }
    }
    return 0;
}

namespace {

// Centres of concentric circles agree within a tenth of a millimetre.
constexpr double kConcentricTolerance = 1e-4;

bool CircleOf(const QelEdge& edge, QelPosition& centre, QelUnitVector& axis, double& radius) {
    const QelReturn<QelCurve> curve = edge.GetCurve();
    return curve.Ok() && (curve.Value().IsCircular() || curve.Value().IsArc()) &&
           curve.Value().GetCircularParams(centre, axis, radius).Ok();
}

// A inside B, both corners, without sharing a corner with B.
bool IsBoxInsideBox(const QelBox& a, const QelBox& b) {
    return b.IsInsidePoint(a.low()) && b.IsInsidePoint(a.high()) && !(a.low() == b.low()) && !(a.high() == b.high());
}

// The first edges of both lists are circles with one centre and parallel axes; -1 when either is no circle.
int IsConcentric(const QelList<QelEdge>& a, const QelList<QelEdge>& b, bool& concentric) {
    concentric = false;
    QelPosition c1;
    QelPosition c2;
    QelUnitVector a1;
    QelUnitVector a2;
    double r1 = 0.0;
    double r2 = 0.0;
    if (a.empty() || b.empty() || !CircleOf(a.front(), c1, a1, r1) || !CircleOf(b.front(), c2, a2, r2)) {
        return -1;
    }
    concentric = (c1 - c2).Len() <= kConcentricTolerance && a1.IsParallel(a2) != 0;
    return 0;
}

} // namespace

int zs_paper_MatchLoopByEdges(const QelList<QelEdge>& edges, const QelBodyGroup& group, QelLoop& loop) {
    QelModeler* modeler = QelModeler::Instance();
    QelPosition centre;
    QelUnitVector axis;
    double radius = 0.0;
    if (modeler == nullptr || edges.empty() || !CircleOf(edges.front(), centre, axis, radius)) {
        return 0;
    }
    const CNoxMcMode modelCoordinates(true);
    const QelReturn<QelPosition> middle = edges.front().GetMidPos();
    if (!middle.Ok()) {
        return -1;
    }
    const QelUnitVector x(centre - middle.Value());
    const QelUnitVector y = axis.Cross(x);
    const QelReturn<QelFrame> frame = modeler->GetCurrentModel().CreateFrame(centre, x, y);
    if (!frame.Ok() || !frame.Value().IsValid()) {
        return -1;
    }
    const CNoxSetCurrentFrameAndDelete inFrame(frame.Value());
    const CNoxMcMode frameCoordinates(false);
    QelBox box;
    QelList<QelFace> faces;
    if (!modeler->GetEdgeSeqBoundBox(edges, box).Ok() || !group.GetAllFaces(faces).Ok()) {
        return -1;
    }
    for (const QelFace& face : faces) {
        QelList<QelLoop> inner;
        (void)face.GetAllInnerLoops(inner); // a face whose loops cannot be had has no hole
        for (const QelLoop& candidate : inner) {
            QelBox candidateBox;
            QelList<QelEdge> candidateEdges;
            if (!candidate.IsValid() || !candidate.GetBox(candidateBox).Ok() || !box.IntersectBoxBox(candidateBox) ||
                !candidate.GetAllEdges(candidateEdges).Ok() || !zs_paper_IsOneCircle(candidateEdges)) {
                continue;
            }
            if (!IsBoxInsideBox(candidateBox, box) && !IsBoxInsideBox(box, candidateBox)) {
                continue;
            }
            bool concentric = false;
            if (IsConcentric(edges, candidateEdges, concentric) != 0) {
                return -1;
            }
            if (concentric) {
                loop = candidate;
                return 0;
            }
        }
    }
    return 0;
}
