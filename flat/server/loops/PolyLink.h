// Chains and loops of links: PolyLink (an open chain of owned member links laid end to end on one parameter
// axis) and PolyLoop (a closed loop of them). Members are owned: a chain or loop deletes them with itself,
// and every copy is deep.
#pragma once

#include "flat/server/entities/ZqObject.h"
#include "flat/server/geometry/FlatTolerances.h"

#include <cmath>

namespace flat {

class ZqJoint;

// The owned member list shared by chains and loops.
class ZRL_EXPORT PolyLinkedObjectMixin {
public:
    PolyLinkedObjectMixin() = default;
    PolyLinkedObjectMixin(const PolyLinkedObjectMixin& other);
    PolyLinkedObjectMixin& operator=(const PolyLinkedObjectMixin& other);
    virtual ~PolyLinkedObjectMixin();

    const std::list<Link*>& Members() const { return members_; }
    size_t NoOfMembers() const { return members_.size(); }
    // Appends the vertices: the first member's start, then the end of every member.
    void GetListOfVertices(std::list<Point2D>& vertices) const;
    // The first member holding the parameter, or null.
    Link* GetMemberAtPar(double t) const;
    // The first member on which the point lies, or null.
    Link* GetMemberAtPoint(const Point2D& p) const;
    // Sets the NURBS-segment flag of every line member.
    void MarkLinesAsNurbs();
    // The parameter lies within the linear tolerance of a member's start or end.
    bool IsParameterAtVertex(double t) const;
    // The point equals a member's start or end point.
    bool IsPointAtVertex(const Point2D& p) const;

protected:
    void ClearMembers();
    // What chains and loops do alike with their members.
    bool UniteMemberRects(Rect2D& rect) const;
    void ShiftMembers(const Point2D& v);
    int MemberParToPoint(double t, Point2D& p) const;
    int MemberPointToPar(const Point2D& p, double& t) const;
    int MemberTangents(double t, double& a1, double& a2) const;
    void SetMembersGroupID(long group);
    void AddMembersToList(std::list<SOLink*>& links, std::list<ZqCircle*>& circles) const;
    int IntersectMembers(const LinearObject& other, std::vector<double>& mine, std::vector<double>& others) const;
    // Crossings between pairs of members (each pair once, the earlier member first). A hit counts when its two
    // parameters differ by more than the linear tolerance (so the joint of two neighbours does not) and `accept`
    // takes the pair; both parameters are appended and the hit counts once. Answers the count.
    template <class Accept> int MemberCrossings(std::vector<double>& out, Accept accept) const {
        int count = 0;
        for (auto a = members_.begin(); a != members_.end(); ++a) {
            for (auto b = std::next(a); b != members_.end(); ++b) {
                std::vector<double> ta;
                std::vector<double> tb;
                (void)(*a)->Intersect(*static_cast<const LinearObject*>(*b), ta, tb); // the hits are in the lists
                for (size_t i = 0; i < ta.size(); ++i) {
                    if (std::fabs(ta[i] - tb[i]) > kLinearTolerance && accept(ta[i], tb[i])) {
                        out.push_back(ta[i]);
                        out.push_back(tb[i]);
                        ++count;
                    }
                }
            }
        }
        return count;
    }
    // Lays the members end to end from t after mapping each with `map`; answers the last end parameter.
    template <class Map> double MapAndRelayMembers(double t, Map map) {
        for (Link* link : members_) {
            map(link);
            link->SetInitialParameter(t);
            t = link->EndParameter();
        }
        return t;
    }
    std::list<Link*> members_;
};

class ZRL_EXPORT PolyLink : public Link, public PolyLinkedObjectMixin {
public:
    PolyLink() = default;
    // One line between each pair of consecutive points.
    explicit PolyLink(const std::list<Point2D>& points);
    PolyLink(const PolyLink&) = default;
    PolyLink& operator=(const PolyLink&) = default;

