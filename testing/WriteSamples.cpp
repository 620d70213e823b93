// write-samples FOLDER [--brep] [NAME...]: writes the named fixtures (default parameters) as STEP files
// NAME.step into FOLDER (with --brep as BREP files NAME.brep); with no name, every fixture. Used to refresh the
// bundled samples and to add fixture parts to the corpus of testing/corpus.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "testing/SheetMetalFixtures.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: write-samples FOLDER [--brep] [NAME...]\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    const bool brep = argc > 2 && std::string(argv[2]) == "--brep";
    const std::vector<std::string> wanted(argv + (brep ? 3 : 2), argv + argc);
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    int written = 0;
    for (const zrl::testing::FixtureSolid& fixture : zrl::testing::AllFixtures()) {
        if (!wanted.empty() && std::find(wanted.begin(), wanted.end(), fixture.name()) == wanted.end())
            continue;
        const std::filesystem::path file = folder / (fixture.name() + (brep ? ".brep" : ".step"));
        if (!(brep ? fixture.writeBrep(file) : fixture.writeStep(file))) {
            std::fprintf(stderr, "write-samples: cannot write %s\n", file.c_str());
            return 1;
        }
        std::printf("%s\n", file.c_str());
        ++written;
    }
    if (written != static_cast<int>(wanted.size()) && !wanted.empty()) {
        std::fprintf(stderr, "write-samples: unknown fixture name among the arguments\n");
        return 2;
    }
    return 0;
}
