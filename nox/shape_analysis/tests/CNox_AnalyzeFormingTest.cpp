// The forming pass over real plates: the analysis kinds of faces and their reassignment stamp, the curved-face
// marking, the absorption of enclosed thickness faces, the automatic-recognition record, the wall and footprint
// tests, and the steps that make formings of typed faces, report a failed grouping and pick the formings the
// interference check looks at.
#include "nox/shape_analysis/passes/CNox_AnalyzeForming.h"

#include "nox/shape_analysis/entities/CNox_FormingEntity.h"
#include "nox/shape_analysis/entities/CNox_Shell.h"
#include "nox/shape_analysis/passes/CNox_AnalyzeBaseBody.h"
#include "nox/shape_analysis/passes/CNox_AnalyzeThickness.h"
#include "nox/shape_analysis/passes/CNox_ShapeProbe.h"
#include "nox/shape_analysis/routines/ZjxAutoFormingRecord.h"
#include "nox/shape_analysis/run/CNoxAnalyzeShapeModel.h"
#include "nox/shape_analysis/run/CNox_BaseBody.h"
#include "nox/shape_analysis/tests/AnalysisTestSupport.h"
#include "testing/AnalysisFixtures.h"

#include <gtest/gtest.h>

#include <cstring>
#include <numbers>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

using qel::testing::ImportFixture;

constexpr double kClose = 1e-9;

class CNox_AnalyzeFormingTest : public nox::testing::AnalysisTest {
protected:
    // The analysed body of a part with its base face, the driver and base analyser over it, and a forming pass of
    // the given type over that analyser.
    template <class Pass = CNox_AnalyzeForming> struct Analysis {
        Analysis(const QelModel& model, const QelFace& baseFace) : shapeModel(model) {
            shapeModel.SetBaseFace(baseFace, u"SPCC1.0");
            ready = body.Initialize(true, true);
        }
        CNoxAnalyzeShapeModel shapeModel;
        CNox_BaseBody body{&shapeModel};
        CNox_ShapeProbe probe{&body};
        CNox_AnalyzeBaseBody owner{&probe};
        Pass pass{&owner};
        bool ready = false;

        CNox_Loop* Record(const QelFace& face) const { return body.FindEntityRecord(face); }
    };

    static std::int32_t StoredKind(const QelEntity& face) {
        std::int32_t value = -100;
        EXPECT_TRUE(face.GetAttribute(nox::kAttrFormAnalysisType, sizeof value, &value).Ok());
        return value;
    }

    static zsf_shape_type Record(std::int32_t type, std::int32_t detect, std::int32_t group) {
        zsf_shape_type record;
        record.kind = type;
        record.subKind = detect;
        record.group = group;
        record.seqnum = 1;
        return record;
    }

    static QelFace FirstFace(const QelBody& body, bool (QelFace::*test)() const) {
        for (const QelFace& face : Faces(body)) {
            if ((face.*test)()) {
                return face;
            }
        }
        ADD_FAILURE() << "no such face";
        return QelFace();
    }
};

