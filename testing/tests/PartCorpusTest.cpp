// The corpus table itself: the bundled table reads without a fault and names every part of the corpus folder,
// and a row written by hand with a fault is reported with its line instead of being passed over.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/os/tests/OsTestSupport.h"
#include "testing/PartCorpus.h"

namespace zrl::testing {
namespace {

namespace fs = std::filesystem;

constexpr const char* kHeader = "file,bodies,solids,planes,cylinders,cones,other_faces,edges,box_x,box_y,box_z,volume,"
                                "thickness,bends,flat_x,flat_y,why\n";

TEST(PartCorpusTest, TheBundledTableIsSoundAndNamesEveryPart) {
    const fs::path top = ZRL_SOURCE_DIR;
    const PartCorpus corpus = ReadPartCorpus(top, top / kPartCorpusTable, top / "testing/corpus");
    for (const std::string& fault : corpus.faults)
        ADD_FAILURE() << fault;
    ASSERT_FALSE(corpus.rows.empty());
    for (const CorpusRow& row : corpus.rows) {
        SCOPED_TRACE(row.file);
        EXPECT_GE(row.bodies, 1);
        EXPECT_GT(row.faces(), 0);
    }
}

TEST(PartCorpusTest, ReadsOptionalFactsAndCommasInTheReason) {
    const os::test::TempFolder folder("corpus");
    std::ofstream(folder / "a.step") << "x";
    std::ofstream(folder / "parts.csv") << "# comment\n\n"
                                        << kHeader
                                        << "a.step,1,1,6,0,0,0,12,100,50,2,10000,2,0,100,50,plain plate, once lost\n";
    const PartCorpus corpus = ReadPartCorpus(folder.Path(), folder / "parts.csv", folder.Path());
    EXPECT_TRUE(corpus.faults.empty()) << corpus.faults.front();
    ASSERT_EQ(corpus.rows.size(), 1u);
    const CorpusRow& row = corpus.rows.front();
    EXPECT_EQ(row.line, 4);
    EXPECT_EQ(row.faces(), 6);
    EXPECT_DOUBLE_EQ(row.box[0], 100.0);
    EXPECT_EQ(row.thickness, 2.0);
    EXPECT_EQ(row.bends, 0);
    EXPECT_EQ(row.flatLength, 100.0);
    EXPECT_EQ(row.why, "plain plate, once lost");
}

TEST(PartCorpusTest, AFaultyTableIsReportedWithItsLine) {
    struct Case {
        const char* what;
        std::string table;
        std::string fault; // a part of the first fault
    };
    const std::string good = "a.step,1,1,6,0,0,0,12,100,50,2,10000,,,,,why\n";
    const Case cases[] = {
        {"a column missing from the header", "file,bodies\n" + good, "line 1: column 3 must be \"solids\""},
        {"no header", "# only a comment\n", "no header line"},
        {"a row too short", std::string(kHeader) + "a.step,1,1\n", "line 2: 3 fields of 17"},
        {"a count that is no number", std::string(kHeader) + "a.step,one,1,6,0,0,0,12,100,50,2,10000,,,,,why\n",
         "line 2: bodies \"one\" is not a count"},
        {"a negative length", std::string(kHeader) + "a.step,1,1,6,0,0,0,12,-100,50,2,10000,,,,,why\n",
         "line 2: box_x \"-100\" is not a length"},
        {"a bad optional fact", std::string(kHeader) + "a.step,1,1,6,0,0,0,12,100,50,2,10000,2mm,,,,why\n",
         "line 2: thickness \"2mm\" is not a length"},
        {"half a flat size", std::string(kHeader) + "a.step,1,1,6,0,0,0,12,100,50,2,10000,,,100,,why\n",
         "line 2: flat_x and flat_y go together"},
        {"no reason", std::string(kHeader) + "a.step,1,1,6,0,0,0,12,100,50,2,10000,,,,,\n", "line 2: why is empty"},
        {"a missing file", std::string(kHeader) + "b.step,1,1,6,0,0,0,12,100,50,2,10000,,,,,why\n",
         "line 2: no file b.step"},
        {"two rows for one file", std::string(kHeader) + good + good, "line 3: a.step has a row already"},
        {"a part without a row", std::string(kHeader), "a.step: a part of the corpus without a row"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const os::test::TempFolder folder("corpus");
        std::ofstream(folder / "a.step") << "x";
        std::ofstream(folder / "parts.csv") << c.table;
        const PartCorpus corpus = ReadPartCorpus(folder.Path(), folder / "parts.csv", folder.Path());
        ASSERT_FALSE(corpus.faults.empty());
        EXPECT_NE(corpus.faults.front().find(c.fault), std::string::npos) << corpus.faults.front();
    }
    EXPECT_FALSE(ReadPartCorpus("/nonexistent", "/nonexistent/parts.csv").faults.empty());
}

} // namespace
} // namespace zrl::testing
