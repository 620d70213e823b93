// The face development map and the first face of a flat sheet: a plate's offset face (outline and holes) placed
// at the origin as a new sheet, loop by loop with its folded-to-flat maps, or as its curve lists stand; the maps
// answer each folded vertex with its flat position, the registries pair every edge, and a flat hole finds its
// folded loop again.
#include "nox/unfold/glue/CNoxFlatFaceMap.h"

#include "nox/unfold/develop/ZfDevelopRecords.h"
#include "nox/unfold/groups/ZfFlatPairRegistry.h"
#include "nox/unfold/model/CNoxUnfoldSheet.h"
#include "nox/unfold/tests/DevelopTestSupport.h"

#include <cmath>

namespace {

using namespace nox::testing;

constexpr double kTol = 1e-9;

class CNoxFlatFaceMapTest : public DevelopTest {
protected:
    // The plate's one offset face developed as the first face of a sheet.
    QelFace DevelopPlate(CNoxUnfoldData*& data, zf_uface_flat& flat, QelFrame& frame) {
        const zrl::testing::PlateParams p;
        data = StageOne(zrl::testing::PlateWithHoles(p));
        EXPECT_EQ(offsetFaces.size(), 1u);
        const QelFace face = offsetFaces.front();
        QelList<QelEdge> edges;
        EXPECT_TRUE(face.GetAllExternalEdges(edges).Ok());
        zf_uunb_inf unbend;
        EXPECT_EQ(data->GetUnbendInfo(face, unbend), 0);
        EXPECT_EQ(data->DevelopPlanarFace(face, PairOf(face, edges.front()), flat, 2, unbend, frame), 0);
        return face;
    }

