#include "nox/common/model/CNoxSMFormInfo.h"

#include "nox/common/model/CNoxSMForming.h"
#include "nox/common/model/CNoxSMModel.h"
#include "nox/common/model/ZjxFormFrameInfo.h"
#include "nox/common/tests/ModelTestSupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <numbers>

namespace {

using nox::testing::ModelTest;
using qel::testing::Made;
using qel::testing::Near;
using Table = CNoxSMFormInfo::CurveSeqTable;

class CNoxSMFormInfoTest : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        faces_ = Faces(qel::testing::ImportFixture(zrl::testing::FlatPlate()));
        model_ = std::make_unique<CNoxSMModel>(CurrentModel());
        zrl::WStr name = u"Boss";
        model_->GenerateForming({faces_[0]}, forming_, 1, 0, 0, name);
        info_ = forming_->GetFormInfo();
        forming_->SetRenewedFlg(false);
    }
    void TearDown() override {
        model_.reset();
        ModelTest::TearDown();
    }

    QelCurve Segment(const QelPosition& from, const QelPosition& to) {
        return Made(modeler->CreateLineSegment(from, to));
    }

    static QelPosition StartOf(const QelCurve& curve) {
        QelPosition start;
        QelPosition end;
        EXPECT_TRUE(curve.GetEndPositions(start, end).Ok());
        return start;
    }

    QelList<QelFace> faces_;
    std::unique_ptr<CNoxSMModel> model_;
    CNoxSMForming* forming_ = nullptr;
    CNoxSMFormInfo* info_ = nullptr;
};

TEST_F(CNoxSMFormInfoTest, SettersThatStoreNothingLeaveTheOwnerAlone) {
    info_->SetFormingName(u"Boss");
    forming_->SetRenewedFlg(false);
    const QelCurve line = Segment({0, 0, 0}, {0.01, 0, 0});
    info_->SetCvsqtab_f({{line}});
    const QelCurve stored = info_->GetCvsqtab_f()[0][0];
    forming_->SetRenewedFlg(false);

    info_->SetFormingName(u"");
    info_->SetCvsqtab_f({});
    info_->SetOnFace(QelFace());
    info_->SetXVector(QelUnitVector(0, 1, 0));
    info_->SetYVector(QelUnitVector(-1, 0, 0));
    EXPECT_FALSE(forming_->IsRenwed());
    EXPECT_EQ(info_->GetFormingName(), u"Boss");
    ASSERT_EQ(info_->GetCvsqtab_f().size(), 1u);
    EXPECT_EQ(info_->GetCvsqtab_f()[0][0], stored);
    EXPECT_FALSE(info_->GetOnFace().IsValid());

    info_->SetOnFace(faces_[1]);
    EXPECT_TRUE(forming_->IsRenwed());
    EXPECT_EQ(info_->GetOnFace(), faces_[1]);
}

