#include "platform/core/Object.h"
#include "platform/core/tests/TestShapes.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <memory>
#include <string>

namespace zrl::core::testing {

// A class of the test program itself, derived from a class of the shapes library.
class Square : public TestShape {
    ZRL_DECLARE_DYNCREATE(Square)
public:
    Square() : TestShape(4) {}
};

ZRL_IMPLEMENT_DYNCREATE(Square, TestShape)

namespace {

TEST(RuntimeClassTest, DescribesEachClass) {
    struct Case {
        const RuntimeClass* runtimeClass;
        std::string name;
        const RuntimeClass* base;
        bool creatable;
    };
    const Case cases[] = {
        {ZRL_RUNTIME_CLASS(Object), "Object", nullptr, false},
        {ZRL_RUNTIME_CLASS(TestShape), "TestShape", ZRL_RUNTIME_CLASS(Object), true},
        {ZRL_RUNTIME_CLASS(TestTool), "TestTool", ZRL_RUNTIME_CLASS(Object), false},
        {ZRL_RUNTIME_CLASS(Square), "Square", ZRL_RUNTIME_CLASS(TestShape), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.runtimeClass->className, c.name);
        EXPECT_EQ(c.runtimeClass->baseClass, c.base);
        EXPECT_EQ(c.runtimeClass->schema, 0xFFFFu);
        EXPECT_EQ(c.runtimeClass->createObject != nullptr, c.creatable);
        EXPECT_EQ(RuntimeClass::FromName(c.name), c.runtimeClass);
    }
    EXPECT_EQ(ZRL_RUNTIME_CLASS(Square)->objectSize, sizeof(Square));
    EXPECT_EQ(RuntimeClass::FromName("NoSuchClass"), nullptr);
    EXPECT_EQ(RuntimeClass::FromName("testshape"), nullptr) << "names are exact";
}

TEST(RuntimeClassTest, KindOfFollowsTheBaseChain) {
    const Square square;
    const TestShape shape;
    const TestTool tool(2);
    struct Case {
        const char* name;
        const Object& object;
        const RuntimeClass* asked;
        bool kindOf;
    };
    const Case cases[] = {
        {"square is a square", square, ZRL_RUNTIME_CLASS(Square), true},
        {"square is a shape", square, ZRL_RUNTIME_CLASS(TestShape), true},
        {"square is an object", square, ZRL_RUNTIME_CLASS(Object), true},
        {"shape is no square", shape, ZRL_RUNTIME_CLASS(Square), false},
        {"tool is no shape", tool, ZRL_RUNTIME_CLASS(TestShape), false},
        {"nothing asked", square, nullptr, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.object.IsKindOf(c.asked), c.kindOf);
    }
    EXPECT_EQ(square.GetRuntimeClass(), ZRL_RUNTIME_CLASS(Square));
}

TEST(RuntimeClassTest, CreatesObjectsOfCreatableClassesOnly) {
    const std::unique_ptr<Object> square(ZRL_RUNTIME_CLASS(Square)->CreateObject());
    ASSERT_NE(square, nullptr);
    EXPECT_EQ(square->GetRuntimeClass(), ZRL_RUNTIME_CLASS(Square));
    EXPECT_EQ(static_cast<TestShape*>(square.get())->sides, 4);

    const std::unique_ptr<Object> byName(RuntimeClass::FromName("TestShape")->CreateObject());
    ASSERT_NE(byName, nullptr);
    EXPECT_TRUE(byName->IsKindOf(ZRL_RUNTIME_CLASS(TestShape)));

    EXPECT_EQ(ZRL_RUNTIME_CLASS(TestTool)->CreateObject(), nullptr);
    EXPECT_EQ(ZRL_RUNTIME_CLASS(Object)->CreateObject(), nullptr);
}

class Plugin {
public:
    Plugin() : handle_(dlopen(ZRL_TEST_PLUGIN_PATH, RTLD_NOW | RTLD_LOCAL)) {}
    ~Plugin() { Unload(); }
    Plugin(const Plugin&) = delete;
    Plugin& operator=(const Plugin&) = delete;

    bool Loaded() const { return handle_ != nullptr; }
    template <class F> F* Function(const char* name) const { return reinterpret_cast<F*>(dlsym(handle_, name)); }
    void Unload() {
        if (handle_)
            dlclose(handle_);
        handle_ = nullptr;
    }

private:
    void* handle_;
};

TEST(RuntimeClassTest, KindOfAndCreationHoldAcrossALoadedLibrary) {
    Plugin plugin;
    ASSERT_TRUE(plugin.Loaded()) << dlerror();
    const auto pluginClass = plugin.Function<const RuntimeClass*()>("ZrlTestPluginClass");
    const auto isPluginShape = plugin.Function<bool(const Object*)>("ZrlTestPluginIsPluginShape");
    const auto isShape = plugin.Function<bool(const Object*)>("ZrlTestPluginIsShape");
    ASSERT_TRUE(pluginClass && isPluginShape && isShape);

    const RuntimeClass* runtimeClass = pluginClass();
    EXPECT_STREQ(runtimeClass->className, "PluginShape");
    EXPECT_EQ(runtimeClass->baseClass, ZRL_RUNTIME_CLASS(TestShape)) << "one base class object for all libraries";
    EXPECT_TRUE(runtimeClass->IsDerivedFrom(ZRL_RUNTIME_CLASS(TestShape)));
    EXPECT_TRUE(runtimeClass->IsDerivedFrom(ZRL_RUNTIME_CLASS(Object)));
    EXPECT_FALSE(runtimeClass->IsDerivedFrom(ZRL_RUNTIME_CLASS(Square)));
    EXPECT_EQ(RuntimeClass::FromName("PluginShape"), runtimeClass);

    {
        // An object made by the plug-in's class, asked about here...
        const std::unique_ptr<Object> made(runtimeClass->CreateObject());
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->GetRuntimeClass(), runtimeClass);
        EXPECT_TRUE(made->IsKindOf(ZRL_RUNTIME_CLASS(TestShape)));
        EXPECT_TRUE(made->IsKindOf(runtimeClass));
        EXPECT_FALSE(made->IsKindOf(ZRL_RUNTIME_CLASS(Square)));
        EXPECT_EQ(static_cast<TestShape*>(made.get())->sides, 5);
        EXPECT_TRUE(isPluginShape(made.get()));

        // ...and objects made here, asked about inside the plug-in.
        const Square square;
        const TestTool tool(1);
        EXPECT_TRUE(isShape(&square));
        EXPECT_FALSE(isPluginShape(&square));
        EXPECT_FALSE(isShape(&tool));
    }

    plugin.Unload();
    EXPECT_EQ(RuntimeClass::FromName("PluginShape"), nullptr) << "an unloaded library's classes are gone";
    EXPECT_EQ(RuntimeClass::FromName("TestShape"), ZRL_RUNTIME_CLASS(TestShape));
}

} // namespace
} // namespace zrl::core::testing
