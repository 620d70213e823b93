// A program for the leak check of the sanitized build (not a test of its own): "ours" leaks a kernel object
// the way our code could, "setup" only runs the STEP translators' one-time set-up. Under the project's
// suppressions the first must be reported and the second must not.
#include "platform/base/LeakCheck.h"

#include <Geom_Line.hxx>
#include <STEPControl_Controller.hxx>
#include <STEPControl_Reader.hxx>
#include <gp.hxx>

#include <cstdio>
#include <cstring>

namespace {

// Keeps the compiler from dropping the allocation; the pointer is cleared before the check runs.
Geom_Line* volatile g_line = nullptr;

} // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "ours") == 0) {
        g_line = new Geom_Line(gp::OX()); // never wrapped in a handle, never freed
        g_line = nullptr;
        return 0;
    }
    if (argc == 2 && std::strcmp(argv[1], "setup") == 0) {
        zrl::RunOnceUnchecked([] { STEPControl_Controller::Init(); });
        const STEPControl_Reader reader;
        return 0;
    }
    std::fprintf(stderr, "usage: leak-probe ours|setup\n");
    return 2;
}
