// Names shared by the delivered rows of several tables.
#pragma once

namespace zrl::db::seed {

// The group every grouped table of a fresh installation starts with, and every current group names.
inline constexpr const char16_t* kDefaultGroup = u"Zizade";

// The raw-material name of rows valid for every material.
inline constexpr const char16_t* kAllMaterials = u"All Materials";

} // namespace zrl::db::seed
