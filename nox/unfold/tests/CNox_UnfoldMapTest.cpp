// The unfold map: marks put on the faces before they are offset and copied are collected back as source ->
// result pairs; faces pair through their source link; glue pairs keep their first value; the rotation.
#include "nox/unfold/map/CNox_UnfoldMap.h"
#include "nox/unfold/offset/ZfEntityLinks.h"
#include "nox/unfold/tests/UnfoldTestSupport.h"

#include "platform/qel/QelModel.h"

#include <numbers>

namespace {

using namespace nox::testing;

class CNox_UnfoldMapTest : public UnfoldTest {};

TEST_F(CNox_UnfoldMapTest, MarkedEntitiesAreFoundAgainOnTheirCopies) {
    const QelBody source = PolygonSheet({{0, 0, 0}, {0.01, 0, 0}, {0.01, 0.02, 0}, {0, 0.02, 0}});
    const QelModel model = modeler->GetCurrentModel();
    const QelBodyGroup group = Made(model.CreateBodyGroup());
    ASSERT_TRUE(group.AddBody(source).Ok());
    CNox_UnfoldMap map(group);
    EXPECT_EQ(map.GetMarkerId(), 0);
    ASSERT_TRUE(zf_umap_markfaces(map, FacesOf(source)));
    EXPECT_NE(map.GetMarkerId(), 0);

    // A copy carries the marks; its face is linked with the source face.
    const QelBodyGroup target = Made(model.CreateBodyGroup());
    QelList<QelBody> copies;
    ASSERT_TRUE(group.DuplicateBody(source, target, copies).Ok());
    ASSERT_EQ(copies.size(), 1u);
    const QelFace copyFace = FacesOf(copies.front()).front();
    (void)zf_uatset_orglp(copyFace, FacesOf(source).front());
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass); // collecting the same faces again records nothing new
        ASSERT_TRUE(zf_umap_collectfaces(map, FacesOf(copies.front())));
        EXPECT_EQ(map.GetEdgeMap().size(), 4u);
        EXPECT_EQ(map.GetVertexMap().size(), 4u);
        EXPECT_EQ(map.GetFaceMap().size(), 1u);
    }
    for (const QelVertex& vertex : qel::testing::VerticesOf(source)) {
        QelList<QelVertex> found;
        ASSERT_TRUE(map.FindVertices(vertex, found, false));
        ASSERT_EQ(found.size(), 1u);
        EXPECT_TRUE(Near(Made(found.front().GetPoint()), Made(vertex.GetPoint()), 1e-12));
        QelList<QelVertex> back;
        ASSERT_TRUE(map.FindVertices(found.front(), back, true));
        EXPECT_EQ(back, QelList<QelVertex>{vertex});
        EXPECT_FALSE(map.FindVertices(found.front(), back, false));
    }
    QelList<QelFace> faces;
    ASSERT_TRUE(map.FindFaces(FacesOf(source).front(), faces, false));
    EXPECT_EQ(faces, QelList<QelFace>{copyFace});

    // Glue pairs keep their first value.
    const QelList<QelEdge> edges = EdgesOf(source);
    map.AddGlueEdgePair(edges[0], edges[1]);
    map.AddGlueEdgePair(edges[0], edges[2]);
    EXPECT_EQ(map.GetGlueEdges().at(edges[0]), edges[1]);
}

TEST_F(CNox_UnfoldMapTest, TheRotationTurnsAboutItsPoint) {
    struct Case {
        double angle;
        QelPosition point;
        QelPosition image; // of (1, 0, 0)
    };
    const Case cases[] = {{0.0, {1, 2, 3}, {0, -2, -3}},
                          {std::numbers::pi / 2, {1, 0, 0}, {0, 0, 0}},
                          {std::numbers::pi / 2, {0, 0, 0}, {0, 1, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        CNox_UnfoldMap map{QelBodyGroup()};
        map.SetRotation(c.point, QelUnitVector(0, 0, 1), c.angle);
        EXPECT_TRUE(map.HasRotation());
        const QelPosition moved = map.GetRotationMatrix() * QelPosition(1, 0, 0);
        const QelPosition image(moved.x + map.GetRotationTranslation().x, moved.y + map.GetRotationTranslation().y,
                                moved.z + map.GetRotationTranslation().z);
        EXPECT_TRUE(Near(image, c.image, 1e-12));
    }
}

} // namespace
