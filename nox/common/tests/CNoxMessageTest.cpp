#include "nox/common/runtime/CNoxMessage.h"

#include "platform/qel/QelLoop.h"
#include "platform/qel/tests/QelTestSupport.h"
#include "platform/ui/ScriptedMessageBoxes.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using qel::testing::ImportFixture;
using qel::testing::Near;
using zrl::WStr;
using zrl::ui::ScriptedMessageBoxes;

TEST(CNoxMessageTest, ConstructionAndDialogRequest) {
    struct Case {
        const char* label;
        CNoxMessage message;
        emNoxErrorLevel level;
        WStr insertWord;
    };
    const Case cases[] = {
        {"key alone", CNoxMessage(u"IDS_NoxERRLOG_092"), NoxLevelNone, u""},
        {"level and insert word", CNoxMessage(u"IDS_NoxERRLOG_182", NoxLevelWarning, u"Louver-2"), NoxLevelWarning,
         u"Louver-2"},
        {"empty insert word", CNoxMessage(u"IDS_NoxERRLOG_201", NoxLevelError, u""), NoxLevelError, u""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(c.message.GetLevel(), c.level);
        EXPECT_EQ(c.message.GetInsertWord(), c.insertWord);
        EXPECT_EQ(c.message.GetDialogStyle(), NoxDlgStyleOk);
        EXPECT_FALSE(c.message.IsDialog());
        EXPECT_FALSE(c.message.IsUnfoldSketch());
        EXPECT_FALSE(c.message.IsAnnotated());
    }

    CNoxMessage question(u"IDS_NoxERRLOG_092");
    question.SetDialogStyle(NoxDlgStyleYesNo);
    EXPECT_TRUE(question.IsDialog());
    EXPECT_EQ(question.GetDialogStyle(), NoxDlgStyleYesNo);
    question.IsDialog(false);
    question.IsUnfoldSketch(true);
    EXPECT_FALSE(question.IsDialog());
    EXPECT_TRUE(question.IsUnfoldSketch());
}

TEST(CNoxMessageTest, ACopyThroughTheBaseKeepsOnlyTheMessage) {
    CNoxAnnotateEntity annotated(u"IDS_NoxERRLOG_193", NoxLevelWarning, QelPosition(1, 2, 3), true);
    const CNoxMessage& asMessage = annotated;
    const CNoxMessage sliced = asMessage;
    EXPECT_TRUE(asMessage.IsAnnotated());
    EXPECT_FALSE(sliced.IsAnnotated());
    EXPECT_EQ(sliced.GetKeyStr(), u"IDS_NoxERRLOG_193");
    EXPECT_EQ(sliced.GetLevel(), NoxLevelWarning);
    EXPECT_TRUE(sliced.IsUnfoldSketch());

    const CNoxAnnotateEntity copy = annotated;
    QelList<QelPosition> positions{QelPosition(9, 9, 9)};
    EXPECT_TRUE(copy.Get(positions));
    EXPECT_EQ(positions, (QelList<QelPosition>{QelPosition(1, 2, 3)}));

    // Thrown by value, caught by reference at an entry point.
    try {
        throw CNoxMessage(u"IDS_NoxERRLOG_092");
    } catch (const CNoxMessage& caught) {
        EXPECT_EQ(caught.GetKeyStr(), u"IDS_NoxERRLOG_092");
    }
}

// Positions of places in a real solid, the flat plate [0, 0.1] x [0, 0.05] x [0, 0.002].
class CNoxAnnotateEntityTest : public qel::testing::ModellerTest {
protected:
    void SetUp() override {
        ModellerTest::SetUp();
        plate_ = ImportFixture(zrl::testing::FlatPlate());
        boxes_.OnProblem([](const std::string& problem) { ADD_FAILURE() << problem; });
    }
    void TearDown() override {
        EXPECT_EQ(boxes_.PendingExpectations(), 0u);
        ModellerTest::TearDown();
    }

    static QelList<QelPosition> Positions(const CNoxAnnotateEntity& message) {
        QelList<QelPosition> positions;
        message.Get(positions);
        return positions;
    }

    QelBody plate_;
    ScriptedMessageBoxes boxes_;
    zrl::ui::MessageBoxHandlerScope scope_{boxes_};
};

TEST_F(CNoxAnnotateEntityTest, EdgesGiveTheirMidpointsInListOrder) {
    QelList<QelEdge> edges;
    ASSERT_TRUE(plate_.GetAllEdges(edges).Ok());
    ASSERT_GE(edges.size(), 3u);
    const MDLEntList tags{edges[2].GetTag(), edges[0].GetTag(), edges[1].GetTag()};
    const CNoxAnnotateEntity message(u"IDS_NoxERRLOG_200", NoxLevelError, tags, false);
    const QelList<QelPosition> positions = Positions(message);
    ASSERT_EQ(positions.size(), 3u);
    for (std::size_t i = 0; i < tags.size(); ++i) {
        const QelEdge edge(tags[i]);
        const QelPosition start = *edge.GetStartPos(), end = *edge.GetEndPos();
        EXPECT_TRUE(
            Near(positions[i], QelPosition((start.x + end.x) / 2, (start.y + end.y) / 2, (start.z + end.z) / 2)));
    }
    EXPECT_EQ(message.GetLevel(), NoxLevelError);
    EXPECT_TRUE(message.IsAnnotated());
}

TEST_F(CNoxAnnotateEntityTest, EntitiesAreTakenByTheirType) {
    QelList<QelFace> faces;
    ASSERT_TRUE(plate_.GetAllFaces(faces).Ok());
    QelFace top;
    for (const QelFace& face : faces) {
        if (face.GetCenter().Ok() && std::abs(face.GetCenter()->z - 0.002) < qel::testing::kTol)
            top = face;
    }
    ASSERT_TRUE(top.IsValid());
    QelList<QelVertex> vertices;
    ASSERT_TRUE(plate_.GetAllVertices(vertices).Ok());
    const QelReturn<QelFrame> frame =
        modeler->GetCurrentModel().CreateFrame(QelPosition(0.01, 0.02, 0.03), QelVector(0, 1, 0), QelVector(-1, 0, 0));
    ASSERT_TRUE(frame.Ok());

    struct Case {
        const char* label;
        QelEntity entity;
        QelPosition expected;
    };
    const Case cases[] = {
        {"face: the middle of its outer loop", top, QelPosition(0.05, 0.025, 0.002)},
        {"vertex: its point", vertices[0], *vertices[0].GetPoint()},
        {"frame: its origin", *frame, QelPosition(0.01, 0.02, 0.03)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const CNoxAnnotateEntity message(u"IDS_NoxERRLOG_200", NoxLevelError, c.entity, false);
        const QelList<QelPosition> positions = Positions(message);
        ASSERT_EQ(positions.size(), 1u);
        EXPECT_TRUE(Near(positions[0], c.expected));
    }
}

TEST_F(CNoxAnnotateEntityTest, AFrameOriginIsGivenInModelCoordinates) {
    const QelModel model = modeler->GetCurrentModel();
    const QelReturn<QelFrame> frame = model.CreateFrame(QelPosition(1, 2, 3), QelVector(1, 0, 0), QelVector(0, 1, 0));
    const QelReturn<QelFrame> current =
        model.CreateFrame(QelPosition(0, 0, 1), QelVector(0, 1, 0), QelVector(-1, 0, 0));
    ASSERT_TRUE(frame.Ok() && current.Ok());
    model.SetCurrentFrame(*current);
    CNoxAnnotateEntity message(u"IDS_NoxERRLOG_193");
    EXPECT_TRUE(message.Set(*frame));
    const QelList<QelPosition> positions = Positions(message);
    ASSERT_EQ(positions.size(), 1u);
    EXPECT_TRUE(Near(positions[0], QelPosition(1, 2, 3)));
}

TEST_F(CNoxAnnotateEntityTest, CurvesGiveAPointAlongThemAndAreLeftAsTheyWere) {
    const QelReturn<QelCurve> line = modeler->CreateLineSegment(QelPosition(0, 0, 0), QelPosition(0.01, 0, 0));
    const QelReturn<QelCurve> other = modeler->CreateLineSegment(QelPosition(0, 0.01, 0), QelPosition(0.01, 0.01, 0));
    ASSERT_TRUE(line.Ok() && other.Ok());

    const CNoxAnnotateEntity one(u"IDS_NoxERRLOG_179", NoxLevelWarning, *line, false);
    QelList<QelPosition> positions = Positions(one);
    ASSERT_EQ(positions.size(), 1u);
    EXPECT_TRUE(Near(positions[0], QelPosition(0.004, 0, 0)));

    const CNoxAnnotateEntity both(u"IDS_NoxERRLOG_179", NoxLevelWarning, QelList<QelCurve>{*line, *other}, false);
    positions = Positions(both);
    ASSERT_EQ(positions.size(), 1u);
    EXPECT_TRUE(Near(positions[0], QelPosition(0.005, 0.005, 0)));

    EXPECT_TRUE(line->IsValid());
    EXPECT_TRUE(other->IsValid());
    EXPECT_FALSE(modeler->GetMcMode());

    // A curve that is gone gives nothing.
    ASSERT_TRUE(other->Delete().Ok());
    CNoxAnnotateEntity none(u"IDS_NoxERRLOG_179");
    EXPECT_FALSE(none.Set(*other));
    EXPECT_TRUE(Positions(none).empty());
}

TEST_F(CNoxAnnotateEntityTest, OtherEntitiesRecordNothing) {
    QelList<QelLoop> loops;
    QelList<QelFace> faces;
    ASSERT_TRUE(plate_.GetAllLoops(loops).Ok());
    ASSERT_TRUE(plate_.GetAllFaces(faces).Ok());
    struct Case {
        const char* label;
        MDLEntList entities;
        bool box;
    };
    const Case cases[] = {
        {"empty list", {}, false},
        {"faces", {faces[0].GetTag(), faces[1].GetTag()}, false},
        {"a body", {plate_.GetTag()}, false},
        {"a loop", {loops[0].GetTag()}, true},
        {"nothing valid", {0}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        if (c.box)
            boxes_.Expect({u"anno to unknown type.", std::nullopt, zrl::ui::MB_OK, 0});
        const CNoxAnnotateEntity message(u"IDS_NoxERRLOG_200", NoxLevelError, c.entities, false);
        EXPECT_TRUE(Positions(message).empty());
        EXPECT_EQ(message.GetKeyStr(), u"IDS_NoxERRLOG_200");
    }
    boxes_.Expect({u"anno to unknown type.", std::nullopt, zrl::ui::MB_OK, 0});
    const CNoxAnnotateEntity message(u"IDS_NoxERRLOG_200", NoxLevelError, QelEntity(loops[0].GetTag()), false);
    EXPECT_TRUE(Positions(message).empty());
}

TEST_F(CNoxAnnotateEntityTest, APositionListReplacesThePositions) {
    CNoxAnnotateEntity message(u"IDS_NoxERRLOG_193", NoxLevelWarning, QelPosition(1, 0, 0), false);
    message.Set(QelPosition(2, 0, 0));
    EXPECT_EQ(Positions(message).size(), 2u);
    message.Set(QelList<QelPosition>{QelPosition(3, 0, 0)});
    EXPECT_EQ(Positions(message), (QelList<QelPosition>{QelPosition(3, 0, 0)}));
}

} // namespace
