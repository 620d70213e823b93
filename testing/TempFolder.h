// A scratch folder for a test: made with a unique name under the system's temporary folder and
// removed, with everything in it, when the object goes.
#pragma once

#include <filesystem>
#include <string>

#include "platform/base/Export.h"

namespace zrl::testing {

class ZRL_EXPORT TempFolder {
public:
    // Throws std::filesystem::filesystem_error when no folder can be made.
    explicit TempFolder(const std::string& prefix = "zrl-test");
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

} // namespace zrl::testing
