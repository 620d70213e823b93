#include "nox/shape_analysis/routines/ZjxConversionAttr.h"

#include "nox/common/model/ZjxFormOutlineAttr.h"
#include "nox/shape_analysis/routines/ZjxCompositeEdge.h"
#include "nox/shape_analysis/routines/ZjxEdgeHelpers.h"
#include "nox/shape_analysis/routines/ZjxUnrecognizedBodies.h"
#include "nox/shape_analysis/tests/RoutineTestSupport.h"
#include "platform/qel/QelLoop.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using nox::testing::ShapeType;
using qel::testing::ImportFixture;

class ZjxConversionAttrTest : public nox::testing::RoutineTest {
protected:
    QelCurve Line(double x0, double x1) const {
        const QelReturn<QelCurve> line = modeler->CreateLineSegment(QelPosition(x0, 0, 0), QelPosition(x1, 0, 0));
        EXPECT_TRUE(line.Ok());
        return line.Value();
    }
};

// A free curve standing for a wire edge, its copies and clean-up; the made-from-edge marks keep earlier values.
TEST_F(ZjxConversionAttrTest, CompositeEdgesAndTheirMarks) {
    const QelCurve source = Line(0.0, 0.01);
    QelCurve out;
    ASSERT_EQ(zjx_atset_COMPED(source, out), 0);
    EXPECT_TRUE(zjx_atchk_COMPED(out));
    EXPECT_FALSE(zjx_atchk_COMPED(source)) << "the mark sits on the curve taken from the wire edge";
    QelEdge edge;
    EXPECT_EQ(zjx_atget_COMPED(out, edge), 0);
    ASSERT_TRUE(edge.IsValid());
    const QelBody wire = edge.GetBody();
    EXPECT_EQ(wire.GetBodyType(), qel::kBodyWire);

    // The split: composite curves go to A only when some curve of the list is marked for deletion; a degenerate
    // composite curve goes to A as well.
    const QelCurve plain = Line(0.02, 0.03);
    QelList<QelCurve> a;
    QelList<QelCurve> b;
    std::uint8_t flag = 9;
    EXPECT_EQ(zjx_SplitMarkedCurves({out, plain}, a, b, flag), 0);
    EXPECT_EQ(flag, 0);
    EXPECT_EQ(b.size(), 2u);
    EXPECT_EQ(zjx_atset_COMPED_DEGENERATE(out), 0);
    EXPECT_EQ(zjx_MarkCurves({plain}), 0);
    a.clear();
    b.clear();
    EXPECT_EQ(zjx_SplitMarkedCurves({out, plain}, a, b, flag), 0);
    EXPECT_EQ(flag, 1);
    EXPECT_EQ(a.size(), 2u) << "the composite curve, then its degenerate copy";
    EXPECT_EQ(b.size(), 1u);

    // Clean-up through the mark: the body goes; a second time the edge is no longer valid.
    EXPECT_EQ(zjx_MarkCurveBodies({out}), 0);
    EXPECT_TRUE(zjx_atIsNameBody_ZDLMKC(wire));
    ASSERT_TRUE(wire.DeleteBody(true).Ok());
    QelEdge gone;
    EXPECT_EQ(zjx_atget_COMPED(out, gone), 0);
    EXPECT_FALSE(gone.IsValid());

    const QelCurve marked = Line(0.04, 0.05);
    const std::int32_t earlier = 77;
    ASSERT_TRUE(marked.SetAttribute(nox::kAttrMadeFromEdge, 4, &earlier).Ok());
    EXPECT_FALSE(zjx_atchk_made_from_edge({}));
    EXPECT_EQ(zjx_atset_made_from_edge({marked, plain}), 0);
    std::int32_t value = 0;
    ASSERT_TRUE(marked.GetAttribute(nox::kAttrMadeFromEdge, 4, &value).Ok());
    EXPECT_EQ(value, 77);
    ASSERT_TRUE(plain.GetAttribute(nox::kAttrMadeFromEdge, 4, &value).Ok());
    EXPECT_EQ(value, plain.GetTag());
    EXPECT_TRUE(zjx_atchk_made_from_edge({plain}));
}

