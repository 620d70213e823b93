// The text form of one registry hive file: the registry-export layout in UTF-8, one section per key
// ("[HKEY_CURRENT_USER\SOFTWARE\...]"), one line per value. Comments and lines this reader does not
// understand are kept in place and written back unchanged, so a hand-edited file loses nothing when
// the system changes a value in it.
#pragma once

#include "platform/base/Types.h"
#include "platform/text/WStr.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zrl::os::internal {

struct RegValue {
    WStr name; // empty for the key's default value
    DWORD type = 0;
    std::vector<std::uint8_t> data; // the value's bytes; text as UTF-16LE with its terminator
};

// A value, or a line kept as it was read (comment, or a line that is not a value).
struct RegItem {
    std::optional<RegValue> value;
    std::string line;
};

struct RegSection {
    WStr path; // full key path, root name first, case kept as written
    std::vector<RegItem> items;

    RegValue* FindValue(const WStr& name);
    const RegValue* FindValue(const WStr& name) const;
    void SetValue(RegValue value);
    [[nodiscard]] bool DeleteValue(const WStr& name);
};

struct RegDocument {
    std::vector<std::string> preamble; // lines before the first section
    std::vector<RegSection> sections;  // in file order

    RegSection* FindSection(const WStr& path);
    const RegSection* FindSection(const WStr& path) const;
    // A key exists when it has a section or a section lies below it.
    bool KeyExists(const WStr& path) const;
    RegSection& AddSection(const WStr& path);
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
