// Path text helpers. The system composes paths with '/', but folder values and file columns carried
// over from older data may still use '\', so every helper that splits a path accepts both. The
// conversion to and from std::filesystem::path is the one place where wide text becomes UTF-8 bytes.
#pragma once

#include "platform/base/Export.h"
#include "platform/text/WStr.h"

#include <cstddef>
#include <filesystem>

namespace zrl::os {

// The length of the fixed path buffers the system reads into, terminator included.
inline constexpr std::size_t kMaxPath = 260;

// The separator the system writes.
inline constexpr char16_t kPathSeparator = u'/';

// True for '/' and '\'.
ZRL_EXPORT bool IsPathSeparator(char16_t c);

// `folder` and `name` joined by one '/': none is added when `folder` is empty or already ends with a
// separator, and separators at the start of `name` are not doubled.
ZRL_EXPORT WStr JoinPath(const WStr& folder, const WStr& name);

// `folder` with a '/' appended unless it already ends with a separator; the empty text becomes "/".
ZRL_EXPORT WStr WithTrailingSeparator(const WStr& folder);

// The text after the last separator (the whole text when there is none).
ZRL_EXPORT WStr FileName(const WStr& path);

// The text before the last separator, without it; empty when there is no separator.
ZRL_EXPORT WStr FolderOf(const WStr& path);

// The text after the last '.' of the file name, without the dot; empty when the name has no dot.
ZRL_EXPORT WStr Extension(const WStr& path);

// The file name without its last '.' and what follows.
ZRL_EXPORT WStr Stem(const WStr& path);

// Whether the extension equals `extension` (with or without a leading dot) regardless of letter case.
ZRL_EXPORT bool HasExtension(const WStr& path, const WStr& extension);

// Conversions at the operating-system edge; the text is kept as it is apart from the encoding.
ZRL_EXPORT std::filesystem::path ToFsPath(const WStr& path);
ZRL_EXPORT WStr FromFsPath(const std::filesystem::path& path);

} // namespace zrl::os
