#include "platform/os/UserMachineSettings.h"

#include <optional>
#include <utility>

namespace zrl::os {

namespace {

std::optional<WStr> ReadText(HKEY root, const WStr& keyPath, const WStr& name, std::size_t maxChars) {
    RegKey key;
    if (key.Open(root, keyPath, KEY_READ | KEY_WOW64_64KEY) != ERROR_SUCCESS)
        return std::nullopt;
    WStr text;
    DWORD type = REG_NONE;
    if (key.QueryString(name, maxChars, text, &type) != ERROR_SUCCESS || (type != REG_SZ && type != REG_EXPAND_SZ))
        return std::nullopt;
    return text;
}

} // namespace

UserMachineSettings::UserMachineSettings(WStr keyPath) : keyPath_(std::move(keyPath)) {}

int UserMachineSettings::IsAdminUser() const {
    RegKey key;
    return key.Open(HKEY_LOCAL_MACHINE, keyPath_, KEY_ALL_ACCESS) == ERROR_SUCCESS ? 1 : 0;
}

WStr UserMachineSettings::GetString(const WStr& name, std::size_t maxChars) const {
    if (IsAdminUser() == 0)
        if (std::optional<WStr> text = ReadText(HKEY_CURRENT_USER, keyPath_, name, maxChars))
            return std::move(*text);
    return ReadText(HKEY_LOCAL_MACHINE, keyPath_, name, maxChars).value_or(WStr());
}

int UserMachineSettings::SetString(const WStr& name, const WStr& text) const {
    const HKEY root = IsAdminUser() == 1 ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER;
    RegKey key;
    if (key.Open(root, keyPath_, KEY_ALL_ACCESS) != ERROR_SUCCESS &&
        key.Create(root, keyPath_, KEY_READ | KEY_WRITE) != ERROR_SUCCESS)
        return 0;
    if (key.SetString(name, text, REG_SZ) != ERROR_SUCCESS)
        return 0;
    return key.Close() == ERROR_SUCCESS ? 1 : 0;
}

int UserMachineSettings::SetFolder(const WStr& name, const WStr& folder) const {
    return SetString(name, WithTrailingSeparator(folder));
}

} // namespace zrl::os
