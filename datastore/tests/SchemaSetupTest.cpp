// The schema generated from the column tables, database creation and the first-run set-up.
#include "datastore/core/DataStoreSetup.h"
#include "datastore/core/SJxDbBase.h"
#include "datastore/core/Schema.h"
#include "datastore/core/TableRegistry.h"
#include "datastore/tests/DbTestSupport.h"
#include "platform/os/Env.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <unistd.h>

namespace fs = std::filesystem;
using zrl::WStr;
using namespace zrl::db;
using namespace zrl::db::testing;

namespace {

struct AnyRecord;
using AnyTable = TestTable<AnyRecord>;

WStr Wide(std::string_view s) {
    return WStr(s.begin(), s.end());
}

TEST(SchemaTest, CreateTableFollowsTheColumnTable) {
    EXPECT_EQ(CreateTableSql(SJxSample::Table()),
              "CREATE TABLE TB_SAMPLE (SMPname TEXT COLLATE NOCASE, SMPkind INTEGER, SMPcount INTEGER, "
              "SMPthickness REAL, SMPratio REAL, SMPactive INTEGER, SMPraw_name TEXT COLLATE NOCASE)");
}

TEST(SchemaTest, EveryRegisteredTableIsRegisteredOnceWithOneLayoutAndSeedsFitTheirColumns) {
    std::map<WStr, const TableDef*> seen;
    for (const RegisteredTable& t : RegisteredTables()) {
        const TableDef& def = t.table();
        SCOPED_TRACE(std::string(def.table.view()));
        EXPECT_FALSE(def.columns.empty());
        WStr key = Wide(def.table.view());
        for (auto& ch : key)
            ch = static_cast<char16_t>(ch >= u'a' && ch <= u'z' ? ch - 32 : ch);
        EXPECT_TRUE(seen.emplace(key, &def).second) << "registered twice";
        if (t.seed) {
            for (const SeedRow& row : t.seed())
                EXPECT_EQ(row.size(), def.columns.size());
        }
    }
}

TEST(SchemaTest, CreatingADatabaseNeverTouchesAnExistingFile) {
    TempHome home;
    const fs::path file = home.root() / "Zorlent_matr.mdb";
    EXPECT_EQ(CreateDatabaseFile(DbFile::Matr, file.u16string()), CreateResult::Created);
    const std::string stamp = FileStamp(file);
    EXPECT_EQ(CreateDatabaseFile(DbFile::Matr, file.u16string()), CreateResult::Exists);
    EXPECT_EQ(FileStamp(file), stamp);

    const fs::path other = home.root() / "other.mdb";
    std::ofstream(other) << "someone's file";
    EXPECT_EQ(CreateDatabaseFile(DbFile::Form, other.u16string()), CreateResult::Exists);
    EXPECT_EQ(fs::file_size(other), 14u);

    WStr error;
    EXPECT_EQ(CreateDatabaseFile(DbFile::Form, home.path("no/such/folder/x.mdb"), &error), CreateResult::Failed);
    EXPECT_FALSE(error.empty());
    for (const auto& entry : fs::directory_iterator(home.root()))
        EXPECT_EQ(entry.path().string().find(".new-"), std::string::npos) << "no temporary file is left";
}

TEST(DataStoreSetupTest, FirstRunCreatesTheEightFilesAndASecondRunChangesNothing) {
    TempHome home;
    zrl::ui::ScriptedMessageBoxes boxes(zrl::ui::ScriptedMessageBoxes::Mode::Lenient);
    zrl::ui::MessageBoxHandlerScope scope(boxes);
    ScopedEnv readOnly("ZRL_REGISTRY_MACHINE_READONLY", "1");

    WStr report;
    ASSERT_TRUE(DataStoreSetup(&report)) << std::string(report.begin(), report.end());
    const fs::path folder = fs::path(zrl::os::UserDataFolder()) / "Database";
    EXPECT_EQ(SJxDbBase::GetSharedDbFolder(), folder.u16string() + u"/");
    EXPECT_EQ(SJxDbBase::GetUserDbFolder(), folder.u16string() + u"/");
    EXPECT_EQ(SJxDbBase::GetEstmDbFolder(), folder.u16string() + u"/");
    EXPECT_EQ(SJxDbBase::GetStudyFolder(), folder.u16string() + u"/Learning/");
    EXPECT_TRUE(fs::is_directory(folder / "Learning"));

    std::map<DbFile, std::string> stamps;
    for (DbFile f : kAllDbFiles) {
        const fs::path file = folder / fs::path(WStr(DbFileName(f)));
        ASSERT_TRUE(fs::is_regular_file(file)) << file;
        EXPECT_NE(report.find(u"Created " + file.u16string()), WStr::npos);
        stamps[f] = FileStamp(file);
    }

    // Every registered table opens; a seeded one stands on its first row.
    for (const RegisteredTable& t : RegisteredTables()) {
        const TableDef& def = t.table();
        SCOPED_TRACE(std::string(def.table.view()));
        AnyTable table(def);
        const std::size_t seeded = t.seed ? t.seed().size() : 0;
        EXPECT_EQ(table.Open(), seeded > 0 ? 1 : -1);
        EXPECT_EQ(table.GetRecordCount(), static_cast<int>(seeded));
    }
    EXPECT_TRUE(boxes.Shown().empty());

    WStr again;
    ASSERT_TRUE(DataStoreSetup(&again));
    for (DbFile f : kAllDbFiles) {
        const fs::path file = folder / fs::path(WStr(DbFileName(f)));
        EXPECT_NE(again.find(u"Kept " + file.u16string()), WStr::npos);
        EXPECT_EQ(FileStamp(file), stamps[f]);
    }
    EXPECT_EQ(again.find(u"Folder = "), WStr::npos) << "no folder value written again";
}

TEST(DataStoreSetupTest, ConfiguredFoldersAreKept) {
    TempHome home;
    ScopedEnv readOnly("ZRL_REGISTRY_MACHINE_READONLY", "1");
    const WStr shared = home.path("shared") + u"/";
    ASSERT_EQ(1, SJxDbBase::SetSharedDbFolder(shared));
    WStr report;
    ASSERT_TRUE(DataStoreSetup(&report));
    EXPECT_EQ(SJxDbBase::GetSharedDbFolder(), shared);
    EXPECT_TRUE(fs::is_regular_file(home.root() / "shared" / "Zorlent_matr.mdb"));
    EXPECT_FALSE(fs::exists(fs::path(zrl::os::UserDataFolder()) / "Database" / "Zorlent_matr.mdb"));
    EXPECT_TRUE(fs::exists(fs::path(zrl::os::UserDataFolder()) / "Database" / "Zorlent_optn.mdb"));
}

} // namespace

