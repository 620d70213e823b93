#include "nox/common/model/CNoxSMModel.h"

#include "nox/common/model/CNoxSMForming.h"
#include "nox/common/model/ZjxFormOutlineAttr.h"

#include "nox/common/tests/ModelTestSupport.h"
#include "platform/os/tests/OsTestSupport.h"
#include "platform/qel/QelCheck.h"
#include "platform/qel/QelOcct.h"
#include "platform/text/Utf.h"

#include <BRep_Builder.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_Solid.hxx>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using qel::testing::ImportFixture;
using zrl::WStr;

// A model whose pre-processing hooks record the order they run in and answer what the test sets.
class HookModel : public CNoxSMModel {
public:
    using CNoxSMModel::CNoxSMModel;

    bool FillBoundaryOfFrontFaces(QelBody& baseBody, bool& boundaryFailed) override {
        calls.push_back("front faces");
        EXPECT_TRUE(baseBody.IsValid());
        boundaryFailed = setsBoundaryFlag;
        return Answer("front faces");
    }
    bool FillBoundaryForJogForming(QelBodyGroup& group) override {
        calls.push_back("jog forming");
        EXPECT_TRUE(group.IsValid());
        return Answer("jog forming");
    }
    bool DeleteBodiesWithoutBaseBody(QelModel& modellerModel) override {
        calls.push_back("other bodies");
        EXPECT_EQ(modellerModel, GetModel());
        return Answer("other bodies");
    }
    bool call_AnalyzeProjectionHole() override {
        calls.push_back("projection hole");
        return Answer("projection hole");
    }

    std::vector<std::string> calls;
    std::string failing;  // the hook that answers false
    std::string throwing; // the hook that raises a cancel
    bool setsBoundaryFlag = false;

private:
    bool Answer(const std::string& hook) const {
        if (hook == throwing) {
            throw CNoxMessage(u"IDS_NoxERRLOG_092");
        }
        return hook != failing;
    }
};

class CNoxSMModelPreProcessTest : public nox::testing::SeededModelTest {
protected:
    // The failure box of pre-processing, answered OK.
    void ExpectFailureBox(const WStr& text) {
        boxes_.Expect({text, zrl::ui::MB_ICONWARNING, zrl::ui::MB_OK, zrl::ui::IDOK});
    }
};

const WStr kNotPrepared = u"The model could not be prepared for the sheet-metal analysis.";
const WStr kBoundary = u"The boundary of the front faces could not be filled.";

TEST_F(CNoxSMModelPreProcessTest, FixtureSolidsArePreparedInTheFixedOrder) {
    const zrl::testing::FixtureSolid fixtures[] = {zrl::testing::LBracket(), zrl::testing::UChannel(),
                                                   zrl::testing::PlateWithHoles()};
    for (const zrl::testing::FixtureSolid& fixture : fixtures) {
        SCOPED_TRACE(fixture.name());
        const QelBody body = ImportFixture(fixture);
        HookModel model(CurrentModel());
        model.SetBaseFace(FaceFacing(body, QelVector(0, 0, -1)), u"SPCC1.0");
        EXPECT_TRUE(model.PreProcess());
        EXPECT_EQ(model.calls,
                  (std::vector<std::string>{"projection hole", "jog forming", "other bodies", "front faces"}));
        EXPECT_EQ(model.GetErrorLevel(), NoxLevelNone);
        QelBodyGroup group;
        ASSERT_TRUE(model.GetBaseBodyGroup(group));
        (void)CurrentModel().DeleteBodyGroup(group); // clean-up
    }
    EXPECT_TRUE(Records().empty());
}

