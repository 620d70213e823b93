// The outer-loop small-edge revision of a flat sheet: the module variables, the small-edge tests, the passes of
// the two phases and the two entry methods of the unfold sheet.
#include "nox/unfold/revise/ZfShortEdgeRevision.h"

#include "nox/common/geometry/ZjxCurveClassify.h"
#include "nox/common/param/CNox_UnfoldCondition.h"
#include "nox/common/runtime/CNoxMessage.h"
#include "nox/common/runtime/CNoxScopeGuards.h"
#include "nox/unfold/model/CNoxUnfoldData.h"
#include "nox/unfold/model/CNoxUnfoldModel.h"
#include "nox/unfold/model/CNoxUnfoldSheet.h"
#include "platform/qel/QelBody.h"
#include "platform/qel/QelCurve.h"
#include "platform/qel/QelFace.h"
#include "platform/qel/QelResolution.h"

#include <algorithm>
#include <cstdint>

namespace {

constexpr std::int32_t kMarkValue = 0;
constexpr double kMillimetre = 0.001;
constexpr int kUnitThickness = 1;
constexpr int kNoUnitMode = -1;

// The sides of the run that the context fills.
constexpr int kNewRun = 1;
constexpr int kAppend = 2;
constexpr int kPrepend = 3;

constexpr int kRunHandled = 1;
constexpr int kNothingToDo = 0;
constexpr int kPassFailed = -1;

// Loops of fewer edges are left alone by the passes.
constexpr int kFewestEdgesPhase1 = 5;
constexpr int kFewestEdgesPhase2 = 4;
// Lists of fewer pairs keep their order.
constexpr int kFewestPairsToRotate = 4;

bool HasDoneMark(const QelEdge& edge) {
    return edge.IsAttributeExist(kZfDoneEdgeAttribute);
}

int Modulo(int value, int n) {
    return ((value % n) + n) % n;
}

// The limits of the revision (metres): value x thickness with unit mode 1, else value in millimetres.
double Limit(double value, bool perThickness, double thickness) {
    return value * (perThickness ? thickness : kMillimetre);
}

struct RevisionLimits {
    double shortEdge = 0.0;
    double arcRadius = 0.0;
    double curveLength = 0.0;
};

// From the sheet's unfold conditions; a missing record reads as value 0 and unit mode -1, so every limit is 0.
RevisionLimits ReadLimits(const CNoxUnfoldSheet& sheet, double thickness) {
    tagSJxUnfCon row{};
    row.RevType = row.ArcRadiusType = kNoUnitMode;
    const CNoxUnfoldData* data = sheet.GetUnfoldData();
    const CNox_UnfoldCondition* condition = data != nullptr ? data->GetUnfoldCondition() : nullptr;
    if (condition == nullptr || !condition->GetUnfoldCondition(row)) {
        row = tagSJxUnfCon{};
        row.RevType = row.ArcRadiusType = kNoUnitMode;
    }
    RevisionLimits limits;
    limits.shortEdge = Limit(row.RevValue, row.RevType == kUnitThickness, thickness);
    limits.arcRadius = Limit(row.ArcRadius, row.ArcRadiusType == kUnitThickness, thickness);
    // The curve length takes its unit from the arc-radius mode, tested against zero.
    limits.curveLength = Limit(row.SplineLen, row.ArcRadiusType != 0, thickness);
    return limits;
}

CNoxSMModel* ProgressModel() {
    return CNoxUnfoldModel::Instance();
}

// Edge curves not held in the current frame are replaced by their copies in it.
void CurvesToCurrentFrame(const QelList<QelEdgeVertex>& pairs) {
    for (const QelEdgeVertex& pair : pairs) {
        const QelReturn<QelCurve> curve = pair.edge.GetCurve();
        if (!curve.Ok() || curve.Value().IsCurveInCurrentFrame()) {
            continue;
        }
        const QelReturn<QelCurve> current = pair.edge.GetCurveInCurrentFrame();
        if (current.Ok()) {
            (void)pair.edge.ReplaceCurve(current.Value()); // an edge that keeps its curve is measured as it is
            (void)current.Value().Delete();                // the edge holds its own copy
        }
    }
}

using LargeTest = int (*)(const QelEdge&);

int RotatePairs(QelList<QelEdgeVertex>& pairs, LargeTest large) {
    if (pairs.empty()) {
        return -1;
    }
    const int n = static_cast<int>(pairs.size());
    if (n < kFewestPairsToRotate) {
        return 0;
    }
    int cursor = 0;
    for (int i = 0; i < n; ++i) {
        if (large(pairs.front().edge) != 0 && large(pairs.back().edge) != 0) {
            break;
        }
        if (cursor < n && large(pairs[static_cast<std::size_t>(cursor)].edge) != 0) {
            ++cursor;
        } else {
            std::rotate(pairs.rbegin(), pairs.rbegin() + 1, pairs.rend());
            cursor = 0;
        }
    }
    return 0;
}

// Takes the "zf_d_ed" mark off the edge for the test and puts it back when the edge is large all the same; true
// when the edge joins the run.
bool JoinsRun(const QelEdge& edge, LargeTest large) {
    std::int32_t value = kMarkValue;
    const bool hadMark = HasDoneMark(edge) && edge.GetAttribute(kZfDoneEdgeAttribute, sizeof value, &value).Ok();
    if (hadMark) {
        (void)edge.DeleteAttribute(kZfDoneEdgeAttribute); // absent afterwards either way
    }
    if (large(edge) != 0) {
        if (hadMark) {
            (void)edge.SetAttribute(kZfDoneEdgeAttribute, sizeof value, &value); // as it was
        }
        return false;
    }
    return true;
}

void LogFailedRun(const QelList<QelEdge>& run) {
    CNoxSMModel* model = ProgressModel();
    if (model == nullptr) {
        return;
    }
    MDLEntList edges;
    for (const QelEdge& edge : run) {
        edges.push_back(edge.GetTag());
    }
    const CNoxMcMode modelCoordinates(true); // the annotation's places in model coordinates
    CNoxAnnotateEntity message(u"IDS_NoxERRLOG_028", NoxLevelWarning, edges, true);
    (void)model->SetErrLog(message, false, NoxDlgStyleOk); // the pass goes on with the next run
}

struct PassRules {
    int phase = 1;
    int fewestEdges = kFewestEdgesPhase1;
    LargeTest large = zf_dsme_is_edge_large;
    int (*rotate)(QelList<QelEdgeVertex>&) = zf_dsme_rotate_pairs;
    bool walkBack = true;
    int (*remove)(QelLoop&) = zf_dsme_remove_run;
};

int Pass(QelLoop& loop, const PassRules& rules) {
    zf_dsme_context& primary = zf_dsme_module().primary;
    try {
        QelList<QelEdgeVertex> pairs;
        if (!loop.GetEdgeVertexPairs(pairs).Ok()) {
            zf_dsme_reset_context(primary);
            return kNothingToDo;
        }
        const int n = static_cast<int>(pairs.size());
        if (n < rules.fewestEdges) {
            zf_dsme_reset_context(primary);
            return kNothingToDo;
        }
        if (rules.phase == 1) {
            CurvesToCurrentFrame(pairs);
        }
        if (rules.rotate(pairs) != 0) {
            zf_dsme_reset_context(primary);
            return kNothingToDo;
        }
        for (int j = 0; j < n; ++j) {
            const QelEdge start = pairs[static_cast<std::size_t>(j)].edge;
            if (rules.large(start) != 0 || zf_dsme_is_error_edge(rules.phase, start)) {
                continue;
            }
            zf_dsme_set_context(pairs, j, kNewRun);
            for (int i = j + 1; i <= j + n; ++i) {
                const int l = Modulo(i, n);
                if (!JoinsRun(pairs[static_cast<std::size_t>(l)].edge, rules.large)) {
                    break;
                }
                zf_dsme_set_context(pairs, l, kAppend);
            }
            if (rules.walkBack) {
                for (int k = j - 1; k >= j - n; --k) {
                    const int l = Modulo(k, n);
                    if (!JoinsRun(pairs[static_cast<std::size_t>(l)].edge, rules.large)) {
                        break;
                    }
                    zf_dsme_set_context(pairs, l, kPrepend);
                }
            }
            if (rules.remove(loop) != 0) {
                if (rules.phase == 1) {
                    LogFailedRun(primary.run);
                }
                (void)zf_dsme_set_error_edge(rules.phase, start); // the pass moves on whether it sticks or not
            }
            zf_dsme_reset_context(primary);
            return kRunHandled;
        }
        if (rules.phase != 1) {
            zf_dsme_reset_context(primary);
        }
        return kNothingToDo;
    } catch (...) {
        zf_dsme_reset_context(primary);
        return kPassFailed;
    }
}

// Repeats the pass; the result of the first pass that answers neither 0 nor 1.
int RunPhase(QelLoop& loop, int (*pass)(QelLoop&), double progressPerRun) {
    for (int i = 0; i < kZfRevisionPassLimit; ++i) {
        const int result = pass(loop);
        if (result == kNothingToDo) {
            return 0;
        }
        if (result != kRunHandled) {
            return result;
        }
        if (CNoxSMModel* model = ProgressModel()) {
            model->PrgMgrAddPos(progressPerRun); // a cancel is thrown out to the entry method
        }
    }
    return 0;
}

void ClearDoneMarks(const QelLoop& loop) {
    QelList<QelEdgeVertex> pairs;
    if (!loop.GetEdgeVertexPairs(pairs).Ok()) {
        return;
    }
    for (const QelEdgeVertex& pair : pairs) {
        if (HasDoneMark(pair.edge)) {
            (void)pair.edge.DeleteAttribute(kZfDoneEdgeAttribute); // checked just before
        }
    }
}

void EndRevision() {
    zf_dsme_module_state& state = zf_dsme_module();
    zf_dsme_reset_context(state.primary);
    state.thickness = 0.0;
}

int Revise(CNoxUnfoldSheet& sheet, double thickness, int bendMark, bool curves) {
    zf_dsme_module_state& state = zf_dsme_module();
    try {
        const QelBody body = sheet.GetSheetBody();
        if (!body.IsValid()) {
            throw -1;
        }
        QelList<QelFace> faces;
        if (!body.GetAllFaces(faces).Ok() || faces.size() != 1) {
            throw -2;
        }
        if (!faces.front().IsValid()) {
            throw -3;
        }
        const QelReturn<QelLoop> outer = faces.front().GetOuterLoop();
        if (!outer.Ok() || !outer.Value().IsValid()) {
            throw -4;
        }
        QelLoop loop = outer.Value();
        state.thickness = thickness;
        state.bendMark = bendMark;
        const RevisionLimits limits = ReadLimits(sheet, thickness);
        state.shortLimit = limits.shortEdge;
        if (curves) {
            state.arcLimit = limits.arcRadius;
            state.curveLimit = limits.curveLength;
            zf_dsme_reset_context(state.primary);
        }
        const CNoxSMModel* model = ProgressModel();
        const double step = model != nullptr ? model->PrgMgrGetStep() : 0.0;
        constexpr double kHalf = 0.5;
        const int first = RunPhase(loop, zf_dsme_edge_pass, curves ? step * kHalf : step / kZfRevisionPassLimit);
        if (first != 0) {
            return first;
        }
        if (curves) {
            if (!state.primary.run.empty()) {
                zf_dsme_reset_context(state.primary);
            }
            ClearDoneMarks(loop);
            const int second = RunPhase(loop, zf_dsme_curve_pass, step / kZfRevisionPassLimit);
            if (second != 0) {
                return second;
            }
        }
        EndRevision();
        return 0;
    } catch (...) {
        EndRevision();
        return -1;
    }
}

} // namespace

