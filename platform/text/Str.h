// Helpers over wide text: positions and counts are UTF-16 units, arguments out of range clamp (or
// answer -1 for a search) and never throw. Also the no-case comparisons and the Unicode character
// classes the system checks names and inputs with.
#pragma once

#include "platform/base/Export.h"
#include "platform/text/WStr.h"

#include <string_view>

namespace zrl::text {

// Extraction. A negative count or start counts as 0; counts beyond the end stop at the end.
ZRL_EXPORT WStr Left(std::u16string_view s, int count);
ZRL_EXPORT WStr Mid(std::u16string_view s, int first);
ZRL_EXPORT WStr Mid(std::u16string_view s, int first, int count);
ZRL_EXPORT WStr Right(std::u16string_view s, int count);
// The leading part of at most `maxUnits` UTF-16 units that does not end inside a surrogate pair: a cut of
// text into a field never splits a character.
ZRL_EXPORT std::u16string_view CutAtCharacter(std::u16string_view s, std::size_t maxUnits);

// Searches answer the index of the first unit of the match, or -1. A start outside the text answers -1
// (for a text search a start equal to the length is allowed, so an empty needle is found there).
ZRL_EXPORT int Find(std::u16string_view s, char16_t ch, int start = 0);
ZRL_EXPORT int Find(std::u16string_view s, std::u16string_view sub, int start = 0);
ZRL_EXPORT int ReverseFind(std::u16string_view s, char16_t ch);

// In-place edits; each answers how many replacements or removals it made. Replacing an empty text
// or a character by itself changes nothing and answers 0.
ZRL_EXPORT int Replace(WStr& s, char16_t oldCh, char16_t newCh);
ZRL_EXPORT int Replace(WStr& s, std::u16string_view oldText, std::u16string_view newText);
ZRL_EXPORT int Remove(WStr& s, char16_t ch);

// Trimming in place. Without a set the white-space characters go (IsSpace, which includes the
// ideographic space U+3000); with a character or a set only those go; an empty set removes nothing.
ZRL_EXPORT WStr& TrimLeft(WStr& s);
ZRL_EXPORT WStr& TrimLeft(WStr& s, char16_t ch);
ZRL_EXPORT WStr& TrimLeft(WStr& s, std::u16string_view set);
ZRL_EXPORT WStr& TrimRight(WStr& s);
ZRL_EXPORT WStr& TrimRight(WStr& s, char16_t ch);
ZRL_EXPORT WStr& TrimRight(WStr& s, std::u16string_view set);
ZRL_EXPORT WStr& Trim(WStr& s);
ZRL_EXPORT WStr& Trim(WStr& s, char16_t ch);
ZRL_EXPORT WStr& Trim(WStr& s, std::u16string_view set);

// The leading run of characters that are all in the set (Including) or none in the set (Excluding).
ZRL_EXPORT WStr SpanIncluding(std::u16string_view s, std::u16string_view set);
ZRL_EXPORT WStr SpanExcluding(std::u16string_view s, std::u16string_view set);

// Case mapping in place, character by character with the locale-independent simple mappings, so the
// length in UTF-16 units never changes.
ZRL_EXPORT WStr& MakeUpper(WStr& s);
ZRL_EXPORT WStr& MakeLower(WStr& s);

// The next token of `s` from `pos`: leading delimiters are skipped, the token runs to the next delimiter
// and `pos` moves past that delimiter. When no token is left the answer is empty and `pos` becomes -1;
// a negative `pos` answers the same. With no delimiters the rest of the text is one token.
ZRL_EXPORT WStr Tokenize(std::u16string_view s, std::u16string_view delims, int& pos);

// Equality and ordering ignoring case, by Unicode case folding ("Straße" equals "STRASSE").
ZRL_EXPORT bool EqualNoCase(std::u16string_view a, std::u16string_view b);
ZRL_EXPORT int CompareNoCase(std::u16string_view a, std::u16string_view b);
// The case-folded form by the same folding: two texts are `EqualNoCase` exactly when their folded forms are
// equal (a key for lookups that ignore case).
ZRL_EXPORT WStr FoldCase(std::u16string_view s);

// Character classes of any script, for one code point (a UTF-16 unit converts implicitly).
ZRL_EXPORT bool IsAlpha(char32_t c); // a letter
ZRL_EXPORT bool IsAlnum(char32_t c); // a letter or a digit
ZRL_EXPORT bool IsUpper(char32_t c); // a letter classified as upper case; ideographs are not
ZRL_EXPORT bool IsLower(char32_t c); // a letter classified as lower case
ZRL_EXPORT bool IsDigit(char32_t c); // a decimal digit
ZRL_EXPORT bool IsSpace(char32_t c); // white space, including the ideographic space

// Full-width (two-byte) forms mapped to their half-width forms: full-width ASCII, the ideographic space
// and katakana (a voiced katakana becomes two half-width units).
ZRL_EXPORT WStr ToHalfWidth(std::u16string_view s);

} // namespace zrl::text
