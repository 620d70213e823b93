#include "nox/shape_analysis/services/ZsPaperBodies.h"

#include "nox/common/geometry/ZjxFaceSets.h"
#include "platform/qel/QelCodes.h"
#include "platform/qel/QelCurve.h"
#include "platform/qel/QelFace.h"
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
