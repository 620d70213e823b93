#include "nox/unfold/bends/CNoxZBending.h"

#include "nox/common/geometry/NoxclPredicates.h"
#include "nox/common/param/ZjxTextConvert.h"
#include "nox/unfold/bends/ZfBendCalc.h"
#include "nox/unfold/bends/ZfBendRecords.h"
#include "platform/basekit/CLengthEdit.h"
#include "platform/basekit/LengthFormat.h"

#include <utility>

namespace {

constexpr double kMillimetresPerInch = 25.4;
constexpr double kMillimetresPerMetre = 1000.0;
constexpr int kPairZBend = 1;
constexpr int kPairSpecialZBend = 2;

// A converter on the record's material, lengths in millimetres.
double Convert(CNoxBend& bend, int fromKind, int fromSide, int toKind, int toSide, double degrees, double radius,
               double value) {
    zrl::WStr material;
    bend.GetMaterialName(material);
    const CCalculateBendData calculator(material.c_str(), false);
    return calculator.ConvertDeduction(fromKind, fromSide, toKind, toSide, bend.GetThickness(), degrees, radius, value);
}

// The displayed value rounded to the decimals, through inches when the user works in them.
double Rounded(double value, int decimals) {
    const CNox_RoundOff rounding;
    if (basekit::CLengthEdit().GetLengthUnit() == basekit::kUnitInch) {
        return kMillimetresPerInch * rounding.RoundOff(value / kMillimetresPerInch, decimals);
    }
    return rounding.RoundOff(value, decimals);
}

} // namespace

// ---- CNoxZBending ---------------------------------------------------------------------------------------------

CNoxZBending::CNoxZBending() {
    InitZBending();
    zMode = true;
}

CNoxZBending::CNoxZBending(const CNoxZBending& other) = default;
CNoxZBending& CNoxZBending::operator=(const CNoxZBending& other) = default;

CNoxZBending::~CNoxZBending() {
    std::vector<CNoxBend*> partners;
    if (IsZBendPaired() && GetZBendPair(partners) > 0) {
        for (CNoxBend* partner : partners) {
            if (partner != nullptr && partner != this) {
                partner->InitZBendPair();
            }
        }
    }
}

void CNoxZBending::InitZBending() {
    zAngle = zInnerRadius = height1 = height2 = zDeduction = zBendDeduction = 0.0;
    hasInfo = false;
    InitZBendPair();
}

std::vector<CNoxZBending*> CNoxZBending::ZPartners() {
    std::vector<CNoxBend*> partners;
    std::vector<CNoxZBending*> out;
    if (!IsZBendPaired()) {
        return out;
    }
    (void)GetZBendPair(partners); // the count is the list's size
    for (CNoxBend* partner : partners) {
        if (auto* z = dynamic_cast<CNoxZBending*>(partner)) {
            out.push_back(z);
        }
    }
    return out;
}

double CNoxZBending::GetBendAngle() {
    return zMode ? zjx_Rtod(zAngle) : CNoxBend::GetBendAngle();
}

void CNoxZBending::SetBendAngle(double degrees) {
    if (!zMode) {
        CNoxBend::SetBendAngle(degrees);
        return;
    }
    zAngle = zjx_Dtor(degrees);
    if (!IsSpecialZBend()) {
        for (CNoxZBending* partner : ZPartners()) {
            partner->zAngle = zAngle;
        }
    }
}

double CNoxZBending::GetInnerRadius() {
    return zMode ? zInnerRadius : CNoxBend::GetInnerRadius();
}

void CNoxZBending::SetInnerRadius(double value) {
    if (!zMode) {
        CNoxBend::SetInnerRadius(value);
        return;
    }
    zInnerRadius = value;
    if (!IsSpecialZBend()) {
        for (CNoxZBending* partner : ZPartners()) {
            partner->zInnerRadius = value;
        }
    }
}

double CNoxZBending::GetDeduction(int kind, int side) {
    if (!zMode) {
        return CNoxBend::GetDeduction(kind, side);
    }
    return Convert(*this, nox::kStorageSize, nox::kStorageSide, kind, side, zjx_Rtod(zAngle), zInnerRadius,
                   zBendDeduction);
}

