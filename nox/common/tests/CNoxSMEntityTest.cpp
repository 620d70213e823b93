#include "nox/common/model/CNoxSMEntity.h"

#include "nox/common/model/CNoxSMForming.h"
#include "nox/common/model/CNoxSMModel.h"
#include "nox/common/tests/ModelTestSupport.h"
#include "platform/text/Utf.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using nox::testing::ModelTest;
using qel::testing::ImportFixture;
using zrl::WStr;

class CNoxSMEntityTest : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        bracket_ = ImportFixture(zrl::testing::LBracket());
        faces_ = Faces(bracket_);
        model_ = std::make_unique<CNoxSMModel>(CurrentModel());
    }
    void TearDown() override {
        model_.reset();
        ModelTest::TearDown();
    }

    CNoxSMForming* MakeForming(const QelList<QelFace>& faces, emFormType type = 0, WStr name = u"Boss") {
        CNoxSMForming* forming = nullptr;
        model_->GenerateForming(faces, forming, 1, 0, type, name);
        return forming;
    }

    QelBody bracket_;
    QelList<QelFace> faces_;
    std::unique_ptr<CNoxSMModel> model_;
};

TEST_F(CNoxSMEntityTest, ShapeTypeIsStoredFieldByFieldLittleEndian) {
    CNoxSMFront* front = nullptr;
    model_->GenerateFront({faces_[0]}, front);
    zsf_shape_type record;
    record.kind = 0x01020304;
    record.subKind = -2;
    record.group = 7;
    record.seqnum = 1;
    std::strcpy(record.name, "Emboss");
    front->SetZSF_SHAPE_TYPE(record);
    front->SetShapeTypeAttributeToAllFaces();

    unsigned char block[272];
    ASSERT_TRUE(faces_[0].GetAttribute("NoxSHAPETYPE", 272, block).Ok());
    const unsigned char head[16] = {4, 3, 2, 1, 0xFE, 0xFF, 0xFF, 0xFF, 7, 0, 0, 0, 1, 0, 0, 0};
    EXPECT_EQ(std::memcmp(block, head, 16), 0);
    EXPECT_STREQ(reinterpret_cast<const char*>(block + 16), "Emboss");
    unsigned char number[4];
    ASSERT_TRUE(faces_[0].GetAttribute("NoxSMEntitySeqnum", 4, number).Ok());
    EXPECT_EQ(number[0], 1);
}

TEST_F(CNoxSMEntityTest, ShapeTypeNameIsCopiedAsABoundedString) {
    CNoxSMBack* back = nullptr;
    model_->GenerateBack({faces_[0]}, back);
    zsf_shape_type full;
    std::memset(full.name, 'n', sizeof full.name);
    back->SetZSF_SHAPE_TYPE(full);
    zsf_shape_type read;
    back->GetZSF_SHAPE_TYPE(read);
    EXPECT_EQ(strnlen(read.name, sizeof read.name), 255u);
}

TEST_F(CNoxSMEntityTest, OnlyFacesJoinOrLeaveAnEntity) {
    CNoxSMThick* thick = nullptr;
    CNoxSMBack* other = nullptr;
    model_->GenerateThick({faces_[0], faces_[1]}, thick);
    model_->GenerateBack({faces_[2]}, other);
    thick->SetRenewedFlg(false);

    QelList<QelEdge> edges;
    ASSERT_TRUE(bracket_.GetAllEdges(edges).Ok());
    for (const QelEntity& stranger : {edges[0].GetEntity(), bracket_.GetEntity()}) {
        thick->AddFace(stranger);
        thick->DeleteFace(stranger);
    }
    thick->DeleteFace(faces_[2]);
    QelList<QelFace> own;
    thick->GetFaces(own);
    EXPECT_EQ(own, (QelList<QelFace>{faces_[0], faces_[1]}));
    EXPECT_FALSE(thick->IsRenwed());
    EXPECT_EQ(SeqnumOn(faces_[2]), other->GetSeqnum());

    thick->DeleteFace(faces_[0]);
    EXPECT_TRUE(thick->IsRenwed());
    EXPECT_FALSE(faces_[0].IsAttributeExist("NoxSMEntitySeqnum"));
    EXPECT_EQ(ShapeTypeOn(faces_[0]).kind, 3);

    thick->AddFace(faces_[3]);
    own.clear();
    thick->GetFaces(own);
    EXPECT_EQ(own, (QelList<QelFace>{faces_[1], faces_[3]}));
    EXPECT_EQ(SeqnumOn(faces_[3]), thick->GetSeqnum());
    EXPECT_FALSE(thick->IsEmpty());
}

TEST_F(CNoxSMEntityTest, ChamferKeepsOneRecordPerOwnFace) {
    CNoxSMChamfer* chamfer = nullptr;
    CNoxSMDelFillet* fillet = nullptr;
    model_->GenerateChamfer({faces_[0], faces_[1]}, chamfer);
    model_->GenerateDeleteFillet({faces_[2]}, fillet);
    EXPECT_FALSE(chamfer->IsDeleteFilletFace());
    EXPECT_TRUE(fillet->IsDeleteFilletFace());
    EXPECT_EQ(fillet->GetType(), 7);

    zsf_chamfer_data read;
    EXPECT_FALSE(chamfer->GetChamferData(faces_[0], read));
    EXPECT_TRUE(chamfer->SetChamferData(faces_[0], {0.001, 0.001, 45.0, 1, 0}));
    EXPECT_TRUE(chamfer->SetChamferData(faces_[0], {0.002, 0.003, 30.0, 2, 1}));
    EXPECT_FALSE(chamfer->SetChamferData(faces_[2], {0.004, 0.004, 45.0, 1, 0}));
    ASSERT_TRUE(chamfer->GetChamferData(faces_[0], read));
    EXPECT_EQ(read.distance1, 0.002);
    EXPECT_EQ(read.distance2, 0.003);
    EXPECT_EQ(read.angle, 30.0);
    EXPECT_EQ(read.type, 2);
    EXPECT_FALSE(chamfer->GetChamferData(faces_[1], read));
    EXPECT_FALSE(chamfer->GetChamferData(faces_[2], read));
}

