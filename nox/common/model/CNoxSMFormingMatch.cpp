// The forming's question to the outline matching.
#include "nox/common/model/CNoxSMForming.h"

#include "nox/common/model/NoxPreProcessRoutines.h"

bool CNoxSMForming::CompareEdgeToFrontCvseqOfSketch(const QelEdge& edge) {
    if (formType != 8 || !formInfo) {
        return false;
    }
    QelEdge tested = edge;
    bool match = false;
    if (zjx_chk_cvseqtab_match2(formInfo->GetCvsqtab_f(), tested, formInfo.get(), &match) != 0) {
        return false;
    }
    return match;
}