TEST_F(CNox_AnalyzeFormingTest, KindsAreStoredWithTheirOwnValuesAndReadBack) {
    struct Case {
        std::int32_t kind, stored, readBack;
    };
    const Case cases[] = {
        {0, 8, 0}, {1, 1, 1}, {2, 2, 2}, {3, 3, 3}, {4, 4, 4},  {5, 5, 5},
        {6, 6, 6}, {7, 0, 7}, {8, 7, 8}, {9, 8, 0}, {-1, 8, 0},
    };
    const QelBody plate = ImportFixture(zrl::testing::FlatPlate());
    Analysis<> analysis(CurrentModel(), FaceFacing(plate, QelVector(0, 0, 1)));
    ASSERT_TRUE(analysis.ready);
    const QelFace side = FaceFacing(plate, QelVector(1, 0, 0));
    EXPECT_EQ(analysis.pass.GetFormAnalysisKind(side), 0) << "no attribute";
    EXPECT_FALSE(analysis.pass.HasFormAnalysisType(side));
    for (const Case& c : cases) {
        SCOPED_TRACE("kind " + std::to_string(c.kind));
        EXPECT_TRUE(analysis.pass.SetFormAnalysisKind(side, c.kind));
        EXPECT_TRUE(analysis.pass.HasFormAnalysisType(side));
        EXPECT_EQ(StoredKind(side), c.stored);
        EXPECT_EQ(analysis.pass.GetFormAnalysisKind(side), c.readBack);
    }
    // Stored values written by others: anything outside 0 to 7 reads as no kind.
    for (const std::int32_t stored : {8, 9, -3, 1000}) {
        SCOPED_TRACE("stored " + std::to_string(stored));
        ASSERT_TRUE(side.SetAttribute(nox::kAttrFormAnalysisType, sizeof stored, &stored).Ok());
        EXPECT_EQ(analysis.pass.GetFormAnalysisKind(side), 0);
    }
}

TEST_F(CNox_AnalyzeFormingTest, AFaceHandedToAnotherFormingGetsAFreshReassignmentNumber) {
    struct Case {
        std::int32_t from; // -1: no attribute
        std::int32_t to;
        bool stamped;
    };
    const Case cases[] = {
        {5, 3, true},  {4, 3, true},   {6, 3, true},   {1, 4, true},  {3, 5, true},  {1, 5, true},
        {2, 3, false}, {-1, 3, false}, {-1, 4, false}, {2, 4, false}, {3, 3, false}, {5, 4, false},
    };
    const QelBody plate = ImportFixture(zrl::testing::FlatPlate());
    Analysis<> analysis(CurrentModel(), FaceFacing(plate, QelVector(0, 0, 1)));
    ASSERT_TRUE(analysis.ready);
    std::set<std::int32_t> numbers;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " -> " + std::to_string(c.to));
        const QelBody part = ImportFixture(zrl::testing::FlatPlate()); // a fresh face without a stamp
        const QelFace face = FaceFacing(part, QelVector(1, 0, 0));
        if (c.from >= 0) {
            ASSERT_TRUE(analysis.pass.SetFormAnalysisKind(face, c.from));
        }
        ASSERT_FALSE(analysis.body.HasEntityAttribute(face));
        EXPECT_TRUE(analysis.pass.SetFormAnalysisKind(face, c.to));
        EXPECT_EQ(analysis.pass.GetFormAnalysisKind(face), c.to);
        ASSERT_EQ(analysis.body.HasEntityAttribute(face), c.stamped);
        if (c.stamped) {
            std::int32_t number = -1;
            ASSERT_TRUE(analysis.body.GetEntityAttribute(face, sizeof number, &number));
            EXPECT_TRUE(numbers.insert(number).second) << "each stamp is a new number";
        }
    }
}

TEST_F(CNox_AnalyzeFormingTest, AShellsKindGoesOnEachOfItsFacesAndAnyOfThemMakesItsKind) {
    const QelBody plate = ImportFixture(zrl::testing::FlatPlate());
    Analysis<> analysis(CurrentModel(), FaceFacing(plate, QelVector(0, 0, 1)));
    ASSERT_TRUE(analysis.ready);
    const QelFace sides[] = {FaceFacing(plate, QelVector(1, 0, 0)), FaceFacing(plate, QelVector(0, 1, 0))};
    CNox_Shell shell({analysis.Record(sides[0]), analysis.Record(sides[1])});
    std::int32_t count = -1;
    EXPECT_TRUE(analysis.pass.SetShellFormAnalysisKind(shell, 7, count));
    EXPECT_EQ(count, 2);
    for (const QelFace& side : sides) {
        EXPECT_EQ(analysis.pass.GetFormAnalysisKind(side), 7);
        EXPECT_EQ(StoredKind(side), 0);
    }
    EXPECT_FALSE(analysis.pass.ShellHasKind6(&shell));
    ASSERT_TRUE(analysis.pass.SetFormAnalysisKind(sides[1], 6));
    EXPECT_TRUE(analysis.pass.ShellHasKind6(&shell)) << "one face of kind 6 is enough";
}

