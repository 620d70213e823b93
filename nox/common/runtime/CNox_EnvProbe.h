// The engine core's window on the installation: the data folders the engines read and write (parameter files,
// work files, bend tables, debug dumps), the debug switch of the process environment, and the product and
// customer questions answered by the environment libraries. The engines make a `CNox_EnvProbe` on the stack
// wherever they need one; it holds nothing. The flat functions below give the same answers to callers that
// link by plain name.
//
// Folder names and what they give ("<install>" being the installation folder):
//   "PARA"    "<install>/uzq/para/"      "WRK"      "<install>/uzq/wrk/"
//   "BND"     "<install>/szq/bnd/"       "DB_DATA"  "<install>/db_data" (no closing separator)
//   "ZJX_DEBUG_WRITEMODEL"  the process environment variable of that name
// Names match exactly. Any other name, an installation folder that is not set, and a text that does not fit
// the 260-unit buffer give the empty text.
#pragma once

#include "platform/base/Export.h"
#include "platform/text/WStr.h"

#include <cstddef>
#include <cstdint>

class ZRL_EXPORT CNox_EnvProbe {
public:
    // The folder and text buffers of this interface: wide folders of 260 units, narrow texts of 256 bytes,
    // terminators included.
    static constexpr std::size_t kFolderBufferSize = 260;
    static constexpr std::size_t kNarrowBufferSize = 256;

    CNox_EnvProbe() = default;
    virtual ~CNox_EnvProbe();

    // Writes the text of `name` (table above) into `destination`, a buffer of 260 units; always true.
    bool DirEnvProbe(const zrl::WStr& name, char16_t* destination) const;

    bool IsQuenbyMode() const;
    bool IsQnbSGMode() const;
    bool IsSUSType() const;
    std::int32_t GetMaterialClass() const;

    // The bantenin file name and the material name in the ANSI code page, into a buffer of 256 bytes. False,
    // with the buffer untouched, when the text and its terminator would need 256 bytes or more.
    [[nodiscard]] bool GetBanteninFileName(char* destination) const;
    [[nodiscard]] bool GetMaterialTypeName(char* destination) const;
    // The bantenin output folder with a closing separator, as above; false also when no folder is set.
    [[nodiscard]] bool GetBantFileOutPutPath(char* destination) const;

    bool IsSupportedProjectionHoleForTube() const { return true; }
};

// The flat exports. Narrow texts are in the ANSI code page; destinations are buffers of 256 bytes.
// `nox_getenv` answers 0 after writing the folder text of `name` (the empty text for an unknown name) and -1
// when the text would not fit 256 bytes or an argument is missing.
ZRL_C_EXPORT int nox_getenv(const char* name, char* destination);
ZRL_C_EXPORT int GetBanteninFileName(char* destination);
ZRL_C_EXPORT int GetBantOutPutPath(char* destination);
ZRL_C_EXPORT int GetMaterialTypeName(char* destination);
ZRL_C_EXPORT int GetMaterialClass();
ZRL_C_EXPORT int IsSUSType();
ZRL_C_EXPORT int IsQuenElvMode();
ZRL_C_EXPORT int IsQuenSGMode();
ZRL_C_EXPORT int IsProjectionHoleSupportedForTube();
