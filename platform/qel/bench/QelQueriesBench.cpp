// Common queries of the modelling wrapper on a 500-face body: a comb-shaped plate (124 teeth, so 498 side faces
// and two caps), so that later work can see when a query slows down; and the ratios of wrapper calls to the kernel
// calls under them.
#include "platform/qel/QelBody.h"
#include "platform/qel/QelBodyGroup.h"
#include "platform/qel/QelEdge.h"
#include "platform/qel/QelFace.h"
#include "platform/qel/QelLoop.h"
#include "platform/qel/QelModeler.h"
#include "platform/qel/QelOcct.h"

#include <BRepBuilderAPI_Copy.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepClass_FaceClassifier.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <BRep_Tool.hxx>
#include <TopoDS.hxx>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <vector>

namespace {

constexpr int kTeeth = 124;

TopoDS_Shape combPlate() {
    // A profile in the XY plane: a base strip with square teeth along its top, extruded 2 mm along Z.
    BRepBuilderAPI_MakePolygon profile;
    const double pitch = 0.002, tooth = 0.001, depth = 0.003, base = 0.01;
    profile.Add(gp_Pnt(0, 0, 0));
    profile.Add(gp_Pnt(kTeeth * pitch, 0, 0));
    for (int i = kTeeth - 1; i >= 0; --i) {
        const double x = i * pitch;
        profile.Add(gp_Pnt(x + pitch, base, 0));
        profile.Add(gp_Pnt(x + tooth, base, 0));
        profile.Add(gp_Pnt(x + tooth, base + depth, 0));
        profile.Add(gp_Pnt(x, base + depth, 0));
    }
    profile.Close();
    const TopoDS_Face face = BRepBuilderAPI_MakeFace(profile.Wire(), true).Face();
    return BRepPrimAPI_MakePrism(face, gp_Vec(0, 0, 0.002)).Shape();
}

// A running modeller with the comb imported, for the whole program.
struct Scene {
    QelBody body;
    QelList<QelFace> faces;
    QelList<QelEdge> edges;

