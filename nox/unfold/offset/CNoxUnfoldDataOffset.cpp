// The offset faces of the first stage: half a thickness inside the base-side faces of a solid, linked with
// their sources and prepared for the bend recognition; then the bend faces and the unfold body group.
#include "nox/common/geometry/ZjxFaceSets.h"
#include "nox/common/model/ZjxAttributeUtil.h"
#include "nox/common/model/ZjxFormOutlineAttr.h"
#include "nox/common/runtime/CNoxMessage.h"
#include "nox/common/runtime/CNoxScopeGuards.h"
#include "nox/shape_analysis/routines/ZjxLoopCopy.h"
#include "nox/unfold/map/CNox_UnfoldMap.h"
#include "nox/unfold/model/CNoxUnfoldData.h"
#include "nox/unfold/model/ZjxUnfoldConditionAccess.h"
#include "nox/unfold/offset/ZfDirectionFrame.h"
#include "nox/unfold/offset/ZfEntityLinks.h"
#include "nox/unfold/offset/ZfOffsetFacePrep.h"
#include "nox/unfold/offset/ZjxCoincidentLaminarEdges.h"
#include "nox/unfold/offset/ZsqOffsetFaceSet.h"
#include "platform/qel/QelModel.h"
#include "platform/qel/QelModeler.h"
#include "platform/qel/QelResolution.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace {

// Progress points of the first stage.
inline constexpr std::int32_t kProgressOffset = 2;
inline constexpr std::int32_t kProgressBends = 3;
inline constexpr int kMinimumZDigits = 5;
inline constexpr int kSolidRoad = 1;
inline constexpr int kSheetRoad = 2;

void Log(CNoxUnfoldModel* model, const char16_t* key, emNoxErrorLevel level, bool show) {
    if (model != nullptr) {
        CNoxMessage message(key, level, u"");
        (void)model->SetErrLog(message, show, NoxDlgStyleOk);
    }
}

// A frame on the face with its z axis along the face normal, at the middle of its first outer edge.
bool FrameAtOuterEdge(const QelFace& face, QelFrame& frame) {
    QelList<QelEdge> edges;
    if (!face.GetAllExternalEdges(edges).Ok() || edges.empty()) {
        return false;
    }
    QelList<QelPosition> points;
    if (!edges.front().GetPositionsByDivnum(edges.front().IsClose() ? 3 : 2, points).Ok() || points.size() < 2) {
        return false;
    }
    const QelPosition origin = points[1];
    const QelReturn<QelUnitVector> n = face.GetNormal(origin);
    const QelReturn<QelUnitVector> d = (points[0] - origin).Normalize();
    if (!n.Ok() || !d.Ok()) {
        return false;
    }
    const QelVector nd = QelVector(n.Value()).Cross(d.Value());
    const QelReturn<QelFrame> made =
        QelModeler::Instance()->GetCurrentModel().CreateFrame(origin, nd.Cross(n.Value()), nd);
    if (!made.Ok()) {
        return false;
    }
    frame = made.Value();
    return frame.IsValid();
}

// The smallest height of the group's box seen from each of its faces.
int MinimumFaceHeight(const QelBodyGroup& group, double& height) {
    QelList<QelFace> faces;
    if (!group.GetAllFaces(faces).Ok()) {
        return -1;
    }
    const double res = FR_KERN_RESABS;
    double smallest = std::numeric_limits<double>::max();
    bool any = false;
    for (const QelFace& face : faces) {
        QelFrame frame;
        if (!FrameAtOuterEdge(face, frame)) {
            return -1;
        }
        QelBox box;
        bool boxed = false;
        {
            CNoxSetCurrentFrameAndDelete current(frame);
            CNoxMcMode mode(false);
            boxed = group.GetBoundBox(box).Ok();
        }
        if (!boxed) {
            continue;
        }
        const double h = std::fabs(box.high().z - box.low().z);
        if (!any || h < smallest - res) {
            smallest = h;
            any = true;
        }
    }
    height = any ? smallest : 0.0;
    return 0;
}

} // namespace

