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

} // namespace zrl::testing