TEST_F(CNox_AnalyzeFormingTest, CurvedFacesOutsideTheThicknessFacesBecomeCurvedForms) {
    const QelBody plate = ImportFixture(zrl::testing::CountersinkPlate(0.002));
    Analysis<> analysis(CurrentModel(), FaceFacing(plate, QelVector(0, 0, 1)));
    ASSERT_TRUE(analysis.ready);
    ASSERT_TRUE(analysis.pass.MarkInnerLoopPressFaces());
    EXPECT_NE(analysis.pass.GetPressMarkId(), 0) << "the press-region step draws the mark id";
    EXPECT_TRUE(analysis.pass.GetClassifiedEntities().empty());

    ASSERT_TRUE(analysis.pass.MarkCurvedFormFaces());

    const QelFace cone = FirstFace(plate, &QelFace::IsCone);
    for (const QelFace& face : Faces(plate)) {
        const bool isCone = face == cone;
        SCOPED_TRACE(isCone ? "cone" : (face.IsCylinder() ? "hole wall" : "plane"));
        EXPECT_EQ(analysis.Record(face)->IsMarked(), isCone);
        EXPECT_EQ(analysis.pass.GetFormAnalysisKind(face), isCone ? 2 : 0);
        EXPECT_EQ(face.IsTempAttributeExist(analysis.pass.GetPressMarkId()), isCone);
    }
}

TEST_F(CNox_AnalyzeFormingTest, EnclosedThicknessFacesJoinTheForming) {
    struct Case {
        std::string name;
        bool withB;           // the bottom face is given as b
        bool bottomMarked;    // the bottom face carries the forming mark
        bool oneSideTyped;    // the +X side is typed thickness by the user
        bool oneSideUnmarked; // the +Y side has no thickness mark
        int absorbed;         // of the four sides
    };
    const Case cases[] = {
        {"between the top and the bottom", true, false, false, false, 4},
        {"the bottom neither given nor marked", false, false, false, false, 0},
        {"the bottom a forming face", false, true, false, false, 4},
        {"a side the user typed stays", true, false, true, false, 3},
        {"a side without the thickness mark keeps out itself and its neighbours", true, false, false, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QelBody plate = ImportFixture(zrl::testing::FlatPlate());
        const QelFace top = FaceFacing(plate, QelVector(0, 0, 1));
        const QelFace bottom = FaceFacing(plate, QelVector(0, 0, -1));
        const QelFace typed = FaceFacing(plate, QelVector(1, 0, 0));
        const QelFace unmarked = FaceFacing(plate, QelVector(0, 1, 0));
        if (c.oneSideTyped) {
            nox::WriteShapeTypeAttribute(typed, Record(3, 1, 0));
        }
        Analysis<> analysis(CurrentModel(), top);
        ASSERT_TRUE(analysis.ready);
        std::vector<QelFace> sides;
        for (const QelFace& face : Faces(plate)) {
            if (face != top && face != bottom) {
                sides.push_back(face);
                if (!(c.oneSideUnmarked && face == unmarked)) {
                    analysis.Record(face)->SetThicknessMark();
                }
            }
        }
        ASSERT_EQ(sides.size(), 4u);
        if (c.bottomMarked) {
            analysis.Record(bottom)->SetMark();
        }

        analysis.pass.AbsorbEnclosedThicknessFaces(analysis.Record(top), c.withB ? analysis.Record(bottom) : nullptr);

        int absorbed = 0;
        for (const QelFace& side : sides) {
            const bool taken = analysis.Record(side)->IsMarked();
            absorbed += taken ? 1 : 0;
            EXPECT_EQ(analysis.pass.GetFormAnalysisKind(side), taken ? 5 : 0);
        }
        EXPECT_EQ(absorbed, c.absorbed);
        EXPECT_FALSE(analysis.Record(top)->IsMarked());
        if (c.oneSideTyped) {
            EXPECT_FALSE(analysis.Record(typed)->IsMarked());
        }
        ASSERT_TRUE(plate.DeleteBody().Ok());
    }
}

TEST_F(CNox_AnalyzeFormingTest, TheGroupsRecognitionTypeBecomesTheFormingsRecord) {
    struct Case {
        std::string name;
        int bytes; // of the "rcatfm" written; 0: none
        std::int32_t value;
        std::int32_t record; // the forming's afterwards (it starts at 0)
    };
    const Case cases[] = {{"countersink", 4, 7, 7}, {"zero", 4, 0, 0}, {"absent", 0, 7, 0}, {"short block", 2, 7, 0}};
    const QelBody plate = ImportFixture(zrl::testing::FlatPlate());
    Analysis<> analysis(CurrentModel(), FaceFacing(plate, QelVector(0, 0, 1)));
    ASSERT_TRUE(analysis.ready);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QelBodyGroup group = CurrentModel().CreateBodyGroup().Value();
        if (c.bytes > 0) {
            ASSERT_TRUE(group.SetAttribute(nox::kAttrAutoFormingRecord, c.bytes, &c.value).Ok());
        }
        bool present = false;
        std::int32_t read = -1;
        EXPECT_EQ(zjx_atget_rcatfm(group, present, read), c.bytes == 2 ? -1 : 0);
        EXPECT_EQ(present, c.bytes == 4);
        EXPECT_EQ(zjx_atchk_rcatfm(group), c.bytes > 0);
        CNox_FormingEntity* forming = analysis.body.CreateFormingEntity(1, {});
        ASSERT_NE(forming, nullptr);
        analysis.pass.ApplyAutoFormingRecord(group, forming);
        EXPECT_EQ(forming->GetAutoRecordNumber(), c.record);
        ASSERT_TRUE(CurrentModel().DeleteBodyGroup(group).Ok());
    }
}

