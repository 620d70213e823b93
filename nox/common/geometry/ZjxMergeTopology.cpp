// Merging vertices, edges and faces of sheet bodies inside a self-intersection clearance.
#include "nox/common/geometry/ZjxMergeTopology.h"

#include "nox/common/geometry/ZjxSelfIntersectClearance.h"
#include "nox/common/geometry/internal/NoxTempGeometry.h"
#include "nox/common/runtime/internal/NoxGeomDump.h"
#include "platform/qel/QelFace.h"
#include "platform/qel/QelModeler.h"
#include "platform/qel/QelSheetEdit.h"
#include "platform/qel/QelSurface.h"

#include <algorithm>
#include <map>

using nox::internal::DumpModel;
using nox::internal::TempGeometry;

namespace {

// The clearance frame around a merge: clearance in, the merge, clearance out, the geometry simplified.
template <class Merge> int withClearance(const QelBody& body, Merge merge) {
    std::map<int, int> edgeMap;
    QelList<QelCurve> savedCurves;
    TempGeometry saved;
    int counter = 0;
    const int markId = QelModeler::Instance()->GenTempAttributeId();
    DumpModel("Merging_Before");
    const int made = zjx_MakeClearanceAtSelfInterSectPart(body, markId, edgeMap, counter, savedCurves, {});
    for (const QelCurve& c : savedCurves) {
        saved.Add(c.GetEntity());
    }
    if (made != 0) {
        return -1;
    }
    DumpModel("MakeClearance_After");
    if (merge() != 0) {
        return -1;
    }
    DumpModel("Merging_After");
    if (zjx_RemoveClearanceAtSelfInterSectPart(body, markId, edgeMap, savedCurves) != 0 ||
        !body.SimplifyGeometry().Ok()) {
        return -1;
    }
    DumpModel("SimplifyGeom_After");
    return 0;
}

MDLEntList tagsOf(const QelList<QelEdge>& edges) {
    MDLEntList tags;
    for (const QelEdge& e : edges) {
        tags.push_back(e.GetTag());
    }
    return tags;
}

} // namespace

int zjx_MergeVertex(const QelBody& body, const QelVertex& vertex) {
    return withClearance(body, [&]() {
        MDLEntList edges;
        if (!vertex.GetAllEdges(edges).Ok() || edges.size() != 2) {
            return -1;
        }
        return body.MergeVertexList(edges, true).Ok() ? 0 : -1;
    });
}

int zjx_MergeEdgeList(const QelBody& body, const QelList<QelEdge>& edges) {
    return withClearance(body, [&]() {
        if (!body.MergeEdgeList(tagsOf(edges)).Ok()) {
            return -1;
        }
        return zjx_MergeEdgeList_sub(body, edges) == 0 ? 0 : -1;
    });
}

int zjx_MergeEdgeList_sub(const QelBody& body, const QelList<QelEdge>& edges) {
    QelList<QelEdge> valid;
    std::copy_if(edges.begin(), edges.end(), std::back_inserter(valid), [](const QelEdge& e) { return e.IsValid(); });
    if (valid.empty()) {
        return 0;
    }
    QelList<QelFace> faces;
    if (!body.GetAllFaces(faces).Ok() || faces.empty()) {
        return -1;
    }
    TempGeometry temp;
    QelSurface fallback;
    if (!temp.Take(faces.front().GetSurfaceInCurrentFrame(), fallback)) {
        return -1;
    }
    const bool fallbackSense = faces.front().GetSense();
    struct Recorded {
        int tag = 0;
        QelSurface surface;
        bool sense = true;
    };
    std::vector<Recorded> recorded;
    for (const QelFace& face : faces) {
        Recorded r{face.GetTag(), QelSurface(), face.GetSense()};
        if (!temp.Take(face.GetSurfaceInCurrentFrame(), r.surface)) {
            return -1; // detached without a copy, the surface could not be given back
        }
        recorded.push_back(r);
        if (!face.DetachSurface().Ok()) {
            return -1;
        }
    }
    const MDLEntList tags = tagsOf(valid);
    if (!body.DeleteEdge(static_cast<int>(tags.size()), tags).Ok()) {
        return -1;
    }
    QelList<QelFace> left;
    if (!body.GetAllFaces(left).Ok()) {
        return -1;
    }
    if (left.size() == 1) {
        if (zjx_AttachSurfaceToUnfoldFace(left.front(), fallback, fallbackSense) != 0) {
            return -1;
        }
    } else {
        for (const QelFace& face : left) {
            const auto r = std::find_if(recorded.begin(), recorded.end(),
                                        [&face](const Recorded& x) { return x.tag == face.GetTag(); });
            if (r != recorded.end() && zjx_AttachSurfaceToUnfoldFace(face, r->surface, r->sense) != 0) {
                return -1;
            }
        }
    }
    if (fallback.GetType() == qel::kSurfacePlane) {
        QelPosition root;
        QelUnitVector normal, x;
        if (!fallback.GetPlanarParams(root, normal, x).Ok()) {
            return -1;
        }
        if (normal.IsParallel(QelVector(0.0, 0.0, 1.0)) == -1 && !body.Reverse().Ok()) {
            return -1;
        }
    }
    return 0;
}

int zjx_DeleteEdgeMergeFaces(const QelList<QelEdge>& edges) {
    if (edges.empty()) {
        return 0;
    }
    DumpModel("zf_unic1-zjx_DeleteEdgeMergeFaces-before");
    QelList<QelEdge> leftover;
    for (const QelEdge& edge : edges) {
        if (!edge.IsValid()) {
            continue;
        }
        QelList<QelFace> faces;
        if (!edge.GetAdjFaces(faces).Ok() || faces.empty()) {
            return -1;
        }
        if (faces.size() == 1) {
            leftover.push_back(edge);
            continue;
        }
        if (!faces.front().IsValid()) {
            return -1;
        }
        if (!QelEulerOperators::DeleteEdgeMergeFaces(edge, faces.front())) {
            leftover.push_back(edge);
        }
    }
    if (!leftover.empty()) {
        DumpModel("zf_unic1-zjx_MergeEdgeList-before2");
        const QelBody body = leftover.front().GetBody();
        if (!body.IsValid() || zjx_MergeEdgeList(body, leftover) != 0) {
            return -1;
        }
    }
    DumpModel("zf_unic1-zjx_DeleteEdgeMergeFaces-after");
    return 0;
}
