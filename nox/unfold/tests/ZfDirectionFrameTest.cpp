// The unfold direction frame of the first stage: each kind of request on the L-bracket as a solid and as its inner
// sheet, the requests that cannot be met (a message and the automatic frame, or a failure for a tube), and the face
// classes the search on a solid uses.
#include "nox/unfold/offset/ZfDirectionFrame.h"

#include "nox/unfold/model/CNoxUnfoldData.h"
#include "nox/unfold/model/CNoxUnfoldModel.h"
#include "nox/unfold/tests/UnfoldTestSupport.h"

#include "platform/qel/QelTransf.h"
#include "testing/SheetMetalFixtures.h"

#include <numbers>
#include <optional>
#include <string>

namespace {

using namespace nox::testing;

inline constexpr double kT = kThickness / 1000.0;
inline constexpr double kR = kRadius / 1000.0;
inline constexpr double kWidth = 0.040;
inline constexpr double kClose = 1e-9;
inline constexpr char kNotMet[] = "The unfold direction asked for lies on no face";

bool Same(const QelVector& a, const QelVector& b) {
    return (a - b).len() < kClose;
}

class ZfDirectionFrameTest : public LBracketUnfoldTest {
protected:
    // The L-bracket's body: the solid with the outer side of its 50-flange as base face, or its inner sheet with the
    // inner side of that flange.
    QelFace Base(bool sheet) { return sheet ? InnerSheetBase() : SolidBase(); }
};

TEST_F(ZfDirectionFrameTest, EachRequestGivesItsFrameOrFallsBackWithAMessage) {
    struct Case {
        const char* name;
        bool sheet;
        direct_type request; // 0: none given
        QelVector direction;
        QelPosition start;
        QelPosition end;
        int kind; // of the frame stored
        bool message = false;
        std::optional<QelVector> x{};    // the frame's first direction
        std::optional<QelPosition> at{}; // its origin
        bool onBaseFace = false;         // the frame's face is the base face
        std::optional<double> vertexZ{}; // both vertices of a two-point frame lie at this height
    };
    const double t = kT;
    const Case cases[] = {
        {"no request", false, 0, {}, {}, {}, nox::kFrameNone},
        {"none asked for", false, nox::kRequestNone, {}, {}, {}, nox::kFrameNone},
        {"passed on", false, nox::kRequestPassedOn, {}, {}, {}, nox::kFramePassedOn},
        // Along the bend axis, from the middle of the 50-flange's free edge.
        {"along the 40 mm edge",
         false,
         nox::kRequestOnBaseFace,
         {0, 1, 0},
         {0, 0.02, 0},
         {},
         nox::kFrameOnFace,
         false,
         QelVector(0, 1, 0),
         QelPosition(0, 0.02, 0),
         true},
        {"along the 40 mm edge of the sheet",
         true,
         nox::kRequestOnBaseFace,
         {0, 1, 0},
         {0, 0.02, t},
         {},
         nox::kFrameOnFace,
         false,
         QelVector(0, 1, 0),
         QelPosition(0, 0.02, t),
         true},
        // A point on the flange's inner side stands for the base face across the sheet.
        {"on the far side",
         false,
         nox::kRequestOnAnyFace,
         {1, 0, 0},
         {0.025, 0.02, t},
         {},
         nox::kFrameOnFace,
         false,
         QelVector(1, 0, 0),
         QelPosition(0.025, 0.02, t),
         true},
        {"along the normal", false, nox::kRequestOnBaseFace, {0, 0, -1}, {0, 0.02, 0}, {}, nox::kFrameNone, true},
        {"off the base face", false, nox::kRequestOnBaseFace, {1, 0, 0}, {0.025, 0.02, t}, {}, nox::kFrameNone, true},
        // The two corners of the free edge, carried onto the mid-surface.
        {"two corners",
         false,
         nox::kRequestTwoPoints,
         {},
         {0, 0, 0},
         {0, kWidth, 0},
         nox::kFrameTwoVertices,
         false,
         std::nullopt,
         std::nullopt,
         false,
         t / 2},
        {"two corners of the sheet",
         true,
         nox::kRequestTwoPoints,
         {},
         {0, 0, t},
         {0, kWidth, t},
         nox::kFrameTwoVertices,
         false,
         std::nullopt,
         std::nullopt,
         false,
         t / 2},
        {"one point off the corners",
         false,
         nox::kRequestTwoPoints,
         {},
         {0, 0, 0},
         {0.001, 0.001, 0},
         nox::kFrameNone,
         true},
        // The base face looks down: the first direction is -X, from the vertex of the smallest coordinates.
        {"the axis frame",
         false,
         nox::kRequestAxisFrame,
         {},
         {},
         {},
         nox::kFrameOnFace,
         false,
         QelVector(-1, 0, 0),
         QelPosition(0, 0, 0),
         true},
        {"the axis frame of the sheet",
         true,
         nox::kRequestAxisFrame,
         {},
         {},
         {},
         nox::kFrameOnFace,
         false,
         QelVector(1, 0, 0),
         QelPosition(0, 0, t),
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log_.GetPrivateData()->Clear();
        const QelFace base = Base(c.sheet);
        CNoxUnfoldModel model(modeler->GetCurrentModel());
        model.SetBaseFace(base, kMaterial);
        if (c.request != 0) {
            model.SetUnfoldDirection(c.request, QelUnitVector(c.direction), c.start, c.end);
        }
        ASSERT_TRUE(model.Unfold1st()) << LogText();
        zf_unfold_directfrm_inf info;
        ASSERT_TRUE(model.GetUnfoldData()->GetUnfoldDirectionInfo(info));
        EXPECT_EQ(info.kind, c.kind);
        EXPECT_EQ(LogText().find(kNotMet) != std::string::npos, c.message) << LogText();
        for (const errData* record : Records()) {
            if (zrl::text::ToUtf8(record->m_message.value_or(u"")).find(kNotMet) != std::string::npos) {
                EXPECT_EQ(record->m_level, NoxLevelWarning); // a request not met is no error
            }
        }
        if (c.x) {
            EXPECT_TRUE(info.set);
            EXPECT_TRUE(Same(info.x, *c.x));
            EXPECT_TRUE(Same(info.flatX, *c.x));
            EXPECT_TRUE(Same(info.y, QelVector(0, 0, c.sheet ? 1 : -1).Cross(*c.x)) ||
                        c.request == nox::kRequestAxisFrame);
            EXPECT_LT(info.origin.distance(*c.at), kClose);
        }
        if (c.onBaseFace) {
            EXPECT_EQ(info.face, base);
        }
        if (c.vertexZ) {
            ASSERT_TRUE(info.vertex1.IsValid() && info.vertex2.IsValid());
            EXPECT_NEAR(info.vertex1.GetPoint().Value().z, *c.vertexZ, kClose);
            EXPECT_NEAR(info.vertex2.GetPoint().Value().z, *c.vertexZ, kClose);
            EXPECT_NEAR(info.vertex1.GetPoint().Value().distance(info.vertex2.GetPoint().Value()), kWidth, kClose);
        }
    }
}

// An unknown request stops the first stage; on a tube unfold a request that cannot be met is a failure, not a
// fallback.
TEST_F(ZfDirectionFrameTest, UnknownRequestsAndTubeUnfoldsFail) {
    {
        const QelFace base = Base(false);
        CNoxUnfoldModel model(modeler->GetCurrentModel());
        model.SetBaseFace(base, kMaterial);
        model.SetUnfoldDirection(7, QelUnitVector(1, 0, 0), QelPosition(), QelPosition());
        EXPECT_FALSE(model.Unfold1st());
        EXPECT_NE(LogText().find("The offset faces of the solid could not be made"), std::string::npos) << LogText();
    }
    const QelFace sheet = Base(true);
    CNoxUnfoldModel model(modeler->GetCurrentModel());
    model.SetBaseFace(sheet, kMaterial);
    ASSERT_TRUE(model.SetUnfoldType_Tube());
    EXPECT_FALSE(zf_uis_steel_unfold()); // a tube, not a steel structure
    CNoxUnfoldData& data = *model.GetUnfoldData();
    model.SetUnfoldDirection(nox::kRequestOnBaseFace, QelUnitVector(0, 0, 1), QelPosition(0, 0.02, kT), {});
    EXPECT_EQ(zf_ucreate_unfold_directfrm(2, {}, data), -1);
    model.SetUnfoldDirection(nox::kRequestOnBaseFace, QelUnitVector(0, 1, 0), QelPosition(0, 0.02, kT), {});
    ASSERT_EQ(zf_ucreate_unfold_directfrm(2, {}, data), 0);
    zf_unfold_directfrm_inf info;
    ASSERT_TRUE(data.GetUnfoldDirectionInfo(info));
    EXPECT_EQ(info.kind, nox::kFrameOnFace);
    // Moved to the flat: the flat origin and directions follow the transform, the folded ones stay.
    const QelTransf turn = QelTransf::Rotation(std::numbers::pi / 2, QelPosition(0, 0, 0), QelVector(0, 0, 1));
    EXPECT_EQ(data.TransformDirectionFrameToFlat(info, turn), 0);
    zf_unfold_directfrm_inf moved;
    ASSERT_TRUE(data.GetUnfoldDirectionInfo(moved));
    EXPECT_TRUE(Same(moved.flatX, QelVector(-1, 0, 0)));
    EXPECT_TRUE(Same(moved.x, QelVector(0, 1, 0)));
    EXPECT_LT(moved.flatOrigin.distance(QelPosition(-0.02, 0, kT)), kClose);
}

TEST_F(ZfDirectionFrameTest, FaceClassesOfASolid) {
    EXPECT_FALSE(zf_uis_steel_unfold()); // no unfold model
    {
        CNoxUnfoldModel steel(modeler->GetCurrentModel());
        ASSERT_TRUE(steel.SetUnfoldType_SteelStructure());
        EXPECT_TRUE(zf_uis_steel_unfold());
    }
    const QelFace base = Base(false);
    CNoxUnfoldModel model(modeler->GetCurrentModel());
    model.SetBaseFace(base, kMaterial);
    const QelList<QelFace> all = FacesOf(base.GetBody());
    QelList<QelFace> far;
    QelList<QelFace> adjacent;
    EXPECT_EQ(zf_usplit_faces_by_adjacency(*model.GetUnfoldData(), {}, far, adjacent), -1);
    ASSERT_EQ(zf_usplit_faces_by_adjacency(*model.GetUnfoldData(), {base}, far, adjacent), 0);
    // The base face meets the bend's outer side, the flange's end and the two caps; the rest lies beyond.
    EXPECT_EQ(adjacent.size(), 4u);
    EXPECT_EQ(far.size(), all.size() - 5);
    int cls = 7;
    EXPECT_EQ(zf_uclassify_face(base, far, adjacent, {base}, cls), 0);
    EXPECT_EQ(cls, 3);
    EXPECT_EQ(zf_uclassify_face(base, far, adjacent, {}, cls), 0);
    EXPECT_EQ(cls, 3); // unchanged
    QelList<QelFace> list;
    EXPECT_TRUE(zf_uadd_face_unique(base, list));
    EXPECT_FALSE(zf_uadd_face_unique(base, list));
    EXPECT_EQ(zf_uface_index_in_list(base, list), 0);
    EXPECT_EQ(zf_uface_index_in_list(far.front(), list), -1);
    QelList<QelFace> none;
    EXPECT_EQ(zf_ucollect_adjacent_faces({}, none), -1);
}

} // namespace