    // Appends the link (taken over) at the end of the chain, starting where the chain ends.
    void AddLink(Link* link);
    // A new loop of copies of the members when the chain closes and is not empty, else null (the caller owns it).
    PolyLoop* MakeLoop() const;
    bool IsClosed() const;

    void ReCalculateBoundingRect() override;
    ZqObject* Copy_ZqObject() const override { return new PolyLink(*this); }
    void Shift(const Point2D& v) override;
    int ParToPoint(double t, Point2D& p) const override;
    int PointToPar(const Point2D& p, double& t) const override;
    void Scale(const TMatrix2D& m) override;
    void SetGroupIDToAll(long group) override;
    int IsPointPresent(const Point2D& p) const override;
    int TangentsAtPar(double t, double& a1, double& a2) const override;
    double ParametricTolerance(double) const override { return kCurveParametricTolerance; }
    double ParametricDerivative(double) const override { return kCurveParametricDerivative; }
    void Break(std::list<Link*>& links, std::list<CLoop*>& loops, const std::vector<double>& params) const override;
    LinearObject* Break_LinearObject(const std::vector<double>& params) const override;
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
    void SetLastParameter(double t) override { SetInitialParameter(t - ParameterLength()); }
    Point2D StartPoint() const override;
    Point2D EndPoint() const override;
    double AngleAtStart() const override;
    double AngleAtEnd() const override;
    void Flip() override;
    double SweepAngle(const Point2D& q) const override;
    void SetInitialParameter(double t) override;
    double D2AtStart() const override;
    double D2AtEnd() const override;
    double D2AtVertex(const Point2D& p) const override;
    void GenerateID(GenID& gen) override;
    void AddToListOfLinesAndArcs(std::list<ZqLine*>& lines, std::list<ZqArc*>& arcs,
                                 std::list<Nurbs*>& nurbs) const override;

private:
    void Refresh();
};

class ZRL_EXPORT PolyLoop : public CLoop, public PolyLinkedObjectMixin {
public:
    PolyLoop() = default;
    // A loop of copies of the chain's members.
    explicit PolyLoop(const PolyLink& chain);
    PolyLoop(const PolyLoop& other);
    PolyLoop& operator=(const PolyLoop&) = delete;

    void ReCalculateDirection();
    double SumOfSweepAngles(const Point2D& p) const;
    // The loop is two lines running there and back.
    bool IsDoubledLine() const;
    // Shape code of a standard hole: 0 none, 2 square, 3 rectangle, 4 obround, 5 single D, 6 double D, 7 corner.
    int GetHolePatternType() const override;
    // The same, 0 when a line or arc member is not marked as a hole entity.
    int GetHolePatternType1(bool flag) const override;
    Point2D GetCentroid() const override;
    void AddAttachedJoint(ZqJoint* joint);
    const std::list<ZqJoint*>& AttachedJoints() const { return joints_; }
    // Deletes the degenerate lines whose both ends lie on the loop and takes them out of the list.
    void DeleteDegenerateLinesOnLoop(std::list<ZqLine*>& lines) const;
    int GetAttachedJointCount() const { return static_cast<int>(joints_.size()); }
    // Replaces the list's contents by the attached joints, in order.
    void GetAttachedJoints(std::list<ZqJoint*>& out) const { out = joints_; }