TEST_F(CNoxSMEntityTest, AssignFormingRewritesKindAndName) {
    struct Case {
        const char* label;
        emFormType type;
        std::int32_t kind;
        std::int32_t subKind;
        const char* name;
    };
    const Case cases[] = {
        {"press", 2, 5, 2, "PRESS"},     {"press 2", 3, 8, 2, "PRESS2"}, {"press 3", 4, 10, 2, "PRESS3"},
        {"press 4", 5, 11, 2, "PRESS4"}, {"named", 8, 6, 0, "Louver"},   {"none keeps kind", 0, 4, 0, "Louver"},
        {"type 1", 1, 4, 3, "Louver"},   {"type 7", 7, 4, 2, "Louver"},  {"unknown type", 9, 4, 0, "Louver"},
    };
    const QelBody tap = ImportWireOf(zrl::testing::LBracket());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        CNoxSMForming* forming = MakeForming({faces_[0]});
        forming->SetAttachedTapEntity(tap);
        WStr name = u"Louver";
        forming->AssignForming(c.type, name);
        EXPECT_EQ(forming->GetFormType(), c.type);
        EXPECT_EQ(zrl::text::ToUtf8(name), c.name);
        for (const QelEntity& carrier : {faces_[0].GetEntity(), tap.GetEntity()}) {
            const zsf_shape_type record = ShapeTypeOn(carrier);
            EXPECT_EQ(record.kind, c.kind);
            EXPECT_EQ(record.subKind, c.subKind);
            EXPECT_STREQ(record.name, c.name);
            EXPECT_EQ(record.seqnum, forming->GetSeqnum());
        }
    }
}

TEST_F(CNoxSMEntityTest, TapBodiesCarryTheFormingAndLeaveAsBodies) {
    CNoxSMForming* forming = MakeForming({faces_[0]}, 8, u"Louver");
    EXPECT_FALSE(forming->IsAttachedTapEntity());
    EXPECT_FALSE(forming->GetAttachedTapEntity().IsValid());

    const QelBody tap = ImportWireOf(zrl::testing::LBracket());
    forming->SetRenewedFlg(false);
    forming->SetAttachedTapEntity(tap);
    EXPECT_TRUE(forming->IsRenwed());
    EXPECT_EQ(forming->GetAttachedTapEntity(), tap);
    EXPECT_EQ(SeqnumOn(tap), forming->GetSeqnum());
    EXPECT_EQ(ShapeTypeOn(tap).kind, 6);

    // A face of the forming leaves through the entity, the tap body through the forming.
    forming->DeleteFace(tap);
    EXPECT_FALSE(forming->IsAttachedTapEntity());
    EXPECT_FALSE(tap.IsAttributeExist("NoxSMEntitySeqnum"));
    forming->DeleteFace(faces_[0]);
    EXPECT_TRUE(forming->IsEmpty());
}

TEST_F(CNoxSMEntityTest, RemoveFormInfoStartsAFreshDescription) {
    CNoxSMForming* forming = MakeForming({faces_[0]}, 2);
    forming->SetFormInfo(u"Press", {0.01, 0.02, 0.0}, QelUnitVector(1, 0, 0), QelUnitVector(0, 1, 0), {}, {}, {}, 4, 1,
                         1, 3, 1, true);
    CNoxSMFormInfo* old = forming->GetFormInfo();
    ASSERT_NE(old, nullptr);
    EXPECT_EQ(old->GetPressFlag(), 3);
    WStr name;
    forming->GetFormName(name);
    EXPECT_EQ(name, u"Press");

    EXPECT_TRUE(forming->RemoveFormInfo());
    EXPECT_EQ(forming->GetFormType(), 0);
    EXPECT_EQ(forming->GetFormGroupNumber(), 1);
    ASSERT_NE(forming->GetFormInfo(), nullptr);
    EXPECT_EQ(forming->GetFormInfo()->GetPressFlag(), 0);
    EXPECT_EQ(forming->GetFormInfo()->GetSMForming(), forming);
    EXPECT_TRUE(qel::testing::Near(forming->GetPositionFor3DSktPnt(), QelPosition(0.01, 0.02, 0.0)));
    const zsf_shape_type record = ShapeTypeOn(faces_[0]);
    EXPECT_EQ(record.kind, 4);
    EXPECT_EQ(record.subKind, 2);
    EXPECT_STREQ(record.name, "");
}

TEST_F(CNoxSMEntityTest, ACopyIntoAnotherModelTakesANewNumberAndKeepsTheRecord) {
    CNoxSMFront* front = nullptr;
    model_->GenerateFront({faces_[0]}, front);
    CNoxSMBack* back = nullptr;
    model_->GenerateBack({faces_[1]}, back);
    CNoxSMModel target;
    target.GetSMEntySqnum();
    target.GetSMEntySqnum();
    const CNoxSMBack copy(back, &target);
    EXPECT_EQ(copy.GetSeqnum(), 3);
    zsf_shape_type record;
    copy.GetZSF_SHAPE_TYPE(record);
    EXPECT_EQ(record.seqnum, back->GetSeqnum());
    EXPECT_EQ(record.kind, 2);
    EXPECT_EQ(SeqnumOn(faces_[1]), 3);
    EXPECT_TRUE(copy.IsRenwed());
}

} // namespace
