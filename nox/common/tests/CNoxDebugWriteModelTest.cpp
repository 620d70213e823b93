#include "nox/common/runtime/CNoxDebugWriteModel.h"

#include "nox/common/tests/InstallTestSupport.h"
#include "platform/qel/QelBodyGroup.h"
#include "platform/qel/QelEdge.h"
#include "platform/qel/QelFace.h"
#include "platform/qel/QelFrame.h"
#include "platform/qel/tests/QelTestSupport.h"

#include <cmath>
#include <filesystem>
#include <functional>
#include <vector>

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
        (void)QelModeler::Terminate(); // clean-up
        InstallTest::TearDown();
    }

    std::filesystem::path Dump(const char* name) const { return InstallPath() / "db_data" / name; }

    static std::size_t BodyCount() {
        QelList<QelBody> bodies;
        EXPECT_TRUE(QelModeler::Instance()->GetCurrentModel().GetAllBodies(bodies).Ok());
        return bodies.size();
    }
    static std::size_t FrameCount() {
        QelList<QelFrame> frames;
        EXPECT_TRUE(QelModeler::Instance()->GetCurrentModel().GetAllFrames(frames).Ok());
        return frames.size();
    }
    static QelCurve Segment(const QelPosition& from, const QelPosition& to) {
        return qel::testing::Made(QelModeler::Instance()->CreateLineSegment(from, to));
    }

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

TEST_F(CNoxDebugWriteModelTest, MarkersAreDrawnForTheDumpAndGoWithTheWriter) {
    const ScopedEnvVar debug("ZJX_DEBUG_WRITEMODEL", "1");
    const QelList<QelList<QelCurve>> table{{Segment({0, 0, 0}, {0.01, 0, 0}), Segment({0.01, 0, 0}, {0.01, 0.01, 0})},
                                           {},
                                           {Segment({0, 0, 0.01}, {0, 0, 0.02})}};
    struct Case {
        const char* label;
        std::function<bool(CNoxDebugWriteModel&)> draw;
        const char* file;
        std::size_t bodies; // marker bodies while the writer lives
    };
    const std::vector<Case> cases{
        {"points",
         [](CNoxDebugWriteModel& w) {
             return w.OutPut_PositionList({{0, 0, 0}, {0.01, 0, 0}}, u"points");
         },
         "points", 2},
        {"points, narrow name",
         [](CNoxDebugWriteModel& w) {
             return w.OutPut_PositionList2({{0, 0, 0}}, "points2");
         },
         "points2", 1},
        {"curve table", [&](CNoxDebugWriteModel& w) { return w.OutPut_CurveSeqTable(table, u"table"); }, "table", 3},
        {"curve table, empty name",
         [&](CNoxDebugWriteModel& w) { return w.OutPut_CurveSeqTable(table, "", QelBody(), {}); },
         "OutPut_CurveSeqTable", 3},
    };
    const std::size_t bodies = BodyCount();
    const std::size_t frames = FrameCount();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        {
            CNoxDebugWriteModel writer;
            ASSERT_TRUE(c.draw(writer));
            EXPECT_GT(std::filesystem::file_size(Dump(c.file)), 0u);
            EXPECT_EQ(BodyCount(), bodies + c.bodies);
            EXPECT_EQ(FrameCount(), frames) << "the axes marker of the dump is gone after it";
        }
        EXPECT_EQ(BodyCount(), bodies);
        for (const QelList<QelCurve>& sequence : table) {
            for (const QelCurve& curve : sequence) {
                EXPECT_TRUE(curve.IsValid()) << "the caller's curves stay";
            }
        }
    }
    EXPECT_FALSE(CNoxDebugWriteModel().OutPut_CurveSeqTable({}, u"none"));
    EXPECT_FALSE(std::filesystem::exists(Dump("none")));
}

