// The class tree of the flat-pattern entities: ZqObject at the root, LinearObject (parametric entities with
// the intersection contract), CtusObject (one parameter interval), NonCtusObject (members laid out on one
// parameter axis), Link and SOLink (open links) and CLoop (closed loops). Also the small shared types
// LoopDir, ElementType, CutType, GenID and Transformation.
//
// Ownership: every operation that returns a new entity, or appends new entities to a caller's list, hands
// them to the caller, who deletes them.
#pragma once

#include "flat/server/geometry/Point2D.h"
#include "flat/server/geometry/TMatrix2D.h"
#include "platform/base/Export.h"

#include <iosfwd>
#include <list>
#include <vector>

namespace flat {

class ZqLine;
class ZqArc;
class ZqCircle;
class Nurbs;
class PolyLink;
class PolyLoop;
class CLoop;
class Link;
class SOLink;
class ConnectedEdge;
class IntersectionInfo;

enum LoopDir : int32_t { CCW = 0, CW = 1 };
enum ElementType : int32_t { ET_NONE = 0, ET_ONE = 1, ET_BOUNDARY = 2, ET_PATTERN = 4, ET_PLAIN = 5 };
enum LoopSource : int32_t { LS_NONE = 0, LS_LOOP = 1 };
// How a cutting line crosses a loop at a point; the codes are given with the cut-type rules.
enum CutType : int32_t {
    CT_NONE = 0,
    CT_CROSS = 1,
    CT_TOUCH_OUTSIDE = 2,
    CT_ENTER = 3,
    CT_LEAVE = 4,
    CT_ALONG_ENTER = 5,
    CT_ALONG_LEAVE = 6,
    CT_TOUCH_INSIDE = 7,
    CT_ALONG_BOTH = 8,
    CT_UNKNOWN = 9
};

// Identifier generator of two counters: taking an identifier increments both and hands out the first.
class ZRL_EXPORT GenID {
public:
    GenID() = default;
    GenID(unsigned first, unsigned second) : first_(first), second_(second) {}
    unsigned Next() {
        ++first_;
        ++second_;
        return first_;
    }
    unsigned First() const { return first_; }
    unsigned Second() const { return second_; }

private:
    unsigned first_ = 0;
    unsigned second_ = 0;
};

// A point map used to move holes and frames.
class ZRL_EXPORT Transformation {
public:
    virtual ~Transformation() = default;
    virtual Point2D TransformCoeff(const Point2D& p) const = 0;
};

class ZRL_EXPORT ZqObject {
public:
    virtual ~ZqObject() = default;
    virtual void ReCalculateBoundingRect() = 0;
    // A new heap copy of the same dynamic class (the caller owns it).
    virtual ZqObject* Copy_ZqObject() const = 0;
    virtual void Shift(const Point2D& v) = 0;

    void SetID(int id) { id_ = id; }
    int GetID() const { return id_; }

protected:
    ZqObject() = default;
    ZqObject(const ZqObject&) = default;
    ZqObject& operator=(const ZqObject&) = default;

    Rect2D boundingRect_;
    int id_ = 0;
};

class ZRL_EXPORT LinearObject : public ZqObject {
public:
    virtual int ParToPoint(double t, Point2D& p) const = 0;
    virtual int PointToPar(const Point2D& p, double& t) const = 0;
    virtual void Scale(const TMatrix2D& m) = 0;
    // Debug dump; the default writes "LinearObject------ \n".
    virtual void LogOut(std::ostream& os) const;
    virtual void SetGroupIDToAll(long group) = 0;
    virtual int IsParameterWithinRange(double t) const = 0;
    virtual int IsPointPresent(const Point2D& p) const = 0;
    virtual int TangentsAtPar(double t, double& a1, double& a2) const = 0;
    virtual double ParametricTolerance(double t) const = 0;
    virtual double ParametricDerivative(double t) const = 0;
    virtual void Break(std::list<Link*>& links, std::list<CLoop*>& loops, const std::vector<double>& params) const = 0;
    virtual LinearObject* Break_LinearObject(const std::vector<double>& params) const = 0;
    virtual int DoesObjectIntersectItself(std::vector<double>& params) const = 0;
    virtual void AddToList(std::list<SOLink*>& links, std::list<ZqCircle*>& circles) const = 0;
    // Intersection contract: the count of points; this object's parameters are appended to mine, the other's
    // to others, pairwise; the vectors are never cleared.
    virtual int Intersect(const PolyLoop& other, std::vector<double>& mine, std::vector<double>& others) const;
    virtual int Intersect(const PolyLink& other, std::vector<double>& mine, std::vector<double>& others) const;
    virtual int Intersect(const ZqArc& other, std::vector<double>& mine, std::vector<double>& others) const = 0;
    virtual int Intersect(const ZqCircle& other, std::vector<double>& mine, std::vector<double>& others) const = 0;
    virtual int Intersect(const ZqLine& other, std::vector<double>& mine, std::vector<double>& others) const = 0;
    virtual int Intersect(const LinearObject& other, std::vector<double>& mine, std::vector<double>& others) const = 0;
    virtual void TransformEntity(const Transformation* t) = 0;
    virtual void MirrorAboutX() = 0;

