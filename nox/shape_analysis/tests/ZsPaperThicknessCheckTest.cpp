#include "nox/shape_analysis/thickness/ZsPaperThicknessCheck.h"

#include "nox/common/model/CNoxSMEntity.h"
#include "nox/common/model/ZjxAttributeUtil.h"
#include "nox/common/tests/ModelTestSupport.h"
#include "nox/shape_analysis/routines/ZjxConversionAttr.h"
#include "nox/shape_analysis/thickness/ZjxFacePairSide.h"
#include "nox/shape_analysis/thickness/ZjxTempFaceMarks.h"
#include "nox/shape_analysis/thickness/ZsPaperEdgeRecords.h"
#include "nox/shape_analysis/thickness/ZsPaperLinePairs.h"
#include "nox/shape_analysis/thickness/ZsPaperNotchMarks.h"
#include "nox/shape_analysis/thickness/ZsPaperRingCone.h"
#include "nox/shape_analysis/thickness/ZsPaperStripSteps.h"
#include "nox/shape_analysis/thickness/ZsPaperWideFace.h"
#include "platform/os/tests/OsTestSupport.h"
#include "platform/qel/QelLoop.h"
#include "platform/qel/tests/KernelFault.h"

#include <gtest/gtest.h>

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <gp_Ax2.hxx>
#include <gp_Circ.hxx>

#include <cmath>
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

using qel::testing::ImportFixture;
using zrl::testing::FixtureSolid;

constexpr double kThickness = 0.002;
// A side face of a sheet of thickness t is a strip t wide: its area is t times its length along the sheet, about
// t times half its perimeter. Every other face of the fixtures is far wider.
constexpr double kStripSlack = 1.05;
constexpr double kLengthTolerance = 1e-9;

class ZsPaperThicknessCheckTest : public nox::testing::ModelTest {
protected:
    QelBodyGroup GroupOf(const QelBody& body) {
        const QelReturn<QelBodyGroup> group = CurrentModel().CreateBodyGroup();
        EXPECT_TRUE(group.Ok());
        EXPECT_TRUE(group.Value().AddBody(body).Ok());
        return group.Value();
    }

    // The fixture as written to STEP and read back.
    QelBody ReadBack(const FixtureSolid& fixture) {
        const std::filesystem::path file = folder_.Path() / (fixture.name() + ".step");
        EXPECT_TRUE(fixture.writeStep(file));
        QelList<QelBody> bodies;
        EXPECT_TRUE(CurrentModel().ImportFile(file.string(), bodies).Ok());
        EXPECT_EQ(bodies.size(), 1u);
        return bodies.empty() ? QelBody() : bodies.front();
    }

    // The faces of the group the check marks for thickness t.
    std::set<int> MarkedFaces(QelBodyGroup& group, double t, int& count) {
        const int mark = modeler->GenTempAttributeId();
        EXPECT_EQ(zs_paper_chk_tickf_unfold(group, t, mark, count), 0);
        std::set<int> marked;
        QelList<QelFace> faces;
        EXPECT_TRUE(group.GetAllFaces(faces).Ok());
        for (const QelFace& face : faces) {
            if (face.GetEntity().IsTempAttributeExist(mark)) {
                std::int32_t value = 0;
                EXPECT_TRUE(face.GetEntity().GetTempAttribute(mark, 4, &value).Ok());
                EXPECT_EQ(value, 1);
                marked.insert(face.GetTag());
            }
        }
        return marked;
    }

    // The faces that are strips t wide, by area against perimeter.
    static std::set<int> StripFaces(const QelBody& body, double t) {
        std::set<int> strips;
        for (const QelFace& face : Faces(body)) {
            QelList<QelEdge> edges;
            EXPECT_TRUE(face.GetAllEdges(edges).Ok());
            double perimeter = 0.0;
            for (const QelEdge& edge : edges) {
                perimeter += edge.GetLength().Value();
            }
            if (face.GetArea().Value() <= kStripSlack * t * perimeter / 2.0) {
                strips.insert(face.GetTag());
            }
        }
        return strips;
    }

    // The end of the bracket's leg A: the face at x = 0, t by the width.
    static QelFace LegEnd(const QelBody& bracket) {
        for (const QelFace& face : Faces(bracket)) {
            const QelReturn<QelUnitVector> normal = face.GetPlanarNormal();
            QelBox box;
            if (normal.Ok() && normal.Value().IsParallel(QelVector(-1, 0, 0)) == 1 && face.GetBox(box).Ok() &&
                std::fabs(box.high().x) < kLengthTolerance) {
                return face;
            }
        }
        ADD_FAILURE() << "no leg end";
        return QelFace();
    }

