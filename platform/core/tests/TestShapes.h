// Classes of a small shared library for the run-time class tests: a creatable shape and a class that
// has a run-time class but cannot be created by name.
#pragma once

#include "platform/base/Export.h"
#include "platform/core/Object.h"

namespace zrl::core::testing {

class ZRL_EXPORT TestShape : public Object {
    ZRL_DECLARE_DYNCREATE(TestShape)
public:
    TestShape() = default;
    explicit TestShape(int sideCount) : sides(sideCount) {}
    int sides = 3;
};

class ZRL_EXPORT TestTool : public Object {
    ZRL_DECLARE_DYNAMIC(TestTool)
public:
    explicit TestTool(int toolSize) : size(toolSize) {}
    int size;
};

} // namespace zrl::core::testing
