// Language resources of a library. Each library (and plug-in) compiles this in and so has its own copy:
// its own texts (compiled in, in English), the library resource module (the texts currently in use: its
// own, or a language bundle loaded by `ZrlResource`), and the guard `CTemporaryResourceOverride` that makes
// the library resource module current while the library loads a text.
//
// A language bundle is an XML file of numbered texts: <strings><s id="1">text</s>...</strings>, UTF-8.
//
// A library declares its own texts once, at namespace scope in one of its source files:
//     const zrl::resource::OwnStrings kOwnStrings{{1, u"A database file isn't found."}};
// and loads a text with `zrl::resource::LoadString(1)` inside a `CTemporaryResourceOverride`.
#pragma once

#include "platform/text/WStr.h"

#include <initializer_list>
#include <map>
#include <memory>

namespace zrl::resource {

struct StringEntry {
    unsigned id;
    const char16_t* text;
};

// A set of numbered texts: the library's own, or a loaded language bundle.
class Module {
public:
    Module() = default;
    explicit Module(std::map<unsigned, WStr> texts) : texts_(std::move(texts)) {}
    // Null when the text is not in the set.
    const WStr* find(unsigned id) const;
    void add(unsigned id, WStr text) { texts_[id] = std::move(text); }

private:
    std::map<unsigned, WStr> texts_;
};

// Adds texts to the library's own module (see above).
class OwnStrings {
public:
    OwnStrings(std::initializer_list<StringEntry> entries);
};

// The library's own module, and the library resource module (its own until a bundle is loaded).
const Module* OwnModule();
const Module* LibraryModule();

// The resource handle made current by the innermost `CTemporaryResourceOverride` of this thread, or null.
const Module* CurrentResourceHandle();

// Text `id`: from the current resource handle when one is set, else from the library's own texts; a text
// missing from a bundle also comes from the library's own texts. Empty when the library has no such text.
WStr LoadString(unsigned id);

} // namespace zrl::resource

// Loads a library's language bundle and makes it the library resource module.
class ZrlResource {
public:
    ZrlResource();
    virtual ~ZrlResource();
    ZrlResource(const ZrlResource&) = delete;
    ZrlResource& operator=(const ZrlResource&) = delete;

    // Frees the bundle loaded before, then loads "<folder>/<fileName>" (narrow texts in the system code page;
    // a separator at the end of the folder is kept, so "/lang/" gives "/lang//x"). A loaded bundle becomes
    // the library resource module; when loading fails the library's own texts are used. Returns true.
    bool Reload(const zrl::AStr& folder, const zrl::AStr& fileName, int mode);
    // Frees the loaded bundle; the library resource module falls back to the library's own texts. A
    // `CTemporaryResourceOverride` alive now keeps the bundle's texts until it ends.
    void Release();

    const zrl::resource::Module* GetModule() const { return module_.get(); }
    int GetMode() const { return mode_; }
    // The path the last reload tried.
    const zrl::WStr& GetPath() const { return path_; }

private:
    std::shared_ptr<zrl::resource::Module> module_;
    int mode_ = 0;
    zrl::WStr path_;
};

// Makes the library resource module the current resource handle of this thread while alive; the destructor
// puts back the handle that was current before (none included). Guards nest strictly. The guard shares the
// module it made current, so a release or reload meanwhile does not free the texts it reads.
class CTemporaryResourceOverride {
public:
    CTemporaryResourceOverride();
    virtual ~CTemporaryResourceOverride();
    CTemporaryResourceOverride(const CTemporaryResourceOverride&) = delete;
    CTemporaryResourceOverride& operator=(const CTemporaryResourceOverride&) = delete;

private:
    const zrl::resource::Module* previous_;
    std::shared_ptr<const zrl::resource::Module> held_;
};
