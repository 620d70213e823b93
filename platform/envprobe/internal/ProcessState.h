// What the environment libraries keep for the process, and the registry reads they share.
#pragma once

#include "platform/base/Types.h"
#include "platform/text/WStr.h"

#include <cstddef>
#include <mutex>
#include <optional>
#include <set>

namespace zrl::envprobe::internal {

// Values set for the process; an empty optional lets the stored value answer.
struct ProcessState {
    std::mutex mutex;
    std::optional<LONG32> runningMode;
    LONG32 cmdCallType = 0;
    std::optional<bool> qnbElvMode;
    std::optional<bool> qnbSgMode;
    std::optional<bool> susType;
    std::optional<WStr> banteninName;
    std::optional<WStr> banteninPath;
    std::optional<WStr> material;
    std::set<WStr> productNames; // every name handed out, kept so that the pointers stay valid
};

ProcessState& State();

// A value under HKEY_LOCAL_MACHINE; nothing when the key or the value cannot be read.
std::optional<WStr> ReadMachineText(const char16_t* keyPath, const char16_t* name);
std::optional<DWORD> ReadMachineNumber(const char16_t* keyPath, const char16_t* name);

// Copies `text` with its terminator into `buffer` of `size` units; false, leaving an empty text, when it
// does not fit.
bool CopyToBuffer(const WStr& text, char16_t* buffer, std::size_t size);

} // namespace zrl::envprobe::internal
