// The OpenCASCADE shape behind a fixture: the one header of the shared fixtures that needs
// OpenCASCADE, for the tests of the layers that stand on it (the modelling wrapper, the CAD host).
#pragma once

#include <TopoDS_Shape.hxx>

#include "testing/SheetMetalFixtures.h"

namespace zrl::testing {

struct FixtureSolid::Shape {
    TopoDS_Shape shape; // one valid, closed solid (the touching sheets: a compound of faces), lengths in metres
};

// Writes any shape (metres) as a STEP (AP214) file in millimetres, as `FixtureSolid::writeStep` does.
ZRL_EXPORT bool WriteStepShape(const TopoDS_Shape& shape, const std::filesystem::path& file);

// Solids that are no sheet metal, for the refusals of the analysis (metres): a block of 50 x 40 x 30 mm, and a turned
// part 100 mm long along +Z, an outer cylinder of radius 15 mm around a conical bore whose radius goes from 13 to
// 10 mm (its wall is nowhere of one thickness).
ZRL_EXPORT TopoDS_Shape SolidBlock();
ZRL_EXPORT TopoDS_Shape VaryingWallCylinder();

} // namespace zrl::testing
