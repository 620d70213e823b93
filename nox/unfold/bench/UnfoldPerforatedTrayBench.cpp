// The analysis and unfold of a perforated tray (a base pierced by 400 holes, eight flanges; 470 faces) against the
// import of its shape. The fixture is built once; each iteration imports the shape afresh, analyses the part and
// unfolds it. The counters give the times and the ratio of analysis and unfold to the import (printed, never
// compared). The tray is 2 mm steel (SPCC2.0).
#include "nox/unfold/bench/UnfoldTiming.h"
#include "platform/qel/QelModeler.h"
#include "testing/FixtureShape.h"
#include "testing/UnfoldFixtures.h"
#include "testing/bench/BenchHome.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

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
    zrl::unfoldbench::UnfoldTimes times;
    for (auto _ : state) {
        const QelModel model = QelModeler::Instance()->GetCurrentModel();
        const auto start = std::chrono::steady_clock::now();
        if (!zrl::unfoldbench::ImportAnalyseUnfold(state, model, shape, start, "the tray", times)) {
            return;
        }
    }
    state.counters["faces"] = Tray().facts().totalFaces();
    zrl::unfoldbench::ReportUnfoldTimes(state, times);
}

} // namespace

BENCHMARK(PerforatedTray)->Unit(benchmark::kMillisecond)->Iterations(3);
