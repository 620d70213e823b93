#include "nox/common/geometry/ZfTubeShapeAnalysis.h"

#include "nox/common/tests/ModelTestSupport.h"
#include "platform/qel/QelEdge.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using qel::testing::ImportFixture;

constexpr double kTol = 1e-9;

class ZfTubeShapeAnalysisTest : public nox::testing::ModelTest {
protected:
    static QelList<QelFace> Cylinders(const QelBody& body) {
        QelList<QelFace> faces;
        for (const QelFace& face : Faces(body)) {
            if (face.IsCylinder()) {
                faces.push_back(face);
            }
        }
        return faces;
    }

    // "TUBEAXS" as stored: axis, origin, kind.
    static void StoredInfo(const QelBody& body, double axis[3], double origin[3], std::int32_t& kind) {
        unsigned char block[56];
        ASSERT_TRUE(body.GetAttribute("TUBEAXS", 56, block).Ok());
        std::memcpy(axis, block, 24);
        std::memcpy(origin, block + 24, 24);
        std::memcpy(&kind, block + 48, 4);
    }
};

TEST_F(ZfTubeShapeAnalysisTest, TubesGiveTheirAxisStartAndKind) {
    const QelBody round = ImportFixture(zrl::testing::RoundTube());
    const QelBody square = ImportFixture(zrl::testing::SquareTube());
    struct Case {
        const char* what;
        QelBody body;
        QelList<QelFace> faces;
        std::int32_t kind;
    };
    const Case cases[] = {
        {"the walls of a round tube", round, Cylinders(round), 0},
        {"a round tube with its end rings", round, Faces(round), 2},
        {"a square tube with round corners", square, Faces(square), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        zf_utube_pipe_info info;
        ASSERT_EQ(zf_utube_shapeanalysis(c.faces.front(), c.faces, info), 0);
        EXPECT_NEAR(info.axis.y, 1.0, kTol) << "along +Y, whichever way the cylinder runs";
        EXPECT_EQ(info.tubeKind, c.kind);
        QelList<QelEdge> outer;
        ASSERT_TRUE(c.faces.front().GetAllExternalEdges(outer).Ok());
        EXPECT_NEAR(info.origin.distance(outer.front().GetStartPos().Value()), 0.0, kTol);
        double axis[3];
        double origin[3];
        std::int32_t kind = -1;
        StoredInfo(c.body, axis, origin, kind);
        EXPECT_EQ(axis[1], info.axis.y);
        EXPECT_EQ(origin[0], info.origin.x);
        EXPECT_EQ(kind, c.kind);
    }
}

TEST_F(ZfTubeShapeAnalysisTest, WithoutCylindersTheAxisFollowsAnEdgeBetweenTwoPlanes) {
    const QelBody plate = ImportFixture(zrl::testing::FlatPlate());
    const QelList<QelFace> faces = Faces(plate);
    zf_utube_pipe_info info;
    ASSERT_EQ(zf_utube_shapeanalysis(faces.front(), faces, info), 0);
    EXPECT_EQ(info.tubeKind, 1);
    // An edge of the box: one axis direction, its components summing to +1.
    EXPECT_NEAR(info.axis.x + info.axis.y + info.axis.z, 1.0, kTol);
    EXPECT_NEAR(std::abs(info.axis.x) + std::abs(info.axis.y) + std::abs(info.axis.z), 1.0, kTol);

    const QelBody other = ImportFixture(zrl::testing::FlatPlate());
    QelList<QelFace> mixed = faces;
    mixed.push_back(Faces(other).front());
    EXPECT_EQ(zf_utube_shapeanalysis(faces.front(), mixed, info), -1) << "faces of two bodies";
    EXPECT_FALSE(other.IsAttributeExist("TUBEAXS"));
    EXPECT_EQ(zf_utube_shapeanalysis(QelFace(), faces, info), -1) << "no reference face";
    EXPECT_EQ(zf_utube_shapeanalysis(faces.front(), {}, info), -1) << "no faces";
}

TEST_F(ZfTubeShapeAnalysisTest, TheProjectionDirectionGoesOnFacesOnly) {
    const QelBody plate = ImportFixture(zrl::testing::FlatPlate());
    const QelFace face = Faces(plate).front();
    QelList<QelEdge> edges;
    ASSERT_TRUE(plate.GetAllEdges(edges).Ok());
    zsf_projection_hole_data data;
    data.direction = QelUnitVector(0.0, 0.6, 0.8);
    EXPECT_EQ(zf_utube_atsetPrjHoleData(edges.front(), data), -1);
    EXPECT_FALSE(edges.front().IsAttributeExist("pjhlatt"));
    ASSERT_EQ(zf_utube_atsetPrjHoleData(face, data), 0);
    double stored[3];
    ASSERT_TRUE(face.GetAttribute("pjhlatt", 24, stored).Ok());
    EXPECT_DOUBLE_EQ(stored[1], 0.6);
    EXPECT_DOUBLE_EQ(stored[2], 0.8);
}

} // namespace
