#include "nox/unfold/sheetbuild/ZfUnfoldSheetBuilder.h"

#include "datastore/tables/optn/unfold/SJxUnfCon.h"
#include "nox/common/geometry/ZjxMergeTopology.h"
#include "nox/common/runtime/CNoxMessage.h"
#include "nox/common/runtime/CNoxScopeGuards.h"
#include "nox/unfold/bends/ZfBendRecords.h"
#include "nox/unfold/joints/ZfJointAnalysis.h"
#include "nox/unfold/map/CNox_UnfoldMap.h"
#include "nox/unfold/model/CNoxUnfoldData.h"
#include "nox/unfold/model/CNoxUnfoldSheet.h"
#include "nox/unfold/sheetbuild/ZfBendLineOfFace.h"
#include "nox/unfold/sheetbuild/ZfG1EdgeMerge.h"
#include "nox/unfold/sheetbuild/ZfLoopEdgeSimplify.h"
#include "nox/unfold/sheetbuild/ZfSheetOverlap.h"
#include "nox/unfold/sheetbuild/ZfSheetPlacement.h"
#include "nox/unfold/sheetbuild/ZfVBendProtrusion.h"
#include "platform/qel/QelBox.h"
#include "platform/qel/QelFace.h"
#include "platform/qel/QelLoop.h"
#include "platform/qel/QelModeler.h"
#include "platform/qel/QelResolution.h"

#include <cstdint>
#include <vector>

