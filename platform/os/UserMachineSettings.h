// Text settings kept under one key path both per user and per machine, with the rules the database
// folder values follow: the caller is an administrator when the per-machine key opens with full
// access; an administrator reads and writes the per-machine value, everybody else reads the per-user
// value first (falling back to the per-machine one) and writes the per-user value, creating the key.
// Values are read from the store at every call.
#pragma once

#include "platform/base/Export.h"
#include "platform/os/Path.h"
#include "platform/os/RegistryStore.h"
#include "platform/text/WStr.h"

#include <cstddef>

namespace zrl::os {

class ZRL_EXPORT UserMachineSettings {
public:
    // `keyPath` is relative to the root, e.g. "SOFTWARE\Zorlent\V16\Folders".
    explicit UserMachineSettings(WStr keyPath);

    // 1 when the per-machine key opens with full access (it is closed again), else 0.
    int IsAdminUser() const;

    // The text of a value that is not longer than `maxChars` - 1 units; a longer value, a value that is
    // not text or a key that cannot be opened counts as not readable. Empty when neither place gives it.
    WStr GetString(const WStr& name, std::size_t maxChars = kMaxPath) const;

    // Writes a REG_SZ value where the caller's settings live, creating the key when needed: 1 on
    // success, 0 on any failure.
    [[nodiscard]] int SetString(const WStr& name, const WStr& text) const;

    // SetString for a folder: a separator is appended unless the text ends with one ('/' or '\'); the
    // empty text is stored as a single separator.
    [[nodiscard]] int SetFolder(const WStr& name, const WStr& folder) const;

    const WStr& KeyPath() const { return keyPath_; }

private:
    WStr keyPath_;
};

} // namespace zrl::os
