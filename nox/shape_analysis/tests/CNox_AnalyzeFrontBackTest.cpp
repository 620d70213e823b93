#include "nox/shape_analysis/passes/CNox_AnalyzeFrontBack.h"

#include "nox/common/tests/ModelTestSupport.h"
#include "nox/shape_analysis/bends/CNox_Bending.h"
#include "nox/shape_analysis/passes/CNox_AnalyzeBaseBody.h"
#include "nox/shape_analysis/passes/CNox_ShapeProbe.h"
#include "nox/shape_analysis/run/CNoxAnalyzeShapeModel.h"
#include "nox/shape_analysis/run/CNox_BaseBody.h"
#include "platform/os/tests/OsTestSupport.h"
#include "platform/qel/QelBodyGroup.h"
#include "platform/qel/QelEdge.h"

#include <gtest/gtest.h>

#include <TopoDS_Shape.hxx>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <tuple>

namespace {

using qel::testing::ImportFixture;
using zrl::testing::FixtureSolid;

constexpr double kOnFace = 1e-7;     // a point this near a face lies on it
constexpr double kThickness = 0.002; // of every fixture

class CNox_AnalyzeFrontBackTest : public nox::testing::SeededModelTest {
protected:
    // One front/back pass over the body, its base face the face at the point.
    struct Analysis {
        Analysis(const QelModel& model, const QelFace& baseFace) : shapeModel(model) {
            shapeModel.SetBaseFace(baseFace, u"SPCC1.0");
            ready = body.Initialize(true, true);
            // The driver gives the material's thickness where none could be measured (a tube).
            body.SetThickness(kThickness);
        }
        CNoxAnalyzeShapeModel shapeModel;
        CNox_BaseBody body{&shapeModel};
        CNox_ShapeProbe probe{&body};
        CNox_AnalyzeBaseBody owner{&probe};
        CNox_AnalyzeFrontBack pass{&owner};
        bool ready = false;

        CNox_Loop* Record(const QelFace& face) const { return body.FindEntityRecord(face); }
        int Count(const std::function<bool(const CNox_Loop&)>& test) const {
            std::vector<CNox_Loop*> records;
            (void)body.GetEntityRecords(records);
            int count = 0;
            for (const CNox_Loop* record : records) {
                count += test(*record) ? 1 : 0;
            }
            return count;
        }
        std::size_t BodiesInGroup() const {
            QelList<QelBody> bodies;
            EXPECT_TRUE(body.GetBaseBodyGroup().GetAllBodies(bodies).Ok());
            return bodies.size();
        }
    };

    std::unique_ptr<Analysis> Analyze(const QelBody& body, const QelPosition& basePoint) {
        auto analysis = std::make_unique<Analysis>(CurrentModel(), FaceAt(body, basePoint));
        EXPECT_TRUE(analysis->ready);
        return analysis;
    }

    // The face of the body on which the point lies.
    static QelFace FaceAt(const QelBody& body, const QelPosition& point) {
        for (const QelFace& face : Faces(body)) {
            QelPosition nearest;
            double distance = 1.0;
            if (face.GetClosestPointOn(point, nearest, distance).Ok() && distance < kOnFace) {
                return face;
            }
        }
        ADD_FAILURE() << "no face at " << point.x << " " << point.y << " " << point.z;
        return QelFace();
    }

    // The edge of the body whose middle is the point.
    static QelEdge EdgeAt(const QelBody& body, const QelPosition& mid) {
        QelList<QelEdge> edges;
        EXPECT_TRUE(body.GetAllEdges(edges).Ok());
        for (const QelEdge& edge : edges) {
            const QelReturn<QelPosition> at = edge.GetMidPos();
            if (at.Ok() && at.Value().distance(mid) < kOnFace) {
                return edge;
            }
        }
        ADD_FAILURE() << "no edge at " << mid.x << " " << mid.y << " " << mid.z;
        return QelEdge();
    }

    QelBody ImportStepOf(const FixtureSolid& fixture) {
        const std::filesystem::path file = folder_.Path() / (fixture.name() + ".step");
        EXPECT_TRUE(fixture.writeStep(file));
        TopoDS_Shape shape;
        std::string why;
        EXPECT_TRUE(qel::ReadStepFile(file.string(), qel::StepLengthUnit::Metre, shape, why).Ok()) << why;
        const QelReturn<QelBody> body = qel::ImportShape(CurrentModel(), shape);
        EXPECT_TRUE(body.Ok());
        return body.Value();
    }

