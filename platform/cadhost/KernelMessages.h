// Where the kernel's translators (the STEP reader among them) print their progress and parse messages. A
// command's results go to standard output, so while a `KernelMessageScope` is alive the messages print
// nowhere, or, when asked for, on standard error without colour codes.
#pragma once

#include "platform/base/Export.h"

#include <memory>

namespace zrl::cadhost {

class ZRL_EXPORT KernelMessageScope {
public:
    // `toStandardError` false: the messages are dropped; true: they print on standard error, uncoloured.
    explicit KernelMessageScope(bool toStandardError);
    ~KernelMessageScope();
    KernelMessageScope(const KernelMessageScope&) = delete;
    KernelMessageScope& operator=(const KernelMessageScope&) = delete;

private:
    struct Saved;
    std::unique_ptr<Saved> saved_;
};

} // namespace zrl::cadhost
