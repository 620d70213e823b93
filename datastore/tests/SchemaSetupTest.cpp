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
