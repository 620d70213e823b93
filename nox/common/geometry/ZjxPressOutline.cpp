// Choosing and fitting the press-outline sequence that joins a run's end vertices, and the re-binding of
// formings to the face under their base frame.
#include "nox/common/geometry/ZjxPressOutline.h"

#include "nox/common/geometry/ZjxCurveClassify.h"
#include "nox/common/geometry/ZjxGeometryTolerances.h"
#include "nox/common/geometry/ZjxJogConnect.h"
#include "nox/common/geometry/internal/NoxTempGeometry.h"
#include "nox/common/model/CNoxSMFormInfo.h"
#include "nox/common/model/CNoxSMModel.h"
#include "nox/common/model/ZjxFormFrameInfo.h"
#include "nox/common/model/internal/NoxFormingAccess.h"
#include "platform/qel/QelModeler.h"
#include "platform/qel/QelResolution.h"

#include <algorithm>
#include <cmath>
#include <optional>

using nox::internal::TempGeometry;
using nox::internal::WithWidenedTolerance;

namespace {

QelModeler* modeler() {
    return QelModeler::Instance();
}

// One sequence against the run's ends A and B.
enum class Verdict { Match, NoMatch, ClosedThroughBoth, NotAChain };

// A chain of two or more curves: its free start, its last point, and how many walking positions (junctions and
// the last point) equal A or B.
Verdict judgeChain(const QelList<QelCurve>& seq, const QelPosition& a, const QelPosition& b, bool allowClosedVerdict) {
    QelPosition freeStart, walking;
    if (!nox::internal::FreeEnd(seq[0], seq[1], freeStart, walking)) {
        return Verdict::NotAChain;
    }
    int atEnds = 0;
    for (std::size_t k = 1; k < seq.size(); ++k) {
        atEnds += walking == a || walking == b ? 1 : 0;
        QelPosition s, e;
        if (!seq[k].GetEndPositions(s, e).Ok()) {
            return Verdict::NotAChain;
        }
        if (walking == s) {
            walking = e;
        } else if (walking == e) {
            walking = s;
        } else {
            return Verdict::NotAChain;
        }
    }
    atEnds += walking == a || walking == b ? 1 : 0;
    if (allowClosedVerdict && freeStart == walking && atEnds == 2) {
        return Verdict::ClosedThroughBoth;
    }
    return (freeStart == a && walking == b) || (freeStart == b && walking == a) ? Verdict::Match : Verdict::NoMatch;
}

Verdict judge(const QelList<QelCurve>& seq, const QelPosition& a, const QelPosition& b, bool allowClosedVerdict) {
    if (seq.empty()) {
        return Verdict::NoMatch;
    }
    if (seq.size() == 1) {
        QelPosition s, e;
        if (!seq[0].GetEndPositions(s, e).Ok()) {
            return Verdict::NoMatch;
        }
        return (s == a && e == b) || (s == b && e == a) ? Verdict::Match : Verdict::NoMatch;
    }
    return judgeChain(seq, a, b, allowClosedVerdict);
}

void appendCopies(const QelList<QelCurve>& from, QelList<QelCurve>& to) {
    for (const QelCurve& c : from) {
        const QelReturn<QelCurve> copy = c.Copy();
        if (copy.Ok()) {
            to.push_back(copy.Value());
        }
    }
}

// Copies in the current frame of the curves [first, last) of the sequence; false when one cannot be had.
bool copiesInFrame(const QelList<QelCurve>& seq, std::size_t first, std::size_t last, QelList<QelCurve>& to) {
    for (std::size_t i = first; i < last; ++i) {
        const QelReturn<QelCurve> copy = seq[i].GetCurveInCurrentFrame();
        if (!copy.Ok()) {
            return false;
        }
        to.push_back(copy.Value());
    }
    return true;
}

// Replaces the sequence: its curves are dropped from the model, the new ones take their place.
void replaceSequence(QelList<QelCurve>& seq, const QelList<QelCurve>& replacement) {
    for (const QelCurve& c : seq) {
        (void)c.Delete(); // dropped from the model; nothing depends on their removal
    }
    seq = replacement;
}

// The other edge at the vertex (of exactly two), next to the run's end edge.
std::optional<QelEdge> neighbourAt(const QelVertex& vertex, const QelEdge& runEdge, bool& failed) {
    QelList<QelEdge> edges;
    if (!vertex.GetAllEdges(edges).Ok()) {
        failed = true;
        return std::nullopt;
    }
    if (edges.size() != 2) {
        return std::nullopt;
    }
    return edges[0] == runEdge ? edges[1] : edges[0];
}

// The ends of a curve read from a copy in the current frame.
bool endsInFrame(const QelCurve& curve, QelPosition& start, QelPosition& end) {
    TempGeometry temp;
    QelCurve copy;
    return temp.Take(curve.GetCurveInCurrentFrame(), copy) && copy.GetEndPositions(start, end).Ok();
}

// True when the position lies within the resolution of a widened test from the curve; nothing when the distance
// cannot be had.
std::optional<bool> onCurveWidened(const QelCurve& curve, const QelPosition& p) {
    const QelReturn<double> d = curve.GetClosestPoint(p);
    if (!d.Ok()) {
        return std::nullopt;
    }
    return WithWidenedTolerance(kPressOutlineWidening, [&d]() { return std::abs(d.Value()) <= FR_KERN_RESABS; });
}

// The point lies, in a widened test, on the unbounded line of the straight curve.
bool onLineOf(const QelCurve& straight, const QelPosition& p) {
    QelPosition s, e;
    if (!straight.GetEndPositions(s, e).Ok()) {
        return false;
    }
    const stNoxLine line{QelUnitVector(e - s), s};
    return WithWidenedTolerance(kPressOutlineWidening, [&]() { return NoxclOnLine(p, line); });
}

QelReturn<QelCurve> segment(const QelPosition& from, const QelPosition& to) {
    TempGeometry temp;
    QelCurve line;
    if (!temp.Take(modeler()->CreateLine(from, to), line)) {
        return QelReturnStatus(qel::kErrorBadArgument);
    }
    return line.GetTrimmedCurve(from, to);
}

// Cuts the sequence where it passes through the point: keeping what follows it (`keepEnd`) or what comes before
// it. 1 when cut, 0 when no curve holds the point, -1 on a failure.
int cutSequenceAt(QelList<QelCurve>& seq, const QelPosition& point, bool keepEnd) {
    for (std::size_t i = 0; i < seq.size(); ++i) {
        TempGeometry temp;
        QelCurve copy;
        QelPosition s, e;
        if (!temp.Take(seq[i].GetCurveInCurrentFrame(), copy) || !copy.GetEndPositions(s, e).Ok()) {
            return -1;
        }
        if ((keepEnd ? e : s) == point) {
            continue;
        }
        const std::optional<bool> holds = onCurveWidened(copy, point);
        if (!holds) {
            return -1;
        }
        if (!*holds) {
            continue;
        }
        QelCurve cut;
        if (zjx_cutcv_atpos(copy, point, keepEnd, cut) != 0) {
            return -1;
        }
        QelList<QelCurve> replacement;
        if (keepEnd) {
            replacement.push_back(cut);
            if (!copiesInFrame(seq, i + 1, seq.size(), replacement)) {
                return -1;
            }
        } else {
            if (!copiesInFrame(seq, 0, i, replacement)) {
                return -1;
            }
            replacement.push_back(cut);
        }
        replaceSequence(seq, replacement);
        return 1;
    }
    return 0;
}

void logForming(const char16_t* key, const QelPosition& at, const zrl::WStr& name) {
    nox::internal::LogAt(CNoxSMModel::Instance(), key, NoxLevelWarning, at, name);
}

} // namespace

