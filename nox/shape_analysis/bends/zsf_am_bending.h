// A bend as the automatic dimensioning takes it over from the shape analysis: per side the entity that stands for
// the bend (a straight edge or a cylindrical face), the flange faces of the two contacts, the side's class and
// its bend axis, and the bend's direction code. Plain values, copied across the library's boundary.
#pragma once

#include "platform/qel/QelEntity.h"
#include "platform/qel/QelFace.h"
#include "platform/qel/QelVector.h"

#include <cstdint>

struct zsf_am_bending_side {
    QelEntity entity;
    QelFace faces[2];
    std::int32_t sideClass = 0;
    QelUnitVector direction;
    QelPosition position;
};

struct zsf_am_bending {
    std::int32_t directionCode = 0;
    zsf_am_bending_side side1;
    zsf_am_bending_side side2;
};
