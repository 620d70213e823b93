// A recording stand-in of the drawing primitives: every call is kept, with its arguments, for the tests
// to read. The spline-by-equation primitive answers what the test sets, so that the fall-back to pass
// points can be seen.
#pragma once

#include "platform/base/Export.h"

#include <string>
#include <vector>

namespace flat::testing {

struct DrawCall {
    std::string name;
    std::vector<double> args; // coordinates and values in the order the primitive takes them
    int layer = -1;
};

ZRL_EXPORT std::vector<DrawCall>& RecordedCalls();
ZRL_EXPORT void ClearRecordedCalls();
// What DrawNurbInDocByEqn answers (true until set).
ZRL_EXPORT void SetSplineByEquationResult(bool result);
// The calls of one primitive, in order.
ZRL_EXPORT std::vector<DrawCall> CallsNamed(const std::string& name);

} // namespace flat::testing
