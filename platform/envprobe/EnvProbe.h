// The environment library: where the product is installed, which registry keys hold its settings, its
// name, and the product-wide modes the commands consult (running mode, product type, command-call
// type). Callers construct an EnvProbe where they need an answer; the object holds nothing, every
// answer comes from the registry store at the time of the call or from process state set here.
//
// Registry layout (key paths relative to the root):
//   "SOFTWARE\Zorlent\V16\Setup"     the product key: "Path" = install folder, "MDBVersion"
//   "SOFTWARE\Zorlent\V16\Folders"   the folder key: the data folder values
//   "SOFTWARE\Zorlent\V16"           the product's base key (sub-key "Toolgate")
//   HKEY_LOCAL_MACHINE "SOFTWARE\Zorlent\Common\Setup": "ProductName", "RunningMode", "ProductType"
#pragma once

#include "platform/base/Export.h"
#include "platform/base/Types.h"
#include "platform/text/WStr.h"

// What DirEnvProbe and RegEnvProbe are asked for: a folder and a key path respectively.
enum EnvType_e : int {
    ENV_TYPE_SETUP = 0,   // the install folder; the product key
    ENV_TYPE_FOLDERS = 1, // the user database folder; the folder key
    ENV_TYPE_PRODUCT = 2, // no folder; the product's base key
};

class ZRL_EXPORT EnvProbe {
public:
    EnvProbe();
    ~EnvProbe();

    // Writes a folder into `buffer` (260 units): type 0 the install folder ("Path" of the product key,
    // per user first, then per machine), type 1 the user database folder (the folder value
    // "UserDatabaseFolder" with the per-user/per-machine rules of the folder values). False, with an
    // empty text, for other types, when nothing is set or when the folder is longer than 259 units.
    bool DirEnvProbe(EnvType_e type, char16_t* buffer) const;

    // Writes the key path of `type` into `buffer` (260 units); false, with an empty text, for other types.
    bool RegEnvProbe(EnvType_e type, char16_t* buffer) const;

    // The product name for captions; the text stays valid for the life of the process (do not free it).
    static void GetProductName(const char16_t** name);

    // 1 and 2: sheet metal; 3: tube and structural steel. Set here for the process, else the stored
    // value, else 1.
    static LONG32 RunningMode();
    static void SetRunningMode(LONG32 mode);

    // The stored product type (1 to 3), else 1.
    static LONG32 ProductType();

    // How the current command was called: 0 directly, 1 the parameter manager from automation, 2 automatic
    // dimensioning. Process state only, 0 at start.
    static LONG32 CmdCallType();
    static void CmdCallType(LONG32 type);
};

namespace zrl::envprobe {

inline constexpr const char16_t* kSetupKey = u"SOFTWARE\\Zorlent\\V16\\Setup";
inline constexpr const char16_t* kFoldersKey = u"SOFTWARE\\Zorlent\\V16\\Folders";
inline constexpr const char16_t* kProductKey = u"SOFTWARE\\Zorlent\\V16";
inline constexpr const char16_t* kCommonSetupKey = u"SOFTWARE\\Zorlent\\Common\\Setup";
inline constexpr const char16_t* kEnvironmentKey = u"SOFTWARE\\Zorlent\\Common\\Environment";

// The product name when none is stored.
inline constexpr const char16_t* kDefaultProductName = u"Zorlent";

// Writes what a first run needs into the per-user hive: the product key with "Path" = `installFolder`
// (trailing separators dropped) and an empty folder key. Running it again changes nothing else. False
// when the store cannot be written or the folder is empty.
ZRL_EXPORT bool WriteUserSetup(const WStr& installFolder);

// Forgets every mode set in this process (running mode, command-call type, customer modes, bantenin
// and material values), so the stored values answer again.
ZRL_EXPORT void ResetProcessState();

} // namespace zrl::envprobe
