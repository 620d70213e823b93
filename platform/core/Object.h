// The root of the run-time class hierarchy and the macros that give a class its run-time class.
//
//   // Shape.h                                   // Shape.cpp
//   class ZRL_EXPORT Shape : public Object {      ZRL_IMPLEMENT_DYNCREATE(Shape, Object)
//       ZRL_DECLARE_DYNCREATE(Shape)
//   };
//
// DYNAMIC gives the run-time class only; DYNCREATE adds creation by default construction. The
// IMPLEMENT macro goes at namespace scope, in the namespace of the class, in exactly one source file;
// the base may be named with its namespace. ZRL_RUNTIME_CLASS(C) takes qualified names too.
#pragma once

#include "platform/base/Export.h"
#include "platform/core/RuntimeClass.h"

#include <type_traits>

namespace zrl::core {

class ZRL_EXPORT Object {
public:
    using ZrlThisClass = Object;
    static const RuntimeClass classObject;
    static constexpr const RuntimeClass* ThisRuntimeClass() { return &classObject; }

    virtual ~Object();
    virtual const RuntimeClass* GetRuntimeClass() const;
    bool IsKindOf(const RuntimeClass* runtimeClass) const;

protected:
    Object() = default;
    Object(const Object&) = default;
    Object& operator=(const Object&) = default;
};

// The run-time class of C; a compile error when C has no DECLARE macro of its own (it would otherwise
// answer its base's run-time class).
template <class C> constexpr const RuntimeClass* RuntimeClassOf() {
    static_assert(std::is_same_v<typename C::ZrlThisClass, C>,
                  "the class lacks ZRL_DECLARE_DYNAMIC or ZRL_DECLARE_DYNCREATE");
    return C::ThisRuntimeClass();
}

} // namespace zrl::core

// clang-format off
#define ZRL_RUNTIME_CLASS(C) (::zrl::core::RuntimeClassOf<C>())

// The run-time class object is exported on its own, so that classes of a library are known to every
// other library even where the class itself keeps hidden visibility.
#define ZRL_DECLARE_DYNAMIC(C)                                                                                         \
public:                                                                                                                \
    using ZrlThisClass = C;                                                                                            \
    ZRL_EXPORT static const ::zrl::core::RuntimeClass class##C;                                                        \
    static constexpr const ::zrl::core::RuntimeClass* ThisRuntimeClass() { return &class##C; }                         \
    const ::zrl::core::RuntimeClass* GetRuntimeClass() const override;

#define ZRL_DECLARE_DYNCREATE(C)                                                                                       \
    ZRL_DECLARE_DYNAMIC(C)                                                                                             \
    static ::zrl::core::Object* CreateObject();

#define ZRL_IMPLEMENT_RUNTIMECLASS_(C, Base, create)                                                                   \
    const ::zrl::core::RuntimeClass C::class##C = {#C, sizeof(C), ::zrl::core::RuntimeClass::kNoSchema, create,        \
                                                   ZRL_RUNTIME_CLASS(Base)};                                           \
    const ::zrl::core::RuntimeClass* C::GetRuntimeClass() const { return &class##C; }                                  \
    static const ::zrl::core::RuntimeClassRegistration zrlRuntimeClassRegistration_##C(&C::class##C);

#define ZRL_IMPLEMENT_DYNAMIC(C, Base) ZRL_IMPLEMENT_RUNTIMECLASS_(C, Base, nullptr)

#define ZRL_IMPLEMENT_DYNCREATE(C, Base)                                                                               \
    ::zrl::core::Object* C::CreateObject() { return new C; }                                                           \
    ZRL_IMPLEMENT_RUNTIMECLASS_(C, Base, &C::CreateObject)
// clang-format on