    zrl::os::test::TempFolder folder_{"front-back"};
};

// The whole walk: waves from the base face, the faces left next to the front side, the entities.
TEST_F(CNox_AnalyzeFrontBackTest, TheWalkMarksBothSidesAndRecordsTheBends) {
    struct Case {
        const char* name;
        std::function<FixtureSolid()> fixture;
        QelPosition base;
        // Bend records as the walk leaves them, and the contacts of each; -1 where the walk leaves pieces of a bend
        // for the bend list to join.
        int front, back, bends, contacts;
        bool step; // also read back from STEP
    };
    const Case cases[] = {
        {"l-bracket", [] { return zrl::testing::LBracket(); }, {0.02, 0.02, 0.0}, 3, 3, 1, 2, true},
        {"l-bracket as b-splines",
         [] { return zrl::testing::LBracketAsBSplines(); },
         {0.02, 0.02, 0.0},
         3,
         3,
         1,
         2,
         false},
        {"l-bracket with a hole across its bend",
         [] { return zrl::testing::LBracketHoleAcrossBend(); },
         {0.01, 0.02, 0.0},
         3,
         3,
         -1,
         -1,
         true},
        {"u-channel", [] { return zrl::testing::UChannel(); }, {0.025, 0.02, 0.0}, 5, 5, 2, 2, true},
        {"box with flanges", [] { return zrl::testing::BoxWithFlanges(); }, {0.05, 0.04, 0.0}, 9, 9, 4, 2, true},
        {"plate with holes", [] { return zrl::testing::PlateWithHoles(); }, {0.01, 0.01, 0.002}, 1, 1, 0, 0, true},
        {"sharp l", [] { return zrl::testing::SharpL(); }, {0.02, 0.02, 0.0}, 3, 2, 1, 2, true},
        {"sharp l from its inner side", [] { return zrl::testing::SharpL(); }, {0.02, 0.02, 0.002}, 2, 3, 1, 2, false},
        {"z-joggle", [] { return zrl::testing::ZJoggle(); }, {0.02, 0.02, 0.0}, 5, 5, 2, 2, true},
        {"box with its bends across the seam",
         [] { return zrl::testing::BoxWithFlangesBendsAcrossSeam(); },
         {0.05, 0.04, 0.0},
         9,
         9,
         4,
         2,
         false},
        {"round tube on indirect frames",
         [] { return zrl::testing::RoundTubeIndirectAxis(); },
         {0.0, 0.05, 0.015},
         1,
         1,
         0,
         0,
         false},
        {"round tube", [] { return zrl::testing::RoundTube(); }, {0.0, 0.05, 0.015}, 1, 1, 0, 0, true},
    };
    for (const Case& c : cases) {
        const FixtureSolid fixture = c.fixture();
        for (const bool fromStep : {false, true}) {
            if (fromStep && !c.step) {
                continue;
            }
            SCOPED_TRACE(std::string(c.name) + (fromStep ? " from STEP" : ""));
            const QelBody body = fromStep ? ImportStepOf(fixture) : ImportFixture(fixture);
            const std::unique_ptr<Analysis> a = Analyze(body, c.base);
            EXPECT_TRUE(a->pass.AnalyzeFrontBack());
            std::vector<CNox_Loop*> paired;
            EXPECT_TRUE(a->pass.AnalyzeAddFrontBack(paired));
            EXPECT_TRUE(a->pass.CreateFrontBackEntity());

            EXPECT_EQ(a->Count([](const CNox_Loop& r) { return r.IsSideB(); }), c.front);
            EXPECT_EQ(a->Count([](const CNox_Loop& r) { return r.IsSideA(); }), c.back);
            EXPECT_EQ(a->Count([](const CNox_Loop& r) { return r.IsSideA() && r.IsSideB(); }), 0);
            if (c.bends >= 0) {
                EXPECT_EQ(a->body.GetBendingCount(), static_cast<std::size_t>(c.bends));
                std::vector<CNox_Bending*> bends;
                (void)a->body.GetBendings(bends);
                for (const CNox_Bending* bend : bends) {
                    EXPECT_EQ(bend->GetContactCount(), c.contacts);
                }
            }
            CNox_SheetMetalEntity* front = nullptr;
            CNox_SheetMetalEntity* back = nullptr;
            ASSERT_TRUE(a->body.FindEntityByKind(0, front));
            ASSERT_EQ(a->body.FindEntityByKind(3, back), c.back > 0);
            EXPECT_EQ(a->BodiesInGroup(), 1u) << "no offset face is left behind";
            ASSERT_TRUE(body.DeleteBody().Ok());
        }
    }
}

// The L-bracket face by face: the outer side is the front, the inner side the back, the ends and caps neither.
TEST_F(CNox_AnalyzeFrontBackTest, TheBracketsOuterSideIsItsFront) {
    const double c45 = 0.7071067811865476;
    const QelBody body = ImportFixture(zrl::testing::LBracket());
    const std::unique_ptr<Analysis> a = Analyze(body, {0.02, 0.02, 0.0});
    ASSERT_TRUE(a->pass.AnalyzeFrontBack());
    struct Case {
        const char* name;
        QelPosition at;
        bool front, back;
    };
    const Case cases[] = {
        {"outer leg A", {0.02, 0.02, 0.0}, true, false},
        {"outer bend", {0.046 + 0.004 * c45, 0.02, 0.004 - 0.004 * c45}, true, false},
        {"outer leg B", {0.05, 0.02, 0.015}, true, false},
        {"inner leg A", {0.02, 0.02, 0.002}, false, true},
        {"inner bend", {0.046 + 0.002 * c45, 0.02, 0.004 - 0.002 * c45}, false, true},
        {"inner leg B", {0.048, 0.02, 0.015}, false, true},
        {"end of leg A", {0.0, 0.02, 0.001}, false, false},
        {"cap", {0.02, 0.0, 0.001}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CNox_Loop* record = a->Record(FaceAt(body, c.at));
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->IsSideB(), c.front);
        EXPECT_EQ(record->IsSideA(), c.back);
    }
    std::vector<CNox_Bending*> bends;
    ASSERT_TRUE(a->body.GetBendings(bends));
    ASSERT_EQ(bends.size(), 1u);
    EXPECT_EQ(bends.front()->GetSideEntity(1), FaceAt(body, {0.046 + 0.004 * c45, 0.02, 0.004 - 0.004 * c45}));
    EXPECT_EQ(bends.front()->GetSideEntity(2), FaceAt(body, {0.046 + 0.002 * c45, 0.02, 0.004 - 0.002 * c45}));
}

// The back-side search: the face that the offset face lies on, or the inner edge of a sharp bend.
TEST_F(CNox_AnalyzeFrontBackTest, TheBackSideIsTheFaceTheOffsetLiesOn) {
    const double c45 = 0.7071067811865476;
    struct Case {
        const char* name;
        std::function<FixtureSolid()> fixture;
        QelPosition base, searched;
        bool found;
        QelPosition back; // a point of the back face, or the middle of the back edge
        bool edge;
    };
    const Case cases[] = {
        {"l-bracket outer leg",
         [] { return zrl::testing::LBracket(); },
         {0.02, 0.02, 0.0},
         {0.02, 0.02, 0.0},
         true,
         {0.02, 0.02, 0.002},
         false},
        {"l-bracket inner leg",
         [] { return zrl::testing::LBracket(); },
         {0.02, 0.02, 0.0},
         {0.02, 0.02, 0.002},
         true,
         {0.02, 0.02, 0.0},
         false},
        {"l-bracket outer cylinder",
         [] { return zrl::testing::LBracket(); },
         {0.02, 0.02, 0.0},
         {0.046 + 0.004 * c45, 0.02, 0.004 - 0.004 * c45},
         true,
         {0.046 + 0.002 * c45, 0.02, 0.004 - 0.002 * c45},
         false},
        {"l-bracket inner cylinder",
         [] { return zrl::testing::LBracket(); },
         {0.02, 0.02, 0.0},
         {0.046 + 0.002 * c45, 0.02, 0.004 - 0.002 * c45},
         true,
         {0.046 + 0.004 * c45, 0.02, 0.004 - 0.004 * c45},
         false},
        {"l-bracket leg end",
         [] { return zrl::testing::LBracket(); },
         {0.02, 0.02, 0.0},
         {0.0, 0.02, 0.001},
         false,
         {},
         false},
        {"plate with holes",
         [] { return zrl::testing::PlateWithHoles(); },
         {0.01, 0.01, 0.002},
         {0.01, 0.01, 0.002},
         true,
         {0.01, 0.01, 0.0},
         false},
        {"round tube",
         [] { return zrl::testing::RoundTube(); },
         {0.0, 0.05, 0.015},
         {0.0, 0.05, 0.015},
         true,
         {0.002, 0.05, 0.015},
         false},
        {"round tube on indirect frames",
         [] { return zrl::testing::RoundTubeIndirectAxis(); },
         {0.0, 0.05, 0.015},
         {0.0, 0.05, 0.015},
         true,
         {0.002, 0.05, 0.015},
         false},
        {"sharp l outer cylinder",
         [] { return zrl::testing::SharpL(); },
         {0.02, 0.02, 0.0},
         {0.048 + 0.002 * c45, 0.02, 0.002 - 0.002 * c45},
         true,
         {0.048, 0.02, 0.002},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QelBody body = ImportFixture(c.fixture());
        const std::unique_ptr<Analysis> a = Analyze(body, c.base);
        CNox_Loop* shell = a->Record(FaceAt(body, c.searched));
        ASSERT_NE(shell, nullptr);
        EXPECT_EQ(a->pass.FindBackSide(shell), c.found);
        QelEntity back;
        ASSERT_EQ(shell->GetEntity(back), c.found);
        if (c.found && c.edge) {
            ASSERT_EQ(back.GetEntityType(), qel::kEntityEdge);
            const QelReturn<QelPosition> mid = QelEdge(back).GetMidPos();
            ASSERT_TRUE(mid.Ok());
            EXPECT_LT(mid.Value().distance(c.back), kOnFace);
        } else if (c.found) {
            EXPECT_EQ(back, FaceAt(body, c.back));
            QelEntity mutual;
            ASSERT_TRUE(a->Record(QelFace(back))->GetEntity(mutual));
            EXPECT_EQ(mutual, shell->GetEntity());
        }
        shell->DeleteOffsetFace();
        EXPECT_EQ(a->BodiesInGroup(), 1u);
        ASSERT_TRUE(body.DeleteBody().Ok());
    }
}

// Which faces are the two sides of the sheet, and which edge is the sharp inner edge of a bend.
TEST_F(CNox_AnalyzeFrontBackTest, FacesOppositeAcrossTheSheetAndSharpBendEdges) {
    const double c45 = 0.7071067811865476;
    const QelBody plate = ImportFixture(zrl::testing::FlatPlate());
    const std::unique_ptr<Analysis> a = Analyze(plate, {0.05, 0.025, 0.002});
    const CNox_AnalyzeFrontBack& pass = a->pass;
    const QelFace bottom = FaceAt(plate, {0.05, 0.025, 0.0});
    const QelFace top = FaceAt(plate, {0.05, 0.025, 0.002});
    // Plates moved beside and above the analysed one: their top faces against its bottom face.
    const auto topOfMoved = [&](const QelVector& move) {
        const QelBody moved = ImportFixture(zrl::testing::FlatPlate());
        EXPECT_TRUE(moved.Translate(move).Ok());
        return FaceAt(moved, QelPosition(0.05, 0.025, 0.002) + move);
    };
    const QelBody tube = ImportFixture(zrl::testing::RoundTube());
    const QelFace tubeOuter = FaceAt(tube, {0.0, 0.05, 0.015});
    const QelFace tubeInner = FaceAt(tube, {0.002, 0.05, 0.015});
    const QelBody indirect = ImportFixture(zrl::testing::RoundTubeIndirectAxis());
    const QelBody bracket = ImportFixture(zrl::testing::LBracket());
    const QelFace outerBend = FaceAt(bracket, {0.046 + 0.004 * c45, 0.02, 0.004 - 0.004 * c45});
    const QelFace innerBend = FaceAt(bracket, {0.046 + 0.002 * c45, 0.02, 0.004 - 0.002 * c45});

    struct PairCase {
        const char* name;
        QelFace f1, f2;
        bool pair;
    };
    const PairCase pairs[] = {
        {"the plate's two sides", bottom, top, true},
        {"the same, the other way", top, bottom, true},
        {"9 mm beyond the thickness, within the planar allowance", bottom, topOfMoved({0.0, 0.0, 0.009}), true},
        {"11 mm beyond", bottom, topOfMoved({0.0, 0.0, 0.011}), false},
        {"at the thickness, side by side", bottom, topOfMoved({0.15, 0.0, 0.0}), false},
        {"the tube's walls", tubeOuter, tubeInner, true},
        {"the tube's walls, the other way", tubeInner, tubeOuter, true},
        {"a cylinder with itself: one sense", tubeOuter, tubeOuter, false},
        {"the walls of a tube on indirect frames", FaceAt(indirect, {0.0, 0.05, 0.015}),
         FaceAt(indirect, {0.002, 0.05, 0.015}), true},
        {"the bend's two cylinders", outerBend, innerBend, true},
        {"a plane and a cylinder", bottom, tubeOuter, false},
    };
    for (const PairCase& c : pairs) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(pass.IsOffsetFacePair(c.f1, c.f2), c.pair);
    }

    // Sharp L: the inner edge on the axis of the outer cylinder of radius t; the same with a cylinder of 2t.
    const auto sharpEdgeOf = [&](const QelBody& body, double t) { return EdgeAt(body, {0.05 - t, 0.02, t}); };
    const QelBody sharp = ImportFixture(zrl::testing::SharpL());
    const QelFace sharpBend = FaceAt(sharp, {0.048 + 0.002 * c45, 0.02, 0.002 - 0.002 * c45});
    zrl::testing::LBracketParams thick;
    thick.thickness = 2 * kThickness;
    const QelBody wide = ImportFixture(zrl::testing::SharpL(thick));
    const QelFace wideBend = FaceAt(wide, {0.046 + 0.004 * c45, 0.02, 0.004 - 0.004 * c45});
    struct EdgeCase {
        const char* name;
        QelEdge edge;
        QelFace face;
        bool sharp;
    };
    const EdgeCase edges[] = {
        {"radius t about the edge", sharpEdgeOf(sharp, kThickness), sharpBend, true},
        {"radius 2t about the edge", sharpEdgeOf(wide, 2 * kThickness), wideBend, false},
        {"radius t, an edge across its axis", EdgeAt(sharp, {0.024, 0.0, 0.0}), sharpBend, false},
    };
    for (const EdgeCase& c : edges) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(pass.IsSharpBendEdge(c.edge, c.face), c.sharp);
    }

