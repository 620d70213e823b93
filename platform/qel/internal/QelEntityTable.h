// Inside the wrapper only: the entity table as the geometry files use it. Free curves and surfaces are entities
// of the current model: OpenCASCADE geometry in the local coordinates of a frame, the tag of that frame, and the
// frame's placement (local to model) taken when the geometry was registered. Geometry that belongs to an edge or
// a face (the answer of `QelEdge::GetCurve`, `QelFace::GetSurface`) has an owner tag and must not be deleted
// by callers.
//
// Also here: the coordinate rules of the mode flag (caller coordinates <-> model coordinates), the tolerances in
// force, the shapes behind topology handles, and the guard that turns kernel exceptions into statuses.
#pragma once

#include "platform/qel/QelReturn.h"
#include "platform/qel/QelTransf.h"
#include "platform/qel/QelVector.h"
#include "platform/qel/internal/QelFaultHook.h"

#include <Geom_Curve.hxx>
#include <Geom_Surface.hxx>
#include <Standard_Failure.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Shape.hxx>
#include <TopoDS_Vertex.hxx>
#include <gp_Dir.hxx>
#include <gp_Pnt.hxx>
#include <gp_Trsf.hxx>
#include <gp_Vec.hxx>

#include <exception>

namespace qel::internal {

struct CurveData {
    Handle(Geom_Curve) curve; // in local coordinates of the frame
    double first = 0.0;       // parameter range the curve is used over; the curve's own range when unbounded
    double last = 0.0;
    bool bounded = true; // false for an infinite line (first/last then span the whole line)
    int frameTag = 0;    // frame the geometry is expressed in
    gp_Trsf placement;   // local to model, taken from the frame at registration
    int ownerTag = 0;    // edge or coedge that owns the curve; 0 = free, the caller deletes it
};

struct SurfaceData {
    Handle(Geom_Surface) surface; // in local coordinates of the frame
    int frameTag = 0;
    gp_Trsf placement;
    int ownerTag = 0; // face that owns the surface; 0 = free
    int faceTag = 0;  // the face a free copy was taken from (its area and uv box are the face's); 0 = none
};

// Registers the geometry as a new entity of the current model and answers its tag (0 when no modeller runs or
// the geometry is null). `frameTag` 0 means the model frame; the placement is filled from the frame.
ZRL_EXPORT int RegisterCurve(CurveData data); // exported for the tests
int RegisterSurface(SurfaceData data);
// The record of a live curve or surface, or null. The pointer stays good until the entity is deleted.
CurveData* FindCurve(int tag);
SurfaceData* FindSurface(int tag);
// Deletes a free curve or surface. Fails with an invalid handle when the tag names no curve or surface and with
// a bad argument for geometry owned by an edge or face.
QelReturnStatus DeleteGeometry(int tag);

// Frames and the mode flag.
bool McMode();
int ModelFrameTag();                // of the current model
ZRL_EXPORT int CurrentFrameTag();   // of the current model
gp_Trsf FrameToModel(int frameTag); // identity for 0, the model frame or a tag that names no frame
// The transform from caller coordinates to model coordinates: identity when the mode flag is on, else the
// current frame's placement.
gp_Trsf CallerToModel();
gp_Pnt PointIn(const QelPosition& p); // caller coordinates -> model
gp_Vec VectorIn(const QelVector& v);
QelPosition PointOut(const gp_Pnt& p); // model -> caller coordinates
QelVector VectorOut(const gp_Vec& v);
QelUnitVector DirOut(const gp_Dir& d);

// Plain conversions, no frame involved.
inline gp_Pnt ToPnt(const QelPosition& p) {
    return gp_Pnt(p.x, p.y, p.z);
}
inline gp_Vec ToVec(const QelVector& v) {
    return gp_Vec(v.x, v.y, v.z);
}
inline QelPosition ToPosition(const gp_Pnt& p) {
    return QelPosition(p.X(), p.Y(), p.Z());
}
inline QelVector ToVector(const gp_Vec& v) {
    return QelVector(v.X(), v.Y(), v.Z());
}
inline QelUnitVector ToUnitVector(const gp_Dir& d) {
    return QelUnitVector(d.X(), d.Y(), d.Z());
}

// Transforms between the wrapper's value and the kernel's.
QelTransf ToQelTransf(const gp_Trsf& t);
gp_Trsf ToTrsf(const QelTransf& t); // a rigid transform; a scaling part is kept only when uniform

// Tolerances in force (the defaults when no modeller runs).
double LinearTolerance();
double AngularTolerance();

// The shapes behind topology handles, in model coordinates, oriented as in their body (a null shape for a tag
// that names no such entity). An edge comes in its own sense (FORWARD).
TopoDS_Face FaceShape(int faceTag);
TopoDS_Edge EdgeShape(int edgeTag);
TopoDS_Vertex VertexShape(int vertexTag);
TopoDS_Shape BodyShape(int bodyTag);

// Runs `f` and turns a kernel exception into an internal-error status. `f` answers a QelReturnStatus or a
// QelReturn<T>. Every call into the kernel from a public entry point runs inside this guard or `GuardedOr`.
template <class F> auto Guarded(F&& f) -> decltype(f()) {
    try {
        RaiseInjectedKernelFault();
        return f();
    } catch (const Standard_Failure&) {
        return QelReturnStatus::Failure(qel::kErrorInternal);
    } catch (const std::exception&) {
        return QelReturnStatus::Failure(qel::kErrorInternal);
    } catch (...) {
        return QelReturnStatus::Failure(qel::kErrorInternal);
    }
}

// The same for a call with a plain answer (a type code, a flag, a count): `neutral` when the kernel fails.
template <class T, class F> T GuardedOr(T neutral, F&& f) {
    try {
        RaiseInjectedKernelFault();
        return f();
    } catch (...) {
        return neutral;
    }
}

} // namespace qel::internal
