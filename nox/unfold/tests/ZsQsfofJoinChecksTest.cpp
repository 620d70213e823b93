// Cap faces and cylinder joins of real solids: every cylinder that meets a plane along a curved edge is a join
// (a tube wall at its end rings, a bend at the part's side faces); a face found once is answered from its mark.
#include "nox/unfold/offset/ZsQsfofJoinChecks.h"
#include "nox/unfold/tests/UnfoldTestSupport.h"

#include "platform/qel/QelOcct.h"
#include "testing/FixtureShape.h"
#include "testing/SheetMetalFixtures.h"

namespace {

using namespace nox::testing;
using zrl::testing::FixtureSolid;

class ZsQsfofJoinChecksTest : public UnfoldTest {};

TEST_F(ZsQsfofJoinChecksTest, CylindersMeetingPlanesAlongArcsAreJoins) {
    struct Case {
        FixtureSolid fixture;
        int joins;     // cylinder faces found to be joins
        int joinEdges; // edges marked along them
    };
    const Case cases[] = {
        {zrl::testing::FlatPlate(), 0, 0},
        {zrl::testing::LBracket(), 2, 4},
        {zrl::testing::SquareTube(), 8, 16},
        {zrl::testing::RoundTube(), 2, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fixture.name());
        const QelReturn<QelBody> body = qel::ImportShape(modeler->GetCurrentModel(), c.fixture.shape().shape);
        ASSERT_TRUE(body.Ok());
        for (int pass = 0; pass < 2; ++pass) {
            SCOPED_TRACE(pass); // the second pass answers from the marks
            int joins = 0;
            for (const QelFace& face : FacesOf(body.Value())) {
                bool cap = true;
                bool join = false;
                ASSERT_EQ(zs_qsfof_check_capface_joincylinder(face, cap), 0);
                ASSERT_EQ(zs_qsfof_check_cylface_joincylinder(face, join), 0);
                EXPECT_FALSE(cap);
                EXPECT_EQ(zs_qsfof_cyljoin_isfaceat(face), join);
                joins += join ? 1 : 0;
            }
            EXPECT_EQ(joins, c.joins);
            int joinEdges = 0;
            for (const QelEdge& edge : EdgesOf(body.Value())) {
                joinEdges += zs_qsfof_cyljoin_isedgeat(edge) ? 1 : 0;
                EXPECT_FALSE(zs_qsfof_capface_isedgeat(edge));
            }
            EXPECT_EQ(joinEdges, c.joinEdges);
        }
    }
    bool flag = true;
    EXPECT_EQ(zs_qsfof_check_capface_joincylinder(QelFace(), flag), -1);
    EXPECT_FALSE(flag);
}

} // namespace
