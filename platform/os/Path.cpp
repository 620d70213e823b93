#include "platform/os/Path.h"

#include "platform/text/Str.h"
#include "platform/text/Utf.h"

namespace zrl::os {

namespace {

// Index of the last separator, or npos.
std::size_t LastSeparator(const WStr& path) {
    return path.find_last_of(u"/\\");
}

} // namespace

bool IsPathSeparator(char16_t c) {
    return c == u'/' || c == u'\\';
}

WStr JoinPath(const WStr& folder, const WStr& name) {
    if (folder.empty())
        return name;
    std::size_t start = 0;
    while (start < name.size() && IsPathSeparator(name[start]))
        ++start;
    WStr joined = WithTrailingSeparator(folder);
    joined.append(name, start);
    return joined;
}

WStr WithTrailingSeparator(const WStr& folder) {
    if (!folder.empty() && IsPathSeparator(folder.back()))
        return folder;
    return folder + kPathSeparator;
}

WStr FileName(const WStr& path) {
    const std::size_t sep = LastSeparator(path);
    return sep == WStr::npos ? path : path.substr(sep + 1);
}

WStr FolderOf(const WStr& path) {
    const std::size_t sep = LastSeparator(path);
    return sep == WStr::npos ? WStr() : path.substr(0, sep);
}

WStr Extension(const WStr& path) {
    const WStr name = FileName(path);
    const std::size_t dot = name.rfind(u'.');
    return dot == WStr::npos ? WStr() : name.substr(dot + 1);
}

WStr Stem(const WStr& path) {
    const WStr name = FileName(path);
    return name.substr(0, name.rfind(u'.'));
}

bool HasExtension(const WStr& path, const WStr& extension) {
    const WStr wanted = !extension.empty() && extension.front() == u'.' ? extension.substr(1) : extension;
    const WStr name = FileName(path);
    const std::size_t dot = name.rfind(u'.');
    if (dot == WStr::npos)
        return false;
    return text::EqualNoCase(name.substr(dot + 1), wanted);
}

std::filesystem::path ToFsPath(const WStr& path) {
    return std::filesystem::path(text::ToUtf8(path));
}

WStr FromFsPath(const std::filesystem::path& path) {
    return text::FromUtf8(path.native());
}

} // namespace zrl::os
