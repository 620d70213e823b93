// Import normalisation: every shape entering the modeller answers the surface types the part has, whether it
// comes as built, through a STEP file or converted to B-splines; the type queries and the parameter calls agree on
// every face.
#include "platform/qel/QelCurve.h"
#include "platform/qel/QelEdge.h"
#include "platform/qel/QelFace.h"
#include "platform/qel/QelLoop.h"
#include "platform/qel/QelSurface.h"
#include "platform/qel/tests/QelTestSupport.h"

#include "platform/os/tests/OsTestSupport.h"

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <Geom_BezierCurve.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TopoDS_Wire.hxx>
#include <gp_Pnt.hxx>

#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace qel::testing;
using qel::kContainBoundary;
using qel::kContainInside;
using qel::kContainOutside;
using qel::kSurfaceCone;
using qel::kSurfaceCylinder;
using qel::kSurfacePlane;

struct TypeCounts {
    int planes = 0, cylinders = 0, cones = 0, others = 0;
};

// Counts the faces by type, checking on each that the type, the `Is*` tests and the parameter calls agree.
TypeCounts CountAgreeing(const QelBody& body) {
    TypeCounts counts;
    for (const QelFace& face : FacesOf(body)) {
        const int type = face.GetType();
        SCOPED_TRACE("face " + std::to_string(face.GetTag()) + " type " + std::to_string(type));
        const QelSurface surface = Made(face.GetSurface());
        EXPECT_EQ(surface.GetType(), type);
        EXPECT_EQ(face.IsPlane(), type == kSurfacePlane);
        EXPECT_EQ(face.IsCylinder(), type == kSurfaceCylinder);
        EXPECT_EQ(face.IsCone(), type == kSurfaceCone);
        EXPECT_FALSE(surface.IsRuledBSurf()) << "B-surface data is not read yet";
        QelPosition p, q;
        QelUnitVector a, b;
        double r = 0, h = 0, c = 0;
        EXPECT_EQ(surface.GetPlanarParams(p, a, b).Ok(), type == kSurfacePlane);
        EXPECT_EQ(surface.GetCylindricalParams(p, r, a, b).Ok(), type == kSurfaceCylinder);
        EXPECT_EQ(surface.GetConicalParams(p, q, h, c, a, b).Ok(), type == kSurfaceCone);
        if (type == kSurfacePlane)
            ++counts.planes;
        else if (type == kSurfaceCylinder)
            ++counts.cylinders;
        else if (type == kSurfaceCone)
            ++counts.cones;
        else
            ++counts.others;
    }
    return counts;
}

class ImportTest : public ModellerTest {
protected:
    const zrl::os::test::TempFolder folder_{"qel-import"};
};

TEST_F(ImportTest, EveryFixtureAnswersItsTypesAsBuiltThroughStepAndAsBSplines) {
    const QelModel model = modeler->GetCurrentModel();
    // A fixture built of B-splines has the types of the fixture it was converted from.
    const std::vector<zrl::testing::FixtureSolid> all = zrl::testing::AllFixtures();
    std::vector<zrl::testing::FixtureSolid> fixtures = all;
    for (zrl::testing::FixtureSolid& form : zrl::testing::FormFixtures())
        fixtures.push_back(std::move(form));
    const auto expectedOf = [&all](const zrl::testing::FixtureSolid& fixture) {
        const std::string suffix = "-b-spline";
        const std::string& name = fixture.name();
        if (name.size() > suffix.size() && name.ends_with(suffix)) {
            for (const zrl::testing::FixtureSolid& source : all) {
                if (source.name() == name.substr(0, name.size() - suffix.size()))
                    return source.facts();
            }
            ADD_FAILURE() << name << ": no fixture it was converted from";
        }
        return fixture.facts();
    };
    for (const zrl::testing::FixtureSolid& fixture : fixtures) {
        SCOPED_TRACE(fixture.name());
        const TopoDS_Shape built = fixture.shape().shape;
        const fs::path step = folder_ / (fixture.name() + ".step");
        ASSERT_TRUE(fixture.writeStep(step));
        TopoDS_Shape read;
        std::string why;
        ASSERT_TRUE(qel::ReadStepFile(step.string(), qel::StepLengthUnit::Metre, read, why).Ok()) << why;
        const zrl::testing::FixtureFacts facts = expectedOf(fixture);
        const std::pair<const char*, TopoDS_Shape> forms[] = {
            {"as built", built}, {"STEP", read}, {"B-spline", zrl::testing::AsBSplines(fixture).shape().shape}};
        for (const auto& [form, shape] : forms) {
            SCOPED_TRACE(form);
            const QelBody body = Made(qel::ImportShape(model, shape));
            EXPECT_TRUE(BRepCheck_Analyzer(qel::ShapeOf(body)).IsValid());
            const TypeCounts counts = CountAgreeing(body);
            EXPECT_EQ(counts.planes, facts.planarFaces);
            EXPECT_EQ(counts.cylinders, facts.cylindricalFaces);
            EXPECT_EQ(counts.cones, facts.conicalFaces);
            EXPECT_EQ(counts.others, facts.otherFaces);
        }
    }
}

} // namespace

