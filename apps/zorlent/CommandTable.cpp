#include <algorithm>
#include <iomanip>
#include <ostream>
#include <string>

#include "apps/zorlent/Command.h"

namespace zrl::app {

namespace {

// One row per command; a new command adds its file and its row here.
constexpr Command kCommands[] = {
    {"setup", "[--install-dir DIR]", "first-run set-up: user settings and databases (safe to run twice)",
     "  --install-dir DIR   the installation folder (default: ZRL_INSTALL_DIR, else the bundled data)\n", RunSetup},
    {"info", "FILE.step [--faces]", "print the part summary: bodies, faces by type, edges, size, volume",
     "  --faces             also list every face of the solid, numbered as `analyze --base-face` takes them\n",
     RunInfo},
    {"model", "FILE.step [--material NAME] [--verbose]",
     "load the part as a sheet-metal model; print its body groups and the bend-deduction table",
     "  --material NAME     the raw material of the bend table (default: SPCC of the part's thickness when the\n"
     "                      material database has it, else SPCC1.0)\n"
     "  --verbose           show the STEP reader's own messages (on standard error)\n",
     RunModel},
    {"analyze", "FILE.step [--material NAME] [--base-face N]",
     "analyse the part as sheet metal: thickness, base face, front, back and thickness faces, bends, messages",
     "  --material NAME     the raw material (default: SPCC of the part's thickness when the material database\n"
     "                      has it, else SPCC1.0)\n"
     "  --base-face N       the base face, numbered as `zorlent info --faces` lists them (default: the largest\n"
     "                      planar face with an opposite face at the sheet thickness)\n",
     RunAnalyze},
    {"unfold",
     "FILE.step [--material NAME] [--base-face N] [--k-factor K] [--deduction BEND=VALUE]... [--direction FACE:EDGE]",
     "unfold the part: each flat sheet's outline, every bend line, the bend list with its deductions, messages",
     "  --material NAME     the raw material whose bend data gives the deductions (default: SPCC of the part's\n"
     "                      thickness when the material database has it, else SPCC1.0)\n"
     "  --base-face N       the base face, numbered as `zorlent info --faces` lists them (default: the largest\n"
     "                      planar face with an opposite face at the sheet thickness)\n"
     "  --k-factor K        bend data of the K-factor model (K from 0 to 1) at the part's inner radii in place of\n"
     "                      the material's rows, for this run only\n"
     "  --deduction BEND=VALUE  unfold in two steps with the deduction of bend BEND (numbered as the bend list\n"
     "                      prints them) set to VALUE mm, to the outer mould lines; repeatable\n"
     "  --direction FACE:EDGE  lay the flat with that straight edge (the face numbered as `zorlent info --faces`\n"
     "                      lists them, its edges counted from 1) along +X; the face becomes the base face\n",
     RunUnfold},
};

std::string Synopsis(const Command& c) {
    return std::string(c.name) + " " + std::string(c.arguments);
}

} // namespace

std::span<const Command> Commands() {
    return kCommands;
}

void PrintUsage(std::ostream& out) {
    out << "usage: zorlent COMMAND [ARGUMENTS]\n"
           "       zorlent --version\n"
           "       zorlent COMMAND --help\n"
           "\n"
           "commands:\n";
    // The summaries start in one column, two blanks after the longest synopsis.
    std::size_t width = 0;
    for (const Command& c : Commands())
        width = std::max(width, Synopsis(c).size());
    for (const Command& c : Commands())
        out << "  " << std::left << std::setw(static_cast<int>(width + 2)) << Synopsis(c) << c.summary << "\n";
}

void PrintCommandHelp(const Command& command, std::ostream& out) {
    out << "usage: zorlent " << Synopsis(command) << "\n\n" << command.summary << "\n";
    if (!command.options.empty())
        out << "\noptions:\n" << command.options;
    out << "  --help              show this help\n";
}

} // namespace zrl::app
