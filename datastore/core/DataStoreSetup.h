// First-run set-up of the databases (`zorlent setup`).
#pragma once

#include "platform/base/Export.h"
#include "platform/text/WStr.h"

struct DataStoreSetupResult {
    zrl::WStr report;     // one line per step and per database file: what was written or found
    zrl::WStr problems;   // one line per problem, with its reason (empty when none)
    bool damaged = false; // an existing database file is not sound, or not readable, and was left as it was
    bool failed = false;  // a step could not be done
};

// For each database folder value that is not set, writes the default under the per-user data folder
// ("<data>/Database/"), together with the other folder values; then, for each of the eight database files:
// creates it from schema and seed when missing ("Created <path>"); checks an existing one and adds the
// tables and trailing columns a later build registered, keeping every row ("Upgraded <path>: ..."), or
// says it is current ("Kept <path>: up to date"); a damaged file is never written or replaced ("Damaged
// <path>: <reason>", with how to repair it). The options database is first given the steps of its own
// upgrade (UpdateDatabase). Running it again changes nothing.
[[nodiscard]] ZRL_EXPORT DataStoreSetupResult RunDataStoreSetup();

// The same; `report` (may be null) receives the report followed by the problems. False when a file was
// damaged or a step failed.
[[nodiscard]] ZRL_EXPORT bool DataStoreSetup(zrl::WStr* report);