namespace {

// The bends of the box whose u ranges are centred on the seam, [-pi / 4, pi / 4]: points on them at 0, 10 and 30
// degrees either side of the seam are inside, at 45 degrees on the boundary, further round and off the surface
// outside.
TEST_F(ImportTest, PointsOnACylinderFaceAcrossTheSeam) {
    const QelBody body = ImportFixture(zrl::testing::BoxWithFlangesBendsAcrossSeam());
    struct Case {
        double degrees;
        double off; // out along the normal, metres
        int expected;
    };
    const Case cases[] = {
        {0, 0, kContainInside},   {10, 0, kContainInside},   {30, 0, kContainInside},
        {-30, 0, kContainInside}, {45, 0, kContainBoundary}, {-45, 0, kContainBoundary},
        {60, 0, kContainOutside}, {180, 0, kContainOutside}, {10, 0.002, kContainOutside},
    };
    int bends = 0;
    for (const QelFace& face : FacesOf(body)) {
        if (!face.IsCylinder())
            continue;
        ++bends;
        SCOPED_TRACE("face " + std::to_string(face.GetTag()));
        FRParBox uv;
        ASSERT_TRUE(face.GetUVBounds(uv).Ok());
        ASSERT_NEAR(uv.u.low, -M_PI / 4, 1e-9);
        ASSERT_NEAR(uv.u.high, M_PI / 4, 1e-9);
        const QelSurface surface = Made(face.GetSurface());
        for (const Case& c : cases) {
            SCOPED_TRACE(c.degrees);
            QelPosition at;
            QelUnitVector normal;
            ASSERT_TRUE(surface.EvalAtUVParam(c.degrees * M_PI / 180.0, (uv.v.low + uv.v.high) / 2, at, normal).Ok());
            const QelReturn<int> on =
                face.IsOnFace({at.x + c.off * normal.x, at.y + c.off * normal.y, at.z + c.off * normal.z});
            ASSERT_TRUE(on.Ok());
            EXPECT_EQ(on.Value(), c.expected);
        }
    }
    EXPECT_EQ(bends, 8);
}

} // namespace

namespace {

// Free-form edges: a Bezier curve that is a line becomes a line on import; a true Bezier curve stays, and answers
// the B-curve type code like any B-spline.
TEST_F(ImportTest, BezierEdgesAnswerTheirType) {
    struct Case {
        const char* what;
        std::vector<gp_Pnt> poles;
        int type;
    };
    const Case cases[] = {
        {"straight", {gp_Pnt(0, 0, 0), gp_Pnt(0.01, 0, 0), gp_Pnt(0.03, 0, 0)}, qel::kCurveLine},
        {"arched", {gp_Pnt(0, 0, 0), gp_Pnt(0.01, 0.02, 0), gp_Pnt(0.03, 0, 0)}, qel::kCurveBSpline},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TColgp_Array1OfPnt poles(1, static_cast<int>(c.poles.size()));
        for (std::size_t i = 0; i < c.poles.size(); ++i)
            poles(static_cast<int>(i) + 1) = c.poles[i];
        const TopoDS_Edge edge = BRepBuilderAPI_MakeEdge(new Geom_BezierCurve(poles)).Edge();
        const QelBody wire = Made(qel::ImportShape(modeler->GetCurrentModel(), BRepBuilderAPI_MakeWire(edge).Wire()));
        QelList<QelEdge> edges;
        ASSERT_TRUE(wire.GetAllEdges(edges).Ok());
        ASSERT_EQ(edges.size(), 1u);
        EXPECT_EQ(Made(edges.front().GetCurve()).GetType(), c.type);
    }
}

} // namespace

