#include "nox/shape_analysis/routines/ZjxCompositeEdge.h"

#include "nox/common/geometry/ZjxCurveClassify.h"
#include "nox/shape_analysis/routines/internal/RoutineSupport.h"

#include <cstdint>

bool zjx_atchk_COMPED(const QelCurve& curve) {
    return curve.IsAttributeExist(nox::kAttrCompositeEdge);
}

int zjx_atset_COMPED(const QelCurve& source, QelCurve& out) {
    QelEdge edge;
    if (zjx_createWireBodyFromCurve(source, edge) != 0 || !edge.IsValid()) {
        return -1;
    }
    const QelReturn<QelCurve> curve = edge.GetCurveInCurrentFrame();
    if (!curve.Ok()) {
        return -1;
    }
    out = curve.Value();
    // A curve left without the mark reads as one without a composite edge.
    (void)nox::routines::WriteInt32(out, nox::kAttrCompositeEdge, edge.GetTag());
    return 0;
}

int zjx_atget_COMPED(const QelCurve& curve, QelEdge& edge) {
    std::int32_t tag = 0;
    if (nox::routines::ReadInt32(curve, nox::kAttrCompositeEdge, tag)) {
        edge = QelEdge(tag);
    }
    return 0;
}

bool zjx_atchk_COMPED_DEGENERATE(const QelCurve& curve) {
    return curve.IsAttributeExist(nox::kAttrCompositeDegenerate);
}

int zjx_atset_COMPED_DEGENERATE(const QelCurve& curve) {
    (void)nox::routines::WriteInt32(curve, nox::kAttrCompositeDegenerate, 1); // unmarked, it reads as not degenerate
    return 0;
}

int zjx_atset_made_from_edge(const QelList<QelCurve>& curves) {
    for (const QelCurve& curve : curves) {
        if (curve.IsAttributeExist(nox::kAttrMadeFromEdge)) {
            continue;
        }
        if (!nox::routines::WriteInt32(curve, nox::kAttrMadeFromEdge, curve.GetTag())) {
            return -1;
        }
    }
    return 0;
}

bool zjx_atchk_made_from_edge(const QelList<QelCurve>& curves) {
    for (const QelCurve& curve : curves) {
        if (curve.IsAttributeExist(nox::kAttrMadeFromEdge)) {
            return true;
        }
    }
    return false;
}
