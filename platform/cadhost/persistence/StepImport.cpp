#include "platform/cadhost/persistence/StepImport.h"

#include <TopExp_Explorer.hxx>

#include <fstream>

#include "platform/qel/QelOcct.h"

namespace zrl::cadhost {

namespace {

void collect(const TopoDS_Shape& shape, std::vector<TopoDS_Shape>& out) {
    for (TopExp_Explorer it(shape, TopAbs_SOLID); it.More(); it.Next())
        out.push_back(it.Current());
    for (TopExp_Explorer it(shape, TopAbs_SHELL, TopAbs_SOLID); it.More(); it.Next())
        out.push_back(it.Current());
    for (TopExp_Explorer it(shape, TopAbs_FACE, TopAbs_SHELL); it.More(); it.Next())
        out.push_back(it.Current());
}

} // namespace

StepBodies ReadStepBodies(const std::filesystem::path& file) {
    StepBodies result;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        result.error = "cannot read " + file.string() + ": no such file";
        return result;
    }
    if (!std::ifstream(file).good()) {
        result.error = "cannot read " + file.string() + ": permission denied";
        return result;
    }
    TopoDS_Shape shape;
    std::string why;
    // The wrapper's reader refuses a damaged file before the kernel's reader meets it and turns a fault inside
    // the reader into an error.
    if (!qel::ReadStepFile(file.string(), qel::StepLengthUnit::Metre, shape, why).Ok()) {
        result.error = "cannot read " + file.string() + ": " + why;
        return result;
    }
    if (!shape.IsNull())
        collect(shape, result.shapes);
    if (result.shapes.empty())
        result.error = "no shape in " + file.string();
    return result;
}

} // namespace zrl::cadhost
