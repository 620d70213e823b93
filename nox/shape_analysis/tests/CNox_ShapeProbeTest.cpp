// The pass driver, the base analyser and the thickness analysis over real fixtures: the debug switch, a run
// cancelled from a pass, the thickness marks of the analysis's steps.
#include "nox/shape_analysis/passes/CNox_ShapeProbe.h"

#include "nox/shape_analysis/passes/CNox_AnalyzeBaseBody.h"
#include "nox/shape_analysis/passes/CNox_AnalyzeThickness.h"
#include "nox/shape_analysis/run/CNoxAnalyzeShapeModel.h"
#include "nox/shape_analysis/tests/AnalysisTestSupport.h"
#include "nox/shape_analysis/tests/RoutineTestSupport.h"
#include "platform/basekit/ProgressSink.h"
#include "platform/basekit/RecordingProgress.h"
#include "platform/qel/QelBodyGroup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

using qel::testing::ImportFixture;

using CNox_ShapeProbeTest = nox::testing::AnalysisTest;

TEST_F(CNox_ShapeProbeTest, TheDebugSwitchIsOnForTheValueOneAlone) {
    struct Case {
        const char* value; // null: not set
        bool on;
    };
    const Case cases[] = {
        {nullptr, false}, {"", false}, {"0", false}, {"2", false},         {"10", false},
        {"x1", false},    {"1", true}, {"01", true}, {"1 and more", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value ? c.value : "(not set)");
        const zrl::os::test::ScopedEnvVar value("ZJX_DEBUG_WRITEMODEL", c.value);
        EXPECT_EQ(CNox_ShapeProbe::IsDebugWriteModel(), c.on);
    }
}

// The user cancels while the passes run: the run ends with the cancellation followed by the run's failure, the
// driver hands out nothing any more, the progress window is closed and the model keeps no body of the run.
TEST_F(CNox_ShapeProbeTest, ACancelInAPassEndsTheRunWithItsMessageFirst) {
    const QelBody body = ImportFixture(zrl::testing::LBracket());
    basekit::RecordingProgress progress;
    const basekit::ProgressSinkScope sink(progress);
    progress.CancelAfter(0);
    CNoxAnalyzeShapeModel model(CurrentModel());
    model.SetBaseFace(FaceFacing(body, QelVector(0, 0, -1)), u"SPCC1.0");
    ASSERT_TRUE(model.PreProcess());
    const std::size_t before = CountBodiesAndGroups();
    EXPECT_FALSE(model.AnalyzeShape(true, true));
    EXPECT_EQ(Logged(), (std::vector<std::string>{"The command was cancelled.", "The shape analysis failed."}));
    EXPECT_EQ(model.GetShapeProbe(), nullptr);
    EXPECT_EQ(model.GetShapeAnalOpt(), nullptr);
    EXPECT_EQ(CountBodiesAndGroups(), before);
    const std::vector<basekit::ProgressEvent> calls = progress.Calls();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back().call, basekit::ProgressCall::Destroy);
}

// A progress sink that looks at the running driver at every call of the progress display.
class DriverWatch : public basekit::ProgressSink {
public:
    void OnCall(const basekit::ProgressEvent&, const basekit::ProgressState&) override {
        const CNoxAnalyzeShapeModel* model = CNoxAnalyzeShapeModel::Instance();
        const CNox_ShapeProbe* probe = model != nullptr ? model->GetShapeProbe() : nullptr;
        if (probe == nullptr || probe->GetParameter() == nullptr) {
            return;
        }
        sawRun = true;
        complete = complete && probe->GetShapeAnalOpt() != nullptr && probe->GetShapeStudyData() != nullptr &&
                   probe->GetAnalyzeBaseBody() != nullptr &&
                   probe->GetAnalyzeBaseBody()->GetBaseBody() == probe->GetBaseBody() &&
                   model->GetShapeAnalOpt() == probe->GetShapeAnalOpt();
        thickness = probe->GetBaseBody()->GetThickness();
    }
    bool sawRun = false;
    bool complete = true;
    double thickness = 0.0;
};

