// The geometric queries of the unfold stages.
#include "nox/unfold/checks/ZfUnfoldQueries.h"

#include "nox/unfold/tests/FlatExtrasTestSupport.h"
#include "platform/qel/QelResolution.h"

#include <vector>

namespace {

using namespace nox::testing;

constexpr double kTol = 1e-9;

class ZfUnfoldQueriesTest : public FlatExtrasTest {};

// A face whose loops pass every vertex once reports nothing and logs nothing; the stage goes on.
TEST_F(ZfUnfoldQueriesTest, FaceWithoutRepeatedVerticesPasses) {
    struct Case {
        const char* name;
        QelBody body;
    };
    const QelList<QelList<QelCurve>> hole{{Made(modeler->CreateCircle({0.02, 0.02, 0}, {0, 0, -1}, 0.005))}};
    const Case cases[] = {
        {"rectangle", PolygonSheet({{0, 0, 0}, {0.08, 0, 0}, {0.08, 0.04, 0}, {0, 0.04, 0}})},
        {"rectangle with a round hole", PolygonSheet({{0, 0, 0}, {0.08, 0, 0}, {0.08, 0.04, 0}, {0, 0.04, 0}}, hole)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QelFace face = FacesOf(c.body).front();
        QelList<QelVertex> repeated;
        EXPECT_EQ(zf_uget_repeated_loop_vertices(face, repeated), 0);
        EXPECT_TRUE(repeated.empty());
        std::uint8_t flag = 7;
        EXPECT_EQ(zf_uchk_face_repeated_vertices(face, u"IDS_NoxERRLOG_152", flag), 0);
        EXPECT_EQ(flag, 0);
    }
    EXPECT_TRUE(Records().empty()) << LogText();
}

TEST_F(ZfUnfoldQueriesTest, PointAgainstSegment) {
    const QelPosition a{0, 0, 0};
    const QelPosition b{0.01, 0, 0};
    struct Case {
        const char* name;
        QelPosition point, start, end;
        int code;
    };
    const Case cases[] = {
        {"at the start", a, a, b, nox::kPointAtStart},
        {"at the end", b, a, b, nox::kPointAtEnd},
        {"inside", {0.004, 0, 0}, a, b, nox::kPointBetween},
        {"beyond the end", {0.02, 0, 0}, a, b, nox::kPointAfterEnd},
        {"before the start", {-0.003, 0, 0}, a, b, nox::kPointBeforeStart},
        {"off the line, nearer the end", {0.012, 0.004, 0}, a, b, nox::kPointAfterEnd},
        {"on the middle normal, far", {0.005, 0.02, 0}, a, b, nox::kPointNone},
        {"segment of no length, elsewhere", {0.005, 0, 0}, a, a, nox::kPointNone},
        {"segment of no length, on it", a, a, a, nox::kPointAtStart},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int code = 0;
        EXPECT_EQ(zf_uclassify_point_on_segment(c.point, c.start, c.end, code), 0);
        EXPECT_EQ(code, c.code);
    }
}

TEST_F(ZfUnfoldQueriesTest, NearAreasAndEqualDistances) {
    struct AreaCase {
        double a, b;
        std::uint8_t near;
    };
    const AreaCase areas[] = {{1.0, 1.0, 1}, {1.0, 0.66, 1}, {1.0, 0.65, 0}, {1.0, 1.34, 1}, {1.0, 1.35, 0}};
    for (const AreaCase& c : areas) {
        SCOPED_TRACE(c.b);
        std::uint8_t flag = 9;
        EXPECT_EQ(zf_uchk_area_near(c.a, c.b, flag), 0);
        EXPECT_EQ(flag, c.near);
    }
    std::uint8_t flag = 9;
    EXPECT_EQ(zf_uchk_distance_equal({0, 0, 0}, {0, 0, 0.002}, 0.002, flag), 0);
    EXPECT_EQ(flag, 1);
    EXPECT_EQ(zf_uchk_distance_equal({0, 0, 0}, {0, 0, 0.002}, 0.0021, flag), 0);
    EXPECT_EQ(flag, 0);
    EXPECT_GT(zf_uget_raised_resolution(), FR_KERN_RESABS);
    EXPECT_NEAR(modeler->GetTolerance(), qel::kDefaultLinearTolerance, kTol);
}

} // namespace
