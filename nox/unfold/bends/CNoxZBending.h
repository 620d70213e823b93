// The Z-bend records of the bend list. A Z-bend (a joggle) is two bends close together; each of its bend faces has a
// `CNoxZBending` record, the records of one group are partners of each other, and while in Z mode a record answers
// with the values of the Z-bend as a whole (angle, inner radius, deduction, Z deduction, heights, comment) and copies
// most new values into its partners. `CNoxSPZBending` is the special Z-bend whose two bends differ: the member with
// the one-side flag holds the first bend, the others the second, and every member answers both. The group is written
// to its bend faces as "ZFPAIR" and "ZFZBINF" (`AtSetZBend`).
//
// Millimetres and degrees at the interface; the records keep angles in radians.
#pragma once

#include "nox/unfold/bends/CNoxBend.h"

class ZRL_EXPORT CNoxZBending : public CNoxBend {
public:
    CNoxZBending();
    CNoxZBending(const CNoxZBending& other);
    CNoxZBending& operator=(const CNoxZBending& other);
    // A paired record leaves no partner pointing at it.
    ~CNoxZBending() override;

    double GetBendAngle() override;
    void SetBendAngle(double degrees) override;
    double GetInnerRadius() override;
    void SetInnerRadius(double value) override;
    double GetDeduction(int kind, int side) override;
    void SetDeduction(int kind, int side, double value) override;
    // The Z deduction as stored (kind and side ignored); 0 outside Z mode.
    double GetZDeduction(int kind, int side) override;
    void SetZDeduction(int kind, int side, double value) override;
    // Heights are copied into every partner, in and outside Z mode.
    double GetHeight1() override { return height1; }
    void SetHeight1(double value) override;
    double GetHeight2() override { return height2; }
    void SetHeight2(double value) override;
    void GetComment(zrl::WStr& text) override { text = zComment; }
    void SetComment(const zrl::WStr& text) override;
    double GetDispDeduction() override;
    void SetDispDeduction(double value) override;
    double GetDispDeduction(int decimals) override;
    bool RoundOffDeduction(int decimals) override;
    double GetDispZDeduction() override;
    void SetDispZDeduction(double value) override;
    virtual double GetDispZDeduction(int decimals);
    bool RoundOffZDeduction(int decimals) override;
    bool CalcDeduction(tagNoxBendData& data, int inSize, int inSide, int outSize, int outSide) override;
    bool IsZBend() override { return zMode; }
    void GetBendData(int kind, int side, tagNoxBendData& data) override;
    void SetBendData(int kind, int side, tagNoxBendData& data) override;
    // True for this record and for its partners while in Z mode.
    virtual bool CheckZBendPair(CNoxBend*& bend);
    using CNoxBend::CheckZBendPair;
    // Ends Z mode for the whole group: every member a plain bend of the Z-bend's angle and inner radius with its
    // deduction from the bend tables; `out` receives the partners. False outside Z mode or when a calculation fails.
    bool DivideZBendPair(std::vector<CNoxBend*>& out) override;
    // "ZFPAIR" on every face of the group and, on the carrier of the group's data, "ZFZBINF". False outside Z mode
    // or unpaired.
    bool AtSetZBend() override;
    virtual bool AtSetZFZBEND();
    virtual bool AtSetZFPAIRBEND(int kind);
    bool AtDeleteZFZBEND();

    void InitZBending();
    bool IsHasZFZBEND() const { return hasInfo; }
    void SetHasZFZBEND() { hasInfo = true; }
    void SetZMode(bool on) { zMode = on; }

protected:
    // The partners that are Z-bend records.
    std::vector<CNoxZBending*> ZPartners();
    double StoredZAngle() const { return zAngle; }

private:
    bool zMode = true;
    bool hasInfo = false;
    double zAngle = 0.0; // radians
    double zInnerRadius = 0.0;
    double height1 = 0.0;
    double height2 = 0.0;
    double zDeduction = 0.0;
    double zBendDeduction = 0.0; // size 13, the whole bend
    zrl::WStr zComment;
};

class ZRL_EXPORT CNoxSPZBending : public CNoxZBending {
public:
    CNoxSPZBending() = default;
    CNoxSPZBending(const CNoxSPZBending&) = default;
    CNoxSPZBending& operator=(const CNoxSPZBending&) = default;
    ~CNoxSPZBending() override;

    bool IsSpecialZBend() override { return special; }
    // The first side: the members with the one-side flag; the second: those without. A getter answers from this
    // record when it is on the side, else from its first partner on the side, else 0; a setter changes every member
    // on the side.
    double GetBendAngle() override;
    void SetBendAngle(double degrees) override;
    double GetInnerRadius() override;
    void SetInnerRadius(double value) override;
    double GetDeduction(int kind, int side) override;
    void SetDeduction(int kind, int side, double value) override;
    double GetDispDeduction() override;
    using CNoxZBending::GetDispDeduction;
    void SetDispDeduction(double value) override;
    bool RoundOffDeduction(int decimals) override;
    double GetBendAngle2() override;
    void SetBendAngle2(double degrees) override;
    double GetInnerRadius2() override;
    void SetInnerRadius2(double value) override;
    double GetDeduction2(int kind, int side) override;
    void SetDeduction2(int kind, int side, double value) override;
    double GetDispDeduction2() override;
    void SetDispDeduction2(double value) override;
    bool RoundOffDeduction2(int decimals) override;
    // The direction of the first side; -1 when the record is no longer special or has no first side.
    int GetBendDir() override;
    void GetBendData(int kind, int side, tagNoxBendData& data) override;
    // Sets the Z deduction of `data` to 0.
    void SetBendData(int kind, int side, tagNoxBendData& data) override;
    bool CalcDeduction(tagNoxBendData& data, int inSize, int inSide, int outSize, int outSide) override;
    bool DivideZBendPair(std::vector<CNoxBend*>& out) override;
    bool AtSetZBend() override;
    bool AtSetZFZBEND() override;

private:
    // The record itself when it is on the side, else its first partner there; null when none is or the record is
    // no longer special (and no member at all for the setters).
    CNoxSPZBending* OnSide(bool first);
    std::vector<CNoxSPZBending*> AllOnSide(bool first);

    double Call_CZBnd_GetBendAngle(CNoxSPZBending* on) { return on->CNoxZBending::GetBendAngle(); }
    void Call_CZBnd_SetBendAngle(CNoxSPZBending* on, double degrees) { on->CNoxZBending::SetBendAngle(degrees); }
    double Call_CZBnd_GetDeduction(CNoxSPZBending* on, int kind, int side) {
        return on->CNoxZBending::GetDeduction(kind, side);
    }
    void Call_CZBnd_SetDeduction(CNoxSPZBending* on, int kind, int side, double value) {
        on->CNoxZBending::SetDeduction(kind, side, value);
    }
    double Call_CZBnd_GetDispDeduction(CNoxSPZBending* on) { return on->CNoxZBending::GetDispDeduction(); }
    void Call_CZBnd_SetDispDeduction(CNoxSPZBending* on, double value) { on->CNoxZBending::SetDispDeduction(value); }
    double Call_CZBnd_GetInnerRadius(CNoxSPZBending* on) { return on->CNoxZBending::GetInnerRadius(); }
    void Call_CZBnd_SetInnerRadius(CNoxSPZBending* on, double value) { on->CNoxZBending::SetInnerRadius(value); }
    bool Call_CZBnd_RoundOffDeduction(CNoxSPZBending* on, int decimals) {
        return on->CNoxZBending::RoundOffDeduction(decimals);
    }

    bool special = true;
};