    zrl::os::test::TempFolder folder_{"zrl_thickness"};
};

TEST_F(ZsPaperThicknessCheckTest, MarksExactlyTheSideFacesOfEverySheet) {
    struct Case {
        FixtureSolid fixture;
        std::size_t sideFaces; // the strips t wide
    };
    const Case cases[] = {
        {zrl::testing::FlatPlate(), 4},
        {zrl::testing::LBracket(), 4}, // two end caps, two leg ends
        {zrl::testing::UChannel(), 4}, // two end caps, two flange ends
        {zrl::testing::ZJoggle(), 4},
        {zrl::testing::BoxWithFlanges(), 20}, // per flange its end and two caps, two base pieces per relief
        {zrl::testing::PlateWithHoles(), 10}, // the outer ring, two hole walls, the four cut-out walls
        {zrl::testing::RoundTube(), 2},       // the end rings
        {zrl::testing::SharpL(), 4},
        {zrl::testing::NotchedPlate(), 8}, // the edge face parted by the slot, three slot walls
        {zrl::testing::SquareTube(), 2},
        {zrl::testing::RoundTubeIndirectAxis(), 2},
        {zrl::testing::SharpL({}, true), 4},
        {zrl::testing::BoxWithFlangesBendsAcrossSeam(), 20},
        {zrl::testing::LBracketHoleAcrossBend(), 5}, // and the wall of the hole
    };
    for (const Case& c : cases) {
        for (const bool readBack : {false, true}) {
            SCOPED_TRACE(c.fixture.name() + (readBack ? " read back from STEP" : ""));
            const QelBody body = readBack ? ReadBack(c.fixture) : ImportFixture(c.fixture);
            QelBodyGroup group = GroupOf(body);
            const std::set<int> strips = StripFaces(body, kThickness);
            EXPECT_EQ(strips.size(), c.sideFaces);
            int count = -1;
            const std::set<int> marked = MarkedFaces(group, kThickness, count);
            EXPECT_EQ(marked, strips);
            EXPECT_EQ(count, static_cast<int>(marked.size()));
        }
    }
}

TEST_F(ZsPaperThicknessCheckTest, BSplineBracketGivesTheSameSideFaces) {
    const QelBody body = ImportFixture(zrl::testing::LBracketAsBSplines());
    QelBodyGroup group = GroupOf(body);
    int count = 0;
    const std::set<int> marked = MarkedFaces(group, kThickness, count);
    EXPECT_EQ(count, 4);
    EXPECT_EQ(marked, StripFaces(body, kThickness));
}

TEST_F(ZsPaperThicknessCheckTest, FindsNothingWithoutASheetOfThatThickness) {
    struct Case {
        const char* name;
        FixtureSolid fixture;
        double t;
    };
    const Case cases[] = {
        {"a solid block", zrl::testing::FlatPlate({0.05, 0.05, 0.05}), kThickness},
        {"the L-bracket at 1.5 t", zrl::testing::LBracket(), 1.5 * kThickness},
        {"the plate with holes at t / 2", zrl::testing::PlateWithHoles(), 0.5 * kThickness},
        {"the tube at 2 t", zrl::testing::RoundTube(), 2.0 * kThickness},
        {"the U-channel at 2 t", zrl::testing::UChannel(), 2.0 * kThickness},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QelBodyGroup group = GroupOf(ImportFixture(c.fixture));
        int count = -1;
        EXPECT_TRUE(MarkedFaces(group, c.t, count).empty());
        EXPECT_EQ(count, 0);
    }
}

TEST_F(ZsPaperThicknessCheckTest, EmptyGroupAndTheModellerStateAreLeftAsTheyWere) {
    QelBodyGroup empty = CurrentModel().CreateBodyGroup().Value();
    const double tolerance = modeler->GetTolerance();
    const double angle = modeler->GetAngleTolerance();
    const bool mode = modeler->GetMcMode();
    int count = -1;
    EXPECT_EQ(zs_paper_chk_tickf_unfold(empty, kThickness, modeler->GenTempAttributeId(), count), 0);
    EXPECT_EQ(count, 0);
    QelBodyGroup box = GroupOf(ImportFixture(zrl::testing::BoxWithFlanges()));
    EXPECT_EQ(zs_paper_chk_tickf_unfold(box, kThickness, modeler->GenTempAttributeId(), count), 0);
    EXPECT_EQ(modeler->GetTolerance(), tolerance);
    EXPECT_EQ(modeler->GetAngleTolerance(), angle);
    EXPECT_EQ(modeler->GetMcMode(), mode);
}

