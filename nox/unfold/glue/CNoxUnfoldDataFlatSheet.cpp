// Flat faces of the unfold result: the first face of a sheet, and every later face placed and glued.
#include "nox/unfold/glue/CNoxFlatFaceMap.h"
#include "nox/unfold/glue/ZfFacePlacement.h"
#include "nox/unfold/glue/ZfFlatSheetGlue.h"

#include "nox/common/geometry/ZjxCurveClassify.h"
#include "nox/common/runtime/CNoxDebugWriteModel.h"
#include "nox/common/runtime/CNoxScopeGuards.h"
#include "nox/unfold/bends/ZfBendRecords.h"
#include "nox/unfold/develop/ZfDevelopRecords.h"
#include "nox/unfold/develop/ZfFlatOutline.h"
#include "nox/unfold/groups/ZfFaceGroups.h"
#include "nox/unfold/groups/ZfFlatEdgeChecks.h"
#include "nox/unfold/groups/ZfFlatPairRegistry.h"
#include "nox/unfold/groups/ZjxEdgeOrder.h"
#include "nox/unfold/model/CNoxUnfoldData.h"
#include "nox/unfold/model/CNoxUnfoldSheet.h"
#include "platform/qel/QelBody.h"
#include "platform/qel/QelBodyGroup.h"
#include "platform/qel/QelModeler.h"
#include "platform/qel/QelResolution.h"

#include <cstdint>
#include <vector>

