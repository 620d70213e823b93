// Curve and outline matching: single curves, edge lists, a curve against a sequence, an edge against a table, and
// the test of an edge against a forming's front outline with the marks it leaves for the outline conversion.
#include "nox/common/geometry/ZjxCurveMatch.h"

#include "nox/common/geometry/ZjxGeometryTolerances.h"
#include "nox/common/geometry/internal/NoxTempGeometry.h"
#include "nox/common/model/CNoxSMFormInfo.h"
#include "nox/common/model/CNoxSMForming.h"
#include "nox/common/model/NoxPreProcessRoutines.h"
#include "nox/common/model/ZjxFormFrameInfo.h"
#include "nox/common/model/ZjxFormOutlineAttr.h"
#include "nox/common/runtime/CNoxDebugWriteModel.h"
#include "nox/common/runtime/CNoxScopeGuards.h"
#include "platform/qel/QelBody.h"
#include "platform/qel/QelBodyGroup.h"
#include "platform/qel/QelLoop.h"
#include "platform/qel/QelModel.h"
#include "platform/qel/QelModeler.h"
#include "platform/qel/QelResolution.h"

#include <cmath>

namespace {

using nox::internal::TempGeometry;
using nox::internal::WithWidenedTolerance;

constexpr int kDivisions = 10;

// Kinds of the loop on one side of an edge.
constexpr int kNoLoop = 0;
constexpr int kExternalLoop = 1;
constexpr int kInternalLoop = 2;

int loopKind(const QelLoop& loop) {
    if (!loop.IsValid()) {
        return kNoLoop;
    }
    return loop.IsExternal() ? kExternalLoop : kInternalLoop;
}

// Current-frame copies of the curves into `copies`, held by `temp`; false when one cannot be made. With
// `validOnly`, curves that are not valid are left out instead.
bool copyInCurrentFrame(const QelList<QelCurve>& curves, bool validOnly, TempGeometry& temp,
                        QelList<QelCurve>& copies) {
    for (const QelCurve& curve : curves) {
        if (validOnly && !curve.IsValid()) {
            continue;
        }
        QelCurve copy;
        if (!temp.Take(curve.GetCurveInCurrentFrame(), copy)) {
            return false;
        }
        copies.push_back(copy);
    }
    return true;
}

// 1 when the position lies on the curve within the resolution of the widened tolerance, 0 when not, -1 when the
// distance cannot be had.
int liesOnCurve(const QelPosition& position, const QelCurve& curve) {
    return WithWidenedTolerance(kCurveMatchWidening, [&] {
        const QelReturn<double> distance = curve.GetClosestPoint(position);
        if (!distance.Ok()) {
            return -1;
        }
        return std::abs(distance.Value()) <= FR_KERN_RESABS ? 1 : 0;
    });
}

// Marks with "K7EXED" every other edge of the edge's body group that does not carry it yet and matches the
// table.
int markMatchingGroupEdges(const QelEdge& edge, const QelList<QelList<QelCurve>>& table, const frame_id_inf& id) {
    const QelBody body = edge.GetBody();
    if (!body.IsValid()) {
        return -1;
    }
    const QelBodyGroup group = body.GetBodyGroup();
    if (!group.IsValid()) {
        return -1;
    }
    QelList<QelEdge> edges;
    if (!group.GetAllEdges(edges).Ok()) {
        return -1;
    }
    for (const QelEdge& other : edges) {
        if (other == edge || zjx_atIsName_NoxCOMPLEMETEXTLPEDGE(other)) {
            continue;
        }
        bool matched = false;
        if (zjx_chk_edge2cvstab_match(other, table, matched) != 0) {
            return -1;
        }
        if (matched) {
            nox::WriteFrameIdAttribute(other, nox::kAttrExtendedLoopEdge, id);
        }
    }
    return 0;
}

// The marks of a matching edge that has at most one loop, by the description's press flag.
int markOpenEdge(const QelEdge& edge, const QelLoop& first, const QelLoop& second,
                 const QelList<QelList<QelCurve>>& table, CNoxSMFormInfo& info, const frame_id_inf& id) {
    const emPressFlag press = info.GetPressFlag();
    if (press == 3 || press == 4) {
        zjx_atSet_NoxCOMPLEMETEEDGE(edge, id);
    } else if ((press == 5 || press == 6) && !zjx_atIsName_NoxCOMPLEMETEXTLPEDGE(edge)) {
        nox::WriteFrameIdAttribute(edge, nox::kAttrExtendedLoopEdge, id);
        if (markMatchingGroupEdges(edge, table, id) != 0) {
            return -1;
        }
    }
    if (press >= 3 && press <= 6 && !info.GetOnFace().IsValid()) {
        info.SetOnFace((loopKind(first) == kExternalLoop ? first : second).GetFace());
    }
    return 0;
}

} // namespace

