// The bend record of an unfold result's bend list: one per bend, made by the bend factory from the unfold
// argument records at the end of the first stage, read and edited by the caller between the stages and turned
// back into argument records for the second. It keeps the angle (radians inside, degrees at the interface), the
// inner radius and V width (millimetres), the deduction in the stored convention (size 13, the whole bend), the
// values shown to the user, the raw values of the bend attribute it came from, and the Z-bend pairing state.
// Every other kind of bend record derives from it.
#pragma once

#include "nox/unfold/bends/CNoxBendInterface.h"
#include "platform/qel/QelVector.h"

#include <algorithm>
#include <iterator>
#include <vector>

class ZRL_EXPORT CNoxBend : public CNoxBendInterface {
public:
    CNoxBend() = default;
    CNoxBend(const CNoxBend&) = default;
    CNoxBend& operator=(const CNoxBend&) = default;
    ~CNoxBend() override;

    double GetDispDeduction(int decimals) override;
    double GetDispDeduction() override;
    void SetDispDeduction(double value) override;
    void SetTyp(int code) override { kindCode = code; }
    void SetPnt(const double (&point)[3]) override;
    void SetLP2(int tag) override { flangeTag2 = tag; }
    void SetLP1(int tag) override { flangeTag1 = tag; }
    // Types 1 to 5 and -5 read back as set; the sign of -2 to -4 is dropped; anything else reads back as 1.
    void SetBendType(int type) override;
    int GetBendType() override;
    // The record as a bend attribute, lengths in millimetres (the caller scales).
    void GetZFBATTRIBUTE(zf_battribute& attribute) override;
    void SetBendDispPnt(const double (&point)[3]) override;
    void GetBendDispPnt(double (&point)[3]) override;
    void SetBendDispNo(int number) override { displayNumber = number; }
    int GetBendDispNo() override { return displayNumber; }
    // Angle and radius first, so that the deduction is converted with them.
    void SetBendData(int kind, int side, tagNoxBendData& data) override;
    void GetBendData(int kind, int side, tagNoxBendData& data) override;
    void SetComment(const zrl::WStr& text) override { comment = text; }
    void GetComment(zrl::WStr& text) override { text = comment; }
    void SetEntityName(const zrl::WStr& text) override { entityName = text; }
    void GetEntityName(zrl::WStr& text) override { text = entityName; }
    bool CalcDeduction(tagNoxBendData& data, int inSize, int inSide, int outSize, int outSide) override;
    // The deduction in and out of the given convention (stored in size 13, the whole bend).
    void SetDeduction(int kind, int side, double value) override;
    double GetDeduction(int kind, int side) override;
    void SetBendCount(int count) override { bendCount = count; }
    int GetBendCount() override { return bendCount; }
    void SetVWidth(double value) override { vWidth = value; }
    double GetVWidth() override { return vWidth; }
    // 1 or 2.
    void SetBendDir(int direction) override { directionCode = direction == 1 ? 0 : 1; }
    int GetBendDir() override { return directionCode + 1; }
    void SetInnerRadius(double value) override { innerRadius = value; }
    double GetInnerRadius() override { return innerRadius; }
    void SetBendAngle(double degrees) override;
    double GetBendAngle() override;
    void SetBendGroupId(long id) override { bendGroupId = id; }
    long GetBendGroupId() override { return bendGroupId; }
    // Sets the displayed deduction to itself rounded to the decimals (in inches when the user works in them).
    bool RoundOffDeduction(int decimals) override;

    virtual bool IsEnableSetData(CNoxBend*) { return true; }
    virtual bool CheckZBendPair(CNoxBend*) { return false; }
    virtual bool DivideZBendPair(std::vector<CNoxBend*>&) { return false; }
    virtual void SetConeDivideBendGrp(CNoxBend* bend) { SetZBendPair(bend); }
    virtual int GetConeDivideBendGrp(std::vector<CNoxBend*>& out) { return GetZBendPair(out); }
    virtual int GetConeDivideCount() { return static_cast<int>(pairs.size()); }
    virtual int GetZBendGroupId() { return zBendGroupId; }
    virtual void SetZBendGroupId(long id) { zBendGroupId = static_cast<int>(id); }
    virtual int GetZBendSeqno() { return zBendSeqno; }
    virtual void SetZBendSeqno(long number) { zBendSeqno = static_cast<int>(number); }
    virtual bool IsZBend1Side() { return oneSide; }
    virtual void SetZBend1Side() { oneSide = true; }
    // Replaces the content of `out`; the number of partners.
    virtual int GetZBendPair(std::vector<CNoxBend*>& out);
    // Appends the partner (also a second time) and marks the record paired.
    virtual void SetZBendPair(CNoxBend* partner);
    virtual bool IsZBendPaired() { return paired; }

    void InitZBendPair();
    using CNoxBendInterface::IsSameBend;
    bool IsSameBend(CNoxBend* other) { return CNoxBendInterface::IsSameBend(other); }

protected:
    // Clears `data` and fills what every kind of bend record gives: the angle, inner radius, deduction in the
    // convention, bend group, entity name and comment (the getters as the record overrides them).
    void GetSharedBendData(int kind, int side, tagNoxBendData& data);

private:
    QelPosition axisPoint;
    int flangeTag2 = 0;
    int flangeTag1 = 0;
    int kindCode = 0;
    double displayPoint[3] = {};
    int displayNumber = 0;
    double bendAngle = 0.0; // radians
    double innerRadius = 0.0;
    double deduction = 0.0;
    double vWidth = 0.0;
    int bendCount = 0;
    int directionCode = 0;
    int typeCode = 0;
    long bendGroupId = 0;
    zrl::WStr entityName;
    zrl::WStr comment;
    std::vector<CNoxBend*> pairs;
    bool oneSide = false;
    int zBendSeqno = 0;
    int zBendGroupId = 0;
    bool paired = false;
};

// The string getters' copy into a caller's fixed wide field: cut to fit, the rest zero, always terminated.
template <int N> void SetCharString(char16_t (&to)[N], const zrl::WStr& text) {
    std::fill(std::begin(to), std::end(to), u'\0');
    text.copy(to, N - 1);
}

// Thickness, deduction, inner radius and V width of the record from millimetres to metres; the angle stays.
ZRL_EXPORT void zf_bConvertAttrToMetre(zf_battribute& attribute);
