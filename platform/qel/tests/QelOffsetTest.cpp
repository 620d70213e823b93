// Face-set offsets: the mid-surface of bent parts (bend radii r + t/2, flats t/2 from both sides, every source face
// found through the table, no strips), strips of kind 801 on an all-sharp part with blend type 1, and refusals.
#include "platform/qel/QelBodyGroup.h"
#include "platform/qel/QelEdge.h"
#include "platform/qel/QelFace.h"
#include "platform/qel/QelSurface.h"
#include "platform/qel/tests/QelTestSupport.h"

#include <cmath>
#include <set>

namespace {

using namespace qel::testing;

constexpr double kOffsetTol = 1e-7; // metres: radii and distances of the offset faces

// The faces of one side of a sheet: the face with the outward normal `seedNormal` whose centre lies lowest along
// it, and every face joined to it by smooth edges.
QelList<QelFace> SideOf(const QelBody& body, const QelUnitVector& seedNormal) {
    QelFace seed;
    double best = 1e300;
    for (const QelFace& f : FacesOf(body)) {
        if (!f.IsPlane())
            continue;
        const QelPosition c = Made(f.GetCenter());
        const QelUnitVector n = Made(f.GetNormal(c));
        const double along = c.x * seedNormal.x + c.y * seedNormal.y + c.z * seedNormal.z;
        if (n.x * seedNormal.x + n.y * seedNormal.y + n.z * seedNormal.z > 0.999 && -along < best) {
            best = -along;
            seed = f;
        }
    }
    QelList<QelFace> side{seed};
    std::set<int> seen{seed.GetTag()};
    for (std::size_t i = 0; i < side.size(); ++i) {
        QelList<QelEdge> edges;
        EXPECT_TRUE(side[i].GetAllEdges(edges).Ok());
        for (const QelEdge& e : edges) {
            QelFace a, b;
            if (!e.GetAdjFaces(a, b).Ok() || !a.IsValid() || !b.IsValid())
                continue;
            const QelFace other = a == side[i] ? b : a;
            // Smooth: the normals agree across the edge's middle.
            const QelPosition m = Made(e.GetMidPos());
            const QelUnitVector na = Made(side[i].GetNormal(m)), nb = Made(other.GetNormal(m));
            if (na.x * nb.x + na.y * nb.y + na.z * nb.z > 0.999 && seen.insert(other.GetTag()).second)
                side.push_back(other);
        }
    }
    return side;
}

class OffsetTest : public ModellerTest {
protected:
    void SetUp() override {
        ModellerTest::SetUp();
        (void)modeler->SetMcMode(true); // model coordinates; answers the old flag
    }
};

TEST_F(OffsetTest, MidSurfacesOfBentParts) {
    struct Case {
        zrl::testing::FixtureSolid fixture;
        QelUnitVector outside; // the outward normal of the seed face of the outer side
        int bends;
    };
    const Case cases[] = {
        {zrl::testing::LBracket(), {0, 0, -1}, 1},
        {zrl::testing::UChannel(), {0, 0, -1}, 2},
        {zrl::testing::BoxWithFlanges(), {0, 0, -1}, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fixture.name());
        const QelBodyGroup group = Made(modeler->GetCurrentModel().CreateBodyGroup());
        const QelBody part = ImportFixture(c.fixture);
        ASSERT_TRUE(group.AddBody(part).Ok());
        const QelList<QelFace> side = SideOf(part, c.outside);
        const double t = c.fixture.facts().thickness;
        const double r = c.fixture.facts().bends.front().innerRadius;
        QelList<QelList<QelFace>> groups;
        QelList<OffsetEntity> faceTable, edgeTable;
        const QelReturn<QelBody> mid = part.OffsetFaceSet(side, -t / 2, 1, 1e-7, groups, faceTable, edgeTable);
        ASSERT_TRUE(mid.Ok()) << mid.GetQelErrorCode();
        EXPECT_BODY_VALID(mid.Value());
        EXPECT_EQ(FacesOf(part).size(), static_cast<std::size_t>(c.fixture.facts().totalFaces())) << "source kept";
        EXPECT_EQ(mid.Value().GetBodyGroup(), group);
        ASSERT_EQ(groups.size(), 1u);
        EXPECT_EQ(groups.front().size(), side.size());
        // One image per source face, no strip, no face without source.
        std::set<int> imaged;
        int cylinders = 0;
        for (const OffsetEntity& rec : faceTable) {
            ASSERT_EQ(rec.kind, qel::kOffsetFaceImage);
            imaged.insert(rec.first.GetTag());
            const QelFace source(rec.first.GetTag()), image(rec.second.GetTag());
            ASSERT_TRUE(image.IsValid());
            const QelSurface s = Made(image.GetSurface());
            if (image.IsCylinder()) {
                ++cylinders;
                QelPosition axisPoint;
                double radius = 0;
                QelUnitVector axis, ref;
                ASSERT_TRUE(s.GetCylindricalParams(axisPoint, radius, axis, ref).Ok());
                EXPECT_NEAR(radius, r + t / 2, kOffsetTol);
            } else {
                ASSERT_TRUE(image.IsPlane());
                // t/2 from the source side, and so t/2 from the other side too.
                const QelPosition c0 = Made(image.GetCenter());
                EXPECT_NEAR(Made(Made(source.GetSurface()).GetClosestPoint(c0)), t / 2, kOffsetTol);
            }
        }
        EXPECT_EQ(imaged.size(), side.size());
        EXPECT_EQ(cylinders, c.bends);
        EXPECT_FALSE(edgeTable.empty());
    }
}

TEST_F(OffsetTest, SharpConvexEdgesGrowStripsWithBlendType1) {
    const QelBody sharp = ImportFixture(zrl::testing::SharpL({}, true));
    // The outside of the all-sharp L: leg A's underside and leg B's outer side, meeting at a convex sharp edge.
    QelList<QelFace> outside;
    for (const QelFace& f : FacesOf(sharp)) {
        const QelPosition c = Made(f.GetCenter());
        const QelUnitVector n = Made(f.GetNormal(c));
        if ((n.z < -0.999 && std::abs(c.z) < 1e-9) || (n.x > 0.999 && std::abs(c.x - 0.05) < 1e-9))
            outside.push_back(f);
    }
    ASSERT_EQ(outside.size(), 2u);
    QelList<QelList<QelFace>> groups;
    QelList<OffsetEntity> faceTable, edgeTable;
    const QelReturn<QelBody> grown = sharp.OffsetFaceSet(outside, 0.001, 1, 1e-7, groups, faceTable, edgeTable);
    ASSERT_TRUE(grown.Ok() || grown.GetQelErrorCode() == qel::kErrorPartialSuccess) << grown.GetQelErrorCode();
    int strips = 0, images = 0;
    for (const OffsetEntity& rec : faceTable) {
        strips += rec.kind == qel::kOffsetEdgeStrip ? 1 : 0;
        images += rec.kind == qel::kOffsetFaceImage ? 1 : 0;
        if (rec.kind == qel::kOffsetEdgeStrip) {
            EXPECT_EQ(QelEntity(rec.first.GetTag()).GetEntityType(), qel::kEntityEdge);
            EXPECT_TRUE(QelFace(rec.second.GetTag()).IsCylinder()) << "a rounded strip";
        }
    }
    EXPECT_EQ(strips, 1);
    EXPECT_EQ(images, 2);
}

TEST_F(OffsetTest, RefusalsChangeNothing) {
    const QelBody bracket = ImportFixture(zrl::testing::LBracket());
    const QelBody plate = ImportFixture(zrl::testing::FlatPlate());
    QelList<QelBody> before;
    ASSERT_TRUE(modeler->GetCurrentModel().GetAllBodies(before).Ok());
    QelFace innerBend;
    for (const QelFace& f : FacesOf(bracket)) {
        QelPosition p;
        double radius = 0;
        QelUnitVector a, b;
        if (f.IsCylinder() && Made(f.GetSurface()).GetCylindricalParams(p, radius, a, b).Ok() && radius < 0.003)
            innerBend = f;
    }
    ASSERT_TRUE(innerBend.IsValid());
    QelList<QelList<QelFace>> groups;
    QelList<OffsetEntity> faceTable, edgeTable;
    struct Case {
        const char* what;
        QelList<QelFace> faces;
        double distance;
        int code;
    };
    const Case cases[] = {
        {"collapse of the inner bend", {innerBend}, 0.003, qel::kErrorOffsetImpossible},
        {"a face of another body", {FacesOf(plate).front()}, 0.001, qel::kErrorInvalidHandle},
        {"a null face", {QelFace()}, 0.001, qel::kErrorInvalidHandle},
        {"no face", {}, 0.001, qel::kErrorBadArgument},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QelReturn<QelBody> r = bracket.OffsetFaceSet(c.faces, c.distance, 1, 1e-7, groups, faceTable, edgeTable);
        EXPECT_EQ(r.GetQelErrorCode(), c.code);
    }
    QelList<QelBody> after;
    ASSERT_TRUE(modeler->GetCurrentModel().GetAllBodies(after).Ok());
    EXPECT_EQ(after, before);
    EXPECT_EQ(QelBody().OffsetFaceSet({innerBend}, 0.001, 1, 1e-7, groups, faceTable, edgeTable).GetQelErrorCode(),
              qel::kErrorInvalidHandle);
}

// One face offset with its tables: the face's one image (kind 273) is the offset body's face, every edge of the face
// has exactly one image edge on that body; the outer bend moved in by t/2 lands on the mid-surface radius.
TEST_F(OffsetTest, AFaceOffsetAnswersBothTables) {
    const zrl::testing::LBracketParams p;
    const QelBody bracket = ImportFixture(zrl::testing::LBracket(p));
    QelFace outerBend, plane;
    for (const QelFace& f : FacesOf(bracket)) {
        QelPosition c;
        double radius = 0;
        QelUnitVector a, b;
        if (f.IsCylinder() && Made(f.GetSurface()).GetCylindricalParams(c, radius, a, b).Ok() &&
            radius > p.innerRadius + p.thickness / 2)
            outerBend = f;
        else if (f.IsPlane() && !plane.IsValid())
            plane = f;
    }
    ASSERT_TRUE(outerBend.IsValid() && plane.IsValid());
    for (const QelFace& source : {plane, outerBend}) {
        SCOPED_TRACE(source.IsPlane() ? "plane" : "outer bend");
        QelBody offset;
        QelList<OffsetEntity> faceTable, edgeTable;
        ASSERT_TRUE(source.Offset(-p.thickness / 2, offset, faceTable, edgeTable).Ok());
        EXPECT_BODY_VALID(offset);
        const QelList<QelFace> made = FacesOf(offset);
        ASSERT_EQ(made.size(), 1u);
        ASSERT_EQ(faceTable.size(), 1u);
        EXPECT_EQ(faceTable.front().kind, qel::kOffsetFaceImage);
        EXPECT_EQ(faceTable.front().first.GetTag(), source.GetTag());
        EXPECT_EQ(faceTable.front().second.GetTag(), made.front().GetTag());

        QelList<QelEdge> sourceEdges, madeEdges;
        ASSERT_TRUE(source.GetAllEdges(sourceEdges).Ok());
        ASSERT_TRUE(offset.GetAllEdges(madeEdges).Ok());
        std::multiset<int> imaged;
        std::set<int> images;
        for (const OffsetEntity& r : edgeTable) {
            EXPECT_EQ(r.kind, qel::kOffsetEdgeImage);
            imaged.insert(r.first.GetTag());
            images.insert(r.second.GetTag());
        }
        std::multiset<int> expected;
        for (const QelEdge& e : sourceEdges)
            expected.insert(e.GetTag());
        EXPECT_EQ(imaged, expected) << "one record per edge of the face";
        std::set<int> all;
        for (const QelEdge& e : madeEdges)
            all.insert(e.GetTag());
        EXPECT_EQ(images, all);
        if (source.IsCylinder()) {
            QelPosition c;
            double radius = 0;
            QelUnitVector a, b;
            ASSERT_TRUE(Made(made.front().GetSurface()).GetCylindricalParams(c, radius, a, b).Ok());
            EXPECT_NEAR(radius, p.innerRadius + p.thickness / 2, kOffsetTol);
        }
    }

    // Refusals leave the tables and the model as they were.
    QelList<QelBody> before;
    ASSERT_TRUE(modeler->GetCurrentModel().GetAllBodies(before).Ok());
    QelList<OffsetEntity> faceTable{{plane, plane, QelEntity(), 7}}, edgeTable;
    QelBody none;
    EXPECT_EQ(outerBend.Offset(-(p.innerRadius + p.thickness), none, faceTable, edgeTable).GetQelErrorCode(),
              qel::kErrorOffsetImpossible);
    EXPECT_EQ(QelFace().Offset(0.001, none, faceTable, edgeTable).GetQelErrorCode(), qel::kErrorInvalidHandle);
    EXPECT_FALSE(none.IsValid());
    ASSERT_EQ(faceTable.size(), 1u);
    EXPECT_EQ(faceTable.front().kind, 7);
    QelList<QelBody> after;
    ASSERT_TRUE(modeler->GetCurrentModel().GetAllBodies(after).Ok());
    EXPECT_EQ(after, before);
}

} // namespace