int zs_pvenna_cvMatch(const QelCurve& first, const QelCurve& second, bool& match) {
    match = false;
    if (first.IsInfinite() || second.IsInfinite()) {
        return -1;
    }
    QelPosition s1, e1, s2, e2;
    if (!first.GetEndPositions(s1, e1).Ok() || !second.GetEndPositions(s2, e2).Ok()) {
        return -1;
    }
    const bool sameWay = s1.distance(s2) < kCurveMatchEndTolerance && e1.distance(e2) < kCurveMatchEndTolerance;
    const bool otherWay = s1.distance(e2) < kCurveMatchEndTolerance && e1.distance(s2) < kCurveMatchEndTolerance;
    if (!sameWay && !otherWay) {
        return 0;
    }
    QelList<QelPosition> points;
    if (!first.GetPositionsByDivnum(kDivisions, points).Ok()) {
        return -1;
    }
    for (const QelPosition& point : points) {
        const QelReturn<double> distance = second.GetClosestPoint(point);
        if (!distance.Ok()) {
            return -1;
        }
        if (distance.Value() > FR_KERN_RESABS + kCurveMatchDeviationAllowance) {
            return 0;
        }
    }
    match = true;
    return 0;
}

int zs_pvenna_cvMatch2(const QelCurve& first, const QelCurve& second, bool& match) {
    match = false;
    TempGeometry temp;
    QelCurve c1, c2;
    if (!temp.Take(first.GetCurveInCurrentFrame(), c1) || !temp.Take(second.GetCurveInCurrentFrame(), c2)) {
        return -1;
    }
    QelReturn<bool> coincident = c1.IsCoincident(c2);
    if (!coincident.Ok()) {
        return -1;
    }
    if (!coincident.Value()) {
        QelCurve reversed;
        if (!temp.Take(c2.Reverse(), reversed)) {
            return -1;
        }
        coincident = c1.IsCoincident(reversed);
        if (!coincident.Ok()) {
            return -1;
        }
    }
    if (coincident.Value()) {
        match = true;
        return 0;
    }
    // An infinite curve is refused there; it only leaves the answer false.
    (void)zs_pvenna_cvMatch(c1, c2, match); // its own answer is not examined
    return 0;
}

int zs_pvenna_lpMatch(const QelList<QelEdge>& first, const QelList<QelEdge>& second, bool& match) {
    match = true;
    for (const QelEdge& edge : first) {
        TempGeometry temp;
        QelBox box;
        QelCurve curve;
        if (!edge.GetBox(box).Ok() || !temp.Take(edge.GetCurveInCurrentFrame(), curve)) {
            return -1;
        }
        bool found = false;
        for (const QelEdge& candidate : second) {
            QelBox candidateBox;
            if (!candidate.GetBox(candidateBox).Ok()) {
                return -1;
            }
            if (!box.IntersectBoxBox(candidateBox)) {
                continue;
            }
            TempGeometry candidateTemp;
            QelCurve candidateCurve;
            if (!candidateTemp.Take(candidate.GetCurveInCurrentFrame(), candidateCurve) ||
                zs_pvenna_cvMatch(curve, candidateCurve, found) != 0) {
                return -1;
            }
            if (found) {
                break;
            }
        }
        if (!found) {
            match = false;
            return 0;
        }
    }
    return 0;
}

int zjx_chk_cv2cvseq_match(const QelCurve& curve, const QelList<QelCurve>& sequence, bool& match) {
    match = false;
    QelBox box;
    QelList<QelPosition> points;
    if (!curve.GetBoundBox(box).Ok() || !curve.GetPositionsByDivnum(kDivisions, points).Ok()) {
        return -1;
    }
    if (points.empty()) {
        return 0;
    }
    // The box test does not depend on the point: the candidates are found once.
    QelList<QelCurve> candidates;
    for (const QelCurve& c : sequence) {
        QelBox candidateBox;
        if (!c.GetBoundBox(candidateBox).Ok()) {
            return -1;
        }
        if (WithWidenedTolerance(kCurveMatchWidening, [&] { return box.IntersectBoxBox(candidateBox); })) {
            candidates.push_back(c);
        }
    }
    for (const QelPosition& point : points) {
        bool accepted = false;
        for (const QelCurve& c : candidates) {
            const int on = liesOnCurve(point, c);
            if (on < 0) {
                return -1;
            }
            if (on == 1) {
                accepted = true;
                break;
            }
        }
        if (!accepted) {
            return 0;
        }
    }
    match = true;
    return 0;
}

