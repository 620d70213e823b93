// Guarded kernel calls: exceptions of every kind and a fault inside the kernel end the call with a reason,
// and the process goes on.
#include <gtest/gtest.h>

#include <BRep_Tool.hxx>
#include <Geom_Surface.hxx>
#include <Standard_ConstructionError.hxx>
#include <TopoDS_Face.hxx>

#include <cstdlib>
#include <stdexcept>
#include <string>

#include "platform/cadhost/base/KernelGuard.h"

namespace zrl::cadhost {
namespace {

TEST(KernelGuardTest, ExceptionsOfEveryKindBecomeAReason) {
    struct Case {
        const char* what;
        std::function<void()> body;
        const char* reason;
    };
    const Case cases[] = {
        {"kernel", [] { throw Standard_ConstructionError("no such circle"); }, "no such circle"},
        {"standard", [] { throw std::runtime_error("out of luck"); }, "out of luck"},
        {"anything", [] { throw 42; }, "unknown"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string reason;
        EXPECT_FALSE(RunGuarded(c.body, reason));
        EXPECT_NE(reason.find(c.reason), std::string::npos) << reason;
    }
    std::string reason;
    int ran = 0;
    EXPECT_TRUE(RunGuarded([&] { ++ran; }, reason));
    EXPECT_EQ(ran, 1);
}

// A face without a shape read inside the kernel is a memory fault there; it comes back as a reason, and
// twice, so the handling stays armed. Run in a child: the fault handler replaces the sanitizer's.
TEST(KernelGuardTest, AFaultInsideTheKernelBecomesAReason) {
    const auto faultTwice = [] {
        int caught = 0;
        for (int i = 0; i < 2; ++i) {
            std::string reason;
            const bool ran = RunGuarded([] { (void)BRep_Tool::Surface(TopoDS_Face()); }, reason);
            caught += !ran && reason.find("SIGSEGV") != std::string::npos ? 1 : 0;
        }
        std::_Exit(caught == 2 ? 0 : 1);
    };
    EXPECT_EXIT(faultTwice(), ::testing::ExitedWithCode(0), "");
}

} // namespace
} // namespace zrl::cadhost
