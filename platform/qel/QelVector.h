// Points and directions of the modelling wrapper: `QelPosition` (a point), `QelVector` (a free vector) and
// `QelUnitVector` (a direction, normalised when made). Plain values of three doubles in metres. Comparisons
// honour the tolerances in force: positions are equal within the linear resolution, and the parallel and
// orthogonal tests accept |sin| (or |cos|) up to the larger of the linear and the angular tolerance, so relaxing
// either widens them.
#pragma once

#include "platform/base/Export.h"
#include "platform/qel/QelList.h"
#include "platform/qel/QelReturn.h"

class QelTransf;
class QelUnitVector;

class ZRL_EXPORT QelVector {
public:
    double x = 0.0, y = 0.0, z = 0.0;

    QelVector() = default;
    QelVector(double vx, double vy, double vz) : x(vx), y(vy), z(vz) {}

    double operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }
    double& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }

    double len() const;
    double Len() const { return len(); }
    double Dot(const QelVector& other) const;
    QelVector Cross(const QelVector& other) const; // this x other
    QelVector Scale(double factor) const;
    // True when the length is within the linear resolution.
    bool IsZero() const;

    // The unit vector of this one; fails with a bad argument on a zero vector.
    QelReturn<QelUnitVector> Normalize() const;
    // Normalises in place; fails (and leaves the vector) on a zero vector.
    QelReturnStatus SelfNormalize();

    // Angle to the other vector, 0 to pi. With a reference vector: 0 to 2 pi, measured from this vector to the
    // other one counter-clockwise about the reference.
    double Angle(const QelVector& other) const;
    double Angle(const QelVector& other, const QelVector& reference) const;

    // 1 parallel with the same sense, -1 opposite sense, 0 not parallel (or a zero vector).
    int IsParallel(const QelVector& other) const;
    bool IsOrthogonal(const QelVector& other) const;

    // Turns the vector in place by the angle (radians, right hand) about the axis; fails on a zero axis.
    QelReturnStatus Rotate(double angle, const QelVector& axis);
    // The vector under the linear part of the transform.
    QelVector Multiply(const QelTransf& transform) const;

    QelVector operator+(const QelVector& o) const { return {x + o.x, y + o.y, z + o.z}; }
    QelVector operator-(const QelVector& o) const { return {x - o.x, y - o.y, z - o.z}; }
    QelVector operator-() const { return {-x, -y, -z}; }
    QelVector operator*(double f) const { return {x * f, y * f, z * f}; }
    // Equal within the linear resolution.
    bool operator==(const QelVector& o) const;
    bool operator!=(const QelVector& o) const { return !(*this == o); }
};

inline QelVector operator*(double f, const QelVector& v) {
    return v * f;
}

class ZRL_EXPORT QelUnitVector : public QelVector {
public:
    // (1, 0, 0) by default.
    QelUnitVector() : QelVector(1.0, 0.0, 0.0) {}
    // Normalises; a zero vector stays zero (and `IsZero` tells it).
    QelUnitVector(double vx, double vy, double vz);
    explicit QelUnitVector(const QelVector& v);

    QelUnitVector Cross(const QelUnitVector& other) const; // normalised; zero when parallel
    QelUnitVector Multiply(const QelTransf& transform) const;
    QelUnitVector operator-() const { return QelUnitVector(-x, -y, -z); }
};

class ZRL_EXPORT QelPosition {
public:
    double x = 0.0, y = 0.0, z = 0.0;

    QelPosition() = default;
    QelPosition(double px, double py, double pz) : x(px), y(py), z(pz) {}

    double operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }
    double& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }

    double distance(const QelPosition& other) const;
    // The position under the transform.
    QelPosition Multiply(const QelTransf& transform) const;
    // Turns the position in place about the axis through `axisPoint`; fails on a zero axis.
    QelReturnStatus Rotate(double angle, const QelPosition& axisPoint, const QelVector& axis);
    // Scales the position in place about `origin` along `direction` only (one-directional scaling).
    QelReturnStatus ScalePoint(const QelPosition& origin, const QelVector& direction, double factor);
    // The position given in the current frame, in model coordinates (unchanged when the mode flag is on).
    QelPosition TransformToModelFrame() const;

    // True when three or four positions lie on one line within the linear resolution. Coincident positions
    // count as collinear.
    static bool ArePositionsColinear(const QelPosition& a, const QelPosition& b, const QelPosition& c);
    static bool ArePositionsColinear(const QelPosition& a, const QelPosition& b, const QelPosition& c,
                                     const QelPosition& d);
    // Area and unit normal (right hand around the points in order) of a closed polygon; fails for fewer than
    // three points or a polygon without area.
    static QelReturnStatus CalculateAreaAndNormalOfPolygon(const QelList<QelPosition>& points, double& area,
                                                           QelUnitVector& normal);

    QelVector operator-(const QelPosition& o) const { return {x - o.x, y - o.y, z - o.z}; }
    QelPosition operator+(const QelVector& v) const { return {x + v.x, y + v.y, z + v.z}; }
    QelPosition operator-(const QelVector& v) const { return {x - v.x, y - v.y, z - v.z}; }
    // Equal within the linear resolution in force.
    bool operator==(const QelPosition& o) const;
    bool operator!=(const QelPosition& o) const { return !(*this == o); }
};
