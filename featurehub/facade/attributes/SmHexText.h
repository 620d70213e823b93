// Hexadecimal texts of the feature objects: bytes as two lower-case hexadecimal digits each, tokens each ended
// by "@", and doubles as their eight bytes in memory order.
#pragma once

#include <vector>

#include "platform/base/Export.h"
#include "platform/text/WStr.h"

ZRL_EXPORT void SmBytesToHexText(const std::vector<unsigned char>& bytes, zrl::WStr& text);
ZRL_EXPORT void SmDoublesToHexText(const std::vector<double>& values, zrl::WStr& text);
// Appends each token followed by "@".
ZRL_EXPORT void SmJoinTokens(const std::vector<zrl::WStr>& tokens, zrl::WStr& text);
// The pieces of the text that are each ended by "@"; text after the last "@" is dropped.
ZRL_EXPORT std::vector<zrl::WStr> SmSplitTokens(const zrl::WStr& text);
// Each pair of characters read as a base-16 number gives a byte, each whole group of eight bytes a double;
// false (with the doubles decoded so far) at a character that is no hexadecimal digit or an odd length.
ZRL_EXPORT bool SmHexTextToDoubles(const zrl::WStr& text, std::vector<double>& values);
