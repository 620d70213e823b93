// For the tests of the geometry routines: flat sheets built through the modeller from polygons and curves, and
// lookups of their edges, faces and vertices by position.
#pragma once

#include "platform/qel/tests/GeomTestSupport.h"

namespace nox::testing {

using qel::testing::Made;
using qel::testing::Near;

using qel::testing::EdgeBetween;
using qel::testing::EdgesOf;
using qel::testing::FacesOf;
using qel::testing::PolygonCurves;
using qel::testing::PolygonSheet;
using qel::testing::VertexAt;

} // namespace nox::testing
