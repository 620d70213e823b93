#include "platform/core/RuntimeClass.h"

#include "platform/core/Object.h"

#include <algorithm>
#include <mutex>
#include <new>
#include <vector>

namespace zrl::core {

namespace {

struct Registry {
    std::mutex lock;
    std::vector<const RuntimeClass*> classes;
};

// Never destroyed: libraries may unregister their classes while the process exits.
Registry& TheRegistry() {
    static Registry* registry = new Registry;
    return *registry;
}

} // namespace

Object* RuntimeClass::CreateObject() const {
    if (!createObject)
        return nullptr;
    try {
        return createObject();
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

bool RuntimeClass::IsDerivedFrom(const RuntimeClass* base) const {
    for (const RuntimeClass* c = this; c; c = c->baseClass) {
        if (c == base)
            return true;
    }
    return false;
}

const RuntimeClass* RuntimeClass::FromName(std::string_view name) {
    Registry& registry = TheRegistry();
    const std::lock_guard guard(registry.lock);
    for (const RuntimeClass* c : registry.classes) {
        if (c->className == name)
            return c;
    }
    return nullptr;
}

RuntimeClassRegistration::RuntimeClassRegistration(const RuntimeClass* runtimeClass) : runtimeClass_(runtimeClass) {
    Registry& registry = TheRegistry();
    const std::lock_guard guard(registry.lock);
    registry.classes.push_back(runtimeClass_);
}

RuntimeClassRegistration::~RuntimeClassRegistration() {
    Registry& registry = TheRegistry();
    const std::lock_guard guard(registry.lock);
    const auto it = std::find(registry.classes.begin(), registry.classes.end(), runtimeClass_);
    if (it != registry.classes.end())
        registry.classes.erase(it);
}

const RuntimeClass Object::classObject = {"Object", sizeof(Object), RuntimeClass::kNoSchema, nullptr, nullptr};

static const RuntimeClassRegistration objectRegistration(&Object::classObject);

Object::~Object() = default;

const RuntimeClass* Object::GetRuntimeClass() const {
    return &classObject;
}

bool Object::IsKindOf(const RuntimeClass* runtimeClass) const {
    return GetRuntimeClass()->IsDerivedFrom(runtimeClass);
}

} // namespace zrl::core
