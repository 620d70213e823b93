// Debug dumps of the geometry routines: the current model under a step's name, and one curve shown as a wire
// body of its own that lives only for the dump. Nothing is made or written unless the dump switch
// "ZJX_DEBUG_WRITEMODEL" is 1. Inside the library only.
#pragma once

#include "nox/common/CNoxDebugWriteModel.h"
#include "nox/common/CNox_EnvProbe.h"
#include "platform/qel/QelCurve.h"
#include "platform/qel/QelSheetEdit.h"
#include "platform/text/Crt.h"

#include <array>

namespace nox::internal {

inline bool DumpSwitchOn() {
    std::array<char16_t, CNox_EnvProbe::kFolderBufferSize> value{};
    CNox_EnvProbe().DirEnvProbe(u"ZJX_DEBUG_WRITEMODEL", value.data());
    return zrl::text::Atoi(std::u16string_view(value.data())) == 1;
}

inline void DumpModel(const char* name) {
    CNoxDebugWriteModel().WriteModel(name);
}

inline void DumpCurve(const QelCurve& curve, const char* name) {
    if (!DumpSwitchOn()) {
        return;
    }
    const QelReturn<QelCurve> copy = curve.Copy();
    const QelReturn<FRInterval> range = copy.Ok() ? copy.Value().GetInterval() : QelReturn<FRInterval>();
    if (copy.Ok() && range.Ok()) {
        const QelReturn<QelBody> wire = qel::CreateWireBody(copy.Value(), range.Value());
        DumpModel(name);
        if (wire.Ok()) {
            wire.Value().DeleteBody();
        }
    }
    if (copy.Ok()) {
        copy.Value().Delete();
    }
}

} // namespace nox::internal
