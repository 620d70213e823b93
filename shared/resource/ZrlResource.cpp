#include "shared/resource/ZrlResource.h"

#include "platform/text/CodePage.h"
#include "platform/text/Utf.h"

#include <pugixml.hpp>

#include <charconv>
#include <cstring>
#include <mutex>
#include <utility>

namespace zrl::resource {

namespace {

Module& OwnModuleStorage() {
    static Module own;
    return own;
}

// The library resource module, shared: a guard that made it current keeps it alive after a release.
struct LibraryModuleSlot {
    std::mutex mutex;
    std::shared_ptr<const Module> module;
};

LibraryModuleSlot& LibraryModuleStorage() {
    static LibraryModuleSlot slot{{}, std::shared_ptr<const Module>(&OwnModuleStorage(), [](const Module*) {})};
    return slot;
}

std::shared_ptr<const Module> SharedLibraryModule() {
    LibraryModuleSlot& slot = LibraryModuleStorage();
    const std::lock_guard lock(slot.mutex);
    return slot.module;
}

void SetLibraryModule(std::shared_ptr<const Module> module) {
    LibraryModuleSlot& slot = LibraryModuleStorage();
    const std::lock_guard lock(slot.mutex);
    slot.module = std::move(module);
}

// Falls back to the own texts when `loaded` is the library resource module.
void ResetLibraryModuleFrom(const Module* loaded) {
    LibraryModuleSlot& slot = LibraryModuleStorage();
    const std::lock_guard lock(slot.mutex);
    if (slot.module.get() == loaded)
        slot.module = std::shared_ptr<const Module>(&OwnModuleStorage(), [](const Module*) {});
}

thread_local const Module* tCurrent = nullptr;

// Reads a bundle; null when the file cannot be read or is not a bundle.
std::shared_ptr<Module> LoadBundle(const WStr& path) {
    pugi::xml_document doc;
    if (!doc.load_file(zrl::text::ToUtf8(path).c_str(), pugi::parse_default, pugi::encoding_utf8))
        return nullptr;
    const pugi::xml_node root = doc.child("strings");
    if (!root)
        return nullptr;
    auto module = std::make_shared<Module>();
    for (const pugi::xml_node s : root.children("s")) {
        const char* idText = s.attribute("id").value();
        unsigned id = 0;
        const auto res = std::from_chars(idText, idText + std::strlen(idText), id);
        if (res.ec == std::errc() && *res.ptr == '\0')
            module->add(id, zrl::text::FromUtf8(s.text().get()));
    }
    return module;
}

} // namespace

const WStr* Module::find(unsigned id) const {
    const auto it = texts_.find(id);
    return it == texts_.end() ? nullptr : &it->second;
}

OwnStrings::OwnStrings(std::initializer_list<StringEntry> entries) {
    for (const StringEntry& e : entries)
        OwnModuleStorage().add(e.id, e.text);
}

const Module* OwnModule() {
    return &OwnModuleStorage();
}

const Module* LibraryModule() {
    return SharedLibraryModule().get();
}

const Module* CurrentResourceHandle() {
    return tCurrent;
}

WStr LoadString(unsigned id) {
    if (tCurrent)
        if (const WStr* text = tCurrent->find(id))
            return *text;
    const WStr* own = OwnModule()->find(id);
    return own ? *own : WStr();
}

} // namespace zrl::resource

ZrlResource::ZrlResource() = default;

ZrlResource::~ZrlResource() {
    Release();
}

bool ZrlResource::Reload(const zrl::AStr& folder, const zrl::AStr& fileName, int mode) {
    Release();
    path_ = zrl::text::FromAnsi(folder) + u"/" + zrl::text::FromAnsi(fileName);
    mode_ = mode;
    module_ = zrl::resource::LoadBundle(path_);
    if (module_)
        zrl::resource::SetLibraryModule(module_);
    return true;
}

void ZrlResource::Release() {
    if (!module_)
        return;
    // The library falls back to its own texts; a guard alive now keeps the bundle until it ends.
    zrl::resource::ResetLibraryModuleFrom(module_.get());
    module_.reset();
}

CTemporaryResourceOverride::CTemporaryResourceOverride()
    : previous_(zrl::resource::tCurrent), held_(zrl::resource::SharedLibraryModule()) {
    zrl::resource::tCurrent = held_.get();
}

CTemporaryResourceOverride::~CTemporaryResourceOverride() {
    zrl::resource::tCurrent = previous_;
}
