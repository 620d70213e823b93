#include "nox/shape_analysis/thickness/ZjxTempFaceMarks.h"

#include "nox/shape_analysis/thickness/internal/ZsPaperTolerance.h"
#include "platform/qel/QelModeler.h"

#include <cstdint>

namespace {

constexpr int kMarkBytes = 4;

} // namespace

int zjx_tmpat_SetFace(const QelFace& face, int id, int value) {
    const std::int32_t stored = value;
    return face.GetEntity().SetTempAttribute(id, kMarkBytes, &stored).Ok() ? 0 : -1;
}

int zjx_tmpat_ChkFace(const QelFace& face, int id, bool& present) {
    present = false;
    if (!face.IsValid()) {
        return -1;
    }
    present = face.GetEntity().IsTempAttributeExist(id);
    return 0;
}

int zjx_tmpat_DelFace(const QelFace& face, int id) {
    return face.GetEntity().DeleteTempAttribute(id).Ok() ? 0 : -1;
}

int zjx_tmpat_GetFace(const QelFace& face, int id, bool& present, int& value) {
    present = false;
    if (!face.IsValid()) {
        return -1;
    }
    present = face.GetEntity().IsTempAttributeExist(id);
    if (!present) {
        return 0;
    }
    std::int32_t stored = 0;
    if (!face.GetEntity().GetTempAttribute(id, kMarkBytes, &stored).Ok()) {
        return -1;
    }
    value = stored;
    return 0;
}

void zjx_RestoreTolerance() {
    if (QelModeler* modeler = QelModeler::Instance()) {
        (void)modeler->SetTolerance(nox::thickness::kFineTolerance); // a positive value is always taken
    }
}
