// The OpenCASCADE side door of the modelling wrapper, for the layer that transfers models from the CAD host and
// for tests: a shape becomes a body, and the shape behind a handle can be read. The system's own code never
// includes this header.
#pragma once

#include "platform/base/Export.h"
#include "platform/qel/QelBody.h"
#include "platform/qel/QelModel.h"

#include <BRepTools_History.hxx>
#include <TopoDS_Shape.hxx>

#include <cstdint>
#include <string>

namespace qel {

// A new body in the model (free) holding a copy of the shape: a solid, a shell, a face, a set of faces, a wire or
// a compound of one kind. Lengths are taken as metres. Fails with a bad argument for a null shape or a shape with
// no face and no edge.
ZRL_EXPORT QelReturn<QelBody> ImportShape(const QelModel& model, const TopoDS_Shape& shape);
// Gives the body a new shape made from its old one by a kernel algorithm (the body keeps its tag, group and
// attributes). Faces, edges and vertices still in the new shape keep their tags; with the algorithm's history, an
// entity that was modified hands its tag to its first image and copies of its attributes to the other images,
// and entities merged into one image leave their attributes united on it. Everything else that vanished loses its
// tag. The new shape must not share kernel entities with another body.
ZRL_EXPORT QelReturnStatus ReplaceShape(const QelBody& body, const TopoDS_Shape& shape,
                                        const Handle(BRepTools_History) & history = nullptr);
// The shape of a body (in model coordinates) or of a face, loop (its wire), edge or vertex; a null shape for a
// handle that names nothing. Faces come oriented as in their body, edges in their own sense.
ZRL_EXPORT TopoDS_Shape ShapeOf(const QelEntity& entity);

// Has the kernel turn a memory fault or a null-handle access inside a guarded kernel call into an exception, once
// per process. The interrupt, hang-up and quit signals keep the handlers they had.
ZRL_EXPORT void InstallKernelSignalHandling();

// The length unit a STEP file's shape is given in.
enum class StepLengthUnit { Metre, Millimetre };

// How large a STEP file the reader takes on: the kernel's reader needs memory growing with the file, so a file
// larger than either limit is refused before it is read. The defaults take any realistic part (a sheet-metal part
// is a few megabytes and a few tens of thousands of instances); the environment variables ZRL_STEP_MAX_MB and
// ZRL_STEP_MAX_INSTANCES (read once per process) or `SetStepReadLimits` raise them.
struct StepReadLimits {
    std::uintmax_t maxBytes = 0;
    long long maxInstances = 0;
};
inline constexpr std::uintmax_t kDefaultStepMaxBytes = std::uintmax_t{256} << 20;
inline constexpr long long kDefaultStepMaxInstances = 2'000'000;
// The limits in force: the defaults, or what the environment or the last `SetStepReadLimits` gave.
ZRL_EXPORT StepReadLimits GetStepReadLimits();
// Sets both limits; a limit of 0 or less restores its default.
ZRL_EXPORT void SetStepReadLimits(const StepReadLimits& limits);

// Reads a STEP file into one shape. A damaged file never brings the process down: a file with many syntax errors
// or references to missing instances is refused before the kernel's reader sees it, and a fault inside the reader
// becomes an error. Fails with not found (missing or unreadable file), bad argument (not STEP, damaged, or larger
// than the limits in force) or a kernel failure (out of memory); `why` says it in words for the user. A sound file
// that holds no shape gives a null shape.
ZRL_EXPORT QelReturnStatus ReadStepFile(const std::string& path, StepLengthUnit unit, TopoDS_Shape& shape,
                                        std::string& why);

} // namespace qel
