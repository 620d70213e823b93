#include "nox/common/bend/ZjxBendFormula.h"

#include "nox/common/bend/ZjxBendTable.h"
#include "nox/common/bend/ZjxBendTolerances.h"
#include "nox/common/bend/internal/ZjxBendInternal.h"
#include "platform/qel/QelResolution.h"

#include <cmath>
#include <cstdlib>

using zjx::bd::kPi;
using zjx::bd::Rad;

namespace {

// Length comparisons that allow the kernel's absolute resolution.
bool AtLeast(double a, double b) {
    return a >= b - FR_KERN_RESABS;
}
bool Below(double a, double b) {
    return !AtLeast(a, b);
}

// The deduction between two dimension types at the angle `a` (radians, strictly between 0 and 180 degrees).
double AngleConversion(double value, int src, int dst, double a, double t, double r) {
    const double c = 1.0 / std::tan(a / 2.0);
    const double g = t + r;
    switch (src * 100 + dst) {
    case 102:
        return value - g * (c - 1.0);
    case 111:
        return value - c * t;
    case 112:
        return value - (g * c - r);
    case 113:
        return value - g * c;
    case 201:
        return value + g * (c - 1.0);
    case 211:
        return value + c * r - g;
    case 212:
        return value - t;
    case 213:
        return value - g;
    case 1101:
        return value + c * t;
    case 1102:
        return value - (c * r - g);
    case 1112:
        return value - (c - 1.0) * r;
    case 1113:
        return value - c * r;
    case 1201:
        return value + g * c - r;
    case 1202:
        return value + t;
    case 1211:
        return value + (c - 1.0) * r;
    case 1213:
        return value - r;
    case 1301:
        return value + g * c;
    case 1302:
        return value + g;
    case 1311:
        return value + c * r;
    case 1312:
        return value + r;
    default:
        return value;
    }
}

// The deduction between two dimension types of a closed bend.
double FlatConversion(double value, int src, int dst, double t, double r) {
    const int d = src - dst;
    const double sign = d > 0 ? 1.0 : -1.0;
    switch (std::abs(d)) {
    case 2:
        return value + sign * r;
    case 10:
        return value + sign * t;
    case 12:
        return value + sign * (t + r);
    default:
        return value;
    }
}

// The neutral-factor deduction of a stepped (kind 1) or radius (kind 2) bend.
double RadiusDeduction(double r, double angle, int kind) {
    const PC_BD_CURRENT_S& cur = zjx_bd_current();
    const PC_UNFOLD_FACTORS_S& u = cur.unf;
    const double t = cur.thickness;
    double n = 0.0;
    if (kind == 1) {
        n = AtLeast(r, u.FrRange2) ? u.FrNeutFact2 : u.FrNeutFact1;
    } else {
        const double q = r / t;
        n = q < u.RrRange1 ? u.RrNeutFact1 : (q < u.RrRange2 ? u.RrNeutFact2 : u.RrNeutFact3);
    }
    if (std::fabs(angle) <= kBendClosedAngleLimit)
        return 0.0;
    double f = t + r;
    if (angle >= 30.0)
        f /= std::tan(Rad(angle) / 2.0);
    return f - (t * n + r) * (180.0 - angle) / 360.0 * kPi;
}

// The step count of the angle span `b` (degrees) for the inner radius.
int StepCountOfSpan(double r, double b) {
    const double t = zjx_bd_current().thickness;
    double x = 0.0;
    if (r <= 30.0 + FR_KERN_RESABS) {
        x = b * 20.0 / 90.0;
    } else if (r > 50.0 + FR_KERN_RESABS) {
        const double w = r > 150.0 + FR_KERN_RESABS ? 2.0 * t : 1.5 * t;
        x = r * kPi * b / 180.0 / w + 1.0;
    } else {
        x = (0.3 * r + 11.0) * b / 90.0;
    }
    // A count that truncates to a negative number, reaches 1000 or is no number (a zero thickness) gives 999.
    if (!(x > -1.0) || !(x < 1000.0))
        return 999;
    return static_cast<int>(x);
}

} // namespace

namespace zjx::bd {

double VRadius(double vSize) {
    const double k = zjx_bd_current().k;
    return k > 0.0 ? vSize / k : 0.0;
}

} // namespace zjx::bd

double zjx_bd_change_nobi2(bd_nobi_type* p) {
    const double given = p->value;
    double a = std::fabs(p->angle);
    if (a / 180.0 >= 1.0)
        a -= (std::ceil(a / 180.0) - 1.0) * 180.0;
    a = Rad(a);
    p->angle = a;

    if (p->dstKind != 0 && p->dstKind != 1)
        return p->value;
    if (p->srcKind == 1)
        p->value /= 2.0;
    else if (p->srcKind != 0)
        return p->value;

    int src = p->srcType;
    int dst = p->dstType;
    if (src == 11 || src == 13 || dst == 12)
        p->value = -p->value;

    const double res = FR_KERN_RESABS;
    double result = 0.0;
    if (a > Rad(kBendClosedAngleLimit) + res && a < kPi - res) {
        if (a >= kPi / 2.0 - res) {
            src = src == 2 ? 1 : src;
            dst = dst == 2 ? 1 : dst;
        }
        if (a < kPi / 6.0 - res) {
            src = src == 1 ? 2 : (src == 11 ? 12 : src);
            dst = dst == 1 ? 2 : (dst == 11 ? 12 : dst);
        }
        result = AngleConversion(p->value, src, dst, a, p->thickness, p->ir);
    } else if (a >= kPi - res) {
        return a <= kPi + res ? 0.0 : p->value;
    } else {
        src = src == 2 ? 1 : src;
        dst = dst == 2 ? 1 : dst;
        if (src == dst && p->srcKind == p->dstKind)
            return given;
        result = FlatConversion(p->value, src, dst, p->thickness, p->ir);
    }
    if (p->dstKind == 1)
        result *= 2.0;
    if (dst == 11 || dst == 12 || dst == 13)
        result = -result;
    return result;
}

