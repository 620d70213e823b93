// ZqBendLine: the bend line of a flat pattern, a line carrying the bend data (angle, inner radius, deduction,
// line type, thickness, V width, tool values, Z-bend data, names); FABendLine binds a bend line to the
// connected edges on its two sides; ConnectedEdge is a line of a loop that stands for a bend line.
#pragma once

#include "flat/server/entities/ZqLine.h"

namespace flat {

class ZRL_EXPORT ZqBendLine : public ZqLine {
public:
    // 1 = bend to the front, 3 = bend to the back; other values are carried through.
    enum LineType : int32_t { LT_FRONT = 1, LT_BACK = 3 };
    // Connection code of the two sides: 1 in-in, 2 out-out, 3 in-out, 4 out-in.
    enum InOut : int32_t { IO_IN_IN = 1, IO_OUT_OUT = 2, IO_IN_OUT = 3, IO_OUT_IN = 4 };
    static constexpr int kToolValues = 11;

    ZqBendLine() = default;
    ZqBendLine(const Point2D& start, const Point2D& end, double angle, double ir, double bd, LineType lineType,
               short count, double thickness, double vWidth, short rType, short bType, InOut connect, int zBendId,
               int otherBendId, int zType, double zDeduction, double zHeight1, double zHeight2, int zSequence,
               const double (&tools)[kToolValues]);
    ZqBendLine(const ZqBendLine&) = default;
    ZqBendLine& operator=(const ZqBendLine&) = default;

    ZqObject* Copy_ZqObject() const override { return new ZqBendLine(*this); }
    void Scale(const TMatrix2D& m) override;
    void LogOut(std::ostream& os) const override;
    void Flip() override;
    // Bend lines are never merged.
    SOLink* MergeConnectedLinks(const SOLink*, int) const override { return nullptr; }

    double GetStoredAngle() const { return angle_; }
    void SetAngle(double angle) { angle_ = angle; }
    // The bend angle signed by the line type: negative for a bend to the front.
    double GetAngle() const { return lineType_ == LT_FRONT ? -angle_ : angle_; }
    // 1 for a bend to the front, else 2.
    int Getmdir() const { return lineType_ == LT_FRONT ? 1 : 2; }
    double Getir() const { return ir_; }
    void Setir(double ir) { ir_ = ir; }
    double Getbd() const { return bd_; }
    void Setbd(double bd) { bd_ = bd; }
    double GetOutsideBDSingle() const { return bd_ / 2.0; }
    double GetInsideBDSingle(double) const { return 1.0; }
    int DoesBLineHasZeroBd() const { return bd_ == 0.0 ? 1 : 0; }
    double GetThickness() const { return thickness_; }
    void SetThickness(double t) { thickness_ = t; }
    double GetVWidth() const { return vWidth_; }
    void SetVWidth(double v) { vWidth_ = v; }
    short GetRType() const { return RType; }
    void SetRType(short r) { RType = r; }
    short GetRCnt() const { return RCnt; }
    void SetRCnt(short c) { RCnt = c; }
    short Getbtype() const { return bType_; }
    void Setbtype(short b) { bType_ = b; }
    LineType GetLineType() const { return lineType_; }
    InOut GetConnectInfo() const { return connect_; }
    double Gettipr() const { return tipr; }
    double Getpang() const { return pang; }
    double Getpsfw() const { return psfw; }
    double Getshdr() const { return shdr; }
    double Getvang() const { return vang; }
    double Getrlsw() const { return rlsw; }
    double Getrlsh() const { return rlsh; }
    double Getbdld() const { return bdld; }
    double Getspbk() const { return spbk; }
    double Getstrk() const { return strk; }
    double Getotrd() const { return otrd; }
    bool GetIsGuidemark() const { return guideMark_; }
    void SetIsGuidemark(bool flag) { guideMark_ = flag; }
    // The bend group, distinct from the entity's own group identifier.
    int GetGroupID() const { return bendGroupId_; }
    void SetGroupID(int id) { bendGroupId_ = id; }
    bool IsBendLineEdited() const { return edited_; }
    void SetBendLineAsEdited() { edited_ = true; }
    const long* GetBendEditID() const { return editId_; }
    bool SetBendEditID(const long* ids) {
        editId_[0] = ids[0];
        editId_[1] = ids[1];
        return true;
    }
    int GetzBendID() const { return zBendId_; }
    void SetzBendID(int id) { zBendId_ = id; }
    int GetZBendSeqNum() const { return zSequence_; }
    void SetZBendSeqNum(int n) { zSequence_ = n; }
    int GetzOtherBendID() const { return otherBendId_; }
    void SetzOtherBendID(int id) { otherBendId_ = id; }
    int GetzType() const { return zType_; }
    void SetzType(int z) { zType_ = z; }
    const double* GetzBendHeight() const { return zHeights_; }
    void SetzBendHeight(const double* heights) {
        zHeights_[0] = heights[0];
        zHeights_[1] = heights[1];
    }
    double GetzBDVal() const { return zDeduction_; }
    void SetzBDVal(double v) { zDeduction_ = v; }
    int GetzGroupID() const { return zGroupId_; }
    void SetzGroupID(int id) { zGroupId_ = id; }
    double GetBendAngle2() const { return secondAngle_; }
    void SetBendAngle2(double a) { secondAngle_ = a; }
    double GetInnerRadius2() const { return secondIr_; }
    void SetInnerRadius2(double r) { secondIr_ = r; }
    double GetDeduction2() const { return secondDeduction_; }
    void SetDeduction2(double d) { secondDeduction_ = d; }
    bool GetCustomBendDeductionFlag() const { return customDeduction_; }
    void SetCustomBendDeductionFlag(bool flag) { customDeduction_ = flag; }
    bool GetNewBendLineFlag() const { return newBendLine_; }
    void SetNewBendLineFlag(bool flag) { newBendLine_ = flag; }
    // Texts: up to 128 and 256 bytes; a longer text leaves the field empty. The getters copy into a
    // buffer of 129 and 257 bytes.
    void SetEntityName(const char* name);
    bool GetEntityName(char* out) const;
    const char* GetEntityName() const { return entityName_; }
    void SetCommentStr(const char* comment);
    bool GetCommentStr(char* out) const;

