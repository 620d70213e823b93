// Where the flat sheets of one unfold go when they would overlap: the first at the origin, each further one
// 0.01 m above the highest sheet already placed. The longest edge of the flat bodies, which gives the unfold
// direction when none was asked for, is found with `CNoxUnfoldData::GetLongestUnfoldEdge` (defined here).
#pragma once

#include "platform/base/Export.h"
#include "platform/qel/QelBody.h"
#include "platform/qel/QelList.h"
#include "platform/qel/QelVector.h"

#include <vector>

class CNoxUnfoldSheet;

// The gap between the boxes of sheets laid one above the other, metres.
inline constexpr double kSheetStackGap = 0.01;

// The point for the low corner of the new sheet's box: the origin for the first sheet, else (0, high y of the
// placed sheets + the gap, 0). 0, or -1 when a sheet body is not valid.
[[nodiscard]] ZRL_EXPORT int zf_uGetNextSheetPlacement(const std::vector<CNoxUnfoldSheet*>& placed,
                                                       const CNoxUnfoldSheet& sheet, bool first, QelPosition& point);
// The name the sheet builder calls the same placement by.
[[nodiscard]] inline int zf_u_getSheetPlacement(const std::vector<CNoxUnfoldSheet*>& placed,
                                                const CNoxUnfoldSheet& sheet, bool first, QelPosition& point) {
    return zf_uGetNextSheetPlacement(placed, sheet, first, point);
}
// The bodies of the placed sheets in order; 0, or -1 when the new sheet's body or a placed sheet's is not valid.
[[nodiscard]] ZRL_EXPORT int zf_uCollectPlacedSheetBodies(const std::vector<CNoxUnfoldSheet*>& placed,
                                                          const CNoxUnfoldSheet& sheet, QelList<QelBody>& bodies);
// (low x, high y, 0) of the combined box of the bodies; 0, or -1 for no body or a box that cannot be read.
[[nodiscard]] ZRL_EXPORT int zf_uGetBodiesLowXHighY(const QelList<QelBody>& bodies, QelPosition& point);
