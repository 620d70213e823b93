// The registry: keys and typed values kept per user and per machine, with an interface shaped like
// the platform's registry calls so that code written against them maps line by line. Each hive is a
// text file in the registry-export layout (UTF-8):
//   per user     $XDG_CONFIG_HOME/zorlent/user.reg (by default ~/.config/zorlent/user.reg)
//   per machine  /etc/zorlent/machine.reg
// ZRL_REGISTRY_DIR=<dir> puts both files in <dir>. Every query reads the file again when it changed
// since the last read; every change takes a lock on "<file>.lock", reads the file, changes it, writes
// "<file>.tmp" and renames it over the file, so other processes see either the old or the new file.
// The machine hive can be changed only when its file (or, while it does not exist, its folder) is
// writable by the process; ZRL_REGISTRY_MACHINE_READONLY=1 makes it read-only regardless, so that the
// behaviour for a user who is not an administrator can be seen even by the superuser. Nothing here
// throws: every failure is a result code.
#pragma once

#include "platform/base/Export.h"
#include "platform/base/Types.h"
#include "platform/text/WStr.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

namespace zrl::os {

using LSTATUS = LONG32;
using REGSAM = DWORD;

inline constexpr LSTATUS ERROR_SUCCESS = 0;
inline constexpr LSTATUS ERROR_FILE_NOT_FOUND = 2;
inline constexpr LSTATUS ERROR_ACCESS_DENIED = 5;
inline constexpr LSTATUS ERROR_INVALID_HANDLE = 6;
inline constexpr LSTATUS ERROR_WRITE_FAULT = 29;
inline constexpr LSTATUS ERROR_INVALID_PARAMETER = 87;
inline constexpr LSTATUS ERROR_MORE_DATA = 234;

// The two stored roots.
enum HKEY : int { HKEY_CURRENT_USER = 1, HKEY_LOCAL_MACHINE = 2 };

// Value types.
inline constexpr DWORD REG_NONE = 0;
inline constexpr DWORD REG_SZ = 1;
inline constexpr DWORD REG_EXPAND_SZ = 2;
inline constexpr DWORD REG_BINARY = 3;
inline constexpr DWORD REG_DWORD = 4;
inline constexpr DWORD REG_MULTI_SZ = 7;
inline constexpr DWORD REG_QWORD = 11;

// Access rights. The registry-view flags are accepted and have no effect: there is one view.
inline constexpr REGSAM KEY_QUERY_VALUE = 0x0001;
inline constexpr REGSAM KEY_SET_VALUE = 0x0002;
inline constexpr REGSAM KEY_CREATE_SUB_KEY = 0x0004;
inline constexpr REGSAM KEY_ENUMERATE_SUB_KEYS = 0x0008;
inline constexpr REGSAM KEY_NOTIFY = 0x0010;
inline constexpr REGSAM KEY_CREATE_LINK = 0x0020;
inline constexpr REGSAM KEY_WOW64_64KEY = 0x0100;
inline constexpr REGSAM KEY_WOW64_32KEY = 0x0200;
inline constexpr REGSAM KEY_READ = 0x20019;
inline constexpr REGSAM KEY_WRITE = 0x20006;
inline constexpr REGSAM KEY_ALL_ACCESS = 0xF003F;

// An open key. Key paths are relative to the root, with '\' between key names; names of keys and
// values compare without regard to letter case and keep the case they were created with. The empty
// value name is the key's default value.
class ZRL_EXPORT RegKey {
public:
    RegKey() = default;
    ~RegKey() = default;
    RegKey(RegKey&& other) noexcept;
    RegKey& operator=(RegKey&& other) noexcept;
    RegKey(const RegKey&) = delete;
    RegKey& operator=(const RegKey&) = delete;

    // Opens an existing key: ERROR_FILE_NOT_FOUND when it does not exist, ERROR_ACCESS_DENIED when
    // `access` asks for changes and the hive cannot be changed.
    [[nodiscard]] LSTATUS Open(HKEY root, const WStr& path, REGSAM access = KEY_READ);

    // Opens the key, creating it (and the keys above it) when it does not exist.
    [[nodiscard]] LSTATUS Create(HKEY root, const WStr& path, REGSAM access = KEY_READ | KEY_WRITE);

    LSTATUS Close();
    bool IsOpen() const { return open_; }

    // A text value into a buffer of `maxChars` units, terminator included: ERROR_MORE_DATA when the
    // stored bytes do not fit. `out` receives the text up to the first zero unit (the first string of
    // a multi-string value); `type`, when given, the stored type. The type is not checked.
    [[nodiscard]] LSTATUS QueryString(const WStr& name, std::size_t maxChars, WStr& out, DWORD* type = nullptr) const;

    // A value of at most four bytes as a little-endian number (the type is not checked).
    [[nodiscard]] LSTATUS QueryDword(const WStr& name, DWORD& out, DWORD* type = nullptr) const;

    // The stored bytes, whatever their type.
    [[nodiscard]] LSTATUS QueryRaw(const WStr& name, std::vector<std::uint8_t>& out, DWORD* type = nullptr) const;

    // `type` REG_SZ or REG_EXPAND_SZ; the text is stored with its terminator.
    [[nodiscard]] LSTATUS SetString(const WStr& name, const WStr& text, DWORD type = REG_SZ);
    [[nodiscard]] LSTATUS SetDword(const WStr& name, DWORD value);
    [[nodiscard]] LSTATUS SetRaw(const WStr& name, DWORD type, std::span<const std::uint8_t> data);
    [[nodiscard]] LSTATUS DeleteValue(const WStr& name);

    // Whether the key exists, without opening it.
    static bool Exists(HKEY root, const WStr& path);

private:
    LSTATUS CheckQuery() const;
    LSTATUS Store(const WStr& name, DWORD type, std::vector<std::uint8_t> data);

    HKEY root_ = HKEY_CURRENT_USER;
    WStr path_; // full path, root name first
    REGSAM access_ = 0;
    bool open_ = false;
};

// The file that holds a root's keys.
ZRL_EXPORT std::filesystem::path RegistryHiveFile(HKEY root);

// Whether the process may change a root's keys.
ZRL_EXPORT bool IsRegistryHiveWritable(HKEY root);

} // namespace zrl::os
