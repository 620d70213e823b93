// The shape analysis of a whole part against the import of the same part: the box with flanges of the shared
// fixtures, and a corrugated sheet of about 500 faces (8 flanges, 16 bends, 400 holes) built here. Each iteration
// imports the part afresh, then analyses it; the counters give both times and their ratio.
#include "nox/shape_analysis/baseface/BaseFaceRule.h"
#include "nox/shape_analysis/run/CNoxAnalyzeShapeModel.h"
#include "platform/qel/QelModeler.h"
#include "platform/qel/QelOcct.h"
#include "testing/FixtureShape.h"
#include "testing/SheetMetalFixtures.h"
#include "testing/bench/BenchHome.h"

#include <BRepAlgoAPI_Cut.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepFilletAPI_MakeFillet.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <vector>

namespace {

constexpr double kT = 0.002;     // thickness
constexpr double kR = 0.002;     // inner bend radius
constexpr double kFlat = 0.03;   // centre-line distance between flanges
constexpr double kHeight = 0.02; // flange height
constexpr double kWidth = 0.19;  // extent across the profile
constexpr int kFlanges = 8;
constexpr int kHoleRows = 25;
constexpr int kHoleColumns = 2;
constexpr double kHoleRadius = 0.0015;
constexpr double kHolePitch = 0.007;
constexpr double kCorner = 1e-7; // how near a profile corner an edge must run to be one of its bend edges

// The sheet's profile in the XZ plane: flats alternately on z = 0 and z = kHeight, joined by flanges; a square wave
// as thick as the sheet, with sharp corners.
std::vector<gp_Pnt> Profile() {
    std::vector<double> x;
    for (int k = 0; k < kFlanges; ++k) {
        x.push_back(kFlat * (k + 1));
    }
    const double end = kFlat * (kFlanges + 1);
    std::vector<gp_Pnt> points{gp_Pnt(0, 0, 0)};
    for (int k = 0; k < kFlanges; ++k) {
        if (k % 2 == 0) {
            points.emplace_back(x[k] + kT, 0, 0);
            points.emplace_back(x[k] + kT, 0, kHeight);
        } else {
            points.emplace_back(x[k], 0, kHeight);
            points.emplace_back(x[k], 0, 0);
        }
    }
    points.emplace_back(end, 0, 0);
    points.emplace_back(end, 0, kT);
    for (int k = kFlanges - 1; k >= 0; --k) {
        if (k % 2 == 1) {
            points.emplace_back(x[k] + kT, 0, kT);
            points.emplace_back(x[k] + kT, 0, kHeight + kT);
        } else {
            points.emplace_back(x[k], 0, kHeight + kT);
            points.emplace_back(x[k], 0, kT);
        }
    }
    points.emplace_back(0, 0, kT);
    return points;
}

// The corrugated sheet: the profile swept across kWidth, its 32 flange corners rounded to the bend radii (inner r,
// outer r + t), and kHoleColumns x kHoleRows holes through each flat between flanges.
TopoDS_Shape CorrugatedSheet() {
    const std::vector<gp_Pnt> points = Profile();
    BRepBuilderAPI_MakePolygon polygon;
    for (const gp_Pnt& p : points) {
        polygon.Add(p);
    }
    polygon.Close();
    const TopoDS_Face section = BRepBuilderAPI_MakeFace(polygon.Wire(), true).Face();
    const TopoDS_Shape prism = BRepPrimAPI_MakePrism(section, gp_Vec(0, kWidth, 0)).Shape();

    BRepFilletAPI_MakeFillet fillet(prism);
    const std::size_t count = points.size();
    for (TopExp_Explorer edges(prism, TopAbs_EDGE); edges.More(); edges.Next()) {
        const TopoDS_Edge& edge = TopoDS::Edge(edges.Current());
        TopExp_Explorer vertices(edge, TopAbs_VERTEX);
        const gp_Pnt a = BRep_Tool::Pnt(TopoDS::Vertex(vertices.Current()));
        vertices.Next();
        const gp_Pnt b = BRep_Tool::Pnt(TopoDS::Vertex(vertices.Current()));
        if (std::abs(a.X() - b.X()) > kCorner || std::abs(a.Z() - b.Z()) > kCorner) {
            continue; // not an edge across the width
        }
        for (std::size_t i = 0; i < count; ++i) {
            const gp_Pnt& p = points[i];
            if (std::abs(p.X() - a.X()) > kCorner || std::abs(p.Z() - a.Z()) > kCorner) {
                continue;
            }
            // The four corners at the part's ends stay sharp.
            const bool end = i == 0 || i == count - 1 || i == count / 2 - 1 || i == count / 2;
            if (end) {
                break;
            }
            const gp_Pnt& before = points[(i + count - 1) % count];
            const gp_Pnt& after = points[(i + 1) % count];
            const double turn = (p.X() - before.X()) * (after.Z() - p.Z()) - (p.Z() - before.Z()) * (after.X() - p.X());
            fillet.Add(turn > 0 ? kR + kT : kR, edge);
            break;
        }
    }
    const TopoDS_Shape bent = fillet.Shape();

    BRep_Builder builder;
    TopoDS_Compound holes;
    builder.MakeCompound(holes);
    for (int flat = 0; flat < kFlanges; ++flat) {
        const double centre = kFlat * flat + kFlat / 2 + kT / 2;
        const double z = flat % 2 == 0 ? 0.0 : kHeight;
        for (int column = 0; column < kHoleColumns; ++column) {
            for (int row = 0; row < kHoleRows; ++row) {
                const double x = centre + (column == 0 ? -1 : 1) * kHolePitch * 0.6;
                const double y = kWidth / 2 + (row - (kHoleRows - 1) / 2.0) * kHolePitch;
                builder.Add(holes,
                            BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(x, y, z - kT), gp_Dir(0, 0, 1)), kHoleRadius, 3 * kT)
                                .Shape());
            }
        }
    }
    return BRepAlgoAPI_Cut(bent, holes).Shape();
}