    long GetGroupID() const { return groupId_; }
    void SetGroupID(long group) { groupId_ = group; }
    ElementType GetElementType() const { return elementType_; }
    void SetElementType(ElementType type) { elementType_ = type; }
    Rect2D GetBoundingRect() const { return boundingRect_; }
    int DoBoundingRectsOverlap(const LinearObject& other) const { return boundingRect_.Overlap(other.boundingRect_); }

protected:
    LinearObject() = default;

    long groupId_ = 0;
    ElementType elementType_ = ET_PLAIN;
};

class ZRL_EXPORT CtusObject : public LinearObject {
public:
    int IsParameterWithinRange(double t) const override;
    double StartParameter() const { return t0_; }
    double EndParameter() const { return t1_; }
    double ParameterLength() const { return t1_ - t0_; }

protected:
    double t0_ = 0.0;
    double t1_ = 0.0;
};

class ZRL_EXPORT NonCtusObject : public LinearObject {
public:
    virtual void ReParameterize(double start) = 0;
    double GetParameterGap() const { return gap_; }
    void SetParameterGap(double gap) { gap_ = gap; }
    double GetLastParameter() const { return last_; }

protected:
    double last_ = 0.0;
    double gap_ = 0.0;
};

class ZRL_EXPORT Link : public CtusObject {
public:
    virtual Link* GetGeometryAtStart() const = 0;
    virtual Link* GetGeometryAtEnd() const = 0;
    virtual void SetLastParameter(double t) = 0;
    virtual Point2D StartPoint() const = 0;
    virtual Point2D EndPoint() const = 0;
    virtual double AngleAtStart() const = 0;
    virtual double AngleAtEnd() const = 0;
    virtual void Flip() = 0;
    virtual double SweepAngle(const Point2D& q) const = 0;
    virtual void SetInitialParameter(double t) = 0;
    virtual double D2AtStart() const = 0;
    virtual double D2AtEnd() const = 0;
    virtual double D2AtVertex(const Point2D& p) const = 0;
    virtual void GenerateID(GenID& gen) = 0;
    virtual void AddToListOfLinesAndArcs(std::list<ZqLine*>& lines, std::list<ZqArc*>& arcs,
                                         std::list<Nurbs*>& nurbs) const = 0;
};

class ZRL_EXPORT SOLink : public Link {
public:
    void SetLastParameter(double t) override {
        t0_ -= t1_ - t;
        t1_ = t;
    }
    Point2D StartPoint() const override { return start_; }
    Point2D EndPoint() const override { return end_; }
    double AngleAtStart() const override { return angleStart_; }
    double AngleAtEnd() const override { return angleEnd_; }
    void SetInitialParameter(double t) override {
        t1_ -= t0_ - t;
        t0_ = t;
    }
    void GenerateID(GenID& gen) override { id_ = static_cast<int>(gen.Next()); }
    void SetGroupIDToAll(long group) override { groupId_ = group; }

    virtual void OutPut(std::ostream& os) const = 0;
    // Cut at t into new pieces owned by the caller: 0, 1 or 2 pieces.
    virtual int BreakAtParameter(double t, SOLink*& first, SOLink*& second) const = 0;
    // One new link that replaces this link followed by next, or null.
    virtual SOLink* MergeConnectedLinks(const SOLink* next, int reuse) const = 0;
    virtual int IsGeometrySameAtStart(const SOLink* other) const = 0;
    virtual int IsGeometrySameAtEnd(const SOLink* other) const = 0;
    virtual Point2D MidPoint() const;

    void SetAsHoleEntity() { hole_ = true; }
    bool IsHoleEntity() const { return hole_; }

protected:
    // The point at t without a range test.
    virtual Point2D ParToPointRaw(double t) const = 0;