void CNoxZBending::SetDeduction(int kind, int side, double value) {
    if (!zMode) {
        CNoxBend::SetDeduction(kind, side, value);
        return;
    }
    zBendDeduction =
        Convert(*this, kind, side, nox::kStorageSize, nox::kStorageSide, zjx_Rtod(zAngle), zInnerRadius, value);
    if (!IsSpecialZBend()) {
        for (CNoxZBending* partner : ZPartners()) {
            partner->zBendDeduction = zBendDeduction;
        }
    }
}

double CNoxZBending::GetZDeduction(int /*kind*/, int /*side*/) {
    return zMode ? zDeduction : 0.0;
}

void CNoxZBending::SetZDeduction(int /*kind*/, int /*side*/, double value) {
    if (!zMode || IsSpecialZBend()) {
        return;
    }
    zDeduction = value;
    for (CNoxZBending* partner : ZPartners()) {
        partner->zDeduction = value;
    }
}

void CNoxZBending::SetHeight1(double value) {
    height1 = value;
    for (CNoxZBending* partner : ZPartners()) {
        partner->height1 = value;
    }
}

void CNoxZBending::SetHeight2(double value) {
    height2 = value;
    for (CNoxZBending* partner : ZPartners()) {
        partner->height2 = value;
    }
}

void CNoxZBending::SetComment(const zrl::WStr& text) {
    zComment = text;
    for (CNoxZBending* partner : ZPartners()) {
        partner->zComment = text;
    }
}

double CNoxZBending::GetDispDeduction() {
    return CNoxZBending::GetDeduction(GetDispDeductionSize(), GetDispDeductionSide());
}

void CNoxZBending::SetDispDeduction(double value) {
    if (!zMode) {
        CNoxBend::SetDispDeduction(value);
    }
    CNoxZBending::SetDeduction(GetDispDeductionSize(), GetDispDeductionSide(), value);
}

double CNoxZBending::GetDispDeduction(int decimals) {
    return Rounded(CNoxZBending::GetDeduction(GetDispDeductionSize(), GetDispDeductionSide()), decimals);
}

bool CNoxZBending::RoundOffDeduction(int decimals) {
    CNoxZBending::SetDispDeduction(CNoxZBending::GetDispDeduction(decimals));
    return true;
}

double CNoxZBending::GetDispZDeduction() {
    return zMode ? GetZDeduction(GetDispDeductionSize(), GetDispDeductionSide()) : 0.0;
}

void CNoxZBending::SetDispZDeduction(double value) {
    SetZDeduction(GetDispDeductionSize(), GetDispDeductionSide(), value);
}

double CNoxZBending::GetDispZDeduction(int decimals) {
    return zMode ? Rounded(GetZDeduction(GetDispDeductionSize(), GetDispDeductionSide()), decimals) : 0.0;
}

bool CNoxZBending::RoundOffZDeduction(int decimals) {
    SetDispZDeduction(GetDispZDeduction(decimals));
    return true;
}

bool CNoxZBending::CalcDeduction(tagNoxBendData& data, int inSize, int inSide, int outSize, int outSide) {
    return zMode ? true : CNoxBend::CalcDeduction(data, inSize, inSide, outSize, outSide);
}

void CNoxZBending::GetBendData(int kind, int side, tagNoxBendData& data) {
    CNoxBend::GetBendData(kind, side, data);
    if (!zMode) {
        return;
    }
    GetSharedBendData(kind, side, data);
    data.zDeduction = GetZDeduction(kind, side);
    data.height1 = GetHeight1();
    data.height2 = GetHeight2();
    data.bendDir = CNoxBend::GetBendDir();
}

