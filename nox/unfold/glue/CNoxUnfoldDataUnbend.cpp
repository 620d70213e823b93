// The unbending of the second stage: every offset face, in face-group order, developed into the plane and made a
// flat face of an unfold sheet, with the bend records moved onto the flat faces.
#include "nox/unfold/glue/ZfFlatSheetGlue.h"
#include "nox/unfold/glue/ZfUnbendSteps.h"

#include "nox/common/model/CNoxPoint.h"
#include "nox/common/runtime/CNoxMessage.h"
#include "nox/unfold/bends/ZfBendRecords.h"
#include "nox/unfold/checks/ZfUnfoldQueries.h"
#include "nox/unfold/develop/ZfDevelopRecords.h"
#include "nox/unfold/develop/ZfPlanarDevelopment.h"
#include "nox/unfold/formings/ZfFlatFormings.h"
#include "nox/unfold/groups/ZfFaceGroups.h"
#include "nox/unfold/groups/ZfFlatEdgeChecks.h"
#include "nox/unfold/groups/ZfFlatPairRegistry.h"
#include "nox/unfold/groups/ZjxEdgeOrder.h"
#include "nox/unfold/map/CNox_UnfoldMap.h"
#include "nox/unfold/model/CNoxUnfoldData.h"
#include "nox/unfold/model/CNoxUnfoldSheet.h"
#include "platform/qel/QelModeler.h"
#include "platform/qel/QelResolution.h"
#include "platform/qel/QelTransf.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

namespace {

// Development modes of the face-group walk: reached across a join, first face of an outer group (or loose),
// first face of an inner group.
inline constexpr int kModeJoined = 1;
inline constexpr int kModeNewSheet = 2;
// The progress share of the unbending, divided among the faces.
inline constexpr double kUnbendProgressShare = 4.0 / 7.0 * 100.0;
inline constexpr double kDevelopShare = 0.45;
inline constexpr double kCurvedShare = 0.3;
inline constexpr double kPlaceShare = 0.2;
inline constexpr double kFinishShare = 0.1;
inline constexpr double kPairShare = 0.05;
inline constexpr std::int32_t kUnbendPoint = 2;
inline constexpr std::int32_t kVisitPoint = 3;
// Unbend value of a face without a bend record.
inline constexpr double kNoBendRecord = -1.0;
// Direction kinds that carry no base direction face, and the kind whose vertices follow the flat.
inline constexpr std::int32_t kDirectionAuto = 3;
inline constexpr std::int32_t kDirectionVertices = 4;
inline constexpr std::int32_t kDirectionOther = 5;
// Sketch points that become reference points: plain 3D-sketch points; their data tells the kind.
inline constexpr noxpoint_type kSketchPoint = 1;
inline constexpr noxsktpoint_type kPlainSketchPoint = 0;
inline constexpr std::int32_t kReferencePlain = 0;
inline constexpr std::int32_t kReferenceFromData1 = 2;
inline constexpr std::int32_t kReferenceFromData2 = 1;

void LogKey(CNoxUnfoldModel* model, const char16_t* key) {
    if (model == nullptr) {
        return;
    }
    CNoxMessage message(key);
    (void)model->SetErrLog(message, false, NoxDlgStyleOk); // the step fails; the answer tells it
}

void DeleteFrame(const QelFrame& frame) {
    if (frame.IsValid() && !frame.IsModelFrame()) {
        (void)QelModeler::Instance()->GetCurrentModel().DeleteFrame(frame); // a frame of this visit
    }
}

bool WriteTag(const QelEdge& edge) {
    const std::int32_t tag = edge.GetTag();
    return edge.SetAttribute(nox::kAttrBend, sizeof tag, &tag).Ok();
}

bool WriteUnbend(const QelFace& flatFace, double value) {
    return flatFace.SetAttribute(nox::kAttrUnbend, sizeof value, &value).Ok();
}

// The reference edge of a flat bend face: the flat partner of the next face's connecting edge, which carries its
// own tag; the record on the flat face names it.
bool LinkReferenceEdge(const QelFace& flatFace, const QelEdge& connect) {
    QelEdge flatEdge;
    if (zf_ucrpf_get_edge_pair(connect, flatEdge) != 0 || !flatEdge.IsValid() || !WriteTag(flatEdge)) {
        return false;
    }
    zf_battribute record{};
    if (!zf_bReadBendAttribute(flatFace, record)) {
        return false;
    }
    record.loop1 = flatEdge.GetTag();
    return zf_bWriteBendAttribute(flatFace, record);
}

double ConnectingLength(const QelFace& face, const zf_uface_flat& flat, const QelEdge& connect, bool& ok) {
    ok = false;
    QelList<QelEdge> edges;
    if (!face.GetAllExternalEdges(edges).Ok() || flat.loopCurves.empty() ||
        edges.size() != flat.loopCurves.front().size()) {
        return 0.0;
    }
    for (std::size_t i = 0; i < edges.size(); ++i) {
        if (edges[i] != connect) {
            continue;
        }
        const QelReturn<QelCurve> copy = flat.loopCurves.front()[i].GetCurveInCurrentFrame();
        if (!copy.Ok()) {
            return 0.0;
        }
        double t1 = 0.0;
        double t2 = 0.0;
        QelPosition start;
        QelPosition end;
        double length = 0.0;
        if (copy.Value().GetStartEndParamsPos(t1, t2, start, end).Ok()) {
            const QelReturn<double> measured = copy.Value().GetLength(t1, t2);
            ok = measured.Ok();
            length = measured.Ok() ? measured.Value() : 0.0;
        }
        (void)copy.Value().Delete(); // our copy
        return length;
    }
    return 0.0;
}

// The plain model points and the sketch points of the face go onto the sheet, moved into the flat.
void PlacePoints(zf_uface_flat& flat, const QelTransf& toFlat, CNoxUnfoldSheet& sheet) {
    for (const QelPosition& point : flat.points) {
        (void)sheet.SetUnfoldReferencePoint(kReferencePlain, point.Multiply(toFlat)); // kept by the sheet
    }
    std::vector<CNoxPoint*> kept;
    for (CNoxPoint* point : flat.sketchPoints) {
        if (point == nullptr) {
            continue;
        }
        point->SetUnfoldPosition(point->GetUnfoldPosition().Multiply(toFlat));
        const auto* sketch = dynamic_cast<const CNoxPoint3DSkt*>(point);
        if (point->GetPointType() == kSketchPoint && sketch != nullptr &&
            sketch->GetSktPointType() == kPlainSketchPoint) {
            const std::int32_t kind = sketch->GetData() == 1   ? kReferenceFromData1
                                      : sketch->GetData() == 2 ? kReferenceFromData2
                                                               : kReferencePlain;
            (void)sheet.SetUnfoldReferencePoint(kind, point->GetUnfoldPosition()); // kept by the sheet
        } else {
            sheet.SetUnfoldSketchPoint(point);
            kept.push_back(point);
        }
    }
    flat.sketchPoints = kept;
}

} // namespace

