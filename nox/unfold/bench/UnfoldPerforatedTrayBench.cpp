// The analysis and unfold of a perforated tray (a base pierced by 400 holes, eight flanges; 470 faces) against the
// import of its shape. The fixture is built once; each iteration imports the shape afresh, analyses the part and
// unfolds it. The counters give the times and the ratio of analysis and unfold to the import (printed, never
// compared). The tray is 2 mm steel (SPCC2.0).
#include "nox/shape_analysis/baseface/BaseFaceRule.h"
#include "nox/shape_analysis/run/CNoxAnalyzeShapeModel.h"
#include "nox/unfold/model/CNoxUnfoldData.h"
#include "nox/unfold/model/CNoxUnfoldModel.h"
#include "platform/qel/QelModeler.h"
#include "platform/qel/QelOcct.h"
#include "testing/FixtureShape.h"
#include "testing/UnfoldFixtures.h"
#include "testing/bench/BenchHome.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

namespace {

using zrl::testing::Seconds;

zrl::testing::BenchHome& Home() {
    static zrl::testing::BenchHome home("zrl_unf_tray_bench");
    return home;
}

const zrl::testing::FixtureSolid& Tray() {
    static const zrl::testing::FixtureSolid tray = zrl::testing::PerforatedTray();
    return tray;
}

void PerforatedTray(benchmark::State& state) {
    if (!Home().ok()) {
        state.SkipWithError("the databases or the modeller could not be set up");
        return;
    }
    const TopoDS_Shape& shape = Tray().shape().shape;
    double importing = 0.0;
    double analysing = 0.0;
    double unfolding = 0.0;
    int sheets = 0;
    bool unfolded = true;
    for (auto _ : state) {
        const QelModel model = QelModeler::Instance()->GetCurrentModel();
        const auto start = std::chrono::steady_clock::now();
        const QelReturn<QelBody> body = qel::ImportShape(model, shape);
        const auto imported = std::chrono::steady_clock::now();
        nox::BaseFaceChoice base;
        if (!body.Ok() || !nox::ChooseBaseFace(body.Value(), base)) {
            state.SkipWithError("the tray does not import as sheet metal");
            return;
        }
        const auto chosen = std::chrono::steady_clock::now();
        CNoxAnalyzeShapeModel analysis(model);
        analysis.SetBaseFace(base.face, u"SPCC2.0");
        const bool analysed = analysis.PreProcess() && analysis.AnalyzeShape(true, true);
        const auto afterAnalysis = std::chrono::steady_clock::now();
        {
            CNoxUnfoldModel unfold(&analysis);
            unfolded = analysed && unfold.Unfold() && unfolded;
            std::vector<CNoxUnfoldSheet*> made;
            if (unfold.GetUnfoldData() != nullptr) {
                (void)unfold.GetUnfoldData()->GetUnfoldSheets(made); // an empty list when none was made
            }
            sheets = static_cast<int>(made.size());
        }
        const auto done = std::chrono::steady_clock::now();
        importing += Seconds(imported - start);
        analysing += Seconds(afterAnalysis - chosen);
        unfolding += Seconds(done - afterAnalysis);
        state.PauseTiming();
        (void)body.Value().DeleteBody(); // the next iteration imports its own copy
        state.ResumeTiming();
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["faces"] = Tray().facts().totalFaces();
    state.counters["import_s"] = importing / n;
    state.counters["analysis_s"] = analysing / n;
    state.counters["unfold_s"] = unfolding / n;
    state.counters["ratio"] = (analysing + unfolding) / importing;
    state.counters["sheets"] = sheets;
    state.counters["unfolded"] = unfolded ? 1 : 0;
}

} // namespace

BENCHMARK(PerforatedTray)->Unit(benchmark::kMillisecond)->Iterations(3);
