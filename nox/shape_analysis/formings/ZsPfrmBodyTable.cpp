#include "nox/shape_analysis/formings/ZsPfrmBodyTable.h"

#include "nox/shape_analysis/formings/ZsPfrmStages.h"

#include "nox/common/geometry/ZjxFaceSets.h"
#include "nox/common/runtime/CNoxScopeGuards.h"
#include "nox/shape_analysis/formings/ZsPjdMatch.h"
#include "nox/shape_analysis/routines/ZjxBodyEdgeCentre.h"
#include "nox/shape_analysis/run/CNoxAnalyzeShapeModel.h"
#include "platform/qel/QelFace.h"
#include "platform/qel/QelModel.h"
#include "platform/qel/QelModeler.h"
#include "platform/qel/QelVertex.h"

namespace {

// A loop of this many edge-vertex pairs or fewer keeps its vertices.
constexpr std::size_t kMergeMinimumPairs = 4;
// A closed edge is sampled at the points dividing it in three.
constexpr int kClosedEdgeDivisions = 3;

QelModel CurrentModel() {
    return QelModeler::Instance()->GetCurrentModel();
}

double RunningThickness() {
    CNoxAnalyzeShapeModel* model = CNoxAnalyzeShapeModel::Instance();
    if (model == nullptr || model->GetShapeProbe() == nullptr || model->GetShapeProbe()->GetBaseBody() == nullptr) {
        return 0.0;
    }
    return model->GetShapeProbe()->GetBaseBody()->GetThickness();
}

void CountSurface(const QelFace& face, zs_pfrm_body_inf& record) {
    const QelReturn<QelSurface> surface = face.GetSurface();
    if (!surface.Ok()) {
        ++record.other;
        return;
    }
    const QelSurface& s = surface.Value();
    if (s.IsPlanar()) {
        ++record.planar;
    } else if (s.GetType() == qel::kSurfaceSphere) {
        ++record.spherical;
    } else if (s.IsCylindrical()) {
        ++record.cylindrical;
    } else if (s.IsConical()) {
        ++record.conical;
    } else {
        ++record.other;
    }
}

bool EdgeRecord(const QelEdge& edge, const QelPosition& centre, zs_pfrm_edge_inf& record) {
    record.edge = edge;
    record.type = edge.GetType();
    const QelReturn<double> length = edge.GetLength();
    record.length = length.Ok() ? length.Value() : 0.0;
    if (edge.IsClose()) {
        QelList<QelPosition> points;
        if (!edge.GetPositionsByDivnum(kClosedEdgeDivisions, points).Ok() || points.size() < 2) {
            return false;
        }
        record.first = points[0];
        record.second = points[1];
    } else {
        double t0 = 0.0;
        double t1 = 0.0;
        if (!edge.GetStartEndParamsPos(t0, t1, record.first, record.second).Ok()) {
            return false;
        }
    }
    record.firstDistance = centre.distance(record.first);
    record.secondDistance = centre.distance(record.second);
    return true;
}

} // namespace

zs_pfrm_grp_ctx::~zs_pfrm_grp_ctx() {
    if (QelModeler::Instance() == nullptr) {
        return;
    }
    for (zs_pfrm_body_inf& record : bodies) {
        for (zs_pfrm_loop_inf& loop : record.loops) {
            for (const QelCurve& curve : loop.curves) {
                (void)curve.Delete(); // the table's own copies
            }
            loop.curves.clear();
        }
    }
}

int zs_pfrm_MergeUnnecessaryVertices(const QelBody& body) {
    QelList<QelLoop> loops;
    if (!body.GetAllLoops(loops, qel::kAllLoops).Ok()) {
        return 0;
    }
    for (const QelLoop& loop : loops) {
        QelList<QelEdgeVertex> pairs;
        if (!loop.GetEdgeVertexPairs(pairs).Ok() || pairs.size() <= kMergeMinimumPairs) {
            continue;
        }
        const QelBody owner = loop.GetFace().GetBody();
        for (std::size_t i = 0; i < pairs.size(); ++i) {
            if (!pairs[i].vertex.IsValid() || !pairs[i].vertex.isUnnecessary()) {
                continue;
            }
            const QelEdgeVertex& previous = pairs[i == 0 ? pairs.size() - 1 : i - 1];
            const MDLEntList edges = {previous.edge.GetTag(), pairs[i].edge.GetTag()};
            (void)owner.MergeEdgeVertexList(edges); // a merge the modeller refuses leaves the vertex
        }
    }
    return 0;
}

int zs_pfrm_grp_InitContext(const QelBodyGroup& group, zs_pfrm_grp_ctx& ctx) {
    ctx.group = group;
    ctx.bodyCount = 0;
    ctx.nextKey = 0;
    QelModeler* modeler = QelModeler::Instance();
    if (modeler == nullptr) {
        return -1;
    }
    const QelFrame frame = modeler->GetCurrentModel().GetCurrentFrame();
    if (!frame.IsValid()) {
        return -1;
    }
    ctx.baseFrame = frame;
    ctx.thickness = RunningThickness();
    QelList<QelBody> bodies;
    (void)group.GetAllBodies(bodies); // the records step reports an unreadable group
    for (const QelBody& body : bodies) {
        if (body.GetBodyType() != qel::kBodyWire) {
            (void)zs_pfrm_MergeUnnecessaryVertices(body); // always 0
        }
    }
    return 0;
}