TEST_F(CNox_AnalyzeFormingTest, WallsAndNormalAngles) {
    const QelBody plate = ImportFixture(zrl::testing::PlateWithHoles());
    Analysis<> analysis(CurrentModel(), FaceFacing(plate, QelVector(0, 0, 1)));
    ASSERT_TRUE(analysis.ready);
    const QelFace top = FaceFacing(plate, QelVector(0, 0, 1));
    const QelFace bottom = FaceFacing(plate, QelVector(0, 0, -1));
    const QelFace side = FaceFacing(plate, QelVector(1, 0, 0));
    const QelFace hole = FirstFace(plate, &QelFace::IsCylinder);
    QelEdge upper;
    QelEdge lower;
    QelEdge rim;
    ASSERT_TRUE(analysis.Record(top)->FindCommonEdge(analysis.Record(side), upper));
    ASSERT_TRUE(analysis.Record(side)->FindCommonEdge(analysis.Record(bottom), lower));
    ASSERT_TRUE(analysis.Record(top)->FindCommonEdge(analysis.Record(hole), rim));

    EXPECT_NEAR(CNox_AnalyzeForming::GetNormalAngle(top, side), std::numbers::pi / 2, kClose);
    EXPECT_NEAR(CNox_AnalyzeForming::GetNormalAngle(top, bottom), std::numbers::pi, kClose);
    EXPECT_EQ(CNox_AnalyzeForming::GetNormalAngle(top, hole), 0.0) << "a cylinder has no planar normal";

    struct Case {
        std::string name;
        QelFace base, wall, far;
        QelEdge e, d;
        bool step;
    };
    const Case cases[] = {
        {"base and far face look the same way", top, side, top, upper, lower, true},
        {"the sheet turns back", top, side, bottom, upper, lower, false},
        {"a curved wall", top, hole, bottom, rim, rim, false},
        {"a closed edge", top, side, top, rim, lower, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CNox_AnalyzeForming::IsStepWall(c.base, c.e, c.wall, c.far, c.d), c.step);
    }

    // A joggle: flange A's top, the step's wall and flange B's top form a step; with flange B's bottom they do not.
    const QelBody joggle = ImportFixture(zrl::testing::ZJoggle());
    QelFace lowTop, highTop, highBottom, wall;
    for (const QelFace& face : Faces(joggle)) {
        const QelReturn<QelUnitVector> normal = face.GetPlanarNormal();
        if (!normal.Ok()) {
            continue;
        }
        const QelPosition centre = face.GetCenter().Value();
        if (normal.Value().IsParallel(QelVector(0, 0, 1)) == 1) {
            (centre.z < 0.005 ? lowTop : highTop) = face;
        } else if (normal.Value().IsParallel(QelVector(0, 0, -1)) == 1 && centre.z > 0.005) {
            highBottom = face;
        } else if (normal.Value().IsParallel(QelVector(1, 0, 0)) != 0 && centre.z > 0.005 && centre.z < 0.01) {
            wall = face;
        }
    }
    ASSERT_TRUE(lowTop.IsValid() && highTop.IsValid() && highBottom.IsValid() && wall.IsValid());
    const auto alongY = [](const QelFace& face) {
        QelList<QelEdge> edges;
        EXPECT_TRUE(face.GetAllEdges(edges).Ok());
        for (const QelEdge& edge : edges) {
            double s0 = 0.0;
            double s1 = 0.0;
            QelPosition start;
            QelPosition end;
            if (edge.GetStartEndParamsPos(s0, s1, start, end).Ok() &&
                (end - start).IsParallel(QelVector(0, 1, 0)) != 0) {
                return edge;
            }
        }
        ADD_FAILURE() << "no edge along the width";
        return QelEdge();
    };
    EXPECT_TRUE(CNox_AnalyzeForming::IsStepWall(lowTop, alongY(lowTop), wall, highTop, alongY(wall)));
    EXPECT_FALSE(CNox_AnalyzeForming::IsStepWall(lowTop, alongY(lowTop), wall, highBottom, alongY(wall)));
}

