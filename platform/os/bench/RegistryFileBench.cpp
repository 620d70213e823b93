// One write of a value to a hive of 20,000 keys: the file is read, parsed and written back whole, which is
// the work of every write to a large hand-kept file. Printed, not checked.
#include "platform/os/RegistryStore.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

using namespace zrl::os;

std::string ManyKeys(std::int64_t keys) {
    std::string hive = "; zorlent registry store v1\n";
    for (std::int64_t i = 0; i < keys; ++i)
        hive += "\n[HKEY_CURRENT_USER\\SOFTWARE\\Zorlent\\Key" + std::to_string(i) + "]\n\"Value\"=\"" +
                std::to_string(i) + "\"\n\"Count\"=dword:00000001\n";
    return hive;
}

void WriteOneValue(benchmark::State& state) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("zrl-registry-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    ::setenv("ZRL_REGISTRY_DIR", folder.c_str(), 1);
    std::ofstream(folder / "user.reg", std::ios::binary) << ManyKeys(state.range(0));

    RegKey key;
    if (key.Open(HKEY_CURRENT_USER, u"SOFTWARE\\Zorlent\\Key100", KEY_ALL_ACCESS) != ERROR_SUCCESS) {
        state.SkipWithError("the key does not open");
        return;
    }
    DWORD value = 0;
    for (auto _ : state) {
        if (key.SetDword(u"Count", ++value) != ERROR_SUCCESS) {
            state.SkipWithError("the write failed");
            break;
        }
    }
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}
BENCHMARK(WriteOneValue)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);

} // namespace
