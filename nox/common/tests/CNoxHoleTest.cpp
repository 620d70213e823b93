#include "nox/common/model/CNoxHole.h"

#include "nox/common/model/CNoxSMModel.h"
#include "nox/common/model/NoxPreProcessRoutines.h"
#include "nox/common/model/ZjxFormOutlineAttr.h"
#include "nox/common/runtime/CNoxScopeGuards.h"
#include "nox/common/tests/ModelTestSupport.h"
#include "platform/qel/QelCheck.h"
#include "platform/qel/QelEdge.h"
#include "platform/qel/QelResolution.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

using qel::testing::ImportFixture;

constexpr double kMm = 1e-9; // comparisons of millimetre values read back from doubles

stNoxHoleDimension Circle(double x, double y, double z, double diameter) {
    stNoxHoleDimension record;
    record.shape = NoxHoleShapeCircle;
    record.center = QelPosition(x, y, z);
    record.dSize = diameter;
    record.xDirection = QelUnitVector(1.0, 0.0, 0.0);
    record.yDirection = QelUnitVector(0.0, 1.0, 0.0);
    return record;
}

// The model's protected hole steps, for the tests.
class HoleModel : public CNoxSMModel {
public:
    explicit HoleModel(const QelModel& modellerModel) : CNoxSMModel(modellerModel) {}
    using CNoxSMModel::EditHole;
    using CNoxSMModel::SetAttributeForHoleDelete;
};

class CNoxHoleTest : public nox::testing::ModelTest {
protected:
    // The dimension record of a round inner loop as the analysis fills it: centre and diameter in millimetres,
    // the directions of the model's X and Y.
    static bool RoundLoopDimension(const QelLoop& loop, stNoxHoleDimension& record) {
        QelList<QelEdge> edges;
        EXPECT_TRUE(loop.GetAllEdges(edges).Ok());
        if (edges.size() != 1 || !edges[0].IsCircle()) {
            return false;
        }
        const QelReturn<QelCurve> curve = edges[0].GetCurve();
        QelPosition centre;
        QelUnitVector axis;
        double radius = 0.0;
        EXPECT_TRUE(curve.Ok() && curve->GetCircularParams(centre, axis, radius).Ok());
        record = Circle(centre.x * 1000.0, centre.y * 1000.0, centre.z * 1000.0, 2000.0 * radius);
        return true;
    }

    // Registers every round inner loop of the face as a hole of the model.
    static std::vector<stNoxHoleDimension> RegisterRoundHoles(CNoxSMModel& model, const QelFace& face) {
        QelList<QelLoop> loops;
        EXPECT_TRUE(face.GetAllInnerLoops(loops).Ok());
        std::vector<stNoxHoleDimension> records;
        for (const QelLoop& loop : loops) {
            stNoxHoleDimension record;
            if (RoundLoopDimension(loop, record)) {
                EXPECT_NE(model.AddHole(loop, record, false), nullptr);
                records.push_back(record);
            }
        }
        return records;
    }

    static int RoundInnerLoops(const QelFace& face, double radius) {
        QelList<QelLoop> loops;
        EXPECT_TRUE(face.GetAllInnerLoops(loops).Ok());
        int count = 0;
        for (const QelLoop& loop : loops) {
            stNoxHoleDimension record;
            if (RoundLoopDimension(loop, record) && std::abs(record.dSize - 2000.0 * radius) < 1e-6) {
                ++count;
            }
        }
        return count;
    }
};