namespace {

constexpr std::int32_t kMarkValue = 1;
constexpr std::size_t kThreeEdges = 3;
// Progress of the stage (of 100) taken by the builder's parts: the per-sheet work 1.5/7, the orientation and the
// placement 0.25/7 each.
constexpr double kSheetWorkShare = 0.21428571428571427 * 100.0;
constexpr double kOrientationShare = 3.571428571428571;
constexpr double kPlacementShare = 3.571428571428571;
// The finishing of the sheets after their placement: 0.5/7 of 100, half of each sheet's part for its revision.
constexpr double kFinishingShare = 7.142857142857142;
constexpr double kRevisionOfFinishing = 0.5;
// Sheets that overlap are first moved this far down (metres), out of the way of those already placed.
constexpr double kOutOfTheWay = -100.0;
// `SplineCorrectType` that keeps several faces and the free-form edges.
constexpr int kKeepSplines = 2;

// `RevShape` values: the outer-loop revision of short edges, and of short edges and small curves; any other value
// (an unreadable record reads as kNoRevision) leaves the outline as it is.
constexpr int kReviseShortEdges = 1;
constexpr int kReviseShortEdgesAndCurves = 2;
constexpr int kNoRevision = -1;

// The settings the builder reads; an unreadable record reads as zeros.
struct BuildSettings {
    bool chkInt = false;
    int splineCorrectType = 0;
    int revShape = kNoRevision;
};

BuildSettings ReadSettings(const CNoxUnfoldData& data) {
    BuildSettings settings;
    tagSJxUnfCon row{};
    const CNox_UnfoldCondition* condition = data.GetUnfoldCondition();
    if (condition != nullptr && condition->GetUnfoldCondition(row)) {
        settings.chkInt = row.ChkInt == 1;
        settings.splineCorrectType = row.SplineCorrectType;
        settings.revShape = row.RevShape;
    }
    return settings;
}

void AddProgress(const CNoxUnfoldData& data, double value) {
    if (CNoxUnfoldModel* model = data.GetNoxUnfModel()) {
        model->PrgMgrAddPos(value); // a cancel is thrown out to the stage driver
    }
}

void Mark(const QelEntity& entity, int mark) {
    (void)entity.SetTempAttribute(mark, sizeof kMarkValue, &kMarkValue); // an entity without it is only not marked
}

// The bend lines of the bend faces, each with its unbend value; the outer edges of every bend face get the bend
// mark. False when a bend line cannot be made.
bool MakeBendLines(CNoxUnfoldSheet& sheet, const QelList<QelFace>& faces, int bendMark, const CNoxUnfoldData& data,
                   double increment) {
    for (const QelFace& face : faces) {
        if (face.IsAttributeExist(nox::kAttrBend)) {
            CNoxUnfBend* bend = nullptr;
            if (zf_u_makeBendLineOfFace(sheet, face, bend) != 0) {
                return false;
            }
            double unbend = 0.0;
            if (bend != nullptr && face.IsAttributeExist(nox::kAttrUnbend) &&
                face.GetAttribute(nox::kAttrUnbend, sizeof unbend, &unbend).Ok()) {
                bend->SetInside1BendExt(unbend);
            }
            QelList<QelEdge> edges;
            (void)face.GetAllExternalEdges(edges); // a face whose edges cannot be read marks none
            for (const QelEdge& edge : edges) {
                Mark(edge, bendMark);
            }
        }
        AddProgress(data, increment);
    }
    return true;
}

// The seams of the sheet: the edges between two faces that carry "ZSFCONNECTEDGE", or every edge between two faces
// when none does. The flat bend reference marks go from every edge on the way.
bool CollectSeams(const QelBody& body, const CNoxUnfoldData& data, double increment, QelList<QelEdge>& seams) {
    QelList<QelEdge> edges;
    if (!body.GetAllEdges(edges).Ok()) {
        return false;
    }
    for (const bool connectOnly : {true, false}) {
        for (const QelEdge& edge : edges) {
            if (edge.IsAttributeExist(nox::kAttrBend)) {
                (void)edge.DeleteAttribute(nox::kAttrBend); // the bend lines are made
            }
            AddProgress(data, increment);
            QelFace first;
            QelFace second;
            if (edge.GetAdjFaces(first, second).Ok() && first.IsValid() && second.IsValid() &&
                (!connectOnly || edge.IsAttributeExist(nox::kAttrConnectEdge))) {
                seams.push_back(edge);
            }
        }
        if (!seams.empty()) {
            break;
        }
    }
    return true;
}

// Step 1 for one sheet: bend lines, seams gone, outline cleaned. False on a failure.
bool FinishSheet(CNoxUnfoldSheet& sheet, CNoxUnfoldData& data, const BuildSettings& settings, int bendMark,
                 double share) {
    if (settings.chkInt) {
        CNoxUnfoldModel* model = data.GetNoxUnfModel();
        const double step = model != nullptr ? model->PrgMgrGetStep() : 0.0;
        if (model != nullptr) {
            model->PrgMgrSetStep(share);
        }
        (void)sheet.CheckSelfIntersection(); // the regions are reported at the end
        if (model != nullptr) {
            model->PrgMgrSetStep(step);
        }
    }
    const QelBody body = sheet.GetSheetBody();
    QelList<QelFace> faces;
    if (!body.GetAllFaces(faces).Ok()) {
        return false;
    }
    const double increment = faces.empty() ? 0.0 : share / 6.0 / static_cast<double>(faces.size());
    if (!MakeBendLines(sheet, faces, bendMark, data, increment)) {
        return false;
    }
    QelList<QelEdge> seams;
    if (!CollectSeams(body, data, increment, seams)) {
        return false;
    }
    QelList<QelVertex> threeEdgeVertices;
    if (zf_u_GetThreeEdgeVertices(seams, bendMark, threeEdgeVertices) != 0) {
        return false;
    }
    QelList<QelFace> before;
    if (!body.GetAllFaces(before).Ok() || before.empty()) {
        return false;
    }
    std::vector<zf_vbendprot> vBendEnds;
    if (zf_u_AllFace_VBendProtrusion(before, vBendEnds) != 0) {
        return false;
    }
    if (!seams.empty() && zjx_DeleteEdgeMergeFaces(seams) != 0) {
        return false;
    }
    if (zf_u_correctVBendProtrusion(vBendEnds) != 0) {
        return false;
    }
    if (zf_u_mergeG1EdgesAtVertices(body, threeEdgeVertices, bendMark) != 0 ||
        zf_u_removeFoldBackSpikes(body, threeEdgeVertices, bendMark) != 0) {
        return false;
    }
    if (settings.splineCorrectType == kKeepSplines) {
        return true;
    }
    QelList<QelFace> merged;
    if (!body.GetAllFaces(merged).Ok() || merged.size() != 1) {
        return false;
    }
    QelList<QelLoop> loops;
    if (!merged.front().GetAllLoops(loops).Ok()) {
        return false;
    }
    for (const QelLoop& loop : loops) {
        if (zf_u_simplifyLoopEdges(loop) != 0) {
            return false;
        }
    }
    return true;
}

// Step 2: every sheet turned so that the unfold direction runs along +X, the turn kept in the unfold map.
bool OrientSheets(CNoxUnfoldData& data, const std::vector<CNoxUnfoldSheet*>& sheets) {
    QelPosition point(0.0, 0.0, 0.0);
    QelUnitVector axis;
    double angle = 0.0;
    // A fixed base-face sketch gives no turn of its own yet: the unfold direction decides in both cases.
    if (data.GetUnfoldDirectionRotation(point, axis, angle) != 0) {
        return false;
    }
    if (CNox_UnfoldMap* map = data.GetNoxUnfoldMap()) {
        map->SetRotation(point, axis, angle);
    }
    for (CNoxUnfoldSheet* sheet : sheets) {
        if (sheet != nullptr) {
            (void)sheet->Rotate(angle, point, axis); // always true
        }
    }
    AddProgress(data, kOrientationShare);
    return true;
}

// Step 3: the sheets moved together so that their box starts at the origin, or stacked along +Y when they overlap.
bool PlaceSheets(CNoxUnfoldData& data, const std::vector<CNoxUnfoldSheet*>& sheets) {
    bool overlap = false;
    if (zsf_uchk_sheetsoverlap(sheets, overlap) != 0) {
        return false;
    }
    std::vector<QelBox> boxes;
    QelVector move;
    if (overlap) {
        for (CNoxUnfoldSheet* sheet : sheets) {
            if (sheet == nullptr) {
                continue;
            }
            (void)sheet->Translate(QelVector(0.0, kOutOfTheWay, 0.0)); // always true
            QelBox box;
            if (sheet->GetSheetBody().GetBox(box).Ok()) {
                boxes.push_back(box);
            }
        }
    } else {
        QelBox all;
        QelList<QelBody> bodies;
        if (data.GetUnfoldBody().IsValid() && data.GetUnfoldBody().GetAllBodies(bodies).Ok()) {
            if (!bodies.empty() && !data.GetUnfoldBody().GetBoundBox(all).Ok()) {
                return false;
            }
        } else {
            // Sheets kept outside a group: the box of their bodies.
            for (const CNoxUnfoldSheet* sheet : sheets) {
                QelBox box;
                if (sheet != nullptr && sheet->GetSheetBody().GetBox(box).Ok()) {
                    all.CombineBox(box);
                }
            }
        }
        if (!all.IsEmpty()) {
            move = QelVector(-all.low().x, -all.low().y, 0.0);
        }
    }
    const double tol = QelModeler::Instance()->GetTolerance();
    std::size_t k = 0;
    for (CNoxUnfoldSheet* sheet : sheets) {
        if (sheet == nullptr) {
            continue;
        }
        if (overlap) {
            QelPosition target;
            if (zf_u_getSheetPlacement(sheets, *sheet, k == 0, target) != 0 || k >= boxes.size()) {
                return false;
            }
            move = QelVector(target.x - (boxes[k].low().x + tol), target.y - (boxes[k].low().y + tol), 0.0);
        }
        (void)sheet->Translate(move); // always true
        ++k;
    }
    AddProgress(data, kPlacementShare);
    return true;
}

// The small-edge revision of the sheet's outer loop that `RevShape` asks for. False (after logging
// "IDS_NoxERRLOG_028") when the revision fails.
bool ReviseSheet(CNoxUnfoldSheet& sheet, const CNoxUnfoldData& data, const BuildSettings& settings, int bendMark,
                 double share) {
    if (settings.revShape != kReviseShortEdges && settings.revShape != kReviseShortEdgesAndCurves) {
        return true;
    }
    CNoxUnfoldModel* model = data.GetNoxUnfModel();
    if (model != nullptr) {
        model->PrgMgrSetStep(share * kRevisionOfFinishing);
    }
    const int result = settings.revShape == kReviseShortEdges
                           ? sheet.ReviseOuterLoopShortEdges(data.GetThickness(), bendMark)
                           : sheet.ReviseOuterLoopShortEdgesAndCurves(data.GetThickness(), bendMark);
    if (result == 0) {
        return true;
    }
    if (model != nullptr) {
        CNoxMessage message(u"IDS_NoxERRLOG_028", NoxLevelError, u"");
        (void)model->SetErrLog(message, true, NoxDlgStyleOk); // the failure is the builder's result
    }
    return false;
}

} // namespace

