#include "nox/common/model/ZjxAttributeUtil.h"

#include "nox/common/tests/ModelTestSupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

using qel::testing::ImportFixture;
using qel::testing::Made;

class ZjxAttributeUtilTest : public nox::testing::ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        plate_ = ImportFixture(zrl::testing::FlatPlate());
        faces_ = Faces(plate_);
        ASSERT_TRUE(plate_.GetAllEdges(edges_).Ok());
    }

    QelBody plate_;
    QelList<QelFace> faces_;
    QelList<QelEdge> edges_;
};

TEST_F(ZjxAttributeUtilTest, MeasuredThicknessIsWrittenOnceUntilDeleted) {
    zsf_analyze_thick_data data{0.0016};
    EXPECT_EQ(zjx_atSet_ANALYZETHICKDATA(plate_, data), 0);
    EXPECT_EQ(zjx_atSet_ANALYZETHICKDATA(plate_, zsf_analyze_thick_data{0.0023}), 0);
    bool present = false;
    ASSERT_EQ(zjx_atGet_ANALYZETHICKDATA(plate_, present, data), 0);
    EXPECT_TRUE(present);
    EXPECT_EQ(data.thickness, 0.0016);

    EXPECT_EQ(zjx_atDel_ANALYZETHICKDATA(plate_), 0);
    EXPECT_EQ(zjx_atDel_ANALYZETHICKDATA(plate_), 0);
    ASSERT_EQ(zjx_atGet_ANALYZETHICKDATA(plate_, present, data), 0);
    EXPECT_FALSE(present);
    EXPECT_EQ(data.thickness, 0.0);
    zjx_atSet_ANALYZETHICKDATA(plate_, zsf_analyze_thick_data{0.0023});
    zjx_atGet_ANALYZETHICKDATA(plate_, present, data);
    EXPECT_EQ(data.thickness, 0.0023);

    // An invalid body: -1, and the reader still clears its outs.
    data.thickness = 5.0;
    present = true;
    EXPECT_EQ(zjx_atGet_ANALYZETHICKDATA(QelBody(), present, data), -1);
    EXPECT_FALSE(present);
    EXPECT_EQ(data.thickness, 0.0);
    EXPECT_EQ(zjx_atSet_ANALYZETHICKDATA(QelBody(), data), -1);
    EXPECT_EQ(zjx_atDel_ANALYZETHICKDATA(QelBody()), -1);
}

TEST_F(ZjxAttributeUtilTest, CylinderParametersRoundTripExactly) {
    const QelFace face = faces_[0];
    EXPECT_FALSE(zjx_IsAttrSetCylindricalParam(face));
    QelPosition point(9, 9, 9);
    double radius = 9.0;
    QelUnitVector axis(0, 0, 1);
    QelUnitVector reference(0, 1, 0);
    EXPECT_EQ(zjx_GetAttCylindricalParam(face, point, radius, axis, reference), -1);
    EXPECT_EQ(point.x, 9.0);

    QelUnitVector writtenAxis(0.1, 0.2, 0.3);
    QelUnitVector writtenReference(0.3, -0.2, 0.1);
    ASSERT_EQ(zjx_SetAttCylindricalParam(face, {0.0123, -4.5e-3, 1.0 / 3.0}, 0.0021, writtenAxis, writtenReference), 0);
    EXPECT_TRUE(zjx_IsAttrSetCylindricalParam(face));
    ASSERT_EQ(zjx_GetAttCylindricalParam(face, point, radius, axis, reference), 0);
    EXPECT_EQ(point.x, 0.0123);
    EXPECT_EQ(point.y, -4.5e-3);
    EXPECT_EQ(point.z, 1.0 / 3.0);
    EXPECT_EQ(radius, 0.0021);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(axis[i], writtenAxis[i]);
        EXPECT_EQ(reference[i], writtenReference[i]);
    }
    unsigned char block[80];
    ASSERT_TRUE(face.GetAttribute("NoxUNFCylindrical", 80, block).Ok());
    double radiusField = 0.0;
    std::memcpy(&radiusField, block + 24, 8);
    EXPECT_EQ(radiusField, 0.0021);
    EXPECT_EQ(zjx_SetAttCylindricalParam(QelFace(), point, radius, axis, reference), -1);
}