TEST_F(CNoxDebugWriteModelTest, APointMarkSitsAtThePositionInModelCoordinates) {
    const QelModel model = QelModeler::Instance()->GetCurrentModel();
    const QelFrame moved = qel::testing::Made(model.CreateFrame({1, 2, 3}, {0, 1, 0}, {-1, 0, 0}));
    model.SetCurrentFrame(moved);
    CNoxDebugWriteModel writer;
    ASSERT_TRUE(writer.AddPoint({0.5, 0, 0}));
    QelList<QelBody> bodies;
    EXPECT_TRUE(model.GetAllBodies(bodies).Ok());
    QelBox box;
    QelModeler::Instance()->SetMcMode(true);
    ASSERT_TRUE(bodies.back().GetBox(box).Ok());
    EXPECT_TRUE(qel::testing::Near(box.mid(), {1, 2.5, 3}));
    EXPECT_NEAR(box.high().z - box.low().z, 0.0, 1e-12) << "the mark lies in the model's XY plane";
}

TEST_F(CNoxDebugWriteModelTest, FrameMarkersAndCurveTables) {
    const QelModel model = QelModeler::Instance()->GetCurrentModel();
    const QelFrame frame = qel::testing::Made(model.CreateFrame({0.1, 0, 0}, {0, 1, 0}, {0, 0, 1}));
    QelList<QelBody> legs;
    const std::size_t bodies = BodyCount();
    {
        CNoxDebugWriteModel writer;
        ASSERT_TRUE(writer.WriteFrameLoaction(frame, &legs));
        ASSERT_EQ(legs.size(), 3u);
        // Drawn head to tail: the first axis, the joining line, the second axis back to the origin.
        const double expected[] = {0.001, std::hypot(0.001, 0.003), 0.003};
        for (std::size_t i = 0; i < legs.size(); ++i) {
            QelList<QelEdge> edges;
            EXPECT_TRUE(legs[i].GetAllEdges(edges).Ok());
            ASSERT_EQ(edges.size(), 1u);
            EXPECT_NEAR(qel::testing::Made(edges[0].GetLength()), expected[i], 1e-12) << i;
        }
        const QelPosition start = qel::testing::Made([&] {
            QelList<QelEdge> edges;
            EXPECT_TRUE(legs[0].GetAllEdges(edges).Ok());
            return edges[0].GetStartPos();
        }());
        EXPECT_TRUE(qel::testing::Near(start, {0.1, 0, 0})) << "the legs start at the frame's origin";

        QelList<QelBody> drawn;
        ASSERT_TRUE(writer.WriteCurves({{Segment({0, 0, 0}, {1, 0, 0})}, {Segment({0, 0, 0}, {0, 1, 0})}}, &drawn));
        EXPECT_EQ(drawn.size(), 2u);
        EXPECT_TRUE(writer.WriteCurves({{Segment({0, 0, 0}, {0, 0, 1})}}));
        EXPECT_EQ(BodyCount(), bodies + 6);
    }
    EXPECT_FALSE(legs[0].IsValid());
    EXPECT_EQ(BodyCount(), bodies + 1) << "curves drawn without a list stay in the model";
}

TEST_F(CNoxDebugWriteModelTest, ACurveWithoutWireBodyIsWrittenUnderTheNameWithATwo) {
    const ScopedEnvVar debug("ZJX_DEBUG_WRITEMODEL", "1");
    const std::size_t bodies = BodyCount();
    zrl::WStr name = u"segment";
    EXPECT_TRUE(CNoxDebugWriteModel().WriteCurve(Segment({0, 0, 0}, {0.01, 0, 0}), name));
    EXPECT_EQ(name, u"segment");
    EXPECT_TRUE(std::filesystem::exists(Dump("segment")));
    zrl::WStr infinite = u"line";
    EXPECT_TRUE(CNoxDebugWriteModel().WriteCurve(
        qel::testing::Made(QelModeler::Instance()->CreateLine({0, 0, 0}, {1, 0, 0})), infinite));
    EXPECT_EQ(infinite, u"line2");
    EXPECT_TRUE(std::filesystem::exists(Dump("line2")));
    EXPECT_FALSE(std::filesystem::exists(Dump("line")));
    EXPECT_EQ(BodyCount(), bodies);
}

} // namespace
