// What the second stage puts on the flat sheets after building them (center punches, the references of sketch and
// press formings, the forming curves) and what it carries from a face onto the flat (form infos, the unfold frame),
// with their helpers.
#include "nox/unfold/formings/ZfFlatFormings.h"

#include "nox/unfold/formings/CNoxUnfSMForming.h"
#include "nox/unfold/model/ZfCurveTables.h"
#include "nox/unfold/tests/FlatExtrasTestSupport.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace nox::testing;

constexpr double kTol = 1e-9;

class ZfFlatFormingsTest : public FlatExtrasTest {
protected:
    // A flat forming on the sheet at the base origin with one sketch segment from a to b (base coordinates).
    CNoxUnfSMForming* Forming(CNoxUnfoldSheet& sheet, const QelPosition& origin, emPressFlag press, bool sketch,
                              std::int32_t upDown = 1) {
        CNoxUnfoldSheet::CurveSeqTable table{{Made(modeler->CreateLineSegment({0, 0, 0}, {0.01, 0, 0}))}};
        CNoxUnfoldSheet::CurveSeqTable none;
        CNoxUnfSMForming* forming = sheet.SetUnfoldFormInfo(3, u"PRESS", origin, {1, 0, 0}, {0, 1, 0}, table, none,
                                                            none, 1, upDown, 0, press, 0, sketch, 9);
        EXPECT_NE(forming, nullptr);
        return forming;
    }
    static std::vector<CNoxUnfReferenceLine*> Lines(const CNoxUnfoldSheet& sheet) {
        std::vector<CNoxUnfReferenceLine*> lines;
        EXPECT_TRUE(sheet.GetReferenceLines(lines));
        return lines;
    }
    static std::vector<CNoxUnfReferencePoint*> Points(const CNoxUnfoldSheet& sheet) {
        std::vector<CNoxUnfReferencePoint*> points;
        EXPECT_TRUE(sheet.GetReferencePoints(points));
        return points;
    }
};

