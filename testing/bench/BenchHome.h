// For the benchmark programs: a home of their own (user settings, registry and data folder under the temporary
// folder) with the seeded databases, progress windows and message boxes that go nowhere, and a running modeller,
// for the life of the program; the folder goes when the program ends. And the seconds of a measured stretch.
#pragma once

#include "platform/base/Export.h"

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

namespace zrl::testing {

class ZRL_EXPORT BenchHome {
public:
    // `name` names the folder ("<temp>/<name>_<pid>").
    explicit BenchHome(const std::string& name);
    ~BenchHome();
    BenchHome(const BenchHome&) = delete;
    BenchHome& operator=(const BenchHome&) = delete;

    // False when the databases or the modeller could not be set up.
    bool ok() const { return ok_; }

private:
    struct Silence;
    std::filesystem::path root_;
    std::unique_ptr<Silence> silence_;
    bool ok_ = false;
};

inline double Seconds(std::chrono::steady_clock::duration duration) {
    return std::chrono::duration<double>(duration).count();
}

} // namespace zrl::testing
