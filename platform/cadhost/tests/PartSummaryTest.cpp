// The part summary read from STEP files written from the shared fixtures, whose facts say what the
// summary must find; and the answers for files that are missing or not STEP.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "platform/cadhost/PartSummary.h"
#include "platform/os/tests/OsTestSupport.h"
#include "testing/SheetMetalFixtures.h"

namespace zrl::cadhost {
namespace {

using zrl::testing::FixtureSolid;

constexpr double kMm = 1e3;         // millimetres per metre
constexpr double kBoxMm = 2e-4;     // box corners, mm: the kernel's confusion tolerance and the file's rounding
constexpr double kVolumeRel = 1e-9; // volume after the STEP round trip, relative

class PartSummaryTest : public ::testing::Test {
protected:
    std::filesystem::path write(const std::string& name, const std::string& text) {
        const std::filesystem::path file = dir_ / name;
        std::ofstream(file) << text;
        return file;
    }

    const zrl::os::test::TempFolder dir_{"zrl-cadhost"};
};

TEST_F(PartSummaryTest, SummarisesFixturesInMillimetres) {
    // Unique edges counted by hand for the default parameters: a swept section of n edges has 3n;
    // a full hole wall adds two circles and its seam.
    struct Case {
        FixtureSolid fixture;
        int edges;
    };
    const Case cases[] = {
        {zrl::testing::LBracket(), 3 * 8},
        {zrl::testing::UChannel(), 3 * 12},
        {zrl::testing::PlateWithHoles(), 12 + 2 * 3 + 12},
        {zrl::testing::RoundTube(), 2 * 3},
        {zrl::testing::CountersinkBoss(), 12 + (3 + 1 + 1) + (2 + 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fixture.name());
        const std::filesystem::path file = dir_ / (c.fixture.name() + ".step");
        ASSERT_TRUE(c.fixture.writeStep(file));
        const PartSummary s = ReadPartSummary(file);
        ASSERT_TRUE(s.ok()) << s.error;
        const zrl::testing::FixtureFacts& f = c.fixture.facts();
        EXPECT_EQ(s.solids, 1);
        EXPECT_EQ(s.shells, 1);
        EXPECT_EQ(s.planarFaces, f.planarFaces);
        EXPECT_EQ(s.cylindricalFaces, f.cylindricalFaces);
        EXPECT_EQ(s.conicalFaces, f.conicalFaces);
        EXPECT_EQ(s.sphericalFaces + s.toroidalFaces + s.otherFaces, f.otherFaces);
        EXPECT_EQ(s.faces(), f.totalFaces());
        EXPECT_EQ(s.edges, c.edges);
        ASSERT_TRUE(s.hasBox);
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(s.boxMin[i], f.boxMin[i] * kMm, kBoxMm) << "axis " << i;
            EXPECT_NEAR(s.boxMax[i], f.boxMax[i] * kMm, kBoxMm) << "axis " << i;
        }
        const double volumeMm3 = f.volume * kMm * kMm * kMm;
        EXPECT_NEAR(s.volume, volumeMm3, kVolumeRel * volumeMm3);
    }
}

// The sheet's wall: opposite planes of a flat or a flange, coaxial cylinders of a bend or a tube; the part's
// longer extents (a tube's length between its end faces) never count.
TEST_F(PartSummaryTest, MeasuresTheSheetThickness) {
    struct Case {
        FixtureSolid fixture;
        double thicknessMm;
    };
    zrl::testing::LBracketParams thinBracket;
    thinBracket.thickness = 0.0012;
    zrl::testing::TubeParams tube;
    tube.wall = 0.0015;
    const Case cases[] = {
        {zrl::testing::FlatPlate(), 2.0},
        {zrl::testing::LBracket(thinBracket), 1.2},
        {zrl::testing::RoundTube(tube), 1.5},
        {zrl::testing::PlateWithHoles(), 2.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fixture.name());
        const std::filesystem::path file = dir_ / (c.fixture.name() + "-t.step");
        ASSERT_TRUE(c.fixture.writeStep(file));
        const PartSummary s = ReadPartSummary(file);
        ASSERT_TRUE(s.ok()) << s.error;
        EXPECT_NEAR(s.sheetThickness, c.thicknessMm, kBoxMm);
    }
}

// The same file stating metres instead of millimetres: its part is a thousand times larger.
TEST_F(PartSummaryTest, ConvertsTheFileUnitToMillimetres) {
    const FixtureSolid bracket = zrl::testing::LBracket();
    const std::filesystem::path mmFile = dir_ / "mm.step";
    ASSERT_TRUE(bracket.writeStep(mmFile));
    std::ifstream in(mmFile);
    std::ostringstream contents;
    contents << in.rdbuf();
    std::string text = contents.str();
    const std::string mm = "SI_UNIT(.MILLI.,.METRE.)";
    const std::size_t at = text.find(mm);
    ASSERT_NE(at, std::string::npos);
    const PartSummary s = ReadPartSummary(write("m.step", text.replace(at, mm.size(), "SI_UNIT($,.METRE.)")));
    ASSERT_TRUE(s.ok()) << s.error;
    EXPECT_NEAR(s.boxMax[0], bracket.facts().boxMax[0] * kMm * 1e3, 1e3 * kBoxMm);
    const double volumeMm3 = bracket.facts().volume * 1e18;
    EXPECT_NEAR(s.volume, volumeMm3, kVolumeRel * volumeMm3);
}

TEST_F(PartSummaryTest, TellsWhyAFileCannotBeRead) {
    struct Case {
        const char* what;
        std::filesystem::path file;
        const char* errorStart;
    };
    std::filesystem::create_directories(dir_ / "folder.step");
    const Case cases[] = {
        {"missing", dir_ / "missing.step", "file not found: "},
        {"a folder", dir_ / "folder.step", "not a file: "},
        {"empty", write("empty.step", ""), "cannot read "},
        {"not STEP", write("notes.step", "these are not the parts you are looking for\n"), "cannot read "},
        {"STEP without a shape",
         write("header-only.step", "ISO-10303-21;\nHEADER;\nFILE_DESCRIPTION((''),'2;1');\n"
                                   "FILE_NAME('','',(''),(''),'','','');\nFILE_SCHEMA(('AUTOMOTIVE_DESIGN'));\n"
                                   "ENDSEC;\nDATA;\nENDSEC;\nEND-ISO-10303-21;\n"),
         "no shape in "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const PartSummary s = ReadPartSummary(c.file);
        EXPECT_FALSE(s.ok());
        EXPECT_EQ(s.error.rfind(c.errorStart, 0), 0u) << s.error;
        EXPECT_NE(s.error.find(c.file.string()), std::string::npos) << s.error;
        EXPECT_EQ(s.faces(), 0);
        EXPECT_FALSE(s.hasBox);
    }
}

} // namespace
} // namespace zrl::cadhost
