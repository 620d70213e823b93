// The feature hub's point value: three doubles x, y, z, a position or a direction.
#pragma once

struct CSmPoint3D {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
    bool operator==(const CSmPoint3D&) const = default;
};