TEST_F(CNoxHoleTest, DimensionsCompareByShapePlaneCentreAndSizes) {
    stNoxHoleDimension other = Circle(20.0, 25.0, 2.0, 10.0);
    other.shape = 2;
    stNoxHoleDimension tilted = Circle(20.0, 25.0, 2.0, 10.0);
    tilted.yDirection = QelUnitVector(0.0, 1.0, 1.0);
    stNoxHoleDimension flat = Circle(20.0, 25.0, 2.0, 10.0);
    flat.yDirection = QelUnitVector(1.0, 0.0, 0.0);

    struct Case {
        const char* what;
        stNoxHoleDimension a, b;
        bool equal;
    };
    auto with = [](stNoxHoleDimension record, auto change) {
        change(record);
        return record;
    };
    const stNoxHoleDimension circle = Circle(20.0, 25.0, 2.0, 10.0);
    const Case cases[] = {
        {"circles differing in xSize only", circle, with(circle, [](auto& r) { r.xSize = 3.0; }), true},
        {"shape 2 differing in xSize", other, with(other, [](auto& r) { r.xSize = 3.0; }), false},
        {"shape 2 alike", other, other, true},
        {"centres 5e-6 mm apart (within 1000 tolerances)", circle, with(circle, [](auto& r) { r.center.x += 5e-6; }),
         true},
        {"centres 1e-3 mm apart", circle, with(circle, [](auto& r) { r.center.x += 1e-3; }), false},
        {"diameters 1e-3 mm apart", circle, with(circle, [](auto& r) { r.dSize += 1e-3; }), false},
        {"other shapes", circle, other, false},
        {"tilted plane", circle, tilted, false},
        {"zero normal against itself", flat, flat, false},
        {"shape 2 with the X direction turned", other,
         with(other, [](auto& r) { r.xDirection = QelUnitVector(0.0, 1.0, 0.0); }), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(CNoxHole::IsEqualDimension(c.a, c.b), c.equal);
        EXPECT_EQ(CNoxHole::IsEqualHole(c.b, c.a), c.equal);
    }
}

TEST_F(CNoxHoleTest, AComparisonLeavesTheDefaultTolerancesInForce) {
    const CNoxSetTolerance relaxed(100.0);
    const CNoxSetAngleTolerance relaxedAngle(100.0);
    EXPECT_TRUE(CNoxHole::IsEqualDimension(Circle(1, 2, 3, 4), Circle(1, 2, 3, 4)));
    EXPECT_EQ(modeler->GetTolerance(), qel::kDefaultLinearTolerance);
    EXPECT_EQ(modeler->GetAngleTolerance(), qel::kDefaultAngularTolerance);
}

TEST_F(CNoxHoleTest, HolesOfOneTypeAndDimensionAreEqual) {
    const stNoxHoleDimension record = Circle(20.0, 25.0, 2.0, 10.0);
    CNoxHole plain(nullptr, QelLoop(), record);
    plain.SetHoleType(NoxHoleShapeCircle);
    const CNoxCircleHole circle(nullptr, QelLoop(), record);
    EXPECT_EQ(circle.GetHoleType(), NoxHoleShapeCircle);
    EXPECT_TRUE(circle == plain);
    plain.SetHoleType(NoxHoleShapeOther);
    EXPECT_FALSE(circle.IsEqualHole(plain));
    EXPECT_TRUE(circle.IsEqualDimension(record));
}

TEST_F(CNoxHoleTest, TheHoleEditAttributeReadsBackWhatWasWritten) {
    const QelReturn<QelFrame> frame =
        CurrentModel().CreateFrame(QelPosition(), QelVector(1.0, 0.0, 0.0), QelVector(0.0, 1.0, 0.0));
    ASSERT_TRUE(frame.Ok());
    stNoxHoleDimension record = Circle(20.5, -3.25, 2.0, 10.0);
    record.shape = 3;
    record.xSize = 1.5;
    record.ySize = 2.5;
    record.aSize = 3.5;
    record.rSize = 4.5;
    record.xDirection = QelUnitVector(0.0, 0.0, 1.0);
    record.yDirection = QelUnitVector(0.6, 0.8, 0.0);
    record.skipEdit = 7;

    stNoxHoleDimension untouched = Circle(9.0, 9.0, 9.0, 9.0);
    EXPECT_FALSE(zjx_atchk_HoleEditFrame(frame.Value()));
    EXPECT_EQ(zjx_atget_HoleEditFrame(frame.Value(), untouched), -1);
    EXPECT_EQ(untouched.center.x, 9.0);
    EXPECT_EQ(untouched.dSize, 9.0);

    EXPECT_EQ(zjx_atset_HoleEditFrame(frame.Value(), record), 0);
    EXPECT_EQ(frame->GetAttributeLength(nox::kAttrHoleEditFrame), 128);
    stNoxHoleDimension read;
    ASSERT_EQ(zjx_atget_HoleEditFrame(frame.Value(), read), 0);
    EXPECT_EQ(read.shape, 3);
    EXPECT_EQ(read.skipEdit, 7);
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(read.center[i], record.center[i], kMm);
        EXPECT_NEAR(read.xDirection[i], record.xDirection[i], kMm);
        EXPECT_NEAR(read.yDirection[i], record.yDirection[i], kMm);
    }
    EXPECT_EQ(read.dSize, 10.0);
    EXPECT_EQ(read.xSize, 1.5);
    EXPECT_EQ(read.ySize, 2.5);
    EXPECT_EQ(read.aSize, 3.5);
    EXPECT_EQ(read.rSize, 4.5);

    EXPECT_EQ(zjx_atdel_HoleEditFrame(frame.Value()), 0);
    EXPECT_FALSE(zjx_atchk_HoleEditFrame(frame.Value()));
    EXPECT_EQ(zjx_atdel_HoleEditFrame(QelFrame()), -1);
    EXPECT_EQ(zjx_atset_HoleEditFrame(QelFrame(), record), 0);
    EXPECT_EQ(zjx_atget_HoleEditFrame(QelFrame(), read), -1);
}