// While the passes run the driver hands out the run's parameter set, options, study data and base analyser; the
// material's thickness (1 mm) does not replace the measured one. Outside a run nothing is handed out.
TEST_F(CNox_ShapeProbeTest, ARunHandsOutItsParameterSetAndAnalyserOnlyWhileItRuns) {
    const QelBody body = ImportFixture(zrl::testing::LBracket());
    DriverWatch watch;
    const basekit::ProgressSinkScope sink(watch);
    CNoxAnalyzeShapeModel model(CurrentModel());
    model.SetBaseFace(FaceFacing(body, QelVector(0, 0, -1)), u"SPCC1.0");
    ASSERT_TRUE(model.PreProcess());
    ASSERT_TRUE(model.AnalyzeShape(true, true));
    EXPECT_TRUE(watch.sawRun);
    EXPECT_TRUE(watch.complete);
    EXPECT_NEAR(watch.thickness, 0.002, 1e-9);
    EXPECT_EQ(model.GetShapeProbe(), nullptr);
    EXPECT_EQ(model.GetShapeAnalOpt(), nullptr);

    CNox_BaseBody loose(&model);
    const CNox_ShapeProbe probe(&loose);
    EXPECT_EQ(probe.GetParameter(), nullptr);
    EXPECT_EQ(probe.GetShapeAnalOpt(), nullptr);
    EXPECT_EQ(probe.GetShapeStudyData(), nullptr);
    EXPECT_EQ(probe.GetAnalyzeBaseBody(), nullptr);
    EXPECT_NE(probe.GetSubRecord(), nullptr);
    EXPECT_NE(probe.GetRecogAutoForming(), nullptr);
}

class CNox_AnalyzeBaseBodyTest : public CNox_ShapeProbeTest {
protected:
    // Runs `steps` with a base analyser of the set-up body of `fixture` (base face up) whose thickness is the given
    // one.
    void RunSteps(const zrl::testing::FixtureSolid& fixture, double thickness,
                  const std::function<void(CNox_BaseBody&, CNox_AnalyzeBaseBody&)>& steps) {
        const QelBody body = ImportFixture(fixture);
        nox::testing::ProbedModel model(CurrentModel());
        model.SetBaseFace(FaceFacing(body, QelVector(0, 0, 1)), u"SPCC1.0");
        ASSERT_TRUE(model.PreProcess());
        model.passes = [&] {
            CNox_ShapeProbe& probe = *CNoxAnalyzeShapeModel::Instance()->GetShapeProbe();
            CNox_BaseBody& analysed = *probe.GetBaseBody();
            analysed.SetThickness(thickness);
            CNox_AnalyzeBaseBody analyzer(&probe);
            steps(analysed, analyzer);
        };
        ASSERT_TRUE(model.AnalyzeShape(true, false));
        ASSERT_TRUE(body.DeleteBody().Ok());
    }

    static CNox_Loop* RecordFacing(CNox_BaseBody& body, const QelVector& direction) {
        QelList<QelFace> faces;
        EXPECT_TRUE(body.GetBaseBodyGroup().GetAllFaces(faces).Ok());
        for (const QelFace& face : faces) {
            const QelReturn<QelUnitVector> normal = face.GetPlanarNormal();
            if (normal.Ok() && normal.Value().IsParallel(direction) == 1) {
                return body.FindEntityRecord(face);
            }
        }
        ADD_FAILURE() << "no face facing the direction";
        return nullptr;
    }
};

