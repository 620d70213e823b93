// Folder values, the other settings and the explicit-file mode, over a registry kept in a temporary folder.
#include "datastore/core/SJxDbBase.h"
#include "datastore/core/Schema.h"
#include "datastore/tests/DbTestSupport.h"
#include "platform/os/RegistryStore.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;
using zrl::WStr;
using namespace zrl::os;
using namespace zrl::db::testing;

namespace {

const WStr kFolderKey = u"SOFTWARE\\Zorlent\\V16\\Folders";
const WStr kProductKey = u"SOFTWARE\\Zorlent\\V16\\Setup";

void Store(HKEY root, const WStr& key, const WStr& name, const WStr& value) {
    RegKey k;
    ASSERT_EQ(k.Create(root, key), ERROR_SUCCESS);
    ASSERT_EQ(k.SetString(name, value), ERROR_SUCCESS);
}

WStr Stored(HKEY root, const WStr& name) {
    RegKey k;
    WStr value;
    if (k.Open(root, kFolderKey) != ERROR_SUCCESS || k.QueryString(name, 260, value) != ERROR_SUCCESS)
        return u"<none>";
    return value;
}

TEST(FolderSettingsTest, PrecedenceAndWriteTargetFollowTheAdministratorRule) {
    struct Case {
        const char* what;
        bool admin;              // the per-machine folder key exists and may be written
        const char16_t* user;    // per-user value, or null
        const char16_t* machine; // per-machine value, or null
        const char16_t* read;
        const char16_t* written; // the value SetFolderName(u"/new") is read back as
        HKEY writtenTo;
    };
    const Case cases[] = {
        {"user only", false, u"/u/", nullptr, u"/u/", u"/new/", HKEY_CURRENT_USER},
        {"machine only", false, nullptr, u"/m/", u"/m/", u"/new/", HKEY_CURRENT_USER},
        {"both: the user's wins", false, u"/u/", u"/m/", u"/u/", u"/new/", HKEY_CURRENT_USER},
        {"neither", false, nullptr, nullptr, u"", u"/new/", HKEY_CURRENT_USER},
        {"administrator reads the machine's", true, u"/u/", u"/m/", u"/m/", u"/new/", HKEY_LOCAL_MACHINE},
        {"administrator, machine value missing", true, u"/u/", nullptr, u"", u"/new/", HKEY_LOCAL_MACHINE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempHome home;
        if (c.user)
            Store(HKEY_CURRENT_USER, kFolderKey, u"SharedDatabaseFolder", c.user);
        if (c.machine || c.admin) {
            RegKey k;
            ASSERT_EQ(k.Create(HKEY_LOCAL_MACHINE, kFolderKey), ERROR_SUCCESS);
            if (c.machine) {
                ASSERT_EQ(k.SetString(u"SharedDatabaseFolder", c.machine), ERROR_SUCCESS);
            }
        }
        // A user who is not an administrator cannot write the machine's settings.
        ScopedEnv readOnly("ZRL_REGISTRY_MACHINE_READONLY", c.admin ? nullptr : "1");
        EXPECT_EQ(SJxDbBase::IsAdminUser(), c.admin ? 1 : 0);
        EXPECT_EQ(SJxDbBase::GetSharedDbFolder(), c.read);

        EXPECT_EQ(SJxDbBase::SetSharedDbFolder(u"/new"), 1);
        EXPECT_EQ(Stored(c.writtenTo, u"SharedDatabaseFolder"), c.written);
        EXPECT_EQ(SJxDbBase::GetSharedDbFolder(), c.written);
    }
}

TEST(FolderSettingsTest, SetterEndsTheFolderWithASeparatorAndKeepsEmptyEmpty) {
    TempHome home;
    ScopedEnv readOnly("ZRL_REGISTRY_MACHINE_READONLY", "1");
    struct Case {
        const char16_t* in;
        const char16_t* stored;
    };
    const Case cases[] = {
        {u"/data/db", u"/data/db/"},
        {u"/data/db/", u"/data/db/"},
        {u"C:\\old\\db\\", u"C:\\old\\db\\"},
        {u"", u""}, // a cleared folder does not turn into the root folder
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.in, c.in + std::char_traits<char16_t>::length(c.in)));
        EXPECT_EQ(SJxDbBase::SetStudyFolder(c.in), 1);
        EXPECT_EQ(Stored(HKEY_CURRENT_USER, u"LearningFolder"), c.stored) << "the key is created when missing";
        EXPECT_EQ(SJxDbBase::GetStudyFolder(), c.stored);
    }
    EXPECT_EQ(SJxDbBase::SetFolderName(static_cast<FolderType_e>(18), u"/x"), 0);
    EXPECT_EQ(SJxDbBase::GetFolderName(static_cast<FolderType_e>(18)), u"");

