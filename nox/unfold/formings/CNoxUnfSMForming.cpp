#include "nox/unfold/formings/CNoxUnfSMForming.h"

#include "nox/unfold/model/CNoxUnfoldModel.h"
#include "nox/unfold/model/ZfCurveTables.h"

CNoxUnfSMForming::CNoxUnfSMForming(CNoxUnfoldSheet* onSheet, std::int32_t group, std::int32_t serial)
    : sheet(onSheet), groupNumber(group), originalSerial(serial) {
    if (CNoxUnfoldModel* model = CNoxUnfoldModel::Instance()) {
        sequenceNumber = model->GetSMEntySqnum();
    }
}

void CNoxUnfSMForming::DeleteCvsqtab_skt() {
    zf_udel_cvseqtab(GetCvsqtab_skt());
}