TEST_F(CNoxHoleTest, ThePlateHolesRegisterAsCircleHolesAndDeleteThroughTheModel) {
    const QelBody plate = ImportFixture(zrl::testing::PlateWithHoles());
    CNoxSMModel model(CurrentModel());
    const QelFace top = FaceFacing(plate, QelVector(0.0, 0.0, 1.0));
    const std::vector<stNoxHoleDimension> records = RegisterRoundHoles(model, top);
    ASSERT_EQ(records.size(), 2u); // the cut-out is no circle

    std::vector<CNoxHole*> holes{nullptr};
    model.GetHoles(holes);
    ASSERT_EQ(holes.size(), 2u);
    const double expectedX[] = {20.0, 80.0};
    for (std::size_t i = 0; i < holes.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NE(dynamic_cast<CNoxCircleHole*>(holes[i]), nullptr);
        EXPECT_EQ(holes[i]->GetHoleType(), NoxHoleShapeCircle);
        EXPECT_FALSE(holes[i]->IsPermanent());
        EXPECT_EQ(holes[i]->GetModel(), &model);
        EXPECT_EQ(holes[i]->GetFrontHole().GetFace(), top);
        const stNoxHoleDimension& dimension = holes[i]->GetHoleDimension();
        EXPECT_NEAR(dimension.center.x, expectedX[i], 1e-6);
        EXPECT_NEAR(dimension.center.y, 25.0, 1e-6);
        EXPECT_NEAR(dimension.center.z, 2.0, 1e-6);
        EXPECT_NEAR(dimension.dSize, 10.0, 1e-6);
        EXPECT_EQ(model.FindHoleData(records[i]), holes[i]);
    }

    // Found by centre and shape within a thousand tolerances; never by another shape.
    stNoxHoleDimension near = records[1];
    near.center.y += 5e-6;
    near.dSize = 3.0;
    EXPECT_EQ(model.FindHoleData(near), holes[1]);
    near.shape = NoxHoleShapeOther;
    EXPECT_EQ(model.FindHoleData(near), nullptr);
    near = records[1];
    near.center.y += 1e-3;
    EXPECT_EQ(model.FindHoleData(near), nullptr);
    EXPECT_EQ(modeler->GetTolerance(), qel::kDefaultLinearTolerance);

    EXPECT_TRUE(model.DeleteHole(holes[0]));
    EXPECT_EQ(model.FindHoleData(records[0]), nullptr);
    EXPECT_EQ(model.FindHoleData(records[1]), holes[1]);
    std::vector<CNoxHole*> left;
    model.GetHoles(left);
    EXPECT_EQ(left, std::vector<CNoxHole*>{holes[1]});
    EXPECT_FALSE(model.DeleteHole(holes[0]));
    EXPECT_FALSE(model.DeleteHole(nullptr));

    // A plain hole for any other shape, with the permanent flag given.
    stNoxHoleDimension slot = records[0];
    slot.shape = 4;
    CNoxHole* plain = model.AddHole(QelLoop(), slot, true);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(dynamic_cast<CNoxCircleHole*>(plain), nullptr);
    EXPECT_EQ(plain->GetHoleType(), NoxHoleShapeOther);
    EXPECT_TRUE(plain->IsPermanent());

    // A copy of the model holds copies of the holes of the same kinds.
    CNoxSMModel copy(&model);
    std::vector<CNoxHole*> copied;
    copy.GetHoles(copied);
    ASSERT_EQ(copied.size(), 2u);
    EXPECT_EQ(copied[0]->GetHoleType(), NoxHoleShapeCircle);
    EXPECT_EQ(copied[0]->GetModel(), &copy);
    EXPECT_EQ(copied[0]->GetFrontHole(), holes[1]->GetFrontHole());
    EXPECT_TRUE(copied[1]->IsPermanent());
    copy.ClearHole();
    copy.GetHoles(copied);
    EXPECT_TRUE(copied.empty());
}