namespace {

std::string Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class SetupOverExistingFilesTest : public ::testing::Test {
protected:
    SetupOverExistingFilesTest() {
        EXPECT_TRUE(DataStoreSetup(nullptr));
        folder_ = fs::path(zrl::os::UserDataFolder()) / "Database";
    }
    fs::path File(DbFile f) const { return folder_ / fs::path(WStr(DbFileName(f))); }

    TempHome home_;
    ScopedEnv readOnly_{"ZRL_REGISTRY_MACHINE_READONLY", "1"};
    zrl::ui::ScriptedMessageBoxes boxes_{zrl::ui::ScriptedMessageBoxes::Mode::Lenient};
    zrl::ui::MessageBoxHandlerScope scope_{boxes_};
    fs::path folder_;
};

TEST_F(SetupOverExistingFilesTest, ADamagedFileIsRefusedWithItsReasonAndLeftAsItIs) {
    const fs::path good = File(DbFile::Matr);
    const std::string whole = Bytes(good);
    struct Case {
        const char* what;
        std::string bytes;
    };
    std::string random(20000, '\0');
    unsigned seed = 12345;
    for (char& ch : random) {
        seed = seed * 1103515245u + 12345u;
        ch = static_cast<char>(seed >> 16);
    }
    const Case cases[] = {
        {"an empty file", ""},
        {"random bytes", random},
        {"a database cut in the middle", whole.substr(0, whole.size() / 2)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::ofstream(good, std::ios::binary | std::ios::trunc) << c.bytes;
        const DataStoreSetupResult result = RunDataStoreSetup();
        EXPECT_TRUE(result.damaged);
        EXPECT_NE(result.problems.find(u"Damaged " + good.u16string() + u": "), WStr::npos);
        EXPECT_NE(result.problems.find(u"restore it from a backup"), WStr::npos);
        EXPECT_EQ(Bytes(good), c.bytes) << "never written or replaced";
        EXPECT_NE(result.report.find(u"Kept " + File(DbFile::Form).u16string()), WStr::npos)
            << "the other files are still checked";
        EXPECT_FALSE(DataStoreSetup(nullptr));
    }
}

TEST_F(SetupOverExistingFilesTest, AFileOfAnOlderSchemaGetsTheNewTablesAndColumnsAndKeepsItsRows) {
    const fs::path file = File(DbFile::Matr);
    // The first seeded table of the file loses its last column; another table is missing altogether.
    const RegisteredTable* shortened = nullptr;
    const RegisteredTable* missing = nullptr;
    const std::vector<RegisteredTable> tables = RegisteredTables(DbFile::Matr);
    for (const RegisteredTable& t : tables) {
        if (!shortened && t.seed && t.table().columns.size() > 2)
            shortened = &t;
        else if (!missing && &t != shortened)
            missing = &t;
    }
    ASSERT_TRUE(shortened && missing);
    const std::string table(shortened->table().table.view());
    const std::string last(shortened->table().columns.back().name.view());
    std::string kept; // every other column, in column order
    for (std::size_t i = 0; i + 1 < shortened->table().columns.size(); ++i)
        kept += (i ? ", " : "") + std::string(shortened->table().columns[i].name.view());
    RunSql(file, "ALTER TABLE " + table + " DROP COLUMN " + last + "; DROP TABLE " +
                     std::string(missing->table().table.view()) + ";");
    const std::string rowsBefore = QueryRows(file, "SELECT " + kept + " FROM " + table + " ORDER BY rowid");
    ASSERT_FALSE(rowsBefore.empty());

    const DataStoreSetupResult result = RunDataStoreSetup();
    EXPECT_FALSE(result.damaged || result.failed) << std::string(result.problems.begin(), result.problems.end());
    const WStr line = u"Upgraded " + file.u16string() + u": added table " + Wide(missing->table().table.view()) +
                      u", column " + Wide(table) + u"." + Wide(last) + u"\n";
    EXPECT_NE(result.report.find(line), WStr::npos) << std::string(result.report.begin(), result.report.end());
    EXPECT_EQ(QueryRows(file, "SELECT " + kept + " FROM " + table + " ORDER BY rowid"), rowsBefore);
    EXPECT_EQ(QueryRows(file, "SELECT count(*) FROM " + table + " WHERE " + last + " IS NULL"), "0\n");
    AnyTable restored(missing->table());
    EXPECT_EQ(restored.Open(), missing->seed && !missing->seed().empty() ? 1 : -1) << "created with its seed rows";

    // A second run changes nothing and says so for every file.
    const std::string stamp = FileStamp(file);
    const DataStoreSetupResult again = RunDataStoreSetup();
    for (DbFile f : kAllDbFiles)
        EXPECT_NE(again.report.find(u"Kept " + File(f).u16string() + u": up to date, nothing changed\n"), WStr::npos);
    EXPECT_EQ(FileStamp(file), stamp);
    EXPECT_TRUE(boxes_.Shown().empty());
}

TEST_F(SetupOverExistingFilesTest, AFileThisUserMayNotWriteIsNamedAndLeftAsItIs) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "the superuser writes any file";
    const fs::path file = File(DbFile::Tool);
    fs::permissions(file, fs::perms::owner_read);
    const DataStoreSetupResult result = RunDataStoreSetup();
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_TRUE(result.damaged);
    EXPECT_NE(result.problems.find(u"Cannot use " + file.u16string() + u": the file cannot be read and written"),
              WStr::npos)
        << std::string(result.problems.begin(), result.problems.end());
    EXPECT_NE(result.report.find(u"Kept " + File(DbFile::Form).u16string()), WStr::npos);
}

TEST_F(SetupOverExistingFilesTest, ATableWhoseColumnsDifferIsNotTouched) {
    const fs::path file = File(DbFile::Matr);
    RunSql(file, "DROP TABLE TB_RAWTRN; CREATE TABLE TB_RAWTRN (Foreign1 TEXT); DROP TABLE TB_MATSYS;");
    const std::string stamp = FileStamp(file);
    const DataStoreSetupResult result = RunDataStoreSetup();
    EXPECT_TRUE(result.failed);
    EXPECT_FALSE(result.damaged);
    EXPECT_NE(result.problems.find(u"cannot be extended"), WStr::npos);
    EXPECT_EQ(FileStamp(file), stamp) << "not even the missing table was added";
}

} // namespace