    // Without the bend-permit check the thickness allows a micrometre and the resolution under a thousandfold
    // tolerance (10 micrometres).
    struct ValueCase {
        double a, b;
        bool apart;
    };
    const ValueCase values[] = {{0.0, kThickness, true},
                                {kThickness, 0.0, true},
                                {0.0, kThickness + 1.0e-5, true},
                                {0.0, kThickness + 1.2e-5, false},
                                {0.0, 0.96 * kThickness, false}};
    for (const ValueCase& c : values) {
        SCOPED_TRACE(c.b);
        EXPECT_EQ(pass.IsThicknessApart(c.a, c.b), c.apart);
        EXPECT_EQ(pass.IsWithinThicknessPermit(std::fabs(std::fabs(c.a - c.b) - kThickness)), c.apart);
    }
    EXPECT_NEAR(pass.GetThicknessGap(0.0, 0.0015), 0.0005, 1e-12);

    // Edges within the resolution under a ten-thousandfold tolerance (0.1 mm) are tiny.
    for (const auto& [length, tiny] : {std::pair(0.00009, true), std::pair(0.00011, false)}) {
        SCOPED_TRACE(length);
        zrl::testing::PlateParams small;
        small.length = length;
        const QelBody sliver = ImportFixture(zrl::testing::FlatPlate(small));
        EXPECT_EQ(pass.IsTinyEdge(EdgeAt(sliver, {length / 2, 0.0, 0.0})), tiny);
        EXPECT_FALSE(pass.IsTinyEdge(EdgeAt(sliver, {0.0, small.width / 2, 0.0})));
    }
    EXPECT_NEAR(pass.GetThicknessGapRatio(0.0, 0.0015), 0.25, 1e-9);
}

