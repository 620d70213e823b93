#include "platform/envprobe/internal/ProcessState.h"

#include "platform/os/RegistryStore.h"

#include <algorithm>

namespace zrl::envprobe::internal {

namespace {

// Longer texts are not settings of ours.
constexpr std::size_t kLongestText = 4096;

} // namespace

ProcessState& State() {
    static ProcessState state;
    return state;
}

std::optional<WStr> ReadMachineText(const char16_t* keyPath, const char16_t* name) {
    os::RegKey key;
    WStr text;
    DWORD type = os::REG_NONE;
    if (key.Open(os::HKEY_LOCAL_MACHINE, keyPath) != os::ERROR_SUCCESS ||
        key.QueryString(name, kLongestText, text, &type) != os::ERROR_SUCCESS ||
        (type != os::REG_SZ && type != os::REG_EXPAND_SZ))
        return std::nullopt;
    return text;
}

std::optional<DWORD> ReadMachineNumber(const char16_t* keyPath, const char16_t* name) {
    os::RegKey key;
    DWORD value = 0;
    if (key.Open(os::HKEY_LOCAL_MACHINE, keyPath) != os::ERROR_SUCCESS ||
        key.QueryDword(name, value) != os::ERROR_SUCCESS)
        return std::nullopt;
    return value;
}

bool CopyToBuffer(const WStr& text, char16_t* buffer, std::size_t size) {
    if (buffer == nullptr || size == 0)
        return false;
    if (text.size() + 1 > size) {
        buffer[0] = u'\0';
        return false;
    }
    std::copy(text.begin(), text.end(), buffer);
    buffer[text.size()] = u'\0';
    return true;
}

} // namespace zrl::envprobe::internal
