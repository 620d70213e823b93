#include "platform/envprobe/ExpandEnvProbe.h"

#include "platform/envprobe/EnvProbe.h"
#include "platform/envprobe/internal/ProcessState.h"
#include "platform/os/Path.h"
#include "platform/text/Str.h"
#include "platform/text/Utf.h"

#include <fstream>
#include <string>

namespace {

using zrl::WStr;
using zrl::envprobe::kEnvironmentKey;
using zrl::envprobe::internal::CopyToBuffer;
using zrl::envprobe::internal::ProcessState;
using zrl::envprobe::internal::ReadMachineNumber;
using zrl::envprobe::internal::ReadMachineText;
using zrl::envprobe::internal::State;

// The process value when one was set, else the stored one, else off.
bool Flag(std::optional<bool> ProcessState::*member, const char16_t* name) {
    {
        ProcessState& state = State();
        std::lock_guard lock(state.mutex);
        if (const std::optional<bool>& value = state.*member)
            return *value;
    }
    return ReadMachineNumber(kEnvironmentKey, name).value_or(0) != 0;
}

void SetFlag(std::optional<bool> ProcessState::*member, bool on) {
    ProcessState& state = State();
    std::lock_guard lock(state.mutex);
    state.*member = on;
}

bool Text(std::optional<WStr> ProcessState::*member, const char16_t* name, char16_t* buffer, std::size_t size) {
    std::optional<WStr> value;
    {
        ProcessState& state = State();
        std::lock_guard lock(state.mutex);
        value = state.*member;
    }
    if (!value)
        value = ReadMachineText(kEnvironmentKey, name);
    return CopyToBuffer(value.value_or(WStr()), buffer, size);
}

void SetText(std::optional<WStr> ProcessState::*member, const WStr& text) {
    ProcessState& state = State();
    std::lock_guard lock(state.mutex);
    state.*member = text;
}

// The material named in the start section of an IGES file.
std::optional<WStr> IgesMaterial(const WStr& igesFile) {
    std::ifstream in(zrl::os::ToFsPath(igesFile), std::ios::binary);
    if (!in)
        return std::nullopt;
    constexpr std::string_view kPrefix = "MATERIAL=";
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.size() < 73 || line[72] != 'S' || line.compare(0, kPrefix.size(), kPrefix) != 0)
            continue;
        const std::string rest = line.substr(kPrefix.size());
        const std::string material = rest.substr(0, rest.find(' '));
        if (!material.empty())
            return zrl::text::FromUtf8(material);
    }
    return std::nullopt;
}

} // namespace

ExpandEnvProbe::ExpandEnvProbe() = default;

ExpandEnvProbe::~ExpandEnvProbe() = default;

bool ExpandEnvProbe::IsQnbElvMode() {
    return Flag(&ProcessState::qnbElvMode, u"QnbElvMode");
}

bool ExpandEnvProbe::IsQnbSgMode() {
    return Flag(&ProcessState::qnbSgMode, u"QnbSgMode");
}

bool ExpandEnvProbe::IsSusType() {
    return Flag(&ProcessState::susType, u"SusType");
}

LONG32 ExpandEnvProbe::RefMaterialClass() {
    return static_cast<LONG32>(ReadMachineNumber(kEnvironmentKey, u"MaterialClass").value_or(0));
}

bool ExpandEnvProbe::RefBanteninName(char16_t* buffer, std::size_t size) {
    return Text(&ProcessState::banteninName, u"BanteninName", buffer, size);
}

bool ExpandEnvProbe::RefBanteninPath(char16_t* buffer, std::size_t size) {
    return Text(&ProcessState::banteninPath, u"BanteninPath", buffer, size);
}

bool ExpandEnvProbe::RefMaterial(char16_t* buffer, std::size_t size) {
    return Text(&ProcessState::material, u"Material", buffer, size);
}

void ExpandEnvProbe::SetQnbElvMode(bool on) {
    SetFlag(&ProcessState::qnbElvMode, on);
}

void ExpandEnvProbe::SetQnbSgMode(bool on) {
    SetFlag(&ProcessState::qnbSgMode, on);
}

void ExpandEnvProbe::SetBanteninName(const WStr& name) {
    SetText(&ProcessState::banteninName, name);
}

void ExpandEnvProbe::SetBanteninPath(const WStr& path) {
    SetText(&ProcessState::banteninPath, path);
}

bool ExpandEnvProbe::SetMatInfoFromQnbElvIGES(const WStr& igesFile) {
    const std::optional<WStr> material = IgesMaterial(igesFile);
    if (!material)
        return false;
    const bool stainless = zrl::text::EqualNoCase(std::u16string_view(*material).substr(0, 3), u"SUS");
    ProcessState& state = State();
    std::lock_guard lock(state.mutex);
    state.material = *material;
    state.susType = stainless;
    return true;
}
