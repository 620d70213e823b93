#include "nox/common/runtime/CNox_EnvProbe.h"

#include "platform/envprobe/EnvProbe.h"
#include "platform/envprobe/ExpandEnvProbe.h"
#include "platform/os/Env.h"
#include "platform/os/Path.h"
#include "platform/text/CodePage.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>

namespace {

using zrl::WStr;

struct InstallFolder {
    std::u16string_view name;
    std::u16string_view subPath;
};

// The folders below the installation folder, joined to it as they stand.
constexpr std::array<InstallFolder, 4> kInstallFolders = {{
    {u"PARA", u"/uzq/para/"},
    {u"WRK", u"/uzq/wrk/"},
    {u"BND", u"/szq/bnd/"},
    {u"DB_DATA", u"/db_data"},
}};

constexpr std::u16string_view kDebugSwitch = u"ZJX_DEBUG_WRITEMODEL";

WStr InstallationFolder() {
    std::array<char16_t, CNox_EnvProbe::kFolderBufferSize> buffer{};
    EnvProbe().DirEnvProbe(ENV_TYPE_SETUP, buffer.data());
    buffer.back() = u'\0';
    return WStr(buffer.data());
}

// The text of a folder name before it meets the caller's buffer.
WStr FolderText(const WStr& name) {
    if (name == kDebugSwitch)
        return zrl::os::GetEnv(name).value_or(WStr());
    const auto folder =
        std::find_if(kInstallFolders.begin(), kInstallFolders.end(), [&](const auto& f) { return f.name == name; });
    if (folder == kInstallFolders.end())
        return WStr();
    // Without an installation folder the sub-path alone would name a folder at the root of the file system.
    const WStr install = InstallationFolder();
    if (install.empty())
        return WStr();
    return install + WStr(folder->subPath);
}

// Copies `text` in the ANSI code page with its terminator into `destination` when it takes at most `capacity`
// bytes; otherwise leaves the destination untouched.
bool CopyAnsi(const WStr& text, char* destination, std::size_t capacity) {
    if (destination == nullptr)
        return false;
    const zrl::AStr bytes = zrl::text::ToAnsi(text);
    if (bytes.size() + 1 > capacity)
        return false;
    std::memcpy(destination, bytes.c_str(), bytes.size() + 1);
    return true;
}

// The bantenin and material texts: a terminated text that needs 256 bytes or more does not fit.
constexpr std::size_t kExpandTextCapacity = CNox_EnvProbe::kNarrowBufferSize - 1;

using ExpandTextReader = bool (*)(char16_t*, std::size_t);

WStr ReadExpandText(ExpandTextReader reader) {
    std::array<char16_t, CNox_EnvProbe::kNarrowBufferSize> buffer{};
    const ExpandEnvProbe probe;
    reader(buffer.data(), buffer.size());
    buffer.back() = u'\0';
    return WStr(buffer.data());
}

} // namespace

CNox_EnvProbe::~CNox_EnvProbe() = default;

bool CNox_EnvProbe::DirEnvProbe(const WStr& name, char16_t* destination) const {
    if (destination == nullptr)
        return true;
    std::fill_n(destination, kFolderBufferSize, u'\0');
    const WStr text = FolderText(name);
    if (text.size() < kFolderBufferSize)
        std::copy(text.begin(), text.end(), destination);
    return true;
}

bool CNox_EnvProbe::IsQuenbyMode() const {
    const ExpandEnvProbe probe;
    return ExpandEnvProbe::IsQnbElvMode();
}

bool CNox_EnvProbe::IsQnbSGMode() const {
    const ExpandEnvProbe probe;
    return ExpandEnvProbe::IsQnbSgMode();
}

bool CNox_EnvProbe::IsSUSType() const {
    const ExpandEnvProbe probe;
    return ExpandEnvProbe::IsSusType();
}

std::int32_t CNox_EnvProbe::GetMaterialClass() const {
    const ExpandEnvProbe probe;
    return ExpandEnvProbe::RefMaterialClass();
}

bool CNox_EnvProbe::GetBanteninFileName(char* destination) const {
    return CopyAnsi(ReadExpandText(&ExpandEnvProbe::RefBanteninName), destination, kExpandTextCapacity);
}

bool CNox_EnvProbe::GetMaterialTypeName(char* destination) const {
    return CopyAnsi(ReadExpandText(&ExpandEnvProbe::RefMaterial), destination, kExpandTextCapacity);
}

bool CNox_EnvProbe::GetBantFileOutPutPath(char* destination) const {
    WStr path = ReadExpandText(&ExpandEnvProbe::RefBanteninPath);
    if (path.empty())
        return false;
    if (!zrl::os::IsPathSeparator(path.back()))
        path += zrl::os::kPathSeparator;
    return CopyAnsi(path, destination, kExpandTextCapacity);
}

int nox_getenv(const char* name, char* destination) {
    if (name == nullptr || destination == nullptr)
        return -1;
    std::array<char16_t, CNox_EnvProbe::kFolderBufferSize> folder{};
    CNox_EnvProbe().DirEnvProbe(zrl::text::FromAnsi(name), folder.data());
    return CopyAnsi(WStr(folder.data()), destination, CNox_EnvProbe::kNarrowBufferSize) ? 0 : -1;
}

int GetBanteninFileName(char* destination) {
    return CNox_EnvProbe().GetBanteninFileName(destination) ? 0 : -1;
}

int GetBantOutPutPath(char* destination) {
    return CNox_EnvProbe().GetBantFileOutPutPath(destination) ? 0 : -1;
}

int GetMaterialTypeName(char* destination) {
    return CNox_EnvProbe().GetMaterialTypeName(destination) ? 0 : -1;
}

int GetMaterialClass() {
    return CNox_EnvProbe().GetMaterialClass();
}

int IsSUSType() {
    return CNox_EnvProbe().IsSUSType() ? 1 : 0;
}

int IsQuenElvMode() {
    return CNox_EnvProbe().IsQuenbyMode() ? 1 : 0;
}

int IsQuenSGMode() {
    return CNox_EnvProbe().IsQnbSGMode() ? 1 : 0;
}

int IsProjectionHoleSupportedForTube() {
    return CNox_EnvProbe().IsSupportedProjectionHoleForTube() ? 1 : 0;
}
