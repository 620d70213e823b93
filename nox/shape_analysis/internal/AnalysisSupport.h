// Small helpers the passes and the base body share: the running analysis, fresh temporary ids and the removal
// of work groups from the current model.
#pragma once

#include "nox/shape_analysis/run/CNoxAnalyzeShapeModel.h"
#include "platform/qel/QelBodyGroup.h"
#include "platform/qel/QelModel.h"
#include "platform/qel/QelModeler.h"

namespace nox::analysis {

// The shape analysis that runs now; null outside a run.
inline CNoxAnalyzeShapeModel* RunningModel() {
    return CNoxAnalyzeShapeModel::Instance();
}

// A fresh temporary attribute id; 0 when no modeller runs.
inline int DrawTempAttributeId() {
    QelModeler* modeler = QelModeler::Instance();
    return modeler != nullptr ? modeler->GenTempAttributeId() : 0;
}

// Removes a valid group from the current model. A group the modeller refuses to delete stays; nothing more can
// be done about it by the caller.
inline void DeleteGroup(const QelBodyGroup& group) {
    QelModeler* modeler = QelModeler::Instance();
    if (group.IsValid() && modeler != nullptr) {
        (void)modeler->GetCurrentModel().DeleteBodyGroup(group);
    }
}

} // namespace nox::analysis
