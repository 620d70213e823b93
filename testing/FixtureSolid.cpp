#include "testing/FixtureShape.h"

#include "platform/base/LeakCheck.h"

#include <BRepTools.hxx>
#include <IFSelect_ReturnStatus.hxx>
#include <Interface_Static.hxx>
#include <STEPControl_Controller.hxx>
#include <STEPControl_Writer.hxx>
#include <StepData_StepModel.hxx>

#include <utility>

namespace zrl::testing {

FixtureSolid::FixtureSolid(std::string name, FixtureFacts facts, std::shared_ptr<const Shape> shape)
    : name_(std::move(name)), facts_(std::move(facts)), shape_(std::move(shape)) {}

bool FixtureSolid::writeStep(const std::filesystem::path& file) const {
    return WriteStepShape(shape_->shape, file);
}

bool WriteStepShape(const TopoDS_Shape& shape, const std::filesystem::path& file) {
    // The translators' one-time set-up keeps its allocations for the whole process.
    zrl::RunOnceUnchecked([] { STEPControl_Controller::Init(); });
    STEPControl_Writer writer;
    Interface_Static::SetCVal("write.step.schema", "AP214IS");
    // The shape is in metres; the file states millimetres, the unit STEP readers expect by default.
    writer.Model()->SetLocalLengthUnit(1000.0);
    writer.Model()->SetWriteLengthUnit(1.0);
    Interface_Static::SetCVal("write.step.unit", "MM");
    if (writer.Transfer(shape, STEPControl_AsIs) != IFSelect_RetDone)
        return false;
    return writer.Write(file.string().c_str()) == IFSelect_RetDone;
}

bool FixtureSolid::writeBrep(const std::filesystem::path& file) const {
    return BRepTools::Write(shape_->shape, file.string().c_str());
}

} // namespace zrl::testing
