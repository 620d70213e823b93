// A shared library loaded at run time and unloaded when the object goes. Library names written for the
// other platform load the library of this one: "X.dll" (or "X" without an extension) in a folder loads
// "libX.so" in the same folder. Entries are found by name; a missing entry answers null.
#pragma once

#include "platform/base/Export.h"
#include "platform/text/WStr.h"

namespace zrl::os {

class ZRL_EXPORT SharedLibrary {
public:
    SharedLibrary() = default;
    explicit SharedLibrary(const WStr& name) { (void)Load(name); } // the caller asks IsLoaded
    ~SharedLibrary();
    SharedLibrary(SharedLibrary&& other) noexcept;
    SharedLibrary& operator=(SharedLibrary&& other) noexcept;
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;

    // Unloads what was loaded, then loads `name` (mapped by MapName) with every symbol bound at once and
    // kept local to the library. False, with LastError set, when it cannot be loaded.
    [[nodiscard]] bool Load(const WStr& name);
    void Unload();
    bool IsLoaded() const { return handle_ != nullptr; }

    // The address of an exported entry; null (with LastError set) when the library is not loaded or
    // has no such entry.
    void* Symbol(const char* name) const;

    template <class Function> Function* Entry(const char* name) const {
        return reinterpret_cast<Function*>(Symbol(name));
    }

    // The loader's text for the last failure of this object; empty after a success.
    const WStr& LastError() const { return lastError_; }

    // "dir/X.dll" and "dir/X" give "dir/libX.so"; any other name is kept.
    static WStr MapName(const WStr& name);

private:
    void* handle_ = nullptr;
    mutable WStr lastError_;
};

} // namespace zrl::os
