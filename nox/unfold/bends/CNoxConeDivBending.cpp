#include "nox/unfold/bends/CNoxConeDivBending.h"

CNoxConeDivBending::CNoxConeDivBending(bool divideFlag) : divide(divideFlag) {
    InitConeDivBending();
}

CNoxConeDivBending::~CNoxConeDivBending() = default;

void CNoxConeDivBending::InitConeDivBending() {
    ownType = 0;
    ownDeduction = 0.0;
}

void CNoxConeDivBending::SetDeduction(int kind, int side, double value) {
    if (IsDivide()) {
        CNoxBend::SetDeduction(kind, side, value);
    } else {
        ownDeduction = value;
    }
}

double CNoxConeDivBending::GetDeduction(int kind, int side) {
    return IsDivide() ? CNoxBend::GetDeduction(kind, side) : ownDeduction;
}

double CNoxConeDivBending::GetDispDeduction() {
    return IsDivide() ? CNoxBend::GetDispDeduction() : ownDeduction;
}

void CNoxConeDivBending::SetDispDeduction(double value) {
    if (IsDivide()) {
        CNoxBend::SetDeduction(GetDispDeductionSize(), GetDispDeductionSide(), value);
    }
    SetDeduction(GetDispDeductionSize(), GetDispDeductionSide(), value);
}

void CNoxConeDivBending::SetBendType(int type) {
    if (IsDivide()) {
        CNoxBend::SetBendType(type);
        return;
    }
    ownType = ownType >= 0 ? type - 1 : type + 1;
}

int CNoxConeDivBending::GetBendType() {
    if (IsDivide()) {
        return CNoxBend::GetBendType();
    }
    return ownType >= 0 ? ownType + 1 : ownType - 1;
}

void CNoxConeDivBending::GetZFBATTRIBUTE(zf_battribute& attribute) {
    CNoxBend::GetZFBATTRIBUTE(attribute);
    if (!IsDivide()) {
        attribute.bendKind = GetBendType() - 1;
        attribute.deduction = ownDeduction;
    }
}

void CNoxConeDivBending::SetBendData(int kind, int side, tagNoxBendData& data) {
    SetBendAngle(data.angle);
    SetInnerRadius(data.innerRadius);
    SetDeduction(kind, side, data.deduction);
    SetVWidth(data.vWidth);
    SetBendCount(data.bendCount);
    SetBendDir(data.bendDir);
    SetBendType(data.bendType);
    SetBendGroupId(data.bendGroupId);
    data.entityName[nox::kBendDataNameChars - 1] = u'\0';
    data.comment[nox::kBendDataCommentChars - 1] = u'\0';
    SetEntityName(zrl::WStr(data.entityName));
    SetComment(zrl::WStr(data.comment));
}
