#include "datastore/core/internal/Environment.h"

#include "platform/envprobe/EnvProbe.h"

namespace zrl::db::internal {

namespace {
WStr KeyPath(EnvType_e type) {
    char16_t buffer[260] = {};
    EnvProbe().RegEnvProbe(type, buffer);
    return buffer;
}
} // namespace

WStr FolderKeyPath() {
    return KeyPath(ENV_TYPE_FOLDERS);
}

WStr ProductKeyPath() {
    return KeyPath(ENV_TYPE_SETUP);
}

WStr InstallFolder() {
    char16_t buffer[260] = {};
    EnvProbe().DirEnvProbe(ENV_TYPE_SETUP, buffer);
    return buffer;
}

WStr ProductName() {
    const char16_t* name = nullptr;
    EnvProbe::GetProductName(&name);
    return name ? WStr(name) : WStr();
}

} // namespace zrl::db::internal
