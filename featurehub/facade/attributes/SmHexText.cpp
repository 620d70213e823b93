#include "featurehub/facade/attributes/SmHexText.h"

#include <cstring>

namespace {

constexpr char16_t kDigits[] = u"0123456789abcdef";

int digit(char16_t c) {
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    return -1;
}

} // namespace

void SmBytesToHexText(const std::vector<unsigned char>& bytes, zrl::WStr& text) {
    zrl::WStr out;
    out.reserve(bytes.size() * 2);
    for (const unsigned char b : bytes) {
        out.push_back(kDigits[b >> 4]);
        out.push_back(kDigits[b & 0xF]);
    }
    text = std::move(out);
}

void SmDoublesToHexText(const std::vector<double>& values, zrl::WStr& text) {
    std::vector<unsigned char> bytes(values.size() * sizeof(double));
    if (!values.empty())
        std::memcpy(bytes.data(), values.data(), bytes.size());
    SmBytesToHexText(bytes, text);
}

void SmJoinTokens(const std::vector<zrl::WStr>& tokens, zrl::WStr& text) {
    for (const zrl::WStr& t : tokens) {
        text += t;
        text += u'@';
    }
}

std::vector<zrl::WStr> SmSplitTokens(const zrl::WStr& text) {
    std::vector<zrl::WStr> out;
    std::size_t start = 0;
    for (std::size_t at = text.find(u'@'); at != zrl::WStr::npos; at = text.find(u'@', start)) {
        out.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    return out;
}

bool SmHexTextToDoubles(const zrl::WStr& text, std::vector<double>& values) {
    std::vector<unsigned char> bytes;
    bool ok = text.size() % 2 == 0;
    for (std::size_t i = 0; i + 1 < text.size(); i += 2) {
        const int hi = digit(text[i]);
        const int lo = digit(text[i + 1]);
        if (hi < 0 || lo < 0) {
            ok = false;
            break;
        }
        bytes.push_back(static_cast<unsigned char>(hi * 16 + lo));
    }
    for (std::size_t i = 0; i + sizeof(double) <= bytes.size(); i += sizeof(double)) {
        double v = 0;
        std::memcpy(&v, bytes.data() + i, sizeof v);
        values.push_back(v);
    }
    return ok;
}
