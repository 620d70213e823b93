#include "nox/common/param/ZjxTextConvert.h"

#include "platform/text/CodePage.h"

#include <cstring>
#include <string>

namespace {

constexpr char kStudySuffix[] = ".study";

} // namespace

int zjx_cnvCHARtoTCHAR(const char* text, int length, char16_t* out) {
    if (text == nullptr || out == nullptr) {
        return -1;
    }
    zrl::WStr wide = zrl::text::FromAnsi(text);
    if (length > 0 && wide.size() >= static_cast<size_t>(length)) {
        size_t keep = static_cast<size_t>(length) - 1;
        // A surrogate pair is never split.
        if (keep > 0 && wide[keep - 1] >= 0xD800 && wide[keep - 1] <= 0xDBFF) {
            --keep;
        }
        wide.resize(keep);
    }
    std::memcpy(out, wide.c_str(), (wide.size() + 1) * sizeof(char16_t));
    return 0;
}

int zjx_cnvTCHARtoCHAR(const char16_t* text, int length, char* out) {
    if (text == nullptr || out == nullptr) {
        return -1;
    }
    if (length > 0) {
        // Cut at a character boundary to leave room for the terminator.
        const size_t written = zrl::text::CopyToFixedField(text, out, static_cast<size_t>(length) - 1);
        out[written] = '\0';
        return 0;
    }
    const zrl::AStr narrow = zrl::text::ToAnsi(text);
    std::memcpy(out, narrow.c_str(), narrow.size() + 1);
    return 0;
}

int zjx_cnvPath(char* path, int size) {
    if (path == nullptr || size <= 0) {
        return 0;
    }
    std::string doubled;
    for (const char* at = path; *at != '\0'; ++at) {
        doubled += *at;
        if (zrl::text::IsDbcsLeadByte(static_cast<unsigned char>(*at)) && at[1] != '\0') {
            doubled += *++at;
        } else if (*at == '\\') {
            doubled += '\\';
        }
    }
    const zrl::WStr wide = zrl::text::FromAnsi(doubled);
    // Cut at a whole character so that a double-byte character is never split.
    zrl::text::CopyToFixedField(wide, path, static_cast<std::size_t>(size));
    path[size - 1] = '\0';
    return 0;
}

int zjx_delfnameformpath(char* path, int& flag) {
    flag = 0;
    if (path == nullptr) {
        return 0;
    }
    const std::size_t length = std::strlen(path);
    const std::size_t suffix = sizeof kStudySuffix - 1;
    if (length <= 2 || path[1] != ':' || length < suffix || std::strcmp(path + length - suffix, kStudySuffix) != 0) {
        return 0;
    }
    // The last backslash that is a character of its own (not the second byte of a double-byte character).
    char* last = nullptr;
    for (char* at = path; *at != '\0'; ++at) {
        if (zrl::text::IsDbcsLeadByte(static_cast<unsigned char>(*at)) && at[1] != '\0') {
            ++at;
        } else if (*at == '\\') {
            last = at;
        }
    }
    if (last != nullptr) {
        *last = '\0';
    } else {
        path[0] = '\0';
    }
    return 0;
}
