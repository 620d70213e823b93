// Test support of the table classes: a temporary home set up as on a first run (the eight database files
// with their delivered rows, the folder values), the SQL texts the objects ran, and a part database held in
// a SQLite file of the test.
#pragma once

#include "datastore/core/DataStoreSetup.h"
#include "datastore/core/SJxDbBase.h"
#include "datastore/tables/matr/PartDatabase.h"
#include "datastore/tests/DbTestSupport.h"
#include "platform/os/DebugOutput.h"
#include "platform/os/RegistryStore.h"
#include "platform/text/Utf.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace zrl::db::testing {

inline std::string Narrow(const WStr& text) {
    return zrl::text::ToUtf8(text);
}

// Every SQL text that table objects ran while alive (from the trace), in order.
class SqlLog {
public:
    SqlLog()
        : sink_([this](const WStr& line) {
              const WStr prefix = u"ADO:  + SQL = ";
              if (line.rfind(prefix, 0) == 0)
                  texts_.push_back(line.substr(prefix.size(), line.size() - prefix.size() - 1));
          }) {}
    const std::vector<WStr>& Texts() const { return texts_; }
    WStr Last() const { return texts_.empty() ? WStr() : texts_.back(); }
    // The last text run on `table` ("TB_BNDDAT").
    WStr LastOn(const WStr& table) const {
        const WStr from = u"SELECT * FROM " + table;
        for (auto it = texts_.rbegin(); it != texts_.rend(); ++it)
            if (it->rfind(from, 0) == 0 && (it->size() == from.size() || (*it)[from.size()] == u' '))
                return *it;
        return {};
    }
    void Clear() { texts_.clear(); }

private:
    std::vector<WStr> texts_;
    zrl::os::ScopedDebugSink sink_;
};

// A temporary home after `zorlent setup`: the eight files with their delivered rows in the per-user data
// folder, the folder values written per user; every message box answered and counted.
class SeededHomeTest : public ::testing::Test {
protected:
    SeededHomeTest() {
        WStr report;
        setupOk_ = DataStoreSetup(&report);
        setupReport_ = Narrow(report);
    }
    void SetUp() override { ASSERT_TRUE(setupOk_) << setupReport_; }

    // The file of a database in the folder its folder value names.
    std::filesystem::path FileOf(DbFile file) const {
        return std::filesystem::path(SJxDbBase::GetFolderName(FolderOf(file))) / std::u16string(DbFileName(file));
    }
    void Sql(DbFile file, const std::string& sql) const { RunSql(FileOf(file), sql); }
    // The unit of the part database ("MeasureUnit" of the per-machine settings), written with the
    // per-machine settings writable for that moment only (a writer of them reads no per-user values).
    static void SetPartDbUnit(const WStr& unit) {
        ScopedEnv writable("ZRL_REGISTRY_MACHINE_READONLY", nullptr);
        zrl::os::RegKey key;
        ASSERT_EQ(key.Create(zrl::os::HKEY_LOCAL_MACHINE, u"SOFTWARE\\TervoNetwork\\COMMON\\SystemInformation"),
                  zrl::os::ERROR_SUCCESS);
        ASSERT_EQ(key.SetString(u"MeasureUnit", unit), zrl::os::ERROR_SUCCESS);
    }
    std::size_t Boxes() const { return boxes_.Shown().size(); }

    TempHome home_;
    ScopedEnv perUser_{"ZRL_REGISTRY_MACHINE_READONLY", "1"};
    zrl::ui::ScriptedMessageBoxes boxes_{zrl::ui::ScriptedMessageBoxes::Mode::Lenient};
    zrl::ui::MessageBoxHandlerScope boxScope_{boxes_};
    bool setupOk_ = false;
    std::string setupReport_;
};

// The part database of a test: a SQLite file whose tables it fills with `RunSql`, installed as the source
// of the process while alive.
class SqlitePartDb : public PartDbSource {
public:
    explicit SqlitePartDb(std::filesystem::path file) : file_(std::move(file)) {}

    bool Run(const Query& query, PartDbRows& rows, WStr& error) override {
        sqlite3* db = nullptr;
        sqlite3_stmt* statement = nullptr;
        bool ok = sqlite3_open_v2(file_.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
                  sqlite3_prepare_v2(db, query.sql().c_str(), -1, &statement, nullptr) == SQLITE_OK;
        int index = 1;
        for (const SqlValue& v : query.params()) {
            if (!ok)
                break;
            if (const auto* i = std::get_if<std::int64_t>(&v))
                ok = sqlite3_bind_int64(statement, index, *i) == SQLITE_OK;
            else if (const auto* d = std::get_if<double>(&v))
                ok = sqlite3_bind_double(statement, index, *d) == SQLITE_OK;
            else if (const auto* t = std::get_if<WStr>(&v))
                ok = sqlite3_bind_text16(statement, index, t->data(), static_cast<int>(t->size() * 2),
                                         SQLITE_TRANSIENT) == SQLITE_OK;
            ++index;
        }
        rows = {};
        for (int c = 0; ok && c < sqlite3_column_count(statement); ++c)
            rows.columns.push_back(sqlite3_column_name(statement, c));
        int step = SQLITE_ROW;
        while (ok && (step = sqlite3_step(statement)) == SQLITE_ROW) {
            std::vector<SqlValue> row;
            for (int c = 0; c < sqlite3_column_count(statement); ++c) {
                switch (sqlite3_column_type(statement, c)) {
                case SQLITE_INTEGER:
                    row.emplace_back(static_cast<std::int64_t>(sqlite3_column_int64(statement, c)));
                    break;
                case SQLITE_FLOAT:
                    row.emplace_back(sqlite3_column_double(statement, c));
                    break;
                case SQLITE_TEXT:
                    row.emplace_back(WStr(static_cast<const char16_t*>(sqlite3_column_text16(statement, c))));
                    break;
                default:
                    row.emplace_back(std::monostate{});
                    break;
                }
            }
            rows.rows.push_back(std::move(row));
        }
        ok = ok && step == SQLITE_DONE;
        if (!ok)
            error = zrl::text::FromUtf8(db ? sqlite3_errmsg(db) : "cannot open");
        sqlite3_finalize(statement);
        sqlite3_close(db);
        return ok;
    }

private:
    std::filesystem::path file_;
};

// Installs a part database for the life of the scope.
class PartDbScope {
public:
    explicit PartDbScope(std::shared_ptr<PartDbSource> source) { SetPartDbSource(std::move(source)); }
    ~PartDbScope() { SetPartDbSource(nullptr); }
    PartDbScope(const PartDbScope&) = delete;
    PartDbScope& operator=(const PartDbScope&) = delete;
};

} // namespace zrl::db::testing