int zf_uzbend_copy_pair(const QelFace& face, const QelFace& flatFace) {
    if (face.IsAttributeExist(nox::kAttrZBendPair)) {
        zf_zbend_pair pair;
        if (!zf_bReadZBendPair(face, pair) || !zf_bWriteZBendPair(flatFace, pair)) {
            return -1;
        }
    }
    if (face.IsAttributeExist(nox::kAttrZBendInfo)) {
        zf_z_bend info;
        if (!zf_bReadZBendInfo(face, info) || !zf_bWriteZBendInfo(flatFace, info)) {
            return -1;
        }
    }
    return 0;
}

int CNoxUnfoldData::StoreGluePairsInMap() {
    CNox_UnfoldMap* map = GetNoxUnfoldMap();
    if (map == nullptr) {
        return 0;
    }
    QelList<zf_ucrpf_edge_pair> edges;
    QelList<zf_ucrpf_vertex_pair> vertices;
    (void)zf_ucrpf_copy_edge_pairs(edges);      // always 0
    (void)zf_ucrpf_copy_vertex_pairs(vertices); // always 0
    for (const zf_ucrpf_edge_pair& pair : edges) {
        map->AddGlueEdgePair(pair.second, pair.first);
    }
    for (const zf_ucrpf_vertex_pair& pair : vertices) {
        map->AddGlueVertexPair(pair.second, pair.first);
    }
    return 0;
}

int CNoxUnfoldData::UpdateMergeRecordsToFlat(const QelList<zf_ucrpf_edge_pair>& edgePairs) {
    auto flatOf = [&](const QelEdge& edge) {
        for (const zf_ucrpf_edge_pair& pair : edgePairs) {
            if (pair.first == edge) {
                return pair.second;
            }
        }
        return QelEdge();
    };
    auto faceOf = [](const QelEdge& flat) {
        QelList<QelFace> faces;
        return flat.IsValid() && flat.GetAdjFaces(faces).Ok() && !faces.empty() ? faces.front() : QelFace();
    };
    for (_zf_bhmg& record : hemRecords) {
        if (record.hem == 0) {
            continue;
        }
        record.flatEdge1 = flatOf(record.flange1Edge);
        record.flatFace1 = faceOf(record.flatEdge1);
        record.flatEdge2 = flatOf(record.flange2Edge);
        record.flatFace2 = faceOf(record.flatEdge2);
        record.flatJoiningEdge = flatOf(record.joiningEdge);
        record.flatJoiningFace = faceOf(record.flatJoiningEdge);
    }
    return 0;
}

