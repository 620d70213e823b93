// The OpenCASCADE side door of the modelling wrapper, for the layer that transfers models from the CAD host and
// for tests: a shape becomes a body, and the shape behind a handle can be read. The system's own code never
// includes this header.
#pragma once

#include "platform/base/Export.h"
#include "platform/qel/QelBody.h"
#include "platform/qel/QelModel.h"

#include <TopoDS_Shape.hxx>

namespace qel {

// A new body in the model (free) holding a copy of the shape: a solid, a shell, a face, a set of faces, a wire or
// a compound of one kind. Lengths are taken as metres. Fails with a bad argument for a null shape or a shape with
// no face and no edge.
ZRL_EXPORT QelReturn<QelBody> ImportShape(const QelModel& model, const TopoDS_Shape& shape);
// The shape of a body (in model coordinates) or of a face, loop (its wire), edge or vertex; a null shape for a
// handle that names nothing. Faces come oriented as in their body, edges in their own sense.
ZRL_EXPORT TopoDS_Shape ShapeOf(const QelEntity& entity);

} // namespace qel