int zs_pfrm_grp_MakeBodyRecords(std::uint8_t& done, zs_pfrm_grp_ctx& ctx) {
    QelList<QelBody> bodies;
    if (!ctx.group.GetAllBodies(bodies).Ok() || bodies.empty()) {
        return -1;
    }
    ctx.bodyCount = static_cast<std::int32_t>(bodies.size());
    for (const QelBody& body : bodies) {
        zs_pfrm_body_inf record;
        record.body = body;
        record.bodyType = body.GetBodyType();
        QelList<QelLoop> loops;
        (void)body.GetAllLoops(loops, qel::kAllLoops); // a wire body has none
        for (const QelLoop& loop : loops) {
            const int kind = loop.GetType();
            if (kind != qel::kLoopOuter && kind != qel::kLoopInner) {
                continue;
            }
            zs_pfrm_loop_inf loopRecord;
            loopRecord.loop = loop;
            loopRecord.kind = kind;
            loopRecord.external = loop.IsExternal();
            ++(loopRecord.external ? record.externalLoops : record.internalLoops);
            record.loops.push_back(loopRecord);
        }
        record.loopCount = static_cast<std::int32_t>(record.loops.size());
        for (zs_pfrm_loop_inf& loopRecord : record.loops) {
            if (!loopRecord.external) {
                continue;
            }
            const QelFace face = loopRecord.loop.GetFace();
            loopRecord.surfaceType = face.GetType();
            CountSurface(face, record);
        }
        (void)zjx_commonGetLaminarAndWireEdges(body, record.boundary); // a solid has no boundary
        ctx.bodies.push_back(record);
    }
    done = 0;
    return 0;
}

int zs_pfrm_GetOuterLoopCurveSeq(const QelLoop& loop, QelSurface& surface, QelList<QelCurve>& curves) {
    const QelFace face = loop.GetFace();
    if (!face.IsValid()) {
        return -1;
    }
    const QelReturn<QelSurface> read = face.GetSurface();
    if (!read.Ok()) {
        return -1;
    }
    QelList<QelCurve> sequence;
    if (!loop.GetBoundaryCurveSeq(sequence).Ok()) {
        return -1;
    }
    surface = read.Value();
    curves.insert(curves.end(), sequence.begin(), sequence.end());
    return 0;
}

int zs_pfrm_grp_MakeEdgeRecords(zs_pfrm_grp_ctx& ctx) {
    for (zs_pfrm_body_inf& record : ctx.bodies) {
        (void)zjx_GetBodyEdgeCentre(record.body, record.centre); // on failure the edges are measured from the origin
        QelList<QelEdge> edges;
        if (!record.body.GetAllEdges(edges).Ok()) {
            return -1;
        }
        for (const QelEdge& edge : edges) {
            zs_pfrm_edge_inf edgeRecord;
            if (EdgeRecord(edge, record.centre, edgeRecord)) {
                record.edges.push_back(edgeRecord);
            }
        }
        record.edgeCount = static_cast<std::int32_t>(edges.size());
        for (zs_pfrm_loop_inf& loopRecord : record.loops) {
            if (zs_pjdMatch_LoopCenter(loopRecord.loop, loopRecord.centre) != 0) {
                return -1;
            }
            loopRecord.edgeCount = loopRecord.loop.GetNumEdges();
            if (loopRecord.external &&
                zs_pfrm_GetOuterLoopCurveSeq(loopRecord.loop, loopRecord.surface, loopRecord.curves) != 0) {
                return -1;
            }
        }
    }
    return 0;
}

int zs_pfrm_grp_MakeBodyTable(const QelBodyGroup& group, std::uint8_t& single, zs_pfrm_grp_ctx& ctx) {
    std::uint8_t done = 0;
    if (zs_pfrm_grp_InitContext(group, ctx) != 0 || zs_pfrm_grp_MakeBodyRecords(done, ctx) != 0 ||
        zs_pfrm_grp_MakeEdgeRecords(ctx) != 0) {
        return -1;
    }
    single = ctx.bodyCount == 1 ? 1 : 0;
    return 0;
}

int zs_pfrm_grp_CreateDBInstanceShell(const QelBodyGroup& group) {
    if (QelModeler::Instance() == nullptr) {
        return -1;
    }
    CNoxMcMode mode(true);
    zs_pfrm_grp_ctx ctx;
    ctx.checkReversed = 0;
    std::uint8_t single = 0;
    if (zs_pfrm_grp_MakeBodyTable(group, single, ctx) != 0) {
        return -1;
    }
    if (single == 0) {
        std::uint8_t done = 0;
        if (zs_pfrm_grp_GroupByCounts(done, ctx) != 0) {
            return -1;
        }
        if (done != 1 && zs_pfrm_grp_GroupByShell(done, ctx) != 0) {
            return -1;
        }
    }
    if (zs_pfrm_RecognizeKinds(ctx) != 0 || zs_pfrm_grp_SeparateInstances(ctx) != 0) {
        return -1;
    }
    if (ctx.group.IsValid() && !CurrentModel().DeleteBodyGroup(ctx.group).Ok()) {
        return -1;
    }
    return 0;
}
