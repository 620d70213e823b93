// A surface of the modelling wrapper (entity type 8): a plane, sphere, cylinder, cone, torus or free-form
// surface, unbounded where its kind is. Free surfaces are held in the frame they were made in; positions and
// vectors passed in or answered follow the mode flag. Normals are the surface's own (the sense of a face that
// uses the surface is applied by the face, not here).
//
// Surfaces made by an operation (construction, copies, surfaces "in the current frame") are new free surfaces
// that the caller deletes with `Delete`; the surface a face answers belongs to the face.
#pragma once

#include "platform/base/Export.h"
#include "platform/qel/FRInterval.h"
#include "platform/qel/QelCodes.h"
#include "platform/qel/QelEntity.h"
#include "platform/qel/QelPlane.h"
#include "platform/qel/QelVector.h"

class QelCurve;

class ZRL_EXPORT QelSurface : public QelEntity {
public:
    QelSurface() = default;
    explicit QelSurface(int tag) : QelEntity(tag) {}
    explicit QelSurface(const QelEntity& entity) : QelEntity(entity.GetTag()) {}

    bool IsValid() const;
    // Deletes a free surface. Fails for an invalid surface and for the surface of a face.
    QelReturnStatus Delete() const;

    // Kind (qel::kSurface...), 0 for an invalid surface.
    int GetType() const;
    // Geometric tests within the linear tolerance: a free-form surface that is flat, or that follows a cylinder
    // or a cone, answers true as well.
    bool IsPlanar() const;
    bool IsCylindrical() const;
    bool IsConical() const;
    // Closed in u or in v (a cylinder, cone, sphere or torus).
    bool IsPeriodic() const;
    // Whether the surface is a B-surface swept by straight lines. The wrapper does not read B-surface data yet, so
    // every surface answers false ("not ruled"): the developments that ask choose their other kinds.
    bool IsRuledBSurf() const;
    bool IsSurfaceInCurrentFrame() const;

    // Parameters of the kinds; each fails with a bad argument for a surface of another kind.
    // Plane: root point, unit normal (the surface's own), reference direction in the plane.
    QelReturnStatus GetPlanarParams(QelPosition& root, QelUnitVector& normal, QelUnitVector& xDirection) const;
    QelReturn<QelPlane> GetPlane() const;
    QelReturn<QelUnitVector> GetPlanerNormal() const;
    // Cylinder: a point of the axis, the radius, the axis, the reference direction (u = 0).
    QelReturnStatus GetCylindricalParams(QelPosition& axisPoint, double& radius, QelUnitVector& axis,
                                         QelUnitVector& referenceDirection) const;
    // Cone: the apex, a point of the axis, two angles and two directions. Both angles are the half angle
    // between the axis and the cone's lines (pi/4 for a 90-degree countersink): the first is the value the two
    // sides of a formed cone share, the second the cone angle. The axis points the way the cone widens.
    QelReturnStatus GetConicalParams(QelPosition& apex, QelPosition& axisPoint, double& halfAngle, double& coneAngle,
                                     QelUnitVector& axis, QelUnitVector& referenceDirection) const;
    QelReturnStatus GetSphericalParams(QelPosition& centre, double& radius) const;
    // u low, u high, v low, v high: the face's box for the surface of a face, the surface's own box otherwise
    // (fails when that is unbounded).
    QelReturnStatus GetUVBounds(FRParBox& bounds) const;

    // The point of the surface nearest to the position: its distance, the point and its parameters.
    QelReturnStatus GetClosestPoint(const QelPosition& position, double& distance, QelPosition& nearest, double& u,
                                    double& v) const;
    QelReturn<double> GetClosestPoint(const QelPosition& position) const; // the distance only
    // Parameters of the position; fails (kernel code 915) when it is not on the surface within the tolerance,
    // the parameters of the nearest point still given.
    QelReturnStatus GetParam(const QelPosition& position, double& u, double& v) const;
    // The two iso-parameter curves through (u, v), as new curves: `constantV` (u runs) and `constantU` (v runs);
    // a plane gives two lines, a cylinder or cone a circle and a line. Code 65 when only one exists (the circle of
    // a cone's apex), the other left null.
    QelReturnStatus GetIsoParamCurves(double u, double v, QelCurve& constantV, QelCurve& constantU) const;
    QelReturn<QelPosition> EvalAtUVParam(double u, double v) const;
    // The point at (u, v) and the unit normal there; fails at a singular point (the apex of a cone).
    QelReturnStatus EvalAtUVParam(double u, double v, QelPosition& point, QelUnitVector& normal) const;
    // The point of the surface nearest to the position and the normal there.
    QelReturnStatus EvalAtPos(const QelPosition& position, QelPosition& point, QelUnitVector& normal) const;
    QelReturn<QelUnitVector> EvalNormalAtPos(const QelPosition& position) const;
    // Where the line through the position along the direction meets the surface, nearest to the position
    // (either way along the line); fails when it misses the surface.
    QelReturn<QelPosition> ProjectPointOnSurface(const QelPosition& position, const QelVector& direction) const;
    bool IsPointOnSurface(const QelPosition& position) const;
    // The same set of points, whatever the orientation and parametrisation.
    QelReturn<bool> IsCoincident(const QelSurface& other) const;
    // Area of the face for the surface of a face; of the whole surface when it is bounded.
    QelReturn<double> GetArea() const;

    // New surfaces (the caller deletes them).
    QelReturn<QelSurface> Copy() const;
    QelReturn<QelSurface> GetSurfaceInCurrentFrame() const;
};