TEST_F(CNoxSMFormInfoTest, EverySetterThatStoresMarksTheOwner) {
    struct Case {
        const char* label;
        void (*set)(CNoxSMFormInfo&);
    };
    const Case cases[] = {
        {"frame", [](CNoxSMFormInfo& i) { i.SetFormingFrame(QelFrame()); }},
        {"base", [](CNoxSMFormInfo& i) { i.SetBasePosition({}, QelUnitVector(), QelUnitVector(0, 1, 0)); }},
        {"type", [](CNoxSMFormInfo& i) { i.SetFormingType(2); }},
        {"up/down", [](CNoxSMFormInfo& i) { i.SetUpDownFlag(1); }},
        {"base calculated", [](CNoxSMFormInfo& i) { i.SetBaseCalcFlag(1); }},
        {"press", [](CNoxSMFormInfo& i) { i.SetPressFlag(5); }},
        {"after bend", [](CNoxSMFormInfo& i) { i.SetAfterBendFlag(2); }},
        {"auto analysis", [](CNoxSMFormInfo& i) { i.SetAutoAnalyzeFormFlag(true); }},
        {"solid shape", [](CNoxSMFormInfo& i) { i.SetSolidShapeFlg(true); }},
        {"sketch", [](CNoxSMFormInfo& i) { i.SetIsSketchFlg(true); }},
        {"name", [](CNoxSMFormInfo& i) { i.SetFormingName(u"Rib"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        forming_->SetRenewedFlg(false);
        c.set(*info_);
        EXPECT_TRUE(forming_->IsRenwed());
    }
}

TEST_F(CNoxSMFormInfoTest, TablesHoldCopiesThatDieWithTheDescription) {
    const QelCurve mine = Segment({0, 0, 0}, {0.01, 0, 0});
    Table table{{mine}};
    QelCurve held;
    {
        CNoxSMFormInfo info;
        info.SetCvsqtab_b(table);
        info.SetCvseqTab_BoundFill(table);
        held = info.GetCvsqtab_b()[0][0];
        EXPECT_NE(held, mine);
        EXPECT_TRUE(held.IsValid());
        EXPECT_EQ(info.GetCvseqTab_BoundFill().size(), 1u);
    }
    EXPECT_FALSE(held.IsValid());
    EXPECT_TRUE(mine.IsValid());

    // Emptying the tables hands the curves back to nobody: they stay in the model.
    CNoxSMFormInfo info;
    info.SetCvsqtab_skt(table);
    const QelCurve sketch = info.GetCvsqtab_skt()[0][0];
    info.EmptySketches();
    EXPECT_TRUE(info.GetCvsqtab_skt().empty());
    EXPECT_TRUE(sketch.IsValid());
    (void)sketch.Delete(); // clean-up
}

TEST_F(CNoxSMFormInfoTest, TranslateByZeroStillReplacesTheFrame) {
    const QelFrame first = Made(CurrentModel().CreateFrame({0.02, 0.01, 0}, QelVector(1, 0, 0), QelVector(0, 1, 0)));
    info_->SetFormingFrame(first);
    info_->SetBasePosition({0.02, 0.01, 0}, QelUnitVector(1, 0, 0), QelUnitVector(0, 1, 0));
    forming_->SetRenewedFlg(false);

    EXPECT_TRUE(info_->Translate(QelVector(0, 0, 0)));
    EXPECT_TRUE(forming_->IsRenwed());
    EXPECT_FALSE(first.IsValid());
    const QelFrame second = info_->GetFormingFrame();
    ASSERT_TRUE(second.IsValid());
    QelPosition origin;
    QelUnitVector x;
    QelUnitVector y;
    QelUnitVector z;
    ASSERT_TRUE(second.GetAxes(origin, x, y, z).Ok());
    EXPECT_TRUE(Near(origin, QelPosition(0.02, 0.01, 0)));
}

TEST_F(CNoxSMFormInfoTest, MovesCarryBasePositionFrameAndCurves) {
    struct Case {
        const char* label;
        bool (*move)(CNoxSMFormInfo&);
        QelPosition base;
        QelVector x;
        QelPosition curveStart;
    };
    const Case cases[] = {
        {"translate",
         [](CNoxSMFormInfo& i) { return i.Translate(QelVector(0, 0, 0.005)); },
         {0.02, 0.01, 0.005},
         {1, 0, 0},
         {0.02, 0.01, 0.005}},
        {"rotate a quarter turn about z",
         [](CNoxSMFormInfo& i) {
             return i.Rotate(std::numbers::pi / 2, {0, 0, 0}, QelVector(0, 0, 1));
         },
         {-0.01, 0.02, 0},
         {0, 1, 0},
         {-0.01, 0.02, 0}},
        {"transform",
         [](CNoxSMFormInfo& i) { return i.Transform(QelTransf::Translation(QelVector(0.001, 0, 0))); },
         {0.021, 0.01, 0},
         {1, 0, 0},
         {0.021, 0.01, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        CNoxSMFormInfo info;
        info.SetBasePosition({0.02, 0.01, 0}, QelUnitVector(1, 0, 0), QelUnitVector(0, 1, 0));
        info.SetFormingFrame(Made(CurrentModel().CreateFrame({0.02, 0.01, 0}, QelVector(1, 0, 0), QelVector(0, 1, 0))));
        // The sketch curve starts at the frame's origin, in the frame's coordinates.
        info.SetCvsqtab_skt({{Segment({0.02, 0.01, 0}, {0.03, 0.01, 0})}});
        ASSERT_TRUE(info.GetCurvesInFormingFrame());
        ASSERT_TRUE(c.move(info));

        QelPosition base;
        QelUnitVector x;
        QelUnitVector y;
        info.GetBasePosition(base, x, y);
        EXPECT_TRUE(Near(base, c.base));
        EXPECT_TRUE(Near(x, c.x));
        EXPECT_TRUE(Near(StartOf(info.GetCvsqtab_skt()[0][0]), c.curveStart));
    }
}

TEST_F(CNoxSMFormInfoTest, RotationAboutNoAxisIsRefusedAndTurnsNothing) {
    CNoxSMFormInfo info;
    info.SetBasePosition({0.02, 0.01, 0}, QelUnitVector(1, 0, 0), QelUnitVector(0, 1, 0));
    info.SetFormingFrame(Made(CurrentModel().CreateFrame({0.02, 0.01, 0}, QelVector(1, 0, 0), QelVector(0, 1, 0))));
    const QelFrame frame = info.GetFormingFrame();

    EXPECT_FALSE(info.Rotate(std::numbers::pi / 2, {0, 0, 0}, QelVector(0, 0, 0)));
    QelPosition base;
    QelUnitVector x;
    QelUnitVector y;
    info.GetBasePosition(base, x, y);
    EXPECT_TRUE(Near(base, QelPosition(0.02, 0.01, 0)));
    EXPECT_TRUE(Near(x, QelVector(1, 0, 0)));
    EXPECT_TRUE(Near(y, QelVector(0, 1, 0)));
    EXPECT_EQ(info.GetFormingFrame(), frame) << "the frame is not rebuilt";
}

TEST_F(CNoxSMFormInfoTest, TransformToTheFrameTakesFrameCoordinates) {
    CNoxSMFormInfo info;
    info.SetFormingFrame(Made(CurrentModel().CreateFrame({0.1, 0, 0}, QelVector(1, 0, 0), QelVector(0, 1, 0))));
    info.SetCvsqtab_f({{Segment({0.01, 0.02, 0}, {0.02, 0.02, 0})}});
    const QelCurve before = info.GetCvsqtab_f()[0][0];
    ASSERT_TRUE(info.TransformCurvesToFormingFrame());
    const QelCurve after = info.GetCvsqtab_f()[0][0];
    EXPECT_FALSE(before.IsValid());
    EXPECT_TRUE(Near(StartOf(after), QelPosition(0.11, 0.02, 0)));
}

TEST_F(CNoxSMFormInfoTest, FrameRecordTakesKnownFlagsAndCopiesOfTheTables) {
    struct Case {
        const char* label;
        emBaseCalcResult baseCalc;
        emPressFlag press;
        eAfterBendFlag afterBend;
        bool autoAnalyze;
        char baseByte;
        char pressByte;
        char afterBendByte;
        char autoByte;
    };
    const Case cases[] = {
        {"known values", 1, 7, 0, true, 1, 7, 1, 1},
        {"after-bend kinds shift by one", 0, 1, 2, false, 0, 1, 3, 0},
        {"values out of range write 0", 2, 9, 5, false, 0, 0, 0, 0},
        {"negative values write 0", -1, -3, -1, false, 0, 0, 0, 0},
    };
    const QelCurve front = Segment({0, 0, 0}, {0.01, 0, 0});
    const QelCurve sketch = Segment({0, 0, 0}, {0, 0.01, 0});
    info_->SetCvsqtab_f({{front}});
    info_->SetCvsqtab_skt({{sketch, front}});
    info_->SetFormingName(zrl::WStr(300, u'f'));
    info_->SetFormingType(3);
    info_->SetUpDownFlag(2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        info_->SetBaseCalcFlag(c.baseCalc);
        info_->SetPressFlag(c.press);
        info_->SetAfterBendFlag(c.afterBend);
        info_->SetAutoAnalyzeFormFlag(c.autoAnalyze);
        forming_->SetRenewedFlg(false);
        zsf_formframe_inf record;
        record.spareInt = 7;
        std::strcpy(record.spareText1, "kept");
        ASSERT_TRUE(info_->FillZSF_FORMFRAME_INF(record));
        EXPECT_TRUE(forming_->IsRenwed());
        EXPECT_EQ(record.baseCalculated, c.baseByte);
        EXPECT_EQ(record.press, c.pressByte);
        EXPECT_EQ(record.afterBend, c.afterBendByte);
        EXPECT_EQ(record.autoAnalyze, c.autoByte);
        EXPECT_EQ(record.formingType, 3);
        EXPECT_EQ(record.upDown, 2);
        EXPECT_EQ(std::strlen(record.name), 255u);
        EXPECT_EQ(record.spareInt, 7);
        EXPECT_STREQ(record.spareText1, "kept");
        EXPECT_TRUE(record.backCurves.empty());
        ASSERT_EQ(record.frontCurves.size(), 1u);
        ASSERT_EQ(record.sketchCurves.size(), 1u);
        EXPECT_EQ(record.sketchCurves[0].size(), 2u);
        EXPECT_NE(record.frontCurves[0][0], info_->GetCvsqtab_f()[0][0]);
        EXPECT_TRUE(Near(StartOf(record.sketchCurves[0][0]), QelPosition(0, 0, 0)));
    }
}

} // namespace
