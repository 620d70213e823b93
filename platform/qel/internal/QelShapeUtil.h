// Inside the wrapper only: small kernel helpers shared by the topology queries.
#pragma once

#include "platform/qel/QelBox.h"
#include "platform/qel/QelReturn.h"

#include <TopoDS_Shape.hxx>
#include <gp_Trsf.hxx>

#include <unordered_map>

namespace qel::internal {

// Tight box of the shape in caller coordinates (the shape placed in the current frame when the mode flag is off).
QelReturnStatus TightBox(const TopoDS_Shape& shape, QelBox& box);
// The same, the shape seen through `modelToTarget`.
QelReturnStatus TightBox(const TopoDS_Shape& shape, const gp_Trsf& modelToTarget, QelBox& box);

// A copy of the shape with new kernel entities throughout; `copyOf` gets old TShape -> new TShape for every
// sub-shape.
TopoDS_Shape CopyShape(const TopoDS_Shape& shape, std::unordered_map<const void*, const void*>& copyOf);

} // namespace qel::internal