TEST_F(CNox_AnalyzeFormingTest, PointsWithinTheFootprintOfTheirFarthestPair) {
    struct Case {
        std::string name;
        QelList<QelPosition> points;
        double r;
        bool inside;
    };
    const Case cases[] = {
        {"no point", {}, 0.0, true},
        {"both ends on the circle", {QelPosition(0, 0, 0), QelPosition(2, 0, 0)}, 1.0, true},
        {"the ends outside", {QelPosition(0, 0, 0), QelPosition(2, 0, 0)}, 0.9, false},
        {"a third point inside", {QelPosition(0, 0, 0), QelPosition(2, 0, 0), QelPosition(1, 0.5, 0)}, 1.0, true},
        {"a third point outside", {QelPosition(0, 0, 0), QelPosition(2, 0, 0), QelPosition(1, 1.5, 0)}, 1.0, false},
        {"one point measured from the origin", {QelPosition(0.5, 0, 0)}, 1.0, true},
        {"one point far from the origin", {QelPosition(3, 0, 0)}, 1.0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bool inside = !c.inside;
        EXPECT_TRUE(CNox_AnalyzeForming::IsWithinFootprint(c.points, c.r, inside));
        EXPECT_EQ(inside, c.inside);
    }
}

TEST_F(CNox_AnalyzeFormingTest, WallRecordsAreValues) {
    const QelBody plate = ImportFixture(zrl::testing::FlatPlate());
    const QelFace top = FaceFacing(plate, QelVector(0, 0, 1));
    const QelFace side = FaceFacing(plate, QelVector(1, 0, 0));
    FormWallPair empty;
    EXPECT_FALSE(empty.front.baseFace.IsValid());
    EXPECT_FALSE(empty.back.farJoin.IsValid());
    FormWallPair pair;
    pair.front = {top, side, top, QelEntity(), QelEntity(), 1.5, 0.002};
    FormWallPair copy = pair;
    std::swap(copy, empty);
    EXPECT_EQ(empty.front.wallFace, side);
    EXPECT_EQ(empty.front.angle, 1.5);
    EXPECT_FALSE(copy.front.baseFace.IsValid());
    EXPECT_EQ(pair.front.height, 0.002) << "the source of the copy is untouched";
}

// A forming pass whose grouping fails and that counts the same-surface runs.
class FailingGroupingPass : public CNox_AnalyzeForming {
public:
    using CNox_AnalyzeForming::CNox_AnalyzeForming;
    bool GroupingForm(std::vector<CNox_Loop*>& candidates) override {
        groupedCandidates += candidates.size();
        return false;
    }
    bool AnalyzeSameSurfaceForm() override {
        ++sameSurfaceRuns;
        return true;
    }
    std::size_t groupedCandidates = 0;
    int sameSurfaceRuns = 0;
};

TEST_F(CNox_AnalyzeFormingTest, TheFormingStepMakesFormingsOfTypedFacesAndReportsAFailedGrouping) {
    const QelBody plate = ImportFixture(zrl::testing::FlatPlate());
    const QelFace typedFace = FaceFacing(plate, QelVector(1, 0, 0));
    const QelFace markedFace = FaceFacing(plate, QelVector(0, 1, 0));
    Analysis<FailingGroupingPass> analysis(CurrentModel(), FaceFacing(plate, QelVector(0, 0, 1)));
    ASSERT_TRUE(analysis.ready);
    // Typed as a finished forming pass leaves a forming, and as a thickness face (category 0).
    nox::WriteShapeTypeAttribute(typedFace, Record(4, 0, 7));
    nox::WriteShapeTypeAttribute(FaceFacing(plate, QelVector(-1, 0, 0)), Record(3, 0, 0));
    // Hand-typed formings (category 2); one of them a tapping face, which loses its record to the grouping.
    const QelFace handTyped = FaceFacing(plate, QelVector(0, -1, 0));
    const QelFace tapping = FaceFacing(plate, QelVector(0, 0, -1));
    nox::WriteShapeTypeAttribute(handTyped, Record(4, 1, 0));
    nox::WriteShapeTypeAttribute(tapping, Record(4, 1, 0));
    ASSERT_TRUE(analysis.pass.SetFormAnalysisKind(tapping, 3));
    analysis.Record(markedFace)->SetMark();
    boxes_.Expect({u"could not be grouped", std::nullopt, std::nullopt, 0});

    EXPECT_TRUE(analysis.pass.CreateFormingEntities());

    EXPECT_EQ(analysis.pass.groupedCandidates, 3u) << "the marked face and the two hand-typed ones";
    EXPECT_FALSE(tapping.IsAttributeExist(nox::kAttrShapeType));
    EXPECT_EQ(ShapeTypeOn(handTyped).subKind, 1);
    EXPECT_TRUE(analysis.Record(handTyped)->IsMarked() && analysis.Record(tapping)->IsMarked());
    EXPECT_EQ(Logged(), std::vector<std::string>{"The formings of the part could not be grouped."});
    EXPECT_EQ(boxes_.Shown().size(), 1u) << "shown to the user";
    std::vector<CNox_FormingEntity*> formings;
    ASSERT_TRUE(analysis.body.GetFormingEntities(formings));
    ASSERT_EQ(formings.size(), 1u) << "the typed face's forming stays";
    EXPECT_EQ(formings[0]->GetNumber(), 7);
    EXPECT_NE(formings[0]->FindLoop(typedFace), nullptr);
    EXPECT_TRUE(analysis.Record(typedFace)->IsMarked());
    EXPECT_FALSE(analysis.Record(FaceFacing(plate, QelVector(-1, 0, 0)))->IsMarked());

    // Step 2 without face pairs still looks for same-surface forms.
    std::vector<CNox_Loop*> none;
    EXPECT_TRUE(analysis.pass.AnalyzeFormOnFacePairs(none));
    EXPECT_EQ(analysis.pass.sameSurfaceRuns, 1);
}

TEST_F(CNox_AnalyzeFormingTest, ABodyWithoutFormingFacesGetsNoForming) {
    const QelBody plate = ImportFixture(zrl::testing::PlateWithHoles());
    Analysis<> analysis(CurrentModel(), FaceFacing(plate, QelVector(0, 0, 1)));
    ASSERT_TRUE(analysis.ready);
    EXPECT_TRUE(analysis.pass.AnalyzeFormFaces());
    EXPECT_TRUE(analysis.pass.CreateFormingEntities());
    std::vector<CNox_FormingEntity*> formings;
    ASSERT_TRUE(analysis.body.GetFormingEntities(formings));
    EXPECT_TRUE(formings.empty());
    EXPECT_TRUE(Logged().empty());
    EXPECT_TRUE(boxes_.Shown().empty());
}

TEST_F(CNox_AnalyzeFormingTest, TheInterferenceCheckTakesOnlyGroupedPlainFormingsNotAutomaticallyRecorded) {
    struct Case {
        std::string name;
        std::int32_t kind;
        bool grouped;
        std::int32_t autoRecord;
        bool candidate;
    };
    const Case cases[] = {
        {"grouped plain forming", 1, true, 0, true},
        {"recorded as a countersink", 1, true, 7, false},
        {"not made by the grouping", 1, false, 0, false},
        {"designated for learning", 4, true, 0, false},
    };
    const QelBody plate = ImportFixture(zrl::testing::FlatPlate());
    Analysis<> analysis(CurrentModel(), FaceFacing(plate, QelVector(0, 0, 1)));
    ASSERT_TRUE(analysis.ready);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CNox_FormingEntity* forming = analysis.body.CreateFormingEntity(c.kind, {});
        ASSERT_NE(forming, nullptr);
        forming->SetGrouped(c.grouped);
        forming->SetAutoFormingRecord(c.autoRecord);
        EXPECT_EQ(forming->GetKind(), 0) << "the entity kind of every forming";
        EXPECT_EQ(CNox_AnalyzeForming::IsInterferenceCandidate(*forming), c.candidate);
    }
    EXPECT_TRUE(analysis.pass.CheckFormingInterference());
    EXPECT_TRUE(Logged().empty());
}

