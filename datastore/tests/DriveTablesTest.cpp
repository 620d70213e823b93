// The drive and group tables of the target systems: the drive and group lists, the data folders of floppy
// and hard drives, the defaults and how setting them moves the default mark.
#include "datastore/tables/optn/system/SJxParam.h"
#include "datastore/tables/optn/system/SJxZqDriv.h"
#include "datastore/tables/optn/system/SJxZqdDef.h"
#include "datastore/tests/TableTestSupport.h"
#include "platform/os/Path.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>

using zrl::WStr;
using zrl::db::DbFile;
using namespace zrl::db::testing;
namespace fs = std::filesystem;

namespace {

class DriveTablesTest : public SeededHomeTest {
protected:
    void SetUp() override {
        SeededHomeTest::SetUp();
        root_ = fs::temp_directory_path() / ("zrl_drives_" + std::to_string(::getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_ / "G7" / "G1");
        fs::create_directories(root_ / "G7" / "G2");
        rootText_ = Narrow(zrl::os::FromFsPath(root_));
        Sql(DbFile::Optn, "INSERT INTO TB_ZQDRIV VALUES (1, 0, 'HDD', '" + rootText_ +
                              "'), (0, 0, 'FD''1', 'A:\\DATA\\'), (1, 1, 'Other', '/nowhere'), (1, 0, 'Box', "
                              "'/nowhere');");
    }
    void TearDown() override { fs::remove_all(root_); }

    fs::path root_;
    std::string rootText_;
};

TEST_F(DriveTablesTest, ListsAppendByNameOrEmptyAndGroupsComeFromTheHardDrivesFolders) {
    SJxZqDriv drives;
    std::vector<WStr> list = {u"kept"};
    EXPECT_EQ(drives.GetDriveList(0, list), 1);
    EXPECT_EQ(list, (std::vector<WStr>{u"kept", u"Box", u"FD'1", u"HDD"}));
    EXPECT_EQ(drives.GetDriveList(2, list), -1);
    EXPECT_TRUE(list.empty());

    std::vector<WStr> groups;
    EXPECT_EQ(drives.GetGroupList(0, u"HDD", groups), 1);
    std::sort(groups.begin(), groups.end());
    EXPECT_EQ(groups, (std::vector<WStr>{u"G1", u"G2"}));
    groups = {u"x"};
    EXPECT_EQ(drives.GetGroupList(0, u"FD'1", groups), 1);
    EXPECT_TRUE(groups.empty()) << "a floppy drive has no groups";
    groups = {u"x"};
    EXPECT_EQ(drives.GetGroupList(0, u"Box", groups), 1);
    EXPECT_EQ(groups, std::vector<WStr>{u"x"}) << "a missing group folder leaves the list";
    EXPECT_EQ(drives.GetGroupList(3, u"HDD", groups), -1);
    EXPECT_TRUE(groups.empty());
}

TEST_F(DriveTablesTest, DataFoldersAndDiskTypes) {
    struct Case {
        std::int16_t type;
        const char16_t* drive;
        LONG32 result;
        WStr folder;
        std::int16_t disk;
    };
    const WStr root = zrl::os::FromFsPath(root_);
    const Case cases[] = {
        {0, u"HDD", 1, root + u"/G7/G1/", 1},
        {0, u"FD'1", 1, u"A:\\DATA\\G7PATDAT/", 0},
        {1, u"HDD", -1, u"", -1},
        {0, u"hdd", 1, root + u"/G7/G1/", 1},
    };
    SJxZqDriv drives;
    for (const Case& c : cases) {
        SCOPED_TRACE(Narrow(c.drive));
        WStr folder = u"x";
        std::int16_t disk = 9;
        EXPECT_EQ(drives.GetFolder(c.type, c.drive, u"G1", folder), c.result);
        EXPECT_EQ(folder, c.folder);
        EXPECT_EQ(drives.GetDiskType(c.type, c.drive, disk), c.result);
        EXPECT_EQ(disk, c.disk);
    }
}

TEST_F(DriveTablesTest, SettingTheDefaultMovesTheMarkAndStoresABlankForNoGroup) {
    SJxZqDriv drives;
    WStr drive = u"none";
    EXPECT_EQ(drives.GetDefaultDriveName(0, drive), -1);
    EXPECT_EQ(drive, u"none");

    ASSERT_EQ(drives.SetDefaultData(0, u"HDD", u"G2"), 1);
    std::int16_t type = -5;
    EXPECT_EQ(drives.GetDefaultZqType(type), 1);
    EXPECT_EQ(type, 0);
    EXPECT_EQ(drives.GetDefaultDriveName(0, drive), 1);
    EXPECT_EQ(drive, u"HDD");
    WStr group;
    EXPECT_EQ(drives.GetDefaultGroupName(0, u"HDD", group), 1);
    EXPECT_EQ(group, u"G2");

    // The same drive again: only its group changes.
    ASSERT_EQ(drives.SetDefaultData(0, u"HDD", u"G1"), 1);
    EXPECT_EQ(QueryRows(FileOf(DbFile::Optn), "SELECT * FROM TB_ZQDDEF"), "0|HDD|G1|-1\n");

    // Another drive takes the mark; no group stores a single blank.
    ASSERT_EQ(drives.SetDefaultData(0, u"FD'1", u""), 1);
    EXPECT_EQ(QueryRows(FileOf(DbFile::Optn), "SELECT * FROM TB_ZQDDEF ORDER BY ZQFdrive_name"),
              "0|FD'1| |-1\n0|HDD|G1|0\n");
    EXPECT_EQ(drives.GetDefaultDriveName(0, drive), 1);
    EXPECT_EQ(drive, u"FD'1");

    // A default group whose folder is gone is not offered.
    fs::remove_all(root_ / "G7" / "G1");
    group = u"x";
    EXPECT_EQ(drives.GetDefaultGroupName(0, u"HDD", group), 1);
    EXPECT_EQ(group, u"");
    group = u"x";
    EXPECT_EQ(drives.GetDefaultGroupName(0, u"Box", group), -1);
    EXPECT_EQ(group, u"x") << "no default row: unchanged";
}

} // namespace