    // The range runs from the first member's start to the last member's end (the loop has members).
    void UpdateParameterRange();
    // The first member holding t (at a vertex the one that ends there), or null outside the range.
    SOLink* GetLinkAtParameter(double t) const;
    // The first member on which the point lies, or null.
    SOLink* GetLinkThroughPoint(const Point2D& p) const;
    // 0 when t is outside the range, 1 when t is already at a vertex, 2 when a member was split there; the
    // second part takes the generator's next id when a generator is given.
    int InsertVertexAtParameter(double t, GenID* gen);
    void InsertVerticesAtParameters(const std::vector<double>& ts, GenID* gen);
    // Copies of the members from the vertex at a to the vertex at b (round the start vertex when b < a), laid
    // from a; null when a and b name one vertex, lie outside the range or are not at vertices.
    PolyLink* GetSubChain(double a, double b) const;
    // Breaks into open chains between the sorted parameters that lie in the range (one whole copy to loops
    // when none does); split members give their second part the generator's next id.
    void BreakWithNewIDs(std::list<Link*>& links, std::list<CLoop*>& loops, const std::vector<double>& ts,
                         GenID& gen) const;
    // Applies the matrix to the line and arc members only; parameters and rectangle stay.
    void TransformLinesAndArcs(const TMatrix2D& m);
    // Takes out places where the outline runs straight back on itself; a line that closes a fold-back on its
    // own goes to the list (the caller owns it).
    void RemoveFoldBacks(std::list<SOLink*>& removed);
    // The arc's radius is below a twentieth of both sides of the loop's rectangle.
    bool IsSmallArc(const ZqArc& arc) const;
    // The geometry arriving at t and the one leaving it, new links owned by the caller.
    void GetGeometriesAtParameter(double t, Link*& before, Link*& after) const;

    void GetVerticesInLoop(std::list<Point2D>& vertices) const override;
    double LoopOuterAngleAtVertex(const Point2D& v) const override;
    int CheckIsElementPresentInLoop(long id) const override;
    SOLink* GetElement(long id) const override;
    int IsBendIdPresent(long bendLineId) const override;
    ConnectedEdge* GetConnectedEdge(long bendLineId) const override;
    void ChangeFABendLinesToConnectedEdges(int side) override;
    int ChangeElementToConnectedEdge(long elementId, double angle, long newElementId, long bendLineId) override;
    void FillBendLineIDsFromConnectedEdges(std::list<long>& ids) const override;
    void FillIntersectionInfo(ZqLine* line, std::list<IntersectionInfo*>& records, ElementType type) const override;
    void RemoveAndExtendLinksForFAPart(double gap, const std::vector<long>& bendLineIds) override;

    void ReCalculateBoundingRect() override;
    ZqObject* Copy_ZqObject() const override { return new PolyLoop(*this); }
    void Shift(const Point2D& v) override;
    int ParToPoint(double t, Point2D& p) const override;
    int PointToPar(const Point2D& p, double& t) const override;
    void Scale(const TMatrix2D& m) override;
    void LogOut(std::ostream& os) const override;
    void SetGroupIDToAll(long group) override;
    int TangentsAtPar(double t, double& a1, double& a2) const override;
    double ParametricTolerance(double) const override { return kCurveParametricTolerance; }
    double ParametricDerivative(double) const override { return kCurveParametricDerivative; }
    void Break(std::list<Link*>& links, std::list<CLoop*>& loops, const std::vector<double>& params) const override;
    LinearObject* Break_LinearObject(const std::vector<double>& params) const override;
    int DoesObjectIntersectItself(std::vector<double>& out) const override;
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
    // The start point of every member, in loop order (the closing point once).
    void GetAllVertices(std::list<Point2D>& vertices) const override;
    void SetDirection(LoopDir dir) override;
    CutType GetCutTypeAtPar(double t, double lineAngle) const override;
    int PosOfPoint(const Point2D& p) const override;
    void SetInitialParameter(double t) override;
    void GenerateIDForElements(GenID& gen) override;
    void MergeLinksIfPossible() override;

private:
    std::list<ZqJoint*> joints_; // attached joints, not owned
};

// The signed area a closed chain of members encloses: the triangles from the origin over the chords, the
// segments between chords and arcs, NURBS curves by their pass points. Positive counter-clockwise.
ZRL_EXPORT double ComputeLoopArea(const std::list<Link*>& members);
// The centre of that area; the first member's start when the area is 0.
ZRL_EXPORT Point2D ComputeLoopCentroid(const std::list<Link*>& members);

} // namespace flat
