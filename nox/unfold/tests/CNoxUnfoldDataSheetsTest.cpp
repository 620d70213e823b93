// The turn of the flat sheets into the unfold direction (given by a frame, by two vertices, along the longest edge
// or along the longer side of its body) and the longest edge of the flat bodies it starts from.
#include "nox/unfold/groups/ZfFlatPairRegistry.h"
#include "nox/unfold/model/CNoxUnfoldData.h"
#include "nox/unfold/model/CNoxUnfoldModel.h"
#include "nox/unfold/model/CNoxUnfoldSheet.h"
#include "nox/unfold/sheetbuild/ZfSheetPlacement.h"
#include "nox/unfold/tests/UnfoldTestSupport.h"

#include <cmath>
#include <memory>
#include <numbers>

namespace {

using namespace nox::testing;

constexpr double kAngleTol = 1e-12;

class CNoxUnfoldDataSheetsTest : public UnfoldModelTest {
protected:
    void SetUp() override {
        UnfoldModelTest::SetUp();
        group = Made(modeler->GetCurrentModel().CreateBodyGroup());
        Data()->SetUnfoldBody(group);
    }
    QelBody Add(const QelBody& body) {
        EXPECT_TRUE(group.AddBody(body).Ok());
        return body;
    }
    void SetKind(std::int32_t kind, const QelPosition& p = {}, const QelUnitVector& d = {}) {
        zf_unfold_directfrm_inf frame;
        frame.kind = kind;
        frame.flatOrigin = p;
        frame.flatX = d;
        frame.position = p;
        frame.vector = d;
        ASSERT_TRUE(Data()->SetUnfoldDirectionInfo(frame));
    }

    QelBodyGroup group;
};

TEST_F(CNoxUnfoldDataSheetsTest, AGivenDirectionIsTurnedOntoPlusX) {
    struct Case {
        std::int32_t kind;
        QelUnitVector direction;
        double angle;
    };
    const double pi = std::numbers::pi;
    const Case cases[] = {
        {1, {1, 0, 0}, 0.0},     {1, {-1, 0, 0}, pi},     {2, {0, 1, 0}, -pi / 2},
        {4, {0, -1, 0}, pi / 2}, {4, {1, 1, 0}, -pi / 4}, {4, {-1, 1e-12, 0}, pi},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        SetKind(c.kind, {0.1, 0.2, 0}, c.direction);
        QelPosition point;
        QelUnitVector axis;
        double angle = 1.0;
        ASSERT_EQ(Data()->GetUnfoldDirectionRotation(point, axis, angle), 0);
        EXPECT_NEAR(angle, c.angle, kAngleTol);
        EXPECT_TRUE(Near(point, {0.1, 0.2, 0}));
        EXPECT_TRUE(Near(axis, {0, 0, 1}));
        // Turning the direction by the angle brings it onto +X.
        QelVector turned = c.direction;
        ASSERT_TRUE(turned.Rotate(angle, axis).Ok());
        EXPECT_EQ(turned.IsParallel(QelVector(1, 0, 0)), 1);
    }
    SetKind(0);
    QelPosition point;
    QelUnitVector axis;
    double angle = 1.0;
    EXPECT_EQ(Data()->GetUnfoldDirectionRotation(point, axis, angle), -1) << "no direction kind";
    EXPECT_EQ(angle, 0.0);
}

TEST_F(CNoxUnfoldDataSheetsTest, TheLongestEdgeOrTheLongerSideOfItsBody) {
    // 100 x 30 mm whose long sides step by 1 mm every 20 mm: the longest edges are the short sides (along Y).
    const std::vector<QelPosition> outline = {{0, 0, 0},        {0.02, 0, 0},     {0.02, 0.001, 0}, {0.04, 0.001, 0},
                                              {0.04, 0, 0},     {0.06, 0, 0},     {0.06, 0.001, 0}, {0.08, 0.001, 0},
                                              {0.08, 0, 0},     {0.1, 0, 0},      {0.1, 0.03, 0},   {0.08, 0.03, 0},
                                              {0.08, 0.029, 0}, {0.06, 0.029, 0}, {0.06, 0.03, 0},  {0.04, 0.03, 0},
                                              {0.04, 0.029, 0}, {0.02, 0.029, 0}, {0.02, 0.03, 0},  {0, 0.03, 0}};
    (void)Add(PolygonSheet(outline));
    struct Case {
        std::int32_t kind;
        double absSin; // |sin| of the angle: 1 turns the short side onto X, 0 keeps the long side on X
    };
    for (const Case& c : {Case{3, 1.0}, Case{5, 0.0}}) {
        SCOPED_TRACE(c.kind);
        SetKind(c.kind);
        QelPosition point;
        QelUnitVector axis;
        double angle = 0.0;
        ASSERT_EQ(Data()->GetUnfoldDirectionRotation(point, axis, angle), 0);
        EXPECT_NEAR(std::fabs(std::sin(angle)), c.absSin, kAngleTol);
    }
}

TEST_F(CNoxUnfoldDataSheetsTest, LongestUnfoldEdgePrefersStraightEdges) {
    QelEdge edge;
    QelLoop loop;
    ASSERT_EQ(Data()->GetLongestUnfoldEdge(edge, loop), 0);
    EXPECT_FALSE(edge.IsValid()) << "no body, no edge";

    // A "D": a straight side of 30 mm and a half circle of 47 mm.
    const QelList<QelCurve> d = {Made(modeler->CreateLineSegment({0.015, 0, 0}, {-0.015, 0, 0})),
                                 Made(modeler->CreateArc({0, 0, 0}, {0, 0, 1}, 0.015, {-0.015, 0, 0}, {0.015, 0, 0}))};
    const QelBody body = Add(Made(qel::CreateSheetBodyFromCurves(d, {})));
    ASSERT_EQ(Data()->GetLongestUnfoldEdge(edge, loop), 0);
    ASSERT_TRUE(edge.IsValid());
    EXPECT_TRUE(edge.IsLine());
    EXPECT_NEAR(Made(edge.GetLength()), 0.030, 1e-12);
    EXPECT_EQ(loop.GetFace().GetBody(), body);

    // Two equal straight sides of 40 mm in a second body: the first found wins over the later one.
    (void)Add(PolygonSheet({{0.1, 0, 0}, {0.14, 0, 0}, {0.14, 0.04, 0}, {0.1, 0.04, 0}}));
    ASSERT_EQ(Data()->GetLongestUnfoldEdge(edge, loop), 0);
    QelEdge first;
    QelList<QelBody> bodies;
    ASSERT_TRUE(group.GetAllBodies(bodies).Ok());
    for (const QelEdge& candidate : EdgesOf(bodies.back())) {
        if (!first.IsValid() && std::fabs(Made(candidate.GetLength()) - 0.04) < 1e-12) {
            first = candidate;
        }
    }
    EXPECT_EQ(edge, first);
    QelEdge alias;
    QelLoop aliasLoop;
    ASSERT_EQ(Data()->FindLongestEdge(alias, aliasLoop), 0);
    EXPECT_EQ(alias, edge);
}

TEST_F(CNoxUnfoldDataSheetsTest, FurtherSheetsGoAboveThoseAlreadyPlaced) {
    CNoxUnfoldSheet* first = Data()->GenerateUnfoldSheet(Add(PolygonSheet({{0, 0, 0}, {0.1, 0, 0}, {0.1, 0.25, 0}})));
    CNoxUnfoldSheet* second = Data()->GenerateUnfoldSheet(Add(PolygonSheet({{0, 0, 0}, {0.1, 0, 0}, {0, 0.1, 0}})));
    QelPosition point(1, 1, 1);
    ASSERT_EQ(zf_u_getSheetPlacement({first}, *first, true, point), 0);
    EXPECT_TRUE(Near(point, {0, 0, 0}));
    ASSERT_EQ(zf_u_getSheetPlacement({first}, *second, false, point), 0);
    EXPECT_TRUE(Near(point, {0, 0.26, 0}));
}

} // namespace

