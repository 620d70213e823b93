#include "nox/common/bend/NoxBendDataSetup.h"

#include "nox/common/runtime/CNox_EnvProbe.h"
#include "platform/os/Path.h"

#include <filesystem>
#include <string_view>

using zrl::WStr;
namespace fs = std::filesystem;

namespace {

struct ShippedFile {
    const char16_t* folderName; // the folder value it goes to
    const char16_t* source;     // below the data folder
    const char16_t* name;
};

constexpr ShippedFile kFiles[] = {
    {u"BND", u"szq/bnd/", u"k_nobi.par"},    {u"BND", u"szq/bnd/", u"vtable_.dat"},
    {u"PARA", u"uzq/para/", u"vtable0.dat"}, {u"PARA", u"uzq/para/", u"vtable1.dat"},
    {u"PARA", u"uzq/para/", u"vtable2.dat"},
};

WStr FolderValue(const char16_t* name) {
    char16_t buffer[CNox_EnvProbe::kFolderBufferSize] = {};
    CNox_EnvProbe().DirEnvProbe(name, buffer);
    return buffer;
}

bool EnsureFolder(const WStr& folder, WStr& report) {
    std::error_code ec;
    const fs::path path = zrl::os::ToFsPath(folder);
    fs::create_directories(path, ec);
    if (ec || !fs::is_directory(path)) {
        report += u"Cannot create the folder " + folder + u"\n";
        return false;
    }
    return true;
}

bool Install(const WStr& dataFolder, const ShippedFile& file, WStr& report) {
    const WStr folder = FolderValue(file.folderName);
    if (!EnsureFolder(folder, report))
        return false;
    const WStr target = folder + file.name;
    const fs::path to = zrl::os::ToFsPath(target);
    std::error_code ec;
    if (fs::exists(to, ec)) {
        report += u"Kept " + target + u"\n";
        return true;
    }
    const WStr source = zrl::os::JoinPath(dataFolder, WStr(file.source) + file.name);
    if (!fs::copy_file(zrl::os::ToFsPath(source), to, ec) || ec) {
        report += u"Cannot copy " + source + u" to " + target + u"\n";
        return false;
    }
    report += u"Installed " + target + u"\n";
    return true;
}

} // namespace

bool NoxBendDataSetup(const WStr& dataFolder, WStr* report) {
    WStr out;
    bool ok = true;
    if (FolderValue(u"BND").empty() || FolderValue(u"PARA").empty() || FolderValue(u"WRK").empty()) {
        out += u"The installation folder is not set: no bend-deduction files installed.\n";
        ok = false;
    } else {
        for (const ShippedFile& file : kFiles)
            ok = Install(dataFolder, file, out) && ok;
        ok = EnsureFolder(FolderValue(u"WRK"), out) && ok;
    }
    if (report)
        *report = out;
    return ok;
}
