// Helpers for the tests of every layer: an environment variable changed for a scope, a temporary folder,
// and a temporary registry (both hive files in a temporary folder). Header-only, so any test program can use
// them without linking the OS layer.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

namespace zrl::os::test {

// Sets (or, with nothing, removes) an environment variable and restores it at the end of the scope.
class ScopedEnvVar {
public:
    // A null text removes the variable.
    ScopedEnvVar(std::string name, const char* value)
        : ScopedEnvVar(std::move(name), value ? std::optional<std::string>(value) : std::nullopt) {}
    ScopedEnvVar(std::string name, const std::optional<std::string>& value) : name_(std::move(name)) {
        if (const char* old = std::getenv(name_.c_str()))
            old_ = old;
        Set(value);
    }
    ~ScopedEnvVar() { Set(old_); }
    ScopedEnvVar(const ScopedEnvVar&) = delete;
    ScopedEnvVar& operator=(const ScopedEnvVar&) = delete;

    void Set(const std::optional<std::string>& value) const {
        if (value)
            ::setenv(name_.c_str(), value->c_str(), 1);
        else
            ::unsetenv(name_.c_str());
    }

private:
    std::string name_;
    std::optional<std::string> old_;
};

// A fresh folder removed with everything in it at the end of the scope.
class TempFolder {
public:
    explicit TempFolder(const std::string& prefix = "zrl_os") {
        std::string pattern = ::testing::TempDir() + prefix + "_XXXXXX";
        if (::mkdtemp(pattern.data()) == nullptr)
            ADD_FAILURE() << "cannot create a temporary folder from " << pattern;
        path_ = pattern;
    }
    ~TempFolder() {
        std::error_code error;
        std::filesystem::remove_all(path_, error);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

inline std::string ReadTextFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

inline void WriteTextFile(const std::filesystem::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

// Both registry hives in a temporary folder (ZRL_REGISTRY_DIR), the machine hive writable unless
// MachineReadOnly(true) makes the process a user who is not an administrator.
class TempRegistry {
public:
    TempRegistry()
        : dir_("ZRL_REGISTRY_DIR", folder_.Path().string()), readOnly_("ZRL_REGISTRY_MACHINE_READONLY", std::nullopt) {}

    std::filesystem::path UserFile() const { return folder_.Path() / "user.reg"; }
    std::filesystem::path MachineFile() const { return folder_.Path() / "machine.reg"; }

    void WriteUser(const std::string& text) const { WriteTextFile(UserFile(), text); }
    void WriteMachine(const std::string& text) const { WriteTextFile(MachineFile(), text); }
    std::string ReadUser() const { return ReadTextFile(UserFile()); }
    std::string ReadMachine() const { return ReadTextFile(MachineFile()); }

    void MachineReadOnly(bool readOnly) const {
        readOnly_.Set(readOnly ? std::optional<std::string>("1") : std::nullopt);
    }

private:
    TempFolder folder_;
    ScopedEnvVar dir_;
    ScopedEnvVar readOnly_;
};

} // namespace zrl::os::test