// Every edge of the face is paired with the edge opposite it on the back face, in both records.
TEST_F(CNox_AnalyzeFrontBackTest, EdgesArePairedAcrossTheSheet) {
    struct Case {
        const char* name;
        std::function<FixtureSolid()> fixture;
        QelPosition front, back;
        std::size_t edges;
    };
    const Case cases[] = {
        {"flat plate", [] { return zrl::testing::FlatPlate(); }, {0.05, 0.025, 0.002}, {0.05, 0.025, 0.0}, 4},
        {"plate with holes: outline, two round holes, the cut-out",
         [] { return zrl::testing::PlateWithHoles(); },
         {0.01, 0.01, 0.002},
         {0.01, 0.01, 0.0},
         10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QelBody body = ImportFixture(c.fixture());
        const std::unique_ptr<Analysis> a = Analyze(body, c.front);
        const QelFace frontFace = FaceAt(body, c.front);
        const QelFace backFace = FaceAt(body, c.back);
        CNox_Loop* front = a->Record(frontFace);
        CNox_Loop* back = a->Record(backFace);
        ASSERT_TRUE(a->pass.FindBackSide(front));
        ASSERT_TRUE(a->pass.RelateBackSide(front));
        EXPECT_TRUE(front->IsSideB());
        EXPECT_TRUE(back->IsSideA());
        EXPECT_FALSE(front->HasOffsetFace());
        for (const auto& [record, face, other] :
             {std::tuple(front, frontFace, backFace), std::tuple(back, backFace, frontFace)}) {
            QelList<QelEdge> edges;
            ASSERT_TRUE(face.GetAllEdges(edges).Ok());
            ASSERT_EQ(edges.size(), c.edges);
            QelList<QelEdge> otherEdges;
            ASSERT_TRUE(other.GetAllEdges(otherEdges).Ok());
            for (const QelEdge& edge : edges) {
                QelList<QelEntity> across;
                ASSERT_TRUE(record->GetEntitiesOfEdge(edge, across));
                ASSERT_EQ(across.size(), 1u);
                EXPECT_NE(std::find(otherEdges.begin(), otherEdges.end(), QelEdge(across.front())), otherEdges.end());
                const QelReturn<QelPosition> mid = edge.GetMidPos();
                const QelReturn<QelPosition> acrossMid = QelEdge(across.front()).GetMidPos();
                ASSERT_TRUE(mid.Ok() && acrossMid.Ok());
                EXPECT_NEAR(mid.Value().distance(acrossMid.Value()), kThickness, 1e-9) << "straight across";
            }
        }
        EXPECT_EQ(a->BodiesInGroup(), 1u);
        ASSERT_TRUE(body.DeleteBody().Ok());
    }
}

// Loops of facing faces that cover each other, and edges that run along each other.
TEST_F(CNox_AnalyzeFrontBackTest, LoopsThatCoverEachOtherAndEdgesAlongEachOther) {
    const QelBody body = ImportFixture(zrl::testing::PlateWithHoles());
    const std::unique_ptr<Analysis> a = Analyze(body, {0.01, 0.01, 0.002});
    // The hole loop of a top or bottom face whose middle lies at x.
    const auto holeAt = [](const QelFace& face, double x) {
        QelList<QelLoop> loops;
        EXPECT_TRUE(face.GetAllInnerLoops(loops).Ok());
        for (const QelLoop& loop : loops) {
            QelBox box;
            if (loop.GetBox(box).Ok() && std::fabs(box.mid().x - x) < kOnFace) {
                return loop;
            }
        }
        ADD_FAILURE() << "no hole at " << x;
        return QelLoop();
    };
    const QelFace top = FaceAt(body, {0.01, 0.01, 0.002});
    // Copies of the plate moved along its length; holes at 0.02 (round), 0.05 (cut-out) and 0.08 (round).
    const auto bottomOfMoved = [&](double dx) {
        const QelBody moved = ImportFixture(zrl::testing::PlateWithHoles());
        EXPECT_TRUE(moved.Translate(QelVector(dx, 0.0, 0.0)).Ok());
        return FaceAt(moved, {0.01 + dx, 0.01, 0.0});
    };
    struct LoopCase {
        const char* name;
        double x;
        QelFace other;
        double otherX;
        int answer;
    };
    const LoopCase loops[] = {
        {"a round hole and the same hole across the sheet", 0.02, FaceAt(body, {0.01, 0.01, 0.0}), 0.02, 2},
        {"the cut-out and a round hole inside it", 0.05, bottomOfMoved(0.03), 0.05, 3},
        {"a round hole and a cut-out around it", 0.08, bottomOfMoved(0.03), 0.08, 3},
        {"two round holes apart", 0.02, bottomOfMoved(0.012), 0.032, 4},
    };
    for (const LoopCase& c : loops) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(a->pass.CompareLoops(holeAt(top, c.x), holeAt(c.other, c.otherX)), c.answer);
    }

    // The plate's top edge at y = 0 against the same edge of a copy moved along or across it.
    const QelEdge edge = EdgeAt(body, {0.05, 0.0, 0.002});
    struct Case {
        const char* name;
        QelVector move;
        bool along;
    };
    const Case cases[] = {
        {"the same line", {0.0, 0.0, 0.0}, true},
        {"moved along by less than t", {0.001, 0.0, 0.0}, true},
        {"moved along by more than t", {0.003, 0.0, 0.0}, false},
        {"moved across by 1 mm", {0.0, 0.001, 0.0}, false},
        {"moved across by the distance tolerance", {0.0, 0.9e-5, 0.0}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QelBody copy = ImportFixture(zrl::testing::PlateWithHoles());
        ASSERT_TRUE(copy.Translate(c.move).Ok());
        const QelEdge moved = EdgeAt(copy, QelPosition(0.05, 0.0, 0.002) + c.move);
        EXPECT_EQ(a->pass.IsEdgeAlongEdge(edge, moved), c.along);
        ASSERT_TRUE(copy.DeleteBody().Ok());
    }
}

// The partner of an edge across a strip of the back face: a plate's top edge at y = 0 and the edge at y = gap of a
// second plate lying on the first one's top face (their top faces in one plane).
TEST_F(CNox_AnalyzeFrontBackTest, PartnerEdgesAcrossAStripWithinTheLimits) {
    struct Case {
        const char* name;
        double length; // of the plates, along the edges
        double gap;
        double turn; // of the second plate about z, radians
        bool found;
    };
    const Case cases[] = {
        {"1.5t across", 0.1, 1.5 * kThickness, 0.0, true},
        {"2.5t across: beyond the edges' boxes grown by t", 0.1, 2.5 * kThickness, 0.0, false},
        {"1.25 lengths across a short edge", 0.002, 0.0025, 0.0, true},
        {"1.75 lengths across a short edge: beyond 1.5 lengths", 0.002, 0.0035, 0.0, false},
        {"1.5t across, the second plate turned: not parallel", 0.1, 1.5 * kThickness, 0.05, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        zrl::testing::PlateParams params;
        params.length = c.length;
        const QelBody plate = ImportFixture(zrl::testing::FlatPlate(params));
        const std::unique_ptr<Analysis> a = Analyze(plate, {c.length / 2, 0.025, 0.002});
        const QelBody strip = ImportFixture(zrl::testing::FlatPlate(params));
        ASSERT_TRUE(strip.Translate(QelVector(0.0, c.gap - params.width, 0.0)).Ok());
        if (c.turn != 0.0) {
            ASSERT_TRUE(strip.RotateBody(c.turn, QelPosition(c.length / 2, c.gap, 0.0), QelVector(0, 0, 1)).Ok());
        }
        const QelFace fa = FaceAt(plate, {c.length / 2, 0.025, 0.002});
        const QelEdge edge = EdgeAt(plate, {c.length / 2, 0.0, 0.002});
        const QelFace fb = FaceAt(strip, {c.length / 2, c.gap - 0.001, 0.002});
        const QelEdge partner = a->pass.FindPartnerEdge(fa, edge, fb);
        ASSERT_EQ(partner.IsValid(), c.found);
        if (c.found) {
            EXPECT_EQ(partner, EdgeAt(strip, {c.length / 2, c.gap, 0.002}));
        }
        ASSERT_TRUE(strip.DeleteBody().Ok());
        ASSERT_TRUE(plate.DeleteBody().Ok());
    }
}

// What the entries leave when faces are typed by hand, claimed by other passes or have no back side.
TEST_F(CNox_AnalyzeFrontBackTest, EntriesFollowHandTypedAndClaimedFaces) {
    const double c45 = 0.7071067811865476;
    const auto count = [](const Analysis& a, bool front) {
        return a.Count([front](const CNox_Loop& r) { return front ? r.IsSideB() : r.IsSideA(); });
    };
    {
        SCOPED_TRACE("caps typed by hand: a back and a front face the walk does not reach");
        const QelBody body = ImportFixture(zrl::testing::LBracket());
        const QelFace backCap = FaceAt(body, {0.02, 0.0, 0.001});
        const QelFace frontCap = FaceAt(body, {0.02, 0.04, 0.001});
        zsf_shape_type record;
        record.kind = 2;
        record.subKind = 1;
        nox::WriteShapeTypeAttribute(backCap, record);
        record.kind = 1;
        nox::WriteShapeTypeAttribute(frontCap, record);
        const std::unique_ptr<Analysis> a = Analyze(body, {0.02, 0.02, 0.0});
        EXPECT_TRUE(a->pass.AnalyzeFrontBack());
        EXPECT_TRUE(a->Record(backCap)->IsSideA());
        EXPECT_TRUE(a->Record(frontCap)->IsSideB());
        EXPECT_EQ(count(*a, true), 4);
        EXPECT_EQ(count(*a, false), 4);
    }
    {
        SCOPED_TRACE("a base face without a back side: the walk ends at once");
        const QelBody body = ImportFixture(zrl::testing::LBracket());
        const std::unique_ptr<Analysis> a = Analyze(body, {0.0, 0.02, 0.001});
        EXPECT_FALSE(a->pass.AnalyzeFrontBack());
        EXPECT_EQ(count(*a, true), 1);
        EXPECT_EQ(count(*a, false), 0);
        EXPECT_EQ(a->BodiesInGroup(), 1u);
    }
    {
        SCOPED_TRACE("a front face claimed by the forming pass, the side faces by the thickness pass");
        const QelBody body = ImportFixture(zrl::testing::LBracket());
        const std::unique_ptr<Analysis> a = Analyze(body, {0.02, 0.02, 0.0});
        ASSERT_TRUE(a->pass.AnalyzeFrontBack());
        a->Record(FaceAt(body, {0.05, 0.02, 0.015}))->SetMark();
        std::vector<CNox_Loop*> records;
        ASSERT_TRUE(a->body.GetEntityRecords(records));
        for (CNox_Loop* record : records) {
            if (record->IsUnanalyzed()) {
                record->SetThicknessMark();
            }
        }
        std::vector<CNox_Loop*> paired;
        EXPECT_TRUE(a->pass.AnalyzeAddFrontBack(paired));
        EXPECT_TRUE(paired.empty());
        ASSERT_TRUE(a->pass.CreateFrontBackEntity());
        CNox_SheetMetalEntity* front = nullptr;
        ASSERT_TRUE(a->body.FindEntityByKind(0, front));
        std::size_t faces = 0;
        for (const CNox_Shell* shell : front->GetShells()) {
            std::vector<CNox_Loop*> loops;
            shell->GetLoops(loops);
            faces += loops.size();
        }
        EXPECT_EQ(faces, 2u);
    }
    {
        SCOPED_TRACE("sharp L: the flange beyond the outer cylinder is paired by the second entry");
        const QelBody body = ImportFixture(zrl::testing::SharpL());
        const std::unique_ptr<Analysis> a = Analyze(body, {0.02, 0.02, 0.0});
        ASSERT_TRUE(a->pass.AnalyzeFrontBack());
        const QelFace cylinder = FaceAt(body, {0.048 + 0.002 * c45, 0.02, 0.002 - 0.002 * c45});
        QelEntity back;
        ASSERT_TRUE(a->Record(cylinder)->GetEntity(back));
        EXPECT_EQ(back.GetEntityType(), qel::kEntityEdge);
        EXPECT_EQ(count(*a, true), 2);
        std::vector<CNox_Loop*> paired;
        EXPECT_TRUE(a->pass.AnalyzeAddFrontBack(paired));
        ASSERT_EQ(paired.size(), 1u);
        EXPECT_EQ(paired.front(), a->Record(FaceAt(body, {0.05, 0.02, 0.015})));
        EXPECT_EQ(count(*a, true), 3);
        EXPECT_EQ(count(*a, false), 2);
        std::vector<CNox_Bending*> bends;
        ASSERT_TRUE(a->body.GetBendings(bends));
        ASSERT_EQ(bends.size(), 1u);
        EXPECT_EQ(bends.front()->GetSideEntity(1), cylinder);
        EXPECT_EQ(bends.front()->GetSideEntity(2), back) << "the sharp edge";
    }
    {
        SCOPED_TRACE("sharp L from the inner side: the outer cylinder between two back faces");
        const QelBody body = ImportFixture(zrl::testing::SharpL());
        const std::unique_ptr<Analysis> a = Analyze(body, {0.02, 0.02, 0.002});
        const QelFace cylinder = FaceAt(body, {0.048 + 0.002 * c45, 0.02, 0.002 - 0.002 * c45});
        // The back faces as a hand-typed walk leaves them: paired with the legs, the cylinder untouched.
        for (const QelPosition& at : {QelPosition(0.02, 0.02, 0.0), QelPosition(0.05, 0.02, 0.015)}) {
            CNox_Loop* outer = a->Record(FaceAt(body, at));
            ASSERT_TRUE(a->pass.FindBackSide(outer));
            outer->DeleteOffsetFace();
            outer->SetSideMarkA();
        }
        a->pass.AnalyzeRemainingBendFaces({a->Record(cylinder)});
        EXPECT_TRUE(a->Record(cylinder)->IsSideA());
        std::vector<CNox_Bending*> bends;
        ASSERT_TRUE(a->body.GetBendings(bends));
        ASSERT_EQ(bends.size(), 1u);
        EXPECT_EQ(bends.front()->GetSideEntity(1).GetEntityType(), qel::kEntityEdge) << "the sharp edge";
        EXPECT_EQ(bends.front()->GetSideEntity(2), cylinder);
    }
}

// Forming faces next to the sheet: related across the edge only to a face with the same record, and no bend.
TEST_F(CNox_AnalyzeFrontBackTest, FormingFacesAreRelatedOnlyToTheirLikes) {
    const double c45 = 0.7071067811865476;
    struct Case {
        const char* name;
        std::int32_t backGroup;
        const char* backName;
        bool related;
    };
    const Case cases[] = {
        {"the same record", 7, "PRESS", true},
        {"another group", 8, "PRESS", false},
        {"another name", 7, "PRESS2", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QelBody body = ImportFixture(zrl::testing::LBracket());
        const std::unique_ptr<Analysis> a = Analyze(body, {0.02, 0.02, 0.0});
        CNox_Loop* front = a->Record(FaceAt(body, {0.02, 0.02, 0.0}));
        CNox_Loop* back = a->Record(FaceAt(body, {0.02, 0.02, 0.002}));
        ASSERT_TRUE(a->pass.FindBackSide(front));
        ASSERT_TRUE(a->pass.RelateBackSide(front));
        const QelEdge edge = EdgeAt(body, {0.046, 0.02, 0.0});
        QelList<QelEntity> across;
        ASSERT_TRUE(front->GetEntitiesOfEdge(edge, across));
        ASSERT_EQ(across.size(), 1u);
        const QelEdge backEdge(across.front());

        const QelFace outerBend = FaceAt(body, {0.046 + 0.004 * c45, 0.02, 0.004 - 0.004 * c45});
        const QelFace innerBend = FaceAt(body, {0.046 + 0.002 * c45, 0.02, 0.004 - 0.002 * c45});
        zsf_shape_type record;
        record.kind = 4;
        record.subKind = 2;
        record.group = 7;
        record.seqnum = 1;
        std::snprintf(record.name, sizeof record.name, "%s", "PRESS");
        nox::WriteShapeTypeAttribute(outerBend, record);
        record.group = c.backGroup;
        std::snprintf(record.name, sizeof record.name, "%s", c.backName);
        nox::WriteShapeTypeAttribute(innerBend, record);

        bool flag = true;
        EXPECT_EQ(a->pass.RelateNeighboursAcrossEdge(front, edge, back, backEdge, &flag), c.related);
        EXPECT_FALSE(flag);
        QelEntity outerBack;
        EXPECT_EQ(a->Record(outerBend)->GetEntity(outerBack), c.related);
        if (c.related) {
            EXPECT_EQ(outerBack, innerBend);
            QelList<QelEntity> mapped;
            ASSERT_TRUE(a->Record(outerBend)->GetEntitiesOfEdge(edge, mapped));
            EXPECT_EQ(mapped.front(), backEdge);
        }
        EXPECT_EQ(a->body.GetBendingCount(), 0u);
        ASSERT_TRUE(body.DeleteBody().Ok());
    }
}

} // namespace