int CNoxUnfoldData::PrepareSolidOffsetFaces() {
    if (owner == nullptr) {
        return -1;
    }
    (void)owner->ProgMgrSetPosByPoint(kProgressOffset);
    if (MakeOffsetFacesOfSolid() != 0) {
        return -1;
    }
    (void)owner->ProgMgrSetPosByPoint(kProgressBends);
    if (offsetFaces.empty()) {
        Log(owner, u"IDS_NoxERRLOG_020", NoxLevelError, true);
        return -1;
    }
    if (!IsSurfaceUnfold() && RecognizeBendFaces() != 0) {
        return -1;
    }
    const QelReturn<QelBodyGroup> group = QelModeler::Instance()->GetCurrentModel().CreateBodyGroup();
    if (!group.Ok()) {
        return -1;
    }
    SetUnfoldBody(group.Value());
    return 0;
}

int CNoxUnfoldData::MakeOffsetFacesOfSolid() {
    const double t = GetThickness();
    const int id = QelModeler::Instance()->GenTempAttributeId();
    QelList<QelFace> base;
    QelList<QelFace> others;
    if (GetBaseSideFaceSets(id, base, others) != 0) {
        return -1;
    }
    int count = 0;
    if (zf_usimplify_faces(base, count) != 0 || zf_usimplify_faces(others, count) != 0) {
        return -1;
    }
    if (zf_u_deleteStickEdges(QelList<QelFace>(base), count) != 0 ||
        zf_u_deleteStickEdges(QelList<QelFace>(others), count) != 0) {
        return -1;
    }
    double z = 0.0;
    if (CalcMinimumZ(kSolidRoad, id, z) != 0) {
        return -1;
    }
    SetMinimumZ(z);
    if (unfoldMap != nullptr) {
        (void)zf_umap_markfaces(*unfoldMap, base); // always true
    }
    if (base.empty() || zjx_SetAttrKeepCoincidentLaminarEdge(base) != 0) {
        return -1;
    }
    QelList<QelFace> offset;
    if (IsSheetMetalUnfold()) {
        if (OffsetFrontFaces(base, -t / 2.0, offset) != 0) {
            return -1;
        }
    } else {
        const double d = GetOffsetValue();
        if (std::fabs(d) <= FR_KERN_RESABS) {
            QelBody copy;
            if (zf_uatset_orglp_own(base) != 0 || !QelModeler::Instance()->CopyFaceSet(base, copy).Ok() ||
                !copy.GetAllFaces(offset).Ok() || zf_uatset_orglp_back(offset) != 0) {
                return -1;
            }
        } else if (zsq_ofs_OffsetFaceSet(base, d, offset) != 0) {
            return -1;
        }
    }
    if (zjx_CutSheetBodyByCoincidentLaminarEdge(offset) != 0 || DivideCylConeOffsetFace(offset) != 0) {
        return -1;
    }
    SetOffsetFaces(offset);
    // Sharp corners become bends only when the conditions ask for it (IRZeroToBend); that conversion is not part
    // of this engine yet, so such a corner is unfolded as it was modelled.
    if (zs_qsfof_mark_cylinder_joins(offsetFaces) != 0) {
        return -1;
    }
    if (TransferEntityNamesToSources(base) != 0) {
        return -1;
    }
    if (zf_ucreate_unfold_directfrm(kSolidRoad, base, *this) != 0) {
        return -1;
    }
    return 0;
}

int CNoxUnfoldData::OffsetFrontFaces(const QelList<QelFace>& faces, double distance, QelList<QelFace>& out) {
    const int id = QelModeler::Instance()->GenTempAttributeId();
    bool formingLoops = false;
    if (zjx_solidshape_inloops(faces, formingLoops) != 0) {
        return -1;
    }
    // Faces holding loops of formings are offset through copies with the formings' outlines taken in. The copies
    // come from and go back to the fold body group: the unfold body group is made only at the end of the stage.
    QelList<QelFace> copies;
    if (formingLoops) {
        const std::int32_t one = 1;
        for (const QelFace& face : faces) {
            if (!face.IsTempAttributeExist(id)) {
                (void)face.SetTempAttribute(id, sizeof one, &one);
                (void)zf_uatset_orglp(face, face);
            }
        }
        if (zjx_copy_loops(foldBody, id, foldBody, copies) != 0) {
            return -1;
        }
        if (!copies.empty() && zf_uchange_outline_keep_orglp(copies) != 0) {
            return -1;
        }
    }
    if (zsq_ofs_OffsetFaceSet(formingLoops ? copies : faces, distance, out) != 0) {
        return -1;
    }
    for (const QelFace& copy : copies) {
        const QelBody body = copy.IsValid() ? copy.GetBody() : QelBody();
        if (body.IsValid()) {
            (void)foldBody.RemoveBody(body); // a copy left over is only clutter
            (void)body.DeleteBody(true);
        }
    }
    return 0;
}

