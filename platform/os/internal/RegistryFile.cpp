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

void RegSection::Reindex() {
    valueIndex.clear();
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i].value)
            valueIndex[text::FoldCase(lines[i].value->name)] = i;
}

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Splits off the text of a line: leading byte-order marks and blanks, trailing blanks and CRs are not
// part of it (a mark may stand at the start of any line where two files were joined).
RegLine ReadLine(std::string_view raw) {
    RegLine line;
    line.raw.assign(raw);
    std::string_view body = raw;
    if (!body.empty() && body.back() == '\n')
        body.remove_suffix(1);
    std::size_t begin = 0;
    while (true) {
        if (body.substr(begin, kByteOrderMark.size()) == kByteOrderMark)
            begin += kByteOrderMark.size();
        else if (begin < body.size() && (body[begin] == ' ' || body[begin] == '\t'))
            ++begin;
        else
            break;
    }
    std::size_t end = body.size();
    while (end > begin && (body[end - 1] == '\r' || body[end - 1] == ' ' || body[end - 1] == '\t'))
        --end;
    line.textBegin = begin;
    line.textEnd = end;
    return line;
}

std::string_view TextOf(const RegLine& line) {
    return std::string_view(line.raw).substr(line.textBegin, line.textEnd - line.textBegin);
}

bool IsBlank(const RegLine& line) {
    return line.textBegin == line.textEnd;
}

void AddKeyAndParents(std::unordered_set<WStr>& keys, const WStr& folded) {
    for (std::size_t pos = folded.find(u'\\'); pos != WStr::npos; pos = folded.find(u'\\', pos + 1))
        keys.insert(folded.substr(0, pos));
    keys.insert(folded);
}

} // namespace

void RegDocument::AddPreambleLine(std::string_view text) {
    preamble_.push_back(ReadLine(NewLine(text)));
}

std::string RegDocument::NewLine(std::string_view text) const {
    return std::string(text) + lineEnd_;
}

RegSection& RegDocument::NewSection(WStr path, RegLine header) {
    const WStr folded = text::FoldCase(path);
    sectionIndex_[folded].push_back(sections_.size());
    AddKeyAndParents(keys_, folded);
    sections_.push_back(RegSection{std::move(path), std::move(header), {}, {}});
    return sections_.back();
}

const RegValue* RegDocument::FindValue(const WStr& path, const WStr& name) const {
    const auto found = sectionIndex_.find(text::FoldCase(path));
    if (found == sectionIndex_.end())
        return nullptr;
    const WStr key = text::FoldCase(name);
    for (auto it = found->second.rbegin(); it != found->second.rend(); ++it) {
        const RegSection& section = sections_[*it];
        if (const auto line = section.valueIndex.find(key); line != section.valueIndex.end())
            return &*section.lines[line->second].value;
    }
    return nullptr;
}

void RegDocument::SetValue(const WStr& path, RegValue value) {
    const WStr folded = text::FoldCase(path);
    const WStr key = text::FoldCase(value.name);
    if (const auto found = sectionIndex_.find(folded); found != sectionIndex_.end()) {
        for (auto it = found->second.rbegin(); it != found->second.rend(); ++it) {
            RegSection& section = sections_[*it];
            if (const auto line = section.valueIndex.find(key); line != section.valueIndex.end()) {
                // The name keeps the case it was first written with.
                RegValue& existing = *section.lines[line->second].value;
                existing.type = value.type;
                existing.data = std::move(value.data);
                section.lines[line->second].changed = true;
                return;
            }
        }
    }
    AddSection(path);
    RegSection& section = sections_[sectionIndex_[folded].back()];
    // After the key's last line that is not blank, so a blank line before the next key stays there.
    std::size_t at = section.lines.size();
    while (at > 0 && IsBlank(section.lines[at - 1]))
        --at;
    RegLine line;
    line.raw = lineEnd_;
    line.value = std::move(value);
    line.changed = true;
    if (at > 0 && !section.lines[at - 1].raw.ends_with('\n'))
        section.lines[at - 1].raw += lineEnd_;
    else if (at == 0 && !section.header.raw.ends_with('\n'))
        section.header.raw += lineEnd_;
    section.lines.insert(section.lines.begin() + static_cast<std::ptrdiff_t>(at), std::move(line));
    section.Reindex();
}

bool RegDocument::DeleteValue(const WStr& path, const WStr& name) {
    const auto found = sectionIndex_.find(text::FoldCase(path));
    if (found == sectionIndex_.end())
        return false;
    const WStr key = text::FoldCase(name);
    bool deleted = false;
    for (const std::size_t index : found->second) {
        RegSection& section = sections_[index];
        if (!section.valueIndex.contains(key))
            continue;
        std::erase_if(section.lines,
                      [&](const RegLine& line) { return line.value && text::FoldCase(line.value->name) == key; });
        section.Reindex();
        deleted = true;
    }
    return deleted;
}

bool RegDocument::KeyExists(const WStr& path) const {
    return keys_.contains(text::FoldCase(path));
}

void RegDocument::AddSection(const WStr& path) {
    if (sectionIndex_.contains(text::FoldCase(path)))
        return;
    // A blank line before the new key, as between the keys of an exported file.
    std::vector<RegLine>& last = sections_.empty() ? preamble_ : sections_.back().lines;
    const bool empty = sections_.empty() && preamble_.empty();
    if (!last.empty() && !last.back().raw.ends_with('\n'))
        last.back().raw += lineEnd_;
    else if (last.empty() && !sections_.empty() && !sections_.back().header.raw.ends_with('\n'))
        sections_.back().header.raw += lineEnd_;
    if (!empty && (last.empty() || !IsBlank(last.back())))
        last.push_back(ReadLine(lineEnd_));
    NewSection(path, ReadLine(NewLine("[" + text::ToUtf8(path) + "]")));
}

RegDocument ParseRegistryText(std::string_view text) {
    RegDocument document;
    if (const std::size_t first = text.find('\n');
        first != std::string_view::npos && first > 0 && text[first - 1] == '\r')
        document.lineEnd_ = "\r\n";
    RegSection* current = nullptr;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::size_t length = end == std::string_view::npos ? text.size() : end + 1;
        RegLine line = ReadLine(text.substr(0, length));
        text.remove_prefix(length);
        const std::string_view body = TextOf(line);
        if (body.size() >= 2 && body.front() == '[' && body.back() == ']') {
            WStr path = WithoutTrailingBackslashes(text::FromUtf8(body.substr(1, body.size() - 2)));
            current = &document.NewSection(std::move(path), std::move(line));
            continue;
        }
        if (!current) {
            document.preamble_.push_back(std::move(line));
            continue;
        }
        if (!body.empty())
            line.value = ParseValueLine(body);
        if (line.value)
            current->valueIndex[text::FoldCase(line.value->name)] = current->lines.size();
        current->lines.push_back(std::move(line));
    }
    return document;
}

std::string FormatRegistryText(const RegDocument& document) {
    std::string out;
    const auto write = [&](const RegLine& line) {
        if (!line.changed || !line.value) {
            out += line.raw;
            return;
        }
        out.append(line.raw, 0, line.textBegin);
        out += FormatValue(*line.value);
        out.append(line.raw, line.textEnd, std::string::npos);
    };
    for (const RegLine& line : document.preamble_)
        write(line);
    for (const RegSection& section : document.sections_) {
        write(section.header);
        for (const RegLine& line : section.lines)
            write(line);
    }
    return out;
}

} // namespace zrl::os::internal