int zjx_adjustCvseq_PRESSOUTLINE(QelVertex firstVertex, QelVertex lastVertex, QelEdge firstEdge, QelEdge lastEdge,
                                 zsf_press_outline_inf& candidates, bool* fitted) {
    *fitted = false;
    if (candidates.outlineTable.size() != 1) {
        return 0;
    }
    QelList<QelCurve>& seq = candidates.outlineTable.front();
    if (!modeler()->MakeCurvesSequential(seq).Ok()) {
        return -1;
    }
    bool failed = false;
    const std::optional<QelEdge> n1 = neighbourAt(firstVertex, firstEdge, failed);
    if (failed) {
        return -1;
    }
    if (!n1) {
        return 0;
    }
    const std::optional<QelEdge> n2 = neighbourAt(lastVertex, lastEdge, failed);
    if (failed) {
        return -1;
    }
    if (!n2) {
        return 0;
    }
    TempGeometry temp;
    QelCurve l1, l2;
    if (!temp.Take(n1->GetCurveInCurrentFrame(), l1) || !temp.Take(n2->GetCurveInCurrentFrame(), l2)) {
        return -1;
    }
    QelPosition o, p, ignored;
    if (seq.empty() || !endsInFrame(seq.front(), o, ignored) || !endsInFrame(seq.back(), ignored, p)) {
        return -1;
    }
    const QelReturn<double> dO1 = l1.GetClosestPoint(o), dP1 = l1.GetClosestPoint(p);
    const QelReturn<double> dO2 = l2.GetClosestPoint(o), dP2 = l2.GetClosestPoint(p);
    if (!dO1.Ok() || !dP1.Ok() || !dO2.Ok() || !dP2.Ok()) {
        return -1;
    }
    struct OnLines {
        bool o1, p1, o2, p2;
    };
    const OnLines on = WithWidenedTolerance(kPressOutlineWidening, [&]() {
        const double res = FR_KERN_RESABS;
        return OnLines{std::abs(dO1.Value()) <= res, std::abs(dP1.Value()) <= res, std::abs(dO2.Value()) <= res,
                       std::abs(dP2.Value()) <= res};
    });
    if ((on.o1 && on.p1) || (on.o2 && on.p2) || (on.o1 && on.o2) || (on.p1 && on.p2)) {
        return -1;
    }
    // Orientation: the sequence starts on the first vertex's side.
    bool reverse = on.p1;
    if (!on.p1) {
        const QelReturn<QelPosition> y = firstVertex.GetPoint();
        if (!y.Ok()) {
            return -1;
        }
        reverse = y.Value().distance(o) > FR_KERN_RESABS + y.Value().distance(p);
    }
    if (reverse) {
        if (!QelCurve::QelCurveSeqReverse(seq).Ok() || !modeler()->MakeCurvesSequential(seq).Ok()) {
            return -1;
        }
        std::swap(o, p);
    }
    const QelReturn<QelPosition> y = firstVertex.GetPoint(), z = lastVertex.GetPoint();
    const QelReturn<double> startGap = l1.GetClosestPoint(o);
    if (!y.Ok() || !z.Ok() || !startGap.Ok()) {
        return -1;
    }
    if (std::abs(startGap.Value()) <= FR_KERN_RESABS) {
        // The first vertex lies inside the sequence: cut there.
        const int cut = cutSequenceAt(seq, y.Value(), true);
        if (cut <= 0) {
            return cut;
        }
    } else {
        // The sequence stops short of the first vertex or beyond the neighbour's line: extend it.
        if (!zjx_edgeIsLine_check(*n1, kPressOutlineStraightTolerance) || !onLineOf(l1, o)) {
            return 0;
        }
        QelList<QelCurve> replacement;
        const QelReturn<QelCurve> lead = segment(y.Value(), o);
        if (!lead.Ok()) {
            return -1;
        }
        replacement.push_back(lead.Value());
        if (!copiesInFrame(seq, 0, seq.size(), replacement)) {
            return -1;
        }
        replaceSequence(seq, replacement);
    }
    *fitted = true;
    const QelReturn<double> endGap = l2.GetClosestPoint(p);
    if (!endGap.Ok()) {
        return -1;
    }
    if (std::abs(endGap.Value()) <= FR_KERN_RESABS) {
        return cutSequenceAt(seq, z.Value(), false) < 0 ? -1 : 0;
    }
    if (!zjx_edgeIsLine_check(*n2, kPressOutlineStraightTolerance) || !onLineOf(l2, p)) {
        return 0;
    }
    QelList<QelCurve> replacement;
    if (!copiesInFrame(seq, 0, seq.size(), replacement)) {
        return -1;
    }
    const QelReturn<QelCurve> tail = segment(p, z.Value());
    if (!tail.Ok()) {
        return -1;
    }
    replacement.push_back(tail.Value());
    replaceSequence(seq, replacement);
    return 0;
}

