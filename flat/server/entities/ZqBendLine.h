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
    double Getir() const { return ir_; }
    void Setir(double ir) { ir_ = ir; }
    double Getbd() const { return bd_; }
    void Setbd(double bd) { bd_ = bd; }
    double GetThickness() const { return thickness_; }
    void SetThickness(double t) { thickness_ = t; }
    double GetVWidth() const { return vWidth_; }
    void SetVWidth(double v) { vWidth_ = v; }
    short GetRType() const { return rType_; }
    void SetRType(short r) { rType_ = r; }
    short GetRCnt() const { return rCnt_; }
    void SetRCnt(short c) { rCnt_ = c; }
    short GetBType() const { return bType_; }
    LineType GetLineType() const { return lineType_; }
    void SetLineType(LineType t) { lineType_ = t; }
    InOut GetConnectInfo() const { return connect_; }
    void SetConnectInfo(InOut c) { connect_ = c; }
    int GetBendGroupID() const { return bendGroupId_; }
    void SetBendGroupID(int id) { bendGroupId_ = id; }
    double GetToolValue(int index) const { return tools_[index]; }
    bool IsGuideMark() const { return guideMark_; }
    void SetGuideMark(bool flag) { guideMark_ = flag; }
    void SetEditID(long first, long second) {
        editId_[0] = first;
        editId_[1] = second;
    }
    long GetEditID(int index) const { return editId_[index == 0 ? 0 : 1]; }
    bool IsEdited() const { return edited_; }
    void SetEdited() { edited_ = true; }
    int GetZBendID() const { return zBendId_; }
    int GetZBendSeqNo() const { return zSequence_; }
    int GetOtherBendID() const { return otherBendId_; }
    int GetZType() const { return zType_; }
    void SetZType(int z) { zType_ = z; }
    double GetZHeight(int index) const { return zHeights_[index == 0 ? 0 : 1]; }
    double GetZDeduction() const { return zDeduction_; }
    int GetZGroupID() const { return zGroupId_; }
    void SetZGroupID(int id) { zGroupId_ = id; }
    bool IsCustomDeduction() const { return customDeduction_; }
    void SetCustomDeduction(bool flag) { customDeduction_ = flag; }
    bool IsNewBendLine() const { return newBendLine_; }
    void SetNewBendLine(bool flag) { newBendLine_ = flag; }
    // Texts are cut at their field widths (128 and 256 bytes), never inside a double-byte character.
    void SetEntityName(const char* name);
    const char* GetEntityName() const { return entityName_; }
    void SetComment(const char* comment);
    const char* GetComment() const { return comment_; }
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
    short rType_ = 0;
    short rCnt_ = 0;
    short bType_ = 0;
    InOut connect_ = IO_IN_IN;
    double tools_[kToolValues] = {};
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
