// ZqArc: the circular arc link, counter-clockwise or clockwise, parameterised by arc length; and Circle,
// the plain centre-and-radius base it shares with the full circle.
#pragma once

#include "flat/server/entities/ZqObject.h"
#include "flat/server/geometry/FlatTolerances.h"

namespace flat {

class ZRL_EXPORT Circle {
public:
    Circle() = default;
    Circle(const Point2D& centre, double radius) : centre_(centre), radius_(radius) {}
    Point2D GetCenter() const { return centre_; }
    double GetRadius() const { return radius_; }

protected:
    Point2D centre_;
    double radius_ = 0.0;
};

// A point lies in or on the circle when radius - distance > -tolerance.
ZRL_EXPORT bool IsPointInDisc(const Point2D& centre, double radius, const Point2D& p);

class ZRL_EXPORT ZqArc : public SOLink, public Circle {
public:
    enum ArcType : int32_t { AT_DEFAULT = 0, AT_SECOND = 1 };

    ZqArc() = default;
    // By angles: centre, radius, travel start angle, travel end angle.
    ZqArc(const Point2D& centre, double radius, double a, double b, LoopDir dir, double t0, int fullTurn, long group,
          ElementType type, bool intersection);
    // By points: start, centre, end.
    ZqArc(const Point2D& start, const Point2D& centre, const Point2D& end, LoopDir dir, double t0, int fullTurn,
          long group, ElementType type, bool intersection);
    ZqArc(const ZqArc&) = default;
    ZqArc& operator=(const ZqArc&) = default;

    void Change(const Point2D& start, const Point2D& centre, const Point2D& end, LoopDir dir, double t0, int fullTurn);
    void Change(const Point2D& centre, double radius, double a, double b, LoopDir dir, double t0, int fullTurn);

    LoopDir GetDirection() const { return dir_; }
    void SetDirection(LoopDir dir);
    double CCW_ArcStartAngle() const { return ccwStart_; }
    double CCW_ArcEndAngle() const { return ccwEnd_; }
    void SetEntityType(ArcType type) { entityType_ = type; }
    ArcType GetEntityType() const { return entityType_; }
    void SetIntersectionFlg(bool flag) { intersection_ = flag; }
    bool GetIntersectionFlg() const { return intersection_; }

    double ParToAngle(double t) const;
    double AngleToPar(double a) const;
    double ParOfNearestPoint(const Point2D& p) const;
    int IsAnglePresent(double a) const { return IsParameterWithinRange(AngleToPar(a)); }
    double CircleParToArcPar(double u) const;
    bool AreArcsEqual(ZqArc* other, bool withHole) const;

    void ReCalculateBoundingRect() override;
    ZqObject* Copy_ZqObject() const override { return new ZqArc(*this); }
    void Shift(const Point2D& v) override;
    int ParToPoint(double t, Point2D& p) const override;
    Point2D ParToPoint(double t) const { return ParToPointRaw(t); }
    int PointToPar(const Point2D& p, double& t) const override;
    void Scale(const TMatrix2D& m) override;
    void LogOut(std::ostream& os) const override;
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
    void TransformEntity(const TMatrix2D& m);
    void MirrorAboutX() override;
    Link* GetGeometryAtStart() const override;
    Link* GetGeometryAtEnd() const override;
    void Flip() override;
    double SweepAngle(const Point2D& p) const override;
    double D2AtStart() const override { return dir_ == CCW ? 1 / radius_ : -1 / radius_; }
    double D2AtEnd() const override { return dir_ == CCW ? -1 / radius_ : 1 / radius_; }
    double D2AtVertex(const Point2D& p) const override;
    void AddToListOfLinesAndArcs(std::list<ZqLine*>& lines, std::list<ZqArc*>& arcs,
                                 std::list<Nurbs*>& nurbs) const override;
    void OutPut(std::ostream& os) const override;
    int BreakAtParameter(double t, SOLink*& first, SOLink*& second) const override;
    SOLink* MergeConnectedLinks(const SOLink* next, int keepIds) const override;
    int IsGeometrySameAtStart(const SOLink* other) const override;
    int IsGeometrySameAtEnd(const SOLink* other) const override;

    void ReParameterizeFromAngleParPair(double a, double u, const Point2D& p);
    void BreakArcAsLines(std::list<ZqLine*>& lines, double step) const;
    // A half circle on this arc's circle placed against the line (the caller owns it).
    void ExtendArc(const ZqLine& line, ZqArc*& result) const;
    // Draws the arc counter-clockwise (centre, CCW start point, CCW end point) on the layer.
    void DrawArcInDrawingDoc(int layer) const;

protected:
    Point2D ParToPointRaw(double t) const override;

private:
    void FinishConstruction(double t0, int fullTurn);

    double ccwStart_ = 0.0;
    double ccwEnd_ = 0.0;
    LoopDir dir_ = CCW;
    ArcType entityType_ = AT_DEFAULT;
    bool intersection_ = false;
};

} // namespace flat
