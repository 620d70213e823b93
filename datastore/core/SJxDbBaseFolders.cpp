// The folder values and the other settings of SJxDbBase, kept in the registry store: read at every call,
// per user first unless the caller is an administrator, written per machine by administrators and per user
// otherwise.
#include "datastore/core/SJxDbBase.h"

#include "datastore/core/internal/Environment.h"
#include "platform/os/RegistryStore.h"
#include "platform/os/UserMachineSettings.h"
#include "platform/text/Str.h"

#include <filesystem>

using zrl::WStr;
using namespace zrl::os;

namespace {

constexpr std::size_t kValueChars = 260;
constexpr std::size_t kMeasureUnitChars = 257;

bool ReadValue(HKEY root, const WStr& key, const WStr& name, std::size_t maxChars, WStr& out) {
    RegKey k;
    if (k.Open(root, key, KEY_READ) != ERROR_SUCCESS)
        return false;
    return k.QueryString(name, maxChars, out) == ERROR_SUCCESS;
}

bool EndsWithSeparator(const WStr& s) {
    return !s.empty() && (s.back() == u'/' || s.back() == u'\\');
}

UserMachineSettings FolderSettings() {
    return UserMachineSettings(zrl::db::internal::FolderKeyPath());
}

// "<folder>name/", with no separator added after an empty folder.
WStr Below(const WStr& folder, const char16_t* name) {
    WStr out = folder;
    if (!out.empty() && !EndsWithSeparator(out))
        out += u'/';
    return out + name + u"/";
}

} // namespace

int SJxDbBase::IsAdminUser() {
    return FolderSettings().IsAdminUser();
}

WStr SJxDbBase::GetFolderName(FolderType_e type) {
    const char16_t* name = zrl::db::FolderValueName(type);
    return name ? FolderSettings().GetString(name, kValueChars) : WStr();
}

int SJxDbBase::SetFolderName(FolderType_e type, const WStr& folder) {
    const char16_t* name = zrl::db::FolderValueName(type);
    if (!name)
        return 0;
    // A cleared folder stays empty: a lone separator would send every file to the root folder.
    return folder.empty() ? FolderSettings().SetString(name, folder) : FolderSettings().SetFolder(name, folder);
}

WStr SJxDbBase::Get3dShapeFolderOrg() {
    return Get3dShapeFolder() + u"Org/";
}
WStr SJxDbBase::GetToolgateFolder() {
    return GetSharedDbFolder() + u"Toolgate/";
}
WStr SJxDbBase::GetCsvFileFolder() {
    return GetSharedDbFolder() + u"CsvFile/";
}
WStr SJxDbBase::GetStSteelFolder() {
    return GetSharedDbFolder() + u"StSteel/";
}

WStr SJxDbBase::GetEstimationFolder() {
    const WStr shared = GetSharedDbFolder();
    const WStr folder = shared + u"Estimation/";
    // Created only below a configured folder, never relative to the working folder.
    if (!shared.empty()) {
        std::error_code ec;
        std::filesystem::create_directory(std::filesystem::path(folder), ec);
    }
    return folder;
}

WStr SJxDbBase::GetCostrelFolder() {
    return Below(zrl::db::internal::InstallFolder(), u"Costrel");
}
WStr SJxDbBase::GetUserMacrosFolder() {
    return Below(zrl::db::internal::InstallFolder(), u"UserMacros");
}

WStr SJxDbBase::GetBendViewFolder() {
    WStr path;
    if (!ReadValue(HKEY_LOCAL_MACHINE, zrl::db::internal::ProductKeyPath(), u"Path", kValueChars, path))
        return {};
    return path + u"/bendview";
}

WStr SJxDbBase::GetMDBVersion() {
    WStr version;
    if (!ReadValue(HKEY_CURRENT_USER, zrl::db::internal::ProductKeyPath(), u"MDBVersion", kValueChars, version))
        return {};
    return version;
}

int SJxDbBase::SetMDBVersion(WStr version) {
    RegKey k;
    if (k.Open(HKEY_CURRENT_USER, zrl::db::internal::ProductKeyPath(), KEY_ALL_ACCESS) != ERROR_SUCCESS)
        return 0;
    return k.SetString(u"MDBVersion", version) == ERROR_SUCCESS ? 1 : 0;
}

int SJxDbBase::IsVbxUnitMetric() {
    WStr unit;
    if (!ReadValue(HKEY_LOCAL_MACHINE, u"SOFTWARE\\TervoNetwork\\COMMON\\SystemInformation", u"MeasureUnit",
                   kMeasureUnitChars, unit))
        return 1;
    return zrl::text::MakeUpper(unit) == u"METRIC" ? 1 : 0;
}
