#include "datastore/tests/DbTestSupport.h"

#include "datastore/core/RecordText.h"
#include "datastore/core/Schema.h"

#include <sqlite3.h>

#include <cstdlib>
#include <stdexcept>
#include <unistd.h>

namespace fs = std::filesystem;

namespace zrl::db::testing {

TempHome::TempHome()
    : registryDir_("ZRL_REGISTRY_DIR", (folder_.Path() / "registry").string()),
      dataHome_("XDG_DATA_HOME", (folder_.Path() / "data").string()) {
    fs::create_directories(folder_.Path() / "registry");
    fs::create_directories(folder_.Path() / "data");
    SJxDbBase::ResetMissingFileReports();
}

TempHome::~TempHome() = default;

WStr TempHome::path(const std::string& name) const {
    return (root() / name).u16string();
}

void RunSql(const fs::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        throw std::runtime_error("cannot open " + file.string());
    }
    char* message = nullptr;
    const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message);
    const std::string error = message ? message : "";
    sqlite3_free(message);
    sqlite3_close(db);
    if (rc != SQLITE_OK)
        throw std::runtime_error("fixture SQL failed: " + error);
}

std::string QueryRows(const fs::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    std::string out;
    sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) != SQLITE_OK)
        out = std::string("error: ") + sqlite3_errmsg(db);
    while (st && sqlite3_step(st) == SQLITE_ROW) {
        for (int col = 0; col < sqlite3_column_count(st); ++col) {
            const auto* text = sqlite3_column_text(st, col);
            out += (col ? "|" : "") + std::string(text ? reinterpret_cast<const char*>(text) : "NULL");
        }
        out += "\n";
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    return out;
}

std::string FileStamp(const fs::path& file) {
    const auto size = fs::file_size(file);
    const auto time = fs::last_write_time(file).time_since_epoch().count();
    return std::to_string(size) + "@" + std::to_string(time);
}

tagSJxSample SampleRow(const WStr& name, std::int16_t kind, LONG32 count, double thickness, float ratio, int active) {
    tagSJxSample r{};
    CopyText(r.Name, name);
    r.Kind = kind;
    r.Count = count;
    r.Thickness = thickness;
    r.Ratio = ratio;
    r.Active = active;
    return r;
}

std::vector<WStr> SampleNames(SJxSample& table) {
    std::vector<WStr> names;
    for (table.MoveFirst(); !table.IsEOF(); table.MoveNext()) {
        WStr name;
        table.GetName(name);
        names.push_back(name);
    }
    return names;
}

SampleDbTest::SampleDbTest() : file_(home_.root() / "db" / "Zorlent_form.mdb") {
    fs::create_directories(file_.parent_path());
    RunSql(file_, CreateTableSql(SJxSample::Table()));
    EXPECT_EQ(1, SJxDbBase::SetSharedDbFolder(file_.parent_path().u16string()));
}

void SampleDbTest::AddRows(const std::vector<tagSJxSample>& rows) {
    SJxSample table;
    ASSERT_NE(table.Open(), 0);
    for (const tagSJxSample& r : rows)
        ASSERT_EQ(table.AddRecord(r), 1);
}

WStr SampleDbTest::LastBoxText() const {
    const auto shown = boxes_.Shown();
    return shown.empty() ? WStr() : shown.back().request.text;
}

} // namespace zrl::db::testing
