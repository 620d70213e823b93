// The fixed-sketch step of the first stage and the default material name.
#include "nox/unfold/model/CNoxUnfoldData.h"
#include "nox/unfold/stage/ZfFixedSketch.h"

#include "platform/qel/QelFace.h"

#include <cstring>

namespace {

inline constexpr char kDefaultMaterialName[kMaterialNameField] = "SPCC1.0";

} // namespace

int zf_umtr_default_material(char* buffer) {
    std::memcpy(buffer, kDefaultMaterialName, kMaterialNameField);
    return 0;
}

int CNoxUnfoldData::PrepareFixedSketchFrame() {
    // The flat sketch starts from the identity frame and lies in the plane of the base face: that face must be a
    // valid planar face of the model.
    const QelFace base = GetBaseFace();
    return base.IsValid() && base.IsPlanar() ? 0 : -1;
}

int CNoxUnfoldData::FixSketchToBaseFace() {
    if (!GetFixedUnfoldSketchWithBaseFace()) {
        return 0;
    }
    return PrepareFixedSketchFrame() != 0 ? -1 : 0;
}
