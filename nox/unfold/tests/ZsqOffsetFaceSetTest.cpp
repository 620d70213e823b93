// The face-set offset of the first stage: either side of a bent sheet lands on its mid-surface, a sharp inner
// corner grows a rounded strip linked with the edge it grew along, every offset face and its source name each
// other, the user's cut mark follows its edge onto the offset, and a distance of nothing makes nothing.
#include "nox/unfold/offset/ZsqOffsetFaceSet.h"
#include "nox/unfold/model/CNoxUnfoldModel.h"
#include "nox/unfold/offset/ZfEntityLinks.h"
#include "nox/unfold/tests/UnfoldTestSupport.h"

#include "platform/qel/QelOcct.h"
#include "platform/qel/QelSurface.h"
#include "testing/FixtureShape.h"
#include "testing/SheetMetalFixtures.h"

#include <cstdint>
#include <functional>
#include <set>

namespace {

using namespace nox::testing;
using zrl::testing::FixtureSolid;

inline constexpr double kT = 0.002;

class ZsqOffsetFaceSetTest : public UnfoldTest {};

// The faces of the body for which the test holds of their normal and centre.
QelList<QelFace> FacesWhere(const QelBody& body, const std::function<bool(const QelFace&, const QelPosition&)>& test) {
    QelList<QelFace> out;
    for (const QelFace& face : FacesOf(body)) {
        const QelReturn<QelPosition> centre = face.GetCenter();
        if (centre.Ok() && test(face, centre.Value())) {
            out.push_back(face);
        }
    }
    return out;
}

bool Facing(const QelFace& face, const QelVector& direction) {
    const QelReturn<QelUnitVector> normal = face.GetPlanarNormal();
    return normal.Ok() && normal.Value().IsParallel(direction) == 1;
}

double Radius(const QelFace& face) {
    const QelReturn<QelSurface> surface = face.GetSurface();
    QelPosition point;
    double radius = 0.0;
    QelUnitVector axis;
    QelUnitVector reference;
    EXPECT_TRUE(surface.Ok() && surface.Value().GetCylindricalParams(point, radius, axis, reference).Ok());
    return radius;
}

// One side of an L-bracket: leg A lies on z in [0, t], leg B on x in [legA - t, legA]; the bend turns about an
// axis parallel to Y.
QelList<QelFace> BracketSide(const QelBody& body, bool inner) {
    const double legA = 0.05;
    return FacesWhere(body, [&](const QelFace& face, const QelPosition& centre) {
        if (face.IsCylinder()) {
            // The inner side's normal points at the bend axis.
            const QelReturn<QelSurface> surface = face.GetSurface();
            QelPosition axisPoint;
            double radius = 0.0;
            QelUnitVector axis;
            QelUnitVector reference;
            const QelReturn<QelUnitVector> normal = face.GetNormal(centre);
            if (!surface.Ok() || !normal.Ok() ||
                !surface.Value().GetCylindricalParams(axisPoint, radius, axis, reference).Ok()) {
                return false;
            }
            const QelVector out(centre.x - axisPoint.x, 0.0, centre.z - axisPoint.z);
            return inner == (QelVector(normal.Value()).Dot(out) < 0.0);
        }
        if (inner) {
            return (Facing(face, {0, 0, 1}) && std::fabs(centre.z - kT) < 1e-9) ||
                   (Facing(face, {-1, 0, 0}) && std::fabs(centre.x - (legA - kT)) < 1e-9);
        }
        return (Facing(face, {0, 0, -1}) && std::fabs(centre.z) < 1e-9) ||
               (Facing(face, {1, 0, 0}) && std::fabs(centre.x - legA) < 1e-9);
    });
}

TEST_F(ZsqOffsetFaceSetTest, EitherSideOfABentSheetLandsOnItsMidSurface) {
    struct Case {
        const char* name;
        FixtureSolid fixture;
        bool inner;    // the side facing the bend axis
        int strips;    // offset faces grown along a source edge
        double radius; // of the offset cylinder; 0 when the strip is the only one
    };
    const Case cases[] = {
        {"outer side", zrl::testing::LBracket(), false, 0, 0.003},
        {"inner side", zrl::testing::LBracket(), true, 0, 0.003},
        {"sharp inner corner", zrl::testing::SharpL(), true, 1, kT / 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QelReturn<QelBody> imported = qel::ImportShape(modeler->GetCurrentModel(), c.fixture.shape().shape);
        ASSERT_TRUE(imported.Ok());
        const QelBody body = imported.Value();
        const QelList<QelFace> side = BracketSide(body, c.inner);
        ASSERT_EQ(side.size(), c.strips == 0 ? 3u : 2u);
        QelList<QelFace> out;
        ASSERT_EQ(zsq_ofs_OffsetFaceSet(side, -kT / 2, out), 0);
        ASSERT_EQ(out.size(), 3u);
        int strips = 0;
        for (const QelFace& face : out) {
            QelEntity source;
            ASSERT_EQ(zf_uatget_orglp(face, source), 1);
            QelEntity back;
            ASSERT_EQ(zf_uatget_orglp(source, back), 1);
            EXPECT_EQ(back, face);
            if (source.GetEntityType() == qel::kEntityEdge) {
                ++strips;
            }
            if (face.IsCylinder()) {
                EXPECT_NEAR(Radius(face), c.radius, 1e-12);
            } else {
                ASSERT_TRUE(face.IsPlane());
                QelPosition nearest;
                double distance = 0.0;
                ASSERT_TRUE(QelFace(source).GetClosestPointOn(Made(face.GetCenter()), nearest, distance).Ok());
                EXPECT_NEAR(distance, kT / 2, 1e-9);
            }
        }
        EXPECT_EQ(strips, c.strips);
    }
}

// The tags of the faces meeting at the edge.
std::set<int> FacesAt(const QelEdge& edge) {
    QelLoop first;
    QelLoop second;
    std::set<int> faces;
    if (edge.GetAllLoops(first, second).Ok()) {
        for (const QelLoop& loop : {first, second}) {
            if (loop.IsValid()) {
                faces.insert(loop.GetFace().GetTag());
            }
        }
    }
    return faces;
}

TEST_F(ZsqOffsetFaceSetTest, TheUserCutMarkFollowsItsEdgeOntoTheOffset) {
    const QelReturn<QelBody> imported =
        qel::ImportShape(modeler->GetCurrentModel(), zrl::testing::LBracket().shape().shape);
    ASSERT_TRUE(imported.Ok());
    const QelList<QelFace> side = BracketSide(imported.Value(), false);
    ASSERT_EQ(side.size(), 3u);
    QelEdge cut;
    for (const QelFace& face : side) {
        if (!face.IsPlane() || !Facing(face, {0, 0, -1})) {
            continue;
        }
        QelList<QelEdge> edges;
        ASSERT_TRUE(imported.Value().GetEdgeListOfFaceSet({face}, -1, edges).Ok());
        for (const QelEdge& edge : edges) {
            const std::set<int> faces = FacesAt(edge);
            for (const QelFace& other : side) {
                if (other.IsCylinder() && faces.count(other.GetTag()) != 0 && faces.size() == 2) {
                    cut = edge;
                }
            }
        }
    }
    ASSERT_TRUE(cut.IsValid());
    const std::int32_t tag = cut.GetTag();
    ASSERT_TRUE(cut.SetAttribute(nox::kAttrUserCut, sizeof tag, &tag).Ok());

    QelList<QelFace> out;
    ASSERT_EQ(zsq_ofs_OffsetFaceSet(side, -kT / 2, out), 0);
    ASSERT_EQ(out.size(), 3u);
    QelList<QelEdge> edges;
    ASSERT_TRUE(out.front().GetBody().GetEdgeListOfFaceSet(out, -1, edges).Ok());
    int marked = 0;
    for (const QelEdge& edge : edges) {
        if (!edge.IsAttributeExist(nox::kAttrUserCut)) {
            continue;
        }
        ++marked;
        std::int32_t carried = 0;
        ASSERT_TRUE(edge.GetAttribute(nox::kAttrUserCut, sizeof carried, &carried).Ok());
        EXPECT_EQ(carried, tag);
        // The image lies between the offset faces of the two faces that met at the marked edge.
        std::set<int> sources;
        for (const int face : FacesAt(edge)) {
            QelEntity source;
            ASSERT_EQ(zf_uatget_orglp(QelFace(face), source), 1);
            sources.insert(source.GetTag());
        }
        EXPECT_EQ(sources, FacesAt(cut));
    }
    EXPECT_EQ(marked, 1);
}

TEST_F(ZsqOffsetFaceSetTest, NoDistanceMakesNothing) {
    const QelBody sheet = PolygonSheet({{0, 0, 0}, {0.01, 0, 0}, {0.01, 0.01, 0}, {0, 0.01, 0}});
    for (const double distance : {0.0, 1e-12}) {
        SCOPED_TRACE(distance);
        QelList<QelFace> out;
        EXPECT_EQ(zsq_ofs_OffsetFaceSet(FacesOf(sheet), distance, out), -1);
        EXPECT_TRUE(out.empty());
        EXPECT_FALSE(zf_uatchk_orglp(FacesOf(sheet).front()));
    }
}

} // namespace