namespace {

// A round tube with a radial hole of 6 mm through the wall's seam, as built, read back from STEP and converted to
// B-splines: on each wall the hole is one closed inner loop whose parent is the wall's first winding loop, next to
// the two rings that wind round.
TEST_F(ImportTest, HoleThroughTheSeamOfATubeIsOneInnerLoop) {
    const zrl::testing::TubeParams tube;
    const double kInner = tube.outerSize / 2 - tube.wall, kLength = tube.length;
    const zrl::testing::FixtureSolid fixture = zrl::testing::RoundTubeHoleThroughSeam(tube);
    const fs::path step = folder_ / (fixture.name() + ".step");
    ASSERT_TRUE(fixture.writeStep(step));
    TopoDS_Shape read;
    std::string why;
    ASSERT_TRUE(qel::ReadStepFile(step.string(), qel::StepLengthUnit::Metre, read, why).Ok()) << why;
    const std::pair<const char*, TopoDS_Shape> forms[] = {
        {"as built", fixture.shape().shape},
        {"STEP", read},
        {"B-spline", zrl::testing::AsBSplines(fixture).shape().shape}};
    for (const auto& [form, shape] : forms) {
        SCOPED_TRACE(form);
        const QelBody body = Made(qel::ImportShape(modeler->GetCurrentModel(), shape));
        EXPECT_BODY_VALID(body);
        int walls = 0;
        for (const QelFace& f : FacesOf(body)) {
            if (!f.IsCylinder() || Made(f.GetArea()) < M_PI * kInner * kLength)
                continue; // the hole's wall
            ++walls;
            SCOPED_TRACE("wall " + std::to_string(walls));
            QelList<QelLoop> loops;
            ASSERT_TRUE(f.GetAllLoops(loops).Ok());
            std::map<int, int> types;
            QelLoop hole;
            for (const QelLoop& l : loops) {
                ++types[l.GetType()];
                if (l.GetType() == qel::kLoopInner)
                    hole = l;
            }
            EXPECT_EQ(types,
                      (std::map<int, int>{{qel::kLoopInner, 1}, {qel::kLoopWinding, 1}, {qel::kLoopWindingSecond, 1}}));
            ASSERT_TRUE(hole.IsValid());
            EXPECT_EQ(hole.IsOpenLoop(), 0);
            EXPECT_TRUE(hole.IsInner());
            EXPECT_EQ(hole.GetPLoop().GetType(), qel::kLoopWinding);
        }
        EXPECT_EQ(walls, 2);
    }
}

} // namespace

namespace {

// A cylinder whose frame is indirect has its surface normal pointing at the axis. The tube's outer wall, whose
// normal points away from the axis, runs against such a surface (GetSense false) and its inner wall with it; on
// the tube with direct frames it is the other way round. The face normals are the same on both tubes.
TEST_F(ImportTest, SenseOfACylinderFaceWithAnIndirectAxis) {
    const zrl::testing::TubeParams tube;
    const double outerRadius = tube.outerSize / 2, mid = tube.outerSize / 2;
    for (const bool indirect : {false, true}) {
        SCOPED_TRACE(indirect ? "indirect" : "direct");
        const QelBody body =
            ImportFixture(indirect ? zrl::testing::RoundTubeIndirectAxis(tube) : zrl::testing::RoundTube(tube));
        int walls = 0;
        for (const QelFace& face : FacesOf(body)) {
            if (face.GetType() != kSurfaceCylinder)
                continue;
            ++walls;
            QelPosition centre;
            QelUnitVector axis, reference;
            double radius = 0;
            ASSERT_TRUE(Made(face.GetSurface()).GetCylindricalParams(centre, radius, axis, reference).Ok());
            const bool outer = radius > outerRadius - tube.wall / 2;
            SCOPED_TRACE(outer ? "outer wall" : "inner wall");
            EXPECT_EQ(face.GetSense(), outer != indirect);
            // At the top of the wall the face normal points up on the outer wall, down at the axis on the inner.
            const QelUnitVector n = Made(face.GetNormal({mid, tube.length / 2, mid + radius}));
            EXPECT_NEAR(n.z, outer ? 1.0 : -1.0, 1e-9);
        }
        EXPECT_EQ(walls, 2);
    }
}

// Winding loops: of the two rings of a tube wall, the first is the external one (IsExternal), the second not;
// GetPLoop of either is null (they are not holes).
TEST_F(ImportTest, TheFirstWindingLoopIsExternal) {
    const QelBody tube = ImportFixture(zrl::testing::RoundTube());
    int walls = 0;
    for (const QelFace& f : FacesOf(tube)) {
        if (!f.IsCylinder())
            continue;
        ++walls;
        QelList<QelLoop> loops;
        ASSERT_TRUE(f.GetAllLoops(loops).Ok());
        ASSERT_EQ(loops.size(), 2u);
        EXPECT_EQ(loops[0].GetType(), qel::kLoopWinding);
        EXPECT_TRUE(loops[0].IsExternal());
        EXPECT_EQ(loops[1].GetType(), qel::kLoopWindingSecond);
        EXPECT_FALSE(loops[1].IsExternal());
        EXPECT_FALSE(loops[1].GetPLoop().IsValid());
    }
    EXPECT_EQ(walls, 2);
}

} // namespace