    // Every folder value has its own name.
    for (int i = 0; i < 18; ++i)
        ASSERT_EQ(1, SJxDbBase::SetFolderName(static_cast<FolderType_e>(i),
                                              u"/f" + WStr(1, static_cast<char16_t>(u'a' + i))));
    EXPECT_EQ(Stored(HKEY_CURRENT_USER, u"3DShapeFolder"), u"/fg/");
    EXPECT_EQ(Stored(HKEY_CURRENT_USER, u"eDrawingFolder"), u"/fo/");
    EXPECT_EQ(SJxDbBase::GetSolidAutoFolder(), u"/fr/");
    EXPECT_EQ(SJxDbBase::GetDbFolder(), u"/fa/");
}

TEST(FolderSettingsTest, DerivedFolders) {
    TempHome home;
    ScopedEnv readOnly("ZRL_REGISTRY_MACHINE_READONLY", "1");
    const WStr shared = home.path("shared") + u"/";
    ASSERT_EQ(1, SJxDbBase::SetSharedDbFolder(shared));
    ASSERT_EQ(1, SJxDbBase::Set3dShapeFolder(u"/shapes/"));
    EXPECT_EQ(SJxDbBase::Get3dShapeFolderOrg(), u"/shapes/Org/");
    EXPECT_EQ(SJxDbBase::GetToolgateFolder(), shared + u"Toolgate/");
    EXPECT_EQ(SJxDbBase::GetCsvFileFolder(), shared + u"CsvFile/");
    EXPECT_EQ(SJxDbBase::GetStSteelFolder(), shared + u"StSteel/");
    fs::create_directories(home.root() / "shared");
    EXPECT_EQ(SJxDbBase::GetEstimationFolder(), shared + u"Estimation/");
    EXPECT_TRUE(fs::is_directory(home.root() / "shared" / "Estimation"));

    struct Case {
        const char16_t* install;
        const char16_t* costrel;
        const char16_t* macros;
    };
    const Case cases[] = {
        {u"/opt/zorlent", u"/opt/zorlent/Costrel/", u"/opt/zorlent/UserMacros/"},
        {u"/opt/zorlent/", u"/opt/zorlent/Costrel/", u"/opt/zorlent/UserMacros/"},
    };
    for (const Case& c : cases) {
        Store(HKEY_CURRENT_USER, kProductKey, u"Path", c.install);
        EXPECT_EQ(SJxDbBase::GetCostrelFolder(), c.costrel);
        EXPECT_EQ(SJxDbBase::GetUserMacrosFolder(), c.macros);
    }

    EXPECT_EQ(SJxDbBase::GetBendViewFolder(), u"") << "no per-machine install path";
}

TEST(FolderSettingsTest, BendViewFolderAndDatabaseVersionSettings) {
    TempHome home;
    Store(HKEY_LOCAL_MACHINE, kProductKey, u"Path", u"/opt/zorlent");
    EXPECT_EQ(SJxDbBase::GetBendViewFolder(), u"/opt/zorlent/bendview");

    EXPECT_EQ(SJxDbBase::GetMDBVersion(), u"");
    EXPECT_EQ(SJxDbBase::SetMDBVersion(u"16.0.0.1"), 0) << "the product key is not created";
    Store(HKEY_CURRENT_USER, kProductKey, u"Path", u"/opt/zorlent");
    EXPECT_EQ(SJxDbBase::SetMDBVersion(u"16.0.0.1"), 1);
    EXPECT_EQ(SJxDbBase::GetMDBVersion(), u"16.0.0.1");
}

