#include "platform/basekit/ResourceInfo.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// The host creates a library's resource-information object from its run-time class; the base accepts any
// bundle and does nothing with it.
TEST(ResourceInfoTest, TheBaseIsCreatableByItsClassAndItsReloadDoesNothing) {
    const zrl::core::RuntimeClass* cls = ZRL_RUNTIME_CLASS(ResourceInfo);
    std::unique_ptr<zrl::core::Object> created(cls->CreateObject());
    ASSERT_NE(created, nullptr);
    EXPECT_TRUE(created->IsKindOf(ZRL_RUNTIME_CLASS(ResourceInfo)));
    EXPECT_TRUE(created->IsKindOf(ZRL_RUNTIME_CLASS(zrl::core::Object)));
    static_cast<ResourceInfo*>(created.get())->ReloadZrlResource("/nowhere", "x.xml", 1);
    static_cast<ResourceInfo*>(created.get())->ReloadZrlResource(nullptr, nullptr, 0);
}

} // namespace
