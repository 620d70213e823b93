// First-run set-up of the databases (`zorlent setup`).
#pragma once

#include "platform/base/Export.h"
#include "platform/text/WStr.h"

// For each database folder value that is not set, writes the default under the per-user data folder
// ("<data>/Database/"), together with the other folder values; then creates each of the eight database
// files that is missing in its folder from schema and seed. Existing files are never overwritten; running it
// again changes nothing. `report` (may be null) receives one line per step. False when a step failed.
[[nodiscard]] ZRL_EXPORT bool DataStoreSetup(zrl::WStr* report);
