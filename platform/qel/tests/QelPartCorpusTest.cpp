// The corpus of parts that once failed (testing/corpus), read through the wrapper as the engines read a part:
// every row's file must load and show its bodies, faces by surface type, edges, box and volume. The facts of the
// shape analysis and the unfolder (thickness, bend count, flat size) wait for those engines; that test reports
// itself skipped with the rows it leaves unchecked.
#include "platform/qel/QelBox.h"
#include "platform/qel/QelModel.h"
#include "platform/qel/tests/QelTestSupport.h"

#include "testing/PartCorpus.h"

#include <BRepGProp.hxx>
#include <GProp_GProps.hxx>

#include <filesystem>
#include <string>

namespace qel::testing {
namespace {

namespace fs = std::filesystem;
using zrl::testing::CorpusRow;
using zrl::testing::PartCorpus;

constexpr double kMillimetres = 1000.0;   // the wrapper's lengths are metres
constexpr double kCubicMillimetres = 1e9; // and its volumes cubic metres
// The rows state lengths to a thousandth of a millimetre; a tight box may be wider by the kernel's tolerance.
constexpr double kBoxSlack = 0.001;
constexpr double kVolumeRel = 1e-6; // the rows state volumes to six decimals or better

PartCorpus ReadCorpus() {
    const fs::path top = ZRL_SOURCE_DIR;
    return zrl::testing::ReadPartCorpus(top, top / zrl::testing::kPartCorpusTable);
}

struct Found {
    int bodies = 0, solids = 0;
    int planar = 0, cylindrical = 0, conical = 0, other = 0;
    int edges = 0;
    QelBox box;
    double volume = 0.0; // mm^3
};

// What the wrapper finds in the bodies of one file.
::testing::AssertionResult Measure(const QelList<QelBody>& bodies, Found& found) {
    found.bodies = static_cast<int>(bodies.size());
    for (const QelBody& body : bodies) {
        if (body.GetBodyType() == kBodySolid) {
            ++found.solids;
            GProp_GProps props;
            BRepGProp::VolumeProperties(qel::ShapeOf(body), props);
            found.volume += props.Mass() * kCubicMillimetres;
        }
        QelList<QelFace> faces;
        QelList<QelEdge> edges;
        QelBox box;
        if (!body.GetAllFaces(faces).Ok() || !body.GetAllEdges(edges).Ok() || !body.GetBox(box).Ok())
            return ::testing::AssertionFailure() << "a query of body " << body.GetTag() << " failed";
        found.edges += static_cast<int>(edges.size());
        found.box.CombineBox(box);
        for (const QelFace& face : faces) {
            switch (face.GetType()) {
            case kSurfacePlane:
                ++found.planar;
                break;
            case kSurfaceCylinder:
                ++found.cylindrical;
                break;
            case kSurfaceCone:
                ++found.conical;
                break;
            default:
                ++found.other;
                break;
            }
        }
    }
    return ::testing::AssertionSuccess();
}

using PartCorpusTest = ModellerTest;

TEST_F(PartCorpusTest, EveryRowLoadsWithItsFacts) {
    const PartCorpus corpus = ReadCorpus();
    ASSERT_TRUE(corpus.faults.empty()) << corpus.faults.front();
    ASSERT_FALSE(corpus.rows.empty());
    for (const CorpusRow& row : corpus.rows) {
        SCOPED_TRACE(std::string(zrl::testing::kPartCorpusTable) + " line " + std::to_string(row.line) + ": " +
                     row.file + " (" + row.why + ")");
        const QelModel model = Made(modeler->CreateModel());
        QelList<QelBody> bodies;
        const QelReturnStatus loaded = model.ImportFile((fs::path(ZRL_SOURCE_DIR) / row.file).string(), bodies);
        ASSERT_TRUE(loaded.Ok()) << "error " << loaded.GetQelErrorCode();
        Found found;
        ASSERT_TRUE(Measure(bodies, found));
        EXPECT_EQ(found.bodies, row.bodies);
        EXPECT_EQ(found.solids, row.solids);
        EXPECT_EQ(found.planar, row.planarFaces);
        EXPECT_EQ(found.cylindrical, row.cylindricalFaces);
        EXPECT_EQ(found.conical, row.conicalFaces);
        EXPECT_EQ(found.other, row.otherFaces);
        EXPECT_EQ(found.edges, row.edges);
        ASSERT_FALSE(found.box.IsEmpty());
        const QelVector size = found.box.high() - found.box.low();
        EXPECT_NEAR(size.x * kMillimetres, row.box[0], kBoxSlack);
        EXPECT_NEAR(size.y * kMillimetres, row.box[1], kBoxSlack);
        EXPECT_NEAR(size.z * kMillimetres, row.box[2], kBoxSlack);
        EXPECT_NEAR(found.volume, row.volume, row.volume * kVolumeRel);
        ASSERT_TRUE(modeler->DeleteModel(model).Ok());
    }
}

// Bend count and flat size are facts of the shape analysis's passes and of the unfolder: until those exist the
// rows that state them are counted and the test reports itself skipped, never passed. The thickness column is
// checked by the CAD host's tests against the part summary's measured sheet thickness.
TEST(PartCorpusEngineTest, ThicknessBendsAndFlatSizeWaitForTheEngines) {
    const PartCorpus corpus = ReadCorpus();
    ASSERT_TRUE(corpus.faults.empty()) << corpus.faults.front();
    int thickness = 0, bends = 0, flat = 0;
    for (const CorpusRow& row : corpus.rows) {
        thickness += row.thickness.has_value() ? 1 : 0;
        bends += row.bends.has_value() ? 1 : 0;
        flat += row.flatLength.has_value() ? 1 : 0;
    }
    GTEST_SKIP() << "not checked until the analysis passes and the unfolder exist (thickness of " << thickness
                 << " rows is checked by PartCorpusThicknessTest): bend count (" << bends << " rows), flat size ("
                 << flat << " rows) of " << corpus.rows.size();
}

} // namespace
} // namespace qel::testing
