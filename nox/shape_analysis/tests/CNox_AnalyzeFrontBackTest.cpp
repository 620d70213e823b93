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

#include <functional>
#include <memory>
#include <string>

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
        int front, back, bends, contacts; // contacts: of every bend record
        bool step;                        // also read back from STEP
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
        {"u-channel", [] { return zrl::testing::UChannel(); }, {0.025, 0.02, 0.0}, 5, 5, 2, 2, true},
        {"box with flanges", [] { return zrl::testing::BoxWithFlanges(); }, {0.05, 0.04, 0.0}, 9, 9, 4, 2, true},
        {"plate with holes", [] { return zrl::testing::PlateWithHoles(); }, {0.01, 0.01, 0.002}, 1, 1, 0, 0, true},
        {"sharp l", [] { return zrl::testing::SharpL(); }, {0.02, 0.02, 0.0}, 3, 2, 1, 2, true},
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
            EXPECT_EQ(a->body.GetBendingCount(), static_cast<std::size_t>(c.bends));
            std::vector<CNox_Bending*> bends;
            (void)a->body.GetBendings(bends);
            for (const CNox_Bending* bend : bends) {
                EXPECT_EQ(bend->GetContactCount(), c.contacts);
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

} // namespace
