// For the unfold benchmarks: one measured round of importing a shape, analysing the part and unfolding it, the
// times summed over the rounds, and the counters that report them (printed, never compared).
#pragma once

#include "nox/shape_analysis/baseface/BaseFaceRule.h"
#include "nox/shape_analysis/run/CNoxAnalyzeShapeModel.h"
#include "nox/unfold/model/CNoxUnfoldData.h"
#include "nox/unfold/model/CNoxUnfoldModel.h"
#include "platform/qel/QelModeler.h"
#include "platform/qel/QelOcct.h"
#include "testing/bench/BenchHome.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

namespace zrl::unfoldbench {

// The seconds summed over the rounds, and what the last round made.
struct UnfoldTimes {
    double importing = 0.0;
    double analysing = 0.0;
    double unfolding = 0.0;
    int sheets = 0;
    bool unfolded = true;
};

// Imports `shape` into `model`, analyses it as 2 mm steel (SPCC2.0) and unfolds it, adding the stretches to `times`;
// the import is counted from `start` (so a caller that reads a file first counts the reading too). The imported body
// is deleted outside the timing. False, with the benchmark skipped, when the shape does not import as sheet metal
// (`what` names it in the message).
inline bool ImportAnalyseUnfold(benchmark::State& state, const QelModel& model, const TopoDS_Shape& shape,
                                std::chrono::steady_clock::time_point start, const std::string& what,
                                UnfoldTimes& times) {
    using zrl::testing::Seconds;
    const QelReturn<QelBody> body = qel::ImportShape(model, shape);
    const auto imported = std::chrono::steady_clock::now();
    nox::BaseFaceChoice base;
    if (!body.Ok() || !nox::ChooseBaseFace(body.Value(), base)) {
        state.SkipWithError((what + " does not import as sheet metal").c_str());
        return false;
    }
    const auto chosen = std::chrono::steady_clock::now();
    CNoxAnalyzeShapeModel analysis(model);
    analysis.SetBaseFace(base.face, u"SPCC2.0");
    const bool analysed = analysis.PreProcess() && analysis.AnalyzeShape(true, true);
    const auto afterAnalysis = std::chrono::steady_clock::now();
    {
        CNoxUnfoldModel unfold(&analysis);
        times.unfolded = analysed && unfold.Unfold() && times.unfolded;
        std::vector<CNoxUnfoldSheet*> made;
        if (unfold.GetUnfoldData() != nullptr) {
            (void)unfold.GetUnfoldData()->GetUnfoldSheets(made); // an empty list when none was made
        }
        times.sheets = static_cast<int>(made.size());
    }
    const auto done = std::chrono::steady_clock::now();
    times.importing += Seconds(imported - start);
    times.analysing += Seconds(afterAnalysis - chosen);
    times.unfolding += Seconds(done - afterAnalysis);
    state.PauseTiming();
    (void)body.Value().DeleteBody(); // the next iteration imports its own copy
    state.ResumeTiming();
    return true;
}

// The mean seconds a round, the ratio of analysis and unfold to the import, and what was made.
inline void ReportUnfoldTimes(benchmark::State& state, const UnfoldTimes& times) {
    const double n = static_cast<double>(state.iterations());
    state.counters["import_s"] = times.importing / n;
    state.counters["analysis_s"] = times.analysing / n;
    state.counters["unfold_s"] = times.unfolding / n;
    state.counters["ratio"] = (times.analysing + times.unfolding) / times.importing;
    state.counters["sheets"] = times.sheets;
    state.counters["unfolded"] = times.unfolded ? 1 : 0;
}

} // namespace zrl::unfoldbench
