#include "nox/shape_analysis/routines/ZjxUnrecognizedBodies.h"

#include "nox/common/model/CNoxSMModel.h"
#include "nox/common/runtime/CNoxMessage.h"
#include "nox/shape_analysis/routines/ZjxShapeTypeAttr.h"
#include "nox/shape_analysis/routines/internal/RoutineSupport.h"
#include "nox/shape_analysis/run/CNoxAnalyzeShapeModel.h"
#include "platform/qel/QelModel.h"
#include "platform/qel/QelModeler.h"

namespace {

bool IsUnrecognized(const QelBody& body) {
    const int bodyType = body.GetBodyType();
    zsf_shape_type record;
    const bool typed = zjx_GetBodyShapeType(body, record);
    const int type = typed ? record.kind : 0;
    if (bodyType == qel::kBodySheet) {
        return type == 1 || type == 2 || type == 3;
    }
    if (bodyType == qel::kBodyWire) {
        return type != 4 && type != 6;
    }
    return true;
}

} // namespace

int zjx_GetUnrecognizedBodyGroup(QelBodyGroup& group) {
    const zrl::WStr name = u"UNRECGBDY";
    CNoxAnalyzeShapeModel* model = CNoxAnalyzeShapeModel::Instance();
    QelBodyGroup found;
    if (model != nullptr && model->FindBodyGroup(name, found)) {
        group = found;
        return 0;
    }
    QelModeler* modeler = QelModeler::Instance();
    if (modeler == nullptr) {
        return 0;
    }
    const QelReturn<QelBodyGroup> made = modeler->GetCurrentModel().CreateBodyGroup();
    if (made.Ok()) {
        CNoxSMModel::SetBodyGroupName(made.Value(), name);
        group = made.Value();
    }
    return 0;
}

int zjx_CheckUnrecognizedBodies(const QelBodyGroup& source, const QelList<QelBody>& bodies) {
    CNoxAnalyzeShapeModel* model = CNoxAnalyzeShapeModel::Instance();
    for (const QelBody& body : bodies) {
        if (!IsUnrecognized(body)) {
            continue;
        }
        QelBodyGroup target;
        (void)zjx_GetUnrecognizedBodyGroup(target); // always 0
        const zrl::WStr key = body.GetBodyType() == qel::kBodyWire ? u"IDS_NoxERRLOG_208" : u"IDS_NoxERRLOG_141";
        if (model != nullptr) {
            CNoxAnnotateEntity message(key, NoxLevelWarning, body.GetEntity(), false);
            (void)model->SetErrLog(message, false, NoxDlgStyleOk); // a log entry, no dialog to answer
        }
        // A body the modeller will not move stays where it was; its warning is logged all the same.
        (void)source.RemoveBody(body);
        (void)target.AddBody(body);
    }
    return 0;
}

bool zjx_atset_NoxAnalyzeFormFaceColor(const QelBodyGroup& group, std::int32_t colour) {
    if (!group.IsValid()) {
        return false;
    }
    (void)nox::routines::WriteInt32(group, nox::kAttrFormFaceColor,
                                    colour); // unset, the group has no colour of its own
    return true;
}

bool zjx_atget_NoxAnalyzeFormFaceColor(const QelBodyGroup& group, std::int32_t& colour) {
    return group.IsValid() && nox::routines::ReadInt32(group, nox::kAttrFormFaceColor, colour);
}
