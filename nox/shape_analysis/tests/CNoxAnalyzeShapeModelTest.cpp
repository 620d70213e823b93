#include "nox/shape_analysis/run/CNoxAnalyzeShapeModel.h"

#include "nox/common/tests/ModelTestSupport.h"
#include "nox/shape_analysis/services/CNox_DuplicateBody.h"
#include "nox/shape_analysis/services/ZjxFormFrameKeys.h"
#include "nox/shape_analysis/tests/AnalysisTestSupport.h"
#include "platform/qel/QelBodyGroup.h"
#include "platform/qel/QelEdge.h"
#include "platform/qel/QelFrame.h"
#include "platform/text/Utf.h"

#include <gtest/gtest.h>

#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRep_Builder.hxx>
#include <TopoDS_Compound.hxx>
#include <gp_Pln.hxx>

#include <functional>
#include <numeric>
#include <stdexcept>
#include <string>

namespace {

using qel::testing::ImportFixture;

const std::string kRunFailed = "The shape analysis failed.";

// A model whose pass driver runs the test's own passes and records what the run shows them.
class ProbedModel : public CNoxAnalyzeShapeModel {
public:
    using CNoxAnalyzeShapeModel::CNoxAnalyzeShapeModel;
    std::function<void(CNoxAnalyzeShapeModel&)> passes;

protected:
    std::unique_ptr<CNox_ShapeProbe> CreateShapeProbe(CNox_BaseBody& body) override {
        struct Probe : CNox_ShapeProbe {
            Probe(CNox_BaseBody* b, ProbedModel& m) : CNox_ShapeProbe(b), model(m) {}
            bool AnalyzeShape() override {
                if (model.passes) {
                    model.passes(model);
                }
                return true;
            }
            std::int32_t AnalyzeTube(zsf_pipe_infomation& pipe) override {
                AnalyzeShape();
                pipe.kind = 1;
                return 1;
            }
            ProbedModel& model;
        };
        return std::make_unique<Probe>(&body, *this);
    }
};

class CNoxAnalyzeShapeModelTest : public nox::testing::AnalysisTest {
protected:
    static std::int32_t OriginalId(const QelEntity& entity) {
        std::int32_t id = 0;
        EXPECT_TRUE(entity.GetAttribute(nox::kAttrOriginalId, 4, &id).Ok());
        return id;
    }
};

TEST_F(CNoxAnalyzeShapeModelTest, TheNewestModelIsCurrentAndAnyDestructionClearsIt) {
    auto first = std::make_unique<CNoxAnalyzeShapeModel>(CurrentModel());
    EXPECT_EQ(CNoxAnalyzeShapeModel::Instance(), first.get());
    auto second = std::make_unique<CNoxAnalyzeShapeModel>(CurrentModel());
    EXPECT_EQ(CNoxAnalyzeShapeModel::Instance(), second.get());
    first.reset();
    EXPECT_EQ(CNoxAnalyzeShapeModel::Instance(), nullptr);
    EXPECT_EQ(second->GetShapeAnalOpt(), nullptr);
    EXPECT_EQ(second->GetCurrentNoxBaseBody(), nullptr);
}

TEST_F(CNoxAnalyzeShapeModelTest, DestroyingAModelTakesTheFormingRecordsOffTheFrames) {
    const QelReturn<QelFrame> frame = CurrentModel().CreateFrame(QelPosition(), QelVector(1, 0, 0), QelVector(0, 1, 0));
    ASSERT_TRUE(frame.Ok());
    const std::int64_t key = 7;
    ASSERT_TRUE(frame.Value().SetAttribute(nox::kAttrFormFrame, 8, &key).Ok());
    ASSERT_TRUE(frame.Value().SetAttribute("ZPROUAT", 8, &key).Ok());
    ASSERT_TRUE(frame.Value().SetAttribute("KEEPME", 8, &key).Ok());
    { CNoxAnalyzeShapeModel model(CurrentModel()); }
    EXPECT_FALSE(frame.Value().IsAttributeExist(nox::kAttrFormFrame));
    EXPECT_FALSE(frame.Value().IsAttributeExist("ZPROUAT"));
    EXPECT_TRUE(frame.Value().IsAttributeExist("KEEPME"));
}

TEST_F(CNoxAnalyzeShapeModelTest, ProgressPointsOfBothRuns) {
    CNoxAnalyzeShapeModel model(CurrentModel());
    const std::map<std::int32_t, double> sheet = model.ProgressPoints();
    EXPECT_EQ(sheet.size(), 16u);
    EXPECT_DOUBLE_EQ(std::accumulate(sheet.begin(), sheet.end(), 0.0,
                                     [](double sum, const auto& point) { return sum + point.second; }),
                     100.0);

    EXPECT_FALSE(model.IsAnalyzingTube());
}

TEST_F(CNoxAnalyzeShapeModelTest, ATubeRunShowsTheTubePointsAndFillsThePipe) {
    const QelBody body = ImportFixture(zrl::testing::FlatPlate());
    ProbedModel model(CurrentModel());
    model.SetBaseFace(FaceFacing(body, QelVector(0, 0, 1)), u"SPCC1.0");
    std::vector<std::int32_t> numbers;
    bool tubeFlag = false;
    model.passes = [&](CNoxAnalyzeShapeModel& running) {
        tubeFlag = running.IsAnalyzingTube();
        for (const auto& point : running.ProgressPoints()) {
            numbers.push_back(point.first);
        }
    };
    zsf_pipe_infomation pipe;
    EXPECT_TRUE(model.AnalyzeTube(true, true, pipe));
    EXPECT_TRUE(tubeFlag);
    EXPECT_FALSE(model.IsAnalyzingTube());
    EXPECT_EQ(pipe.kind, 1);
    EXPECT_EQ(numbers, (std::vector<std::int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 14, 16}));
    EXPECT_TRUE(Logged().empty());
}

