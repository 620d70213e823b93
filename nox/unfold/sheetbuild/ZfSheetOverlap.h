// Whether the flat sheets of one unfold lie on one another once they are turned into the unfold direction: the
// outer loops of two sheets meet. The sheet builder then lays the sheets out one above the other.
#pragma once

#include "platform/base/Export.h"
#include "platform/qel/QelLoop.h"

#include <vector>

class CNoxUnfoldSheet;

// `meet` true when the boxes of the loops meet and an edge of B crosses, touches or runs along an edge of A. 0, or
// -1 when a loop or an edge cannot be read.
[[nodiscard]] ZRL_EXPORT int zf_ulp_intersect_chk(const QelLoop& a, const QelLoop& b, bool& meet);
// `overlap` true when the outer loops of two sheets (with valid bodies) meet; false for fewer than two sheets.
// 0, or -1 when a sheet with a valid body has no outer loop or a loop test fails.
[[nodiscard]] ZRL_EXPORT int zsf_uchk_sheetsoverlap(const std::vector<CNoxUnfoldSheet*>& sheets, bool& overlap);
