// Inside the wrapper only: how `QelCurve`, `QelSurface`, `QelIntersect` and the curve construction reach the
// entity table. A record holds geometry in the local coordinates of its frame; the geometry files work on it in
// model coordinates or in caller coordinates (the mode flag and the current frame applied) and register what they
// make in the frame they choose.
#pragma once

#include "platform/qel/QelBox.h"
#include "platform/qel/QelCurve.h"
#include "platform/qel/QelReturn.h"
#include "platform/qel/internal/CurveGeom.h"
#include "platform/qel/internal/QelEntityTable.h"

#include <Bnd_Box.hxx>
#include <Geom_Surface.hxx>

#include <vector>

namespace qel::internal::geom {

Tolerances CurrentTolerances();

// The frame new geometry is held in: the model frame with the mode flag on, else the current frame.
int CreationFrameTag();

// The record's curve in its local coordinates, in model coordinates, in caller coordinates.
Curve LocalCurve(const CurveData& data);
Curve ModelCurve(const CurveData& data);
Curve CallerCurve(const CurveData& data);
// True for a record of the trimmed kind (curve type 7).
bool IsTrimmedKind(const CurveData& data);

// Geometry of the caller's coordinate system in model coordinates, and back.
Curve CallerCurveToModel(const Curve& c);
gp_Trsf ModelToCaller();

// Registers a curve given in model coordinates, held in the frame (0 = model frame); answers the new tag, or 0
// when no modeller runs.
int RegisterModelCurve(const Curve& modelCurve, int frameTag, bool trimmedKind = false);
// Registers a curve given in caller coordinates as new geometry is held: in the creation frame, its local
// coordinates being the caller's (no transform on the way).
int RegisterCallerCurve(const Curve& callerCurve);
// The records of free curves about to change in place. Fails with an invalid handle for a curve that is not
// live and with a bad argument for the curve of an edge (which only the edge changes).
QelReturnStatus FreeCurveRecords(const QelList<QelCurve>& curves, std::vector<CurveData*>& records);
// Replaces the geometry of a record with a curve given in model coordinates (its frame kept).
void ReplaceModelCurve(CurveData& data, const Curve& modelCurve, bool trimmedKind);

Handle(Geom_Surface) ModelSurface(const SurfaceData& data);
Handle(Geom_Surface) CallerSurface(const SurfaceData& data);
int RegisterModelSurface(const Handle(Geom_Surface) & modelSurface, int frameTag);
int RegisterCallerSurface(const Handle(Geom_Surface) & callerSurface);

QelBox ToQelBox(const Bnd_Box& box);

} // namespace qel::internal::geom