TEST_F(CNoxSMModelPreProcessTest, FailuresAreLoggedOnceWithTheirMessage) {
    struct Case {
        const char* label;
        std::string failing;
        std::string throwing;
        bool boundaryFlag;
        WStr text;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {"jog forming fails", "jog forming", "", false, kNotPrepared, {"projection hole", "jog forming"}},
        {"other bodies fail",
         "other bodies",
         "",
         false,
         kNotPrepared,
         {"projection hole", "jog forming", "other bodies"}},
        {"front faces fail with the boundary flag",
         "front faces",
         "",
         true,
         kBoundary,
         {"projection hole", "jog forming", "other bodies", "front faces"}},
        {"front faces fail without it",
         "front faces",
         "",
         false,
         kNotPrepared,
         {"projection hole", "jog forming", "other bodies", "front faces"}},
        {"a cancel inside a hook", "", "jog forming", false, kNotPrepared, {"projection hole", "jog forming"}},
    };
    const QelBody body = ImportFixture(zrl::testing::LBracket());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        log_.GetPrivateData()->Clear();
        HookModel model(CurrentModel());
        model.SetBaseFace(FaceFacing(body, QelVector(0, 0, -1)), u"SPCC1.0");
        model.failing = c.failing;
        model.throwing = c.throwing;
        model.setsBoundaryFlag = c.boundaryFlag;
        ExpectFailureBox(c.text);
        EXPECT_FALSE(model.PreProcess());
        EXPECT_EQ(model.calls, c.calls);
        const std::vector<const errData*> records = Records();
        ASSERT_EQ(records.size(), 1u);
        EXPECT_EQ(*records[0]->m_message, c.text);
        EXPECT_EQ(records[0]->m_level, NoxLevelError);
        EXPECT_EQ(records[0]->m_showNow, 1);
        EXPECT_EQ(model.GetErrorLevel(), NoxLevelError);
    }
}

TEST_F(CNoxSMModelPreProcessTest, TheProjectionHoleHookRefusesWithoutAMessage) {
    const QelBody body = ImportFixture(zrl::testing::PlateWithHoles());
    HookModel model(CurrentModel());
    model.SetBaseFace(FaceFacing(body, QelVector(0, 0, -1)), u"SPCC1.0");
    model.failing = "projection hole";
    EXPECT_FALSE(model.PreProcess());
    EXPECT_EQ(model.calls, std::vector<std::string>{"projection hole"});
    EXPECT_TRUE(Records().empty());
}

