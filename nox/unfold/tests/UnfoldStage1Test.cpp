// The first stage of the unfold over real sheet-metal solids: the offset faces on the mid-surface, the bend face
// with its record and deductions, the argument record of the bend, and the parts that are no sheet.
#include "nox/shape_analysis/run/CNoxAnalyzeShapeModel.h"
#include "nox/unfold/bends/CNoxBend.h"
#include "nox/unfold/bends/ZfBendRecords.h"
#include "nox/unfold/model/CNoxUnfoldData.h"
#include "nox/unfold/model/CNoxUnfoldModel.h"
#include "nox/unfold/offset/ZfEntityLinks.h"
#include "nox/unfold/offset/ZsQsfofJoinChecks.h"
#include "nox/unfold/tests/UnfoldTestSupport.h"

#include "platform/qel/QelModel.h"
#include "platform/qel/QelOcct.h"
#include "platform/qel/QelSurface.h"
#include "testing/FixtureShape.h"
#include "testing/SheetMetalFixtures.h"

#include <BRepBuilderAPI_MakeFace.hxx>
#include <Geom_CylindricalSurface.hxx>

#include <cmath>
#include <filesystem>
#include <list>
#include <memory>
#include <numbers>
#include <optional>
#include <string>

namespace {

using namespace nox::testing;
using zrl::testing::FixtureSolid;

inline constexpr double kT = kThickness / 1000.0;
inline constexpr double kR = kRadius / 1000.0;

// Outer leg lengths (to the virtual sharp) of straight mid-surface lengths s at the bend angle.
double Leg(double s, double bendAngle) {
    return s + (kR + kT) * std::tan(bendAngle / 2.0);
}

FixtureSolid LBracket(double bendAngle) {
    zrl::testing::LBracketParams p;
    p.legA = Leg(0.050, bendAngle);
    p.legB = Leg(0.030, bendAngle);
    p.angle = bendAngle;
    return zrl::testing::LBracket(p);
}

using UnfoldStage1Test = UnfoldTest;

// The distance of a planar offset face from the plane of the face it was made from.
std::optional<double> DistanceFromSource(const QelFace& face) {
    QelEntity source;
    const QelReturn<QelPosition> centre = face.GetCenter();
    if (zf_uatget_orglp(face, source) != 1 || !centre.Ok()) {
        return std::nullopt;
    }
    QelPosition nearest;
    double distance = 0.0;
    if (!QelFace(source).GetClosestPointOn(centre.Value(), nearest, distance).Ok()) {
        return std::nullopt;
    }
    return distance;
}

TEST_F(UnfoldStage1Test, ABentSolidGetsItsMidSurfaceOneBendRecordAndOneArgument) {
    AddKFactorMaterial();
    const std::filesystem::path step = install_.Path() / "l90.step";
    ASSERT_TRUE(LBracket(std::numbers::pi / 2).writeStep(step));
    struct Case {
        const char* name;
        std::function<QelBody()> body;
        double included;       // degrees
        double displayed;      // the deduction shown (outside mould lines, the whole bend), mm
        bool analysed = false; // unfolded from the model of a shape analysis run over it
    };
    const Case cases[] = {
        {"L-90 analysed", [&] { return Import(LBracket(std::numbers::pi / 2)); }, 90.0, 3.6018, true},
        {"L-90 as built", [&] { return Import(LBracket(std::numbers::pi / 2)); }, 90.0, 3.6018},
        {"L-45 as built", [&] { return Import(LBracket(std::numbers::pi / 4)); }, 135.0, 1.1146},
        {"L-90 read back from STEP", [&] { return ReadStep(step); }, 90.0, 3.6018},
        {"the bundled L-bracket",
         [&] { return ReadStep(std::filesystem::path(ZRL_DATA_DIR) / "samples" / "l-bracket.step"); }, 90.0, 3.6018},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log_.GetPrivateData()->Clear();
        const QelBody body = c.body();
        std::unique_ptr<CNoxAnalyzeShapeModel> analysis;
        std::unique_ptr<CNoxUnfoldModel> unfold;
        if (c.analysed) {
            analysis = std::make_unique<CNoxAnalyzeShapeModel>(modeler->GetCurrentModel());
            analysis->SetBaseFace(FaceLookingDown(body), kMaterial);
            ASSERT_TRUE(analysis->PreProcess());
            ASSERT_TRUE(analysis->AnalyzeShape(true, true)) << LogText();
            unfold = std::make_unique<CNoxUnfoldModel>(analysis.get());
        } else {
            unfold = std::make_unique<CNoxUnfoldModel>(modeler->GetCurrentModel());
            unfold->SetBaseFace(FaceLookingDown(body), kMaterial);
        }
        CNoxUnfoldModel& model = *unfold;
        ASSERT_TRUE(model.Unfold1st()) << LogText();
        EXPECT_EQ(SevereRecords(), 0) << LogText();
        CNoxUnfoldData* data = model.GetUnfoldData();
        // No direction was asked for: the flat will lay its longest straight edge along +X.
        zf_unfold_directfrm_inf frame;
        ASSERT_TRUE(data->GetUnfoldDirectionInfo(frame));
        EXPECT_EQ(frame.kind, 3);

        // The offset faces: both legs half a thickness inside the base side, the bend on the mid radius.
        QelList<QelFace> offset;
        ASSERT_TRUE(data->GetOffsetFaces(offset));
        ASSERT_EQ(offset.size(), 3u);
        int planes = 0;
        for (const QelFace& face : offset) {
            if (face.IsPlane()) {
                ++planes;
                const std::optional<double> distance = DistanceFromSource(face);
                ASSERT_TRUE(distance.has_value());
                EXPECT_NEAR(*distance, kT / 2, 1e-9);
                continue;
            }
            ASSERT_TRUE(face.IsCylinder());
            const QelReturn<QelSurface> surface = face.GetSurface();
            ASSERT_TRUE(surface.Ok());
            QelPosition point;
            double radius = 0.0;
            QelUnitVector axis;
            QelUnitVector reference;
            ASSERT_TRUE(surface.Value().GetCylindricalParams(point, radius, axis, reference).Ok());
            EXPECT_NEAR(radius, kR + kT / 2, 1e-12);
        }
        EXPECT_EQ(planes, 2);

        // One bend face with its record: included angle, inner radius, and the stored deduction (the bend
        // allowance of the K-factor rows, in metres).
        QelList<QelFace> bends;
        ASSERT_TRUE(data->GetBendFaces(bends));
        ASSERT_EQ(bends.size(), 1u);
        EXPECT_EQ(bends.front().GetAttributeLength(nox::kAttrBend), nox::kBendAttributeBytes);
        zf_battribute record{};
        ASSERT_TRUE(zf_bReadBendAttribute(bends.front(), record));
        EXPECT_NEAR(record.bendAngle * 180.0 / std::numbers::pi, c.included, 1e-9);
        EXPECT_NEAR(record.innerRadius, kR, 1e-12);
        EXPECT_NEAR(record.thickness, kT, 1e-12);
        EXPECT_NEAR(record.deduction, BendAllowance(c.included) / 1000.0, 1e-9);
        EXPECT_EQ(record.bendType, 1); // two planar flanges, a bend of its own
        // On the mid-surface the bend's arcs are open boundary: no cylinder join.
        EXPECT_FALSE(zs_qsfof_cyljoin_isfaceat(bends.front()));

        // One argument record of that face, its reference point on the bend axis, and the bend list made from it.
        ASSERT_EQ(data->GetNumUnfoldArgSub(), 1);
        const ZJX_UNFOLD_ARGUMENT_SUB_S& argument = data->GetUnfoldArgSub().front();
        EXPECT_EQ(argument.face, bends.front());
        EXPECT_EQ(argument.displayNumber, 1);
        // The parts are swept along +Y: the axis point of the record lies at one end of the bend line, the
        // argument's at the middle of the width.
        EXPECT_NEAR(argument.displayPoint.distance(QelPosition(record.position.x, 0.020, record.position.z)), 0.0,
                    1e-9);
        EXPECT_EQ(argument.attribute.bendGroupId, 1);
        std::list<CNoxBend*> list;
        data->GetAllBend(list);
        ASSERT_EQ(list.size(), 1u);
        EXPECT_NEAR(list.front()->GetBendAngle(), c.included, 1e-6);
        EXPECT_NEAR(list.front()->GetInnerRadius(), kRadius, 1e-9);
        EXPECT_NEAR(list.front()->GetDeduction(1, 0), c.displayed, 1e-9);
        EXPECT_NEAR(list.front()->GetDeduction(13, 0),
                    2 * (kRadius + kThickness) * std::tan((180.0 - c.included) * std::numbers::pi / 360) - c.displayed,
                    1e-9);
    }
}

TEST_F(UnfoldStage1Test, AFlatPlateHasOneOffsetFaceAndABlockIsNoSheet) {
    AddKFactorMaterial();
    struct Case {
        const char* name;
        double thickness; // of the part; the material's is 2 mm
        bool unfolds;
    };
    const Case cases[] = {{"plate", kT, true}, {"block", 10 * kT, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log_.GetPrivateData()->Clear();
        zrl::testing::PlateParams p;
        p.thickness = c.thickness;
        const QelBody body = Import(zrl::testing::FlatPlate(p));
        CNoxUnfoldModel model(modeler->GetCurrentModel());
        model.SetBaseFace(FaceLookingDown(body), kMaterial);
        EXPECT_EQ(model.Unfold1st(), c.unfolds) << LogText();
        CNoxUnfoldData* data = model.GetUnfoldData();
        QelList<QelFace> offset;
        QelList<QelFace> bends;
        EXPECT_FALSE(data->GetBendFaces(bends));
        EXPECT_EQ(data->GetNumUnfoldArgSub(), 0);
        if (c.unfolds) {
            EXPECT_EQ(SevereRecords(), 0) << LogText();
            ASSERT_TRUE(data->GetOffsetFaces(offset));
            ASSERT_EQ(offset.size(), 1u);
            const std::optional<double> distance = DistanceFromSource(offset.front());
            ASSERT_TRUE(distance.has_value());
            EXPECT_NEAR(*distance, kT / 2, 1e-9);
            // Seen from either side the plate is as high as it is thick.
            EXPECT_NEAR(data->GetMinimunZ(), kT, 1e-9);
            continue;
        }
        EXPECT_FALSE(data->GetOffsetFaces(offset));
        const std::string text = LogText();
        EXPECT_NE(text.find("not a sheet of the material's thickness"), std::string::npos) << text;
        EXPECT_NE(text.find("The processing of the part was stopped."), std::string::npos) << text;
    }
}

TEST_F(UnfoldStage1Test, AStageThatCannotStartSaysWhyAndStops) {
    AddKFactorMaterial();
    struct Case {
        const char* name;
        std::function<void(CNoxUnfoldModel&)> setUp;
        const char* message; // before "The processing of the part was stopped."
    };
    const Case cases[] = {
        {"no base face", [](CNoxUnfoldModel& m) { m.GetUnfoldData()->SetMaterialName(kMaterial); },
         "no body or no base face"},
        // A sheet curved tighter than half the thickness has no mid-surface.
        {"a sheet that cannot be offset",
         [this](CNoxUnfoldModel& m) {
             const Handle(Geom_CylindricalSurface) narrow =
                 new Geom_CylindricalSurface(gp_Ax3(gp_Pnt(0, 0, 0), gp_Dir(0, 1, 0)), 0.0005);
             const QelReturn<QelBody> sheet = qel::ImportShape(
                 modeler->GetCurrentModel(), BRepBuilderAPI_MakeFace(narrow, 0, std::numbers::pi, 0, 0.02, 1e-9));
             ASSERT_TRUE(sheet.Ok());
             if (!sheet.Value().GetBodyGroup().IsValid()) {
                 const QelBodyGroup group = Made(QelModeler::Instance()->GetCurrentModel().CreateBodyGroup());
                 ASSERT_TRUE(group.AddBody(sheet.Value()).Ok());
             }
             m.SetBaseFace(FacesOf(sheet.Value()).front(), kMaterial);
         },
         "could not be moved half a thickness"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log_.GetPrivateData()->Clear();
        CNoxUnfoldModel model(modeler->GetCurrentModel());
        c.setUp(model);
        EXPECT_FALSE(model.Unfold1st());
        EXPECT_EQ(model.GetUnfoldData()->GetNumUnfoldArgSub(), 0);
        const std::string text = LogText();
        const std::size_t reason = text.find(c.message);
        EXPECT_NE(reason, std::string::npos) << text;
        EXPECT_NE(text.find("The processing of the part was stopped.", reason), std::string::npos) << text;
    }
}

} // namespace
