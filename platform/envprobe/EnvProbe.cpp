#include "platform/envprobe/EnvProbe.h"

#include "platform/envprobe/internal/ProcessState.h"
#include "platform/os/Path.h"
#include "platform/os/RegistryStore.h"
#include "platform/os/UserMachineSettings.h"

namespace {

using zrl::envprobe::internal::CopyToBuffer;
using zrl::envprobe::internal::ReadMachineNumber;
using zrl::envprobe::internal::ReadMachineText;
using zrl::envprobe::internal::State;
namespace os = zrl::os;
namespace envprobe = zrl::envprobe;

// The install folder: the per-user product key first, then the per-machine one.
zrl::WStr InstallFolder() {
    for (const os::HKEY root : {os::HKEY_CURRENT_USER, os::HKEY_LOCAL_MACHINE}) {
        os::RegKey key;
        zrl::WStr folder;
        DWORD type = os::REG_NONE;
        if (key.Open(root, envprobe::kSetupKey) == os::ERROR_SUCCESS &&
            key.QueryString(u"Path", os::kMaxPath, folder, &type) == os::ERROR_SUCCESS &&
            (type == os::REG_SZ || type == os::REG_EXPAND_SZ) && !folder.empty())
            return folder;
    }
    return {};
}

} // namespace

EnvProbe::EnvProbe() = default;

EnvProbe::~EnvProbe() = default;

bool EnvProbe::DirEnvProbe(EnvType_e type, char16_t* buffer) const {
    zrl::WStr folder;
    if (type == ENV_TYPE_SETUP)
        folder = InstallFolder();
    else if (type == ENV_TYPE_FOLDERS)
        folder = os::UserMachineSettings(envprobe::kFoldersKey).GetString(u"UserDatabaseFolder");
    return CopyToBuffer(folder, buffer, os::kMaxPath) && !folder.empty();
}

bool EnvProbe::RegEnvProbe(EnvType_e type, char16_t* buffer) const {
    switch (type) {
    case ENV_TYPE_SETUP:
        return CopyToBuffer(envprobe::kSetupKey, buffer, os::kMaxPath);
    case ENV_TYPE_FOLDERS:
        return CopyToBuffer(envprobe::kFoldersKey, buffer, os::kMaxPath);
    case ENV_TYPE_PRODUCT:
        return CopyToBuffer(envprobe::kProductKey, buffer, os::kMaxPath);
    }
    CopyToBuffer({}, buffer, os::kMaxPath);
    return false;
}

void EnvProbe::GetProductName(const char16_t** name) {
    if (name == nullptr)
        return;
    zrl::WStr stored = ReadMachineText(envprobe::kCommonSetupKey, u"ProductName").value_or(zrl::WStr());
    if (stored.empty())
        stored = envprobe::kDefaultProductName;
    auto& state = State();
    std::lock_guard lock(state.mutex);
    *name = state.productNames.insert(std::move(stored)).first->c_str();
}

LONG32 EnvProbe::RunningMode() {
    {
        auto& state = State();
        std::lock_guard lock(state.mutex);
        if (state.runningMode)
            return *state.runningMode;
    }
    return static_cast<LONG32>(ReadMachineNumber(envprobe::kCommonSetupKey, u"RunningMode").value_or(1));
}

void EnvProbe::SetRunningMode(LONG32 mode) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.runningMode = mode;
}

LONG32 EnvProbe::ProductType() {
    return static_cast<LONG32>(ReadMachineNumber(envprobe::kCommonSetupKey, u"ProductType").value_or(1));
}

LONG32 EnvProbe::CmdCallType() {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    return state.cmdCallType;
}

void EnvProbe::CmdCallType(LONG32 type) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.cmdCallType = type;
}

namespace zrl::envprobe {

bool WriteUserSetup(const WStr& installFolder) {
    WStr folder = installFolder;
    while (folder.size() > 1 && os::IsPathSeparator(folder.back()))
        folder.pop_back();
    if (folder.empty())
        return false;
    os::RegKey setup;
    if (setup.Create(os::HKEY_CURRENT_USER, kSetupKey) != os::ERROR_SUCCESS ||
        setup.SetString(u"Path", folder) != os::ERROR_SUCCESS)
        return false;
    os::RegKey folders;
    return folders.Create(os::HKEY_CURRENT_USER, kFoldersKey) == os::ERROR_SUCCESS;
}

void ResetProcessState() {
    auto& state = internal::State();
    std::lock_guard lock(state.mutex);
    state.runningMode.reset();
    state.cmdCallType = 0;
    state.qnbElvMode.reset();
    state.qnbSgMode.reset();
    state.susType.reset();
    state.banteninName.reset();
    state.banteninPath.reset();
    state.material.reset();
}

} // namespace zrl::envprobe
