// Plates with one treated long edge, for the chamfer recognition of the shape analysis; built like the fixtures of
// SheetMetalFixtures.h (OpenCASCADE, metres, the plate's top face on z = t) and carrying their facts the same way.
#pragma once

#include "testing/SheetMetalFixtures.h"

#include <vector>

namespace zrl::testing {

// - BevelledPlate ("bevelled-plate"): a plate 0.06 x 0.04 x t whose top edge along x at y = 0 is cut off by a
//   45-degree bevel of leg `leg` (the bevel runs from (y = 0, z = t - leg) to (y = leg, z = t)); below the bevel
//   the side face y = 0 keeps z 0 to t - leg. Faces: 7 planes.
// - HalfRoundPlate ("half-round-plate"): a plate 0.06 x 0.04 x t whose side y = 0 is replaced by a half cylinder
//   of radius t/2 about the x-parallel axis through (y = t/2, z = t/2), tangent to the top and the bottom face.
//   Faces: 5 planes, 1 cylinder.
ZRL_EXPORT FixtureSolid BevelledPlate(double thickness = 0.002, double leg = 0.001);
ZRL_EXPORT FixtureSolid HalfRoundPlate(double thickness = 0.002);

// The fixtures above with their default parameters.
ZRL_EXPORT std::vector<FixtureSolid> ChamferFixtures();

} // namespace zrl::testing
