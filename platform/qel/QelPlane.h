// A plane value of the modelling wrapper: root point, unit normal and a reference direction in the plane.
// Two planes are equal when they are the same set of points (normals parallel in either sense, each root point
// on the other plane) under the tolerances in force.
#pragma once

#include "platform/base/Export.h"
#include "platform/qel/QelVector.h"

class ZRL_EXPORT QelPlane {
public:
    // The XY plane through the origin.
    QelPlane();
    QelPlane(const QelPosition& root, const QelVector& normal);
    QelPlane(const QelPosition& root, const QelVector& normal, const QelVector& reference);

    // Sets root, normal and reference direction. The reference is made perpendicular to the normal; a missing or
    // parallel reference is replaced by one of the plane's own. Fails on a zero normal.
    QelReturnStatus SetPlaneParam(const QelPosition& root, const QelVector& normal, const QelVector& reference);
    QelReturnStatus SetPlaneParam(const QelPosition& root, const QelVector& normal);

    const QelUnitVector& getNormal() const { return normal_; }
    const QelPosition& getRootPoint() const { return root_; }
    const QelUnitVector& GetReferenceDirection() const { return reference_; }

    bool IsOnPlane(const QelPosition& point) const;
    QelPosition ProjectPointOnPlane(const QelPosition& point) const;
    // Unsigned distance of the point from the plane.
    double GetShortestDistance(const QelPosition& point) const;
    // Signed distance along the normal.
    double GetSignedDistance(const QelPosition& point) const;

    bool operator==(const QelPlane& other) const;
    bool operator!=(const QelPlane& other) const { return !(*this == other); }

private:
    QelPosition root_;
    QelUnitVector normal_{0.0, 0.0, 1.0};
    QelUnitVector reference_{1.0, 0.0, 0.0};
};
