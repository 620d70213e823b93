// The commands of the `zorlent` program: each command lives in its own file (InfoCommand.cpp, ...)
// and has one row in the table of CommandTable.cpp, which the driver (Main.cpp) dispatches on.
#pragma once

#include <iosfwd>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zrl::app {

// Exit codes of the program.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailed = 1; // the command ran and failed
inline constexpr int kExitUsage = 2;  // bad command line, or an input file that cannot be read

// Runs a command on the arguments that follow its name; prints results on `out`, errors on `err`,
// and answers the exit code.
using CommandRun = int (*)(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

struct Command {
    std::string_view name;
    std::string_view arguments; // as the usage text shows them
    std::string_view summary;
    std::string_view options; // the lines `zorlent NAME --help` adds below the synopsis
    CommandRun run;
};

// Every command, in the order the usage text lists them.
std::span<const Command> Commands();

// Prints the usage text: the program's synopsis and one line per command.
void PrintUsage(std::ostream& out);
// Prints the help of one command: its synopsis, what it does and its options.
void PrintCommandHelp(const Command& command, std::ostream& out);

int RunSetup(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int RunModel(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int RunInfo(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int RunAnalyze(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int RunUnfold(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace zrl::app