namespace {

TEST_F(CNoxUnfoldDataSheetsTest, AClosedDirectionEdgeRunsFromItsStartToItsMiddle) {
    (void)Add(Made(qel::CreateSheetBodyFromCurves({Made(modeler->CreateCircle({0.1, 0.1, 0}, {0, 0, 1}, 0.02))}, {})));
    SetKind(3);
    QelEdge edge;
    QelLoop loop;
    ASSERT_EQ(Data()->GetLongestUnfoldEdge(edge, loop), 0);
    ASSERT_TRUE(edge.IsClose());
    const QelPosition start = Made(edge.GetStartPos());
    const QelPosition middle = Made(edge.GetMidPos());
    QelPosition point;
    QelUnitVector axis;
    double angle = 0.0;
    ASSERT_EQ(Data()->GetUnfoldDirectionRotation(point, axis, angle), 0);
    EXPECT_TRUE(Near(point, start));
    QelVector turned = middle - start;
    ASSERT_TRUE(turned.Rotate(angle, axis).Ok());
    EXPECT_EQ(turned.IsParallel(QelVector(1, 0, 0)), 1);
}

TEST_F(CNoxUnfoldDataSheetsTest, ATwoVertexDirectionFollowsItsVerticesOntoTheFlat) {
    const QelBody folded = PolygonSheet({{0, 0, 0.1}, {0.1, 0, 0.1}, {0, 0.1, 0.2}});
    const QelBody flat = PolygonSheet({{0, 0, 0}, {0.1, 0, 0}, {0, 0.1, 0}});
    zf_unfold_directfrm_inf frame;
    frame.kind = 4;
    frame.vertex1 = VertexAt(folded, {0, 0, 0.1});
    frame.vertex2 = VertexAt(folded, {0, 0.1, 0.2});
    frame.position = {9, 9, 9};
    ASSERT_TRUE(Data()->SetUnfoldDirectionInfo(frame));
    zf_ucrpf_clear_pairs();
    (void)zf_ucrpf_add_vertex_pair(frame.vertex1, VertexAt(flat, {0, 0, 0}));
    EXPECT_EQ(Data()->UpdateVertexUnfoldDirection(), -1) << "the second vertex has no flat counterpart";
    zf_unfold_directfrm_inf kept;
    ASSERT_TRUE(Data()->GetUnfoldDirectionInfo(kept));
    EXPECT_TRUE(Near(kept.position, {9, 9, 9}));

    (void)zf_ucrpf_add_vertex_pair(frame.vertex2, VertexAt(flat, {0, 0.1, 0}));
    ASSERT_EQ(Data()->UpdateVertexUnfoldDirection(), 0);
    zf_unfold_directfrm_inf moved;
    ASSERT_TRUE(Data()->GetUnfoldDirectionInfo(moved));
    EXPECT_TRUE(Near(moved.position, {0, 0, 0}));
    EXPECT_TRUE(Near(moved.vector, {0, 1, 0}));
    QelPosition point;
    QelUnitVector axis;
    double angle = 0.0;
    ASSERT_EQ(Data()->GetUnfoldDirectionRotation(point, axis, angle), 0);
    EXPECT_NEAR(angle, -std::numbers::pi / 2, kAngleTol);

    SetKind(3);
    EXPECT_EQ(Data()->UpdateVertexUnfoldDirection(), 0) << "other kinds are left alone";
    zf_ucrpf_clear_pairs();
}

} // namespace
