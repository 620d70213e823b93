// ZqLine: the straight segment of a flat pattern, parameterised by arc length from its start parameter.
// It is the base of the bend line and of the connected edge.
#pragma once

#include "flat/server/entities/ZqObject.h"
#include "flat/server/geometry/FlatTolerances.h"

namespace flat {

class ZRL_EXPORT ZqLine : public SOLink {
public:
    ZqLine() = default;
    ZqLine(const Point2D& start, const Point2D& end, double t0, long group, ElementType type);
    ZqLine(const ZqLine&) = default;
    ZqLine& operator=(const ZqLine&) = default;

    void Change(const Point2D& start, const Point2D& end, double t0);
    void Change(const Point2D& start, const Point2D& end) { Change(start, end, t0_); }
    void Change(double ta, double tb);

    void ReCalculateBoundingRect() override;
    ZqObject* Copy_ZqObject() const override { return new ZqLine(*this); }
    void Shift(const Point2D& v) override;
    int ParToPoint(double t, Point2D& p) const override;
    Point2D ParToPoint(double t) const { return ParToPointRaw(t); }
    int PointToPar(const Point2D& p, double& t) const override;
    double PointToPar(const Point2D& p) const;
    void Scale(const TMatrix2D& m) override;
    void LogOut(std::ostream& os) const override;
    int IsPointPresent(const Point2D& p) const override;
    int TangentsAtPar(double t, double& a1, double& a2) const override;
    double ParametricTolerance(double) const override { return kCurveParametricTolerance; }
    double ParametricDerivative(double) const override { return kCurveParametricDerivative; }
    void Break(std::list<Link*>& links, std::list<CLoop*>& loops, const std::vector<double>& params) const override;
    LinearObject* Break_LinearObject(const std::vector<double>& params) const override;
    int DoesObjectIntersectItself(std::vector<double>&) const override { return 0; }
    void AddToList(std::list<SOLink*>& links, std::list<ZqCircle*>& circles) const override;
    using LinearObject::Intersect;
    int Intersect(const ZqArc& other, std::vector<double>& mine, std::vector<double>& others) const override;
    int Intersect(const ZqCircle& other, std::vector<double>& mine, std::vector<double>& others) const override;
    int Intersect(const ZqLine& other, std::vector<double>& mine, std::vector<double>& others) const override;
    int Intersect(const LinearObject& other, std::vector<double>& mine, std::vector<double>& others) const override;
    void TransformEntity(const Transformation* t) override;
    void MirrorAboutX() override;
    Link* GetGeometryAtStart() const override;
    Link* GetGeometryAtEnd() const override;
    void Flip() override;
    double SweepAngle(const Point2D& q) const override;
    double D2AtStart() const override { return 0.0; }
    double D2AtEnd() const override { return 0.0; }
    double D2AtVertex(const Point2D&) const override { return 0.0; }
    void AddToListOfLinesAndArcs(std::list<ZqLine*>& lines, std::list<ZqArc*>& arcs,
                                 std::list<Nurbs*>& nurbs) const override;
    void OutPut(std::ostream& os) const override;
    int BreakAtParameter(double t, SOLink*& first, SOLink*& second) const override;
    SOLink* MergeConnectedLinks(const SOLink* next, int reuse) const override;
    int IsGeometrySameAtStart(const SOLink* other) const override;
    int IsGeometrySameAtEnd(const SOLink* other) const override;

    // Draws the line into the host drawing on the given layer (millimetres); the primitive's result is not used.
    void DrawLineInDrawingDoc(int lineType) const;
    // Reads start x, start y, end x, end y (four little-endian doubles) and advances the offset by 32.
    void RawReadFromBuffer(const char* buffer, long& offset);
    void SetLineFlag(bool flag) { lineFlag_ = flag; }
    bool GetLineFlag() const { return lineFlag_; }
    void SetCurveSegment(int flag) { nurbsSegment_ = flag; }
    int IsCurveSegment() const { return nurbsSegment_; }
    std::vector<int>& JointIds() { return jointIds_; }
    const std::vector<int>& JointIds() const { return jointIds_; }
    Point2D Direction() const { return dir_; }
    void ExtendToRect(const Rect2D& rect);
    int IsOverlappingLink(const SOLink* other, const double& tol) const;
    // 0 on the line, 1 left of the direction of travel, -1 right.
    int SideOfPoint(const Point2D& p) const;
    int IsPerpendicular(const ZqLine* other) const;
    void TransformByMatrix(const TMatrix2D& m);
    int IsSameLine(const SOLink* other, bool withHoleFlag) const;
    void SetToOverlap(const SOLink* a, const SOLink* b);
    // The cross product of the directions is at most the tolerance and the other's start lies on this carrier.
    bool IsCollinear(const ZqLine* other) const;
    // Moves both end points and keeps the start parameter.
    void SetEndPoints(const Point2D& start, const Point2D& end) { Change(start, end, t0_); }

protected:
    Point2D ParToPointRaw(double t) const override { return start_ + dir_ * (t - t0_); }

    Point2D dir_;
    int nurbsSegment_ = 0;
    std::vector<int> jointIds_;
    bool lineFlag_ = false;
};

// Writes " ( x y ) " for the dumps.
ZRL_EXPORT std::ostream& operator<<(std::ostream& os, const Point2D& p);

} // namespace flat
