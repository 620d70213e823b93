// The shim: which host events reach the system's receivers under nested IgnoreEvent scopes and the two flags,
// and the order in which document hooks run around loading and saving.
#include <gtest/gtest.h>

#include "platform/cadhost/application/Application.h"
#include "platform/cadhost/document/PartDocument.h"
#include "platform/cadhost/testkit/TestParts.h"
#include "platform/hostlib/ApplicationManager.h"
#include "platform/os/tests/OsTestSupport.h"

namespace zrl::hostlib {
namespace {

using cadhost::EventType;

TEST(ApplicationManagerTest, NestedScopesHoldBackTheirKindsOnly) {
    cadhost::Application app;
    ApplicationManager manager(&app);
    const ScopedAppManager scoped(manager);
    EXPECT_EQ(TheAppMgr, &manager);
    std::vector<EventType> seen;
    manager.AddEventReceiver([&](const cadhost::Event& e) { seen.push_back(e.type); });
    const cadhost::PartDocumentPtr part = app.newPart();
    seen.clear();
    {
        const IgnoreEvent regen(kIgnoreRegeneration);
        ASSERT_TRUE(part->rebuild(false).value);
        ASSERT_TRUE(part->clearSelection().value);
        {
            const IgnoreEvent all(kIgnoreAll);
            ASSERT_TRUE(part->clearSelection().value);
            EXPECT_EQ(manager.IgnoreCount(kIgnoreAll), 1);
        }
        EXPECT_EQ(manager.IgnoreCount(kIgnoreAll), 0);
    }
    ASSERT_TRUE(part->rebuild(false).value);
    const std::vector<EventType> expected = {EventType::SelectionChanged, EventType::RegenPre, EventType::RegenPost};
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(manager.SuppressedCount(), 3);

    seen.clear();
    const std::size_t mark = app.journal().size();
    manager.SetIgnoreNewSelectionEvent(true);
    manager.SetIgnorePartRegenEvent(true);
    ASSERT_TRUE(part->clearSelection().value);
    ASSERT_TRUE(part->rebuild(false).value);
    EXPECT_TRUE(seen.empty());
    // The host itself still raised them: they are in its journal.
    EXPECT_EQ(app.journal().lines(mark, "event."),
              (std::vector<std::string>{"event.SelectionChanged", "event.RegenPre", "event.RegenPost"}));
}

TEST(ApplicationManagerTest, WithoutAManagerScopesDoNothing) {
    EXPECT_EQ(TheAppMgr, nullptr);
    const IgnoreEvent scope(kIgnoreAll); // no manager: nothing to count, nothing to crash
}

TEST(ApplicationManagerTest, HooksRunAroundLoadingAndSavingEvenWhenEventsAreHeldBack) {
    cadhost::Application app;
    ApplicationManager manager(&app);
    const ScopedAppManager scoped(manager);
    std::vector<std::string> calls;
    DocumentHooks hooks;
    hooks.load = [&](cadhost::Document& d) {
        calls.push_back("load " + std::to_string(d.streams().all().size()));
        return true;
    };
    hooks.save = [&](cadhost::Document& d) {
        calls.push_back("save");
        // The save hook may still write streams: they go into the file.
        return d.writeStream(u"Zorlent_UnfouldParam", {1, 2}).ok();
    };
    hooks.savePost = [&](cadhost::Document&) {
        calls.push_back("savePost");
        return true;
    };
    hooks.close = [&](cadhost::Document&) { calls.push_back("close"); };
    hooks.notify = [&](int n) { calls.push_back("notify " + std::to_string(n)); };
    manager.SetDocumentHooks(hooks);

    const cadhost::PartDocumentPtr part = cadhost::testkit::PartFrom(app, zrl::testing::FlatPlate());
    const zrl::os::test::TempFolder folder("hostlib-hooks");
    const std::filesystem::path file = folder / "hooks.part";
    {
        const IgnoreEvent all(kIgnoreAll);
        ASSERT_TRUE(part->saveAs(file).value);
        ASSERT_TRUE(app.closeDocument(part).value);
        ASSERT_TRUE(app.openDocument(file).ok());
    }
    ASSERT_TRUE(app.activeDocument()->clearSelection().value);
    const std::vector<std::string> expected = {"save", "savePost", "close", "load 1", "notify 1"};
    EXPECT_EQ(calls, expected);
}

} // namespace
} // namespace zrl::hostlib
