// The analysis and chamfer fixtures against their facts, as built and as read back from a STEP file.
#include <gtest/gtest.h>

#include <BRepAdaptor_Surface.hxx>
#include <BRepBndLib.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepGProp.hxx>
#include <Bnd_Box.hxx>
#include <GProp_GProps.hxx>
#include <STEPControl_Controller.hxx>
#include <STEPControl_Reader.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

#include <filesystem>
#include <map>

#include "platform/base/LeakCheck.h"
#include "platform/os/tests/OsTestSupport.h"
#include "testing/AnalysisFixtures.h"
#include "testing/ChamferFixtures.h"
#include "testing/FixtureShape.h"

namespace zrl::testing {
namespace {

constexpr double kVolumeRel = 1e-9;
constexpr double kStepVolumeRel = 1e-7;
constexpr double kBox = 2e-7; // metres: the optimal box may widen a trimmed curved face by the kernel's confusion

struct Measured {
    double volume = 0.0;
    std::map<GeomAbs_SurfaceType, int> faces;
    Bnd_Box box;
};

Measured Measure(const TopoDS_Shape& shape) {
    Measured m;
    GProp_GProps props;
    BRepGProp::VolumeProperties(shape, props, 1e-12, true);
    m.volume = props.Mass();
    for (TopExp_Explorer it(shape, TopAbs_FACE); it.More(); it.Next()) {
        ++m.faces[BRepAdaptor_Surface(TopoDS::Face(it.Current())).GetType()];
    }
    BRepBndLib::AddOptimal(shape, m.box, false, false);
    return m;
}

void ExpectFacts(const FixtureFacts& f, const Measured& m, double volumeRel) {
    EXPECT_NEAR(m.volume, f.volume, volumeRel * f.volume);
    EXPECT_EQ(m.faces.count(GeomAbs_Plane) ? m.faces.at(GeomAbs_Plane) : 0, f.planarFaces);
    EXPECT_EQ(m.faces.count(GeomAbs_Cylinder) ? m.faces.at(GeomAbs_Cylinder) : 0, f.cylindricalFaces);
    EXPECT_EQ(m.faces.count(GeomAbs_Cone) ? m.faces.at(GeomAbs_Cone) : 0, f.conicalFaces);
    double low[3];
    double high[3];
    m.box.Get(low[0], low[1], low[2], high[0], high[1], high[2]);
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(low[i], f.boxMin[i], kBox) << "axis " << i;
        EXPECT_NEAR(high[i], f.boxMax[i], kBox) << "axis " << i;
    }
}

TEST(AnalysisFixtures, MatchTheirFactsAsBuiltAndFromStep) {
    const zrl::os::test::TempFolder dir("zrl-analysis-fixtures");
    std::vector<FixtureSolid> all = AnalysisFixtures();
    for (FixtureSolid& fixture : ChamferFixtures())
        all.push_back(std::move(fixture));
    ASSERT_EQ(all.size(), 4u);
    for (const FixtureSolid& fixture : all) {
        SCOPED_TRACE(fixture.name());
        const TopoDS_Shape& shape = fixture.shape().shape;
        EXPECT_TRUE(BRepCheck_Analyzer(shape).IsValid());
        EXPECT_EQ(shape.ShapeType(), TopAbs_SOLID);
        ExpectFacts(fixture.facts(), Measure(shape), kVolumeRel);

        const std::filesystem::path step = dir / (fixture.name() + ".step");
        ASSERT_TRUE(fixture.writeStep(step));
        zrl::RunOnceUnchecked([] { STEPControl_Controller::Init(); });
        STEPControl_Reader reader;
        ASSERT_EQ(reader.ReadFile(step.c_str()), IFSelect_RetDone);
        reader.SetSystemLengthUnit(1000.0); // metres, in millimetres per unit
        reader.TransferRoots();
        const TopoDS_Shape back = reader.OneShape();
        EXPECT_TRUE(BRepCheck_Analyzer(back).IsValid());
        ExpectFacts(fixture.facts(), Measure(back), kStepVolumeRel);
    }
}

TEST(AnalysisFixtures, RejectWallsThatLeaveNoPart) {
    EXPECT_THROW(CountersinkPlate(0.0005), std::invalid_argument);
    EXPECT_THROW(ThreeBossPlate(0.006), std::invalid_argument);
}

TEST(ChamferFixtures, RejectTreatmentsThatLeaveNoPlate) {
    EXPECT_THROW(BevelledPlate(0.002, 0.002), std::invalid_argument);
    EXPECT_THROW(BevelledPlate(0.002, 0.0), std::invalid_argument);
    EXPECT_THROW(HalfRoundPlate(0.0), std::invalid_argument);
}

} // namespace
} // namespace zrl::testing
