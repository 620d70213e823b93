#include "datastore/tables/form/FormFolders.h"

#include <filesystem>

namespace zrl::db::form {

namespace {
bool IsBlank(char16_t c) {
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == u'\v' || c == u'\f' || c == u'\u3000';
}
} // namespace

WStr FolderValue(WStr folder) {
    if (!folder.empty() && folder.back() == u'\\')
        folder.back() = kSeparator;
    return folder;
}

WStr Trimmed(const WStr& text) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && IsBlank(text[begin]))
        ++begin;
    while (end > begin && IsBlank(text[end - 1]))
        --end;
    return text.substr(begin, end - begin);
}

void MakeFolderLevel(const WStr& path) {
    if (path.empty() || path.back() == kSeparator || path.back() == u'\\')
        return;
    std::error_code ec;
    const std::filesystem::path folder(path);
    if (!std::filesystem::exists(folder, ec))
        std::filesystem::create_directory(folder, ec);
}

} // namespace zrl::db::form
