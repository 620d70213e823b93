#include "nox/common/model/CNoxSMModel.h"

#include "nox/common/model/ZjxAttributeUtil.h"
#include "nox/common/tests/ModelTestSupport.h"
#include "platform/qel/QelEdge.h"
#include "platform/qel/QelVertex.h"
#include "platform/text/CodePage.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using qel::testing::ImportFixture;

class CNoxSMModelRecordsTest : public nox::testing::SeededModelTest {
protected:
    void SetUp() override {
        nox::testing::SeededModelTest::SetUp();
        bracket_ = ImportFixture(zrl::testing::LBracket());
        model_ = std::make_unique<CNoxSMModel>(CurrentModel());
        faces_ = Faces(bracket_);
        ASSERT_TRUE(bracket_.GetAllEdges(edges_).Ok());
        model_->SetBaseFace(faces_.front(), u"SPCC1.0");
    }

    QelBody bracket_;
    std::unique_ptr<CNoxSMModel> model_;
    QelList<QelFace> faces_;
    QelList<QelEdge> edges_;
};

TEST_F(CNoxSMModelRecordsTest, CheckLevelsListFacesBeforeEdgesInGroupOrder) {
    model_->SetModelCheckBendIRError(edges_[3], 2);
    model_->SetModelCheckBendIRError(faces_[5], 1);
    model_->SetModelCheckBendIRError(edges_[1], 1);
    QelList<QelVertex> vertices;
    ASSERT_TRUE(bracket_.GetAllVertices(vertices).Ok());
    model_->SetModelCheckBendIRError(vertices.front(), 2);
    model_->SetModelCheckBendIRError(bracket_, 2);
    EXPECT_FALSE(vertices.front().IsAttributeExist("EBNDR"));
    EXPECT_FALSE(bracket_.IsAttributeExist("EBNDR"));

    std::vector<stNoxMdlChkErrBend> list;
    ASSERT_TRUE(model_->GetModelCheckBendIRErrors(list));
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].entity, faces_[5]);
    EXPECT_EQ(list[0].level, 1);
    EXPECT_EQ(list[1].entity, edges_[1]);
    EXPECT_EQ(list[1].level, 1);
    EXPECT_EQ(list[2].entity, edges_[3]);
    EXPECT_EQ(list[2].level, 2);
    ASSERT_TRUE(model_->GetModelCheckBendIRErrors(list));
    EXPECT_EQ(list.size(), 6u) << "the list is not cleared";
}

TEST_F(CNoxSMModelRecordsTest, EntityNamesReadBackAndOnlyFittingNamesAreStored) {
    model_->SetEntityNameData(edges_[2], u"Edge 7");
    model_->SetEntityNameData(faces_[4], u"Face A");
    const std::u16string longest(128, u'x');
    model_->SetEntityNameData(faces_[1], longest);
    model_->SetEntityNameData(faces_[2], std::u16string(129, u'y'));
    // 128 characters that take 256 bytes in a double-byte code page would be cut: refused instead.
    {
        const zrl::text::ScopedAnsiCodePage japanese(932);
        model_->SetEntityNameData(faces_[3], std::u16string(128, u'\u3042'));
        model_->SetEntityNameData(faces_[6], std::u16string(64, u'\u3042'));
    }
    QelList<QelVertex> vertices;
    ASSERT_TRUE(bracket_.GetAllVertices(vertices).Ok());
    model_->SetEntityNameData(vertices.front(), u"vertex");
    EXPECT_FALSE(vertices.front().IsAttributeExist(nox::kAttrEntityName));
    EXPECT_FALSE(faces_[2].IsAttributeExist(nox::kAttrEntityName));
    EXPECT_FALSE(faces_[3].IsAttributeExist(nox::kAttrEntityName));

    std::vector<stNoxEntityNameData> list;
    ASSERT_TRUE(model_->GetEntityNameData(list));
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[0].entity, faces_[1]);
    EXPECT_EQ(list[0].name, longest);
    EXPECT_EQ(list[1].entity, faces_[4]);
    EXPECT_EQ(list[1].name, u"Face A");
    EXPECT_EQ(list[2].entity, faces_[6]);
    EXPECT_EQ(list[3].entity, edges_[2]);
    EXPECT_EQ(list[3].name, u"Edge 7");
    {
        const zrl::text::ScopedAnsiCodePage japanese(932);
        list.clear();
        ASSERT_TRUE(model_->GetEntityNameData(list));
        EXPECT_EQ(list[2].name, std::u16string(64, u'\u3042'));
    }
    ASSERT_TRUE(model_->GetEntityNameData(list));
    EXPECT_EQ(list.size(), 8u) << "every name twice";
}

TEST_F(CNoxSMModelRecordsTest, WithoutABaseBodyGroupThereAreNoRecords) {
    CNoxSMModel bare;
    std::vector<stNoxMdlChkErrBend> levels;
    std::vector<stNoxEntityNameData> names;
    EXPECT_FALSE(bare.GetModelCheckBendIRErrors(levels));
    EXPECT_FALSE(bare.GetEntityNameData(names));
    EXPECT_TRUE(levels.empty());
    EXPECT_TRUE(names.empty());
}

} // namespace
