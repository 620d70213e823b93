// The bend record of a conical bend the unfold treats as divided. With its divide flag set it is a plain bend record;
// with the flag clear (as the bend factory makes it for an argument record of bend class 5 or -5) it keeps its own
// type code and deduction, which bypass the type encoding and the deduction conversion: the value given is the value
// returned, whatever convention the caller names.
#pragma once

#include "nox/unfold/bends/CNoxBend.h"

class ZRL_EXPORT CNoxConeDivBending : public CNoxBend {
public:
    explicit CNoxConeDivBending(bool divide = true);
    CNoxConeDivBending(const CNoxConeDivBending&) = default;
    CNoxConeDivBending& operator=(const CNoxConeDivBending&) = default;
    ~CNoxConeDivBending() override;

    void SetDeduction(int kind, int side, double value) override;
    double GetDeduction(int kind, int side) override;
    double GetDispDeduction() override;
    void SetDispDeduction(double value) override;
    using CNoxBend::GetDispDeduction;
    // With the flag clear: the code t - 1 (t + 1 while the code held is negative), read back by its sign.
    void SetBendType(int type) override;
    int GetBendType() override;
    // The plain record, then the bend class from the type and the deduction as held.
    void GetZFBATTRIBUTE(zf_battribute& attribute) override;
    // Every field through the virtual setters, so the deduction and type reach the own fields with the flag clear.
    void SetBendData(int kind, int side, tagNoxBendData& data) override;
    bool IsConeFRDivideBend() override { return true; }

private:
    void InitConeDivBending();
    bool IsDivide() const { return divide; }

    int ownType = 0;
    double ownDeduction = 0.0;
    bool divide = true;
};
