// What the table classes that can present the maker's part database (raw materials, bend data) share in
// choosing it: the switch of TB_REFRAW that sends them there, and the part database's numbering of kinds.
#pragma once

#include "datastore/core/SJxDbBase.h"
#include "datastore/tables/optn/system/SJxRefRaw.h"
#include "platform/base/Types.h"

#include <cstdint>

namespace zrl::db::internal {

// Reads the switch `getter` of the options row (in the database files of `table`); when it is on, `partDb`
// becomes true and `metric` takes the part database's unit. Without the options row the own table is read and
// nothing changes. False when the options table cannot be read (a damaged or unreadable file): the caller
// cannot know which table to read and must fail its opens.
[[nodiscard]] inline bool ReadPartDbSwitch(const SJxDbBase* table, LONG32 (SJxRefRaw::*getter)(int&) const,
                                           bool& partDb, bool& metric) {
    SJxRefRaw options;
    options.ReflectChangeDB(table);
    int refer = 0;
    const LONG32 opened = options.Open();
    if (opened == 1)
        (options.*getter)(refer);
    else if (opened != -1 && opened != -2)
        return false;
    if (refer != 0) {
        partDb = true;
        metric = SJxDbBase::IsVbxUnitMetric() != 0;
    }
    return true;
}

// The part database numbers the kinds 1 and 2 of the system's tables the other way round (stainless and
// aluminium, the bend types); 0 stays 0, anything else is -1. The mapping is its own inverse.
inline std::int16_t PartDbSwappedKind(LONG32 kind) {
    switch (kind) {
    case 0:
        return 0;
    case 1:
        return 2;
    case 2:
        return 1;
    default:
        return -1;
    }
}

} // namespace zrl::db::internal