int zjx_chk_edge2cvstab_match(const QelEdge& edge, const QelList<QelList<QelCurve>>& table, bool& match) {
    match = false;
    TempGeometry temp;
    QelCurve edgeCurve;
    QelBox box;
    if (!temp.Take(edge.GetCurveInCurrentFrame(), edgeCurve) || !edge.GetBox(box).Ok()) {
        return -1;
    }
    for (const QelList<QelCurve>& sequence : table) {
        for (const QelCurve& curve : sequence) {
            TempGeometry copyTemp;
            QelCurve copy;
            QelBox copyBox;
            if (!copyTemp.Take(curve.GetCurveInCurrentFrame(), copy) || !copy.GetBoundBox(copyBox).Ok()) {
                return -1;
            }
            if (!box.IntersectBoxBox(copyBox)) {
                continue;
            }
            if (zs_pvenna_cvMatch2(edgeCurve, copy, match) != 0) {
                return -1;
            }
            if (match) {
                return 0;
            }
        }
        TempGeometry sequenceTemp;
        QelList<QelCurve> copies;
        if (!copyInCurrentFrame(sequence, false, sequenceTemp, copies) ||
            zjx_chk_cv2cvseq_match(edgeCurve, copies, match) != 0) {
            return -1;
        }
        if (match) {
            return 0;
        }
    }
    return 0;
}

int zjx_chk_cvseqtab_match2(QelList<QelList<QelCurve>>& table, QelEdge& edge, CNoxSMFormInfo* info, bool* match) {
    // The marks name the forming that owns the description: a description without one cannot be matched.
    if (match == nullptr || info == nullptr || info->GetSMForming() == nullptr) {
        return -1;
    }
    *match = false;
    if (edge.IsAttributeExist(nox::kAttrDeleteLoopEdge) || zjx_atIsName_NoxSOLIDSHAPE(edge)) {
        return 0;
    }
    const CNoxMcMode mode(true);
    QelPosition base;
    QelUnitVector x, y;
    info->GetBasePosition(base, x, y);
    const QelReturn<QelFrame> made = QelModeler::Instance()->GetCurrentModel().CreateFrame(base, x, y);
    if (!made.Ok() || !made.Value().IsValid()) {
        return -1;
    }
    const QelFrame frame = made.Value();
    const CNoxSetCurrentFrameAndDelete current(frame);

    // The working table: current-frame copies of the valid curves, sequences left empty dropped.
    TempGeometry copies;
    QelList<QelList<QelCurve>> working;
    for (const QelList<QelCurve>& sequence : table) {
        QelList<QelCurve> sequenceCopies;
        if (!copyInCurrentFrame(sequence, true, copies, sequenceCopies)) {
            return -1;
        }
        if (!sequenceCopies.empty()) {
            working.push_back(sequenceCopies);
        }
    }
    bool matched = false;
    if (zjx_chk_edge2cvstab_match(edge, working, matched) != 0) {
        return -1;
    }
    if (!matched) {
        return 0;
    }
    *match = true;

    CNoxSMForming* forming = info->GetSMForming();
    const frame_id_inf id{forming->GetFormGroupNumber(), forming->GetSeqnum()};
    QelLoop first, second;
    if (!edge.GetAllLoops(first, second).Ok()) {
        return -1;
    }
    const int k1 = loopKind(first);
    const int k2 = loopKind(second);
    if (k1 == kInternalLoop || k2 == kInternalLoop) {
        // The inner loop is deleted before the forming's outline is rebuilt.
        nox::WriteFrameIdAttribute(edge, nox::kAttrDeleteLoopEdge, id);
        forming->SetInnerLoop(k1 == kInternalLoop ? first : second);
    } else if (k1 != kNoLoop && k2 != kNoLoop) {
        zjx_atSet_NoxSOLIDSHAPE(edge, id);
        if (!info->GetOnFace().IsValid()) {
            QelLoop chosen;
            if (zjx_frmloopidinf_search(frame, second, first, chosen) != 0) {
                return -1;
            }
            info->SetOnFace(chosen.GetFace());
            info->SetSolidShapeFlg(true);
        }
    } else if (markOpenEdge(edge, first, second, working, *info, id) != 0) {
        return -1;
    }
    CNoxDebugWriteModel dump;
    dump.WriteModel(u"matching.out_Nox");
    return 0;
}
