// The offset faces of the first stage for a base body that is a sheet: the sheet's faces moved half a thickness
// against their normals onto the mid-surface (or taken at the offset value of the surface kinds), linked with their
// sources and prepared for the bend recognition; then the bend faces, the nominal inner radius of the conditions on
// them, and the unfold body group.
#include "nox/common/geometry/ZjxFaceSets.h"
#include "nox/common/model/ZjxAttributeUtil.h"
#include "nox/common/param/CNox_UnfoldCondition.h"
#include "nox/common/runtime/CNoxMessage.h"
#include "nox/unfold/bendfaces/ZfBendFaceRecognition.h"
#include "nox/unfold/map/CNox_UnfoldMap.h"
#include "nox/unfold/model/CNoxUnfoldData.h"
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

namespace {

inline constexpr std::int32_t kProgressOffset = 2;
inline constexpr std::int32_t kProgressBends = 3;
inline constexpr int kSheetRoad = 2;
inline constexpr double kMillimetresPerMetre = 1000.0;

void Log(CNoxUnfoldModel* model, const char16_t* key, emNoxErrorLevel level, bool show) {
    if (model != nullptr) {
        CNoxMessage message(key, level, u"");
        (void)model->SetErrLog(message, show, NoxDlgStyleOk);
    }
}

// A message of the key alone, not forced onto the screen.
void LogKey(CNoxUnfoldModel* model, const char16_t* key) {
    if (model != nullptr) {
        CNoxMessage message(key);
        (void)model->SetErrLog(message, false, NoxDlgStyleOk);
    }
}

} // namespace

int CNoxUnfoldData::PrepareSheetOffsetFaces() {
    const QelFace base = GetBaseFace();
    if (owner == nullptr || !base.IsValid() || base.GetBody().GetBodyType() != qel::kBodySheet) {
        return -1;
    }
    (void)owner->ProgMgrSetPosByPoint(kProgressOffset);
    (void)zjx_RestTolerantOfLaminarEdges(foldBody); // edges that keep a loose tolerance are still unfolded
    double z = 0.0;
    if (CalcMinimumZ(kSheetRoad, 0, z) != 0) {
        return -1;
    }
    SetMinimumZ(z);
    if (MakeOffsetFacesOfSheet() != 0) {
        Log(owner, u"IDS_NoxERRLOG_020", NoxLevelError, true);
        return -1;
    }
    (void)owner->ProgMgrSetPosByPoint(kProgressBends);
    if (!IsSurfaceUnfold() && RecognizeBendFaces() != 0) {
        return -1;
    }
    double nominal = 0.0;
    if (innerRParam != nullptr && innerRParam->GetCheckCnt() == 1) {
        // The parameters were made from the conditions' record as stored: the radius is in millimetres.
        const double configured = innerRParam->GetInnerRValue();
        double out = configured;
        if (zjx_getNominalIR(materialName.c_str(), configured, out) != 0) {
            return -1;
        }
        nominal = out / kMillimetresPerMetre;
        if (ApplyNominalInnerRadius(nominal) != 0) {
            return -1;
        }
    }
    const QelReturn<QelBodyGroup> group = QelModeler::Instance()->GetCurrentModel().CreateBodyGroup();
    if (!group.Ok()) {
        return -1;
    }
    SetUnfoldBody(group.Value());
    return 0;
}

int CNoxUnfoldData::ApplyNominalInnerRadius(double radius) {
    if (innerRParam == nullptr || innerRParam->GetAllBendSetFlg() == 0 || radius <= FR_KERN_RESABS) {
        return 0;
    }
    QelList<QelFace> faces;
    if (!GetBendFaces(faces)) {
        return 0;
    }
    for (const QelFace& face : faces) {
        zf_battribute record{};
        if (!zf_bReadBendAttribute(face, record)) {
            continue;
        }
        // The lookup works in millimetres; angle, thickness and name stay those of the face's own record.
        record.thickness *= kMillimetresPerMetre;
        record.innerRadius = radius * kMillimetresPerMetre;
        record.vWidth *= kMillimetresPerMetre;
        char name[nox::kEntityNameBytes] = {};
        (void)zjx_atget_EntityNameLoop(face, name); // an unnamed face looks up the rows of no name
        if (zf_bSetBendDeduction(record.bendAngle, radius * kMillimetresPerMetre, name, record) != 0) {
            return -1;
        }
        record.thickness /= kMillimetresPerMetre;
        record.innerRadius /= kMillimetresPerMetre;
        record.deduction /= kMillimetresPerMetre;
        record.vWidth /= kMillimetresPerMetre;
        if (!zf_bWriteBendAttribute(face, record)) {
            return -1;
        }
    }
    return 0;
}

int CNoxUnfoldData::MakeOffsetFacesOfSheet() {
    const QelFace base = GetBaseFace();
    QelList<QelFace> faces;
    if (!base.IsValid() || !base.GetBody().GetAllFaces(faces).Ok()) {
        return -1;
    }
    int count = 0;
    if (zf_usimplify_faces(faces, count) != 0 || zf_u_deleteStickEdges(QelList<QelFace>(faces), count) != 0) {
        return -1;
    }
    if (unfoldMap != nullptr) {
        (void)zf_umap_markfaces(*unfoldMap, faces); // always true
    }
    const double t = GetThickness();
    double distance = -t / 2.0;
    if (faces.empty()) {
        return 0;
    }
    if (zjx_SetAttrKeepCoincidentLaminarEdge(faces) != 0) {
        return -1;
    }
    QelList<QelFace> offset;
    if (IsSheetMetalUnfold()) {
        if (zsq_ofs_OffsetFaceSet(faces, distance, offset) != 0) {
            return -1;
        }
        if (offset.empty()) {
            LogKey(owner, u"IDS_NoxERRLOG_021");
            return -1;
        }
    } else {
        distance = GetOffsetValue();
        if (std::fabs(distance) <= FR_KERN_RESABS) {
            QelBody copy;
            if (zf_uatset_orglp_own(faces) != 0 || !QelModeler::Instance()->CopyFaceSet(faces, copy).Ok() ||
                !copy.GetAllFaces(offset).Ok() || zf_uatset_orglp_back(offset) != 0) {
                return -1;
            }
        } else if (zsq_ofs_OffsetFaceSet(faces, distance, offset) != 0) {
            LogKey(owner, u"IDS_NoxERRLOG_021");
            return -1;
        }
        if (CutSheetBodyAtUserCutEdge(offset) != 0) {
            LogKey(owner, u"IDS_NoxERRLOG_021");
            return -1;
        }
    }
    if (zjx_CutSheetBodyByCoincidentLaminarEdge(offset) != 0 || DivideCylConeOffsetFace(offset) != 0) {
        return -1;
    }
    SetOffsetFaces(offset);
    // Sharp corners of a sheet are unfolded as they were modelled (IRZeroToBend is not part of this engine yet).
    if (zs_qsfof_mark_cylinder_joins(offsetFaces) != 0) {
        return -1;
    }
    if (SetInnerRCheckLevelToOrgFaces(offsetFaces) != 0 || TransferEntityNamesToSources(faces) != 0) {
        return -1;
    }
    if (zf_ucreate_unfold_directfrm(kSheetRoad, QelList<QelFace>(), *this) != 0) {
        return -1;
    }
    return zf_umove_direction_vertices_to_offset(*this, distance) == -1 ? -1 : 0;
}