namespace {

// Vertex positions of glue candidates are compared with the tolerance relaxed this much.
inline constexpr double kGlueVertexWidening = 1000.0;
// Curves that are not coincident at the tolerance are asked again at this widening; a glue found so runs at it.
inline constexpr double kGlueCurveWidening = 100.0;
inline constexpr double kNoWidening = 1.0;
// The line-edge flag of a face whose offset source is a straight edge.
inline constexpr std::int32_t kLineEdgeFlag = 4;
inline constexpr std::int32_t kNoLineEdge = -1;

QelModel CurrentModel() {
    return QelModeler::Instance()->GetCurrentModel();
}

void DeleteCurves(QelList<QelCurve>& curves) {
    for (const QelCurve& curve : curves) {
        if (curve.IsValid()) {
            (void)curve.Delete(); // the outline curves are ours
        }
    }
    curves.clear();
}

bool MakeSequential(QelList<QelCurve>& curves) {
    return curves.size() <= 1 || QelModeler::Instance()->MakeCurvesSequential(curves).Ok();
}

QelFace FirstFace(const QelBody& body) {
    QelList<QelFace> faces;
    if (!body.GetAllFaces(faces).Ok() || faces.empty()) {
        return QelFace();
    }
    return faces.front();
}

// Turns the body over when its first face looks to -z, so that every flat face looks to +z.
bool FaceUp(const QelBody& body) {
    const QelFace first = FirstFace(body);
    if (!first.IsValid()) {
        return false;
    }
    const QelReturn<QelUnitVector> normal = first.GetPlanarNormal();
    if (normal.Ok() && normal.Value().IsParallel(QelVector(0.0, 0.0, -1.0)) == 1) {
        return body.Reverse().Ok() && body.IsValid();
    }
    return true;
}

// The tool-position mark of a planar 3D face goes to its flat face, when both outer loops have as many edges;
// the marks of the inner loops go to their flat loops.
void TransferToolAttributes(const CNoxFlatFaceMap& map, const QelFace& face3d, const QelFace& flatFace) {
    if (!face3d.IsValid() || !flatFace.IsValid()) {
        return;
    }
    QelList<QelLoop> loops3d;
    QelList<QelLoop> flatLoops;
    if (!face3d.GetAllLoops(loops3d).Ok() || !flatFace.GetAllLoops(flatLoops).Ok() || loops3d.empty() ||
        flatLoops.empty()) {
        return;
    }
    if (face3d.IsPlanar() && face3d.IsAttributeExist(kAttrToolPosition) &&
        loops3d.front().GetNumEdges() == flatLoops.front().GetNumEdges()) {
        const std::int32_t id = flatFace.GetTag();
        (void)flatFace.SetAttribute(kAttrToolPosition, sizeof id, &id); // a mark; the flat face is ours
    }
    for (const QelLoop& flatLoop : flatLoops) {
        QelLoop loop3d;
        if (!flatLoop.IsInner() || !zf_ucrpf_find_3d_loop(map, flatLoop, loop3d) ||
            !loop3d.IsAttributeExist(kAttrToolPosition)) {
            continue;
        }
        const std::int32_t id = flatLoop.GetTag();
        (void)flatLoop.SetAttribute(kAttrToolPosition, sizeof id, &id); // a mark; the flat loop is ours
    }
}

void MatchLoops(CNoxFlatFaceMap& map, const QelList<QelLoop>& loops) {
    for (const QelLoop& loop : loops) {
        (void)zf_ucrpf_match_flat_loop(map, loop); // always true
    }
}

void KeepMaps(const CNoxFlatFaceMap& map, CNoxUnfoldSheet& sheet) {
    std::map<QelEdge, QelCurve> curves;
    std::map<QelVertex, QelPosition> positions;
    map.GetEdgeCurveMap(curves);
    map.GetVertexPositionMap(positions);
    sheet.SetMap3DEdgeToUnfCv(curves);
    sheet.SetMap3DVertexToUnfPos(positions);
}

bool EndPoints(const QelEdge& edge, QelPosition& start, QelPosition& end) {
    const CNoxMcMode modelCoordinates(true);
    const QelReturn<QelPosition> a = edge.GetStartVertex().GetPoint();
    const QelReturn<QelPosition> b = edge.GetEndVertex().GetPoint();
    if (!a.Ok() || !b.Ok()) {
        return false;
    }
    start = a.Value();
    end = b.Value();
    return true;
}

bool SameEnds(const QelPosition& s1, const QelPosition& e1, const QelPosition& s2, const QelPosition& e2) {
    return (s1 == s2 && e1 == e2) || (s1 == e2 && e1 == s2);
}

// Whether the new body's edge s is to be sewn to the flat candidate p; `factor` rises to the widening at which
// their curves were found coincident. -1 on a failed query.
int IsGlueEdge(const QelEdge& s, const QelEdge& p, const QelList<QelEdge>& bodyEdges, double& factor) {
    QelPosition s1;
    QelPosition s2;
    QelPosition p1;
    QelPosition p2;
    if (!EndPoints(s, s1, s2) || !EndPoints(p, p1, p2)) {
        return 0;
    }
    {
        const CNoxSetTolerance relaxed(kGlueVertexWidening);
        if (!SameEnds(s1, s2, p1, p2)) {
            return 0;
        }
    }
    QelEdge matching;
    if (zf_ucrpf_find_matching_edge(p, bodyEdges, matching) != 0) {
        return -1;
    }
    if (matching != s) {
        return 0;
    }
    const QelReturn<QelCurve> cs = s.GetCurveInCurrentFrame();
    const QelReturn<QelCurve> cp = p.GetCurveInCurrentFrame();
    auto drop = [&] {
        if (cs.Ok()) {
            (void)cs.Value().Delete(); // our copy
        }
        if (cp.Ok()) {
            (void)cp.Value().Delete(); // our copy
        }
    };
    if (!cs.Ok() || !cp.Ok()) {
        drop();
        return -1;
    }
    const QelReturn<bool> coincident = cs.Value().IsCoincident(cp.Value());
    if (!coincident.Ok()) {
        drop();
        return -1;
    }
    int result = 0;
    if (coincident.Value()) {
        result = 1;
    } else {
        QelReturn<bool> relaxedCoincident;
        {
            const CNoxSetTolerance relaxed(kGlueCurveWidening);
            relaxedCoincident = cs.Value().IsCoincident(cp.Value());
        }
        if (!relaxedCoincident.Ok()) {
            drop();
            return -1;
        }
        if (relaxedCoincident.Value()) {
            factor = kGlueCurveWidening;
            result = 1;
        } else {
            int count = 0;
            if (zf_ucrpf_straighten_edge_pair(true, s, s.GetType(), s1, s2, p, p.GetType(), p1, p2, count) != 0) {
                drop();
                return -1;
            }
            result = count >= 1 && count <= 3 ? 1 : 0;
        }
    }
    drop();
    return result;
}

// A sheet that holds every glue edge: an edge of its body with the same ends for each.
bool HoldsAll(const CNoxUnfoldSheet& sheet, const QelList<QelEdge>& glueEdges) {
    QelList<QelEdge> edges;
    if (!sheet.GetSheetBody().IsValid() || !sheet.GetSheetBody().GetAllEdges(edges).Ok()) {
        return false;
    }
    for (const QelEdge& glue : glueEdges) {
        QelPosition g1;
        QelPosition g2;
        if (!EndPoints(glue, g1, g2)) {
            return false;
        }
        bool found = false;
        for (const QelEdge& edge : edges) {
            QelPosition e1;
            QelPosition e2;
            if (EndPoints(edge, e1, e2) && SameEnds(g1, g2, e1, e2)) {
                found = true;
                break;
            }
        }
        if (!found) {
            return false;
        }
    }
    return true;
}

} // namespace

