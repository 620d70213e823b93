// Test support of the database layer: a temporary home for each test (its own registry files through
// ZRL_REGISTRY_DIR and its own data folder), database files made from the registered schema or from raw
// SQL, and a message-box script that counts the boxes the layer shows.
#pragma once

#include "datastore/core/DbFile.h"
#include "datastore/tests/SJxSample.h"
#include "platform/os/tests/OsTestSupport.h"
#include "platform/text/WStr.h"
#include "platform/ui/ScriptedMessageBoxes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace zrl::db::testing {

// A temporary folder with the registry files and the data folder of one test; restores the environment
// when destroyed.
class TempHome {
public:
    TempHome();
    ~TempHome();
    TempHome(const TempHome&) = delete;
    TempHome& operator=(const TempHome&) = delete;

    const std::filesystem::path& root() const { return folder_.Path(); }
    // root/<name> as the layer's wide text.
    WStr path(const std::string& name) const;

private:
    os::test::TempFolder folder_{"zrl_db"};
    os::test::ScopedEnvVar registryDir_;
    os::test::ScopedEnvVar dataHome_;
};

// Sets (a null value: removes) an environment variable for the life of the scope.
using ScopedEnv = os::test::ScopedEnvVar;

// Runs SQL on a database file (creating it), outside the layer: for fixtures the layer would never write.
void RunSql(const std::filesystem::path& file, const std::string& sql);

// The rows a query gives on a database file, read outside the layer: columns joined by '|', each row ended by
// '\n', NULL as "NULL"; "error: <message>" when the query cannot run.
std::string QueryRows(const std::filesystem::path& file, const std::string& sql);

// The file's size and modification time, to see that a file was left untouched.
std::string FileStamp(const std::filesystem::path& file);

// A table class over any column table.
template <class Rec> class TestTable : public SJxDbBase {
public:
    explicit TestTable(const TableDef& def) : SJxDbBase(def) {}
    LONG32 Open() { return OpenBound(CreateSelect(1)); }
    LONG32 GetRecord(Rec& record) const { return ReadRecord(record); }
    LONG32 AddRecord(const Rec& record) { return AddFromRecord(record); }
    LONG32 EditRecord(const Rec& record) { return EditFromRecord(record); }
};

// A sample record with its values; flags all 0.
tagSJxSample SampleRow(const WStr& name, std::int16_t kind = 0, LONG32 count = 0, double thickness = 0.0,
                       float ratio = 0.0F, int active = 0);

// The names of the rows an open sample table holds, walked from the first.
std::vector<WStr> SampleNames(SJxSample& table);

// A temporary home whose SharedDatabaseFolder holds a forming-tool database with the sample table, and a
// message-box script that answers and counts every box.
class SampleDbTest : public ::testing::Test {
protected:
    SampleDbTest();

    // Adds rows through a table object of its own.
    void AddRows(const std::vector<tagSJxSample>& rows);
    // Boxes shown so far.
    std::size_t Boxes() const { return boxes_.Shown().size(); }
    WStr LastBoxText() const;

    TempHome home_;
    std::filesystem::path file_;
    zrl::ui::ScriptedMessageBoxes boxes_{zrl::ui::ScriptedMessageBoxes::Mode::Lenient};
    zrl::ui::MessageBoxHandlerScope boxScope_{boxes_};
};

} // namespace zrl::db::testing
