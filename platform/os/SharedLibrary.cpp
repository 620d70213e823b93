#include "platform/os/SharedLibrary.h"

#include "platform/os/Path.h"
#include "platform/text/Utf.h"

#include <dlfcn.h>
#include <utility>

namespace zrl::os {

namespace {

WStr LoaderError() {
    const char* text = ::dlerror();
    return text ? text::FromUtf8(text) : WStr();
}

} // namespace

SharedLibrary::~SharedLibrary() {
    Unload();
}

SharedLibrary::SharedLibrary(SharedLibrary&& other) noexcept
    : handle_(std::exchange(other.handle_, nullptr)), lastError_(std::move(other.lastError_)) {}

SharedLibrary& SharedLibrary::operator=(SharedLibrary&& other) noexcept {
    if (this != &other) {
        Unload();
        handle_ = std::exchange(other.handle_, nullptr);
        lastError_ = std::move(other.lastError_);
    }
    return *this;
}

WStr SharedLibrary::MapName(const WStr& name) {
    const WStr file = FileName(name);
    if (file.empty())
        return name;
    WStr base;
    if (HasExtension(file, u"dll"))
        base = Stem(file);
    else if (file.find(u'.') == WStr::npos)
        base = file;
    else
        return name;
    return name.substr(0, name.size() - file.size()) + u"lib" + base + u".so";
}

bool SharedLibrary::Load(const WStr& name) {
    Unload();
    ::dlerror();
    handle_ = ::dlopen(text::ToUtf8(MapName(name)).c_str(), RTLD_NOW | RTLD_LOCAL);
    lastError_ = handle_ ? WStr() : LoaderError();
    return handle_ != nullptr;
}

void SharedLibrary::Unload() {
    if (handle_ != nullptr)
        ::dlclose(std::exchange(handle_, nullptr));
}

void* SharedLibrary::Symbol(const char* name) const {
    if (handle_ == nullptr || name == nullptr) {
        lastError_ = handle_ == nullptr ? u"no library is loaded" : u"no entry name";
        return nullptr;
    }
    ::dlerror();
    void* address = ::dlsym(handle_, name);
    lastError_ = address ? WStr() : LoaderError();
    return address;
}

} // namespace zrl::os
