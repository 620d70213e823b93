// Marks and rollback: a model returned to a mark holds its bodies, tags, named and temporary attributes exactly as
// they were, whatever edits ran in between.
#include "platform/qel/QelBodyGroup.h"
#include "platform/qel/QelEdge.h"
#include "platform/qel/QelFace.h"
#include "platform/qel/QelFrame.h"
#include "platform/qel/QelModel.h"
#include "platform/qel/QelVertex.h"
#include "platform/qel/tests/QelTestSupport.h"

#include <BRepAlgoAPI_Cut.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <gp_Ax2.hxx>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace {

using namespace qel::testing;

// What a caller can see of a body: every face, edge and vertex tag with its measure and attributes.
struct BodyState {
    std::map<int, double> faceAreas;
    std::vector<int> edges, vertices;
    std::map<int, std::int32_t> named; // the "MARK" attribute by tag
    std::map<int, std::int32_t> temp;  // the temporary attribute by tag
    bool operator==(const BodyState&) const = default;
};

BodyState StateOf(const QelBody& body, int tempId) {
    BodyState state;
    const auto attributes = [&](const QelEntity& e) {
        std::int32_t value = 0;
        if (e.GetAttribute("MARK", 4, &value).Ok())
            state.named[e.GetTag()] = value;
        if (e.GetTempAttribute(tempId, 4, &value).Ok())
            state.temp[e.GetTag()] = value;
    };
    for (const QelFace& f : FacesOf(body)) {
        state.faceAreas[f.GetTag()] = Made(f.GetArea());
        attributes(f);
    }
    QelList<QelEdge> edges;
    QelList<QelVertex> vertices;
    EXPECT_TRUE(body.GetAllEdges(edges).Ok());
    EXPECT_TRUE(body.GetAllVertices(vertices).Ok());
    for (const QelEdge& e : edges) {
        state.edges.push_back(e.GetTag());
        attributes(e);
    }
    for (const QelVertex& v : vertices)
        state.vertices.push_back(v.GetTag());
    attributes(body);
    return state;
}

class MarksTest : public ModellerTest {};

