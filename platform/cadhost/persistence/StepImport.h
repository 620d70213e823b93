// Reading a STEP file into body shapes: one per solid, and one per shell or free face set left outside a solid,
// in metres whatever unit the file was written in.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <TopoDS_Shape.hxx>

#include "platform/base/Export.h"

namespace zrl::cadhost {

struct StepBodies {
    std::string error; // empty when the file was read; else why it could not be
    std::vector<TopoDS_Shape> shapes;
};

ZRL_EXPORT StepBodies ReadStepBodies(const std::filesystem::path& file);

} // namespace zrl::cadhost
