// Debug dumps of the geometry routines: the current model under a step's name, and one curve (with marked
// points) drawn into it by the model writer for the dump alone. Nothing is made or written unless the dump switch
// "ZJX_DEBUG_WRITEMODEL" is 1. Inside the library only.
#pragma once

#include "nox/common/runtime/CNoxDebugWriteModel.h"
#include "nox/common/runtime/CNox_EnvProbe.h"
#include "platform/qel/QelCurve.h"
#include "platform/text/CodePage.h"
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

// The model with the curve and the points drawn in it, under the name.
inline void DumpCurve(const QelCurve& curve, const char* name, const QelList<QelPosition>& points = {}) {
    if (!DumpSwitchOn()) {
        return;
    }
    CNoxDebugWriteModel writer;
    for (const QelPosition& p : points) {
        writer.AddPoint(p);
    }
    zrl::WStr fileName = zrl::text::FromAnsi(name);
    writer.WriteCurve(curve, fileName);
}

} // namespace nox::internal
