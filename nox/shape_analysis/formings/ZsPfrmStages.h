// The stages of the forming recognition after the body table: grouping of identical bodies, recognition of the
// forming kinds, separation of the recognised instances into body groups of their own.
#pragma once

#include "nox/shape_analysis/formings/ZsPfrmBodyTable.h"
#include "platform/base/Export.h"

#include <cstdint>

// The later stages of the recognition. Until they come, no body is grouped with another, no kind is recognised
// and nothing is separated: every stage answers 0 and leaves the table as it is.
[[nodiscard]] ZRL_EXPORT int zs_pfrm_grp_GroupByCounts(std::uint8_t& done, zs_pfrm_grp_ctx& ctx);
[[nodiscard]] ZRL_EXPORT int zs_pfrm_grp_GroupByShell(std::uint8_t& done, zs_pfrm_grp_ctx& ctx);
[[nodiscard]] ZRL_EXPORT int zs_pfrm_RecognizeKinds(zs_pfrm_grp_ctx& ctx);
[[nodiscard]] ZRL_EXPORT int zs_pfrm_grp_SeparateInstances(zs_pfrm_grp_ctx& ctx);
