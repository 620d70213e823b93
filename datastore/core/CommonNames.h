// Names that several tables share.
#pragma once

namespace zrl::db {

// The raw-material name of rows valid for every material.
inline constexpr const char16_t* kAllMaterials = u"All Materials";

namespace seed {
// The group every grouped table of a fresh installation starts with, and every current group names.
inline constexpr const char16_t* kDefaultGroup = u"Zizade";
} // namespace seed

} // namespace zrl::db
