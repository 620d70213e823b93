#include "nox/unfold/bends/CNoxBendInterface.h"

CNoxBendInterface::CNoxBendInterface() {
    InitBendInterface();
}

CNoxBendInterface::CNoxBendInterface(const zrl::WStr& material, double value) {
    InitBendInterface();
    SetMaterialName(material);
    SetThickness(value);
}

CNoxBendInterface::~CNoxBendInterface() = default;

void CNoxBendInterface::InitBendInterface() {
    materialName.clear();
    thickness = 0.0;
    dispSide = 0;
    dispKind = 0;
}

bool CNoxBendInterface::IsSameBend(CNoxBendInterface* other) {
    return other != nullptr && bendFace == other->bendFace;
}
