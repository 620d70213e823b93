// The division of wide cylinder faces among the offset faces: a face spanning more than 150 degrees is replaced
// by its pieces, each linked with the face's source; a divided face without a source leaves the list; other
// faces stay as they are.
#include "nox/unfold/offset/ZfOffsetFacePrep.h"
#include "nox/unfold/offset/ZfEntityLinks.h"
#include "nox/unfold/tests/UnfoldTestSupport.h"

#include "platform/qel/QelOcct.h"
#include "testing/FixtureShape.h"
#include "testing/SheetMetalFixtures.h"

namespace {

using namespace nox::testing;

class ZfOffsetFacePrepTest : public UnfoldTest {};

TEST_F(ZfOffsetFacePrepTest, WideCylindersAreDividedAndKeepTheirSource) {
    struct Case {
        const char* name;
        bool tube;          // the round tube's outer wall (a full turn), else the L-bracket's bend faces
        bool linked;        // the faces name a source
        std::size_t pieces; // faces in the list afterwards
    };
    const Case cases[] = {
        {"a bend of 90 degrees stays whole", false, true, 2},
        {"a full turn is cut at its quarters", true, true, 4},
        {"a divided face without a source leaves the list", true, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto fixture = c.tube ? zrl::testing::RoundTube() : zrl::testing::LBracket();
        const QelBody body = Made(qel::ImportShape(modeler->GetCurrentModel(), fixture.shape().shape));
        QelList<QelFace> faces;
        for (const QelFace& face : FacesOf(body)) {
            if (face.IsCylinder() && (faces.empty() || !c.tube)) {
                faces.push_back(face);
            }
        }
        const QelFace source = FacesOf(body).front();
        if (c.linked) {
            for (const QelFace& face : faces) {
                (void)zf_uatset_orglp(face, source);
            }
        }
        const QelList<QelFace> before = faces;
        ASSERT_EQ(DivideCylConeOffsetFace(faces), 0);
        ASSERT_EQ(faces.size(), c.pieces);
        if (!c.tube) {
            EXPECT_EQ(faces, before);
            continue;
        }
        for (const QelFace& piece : faces) {
            QelEntity linked;
            ASSERT_EQ(zf_uatget_orglp(piece, linked), 1);
            EXPECT_EQ(linked, source);
            QelEntity divided;
            ASSERT_EQ(zjx_GetAttrDivideLoop(piece, divided), 0);
            EXPECT_EQ(divided, source);
        }
        if (c.linked) {
            EXPECT_TRUE(zjx_IsAttrDivideLoop(source));
        }
    }
    QelList<QelFace> empty;
    EXPECT_EQ(DivideCylConeOffsetFace(empty), -1);
}

} // namespace
