// The formings of the sheet-metal model as the outline routines reach them: a forming by the identifier its
// edge marks carry, its boundary-fill outline placed in the model, and the engine messages those routines log at
// one place in the model. Inside the library only.
#pragma once

#include "nox/common/geometry/ZjxJogConnect.h"
#include "nox/common/model/CNoxSMForming.h"
#include "nox/common/model/CNoxSMModel.h"
#include "nox/common/runtime/CNoxMessage.h"
#include "platform/qel/QelModeler.h"
#include "platform/qel/QelTransf.h"
#include "platform/qel/QelVector.h"
#include "platform/text/WStr.h"

#include <cstdint>
#include <vector>

namespace nox::internal {

// The first forming of the model with that form group number and sequence number, or null.
inline CNoxSMForming* FindForming(const CNoxSMModel* model, std::int32_t groupNumber, std::int32_t seqnum) {
    if (model == nullptr) {
        return nullptr;
    }
    std::vector<CNoxSMForming*> formings;
    model->GetForming(formings);
    for (CNoxSMForming* f : formings) {
        if (f->GetFormGroupNumber() == groupNumber && f->GetSeqnum() == seqnum) {
            return f;
        }
    }
    return nullptr;
}

inline bool HasFormings(const CNoxSMModel* model) {
    std::vector<CNoxSMForming*> formings;
    if (model != nullptr) {
        model->GetForming(formings);
    }
    return !formings.empty();
}

// The press kind: the low byte of the description's press flag.
inline int PressKind(const CNoxSMFormInfo* description) {
    return description->GetPressFlag() & 0xff;
}

// A copy (new curves) of the description's boundary-fill table, placed by its base position and directions.
// False when the table cannot be copied (the curves copied so far are in the table).
[[nodiscard]] inline bool PlacedBoundFill(CNoxSMFormInfo* description, QelList<QelList<QelCurve>>& table) {
    if (!QelModeler::Instance()->CopyCurveSeqTable(description->GetCvseqTab_BoundFill(), table).Ok()) {
        return false;
    }
    QelPosition base;
    QelUnitVector x, y;
    description->GetBasePosition(base, x, y);
    QelTransf toModel, fromModel;
    if (QelTransf::GetCoordSysTransform(base, x, y, toModel, fromModel).Ok()) {
        zjx_transform_cvseqtab(table, toModel);
    }
    return true;
}

// Logs the message through the model (the current one when none is given), annotated at the position (model
// coordinates), without a dialog.
inline void LogAt(CNoxSMModel* model, const char16_t* key, emNoxErrorLevel level, const QelPosition& at,
                  const zrl::WStr& insertWord = {}) {
    CNoxSMModel* target = model != nullptr ? model : CNoxSMModel::Instance();
    if (target == nullptr) {
        return;
    }
    CNoxAnnotateEntity message(key, level, at, false);
    if (!insertWord.empty()) {
        message.SetInsertWord(insertWord);
    }
    target->SetErrLog(message, false, NoxDlgStyleOk);
}

} // namespace nox::internal