    Point2D start_;
    Point2D end_;
    double angleStart_ = 0.0;
    double angleEnd_ = 0.0;
    bool hole_ = false;
};

class ZRL_EXPORT CLoop : public CtusObject {
public:
    virtual double Area() const = 0;
    virtual double Length() const = 0;
    // Appends the loop's vertices (the points where one member ends and the next begins), in loop order.
    virtual void GetAllVertices(std::list<Point2D>& vertices) const = 0;
    virtual void SetDirection(LoopDir dir) = 0;
    virtual CutType GetCutTypeAtPar(double t, double lineAngle) const = 0;
    // 1 inside, 0 on the loop, -1 outside.
    virtual int PosOfPoint(const Point2D& p) const = 0;
    virtual void SetInitialParameter(double t) = 0;
    virtual void GenerateIDForElements(GenID& gen) = 0;
    // Joins consecutive members that continue each other.
    virtual void MergeLinksIfPossible() = 0;
    // The centre of the enclosed area.
    virtual Point2D GetCentroid() const = 0;
    // 1 when this loop's start point lies strictly inside the other loop (nested loops order inner first).
    virtual int operator<(const CLoop& other) const;
    int operator>(const CLoop& other) const { return other < *this ? 1 : 0; }
    // Appends the end point of every member, in loop order.
    virtual void GetVerticesInLoop(std::list<Point2D>& vertices) const { GetAllVertices(vertices); }
    // The angle the outline keeps on its outer side at a vertex; 0 for a point that is no vertex.
    virtual double LoopOuterAngleAtVertex(const Point2D& v) const = 0;
    virtual int CheckIsElementPresentInLoop(long id) const = 0;
    // The first member with the element id, or null.
    virtual SOLink* GetElement(long id) const = 0;
    virtual int IsBendIdPresent(long bendLineId) const = 0;
    virtual ConnectedEdge* GetConnectedEdge(long) const { return nullptr; }
    virtual void ChangeFABendLinesToConnectedEdges(int) {}
    virtual int ChangeElementToConnectedEdge(long, double, long, long) { return 0; }
    virtual void FillBendLineIDsFromConnectedEdges(std::list<long>&) const {}
    // Hands the slot links the loop carries to the two lists; the loops of this library carry none.
    virtual void RemoveSlots(std::list<Link*>&, std::list<Link*>&) {}
    virtual void FillIntersectionInfo(ZqLine* line, std::list<IntersectionInfo*>& records, ElementType type) const = 0;
    virtual void RemoveAndExtendLinksForFAPart(double, const std::vector<long>&) {}
    virtual int GetHolePatternType() const = 0;
    virtual int GetHolePatternType1(bool flag) const = 0;

    int IsPointPresent(const Point2D& p) const override { return PosOfPoint(p) == 0 ? 1 : 0; }
    LoopDir Direction() const { return dir_; }
    void SetLoopSource(LoopSource source) { source_ = source; }
    LoopSource GetLoopSource() const { return source_; }
    int IsPointInside(const Point2D& p) const { return PosOfPoint(p) == 1 ? 1 : 0; }
    int IsPointOutside(const Point2D& p) const { return PosOfPoint(p) == -1 ? 1 : 0; }
    // A copy of the loop (the caller owns it).
    CLoop* Copy_Loop() const { return static_cast<CLoop*>(Copy_ZqObject()); }
    // A new loop with vertices at the parameters (the caller owns it).
    CLoop* Break_Loop(const std::vector<double>& params) const {
        return static_cast<CLoop*>(Break_LinearObject(params));
    }
    static Point2D GetPatternBasePoint() { return Point2D(); }

protected:
    LoopDir dir_ = CCW;
    LoopSource source_ = LS_LOOP;
};

// Angle helpers shared by the entities.
// Counter-clockwise sweep from a to b, in [0, short turn].
ZRL_EXPORT double CcwSweep(double a, double b);
// Wraps into [-pi, pi] with the short turn.
ZRL_EXPORT double WrapAngle(double x);
// Two angles are the same within the linear tolerance, also one short turn apart.
ZRL_EXPORT bool IsSameAngle(double a, double b);
// The opposite of a direction angle.
ZRL_EXPORT double OppositeAngle(double x);
// Sorts the pairs by the first value and drops pairs whose first value lies within tolerance of one kept.
ZRL_EXPORT int SortParameterPairs(std::vector<double>& a, std::vector<double>& b);
ZRL_EXPORT void SortUniqueParameters(std::vector<double>& params);

} // namespace flat