TEST_F(ZsPaperThicknessCheckTest, RefusesAThicknessThatIsNoLength) {
    const double cases[] = {0.0, -kThickness, std::nan("")};
    for (const double t : cases) {
        SCOPED_TRACE(t);
        const QelBody plate = ImportFixture(zrl::testing::PlateWithHoles());
        QelBodyGroup group = GroupOf(plate);
        const int mark = modeler->GenTempAttributeId();
        int count = -1;
        EXPECT_EQ(zs_paper_chk_tickf_unfold(group, t, mark, count), -1);
        EXPECT_EQ(count, 0);
        for (const QelFace& face : Faces(plate)) {
            EXPECT_FALSE(face.GetEntity().IsTempAttributeExist(mark));
        }
    }
}

TEST_F(ZsPaperThicknessCheckTest, AModellerFailureAnywhereIsAnsweredAndLeavesTheModellerAsItWas) {
    // Every guarded kernel call of the check in turn meets a failure (in strides, to keep the walk short).
    constexpr int kStride = 5;
    constexpr int kMaxPasses = 4000;
    const QelBody bracket = ImportFixture(zrl::testing::LBracket());
    QelBodyGroup group = GroupOf(bracket);
    const double tolerance = modeler->GetTolerance();
    const double angle = modeler->GetAngleTolerance();
    const bool mode = modeler->GetMcMode();
    bool ranThrough = false;
    int refused = 0;
    for (int pass = 0; !ranThrough && pass < kMaxPasses; pass += kStride) {
        SCOPED_TRACE(pass);
        const int mark = modeler->GenTempAttributeId();
        int count = -1;
        int answer = 0;
        {
            qel::internal::ScopedKernelFault fault(pass);
            answer = zs_paper_chk_tickf_unfold(group, kThickness, mark, count);
            ranThrough = fault.Raised() == 0;
        }
        EXPECT_EQ(modeler->GetTolerance(), tolerance);
        EXPECT_EQ(modeler->GetAngleTolerance(), angle);
        EXPECT_EQ(modeler->GetMcMode(), mode);
        int marked = 0;
        for (const QelFace& face : Faces(bracket)) {
            marked += face.GetEntity().IsTempAttributeExist(mark) ? 1 : 0;
        }
        if (answer == -1) {
            ++refused;
            EXPECT_EQ(count, 0);
        } else {
            ASSERT_EQ(answer, 0);
            EXPECT_EQ(count, marked);
        }
        if (ranThrough) {
            EXPECT_EQ(answer, 0);
            EXPECT_EQ(count, 4);
        }
    }
    EXPECT_TRUE(ranThrough) << "the check makes more guarded calls than the test walks";
    EXPECT_GT(refused, 0);
}

TEST_F(ZsPaperThicknessCheckTest, TemporaryFaceMarksAndTheFineTolerance) {
    const QelFace face = FaceFacing(ImportFixture(zrl::testing::FlatPlate()), QelVector(0, 0, 1));
    const int id = modeler->GenTempAttributeId();
    bool present = true;
    int value = 77;
    EXPECT_EQ(zjx_tmpat_GetFace(face, id, present, value), 0);
    EXPECT_FALSE(present);
    EXPECT_EQ(value, 77) << "an absent mark leaves the value";
    ASSERT_EQ(zjx_tmpat_SetFace(face, id, 201), 0);
    EXPECT_EQ(zjx_tmpat_ChkFace(face, id, present), 0);
    EXPECT_TRUE(present);
    EXPECT_EQ(zjx_tmpat_GetFace(face, id, present, value), 0);
    EXPECT_TRUE(present);
    EXPECT_EQ(value, 201);
    EXPECT_EQ(zjx_tmpat_DelFace(face, id), 0);
    EXPECT_EQ(zjx_tmpat_ChkFace(face, id, present), 0);
    EXPECT_FALSE(present);
    EXPECT_EQ(zjx_tmpat_DelFace(face, id), -1) << "nothing left to delete";
    EXPECT_EQ(zjx_tmpat_ChkFace(QelFace(), id, present), -1);

    zjx_RestoreTolerance();
    EXPECT_EQ(modeler->GetTolerance(), 1e-6);
    modeler->ResetTolerance();
}

// The faces of the flat plate: top, and one side face.
struct PlateFaces {
    QelFace top, side, otherSide;
};

