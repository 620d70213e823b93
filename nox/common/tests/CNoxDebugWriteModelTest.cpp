#include "nox/common/CNoxDebugWriteModel.h"

#include "nox/common/tests/InstallTestSupport.h"
#include "platform/qel/QelBodyGroup.h"
#include "platform/qel/QelFace.h"
#include "platform/qel/tests/QelTestSupport.h"

#include <filesystem>

namespace {

using zrl::os::test::ScopedEnvVar;

// A running modeller with the L-bracket in it, under a temporary installation.
class CNoxDebugWriteModelTest : public nox::testing::InstallTest {
protected:
    void SetUp() override {
        InstallTest::SetUp();
        ASSERT_TRUE(QelModeler::Init().Ok());
        body_ = qel::testing::ImportFixture(zrl::testing::LBracket());
        std::filesystem::create_directories(InstallPath() / "db_data");
    }
    void TearDown() override {
        QelModeler::Terminate();
        InstallTest::TearDown();
    }

    std::filesystem::path Dump(const char* name) const { return InstallPath() / "db_data" / name; }

    QelBody body_;
};

TEST_F(CNoxDebugWriteModelTest, TheSwitchDecidesWhetherTheModelIsSaved) {
    struct Case {
        const char* label;
        std::optional<std::string> value;
        bool written;
    };
    const Case cases[] = {
        {"unset", std::nullopt, false},
        {"2", "2", false},
        {"1", "1", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const ScopedEnvVar debug("ZJX_DEBUG_WRITEMODEL", c.value);
        std::filesystem::remove(Dump("PreProcess_IN_model"));
        EXPECT_TRUE(CNoxDebugWriteModel().WriteModel(u"PreProcess_IN_model"));
        EXPECT_EQ(std::filesystem::exists(Dump("PreProcess_IN_model")), c.written);
        if (c.written) {
            EXPECT_GT(std::filesystem::file_size(Dump("PreProcess_IN_model")), 0u);
        }
    }
    const ScopedEnvVar debug("ZJX_DEBUG_WRITEMODEL", "1");
    EXPECT_TRUE(CNoxDebugWriteModel().WriteModel("shpAz.in"));
    EXPECT_TRUE(std::filesystem::exists(Dump("shpAz.in")));
}

TEST_F(CNoxDebugWriteModelTest, ABodyGroupDumpHoldsThatGroupAlone) {
    const QelModel model = QelModeler::Instance()->GetCurrentModel();
    const QelReturn<QelBodyGroup> bracketGroup = model.CreateBodyGroup();
    const QelReturn<QelBodyGroup> plateGroup = model.CreateBodyGroup();
    ASSERT_TRUE(bracketGroup.Ok() && plateGroup.Ok());
    ASSERT_TRUE(bracketGroup->AddBody(body_).Ok());
    ASSERT_TRUE(plateGroup->AddBody(qel::testing::ImportFixture(zrl::testing::FlatPlate())).Ok());

    const ScopedEnvVar debug("ZJX_DEBUG_WRITEMODEL", "1");
    EXPECT_TRUE(CNoxDebugWriteModel().WriteBodyGroup(*plateGroup, u"PreProcess_IN"));
    EXPECT_EQ(QelModeler::Instance()->GetCurrentModel(), model);
    QelList<QelBody> bodies;
    ASSERT_TRUE(model.GetAllBodies(bodies).Ok());
    EXPECT_EQ(bodies.size(), 2u);

    // The dump is a BREP file; read it back under a name the import knows.
    const std::filesystem::path copy = InstallPath() / "group.brep";
    ASSERT_TRUE(std::filesystem::copy_file(Dump("PreProcess_IN"), copy));
    QelList<QelBody> read;
    ASSERT_TRUE(model.ImportFile(copy.string(), read).Ok());
    ASSERT_EQ(read.size(), 1u);
    QelList<QelFace> faces;
    ASSERT_TRUE(read[0].GetAllFaces(faces).Ok());
    EXPECT_EQ(faces.size(), 6u);

    debug.Set("0");
    EXPECT_TRUE(CNoxDebugWriteModel().WriteBodyGroup(*bracketGroup, u"PreProcess_OUT"));
    EXPECT_FALSE(std::filesystem::exists(Dump("PreProcess_OUT")));
}

TEST_F(CNoxDebugWriteModelTest, NoFolderOrAPathTooLongWritesNothing) {
    const ScopedEnvVar debug("ZJX_DEBUG_WRITEMODEL", "1");
    EXPECT_FALSE(CNoxDebugWriteModel().WriteModel(zrl::WStr(300, u'n')));
    registry_.WriteUser("");
    EXPECT_FALSE(CNoxDebugWriteModel().WriteModel(u"shpAz.out"));
    EXPECT_FALSE(std::filesystem::exists(Dump("shpAz.out")));
}

TEST_F(CNoxDebugWriteModelTest, BodiesHandedToTheWriterGoWithIt) {
    const QelReturn<QelBodyGroup> group = QelModeler::Instance()->GetCurrentModel().CreateBodyGroup();
    ASSERT_TRUE(group.Ok());
    const QelBody other = qel::testing::ImportFixture(zrl::testing::FlatPlate());
    const QelBody grouped = qel::testing::ImportFixture(zrl::testing::FlatPlate());
    ASSERT_TRUE(group->AddBody(grouped).Ok());
    {
        CNoxDebugWriteModel writer;
        EXPECT_TRUE(writer.AddOutPutBodies({other}));
        const CNoxDebugWriteModel copy = writer;
        EXPECT_TRUE(writer.OutPut_Body_Delete(grouped));
        EXPECT_FALSE(grouped.IsValid());
        EXPECT_TRUE(group->IsEmpty());
        EXPECT_TRUE(other.IsValid());
    }
    EXPECT_FALSE(other.IsValid());
    EXPECT_TRUE(body_.IsValid());
    EXPECT_FALSE(CNoxDebugWriteModel().OutPut_Body_Delete(grouped));
}

} // namespace
