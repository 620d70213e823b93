// The analysis and unfold of the bundled L-bracket and box with flanges against the import of the same STEP file.
// Each iteration reads and imports the file afresh, analyses the part and unfolds it; the counters give the times
// and the ratio of analysis and unfold to the import. The samples are 2 mm steel (SPCC2.0).
#include "nox/unfold/bench/UnfoldTiming.h"
#include "platform/qel/QelModeler.h"
#include "platform/qel/QelOcct.h"
#include "testing/bench/BenchHome.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

namespace {

zrl::testing::BenchHome& Home() {
    static zrl::testing::BenchHome home("zrl_unf_bench");
    return home;
}

std::string Sample(const char* name) {
    return std::string(ZRL_SOURCE_DIR) + "/data/samples/" + name + ".step";
}

void UnfoldAgainstImport(benchmark::State& state, const std::string& file) {
    if (!Home().ok()) {
        state.SkipWithError("the databases or the modeller could not be set up");
        return;
    }
    zrl::unfoldbench::UnfoldTimes times;
    for (auto _ : state) {
        const QelModel model = QelModeler::Instance()->GetCurrentModel();
        const auto start = std::chrono::steady_clock::now();
        TopoDS_Shape shape;
        std::string why;
        if (!qel::ReadStepFile(file, qel::StepLengthUnit::Metre, shape, why).Ok()) {
            state.SkipWithError(("the sample cannot be read: " + why).c_str());
            return;
        }
        if (!zrl::unfoldbench::ImportAnalyseUnfold(state, model, shape, start, "the sample", times)) {
            return;
        }
    }
    zrl::unfoldbench::ReportUnfoldTimes(state, times);
}

void LBracket(benchmark::State& state) {
    UnfoldAgainstImport(state, Sample("l-bracket"));
}

void BoxWithFlanges(benchmark::State& state) {
    UnfoldAgainstImport(state, Sample("box-with-flanges"));
}

} // namespace

BENCHMARK(LBracket)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BoxWithFlanges)->Unit(benchmark::kMillisecond)->Iterations(3);