namespace {

// One run of the unbending: the sheet being built, the flat bend face waiting for its reference edge, the pairs of
// folded and flat faces, and the visit of one face.
class UnbendRun {
public:
    UnbendRun(CNoxUnfoldData& unfoldData, double faceShare)
        : data(unfoldData), model(unfoldData.GetNoxUnfModel()), share(faceShare) {
        zf_unfold_directfrm_inf info;
        if (data.GetUnfoldDirectionInfo(info) && info.set && info.kind != kDirectionAuto &&
            info.kind != kDirectionVertices && info.kind != kDirectionOther) {
            directionFace = info.face;
        }
    }

    // Develops the face reached by `connect` in the walk's mode and makes it a flat face. 0 or -1.
    int Visit(const QelFace& face, const QelEdgeVertex& connect, int mode);

    const QelList<std::pair<QelFace, QelFace>>& FacePairs() const { return facePairs; }

private:
    void Progress(double part) const {
        if (model != nullptr) {
            model->PrgMgrAddPos(part * share);
        }
    }
    void Step(double part) const {
        if (model != nullptr) {
            model->PrgMgrSetStep(part * share);
        }
    }
    int Develop(const QelFace& face, const QelEdgeVertex& connect, int mode, zf_uunb_inf& unbend, zf_uface_flat& flat,
                QelFrame& development, std::vector<CNoxSMFormInfo*>& formings) const;
    // What stands on the face goes onto the sheet with it: chamfers, reference and sketch points, formings.
    int CarryOver(const QelFace& normalSide, zf_uface_flat& flat, const std::vector<CNoxSMFormInfo*>& formings,
                  const std::vector<zf_unfold_directfrm_inf>& frames, const QelFrame& development,
                  const QelFrame& placement);
    // The bend record of the pending flat face and of this face onto their flat faces.
    int MoveBendRecords(const QelFace& face, const QelFace& flatFace, const QelEdgeVertex& connect, int mode,
                        bool startsSheet, const zf_uunb_inf& unbend);

