#include "nox/common/bend/CNox_RawMstData.h"

#include "nox/common/bend/ZjxBendFormula.h"
#include "nox/common/bend/ZjxBendTable.h"
#include "platform/text/CodePage.h"

namespace {

// Names longer than this do not fit the raw-material filter.
constexpr size_t kMaxNameLength = 121;

} // namespace

CNox_RawMstData::CNox_RawMstData(const zrl::WStr& name) : materialName(name) {}

CNox_RawMstData::CNox_RawMstData(const char16_t* name)
    : materialName(name != nullptr ? zrl::WStr(name).substr(0, kMaxNameLength) : zrl::WStr()) {}

CNox_RawMstData::~CNox_RawMstData() = default;

double CNox_RawMstData::GetThickness() {
    if (thicknessKnown) {
        return thickness;
    }
    const zrl::AStr name = zrl::text::ToAnsi(zrl::WStr(materialName).substr(0, kMaxNameLength));
    double millimetres = 0.0;
    if (zjx_getthickness(name.c_str(), millimetres) != 0) {
        return 0.0;
    }
    thickness = millimetres * 0.001;
    thicknessKnown = true;
    return thickness;
}

bool CNox_RawMstData::GetMaterialName(zrl::WStr& name) const {
    name = materialName;
    return true;
}

bool CNox_RawMstData::BendNobiMaterialDataInit() const {
    bd_material request;
    zrl::text::CopyToFixedField(materialName, request.name, sizeof request.name);
    return zjx_bd_mat_init(&request) == 0;
}

int CNox_RawMstData::BendType(double innerRadius, double angle) const {
    return zjx_cal_mage(innerRadius, angle);
}