int CNoxUnfoldData::CalcMinimumZ(int type, int tempId, double& z) {
    z = 0.0;
    QelBodyGroup group;
    if ((type != kSolidRoad && type != kSheetRoad) || owner == nullptr || !owner->GetBaseBodyGroup(group) ||
        !group.IsValid()) {
        return -1;
    }
    const QelModel model = QelModeler::Instance()->GetCurrentModel();
    const QelReturn<QelBodyGroup> duplicate = model.CreateBodyGroup();
    QelList<QelBody> copies;
    if (!duplicate.Ok() || !group.DuplicateBody(QelBody(), duplicate.Value(), copies).Ok()) {
        return -1;
    }
    QelBodyGroup copy = duplicate.Value();
    int deleted = 0;
    if (type == kSolidRoad && zs_paper_delatSetLoop(copy, tempId, true, deleted) != 0) {
        (void)model.DeleteBodyGroup(copy); // the copy is only a measuring aid
        return -1;
    }
    double height = 0.0;
    const int result = MinimumFaceHeight(copy, height);
    (void)model.DeleteBodyGroup(copy);
    if (result != 0) {
        return -1;
    }
    z = CNox_RoundOff().RoundOff(height, kMinimumZDigits);
    return 0;
}

int CNoxUnfoldData::TransferEntityNamesToSources(const QelList<QelFace>& faces) {
    const auto give = [](const QelEntity& source, const char* name) {
        if (source.GetEntityType() == qel::kEntityFace) {
            (void)zjx_atset_EntityNameLoop(QelFace(source), name);
        } else if (source.GetEntityType() == qel::kEntityEdge) {
            (void)zjx_atset_EntityNameEdge(QelEdge(source), name);
        }
    };
    char name[nox::kEntityNameBytes] = {};
    for (const QelFace& face : faces) {
        QelEntity source;
        if (face.IsCylinder() && zjx_atget_EntityNameLoop(face, name) && zf_uatget_orglp(face, source) == 1 &&
            source.IsValid()) {
            give(source, name);
        }
    }
    if (faces.empty()) {
        return 0;
    }
    QelList<QelEdge> edges;
    (void)faces.front().GetBody().GetEdgeListOfFaceSet(faces, -1, edges); // nothing to give when unreadable
    for (const QelEdge& edge : edges) {
        QelEntity source;
        if (zjx_atget_EntityNameEdge(edge, name) && zf_uatget_orglp(edge, source) == 1 && source.IsValid()) {
            give(source, name);
        }
    }
    return 0;
}

int CNoxUnfoldData::SetInnerRCheckLevelToOrgFaces(const QelList<QelFace>& faces) {
    CNox_MDCInnerRAttSet marks;
    const auto carry = [&](const QelEntity& linked, NoxModelChk_Level level) {
        if (linked.GetEntityType() != qel::kEntityFace || !QelFace(linked).IsValid()) {
            return;
        }
        (void)marks.SetLoop_AttCheckLevel(QelFace(linked), level); // a level that cannot be written is not carried
        if (innerRParam != nullptr) {
            innerRParam->SetAllBendSetFlg(1);
        }
    };
    for (const QelFace& face : faces) {
        QelEntity linked;
        NoxModelChk_Level level = 0;
        if (!face.IsCylinder() && CNox_MDCInnerRAttSet::CheckCyl_AttInnerR(face) == 1 &&
            zf_uatget_orglp(face, linked) == 1 && marks.GetAttData_CheckLevel_Cyl(face, level) == 1) {
            carry(linked, level);
        }
    }
    if (faces.empty()) {
        return 0;
    }
    QelList<QelEdge> edges;
    (void)faces.front().GetBody().GetEdgeListOfFaceSet(faces, -1, edges); // no edges, nothing to carry
    for (const QelEdge& edge : edges) {
        QelEntity linked;
        NoxModelChk_Level level = 0;
        if (marks.CheckEdge_AttInnerR(edge) == 1 && zf_uatget_orglp(edge, linked) == 1 &&
            marks.GetAttData_CheckLevel_Edge(edge, level) == 1) {
            carry(linked, level);
        }
    }
    return 0;
}
