#include "shared/resource/ZrlResource.h"

#include "platform/text/CodePage.h"
#include "platform/text/Utf.h"

#include <pugixml.hpp>

#include <atomic>
#include <charconv>
#include <cstring>

namespace zrl::resource {

namespace {

Module& OwnModuleStorage() {
    static Module own;
    return own;
}

std::atomic<const Module*>& LibraryModuleStorage() {
    static std::atomic<const Module*> module{&OwnModuleStorage()};
    return module;
}

thread_local const Module* tCurrent = nullptr;

// Reads a bundle; null when the file cannot be read or is not a bundle.
std::unique_ptr<Module> LoadBundle(const WStr& path) {
    pugi::xml_document doc;
    if (!doc.load_file(zrl::text::ToUtf8(path).c_str(), pugi::parse_default, pugi::encoding_utf8))
        return nullptr;
    const pugi::xml_node root = doc.child("strings");
    if (!root)
        return nullptr;
    auto module = std::make_unique<Module>();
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
    return LibraryModuleStorage().load();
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

using zrl::resource::LibraryModuleStorage;
using zrl::resource::OwnModule;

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
        LibraryModuleStorage().store(module_.get());
    return true;
}

void ZrlResource::Release() {
    if (!module_)
        return;
    // Never leave the library pointing at freed texts.
    const zrl::resource::Module* loaded = module_.get();
    LibraryModuleStorage().compare_exchange_strong(loaded, OwnModule());
    module_.reset();
}

CTemporaryResourceOverride::CTemporaryResourceOverride() : previous_(zrl::resource::tCurrent) {
    zrl::resource::tCurrent = zrl::resource::LibraryModule();
}

CTemporaryResourceOverride::~CTemporaryResourceOverride() {
    zrl::resource::tCurrent = previous_;
}
