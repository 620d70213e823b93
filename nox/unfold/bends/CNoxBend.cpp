#include "nox/unfold/bends/CNoxBend.h"

#include "nox/common/geometry/NoxclPredicates.h"
#include "nox/common/param/ZjxTextConvert.h"
#include "nox/unfold/bends/ZfBendCalc.h"
#include "platform/basekit/CLengthEdit.h"
#include "platform/basekit/LengthFormat.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

constexpr double kMillimetresPerInch = 25.4;
constexpr double kMillimetresPerMetre = 1000.0;
constexpr int kStepBendCode = 4;

} // namespace

CNoxBend::~CNoxBend() = default;

void CNoxBend::SetPnt(const double (&point)[3]) {
    axisPoint = QelPosition(point[0], point[1], point[2]);
}

void CNoxBend::SetBendDispPnt(const double (&point)[3]) {
    std::memcpy(displayPoint, point, sizeof displayPoint);
}

void CNoxBend::GetBendDispPnt(double (&point)[3]) {
    std::memcpy(point, displayPoint, sizeof displayPoint);
}

void CNoxBend::SetBendType(int type) {
    switch (std::abs(type)) {
    case 1:
    case 2:
    case 3:
    case 4:
        typeCode = std::abs(type) - 1;
        break;
    case 5:
        typeCode = type < 0 ? -kStepBendCode : kStepBendCode;
        break;
    default:
        typeCode = 0;
        break;
    }
}

int CNoxBend::GetBendType() {
    return typeCode >= 0 ? typeCode + 1 : typeCode - 1;
}

void CNoxBend::SetBendAngle(double degrees) {
    bendAngle = zjx_Dtor(degrees);
}

double CNoxBend::GetBendAngle() {
    return zjx_Rtod(bendAngle);
}

void CNoxBend::SetDeduction(int kind, int side, double value) {
    zrl::WStr material;
    GetMaterialName(material);
    const CCalculateBendData calculator(material.c_str(), false);
    deduction = calculator.ConvertDeduction(kind, side, nox::kStorageSize, nox::kStorageSide, GetThickness(),
                                            zjx_Rtod(bendAngle), innerRadius, value);
}

double CNoxBend::GetDeduction(int kind, int side) {
    zrl::WStr material;
    GetMaterialName(material);
    const CCalculateBendData calculator(material.c_str(), false);
    return calculator.ConvertDeduction(nox::kStorageSize, nox::kStorageSide, kind, side, GetThickness(),
                                       zjx_Rtod(bendAngle), innerRadius, deduction);
}

double CNoxBend::GetDispDeduction() {
    return GetDeduction(GetDispDeductionSize(), GetDispDeductionSide());
}

void CNoxBend::SetDispDeduction(double value) {
    SetDeduction(GetDispDeductionSize(), GetDispDeductionSide(), value);
}

double CNoxBend::GetDispDeduction(int decimals) {
    const double value = GetDeduction(GetDispDeductionSize(), GetDispDeductionSide());
    const CNox_RoundOff rounding;
    if (basekit::CLengthEdit().GetLengthUnit() == basekit::kUnitInch) {
        return kMillimetresPerInch * rounding.RoundOff(value / kMillimetresPerInch, decimals);
    }
    return rounding.RoundOff(value, decimals);
}

bool CNoxBend::RoundOffDeduction(int decimals) {
    SetDispDeduction(GetDispDeduction(decimals));
    return true;
}

bool CNoxBend::CalcDeduction(tagNoxBendData& data, int inSize, int inSide, int outSize, int outSide) {
    zrl::WStr material;
    GetMaterialName(material);
    CCalculateBendData calculator(material.c_str(), false);
    return calculator.CalculateBendData(inSize, inSide, outSize, outSide, GetThickness(), data);
}

void CNoxBend::GetSharedBendData(int kind, int side, tagNoxBendData& data) {
    data = tagNoxBendData{};
    data.angle = GetBendAngle();
    data.innerRadius = GetInnerRadius();
    data.deduction = GetDeduction(kind, side);
    data.bendGroupId = static_cast<std::int32_t>(GetBendGroupId());
    zrl::WStr text;
    GetEntityName(text);
    SetCharString(data.entityName, text);
    GetComment(text);
    SetCharString(data.comment, text);
}

void CNoxBend::GetBendData(int kind, int side, tagNoxBendData& data) {
    GetSharedBendData(kind, side, data);
    data.vWidth = GetVWidth();
    data.bendCount = GetBendCount();
    data.bendDir = GetBendDir();
    data.bendType = GetBendType();
}

void CNoxBend::SetBendData(int kind, int side, tagNoxBendData& data) {
    CNoxBend::SetBendAngle(data.angle);
    CNoxBend::SetInnerRadius(data.innerRadius);
    CNoxBend::SetDeduction(kind, side, data.deduction);
    CNoxBend::SetVWidth(data.vWidth);
    CNoxBend::SetBendCount(data.bendCount);
    CNoxBend::SetBendDir(data.bendDir);
    CNoxBend::SetBendType(data.bendType);
    CNoxBend::SetBendGroupId(data.bendGroupId);
    data.entityName[nox::kBendDataNameChars - 1] = u'\0';
    data.comment[nox::kBendDataCommentChars - 1] = u'\0';
    CNoxBend::SetEntityName(zrl::WStr(data.entityName));
    CNoxBend::SetComment(zrl::WStr(data.comment));
}

void CNoxBend::GetZFBATTRIBUTE(zf_battribute& attribute) {
    attribute = zf_battribute{};
    attribute.bendType = kindCode;
    attribute.loop1 = flangeTag1;
    attribute.loop2 = flangeTag2;
    attribute.thickness = GetThickness();
    attribute.deduction = deduction;
    attribute.innerRadius = innerRadius;
    attribute.bendAngle = bendAngle;
    attribute.vWidth = vWidth;
    attribute.position = axisPoint;
    attribute.bendKind = typeCode;
    attribute.bendCount = bendCount;
    attribute.bendDirection = directionCode;
    attribute.bendGroupId = static_cast<std::int32_t>(bendGroupId);
    (void)zjx_cnvTCHARtoCHAR(entityName.c_str(), sizeof attribute.entityName, attribute.entityName); // always 0
    (void)zjx_cnvTCHARtoCHAR(comment.c_str(), sizeof attribute.comment, attribute.comment);          // always 0
}

int CNoxBend::GetZBendPair(std::vector<CNoxBend*>& out) {
    out = pairs;
    return static_cast<int>(pairs.size());
}

void CNoxBend::SetZBendPair(CNoxBend* partner) {
    if (IsEnableSetData(partner)) {
        pairs.push_back(partner);
        paired = true;
    }
}

void CNoxBend::InitZBendPair() {
    pairs.clear();
    paired = false;
    zBendSeqno = 0;
    zBendGroupId = 0;
    oneSide = false;
}

void zf_bConvertAttrToMetre(zf_battribute& attribute) {
    attribute.thickness /= kMillimetresPerMetre;
    attribute.deduction /= kMillimetresPerMetre;
    attribute.innerRadius /= kMillimetresPerMetre;
    attribute.vWidth /= kMillimetresPerMetre;
}