TEST_F(ZsPaperThicknessCheckTest, BaseFaceHandKindAndShapeTypeDecideBeforeTheGeometry) {
    const std::int32_t thicknessByHand = nox::thickness::kHandKindThickness;
    const std::int32_t otherHand = 4;
    struct Case {
        const char* name;
        std::function<void(const PlateFaces&)> prepare;
        std::function<std::set<int>(const PlateFaces&)> expectMarked; // among top, side and otherSide
    };
    const Case cases[] = {
        {"a hand-typed top face is marked without a test",
         [&](const PlateFaces& f) {
             ASSERT_TRUE(f.top.GetEntity().SetAttribute(nox::kAttrHandValue, 4, &thicknessByHand).Ok());
         },
         [](const PlateFaces& f) {
             return std::set<int>{f.top.GetTag(), f.side.GetTag(), f.otherSide.GetTag()};
         }},
        {"a hand kind of another value changes nothing",
         [&](const PlateFaces& f) {
             ASSERT_TRUE(f.top.GetEntity().SetAttribute(nox::kAttrHandValue, 4, &otherHand).Ok());
         },
         [](const PlateFaces& f) {
             return std::set<int>{f.side.GetTag(), f.otherSide.GetTag()};
         }},
        {"the base face is never marked, even typed by hand",
         [&](const PlateFaces& f) {
             ASSERT_TRUE(f.side.GetEntity().SetAttribute(nox::kAttrBaseFace, 4, &otherHand).Ok());
             ASSERT_TRUE(f.side.GetEntity().SetAttribute(nox::kAttrHandValue, 4, &thicknessByHand).Ok());
         },
         [](const PlateFaces& f) { return std::set<int>{f.otherSide.GetTag()}; }},
        {"a face with a shape type is passed over",
         [&](const PlateFaces& f) {
             char record[nox::kShapeTypeBlockSize] = {};
             ASSERT_TRUE(f.side.GetEntity().SetAttribute(nox::kAttrShapeType, sizeof record, record).Ok());
         },
         [](const PlateFaces& f) { return std::set<int>{f.otherSide.GetTag()}; }},
        {"a hand-typed face is marked even with a shape type",
         [&](const PlateFaces& f) {
             char record[nox::kShapeTypeBlockSize] = {};
             ASSERT_TRUE(f.top.GetEntity().SetAttribute(nox::kAttrShapeType, sizeof record, record).Ok());
             ASSERT_TRUE(f.top.GetEntity().SetAttribute(nox::kAttrHandValue, 4, &thicknessByHand).Ok());
         },
         [](const PlateFaces& f) {
             return std::set<int>{f.top.GetTag(), f.side.GetTag(), f.otherSide.GetTag()};
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QelBody plate = ImportFixture(zrl::testing::FlatPlate());
        const PlateFaces f{FaceFacing(plate, QelVector(0, 0, 1)), FaceFacing(plate, QelVector(1, 0, 0)),
                           FaceFacing(plate, QelVector(-1, 0, 0))};
        c.prepare(f);
        QelBodyGroup group = GroupOf(plate);
        int count = 0;
        std::set<int> marked = MarkedFaces(group, kThickness, count);
        EXPECT_EQ(count, static_cast<int>(marked.size()));
        std::set<int> ofThree;
        for (const int tag : {f.top.GetTag(), f.side.GetTag(), f.otherSide.GetTag()}) {
            if (marked.count(tag) != 0) {
                ofThree.insert(tag);
            }
        }
        EXPECT_EQ(ofThree, c.expectMarked(f));
    }
}

// An open sheet: a flat strip t wide and `length` long between two quarter cylinders that join it smoothly along
// its long sides; its short sides are open edges.
QelBody FlatStripBetweenBends(double t, double length, double radius) {
    const gp_Pnt a(-radius, 0, radius), b(0, 0, 0), c(t, 0, 0), d(t + radius, 0, radius);
    const gp_Circ left(gp_Ax2(gp_Pnt(0, 0, radius), -gp::DY()), radius);
    const gp_Circ right(gp_Ax2(gp_Pnt(t, 0, radius), -gp::DY()), radius);
    BRepBuilderAPI_MakeWire wire(BRepBuilderAPI_MakeEdge(left, a, b).Edge(), BRepBuilderAPI_MakeEdge(b, c).Edge(),
                                 BRepBuilderAPI_MakeEdge(right, c, d).Edge());
    const TopoDS_Shape sheet = BRepPrimAPI_MakePrism(wire.Wire(), gp_Vec(0, length, 0)).Shape();
    const QelReturn<QelBody> body = qel::ImportShape(QelModeler::Instance()->GetCurrentModel(), sheet);
    EXPECT_TRUE(body.Ok());
    return body.Value();
}

TEST_F(ZsPaperThicknessCheckTest, AFlatFaceOnlyThicknessWideIsNoSideFace) {
    constexpr double kLength = 0.03, kRadius = 0.004;
    struct Case {
        const char* name;
        bool recordedWide; // "!ZSPWIDE" from an earlier run
        bool wide;
    };
    const Case cases[] = {
        {"between smooth bends, open at its ends", false, true},
        {"recorded wide while its neighbours were all there", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QelBody sheet = FlatStripBetweenBends(kThickness, kLength, kRadius);
        QelFace strip;
        for (const QelFace& face : Faces(sheet)) {
            if (face.IsPlane()) {
                strip = face;
            }
        }
        ASSERT_TRUE(strip.IsValid());
        ASSERT_NEAR(strip.GetArea().Value(), kThickness * kLength, kLengthTolerance);
        if (c.recordedWide) {
            const std::int32_t one = 1;
            ASSERT_TRUE(strip.GetEntity().SetAttribute(nox::kAttrWideFace, 4, &one).Ok());
        }
        bool wide = !c.wide;
        EXPECT_EQ(zs_paper_chk_tickf_wide(strip, kThickness, wide), 0);
        EXPECT_EQ(wide, c.wide);
        // Open ends never make the record.
        EXPECT_EQ(strip.GetEntity().IsAttributeExist(nox::kAttrWideFace), c.recordedWide);
        QelBodyGroup group = GroupOf(sheet);
        int count = -1;
        const std::set<int> marked = MarkedFaces(group, kThickness, count);
        EXPECT_EQ(marked.count(strip.GetTag()), c.wide ? 0u : 1u);
        EXPECT_EQ(count, c.wide ? 0 : 1);
    }
}

TEST_F(ZsPaperThicknessCheckTest, RingsAreTheThicknessWideAnnuli) {
    struct Case {
        const char* name;
        FixtureSolid fixture;
        double t;
        bool ring;
    };
    const Case cases[] = {
        {"an annulus t wide", zrl::testing::RoundTube(), kThickness, true},
        {"an annulus 2t wide", zrl::testing::RoundTube({0.03, 2 * kThickness, 0.1}), kThickness, false},
        {"a square ring t wide", zrl::testing::SquareTube({0.03, kThickness, 0.1, 0.004}), kThickness, true},
        {"the plate around its holes", zrl::testing::PlateWithHoles({0.1, 0.05, 0.002}), kThickness, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QelBody body = ImportFixture(c.fixture);
        QelFace face;
        for (const QelFace& candidate : Faces(body)) {
            QelList<QelLoop> inner;
            if (candidate.IsPlane() && candidate.GetAllInnerLoops(inner).Ok() && !inner.empty()) {
                face = candidate;
                break;
            }
        }
        ASSERT_TRUE(face.IsValid());
        bool ring = !c.ring;
        EXPECT_EQ(zs_paper_chk_tickf_ring(face, c.t, ring), 0);
        EXPECT_EQ(ring, c.ring);
    }
}

TEST_F(ZsPaperThicknessCheckTest, OppositeLinesAndArcsAtTheThickness) {
    // The leg end of the L-bracket: a rectangle t by the width; its long sides lie t apart.
    const QelBody bracket = ImportFixture(zrl::testing::LBracket());
    const QelFace end = LegEnd(bracket);
    zs_paper_EdgeRecords records;
    ASSERT_EQ(zs_paper_MakeEdgeRecords(end, records), 0);
    ASSERT_EQ(records.size(), 4u);
    QelEdge longA, longB, shortA;
    for (const zs_paper_EdgeRecord& r : records) {
        if (std::fabs(r.length - kThickness) < kLengthTolerance) {
            shortA = r.edge;
        } else if (!longA.IsValid()) {
            longA = r.edge;
        } else {
            longB = r.edge;
        }
    }
    ASSERT_TRUE(longA.IsValid() && longB.IsValid() && shortA.IsValid());
    // The hole walls of the plate: two circles t apart along their axis.
    const QelBody plate = ImportFixture(zrl::testing::PlateWithHoles());
    QelFace wall;
    for (const QelFace& face : Faces(plate)) {
        if (face.IsCylinder()) {
            wall = face;
        }
    }
    zs_paper_EdgeRecords circles;
    ASSERT_EQ(zs_paper_MakeEdgeRecords(wall, circles), 0);
    ASSERT_EQ(circles.size(), 2u);

    struct Case {
        const char* name;
        std::function<int(bool&)> test;
        int status;
        bool flag;
    };
    const Case cases[] = {
        {"long sides at t", [&](bool& f) { return zs_paper_IsOppositeLine(longA, longB, kThickness, f); }, 0, true},
        {"long sides at 2t", [&](bool& f) { return zs_paper_IsOppositeLine(longA, longB, 2 * kThickness, f); }, 0,
         false},
        {"long sides at 0", [&](bool& f) { return zs_paper_IsOppositeLine(longA, longB, 0.0, f); }, 0, true},
        {"a long and a short side", [&](bool& f) { return zs_paper_IsOppositeLine(longA, shortA, 0.0, f); }, 0, false},
        {"a circle is no line", [&](bool& f) { return zs_paper_IsOppositeLine(longA, circles[0].edge, kThickness, f); },
         -1, false},
        {"the long sides overlap", [&](bool& f) { return zs_paper_IsOverlappingLine(longA, longB, f); }, 0, true},
        {"the strip between them lies on the face",
         [&](bool& f) { return zs_paper_IsStripBetweenLines(end, longA, longB, f); }, 0, true},
        {"hole circles t apart",
         [&](bool& f) { return zs_paper_IsOppositeArc(circles[0].edge, circles[1].edge, kThickness, f); }, 0, true},
        {"hole circles at 2t",
         [&](bool& f) { return zs_paper_IsOppositeArc(circles[0].edge, circles[1].edge, 2 * kThickness, f); }, 0,
         false},
        {"a line is no arc", [&](bool& f) { return zs_paper_IsOppositeArc(longA, circles[1].edge, kThickness, f); }, -1,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bool flag = !c.flag;
        EXPECT_EQ(c.test(flag), c.status);
        EXPECT_EQ(flag, c.flag);
    }
}

TEST_F(ZsPaperThicknessCheckTest, EdgeRecordsFollowTheLoops) {
    struct Case {
        const char* name;
        FixtureSolid fixture;
        QelVector facing;
        std::size_t records;
    };
    const Case cases[] = {
        {"the L-bracket's cap", zrl::testing::LBracket(), QelVector(0, -1, 0), 8},
        {"the plate with holes' top", zrl::testing::PlateWithHoles(), QelVector(0, 0, 1), 4 + 1 + 1 + 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QelFace face = FaceFacing(ImportFixture(c.fixture), c.facing);
        zs_paper_EdgeRecords records;
        ASSERT_EQ(zs_paper_MakeEdgeRecords(face, records), 0);
        EXPECT_EQ(records.size(), c.records);
        QelList<QelList<QelEdgeVertex>> table;
        ASSERT_TRUE(face.GetEdgeVertListTab(table).Ok());
        std::size_t k = 0;
        for (const QelList<QelEdgeVertex>& loop : table) {
            for (const QelEdgeVertex& pair : loop) {
                ASSERT_LT(k, records.size());
                EXPECT_EQ(records[k].edge, pair.edge);
                EXPECT_EQ(records[k].vertex, pair.vertex);
                EXPECT_EQ(records[k].curveType, pair.edge.GetType());
                EXPECT_NEAR(records[k].length, pair.edge.GetLength().Value(), kLengthTolerance);
                ++k;
            }
        }
    }
}

TEST_F(ZsPaperThicknessCheckTest, NotchesAreMarkedAndTheirMarksCleared) {
    const QelBody plate = ImportFixture(zrl::testing::NotchedPlate());
    const QelFace top = FaceFacing(plate, QelVector(0, 0, 1));
    const QelBody flat = ImportFixture(zrl::testing::FlatPlate());
    const QelBody bracket = ImportFixture(zrl::testing::LBracket());
    struct Case {
        const char* name;
        QelFace face;
        bool notch;
        int markedEdges; // carrying the square-notch value
    };
    const Case cases[] = {
        {"the slot of the notched plate", top, true, 3},
        {"a plain rectangle", FaceFacing(flat, QelVector(0, 0, 1)), false, 0},
        {"the bracket's cap, whose leg ends are no notches", FaceFacing(bracket, QelVector(0, -1, 0)), false, 0},
        {"a curved face",
         [&] {
             for (const QelFace& f : Faces(bracket)) {
                 if (f.IsCylinder()) {
                     return f;
                 }
             }
             return QelFace();
         }(),
         false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int mark = modeler->GenTempAttributeId();
        bool notch = !c.notch;
        ASSERT_EQ(zs_paper_chk_tickf_notch(c.face, mark, notch), 0);
        EXPECT_EQ(notch, c.notch);
        QelList<QelEdge> edges;
        ASSERT_TRUE(c.face.GetAllExternalEdges(edges).Ok());
        int marked = 0;
        for (const QelEdge& edge : edges) {
            std::int32_t value = 0;
            if (edge.GetEntity().GetTempAttribute(mark, 4, &value).Ok()) {
                EXPECT_EQ(value, nox::thickness::kNotchSquare);
                ++marked;
            }
        }
        EXPECT_EQ(marked, c.markedEdges);
        ASSERT_EQ(zs_paper_DelFaceEdgeMarks(c.face, mark), 0);
        for (const QelEdge& edge : edges) {
            EXPECT_FALSE(edge.GetEntity().IsTempAttributeExist(mark));
        }
    }
}

TEST_F(ZsPaperThicknessCheckTest, StripConfirmationPairsTheLongSides) {
    const QelBody bracket = ImportFixture(zrl::testing::LBracket());
    const QelFace end = LegEnd(bracket);                          // t by the width
    const QelFace leg = FaceFacing(bracket, QelVector(0, 0, -1)); // the outer side of leg A
    struct Case {
        const char* name;
        QelFace face;
        bool strip;
    };
    const Case cases[] = {
        {"a rectangle t wide is confirmed", end, true},
        {"a wide rectangle is not", leg, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bool strip = !c.strip;
        EXPECT_EQ(zs_paper_chk_tickf_strip(c.face, kThickness, strip), 0);
        EXPECT_EQ(strip, c.strip);
    }
}

// A flat triangle with the corners given, as a sheet body of the current model.
QelFace Triangle(const gp_Pnt& a, const gp_Pnt& b, const gp_Pnt& c) {
    const TopoDS_Face face = BRepBuilderAPI_MakeFace(BRepBuilderAPI_MakePolygon(a, b, c, true).Wire()).Face();
    const QelReturn<QelBody> body = qel::ImportShape(QelModeler::Instance()->GetCurrentModel(), face);
    EXPECT_TRUE(body.Ok());
    return body.Value().GetFirstFace().Value();
}

TEST_F(ZsPaperThicknessCheckTest, TwoShortEdgesOfThicknessLength) {
    const double t = kThickness;
    const double h = std::sqrt(t * t - 0.25 * 0.0025 * 0.0025); // a base of 2.5 mm under two sides of t
    struct Case {
        const char* name;
        QelFace face;
        bool markOneShortSide;
        bool pass;
    };
    const Case cases[] = {
        {"two sides of t over a longer base", Triangle({0, 0, 0}, {0.0025, 0, 0}, {0.00125, h, 0}), false, true},
        {"the same with one short side marked", Triangle({0, 0, 0}, {0.0025, 0, 0}, {0.00125, h, 0}), true, false},
        {"three sides of t", Triangle({0, 0, 0}, {t, 0, 0}, {t / 2, t * std::sqrt(3.0) / 2, 0}), false, false},
        {"a rectangle t wide", LegEnd(ImportFixture(zrl::testing::LBracket())), false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        zs_paper_EdgeRecords records;
        ASSERT_EQ(zs_paper_MakeEdgeRecords(c.face, records), 0);
        const int mark = modeler->GenTempAttributeId();
        if (c.markOneShortSide) {
            for (const zs_paper_EdgeRecord& r : records) {
                if (std::fabs(r.length - t) < kLengthTolerance) {
                    ASSERT_EQ(zs_paper_SetEdgeTempAttr(r, mark, nox::thickness::kNotchSquare), 0);
                    break;
                }
            }
        }
        bool pass = !c.pass;
        EXPECT_EQ(zs_paper_chk_tickf_twoshort(c.face, records, t, mark, pass), 0);
        EXPECT_EQ(pass, c.pass);
    }
}

TEST_F(ZsPaperThicknessCheckTest, SmoothJoinAcrossTheBracketsEdges) {
    const QelBody bracket = ImportFixture(zrl::testing::LBracket());
    const QelFace outerLeg = FaceFacing(bracket, QelVector(0, 0, -1));
    const QelFace cap = FaceFacing(bracket, QelVector(0, -1, 0));
    QelEdge toBend, toCap;
    QelList<QelEdge> edges;
    ASSERT_TRUE(outerLeg.GetAllEdges(edges).Ok());
    for (const QelEdge& edge : edges) {
        QelFace a, b;
        ASSERT_TRUE(edge.GetAdjFaces(a, b).Ok());
        const QelFace other = a == outerLeg ? b : a;
        if (other.IsCylinder()) {
            toBend = edge;
        } else if (other == cap) {
            toCap = edge;
        }
    }
    ASSERT_TRUE(toBend.IsValid() && toCap.IsValid());
    QelFace bend;
    {
        QelFace a, b;
        ASSERT_TRUE(toBend.GetAdjFaces(a, b).Ok());
        bend = a == outerLeg ? b : a;
    }
    struct Case {
        const char* name;
        QelFace face2;
        QelEdge edge;
        bool smooth;
    };
    const Case cases[] = {
        {"the leg into its bend", bend, toBend, true},
        {"the leg against its cap", cap, toCap, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bool smooth = !c.smooth;
        EXPECT_EQ(zs_paper_chk_smooth_join(outerLeg, c.edge, c.face2, c.edge, smooth), 0);
        EXPECT_EQ(smooth, c.smooth);
    }
}

TEST_F(ZsPaperThicknessCheckTest, FacePairSidesAcrossThePlate) {
    const QelBody plate = ImportFixture(zrl::testing::FlatPlate());
    const QelFace top = FaceFacing(plate, QelVector(0, 0, 1));
    const QelFace bottom = FaceFacing(plate, QelVector(0, 0, -1));
    // The edge of the face along the side y = at.
    auto edgeAt = [](const QelFace& face, double at) {
        QelList<QelEdge> edges;
        EXPECT_TRUE(face.GetAllEdges(edges).Ok());
        for (const QelEdge& edge : edges) {
            QelBox box;
            if (edge.GetBox(box).Ok() && std::fabs(box.low().y - at) < kLengthTolerance &&
                std::fabs(box.high().y - at) < kLengthTolerance) {
                return edge;
            }
        }
        ADD_FAILURE() << "no edge at y = " << at;
        return QelEdge();
    };
    const double width = zrl::testing::PlateParams{}.width;
    struct Case {
        const char* name;
        QelEdge topEdge, bottomEdge;
        int status, code;
        bool backToBack;
    };
    const Case cases[] = {
        {"edges above each other: both faces run the same way", edgeAt(top, 0.0), edgeAt(bottom, 0.0), 0,
         nox::thickness::kPairSameSide, false},
        {"edges on opposite sides: the faces run towards each other", edgeAt(top, 0.0), edgeAt(bottom, width), 0,
         nox::thickness::kPairBackToBack, true},
        {"an edge of another face", edgeAt(top, 0.0), edgeAt(top, width), -1, nox::thickness::kPairNeither, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int code = 99;
        EXPECT_EQ(zjx_GetFacePairSide(top, c.topEdge, bottom, c.bottomEdge, code), c.status);
        EXPECT_EQ(code, c.code);
        bool flag = !c.backToBack;
        EXPECT_EQ(zs_paper_chk_smooth_join(top, c.topEdge, bottom, c.bottomEdge, flag), c.status);
        EXPECT_EQ(flag, c.backToBack);
    }
}

TEST_F(ZsPaperThicknessCheckTest, PointAgainstSegment) {
    const QelPosition a(0, 0, 0), b(0.01, 0, 0);
    struct Case {
        const char* name;
        QelPosition p, a, b;
        int status, code;
    };
    const Case cases[] = {
        {"on the segment near A", {0.002, 0, 0}, a, b, 0, nox::thickness::kSegmentNearA},
        {"in the middle", {0.005, 0, 0}, a, b, 0, nox::thickness::kSegmentNearA},
        {"near B", {0.008, 0, 0}, a, b, 0, nox::thickness::kSegmentNearB},
        {"at B", b, a, b, 0, nox::thickness::kSegmentNearB},
        {"off the line between the ends", {0.005, 0.001, 0}, a, b, 0, nox::thickness::kSegmentLens},
        {"off the line beside A", {-0.001, 0.02, 0}, a, b, 0, nox::thickness::kSegmentBesideA},
        {"off the line far beyond B", {0.05, 0.001, 0}, a, b, 0, nox::thickness::kSegmentBesideB},
        {"a point segment", {0.001, 0.001, 0}, a, a, 0, nox::thickness::kSegmentUndecided},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int code = 0;
        EXPECT_EQ(zjx_GetPointSegmentPos(c.p, c.a, c.b, code), c.status);
        EXPECT_EQ(code, c.code);
    }
}

} // namespace