zf_dsme_module_state& zf_dsme_module() {
    static zf_dsme_module_state state;
    return state;
}

int zf_dsme_reset_context(zf_dsme_context& context) {
    context = zf_dsme_context{};
    return 0;
}

int zf_dsme_copy_context(const zf_dsme_context& from, zf_dsme_context& to) {
    to = from;
    return 0;
}

int zf_dsme_free_context(zf_dsme_context& context) {
    return zf_dsme_reset_context(context);
}

int zf_dsme_is_edge_large(const QelEdge& edge) {
    if (HasDoneMark(edge)) {
        return 1;
    }
    const QelReturn<double> length = edge.GetLength();
    return length.Ok() && length.Value() > FR_KERN_RESABS + zf_dsme_module().shortLimit ? 1 : 0;
}

int zf_dsme_is_curve_large(const QelEdge& edge) {
    if (HasDoneMark(edge) || edge.IsLine()) {
        return 1;
    }
    if (edge.IsArc() || edge.IsCircle()) {
        const QelReturn<QelCurve> trimmed = edge.GetTrimmedCurve();
        QelPosition centre;
        QelUnitVector axis;
        double radius = 0.0;
        if (!trimmed.Ok() || !trimmed.Value().IsValid()) {
            return -1;
        }
        const bool circular = trimmed.Value().GetCircularParams(centre, axis, radius).Ok();
        (void)trimmed.Value().Delete(); // a copy of ours
        if (!circular) {
            return -1;
        }
        return radius > FR_KERN_RESABS + zf_dsme_module().arcLimit ? 1 : 0;
    }
    const QelReturn<double> length = edge.GetLength();
    return length.Ok() && length.Value() > FR_KERN_RESABS + zf_dsme_module().curveLimit ? 1 : 0;
}

