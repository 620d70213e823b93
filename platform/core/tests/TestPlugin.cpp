// A plug-in loaded by the tests with dlopen: a class derived from a class of another library, handed
// out through a C function as plug-ins hand out their classes.
#include "platform/core/tests/TestShapes.h"

namespace zrl::core::testing {

class PluginShape : public TestShape {
    ZRL_DECLARE_DYNCREATE(PluginShape)
public:
    PluginShape() : TestShape(5) {}
};

ZRL_IMPLEMENT_DYNCREATE(PluginShape, TestShape)

} // namespace zrl::core::testing

ZRL_C_EXPORT const zrl::core::RuntimeClass* ZrlTestPluginClass() {
    return ZRL_RUNTIME_CLASS(zrl::core::testing::PluginShape);
}

// The kind-of test asked from inside the plug-in about an object made elsewhere.
ZRL_C_EXPORT bool ZrlTestPluginIsPluginShape(const zrl::core::Object* object) {
    return object->IsKindOf(ZRL_RUNTIME_CLASS(zrl::core::testing::PluginShape));
}

ZRL_C_EXPORT bool ZrlTestPluginIsShape(const zrl::core::Object* object) {
    return object->IsKindOf(ZRL_RUNTIME_CLASS(zrl::core::testing::TestShape));
}