    void Change(const Point2D& start, const Point2D& end, double angle, double ir, double bd, LineType lineType,
                InOut connect);
    void ChangeProperties(double angle, double ir, double bd, short rType, InOut connect, LineType lineType);
    int AreBendLinesSame(const ZqBendLine* other) const;
    bool AreBendlinesFollowGroupIDCriteria(const ZqBendLine* other) const;
    bool AreEditBendLinesEqual(const ZqBendLine* other) const;
    bool AreEditBendLinesIDEqual(const ZqBendLine* other) const;
    int IsAConnectedFaceAttachedEdge(const SOLink* link) const;
    static int AreLinesParallel(const ZqLine* a, const ZqLine* b, double tol);
    static int IsCollinear(const ZqLine* a, const ZqLine* b) { return a->IsCollinear(b) ? 1 : 0; }
    void ModifyEndPointsForSlots(const std::list<ZqLine*>& slots);
    void TrimForOverLappingSlots(const ZqLine* slot);
    // Nine doubles: 1, start and end shifted by (dx, dy), then four zeros.
    void GetBuffer(double* out, double dx, double dy) const;
    // The shift of the bend line's side by the connection code and the deduction.
    void GetShift(Point2D& out, int side, double thickness) const;
    // The bend line's own raw record (172 bytes); the offset advances past it.
    void RawReadFromBuffer(const char* buffer, long& offset, long version);
    // Draws the bend line on the down layer (line type 3) or the up layer (any other type).
    void DrawBendLineInDrawingDoc() const;

private:
    char entityName_[129] = {};
    char comment_[257] = {};
    int bendGroupId_ = 0;
    double angle_ = 0.0;
    double ir_ = 0.0;
    double bd_ = 0.0;
    LineType lineType_ = LT_FRONT;
    double thickness_ = 0.0;
    double vWidth_ = 0.0;
    short RType = 0;
    short RCnt = 0;
    short bType_ = 0;
    InOut connect_ = IO_IN_IN;
    double tipr = 0, pang = 0, psfw = 0, shdr = 0, vang = 0, rlsw = 0, rlsh = 0, bdld = 0, spbk = 0, strk = 0, otrd = 0;
    bool guideMark_ = false;
    long editId_[2] = {0, 0};
    bool edited_ = false;
    int zBendId_ = 0;
    int zSequence_ = 0;
    int otherBendId_ = 0;
    int zType_ = 0;
    double zHeights_[2] = {0, 0};
    double zDeduction_ = 0.0;
    int zGroupId_ = 0;
    double secondAngle_ = 0.0;
    double secondDeduction_ = 0.0;
    double secondIr_ = 0.0;
    bool customDeduction_ = false;
    bool newBendLine_ = false;
};

class ZRL_EXPORT FABendLine : public ZqBendLine {
public:
    FABendLine() = default;
    explicit FABendLine(const ZqBendLine& bend, int edge0 = 0, int edge1 = 0)
        : ZqBendLine(bend), connectedEdge_{edge0, edge1} {}
    ZqObject* Copy_ZqObject() const override { return new FABendLine(*this); }
    void LogOut(std::ostream& os) const override;
    void Flip() override;
    // Cuts at t: 0 outside the range, 1 and a copy near an end, else 2 pieces (owned by the caller).
    int SplitAtParameter(double t, FABendLine*& first, FABendLine*& second) const;
    int GetConnectedEdgeID(int side) const { return connectedEdge_[side == 0 ? 0 : 1]; }
    int GetStartMarker() const { return marker_[0]; }
    int GetEndMarker() const { return marker_[1]; }
    void SetMarkers(int start, int end) {
        marker_[0] = start;
        marker_[1] = end;
    }

private:
    int marker_[2] = {0, 0};
    int connectedEdge_[2] = {0, 0};
};

class ZRL_EXPORT ConnectedEdge : public ZqLine {
public:
    ConnectedEdge() = default;
    // A copy of the line standing for the bend line with the given id; element type 1, group 0.
    ConnectedEdge(const ZqLine& line, long bendLineId);
    ConnectedEdge(const ConnectedEdge&) = default;
    ZqObject* Copy_ZqObject() const override { return new ConnectedEdge(*this); }
    void LogOut(std::ostream& os) const override;
    long GetBendLineID() const { return bendLineId_; }
    bool HasBendLineIDIn(const std::vector<long>& ids) const;
    double GetBendLineParameter(int index) const { return bendPar_[index == 0 ? 0 : 1]; }
    int GetSecondGroupID() const { return secondGroupId_; }

private:
    long bendLineId_ = 0;
    double bendPar_[2] = {0, 0};
    int secondGroupId_ = 0;
};

} // namespace flat
