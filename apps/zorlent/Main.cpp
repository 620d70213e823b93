// zorlent: the command-line driver that takes the CAD host's place for a person.
#include <algorithm>
#include <iostream>
#include <new>
#include <string>
#include <vector>

#include "apps/zorlent/Command.h"

#ifndef ZRL_VERSION
#error "ZRL_VERSION must be defined by the build"
#endif

int main(int argc, char** argv) {
    using namespace zrl::app;
    const std::vector<std::string> args(argv + std::min(argc, 1), argv + argc);
    if (args.empty()) {
        PrintUsage(std::cerr);
        return kExitUsage;
    }
    const std::string& first = args.front();
    if (first == "--version") {
        std::cout << "zorlent " ZRL_VERSION "\n";
        return kExitOk;
    }
    if (first == "--help" || first == "help") {
        PrintUsage(std::cout);
        return kExitOk;
    }
    for (const Command& c : Commands()) {
        if (c.name != first)
            continue;
        const std::vector<std::string> rest(args.begin() + 1, args.end());
        if (std::find(rest.begin(), rest.end(), "--help") != rest.end()) {
            PrintCommandHelp(c, std::cout);
            return kExitOk;
        }
        try {
            return c.run(rest, std::cout, std::cerr);
        } catch (const std::bad_alloc&) {
            std::cerr << "zorlent " << first << ": out of memory\n";
            return kExitFailed;
        }
    }
    std::cerr << "zorlent: unknown command '" << first << "'\n\n";
    PrintUsage(std::cerr);
    return kExitUsage;
}
