// Inside the wrapper only: what a shape goes through when it enters the modeller from outside (files, kernel
// shapes, fixtures), never the result of a modelling operation. Faces and edges split on one surface or curve are
// united, and free-form faces and edges that are planes, cylinders, cones, lines or circles within
// kAnalyticConversionTolerance become that analytic geometry, so every query answers the type the part has.
#pragma once

#include <TopoDS_Shape.hxx>

namespace qel::internal {

// The normalised shape; the shape itself when nothing changed or when a step would leave an invalid shape.
TopoDS_Shape NormaliseImportedShape(const TopoDS_Shape& shape);

} // namespace qel::internal