zrl::testing::BenchHome& Home() {
    static zrl::testing::BenchHome home("zrl_sa_bench");
    return home;
}

using zrl::testing::Seconds;

void AnalyseAgainstImport(benchmark::State& state, const TopoDS_Shape& shape) {
    if (!Home().ok()) {
        state.SkipWithError("the databases or the modeller could not be set up");
        return;
    }
    double importing = 0.0;
    double analysing = 0.0;
    bool analysed = true;
    for (auto _ : state) {
        const QelModel model = QelModeler::Instance()->GetCurrentModel();
        const auto start = std::chrono::steady_clock::now();
        const QelReturn<QelBody> body = qel::ImportShape(model, shape);
        const auto imported = std::chrono::steady_clock::now();
        if (!body.Ok()) {
            state.SkipWithError("the part does not import");
            return;
        }
        nox::BaseFaceChoice base;
        if (!nox::ChooseBaseFace(body.Value(), base)) {
            state.SkipWithError("the part has no base face");
            return;
        }
        const auto chosen = std::chrono::steady_clock::now();
        {
            CNoxAnalyzeShapeModel analysis(model);
            analysis.SetBaseFace(base.face, u"SPCC1.0");
            analysed = analysis.PreProcess() && analysis.AnalyzeShape(true, true) && analysed;
        }
        const auto done = std::chrono::steady_clock::now();
        importing += Seconds(imported - start);
        analysing += Seconds(done - chosen);
        state.PauseTiming();
        (void)body.Value().DeleteBody(); // the next iteration imports its own copy
        state.ResumeTiming();
    }
    const double n = static_cast<double>(state.iterations());
    int faces = 0;
    for (TopExp_Explorer f(shape, TopAbs_FACE); f.More(); f.Next()) {
        ++faces;
    }
    state.counters["faces"] = faces;
    state.counters["import_s"] = importing / n;
    state.counters["analysis_s"] = analysing / n;
    state.counters["ratio"] = analysing / importing;
    state.counters["analysed"] = analysed ? 1 : 0;
}

void BoxWithFlanges(benchmark::State& state) {
    static const zrl::testing::FixtureSolid box = zrl::testing::BoxWithFlanges();
    AnalyseAgainstImport(state, box.shape().shape);
}

void CorrugatedSheetOf500Faces(benchmark::State& state) {
    static const TopoDS_Shape sheet = CorrugatedSheet();
    AnalyseAgainstImport(state, sheet);
}

} // namespace

BENCHMARK(BoxWithFlanges)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(CorrugatedSheetOf500Faces)->Unit(benchmark::kMillisecond)->Iterations(2);
