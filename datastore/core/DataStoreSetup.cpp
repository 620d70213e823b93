#include "datastore/core/DataStoreSetup.h"

#include "datastore/core/SJxDbBase.h"
#include "datastore/core/Schema.h"
#include "datastore/tables/optn/system/UpdateDatabase.h"
#include "platform/os/Env.h"

#include <filesystem>
#include <vector>

using zrl::WStr;
namespace fs = std::filesystem;

namespace {

// Where each folder value points on a fresh installation, below "<data>/Database/".
WStr DefaultFolder(const WStr& databaseFolder, FolderType_e type) {
    switch (type) {
    case DatabaseFolder:
    case SharedDatabaseFolder:
    case UserDatabaseFolder:
    case EstimationDBFolder:
        return databaseFolder;
    default: {
        WStr name = zrl::db::FolderValueName(type);
        const WStr suffix = u"Folder";
        if (name.size() > suffix.size() && name.ends_with(suffix))
            name.resize(name.size() - suffix.size());
        return databaseFolder + name + u"/";
    }
    }
}

bool EnsureFolder(const WStr& folder, WStr& report) {
    std::error_code ec;
    fs::create_directories(fs::path(folder), ec);
    if (ec || !fs::is_directory(fs::path(folder))) {
        report += u"Cannot create the folder " + folder + u"\n";
        return false;
    }
    return true;
}

} // namespace

namespace {

const char16_t* const kRepair = u" The file is left as it is: restore it from a backup, or move it aside and run "
                                u"zorlent setup again to create a new one.";

WStr Joined(const std::vector<WStr>& items) {
    WStr out;
    for (const WStr& item : items)
        out += (out.empty() ? u"" : u", ") + item;
    return out;
}

// An existing file: its own upgrade steps (the options database), then the layout of the schema.
void CheckExisting(zrl::db::DbFile file, const WStr& path, DataStoreSetupResult& out) {
    const bool ownSteps = file == zrl::db::DbFile::Optn;
    zrl::db::UpgradeReport check = zrl::db::UpgradeDatabaseFile(file, path, ownSteps);
    std::vector<WStr> changes;
    if (ownSteps && check.result == zrl::db::UpgradeResult::Current) {
        UpdateDatabase update;
        update.SetChangeDB(1);
        update.SetOptnDbName(path);
        if (update.Update() != 1) {
            out.problems += u"Cannot upgrade " + path + u": a step of the options-database upgrade failed\n";
            out.failed = true;
            return;
        }
        changes = update.Changes();
        check = zrl::db::UpgradeDatabaseFile(file, path);
    }
    changes.insert(changes.end(), check.changes.begin(), check.changes.end());
    switch (check.result) {
    case zrl::db::UpgradeResult::Damaged:
        out.report += u"Damaged " + path + u"\n";
        out.problems += u"Damaged " + path + u": " + check.reason + u"." + kRepair + u"\n";
        out.damaged = true;
        return;
    case zrl::db::UpgradeResult::Unreadable:
        out.report += u"Not readable " + path + u"\n";
        out.problems += u"Cannot use " + path + u": " + check.reason +
                        u". The file is left as it is: give this user read and write access to it.\n";
        out.damaged = true;
        return;
    case zrl::db::UpgradeResult::Failed:
        out.report += u"Not upgraded " + path + u"\n";
        out.problems += u"Cannot upgrade " + path + u": " + check.reason + u"; nothing was changed\n";
        out.failed = true;
        return;
    case zrl::db::UpgradeResult::Current:
    case zrl::db::UpgradeResult::Upgraded:
        out.report += changes.empty() ? u"Kept " + path + u": up to date, nothing changed\n"
                                      : u"Upgraded " + path + u": added " + Joined(changes) + u"\n";
        return;
    }
}

} // namespace

DataStoreSetupResult RunDataStoreSetup() {
    DataStoreSetupResult out;
    const WStr data = zrl::os::UserDataFolder();
    if (data.empty()) {
        out.problems = u"The per-user data folder is not known (no home folder).\n";
        out.failed = true;
        return out;
    }
    const WStr databaseFolder = data + u"/Database/";

    for (int i = 0; i < zrl::db::kFolderTypeCount; ++i) {
        const auto type = static_cast<FolderType_e>(i);
        if (!SJxDbBase::GetFolderName(type).empty())
            continue;
        const WStr folder = DefaultFolder(databaseFolder, type);
        if (SJxDbBase::SetFolderName(type, folder) != 1) {
            out.problems += u"Cannot write the folder value " + WStr(zrl::db::FolderValueName(type)) + u"\n";
            out.failed = true;
            continue;
        }
        out.report += WStr(zrl::db::FolderValueName(type)) + u" = " + folder + u"\n";
        out.failed = !EnsureFolder(folder, out.problems) || out.failed;
    }

    for (zrl::db::DbFile file : zrl::db::kAllDbFiles) {
        const WStr path = zrl::db::PathInFolder(SJxDbBase::GetFolderName(zrl::db::FolderOf(file)), file);
        if (path.empty()) {
            out.problems += u"No folder for " + WStr(zrl::db::DbFileName(file)) + u"\n";
            out.failed = true;
            continue;
        }
        if (!EnsureFolder(std::filesystem::path(path).parent_path().u16string(), out.problems)) {
            out.failed = true;
            continue;
        }
        WStr error;
        switch (zrl::db::CreateDatabaseFile(file, path, &error)) {
        case zrl::db::CreateResult::Created:
            out.report += u"Created " + path + u"\n";
            break;
        case zrl::db::CreateResult::Exists:
            CheckExisting(file, path, out);
            break;
        case zrl::db::CreateResult::Failed:
            out.problems += u"Cannot create " + path + u": " + error + u"\n";
            out.failed = true;
            break;
        }
    }
    return out;
}

bool DataStoreSetup(WStr* report) {
    const DataStoreSetupResult result = RunDataStoreSetup();
    if (report)
        *report = result.report + result.problems;
    return !result.damaged && !result.failed;
}
