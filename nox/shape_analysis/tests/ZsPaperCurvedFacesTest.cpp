#include "nox/shape_analysis/routines/ZsPaperCurvedFaces.h"

#include "nox/shape_analysis/tests/RoutineTestSupport.h"
#include "testing/AnalysisFixtures.h"

#include <gtest/gtest.h>

namespace {

using nox::testing::ShapeType;
using qel::testing::ImportFixture;

class ZsPaperCurvedFacesTest : public nox::testing::RoutineTest {
protected:
    static QelList<QelFace> Cones(const QelBody& body) {
        QelList<QelFace> cones;
        for (const QelFace& face : Faces(body)) {
            if (face.GetType() == qel::kSurfaceCone) {
                cones.push_back(face);
            }
        }
        return cones;
    }
};

// Only curved faces other than cylinders are marked (value 201), unless typed already, claimed by an earlier pass,
// or the first base face met.
TEST_F(ZsPaperCurvedFacesTest, MarksUnclaimedCurvedFacesOnly) {
    enum class Prepare { Nothing, Typed, Claimed, BothBase };
    struct Case {
        const char* what;
        Prepare prepare;
        int expected;
    };
    const Case cases[] = {
        {"two countersinks", Prepare::Nothing, 2},
        {"the cones carry a shape type", Prepare::Typed, 0},
        {"an earlier pass claimed them", Prepare::Claimed, 0},
        {"both cones carry the base-face mark: only the first is spared", Prepare::BothBase, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QelBody first = ImportFixture(zrl::testing::CountersinkPlate());
        const QelBody second = ImportFixture(zrl::testing::CountersinkBoss());
        const QelBodyGroup group = GroupOf({first, second});
        QelList<QelFace> cones = Cones(first);
        const QelList<QelFace> more = Cones(second);
        cones.insert(cones.end(), more.begin(), more.end());
        ASSERT_EQ(cones.size(), 2u);
        const int mark = modeler->GenTempAttributeId();
        const int earlier = modeler->GenTempAttributeId();
        const std::int32_t one = 1;
        for (const QelFace& cone : cones) {
            switch (c.prepare) {
            case Prepare::Typed:
                zjx_atset_NoxSHAPETYPE(cone, ShapeType(3, 0, 3, 1));
                break;
            case Prepare::Claimed:
                ASSERT_TRUE(cone.SetTempAttribute(earlier, 4, &one).Ok());
                break;
            case Prepare::BothBase:
                ASSERT_TRUE(cone.SetAttribute("NoxBaseface", 4, &one).Ok());
                break;
            case Prepare::Nothing:
                break;
            }
        }
        int count = -1;
        ASSERT_EQ(zs_paper_MarkUnclassifiedCurvedFaces(group, mark, earlier, count), 0);
        EXPECT_EQ(count, c.expected);
        int marked = 0;
        for (const QelFace& face : FacesOf(group)) {
            if (!face.IsTempAttributeExist(mark)) {
                continue;
            }
            ++marked;
            std::int32_t value = 0;
            ASSERT_TRUE(face.GetTempAttribute(mark, 4, &value).Ok());
            EXPECT_EQ(value, nox::kCurvedFaceMark);
            EXPECT_EQ(face.GetType(), qel::kSurfaceCone);
        }
        EXPECT_EQ(marked, c.expected);
        if (c.prepare == Prepare::BothBase) {
            EXPECT_FALSE(cones[0].IsTempAttributeExist(mark));
        }
    }
    int count = -1;
    const QelBodyGroup planesAndCylinders = GroupOf({ImportFixture(zrl::testing::BoxWithFlanges())});
    ASSERT_EQ(zs_paper_MarkUnclassifiedCurvedFaces(planesAndCylinders, modeler->GenTempAttributeId(), 0, count), 0);
    EXPECT_EQ(count, 0);
}

} // namespace