TEST_F(ZjxConversionAttrTest, ConversionRecordsOnFramesLoopsAndCurves) {
    const QelFrame frame = CurrentModel().CreateFrame(QelPosition(), QelVector(1, 0, 0), QelVector(0, 1, 0)).Value();
    const std::int32_t first[2] = {7, 1};
    const std::int32_t second[2] = {8, 2};
    std::uint8_t found = 9;
    std::int32_t read[2] = {0, 0};
    EXPECT_EQ(zjx_atGet_ZCNVCL(frame, found, read), 0);
    EXPECT_EQ(found, 0);
    EXPECT_EQ(zjx_atSet_ZCNVCL(frame, first), 0);
    EXPECT_EQ(zjx_atSet_ZCNVCL(frame, second), 0);
    EXPECT_EQ(zjx_atGet_ZCNVCL(frame, found, read), 0);
    EXPECT_EQ(found, 1);
    EXPECT_EQ(read[0], 7) << "a frame's record is never overwritten";
    EXPECT_EQ(zjx_atDel_ZCNVCL(frame), 0);
    EXPECT_EQ(zjx_atGet_ZCNVCL(frame, found, read), 0);
    EXPECT_EQ(found, 0);

    const QelBody plate = ImportFixture(zrl::testing::PlateWithHoles());
    QelList<QelLoop> loops;
    ASSERT_TRUE(FaceFacing(plate, QelVector(0, 0, 1)).GetAllLoops(loops).Ok());
    EXPECT_EQ(zjx_atSetLoop_ZCNVCL(loops[0], first), 0);
    EXPECT_EQ(zjx_atSetLoop_ZCNVCL(loops[0], second), 0);
    ASSERT_TRUE(loops[0].GetAttribute(nox::kAttrConversion, 8, read).Ok());
    EXPECT_EQ(read[0], 8) << "a loop's record is overwritten";
    EXPECT_EQ(zjx_atSetLoop_ZCNVCL(QelLoop(), first), 0);

    // Outline units: a curve list gets a fresh number shared with its loop; the loops of a unit are found again.
    const QelCurve a = Line(0.0, 0.01);
    const QelCurve b = Line(0.01, 0.02);
    QelList<QelLoop> none;
    EXPECT_EQ(zjx_GetLoopsOfCurveUnit(GroupOf({}), {a, b}, none), 0) << "no unit: nothing, whatever the group";
    EXPECT_EQ(zjx_atSet_ZUNITC(loops[1], {a, b}), 0);
    std::int32_t unit = 0;
    std::uint8_t has = 0;
    EXPECT_EQ(zjx_atGet_ZUNITC(loops[1], has, unit), 0);
    EXPECT_EQ(has, 1);
    EXPECT_NE(unit, 0);
    QelList<QelLoop> ofUnit;
    EXPECT_EQ(zjx_GetLoopsOfCurveUnit(GroupOf({plate}), {b}, ofUnit), 0);
    EXPECT_EQ(ofUnit, QelList<QelLoop>({loops[1]}));
    EXPECT_EQ(zjx_GetLoopsOfCurveUnit(GroupOf({}), {b}, ofUnit), -1);

    // Hand value: absent gives found 0 and value -1.
    std::int32_t hand = 5;
    EXPECT_EQ(zjx_atGet_ZHAND(plate, found, hand), 0);
    EXPECT_EQ(found, 0);
    EXPECT_EQ(hand, -1);

    EXPECT_FALSE(zjx_atIsName_ATFCS({a, b}));
    EXPECT_EQ(zjx_atSet_ATFCS({a}), 0);
    EXPECT_TRUE(zjx_atIsName_ATFCS({b, a}));
    EXPECT_FALSE(zjx_atIsName_ATCCP({a, b}));

    // A conversion run's data: clearing the records keeps the curves, clearing the list deletes them.
    zjx_ConversionData data;
    data.records.resize(1);
    data.records[0].items.push_back({QelBody(), QelFace(), QelFace(), {a}, {b}, 1, 2, 1});
    std::uint8_t any = 0;
    EXPECT_EQ(zjx_IsAnyCurveListMarked({{a}, {b}}, any), 0);
    EXPECT_EQ(any, 0);
    EXPECT_EQ(zjx_ConversionList::Clear(data), 0);
    EXPECT_TRUE(data.records.empty());
    EXPECT_FALSE(a.IsValid());
    EXPECT_FALSE(b.IsValid());
}