// Each step answers 0 and changes nothing when there is nothing to place.
TEST_F(ZfFlatFormingsTest, NothingToPlaceAnswersZero) {
    LoadConditions([](tagSJxUnfCon& row) { row.GenerateCenterPunch = 0; });
    CNoxUnfoldSheet* sheet = RectangleSheet(0.08, 0.04);
    AddBend(*sheet, {0.05, 0, 0}, {0.05, 0.04, 0});
    const QelFace face = FacesOf(sheet->GetSheetBody()).front();
    std::vector<CNoxSMFormInfo*> infos;
    struct Case {
        const char* step;
        std::function<int()> run;
    };
    const Case cases[] = {
        {"center punches switched off", [&] { return Data()->GenerateCenterPunchPoints(); }},
        {"sketch formings", [&] { return Data()->GenerateSketchFormings(); }},
        {"press formings", [&] { return Data()->GeneratePressFormings(); }},
        {"forming curves", [&] { return Data()->zjx_getformdxfcv(); }},
        {"form infos on a face", [&] { return Data()->GetFormInfosOnFace(face, infos); }},
        {"scriber sketches on a face", [&] { return Data()->GetScriberSketchsOnFace(face, infos); }},
        {"no form infos to place", [&] { return zf_uset_flat_forminfos({}, *sheet, QelTransf(), QelTransf()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        EXPECT_EQ(c.run(), 0);
    }
    EXPECT_TRUE(infos.empty());
    std::vector<CNoxUnfReferencePoint*> points;
    std::vector<CNoxUnfReferenceLine*> lines;
    std::vector<CNoxUnfSMForming*> formings;
    ASSERT_TRUE(sheet->GetReferencePoints(points));
    ASSERT_TRUE(sheet->GetReferenceLines(lines));
    ASSERT_TRUE(sheet->GetFormings(formings));
    EXPECT_TRUE(points.empty());
    EXPECT_TRUE(lines.empty());
    EXPECT_TRUE(formings.empty());
}

// The punch positions along a line of 100 mm (metres here), in the order they are made.
TEST_F(ZfFlatFormingsTest, CenterPunchPositions) {
    const QelPosition start{0, 0, 0};
    const QelPosition end{0.1, 0, 0};
    struct Case {
        const char* name;
        QelPosition to;
        double endDistance, pitch;
        int count, made;
        std::vector<double> at; // distances from the start
    };
    const Case cases[] = {
        {"one punch: the middle", end, 0.01, 0.02, 1, 1, {0.05}},
        {"end distance past the middle: the thirds", end, 0.06, 0.02, 4, 1, {0.1 / 3, 0.2 / 3}},
        {"four: 10 and 30 from each end", end, 0.01, 0.02, 4, 1, {0.01, 0.09, 0.03, 0.07}},
        {"three: the middle, then 10 from each end", end, 0.01, 0.02, 3, 1, {0.05, 0.01, 0.09}},
        {"two with the pairs meeting at the middle", end, 0.01, 0.04, 4, 1, {0.05, 0.01, 0.09}},
        {"a line of no length", start, 0.01, 0.02, 4, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QelList<QelPosition> points;
        EXPECT_EQ(
            zf_ucalc_center_punch_points(start, c.to, c.endDistance, c.pitch, c.count, start.distance(c.to), points),
            c.made);
        ASSERT_EQ(points.size(), c.at.size());
        for (std::size_t i = 0; i < c.at.size(); ++i) {
            EXPECT_TRUE(Near(points[i], {c.at[i], 0, 0}, kTol)) << i;
        }
    }
    // A line shorter than 3e-4 with the end distance past its middle gets the middle.
    QelList<QelPosition> shortLine;
    EXPECT_EQ(zf_ucalc_center_punch_points(start, {0.0002, 0, 0}, 0.01, 0.02, 4, 0.0002, shortLine), 1);
    ASSERT_EQ(shortLine.size(), 1u);
    EXPECT_TRUE(Near(shortLine.front(), {0.0001, 0, 0}, kTol));
}

TEST_F(ZfFlatFormingsTest, FloorModuloAndPathSeparators) {
    struct Division {
        double a, b;
        int quotient;
        double remainder;
    };
    const Division divisions[] = {{7, 2, 3, 1}, {-7, 2, -4, -1}, {0.04, 0.02, 2, 0}, {0.03, 0.02, 1, 0.01}};
    for (const Division& d : divisions) {
        SCOPED_TRACE(d.a);
        int quotient = 0;
        double remainder = 0.0;
        EXPECT_NEAR(zf_ufloor_fmod(d.a, d.b, quotient, remainder), d.remainder, kTol);
        EXPECT_EQ(quotient, d.quotient);
        EXPECT_NEAR(remainder, d.remainder, kTol);
    }
    struct Path {
        const char* name;
        std::string text;
        int length, flag;
    };
    const Path paths[] = {
        {"folder", "C:\\sym\\", 20, 1},
        {"folder and blanks", "C:\\sym\\  ", 20, 1},
        {"folder and a wide blank", "C:\\sym\\\x81\x40", 20, 1},
        {"folder in our separator", "/usr/sym/", 20, 1},
        {"file", "C:\\sym\\a.dxf", 20, 0},
        {"file after blanks", "C:\\sym\\ a", 20, 0},
        {"a wide character whose second byte is a backslash", "C:\\sym\\\x95\x5C", 20, 0},
        {"scan ended by the length", "C:\\sym\\a.dxf", 7, 1},
        {"scan ended by the terminator", std::string("C:\\sym\\\0a.dxf", 13), 20, 1},
        {"empty", "", 20, 0},
    };
    for (const Path& p : paths) {
        SCOPED_TRACE(p.name);
        int flag = 7;
        EXPECT_EQ(zf_uchk_path_ends_with_separator(p.text, p.length, flag), 0);
        EXPECT_EQ(flag, p.flag);
    }
    QelList<QelPosition> points;
    EXPECT_EQ(zf_uadd_point_along_line({1, 1, 0}, {1, 1, 0}, 0.5, points), 0);
    EXPECT_TRUE(points.empty());
}

TEST_F(ZfFlatFormingsTest, TablesAndListsFollowTheTransform) {
    const QelTransf shift = QelTransf::Translation({0, 0.5, 0});
    QelList<QelList<QelCurve>> table{{Made(modeler->CreateLineSegment({0, 0, 0}, {1, 0, 0}))}, {}};
    const QelCurve before = table[0][0];
    zf_utransform_curve_table(table, shift);
    ASSERT_EQ(table.size(), 2u);
    EXPECT_TRUE(table[1].empty());
    EXPECT_FALSE(before.IsValid()); // replaced, not kept
    QelPosition a;
    QelPosition b;
    ASSERT_TRUE(table[0][0].GetEndPositions(a, b).Ok());
    EXPECT_TRUE(Near(a, {0, 0.5, 0}, kTol));
    EXPECT_TRUE(Near(b, {1, 0.5, 0}, kTol));
    zf_udel_cvseqtab(table);
    QelList<QelPosition> positions{{0, 0, 0}, {1, 2, 3}};
    zf_utransform_position_list(positions, shift);
    EXPECT_TRUE(Near(positions[1], {1, 2.5, 3}, kTol));
}

// With the setting on, each bend line gets its punches on the side it bends to; a sheet is left alone after a
// zero-thickness fold of 180 degrees; a bend direction other than 0 or 1 is thrown as -4.
TEST_F(ZfFlatFormingsTest, CenterPunchesAlongTheBendLines) {
    LoadConditions([](tagSJxUnfCon& row) {
        row.GenerateCenterPunch = 1;
        row.DistanceFromOuterline = 10.0;
        row.CenterPunchPitch = 20.0;
        row.CenterPunchNumber = 3;
    });
    CNoxUnfoldSheet* sheet = RectangleSheet(0.1, 0.04);
    AddBend(*sheet, {0.05, 0, 0}, {0.05, 0.04, 0}, BendRecord(1));
    EXPECT_EQ(Data()->GenerateCenterPunchPoints(), 0);
    const std::vector<CNoxUnfReferencePoint*> points = Points(*sheet);
    ASSERT_EQ(points.size(), 3u);
    const QelPosition expected[] = {{0.05, 0.02, 0}, {0.05, 0.01, 0}, {0.05, 0.03, 0}};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_TRUE(Near(points[i]->GetPosition(), expected[i], kTol)) << i;
        EXPECT_EQ(points[i]->GetUpDownFlg(), 2);
    }

    const auto conditions = [](tagSJxUnfCon& row) {
        row.GenerateCenterPunch = 1;
        row.DistanceFromOuterline = 10.0;
        row.CenterPunchPitch = 20.0;
        row.CenterPunchNumber = 3;
    };
    FreshModel();
    LoadConditions(conditions);
    zf_battribute fold = BendRecord();
    fold.thickness = 0.0;
    fold.bendAngle = std::numbers::pi;
    CNoxUnfoldSheet* folded = RectangleSheet(0.1, 0.04);
    AddBend(*folded, {0.05, 0, 0}, {0.05, 0.04, 0}, fold);
    AddBend(*folded, {0.02, 0, 0}, {0.02, 0.04, 0});
    CNoxUnfoldSheet* later = RectangleSheet(0.1, 0.04, 1.0);
    AddBend(*later, {1.05, 0, 0}, {1.05, 0.04, 0});
    EXPECT_EQ(Data()->GenerateCenterPunchPoints(), 0);
    EXPECT_TRUE(Points(*folded).empty());
    EXPECT_TRUE(Points(*later).empty());

    FreshModel();
    LoadConditions(conditions);
    CNoxUnfoldSheet* strange = RectangleSheet(0.1, 0.04);
    AddBend(*strange, {0.05, 0, 0}, {0.05, 0.04, 0}, BendRecord(5));
    try {
        (void)Data()->GenerateCenterPunchPoints();
        ADD_FAILURE() << "a bend direction of 5 passed";
    } catch (int code) {
        EXPECT_EQ(code, -4);
    }
}

// A bend line reaching past the sheet is cut where it crosses the outline; one inside keeps its own ends.
TEST_F(ZfFlatFormingsTest, BendLineOnTheUnfoldBody) {
    CNoxUnfoldSheet* sheet = RectangleSheet(0.1, 0.04);
    const CNoxUnfBend* across = AddBend(*sheet, {0.05, -0.01, 0}, {0.05, 0.05, 0});
    const CNoxUnfBend* inside = AddBend(*sheet, {0.02, 0.01, 0}, {0.02, 0.03, 0});
    QelPosition start;
    QelPosition end;
    ASSERT_EQ(Data()->GetBendLineOnUnfoldBody(*across, start, end), 1);
    EXPECT_NEAR(std::min(start.y, end.y), 0.0, kTol);
    EXPECT_NEAR(std::max(start.y, end.y), 0.04, kTol);
    EXPECT_NEAR(start.x, 0.05, kTol);
    ASSERT_EQ(Data()->GetBendLineOnUnfoldBody(*inside, start, end), 1);
    EXPECT_TRUE(Near(start, {0.02, 0.01, 0}, kTol));
    EXPECT_TRUE(Near(end, {0.02, 0.03, 0}, kTol));
}

// With the press-to-reference-line setting off only press formings of flag 7 leave a line (type 4); with it on
// every press forming does (type 1); either way the press formings leave the sheet and the others stay.
TEST_F(ZfFlatFormingsTest, PressFormingsLeaveReferenceLinesAndGo) {
    struct Case {
        const char* name;
        std::int32_t pressToRefline;
        std::vector<std::int32_t> lineTypes;
    };
    const Case cases[] = {{"setting off", 0, {4}}, {"setting on", 1, {1, 4}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FreshModel();
        LoadConditions([&](tagSJxUnfCon& row) { row.PressToRefline = c.pressToRefline; });
        CNoxUnfoldSheet* sheet = RectangleSheet(0.1, 0.04);
        Forming(*sheet, {0.02, 0.02, 0}, 1, false);
        Forming(*sheet, {0.05, 0.02, 0}, 7, false);
        Forming(*sheet, {0.07, 0.02, 0}, 0, false);
        EXPECT_EQ(Data()->GeneratePressFormings(), 0);
        std::vector<std::int32_t> types;
        for (const CNoxUnfReferenceLine* line : Lines(*sheet)) {
            types.push_back(line->GetLineType());
            EXPECT_FALSE(line->IsSolidLine());
        }
        EXPECT_EQ(types, c.lineTypes);
        std::vector<CNoxUnfSMForming*> left;
        ASSERT_TRUE(sheet->GetFormings(left));
        ASSERT_EQ(left.size(), 1u);
        EXPECT_EQ(left.front()->GetPressFlag(), 0);
    }
}

// A sketch forming leaves its sketch as a dashed line of type 2, carried from its base to its place, and its sketch
// positions as reference points on the other side; a forming on neither side is refused.
TEST_F(ZfFlatFormingsTest, SketchFormingsLeaveLinesAndPoints) {
    LoadConditions();
    CNoxUnfoldSheet* sheet = RectangleSheet(0.1, 0.04);
    CNoxUnfSMForming* forming = Forming(*sheet, {0.02, 0.02, 0}, 0, true);
    forming->SetSketchPositionList({{0.001, 0.002, 0}});
    CNoxUnfSMForming* sideless = Forming(*sheet, {0.05, 0.02, 0}, 0, true, 0);
    EXPECT_EQ(sheet->AddSketchFormingReferences(*sideless), -1);
    EXPECT_EQ(Data()->GenerateSketchFormings(), 0);
    const std::vector<CNoxUnfReferenceLine*> lines = Lines(*sheet);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines.front()->GetLineType(), 2);
    EXPECT_EQ(lines.front()->GetUpDownFlg(), 1);
    const std::vector<CNoxUnfReferencePoint*> points = Points(*sheet);
    ASSERT_EQ(points.size(), 1u);
    EXPECT_EQ(points.front()->GetUpDownFlg(), 2);
    EXPECT_TRUE(Near(points.front()->GetPosition(), {0.021, 0.022, 0}, kTol));

    int none = 0;
    EXPECT_EQ(sheet->AddReferencePoints({}, &none), -1);
    EXPECT_EQ(sheet->AddReferencePoints({{0, 0, 0}}, nullptr), -1);
    const zf_ureflinesetting setting{1, true, 2};
    EXPECT_EQ(sheet->AddReferenceLineTable({}, &setting), -1);
    EXPECT_EQ(Data()->zjx_getformdxfcv(), 0);
    CNoxUnfoldData empty(model.get());
    EXPECT_EQ(empty.zjx_getformdxfcv(), -1);
}

// The unfold frame of a face whose normal is the model z axis, met first in its group, has x along the model x
// axis; the direction information is expressed in it, also for a face laid out for the one it names; information
// naming another face is refused.
TEST_F(ZfFlatFormingsTest, UnfoldFrameOfAFace) {
    const QelBody body = PolygonSheet({{0.01, 0.01, 0}, {0.09, 0.01, 0}, {0.09, 0.05, 0}, {0.01, 0.05, 0}});
    const QelFace face = FacesOf(body).front();
    const QelEdge fixed = EdgeBetween(body, {0.01, 0.01, 0}, {0.09, 0.01, 0});
    zf_unfold_directfrm_inf info;
    info.kind = 1;
    info.set = true;
    info.face = face;
    info.origin = {0.03, 0.02, 0};
    info.x = QelUnitVector(0, 1, 0);
    info.y = QelUnitVector(-1, 0, 0);
    ASSERT_TRUE(Data()->SetUnfoldDirectionInfo(info));
    std::vector<zf_unfold_directfrm_inf> out;
    ASSERT_EQ(zs_pfrm_getsphfrm_unfoldfrm(*Data(), face, fixed, nox::kUnfoldFrameGroupStart, out), 0);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_TRUE(Near(out.front().flatX, QelVector(0, 1, 0), kTol));
    EXPECT_NEAR(out.front().flatOrigin.z, 0.0, kTol);
    EXPECT_NEAR(out.front().flatOrigin.distance({0, 0, 0}), QelPosition(0.03, 0.02, 0).distance({0.01, 0.01, 0}), kTol);

    // A face laid out for the face the information names (an offset face half a thickness across) takes it too;
    // one laid out for another face is refused.
    const QelBody offset =
        PolygonSheet({{0.01, 0.01, 0.001}, {0.09, 0.01, 0.001}, {0.09, 0.05, 0.001}, {0.01, 0.05, 0.001}});
    const QelFace across = FacesOf(offset).front();
    const QelEdge acrossEdge = EdgeBetween(offset, {0.01, 0.01, 0.001}, {0.09, 0.01, 0.001});
    EXPECT_EQ(zs_pfrm_getsphfrm_unfoldfrm(*Data(), across, acrossEdge, nox::kUnfoldFrameGroupStart, face, out), 0);
    EXPECT_EQ(out.size(), 2u);
    const QelFace other = FacesOf(PolygonSheet({{0, 0, 1}, {1, 0, 1}, {1, 1, 1}})).front();
    EXPECT_EQ(zs_pfrm_getsphfrm_unfoldfrm(*Data(), across, acrossEdge, nox::kUnfoldFrameGroupStart, other, out), -1);
    EXPECT_EQ(out.size(), 2u);
}

// A form info of the face becomes a flat forming placed by the two transforms, with group and serial 0 when it
// belongs to no forming entity, and its missing forming frame is made from its base.
TEST_F(ZfFlatFormingsTest, FormInfosArePlacedOnTheSheet) {
    CNoxUnfoldSheet* sheet = RectangleSheet(0.1, 0.04);
    CNoxSMFormInfo info;
    info.SetFormingName(u"EMBOSS");
    info.SetBasePosition({0.01, 0.02, 0.5}, QelUnitVector(1, 0, 0), QelUnitVector(0, 1, 0));
    info.SetPressFlag(2);
    info.SetUpDownFlag(1);
    EXPECT_EQ(zf_uset_flat_forminfos({&info}, *sheet, QelTransf::Translation({0.02, 0, 0}), QelTransf()), 0);
    EXPECT_TRUE(info.GetFormingFrame().IsValid());
    std::vector<CNoxUnfSMForming*> formings;
    ASSERT_TRUE(sheet->GetFormings(formings));
    ASSERT_EQ(formings.size(), 1u);
    const CNoxUnfSMForming& flat = *formings.front();
    QelPosition base;
    QelUnitVector x;
    QelUnitVector y;
    ASSERT_TRUE(flat.GetBasePosition(base, x, y));
    EXPECT_TRUE(Near(base, {0.03, 0.02, 0}, kTol));
    EXPECT_EQ(flat.GetFormingName(), u"EMBOSS");
    EXPECT_EQ(flat.GetPressFlag(), 2);
    EXPECT_EQ(flat.GetFormGroupNumber(), 0);
    EXPECT_EQ(flat.GetOriginalSlNo(), 0);
    EXPECT_EQ(flat.GetUnfoldSheet(), sheet);
}

} // namespace