TEST_F(CNoxSMModelPreProcessTest, AModelWithoutAUsableBaseFaceIsNotPrepared) {
    struct Case {
        const char* label;
        bool setBaseFace;
        bool looseBody; // the base face's body lies in no body group
    };
    const Case cases[] = {{"no base face", false, false}, {"base face of a loose body", true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        log_.GetPrivateData()->Clear();
        HookModel model(CurrentModel());
        const QelBody body = ImportFixture(zrl::testing::FlatPlate());
        if (c.setBaseFace) {
            model.SetBaseFace(FaceFacing(body, QelVector(0, 0, 1)), u"SPCC1.0");
        }
        ExpectFailureBox(kNotPrepared);
        EXPECT_FALSE(model.PreProcess());
        EXPECT_TRUE(model.calls.empty());
        ASSERT_EQ(Records().size(), 1u);
        EXPECT_EQ(*Records()[0]->m_message, kNotPrepared);
        (void)body.DeleteBody(); // clean-up
    }
}

// The sheet of the plate with holes (its top face as a sheet body) with one hole marked for deletion and a
// forming whose on-face is a face outside the sheet.
TEST_F(CNoxSMModelPreProcessTest, MarkedHolesCloseAndFormingsFindTheFaceUnderTheirFrame) {
    struct Case {
        const char* label;
        QelPosition formingBase;
        bool prepared;
    };
    const Case cases[] = {
        {"forming over the sheet", {0.05, 0.04, 0.002}, true},
        {"forming beside the sheet", {0.5, 0.5, 0.002}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        log_.GetPrivateData()->Clear();
        const QelBody plate = ImportFixture(zrl::testing::PlateWithHoles());
        const QelFace top = FaceFacing(plate, QelVector(0, 0, 1));
        QelBody sheet;
        ASSERT_TRUE(top.CopyFace(sheet).Ok());
        CNoxSMModel model(CurrentModel());
        const QelFace sheetFace = qel::testing::Made(sheet.GetFirstFace());
        model.SetBaseFace(sheetFace, u"SPCC1.0");

        QelList<QelLoop> holes;
        ASSERT_TRUE(sheetFace.GetAllInnerLoops(holes).Ok());
        ASSERT_EQ(holes.size(), 3u);
        nox::WriteFrameIdAttribute(holes[1].GetEdge(), "K7DELCL", frame_id_inf{1, 1});

        WStr name = u"Boss";
        CNoxSMForming* forming = nullptr;
        model.GenerateForming({sheetFace}, forming, 1, 0, 0, name);
        const QelCurve outline = qel::testing::Made(modeler->CreateCircle(c.formingBase, QelVector(0, 0, 1), 0.003));
        forming->SetFormInfo(u"Boss", c.formingBase, QelUnitVector(1, 0, 0), QelUnitVector(0, 1, 0), {}, {{outline}},
                             {}, 0, 0, 1, 0, 0, false);
        (void)outline.Delete(); // clean-up
        forming->GetFormInfo()->SetOnFace(top);

        if (!c.prepared) {
            ExpectFailureBox(kNotPrepared);
        }
        EXPECT_EQ(model.PreProcess(), c.prepared);
        QelList<QelLoop> left;
        ASSERT_TRUE(sheetFace.GetAllInnerLoops(left).Ok());
        EXPECT_EQ(left.size(), 2u);
        const std::vector<const errData*> records = Records();
        if (c.prepared) {
            EXPECT_TRUE(records.empty());
            EXPECT_EQ(forming->GetFormInfo()->GetOnFace(), sheetFace);
        } else {
            ASSERT_EQ(records.size(), 2u);
            EXPECT_EQ(*records[0]->m_message, u"No face of the body lies under the base frame of a forming.");
            EXPECT_EQ(*records[1]->m_message, kNotPrepared);
            EXPECT_EQ(forming->GetFormInfo()->GetOnFace(), top);
        }
        (void)plate.DeleteBody(); // clean-up
    }
}

TEST_F(CNoxSMModelPreProcessTest, DebugDumpsBeforeAndAfter) {
    const zrl::os::test::ScopedEnvVar debug("ZJX_DEBUG_WRITEMODEL", "1");
    const std::filesystem::path dumps = install_.Path() / "db_data";
    std::filesystem::create_directories(dumps);
    const QelBody body = ImportFixture(zrl::testing::LBracket());
    CNoxSMModel model(CurrentModel());
    model.SetBaseFace(FaceFacing(body, QelVector(0, 0, -1)), u"SPCC1.0");
    ASSERT_TRUE(model.PreProcess());
    for (const char* name : {"PreProcess_IN", "PreProcess_IN_model", "PreProcess_OUT", "PreProcess_OUT_model"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(std::filesystem::exists(dumps / name));
    }
}

TEST_F(CNoxSMModelPreProcessTest, ABrokenBaseBodyIsNotPreparedWhenBodyChecksAreOn) {
    struct StageChecksOn {
        bool were = qel::StageBodyChecksOn();
        StageChecksOn() { qel::SetStageBodyChecks(true); }
        ~StageChecksOn() { qel::SetStageBodyChecks(were); }
    } checks;
    const QelBody body = ImportFixture(zrl::testing::LBracket());
    const QelFace base = FaceFacing(body, QelVector(0, 0, -1));
    // The bracket without one of its faces (not the base face): an open solid.
    BRep_Builder builder;
    TopoDS_Shell shell;
    builder.MakeShell(shell);
    bool dropped = false;
    for (TopExp_Explorer ex(qel::ShapeOf(body), TopAbs_FACE); ex.More(); ex.Next()) {
        if (!dropped && !ex.Current().IsSame(qel::ShapeOf(base))) {
            dropped = true;
            continue;
        }
        builder.Add(shell, ex.Current());
    }
    TopoDS_Solid open;
    builder.MakeSolid(open);
    builder.Add(open, shell);
    ASSERT_TRUE(qel::ReplaceShape(body, open).Ok());
    ASSERT_TRUE(base.IsValid());

    HookModel model(CurrentModel());
    model.SetBaseFace(base, u"SPCC1.0");
    ExpectFailureBox(kNotPrepared);
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(model.PreProcess());
    const std::string message = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(message.find("body check failed at pre-processing (in)"), std::string::npos) << message;
    EXPECT_TRUE(model.calls.empty()) << "no step runs on a broken body";
    ASSERT_EQ(Records().size(), 1u);
    EXPECT_EQ(*Records()[0]->m_message, kNotPrepared);
}

} // namespace