    CNoxUnfoldData& data;
    CNoxUnfoldModel* model;
    double share;
    QelFace directionFace;
    CNoxUnfoldSheet* sheet = nullptr;
    // Flat bend faces that start a sheet wait for the face glued to them to give their reference edge.
    QelList<QelFace> pendingFlat;
    QelList<std::pair<QelFace, QelFace>> facePairs;
};

int UnbendRun::Develop(const QelFace& face, const QelEdgeVertex& connect, int mode, zf_uunb_inf& unbend,
                       zf_uface_flat& flat, QelFrame& development, std::vector<CNoxSMFormInfo*>& formings) const {
    Step(kDevelopShare);
    if (face.IsPlanar()) {
        if (data.DevelopPlanarFace(face, connect, flat, mode, unbend, development) != 0) {
            LogKey(model, u"IDS_NoxERRLOG_023");
            return -1;
        }
        // The formings and scriber sketches standing on the face's normal side.
        const QelFace& normalSide = unbend.faceA;
        if (normalSide.IsValid() && (data.GetFormInfosOnFace(normalSide, formings) != 0 ||
                                     data.GetScriberSketchsOnFace(normalSide, formings) != 0)) {
            return -1;
        }
        return 0;
    }
    const bool flip = unbend.value < 0.0 && std::abs(unbend.value - kNoBendRecord) > FR_KERN_RESABS;
    if (flip) {
        unbend.value = -unbend.value;
    }
    Step(kCurvedShare);
    if (data.UnfoldCurvedFace(face, connect, unbend, flat, development) != 0) {
        LogKey(model, u"IDS_NoxERRLOG_024");
        return -1;
    }
    if (flip) {
        unbend.value = -unbend.value;
        for (QelList<QelCurve>& curves : flat.loopCurves) {
            (void)zf_upln_flip_curves(curves); // always 0
        }
    }
    if (unbend.surfaceWarning != 0 && model != nullptr) {
        if (connect.edge.IsValid()) {
            CNoxAnnotateEntity message(u"IDS_NoxERRLOG_248", NoxLevelWarning, connect.edge, false);
            (void)model->SetErrLog(message, true, NoxDlgStyleOk); // a warning; the visit goes on
        } else {
            CNoxMessage message(u"IDS_NoxERRLOG_248", NoxLevelWarning, u"");
            (void)model->SetErrLog(message, true, NoxDlgStyleOk); // a warning; the visit goes on
        }
    }
    return 0;
}

int UnbendRun::CarryOver(const QelFace& normalSide, zf_uface_flat& flat, const std::vector<CNoxSMFormInfo*>& formings,
                         const std::vector<zf_unfold_directfrm_inf>& frames, const QelFrame& development,
                         const QelFrame& placement) {
    QelTransf t1;
    QelTransf t2;
    QelTransf u1;
    QelTransf u2;
    if (!placement.IsValid() || !placement.GetTransform(t1, t2).Ok()) {
        return -1;
    }
    if (development.IsValid() && !development.GetTransform(u1, u2).Ok()) {
        return -1;
    }
    if (normalSide.IsValid() && data.PlaceChamfersOnSheet(normalSide, u1, t2, *sheet) != 0) {
        return -1;
    }
    PlacePoints(flat, t2, *sheet);
    if (!formings.empty() && zf_uset_flat_forminfos(formings, *sheet, t2, u1) != 0) {
        return -1;
    }
    // The unfold direction given on this face goes to the flat with it.
    if (!frames.empty() && data.TransformDirectionFrameToFlat(frames.front(), t2) != 0) {
        return -1;
    }
    return 0;
}

int UnbendRun::MoveBendRecords(const QelFace& face, const QelFace& flatFace, const QelEdgeVertex& connect, int mode,
                               bool startsSheet, const zf_uunb_inf& unbend) {
    if (mode == kModeNewSheet) {
        // A new group: the bend faces still waiting get no reference edge.
        for (const QelFace& pending : pendingFlat) {
            (void)pending.DeleteAttribute(nox::kAttrBend);   // a bend without its reference edge has no line
            (void)pending.DeleteAttribute(nox::kAttrUnbend); // nor a width to place it by
        }
        pendingFlat.clear();
    } else if (!startsSheet && !pendingFlat.empty()) {
        // The face glued to a waiting bend face gives it its reference edge: the flat edge they share.
        QelEdge flatEdge;
        QelList<QelFace> across;
        if (zf_ucrpf_get_edge_pair(connect.edge, flatEdge) == 0 && flatEdge.IsValid() &&
            flatEdge.GetAdjFaces(across).Ok()) {
            for (auto it = pendingFlat.begin(); it != pendingFlat.end(); ++it) {
                if (std::find(across.begin(), across.end(), *it) == across.end()) {
                    continue;
                }
                if (!LinkReferenceEdge(*it, connect.edge)) {
                    return -1;
                }
                pendingFlat.erase(it);
                break;
            }
        }
    }
    if (!face.IsAttributeExist(nox::kAttrBend)) {
        return 0;
    }
    if (unbend.surfaceWarning != 0) {
        (void)face.DeleteAttribute(nox::kAttrBend); // the warned face is not unbent by its record
        if (flatFace.IsValid() && flatFace.IsAttributeExist(nox::kAttrBend)) {
            (void)flatFace.DeleteAttribute(nox::kAttrBend); // nor is its flat face
        }
        return 0;
    }
    zf_battribute record{};
    if (!zf_bReadBendAttribute(face, record)) {
        return -1;
    }
    if (startsSheet) {
        pendingFlat.push_back(flatFace);
    } else {
        QelEdge flatEdge;
        if (zf_ucrpf_get_edge_pair(connect.edge, flatEdge) != 0 || !flatEdge.IsValid() || !WriteTag(flatEdge)) {
            return -1;
        }
        record.loop1 = flatEdge.GetTag();
    }
    return zf_bWriteBendAttribute(flatFace, record) && WriteUnbend(flatFace, unbend.value) &&
                   zf_uzbend_copy_pair(face, flatFace) == 0
               ? 0
               : -1;
}

int UnbendRun::Visit(const QelFace& face, const QelEdgeVertex& connect, int mode) {
    std::uint8_t repeated = 0;
    (void)zf_uchk_face_repeated_vertices(face, u"IDS_NoxERRLOG_152", repeated); // the flag tells
    if (repeated != 0) {
        return -1;
    }
    zf_uunb_inf unbend;
    if (data.GetUnbendInfo(face, unbend) != 0) {
        return -1;
    }
    zf_uface_flat flat;
    QelFrame development;
    QelFrame placement;
    // Whatever the visit leaves, the frames and curves of this face go with it.
    struct Cleanup {
        zf_uface_flat& flat;
        QelFrame& development;
        QelFrame& placement;
        ~Cleanup() {
            DeleteFrame(placement);
            DeleteFrame(development);
            zf_udel_curve_lists(flat.loopCurves);
        }
    } cleanup{flat, development, placement};
    std::vector<CNoxSMFormInfo*> formings;
    if (Develop(face, connect, mode, unbend, flat, development, formings) != 0) {
        return -1;
    }
    const QelFace across = unbend.faceA.IsValid() ? unbend.faceA : unbend.faceB;
    std::vector<zf_unfold_directfrm_inf> frames;
    const bool directionHere = directionFace.IsValid() && directionFace == across && face.IsPlanar();
    if (directionHere && zs_pfrm_getsphfrm_unfoldfrm(data, across, connect.edge, mode, frames) != 0) {
        return -1;
    }
    bool measured = false;
    const double length = ConnectingLength(face, flat, connect.edge, measured);
    if (!measured || zf_upln_orient_outline(face, flat.loopCurves.front(), length, connect, mode) != 0) {
        return -1;
    }
    QelFace flatFace;
    Step(kPlaceShare);
    int placed = -1;
    std::vector<CNoxUnfoldSheet*> sheetsBefore;
    (void)data.GetUnfoldSheets(sheetsBefore); // none yet: the first face starts one
    if (mode == kModeNewSheet) {
        placed = data.AddFlatFaceUnfoldSheet(unbend.loopCurves.empty(), flat, development, placement, sheet, flatFace);
    } else if (sheet != nullptr) {
        placed = zf_ucrpf_KM(&data, flat, connect, development, placement, sheet, flatFace);
    }
    if (placed != 0 || sheet == nullptr ||
        CarryOver(unbend.faceA, flat, formings, frames, development, placement) != 0) {
        return -1;
    }
    Progress(kFinishShare);
    // A face placed apart starts a sheet of its own, as the first face of a group does: its bend record waits for
    // the edge of the next face glued to it, and a bend record waiting on the sheet before gets no edge.
    std::vector<CNoxUnfoldSheet*> sheetsAfter;
    (void)data.GetUnfoldSheets(sheetsAfter); // the sheet of this face at least
    const bool startsSheet = mode == kModeNewSheet || sheetsAfter.size() > sheetsBefore.size();
    if (MoveBendRecords(face, flatFace, connect, mode, startsSheet, unbend) != 0) {
        return -1;
    }
    Progress(kPairShare);
    facePairs.push_back({face, flatFace});
    Progress(kPairShare);
    return 0;
}

} // namespace