    Scene() {
        // Every measurement runs on this scene: without it there is nothing to measure.
        if (!QelModeler::Init(0).Ok()) {
            std::abort();
        }
        body = qel::ImportShape(QelModeler::Instance()->GetCurrentModel(), combPlate()).Value();
        if (!body.GetAllFaces(faces).Ok() || !body.GetAllEdges(edges).Ok()) {
            std::abort();
        }
    }
};

Scene& scene() {
    static Scene s;
    return s;
}

void BM_ImportShape(benchmark::State& state) {
    const TopoDS_Shape shape = combPlate();
    const QelModel model = (scene(), QelModeler::Instance()->GetCurrentModel());
    for (auto _ : state) {
        const QelBody body = qel::ImportShape(model, shape).Value();
        benchmark::DoNotOptimize(body.GetTag());
        (void)body.DeleteBody(true); // clean-up
    }
}

void BM_GetAllFacesAndEdges(benchmark::State& state) {
    QelList<QelFace> faces;
    QelList<QelEdge> edges;
    for (auto _ : state) {
        benchmark::DoNotOptimize(scene().body.GetAllFaces(faces).Ok());
        benchmark::DoNotOptimize(scene().body.GetAllEdges(edges).Ok());
        benchmark::DoNotOptimize(faces.size() + edges.size());
    }
    state.counters["faces"] = static_cast<double>(faces.size());
}

void BM_FaceTypeAndSense(benchmark::State& state) {
    for (auto _ : state) {
        int sum = 0;
        for (const QelFace& f : scene().faces) {
            sum += f.GetType() + (f.GetSense() ? 1 : 0);
        }
        benchmark::DoNotOptimize(sum);
    }
}

void BM_FaceNormalAtCentre(benchmark::State& state) {
    for (auto _ : state) {
        for (const QelFace& f : scene().faces) {
            benchmark::DoNotOptimize(f.GetNormal(f.GetCenter().Value()).Value().x);
        }
    }
}

void BM_FaceBox(benchmark::State& state) {
    QelBox box;
    for (auto _ : state) {
        for (const QelFace& f : scene().faces) {
            benchmark::DoNotOptimize(f.GetBox(box).Ok());
        }
        benchmark::DoNotOptimize(box.high().x);
    }
}

void BM_FaceArea(benchmark::State& state) {
    for (auto _ : state) {
        for (const QelFace& f : scene().faces) {
            benchmark::DoNotOptimize(f.GetArea().Value());
        }
    }
}

void BM_LoopEdgeVertexPairs(benchmark::State& state) {
    QelList<QelLoop> loops;
    QelList<QelEdgeVertex> pairs;
    for (auto _ : state) {
        for (const QelFace& f : scene().faces) {
            benchmark::DoNotOptimize(f.GetAllLoops(loops).Ok());
            for (const QelLoop& l : loops) {
                benchmark::DoNotOptimize(l.GetEdgeVertexPairs(pairs).Ok());
            }
        }
        benchmark::DoNotOptimize(pairs.size());
    }
}

void BM_EdgeAdjacentFaces(benchmark::State& state) {
    QelFace a, b;
    for (auto _ : state) {
        for (const QelEdge& e : scene().edges) {
            benchmark::DoNotOptimize(e.GetAdjFaces(a, b).Ok());
        }
        benchmark::DoNotOptimize(a.GetTag() + b.GetTag());
    }
}

void BM_EdgeLengthAndMidPoint(benchmark::State& state) {
    for (auto _ : state) {
        for (const QelEdge& e : scene().edges) {
            benchmark::DoNotOptimize(e.GetLength().Value() + e.GetMidPos().Value().x);
        }
    }
}

void BM_IsOnFace(benchmark::State& state) {
    for (auto _ : state) {
        for (const QelFace& f : scene().faces) {
            benchmark::DoNotOptimize(f.IsOnFace(f.GetCenter().Value()).Value());
        }
    }
}

void BM_AttributeSetGet(benchmark::State& state) {
    for (auto _ : state) {
        for (const QelFace& f : scene().faces) {
            const int v = f.GetTag();
            benchmark::DoNotOptimize(f.SetAttribute("NoxOrgKernEntity", 4, &v).Ok());
            int back = 0;
            benchmark::DoNotOptimize(f.GetAttribute("NoxOrgKernEntity", 4, &back).Ok());
            benchmark::DoNotOptimize(back);
        }
    }
}

void BM_DuplicateBody(benchmark::State& state) {
    (void)scene(); // made first: the scene makes the model the groups belong to
    const QelModel model = QelModeler::Instance()->GetCurrentModel();
    const QelBodyGroup source = model.CreateBodyGroup().Value(), target = model.CreateBodyGroup().Value();
    if (!source.AddBody(scene().body).Ok()) {
        state.SkipWithError("the body cannot be added to a group");
        return;
    }
    QelList<QelBody> copies;
    for (auto _ : state) {
        benchmark::DoNotOptimize(source.DuplicateBody(scene().body, target, copies).Ok());
        (void)copies.front().DeleteBody(true); // clean-up
    }
    (void)source.RemoveBody(scene().body); // clean-up
}

// Wrapper calls against the direct OpenCASCADE calls they stand on, timed in one run on the same part: the ratio
// (wrapper time / direct time) is printed as a counter and never asserted.
using Clock = std::chrono::steady_clock;

double seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

// IsOnFace at each face's centre against the kernel's face classifier at the same point.
void BM_IsOnFaceAgainstClassifier(benchmark::State& state) {
    std::vector<gp_Pnt> centres;
    std::vector<TopoDS_Face> shapes;
    std::vector<QelPosition> positions;
    for (const QelFace& f : scene().faces) {
        const QelPosition c = f.GetCenter().Value();
        positions.push_back(c);
        centres.emplace_back(c.x, c.y, c.z);
        shapes.push_back(TopoDS::Face(qel::ShapeOf(f)));
    }
    Clock::duration wrapper{}, direct{};
    for (auto _ : state) {
        const Clock::time_point t0 = Clock::now();
        for (std::size_t i = 0; i < positions.size(); ++i)
            benchmark::DoNotOptimize(scene().faces[i].IsOnFace(positions[i]).Value());
        const Clock::time_point t1 = Clock::now();
        for (std::size_t i = 0; i < shapes.size(); ++i) {
            BRepClass_FaceClassifier classifier(shapes[i], centres[i], BRep_Tool::Tolerance(shapes[i]));
            benchmark::DoNotOptimize(classifier.State());
        }
        const Clock::time_point t2 = Clock::now();
        wrapper += t1 - t0;
        direct += t2 - t1;
    }
    state.counters["ratio"] = seconds(wrapper) / seconds(direct);
}

// DuplicateBody against a kernel copy of the same shape.
void BM_DuplicateBodyAgainstCopy(benchmark::State& state) {
    (void)scene(); // made first: the scene makes the model the groups belong to
    const QelModel model = QelModeler::Instance()->GetCurrentModel();
    const QelBodyGroup source = model.CreateBodyGroup().Value(), target = model.CreateBodyGroup().Value();
    if (!source.AddBody(scene().body).Ok()) {
        state.SkipWithError("the body cannot be added to a group");
        return;
    }
    const TopoDS_Shape shape = qel::ShapeOf(scene().body);
    QelList<QelBody> copies;
    Clock::duration wrapper{}, direct{};
    for (auto _ : state) {
        const Clock::time_point t0 = Clock::now();
        benchmark::DoNotOptimize(source.DuplicateBody(scene().body, target, copies).Ok());
        const Clock::time_point t1 = Clock::now();
        BRepBuilderAPI_Copy copy(shape, true, false);
        benchmark::DoNotOptimize(copy.Shape().IsNull());
        const Clock::time_point t2 = Clock::now();
        wrapper += t1 - t0;
        direct += t2 - t1;
        (void)copies.front().DeleteBody(true); // clean-up, outside the timing
    }
    state.counters["ratio"] = seconds(wrapper) / seconds(direct);
    (void)source.RemoveBody(scene().body); // clean-up
}

// The whole comb offset outwards by a tenth of a millimetre with sharp joins: the time is reported, with the number
// of faces the offset made.
void BM_OffsetFaceSet(benchmark::State& state) {
    QelList<QelList<QelFace>> groups;
    QelList<OffsetEntity> faceTable, edgeTable;
    for (auto _ : state) {
        const QelReturn<QelBody> offset =
            scene().body.OffsetFaceSet(scene().faces, 1e-4, 0, 1e-7, groups, faceTable, edgeTable);
        if (!offset.Ok() && offset.GetQelErrorCode() != qel::kErrorPartialSuccess) {
            state.SkipWithError("the offset failed");
            return;
        }
        state.counters["faces"] = static_cast<double>(faceTable.size());
        (void)offset.Value().DeleteBody(true); // clean-up
    }
}

BENCHMARK(BM_ImportShape)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GetAllFacesAndEdges)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FaceTypeAndSense)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FaceNormalAtCentre)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FaceBox)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FaceArea)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoopEdgeVertexPairs)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EdgeAdjacentFaces)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EdgeLengthAndMidPoint)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_IsOnFace)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AttributeSetGet)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DuplicateBody)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IsOnFaceAgainstClassifier)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DuplicateBodyAgainstCopy)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OffsetFaceSet)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
