// The analysis and unfold of the bundled L-bracket and box with flanges against the import of the same STEP file.
// Each iteration reads and imports the file afresh, analyses the part and unfolds it; the counters give the times
// and the ratio of analysis and unfold to the import. The samples are 2 mm steel (SPCC2.0).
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

namespace {

using zrl::testing::Seconds;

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
    double importing = 0.0;
    double analysing = 0.0;
    double unfolding = 0.0;
    int sheets = 0;
    bool unfolded = true;
    for (auto _ : state) {
        const QelModel model = QelModeler::Instance()->GetCurrentModel();
        const auto start = std::chrono::steady_clock::now();
        TopoDS_Shape shape;
        std::string why;
        if (!qel::ReadStepFile(file, qel::StepLengthUnit::Metre, shape, why).Ok()) {
            state.SkipWithError(("the sample cannot be read: " + why).c_str());
            return;
        }
        const QelReturn<QelBody> body = qel::ImportShape(model, shape);
        const auto imported = std::chrono::steady_clock::now();
        nox::BaseFaceChoice base;
        if (!body.Ok() || !nox::ChooseBaseFace(body.Value(), base)) {
            state.SkipWithError("the sample does not import as sheet metal");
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
    state.counters["import_s"] = importing / n;
    state.counters["analysis_s"] = analysing / n;
    state.counters["unfold_s"] = unfolding / n;
    state.counters["ratio"] = (analysing + unfolding) / importing;
    state.counters["sheets"] = sheets;
    state.counters["unfolded"] = unfolded ? 1 : 0;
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
