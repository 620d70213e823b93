// Face deletion: what is left falls into components by shared edge; the body keeps the first, with its tags and
// attributes, the others become new sheet bodies. A solid made a sheet keeps every tag.
#include "platform/qel/QelBodyGroup.h"
#include "platform/qel/QelFace.h"
#include "platform/qel/QelSurface.h"
#include "platform/qel/tests/QelTestSupport.h"

#include <cmath>
#include <cstdint>
#include <set>

namespace {

using namespace qel::testing;

class DeleteFacesTest : public ModellerTest {};

// The L-bracket less its bend and its two caps: the two legs come apart.
TEST_F(DeleteFacesTest, WhatIsLeftSplitsIntoBodiesByComponent) {
    const QelModel model = modeler->GetCurrentModel();
    const QelBodyGroup group = Made(model.CreateBodyGroup());
    const QelBody bracket = ImportFixture(zrl::testing::LBracket());
    ASSERT_TRUE(group.AddBody(bracket).Ok());
    QelList<QelFace> doomed, kept;
    std::int32_t n = 1;
    for (const QelFace& f : FacesOf(bracket)) {
        ASSERT_TRUE(f.SetAttribute("MARK", 4, &n).Ok());
        ++n;
        QelPosition root;
        QelUnitVector normal, x;
        const QelSurface surface = Made(f.GetSurface());
        const bool cap = surface.GetPlanarParams(root, normal, x).Ok() && std::abs(normal.y) > 0.5;
        (f.IsCylinder() || cap ? doomed : kept).push_back(f);
    }
    ASSERT_EQ(doomed.size(), 4u);
    ASSERT_EQ(kept.size(), 6u);

    // Bad input changes nothing.
    const QelBody other = ImportFixture(zrl::testing::FlatPlate());
    QelList<QelBody> bodies;
    EXPECT_EQ(modeler->DeleteFaces({}, bodies).GetQelErrorCode(), qel::kErrorBadArgument);
    EXPECT_EQ(modeler->DeleteFaces({doomed.front(), FacesOf(other).front()}, bodies).GetQelErrorCode(),
              qel::kErrorInvalidHandle);
    EXPECT_EQ(modeler->DeleteFaces({QelFace()}, bodies).GetQelErrorCode(), qel::kErrorInvalidHandle);
    EXPECT_EQ(FacesOf(bracket).size(), 10u);

    ASSERT_TRUE(modeler->DeleteFaces(doomed, bodies).Ok());
    ASSERT_EQ(bodies.size(), 2u);
    EXPECT_EQ(bodies.front(), bracket);
    EXPECT_EQ(bracket.GetBodyType(), qel::kBodySheet);
    for (const QelFace& f : doomed)
        EXPECT_FALSE(f.IsValid());
    // The body keeps the leg of its first remaining face with those faces' tags and attributes; the other leg is
    // a new sheet in the same group, copies carrying the same attributes.
    std::set<std::int32_t> marks;
    int stayed = 0;
    for (const QelFace& f : kept) {
        if (f.IsValid()) {
            ++stayed;
            std::int32_t mark = 0;
            ASSERT_TRUE(f.GetAttribute("MARK", 4, &mark).Ok());
            marks.insert(mark);
        }
    }
    EXPECT_EQ(stayed, 3);
    EXPECT_EQ(FacesOf(bracket).size(), 3u);
    const QelBody leg = bodies[1];
    EXPECT_EQ(leg.GetBodyType(), qel::kBodySheet);
    EXPECT_EQ(FacesOf(leg).size(), 3u);
    for (const QelFace& f : FacesOf(leg)) {
        std::int32_t mark = 0;
        ASSERT_TRUE(f.GetAttribute("MARK", 4, &mark).Ok());
        marks.insert(mark);
    }
    EXPECT_EQ(marks.size(), 6u);
    QelList<QelBody> inGroup;
    ASSERT_TRUE(group.GetAllBodies(inGroup).Ok());
    EXPECT_EQ(inGroup, (QelList<QelBody>{bracket, leg}));
    EXPECT_BODY_VALID(bracket);
    EXPECT_BODY_VALID(leg);

    // Every face gone: the body stays, empty, and can still be deleted.
    ASSERT_TRUE(modeler->DeleteFaces(FacesOf(leg), bodies).Ok());
    EXPECT_EQ(bodies, QelList<QelBody>{leg});
    EXPECT_TRUE(FacesOf(leg).empty());
    EXPECT_TRUE(leg.DeleteBody().Ok());
}

TEST_F(DeleteFacesTest, SolidBecomesSheetWithItsTags) {
    const QelBody box = ImportFixture(zrl::testing::BoxWithFlanges());
    const QelList<QelFace> before = FacesOf(box);
    const std::int32_t mark = 11;
    ASSERT_TRUE(before.front().SetAttribute("MARK", 4, &mark).Ok());
    ASSERT_TRUE(box.CreateSheetBody().Ok());
    EXPECT_EQ(box.GetBodyType(), qel::kBodySheet);
    EXPECT_EQ(FacesOf(box), before);
    EXPECT_TRUE(before.front().IsAttributeExist("MARK"));
    EXPECT_TRUE(box.CreateSheetBody().Ok()) << "a sheet stays as it is";
    EXPECT_EQ(QelBody().CreateSheetBody().GetQelErrorCode(), qel::kErrorInvalidHandle);
}

} // namespace
