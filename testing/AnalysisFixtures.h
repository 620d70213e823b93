// Sheet-metal solids for the shape analysis's forming routines, built like the fixtures of SheetMetalFixtures.h
// (OpenCASCADE, metres, a plate with its top face on z = t) and carrying their facts the same way.
#pragma once

#include "testing/SheetMetalFixtures.h"

#include <vector>

namespace zrl::testing {

// - CountersinkPlate ("countersink-plate"): a plate 0.06 x 0.04 x t with a hole of radius 0.005 about the vertical
//   axis through (0.03, 0.02) under a 90-degree countersink: a cone from radius 0.0062 at the top face (z = t)
//   down to the hole's radius at z = 0.0008, the hole wall keeping z 0 to 0.0008. Faces: 6 planes, 1 cylinder,
//   1 cone. holes = 1.
// - ThreeBossPlate ("three-boss-plate"): a plate 0.1 x 0.04 x t with three identical formed bosses, cups of wall t,
//   outer radius 0.01 and height 0.005 above the top face, about vertical axes through (0.02, 0.02), (0.05, 0.02)
//   and (0.08, 0.02); each opens through the plate's bottom with a hole of radius 0.01 - t. Faces: per boss an
//   outer wall, a top disc (z = t + 0.005), an inner wall and a ceiling (z = 0.005); 12 planes, 6 cylinders.
//   holes = 3.
ZRL_EXPORT FixtureSolid CountersinkPlate(double thickness = 0.002);
ZRL_EXPORT FixtureSolid ThreeBossPlate(double thickness = 0.002);

// The fixtures above with their default parameters.
ZRL_EXPORT std::vector<FixtureSolid> AnalysisFixtures();

} // namespace zrl::testing
