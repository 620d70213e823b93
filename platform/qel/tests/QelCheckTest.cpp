// The body check: sound fixtures pass, bodies broken through the kernel door are reported with findings that
// name the fault, and the stage switch turns findings into failures only when it is on.
#include "platform/qel/QelCheck.h"

#include "platform/qel/QelLoop.h"
#include "platform/qel/internal/QelFaultHook.h"
#include "platform/qel/tests/QelTestSupport.h"

#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRep_Builder.hxx>
#include <Geom2d_Curve.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_Solid.hxx>
#include <TopoDS_Wire.hxx>

#include <algorithm>
#include <functional>
#include <string>

namespace {

using namespace qel::testing;

class BodyCheckTest : public ModellerTest {
protected:
    void SetUp() override {
        ModellerTest::SetUp();
        stageChecksWere_ = qel::StageBodyChecksOn();
    }
    void TearDown() override {
        qel::SetStageBodyChecks(stageChecksWere_);
        ModellerTest::TearDown();
    }

    static bool Mentions(const QelList<std::string>& findings, const std::string& text) {
        return std::any_of(findings.begin(), findings.end(),
                           [&](const std::string& f) { return f.find(text) != std::string::npos; });
    }

    static std::string Joined(const QelList<std::string>& findings) {
        std::string all;
        for (const std::string& f : findings) {
            all += f + "\n";
        }
        return all;
    }

private:
    bool stageChecksWere_ = false;
};

TEST_F(BodyCheckTest, SoundBodiesPass) {
    for (const zrl::testing::FixtureSolid& fixture : zrl::testing::AllFixtures()) {
        SCOPED_TRACE(fixture.name());
        EXPECT_BODY_VALID(ImportFixture(fixture));
    }
    // A sheet with a hole, and a sheet whose edges run both ways round a cylinder (seams on both faces).
    const QelList<QelList<QelCurve>> hole = {PolygonCurves({{1, 1, 0}, {1, 2, 0}, {2, 2, 0}, {2, 1, 0}})};
    EXPECT_BODY_VALID(PolygonSheet({{0, 0, 0}, {3, 0, 0}, {3, 3, 0}, {0, 3, 0}}, hole));
    QelList<QelFace> faces;
    ASSERT_TRUE(ImportFixture(zrl::testing::RoundTube()).GetAllFaces(faces).Ok());
    QelBody copy;
    ASSERT_TRUE(modeler->CopyFaceSet(faces, copy).Ok());
    EXPECT_BODY_VALID(copy);
}

TEST_F(BodyCheckTest, BrokenBodiesAreReportedWithTheirFault) {
    struct Case {
        const char* name;
        std::function<QelBody()> broken; // a body left unsound through the kernel door
        const char* finding;             // part of the finding that names the fault
    };
    const std::vector<Case> cases = {
        {"a face taken out of a solid",
         [] {
             const QelBody body = ImportFixture(zrl::testing::FlatPlate());
             const TopoDS_Shape shape = qel::ShapeOf(body);
             BRep_Builder builder;
             TopoDS_Shell shell;
             builder.MakeShell(shell);
             bool skipped = false;
             for (TopExp_Explorer ex(shape, TopAbs_FACE); ex.More(); ex.Next()) {
                 if (skipped) {
                     builder.Add(shell, ex.Current());
                 }
                 skipped = true;
             }
             TopoDS_Solid solid;
             builder.MakeSolid(solid);
             builder.Add(solid, shell);
             EXPECT_TRUE(qel::ReplaceShape(body, solid).Ok());
             return body;
         },
         "1 face side in a solid"},
        {"an edge without its curve on a cylinder",
         [] {
             const QelBody body = ImportFixture(zrl::testing::RoundTube());
             QelList<QelFace> faces;
             EXPECT_TRUE(body.GetAllFaces(faces).Ok());
             const auto cylinder =
                 std::find_if(faces.begin(), faces.end(), [](const QelFace& f) { return f.IsCylinder(); });
             EXPECT_NE(cylinder, faces.end());
             const TopoDS_Face face = TopoDS::Face(qel::ShapeOf(*cylinder));
             // The body holds these kernel entities: dropping the pcurve breaks the body itself.
             const TopoDS_Edge edge = TopoDS::Edge(TopExp_Explorer(face, TopAbs_EDGE).Current());
             BRep_Builder().UpdateEdge(edge, Handle(Geom2d_Curve)(), face, 1e-7);
             return body;
         },
         "no curve on surface"},
        {"a wire with an edge missing",
         [] {
             BRepBuilderAPI_MakePolygon polygon(gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0), gp_Pnt(1, 1, 0), gp_Pnt(0, 1, 0),
                                                Standard_True);
             const TopoDS_Face face = BRepBuilderAPI_MakeFace(polygon.Wire(), Standard_True).Face();
             const QelBody body = Made(qel::ImportShape(QelModeler::Instance()->GetCurrentModel(), face));
             const TopoDS_Face held = TopoDS::Face(TopExp_Explorer(qel::ShapeOf(body), TopAbs_FACE).Current());
             BRep_Builder builder;
             TopoDS_Wire open;
             builder.MakeWire(open);
             int n = 0;
             for (TopExp_Explorer ex(held, TopAbs_EDGE); ex.More(); ex.Next()) {
                 if (n++ != 1) {
                     builder.Add(open, ex.Current());
                 }
             }
             TopoDS_Face gapped = TopoDS::Face(held.EmptyCopied());
             builder.Add(gapped, open);
             EXPECT_TRUE(qel::ReplaceShape(body, gapped).Ok());
             return body;
         },
         "does not close"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QelBody body = c.broken();
        QelList<std::string> findings;
        EXPECT_EQ(qel::CheckBody(body, findings).GetQelErrorCode(), qel::kErrorInvalidBody);
        EXPECT_TRUE(Mentions(findings, c.finding)) << Joined(findings);
    }
}

TEST_F(BodyCheckTest, AnswersAStatusForWhatItCannotCheck) {
    QelList<std::string> findings{"left over"};
    EXPECT_EQ(qel::CheckBody(QelBody(), findings).GetQelErrorCode(), qel::kErrorInvalidHandle);
    EXPECT_TRUE(findings.empty());

    const QelBody plate = ImportFixture(zrl::testing::FlatPlate());
    qel::internal::ScopedKernelFault fault;
    EXPECT_EQ(qel::CheckBody(plate, findings).GetQelErrorCode(), qel::kErrorInternal);
    EXPECT_TRUE(Mentions(findings, "kernel failed")) << Joined(findings);
}

TEST_F(BodyCheckTest, StageChecksFailOnlyWhenSwitchedOn) {
    const QelBody sound = ImportFixture(zrl::testing::FlatPlate());
    const QelBody broken = ImportFixture(zrl::testing::FlatPlate());
    QelList<QelFace> faces;
    ASSERT_TRUE(broken.GetAllFaces(faces).Ok());
    BRep_Builder builder;
    TopoDS_Shell shell;
    builder.MakeShell(shell);
    builder.Add(shell, qel::ShapeOf(faces.front()));
    TopoDS_Solid solid;
    builder.MakeSolid(solid);
    builder.Add(solid, shell);
    ASSERT_TRUE(qel::ReplaceShape(broken, solid).Ok()); // one face left of a solid

    qel::SetStageBodyChecks(false);
    EXPECT_FALSE(qel::StageBodyChecksOn());
    EXPECT_TRUE(qel::CheckBodyAtStage(broken, "unfold").Ok());

    qel::SetStageBodyChecks(true);
    EXPECT_TRUE(qel::StageBodyChecksOn());
    EXPECT_TRUE(qel::CheckBodyAtStage(sound, "unfold").Ok());
    ::testing::internal::CaptureStderr();
    const QelReturnStatus status = qel::CheckBodyAtStage(broken, "unfold");
    const std::string message = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(status.GetQelErrorCode(), qel::kErrorInvalidBody);
    EXPECT_NE(message.find("body check failed at unfold: body " + std::to_string(broken.GetTag())), std::string::npos)
        << message;
    EXPECT_NE(message.find("in a solid"), std::string::npos) << message;
}

} // namespace
