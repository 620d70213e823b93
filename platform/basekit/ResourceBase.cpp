#include "platform/basekit/ResourceBase.h"

#include "platform/basekit/internal/DebugLine.h"
#include "platform/text/Utf.h"

#include <pugixml.hpp>

#include <cstdlib>
#include <mutex>
#include <utility>

namespace basekit {

namespace {

struct FolderSetting {
    std::mutex mutex;
    std::vector<std::filesystem::path> folders;
};

FolderSetting& Folders() {
    static FolderSetting setting;
    return setting;
}

// A name that stays inside the folder it is looked up in.
bool IsPlainFileName(const zrl::WStr& name) {
    return !name.empty() && name != u"." && name != u".." && name.find_first_of(u"/\\") == zrl::WStr::npos &&
           name.find(u'\0') == zrl::WStr::npos;
}

} // namespace

void SetResourceFolders(std::vector<std::filesystem::path> folders) {
    auto& setting = Folders();
    std::lock_guard lock(setting.mutex);
    setting.folders = std::move(folders);
}

std::vector<std::filesystem::path> GetResourceFolders() {
    {
        auto& setting = Folders();
        std::lock_guard lock(setting.mutex);
        if (!setting.folders.empty())
            return setting.folders;
    }
    const char* dataDir = std::getenv("ZRL_DATA_DIR");
    if (dataDir != nullptr && *dataDir != '\0')
        return {std::filesystem::path(dataDir) / "resource"};
    return {std::filesystem::path(ZRL_BASEKIT_SOURCE_RESOURCE_DIR)};
}

ResourceBase::ResourceBase() = default;

ResourceBase::~ResourceBase() = default;

void ResourceBase::SetXMLfile(const zrl::WStr& fileName) {
    fileName_ = fileName;
}

void ResourceBase::SetWrnKey(const zrl::WStr& key) {
    warningKeys_.push_back(key);
}

bool ResourceBase::Init() {
    messages_.clear();
    const std::string name = zrl::text::ToUtf8(fileName_);
    if (!IsPlainFileName(fileName_)) {
        internal::DebugLine("ResourceBase: \"" + name + "\" is not a plain file name");
        return false;
    }
    for (const auto& folder : GetResourceFolders()) {
        const auto file = folder / name;
        std::error_code error;
        if (!std::filesystem::is_regular_file(file, error))
            continue;
        pugi::xml_document document;
        const auto parsed = document.load_file(file.c_str());
        const auto root = document.child("Messages");
        if (!parsed || !root) {
            internal::DebugLine("ResourceBase: " + file.string() + " is not a message file: " +
                                (parsed ? std::string("no <Messages> element") : parsed.description()));
            return false;
        }
        for (const auto& message : root.children("Message")) {
            const char* id = message.attribute("id").value();
            if (*id != '\0')
                messages_.try_emplace(zrl::text::FromUtf8(id), zrl::text::FromUtf8(message.text().get()));
        }
        return true;
    }
    internal::DebugLine("ResourceBase: message file " + name + " not found");
    return false;
}

zrl::WStr ResourceBase::GetMessage(const zrl::WStr& key) const {
    if (const auto it = messages_.find(key); it != messages_.end())
        return it->second;
    internal::DebugLine("ResourceBase: no message \"" + zrl::text::ToUtf8(key) + "\" in " +
                        zrl::text::ToUtf8(fileName_));
    return key;
}

zrl::WStr ResourceBase::GetMessageW(const zrl::WStr& key) const {
    return GetMessage(key);
}

} // namespace basekit
