#include "platform/text/Format.h"

#include "platform/text/internal/CLocaleScope.h"

#include <algorithm>
#include <cassert>
#include <cstdio>
#include <string>

namespace zrl::text {

namespace detail {

namespace {

constexpr std::u16string_view kFaultMarker = u"<?>";

// A format text that does not fit its arguments is a programming fault.
void FormatFault(std::u16string_view fmt) {
    (void)fmt;
    assert(!"format text does not fit its arguments");
}

std::string NarrowSpec(const FormatSpec& conv, int width, int precision, const char* length) {
    std::string out = "%";
    if (conv.left)
        out += '-';
    if (conv.plus)
        out += '+';
    if (conv.space)
        out += ' ';
    if (conv.alternate)
        out += '#';
    if (conv.zero)
        out += '0';
    if (width >= 0)
        out += std::to_string(width);
    if (precision >= 0)
        out += '.' + std::to_string(precision);
    out += length;
    out += static_cast<char>(conv.conversion);
    return out;
}

// The narrow conversion is built above from a parsed and checked conversion, with the argument type
// it names, so the C runtime's own type check has nothing to add here.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
template <class T> void AppendNumber(WStr& out, const std::string& narrowSpec, T value) {
    const internal::CLocaleScope scope;
    const int size = std::snprintf(nullptr, 0, narrowSpec.c_str(), value);
    if (size <= 0)
        return;
    std::string text(static_cast<size_t>(size) + 1, '\0');
    std::snprintf(text.data(), text.size(), narrowSpec.c_str(), value);
    text.resize(static_cast<size_t>(size));
    out.append(text.begin(), text.end()); // ASCII only
}
#pragma GCC diagnostic pop

void AppendPadded(WStr& out, std::u16string_view text, int width, bool left) {
    const size_t pad = width > static_cast<int>(text.size()) ? static_cast<size_t>(width) - text.size() : 0;
    if (!left)
        out.append(pad, u' ');
    out.append(text);
    if (left)
        out.append(pad, u' ');
}

// The integer as the conversion reads it: its own width, or 16 or 8 bits with h and hh.
std::uint64_t Unsigned(const FormatArg& arg, int bits) {
    return bits >= 64 ? arg.integer : arg.integer & ((std::uint64_t{1} << bits) - 1);
}

std::int64_t Signed(const FormatArg& arg, int bits) {
    const std::uint64_t value = Unsigned(arg, bits);
    if (bits >= 64 || !arg.isSigned || (value & (std::uint64_t{1} << (bits - 1))) == 0)
        return static_cast<std::int64_t>(value);
    return static_cast<std::int64_t>(value | ~((std::uint64_t{1} << bits) - 1));
}

bool AppendConversion(WStr& out, const FormatSpec& conv, const FormatArg& arg, int width, int precision) {
    if (arg.argClass != ConversionClass(conv.conversion))
        return false;
    const int bits = conv.lengthBits != 0 ? conv.lengthBits : arg.bits;
    switch (conv.conversion) {
    case u's': {
        std::u16string_view text = arg.nullText ? u"(null)" : arg.text;
        if (precision >= 0 && static_cast<size_t>(precision) < text.size())
            text = text.substr(0, static_cast<size_t>(precision));
        AppendPadded(out, text, width, conv.left);
        return true;
    }
    case u'c': {
        const auto ch = static_cast<char16_t>(arg.integer & 0xFFFF);
        AppendPadded(out, std::u16string_view(&ch, 1), width, conv.left);
        return true;
    }
    case u'd':
    case u'i':
        AppendNumber(out, NarrowSpec(conv, width, precision, "ll"), static_cast<long long>(Signed(arg, bits)));
        return true;
    case u'u':
    case u'x':
    case u'X':
    case u'o':
        AppendNumber(out, NarrowSpec(conv, width, precision, "ll"),
                     static_cast<unsigned long long>(Unsigned(arg, bits)));
        return true;
    default:
        AppendNumber(out, NarrowSpec(conv, width, precision, ""), arg.floating);
        return true;
    }
}

} // namespace

WStr FormatWithArgs(std::u16string_view fmt, const FormatArg* args, size_t count) {
    WStr out;
    out.reserve(fmt.size() + 16 * count);
    size_t next = 0;
    const auto take = [&](ArgClass wanted) -> const FormatArg* {
        if (next >= count || args[next].argClass != wanted)
            return nullptr;
        return &args[next++];
    };
    size_t i = 0;
    while (i < fmt.size()) {
        const size_t percent = fmt.find(u'%', i);
        out.append(fmt.substr(i, percent == std::u16string_view::npos ? std::u16string_view::npos : percent - i));
        if (percent == std::u16string_view::npos)
            break;
        const FormatSpec conv = ParseFormatSpec(fmt, percent);
        i = conv.end;
        if (conv.percent) {
            out += u'%';
            continue;
        }
        bool fits = conv.valid;
        int width = conv.width;
        int precision = conv.precision;
        bool left = conv.left;
        if (fits && conv.widthStar) {
            const FormatArg* arg = take(ArgClass::integer);
            fits = arg != nullptr;
            if (fits) {
                const std::int64_t w = Signed(*arg, arg->bits);
                left = left || w < 0;
                // The size of the width without negating it: -INT64_MIN does not exist.
                const std::uint64_t size = w < 0 ? 0 - static_cast<std::uint64_t>(w) : static_cast<std::uint64_t>(w);
                width = static_cast<int>(std::min<std::uint64_t>(size, static_cast<std::uint64_t>(kMaxFormatNumber)));
            }
        }
        if (fits && conv.precisionStar) {
            const FormatArg* arg = take(ArgClass::integer);
            fits = arg != nullptr;
            if (fits) {
                const std::int64_t p = Signed(*arg, arg->bits);
                precision = p < 0 ? -1 : static_cast<int>(std::min<std::int64_t>(p, kMaxFormatNumber));
            }
        }
        if (fits) {
            FormatSpec effective = conv;
            effective.left = left;
            const FormatArg* arg = next < count ? &args[next++] : nullptr;
            fits = arg != nullptr && AppendConversion(out, effective, *arg, width, precision);
        }
        if (!fits) {
            FormatFault(fmt);
            out.append(kFaultMarker);
        }
    }
    return out;
}

} // namespace detail

namespace {

WStr InsertMessageArgs(std::u16string_view fmt, const std::u16string_view* inserts, size_t count) {
    WStr out;
    out.reserve(fmt.size());
    for (size_t i = 0; i < fmt.size(); ++i) {
        const char16_t next = i + 1 < fmt.size() ? fmt[i + 1] : u'\0';
        if (fmt[i] == u'%' && next == u'%') {
            out += u'%';
            ++i;
        } else if (fmt[i] == u'%' && next >= u'1' && next <= u'9' && static_cast<size_t>(next - u'1') < count) {
            out.append(inserts[next - u'1']);
            ++i;
        } else {
            out += fmt[i];
        }
    }
    return out;
}

} // namespace

WStr FormatMessageInserts(std::u16string_view fmt, std::initializer_list<std::u16string_view> inserts) {
    return InsertMessageArgs(fmt, inserts.begin(), inserts.size());
}

WStr FormatMessageInserts(std::u16string_view fmt, const std::vector<WStr>& inserts) {
    const std::vector<std::u16string_view> views(inserts.begin(), inserts.end());
    return InsertMessageArgs(fmt, views.data(), views.size());
}

} // namespace zrl::text
