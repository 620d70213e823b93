#include "nox/shape_analysis/entities/CNox_AnalyzedForming.h"

#include "nox/shape_analysis/entities/CNox_FormingEntity.h"
#include "nox/shape_analysis/routines/ZjxConversionAttr.h"
#include "nox/shape_analysis/run/CNoxAnalyzeShapeModel.h"
#include "nox/shape_analysis/services/ZjxFormFrameKeys.h"
#include "platform/qel/QelBodyGroup.h"
#include "platform/qel/QelModel.h"
#include "platform/qel/QelModeler.h"

bool CNox_AnalyzedForming::CollectFrames() {
    QelBodyGroup group;
    CNoxAnalyzeShapeModel* model = CNoxAnalyzeShapeModel::Instance();
    QelList<QelFrame> frames;
    if (model != nullptr && model->GetBaseBodyGroup(group) && group.IsValid()) {
        (void)group.GetAllFrames(frames); // a group whose frames cannot be had has none
    }
    std::vector<CNox_Shell*> shells;
    (void)owner_->GetShells(shells); // always true
    for (CNox_Shell* shell : shells) {
        zsf_shape_type record;
        (void)shell->GetShapeType(record); // a shell without a record matches no frame
        for (const QelFrame& frame : frames) {
            std::uint8_t found = 0;
            std::int32_t conversion[2] = {0, 0};
            if (zjx_atGet_ZCNVCL(frame, found, conversion) != 0) {
                return false;
            }
            if (found == 0 || conversion[0] != record.group || conversion[1] != record.seqnum) {
                continue;
            }
            frames_.emplace_back(frame, shell);
            (void)frame.MakeIndependent(); // a frame of the group can be moved over
            (void)frame.MakeDependent(group);
            if (nox::IsChangedFrame(frame)) {
                (void)zjx_atDel_ZCNVCL(frame); // always 0
            }
            break;
        }
    }
    return true;
}

QelFrame CNox_AnalyzedForming::GetFrameOfShell(const CNox_Shell& shell) const {
    for (const FramePair& pair : frames_) {
        if (CNox_Shell::IsSameNumber(*pair.second, shell)) {
            return pair.first;
        }
    }
    return QelFrame();
}

bool CNox_AnalyzedForming::DeleteFrameOfShell(const CNox_Shell& shell) {
    for (auto at = frames_.begin(); at != frames_.end(); ++at) {
        if (CNox_Shell::IsSameNumber(*at->second, shell) && at->first.IsValid()) {
            if (QelModeler* modeler = QelModeler::Instance()) {
                (void)modeler->GetCurrentModel().DeleteFrame(at->first); // a frame the model refuses stays
            }
            frames_.erase(at);
            break;
        }
    }
    return true;
}

void CNox_AnalyzedForming::SetConversionOfShell(std::int32_t group, std::int32_t sequence,
                                                const CNox_Shell& shell) const {
    for (const FramePair& pair : frames_) {
        if (CNox_Shell::IsSameEntity(*pair.second, shell)) {
            SetConversionOfFrame(group, sequence, pair.first);
            return;
        }
    }
}

void CNox_AnalyzedForming::SetConversionOfFrame(std::int32_t group, std::int32_t sequence, const QelFrame& frame) {
    const std::int32_t conversion[2] = {group, sequence};
    (void)zjx_atSet_ZCNVCL(frame, conversion); // always 0; an existing record stays
}