void CNoxZBending::SetBendData(int kind, int side, tagNoxBendData& data) {
    CNoxBend::SetBendData(kind, side, data);
    if (!zMode) {
        return;
    }
    const zrl::WStr text(data.comment);
    CNoxZBending::SetBendAngle(data.angle);
    CNoxZBending::SetInnerRadius(data.innerRadius);
    CNoxZBending::SetDeduction(kind, side, data.deduction);
    CNoxZBending::SetZDeduction(kind, side, data.zDeduction);
    CNoxZBending::SetHeight1(data.height1);
    CNoxZBending::SetHeight2(data.height2);
    SetComment(text);
    if (IsSpecialZBend() || !IsZBendPaired()) {
        return;
    }
    std::vector<CNoxBend*> partners;
    (void)GetZBendPair(partners); // the count is the list's size
    for (CNoxBend* partner : partners) {
        if (partner == nullptr) {
            continue;
        }
        partner->SetBendAngle(data.angle);
        partner->SetInnerRadius(data.innerRadius);
        partner->SetDeduction(kind, side, data.deduction);
        partner->SetZDeduction(kind, side, data.zDeduction);
        partner->SetHeight1(data.height1);
        partner->SetHeight2(data.height2);
        SetComment(text);
        partner->SetComment(text);
    }
}

bool CNoxZBending::CheckZBendPair(CNoxBend*& bend) {
    if (!zMode) {
        return false;
    }
    if (IsSameBend(bend)) {
        return true;
    }
    std::vector<CNoxBend*> partners;
    (void)GetZBendPair(partners); // the count is the list's size
    for (CNoxBend* partner : partners) {
        if (partner != nullptr && partner->IsSameBend(bend)) {
            return true;
        }
    }
    return false;
}

bool CNoxZBending::DivideZBendPair(std::vector<CNoxBend*>& out) {
    if (!zMode) {
        return false;
    }
    zMode = false;
    const auto divide = [](CNoxZBending& member, double angle, double radius) {
        tagNoxBendData data{};
        member.GetBendData(nox::kStorageSize, nox::kStorageSide, data);
        data.angle = zjx_Rtod(angle);
        data.innerRadius = radius;
        data.requests[0] = data.requests[1] = 1;
        if (!member.CalcDeduction(data, nox::kStorageSize, nox::kStorageSide, nox::kStorageSize, nox::kStorageSide)) {
            return false;
        }
        member.SetBendData(nox::kStorageSize, nox::kStorageSide, data);
        return true;
    };
    if (!divide(*this, zAngle, zInnerRadius)) {
        return false;
    }
    if (IsZBendPaired()) {
        (void)GetZBendPair(out); // the count is the list's size
        for (CNoxBend* partner : out) {
            auto* z = dynamic_cast<CNoxZBending*>(partner);
            if (z == nullptr) {
                continue;
            }
            z->zMode = false;
            if (!divide(*z, zAngle, zInnerRadius)) {
                return false;
            }
            z->InitZBending();
        }
    }
    InitZBending();
    return true;
}

bool CNoxZBending::AtSetZBend() {
    if (!zMode || !IsZBendPaired() || !AtSetZFPAIRBEND(kPairZBend)) {
        return false;
    }
    return !hasInfo || AtSetZFZBEND();
}

bool CNoxZBending::AtSetZFPAIRBEND(int kind) {
    if (!zMode || !IsZBendPaired()) {
        return false;
    }
    zf_zbend_pair pair;
    pair.kind = kind;
    pair.id = GetZBendSeqno();
    pair.faceTag = GetBendID().GetTag();
    pair.side = IsZBend1Side() ? 1 : 0;
    (void)zf_bWriteZBendPair(GetBendID(), pair); // the group's marks are rewritten at every stage
    std::vector<CNoxBend*> partners;
    (void)GetZBendPair(partners); // the count is the list's size
    for (CNoxBend* partner : partners) {
        if (partner != nullptr) {
            pair.side = partner->IsZBend1Side() ? 1 : 0;
            (void)zf_bWriteZBendPair(partner->GetBendID(), pair); // as above
        }
    }
    return true;
}

