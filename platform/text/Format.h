// printf-style formatting of wide text, checked against the argument types. `%s` takes wide text
// (WStr, u16string_view, const char16_t*) and `%c` one UTF-16 unit, with widths and precisions counted in
// UTF-16 units; numbers are written as the C runtime writes them in the "C" locale (decimal point ".").
//
//   Format(u"%s: %8.3lf mm", name, length)
//
// With a literal format text a conversion that does not fit its argument, a missing argument or a
// malformed conversion is a compile error. A format text known only at run time (a WStr, e.g. a message
// loaded from the resources) is checked while it is written: a fault stops a debug build with an
// assertion and otherwise shows "<?>" in the output in place of the conversion.
//
// Conversions: d i u x X o c s f F e E g G a A and "%%"; flags "-+ #0"; width and precision as numbers
// or "*"; the length prefixes hh h l ll L I32 I64 z are accepted (an argument is always written at its
// own width; h and hh cut it to 16 and 8 bits as the C runtime does).
#pragma once

#include "platform/base/Export.h"
#include "platform/text/WStr.h"

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <type_traits>
#include <vector>

namespace zrl::text {

namespace detail {

enum class ArgClass : unsigned char { integer, floating, text, unsupported };

// One conversion of a format text, from its '%' to its conversion character.
struct FormatSpec {
    bool valid = false;
    bool percent = false; // "%%"
    bool left = false, plus = false, space = false, alternate = false, zero = false;
    bool widthStar = false, precisionStar = false;
    int width = -1;     // -1: none
    int precision = -1; // -1: none
    int lengthBits = 0; // 16 for h, 8 for hh, 0 otherwise
    char16_t conversion = 0;
    size_t end = 0; // index just after the conversion
};

inline constexpr int kMaxFormatNumber = 1000000;
inline constexpr std::u16string_view kFormatFlags = u"-+ #0";
inline constexpr std::u16string_view kIntegerConversions = u"diuxXoc";
inline constexpr std::u16string_view kFloatingConversions = u"fFeEgGaA";

// Parses the conversion that starts at fmt[at] == '%'.
constexpr FormatSpec ParseFormatSpec(std::u16string_view fmt, size_t at) {
    FormatSpec conv;
    size_t i = at + 1;
    const auto peek = [&](size_t k = 0) -> char16_t { return i + k < fmt.size() ? fmt[i + k] : u'\0'; };
    const auto number = [&](int& out) {
        out = 0;
        while (peek() >= u'0' && peek() <= u'9') {
            out = out * 10 + (peek() - u'0');
            ++i;
            if (out > kMaxFormatNumber)
                return false;
        }
        return true;
    };
    if (peek() == u'%') {
        conv.valid = conv.percent = true;
        conv.end = i + 1;
        return conv;
    }
    for (char16_t c = peek(); c != u'\0' && kFormatFlags.find(c) != std::u16string_view::npos; c = peek()) {
        conv.left = conv.left || c == u'-';
        conv.plus = conv.plus || c == u'+';
        conv.space = conv.space || c == u' ';
        conv.alternate = conv.alternate || c == u'#';
        conv.zero = conv.zero || c == u'0';
        ++i;
    }
    if (peek() == u'*') {
        conv.widthStar = true;
        ++i;
    } else if (peek() >= u'1' && peek() <= u'9' && !number(conv.width)) {
        conv.end = i;
        return conv;
    }
    if (peek() == u'.') {
        ++i;
        if (peek() == u'*') {
            conv.precisionStar = true;
            ++i;
        } else if (!number(conv.precision)) {
            conv.end = i;
            return conv;
        }
    }
    if (peek() == u'h') {
        conv.lengthBits = peek(1) == u'h' ? 8 : 16;
        i += conv.lengthBits == 8 ? 2 : 1;
    } else if (peek() == u'l') {
        i += peek(1) == u'l' ? 2 : 1;
    } else if (peek() == u'L' || peek() == u'z') {
        ++i;
    } else if (peek() == u'I' && ((peek(1) == u'6' && peek(2) == u'4') || (peek(1) == u'3' && peek(2) == u'2'))) {
        i += 3;
    }
    conv.conversion = peek();
    conv.end = i < fmt.size() ? i + 1 : i;
    conv.valid = conv.conversion != u'\0' &&
                 (kIntegerConversions.find(conv.conversion) != std::u16string_view::npos ||
                  kFloatingConversions.find(conv.conversion) != std::u16string_view::npos || conv.conversion == u's');
    return conv;
}

constexpr ArgClass ConversionClass(char16_t conversion) {
    if (conversion == u's')
        return ArgClass::text;
    if (kFloatingConversions.find(conversion) != std::u16string_view::npos)
        return ArgClass::floating;
    return ArgClass::integer;
}

// The types `%s` takes, and that a format text known only at run time may have.
template <class T>
inline constexpr bool IsWideText = std::is_same_v<T, WStr> || std::is_same_v<T, std::u16string_view> ||
                                   std::is_same_v<T, const char16_t*> || std::is_same_v<T, char16_t*>;

template <class T> constexpr ArgClass ArgClassOf() {
    using U = std::remove_cv_t<std::decay_t<T>>;
    if constexpr (std::is_integral_v<U> || std::is_enum_v<U>)
        return ArgClass::integer;
    else if constexpr (std::is_floating_point_v<U>)
        return ArgClass::floating;
    else if constexpr (IsWideText<U>)
        return ArgClass::text;
    else
        return ArgClass::unsupported;
}

// Reached only when a literal format text does not fit its arguments: not being constexpr, the call
// turns the fault into a compile error that names it.
inline void FormatConversionIsMalformed() {}
inline void FormatArgumentIsMissing() {}
inline void FormatArgumentTypeDoesNotMatch() {}

template <class... Args> consteval void CheckFormat(std::u16string_view fmt) {
    constexpr std::array<ArgClass, sizeof...(Args)> classes{ArgClassOf<Args>()...};
    size_t next = 0;
    const auto take = [&](ArgClass wanted) {
        if (next >= classes.size())
            FormatArgumentIsMissing();
        else if (classes[next++] != wanted)
            FormatArgumentTypeDoesNotMatch();
    };
    for (size_t i = 0; i < fmt.size(); ++i) {
        if (fmt[i] != u'%')
            continue;
        const FormatSpec conv = ParseFormatSpec(fmt, i);
        if (!conv.valid)
            FormatConversionIsMalformed();
        if (!conv.percent) {
            if (conv.widthStar)
                take(ArgClass::integer);
            if (conv.precisionStar)
                take(ArgClass::integer);
            take(ConversionClass(conv.conversion));
        }
        i = conv.end - 1;
    }
}

// One argument as the formatter sees it.
struct FormatArg {
    ArgClass argClass = ArgClass::unsupported;
    bool isSigned = false;
    int bits = 0;              // width of an integer argument
    std::uint64_t integer = 0; // its value, sign-extended
    double floating = 0.0;
    std::u16string_view text;
    bool nullText = false; // a null const char16_t*
};

template <class T> FormatArg MakeFormatArg(const T& value) {
    using U = std::remove_cv_t<std::decay_t<T>>;
    static_assert(ArgClassOf<U>() != ArgClass::unsupported,
                  "Format takes integers, enums, floating-point numbers, char16_t and wide text only");
    FormatArg arg;
    arg.argClass = ArgClassOf<U>();
    if constexpr (std::is_enum_v<U>) {
        return MakeFormatArg(static_cast<std::underlying_type_t<U>>(value));
    } else if constexpr (std::is_integral_v<U>) {
        arg.isSigned = std::is_signed_v<U>;
        arg.bits = static_cast<int>(sizeof(U) * 8);
        if constexpr (std::is_signed_v<U>)
            arg.integer = static_cast<std::uint64_t>(static_cast<std::int64_t>(value));
        else
            arg.integer = static_cast<std::uint64_t>(value);
    } else if constexpr (std::is_floating_point_v<U>) {
        arg.floating = static_cast<double>(value);
    } else if constexpr (std::is_pointer_v<U> && !std::is_array_v<T>) {
        arg.nullText = value == nullptr;
        if (value)
            arg.text = std::u16string_view(value);
    } else {
        arg.text = std::u16string_view(value);
    }
    return arg;
}

ZRL_EXPORT WStr FormatWithArgs(std::u16string_view fmt, const FormatArg* args, size_t count);

template <class... Args> WStr FormatErased(std::u16string_view fmt, const Args&... args) {
    const std::array<FormatArg, sizeof...(Args)> erased{MakeFormatArg(args)...};
    return FormatWithArgs(fmt, erased.data(), erased.size());
}

template <class S>
concept RuntimeFormatText = IsWideText<std::remove_cvref_t<S>>;

} // namespace detail

// A format text checked against the argument types when the program is compiled.
template <class... Args> class FormatString {
public:
    consteval FormatString(const char16_t* text) : text_(text) { detail::CheckFormat<Args...>(text_); }
    constexpr std::u16string_view Text() const { return text_; }

private:
    std::u16string_view text_;
};

template <class... Args> WStr Format(FormatString<std::type_identity_t<Args>...> fmt, const Args&... args) {
    return detail::FormatErased(fmt.Text(), args...);
}

// A format text known only at run time: checked while it is written.
template <detail::RuntimeFormatText S, class... Args> WStr Format(S&& fmt, const Args&... args) {
    if constexpr (std::is_pointer_v<std::remove_cvref_t<S>>)
        return detail::FormatErased(fmt ? std::u16string_view(fmt) : std::u16string_view(), args...);
    else
        return detail::FormatErased(std::u16string_view(fmt), args...);
}

// Message formatting with numbered inserts: "%1" to "%9" take the inserts in order and "%%" writes
// "%". An insert number beyond the inserts given, and any other "%" sequence, stays as written.
ZRL_EXPORT WStr FormatMessageInserts(std::u16string_view fmt, std::initializer_list<std::u16string_view> inserts);
ZRL_EXPORT WStr FormatMessageInserts(std::u16string_view fmt, const std::vector<WStr>& inserts);

} // namespace zrl::text
