#include "testing/PartCorpus.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <fstream>
#include <set>
#include <sstream>

namespace zrl::testing {

namespace {

namespace fs = std::filesystem;

constexpr std::array<const char*, 17> kColumns{"file",        "bodies", "solids", "planes", "cylinders", "cones",
                                               "other_faces", "edges",  "box_x",  "box_y",  "box_z",     "volume",
                                               "thickness",   "bends",  "flat_x", "flat_y", "why"};

std::vector<std::string> splitFields(const std::string& line) {
    std::vector<std::string> fields;
    std::stringstream in(line);
    std::string field;
    while (std::getline(in, field, ','))
        fields.push_back(field);
    if (!line.empty() && line.back() == ',')
        fields.emplace_back();
    return fields;
}

std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

template <class T> bool parseNumber(const std::string& text, T& value) {
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end;
}

bool isPartFile(const fs::path& path) {
    std::string ext = path.extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return ext == ".step" || ext == ".stp" || ext == ".brep";
}

// Reads the fields of one row into `row`; the faults go to `faults`.
void readRow(const std::vector<std::string>& fields, CorpusRow& row, std::vector<std::string>& faults) {
    const std::string at = "line " + std::to_string(row.line) + ": ";
    const auto count = [&](std::size_t i, int& value) {
        if (!parseNumber(fields[i], value) || value < 0)
            faults.push_back(at + kColumns[i] + " \"" + fields[i] + "\" is not a count");
    };
    const auto length = [&](std::size_t i, double& value) {
        if (!parseNumber(fields[i], value) || !(value >= 0.0))
            faults.push_back(at + kColumns[i] + " \"" + fields[i] + "\" is not a length");
    };
    const auto optionalLength = [&](std::size_t i, std::optional<double>& value) {
        if (fields[i].empty())
            return;
        double v = 0.0;
        length(i, v);
        value = v;
    };
    row.file = fields[0];
    count(1, row.bodies);
    count(2, row.solids);
    count(3, row.planarFaces);
    count(4, row.cylindricalFaces);
    count(5, row.conicalFaces);
    count(6, row.otherFaces);
    count(7, row.edges);
    length(8, row.box[0]);
    length(9, row.box[1]);
    length(10, row.box[2]);
    length(11, row.volume);
    optionalLength(12, row.thickness);
    if (!fields[13].empty()) {
        int bends = 0;
        count(13, bends);
        row.bends = bends;
    }
    optionalLength(14, row.flatLength);
    optionalLength(15, row.flatWidth);
    if (row.flatLength.has_value() != row.flatWidth.has_value())
        faults.push_back(at + "flat_x and flat_y go together");
    row.why = fields[16];
    if (row.solids > row.bodies)
        faults.push_back(at + "more solids than bodies");
    if (row.why.empty())
        faults.push_back(at + "why is empty: say what failed on the part");
}

} // namespace

PartCorpus ReadPartCorpus(const fs::path& top, const fs::path& table, const fs::path& folder) {
    PartCorpus corpus;
    std::ifstream in(table);
    if (!in) {
        corpus.faults.push_back(table.string() + ": cannot be read");
        return corpus;
    }
    std::string line;
    int number = 0;
    bool header = false;
    std::set<fs::path> named;
    while (std::getline(in, line)) {
        ++number;
        if (trimmed(line).empty() || trimmed(line)[0] == '#')
            continue;
        std::vector<std::string> fields = splitFields(line);
        // The last column (why) may hold commas.
        if (fields.size() > kColumns.size()) {
            for (std::size_t i = kColumns.size(); i < fields.size(); ++i)
                fields[kColumns.size() - 1] += "," + fields[i];
            fields.resize(kColumns.size());
        }
        for (std::string& f : fields)
            f = trimmed(f);
        if (!header) {
            header = true;
            for (std::size_t i = 0; i < kColumns.size(); ++i) {
                if (i >= fields.size() || fields[i] != kColumns[i]) {
                    corpus.faults.push_back("line " + std::to_string(number) + ": column " + std::to_string(i + 1) +
                                            " must be \"" + kColumns[i] + "\"");
                    return corpus;
                }
            }
            continue;
        }
        if (fields.size() < kColumns.size()) {
            corpus.faults.push_back("line " + std::to_string(number) + ": " + std::to_string(fields.size()) +
                                    " fields of " + std::to_string(kColumns.size()));
            continue;
        }
        CorpusRow row;
        row.line = number;
        readRow(fields, row, corpus.faults);
        const fs::path file = top / row.file;
        std::error_code ec;
        if (!fs::is_regular_file(file, ec))
            corpus.faults.push_back("line " + std::to_string(number) + ": no file " + row.file);
        else if (!named.insert(fs::weakly_canonical(file, ec)).second)
            corpus.faults.push_back("line " + std::to_string(number) + ": " + row.file + " has a row already");
        corpus.rows.push_back(row);
    }
    if (!header)
        corpus.faults.push_back(table.string() + ": no header line");
    if (!folder.empty()) {
        std::error_code ec;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder, ec)) {
            if (entry.is_regular_file() && isPartFile(entry.path()) &&
                named.count(fs::weakly_canonical(entry.path(), ec)) == 0)
                corpus.faults.push_back(entry.path().filename().string() + ": a part of the corpus without a row");
        }
    }
    return corpus;
}

} // namespace zrl::testing
