#include "nox/unfold/sheetbuild/ZfSheetOverlap.h"

#include "nox/common/runtime/CNoxScopeGuards.h"
#include "nox/unfold/model/CNoxUnfoldSheet.h"
#include "platform/qel/QelBox.h"
#include "platform/qel/QelCurve.h"
#include "platform/qel/QelEdge.h"
#include "platform/qel/QelIntersect.h"

#include <algorithm>

namespace {

// Trimmed copies of the loop's edge curves, which the caller deletes; false when an edge cannot be read.
bool TrimmedCurves(const QelLoop& loop, QelList<QelCurve>& curves) {
    QelList<QelEdge> edges;
    if (!loop.GetAllEdges(edges).Ok()) {
        return false;
    }
    for (const QelEdge& edge : edges) {
        const QelReturn<QelCurve> curve = edge.GetTrimmedCurve();
        if (!curve.Ok()) {
            return false;
        }
        curves.push_back(curve.Value());
    }
    return true;
}

} // namespace

int zf_ulp_intersect_chk(const QelLoop& a, const QelLoop& b, bool& meet) {
    meet = false;
    QelBox boxA;
    QelBox boxB;
    if (!a.GetBox(boxA).Ok() || !b.GetBox(boxB).Ok()) {
        return -1;
    }
    if (!boxA.IntersectBoxBox(boxB)) {
        return 0;
    }
    QelList<QelCurve> curvesA;
    QelList<QelCurve> curvesB;
    const bool read = TrimmedCurves(a, curvesA) && TrimmedCurves(b, curvesB);
    const CNoxSetCurveSeq deleteA(curvesA);
    const CNoxSetCurveSeq deleteB(curvesB);
    if (!read) {
        return -1;
    }
    for (const QelCurve& cb : curvesB) {
        for (const QelCurve& ca : curvesA) {
            QelList<QelPosition> points;
            const QelReturn<int> kind = QelIntersect::CurveCurveIntersection(cb, ca, points);
            if (!kind.Ok()) {
                return -1;
            }
            if (kind.Value() != qel::kIntersectNone) {
                meet = true;
                return 0;
            }
        }
    }
    return 0;
}

int zsf_uchk_sheetsoverlap(const std::vector<CNoxUnfoldSheet*>& sheets, bool& overlap) {
    overlap = false;
    if (sheets.size() < 2) {
        return 0;
    }
    QelList<QelLoop> outers;
    for (const CNoxUnfoldSheet* sheet : sheets) {
        if (sheet == nullptr || !sheet->GetSheetBody().IsValid()) {
            continue;
        }
        QelList<QelLoop> loops;
        if (!sheet->GetSheetBody().GetAllLoops(loops, qel::kAllLoops).Ok()) {
            return -1;
        }
        const auto outer =
            std::find_if(loops.begin(), loops.end(), [](const QelLoop& l) { return l.IsValid() && !l.IsInner(); });
        if (outer == loops.end()) {
            return -1;
        }
        outers.push_back(*outer);
    }
    for (std::size_t i = 0; i < outers.size(); ++i) {
        for (std::size_t j = i + 1; j < outers.size(); ++j) {
            if (zf_ulp_intersect_chk(outers[i], outers[j], overlap) != 0) {
                return -1;
            }
            if (overlap) {
                return 0;
            }
        }
    }
    return 0;
}
