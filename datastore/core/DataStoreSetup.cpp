#include "datastore/core/DataStoreSetup.h"

#include "datastore/core/SJxDbBase.h"
#include "datastore/core/Schema.h"
#include "platform/os/Env.h"

#include <filesystem>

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

bool DataStoreSetup(WStr* report) {
    WStr out;
    bool ok = true;
    const WStr data = zrl::os::UserDataFolder();
    if (data.empty()) {
        if (report)
            *report = u"The per-user data folder is not known (no home folder).\n";
        return false;
    }
    const WStr databaseFolder = data + u"/Database/";

    for (int i = 0; i < zrl::db::kFolderTypeCount; ++i) {
        const auto type = static_cast<FolderType_e>(i);
        if (!SJxDbBase::GetFolderName(type).empty())
            continue;
        const WStr folder = DefaultFolder(databaseFolder, type);
        if (SJxDbBase::SetFolderName(type, folder) != 1) {
            out += u"Cannot write the folder value " + WStr(zrl::db::FolderValueName(type)) + u"\n";
            ok = false;
            continue;
        }
        out += WStr(zrl::db::FolderValueName(type)) + u" = " + folder + u"\n";
        ok = EnsureFolder(folder, out) && ok;
    }

    for (zrl::db::DbFile file : zrl::db::kAllDbFiles) {
        const WStr path = zrl::db::PathInFolder(SJxDbBase::GetFolderName(zrl::db::FolderOf(file)), file);
        if (path.empty()) {
            out += u"No folder for " + WStr(zrl::db::DbFileName(file)) + u"\n";
            ok = false;
            continue;
        }
        if (!EnsureFolder(std::filesystem::path(path).parent_path().u16string(), out)) {
            ok = false;
            continue;
        }
        WStr error;
        switch (zrl::db::CreateDatabaseFile(file, path, &error)) {
        case zrl::db::CreateResult::Created:
            out += u"Created " + path + u"\n";
            break;
        case zrl::db::CreateResult::Exists:
            out += u"Kept " + path + u"\n";
            break;
        case zrl::db::CreateResult::Failed:
            out += u"Cannot create " + path + u": " + error + u"\n";
            ok = false;
            break;
        }
    }
    if (report)
        *report = out;
    return ok;
}
