#include "platform/cadhost/persistence/StepImport.h"

#include <IFSelect_ReturnStatus.hxx>
#include <STEPControl_Controller.hxx>
#include <STEPControl_Reader.hxx>
#include <Standard_Failure.hxx>
#include <TopExp_Explorer.hxx>

#include <fstream>

#include "platform/base/LeakCheck.h"
#include "platform/cadhost/KernelMessages.h"

namespace zrl::cadhost {

namespace {

constexpr double kMetreInMillimetres = 1000.0; // the reader's system unit is given in millimetres

void collect(const TopoDS_Shape& shape, std::vector<TopoDS_Shape>& out) {
    for (TopExp_Explorer it(shape, TopAbs_SOLID); it.More(); it.Next())
        out.push_back(it.Current());
    for (TopExp_Explorer it(shape, TopAbs_SHELL, TopAbs_SOLID); it.More(); it.Next())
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
    const KernelMessageScope quiet(false);
    try {
        // The translators' one-time set-up keeps its allocations for the whole process.
        zrl::RunOnceUnchecked([] { STEPControl_Controller::Init(); });
        STEPControl_Reader reader;
        if (reader.ReadFile(file.string().c_str()) != IFSelect_RetDone) {
            result.error = "cannot read " + file.string() + ": not a STEP file, or a damaged one";
            return result;
        }
        reader.SetSystemLengthUnit(kMetreInMillimetres);
        if (reader.TransferRoots() == 0) {
            result.error = "no shape in " + file.string();
            return result;
        }
        for (int i = 1; i <= reader.NbShapes(); ++i)
            collect(reader.Shape(i), result.shapes);
    } catch (const Standard_Failure& failure) {
        result.error = "cannot read " + file.string() + ": " + failure.GetMessageString();
        result.shapes.clear();
        return result;
    }
    if (result.shapes.empty())
        result.error = "no shape in " + file.string();
    return result;
}

} // namespace zrl::cadhost
