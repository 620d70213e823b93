// What the tables of the material and check-rule databases look up about a raw material in the raw-material
// master (TB_RAWMST): its material name, material kind and thickness. One lookup opens the master on the
// database files of the asking table object (its explicit-file mode passed on), with only the raw-name
// condition, and takes the first row.
#pragma once

#include "datastore/core/SJxDbBase.h"
#include "platform/text/WStr.h"

#include <cstdint>
#include <optional>

namespace zrl::db {

struct RawMaterialFacts {
    WStr materialName;
    std::int16_t material = 0; // 0 steel, 1 aluminium, 2 stainless steel
    double thickness = 0.0;    // millimetres
};

// The first row of `rawName` in the master; nothing when the master cannot be opened or has no such row.
std::optional<RawMaterialFacts> LookUpRawMaterial(const SJxDbBase* choice, const WStr& rawName);

} // namespace zrl::db
