// Boundary: one closed contour of a flat sheet (an owned loop, a PolyLoop or a circle) and the slots that hang
// off it into the material. Loop and slots share one parameter axis: the loop's range, then each slot's, one
// parameter gap after the end of the one before; every parametric question goes to the loop first, then to
// the slots in order.
#pragma once

#include "flat/server/geometry/FlatTolerances.h"
#include "flat/server/loops/ZqSingleSlot.h"
#include "flat/server/stdhole/StdPattern.h"

#include <memory>

namespace flat {

class ZRL_EXPORT Boundary : public NonCtusObject {
public:
    Boundary() = default;
    // Takes the loop over; element type 2, group 0, the axis laid from the loop's start.
    Boundary(CLoop* loop, double gap);
    Boundary(const Boundary& other);
    Boundary& operator=(const Boundary& other);
    ~Boundary() override;

    // A new copy of the loop (the caller owns it), or null.
    CLoop* GetLoop() const { return loop_ ? loop_->Copy_Loop() : nullptr; }
    const CLoop* Loop() const { return loop_.get(); }
    // Replaces the loop (taken over); the old one is freed.
    void SetOuterLoop(CLoop* loop) { loop_.reset(loop); }
    int GetID() const { return loop_ ? loop_->GetID() : id_; }
    void SetID(int id);
    size_t NoOfSlots() const { return slots_.size(); }
    const std::list<ZqSingleSlot*>& Slots() const { return slots_; }
    void AddSlotsToList(std::list<ZqSingleSlot*>& out) const;
    void AddSlotsToList(std::list<const ZqSingleSlot*>& out) const;
    // Takes the slot out of the list without freeing it.
    void RemoveZqSingleSlot(const ZqSingleSlot* slot);
    void GetAllVertices(std::list<Point2D>& vertices) const;
    void MergeAdjacentLinksIfPossible();
    void GenerateIDForElements(GenID& gen);
    // Puts vertices into the loop at the parameters and breaks every slot at them.
    void BreakItself(const std::vector<double>& params);
    // 1 when the slot meets the loop at one end and runs into the material (the boundary takes it over); 0
    // when refused (the caller keeps it).
    int AddSlot(ZqSingleSlot* slot);

    int IsPointInside(const Point2D& p) const { return loop_ ? loop_->IsPointInside(p) : 0; }
    int IsPointOutside(const Point2D& p) const { return loop_ ? loop_->IsPointOutside(p) : 0; }
    void SetDirection(LoopDir dir);
    LoopDir GetDirection() const { return loop_ ? loop_->Direction() : CCW; }
    // This boundary's loop lies inside the other's; true when either has no loop.
    bool operator<(const Boundary& other) const;
    // The other's loop lies inside this one's; false when either has no loop.
    bool operator>(const Boundary& other) const;
    int IsPatternInsideBoundary(const HolePattern& pattern) const;
    int IsIsolatedSlotInsideBoundary(const ZqSingleSlot& slot) const;
    int DoesOuterLoopsIntersect(const Boundary& other) const;
    int DoesLineGetIntersectInMiddle(const ZqLine& line) const;
    int DoesSOLinkGetIntersectInMiddle(const SOLink* link) const;
    ConnectedEdge* GetConnectedEdge(long bendLineId) const;
    int ChangeElementToConnectedEdge(long elementId, double angle, long newElementId, long bendLineId);
    void ChangeFABendLinesToConnectedEdges(int side);
    void FillBendLineIDsFromConnectedEdges(std::list<long>& ids) const;

    void ReCalculateBoundingRect() override;
    ZqObject* Copy_ZqObject() const override { return new Boundary(*this); }
    void Shift(const Point2D& d) override;
    int ParToPoint(double t, Point2D& p) const override;
    Point2D ParToPoint(double t) const;
    int PointToPar(const Point2D& p, double& t) const override;
    double PointToPar(const Point2D& p) const;
    void Scale(const TMatrix2D&) override {}
    void LogOut(std::ostream& os) const override;
    void SetGroupIDToAll(long group) override;
    int IsParameterWithinRange(double t) const override;
    int IsPointPresent(const Point2D& p) const override;
    int TangentsAtPar(double t, double& a1, double& a2) const override;
    double ParametricTolerance(double) const override { return kCurveParametricTolerance; }
    double ParametricDerivative(double) const override { return kCurveParametricDerivative; }
    void Break(std::list<Link*>& links, std::list<CLoop*>& loops, const std::vector<double>& params) const override;
    LinearObject* Break_LinearObject(const std::vector<double>& params) const override;
    int DoesObjectIntersectItself(std::vector<double>& params) const override;
    void AddToList(std::list<SOLink*>& links, std::list<ZqCircle*>& circles) const override;
    using LinearObject::Intersect;
    int Intersect(const ZqArc& other, std::vector<double>& mine, std::vector<double>& others) const override;
    int Intersect(const ZqCircle& other, std::vector<double>& mine, std::vector<double>& others) const override;
    int Intersect(const ZqLine& other, std::vector<double>& mine, std::vector<double>& others) const override;
    int Intersect(const LinearObject& other, std::vector<double>& mine, std::vector<double>& others) const override;
    void TransformEntity(const Transformation* t) override;
    void MirrorAboutX() override {}
    void ReParameterize(double start) override;

private:
    void ClearSlots();
    void CopyFrom(const Boundary& other);
    // The loop and the slots intersect the object one after another.
    template <class Other>
    int IntersectAll(const Other& other, std::vector<double>& mine, std::vector<double>& others) const;

    std::unique_ptr<CLoop> loop_;
    std::list<ZqSingleSlot*> slots_;
};

} // namespace flat