// Boundary edges of one group that coincide with edges of another count once; the top straight edge along x.
TEST_F(ZjxConversionAttrTest, MatchedBoundaryEdgesAndTheTopEdge) {
    const QelBody plate = ImportFixture(zrl::testing::FlatPlate());
    const QelBodyGroup solid = GroupOf({plate});
    QelBody sheet;
    ASSERT_TRUE(FaceFacing(plate, QelVector(0, 0, 1)).CopyFace(sheet).Ok());
    const QelBodyGroup sheets = GroupOf({sheet});
    int count = 0;
    ASSERT_EQ(zjx_CountMatchedBoundaryEdges(sheets, solid, count), 0);
    EXPECT_EQ(count, 4);
    ASSERT_EQ(zjx_CountMatchedBoundaryEdges(sheets, solid, count), 0);
    EXPECT_EQ(count, 0) << "marked edges are not counted again";

    const QelFace top = FaceFacing(plate, QelVector(0, 0, 1));
    QelEdge edge;
    ASSERT_EQ(zjx_GetTopXLineEdge(top, QelFrame(), edge), 0);
    EXPECT_NEAR(edge.GetStartPos().Value().y, 0.05, 1e-9);
    const QelFace side = FaceFacing(plate, QelVector(1, 0, 0));
    EXPECT_EQ(zjx_GetTopXLineEdge(side, QelFrame(), edge), -1) << "no edge along x";

    // A press-outline record from curves: one list per outline, an empty table writes an empty record.
    const QelFrame frame = CurrentModel().CreateFrame(QelPosition(), QelVector(1, 0, 0), QelVector(0, 1, 0)).Value();
    ASSERT_EQ(zjx_atSet_PRESSOUTLINE_FromCurves(frame, {{Line(0, 0.01), Line(0.01, 0.02)}}), 0);
    zsf_press_outline_inf* record = nullptr;
    ASSERT_TRUE(zjx_atGet_PRESSOUTLINE(frame, &record));
    ASSERT_NE(record, nullptr);
    ASSERT_EQ(record->outlineTable.size(), 1u);
    EXPECT_EQ(record->outlineTable[0].size(), 2u);
    EXPECT_TRUE(zjx_atDel_PRESSOUTLINE(frame));
    ASSERT_EQ(zjx_atSet_PRESSOUTLINE_FromCurves(frame, {}), 0);
    ASSERT_TRUE(zjx_atGet_PRESSOUTLINE(frame, &record));
    EXPECT_TRUE(record->outlineTable.empty());
    EXPECT_TRUE(zjx_atDel_PRESSOUTLINE(frame));
}

// Bodies a pass did not place are reported and gathered in one "UNRECGBDY" group.
TEST_F(ZjxConversionAttrTest, UnrecognisedBodiesAreReportedAndGathered) {
    nox::testing::ProbedModel model(CurrentModel());
    const QelBody front = ImportFixture(zrl::testing::FlatPlate());
    const QelBody untyped = ImportFixture(zrl::testing::FlatPlate());
    const QelBody wireForming = ImportWireOf(zrl::testing::FlatPlate());
    const QelBody wireFront = ImportWireOf(zrl::testing::FlatPlate());
    QelBody sheetFront;
    ASSERT_TRUE(Faces(front)[0].CopyFace(sheetFront).Ok());
    QelBody sheetPlain;
    ASSERT_TRUE(Faces(untyped)[0].CopyFace(sheetPlain).Ok());
    zjx_atset_NoxSHAPETYPE(Faces(sheetFront)[0], ShapeType(1, 0, 1, 1));
    zjx_atset_NoxSHAPETYPE(wireForming, ShapeType(4, 0, 7, 1));
    zjx_atset_NoxSHAPETYPE(wireFront, ShapeType(1, 0, 1, 1));
    const QelBodyGroup source = GroupOf({sheetFront, sheetPlain, wireForming, wireFront});
    EXPECT_EQ(zjx_CheckUnrecognizedBodies(source, BodiesOf(source)), 0);
    const QelBodyGroup gathered = Named(u"UNRECGBDY");
    ASSERT_TRUE(gathered.IsValid());
    EXPECT_EQ(BodiesOf(gathered), QelList<QelBody>({sheetFront, wireFront}));
    EXPECT_EQ(BodiesOf(source), QelList<QelBody>({sheetPlain, wireForming}));
    ASSERT_EQ(Records().size(), 2u);
    QelBodyGroup again;
    EXPECT_EQ(zjx_GetUnrecognizedBodyGroup(again), 0);
    EXPECT_EQ(again, gathered) << "made once";

    std::int32_t colour = 5;
    EXPECT_FALSE(zjx_atget_NoxAnalyzeFormFaceColor(source, colour));
    EXPECT_EQ(colour, 5);
    EXPECT_TRUE(zjx_atset_NoxAnalyzeFormFaceColor(source, 0xFF0000));
    EXPECT_TRUE(zjx_atget_NoxAnalyzeFormFaceColor(source, colour));
    EXPECT_EQ(colour, 0xFF0000);
    EXPECT_FALSE(zjx_atset_NoxAnalyzeFormFaceColor(QelBodyGroup(), 1));
}

} // namespace