TEST_F(CNoxAnalyzeShapeModelTest, RunOverTheLBracketStampsTheBodyAndAddsNothing) {
    const QelBody body = ImportFixture(zrl::testing::LBracket());
    ProbedModel model(CurrentModel());
    const QelFace base = FaceFacing(body, QelVector(0, 0, -1));
    model.SetBaseFace(base, u"SPCC1.0");
    ASSERT_TRUE(model.PreProcess());
    const std::size_t before = CountBodiesAndGroups();

    double thicknessSeen = 0.0;
    bool referencesSet = false;
    model.passes = [&](CNoxAnalyzeShapeModel& running) {
        thicknessSeen = running.GetThickness();
        referencesSet = running.GetCurrentNoxBaseBody() != nullptr && running.GetShapeProbe() != nullptr &&
                        CNoxAnalyzeShapeModel::Instance() == &running;
    };
    ASSERT_TRUE(model.AnalyzeShape(true, true));
    EXPECT_TRUE(referencesSet);
    EXPECT_NEAR(thicknessSeen, 0.002, 1e-9);
    EXPECT_EQ(model.GetCurrentNoxBaseBody(), nullptr);
    EXPECT_EQ(model.GetShapeProbe(), nullptr);
    EXPECT_NEAR(model.GetThickness(), 0.001, 1e-12); // the material's again outside the run

    double measured = 0.0;
    ASSERT_TRUE(model.GetAutoMeasuredThicknessValue(measured));
    EXPECT_NEAR(measured, 0.002, 1e-9);
    zsf_norm_vec_inf normal;
    ASSERT_TRUE(model.GetAttributeBaseFaceNormal(normal));
    EXPECT_NEAR(normal.x, 0.0, 1e-9);
    EXPECT_NEAR(normal.y, 0.0, 1e-9);
    EXPECT_NEAR(normal.z, -1.0, 1e-9);

    EXPECT_EQ(OriginalId(body), body.GetTag());
    for (const QelFace& face : Faces(body)) {
        EXPECT_EQ(OriginalId(face), face.GetTag());
    }
    QelList<QelEdge> edges;
    ASSERT_TRUE(body.GetAllEdges(edges).Ok());
    for (const QelEdge& edge : edges) {
        EXPECT_EQ(OriginalId(edge), edge.GetTag());
    }
    EXPECT_EQ(CountBodiesAndGroups(), before);
    EXPECT_TRUE(Logged().empty());

    // Without measuring, the measured thickness goes.
    ASSERT_TRUE(model.AnalyzeShape(false, false));
    EXPECT_FALSE(model.GetAutoMeasuredThicknessValue(measured));
}

