// CSheet: one flat piece of a part: its outer boundary, the inner boundaries (cut-outs), the isolated slots
// that touch no contour and the hole patterns that lie on it, all owned. The members share one parameter
// axis in that order, each one parameter gap after the one before. Areas are signed: after SortAll the outer
// contour runs counter-clockwise and the cut-outs clockwise, so that the cut-outs subtract.
#pragma once

#include "flat/server/geometry/FlatTolerances.h"
#include "flat/server/sheets/Boundary.h"

namespace flat {

class ZRL_EXPORT CSheet : public NonCtusObject {
public:
    // A sheet around a copy of the outer boundary; element type 5, group 0.
    CSheet(const Boundary& outer, double gap);
    CSheet(const CSheet& other);
    CSheet& operator=(const CSheet& other);
    ~CSheet() override;

    const Boundary& GetBoundary() const { return *outer_; }
    size_t NoOfInnerBoundaries() const { return inner_.size(); }
    size_t NoOfIsolatedSlots() const { return slots_.size(); }
    size_t NoOfPatterns() const { return patterns_.size(); }

    // ---- adding members (an accepted member is taken over) ----
    // Appends the boundary one gap after the last parameter.
    void AddBoundary(Boundary* boundary);
    // Adds the boundary as a cut-out unless it lies inside one (then it is freed); it replaces the first
    // cut-out that lies inside it.
    void CheckAndAddBoundary(Boundary* boundary);
    void AddIsolatedSlot(ZqSingleSlot* slot);
    // 0 taken (by a contour or as an isolated slot), 1 refused, 2 not on this sheet.
    int AddSlot(ZqSingleSlot* slot);
    // 1 when the loop (taken over then) was merged into a contour or added as a cut-out; 0 otherwise, and the
    // caller keeps the loop.
    int AddCornerSlots(CLoop* loop, int flag);
    // 1 when taken: the pattern does not cross the outer contour; the cut-outs it crosses or covers go.
    int AddPattern(HolePattern* pattern);
    void AddPatternWithoutChecking(HolePattern* pattern);
    // 1 when the pattern's outer loops were added as cut-outs; the pattern stays with the caller.
    int AddPatternAsLoops(const HolePattern& pattern);
    int DoesPatternIntersect(const HolePattern& pattern) const;
    // Offers each outer loop of a crossing pattern to AddCornerSlots; refused loops are freed.
    void AddIntersectingPattern(const HolePattern& pattern);
    void RemoveZqSingleSlot(const ZqSingleSlot* slot);
    int IsPatternInsideSheet(const HolePattern& pattern) const { return outer_->IsPatternInsideBoundary(pattern); }

    // ---- housekeeping ----
    void SortAll();
    void SetBoundaryDirections();
    void AssignGroupIDs();
    void GenerateIDForElements(GenID& gen);
    void MergeAdjacentLinksIfPossible();
    void GetAllVertices(std::list<Point2D>& vertices) const { outer_->GetAllVertices(vertices); }
    void BreakItself(const std::vector<double>& params);

    // ---- copies and views ----
    void AddBoundaryToList(std::list<Boundary*>& out) const;
    void AddBoundaryToList(std::list<const Boundary*>& out) const;
    void AddSlotsToList(std::list<ZqSingleSlot*>& out) const;
    void AddSlotsToList(std::list<const ZqSingleSlot*>& out) const;
    void AddPatternToList(std::list<HolePattern*>& out) const;

    // ---- crossing tests ----
    int DoesLineGetIntersectInMiddle(const ZqLine& line) const;
    int DoesSOLinkLineGetIntersectInMiddle(const SOLink* link) const;

    // ---- measures ----
    double OuterLoopArea() const;
    double InnerLoopsArea() const;
    double SheetArea() const { return OuterLoopArea() + InnerLoopsArea(); }
    double Length() const;
    double GetLengthWithOutHoles() const;
    // The area-weighted mean of the loops' centroids; the outer loop's centroid when the signed area is 0.
    Point2D GetCentroid() const;

    void ReCalculateBoundingRect() override;
    ZqObject* Copy_ZqObject() const override { return new CSheet(*this); }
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
    double ParametricTolerance(double) const override { return kGroupParametricTolerance; }
    double ParametricDerivative(double) const override { return kGroupParametricDerivative; }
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
    void Clear();
    void CopyFrom(const CSheet& other);
    // Every member in the order of the parameter axis.
    std::vector<const LinearObject*> Members() const;
    std::vector<LinearObject*> Members();
    // Frees the cut-outs that the pattern crosses or covers; false when it crosses the outer contour.
    bool ClearCutOutsUnder(const HolePattern& pattern);
    template <class Other>
    int IntersectAll(const Other& other, std::vector<double>& mine, std::vector<double>& others) const;

    std::unique_ptr<Boundary> outer_;
    std::list<ZqSingleSlot*> slots_;
    std::list<Boundary*> inner_;
    std::list<HolePattern*> patterns_;
};

} // namespace flat
