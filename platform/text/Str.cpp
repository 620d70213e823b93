#include "platform/text/Str.h"

#include "platform/text/internal/CodePoints.h"

#include <unicode/translit.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/ustring.h>

#include <algorithm>
#include <memory>
#include <mutex>

namespace zrl::text {

namespace {

int Length(std::u16string_view s) {
    return static_cast<int>(s.size());
}

WStr Slice(std::u16string_view s, int first, int count) {
    return WStr(s.substr(static_cast<size_t>(first), static_cast<size_t>(count)));
}

bool InSet(std::u16string_view set, char16_t ch) {
    return set.find(ch) != std::u16string_view::npos;
}

// Applies a code-point mapping to every character, keeping surrogate pairs together.
template <class Map> void MapCodePoints(WStr& s, Map map) {
    WStr out;
    out.reserve(s.size());
    internal::ForEachCodePoint(s, [&](UChar32 c) { internal::AppendCodePoint(out, map(c)); });
    s = std::move(out);
}

template <class Pred> WStr& TrimLeftIf(WStr& s, Pred drop) {
    const auto it = std::find_if_not(s.begin(), s.end(), drop);
    s.erase(s.begin(), it);
    return s;
}

template <class Pred> WStr& TrimRightIf(WStr& s, Pred drop) {
    const auto it = std::find_if_not(s.rbegin(), s.rend(), drop);
    s.erase(it.base(), s.end());
    return s;
}

size_t SpanIn(std::u16string_view s, std::u16string_view set) {
    const auto n = s.find_first_not_of(set);
    return n == std::u16string_view::npos ? s.size() : n;
}

size_t SpanOut(std::u16string_view s, std::u16string_view set) {
    const auto n = s.find_first_of(set);
    return n == std::u16string_view::npos ? s.size() : n;
}

} // namespace

WStr Left(std::u16string_view s, int count) {
    return Slice(s, 0, std::clamp(count, 0, Length(s)));
}

WStr Mid(std::u16string_view s, int first) {
    return Mid(s, first, Length(s));
}

WStr Mid(std::u16string_view s, int first, int count) {
    first = std::clamp(first, 0, Length(s));
    count = std::clamp(count, 0, Length(s) - first);
    return Slice(s, first, count);
}

WStr Right(std::u16string_view s, int count) {
    count = std::clamp(count, 0, Length(s));
    return Slice(s, Length(s) - count, count);
}

std::u16string_view CutAtCharacter(std::u16string_view s, std::size_t maxUnits) {
    if (s.size() <= maxUnits)
        return s;
    std::size_t kept = maxUnits;
    if (kept > 0 && s[kept - 1] >= 0xD800 && s[kept - 1] <= 0xDBFF)
        --kept;
    return s.substr(0, kept);
}

int Find(std::u16string_view s, char16_t ch, int start) {
    if (start < 0 || start >= Length(s))
        return -1;
    const auto n = s.find(ch, static_cast<size_t>(start));
    return n == std::u16string_view::npos ? -1 : static_cast<int>(n);
}

int Find(std::u16string_view s, std::u16string_view sub, int start) {
    if (start < 0 || start > Length(s))
        return -1;
    const auto n = s.find(sub, static_cast<size_t>(start));
    return n == std::u16string_view::npos ? -1 : static_cast<int>(n);
}

int ReverseFind(std::u16string_view s, char16_t ch) {
    const auto n = s.rfind(ch);
    return n == std::u16string_view::npos ? -1 : static_cast<int>(n);
}

int Replace(WStr& s, char16_t oldCh, char16_t newCh) {
    if (oldCh == newCh)
        return 0;
    int count = 0;
    for (auto& c : s) {
        if (c == oldCh) {
            c = newCh;
            ++count;
        }
    }
    return count;
}

int Replace(WStr& s, std::u16string_view oldText, std::u16string_view newText) {
    if (oldText.empty())
        return 0;
    WStr out;
    int count = 0;
    size_t from = 0;
    for (auto at = s.find(oldText); at != WStr::npos; at = s.find(oldText, from)) {
        out.append(s, from, at - from).append(newText);
        from = at + oldText.size();
        ++count;
    }
    if (count > 0) {
        out.append(s, from, WStr::npos);
        s = std::move(out);
    }
    return count;
}

int Remove(WStr& s, char16_t ch) {
    return static_cast<int>(std::erase(s, ch));
}

WStr& TrimLeft(WStr& s) {
    return TrimLeftIf(s, [](char16_t c) { return IsSpace(c); });
}
WStr& TrimLeft(WStr& s, char16_t ch) {
    return TrimLeftIf(s, [ch](char16_t c) { return c == ch; });
}
WStr& TrimLeft(WStr& s, std::u16string_view set) {
    return TrimLeftIf(s, [set](char16_t c) { return InSet(set, c); });
}
WStr& TrimRight(WStr& s) {
    return TrimRightIf(s, [](char16_t c) { return IsSpace(c); });
}
WStr& TrimRight(WStr& s, char16_t ch) {
    return TrimRightIf(s, [ch](char16_t c) { return c == ch; });
}
WStr& TrimRight(WStr& s, std::u16string_view set) {
    return TrimRightIf(s, [set](char16_t c) { return InSet(set, c); });
}
WStr& Trim(WStr& s) {
    return TrimLeft(TrimRight(s));
}
WStr& Trim(WStr& s, char16_t ch) {
    return TrimLeft(TrimRight(s, ch), ch);
}
WStr& Trim(WStr& s, std::u16string_view set) {
    return TrimLeft(TrimRight(s, set), set);
}

WStr SpanIncluding(std::u16string_view s, std::u16string_view set) {
    return WStr(s.substr(0, SpanIn(s, set)));
}

WStr SpanExcluding(std::u16string_view s, std::u16string_view set) {
    return WStr(s.substr(0, SpanOut(s, set)));
}

WStr& MakeUpper(WStr& s) {
    MapCodePoints(s, [](UChar32 c) { return u_toupper(c); });
    return s;
}

WStr& MakeLower(WStr& s) {
    MapCodePoints(s, [](UChar32 c) { return u_tolower(c); });
    return s;
}

WStr Tokenize(std::u16string_view s, std::u16string_view delims, int& pos) {
    if (pos >= 0 && pos < Length(s)) {
        const auto rest = s.substr(static_cast<size_t>(pos));
        // Without delimiters the rest is one token, and `pos` moves past it so that a loop that runs
        // until -1 ends.
        if (delims.empty()) {
            pos = Length(s);
            return WStr(rest);
        }
        const auto skipped = SpanIn(rest, delims);
        if (skipped < rest.size()) {
            const auto token = rest.substr(skipped, SpanOut(rest.substr(skipped), delims));
            pos += static_cast<int>(skipped + token.size()) + 1;
            return WStr(token);
        }
    }
    pos = -1;
    return {};
}

bool EqualNoCase(std::u16string_view a, std::u16string_view b) {
    return CompareNoCase(a, b) == 0;
}

WStr FoldCase(std::u16string_view s) {
    if (s.empty())
        return {};
    // Full folding can grow a text (U+00DF becomes "ss"); one retry with the size asked for.
    WStr out(s.size() + 8, u'\0');
    for (int attempt = 0; attempt < 2; ++attempt) {
        UErrorCode status = U_ZERO_ERROR;
        const int32_t n = u_strFoldCase(out.data(), static_cast<int32_t>(out.size()), s.data(),
                                        static_cast<int32_t>(s.size()), U_FOLD_CASE_DEFAULT, &status);
        if (status == U_BUFFER_OVERFLOW_ERROR) {
            out.assign(static_cast<std::size_t>(n), u'\0');
            continue;
        }
        if (U_FAILURE(status))
            return WStr(s);
        out.resize(static_cast<std::size_t>(n));
        return out;
    }
    return WStr(s);
}

int CompareNoCase(std::u16string_view a, std::u16string_view b) {
    UErrorCode status = U_ZERO_ERROR;
    const int result = u_strCaseCompare(a.data(), static_cast<int32_t>(a.size()), b.data(),
                                        static_cast<int32_t>(b.size()), U_FOLD_CASE_DEFAULT, &status);
    return U_SUCCESS(status) ? result : a.compare(b);
}

bool IsAlpha(char32_t c) {
    return u_isalpha(static_cast<UChar32>(c)) != 0;
}
bool IsAlnum(char32_t c) {
    return u_isalnum(static_cast<UChar32>(c)) != 0;
}
bool IsUpper(char32_t c) {
    return u_isupper(static_cast<UChar32>(c)) != 0;
}
bool IsLower(char32_t c) {
    return u_islower(static_cast<UChar32>(c)) != 0;
}
bool IsDigit(char32_t c) {
    return u_isdigit(static_cast<UChar32>(c)) != 0;
}
bool IsSpace(char32_t c) {
    return u_isspace(static_cast<UChar32>(c)) != 0;
}

WStr ToHalfWidth(std::u16string_view s) {
    // Building a transliterator is costly; one instance serves the process, used under a lock.
    static std::mutex lock;
    static const std::unique_ptr<icu::Transliterator> halfWidth = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::Transliterator> t(
            icu::Transliterator::createInstance("Fullwidth-Halfwidth", UTRANS_FORWARD, status));
        return U_SUCCESS(status) ? std::move(t) : nullptr;
    }();
    if (!halfWidth)
        return WStr(s);
    icu::UnicodeString text(s.data(), static_cast<int32_t>(s.size()));
    {
        const std::lock_guard guard(lock);
        halfWidth->transliterate(text);
    }
    return WStr(text.getBuffer(), static_cast<size_t>(text.length()));
}

} // namespace zrl::text
