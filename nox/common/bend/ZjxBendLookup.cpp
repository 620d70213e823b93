#include "nox/common/bend/ZjxBendLookup.h"

#include "nox/common/bend/ZjxBendFormula.h"
#include "nox/common/bend/ZjxBendTolerances.h"
#include "nox/common/bend/internal/ZjxBendInternal.h"
#include "nox/common/runtime/GetCStringSpanInclude.h"
#include "platform/qel/QelResolution.h"

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>

using zjx::bd::ClampToInt;
using zjx::bd::CopyText;
using zjx::bd::kPi;
using zjx::bd::Rad;

namespace {

// The record of the last table lookup.
struct LoadedRecord {
    double ir;
    double vSize;
    int bndType;
    int bndNum;
    char entity[kBdEntityBytes];
    char comment[kBdCommentBytes];
    int dimType;     // 1, 11 or 2
    int stretchKind; // 1: the value is that of the whole bend
    double stretch[kBdMaxAngles];
    int autoFlag[kBdMaxAngles];
    double angles[kBdMaxAngles];
    double lastIr; // inner radius of the last found record
};

LoadedRecord g_loaded{};

bool SameRadius(double a, double b) {
    return std::fabs(a - b) < kBendRadiusMatchTolerance;
}
bool SameAngle(double a, double b) {
    return std::fabs(a - b) < kBendAngleMatchTolerance;
}
bool SameLength(double a, double b) {
    return std::fabs(a - b) <= FR_KERN_RESABS;
}

// Record `index` of the current block into the record state.
void LoadRecord(int index) {
    const PC_MATE_TABLE& table = zjx_bd_material_table();
    const PC_BEND_S& rec = table.mate[zjx_bd_current().block].bend[index];
    g_loaded.ir = rec.ir;
    g_loaded.vSize = rec.vSize;
    g_loaded.bndType = rec.bndType;
    g_loaded.bndNum = rec.bndNum;
    CopyText(g_loaded.entity, rec.entity, sizeof g_loaded.entity);
    CopyText(g_loaded.comment, rec.comment, sizeof g_loaded.comment);
    // A dimension reference outside 0 to 2 leaves the type, stretch kind and entries of the record before.
    static constexpr int kDimTypes[3] = {1, 11, 2};
    if (rec.inOut < 0 || rec.inOut > 2)
        return;
    g_loaded.dimType = kDimTypes[rec.inOut];
    g_loaded.stretchKind = rec.strchSide == 0 ? 1 : 0;
    for (int i = 0; i < kBdMaxAngles; ++i) {
        const bool automatic = rec.pt[i].autoCalc == 1;
        g_loaded.stretch[i] = automatic ? kBdEmptyStretch : rec.pt[i].stretch;
        g_loaded.autoFlag[i] = automatic ? 1 : rec.pt[i].autoCalc;
    }
}

// The angles of the angle index that belong to the record of (radius, entity name), in index order.
void zjx_bd_collect_angles(double ir, const char* entity) {
    const PC_ANGLE_INDEX_S* index = zjx_bd_angle_index();
    int n = 0;
    for (int i = 0; i < kBdAngleIndexSize && n < kBdMaxAngles; ++i) {
        if (!SameLength(index[i].ir, ir) || std::strcmp(index[i].entity, entity) != 0)
            continue;
        if (index[i].angle == kBdEmptyAngle)
            break;
        g_loaded.angles[n++] = index[i].angle;
    }
    for (; n < kBdMaxAngles; ++n)
        g_loaded.angles[n] = kBdEmptyAngle;
}

bool Usable(int i) {
    return g_loaded.autoFlag[i] == 0;
}

// The measured value at angle 0.
bool AngleZeroValue(double& value) {
    for (int i = 0; i < kBdMaxAngles; ++i) {
        if (std::fabs(g_loaded.angles[i]) <= kBendAngleMatchTolerance && Usable(i)) {
            value = g_loaded.stretch[i];
            return true;
        }
    }
    value = 0.0;
    return false;
}

// A stepped bend of n partial bends from its first measured partial bend; also gives the step count.
bool SteppedValue(double angle, double& value, int& steps) {
    const int n = g_loaded.bndNum;
    value = 0.0;
    if (n <= 1)
        return false;
    for (int i = 0; i < kBdMaxAngles; ++i) {
        if (std::fabs(g_loaded.angles[i]) < kBendAngleMatchTolerance || !Usable(i))
            continue;
        const double c = g_loaded.angles[i];
        // A partial bend that bends nothing gives no step angle to count with.
        if (180.0 - c < kBendAngleMatchTolerance)
            break;
        const double s = g_loaded.stretch[i];
        const double d = (180.0 - c) / 2.0;
        const double e = std::tan(Rad(d));
        const double r = g_loaded.ir;
        const double t = zjx_bd_current().thickness;
        const int m = ClampToInt((180.0 - angle) / ((180.0 - c) / n) + 0.5);
        const double x = (180.0 - angle) / 2.0;
        value = std::tan(Rad(x)) * (t + r) - r * kPi * x / 180.0 + (s - e * (t + r) + r * kPi * d / 180.0) / n * m;
        steps = m;
        return true;
    }
    steps = 0;
    return false;
}

// The value at the angle interpolated between the measured angles on either side of it.
bool InterpolatedValue(double angle, double& value) {
    int below = -1;
    int above = -1;
    for (int i = 0; i < kBdMaxAngles; ++i) {
        const double c = g_loaded.angles[i];
        if (std::fabs(c) <= kBendAngleMatchTolerance || !Usable(i))
            continue;
        if (SameAngle(c, angle)) {
            value = g_loaded.stretch[i];
            return true;
        }
        if (c < angle)
            below = i;
        else if (c > angle && above < 0)
            above = i;
    }
    value = 0.0;
    if (below < 0 || above < 0)
        return false;
    const double sb = g_loaded.stretch[below];
    const double sa = g_loaded.stretch[above];
    const double cb = g_loaded.angles[below];
    const double ca = g_loaded.angles[above];
    value = sb == sa ? sb : sb + (sa - sb) / (ca - cb) * (angle - cb);
    return true;
}

// The first line of "v_ir.dat" that the test accepts; its record index, or -1.
template <class Test> int FindLine(std::FILE* file, const Test& accepts) {
    std::rewind(file);
    char line[zjx::bd::kVirLineBytes + 1];
    zjx::bd::VirLine parsed;
    const int rows = zjx_bd_current().rowCount;
    while (std::fgets(line, sizeof line, file) != nullptr) {
        if (!zjx::bd::ParseVirLine(line, parsed) || parsed.index < 0 || parsed.index >= rows)
            continue;
        if (accepts(parsed))
            return parsed.index;
    }
    return -1;
}

// The table lookup: 0 not found, 1 found with a measured value, 2 found without one (value 0 converted).
// Kind, V-die width, step count, entity name and comment become the record's.
int zjx_bd_lookup_v_ir(double ir, double angle, std::int32_t& kind, double& vSize, std::int32_t& steps, double& value,
                       char* entity, char* comment) {
    std::FILE* file = zjx::bd::OpenFile(zjx::bd::WorkFilePath(), "rt");
    if (file == nullptr)
        return 0;
    const double r = ir < 0.0 ? 0.0 : ir;
    const auto isNull = [](const zjx::bd::VirLine& l) { return l.name == zjx::bd::kVirNoName; };

    int index = -1;
    if (entity[0] != '\0') {
        GetCStringSpanInclude(entity, "0123456789", entity);
        const std::string cut = entity;
        index = FindLine(file,
                         [&](const zjx::bd::VirLine& l) { return !isNull(l) && l.name == cut && SameRadius(l.ir, r); });
    }
    if (index < 0) {
        index = FindLine(file, [&](const zjx::bd::VirLine& l) {
            return isNull(l) &&
                   (SameRadius(l.ir, r) || (std::fabs(r) < kBendRadiusMatchTolerance && SameRadius(l.ir, 0.1)));
        });
    }
    if (index < 0)
        index = FindLine(file, [&](const zjx::bd::VirLine& l) { return !isNull(l) && SameRadius(l.ir, r); });
    std::fclose(file);
    if (index < 0)
        return 0;

    LoadRecord(index);
    kind = g_loaded.bndType;
    vSize = g_loaded.vSize;
    steps = g_loaded.bndNum;
    CopyText(entity, g_loaded.entity, kBdEntityBytes);
    CopyText(comment, g_loaded.comment, kBdCommentBytes);
    zjx_bd_collect_angles(g_loaded.ir, g_loaded.entity);

    double measured = 0.0;
    bool found = false;
    if (std::fabs(angle) < kBendAngleMatchTolerance) {
        found = AngleZeroValue(measured);
        kind = 3;
    } else if (g_loaded.bndType == 1) {
        found = SteppedValue(angle, measured, steps);
    } else {
        found = InterpolatedValue(angle, measured);
    }

    bd_nobi_type conversion{
        zjx_bd_current().thickness, angle, g_loaded.ir, measured, g_loaded.dimType, g_loaded.stretchKind, 1, 0};
    value = zjx_bd_change_nobi2(&conversion);
    g_loaded.lastIr = g_loaded.ir;
    return found ? 1 : 2;
}

void ClearNames(bd_nobi_cond& q) {
    q.entity[0] = '\0';
    q.comment[0] = '\0';
}

// Mode 0: the inner radius comes from the table (the record of radius 0), the deduction from the formulas.
void RadiusFromTable(bd_nobi_cond& q) {
    double measured = 0.0;
    const int found = zjx_bd_lookup_v_ir(-1.0, q.angle, q.kind, q.vSize, q.steps, measured, q.entity, q.comment);
    if (found == 1) {
        q.ir = g_loaded.ir;
        q.deduction = zjx_bd_formula_deduction(q.angle, zjx::bd::VRadius(g_loaded.vSize));
        return;
    }
    if (found == 2) {
        q.ir = g_loaded.ir;
        q.deduction = zjx_bd_kind_deduction(g_loaded.ir, q.angle, q.kind, q.vSize, q.steps);
        return;
    }
    const PC_BD_CURRENT_S& cur = zjx_bd_current();
    q.vSize = cur.vList[0];
    q.steps = 0;
    if (std::fabs(q.angle) < kBendClosedAngleLimit) {
        q.ir = 0.0;
        q.kind = 3;
    } else if (q.angle <= 0.0 || q.angle >= 180.0) {
        q.deduction = 0.0;
        return;
    } else {
        q.ir = zjx_bd_ir_from_v(q.vSize, cur.thickness, cur.material);
        q.kind = 0;
    }
    q.deduction = zjx_bd_formula_deduction(q.angle, zjx::bd::VRadius(q.vSize));
    ClearNames(q);
}

// Modes 1 to 4: what the mode leaves open comes from a matching record, else from the formulas.
void FillFromMode(bd_nobi_cond& q) {
    if (zjx_bd_current().thickness <= 0.0 || !(q.angle > -kBendClosedAngleLimit && q.angle < 180.0)) {
        q.deduction = 0.0;
        return;
    }
    int mode = q.mode;
    std::int32_t kind = 0;
    std::int32_t steps = 0;
    double vSize = 0.0;
    double value = 0.0;
    const int found = zjx_bd_lookup_v_ir(q.ir, q.angle, kind, vSize, steps, value, q.entity, q.comment);
    if (found == 0) {
        ClearNames(q);
    } else if (found == 1) {
        if (mode > 1 && kind == q.kind) {
            if (mode == 2) {
                q.vSize = vSize;
                q.steps = steps;
                q.deduction = value;
                return;
            }
            if (std::fabs(vSize - q.vSize) > FR_KERN_RESABS) {
                mode = 3;
            } else if (mode == 4 && steps == q.steps) {
                q.deduction = value;
                return;
            } else if (q.kind != 1 || mode == 3) {
                q.steps = steps;
                q.deduction = value;
                return;
            } else {
                mode = 4;
            }
        } else if (mode == 1) {
            q.kind = kind;
            q.vSize = vSize;
            q.steps = steps;
            q.deduction = value;
            return;
        } else {
            mode = 2;
        }
    } else if (mode == 1) {
        q.kind = kind;
        q.vSize = vSize;
        q.steps = steps;
        mode = 4;
    }

    if (ClampToInt(q.vSize) <= 0 && mode > 2)
        mode = 2;
    if (q.kind == 1 && q.steps < 2 && mode > 3)
        mode = 3;
    if (mode <= 1) {
        if (zjx_bd_lookup_v_ir(q.ir, q.angle, q.kind, q.vSize, q.steps, value, q.entity, q.comment) == 1) {
            q.deduction = value;
            return;
        }
        ClearNames(q);
        q.kind = zjx_cal_mage(q.ir, q.angle);
    }
    if (mode <= 2)
        q.vSize = zjx_cal_v(q.ir, q.angle, q.kind);
    if (mode <= 3)
        q.steps = q.kind == 1 ? zjx_bd_step_count(q.ir, q.angle) : 0;
    q.deduction = zjx_bd_kind_deduction(q.ir, q.angle, q.kind, q.vSize, q.steps);
}

} // namespace

namespace zjx::bd {

void ClearLoadedRecord() {
    g_loaded = LoadedRecord{};
}

} // namespace zjx::bd

int zjx_bd_get_nobi(bd_nobi_cond* query) {
    bd_nobi_cond& q = *query;
    if (q.kind == 4)
        q.kind = 0;
    if (q.mode == 0)
        RadiusFromTable(q);
    else
        FillFromMode(q);
    return 0;
}