    static double Length(const QelEdge& edge) { return edge.GetLength().Value(); }
};

TEST_F(CNoxFlatFaceMapTest, CurvesAreTheMapsOwnAndPositionsKeepTheFirst) {
    CNoxFlatFaceMap map;
    const QelCurve line = Made(modeler->CreateLineSegment({0, 0, 0}, {1, 0, 0}));
    const QelCurve other = Made(modeler->CreateLineSegment({0, 1, 0}, {1, 1, 0}));
    const QelBody plate = PolygonSheet({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
    const QelEdge edge = EdgesOf(plate).front();
    const QelVertex vertex = VertexAt(plate, {0, 0, 0});
    QelCurve held;
    EXPECT_FALSE(map.GetCurve(edge, held));
    ASSERT_TRUE(map.SetCurve(edge, line));
    ASSERT_TRUE(map.GetCurve(edge, held));
    EXPECT_NE(held, line) << "a copy";
    const QelCurve first = held;
    ASSERT_TRUE(map.SetCurve(edge, other));
    ASSERT_TRUE(map.GetCurve(edge, held));
    EXPECT_FALSE(first.IsValid()) << "the copy it replaced is deleted";
    QelPosition start;
    QelPosition end;
    ASSERT_TRUE(held.GetEndPositions(start, end).Ok());
    EXPECT_NEAR(start.distance({0, 1, 0}), 0.0, kTol);

    map.SetPosition(vertex, {2, 3, 0});
    map.SetPosition(vertex, {4, 5, 0});
    QelPosition kept;
    ASSERT_TRUE(map.GetPosition(vertex, kept));
    EXPECT_NEAR(kept.distance({2, 3, 0}), 0.0, kTol);
    EXPECT_TRUE(line.IsValid() && other.IsValid()) << "the caller's curves stay";
}

TEST_F(CNoxFlatFaceMapTest, TheFirstFaceOfASheetIsPlacedAtTheOriginWithItsHoles) {
    for (const bool mode : {true, false}) {
        SCOPED_TRACE(mode ? "loop by loop, with maps" : "the curve lists as they stand");
        CNoxUnfoldData* data = nullptr;
        zf_uface_flat flat;
        QelFrame development;
        const QelFace face = DevelopPlate(data, flat, development);
        ASSERT_EQ(flat.loops.size(), 4u);
        zf_ucrpf_clear_pairs();
        QelFrame placement;
        CNoxUnfoldSheet* sheet = nullptr;
        QelFace flatFace;
        ASSERT_EQ(data->AddFlatFaceUnfoldSheet(mode, flat, development, placement, sheet, flatFace), 0);
        ASSERT_NE(sheet, nullptr);
        EXPECT_EQ(flatFace.GetBody(), sheet->GetSheetBody());
        const std::vector<QelFace> faces = FacesOf(sheet->GetSheetBody());
        ASSERT_EQ(faces.size(), 1u);
        EXPECT_EQ(faces.front().GetPlanarNormal().Value().IsParallel(QelVector(0, 0, 1)), 1);
        EXPECT_NEAR(faces.front().GetArea().Value(), face.GetArea().Value(), 1e-12);
        QelList<QelLoop> holes;
        ASSERT_TRUE(faces.front().GetAllInnerLoops(holes).Ok());
        EXPECT_EQ(holes.size(), 3u) << "each loop once";
        EXPECT_TRUE(placement.IsValid());
        QelList<QelBody> group;
        ASSERT_TRUE(data->GetUnfoldBody().GetAllBodies(group).Ok());
        EXPECT_EQ(std::count(group.begin(), group.end(), sheet->GetSheetBody()), 1);

        // Every folded edge has its flat edge of the same length, and every folded vertex its flat position, the
        // distances kept; the curve lists placed as they stand record no map.
        QelList<QelEdge> edges;
        ASSERT_TRUE(face.GetAllEdges(edges).Ok());
        QelList<QelVertex> vertices;
        ASSERT_TRUE(face.GetAllVertices(vertices).Ok());
        for (const QelEdge& edge : edges) {
            QelEdge flatEdge;
            EXPECT_EQ(zf_ucrpf_get_edge_pair(edge, flatEdge) == 0, mode);
            if (mode) {
                EXPECT_EQ(flatEdge.GetBody(), sheet->GetSheetBody());
                EXPECT_NEAR(Length(flatEdge), Length(edge), kTol);
            }
        }
        std::vector<QelPosition> flatPoints;
        for (const QelVertex& vertex : vertices) {
            QelList<QelPosition> positions;
            EXPECT_EQ(sheet->GetUnfoldPositionByOffsetVertex(vertex, positions), mode);
            if (mode) {
                ASSERT_EQ(positions.size(), 1u);
                EXPECT_NEAR(positions.front().z, 0.0, kTol);
                flatPoints.push_back(positions.front());
            }
        }
        for (std::size_t i = 0; mode && i < vertices.size(); ++i) {
            for (std::size_t j = i + 1; j < vertices.size(); ++j) {
                EXPECT_NEAR(flatPoints[i].distance(flatPoints[j]),
                            vertices[i].GetPoint().Value().distance(vertices[j].GetPoint().Value()), kTol);
            }
        }
        zf_udel_curve_lists(flat.loopCurves);
    }
}

TEST_F(CNoxFlatFaceMapTest, AFlatHoleFindsItsFoldedLoop) {
    CNoxUnfoldData* data = nullptr;
    zf_uface_flat flat;
    QelFrame development;
    const QelFace face = DevelopPlate(data, flat, development);
    zf_ucrpf_clear_pairs();
    CNoxFlatFaceMap map;
    QelList<QelList<QelCurve>> lists;
    for (std::size_t i = 0; i < flat.loops.size(); ++i) {
        QelList<QelCurve> placed;
        ASSERT_EQ(zf_ucrpf_develop_loop(data, flat.loops[i], flat.loopCurves[i], map, placed), 0);
        EXPECT_EQ(placed.size(), flat.loopCurves[i].size());
        lists.push_back(placed);
    }
    QelList<QelCurve> tooMany = flat.loopCurves[0];
    tooMany.push_back(flat.loopCurves[0].front());
    QelList<QelCurve> untouched;
    EXPECT_EQ(zf_ucrpf_develop_loop(data, flat.loops[0], tooMany, map, untouched), 1);
    EXPECT_EQ(zf_ucrpf_develop_loop(data, QelLoop(), flat.loopCurves[0], map, untouched), 1);
    EXPECT_TRUE(untouched.empty());

    const QelList<QelList<QelCurve>> inners(lists.begin() + 1, lists.end());
    const QelBody body = Made(modeler->CreateSheetBodyFromCurves(lists.front(), inners));
    QelList<QelLoop> loops;
    ASSERT_TRUE(body.GetAllLoops(loops).Ok());
    for (const QelLoop& loop : loops) {
        EXPECT_TRUE(zf_ucrpf_match_flat_loop(map, loop));
    }
    std::size_t innerFound = 0;
    for (const QelLoop& loop : loops) {
        QelLoop loop3d;
        ASSERT_TRUE(zf_ucrpf_find_3d_loop(map, loop, loop3d));
        EXPECT_EQ(loop3d.IsInner(), loop.IsInner());
        EXPECT_EQ(loop3d.GetFace(), face);
        EXPECT_EQ(loop3d.GetNumEdges(), loop.GetNumEdges());
        innerFound += loop3d.IsInner() ? 1 : 0;
    }
    EXPECT_EQ(innerFound, 3u);
    QelLoop none;
    EXPECT_FALSE(zf_ucrpf_find_3d_loop(CNoxFlatFaceMap(), loops.front(), none));
    zf_udel_curve_lists(flat.loopCurves);
    zf_udel_curve_lists(lists);
}

} // namespace