bool CNoxZBending::AtSetZFZBEND() {
    if (!zMode || !IsZBendPaired()) {
        return false;
    }
    for (CNoxZBending* partner : ZPartners()) {
        (void)partner->AtDeleteZFZBEND(); // a partner outside Z mode keeps nothing to delete
    }
    (void)AtDeleteZFZBEND(); // in Z mode: true
    zf_z_bend info;
    info.kind = kPairZBend;
    info.innerRadius = zInnerRadius / kMillimetresPerMetre;
    info.angle = zAngle;
    info.deduction = zBendDeduction / kMillimetresPerMetre;
    info.height1 = height1 / kMillimetresPerMetre;
    info.height2 = height2 / kMillimetresPerMetre;
    info.zDeduction = zDeduction / kMillimetresPerMetre;
    (void)zjx_cnvTCHARtoCHAR(zComment.c_str(), sizeof info.comment, info.comment); // always 0
    info.groupId = GetZBendGroupId();
    info.id = GetZBendSeqno();
    info.direction = GetBendDir();
    return zf_bWriteZBendInfo(GetBendID(), info);
}

bool CNoxZBending::AtDeleteZFZBEND() {
    if (!zMode) {
        return false;
    }
    if (GetBendID().IsAttributeExist(nox::kAttrZBendInfo)) {
        (void)GetBendID().DeleteAttribute(nox::kAttrZBendInfo); // gone either way for the writer that follows
    }
    return true;
}

// ---- CNoxSPZBending -------------------------------------------------------------------------------------------

CNoxSPZBending::~CNoxSPZBending() = default;

CNoxSPZBending* CNoxSPZBending::OnSide(bool first) {
    if (!special) {
        return nullptr;
    }
    if (IsZBend1Side() == first) {
        return this;
    }
    for (CNoxZBending* partner : ZPartners()) {
        auto* sp = dynamic_cast<CNoxSPZBending*>(partner);
        if (sp != nullptr && sp->IsZBend1Side() == first) {
            return sp;
        }
    }
    return nullptr;
}

std::vector<CNoxSPZBending*> CNoxSPZBending::AllOnSide(bool first) {
    std::vector<CNoxSPZBending*> out;
    if (!special) {
        return out;
    }
    if (IsZBend1Side() == first) {
        out.push_back(this);
    }
    for (CNoxZBending* partner : ZPartners()) {
        auto* sp = dynamic_cast<CNoxSPZBending*>(partner);
        if (sp != nullptr && sp->IsZBend1Side() == first) {
            out.push_back(sp);
        }
    }
    return out;
}

double CNoxSPZBending::GetBendAngle() {
    CNoxSPZBending* on = OnSide(true);
    return on != nullptr ? Call_CZBnd_GetBendAngle(on) : 0.0;
}

void CNoxSPZBending::SetBendAngle(double degrees) {
    for (CNoxSPZBending* on : AllOnSide(true)) {
        Call_CZBnd_SetBendAngle(on, degrees);
    }
}

double CNoxSPZBending::GetInnerRadius() {
    CNoxSPZBending* on = OnSide(true);
    return on != nullptr ? Call_CZBnd_GetInnerRadius(on) : 0.0;
}

void CNoxSPZBending::SetInnerRadius(double value) {
    for (CNoxSPZBending* on : AllOnSide(true)) {
        Call_CZBnd_SetInnerRadius(on, value);
    }
}

double CNoxSPZBending::GetDeduction(int kind, int side) {
    CNoxSPZBending* on = OnSide(true);
    return on != nullptr ? Call_CZBnd_GetDeduction(on, kind, side) : 0.0;
}

void CNoxSPZBending::SetDeduction(int kind, int side, double value) {
    for (CNoxSPZBending* on : AllOnSide(true)) {
        Call_CZBnd_SetDeduction(on, kind, side, value);
    }
}

double CNoxSPZBending::GetDispDeduction() {
    CNoxSPZBending* on = OnSide(true);
    return on != nullptr ? Call_CZBnd_GetDispDeduction(on) : 0.0;
}

void CNoxSPZBending::SetDispDeduction(double value) {
    for (CNoxSPZBending* on : AllOnSide(true)) {
        Call_CZBnd_SetDispDeduction(on, value);
    }
}

