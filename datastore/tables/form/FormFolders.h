// The folders of the forming-tool files: the folder values as the tables use them, the creation place as a
// folder name, and the one folder level the tables create when they build a path with their folder check on.
#pragma once

#include "platform/text/WStr.h"

namespace zrl::db::form {

inline constexpr char16_t kSeparator = u'/';

// The folder value with the platform's separator at its end (values taken over from older data may end with
// a backslash).
WStr FolderValue(WStr folder);

// The text without blanks (including the ideographic space) at either end: a creation place as a folder name.
WStr Trimmed(const WStr& text);

// Creates the folder `path` when nothing is found there and the path does not end with a separator; one
// level only (nothing when the folder above is missing). Nothing is reported.
void MakeFolderLevel(const WStr& path);

} // namespace zrl::db::form
