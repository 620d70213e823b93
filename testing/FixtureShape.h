// The OpenCASCADE shape behind a fixture: the one header of the shared fixtures that needs
// OpenCASCADE, for the tests of the layers that stand on it (the modelling wrapper, the CAD host).
#pragma once

#include <TopoDS_Shape.hxx>

#include <string>

#include "testing/SheetMetalFixtures.h"

namespace zrl::testing {

struct FixtureSolid::Shape {
    TopoDS_Shape shape; // one valid, closed solid (the touching sheets: a compound of faces), lengths in metres
};

// Writes any shape (metres) as a STEP (AP214) file in millimetres, as `FixtureSolid::writeStep` does.
ZRL_EXPORT bool WriteStepShape(const TopoDS_Shape& shape, const std::filesystem::path& file);

// The fixture of the one valid solid the shape gives once the coplanar and coaxial pieces booleans leave are merged;
// throws std::logic_error when it is not one valid solid.
ZRL_EXPORT FixtureSolid MakeFixtureSolid(const std::string& name, FixtureFacts facts, const TopoDS_Shape& shape);
// The facts of a plain plate length x width x t from the origin (six planar faces).
ZRL_EXPORT FixtureFacts PlateFacts(double length, double width, double t);

// Solids that are no sheet metal, for the refusals of the analysis (metres): a block of 50 x 40 x 30 mm, and a turned
// part 100 mm long along +Z, an outer cylinder of radius 15 mm around a conical bore whose radius goes from 13 to
// 10 mm (its wall is nowhere of one thickness).
ZRL_EXPORT TopoDS_Shape SolidBlock();
ZRL_EXPORT TopoDS_Shape VaryingWallCylinder();

} // namespace zrl::testing
