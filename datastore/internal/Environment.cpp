#include "datastore/internal/Environment.h"

#include "platform/os/RegistryStore.h"

namespace zrl::db::internal {

WStr FolderKeyPath() { return u"SOFTWARE\\Zorlent\\V16\\Folders"; }

WStr ProductKeyPath() { return u"SOFTWARE\\Zorlent\\V16\\Setup"; }

WStr InstallFolder() {
    zrl::os::RegKey key;
    WStr path;
    if (key.Open(zrl::os::HKEY_LOCAL_MACHINE, ProductKeyPath()) == zrl::os::ERROR_SUCCESS)
        key.QueryString(u"Path", 260, path);
    return path;
}

WStr ProductName() { return u"Zorlent"; }

} // namespace zrl::db::internal
