#include "nox/common/model/CNoxSMModel.h"

#include "nox/common/model/CNoxPoint.h"
#include "nox/common/model/ZjxAttributeUtil.h"
#include "nox/common/tests/ModelTestSupport.h"
#include "platform/text/CodePage.h"
#include "platform/text/Utf.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

using qel::testing::ImportFixture;
using qel::testing::Made;
using zrl::WStr;

class CNoxSMModelBaseFaceTest : public nox::testing::SeededModelTest {
protected:
    static QelBodyGroup GroupOf(const CNoxSMModel& model, const QelBody& body) {
        QelBodyGroup group;
        EXPECT_TRUE(model.FindBodyGroup(body, group));
        return group;
    }

    static std::string MaterialOn(const QelBodyGroup& group) {
        char field[122];
        EXPECT_TRUE(group.GetAttribute("NoxMaterialName", 122, field).Ok());
        return std::string(field, strnlen(field, sizeof field));
    }
};

TEST_F(CNoxSMModelBaseFaceTest, FixtureSolidsLoadAsSheetMetalModels) {
    const zrl::testing::FixtureSolid fixtures[] = {zrl::testing::LBracket(), zrl::testing::UChannel(),
                                                   zrl::testing::PlateWithHoles()};
    for (const zrl::testing::FixtureSolid& fixture : fixtures) {
        SCOPED_TRACE(fixture.name());
        const QelBody body = ImportFixture(fixture);
        CNoxSMModel model(CurrentModel());
        ASSERT_EQ(CNoxSMModel::Instance(), &model);

        // The first flange's outer side (the plate's bottom) stands for the sheet.
        const QelFace base = FaceFacing(body, QelVector(0, 0, -1));
        model.SetBaseFace(base, u"SPCC1.0");
        EXPECT_EQ(model.GetBaseFace(), base);
        EXPECT_NEAR(model.GetThickness(), 0.001, 1e-12);
        WStr material;
        model.GetMaterial(material);
        EXPECT_EQ(material, u"SPCC1.0");
        std::int32_t mark = 0;
        ASSERT_TRUE(base.GetAttribute("NoxBaseface", 4, &mark).Ok());
        EXPECT_EQ(mark, 1);

        QelBody baseBody;
        model.GetBaseBody(baseBody);
        EXPECT_EQ(baseBody, body);
        QelBodyGroup baseGroup;
        ASSERT_TRUE(model.GetBaseBodyGroup(baseGroup));
        EXPECT_EQ(baseGroup, GroupOf(model, body));
        EXPECT_EQ(MaterialOn(baseGroup), "SPCC1.0");
        CNoxSMModel::SetBodyGroupName(baseGroup, u"Base body");
        QelBodyGroup found;
        ASSERT_TRUE(model.FindBodyGroup(u"BASE BODY", found));
        EXPECT_EQ(found, baseGroup);

        // The faces facing down are the front, the ones facing up the back; a point takes the next number.
        QelList<QelFace> down;
        QelList<QelFace> up;
        for (const QelFace& face : Faces(body)) {
            const QelReturn<QelUnitVector> normal = face.GetPlanarNormal();
            if (normal.Ok() && normal.Value().z < -0.5) {
                down.push_back(face);
            } else if (normal.Ok() && normal.Value().z > 0.5) {
                up.push_back(face);
            }
        }
        CNoxSMFront* front = nullptr;
        CNoxSMBack* back = nullptr;
        model.GenerateFront(down, front);
        model.GenerateBack(up, back);
        EXPECT_EQ(front->GetSeqnum(), 1);
        EXPECT_EQ(back->GetSeqnum(), 2);
        EXPECT_EQ(model.SetPoint(QelPosition(0, 0, 0))->GetSeqNum(), 3);
        EXPECT_EQ(model.GetSMEntity(base), front);
        EXPECT_EQ(SeqnumOn(up.front()), 2);
        (void)CurrentModel().DeleteBodyGroup(baseGroup); // clean-up
    }
}

TEST_F(CNoxSMModelBaseFaceTest, UnknownMaterialGivesNoThicknessAndAFreeBodyNoGroupRecord) {
    const QelBody plate = ImportFixture(zrl::testing::FlatPlate());
    CNoxSMModel model(CurrentModel());
    const QelFace top = FaceFacing(plate, QelVector(0, 0, 1));
    model.SetBaseFace(top, u"SPCC1.0");
    model.SetBaseFace(top, u"NO-SUCH-STOCK");
    EXPECT_EQ(model.GetThickness(), 0.0);
    EXPECT_EQ(MaterialOn(GroupOf(model, plate)), "NO-SUCH-STOCK");

    // A face of a body in no group keeps the thickness and writes no material.
    const QelBody loose = ImportFixture(zrl::testing::FlatPlate());
    model.SetBaseFace(top, u"SPCC1.0");
    const QelFace other = FaceFacing(loose, QelVector(0, 0, 1));
    model.SetBaseFace(other, u"NO-SUCH-STOCK");
    EXPECT_EQ(model.GetBaseFace(), other);
    EXPECT_NEAR(model.GetThickness(), 0.001, 1e-12);
    QelBodyGroup none;
    EXPECT_FALSE(model.GetBaseBodyGroup(none));
    EXPECT_TRUE(top.IsAttributeExist("NoxBaseface"));
}

