// The extended environment library: customer import modes and the material and "bantenin" (part
// number file) values that go with them. Each value starts as stored under HKEY_LOCAL_MACHINE
// "SOFTWARE\Zorlent\Common\Environment" ("QnbElvMode", "QnbSgMode", "SusType", "MaterialClass" as
// numbers; "BanteninName", "BanteninPath", "Material" as text) and is then changed for the process
// only by the setters. Callers keep an ExpandEnvProbe object alive around the static calls.
#pragma once

#include "platform/base/Export.h"
#include "platform/base/Types.h"
#include "platform/text/WStr.h"

#include <cstddef>

class ZRL_EXPORT ExpandEnvProbe {
public:
    ExpandEnvProbe();
    ~ExpandEnvProbe();

    static bool IsQnbElvMode();
    static bool IsQnbSgMode();
    static bool IsSusType();
    static LONG32 RefMaterialClass();

    // Write the value into `buffer` of `size` units (terminator included). False, with an empty text,
    // when it does not fit or the buffer is missing.
    static bool RefBanteninName(char16_t* buffer, std::size_t size = 256);
    static bool RefBanteninPath(char16_t* buffer, std::size_t size = 256);
    static bool RefMaterial(char16_t* buffer, std::size_t size = 256);

    static void SetQnbElvMode(bool on = true);
    static void SetQnbSgMode(bool on = true);
    static void SetBanteninName(const zrl::WStr& name);
    static void SetBanteninPath(const zrl::WStr& path);

    // Takes the material from the start section of an IGES file (the first line whose 73rd character
    // is 'S' and which begins with "MATERIAL=", up to the first blank): it becomes RefMaterial, and the
    // material counts as stainless (IsSusType) when its name begins with "SUS" in any letter case.
    // False, with nothing changed, when the file cannot be read or names no material.
    static bool SetMatInfoFromQnbElvIGES(const zrl::WStr& igesFile);
};