int zf_u_GetThreeEdgeVertices(const QelList<QelEdge>& edges, int /*mark*/, QelList<QelVertex>& vertices) {
    for (const QelEdge& edge : edges) {
        for (const QelVertex& vertex : {edge.GetStartVertex(), edge.GetEndVertex()}) {
            QelList<QelEdge> around;
            if (vertex.IsValid() && vertex.GetAllEdges(around).Ok() && around.size() == kThreeEdges) {
                vertices.push_back(vertex);
            }
        }
    }
    return 0;
}

int zf_u_BuildUnfoldSheets(CNoxUnfoldData& data) {
    const CNoxMcMode modelCoordinates(true);
    QelModeler* modeler = QelModeler::Instance();
    if (modeler == nullptr) {
        return -1;
    }
    const int bendMark = modeler->GenTempAttributeId();
    const BuildSettings settings = ReadSettings(data);
    std::vector<CNoxUnfoldSheet*> sheets;
    (void)data.GetUnfoldSheets(sheets); // always true
    const double share = sheets.empty() ? 0.0 : kSheetWorkShare / static_cast<double>(sheets.size());
    for (CNoxUnfoldSheet* sheet : sheets) {
        if (sheet != nullptr && sheet->GetSheetBody().IsValid() &&
            !FinishSheet(*sheet, data, settings, bendMark, share)) {
            return -1;
        }
    }
    if (!OrientSheets(data, sheets) || !PlaceSheets(data, sheets)) {
        return -1;
    }
    if (data.IsSheetMetalUnfold() && !data.ConvertHoleShapeToProjectionShape()) {
        return -1;
    }
    for (CNoxUnfoldSheet* sheet : sheets) {
        if (sheet != nullptr) {
            (void)sheet->SetBendGroups();  // numbering only: a sheet whose bends share no line keeps its own numbers
            (void)sheet->SetZBendGroups(); // the same for the Z-bends
        }
    }
    const double finishing = sheets.empty() ? 0.0 : kFinishingShare / static_cast<double>(sheets.size());
    for (CNoxUnfoldSheet* sheet : sheets) {
        if (sheet == nullptr || !sheet->GetSheetBody().IsValid()) {
            continue;
        }
        if (zf_ujoint_analyze(*sheet) != 0 || !ReviseSheet(*sheet, data, settings, bendMark, finishing)) {
            return -1;
        }
    }
    (void)data.CreateBendReliefHoles(); // reliefs are an addition: the sheets stand without them
    if (settings.chkInt) {
        (void)data.ReportSelfIntersections(); // it logs what it finds; the sheets are built either way
    }
    return 0;
}
