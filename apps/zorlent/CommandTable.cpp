#include <iomanip>
#include <ostream>

#include "apps/zorlent/Command.h"

namespace zrl::app {

namespace {

// One row per command; a new command adds its file and its row here.
constexpr Command kCommands[] = {
    {"setup", "[--install-dir DIR]", "first-run set-up: user settings and databases (safe to run twice)", RunSetup},
    {"info", "FILE.step", "print the part summary: bodies, faces by type, edges, size, volume", RunInfo},
    {"model", "FILE.step [--material NAME]",
     "load the part as a sheet-metal model; print its body groups and the bend-deduction table", RunModel},
};

} // namespace

std::span<const Command> Commands() {
    return kCommands;
}

void PrintUsage(std::ostream& out) {
    out << "usage: zorlent COMMAND [ARGUMENTS]\n"
           "       zorlent --version\n"
           "\n"
           "commands:\n";
    for (const Command& c : Commands()) {
        const std::string synopsis = std::string(c.name) + " " + std::string(c.arguments);
        out << "  " << std::left << std::setw(24) << synopsis << c.summary << "\n";
    }
}

} // namespace zrl::app
