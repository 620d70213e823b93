// What the database layer asks of the environment library: registry key paths, the install folder and
// the product name.
#pragma once

#include "platform/text/WStr.h"

namespace zrl::db::internal {

WStr FolderKeyPath();  // the key of the eighteen folder values
WStr ProductKeyPath(); // the product key ("Path", "MDBVersion")
WStr InstallFolder();
WStr ProductName();

} // namespace zrl::db::internal
