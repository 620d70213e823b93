// Test support of the database layer: a temporary home for each test (its own registry files through
// ZRL_REGISTRY_DIR and its own data folder), database files made from the registered schema or from raw
// SQL, and a message-box script that counts the boxes the layer shows.
#pragma once

#include "datastore/DbFile.h"
#include "platform/text/WStr.h"

#include <filesystem>
#include <string>

namespace zrl::db::testing {

// A temporary folder with the registry files and the data folder of one test; restores the environment
// when destroyed.
class TempHome {
public:
    TempHome();
    ~TempHome();
    TempHome(const TempHome&) = delete;
    TempHome& operator=(const TempHome&) = delete;

    const std::filesystem::path& root() const { return root_; }
    // root/<name> as the layer's wide text.
    WStr path(const std::string& name) const;

private:
    std::filesystem::path root_;
    std::string oldRegistryDir_, oldDataHome_;
    bool hadRegistryDir_ = false, hadDataHome_ = false;
};

// Runs SQL on a database file (creating it), outside the layer: for fixtures the layer would never write.
void RunSql(const std::filesystem::path& file, const std::string& sql);

// The file's size and modification time, to see that a file was left untouched.
std::string FileStamp(const std::filesystem::path& file);

} // namespace zrl::db::testing
