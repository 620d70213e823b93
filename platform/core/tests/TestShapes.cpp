#include "platform/core/tests/TestShapes.h"

namespace zrl::core::testing {

ZRL_IMPLEMENT_DYNCREATE(TestShape, Object)
ZRL_IMPLEMENT_DYNAMIC(TestTool, Object)

} // namespace zrl::core::testing