TEST_F(MarksTest, RollbackUndoesEditsTagsAndAttributes) {
    const QelModel model = modeler->GetCurrentModel();
    const QelBodyGroup group = Made(model.CreateBodyGroup());
    const QelBody box = ImportFixture(zrl::testing::BoxWithFlanges());
    ASSERT_TRUE(group.AddBody(box).Ok());
    const int tempId = modeler->GenTempAttributeId();
    std::int32_t n = 1;
    for (const QelFace& f : FacesOf(box)) {
        ASSERT_TRUE(f.SetAttribute("MARK", 4, &n).Ok());
        ASSERT_TRUE(f.SetTempAttribute(tempId, 4, &n).Ok());
        ++n;
    }
    ASSERT_TRUE(box.SetAttribute("MARK", 4, &n).Ok());
    const BodyState before = StateOf(box, tempId);
    QelList<QelBody> bodiesBefore;
    ASSERT_TRUE(model.GetAllBodies(bodiesBefore).Ok());

    const QelModelMark mark = Made(model.SetMark());
    ASSERT_TRUE(mark.IsValid());
    EXPECT_EQ(StateOf(box, tempId), before) << "setting a mark changes nothing";

    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        // Edits: a hole cut through the box (faces split and made), an offset body, a sheet copy losing a face,
        // attributes changed, deleted and added.
        const QelList<QelFace> faces = FacesOf(box);
        const BodyState boxNow = StateOf(box, tempId);
        BRepPrimAPI_MakeCylinder tool(gp_Ax2(gp_Pnt(0.02, 0.02, -0.01), gp_Dir(0, 0, 1)), 0.004, 0.2);
        BRepAlgoAPI_Cut cut(qel::ShapeOf(box), tool.Shape());
        ASSERT_TRUE(cut.IsDone());
        ASSERT_TRUE(qel::ReplaceShape(box, cut.Shape(), cut.History()).Ok());
        EXPECT_BODY_VALID(box);
        QelBody offset;
        ASSERT_TRUE(faces.front().Offset(0.001, offset).Ok());
        QelBody sheet;
        ASSERT_TRUE(modeler->CopyFaceSet({faces[0], faces[1]}, sheet).Ok());
        ASSERT_TRUE(sheet.DeleteFaceFromSheetBody(FacesOf(sheet).front()).Ok());
        const std::int32_t changed = -5;
        ASSERT_TRUE(faces[1].SetAttribute("MARK", 4, &changed).Ok());
        ASSERT_TRUE(faces[2].DeleteAttribute("MARK").Ok());
        ASSERT_TRUE(faces[3].DeleteTempAttribute(tempId).Ok());
        ASSERT_TRUE(box.SetAttribute("NEW", 4, &changed).Ok());
        const QelFrame frame = Made(model.CreateFrame({0, 0, 0}, {1, 0, 0}, {0, 1, 0}));
        QelList<QelBody> pieces;
        ASSERT_TRUE(modeler->DeleteFaces({FacesOf(box).back()}, pieces).Ok());
        EXPECT_EQ(box.GetBodyType(), qel::kBodySheet);
        ASSERT_NE(StateOf(box, tempId), boxNow);

        ASSERT_TRUE(model.RollBackToMark(mark).Ok());
        EXPECT_TRUE(mark.IsValid()) << "the mark stays for another rollback";
        EXPECT_EQ(StateOf(box, tempId), before);
        EXPECT_EQ(box.GetBodyType(), qel::kBodySolid);
        EXPECT_BODY_VALID(box);
        EXPECT_FALSE(box.IsAttributeExist("NEW"));
        EXPECT_FALSE(offset.IsValid());
        EXPECT_FALSE(sheet.IsValid());
        EXPECT_FALSE(frame.IsValid());
        QelList<QelBody> bodies;
        ASSERT_TRUE(model.GetAllBodies(bodies).Ok());
        EXPECT_EQ(bodies, bodiesBefore);
        QelList<QelBody> inGroup;
        ASSERT_TRUE(group.GetAllBodies(inGroup).Ok());
        EXPECT_EQ(inGroup, QelList<QelBody>{box});
    }

    // Nested marks: rolling back to the outer one drops the inner one; a deleted mark keeps the changes.
    const QelModelMark inner = Made(model.SetMark());
    const QelBody extra = ImportFixture(zrl::testing::FlatPlate());
    ASSERT_TRUE(model.RollbackToMark(mark).Ok());
    EXPECT_FALSE(inner.IsValid());
    EXPECT_FALSE(extra.IsValid());
    EXPECT_EQ(model.RollbackToMark(inner).GetQelErrorCode(), qel::kErrorNotFound);
    const QelModelMark kept = Made(model.SetMark());
    const QelBody plate = ImportFixture(zrl::testing::FlatPlate());
    ASSERT_TRUE(kept.Delete().Ok());
    EXPECT_FALSE(kept.IsValid());
    EXPECT_TRUE(plate.IsValid());
    ASSERT_TRUE(model.DeleteAllMarks().Ok());
    EXPECT_FALSE(mark.IsValid());
    EXPECT_TRUE(plate.IsValid());

    // Bad input: a mark of another model, a null model, a null mark.
    const QelModel other = Made(modeler->CreateModel());
    const QelModelMark foreign = Made(other.SetMark());
    EXPECT_EQ(model.RollbackToMark(foreign).GetQelErrorCode(), qel::kErrorBadArgument);
    EXPECT_EQ(QelModel().RollbackToMark(foreign).GetQelErrorCode(), qel::kErrorInvalidHandle);
    EXPECT_FALSE(QelModel().SetMark().Ok());
    EXPECT_FALSE(QelModelMark().IsValid());
    EXPECT_TRUE(plate.IsValid());
}

} // namespace
