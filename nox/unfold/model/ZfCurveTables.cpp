#include "nox/unfold/model/ZfCurveTables.h"

void zf_udel_cvseq(QelList<QelCurve>& sequence) {
    for (const QelCurve& curve : sequence) {
        if (curve.IsValid()) {
            (void)curve.Delete(); // a curve the modeller cannot delete is left to the model
        }
    }
    sequence.clear();
}

void zf_udel_cvseqtab(QelList<QelList<QelCurve>>& table) {
    for (QelList<QelCurve>& sequence : table) {
        zf_udel_cvseq(sequence);
    }
    table.clear();
}
