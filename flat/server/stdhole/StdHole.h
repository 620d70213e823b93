// StdHole: the abstract standard hole (a punched or cut feature of fixed shape placed at a point), holding
// its contour loop, optional inner loops, mark points, marking texts and base point; and the two
// transformations that move holes and frames, TransformStdHole and TransformFrame.
#pragma once

#include "flat/server/entities/ZqObject.h"
#include "flat/server/geometry/FlatTolerances.h"
#include "flat/server/geometry/Matrix3D.h"

#include <memory>

namespace flat {

class ZqText;

class ZRL_EXPORT TransformStdHole : public Transformation {
public:
    void SetOffset(const Point2D& offset) { offset_ = offset; }
    void SetAngle(double angle) { angle_ = angle; }
    void SetBasePoint(const Point2D& base) { base_ = base; }
    double GetAngle() const { return angle_; }
    // Turns p counter-clockwise by the angle about the base point, then adds the offset.
    Point2D TransformCoeff(const Point2D& p) const override;

private:
    Point2D offset_;
    double angle_ = 0.0;
    Point2D base_;
};

class ZRL_EXPORT TransformFrame : public Transformation {
public:
    void SetMatrix(const Matrix3D& m) { matrix_ = m; }
    void SetBase(const Point2D& base) { base_ = base; }
    Point2D TransformCoeff(const Point2D& p) const override;

private:
    Matrix3D matrix_{4};
    Point2D base_;
};

// For every pair of loops (the earlier first) that cross, appends the parameter pairs found so far (on the
// earlier loop, then on the later one) and counts 2 per pair appended; answers the count.
ZRL_EXPORT int AppendLoopPairCrossings(const std::list<CLoop*>& loops, std::vector<double>& result);

class ZRL_EXPORT StdHole : public NonCtusObject {
public:
    enum HoleType : int32_t {
        HT_CIRCLE = 1,
        HT_SQUARE = 2,
        HT_ELLIPSE = 3,
        HT_RECTANGLE = 4,
        HT_PONCH = 5,
        HT_DOUBLE_D = 6,
        HT_SINGLE_D = 7,
        HT_BARING = 8,
        HT_CORNER = 9,
        HT_SPECIAL = 10,
        HT_TAPING = 11,
        HT_TRIM = 12,
        HT_MACRO = 13
    };

    StdHole(const StdHole& other);
    StdHole& operator=(const StdHole& other);
    ~StdHole() override;

    virtual HoleType GetHoleType() const = 0;
    // A new object of the same shape (the caller owns it).
    virtual StdHole* Copy_StdHole() const = 0;
    virtual bool IsSameHole(const StdHole* other) const = 0;
    virtual void AddDisplayPoints(std::list<Point2D>&) const {}
    virtual void RebuildStdHole(const Point2D&, double) {}
    void SetReliefHole() { relief_ = true; }
    bool GetReliefHole() const { return relief_; }

    void ReCalculateBoundingRect() override;
    ZqObject* Copy_ZqObject() const override { return Copy_StdHole(); }
    void Shift(const Point2D& v) override;
    int ParToPoint(double t, Point2D& p) const override;
    int PointToPar(const Point2D& p, double& t) const override;
    void SetGroupIDToAll(long group) override;
    int IsParameterWithinRange(double t) const override;
    int IsPointPresent(const Point2D& p) const override;
    int TangentsAtPar(double t, double& a, double& b) const override;
    double ParametricTolerance(double) const override { return kGroupParametricTolerance; }
    double ParametricDerivative(double) const override { return kGroupParametricDerivative; }
    void Break(std::list<Link*>& links, std::list<CLoop*>& loops, const std::vector<double>& params) const override;
    LinearObject* Break_LinearObject(const std::vector<double>& params) const override;
    int DoesObjectIntersectItself(std::vector<double>& result) const override;
    void AddToList(std::list<SOLink*>& links, std::list<ZqCircle*>& circles) const override;
    using LinearObject::Intersect;
    int Intersect(const ZqArc& other, std::vector<double>& mine, std::vector<double>& others) const override;
    int Intersect(const ZqCircle& other, std::vector<double>& mine, std::vector<double>& others) const override;
    int Intersect(const ZqLine& other, std::vector<double>& mine, std::vector<double>& others) const override;
    int Intersect(const LinearObject& other, std::vector<double>& mine, std::vector<double>& others) const override;
    void TransformEntity(const Transformation* t) override;
    void MirrorAboutX() override;
    void ReParameterize(double start) override;

    void AddOuterLoopToList(std::list<CLoop*>& loops) const;
    void AddInnerLoopToList(std::list<CLoop*>& loops) const;
    void GetHoleLoops(std::list<CLoop*>& loops) const { AddOuterLoopToList(loops); }
    void GetDisplayLoops(std::list<CLoop*>& loops) const;
    int NoOfHoleLoops() const { return static_cast<int>(outer_.size()); }
    int NoOfDisplayLoops() const { return static_cast<int>(outer_.size() + inner_.size()); }
    void GetMarkPoints(std::list<Point2D>& points) const;
    StdHole* Copy() const { return Copy_StdHole(); }
    void SetBase(const Point2D& base) { base_ = base; }
    Point2D GetBase() const { return base_; }
    // Breaks every outer loop at the parameters that lie in its range (a loop that does not break stays as it
    // was); inner loops are not broken. The hole keeps its parameter ranges.
    void BreakItself(const std::vector<double>& params);
    // Adds the one-letter marking text of special and trim holes once a special hole exists in the process.
    void CreateMarking(Point2D point, double angle, int kind);
    size_t NoOfMarkingTexts() const { return texts_.size(); }
    const ZqText* GetMarkingText(size_t index) const { return texts_[index].get(); }

protected:
    StdHole();
    void ClearLoops();
    // Loops, mark points, shared texts and identifying fields of the other hole; the base point stays.
    void CopyContentFrom(const StdHole& other);
    // Takes over the loop; sets its loop source to 0.
    void AddOuterLoop(CLoop* loop);
    void AddInnerLoop(CLoop* loop);
    void AddMarkPoint(const Point2D& p) { marks_.push_back(p); }
    void ClearMarkPoints() { marks_.clear(); }
    // Scales every loop, then re-parameterises and recalculates the rectangle.
    void ScaleLoops(const TMatrix2D& m);

    // The marking state of the process: armed once a special hole was built, and that hole's kind.
    static int& MarkingArmed();
    static int& LastSpecialKind();

private:
    std::list<CLoop*> outer_;
    std::list<CLoop*> inner_;
    std::list<Point2D> marks_;
    std::vector<std::shared_ptr<ZqText>> texts_; // shared with copies
    Point2D base_;
    bool relief_ = false;
};

} // namespace flat