int CNoxUnfoldData::UnbendFaces() {
    CNoxUnfoldModel* model = GetNoxUnfModel();
    zf_ucrpf_clear_pairs();
    QelList<QelFace> faces;
    (void)GetOffsetFaces(faces); // no offset face: the walk below has nothing to visit
    if (GetNoxUnfoldMap() != nullptr) {
        (void)zf_umap_collectfaces(*GetNoxUnfoldMap(), faces); // always true
    }
    if (model != nullptr) {
        (void)model->ProgMgrSetPosByPoint(kUnbendPoint); // the position reached
    }
    for (const ZJX_UNFOLD_ARGUMENT_SUB_S& argument : GetUnfoldArgSub()) {
        if (argument.face.IsValid() && !zf_bWriteBendAttribute(argument.face, argument.attribute)) {
            return -1;
        }
    }
    if (BuildFaceGroups(faces) != 0) {
        return -1;
    }
    QelFace face;
    QelEdgeVertex connect;
    if (zf_ugrp_firstFace(this, face, connect) != 0) {
        return -1;
    }
    if (model != nullptr) {
        (void)model->ProgMgrSetPosByPoint(kVisitPoint); // the position reached
    }
    UnbendRun run(*this, faces.empty() ? 0.0 : kUnbendProgressShare / static_cast<double>(faces.size()));
    int mode = kModeNewSheet;
    while (true) {
        if (run.Visit(face, connect, mode) != 0) {
            return -1;
        }
        if (zf_ugrp_nextFace(face, connect, mode) != 0) {
            break;
        }
    }
    zf_unfold_directfrm_inf direction;
    if (GetUnfoldDirectionInfo(direction) && direction.kind == kDirectionVertices &&
        UpdateVertexUnfoldDirection() != 0) {
        return -1;
    }
    QelList<zf_ucrpf_edge_pair> edgePairs;
    (void)zf_ucrpf_copy_edge_pairs(edgePairs); // always 0
    if (!edgePairs.empty() && UpdateMergeRecordsToFlat(edgePairs) != 0) {
        return -1;
    }
    (void)StoreGluePairsInMap(); // always 0
    return zf_ugrp_reset() == 0 ? 0 : -1;
}
