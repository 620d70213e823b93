// The text form of one registry hive file: the registry-export layout in UTF-8, one section per key
// ("[HKEY_CURRENT_USER\SOFTWARE\...]"), one line per value. Comments and lines this reader does not
// understand are kept in place, and every line that a write does not change is written back byte for byte,
// so a hand-edited file loses nothing when the system changes a value in it.
#pragma once

#include "platform/base/Types.h"
#include "platform/text/WStr.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace zrl::os::internal {

struct RegValue {
    WStr name; // empty for the key's default value
    DWORD type = 0;
    std::vector<std::uint8_t> data; // the value's bytes; text as UTF-16LE with its terminator
};

// One line of the file as it was read, with its line end ("\n", "\r\n", "\r\r\n", or none on the last
// line). A line that no write changed is written back byte for byte; a changed value line keeps the
// bytes around its text (blanks, a byte-order mark) and its line end.
struct RegLine {
    std::string raw;
    std::optional<RegValue> value; // the value the line holds, if it is one
    bool changed = false;
    std::size_t textBegin = 0; // the line's text without leading marks and blanks and trailing blanks and CRs
    std::size_t textEnd = 0;
};

struct RegSection {
    WStr path; // full key path, root name first, case kept as written
    RegLine header;
    std::vector<RegLine> lines;
    std::unordered_map<WStr, std::size_t> valueIndex; // case-folded name -> its last line in `lines`

    void Reindex();
};

// A parsed hive. Keys and values are found by their case-folded names; a key written twice (two exported
// files joined) reads as one key whose later values win, and every line of it stays where it was.
class RegDocument {
public:
    bool IsEmpty() const { return preamble_.empty() && sections_.empty(); }
    void AddPreambleLine(std::string_view text);

    const RegValue* FindValue(const WStr& path, const WStr& name) const;
    // Changes the value where it is read from, else adds it to the key (created when missing).
    void SetValue(const WStr& path, RegValue value);
    // Removes every line of the value in the key; false when there was none.
    [[nodiscard]] bool DeleteValue(const WStr& path, const WStr& name);
    // A key exists when it has a section or a section lies below it.
    bool KeyExists(const WStr& path) const;
    // The key's section; a new one at the end when the key has none.
    void AddSection(const WStr& path);

    friend RegDocument ParseRegistryText(std::string_view text);
    friend std::string FormatRegistryText(const RegDocument& document);

private:
    RegSection& NewSection(WStr path, RegLine header);
    std::string NewLine(std::string_view text) const;

    std::vector<RegLine> preamble_;                                   // lines before the first section
    std::vector<RegSection> sections_;                                // in file order
    std::unordered_map<WStr, std::vector<std::size_t>> sectionIndex_; // case-folded path -> its sections
    std::unordered_set<WStr> keys_; // case-folded paths of every section and every key above one
    std::string lineEnd_ = "\n";    // the line end of new lines: the file's own
};

RegDocument ParseRegistryText(std::string_view text);
std::string FormatRegistryText(const RegDocument& document);

// Whether a key or value name can be written to a file and read back as it is.
bool IsStorableName(const WStr& name);

// The bytes of a text value: UTF-16LE followed by a zero unit.
std::vector<std::uint8_t> EncodeText(const WStr& text);

// The text of the bytes up to the first zero unit (an odd last byte is ignored).
WStr DecodeText(const std::vector<std::uint8_t>& data);

} // namespace zrl::os::internal
