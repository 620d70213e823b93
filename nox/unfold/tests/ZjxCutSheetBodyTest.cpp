// The cut of a sheet at a marked edge: allowed where the edge joins two boundary chains (a bend line running into
// a hole across the bend), refused where both its ends are on one chain; the cut body replaces the faces, the
// body that was cut stays as it was, and the edges made by the cut lose the mark.
#include "nox/unfold/model/CNoxUnfoldData.h"
#include "nox/unfold/model/CNoxUnfoldModel.h"
#include "nox/unfold/offset/ZjxCoincidentLaminarEdges.h"
#include "nox/unfold/tests/UnfoldTestSupport.h"

#include "platform/qel/QelOcct.h"
#include "testing/FixtureShape.h"
#include "testing/SheetMetalFixtures.h"

#include <cstdint>

namespace {

using namespace nox::testing;

class ZjxCutSheetBodyTest : public UnfoldTest {};

std::size_t ChainCount(const QelBody& body) {
    QelList<QelList<QelEdge>> chains;
    EXPECT_TRUE(body.GetLaminarEdges(chains).Ok());
    return chains.size();
}

TEST_F(ZjxCutSheetBodyTest, ASheetIsCutOnlyWhereTheEdgeJoinsTwoBoundaries) {
    AddKFactorMaterial();
    const QelBody solid =
        Made(qel::ImportShape(modeler->GetCurrentModel(), zrl::testing::LBracketHoleAcrossBend().shape().shape));
    QelFace base;
    for (const QelFace& face : FacesOf(solid)) {
        const QelReturn<QelUnitVector> normal = face.GetPlanarNormal();
        if (normal.Ok() && normal.Value().IsParallel(QelVector(0, 0, -1)) == 1) {
            base = face;
        }
    }
    CNoxUnfoldModel model(modeler->GetCurrentModel());
    model.SetBaseFace(base, kMaterial);
    ASSERT_TRUE(model.Unfold1st()) << LogText();
    QelList<QelFace> faces;
    ASSERT_TRUE(model.GetUnfoldData()->GetOffsetFaces(faces));
    const QelBody sheet = faces.front().GetBody();
    ASSERT_EQ(ChainCount(sheet), 2u); // the outline and the hole

    // The interior edges: the pieces of the bend lines. One runs from the outline into the hole.
    QelEdge joining;
    QelEdge across;
    for (const QelEdge& edge : EdgesOf(sheet)) {
        if (edge.IsLaminar()) {
            continue;
        }
        (zf_uchk_cut_edge(edge) ? joining : across) = edge;
    }
    ASSERT_TRUE(joining.IsValid());
    ASSERT_TRUE(across.IsValid());

    const std::string name = "TEST_CUT";
    const std::int32_t tag = 1;
    struct Case {
        const char* name;
        QelEdge edge;
        bool cut;
    };
    const Case cases[] = {{"both ends on the outline", across, false},
                          {"from the outline into the hole", joining, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(c.edge.SetAttribute(name, sizeof tag, &tag).Ok());
        QelList<QelFace> list = faces;
        ASSERT_EQ(zjx_CutSheetBodyByUserSelEdge(list, c.edge, name), 0);
        if (!c.cut) {
            EXPECT_EQ(list, faces);
            continue;
        }
        ASSERT_FALSE(list.empty());
        const QelBody cut = list.front().GetBody();
        EXPECT_NE(cut, sheet);
        EXPECT_EQ(list.size(), faces.size());
        EXPECT_EQ(ChainCount(cut), 1u); // the hole now opens into the outline
        EXPECT_EQ(ChainCount(sheet), 2u);
        // The open edges the cut made lose the mark; the copy of the refused edge keeps it.
        int marked = 0;
        for (const QelEdge& edge : EdgesOf(cut)) {
            EXPECT_FALSE(edge.IsLaminar() && edge.IsAttributeExist(name));
            marked += edge.IsAttributeExist(name) ? 1 : 0;
        }
        EXPECT_EQ(marked, 1);
    }
}

} // namespace