TEST(FolderSettingsTest, PartDatabaseUnitIsMetricUnlessItSaysOtherwise) {
    struct Case {
        const char16_t* unit; // null: no key
        int metric;
    };
    const Case cases[] = {{nullptr, 1}, {u"Metric", 1}, {u"METRIC", 1}, {u"metric", 1}, {u"INCH", 0}, {u"", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unit ? std::string(c.unit, c.unit + std::char_traits<char16_t>::length(c.unit)) : "none");
        TempHome home;
        if (c.unit)
            Store(HKEY_LOCAL_MACHINE, u"SOFTWARE\\TervoNetwork\\COMMON\\SystemInformation", u"MeasureUnit", c.unit);
        EXPECT_EQ(SJxDbBase::IsVbxUnitMetric(), c.metric);
    }
}

TEST(FolderSettingsTest, ReflectChangeDBCopiesTheModeAndOnlyThenThePaths) {
    SJxDbBase normal, chosen, target;
    chosen.SetChangeDB(1);
    chosen.SetFormDbName(u"/a/form.mdb");
    chosen.SetMatrDbName(u"/a/matr.mdb");
    chosen.SetPropDbName(u"/a/prop.mdb");
    chosen.SetOptnDbName(u"/a/optn.mdb");
    chosen.SetEstmDbName(u"/a/estm.mdb");
    chosen.SetToolDbName(u"/a/tool.mdb");
    chosen.SetUserDbName(u"/a/user.mdb");
    chosen.SetMchkDbName(u"/a/mchk.mdb");

    target.ReflectChangeDB(&chosen);
    EXPECT_EQ(target.GetChangeDB(), 1);
    const WStr got[] = {target.GetFormDbName(), target.GetMatrDbName(), target.GetPropDbName(), target.GetOptnDbName(),
                        target.GetEstmDbName(), target.GetToolDbName(), target.GetUserDbName(), target.GetMchkDbName()};
    const WStr want[] = {u"/a/form.mdb", u"/a/matr.mdb", u"/a/prop.mdb", u"/a/optn.mdb",
                         u"/a/estm.mdb", u"/a/tool.mdb", u"/a/user.mdb", u"/a/mchk.mdb"};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(got[i], want[i]);
    EXPECT_EQ(target.GetDatabasePath(), u"/a/form.mdb");
    EXPECT_EQ(target.GetDbConnectionStr(), u"Data Source=/a/form.mdb");

    target.ReflectChangeDB(&normal);
    EXPECT_EQ(target.GetChangeDB(), 0) << "the mode goes off";
    EXPECT_EQ(target.GetMatrDbName(), u"/a/matr.mdb") << "the paths stay";
    target.Close();
    EXPECT_EQ(chosen.GetFormDbName(), u"/a/form.mdb");
}

TEST_F(SampleDbTest, ANewFolderValueIsSeenByTheNextOpen) {
    AddRows({SampleRow(u"first")});
    const fs::path second = home_.root() / "second";
    fs::create_directories(second);
    RunSql(second / "Zorlent_form.mdb", zrl::db::CreateTableSql(SJxSample::Table()) +
                                            "; INSERT INTO TB_SAMPLE VALUES ('second', 0, 0, 0, 0, 0, '');");
    SJxSample table;
    ASSERT_EQ(table.Open(), 1);
    EXPECT_EQ(SampleNames(table), std::vector<WStr>{u"first"});
    EXPECT_EQ(table.GetDatabasePath(), file_.u16string());

    // A folder value written as the old platform wrote it ends with a backslash.
    ASSERT_EQ(1, SJxDbBase::SetSharedDbFolder(second.u16string() + u"\\"));
    ASSERT_EQ(table.Open(), 1);
    EXPECT_EQ(SampleNames(table), std::vector<WStr>{u"second"});
}

} // namespace
