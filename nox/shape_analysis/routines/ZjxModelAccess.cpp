#include "nox/shape_analysis/routines/ZjxModelAccess.h"

#include "nox/shape_analysis/passes/CNox_AnalyzeBaseBody.h"
#include "nox/shape_analysis/passes/CNox_AnalyzeForming.h"
#include "nox/shape_analysis/passes/CNox_ShapeProbe.h"
#include "nox/shape_analysis/run/CNoxAnalyzeShapeModel.h"
#include "nox/shape_analysis/run/CNox_BaseBody.h"
#include "platform/qel/QelBody.h"
#include "platform/qel/QelBox.h"
#include "platform/qel/QelLoop.h"
#include "platform/qel/QelModeler.h"

#include <algorithm>
#include <vector>

namespace {

CNox_BaseBody* CurrentBaseBody() {
    CNoxAnalyzeShapeModel* model = CNoxAnalyzeShapeModel::Instance();
    return model == nullptr ? nullptr : model->GetCurrentNoxBaseBody();
}

CNox_BaseBody* DriverBaseBody() {
    CNoxAnalyzeShapeModel* model = CNoxAnalyzeShapeModel::Instance();
    if (model == nullptr || model->GetShapeProbe() == nullptr) {
        return nullptr;
    }
    return model->GetShapeProbe()->GetBaseBody();
}

CNox_ShapeProbe* RunningDriver() {
    CNoxAnalyzeShapeModel* model = CNoxAnalyzeShapeModel::Instance();
    return model == nullptr ? nullptr : model->GetShapeProbe();
}

CNox_AnalyzeForming* RunningFormingPass() {
    const CNox_ShapeProbe* driver = RunningDriver();
    const CNox_AnalyzeBaseBody* analyzer = driver == nullptr ? nullptr : driver->GetAnalyzeBaseBody();
    return analyzer == nullptr ? nullptr : analyzer->GetAnalyzeForming();
}

bool HasAnalysisKind(const QelBody& element, int kind) {
    const CNox_AnalyzeForming* pass = RunningFormingPass();
    std::vector<int> kinds;
    return pass != nullptr && pass->GetEntityTypeCodes(element, kinds) &&
           std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

bool BaseGroup(QelBodyGroup& group) {
    CNoxAnalyzeShapeModel* model = CNoxAnalyzeShapeModel::Instance();
    return model != nullptr && model->GetBaseBodyGroup(group) && group.IsValid();
}

// The record the base body keeps for the original of the entity; null when there is none.
CNox_Loop* OriginalRecord(CNox_BaseBody* body, const QelEntity& entity) {
    if (body == nullptr) {
        return nullptr;
    }
    const QelEntity original = body->GetOrgEntity(entity);
    if (!original.IsValid()) {
        return nullptr;
    }
    return body->FindEntityRecord(original);
}

} // namespace

int zjx_GetEntityAttrInt(const QelEntity& entity, std::int32_t& value) {
    CNox_BaseBody* body = CurrentBaseBody();
    if (body == nullptr) {
        return -1;
    }
    const std::int32_t read = body->GetEntityAttributeInt(entity);
    if (read < 0) {
        return -2;
    }
    value = read;
    return 0;
}

int zjx_SetEntityAttrInt(const QelEntity& entity, std::int32_t value) {
    CNox_BaseBody* body = CurrentBaseBody();
    return body != nullptr && body->SetEntityAttributeInt(entity, value) ? 0 : -1;
}

int zjx_GetEntityAttr(const QelEntity& entity, int length, void* data) {
    CNox_BaseBody* body = CurrentBaseBody();
    if (body == nullptr) {
        return -1;
    }
    return body->GetEntityAttribute(entity, length, data) ? 0 : -2;
}

int zjx_SetEntityAttr(const QelEntity& entity, int length, const void* data) {
    CNox_BaseBody* body = CurrentBaseBody();
    return body != nullptr && body->SetEntityAttribute(entity, length, data) ? 0 : -1;
}

int zjx_HasBodyAttr(const QelEntity& body) {
    CNox_BaseBody* base = CurrentBaseBody();
    return base != nullptr && base->HasEntityAttribute(body) ? 0 : -1;
}

int zjx_GetFaceSide(const QelFace& face, int& side) {
    const CNox_Loop* record = OriginalRecord(DriverBaseBody(), face.GetEntity());
    if (record == nullptr) {
        return -1;
    }
    side = record->IsSideB() ? 1 : 2;
    return 0;
}

bool zjx_GetBackSideEntity(const QelFace& face, QelEntity& entity) {
    const CNox_Loop* record = OriginalRecord(CurrentBaseBody(), face.GetEntity());
    QelEntity back;
    if (record == nullptr || !record->GetEntity(back)) {
        return false;
    }
    entity = back;
    return true;
}

int zjx_AttachFrameToBaseGroup(const QelFrame& frame) {
    QelBodyGroup group;
    if (!BaseGroup(group)) {
        return -1;
    }
    (void)frame.MakeIndependent(); // statuses not examined: a frame already free stays free
    (void)frame.MakeDependent(group);
    return 0;
}

int zjx_GetBaseGroupFrames(QelList<QelFrame>& frames) {
    QelBodyGroup group;
    if (!BaseGroup(group)) {
        return -1;
    }
    (void)group.GetAllFrames(frames); // a group without frames appends nothing
    return 0;
}

int zjx_HasInnerLoopInBox(const void* unused, const QelList<QelEdge>& edges, const void* unused2, bool& found) {
    (void)unused;
    (void)unused2;
    found = false;
    QelBodyGroup group;
    if (!BaseGroup(group)) {
        return -1;
    }
    QelLoop loop;
    if (nox::routines::FindInnerLoopInBox(edges, group, loop) != 0) {
        return -1;
    }
    found = loop.IsValid();
    return 0;
}

int zjx_GetKeptOutline(const QelBody& body, int number, const QelBodyGroup& group, QelList<QelList<QelCurve>>& outlines,
                       QelList<QelFace>& faces) {
    CNox_AnalyzeForming* pass = RunningFormingPass();
    return pass != nullptr && pass->GetKeptOutline(body, number, group, outlines, faces) ? 0 : -1;
}

int zjx_GetSheetBodyLoopValue(const QelBody& body, int& value) {
    CNox_AnalyzeForming* pass = RunningFormingPass();
    int read = 0;
    value = pass != nullptr && pass->GetBodyLoopValue(body, read) ? read : 0;
    return 0;
}

int zjx_MarkFaceForCheckResult(const QelFace& face) {
    (void)face; // an analysis run keeps no design-rule check result to mark
    return -1;
}

int zjx_CompareFormingGroups(const QelBodyGroup& a, const QelBodyGroup& b, int& result) {
    result = 0;
    CNox_AnalyzeForming* pass = RunningFormingPass();
    return pass != nullptr && pass->CompareFormingGroups(a, b, result) ? 0 : -1;
}

int zjx_RecogAutoFormingOfGroup(QelBodyGroup& group) {
    CNox_ShapeProbe* driver = RunningDriver();
    return driver != nullptr ? driver->RecogAutoFormingOfGroup(group) : -1;
}

int zjx_FindFormingOfCurves(QelList<QelCurve>& curves, QelList<QelList<QelCurve>>& first,
                            QelList<QelList<QelCurve>>& second) {
    CNox_AnalyzeForming* pass = RunningFormingPass();
    QelModeler* modeler = QelModeler::Instance();
    if (pass == nullptr || modeler == nullptr) {
        return -2;
    }
    (void)modeler->MakeCurvesSequential(curves); // curves that do not chain are handed on as they are
    return pass->FindFormingOfCurves(curves, first, second) ? 0 : -2;
}

bool zjx_HasShapeType4(const QelBody& element) {
    return HasAnalysisKind(element, 4);
}

bool zjx_HasShapeType5(const QelBody& element) {
    return HasAnalysisKind(element, 5);
}

bool zjx_HasShapeType6(const QelBody& element) {
    return HasAnalysisKind(element, 6);
}

namespace nox::routines {

int FindInnerLoopInBox(const QelList<QelEdge>& edges, const QelBodyGroup& group, QelLoop& loop) {
    QelModeler* modeler = QelModeler::Instance();
    QelBox box;
    if (modeler == nullptr || edges.empty() || !modeler->GetEdgeSeqBoundBox(edges, box).Ok()) {
        return -1;
    }
    QelList<QelBody> bodies;
    if (!group.GetAllBodies(bodies).Ok()) {
        return -1;
    }
    for (const QelBody& body : bodies) {
        QelList<QelLoop> loops;
        if (!body.GetAllLoops(loops, qel::kLoopInner).Ok()) {
            continue; // a wire body has no loops
        }
        for (const QelLoop& candidate : loops) {
            QelBox loopBox;
            if (!candidate.GetBox(loopBox).Ok()) {
                return -1;
            }
            if (loopBox.IntersectBoxBox(box)) {
                loop = candidate;
                return 0;
            }
        }
    }
    return 0;
}

} // namespace nox::routines
