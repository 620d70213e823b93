// The modeller, models, groups, frames, the mode flag, tags and attributes.
#include "platform/qel/QelBodyGroup.h"
#include "platform/qel/QelEdge.h"
#include "platform/qel/QelFace.h"
#include "platform/qel/QelFrame.h"
#include "platform/qel/QelResolution.h"
#include "platform/qel/QelVertex.h"
#include "platform/qel/tests/QelTestSupport.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <set>

namespace qel::testing {
namespace {

using ModelTest = ModellerTest;

TEST(ModellerLifecycle, InstanceAnswersTheRunningModellerOnly) {
    ASSERT_EQ(QelModeler::Instance(), nullptr);
    ASSERT_TRUE(QelModeler::Init(0).Ok());
    QelModeler* m = QelModeler::Instance();
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(m->GetCurrentModel().IsValid());
    const QelModel first = m->GetCurrentModel();
    ASSERT_TRUE(QelModeler::Init(0).Ok()); // a second start changes nothing
    EXPECT_EQ(m->GetCurrentModel(), first);

    const QelReturn<QelBodyGroup> group = first.CreateBodyGroup();
    const int tagBefore = group->GetTag();
    ASSERT_TRUE(QelModeler::Terminate().Ok());
    EXPECT_EQ(QelModeler::Instance(), nullptr);
    EXPECT_FALSE(group->IsValid());
    // A pointer kept past the end answers as if nothing ran.
    EXPECT_FALSE(m->GetCurrentModel().IsValid());
    EXPECT_EQ(m->CreateModel().GetQelErrorCode(), kErrorNoModeller);
    EXPECT_EQ(m->SetTolerance(1e-6).GetQelErrorCode(), kErrorNoModeller);
    EXPECT_EQ(m->GetTolerance(), kDefaultLinearTolerance);
    EXPECT_FALSE(QelModeler::Terminate().Ok());

    // Tags are never reused, not even by the next modeller.
    ASSERT_TRUE(QelModeler::Init(0).Ok());
    const QelReturn<QelBodyGroup> again = QelModeler::Instance()->GetCurrentModel().CreateBodyGroup();
    EXPECT_GT(again->GetTag(), tagBefore);
    EXPECT_FALSE(QelBodyGroup(tagBefore).IsValid());
    (void)QelModeler::Terminate(); // clean-up
}

TEST_F(ModelTest, TolerancesAndResolutions) {
    EXPECT_EQ(modeler->GetTolerance(), kDefaultLinearTolerance);
    EXPECT_EQ(modeler->GetAngleTolerance(), kDefaultAngularTolerance);
    ASSERT_TRUE(modeler->SetTolerance(1e-5).Ok());
    EXPECT_EQ(FR_KERN_RESABS, 1e-5); // read afresh at each use
    EXPECT_EQ(modeler->ResetTolerance(), kDefaultLinearTolerance);
    EXPECT_EQ(FR_KERN_RESABS, kDefaultLinearTolerance);
    ASSERT_TRUE(modeler->SetAngleTolerance(1e-3).Ok());
    EXPECT_EQ(FR_KERN_RESNOR, 1e-3);
    EXPECT_EQ(modeler->ResetAngleTolerance(), kDefaultAngularTolerance);
    for (const double bad : {0.0, -1e-6}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(modeler->SetTolerance(bad).GetQelErrorCode(), kErrorBadArgument);
        EXPECT_EQ(modeler->SetAngleTolerance(bad).GetQelErrorCode(), kErrorBadArgument);
    }
    EXPECT_EQ(modeler->GetTolerance(), kDefaultLinearTolerance);

    EXPECT_FALSE(modeler->GetMcMode());
    EXPECT_FALSE(modeler->SetMcMode(true));
    EXPECT_TRUE(modeler->SetMcMode(false));

    std::set<int> ids;
    for (int i = 0; i < 100; ++i) {
        EXPECT_TRUE(ids.insert(modeler->GenTempAttributeId()).second);
    }
}

TEST_F(ModelTest, ModelsAreMadeCurrentAndDeletedWithTheirEntities) {
    const QelModel first = modeler->GetCurrentModel();
    const QelReturn<QelModel> second = modeler->CreateModel();
    ASSERT_TRUE(second.Ok());
    EXPECT_EQ(modeler->GetCurrentModel(), second.Value());
    const QelReturn<QelBodyGroup> group = second->CreateBodyGroup();
    EXPECT_EQ(modeler->SetCurrentModel(first), second.Value());
    EXPECT_EQ(modeler->SetCurrentModel(QelModel()), QelModel()); // not a model: nothing changes
    EXPECT_EQ(modeler->GetCurrentModel(), first);

    ASSERT_TRUE(modeler->DeleteModel(second.Value(), true).Ok());
    EXPECT_FALSE(second->IsValid());
    EXPECT_FALSE(group->IsValid());
    EXPECT_FALSE(modeler->DeleteModel(second.Value(), true).Ok());
}

TEST_F(ModelTest, BodyGroupsHoldBodiesInOrder) {
    const QelModel model = modeler->GetCurrentModel();
    const QelBodyGroup g1 = model.CreateBodyGroup().Value(), g2 = model.CreateBodyGroup().Value();
    EXPECT_EQ(model.FindBodyGroup(g2.GetId()), g2);
    EXPECT_FALSE(model.FindBodyGroup(12345678).IsValid());
    EXPECT_TRUE(g1.IsEmpty());

    const QelBody a = ImportFixture(zrl::testing::FlatPlate()), b = ImportFixture(zrl::testing::LBracket());
    const QelBody c = ImportFixture(zrl::testing::NotchedPlate());
    ASSERT_TRUE(g1.AddBodies({b, a, c}).Ok());
    QelList<QelBody> bodies;
    ASSERT_TRUE(g1.GetAllBodies(bodies).Ok());
    EXPECT_EQ(bodies, (QelList<QelBody>{b, a, c}));
    EXPECT_EQ(a.GetBodyGroup(), g1);

    // A body belongs to one group at most: adding it to another moves it.
    ASSERT_TRUE(g2.AddBody(a).Ok());
    ASSERT_TRUE(g1.GetAllBodies(bodies).Ok());
    EXPECT_EQ(bodies, (QelList<QelBody>{b, c}));
    EXPECT_EQ(a.GetBodyGroup(), g2);

    QelList<QelFace> faces;
    ASSERT_TRUE(g1.GetAllFaces(faces).Ok());
    EXPECT_EQ(faces.size(), 10u + 10u); // L-bracket and notched plate

    // Removed bodies stay in the model, free, and survive the deletion of the group.
    ASSERT_TRUE(g1.RemoveBody(c).Ok());
    EXPECT_FALSE(g1.RemoveBody(c).Ok());
    ASSERT_TRUE(model.GetAllBodies(bodies, true).Ok());
    EXPECT_EQ(bodies, QelList<QelBody>{c});
    ASSERT_TRUE(model.DeleteBodyGroup(g1).Ok());
    EXPECT_FALSE(g1.IsValid());
    EXPECT_FALSE(b.IsValid());
    EXPECT_FALSE(faces.front().IsValid()); // the L-bracket's faces went with it
    EXPECT_TRUE(c.IsValid());
    EXPECT_TRUE(a.IsValid());
    ASSERT_TRUE(model.GetAllBodies(bodies).Ok());
    EXPECT_EQ(bodies, (QelList<QelBody>{a, c}));
}

TEST_F(ModelTest, DegenerateFrameAxesAnswerCode53) {
    const QelModel model = modeler->GetCurrentModel();
    struct Case {
        const char* what;
        QelVector x, y;
    };
    const Case cases[] = {
        {"zero first axis", {0, 0, 0}, {0, 1, 0}},
        {"zero second axis", {1, 0, 0}, {0, 0, 0}},
        {"parallel axes", {1, 1, 0}, {2, 2, 0}},
        {"opposite axes", {0, 0, 1}, {0, 0, -3}},
        {"axis shorter than the resolution", {1e-9, 0, 0}, {0, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QelReturn<QelFrame> f = model.CreateFrame({0, 0, 0}, c.x, c.y);
        EXPECT_EQ(f.GetQelErrorCode(), kErrorDegenerateFrame);
        EXPECT_FALSE(f->IsValid());
    }
    // A second axis not perpendicular to the first is made so within their plane.
    const QelReturn<QelFrame> f = model.CreateFrame({1, 1, 1}, {2, 0, 0}, {1, 1, 0});
    ASSERT_TRUE(f.Ok());
    QelPosition o;
    QelUnitVector x, y, z;
    ASSERT_TRUE(f->GetAxes(o, x, y, z).Ok());
    EXPECT_TRUE(Near(o, QelPosition(1, 1, 1)));
    EXPECT_TRUE(Near(x, QelVector(1, 0, 0)));
    EXPECT_TRUE(Near(y, QelVector(0, 1, 0)));
    EXPECT_TRUE(Near(z, QelVector(0, 0, 1)));
    EXPECT_EQ(f->GetEntityType(), kEntityFrame);
}

TEST_F(ModelTest, CurrentFrameAndModeFlagDecideTheCoordinatesOfAnswers) {
    const QelModel model = modeler->GetCurrentModel();
    const QelBody plate = ImportFixture(zrl::testing::FlatPlate());
    QelList<QelVertex> vertices;
    ASSERT_TRUE(plate.GetAllVertices(vertices).Ok());
    const QelPosition inModel = vertices.front().GetPoint().Value();

    const QelFrame modelFrame = model.GetModelFrame();
    EXPECT_TRUE(modelFrame.IsModelFrame());
    EXPECT_EQ(model.GetCurrentFrame(), modelFrame);
    const QelFrame frame = model.CreateFrame({1, 2, 3}, {0, 1, 0}, {-1, 0, 0}).Value();
    EXPECT_EQ(model.SetCurrentFrame(frame), modelFrame);
    EXPECT_EQ(model.GetCurrentFrame(), frame);

    // Mode flag off: answers in the current frame's coordinates.
    QelTransf toFrame, toModel;
    ASSERT_TRUE(frame.GetTransform(toFrame, toModel).Ok());
    const QelPosition inFrame = vertices.front().GetPoint().Value();
    EXPECT_TRUE(Near(inFrame, inModel.Multiply(toFrame)));
    EXPECT_TRUE(Near(inFrame.TransformToModelFrame(), inModel));
    // Mode flag on: model coordinates.
    modeler->SetMcMode(true);
    EXPECT_TRUE(Near(vertices.front().GetPoint().Value(), inModel));
    EXPECT_TRUE(Near(inModel.TransformToModelFrame(), inModel));
    modeler->SetMcMode(false);

    // A frame made while another is current takes its input in that frame's coordinates.
    const QelFrame nested = model.CreateFrame({0, 0, 0}, {1, 0, 0}, {0, 1, 0}).Value();
    QelPosition o;
    QelUnitVector x, y, z;
    modeler->SetMcMode(true);
    ASSERT_TRUE(nested.GetAxes(o, x, y, z).Ok());
    modeler->SetMcMode(false);
    EXPECT_TRUE(Near(o, QelPosition(1, 2, 3)));
    EXPECT_TRUE(Near(x, QelVector(0, 1, 0)));

    // Deleting the current frame makes the model frame current; the model frame cannot be deleted.
    ASSERT_TRUE(model.DeleteFrame(frame).Ok());
    EXPECT_FALSE(frame.IsValid());
    EXPECT_EQ(model.GetCurrentFrame(), modelFrame);
    EXPECT_FALSE(model.DeleteFrame(modelFrame).Ok());
    EXPECT_EQ(model.SetCurrentFrame(frame), QelFrame()); // a deleted frame is not made current
    EXPECT_EQ(model.GetCurrentFrame(), modelFrame);
}

TEST_F(ModelTest, DependentFramesGoWithTheirGroup) {
    const QelModel model = modeler->GetCurrentModel();
    const QelBodyGroup group = model.CreateBodyGroup().Value();
    const QelFrame dependent = model.CreateFrame({0, 0, 0}, {1, 0, 0}, {0, 1, 0}).Value();
    const QelFrame independent = model.CreateFrame({0, 0, 0}, {0, 1, 0}, {0, 0, 1}).Value();
    ASSERT_TRUE(dependent.MakeDependent(group).Ok());
    EXPECT_FALSE(model.GetModelFrame().MakeDependent(group).Ok());
    QelList<QelFrame> frames;
    ASSERT_TRUE(group.GetAllFrames(frames).Ok());
    EXPECT_EQ(frames, QelList<QelFrame>{dependent});
    EXPECT_EQ(dependent.GetBodyGroup(), group);

    ASSERT_TRUE(independent.MakeDependent(group).Ok());
    ASSERT_TRUE(independent.MakeIndependent().Ok());
    ASSERT_TRUE(model.DeleteBodyGroup(group).Ok());
    EXPECT_FALSE(dependent.IsValid());
    EXPECT_TRUE(independent.IsValid());
}

TEST_F(ModelTest, NamedAttributesReadBackByteForByte) {
    const QelBody body = ImportFixture(zrl::testing::FlatPlate());
    const QelFace face = body.GetFirstFace().Value();
    const QelBodyGroup group = modeler->GetCurrentModel().CreateBodyGroup().Value();
    const QelFrame frame = modeler->GetCurrentModel().GetModelFrame();

    std::array<std::uint8_t, 488> block{};
    for (std::size_t i = 0; i < block.size(); ++i) {
        block[i] = static_cast<std::uint8_t>(i * 7 + 3);
    }
    block[10] = 0; // embedded zero bytes are data too
    const std::int32_t tag = face.GetTag();
    const double value = -0.125;
    struct Case {
        const char* name;
        QelEntity entity;
        const void* data;
        int length;
    };
    const Case cases[] = {
        {"NoxOrgKernEntity", face, &tag, 4},  {"OFSTVL", body, &value, 8},
        {"zf_bend", face, block.data(), 488}, {"NoxMaterialName", group, block.data(), 122},
        {"FRMLPID", frame, block.data(), 1},  {"EMPTY", body, nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(c.entity.SetAttribute(c.name, c.length, c.data).Ok());
        EXPECT_TRUE(c.entity.IsAttributeExist(c.name));
        EXPECT_EQ(c.entity.GetAttributeLength(c.name), c.length);
        std::vector<std::uint8_t> back(static_cast<std::size_t>(c.length) + 1, 0xEE);
        ASSERT_TRUE(c.entity.GetAttribute(c.name, c.length, back.data()).Ok());
        if (c.length > 0) {
            EXPECT_EQ(std::memcmp(back.data(), c.data, static_cast<std::size_t>(c.length)), 0);
        }
        EXPECT_EQ(back.back(), 0xEE); // nothing written past the block
        // A length other than the stored one is refused, and the caller's buffer zeroed over the length given: no
        // stale bytes pass for the attribute.
        EXPECT_EQ(c.entity.GetAttribute(c.name, c.length + 1, back.data()).GetQelErrorCode(), kErrorBadArgument);
        EXPECT_TRUE(std::all_of(back.begin(), back.end(), [](std::uint8_t b) { return b == 0; }));
        if (c.length > 1) {
            std::vector<std::uint8_t> shorter(static_cast<std::size_t>(c.length) - 1, 0xEE);
            EXPECT_EQ(c.entity.GetAttribute(c.name, c.length - 1, shorter.data()).GetQelErrorCode(), kErrorBadArgument);
            EXPECT_TRUE(std::all_of(shorter.begin(), shorter.end(), [](std::uint8_t b) { return b == 0; }));
        }
    }
    // Replacing, deleting, absent names, invalid entities.
    const std::int32_t other = 99;
    ASSERT_TRUE(face.SetAttribute("NoxOrgKernEntity", 4, &other).Ok());
    std::int32_t read = 0;
    ASSERT_TRUE(face.GetAttribute("NoxOrgKernEntity", 4, &read).Ok());
    EXPECT_EQ(read, 99);
    ASSERT_TRUE(face.DeleteAttribute("NoxOrgKernEntity").Ok());
    EXPECT_FALSE(face.IsAttributeExist("NoxOrgKernEntity"));
    EXPECT_EQ(face.GetAttribute("NoxOrgKernEntity", 4, &read).GetQelErrorCode(), kErrorNotFound);
    EXPECT_EQ(face.DeleteAttribute("NoxOrgKernEntity").GetQelErrorCode(), kErrorNotFound);
    EXPECT_EQ(QelEntity().SetAttribute("X", 4, &other).GetQelErrorCode(), kErrorInvalidHandle);
    EXPECT_EQ(face.SetAttribute("X", -1, &other).GetQelErrorCode(), kErrorBadArgument);
    EXPECT_EQ(face.SetAttribute("X", 4, nullptr).GetQelErrorCode(), kErrorBadArgument);
}

TEST_F(ModelTest, TemporaryAttributesLiveUntilDeletedOrTheModellerEnds) {
    const QelBody body = ImportFixture(zrl::testing::FlatPlate());
    QelList<QelEdge> edges;
    ASSERT_TRUE(body.GetAllEdges(edges).Ok());
    const int mark = modeler->GenTempAttributeId(), other = modeler->GenTempAttributeId();
    for (const QelEdge& e : edges) {
        const std::int32_t v = e.GetTag();
        ASSERT_TRUE(e.SetTempAttribute(mark, 4, &v).Ok());
    }
    for (const QelEdge& e : edges) {
        std::int32_t v = 0;
        ASSERT_TRUE(e.GetTempAttribute(mark, 4, &v).Ok());
        EXPECT_EQ(v, e.GetTag());
        EXPECT_FALSE(e.IsTempAttributeExist(other));
    }
    // A block of the caller's own size.
    const char text[] = "a block of data";
    ASSERT_TRUE(body.SetTempAttribute(other, sizeof text, text).Ok());
    char back[sizeof text] = {};
    ASSERT_TRUE(body.GetTempAttribute(other, sizeof text, back).Ok());
    EXPECT_STREQ(back, text);
    ASSERT_TRUE(edges.front().DeleteTempAttribute(mark).Ok());
    EXPECT_FALSE(edges.front().IsTempAttributeExist(mark));
    EXPECT_TRUE(edges.back().IsTempAttributeExist(mark));
    EXPECT_FALSE(body.IsAttributeExist("a block of data")); // named and temporary attributes are apart
}

TEST_F(ModelTest, TagsNameOneEntityOfOneKind) {
    const QelBody body = ImportFixture(zrl::testing::FlatPlate());
    const QelFace face = body.GetFirstFace().Value();
    QelList<QelEdge> edges;
    ASSERT_TRUE(body.GetAllEdges(edges).Ok());
    EXPECT_EQ(face.GetEntityType(), kEntityFace);
    EXPECT_EQ(edges.front().GetEntityType(), kEntityEdge);
    EXPECT_EQ(body.GetEntityType(), kEntityBody);
    // A handle rebuilt from a bare tag names the same entity; of another kind, nothing.
    EXPECT_TRUE(QelFace(face.GetTag()).IsValid());
    EXPECT_EQ(QelFace(face.GetTag()), face);
    EXPECT_FALSE(QelEdge(face.GetTag()).IsValid());
    EXPECT_FALSE(QelFace(edges.front().GetEntity()).IsValid());
    EXPECT_TRUE(QelEntity(edges.front().GetTag()).IsValid());
    EXPECT_FALSE(QelFace().IsValid());
    EXPECT_EQ(QelFace().GetEntityType(), kEntityNone);

    // After deletion every tag of the body names nothing.
    ASSERT_TRUE(body.DeleteBody(true).Ok());
    EXPECT_FALSE(body.IsValid());
    EXPECT_FALSE(face.IsValid());
    for (const QelEdge& e : edges) {
        EXPECT_FALSE(e.IsValid());
        EXPECT_EQ(e.GetEntityType(), kEntityNone);
    }
    EXPECT_EQ(body.DeleteBody(true).GetQelErrorCode(), kErrorInvalidHandle);
    int value = 0;
    EXPECT_EQ(face.GetAttribute("ANY", 4, &value).GetQelErrorCode(), kErrorInvalidHandle);
}

} // namespace
} // namespace qel::testing