bool CNoxSPZBending::RoundOffDeduction(int decimals) {
    for (CNoxSPZBending* on : AllOnSide(true)) {
        (void)Call_CZBnd_RoundOffDeduction(on, decimals); // always true
    }
    std::vector<CNoxBend*> partners;
    return IsZBendPaired() && GetZBendPair(partners) > 0;
}

double CNoxSPZBending::GetBendAngle2() {
    CNoxSPZBending* on = OnSide(false);
    return on != nullptr ? Call_CZBnd_GetBendAngle(on) : 0.0;
}

void CNoxSPZBending::SetBendAngle2(double degrees) {
    for (CNoxSPZBending* on : AllOnSide(false)) {
        Call_CZBnd_SetBendAngle(on, degrees);
    }
}

double CNoxSPZBending::GetInnerRadius2() {
    CNoxSPZBending* on = OnSide(false);
    return on != nullptr ? Call_CZBnd_GetInnerRadius(on) : 0.0;
}

void CNoxSPZBending::SetInnerRadius2(double value) {
    for (CNoxSPZBending* on : AllOnSide(false)) {
        Call_CZBnd_SetInnerRadius(on, value);
    }
}

double CNoxSPZBending::GetDeduction2(int kind, int side) {
    CNoxSPZBending* on = OnSide(false);
    return on != nullptr ? Call_CZBnd_GetDeduction(on, kind, side) : 0.0;
}

void CNoxSPZBending::SetDeduction2(int kind, int side, double value) {
    for (CNoxSPZBending* on : AllOnSide(false)) {
        Call_CZBnd_SetDeduction(on, kind, side, value);
    }
}

double CNoxSPZBending::GetDispDeduction2() {
    CNoxSPZBending* on = OnSide(false);
    return on != nullptr ? Call_CZBnd_GetDispDeduction(on) : 0.0;
}

void CNoxSPZBending::SetDispDeduction2(double value) {
    SetDeduction2(GetDispDeductionSize(), GetDispDeductionSide(), value);
}

bool CNoxSPZBending::RoundOffDeduction2(int decimals) {
    for (CNoxSPZBending* on : AllOnSide(false)) {
        (void)Call_CZBnd_RoundOffDeduction(on, decimals); // always true
    }
    std::vector<CNoxBend*> partners;
    return IsZBendPaired() && GetZBendPair(partners) > 0;
}

int CNoxSPZBending::GetBendDir() {
    if (!special) {
        return -1;
    }
    if (IsZBend1Side()) {
        return CNoxBend::GetBendDir();
    }
    for (CNoxZBending* partner : ZPartners()) {
        if (partner->IsZBend1Side() != IsZBend1Side()) {
            return partner->GetBendDir();
        }
    }
    return -1;
}

void CNoxSPZBending::GetBendData(int kind, int side, tagNoxBendData& data) {
    if (!special) {
        return;
    }
    data = tagNoxBendData{};
    CNoxZBending::GetBendData(kind, side, data);
    data.angle = GetBendAngle();
    data.innerRadius = GetInnerRadius();
    data.deduction = GetDeduction(kind, side);
    data.angle2 = GetBendAngle2();
    data.innerRadius2 = GetInnerRadius2();
    data.deduction2 = GetDeduction2(kind, side);
}

void CNoxSPZBending::SetBendData(int kind, int side, tagNoxBendData& data) {
    if (!special) {
        return;
    }
    data.zDeduction = 0.0;
    const auto swapSides = [&data] {
        std::swap(data.angle, data.angle2);
        std::swap(data.innerRadius, data.innerRadius2);
        std::swap(data.deduction, data.deduction2);
    };
    if (!IsZBend1Side()) {
        swapSides();
    }
    CNoxZBending::SetBendData(kind, side, data);
    if (!IsZBend1Side()) {
        swapSides();
    }
    SetBendAngle(data.angle);
    SetInnerRadius(data.innerRadius);
    SetDeduction(kind, side, data.deduction);
    SetBendAngle2(data.angle2);
    SetInnerRadius2(data.innerRadius2);
    SetDeduction2(kind, side, data.deduction2);
}

