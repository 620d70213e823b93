// Nurbs: a free-form curve of the flat pattern, held as a polyline through pass points (on which every
// geometric operation works) and, when known, its exact definition (FreeCurve: order, control points,
// knots, weights), which travels through the edits and lets the host drawing draw the curve exactly.
#pragma once

#include "flat/server/entities/ZqObject.h"
#include "flat/server/geometry/FlatTolerances.h"
#include "platform/qel/QelVector.h"

#include <memory>

namespace flat {

class ZRL_EXPORT FreeCurve {
public:
    FreeCurve(short order, short count, std::vector<QelPosition> controlPoints, std::vector<double> knots);

    short GetOrder() const { return order_; }
    short GetNoOfControlPoints() const { return count_; }
    std::vector<QelPosition> GetControlPoints() const { return controlPoints_; }
    std::vector<double> GetKnots() const { return knots_; }
    std::vector<double> GetWeights() const { return weights_; }
    void SetWeights(std::vector<double> weights) { weights_ = std::move(weights); }
    // The weight of a control point; a weight that was never stored counts as 1.
    double WeightAt(size_t index) const { return index < weights_.size() ? weights_[index] : 1.0; }
    // A usable definition: order at least 2, as many control points as the count and at least the order, all
    // of them finite, order + count knots that never decrease and are finite, positive weights.
    bool IsValid() const;
    // The point of a valid curve at u in [0, 1], mapped linearly onto its knot range (rational de Boor);
    // a weight that was never stored counts as 1.
    Point2D Evaluate(double u) const;
    // `count` points spread evenly over the curve's parameter, ends included.
    std::list<Point2D> SamplePassPoints(int count) const;

    void Shift(const Point2D& d);
    void Transform(const TMatrix2D& m);
    void TransformEntity(const Transformation* t);
    void MirrorAboutX();

private:
    short order_;
    short count_;
    std::vector<QelPosition> controlPoints_;
    std::vector<double> knots_;
    std::vector<double> weights_;
};

class ZRL_EXPORT Nurbs : public SOLink {
public:
    // Takes over the chain (which must be a PolyLink) and the curve (may be null).
    Nurbs(Link* link, FreeCurve* curve, int isFreeCurve, bool intersectionFlag);
    Nurbs(const Nurbs& other);
    Nurbs& operator=(const Nurbs& other);
    ~Nurbs() override;

    // Builds the polyline through n points (x, y pairs) and a new Nurbs around it and the curve. Refuses
    // (false, result null, the curve deleted) fewer than two points, non-finite points or a curve that
    // IsValid rejects.
    static bool CreateNurbsFromPassPoints(FreeCurve* curve, int n, const double* xy, Nurbs*& result);

    FreeCurve* GetFreeCurve() const; // a copy owned by the caller, or null
    int GetIsFreeCurve() const { return isFreeCurve_; }
    const PolyLink* GetPolyLink() const { return polyLink_; }
    void SetIntersectionFlg(bool flag) { intersection_ = flag; }
    bool GetIntersectionFlg() const { return intersection_; }
    void GetListOfPassPoints(std::list<Point2D>& points) const;
    // Copies of the polyline's lines, owned by the caller.
    void GetListOfLines(std::list<ZqLine*>& lines) const;
    int NoOfLines() const;
    bool AreNurbsEqual(const Nurbs* other, bool compareHoleFlag) const;
    // Draws the exact curve on the layer; when the host refuses it (or there is none), the pass points.
    void DrawNurbInDrawingDoc(int layer) const;

    void ReCalculateBoundingRect() override;
    ZqObject* Copy_ZqObject() const override { return new Nurbs(*this); }
    void Shift(const Point2D& v) override;
    int ParToPoint(double t, Point2D& p) const override;
    int PointToPar(const Point2D& p, double& t) const override;
    void Scale(const TMatrix2D& m) override;
    int IsPointPresent(const Point2D& p) const override;
    int TangentsAtPar(double t, double& a1, double& a2) const override;
    double ParametricTolerance(double) const override { return kCurveParametricTolerance; }
    double ParametricDerivative(double) const override { return kCurveParametricDerivative; }
    void Break(std::list<Link*>& links, std::list<CLoop*>& loops, const std::vector<double>& params) const override;
    LinearObject* Break_LinearObject(const std::vector<double>&) const override { return new Nurbs(*this); }
    int DoesObjectIntersectItself(std::vector<double>& out) const override;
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
    void SetInitialParameter(double t) override;
    double D2AtStart() const override;
    double D2AtEnd() const override;
    double D2AtVertex(const Point2D& p) const override;
    void AddToListOfLinesAndArcs(std::list<ZqLine*>& lines, std::list<ZqArc*>& arcs,
                                 std::list<Nurbs*>& nurbs) const override;
    void OutPut(std::ostream& os) const override;
    int BreakAtParameter(double t, SOLink*& first, SOLink*& second) const override;
    SOLink* MergeConnectedLinks(const SOLink*, int) const override { return nullptr; }
    int IsGeometrySameAtStart(const SOLink* other) const override;
    int IsGeometrySameAtEnd(const SOLink* other) const override;

protected:
    Point2D ParToPointRaw(double t) const override;

private:
    void RefreshFromPolyLink();

    PolyLink* polyLink_ = nullptr;
    int isFreeCurve_ = 0;
    FreeCurve* curve_ = nullptr;
    bool intersection_ = false;
};

} // namespace flat