int zjx_getCvseq_PRESSOUTLINE(CNoxSMModel* /*model*/, QelVertex firstVertex, QelVertex lastVertex, QelEdge firstEdge,
                              QelEdge lastEdge, CNoxSMFormInfo* description, zsf_press_outline_inf& candidates,
                              int* matchCount, QelList<QelCurve>& curves, int* matchIndex) {
    *matchIndex = 0;
    const bool savedMode = modeler()->SetMcMode(true);
    const QelPosition annotation =
        modeler()->MiddlePoint(firstVertex.GetPoint().Value(), lastVertex.GetPoint().Value());
    modeler()->SetMcMode(savedMode);
    const zrl::WStr name = description != nullptr ? description->GetFormingName() : zrl::WStr();
    const QelPosition a = firstVertex.GetPoint().Value(), b = lastVertex.GetPoint().Value();
    QelList<QelList<QelCurve>>& table = candidates.outlineTable;
    if (a == b && table.empty()) {
        *matchCount = -1;
        return 0;
    }
    int counter = 0;
    bool logged180 = false;
    for (std::size_t j = 0; j < table.size(); ++j) {
        const Verdict verdict = judge(table[j], a, b, !logged180);
        if (verdict == Verdict::NotAChain) {
            return -1;
        }
        if (verdict == Verdict::ClosedThroughBoth) {
            logForming(u"IDS_NoxERRLOG_180", annotation, name);
            logged180 = true;
            continue;
        }
        if (verdict == Verdict::Match) {
            if (++counter == 1) {
                appendCopies(table[j], curves);
                *matchIndex = static_cast<int>(j);
            }
        }
    }
    if (logged180) {
        *matchCount = counter;
        return 0;
    }
    if (table.empty()) {
        logForming(u"IDS_NoxERRLOG_182", annotation, name);
        *matchCount = 0;
    } else if (counter >= 2) {
        logForming(u"IDS_NoxERRLOG_181", annotation, name);
        *matchCount = counter;
    } else if (counter == 1) {
        *matchCount = 1;
    } else {
        bool fitted = false;
        // Its answer is not examined: only `fitted` decides.
        (void)zjx_adjustCvseq_PRESSOUTLINE(firstVertex, lastVertex, firstEdge, lastEdge, candidates, &fitted);
        if (fitted) {
            appendCopies(table.front(), curves);
            *matchCount = 1;
        } else {
            logForming(u"IDS_NoxERRLOG_179", annotation, name);
            *matchCount = 0;
        }
    }
    return 0;
}

