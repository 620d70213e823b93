// Narrow ("ANSI") text: bytes of the process's ANSI code page, 932 unless the environment variable
// ZRL_ANSI_CODEPAGE names another (tests may switch it). Conversions use the platform's own mapping of
// the code page, so in 932 the byte 0x5C stays a backslash; a character the code page cannot carry
// becomes '?', and bytes that are no valid character become U+FFFD.
#pragma once

#include "platform/base/Export.h"
#include "platform/text/WStr.h"

#include <cstddef>
#include <string_view>

namespace zrl::text {

ZRL_EXPORT int AnsiCodePage();

// Switches the process's ANSI code page; false (and nothing changes) when the number names no code page
// the conversions know. Meant for start-up and tests: text converted before keeps its bytes.
ZRL_EXPORT bool SetAnsiCodePage(int codePage);

// Sets a code page for a scope and restores the previous one after it.
class ZRL_EXPORT ScopedAnsiCodePage {
public:
    explicit ScopedAnsiCodePage(int codePage);
    ~ScopedAnsiCodePage();
    ScopedAnsiCodePage(const ScopedAnsiCodePage&) = delete;
    ScopedAnsiCodePage& operator=(const ScopedAnsiCodePage&) = delete;

private:
    int previous_;
};

ZRL_EXPORT AStr ToAnsi(std::u16string_view text);
ZRL_EXPORT WStr FromAnsi(std::string_view bytes);

// True when the byte starts a double-byte character in the ANSI code page (932: 0x81-0x9F, 0xE0-0xFC).
ZRL_EXPORT bool IsDbcsLeadByte(unsigned char byte);

// Bytes the text takes in the ANSI code page.
ZRL_EXPORT size_t AnsiLength(std::u16string_view text);

// Writes the text into a fixed narrow field of `size` bytes: the field is zero-filled, the text is cut
// at a character boundary so that it fits (a double-byte character is never split), and no terminator
// is written when the text fills the field. Answers the bytes of text written.
ZRL_EXPORT size_t CopyToFixedField(std::u16string_view text, char* field, size_t size);

// Reads a fixed narrow field: up to its first zero byte, or all `size` bytes when it holds none.
ZRL_EXPORT WStr FromFixedField(const char* field, size_t size);

} // namespace zrl::text
