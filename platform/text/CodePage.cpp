#include "platform/text/CodePage.h"

#include <unicode/ucnv.h>
#include <unicode/ucnv_cb.h>
#include <unicode/utf16.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

namespace zrl::text {

namespace {

constexpr int kDefaultCodePage = 932;

struct ConverterCloser {
    void operator()(UConverter* converter) const { ucnv_close(converter); }
};
using ConverterPtr = std::unique_ptr<UConverter, ConverterCloser>;

// Bytes that are no character of the code page read as U+FFFD, whatever the converter's own default is.
void ReadBadBytesAsReplacement(const void*, UConverterToUnicodeArgs* args, const char*, int32_t,
                               UConverterCallbackReason reason, UErrorCode* status) {
    if (reason > UCNV_IRREGULAR)
        return;
    static const UChar kReplacement = 0xFFFD;
    *status = U_ZERO_ERROR;
    ucnv_cbToUWriteUChars(args, &kReplacement, 1, 0, status);
}

// A character the code page cannot hold becomes '?'. ICU's own substitution drops the default-ignorable ones
// (soft hyphen, zero-width space, word joiner, byte-order mark, ...) instead, which would map two different
// names to one narrow name.
void SubstituteEveryUnmappable(const void*, UConverterFromUnicodeArgs* args, const UChar*, int32_t, UChar32,
                               UConverterCallbackReason reason, UErrorCode* status) {
    if (reason > UCNV_IRREGULAR)
        return;
    *status = U_ZERO_ERROR;
    ucnv_cbFromUWriteSub(args, 0, status);
}

ConverterPtr OpenConverter(int codePage) {
    // The platform's own tables ("windows-932" keeps 0x5C a backslash, unlike plain Shift_JIS).
    const std::string names[] = {codePage == 65001 ? std::string("UTF-8") : "windows-" + std::to_string(codePage),
                                 "ibm-" + std::to_string(codePage)};
    for (const auto& name : names) {
        UErrorCode status = U_ZERO_ERROR;
        ConverterPtr converter(ucnv_open(name.c_str(), &status));
        if (U_FAILURE(status) || !converter)
            continue;
        ucnv_setSubstChars(converter.get(), "?", 1, &status);
        ucnv_setFromUCallBack(converter.get(), SubstituteEveryUnmappable, nullptr, nullptr, nullptr, &status);
        ucnv_setToUCallBack(converter.get(), ReadBadBytesAsReplacement, nullptr, nullptr, nullptr, &status);
        if (U_SUCCESS(status))
            return converter;
    }
    return nullptr;
}

int InitialCodePage() {
    if (const char* value = std::getenv("ZRL_ANSI_CODEPAGE")) {
        char* end = nullptr;
        const long page = std::strtol(value, &end, 10);
        if (end != value && *end == '\0' && page > 0 && page < 100000 && OpenConverter(static_cast<int>(page)))
            return static_cast<int>(page);
    }
    return kDefaultCodePage;
}

std::atomic<int>& CurrentCodePage() {
    static std::atomic<int> page{InitialCodePage()};
    return page;
}

// ICU converters are not shared between threads: each thread keeps one for the current code page.
UConverter* Converter() {
    thread_local int openPage = 0;
    thread_local ConverterPtr converter;
    const int page = AnsiCodePage();
    if (page != openPage || !converter) {
        converter = OpenConverter(page);
        openPage = page;
    }
    return converter.get();
}

AStr Encode(UConverter* converter, const char16_t* units, int32_t count) {
    if (count == 0 || !converter)
        return {};
    AStr out(static_cast<size_t>(UCNV_GET_MAX_BYTES_FOR_STRING(count, ucnv_getMaxCharSize(converter))), '\0');
    UErrorCode status = U_ZERO_ERROR;
    const int32_t written =
        ucnv_fromUChars(converter, out.data(), static_cast<int32_t>(out.size()), units, count, &status);
    out.resize(U_SUCCESS(status) || status == U_STRING_NOT_TERMINATED_WARNING ? static_cast<size_t>(written) : 0);
    return out;
}

} // namespace

int AnsiCodePage() {
    return CurrentCodePage().load();
}

bool SetAnsiCodePage(int codePage) {
    if (!OpenConverter(codePage))
        return false;
    CurrentCodePage().store(codePage);
    return true;
}

ScopedAnsiCodePage::ScopedAnsiCodePage(int codePage) : previous_(AnsiCodePage()) {
    SetAnsiCodePage(codePage);
}

ScopedAnsiCodePage::~ScopedAnsiCodePage() {
    SetAnsiCodePage(previous_);
}

AStr ToAnsi(std::u16string_view text) {
    return Encode(Converter(), text.data(), static_cast<int32_t>(text.size()));
}

WStr FromAnsi(std::string_view bytes) {
    UConverter* converter = Converter();
    if (bytes.empty() || !converter)
        return {};
    // A code page never yields more UTF-16 units than it has bytes, except UTF-8's four-byte sequences.
    WStr out(bytes.size() * 2, u'\0');
    UErrorCode status = U_ZERO_ERROR;
    const int32_t written = ucnv_toUChars(converter, out.data(), static_cast<int32_t>(out.size()), bytes.data(),
                                          static_cast<int32_t>(bytes.size()), &status);
    out.resize(U_SUCCESS(status) || status == U_STRING_NOT_TERMINATED_WARNING ? static_cast<size_t>(written) : 0);
    return out;
}

bool IsDbcsLeadByte(unsigned char byte) {
    switch (AnsiCodePage()) {
    case 932:
        return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
    case 936:
    case 949:
    case 950:
        return byte >= 0x81 && byte <= 0xFE;
    default:
        return false;
    }
}

size_t AnsiLength(std::u16string_view text) {
    return ToAnsi(text).size();
}

size_t CopyToFixedField(std::u16string_view text, char* field, size_t size) {
    if (!field || size == 0)
        return 0;
    std::memset(field, 0, size);
    UConverter* converter = Converter();
    size_t used = 0;
    const auto length = static_cast<int32_t>(text.size());
    int32_t i = 0;
    // Character by character, so that the cut always falls between two characters.
    while (i < length) {
        const int32_t start = i;
        U16_FWD_1(text.data(), i, length);
        const AStr bytes = Encode(converter, text.data() + start, i - start);
        if (used + bytes.size() > size)
            break;
        std::memcpy(field + used, bytes.data(), bytes.size());
        used += bytes.size();
    }
    return used;
}

WStr FromFixedField(const char* field, size_t size) {
    if (!field)
        return {};
    const auto* end = static_cast<const char*>(std::memchr(field, 0, size));
    return FromAnsi(std::string_view(field, end ? static_cast<size_t>(end - field) : size));
}

} // namespace zrl::text
