// The thickness column of the corpus of parts that once failed (testing/corpus), against the sheet thickness the
// part summary measures: the wall between opposite planar faces or coaxial cylinders.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/cadhost/PartSummary.h"
#include "testing/PartCorpus.h"

namespace zrl::cadhost {
namespace {

// The rows state lengths to a thousandth of a millimetre.
constexpr double kThicknessSlack = 0.001;

TEST(PartCorpusThicknessTest, EveryStepRowHasTheThicknessItStates) {
    const std::filesystem::path top = ZRL_SOURCE_DIR;
    const zrl::testing::PartCorpus corpus = zrl::testing::ReadPartCorpus(top, top / zrl::testing::kPartCorpusTable);
    ASSERT_TRUE(corpus.faults.empty()) << corpus.faults.front();
    int checked = 0;
    for (const zrl::testing::CorpusRow& row : corpus.rows) {
        // The summary reads STEP files and part documents; a BREP row's thickness waits for the shape analysis.
        if (!row.thickness || std::filesystem::path(row.file).extension() != ".step")
            continue;
        SCOPED_TRACE(row.file);
        const PartSummary s = ReadPartSummary(top / row.file);
        ASSERT_TRUE(s.ok()) << s.error;
        EXPECT_NEAR(s.sheetThickness, *row.thickness, kThicknessSlack);
        ++checked;
    }
    EXPECT_GT(checked, 0) << "no STEP row states a thickness";
}

} // namespace
} // namespace zrl::cadhost