TEST_F(ZjxAttributeUtilTest, EntityNamesOnFacesAndEdges) {
    struct Case {
        const char* label;
        std::string name;
    };
    const Case cases[] = {{"short", "Flange A"}, {"128 characters", std::string(128, 'w')}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        char field[129] = {};
        std::memcpy(field, c.name.data(), c.name.size());
        EXPECT_EQ(zjx_atset_EntityNameLoop(faces_[0], field), 0);
        EXPECT_EQ(zjx_atset_EntityNameEdge(edges_[0], field), 0);
        char read[129];
        std::memset(read, 'x', sizeof read);
        ASSERT_TRUE(zjx_atget_EntityNameLoop(faces_[0], read));
        EXPECT_EQ(std::string(read), c.name);
        EXPECT_EQ(read[128], '\0');
        ASSERT_TRUE(zjx_atget_EntityNameEdge(edges_[0], read));
        EXPECT_EQ(std::string(read), c.name);
    }

    // A stored block without a terminator still reads back terminated.
    char unterminated[129];
    std::memset(unterminated, 'u', sizeof unterminated);
    zjx_atset_EntityNameLoop(faces_[1], unterminated);
    char read[129];
    ASSERT_TRUE(zjx_atget_EntityNameLoop(faces_[1], read));
    EXPECT_EQ(std::strlen(read), 128u);

    // A name shorter than the block is read up to its terminator only; the stored block ends in zeros.
    EXPECT_EQ(zjx_atset_EntityNameEdge(edges_[2], "Bend 1"), 0);
    unsigned char block[129];
    ASSERT_TRUE(edges_[2].GetAttribute("BENTNM", 129, block).Ok());
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(block)), "Bend 1");
    for (std::size_t i = 6; i < sizeof block; ++i)
        EXPECT_EQ(block[i], 0) << i;

    EXPECT_EQ(zjx_atset_EntityNameEdge(edges_[1], nullptr), 0);
    EXPECT_FALSE(zjx_atchk_EntityNameEdge(edges_[1]));
    std::memset(read, 'x', sizeof read);
    EXPECT_FALSE(zjx_atget_EntityNameEdge(edges_[1], read));
    EXPECT_EQ(read[0], '\0');
    EXPECT_EQ(read[128], '\0');
    EXPECT_TRUE(zjx_atchk_EntityNameLoop(faces_[0]));
}

TEST_F(ZjxAttributeUtilTest, BaseMarksOnFaces) {
    QelFace found = faces_[5];
    const QelBodyGroup group = Made(CurrentModel().CreateBodyGroup());
    ASSERT_TRUE(group.AddBody(plate_).Ok());
    EXPECT_EQ(zjx_getbaseloop(group, found), 0);
    EXPECT_EQ(found, faces_[5]);

    const std::int32_t one = 1;
    ASSERT_TRUE(faces_[3].SetAttribute("NoxBaseface", 4, &one).Ok());
    ASSERT_TRUE(faces_[4].SetAttribute("NoxBaseface", 4, &one).Ok());
    EXPECT_TRUE(zjx_chk_Baseloop(faces_[3]));
    EXPECT_FALSE(zjx_chk_Baseloop(faces_[2]));
    EXPECT_EQ(zjx_getbaseloop(group, found), 0);
    EXPECT_EQ(found, faces_[3]);
    found = QelFace();
    EXPECT_EQ(zjx_getbaseloop(plate_, found), 0);
    EXPECT_EQ(found, faces_[3]);

    int marked = 5;
    EXPECT_EQ(zjx_unf_orglpget(plate_, &marked), 0);
    EXPECT_EQ(marked, 0);
    EXPECT_EQ(zjx_setBaseSurfAt(faces_[1]), 0);
    EXPECT_EQ(zjx_setBaseSurfAt(faces_[2]), 0);
    EXPECT_EQ(zjx_unf_orglpget(plate_, &marked), 0);
    EXPECT_EQ(marked, 1);
    std::int32_t value = 7;
    ASSERT_TRUE(faces_[1].GetAttribute("!ZSSBAS", 4, &value).Ok());
    EXPECT_EQ(value, 0);
}

} // namespace