int zf_dsme_is_entity_large(const QelEdge& edge) {
    return zjx_edgeIsLine_check(edge, 0.0) ? zf_dsme_is_edge_large(edge) : zf_dsme_is_curve_large(edge);
}

bool zf_dsme_set_error_edge(int phase, const QelEdge& edge) {
    if (!edge.IsValid()) {
        return false;
    }
    const std::string& name = phase == 1 ? kZfErrorEdge1Attribute : kZfErrorEdge2Attribute;
    return edge.SetAttribute(name, sizeof kMarkValue, &kMarkValue).Ok();
}

bool zf_dsme_is_error_edge(int phase, const QelEdge& edge) {
    if (!edge.IsValid()) {
        return false;
    }
    return edge.IsAttributeExist(phase == 1 ? kZfErrorEdge1Attribute : kZfErrorEdge2Attribute);
}

int zf_dsme_set_context(const QelList<QelEdgeVertex>& pairs, int position, int mode) {
    zf_dsme_context& context = zf_dsme_module().primary;
    const int n = static_cast<int>(pairs.size());
    if (n == 0) {
        return 0;
    }
    const auto at = [&](int offset) { return pairs[static_cast<std::size_t>(Modulo(position + offset, n))].edge; };
    if (mode == kNewRun || mode == kAppend) {
        context.next = at(1);
        context.next2 = at(2);
    }
    if (mode == kNewRun || mode == kPrepend) {
        context.previous = at(-1);
        context.previous2 = at(-2);
    }
    if (mode == kNewRun) {
        context.run.assign(1, at(0));
    } else if (mode == kAppend) {
        context.run.push_back(at(0));
    } else if (mode == kPrepend) {
        QelList<QelEdge> longer(1, at(0));
        longer.insert(longer.end(), context.run.begin(), context.run.end());
        context.run.swap(longer);
    }
    return 0;
}

int zf_dsme_rotate_pairs(QelList<QelEdgeVertex>& pairs) {
    return RotatePairs(pairs, zf_dsme_is_edge_large);
}

int zf_dsme_rotate_pairs_curves(QelList<QelEdgeVertex>& pairs) {
    return RotatePairs(pairs, zf_dsme_is_entity_large);
}

int zf_dsme_edge_pass(QelLoop& loop) {
    return Pass(loop, PassRules{});
}

int zf_dsme_curve_pass(QelLoop& loop) {
    PassRules rules;
    rules.phase = 2;
    rules.fewestEdges = kFewestEdgesPhase2;
    rules.large = zf_dsme_is_entity_large;
    rules.rotate = zf_dsme_rotate_pairs_curves;
    rules.walkBack = false;
    rules.remove = zf_dsme_remove_curve_run;
    return Pass(loop, rules);
}

int CNoxUnfoldSheet::ReviseOuterLoopShortEdges(double thickness, int bendMark) {
    return Revise(*this, thickness, bendMark, false);
}

int CNoxUnfoldSheet::ReviseOuterLoopShortEdgesAndCurves(double thickness, int bendMark) {
    return Revise(*this, thickness, bendMark, true);
}
