#include "nox/shape_analysis/passes/CNox_ConvertForming.h"

#include "nox/common/runtime/CNoxMessage.h"
#include "nox/shape_analysis/internal/AnalysisSupport.h"
#include "nox/shape_analysis/passes/CNox_ShapeProbe.h"
#include "nox/shape_analysis/run/CNoxAnalyzeShapeModel.h"
#include "nox/shape_analysis/run/CNox_BaseBody.h"
#include "nox/shape_analysis/services/CNox_DuplicateBody.h"
#include "platform/qel/QelModel.h"
#include "platform/qel/QelModeler.h"

namespace {

// The entity kinds whose faces the conversion works on: the front (side B) and back (side A) entities.
constexpr int kFrontEntityKind = 0;
constexpr int kBackEntityKind = 3;

using nox::analysis::DrawTempAttributeId;

// Removes the group from the model and forgets it.
void DropGroup(QelBodyGroup& group) {
    nox::analysis::DeleteGroup(group);
    group = QelBodyGroup();
}

CNoxMessage ConversionFailure() {
    return CNoxMessage(u"IDS_NoxERRLOG_150", NoxLevelFatal, zrl::WStr());
}

} // namespace

CNox_ConvertForming::CNox_ConvertForming(CNox_ShapeProbe* driver)
    : probe(driver), body(driver->GetBaseBody()), faceMarkId(DrawTempAttributeId()) {}

bool CNox_ConvertForming::ConvertFormingbyAuto() {
    // The formings recognised by the passes are not converted yet.
    return true;
}

bool CNox_ConvertForming::ConvertFormingbyManual() {
    // The formings picked by hand are not converted yet.
    return true;
}

bool CNox_ConvertForming::ConvertFormingForTube() {
    // The tube road converts no forming yet.
    return true;
}

void CNox_ConvertForming::DeleteReplacedGroups() {
    for (const QelBodyGroup& group : replacedGroups) {
        nox::analysis::DeleteGroup(group);
    }
}

void CNox_ConvertForming::DeleteWorkGroups() {
    DropGroup(frontGroup);
    DropGroup(backGroup);
    DropGroup(workGroup);
}

bool CNox_ConvertForming::ConvertFormings() {
    CNoxAnalyzeShapeModel* model = CNoxAnalyzeShapeModel::Instance();
    if (model != nullptr) {
        model->ProgMgrSetMainStatus(u"IDS_SHPANA_PROG_009");
        model->ProgMgrSetSubStatus(u"IDS_SHPANA_PROG_002");
    }
    frontGroup = body->GetBodyGroupOfKind(kFrontEntityKind);
    backGroup = body->GetBodyGroupOfKind(kBackEntityKind);
    if (!CNox_DuplicateBody().CreateEmptyDBBody(workGroup)) {
        workGroup = QelBodyGroup();
    }
    // The work groups leave the model on every way out, also when a side is missing or a step throws: the user's
    // model keeps no copy of the run's.
    struct GroupsGone {
        CNox_ConvertForming& converter;
        ~GroupsGone() { converter.DeleteWorkGroups(); }
    } groupsGone{*this};
    if (!frontGroup.IsValid() || !backGroup.IsValid()) {
        return true;
    }
    try {
        QelList<QelBody> copies;
        if (!workGroup.IsValid() || !frontGroup.DuplicateBody(QelBody(), workGroup, copies).Ok() ||
            !backGroup.DuplicateBody(QelBody(), workGroup, copies).Ok()) {
            throw ConversionFailure();
        }
        if (!ConvertFormingbyAuto() || !ConvertFormingbyManual() || !body->MergeFormingsByName()) {
            throw ConversionFailure();
        }
    } catch (CNoxMessage& thrown) {
        DeleteReplacedGroups();
        if (model != nullptr) {
            CNoxMessage shown(thrown);
            (void)model->SetErrLog(shown, true, NoxDlgStyleOk); // a plain notice: the answer means nothing
        }
        throw ConversionFailure();
    }
    DeleteWorkGroups();
    DeleteReplacedGroups();
    return true;
}
