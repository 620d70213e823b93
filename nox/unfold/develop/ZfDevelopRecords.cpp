// The records of a face's development.
#include "nox/unfold/develop/ZfDevelopRecords.h"

void zf_udel_curve_lists(QelList<QelList<QelCurve>>& lists) {
    for (const QelList<QelCurve>& list : lists) {
        for (const QelCurve& curve : list) {
            if (curve.IsValid()) {
                (void)curve.Delete(); // a curve of an edge is not ours to delete
            }
        }
    }
    lists.clear();
}