double zjx_bd_formula_deduction(double angle, double ir) {
    const PC_BD_CURRENT_S& cur = zjx_bd_current();
    const double a = std::fabs(angle);
    double d = 0.0;
    for (const PC_ANGLE_BAND_S& row : cur.band) {
        if (row.start <= a + kBendAngleMatchTolerance) {
            d = row.slope * (a - row.start) + row.intercept;
            break;
        }
    }
    const double t = cur.thickness;
    const double kFactor = cur.c0 * 90.0 + cur.c1;
    const double base = ((t + ir) - (kFactor * t + ir) * kPi / 4.0) * d;
    if (a >= 30.0 && a < 90.0)
        return base + (1.0 / std::tan(Rad(a) / 2.0) - 1.0) * (t + ir);
    return base;
}

double zjx_bd_kind_deduction(double ir, double angle, int kind, double vSize, int steps) {
    if (std::fabs(angle) <= kBendClosedAngleLimit || (kind != 1 && kind != 2))
        return zjx_bd_formula_deduction(angle, zjx::bd::VRadius(vSize));
    if (kind == 2)
        return RadiusDeduction(ir, angle, 2);
    const PC_BD_CURRENT_S& cur = zjx_bd_current();
    if (AtLeast(ir, cur.unf.FrRange1))
        return RadiusDeduction(ir, angle, 1);
    const double t = cur.thickness;
    const double g = steps == 0 ? angle : 180.0 - (180.0 - angle) / steps;
    const double h = (180.0 - angle) / 2.0;
    const double l = angle >= 30.0 ? std::tan(Rad(h)) * (t + ir) : t + ir;
    return zjx_bd_formula_deduction(g, zjx::bd::VRadius(vSize)) * steps + l - ir * kPi * h / 180.0;
}

double zjx_bd_ir_from_v(double v, double t, int material) {
    switch (material) {
    case 0:
        if (t < 0.6)
            return 0.1353 * v;
        if (t < 1.0)
            return 0.2611 * v - 0.0755 * v / t;
        if (t < 2.3)
            return 0.0356 * v / t + 0.15 * v;
        return 0.2011 * v - 0.0819 * v / t;
    case 1:
        return t >= 1.0 ? 0.158 * v - 0.0569 * v / t : 0.1011 * v;
    case 2:
        return t >= 0.6 ? 0.2352 * v - 0.0456 * v / t : 0.1593 * v;
    default:
        return 0.0;
    }
}

int zjx_bd_step_count(double ir, double angle) {
    return StepCountOfSpan(ir, 180.0 - (angle + kBendAngleMatchTolerance));
}

int zjx_irtoangle_rn2(double ir, double angle) {
    return StepCountOfSpan(ir, angle + kBendAngleMatchTolerance);
}

int zjx_cal_mage(double ir, double angle) {
    if (std::fabs(angle) < kBendClosedAngleLimit)
        return 3;
    const PC_BD_CURRENT_S& cur = zjx_bd_current();
    const double q = ir / cur.thickness;
    if (q < cur.unf.RFactor)
        return 0;
    return q > cur.unf.RrFrFactor ? 1 : 2;
}

double zjx_cal_v(double ir, double angle, int kind) {
    const PC_BD_CURRENT_S& cur = zjx_bd_current();
    const PC_UNFOLD_FACTORS_S& u = cur.unf;
    double v = 0.0;
    if (kind == 1) {
        if (Below(ir, u.FrRange1))
            v = cur.vList[0];
        else if (Below(ir, u.FrRange2))
            v = u.FrPunch1;
        else
            v = u.FrPunch2;
    } else if (kind == 2) {
        const double t = cur.thickness;
        const double q = ir / t;
        double e = 0.0;
        switch (cur.material) {
        case 0:
            e = 0.92 * std::pow(q, 0.854);
            break;
        case 1:
            e = 1.602 * std::pow(q, 0.683);
            break;
        case 2:
            e = 1.24 * std::pow(q, 0.835);
            break;
        default:
            break;
        }
        v = t * ir * (180.0 - angle) / (180.0 - angle + e) * (e > 5.0 ? 2.5 : 2.2);
    } else {
        v = ir * cur.k;
    }
    if (v > 999.0)
        v = 999.0;

    bool found = false;
    double best = 0.0;
    for (const std::int32_t width : cur.vList) {
        if (width == 0)
            continue;
        if (!found || std::fabs(v - width) < std::fabs(v - best)) {
            best = width;
            found = true;
        }
    }
    return found ? std::fabs(best) : v;
}