bool CNoxSPZBending::CalcDeduction(tagNoxBendData& data, int inSize, int inSide, int outSize, int outSide) {
    if (!special) {
        return CNoxBend::CalcDeduction(data, inSize, inSide, outSize, outSide);
    }
    // Each bend of the pair from the tables on its own: the first triple, then the second in its place.
    zrl::WStr material;
    GetMaterialName(material);
    CCalculateBendData calculator(material.c_str(), false);
    if (!calculator.CalculateBendData(inSize, inSide, outSize, outSide, GetThickness(), data)) {
        return false;
    }
    tagNoxBendData second = data;
    second.angle = data.angle2;
    second.innerRadius = data.innerRadius2;
    second.deduction = data.deduction2;
    if (!calculator.CalculateBendData(inSize, inSide, outSize, outSide, GetThickness(), second)) {
        return false;
    }
    data.angle2 = second.angle;
    data.innerRadius2 = second.innerRadius;
    data.deduction2 = second.deduction;
    return true;
}

bool CNoxSPZBending::DivideZBendPair(std::vector<CNoxBend*>& out) {
    if (!special) {
        return false;
    }
    const auto divide = [](CNoxSPZBending& member) {
        tagNoxBendData data{};
        member.GetBendData(nox::kStorageSize, nox::kStorageSide, data);
        data.requests[0] = data.requests[1] = 1;
        member.special = false;
        member.SetZMode(false);
        if (!member.CalcDeduction(data, nox::kStorageSize, nox::kStorageSide, nox::kStorageSize, nox::kStorageSide)) {
            return false;
        }
        member.SetBendData(nox::kStorageSize, nox::kStorageSide, data);
        return true;
    };
    std::vector<CNoxSPZBending*> partners;
    for (CNoxZBending* partner : ZPartners()) {
        if (auto* sp = dynamic_cast<CNoxSPZBending*>(partner)) {
            partners.push_back(sp);
        }
    }
    if (!divide(*this)) {
        return false;
    }
    if (IsZBendPaired()) {
        std::vector<CNoxBend*> list;
        if (GetZBendPair(list) == 0) {
            return false;
        }
        for (CNoxSPZBending* partner : partners) {
            if (!divide(*partner)) {
                return false;
            }
            partner->InitZBending();
            out.push_back(partner);
        }
    }
    InitZBending();
    return true;
}

bool CNoxSPZBending::AtSetZBend() {
    if (!special || !IsZBendPaired() || !AtSetZFPAIRBEND(kPairSpecialZBend)) {
        return false;
    }
    return !IsHasZFZBEND() || AtSetZFZBEND();
}

bool CNoxSPZBending::AtSetZFZBEND() {
    std::vector<CNoxBend*> partners;
    if (!special || !IsZBendPaired() || GetZBendPair(partners) == 0) {
        return false;
    }
    (void)AtDeleteZFZBEND(); // in Z mode: true
    for (CNoxZBending* partner : ZPartners()) {
        (void)partner->AtDeleteZFZBEND(); // a partner outside Z mode keeps nothing to delete
    }
    zf_z_bend info;
    info.kind = kPairSpecialZBend;
    info.innerRadius = GetInnerRadius() / kMillimetresPerMetre;
    info.angle = zjx_Dtor(GetBendAngle());
    info.deduction = GetDeduction(nox::kStorageSize, nox::kStorageSide) / kMillimetresPerMetre;
    info.innerRadius2 = GetInnerRadius2() / kMillimetresPerMetre;
    info.angle2 = zjx_Dtor(GetBendAngle2());
    info.deduction2 = GetDeduction2(nox::kStorageSize, nox::kStorageSide) / kMillimetresPerMetre;
    info.height1 = GetHeight1() / kMillimetresPerMetre;
    info.height2 = GetHeight2() / kMillimetresPerMetre;
    info.groupId = GetZBendGroupId();
    info.id = GetZBendSeqno();
    info.direction = GetBendDir();
    zrl::WStr text;
    GetComment(text);
    (void)zjx_cnvTCHARtoCHAR(text.c_str(), sizeof info.comment, info.comment); // always 0
    return zf_bWriteZBendInfo(GetBendID(), info);
}
