#include "platform/os/internal/RegistryFile.h"

#include "platform/os/RegistryStore.h"
#include "platform/text/Str.h"
#include "platform/text/Utf.h"

#include <algorithm>
#include <cstdio>

namespace zrl::os::internal {

using text::EqualNoCase;

namespace {

constexpr std::string_view kBlanks = " \t";

std::string_view Trim(std::string_view s) {
    const std::size_t first = s.find_first_not_of(kBlanks);
    if (first == std::string_view::npos)
        return {};
    const std::size_t last = s.find_last_not_of(kBlanks);
    return s.substr(first, last - first + 1);
}

void SkipBlanks(std::string_view s, std::size_t& pos) {
    while (pos < s.size() && (s[pos] == ' ' || s[pos] == '\t'))
        ++pos;
}

bool ConsumePrefix(std::string_view s, std::size_t& pos, std::string_view prefix) {
    if (s.size() - pos < prefix.size())
        return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        const char c = s[pos + i];
        const char lower = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
        if (lower != prefix[i])
            return false;
    }
    pos += prefix.size();
    return true;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// A quoted text starting at `pos` ("..." with \\ and \" as escapes); `pos` ends after the closing quote.
std::optional<WStr> ParseQuoted(std::string_view s, std::size_t& pos) {
    if (pos >= s.size() || s[pos] != '"')
        return std::nullopt;
    std::string bytes;
    for (std::size_t i = pos + 1; i < s.size(); ++i) {
        const char c = s[i];
        if (c == '"') {
            pos = i + 1;
            return text::FromUtf8(bytes);
        }
        if (c == '\\' && i + 1 < s.size() && (s[i + 1] == '\\' || s[i + 1] == '"'))
            ++i;
        bytes.push_back(s[i]);
    }
    return std::nullopt;
}

// Up to `maxDigits` hex digits up to the end of the text.
std::optional<std::uint64_t> ParseHexNumber(std::string_view s, std::size_t pos, std::size_t maxDigits) {
    const std::string_view digits = Trim(s.substr(pos));
    if (digits.empty() || digits.size() > maxDigits)
        return std::nullopt;
    std::uint64_t value = 0;
    for (const char c : digits) {
        const int d = HexDigit(c);
        if (d < 0)
            return std::nullopt;
        value = (value << 4) | static_cast<std::uint64_t>(d);
    }
    return value;
}

// "aa,bb,..." up to the end of the text; empty gives no bytes.
std::optional<std::vector<std::uint8_t>> ParseHexBytes(std::string_view s, std::size_t pos) {
    std::vector<std::uint8_t> bytes;
    SkipBlanks(s, pos);
    if (pos == s.size())
        return bytes;
    while (true) {
        SkipBlanks(s, pos);
        if (pos + 2 > s.size())
            return std::nullopt;
        const int high = HexDigit(s[pos]);
        const int low = HexDigit(s[pos + 1]);
        if (high < 0 || low < 0)
            return std::nullopt;
        bytes.push_back(static_cast<std::uint8_t>(high * 16 + low));
        pos += 2;
        SkipBlanks(s, pos);
        if (pos == s.size())
            return bytes;
        if (s[pos] != ',')
            return std::nullopt;
        ++pos;
    }
}

bool AtEnd(std::string_view s, std::size_t pos) {
    SkipBlanks(s, pos);
    return pos == s.size();
}

// The numbers written as hex digits: "dword:" with eight, "qword:" with sixteen.
struct NumberForm {
    const char* prefix;
    DWORD type;
    std::size_t size;
};

constexpr NumberForm kNumberForms[] = {{"dword:", REG_DWORD, 4}, {"qword:", REG_QWORD, 8}};

const NumberForm* ConsumeNumberForm(std::string_view s, std::size_t& pos) {
    for (const NumberForm& form : kNumberForms)
        if (ConsumePrefix(s, pos, form.prefix))
            return &form;
    return nullptr;
}

std::vector<std::uint8_t> LittleEndian(std::uint64_t value, std::size_t size) {
    std::vector<std::uint8_t> bytes(size);
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<std::uint8_t>(value >> (8 * i));
    return bytes;
}

std::uint64_t FromLittleEndian(const std::vector<std::uint8_t>& bytes) {
    std::uint64_t value = 0;
    for (std::size_t i = bytes.size(); i-- > 0;)
        value = (value << 8) | bytes[i];
    return value;
}

std::vector<std::uint8_t> EncodeMulti(const std::vector<WStr>& strings) {
    std::vector<std::uint8_t> bytes;
    for (const WStr& s : strings) {
        const std::vector<std::uint8_t> one = EncodeText(s);
        bytes.insert(bytes.end(), one.begin(), one.end());
    }
    bytes.push_back(0);
    bytes.push_back(0);
    return bytes;
}

// The strings of a multi-string value, up to the first empty one.
std::vector<WStr> DecodeMulti(const std::vector<std::uint8_t>& data) {
    std::vector<WStr> strings;
    WStr current;
    for (std::size_t i = 0; i + 1 < data.size(); i += 2) {
        const auto unit = static_cast<char16_t>(data[i] | (data[i + 1] << 8));
        if (unit != 0) {
            current.push_back(unit);
        } else if (current.empty()) {
            break;
        } else {
            strings.push_back(std::move(current));
            current.clear();
        }
    }
    return strings;
}

std::optional<RegValue> ParseValueLine(std::string_view s) {
    RegValue value;
    std::size_t pos = 0;
    if (s.empty())
        return std::nullopt;
    if (s[0] == '@') {
        pos = 1;
    } else if (std::optional<WStr> name = ParseQuoted(s, pos)) {
        value.name = std::move(*name);
    } else {
        return std::nullopt;
    }
    SkipBlanks(s, pos);
    if (pos >= s.size() || s[pos] != '=')
        return std::nullopt;
    ++pos;
    SkipBlanks(s, pos);

    if (pos < s.size() && s[pos] == '"') {
        std::optional<WStr> text = ParseQuoted(s, pos);
        if (!text || !AtEnd(s, pos))
            return std::nullopt;
        value.type = REG_SZ;
        value.data = EncodeText(*text);
    } else if (ConsumePrefix(s, pos, "expand_sz:")) {
        std::optional<WStr> text = ParseQuoted(s, pos);
        if (!text || !AtEnd(s, pos))
            return std::nullopt;
        value.type = REG_EXPAND_SZ;
        value.data = EncodeText(*text);
    } else if (ConsumePrefix(s, pos, "multi_sz:")) {
        std::vector<WStr> strings;
        SkipBlanks(s, pos);
        while (pos < s.size()) {
            std::optional<WStr> text = ParseQuoted(s, pos);
            if (!text)
                return std::nullopt;
            strings.push_back(std::move(*text));
            SkipBlanks(s, pos);
            if (pos < s.size()) {
                if (s[pos] != ',')
                    return std::nullopt;
                ++pos;
                SkipBlanks(s, pos);
            }
        }
        value.type = REG_MULTI_SZ;
        value.data = EncodeMulti(strings);
    } else if (const NumberForm* form = ConsumeNumberForm(s, pos)) {
        const std::optional<std::uint64_t> number = ParseHexNumber(s, pos, 2 * form->size);
        if (!number)
            return std::nullopt;
        value.type = form->type;
        value.data = LittleEndian(*number, form->size);
    } else if (ConsumePrefix(s, pos, "hex(")) {
        const std::size_t close = s.find(')', pos);
        if (close == std::string_view::npos || close + 1 >= s.size() || s[close + 1] != ':')
            return std::nullopt;
        const std::optional<std::uint64_t> type = ParseHexNumber(s.substr(0, close), pos, 8);
        std::optional<std::vector<std::uint8_t>> bytes = ParseHexBytes(s, close + 2);
        if (!type || !bytes)
            return std::nullopt;
        value.type = static_cast<DWORD>(*type);
        value.data = std::move(*bytes);
    } else if (ConsumePrefix(s, pos, "hex:")) {
        std::optional<std::vector<std::uint8_t>> bytes = ParseHexBytes(s, pos);
        if (!bytes)
            return std::nullopt;
        value.type = REG_BINARY;
        value.data = std::move(*bytes);
    } else {
        return std::nullopt;
    }
    return value;
}

// Text that survives the trip through a quoted UTF-8 line: well-formed UTF-16 without control
// characters (which would break the line).
bool IsLineSafe(const WStr& text) {
    for (const char16_t c : text)
        if (c < 0x20 || c == 0x7F)
            return false;
    return text::FromUtf8(text::ToUtf8(text)) == text;
}

std::string Quote(const WStr& text) {
    std::string out = "\"";
    for (const char c : text::ToUtf8(text)) {
        if (c == '\\' || c == '"')
            out.push_back('\\');
        out.push_back(c);
    }
    out.push_back('"');
    return out;
}

std::string HexBytes(const std::vector<std::uint8_t>& data) {
    std::string out;
    char buffer[4];
    for (std::size_t i = 0; i < data.size(); ++i) {
        std::snprintf(buffer, sizeof(buffer), i == 0 ? "%02x" : ",%02x", data[i]);
        out += buffer;
    }
    return out;
}

// The value's text after '=': the typed form when it gives back the same bytes, else hex.
std::string FormatData(const RegValue& value) {
    char buffer[32];
    switch (value.type) {
    case REG_SZ:
    case REG_EXPAND_SZ: {
        const WStr text = DecodeText(value.data);
        if (EncodeText(text) == value.data && IsLineSafe(text))
            return std::string(value.type == REG_SZ ? "" : "expand_sz:").append(Quote(text));
        break;
    }
    case REG_MULTI_SZ: {
        const std::vector<WStr> strings = DecodeMulti(value.data);
        if (EncodeMulti(strings) == value.data && std::all_of(strings.begin(), strings.end(), IsLineSafe)) {
            std::string out = "multi_sz:";
            for (std::size_t i = 0; i < strings.size(); ++i) {
                if (i != 0)
                    out += ',';
                out += Quote(strings[i]);
            }
            return out;
        }
        break;
    }
    case REG_DWORD:
    case REG_QWORD:
        for (const NumberForm& form : kNumberForms)
            if (form.type == value.type && value.data.size() == form.size) {
                std::snprintf(buffer, sizeof(buffer), "%s%0*llx", form.prefix, static_cast<int>(2 * form.size),
                              static_cast<unsigned long long>(FromLittleEndian(value.data)));
                return buffer;
            }
        break;
    case REG_BINARY:
        return "hex:" + HexBytes(value.data);
    default:
        break;
    }
    std::snprintf(buffer, sizeof(buffer), "hex(%x):", static_cast<unsigned>(value.type));
    return buffer + HexBytes(value.data);
}

std::string FormatValue(const RegValue& value) {
    return (value.name.empty() ? std::string("@") : Quote(value.name)) + "=" + FormatData(value);
}

WStr WithoutTrailingBackslashes(WStr path) {
    while (!path.empty() && path.back() == u'\\')
        path.pop_back();
    return path;
}

} // namespace

std::vector<std::uint8_t> EncodeText(const WStr& text) {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(2 * text.size() + 2);
    for (const char16_t unit : text) {
        bytes.push_back(static_cast<std::uint8_t>(unit & 0xFF));
        bytes.push_back(static_cast<std::uint8_t>(unit >> 8));
    }
    bytes.push_back(0);
    bytes.push_back(0);
    return bytes;
}

WStr DecodeText(const std::vector<std::uint8_t>& data) {
    WStr text;
    for (std::size_t i = 0; i + 1 < data.size(); i += 2) {
        const auto unit = static_cast<char16_t>(data[i] | (data[i + 1] << 8));
        if (unit == 0)
            break;
        text.push_back(unit);
    }
    return text;
}

bool IsStorableName(const WStr& name) {
    return IsLineSafe(name);
}

RegValue* RegSection::FindValue(const WStr& name) {
    for (RegItem& item : items)
        if (item.value && EqualNoCase(item.value->name, name))
            return &*item.value;
    return nullptr;
}

const RegValue* RegSection::FindValue(const WStr& name) const {
    return const_cast<RegSection*>(this)->FindValue(name);
}

void RegSection::SetValue(RegValue value) {
    if (RegValue* existing = FindValue(value.name)) {
        // The name keeps the case it was first written with.
        existing->type = value.type;
        existing->data = std::move(value.data);
        return;
    }
    items.push_back(RegItem{std::move(value), {}});
}

bool RegSection::DeleteValue(const WStr& name) {
    const auto it = std::find_if(items.begin(), items.end(), [&](const RegItem& item) {
        return item.value && EqualNoCase(item.value->name, name);
    });
    if (it == items.end())
        return false;
    items.erase(it);
    return true;
}

RegSection* RegDocument::FindSection(const WStr& path) {
    for (RegSection& section : sections)
        if (EqualNoCase(section.path, path))
            return &section;
    return nullptr;
}

const RegSection* RegDocument::FindSection(const WStr& path) const {
    return const_cast<RegDocument*>(this)->FindSection(path);
}

bool RegDocument::KeyExists(const WStr& path) const {
    return std::any_of(sections.begin(), sections.end(), [&](const RegSection& section) {
        if (EqualNoCase(section.path, path))
            return true;
        return section.path.size() > path.size() && section.path[path.size()] == u'\\' &&
               EqualNoCase(std::u16string_view(section.path).substr(0, path.size()), path);
    });
}

RegSection& RegDocument::AddSection(const WStr& path) {
    if (RegSection* existing = FindSection(path))
        return *existing;
    sections.push_back(RegSection{path, {}});
    return sections.back();
}

RegDocument ParseRegistryText(std::string_view text) {
    if (text.substr(0, 3) == "\xEF\xBB\xBF")
        text.remove_prefix(3);
    RegDocument document;
    std::optional<std::size_t> current; // index of the section being read
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        const std::string_view trimmed = Trim(line);
        if (trimmed.empty())
            continue;
        if (trimmed.front() == '[' && trimmed.back() == ']') {
            const WStr path = WithoutTrailingBackslashes(text::FromUtf8(trimmed.substr(1, trimmed.size() - 2)));
            RegSection& section = document.AddSection(path);
            current = static_cast<std::size_t>(&section - document.sections.data());
            continue;
        }
        if (!current) {
            document.preamble.emplace_back(line);
            continue;
        }
        RegSection& section = document.sections[*current];
        if (std::optional<RegValue> value = ParseValueLine(trimmed))
            section.SetValue(std::move(*value));
        else
            section.items.push_back(RegItem{std::nullopt, std::string(line)});
    }
    return document;
}

std::string FormatRegistryText(const RegDocument& document) {
    std::string out;
    for (const std::string& line : document.preamble)
        out += line + "\n";
    bool first = document.preamble.empty();
    for (const RegSection& section : document.sections) {
        if (!first)
            out += "\n";
        first = false;
        out += '[';
        out += text::ToUtf8(section.path);
        out += "]\n";
        for (const RegItem& item : section.items)
            out += (item.value ? FormatValue(*item.value) : item.line) + "\n";
    }
    return out;
}

} // namespace zrl::os::internal