TEST_F(CNoxAnalyzeShapeModelTest, FailedRunsAreLoggedAndLeaveNoReferences) {
    struct Case {
        const char* name;
        std::function<void()> thrower;
        std::string text;
    };
    const Case cases[] = {
        {"engine message", [] { throw CNoxMessage(u"IDS_NoxERRLOG_092", NoxLevelError, zrl::WStr()); },
         "The command was cancelled."},
        {"other exception", [] { throw std::runtime_error("out of order"); }, kRunFailed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QelBody body = ImportFixture(zrl::testing::FlatPlate());
        ProbedModel model(CurrentModel());
        model.SetBaseFace(FaceFacing(body, QelVector(0, 0, 1)), u"SPCC1.0");
        model.passes = [&](CNoxAnalyzeShapeModel&) { c.thrower(); };
        const std::size_t logged = Logged().size();
        EXPECT_FALSE(model.AnalyzeShape(true, true));
        const std::vector<std::string> texts = Logged();
        ASSERT_EQ(texts.size(), logged + 1);
        EXPECT_EQ(texts.back(), c.text);
        EXPECT_EQ(model.GetShapeAnalOpt(), nullptr);
        EXPECT_EQ(model.GetCurrentNoxBaseBody(), nullptr);
        EXPECT_NEAR(model.GetThickness(), 0.001, 1e-12);
        ASSERT_TRUE(body.DeleteBody().Ok());
    }
}

TEST_F(CNoxAnalyzeShapeModelTest, ACancelledRunLeavesNoOffsetBodyBehind) {
    const QelBody body = ImportFixture(zrl::testing::LBracket());
    ProbedModel model(CurrentModel());
    const QelFace base = FaceFacing(body, QelVector(0, 0, -1));
    model.SetBaseFace(base, u"SPCC1.0");
    const std::size_t before = CountBodiesAndGroups();
    std::size_t during = 0;
    model.passes = [&](CNoxAnalyzeShapeModel& running) {
        CNox_Loop* record = running.GetCurrentNoxBaseBody()->FindEntityRecord(base);
        ASSERT_NE(record, nullptr);
        const QelReturn<QelFace> offset = record->MakeOffsetFace(-running.GetThickness());
        ASSERT_TRUE(offset.Ok());
        QelEntity original;
        CNox_Loop::GetOriginalId(original, offset.Value());
        EXPECT_EQ(original, base);
        during = CountBodiesAndGroups();
        throw CNoxMessage(u"IDS_NoxERRLOG_092", NoxLevelError, zrl::WStr());
    };
    EXPECT_FALSE(model.AnalyzeShape(true, true));
    EXPECT_EQ(during, before + 1);
    EXPECT_EQ(CountBodiesAndGroups(), before);
    EXPECT_EQ(Logged().back(), "The command was cancelled.");
}

TEST_F(CNoxAnalyzeShapeModelTest, TubeRunOfTheStubDriverFailsLogged) {
    const QelBody body = ImportFixture(zrl::testing::FlatPlate());
    CNoxAnalyzeShapeModel model(CurrentModel());
    model.SetBaseFace(FaceFacing(body, QelVector(0, 0, 1)), u"SPCC1.0");
    zsf_pipe_infomation pipe;
    EXPECT_FALSE(model.AnalyzeTube(true, true, pipe));
    EXPECT_FALSE(model.IsAnalyzingTube());
    EXPECT_EQ(Logged(), (std::vector<std::string>{kRunFailed}));
}

// A solid of two separate boxes, and a single face as a sheet.
TopoDS_Shape TwoLumps() {
    BRep_Builder builder;
    TopoDS_Compound both;
    builder.MakeCompound(both);
    builder.Add(both, BRepPrimAPI_MakeBox(gp_Pnt(0, 0, 0), 0.05, 0.04, 0.002).Solid());
    builder.Add(both, BRepPrimAPI_MakeBox(gp_Pnt(0.1, 0, 0), 0.05, 0.04, 0.002).Solid());
    return both;
}

TEST_F(CNoxAnalyzeShapeModelTest, BadInputFailsWithALogEntry) {
    struct Case {
        const char* name;
        std::function<QelFace(CNoxAnalyzeShapeModel&)> prepare; // the base face to set, null for none
    };
    const Case cases[] = {
        {"no base face", [](CNoxAnalyzeShapeModel&) { return QelFace(); }},
        {"sheet body",
         [](CNoxAnalyzeShapeModel&) {
             const TopoDS_Face face = BRepBuilderAPI_MakeFace(gp_Pln(gp::Origin(), gp::DZ()), 0, 0.05, 0, 0.04);
             const QelReturn<QelBody> sheet = qel::ImportShape(QelModeler::Instance()->GetCurrentModel(), face);
             EXPECT_TRUE(sheet.Ok());
             return sheet.Ok() ? sheet.Value().GetFirstFace().Value() : QelFace();
         }},
        {"several lumps",
         [](CNoxAnalyzeShapeModel&) {
             const QelReturn<QelBody> lumps = qel::ImportShape(QelModeler::Instance()->GetCurrentModel(), TwoLumps());
             EXPECT_TRUE(lumps.Ok());
             return lumps.Ok() ? lumps.Value().GetFirstFace().Value() : QelFace();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CNoxAnalyzeShapeModel model(CurrentModel());
        const QelFace base = c.prepare(model);
        if (base.IsValid()) {
            model.SetBaseFace(base, u"SPCC1.0");
        }
        EXPECT_FALSE(model.AnalyzeShape(true, true));
        const std::vector<std::string> keys = Logged();
        EXPECT_FALSE(keys.empty());
        EXPECT_EQ(keys.back(), kRunFailed);
        EXPECT_EQ(model.GetCurrentNoxBaseBody(), nullptr);
    }
}

TEST_F(CNoxAnalyzeShapeModelTest, AnEmptiedBaseBodyGroupFailsWithALogEntry) {
    const QelBody body = ImportFixture(zrl::testing::FlatPlate());
    CNoxAnalyzeShapeModel model(CurrentModel());
    model.SetBaseFace(FaceFacing(body, QelVector(0, 0, 1)), u"SPCC1.0");
    ASSERT_TRUE(body.DeleteBody().Ok());
    EXPECT_FALSE(model.AnalyzeShape(true, true));
    EXPECT_FALSE(Logged().empty());
}

TEST_F(CNoxAnalyzeShapeModelTest, AnalysedHolesAndFormingsGiveTheModelTheirDirectionAndPosition) {
    const QelBody body = ImportFixture(zrl::testing::FlatPlate());
    ProbedModel model(CurrentModel());
    model.SetBaseFace(FaceFacing(body, QelVector(0, 0, 1)), u"SPCC1.0");
    ASSERT_TRUE(model.PreProcess());
    const QelFace right = FaceFacing(body, QelVector(1, 0, 0));
    const QelFace back = FaceFacing(body, QelVector(0, 1, 0));
    const QelFace left = FaceFacing(body, QelVector(-1, 0, 0));
    // What the passes leave: a projection hole over two touching sides, a plain forming over a third.
    model.passes = [&](CNoxAnalyzeShapeModel& running) {
        CNox_BaseBody& base = *running.GetCurrentNoxBaseBody();
        const int id = modeler->GenTempAttributeId();
        const std::int32_t one = 1;
        ASSERT_TRUE(right.SetTempAttribute(id, 4, &one).Ok());
        ASSERT_TRUE(back.SetTempAttribute(id, 4, &one).Ok());
        base.CreateProjectionHoles({{id, QelUnitVector(0, 1, 0)}});
        ASSERT_NE(base.CreateFormingEntity(1, {new CNox_Shell({base.FindEntityRecord(left)})}), nullptr);
        base.WriteEntityAttributes();
        ASSERT_TRUE(base.CollectFormingPositions()); // of the records just written
    };
    ASSERT_TRUE(model.AnalyzeShape(true, true));

    std::vector<CNoxSMProjectionHole*> holes;
    model.GetProjectionHole(holes);
    ASSERT_EQ(holes.size(), 1u);
    EXPECT_EQ(QelVector(holes[0]->GetProjectDirection()), QelVector(0, 1, 0));
    std::vector<CNoxSMForming*> formings;
    model.GetForming(formings);
    ASSERT_EQ(formings.size(), 1u);
    EXPECT_EQ(formings[0]->GetFormType(), 0);
    QelBox box;
    ASSERT_TRUE(left.GetBox(box).Ok());
    EXPECT_EQ(formings[0]->GetPositionFor3DSktPnt(), box.mid()) << "the centre of the forming's shell";
    EXPECT_TRUE(Logged().empty());
}

TEST_F(CNoxAnalyzeShapeModelTest, AConvertedFormingTakesItsDescriptionFromTheFormingRecordOfItsFrame) {
    struct Case {
        const char* what;
        bool keyed;
    };
    const Case cases[] = {{"the frame's record", true}, {"a key of another session", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QelBody body = ImportFixture(zrl::testing::FlatPlate());
        ProbedModel model(CurrentModel());
        model.SetBaseFace(FaceFacing(body, QelVector(0, 0, 1)), u"SPCC1.0");
        ASSERT_TRUE(model.PreProcess());
        const QelFace side = FaceFacing(body, QelVector(1, 0, 0));
        // The face was a member of converted forming 5 in an earlier run; its frame carries the conversion record.
        zsf_shape_type earlier;
        earlier.kind = 6;
        earlier.group = 5;
        earlier.seqnum = 1;
        std::strcpy(earlier.name, "LOUVER");
        nox::WriteShapeTypeAttribute(side, earlier);
        QelBodyGroup group;
        ASSERT_TRUE(model.GetBaseBodyGroup(group));
        const QelReturn<QelFrame> frame =
            CurrentModel().CreateFrame(QelPosition(0.1, 0.02, 0.001), QelVector(0, 1, 0), QelVector(0, 0, 1));
        ASSERT_TRUE(frame.Ok());
        ASSERT_TRUE(frame.Value().MakeDependent(group).Ok());
        const std::int32_t conversion[2] = {5, 1};
        ASSERT_TRUE(frame.Value().SetAttribute("ZCNVCL", 8, conversion).Ok());
        if (c.keyed) {
            auto* record = new zsf_formframe_inf; // the registry's from here on
            std::strcpy(record->name, "LOUVER");
            record->formingType = 3;
            record->press = 2;
            record->spareByte = 9; // no valid third code: read as 0
            ASSERT_TRUE(nox::SetFormFrameRecord(frame.Value(), record));
        } else {
            const unsigned char foreign[8] = {1, 2, 3, 4, 5, 6, 7, 0x7f};
            ASSERT_TRUE(frame.Value().SetAttribute(nox::kAttrFormFrame, 8, foreign).Ok());
            const std::int32_t one = 1;
            ASSERT_TRUE(frame.Value().SetAttribute(nox::kAttrChangedFrame, 4, &one).Ok());
        }
        model.passes = [&](CNoxAnalyzeShapeModel& running) {
            CNox_BaseBody& base = *running.GetCurrentNoxBaseBody();
            ASSERT_NE(base.CreateFormingEntity(6, {new CNox_Shell({base.FindEntityRecord(side)})}), nullptr);
            base.WriteEntityAttributes();
        };
        ASSERT_TRUE(model.AnalyzeShape(false, true));
        std::vector<CNoxSMForming*> formings;
        model.GetForming(formings);
        ASSERT_EQ(formings.size(), 1u);
        EXPECT_EQ(formings[0]->GetFormType(), 8);
        CNoxSMFormInfo* info = formings[0]->GetFormInfo();
        ASSERT_NE(info, nullptr);
        if (c.keyed) {
            EXPECT_EQ(info->GetFormingName(), u"LOUVER");
            EXPECT_EQ(info->GetFormingType(), 3);
            EXPECT_EQ(info->GetFormingFrame(), frame.Value());
            QelPosition origin;
            QelUnitVector x;
            QelUnitVector y;
            ASSERT_TRUE(info->GetBasePosition(origin, x, y));
            EXPECT_EQ(origin, QelPosition(0.1, 0.02, 0.001));
        } else {
            EXPECT_NE(info->GetFormingFrame(), frame.Value()) << "no record: no description from the frame";
        }
        const zsf_shape_type written = ShapeTypeOn(side);
        EXPECT_EQ(written.kind, 6);
        EXPECT_STREQ(written.name, "LOUVER");
        nox::DeleteFormFrameRecord(frame.Value());
        ASSERT_TRUE(body.DeleteBody().Ok());
    }
}

} // namespace
