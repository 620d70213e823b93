// Run-time class information: the name of a class, its base, and how to make an object of it when it
// is dynamically creatable. Each class has exactly one RuntimeClass object, defined in the library that
// implements the class, so kind-of tests compare addresses and hold across libraries loaded at run time.
// Classes implemented with the ZRL_IMPLEMENT_* macros of Object.h are also found by name while their
// library is loaded.
#pragma once

#include "platform/base/Export.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace zrl::core {

class Object;

struct ZRL_EXPORT RuntimeClass {
    static constexpr std::uint32_t kNoSchema = 0xFFFF; // dynamically creatable, not serialisable

    const char* className;
    std::size_t objectSize;
    std::uint32_t schema;
    Object* (*createObject)(); // null when the class is not dynamically creatable
    const RuntimeClass* baseClass;

    // A new default-constructed object that the caller deletes; null when the class is not creatable
    // or the construction fails.
    Object* CreateObject() const;

    // True for the class itself and every class derived from `base`.
    bool IsDerivedFrom(const RuntimeClass* base) const;

    // The class registered under the name, or null; for plug-ins and scripts that name a class.
    static const RuntimeClass* FromName(std::string_view name);
};

// Keeps a class findable by name for the lifetime of the object (the ZRL_IMPLEMENT_* macros make one per
// class at namespace scope, so a class leaves the registry when its library is unloaded).
class ZRL_EXPORT RuntimeClassRegistration {
public:
    explicit RuntimeClassRegistration(const RuntimeClass* runtimeClass);
    ~RuntimeClassRegistration();
    RuntimeClassRegistration(const RuntimeClassRegistration&) = delete;
    RuntimeClassRegistration& operator=(const RuntimeClassRegistration&) = delete;

private:
    const RuntimeClass* runtimeClass_;
};

} // namespace zrl::core
