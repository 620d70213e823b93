// The corpus of parts that once failed (testing/corpus): a table with one row per STEP or BREP file and the facts
// the system must find in it. The reader gives the rows and every fault of the table (a missing or unknown
// column, a field that is not a number, a file named that does not exist, a file of the folder that no row
// names), so that a row added by hand fails loudly instead of being passed over. The tests of each layer run the
// rows with what that layer can compute; the parametric fixtures stay the analytic truth.
//
// This header needs no OpenCASCADE header.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Export.h"

namespace zrl::testing {

// The table, from the repository top.
inline constexpr const char* kPartCorpusTable = "testing/corpus/parts.csv";

// One row. Lengths in millimetres, volume in cubic millimetres.
struct CorpusRow {
    int line = 0;     // line of the table, for messages
    std::string file; // path from the repository top
    int bodies = 0;   // bodies the file holds
    int solids = 0;   // of which closed solids
    int planarFaces = 0;
    int cylindricalFaces = 0;
    int conicalFaces = 0;
    int otherFaces = 0; // spheres, tori, free-form surfaces
    int edges = 0;
    double box[3] = {0, 0, 0}; // sizes of the tight axis-aligned box
    double volume = 0.0;
    // Facts of the shape analysis and the unfolder; empty when the row does not state them.
    std::optional<double> thickness;
    std::optional<int> bends;
    std::optional<double> flatLength; // the flat pattern's box, larger side first
    std::optional<double> flatWidth;
    std::string why; // why the part is in the corpus

    int faces() const { return planarFaces + cylindricalFaces + conicalFaces + otherFaces; }
};

struct PartCorpus {
    std::vector<CorpusRow> rows;
    std::vector<std::string> faults; // "line N: ..." or "FILE: ..."; empty for a sound table
};

// Reads the table `table` whose files are named from `top`; with `folder`, also reports every STEP or BREP file
// of that folder that no row names.
ZRL_EXPORT PartCorpus ReadPartCorpus(const std::filesystem::path& top, const std::filesystem::path& table,
                                     const std::filesystem::path& folder = {});

} // namespace zrl::testing