// A grouped forming of three separate bosses is copied and its bodies compared pair by pair where their grown
// boxes meet; the comparison calls none of them the same shape facing the other way yet, and the copy leaves the
// model.
TEST_F(CNox_AnalyzeFormingTest, TheInterferenceCheckLeavesNoCopyBehind) {
    const double t = 0.002;
    const QelBody plate = ImportFixture(zrl::testing::ThreeBossPlate(t));
    QelFace top;
    std::vector<QelFace> bosses;
    for (const QelFace& face : Faces(plate)) {
        const double z = face.GetCenter().Value().z;
        if (!face.IsPlanar() || z > 1.5 * t) {
            bosses.push_back(face);
        } else if (face.GetPlanarNormal().Value().IsParallel(QelVector(0, 0, 1)) == 1) {
            top = face;
        }
    }
    ASSERT_EQ(bosses.size(), 12u);
    Analysis<> analysis(CurrentModel(), top);
    ASSERT_TRUE(analysis.ready);
    std::vector<CNox_Loop*> records;
    for (const QelFace& face : bosses) {
        records.push_back(analysis.Record(face));
    }
    std::vector<CNox_FormingEntity*> made;
    ASSERT_TRUE(analysis.body.CreateFormingEntities(1, records, false, made));
    ASSERT_EQ(made.size(), 1u);
    ASSERT_EQ(made[0]->GetShells().size(), 6u) << "the outside and the inside of each boss";
    made[0]->SetGrouped(true);
    const std::size_t before = CountBodiesAndGroups();

    EXPECT_TRUE(analysis.pass.CheckFormingInterference());

    EXPECT_TRUE(Logged().empty());
    EXPECT_EQ(CountBodiesAndGroups(), before);
}

} // namespace
