// ZqCircle: the full circle, a closed loop that starts at its leftmost point and runs round in its loop
// direction; parameterised by arc length over one full turn.
#pragma once

#include "flat/server/entities/TrimInfo.h"
#include "flat/server/entities/ZqArc.h"
#include "flat/server/geometry/FlatTolerances.h"

#include <cmath>

namespace flat {

class ZRL_EXPORT ZqCircle : public CLoop, public Circle {
public:
    ZqCircle() = default;
    ZqCircle(const Point2D& centre, double radius, LoopDir dir, double t0, long group, ElementType type,
             bool intersection);
    ZqCircle(const ZqCircle&) = default;
    ZqCircle& operator=(const ZqCircle&) = default;

    void Change(const Point2D& centre, double radius, LoopDir dir, double t0);
    void SetAsHoleEntity() { hole_ = true; }
    bool IsHoleEntity() const { return hole_; }
    void SetIntersectionFlg(bool flag) { intersection_ = flag; }
    bool GetIntersectionFlg() const { return intersection_; }

    double ParToAngle(double t) const;
    double AngleToPar(double a) const;
    double ParOfNearestPoint(const Point2D& p) const {
        return AngleToPar(std::atan2(p.y - centre_.y, p.x - centre_.x));
    }
    Point2D ParToPoint(double t) const;
    bool AreCirclesEqual(const ZqCircle* other, bool withHole) const;
    int GetHolePatternType() const override { return 1; }
    int GetHolePatternType1(bool) const override { return hole_ ? 1 : 0; }
    Point2D GetCentroid() const override { return centre_; }
    int CheckIsElementPresentInLoop(long id) const override { return id == id_ ? 1 : 0; }
    int operator<(const CLoop& loop) const override;

    void ReCalculateBoundingRect() override;
    ZqObject* Copy_ZqObject() const override { return new ZqCircle(*this); }
    void Shift(const Point2D& v) override;
    int ParToPoint(double t, Point2D& p) const override;
    int PointToPar(const Point2D& p, double& t) const override;
    void Scale(const TMatrix2D& m) override;
    void LogOut(std::ostream& os) const override;
    void SetGroupIDToAll(long group) override { groupId_ = group; }
    int IsPointPresent(const Point2D& p) const override;
    int TangentsAtPar(double t, double& dir, double& second) const override;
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
    double Area() const override;
    double Length() const override;
    void SetDirection(LoopDir dir) override { dir_ = dir; }
    CutType GetCutTypeAtPar(double t, double lineAngle) const override;
    int PosOfPoint(const Point2D& p) const override;
    void SetInitialParameter(double x) override {
        t1_ -= t0_ - x;
        t0_ = x;
    }
    void GenerateIDForElements(GenID& gen) override { id_ = static_cast<int>(gen.Next()); }
    // A circle is one element: there is nothing to merge.
    void MergeLinksIfPossible() override {}
    // A circle runs round without a vertex: it appends nothing, and has no outer angle anywhere.
    void GetAllVertices(std::list<Point2D>&) const override {}
    double LoopOuterAngleAtVertex(const Point2D&) const override { return 0.0; }
    // A circle is its own only element; it has no member to hand out and touches no bend line.
    SOLink* GetElement(long) const override { return nullptr; }
    int IsBendIdPresent(long) const override { return 0; }

    void BreakCircleAsLines(std::list<ZqLine*>& lines, double step) const;
    void GetGeometryLinksAtPar(SOLink*& before, SOLink*& after, double t) const;
    void FillIntersectionInfo(ZqLine* line, std::list<IntersectionInfo*>& records, ElementType type) const override;
    void DrawCircleInDrawingDoc(int layer) const;
    // Reads centre x, centre y, radius (three little-endian doubles) and advances the offset by 24.
    void RawReadFromBuffer(const char* buffer, long& offset);

private:
    bool intersection_ = false;
    bool hole_ = false;
};

} // namespace flat
