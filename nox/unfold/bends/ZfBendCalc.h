// Helpers of the bend calculation: loading the bend-deduction tables of a material, the convention the unfold
// conditions ask deductions to be shown in, and the conversion queries between that convention and the one
// bend records and argument records store (size 13, the whole bend).
#pragma once

#include "nox/common/bend/ZjxBendFormula.h"
#include "nox/common/model/CNox_MDCInnerRAttSet.h"
#include "platform/base/Export.h"
#include "platform/text/WStr.h"

namespace nox {

// The stored convention: flanges measured to the tangent lines, the value of the whole bend.
inline constexpr int kStorageSize = 13;
inline constexpr int kStorageSide = 0;
inline constexpr int kStorageElongation = 1;

} // namespace nox

// Loads the bend-deduction tables of the raw material (its name in the system's ANSI code page, at most 121
// bytes). 0, or -1 when the name does not fit or the tables cannot be loaded.
[[nodiscard]] ZRL_EXPORT int zf_bCreateBendExtDataList(const zrl::WStr& material);

// The dimension kind of the unfold conditions' bend-calculation mode (0 gives 11, 2 gives 2, anything else 1)
// and its elongation kind (1: the value of the whole bend). 0, or -1 without an unfold model (kind 1 and
// elongation 1 then).
ZRL_EXPORT int zf_bGetBendCalcKind(int& kind, int& flag);

// The conversion query of `value` for the bend of `source` (lengths in millimetres, angle in radians) from the
// stored convention to (kind, flag), and back.
ZRL_EXPORT void zf_bSetNobiFromStorage(double value, int kind, int flag, const zf_battribute& source,
                                       bd_nobi_type& query);
ZRL_EXPORT void zf_bSetNobiToStorage(double value, int kind, int flag, const zf_battribute& source,
                                     bd_nobi_type& query);
