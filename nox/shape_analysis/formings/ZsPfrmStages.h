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

// Whether two bodies of the table have one shape wherever they lie, and (with the context's check-reversed flag)
// whether their matching faces face opposite ways. Not compared yet: both answers 0, and 0.
[[nodiscard]] ZRL_EXPORT int zs_pfrm_grp_CompTwoShell(zs_pfrm_grp_ctx& ctx, zs_pfrm_body_inf& a, zs_pfrm_body_inf& b,
                                                      std::uint8_t& same, std::uint8_t& reversed);