// A side face of a plate, unanalysed, between a face of each sheet side and with two edges about one thickness
// long (to the side faces beside it) is a thickness face; 3 % longer or shorter edges, or one side alone, not.
TEST_F(CNox_AnalyzeBaseBodyTest, SideFacesBetweenBothSheetSides) {
    struct Case {
        const char* name;
        double plate; // the plate's thickness; the analysis takes 1 mm
        bool backSide;
        bool marked;
    };
    const Case cases[] = {
        {"edges 2 % longer", 0.00102, true, true},
        {"edges 2 % shorter", 0.00098, true, true},
        {"edges 5 % longer", 0.00105, true, false},
        {"one sheet side only", 0.001, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        zrl::testing::PlateParams plate;
        plate.thickness = c.plate;
        RunSteps(zrl::testing::FlatPlate(plate), 0.001, [&](CNox_BaseBody& body, CNox_AnalyzeBaseBody& a) {
            EXPECT_DOUBLE_EQ(body.GetThickness(), 0.001);
            RecordFacing(body, QelVector(0, 0, 1))->SetSideMarkB();
            if (c.backSide) {
                RecordFacing(body, QelVector(0, 0, -1))->SetSideMarkA();
            }
            EXPECT_TRUE(a.GetAnalyzeThickness()->ExtendThicknessFace());
            for (const QelVector& side : {QelVector(1, 0, 0), QelVector(-1, 0, 0), QelVector(0, 1, 0)}) {
                const CNox_Loop* record = RecordFacing(body, side);
                EXPECT_EQ(record->IsThicknessMark(), c.marked);
                EXPECT_EQ(record->GetEntity().IsTempAttributeExist(a.GetAnalyzeThickness()->GetThicknessMarkId()),
                          c.marked);
            }
        });
    }
}

// Step 1 takes the faces the user typed as thickness faces whatever the check finds; step 3 gathers the marked
// faces that no forming claimed into one thickness entity; a checked face is tagged with its own tag.
TEST_F(CNox_AnalyzeBaseBodyTest, TypedFacesMarksAndTheThicknessEntity) {
    const QelBody body = ImportFixture(zrl::testing::FlatPlate());
    nox::testing::ProbedModel model(CurrentModel());
    model.SetBaseFace(FaceFacing(body, QelVector(0, 0, 1)), u"SPCC1.0");
    const QelFace typed = FaceFacing(body, QelVector(1, 0, 0));
    ASSERT_TRUE(model.SetSMTypeToFace(typed, 3));
    ASSERT_TRUE(model.PreProcess());
    model.passes = [&] {
        CNox_ShapeProbe& probe = *CNoxAnalyzeShapeModel::Instance()->GetShapeProbe();
        CNox_BaseBody& analysed = *probe.GetBaseBody();
        CNox_AnalyzeBaseBody analyzer(&probe);
        CNox_AnalyzeThickness& thickness = *analyzer.GetAnalyzeThickness();
        EXPECT_TRUE(thickness.AnalyzeThicknessFace());
        CNox_Loop* typedRecord = analysed.FindEntityRecord(typed);
        ASSERT_NE(typedRecord, nullptr);
        EXPECT_TRUE(typedRecord->IsThicknessMark());
        EXPECT_NE(thickness.GetThicknessMarkId(), thickness.GetCheckMarkId());

        // A face a forming claimed stays out of the thickness entity.
        CNox_Loop* claimed = analysed.FindEntityRecord(FaceFacing(body, QelVector(-1, 0, 0)));
        claimed->SetThicknessMark();
        claimed->SetMark();
        EXPECT_TRUE(thickness.CreateThicknessEntity());
        CNox_SheetMetalEntity* entity = nullptr;
        ASSERT_TRUE(analysed.FindEntityByKind(6, entity));
        std::set<int> faces;
        for (const CNox_Shell* shell : entity->GetShells()) {
            std::vector<CNox_Loop*> loops;
            shell->GetLoops(loops);
            for (const CNox_Loop* loop : loops) {
                faces.insert(loop->GetEntity().GetTag());
            }
        }
        EXPECT_EQ(faces.count(typed.GetTag()), 1u);
        EXPECT_EQ(faces.count(claimed->GetEntity().GetTag()), 0u);

        EXPECT_TRUE(thickness.MarkCheckedFace(typed));
        std::int32_t tag = 0;
        ASSERT_TRUE(typed.GetTempAttribute(thickness.GetCheckMarkId(), 4, &tag).Ok());
        EXPECT_EQ(tag, typed.GetTag());
        const QelReturn<QelBody> loose = qel::ImportShape(CurrentModel(), zrl::testing::FlatPlate().shape().shape);
        ASSERT_TRUE(loose.Ok());
        EXPECT_FALSE(thickness.MarkCheckedFace(Faces(loose.Value()).front()));
        ASSERT_TRUE(loose.Value().DeleteBody().Ok());
    };
    ASSERT_TRUE(model.AnalyzeShape(true, true));
}

// In debug mode unanalysed faces get one annotation per connected group, at a face of the group; otherwise none.
TEST_F(CNox_AnalyzeBaseBodyTest, UnanalysedFacesAreAnnotatedPerGroupInDebugMode) {
    struct Case {
        const char* name;
        const char* debug;
        std::vector<QelVector> faces; // by outward normal
        std::size_t annotations;
    };
    const Case cases[] = {
        {"two faces apart", "1", {QelVector(1, 0, 0), QelVector(-1, 0, 0)}, 2},
        {"three faces joined by the third", "1", {QelVector(1, 0, 0), QelVector(-1, 0, 0), QelVector(0, 1, 0)}, 1},
        {"debug mode off", "0", {QelVector(1, 0, 0), QelVector(-1, 0, 0)}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const zrl::os::test::ScopedEnvVar debug("ZJX_DEBUG_WRITEMODEL", c.debug);
        const std::size_t before = Records().size();
        std::vector<QelPosition> centres;
        RunSteps(zrl::testing::FlatPlate(), 0.002, [&](CNox_BaseBody& body, CNox_AnalyzeBaseBody& a) {
            std::vector<CNox_Loop*> shells;
            for (const QelVector& normal : c.faces) {
                shells.push_back(RecordFacing(body, normal));
            }
            EXPECT_TRUE(a.MarkUnanalyzedFaces(shells));
            for (const CNox_Loop* shell : shells) {
                centres.push_back(QelFace(shell->GetEntity()).GetCenter().Value());
            }
        });
        const std::vector<const errData*> records = Records();
        ASSERT_EQ(records.size() - before, c.annotations);
        for (std::size_t i = before; i < records.size(); ++i) {
            EXPECT_EQ(records[i]->m_level, NoxLevelInfo);
            EXPECT_EQ(records[i]->m_hasPos, 1);
            const QelPosition at(records[i]->m_x, records[i]->m_y, records[i]->m_z);
            EXPECT_TRUE(std::any_of(centres.begin(), centres.end(),
                                    [&](const QelPosition& p) { return (p - at).Len() < 1e-9; }));
        }
    }
}

} // namespace