int CNoxUnfoldData::AddFlatFaceUnfoldSheet(bool mode, zf_uface_flat& record, const QelFrame& development,
                                           QelFrame& placement, CNoxUnfoldSheet*& sheet, QelFace& flatFace) {
    (void)development; // the developed curves are already in their frame
    sheet = nullptr;
    {
        const CNoxMcMode modelCoordinates(true);
        const QelReturn<QelFrame> made =
            CurrentModel().CreateFrame(QelPosition(0.0, 0.0, 0.0), QelVector(1.0, 0.0, 0.0), QelVector(0.0, 1.0, 0.0));
        if (!made.Ok()) {
            return -1;
        }
        placement = made.Value();
    }
    const CNoxMcMode frameCoordinates(false);
    (void)CurrentModel().SetCurrentFrame(placement); // a frame just made in this model
    CNoxFlatFaceMap map;
    QelList<QelList<QelCurve>> lists;
    if (mode) {
        for (std::size_t i = 0; i < record.loops.size() && i < record.loopCurves.size(); ++i) {
            QelList<QelCurve> developed;
            (void)zf_ucrpf_develop_loop(this, record.loops[i], record.loopCurves[i], map, developed); // as placed
            if (developed.empty()) {
                continue;
            }
            lists.push_back(developed);
            if (!MakeSequential(lists.back())) {
                zf_udel_curve_lists(lists);
                return -1;
            }
        }
    } else {
        // Each curve list is placed once, however many loops the record holds.
        for (const QelList<QelCurve>& curves : record.loopCurves) {
            QelList<QelCurve> placed;
            for (const QelCurve& curve : curves) {
                const QelReturn<QelCurve> moved = curve.TransformToCurrentFrame();
                if (!moved.Ok()) {
                    DeleteCurves(placed);
                    zf_udel_curve_lists(lists);
                    return -1;
                }
                placed.push_back(moved.Value());
            }
            lists.push_back(placed);
            if (!MakeSequential(lists.back())) {
                zf_udel_curve_lists(lists);
                return -1;
            }
        }
    }
    if (lists.empty()) {
        return -1;
    }
    (void)zf_ucrpf_flatten_curve_lists(lists); // a curve that cannot be flattened stays as it is
    const QelList<QelList<QelCurve>> inners(lists.begin() + 1, lists.end());
    const QelReturn<QelBody> made = QelModeler::Instance()->CreateSheetBodyFromCurves(lists.front(), inners);
    zf_udel_curve_lists(lists);
    if (!made.Ok() || !made.Value().IsValid()) {
        return -1;
    }
    const QelBody body = made.Value();
    if (!FaceUp(body)) {
        return -1;
    }
    const QelBodyGroup group = GetUnfoldBody();
    if (group.IsValid() && !group.AddBody(body).Ok()) {
        return -1;
    }
    QelList<QelLoop> loops;
    if (!body.GetAllLoops(loops, qel::kAllLoops).Ok()) {
        return -1;
    }
    MatchLoops(map, loops);
    sheet = GenerateUnfoldSheet(body);
    KeepMaps(map, *sheet);
    flatFace = FirstFace(body);
    (void)CNoxDebugWriteModel().WriteModel("Flat Face Unfold Sheet Added"); // a dump only when switched on
    if (GetFixedUnfoldSketchWithBaseFace() && !record.loops.empty()) {
        TransferToolAttributes(map, record.loops.front().GetFace(), flatFace);
    }
    return 0;
}

