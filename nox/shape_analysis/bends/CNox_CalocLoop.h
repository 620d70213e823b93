// Measurements on faces that the analysis uses to compare a face with its neighbours or with its offset: the
// direction from a face's centre towards one of its edges within the face, the distance from a point to another
// face along the first face's outward normal, and the perimeter of a face. No state: made on the stack for a
// series of measurements.
#pragma once

#include "platform/base/Export.h"
#include "platform/qel/QelEdge.h"
#include "platform/qel/QelFace.h"
#include "platform/qel/QelVector.h"

class ZRL_EXPORT CNox_CalocLoop {
public:
    CNox_CalocLoop() = default;
    virtual ~CNox_CalocLoop() = default;

    // n x (m - c), normalised: n the face normal at the point of the face nearest to the edge's mid point m, c the
    // face's centre. Always true (a measurement that fails leaves a zero vector).
    bool GetInFaceDirection(const QelFace& face, const QelEdge& edge, QelUnitVector& out) const;
    // From the point of the face's surface nearest to `point`, along the face's outward normal there, to the
    // other face's surface: the distance from `point` to where that line meets it, -1.0 when it does not.
    double GetNormalDistance(const QelFace& face, const QelPosition& point, const QelFace& other) const;
    // The sum of the edge lengths of all the face's loops, or of its external loops only; an edge met twice in
    // the loops counts twice.
    double GetPerimeter(const QelFace& face, bool allLoops) const;
};