TEST_F(CNoxSMModelBaseFaceTest, BodyGroupNamesFitTheirField) {
    ImportFixture(zrl::testing::FlatPlate());
    const CNoxSMModel model(CurrentModel());
    QelList<QelBodyGroup> groups;
    ASSERT_TRUE(CurrentModel().GetAllBodyGroups(groups).Ok());
    const QelBodyGroup group = groups.front();
    zrl::text::ScopedAnsiCodePage japanese(932);
    struct Case {
        const char* label;
        WStr name;
        bool written;
        WStr readBack;
    };
    const WStr board(13, u'\u677F'); // 13 double-byte characters: 26 bytes
    const Case cases[] = {
        {"short", u"Zizade", true, u"Zizade"},
        {"25 characters fill the field", WStr(25, u'n'), true, WStr(25, u'n')},
        {"26 characters are ignored", WStr(26, u'm'), false, WStr(25, u'n')},
        {"double-byte name too long for the field", board, false, WStr(25, u'n')},
        {"twelve double-byte characters fit", WStr(12, u'\u677F'), true, WStr(12, u'\u677F')},
    };
    EXPECT_EQ(CNoxSMModel::GetBodyGroupName(group), u"");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        CNoxSMModel::SetBodyGroupName(group, c.name);
        EXPECT_EQ(CNoxSMModel::GetBodyGroupName(group), c.readBack);
        QelBodyGroup found;
        EXPECT_EQ(model.FindBodyGroup(c.name, found), c.written);
    }
    char field[25];
    ASSERT_TRUE(group.GetAttribute("NoxBodyName", 25, field).Ok());
    EXPECT_EQ(field[24], '\0');
}

TEST_F(CNoxSMModelBaseFaceTest, LooseBodiesJoinTheBaseBodyGroup) {
    const QelBody base = ImportFixture(zrl::testing::LBracket());
    const QelBody first = ImportFixture(zrl::testing::FlatPlate());
    const QelBody second = ImportFixture(zrl::testing::FlatPlate());
    CNoxSMModel model(CurrentModel());
    const QelBodyGroup firstGroup = first.GetBodyGroup();
    model.SetUndefinedTapEntitiesToBaseBody({first});
    EXPECT_EQ(first.GetBodyGroup(), firstGroup);

    model.SetBaseFace(FaceFacing(base, QelVector(0, 0, -1)), u"SPCC1.0");
    const QelBodyGroup baseGroup = GroupOf(model, base);
    model.SetUndefinedTapEntitiesToBaseBody({first, QelBody(), base, second});
    QelList<QelBody> members;
    ASSERT_TRUE(baseGroup.GetAllBodies(members).Ok());
    EXPECT_EQ(members.size(), 3u);
    EXPECT_EQ(first.GetBodyGroup(), baseGroup);
    EXPECT_EQ(second.GetBodyGroup(), baseGroup);
    EXPECT_FALSE(firstGroup.IsValid());
    QelList<QelBodyGroup> groups;
    ASSERT_TRUE(CurrentModel().GetAllBodyGroups(groups).Ok());
    EXPECT_EQ(groups, QelList<QelBodyGroup>{baseGroup});
}

TEST_F(CNoxSMModelBaseFaceTest, FrontFacesBringTheirBodiesIntoTheBaseGroup) {
    const QelBody base = ImportFixture(zrl::testing::FlatPlate());
    const QelBody piece = ImportFixture(zrl::testing::FlatPlate({0.02, 0.02, 0.002}));
    CNoxSMModel model(CurrentModel());
    const QelFace baseFace = FaceFacing(base, QelVector(0, 0, 1));
    const QelBodyGroup pieceGroup = piece.GetBodyGroup();

    // A single face gathers nothing.
    CNoxSMFront* front = nullptr;
    model.SetBaseFace(baseFace, u"SPCC1.0");
    model.GenerateFront({FaceFacing(piece, QelVector(0, 0, 1))}, front);
    EXPECT_EQ(piece.GetBodyGroup(), pieceGroup);

    model.GenerateFront({baseFace, FaceFacing(piece, QelVector(0, 0, 1))}, front);
    EXPECT_EQ(piece.GetBodyGroup(), base.GetBodyGroup());
    EXPECT_FALSE(pieceGroup.IsValid());
}

TEST_F(CNoxSMModelBaseFaceTest, AttributesOnTheBaseFaceAndBody) {
    const QelBody plate = ImportFixture(zrl::testing::FlatPlate());
    CNoxSMModel model(CurrentModel());
    zsf_norm_vec_inf normal{0.0, 0.0, 1.0};
    double thickness = 7.0;
    EXPECT_FALSE(model.SetAttributeBaseFaceNormal(normal));
    EXPECT_FALSE(model.GetAutoMeasuredThicknessValue(thickness));
    model.SetAutoMeasuredThicknessValue(0.002);
    EXPECT_EQ(thickness, 7.0);

    const QelFace top = FaceFacing(plate, QelVector(0, 0, 1));
    model.SetBaseFace(top, u"SPCC1.0");
    EXPECT_FALSE(model.GetAttributeBaseFaceNormal(normal));
    ASSERT_TRUE(model.SetAttributeBaseFaceNormal({0.6, 0.0, 0.8}));
    ASSERT_TRUE(model.GetAttributeBaseFaceNormal(normal));
    EXPECT_EQ(normal.x, 0.6);
    EXPECT_EQ(normal.z, 0.8);
    EXPECT_EQ(top.GetAttributeLength("BASNORM"), 24);

    model.SetAutoMeasuredThicknessValue(0.0016);
    model.SetAutoMeasuredThicknessValue(0.0023);
    ASSERT_TRUE(model.GetAutoMeasuredThicknessValue(thickness));
    EXPECT_EQ(thickness, 0.0023);
    model.InitAutoMeasuredThicknessValue();
    EXPECT_FALSE(model.GetAutoMeasuredThicknessValue(thickness));
    EXPECT_FALSE(plate.IsAttributeExist("ANTHIC"));
}

} // namespace