int zf_ucrpf_KM(CNoxUnfoldData* data, zf_uface_flat& record, const QelEdgeVertex& connect, const QelFrame& development,
                QelFrame& placement, CNoxUnfoldSheet*& sheet, QelFace& flatFace) {
    (void)development; // the developed curves are already in their frame
    if (data == nullptr || record.loops.empty() || record.loopCurves.empty()) {
        return -1;
    }
    (void)CNoxDebugWriteModel().WriteModel("zf_ucrpf_KM_in"); // a dump only when switched on
    CNoxFlatFaceMap map;
    const QelLoop outerLoop = record.loops.front();
    const QelFace face3d = outerLoop.GetFace();
    QelList<QelCurve> outer;
    QelEdge flatConnect;
    const int placed =
        zf_ucrpf(data, outerLoop, connect.edge, record.loopCurves.front(), placement, map, outer, flatConnect);
    if (placed == kPlacementFailed) {
        return -1;
    }
    const bool apart = placed == kPlacedApart;
    QelList<QelEdge> candidates;
    if (!apart) {
        if (!flatConnect.IsValid()) {
            return -1;
        }
        candidates.push_back(flatConnect);
        QelList<QelEdge> edges;
        if (outerLoop.GetAllEdges(edges).Ok()) {
            for (const QelEdge& edge : edges) {
                QelEdge partner;
                if (edge != connect.edge && zf_ugrp_getJoinPartnerEdge(edge, partner) == 0 && partner.IsValid()) {
                    candidates.push_back(partner);
                }
            }
        }
    }
    // The placement frame stays current for the caller.
    (void)CurrentModel().SetCurrentFrame(placement); // a frame made by the placement
    for (QelCurve& curve : outer) {
        const QelReturn<QelCurve> inFrame = curve.GetCurveInCurrentFrame();
        if (!inFrame.Ok() || !inFrame.Value().IsValid()) {
            return -1;
        }
        (void)curve.Delete(); // replaced by its copy in the current frame
        curve = inFrame.Value();
    }
    QelList<QelList<QelCurve>> lists{outer};
    for (std::size_t i = 1; i < record.loops.size() && i < record.loopCurves.size(); ++i) {
        QelList<QelCurve> inner;
        (void)zf_ucrpf_develop_loop(data, record.loops[i], record.loopCurves[i], map, inner); // as placed
        if (!inner.empty()) {
            lists.push_back(inner);
        }
    }
    int lineEdge = kNoLineEdge;
    if (zf_ucrpf_straighten_arcs(outerLoop, lists.front(), lineEdge) != 0) {
        zf_udel_curve_lists(lists);
        return -1;
    }
    for (QelList<QelCurve>& list : lists) {
        if (!MakeSequential(list)) {
            zf_udel_curve_lists(lists);
            return -1;
        }
    }
    (void)zf_ucrpf_flatten_curve_lists(lists); // a curve that cannot be flattened stays as it is
    QelList<QelList<QelCurve>> inners(lists.begin() + 1, lists.end());
    QelReturn<QelBody> made = QelModeler::Instance()->CreateSheetBodyFromCurves(lists.front(), inners);
    if ((!made.Ok() || !made.Value().IsValid()) && face3d.IsAttributeExist(nox::kAttrBend)) {
        int changed = 0;
        (void)zf_ucrpf_slot_arcs_to_lines(lists.front(), changed); // only the flag counts
        if (changed != 0) {
            made = QelModeler::Instance()->CreateSheetBodyFromCurves(lists.front(), inners);
        }
    }
    zf_udel_curve_lists(lists);
    if (!made.Ok() || !made.Value().IsValid()) {
        return -1;
    }
    const QelBody body = made.Value();
    (void)CNoxDebugWriteModel().WriteModel("Before Glue"); // a dump only when switched on
    if (zjx_RestTolerantOfLaminarEdges(body) != 0 || !FaceUp(body)) {
        return -1;
    }
    QelList<QelLoop> loops;
    if (apart) {
        sheet = data->GenerateUnfoldSheet(body);
        flatFace = FirstFace(body);
        if (!body.GetAllLoops(loops, qel::kAllLoops).Ok()) {
            return -1;
        }
    } else {
        QelList<QelEdge> bodyEdges;
        if (!body.GetAllEdges(bodyEdges).Ok()) {
            return -1;
        }
        QelList<QelEdge> glueEdges;
        double factor = kNoWidening;
        for (const QelEdge& s : bodyEdges) {
            for (const QelEdge& p : candidates) {
                const int glue = IsGlueEdge(s, p, bodyEdges, factor);
                if (glue < 0) {
                    return -1;
                }
                if (glue > 0) {
                    glueEdges.push_back(s);
                    break;
                }
            }
        }
        bool glued = false;
        if (sheet != nullptr) {
            const CNoxSetTolerance relaxed(factor);
            glued = sheet->GlueFace(body, glueEdges, flatFace);
        }
        if (!glued) {
            std::vector<CNoxUnfoldSheet*> sheets;
            (void)data->GetUnfoldSheets(sheets); // none: nothing else to try
            for (CNoxUnfoldSheet* other : sheets) {
                if (other == sheet || !HoldsAll(*other, glueEdges)) {
                    continue;
                }
                if (other->GlueFace(body, glueEdges, flatFace)) {
                    sheet = other;
                    glued = true;
                    break;
                }
            }
        }
        (void)CNoxDebugWriteModel().WriteModel("After Glue"); // a dump only when switched on
        if (!glued || !flatFace.GetAllLoops(loops).Ok()) {
            return -1;
        }
    }
    MatchLoops(map, loops);
    KeepMaps(map, *sheet);
    if (data->GetFixedUnfoldSketchWithBaseFace()) {
        TransferToolAttributes(map, face3d, flatFace);
    }
    if (lineEdge == kLineEdgeFlag) {
        if (flatFace.IsValid() && !flatFace.IsAttributeExist(kAttrOffsetLineEdge)) {
            const std::int32_t value = kLineEdgeFlag;
            (void)flatFace.SetAttribute(kAttrOffsetLineEdge, sizeof value, &value); // a mark on our face
        }
        if (!face3d.IsValid()) {
            return -1;
        }
        if (face3d.IsAttributeExist(kAttrBlendConnectEdge)) {
            std::int32_t value = 0;
            if (face3d.GetAttribute(kAttrBlendConnectEdge, sizeof value, &value).Ok()) {
                (void)flatFace.SetAttribute(kAttrBlendConnectEdge, sizeof value, &value); // a copy of the mark
            }
        }
    }
    return 0;
}
