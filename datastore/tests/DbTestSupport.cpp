#include "datastore/tests/DbTestSupport.h"

#include "datastore/RecordText.h"
#include "datastore/Schema.h"

#include <sqlite3.h>

#include <cstdlib>
#include <stdexcept>
#include <unistd.h>

namespace fs = std::filesystem;

namespace zrl::db::testing {

namespace {
int gCounter = 0;

void Remember(const char* name, std::string& old, bool& had) {
    const char* v = std::getenv(name);
    had = v != nullptr;
    if (had)
        old = v;
}

void Restore(const char* name, const std::string& old, bool had) {
    if (had)
        ::setenv(name, old.c_str(), 1);
    else
        ::unsetenv(name);
}
} // namespace

TempHome::TempHome() {
    root_ = fs::temp_directory_path() / ("zrl_db_" + std::to_string(::getpid()) + "_" + std::to_string(++gCounter));
    fs::remove_all(root_);
    fs::create_directories(root_ / "registry");
    fs::create_directories(root_ / "data");
    Remember("ZRL_REGISTRY_DIR", oldRegistryDir_, hadRegistryDir_);
    Remember("XDG_DATA_HOME", oldDataHome_, hadDataHome_);
    ::setenv("ZRL_REGISTRY_DIR", (root_ / "registry").c_str(), 1);
    ::setenv("XDG_DATA_HOME", (root_ / "data").c_str(), 1);
}

TempHome::~TempHome() {
    Restore("ZRL_REGISTRY_DIR", oldRegistryDir_, hadRegistryDir_);
    Restore("XDG_DATA_HOME", oldDataHome_, hadDataHome_);
    std::error_code ec;
    fs::remove_all(root_, ec);
}

ScopedEnv::ScopedEnv(const char* name, const char* value) : name_(name) {
    Remember(name, old_, had_);
    if (value)
        ::setenv(name, value, 1);
    else
        ::unsetenv(name);
}

ScopedEnv::~ScopedEnv() {
    Restore(name_.c_str(), old_, had_);
}

WStr TempHome::path(const std::string& name) const {
    return (root_ / name).u16string();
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
    SJxDbBase::SetSharedDbFolder(file_.parent_path().u16string());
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