TEST_F(CNoxHoleTest, HoleFramesCarryTheDimensionAndMarkTheFrontLoop) {
    const QelBody plate = ImportFixture(zrl::testing::PlateWithHoles());
    HoleModel model(CurrentModel());
    const QelFace top = FaceFacing(plate, QelVector(0.0, 0.0, 1.0));
    const std::vector<stNoxHoleDimension> records = RegisterRoundHoles(model, top);
    ASSERT_EQ(records.size(), 2u);
    ASSERT_TRUE(model.SetAttributeForHoleDelete());

    QelBodyGroup group;
    ASSERT_TRUE(model.FindBodyGroup(plate, group));
    std::vector<CNoxHole*> holes;
    model.GetHoles(holes);
    for (CNoxHole* hole : holes) {
        const QelFrame frame = hole->GetHoleFrame();
        ASSERT_TRUE(frame.IsValid());
        EXPECT_EQ(frame.GetBodyGroup(), group);
        EXPECT_EQ(hole->GetLoopFace(), top);
        QelFace face;
        ASSERT_TRUE(hole->GetPloopOfHole(face));
        EXPECT_EQ(face, top);
        stNoxHoleDimension stored;
        ASSERT_EQ(zjx_atget_HoleEditFrame(frame, stored), 0);
        EXPECT_TRUE(CNoxHole::IsEqualDimension(stored, hole->GetHoleDimension()));
        // The frame stands at the hole's centre, in model lengths.
        QelPosition origin;
        QelUnitVector x, y, z;
        {
            const CNoxMcMode modelCoordinates(true);
            ASSERT_TRUE(frame.GetAxes(origin, x, y, z).Ok());
        }
        EXPECT_NEAR(origin.x * 1000.0, hole->GetHoleDimension().center.x, 1e-6);
        EXPECT_NEAR(origin.y * 1000.0, 25.0, 1e-6);
        EXPECT_NEAR(z.z, 1.0, 1e-9);
        QelList<QelEdge> edges;
        ASSERT_TRUE(hole->GetFrontHole().GetAllEdges(edges).Ok());
        for (const QelEdge& edge : edges) {
            std::int32_t id = 0;
            ASSERT_TRUE(edge.GetAttribute(nox::kAttrDeleteLoopEdge, 4, &id).Ok());
            EXPECT_EQ(id, frame.GetIdentifier());
        }
        // A second frame replaces the first.
        ASSERT_TRUE(hole->CreateHoleFrame());
        EXPECT_FALSE(frame.IsValid());
    }

    // Without a front loop the circle hole makes no frame, and the model's step stops there.
    stNoxHoleDimension loose = records[0];
    loose.center.x = 50.0;
    ASSERT_NE(model.AddHole(QelLoop(), loose, false), nullptr);
    EXPECT_FALSE(model.SetAttributeForHoleDelete());
    // A zero direction makes no frame either.
    stNoxHoleDimension zero = records[0];
    zero.xDirection = QelUnitVector(0.0, 0.0, 0.0);
    CNoxCircleHole bad(&model, holes[0]->GetFrontHole(), zero);
    QelFrame none;
    EXPECT_FALSE(bad.GenerateHoleFrame(none));
    EXPECT_FALSE(none.IsValid());
    // A plain hole makes neither frame nor tool curves.
    CNoxHole plain(&model, holes[0]->GetFrontHole(), records[0]);
    QelList<QelCurve> curves;
    EXPECT_FALSE(plain.GenerateToolCvSeq(curves));
    EXPECT_FALSE(plain.CreateHoleFrame());
}

