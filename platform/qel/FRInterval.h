// Parameter ranges of the modelling wrapper: `FRInterval` (low and high parameter of a curve) and `FRParBox`
// (the u and v ranges of a face or surface: u low, u high, v low, v high).
#pragma once

struct FRInterval {
    double low = 0.0;
    double high = 0.0;

    FRInterval() = default;
    FRInterval(double lo, double hi) : low(lo), high(hi) {}
    double Length() const { return high - low; }
    bool Contains(double t, double slack = 0.0) const { return t >= low - slack && t <= high + slack; }
};

struct FRParBox {
    FRInterval u;
    FRInterval v;

    FRParBox() = default;
    FRParBox(double ulow, double uhigh, double vlow, double vhigh) : u(ulow, uhigh), v(vlow, vhigh) {}
};
