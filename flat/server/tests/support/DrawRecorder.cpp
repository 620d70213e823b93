#include "flat/server/tests/support/DrawRecorder.h"

#include "flat/server/draw/DrawPrimitives.h"

namespace flat::testing {

namespace {
bool splineByEquationResult = true;
} // namespace

bool Record(const char* name, std::vector<double> args, int layer);
bool SplineByEquationResult();

std::vector<DrawCall>& RecordedCalls() {
    static std::vector<DrawCall> calls;
    return calls;
}

bool Record(const char* name, std::vector<double> args, int layer) {
    RecordedCalls().push_back(DrawCall{name, std::move(args), layer});
    return true;
}

bool SplineByEquationResult() {
    return splineByEquationResult;
}

void ClearRecordedCalls() {
    RecordedCalls().clear();
}

void SetSplineByEquationResult(bool result) {
    splineByEquationResult = result;
}

std::vector<DrawCall> CallsNamed(const std::string& name) {
    std::vector<DrawCall> out;
    for (const DrawCall& c : RecordedCalls()) {
        if (c.name == name) {
            out.push_back(c);
        }
    }
    return out;
}

} // namespace flat::testing

extern "C" {

bool DrawLineInDoc(double x1, double y1, double x2, double y2, int kind) {
    return flat::testing::Record("DrawLineInDoc", {x1, y1, x2, y2}, kind);
}

bool DrawArcInDoc(double cx, double cy, double x1, double y1, double x2, double y2, int layer) {
    return flat::testing::Record("DrawArcInDoc", {cx, cy, x1, y1, x2, y2}, layer);
}

bool DrawCirleInDoc(double cx, double cy, double radius, int layer) {
    return flat::testing::Record("DrawCirleInDoc", {cx, cy, radius}, layer);
}

bool DrawPointInDoc(int kind, double x, double y) {
    return flat::testing::Record("DrawPointInDoc", {x, y}, kind);
}

bool DrawJointPoint(double x, double y) {
    return flat::testing::Record("DrawJointPoint", {x, y}, 17);
}

bool DrawNurbInDocByEqn(int order, int count, double* knots, double* controlPoints, int layer) {
    std::vector<double> args{static_cast<double>(order), static_cast<double>(count)};
    args.insert(args.end(), knots, knots + order + count);
    args.insert(args.end(), controlPoints, controlPoints + 4 * count);
    (void)flat::testing::Record("DrawNurbInDocByEqn", std::move(args), layer);
    return flat::testing::SplineByEquationResult();
}

bool DrawNurbsInDocByPassPoints(int count, double* points, int layer) {
    std::vector<double> args(points, points + 3 * count);
    return flat::testing::Record("DrawNurbsInDocByPassPoints", std::move(args), layer);
}

bool DrawMarking(double base[3], double position[3], double[3], double, double angle, const char16_t*, double height,
                 const char16_t*, bool, const char16_t*) {
    return flat::testing::Record("DrawMarking", {base[0], base[1], position[0], position[1], angle, height}, 18);
}
}