TEST_F(CNoxHoleTest, EditingRecutsTheDeletedHolesFromTheirDimensions) {
    const QelBody plate = ImportFixture(zrl::testing::PlateWithHoles());
    QelBody sheet;
    ASSERT_TRUE(FaceFacing(plate, QelVector(0.0, 0.0, 1.0)).CopyFace(sheet).Ok());
    ASSERT_TRUE(plate.DeleteBody().Ok());
    HoleModel model(CurrentModel());
    const QelFace face = Faces(sheet).front();
    ASSERT_EQ(RegisterRoundHoles(model, face).size(), 2u);
    ASSERT_TRUE(model.SetAttributeForHoleDelete());

    QelBodyGroup group;
    ASSERT_TRUE(model.FindBodyGroup(sheet, group));
    int deleted = 0;
    ASSERT_EQ(zjx_del_fcnvattcloop4(group, &deleted), 0);
    ASSERT_EQ(deleted, 2);
    ASSERT_EQ(RoundInnerLoops(Faces(sheet).front(), 0.005), 0);

    std::vector<CNoxHole*> holes;
    model.GetHoles(holes);
    ASSERT_TRUE(model.EditHole());
    const QelFace recut = Faces(sheet).front();
    EXPECT_EQ(RoundInnerLoops(recut, 0.005), 2);
    QelList<QelLoop> loops;
    ASSERT_TRUE(recut.GetAllInnerLoops(loops).Ok());
    EXPECT_EQ(loops.size(), 3u);
    for (const CNoxHole* hole : holes) {
        EXPECT_FALSE(hole->GetHoleFrame().IsValid());
    }
    QelList<std::string> findings;
    EXPECT_TRUE(qel::CheckBody(sheet, findings).Ok());
    EXPECT_FALSE(modeler->GetMcMode());
    EXPECT_EQ(CurrentModel().GetCurrentFrame(), CurrentModel().GetModelFrame());

    // Without a frame nothing can be cut; with the skip flag nothing is tried.
    EXPECT_FALSE(holes[0]->EditHole());
    stNoxHoleDimension skip = holes[0]->GetHoleDimension();
    skip.skipEdit = 1;
    holes[0]->SetHoleDimension(skip);
    EXPECT_TRUE(holes[0]->EditHole());
    EXPECT_EQ(RoundInnerLoops(Faces(sheet).front(), 0.005), 2);
}

TEST_F(CNoxHoleTest, FreeFunctionsOfTheHoleChartDoNothing) {
    QelLoop loop;
    EXPECT_EQ(zjx_HoleEdit_CreateCircleHole(QelFrame(), QelFace(), Circle(0, 0, 0, 1), loop), -1);
    EXPECT_EQ(zjx_editHoleOfHoleChart(QelBodyGroup()), 0);
}

TEST_F(CNoxHoleTest, CopiesKeepEveryFieldButTheLoopFaceGoesOnlyWithAValueCopy) {
    const QelBody plate = ImportFixture(zrl::testing::PlateWithHoles());
    HoleModel model(CurrentModel());
    const QelFace top = FaceFacing(plate, QelVector(0.0, 0.0, 1.0));
    ASSERT_EQ(RegisterRoundHoles(model, top).size(), 2u);
    ASSERT_TRUE(model.SetAttributeForHoleDelete());
    std::vector<CNoxHole*> holes;
    model.GetHoles(holes);
    CNoxHole& source = *holes[0];
    source.SetMark(u"M1");
    source.SetMark(source.GetMark());
    source.SetHoleFaces({top});
    source.SetBackHole(holes[1]->GetFrontHole());

    const CNoxCircleHole other(&source, nullptr);
    EXPECT_EQ(other.GetMark(), u"M1");
    EXPECT_EQ(other.GetHoleFrame(), source.GetHoleFrame());
    EXPECT_EQ(other.GetBackHole(), source.GetBackHole());
    EXPECT_EQ(other.GetHoleFaces().size(), 1u);
    EXPECT_FALSE(other.GetLoopFace().IsValid());
    EXPECT_EQ(other.GetModel(), nullptr);
    const CNoxHole value = source;
    EXPECT_EQ(value.GetLoopFace(), top);
    EXPECT_EQ(value.GetModel(), &model);
}

} // namespace