int zjx_atset_FRMLOOP_HoleOnlyBackFormFrame(CNoxSMModel* model, QelBodyGroup& group) {
    std::vector<CNoxSMForming*> formings;
    if (model != nullptr) {
        model->GetForming(formings);
    }
    bool withoutFace = false;
    for (CNoxSMForming* forming : formings) {
        CNoxSMFormInfo* description = forming->GetFormInfo();
        if (description == nullptr || (description->GetCvsqtab_f().empty() && description->GetCvsqtab_b().empty())) {
            continue;
        }
        const QelFace onFace = description->GetOnFace();
        if (onFace.IsValid()) {
            QelList<QelFace> faces;
            if (!group.GetAllFaces(faces).Ok()) {
                return -1;
            }
            if (std::find(faces.begin(), faces.end(), onFace) != faces.end()) {
                continue;
            }
        }
        QelFace face;
        // A search that fails leaves the face unset, which is tested next.
        (void)zjx_reference_frameOnloop_currenOnPlane(group, description, face);
        if (face.IsValid()) {
            description->SetOnFace(face);
            continue;
        }
        QelPosition base;
        QelUnitVector x, y;
        description->GetBasePosition(base, x, y);
        nox::internal::LogAt(CNoxSMModel::Instance(), u"IDS_NoxERRLOG_200", NoxLevelError,
                             base.TransformToModelFrame());
        withoutFace = true;
    }
    return withoutFace ? -1 : 0;
}
