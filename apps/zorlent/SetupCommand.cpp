// `zorlent setup`: the first-run set-up of a user. Writes the per-user settings (the install folder), then
// creates the databases in the per-user data folder from schema and seed where they are missing, brings existing
// ones up to the current tables (a damaged file is refused and left as it is, exit 2), and installs the
// bend-deduction data files where the bend and parameter folders point. Nothing that exists is overwritten, so
// running it again changes nothing.
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <system_error>
#include <vector>

#include "apps/zorlent/Command.h"
#include "datastore/core/DataStoreSetup.h"
#include "nox/common/bend/NoxBendDataSetup.h"
#include "platform/envprobe/EnvProbe.h"
#include "platform/os/Env.h"
#include "platform/text/Utf.h"

namespace zrl::app {

namespace {

// The folder as stored: absolute and lexically normal, so that the setting means the same folder whatever the
// working folder of a later run. Empty when it cannot be made absolute.
std::string AbsoluteFolder(const std::string& folder) {
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(std::filesystem::path(folder), error);
    return error ? std::string() : absolute.lexically_normal().string();
}

// The install folder: `--install-dir DIR`, else ZRL_INSTALL_DIR, else the data folder this program was built
// with. Any other argument, a repeated or empty folder is bad usage.
std::string InstallFolder(const std::vector<std::string>& args, std::ostream& err, bool& ok) {
    ok = true;
    std::optional<std::string> given;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] != "--install-dir") {
            err << "zorlent setup: unknown argument '" << args[i] << "'\n";
            ok = false;
            return {};
        }
        if (i + 1 >= args.size() || args[i + 1].empty()) {
            err << "zorlent setup: --install-dir needs a folder\n";
            ok = false;
            return {};
        }
        if (given) {
            err << "zorlent setup: --install-dir given twice\n";
            ok = false;
            return {};
        }
        given = args[++i];
    }
    std::string folder = ZRL_DEFAULT_INSTALL_DIR;
    if (given) {
        folder = *given;
    } else if (const auto fromEnv = os::GetEnv(u"ZRL_INSTALL_DIR"); fromEnv && !fromEnv->empty()) {
        folder = text::ToUtf8(*fromEnv);
    }
    const std::string absolute = AbsoluteFolder(folder);
    if (absolute.empty()) {
        err << "zorlent setup: cannot make the install folder " << folder << " absolute\n";
        ok = false;
    }
    return absolute;
}

} // namespace

int RunSetup(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    bool ok = true;
    const std::string install = InstallFolder(args, err, ok);
    if (!ok) {
        return kExitUsage;
    }
    if (!envprobe::WriteUserSetup(text::FromUtf8(install))) {
        err << "zorlent setup: cannot write the user settings (install folder " << install << ")\n";
        return kExitFailed;
    }
    out << "install folder: " << install << "\n";

    const DataStoreSetupResult databases = RunDataStoreSetup();
    out << text::ToUtf8(databases.report);
    if (!databases.problems.empty()) {
        std::string problems = text::ToUtf8(databases.problems);
        for (std::size_t start = 0; start < problems.size();) {
            const std::size_t end = problems.find('\n', start);
            err << "zorlent setup: " << problems.substr(start, end - start) << "\n";
            start = end == std::string::npos ? problems.size() : end + 1;
        }
    }
    // A damaged database file is input that cannot be read; any other problem is a failed set-up.
    if (databases.damaged) {
        return kExitUsage;
    }
    if (databases.failed) {
        err << "zorlent setup: the databases could not all be created or upgraded\n";
        return kExitFailed;
    }

    WStr bendReport;
    const bool bendFiles = NoxBendDataSetup(text::FromUtf8(ZRL_DEFAULT_INSTALL_DIR), &bendReport);
    out << text::ToUtf8(bendReport);
    if (!bendReport.empty() && bendReport.back() != u'\n') {
        out << "\n";
    }
    if (!bendFiles) {
        err << "zorlent setup: the bend-deduction data files could not all be installed\n";
        return kExitFailed;
    }
    return kExitOk;
}

} // namespace zrl::app
