// The root of the run-time class hierarchy and the macros that give a class its run-time class.
//
//   // Shape.h                                   // Shape.cpp
//   class ZRL_EXPORT Shape : public Object {      ZRL_IMPLEMENT_DYNCREATE(Shape, Object)
//       ZRL_DECLARE_DYNCREATE(Shape)
//   };
//
// DYNAMIC gives the run-time class only; DYNCREATE adds creation by default construction. The
// IMPLEMENT macro goes at namespace scope, in the namespace of the class, in exactly one source file.
#pragma once

#include "platform/base/Export.h"
#include "platform/core/RuntimeClass.h"

namespace zrl::core {

class ZRL_EXPORT Object {
public:
    static const RuntimeClass classObject;

    virtual ~Object();
    virtual const RuntimeClass* GetRuntimeClass() const;
    bool IsKindOf(const RuntimeClass* runtimeClass) const;

protected:
    Object() = default;
    Object(const Object&) = default;
    Object& operator=(const Object&) = default;
};

} // namespace zrl::core

#define ZRL_RUNTIME_CLASS(C) (&C::class##C)

#define ZRL_DECLARE_DYNAMIC(C)                                                                                         \
public:                                                                                                                \
    ZRL_EXPORT static const ::zrl::core::RuntimeClass class##C;                                                        \
    const ::zrl::core::RuntimeClass* GetRuntimeClass() const override;

#define ZRL_DECLARE_DYNCREATE(C)                                                                                       \
    ZRL_DECLARE_DYNAMIC(C)                                                                                             \
    static ::zrl::core::Object* CreateObject();

#define ZRL_IMPLEMENT_RUNTIMECLASS_(C, Base, create)                                                                   \
    const ::zrl::core::RuntimeClass C::class##C = {#C, sizeof(C), ::zrl::core::RuntimeClass::kNoSchema, create,        \
                                                   ZRL_RUNTIME_CLASS(Base)};                                           \
    const ::zrl::core::RuntimeClass* C::GetRuntimeClass() const {                                                      \
        return ZRL_RUNTIME_CLASS(C);                                                                                   \
    }                                                                                                                  \
    static const ::zrl::core::RuntimeClassRegistration zrlRuntimeClassRegistration_##C(ZRL_RUNTIME_CLASS(C));

#define ZRL_IMPLEMENT_DYNAMIC(C, Base) ZRL_IMPLEMENT_RUNTIMECLASS_(C, Base, nullptr)

#define ZRL_IMPLEMENT_DYNCREATE(C, Base)                                                                               \
    ::zrl::core::Object* C::CreateObject() {                                                                           \
        return new C;                                                                                                  \
    }                                                                                                                  \
    ZRL_IMPLEMENT_RUNTIMECLASS_(C, Base, &C::CreateObject)
