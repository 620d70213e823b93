// Bent parts for the unfold's acceptance and benchmark runs; built like the fixtures of SheetMetalFixtures.h
// (OpenCASCADE, metres, the same placement) and carrying their facts the same way.
#pragma once

#include "testing/SheetMetalFixtures.h"

namespace zrl::testing {

// - LBracketWithHole ("l-bracket-with-hole"): the L-bracket less a hole normal to leg A of `holeRadius`, its centre
//   `fromTangent` short of the tangent line where leg A meets the bend (towards leg A's free end), across the middle
//   of the width. Faces: the L-bracket's and one cylinder. holes = 1.
// - PerforatedTray ("perforated-tray"): the box with flanges whose flanges are each parted in the middle of their
//   base edge by a gap of `gap` (eight flanges, each with its bend), the base pierced by a grid of rows x columns
//   holes of `holeRadius` on a pitch of `pitch`, centred on the base. Faces: base top and bottom, per flange its
//   inner, outer and end face and two caps, three pieces of base side per base edge, two cylinders per flange and
//   one per hole (with the defaults 470 faces). holes = rows x columns.
ZRL_EXPORT FixtureSolid LBracketWithHole(const LBracketParams& p = {}, double holeRadius = 0.004,
                                         double fromTangent = 0.010);
ZRL_EXPORT FixtureSolid PerforatedTray(const BoxParams& p = {0.22, 0.22, 0.03, 0.002, 0.002, 0.003}, int rows = 20,
                                       int columns = 20, double holeRadius = 0.002, double pitch = 0.01,
                                       double gap = 0.01);

} // namespace zrl::testing
