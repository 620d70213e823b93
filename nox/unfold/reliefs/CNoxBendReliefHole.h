// A bend relief hole recorded on a flat sheet for the drawing (not cut into the sheet body): its centre, axis and
// radius (metres). The sheet creates and owns it.
#pragma once

#include "platform/base/Export.h"
#include "platform/qel/QelVector.h"

class CNoxUnfoldSheet;

class ZRL_EXPORT CNoxBendReliefHole {
public:
    explicit CNoxBendReliefHole(CNoxUnfoldSheet* onSheet) : sheet(onSheet) {}

    void SetParams(const QelPosition& centre, const QelUnitVector& holeAxis, double holeRadius) {
        position = centre;
        axis = holeAxis;
        radius = holeRadius;
    }
    const QelPosition& GetPosition() const { return position; }
    double GetRadius() const { return radius; }
    QelUnitVector GetAxis() const { return axis; }
    CNoxUnfoldSheet* GetUnfoldSheet() const { return sheet; }

private:
    CNoxUnfoldSheet* sheet = nullptr;
    QelPosition position;
    double radius = 0.0;
    QelUnitVector axis;
};
