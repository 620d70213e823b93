#include "flat/server/loops/PolyLink.h"

#include "flat/server/entities/Nurbs.h"
#include "flat/server/entities/ZqArc.h"
#include "flat/server/entities/ZqCircle.h"
#include "flat/server/entities/ZqLine.h"
#include "flat/server/geometry/FlatTolerances.h"
#include "flat/server/loops/CutType.h"
#include "flat/server/stdhole/CurveIntersections.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <ostream>

namespace flat {

namespace {
Link* CopyLink(const Link* link) {
    return static_cast<Link*>(link->Copy_ZqObject());
}

// The first moments of one member: the triangle from the origin over its chord, plus the signed segment
// between chord and arc; a NURBS curve counts by the triangles over its pass points.
struct Moments {
    double area = 0;
    double mx = 0;
    double my = 0;
    void AddTriangle(const Point2D& s, const Point2D& e) {
        const double a = (s.x * e.y - e.x * s.y) / 2;
        area += a;
        mx += a * (s.x + e.x) / 3;
        my += a * (s.y + e.y) / 3;
    }
};

void AddMemberMoments(const Link* link, Moments& m) {
    if (const auto* nurbs = dynamic_cast<const Nurbs*>(link)) {
        std::list<Point2D> points;
        nurbs->GetListOfPassPoints(points);
        const Point2D* prev = nullptr;
        for (const Point2D& p : points) {
            if (prev != nullptr) {
                m.AddTriangle(*prev, p);
            }
            prev = &p;
        }
        return;
    }
    m.AddTriangle(link->StartPoint(), link->EndPoint());
    const auto* arc = dynamic_cast<const ZqArc*>(link);
    if (arc == nullptr || arc->GetRadius() <= 0) {
        return;
    }
    const double r = arc->GetRadius();
    const double theta = arc->ParameterLength() / r;
    const double unsignedSegment = r * r / 2 * (theta - std::sin(theta));
    const double segment = arc->GetDirection() == CCW ? unsignedSegment : -unsignedSegment;
    m.area += segment;
    if (unsignedSegment <= 0) {
        return;
    }
    // The segment's centroid lies on the bisector of the arc, towards the arc's middle.
    Point2D mid;
    (void)arc->ParToPoint(arc->StartParameter() + arc->ParameterLength() / 2, mid); // the middle is in range
    const Point2D c = arc->GetCenter();
    const double half = std::sin(theta / 2);
    const double d = 4 * r * half * half * half / (3 * (theta - std::sin(theta)));
    m.mx += segment * (c.x + (mid.x - c.x) / r * d);
    m.my += segment * (c.y + (mid.y - c.y) / r * d);
}
} // namespace

double ComputeLoopArea(const std::list<Link*>& members) {
    Moments m;
    for (const Link* link : members) {
        AddMemberMoments(link, m);
    }
    return m.area;
}

Point2D ComputeLoopCentroid(const std::list<Link*>& members) {
    Moments m;
    for (const Link* link : members) {
        AddMemberMoments(link, m);
    }
    if (std::fabs(m.area) < kLinearTolerance) {
        return members.empty() ? Point2D() : members.front()->StartPoint();
    }
    return Point2D(m.mx / m.area, m.my / m.area);
}

PolyLinkedObjectMixin::PolyLinkedObjectMixin(const PolyLinkedObjectMixin& other) {
    for (const Link* link : other.members_) {
        members_.push_back(CopyLink(link));
    }
}

PolyLinkedObjectMixin& PolyLinkedObjectMixin::operator=(const PolyLinkedObjectMixin& other) {
    if (this != &other) {
        ClearMembers();
        for (const Link* link : other.members_) {
            members_.push_back(CopyLink(link));
        }
    }
    return *this;
}

PolyLinkedObjectMixin::~PolyLinkedObjectMixin() {
    ClearMembers();
}

void PolyLinkedObjectMixin::ClearMembers() {
    for (Link* link : members_) {
        delete link;
    }
    members_.clear();
}

void PolyLinkedObjectMixin::GetListOfVertices(std::list<Point2D>& vertices) const {
    if (members_.empty()) {
        return;
    }
    vertices.push_back(members_.front()->StartPoint());
    for (const Link* link : members_) {
        vertices.push_back(link->EndPoint());
    }
}

Link* PolyLinkedObjectMixin::GetMemberAtPar(double t) const {
    for (Link* link : members_) {
        if (link->IsParameterWithinRange(t)) {
            return link;
        }
    }
    return nullptr;
}

Link* PolyLinkedObjectMixin::GetMemberAtPoint(const Point2D& p) const {
    for (Link* link : members_) {
        if (link->IsPointPresent(p)) {
            return link;
        }
    }
    return nullptr;
}

void PolyLinkedObjectMixin::MarkLinesAsNurbs() {
    for (Link* link : members_) {
        if (auto* line = dynamic_cast<ZqLine*>(link)) {
            line->SetCurveSegment(1);
        }
    }
}

bool PolyLinkedObjectMixin::UniteMemberRects(Rect2D& rect) const {
    bool started = false;
    for (const Link* link : members_) {
        if (!started) {
            rect = link->GetBoundingRect();
            started = true;
        } else {
            rect += link->GetBoundingRect();
        }
    }
    return started;
}

void PolyLinkedObjectMixin::ShiftMembers(const Point2D& v) {
    for (Link* link : members_) {
        link->Shift(v);
    }
}

int PolyLinkedObjectMixin::MemberParToPoint(double t, Point2D& p) const {
    const Link* link = GetMemberAtPar(t);
    return link != nullptr ? link->ParToPoint(t, p) : 0;
}

int PolyLinkedObjectMixin::MemberPointToPar(const Point2D& p, double& t) const {
    const Link* link = GetMemberAtPoint(p);
    return link != nullptr ? link->PointToPar(p, t) : 0;
}

int PolyLinkedObjectMixin::MemberTangents(double t, double& a1, double& a2) const {
    const Link* link = GetMemberAtPar(t);
    return link != nullptr ? link->TangentsAtPar(t, a1, a2) : 0;
}

void PolyLinkedObjectMixin::SetMembersGroupID(long group) {
    for (Link* link : members_) {
        link->SetGroupIDToAll(group);
    }
}

void PolyLinkedObjectMixin::AddMembersToList(std::list<SOLink*>& links, std::list<ZqCircle*>& circles) const {
    for (const Link* link : members_) {
        link->AddToList(links, circles);
    }
}

int PolyLinkedObjectMixin::IntersectMembers(const LinearObject& other, std::vector<double>& mine,
                                            std::vector<double>& others) const {
    return IntersectWithMembers(other, members_, others, mine);
}

// ---- PolyLink -------------------------------------------------------------------------------------------

PolyLink::PolyLink(const std::list<Point2D>& points) {
    const Point2D* prev = nullptr;
    for (const Point2D& p : points) {
        if (prev != nullptr) {
            AddLink(new ZqLine(*prev, p, 0, 0, ET_PLAIN));
        }
        prev = &p;
    }
}

void PolyLink::AddLink(Link* link) {
    const double start = members_.empty() ? t0_ : t1_;
    link->SetInitialParameter(start);
    members_.push_back(link);
    Refresh();
}

void PolyLink::Refresh() {
    if (members_.empty()) {
        t1_ = t0_;
        return;
    }
    t0_ = members_.front()->StartParameter();
    t1_ = members_.back()->EndParameter();
    ReCalculateBoundingRect();
}

bool PolyLink::IsClosed() const {
    return !members_.empty() && StartPoint() == EndPoint();
}

PolyLoop* PolyLink::MakeLoop() const {
    if (!IsClosed() || ParameterLength() < kLinearTolerance) {
        return nullptr;
    }
    return new PolyLoop(*this);
}

void PolyLink::ReCalculateBoundingRect() {
    (void)UniteMemberRects(boundingRect_);
}

void PolyLink::Shift(const Point2D& v) {
    ShiftMembers(v);
    boundingRect_.ShiftRect(v);
}

int PolyLink::ParToPoint(double t, Point2D& p) const {
    return MemberParToPoint(t, p);
}

int PolyLink::PointToPar(const Point2D& p, double& t) const {
    return MemberPointToPar(p, t);
}

void PolyLink::Scale(const TMatrix2D& m) {
    (void)MapAndRelayMembers(t0_, [&m](Link* link) { link->Scale(m); }); // Refresh reads the members' range
    Refresh();
}

void PolyLink::SetGroupIDToAll(long group) {
    groupId_ = group;
    SetMembersGroupID(group);
}

int PolyLink::IsPointPresent(const Point2D& p) const {
    return GetMemberAtPoint(p) != nullptr ? 1 : 0;
}

int PolyLink::TangentsAtPar(double t, double& a1, double& a2) const {
    return MemberTangents(t, a1, a2);
}

void PolyLink::Break(std::list<Link*>& links, std::list<CLoop*>& loops, const std::vector<double>& params) const {
    for (const Link* link : members_) {
        std::vector<double> own;
        for (double t : params) {
            if (link->IsParameterWithinRange(t)) {
                own.push_back(t);
            }
        }
        link->Break(links, loops, own);
    }
}

LinearObject* PolyLink::Break_LinearObject(const std::vector<double>& params) const {
    std::list<Link*> pieces;
    std::list<CLoop*> loops;
    Break(pieces, loops, params);
    for (CLoop* loop : loops) {
        delete loop;
    }
    auto* chain = new PolyLink();
    for (Link* piece : pieces) {
        chain->AddLink(piece);
    }
    chain->SetInitialParameter(t0_);
    return chain;
}

void PolyLink::AddToList(std::list<SOLink*>& links, std::list<ZqCircle*>& circles) const {
    AddMembersToList(links, circles);
}

int PolyLink::DoesObjectIntersectItself(std::vector<double>& out) const {
    return MemberCrossings(out, [](double, double) { return true; });
}

int PolyLink::Intersect(const ZqArc& other, std::vector<double>& mine, std::vector<double>& others) const {
    return IntersectMembers(other, mine, others);
}

int PolyLink::Intersect(const ZqCircle& other, std::vector<double>& mine, std::vector<double>& others) const {
    return IntersectMembers(other, mine, others);
}

int PolyLink::Intersect(const ZqLine& other, std::vector<double>& mine, std::vector<double>& others) const {
    return IntersectMembers(other, mine, others);
}

int PolyLink::Intersect(const LinearObject& other, std::vector<double>& mine, std::vector<double>& others) const {
    if (!DoBoundingRectsOverlap(other)) {
        return 0;
    }
    return other.Intersect(*this, others, mine);
}

void PolyLink::TransformEntity(const Transformation* t) {
    (void)MapAndRelayMembers(t0_, [t](Link* link) { link->TransformEntity(t); }); // Refresh reads the range
    Refresh();
}

void PolyLink::MirrorAboutX() {
    for (Link* link : members_) {
        link->MirrorAboutX();
    }
    Refresh();
}

Link* PolyLink::GetGeometryAtStart() const {
    return members_.empty() ? nullptr : members_.front()->GetGeometryAtStart();
}

Link* PolyLink::GetGeometryAtEnd() const {
    return members_.empty() ? nullptr : members_.back()->GetGeometryAtEnd();
}

Point2D PolyLink::StartPoint() const {
    return members_.empty() ? Point2D() : members_.front()->StartPoint();
}

Point2D PolyLink::EndPoint() const {
    return members_.empty() ? Point2D() : members_.back()->EndPoint();
}

double PolyLink::AngleAtStart() const {
    return members_.empty() ? 0.0 : members_.front()->AngleAtStart();
}

double PolyLink::AngleAtEnd() const {
    return members_.empty() ? 0.0 : members_.back()->AngleAtEnd();
}

void PolyLink::Flip() {
    members_.reverse();
    double t = t0_;
    for (Link* link : members_) {
        link->Flip();
        link->SetInitialParameter(t);
        t = link->EndParameter();
    }
    Refresh();
}

double PolyLink::SweepAngle(const Point2D& q) const {
    double sum = 0;
    for (const Link* link : members_) {
        sum += link->SweepAngle(q);
    }
    return sum;
}

void PolyLink::SetInitialParameter(double t) {
    for (Link* link : members_) {
        link->SetInitialParameter(t);
        t = link->EndParameter();
    }
    if (members_.empty()) {
        t1_ = t1_ - t0_ + t;
        t0_ = t;
        return;
    }
    Refresh();
}

double PolyLink::D2AtStart() const {
    return members_.empty() ? 0.0 : members_.front()->D2AtStart();
}

double PolyLink::D2AtEnd() const {
    return members_.empty() ? 0.0 : members_.back()->D2AtEnd();
}

double PolyLink::D2AtVertex(const Point2D& p) const {
    const Link* link = GetMemberAtPoint(p);
    return link != nullptr ? link->D2AtVertex(p) : 0.0;
}

void PolyLink::GenerateID(GenID& gen) {
    for (Link* link : members_) {
        link->GenerateID(gen);
    }
}

void PolyLink::AddToListOfLinesAndArcs(std::list<ZqLine*>& lines, std::list<ZqArc*>& arcs,
                                       std::list<Nurbs*>& nurbs) const {
    for (const Link* link : members_) {
        link->AddToListOfLinesAndArcs(lines, arcs, nurbs);
    }
}

// ---- PolyLoop -------------------------------------------------------------------------------------------

PolyLoop::PolyLoop(const PolyLink& chain) : PolyLinkedObjectMixin(chain) {
    source_ = LS_LOOP;
    elementType_ = ET_BOUNDARY;
    SetInitialParameter(chain.StartParameter());
    ReCalculateDirection();
    ReCalculateBoundingRect();
}

PolyLoop::PolyLoop(const PolyLoop& other) : CLoop(other), PolyLinkedObjectMixin(other), joints_(other.joints_) {}

double PolyLoop::SumOfSweepAngles(const Point2D& p) const {
    double sum = 0;
    for (const Link* link : members_) {
        sum += link->SweepAngle(p);
    }
    return sum;
}

void PolyLoop::ReCalculateDirection() {
    double s = 0;
    for (const Link* link : members_) {
        s = SumOfSweepAngles(link->StartPoint());
        if (std::fabs(s) > kLinearTolerance) {
            break;
        }
    }
    // A vertex sees the loop turn by less than a full turn; use the area where it decides better.
    const double area = Area();
    if (std::fabs(area) > kLinearTolerance) {
        s = area;
    }
    dir_ = s > 0 ? CCW : CW;
}

bool PolyLoop::IsDoubledLine() const {
    if (members_.size() != 2) {
        return false;
    }
    const auto* a = dynamic_cast<const ZqLine*>(members_.front());
    const auto* b = dynamic_cast<const ZqLine*>(members_.back());
    return a != nullptr && b != nullptr && a->StartPoint() == b->EndPoint() && a->EndPoint() == b->StartPoint();
}

namespace {
int ClassifyShape(const std::list<Link*>& members, bool requireHoleMark) {
    std::vector<const ZqLine*> lines;
    std::vector<const ZqArc*> arcs;
    for (const Link* link : members) {
        if (dynamic_cast<const Nurbs*>(link) != nullptr) {
            return 0;
        }
        const auto* so = dynamic_cast<const SOLink*>(link);
        if (requireHoleMark && so != nullptr && !so->IsHoleEntity()) {
            return 0;
        }
        if (const auto* line = dynamic_cast<const ZqLine*>(link)) {
            lines.push_back(line);
        } else if (const auto* arc = dynamic_cast<const ZqArc*>(link)) {
            arcs.push_back(arc);
        }
    }
    constexpr double kShapeTolerance = kArcMergeTolerance;
    if (arcs.size() == 1 && lines.size() == 1) {
        return 5;
    }
    if (arcs.size() == 2 && lines.size() == 2) {
        if (std::fabs(lines[0]->ParameterLength() - lines[1]->ParameterLength()) >= kShapeTolerance ||
            std::fabs(arcs[0]->ParameterLength() - arcs[1]->ParameterLength()) >= kShapeTolerance) {
            return 0;
        }
        if (arcs[0]->GetCenter() == arcs[1]->GetCenter()) {
            if (std::fabs(arcs[0]->GetRadius() - arcs[1]->GetRadius()) < kShapeTolerance &&
                !(lines[1]->EndPoint() == lines[0]->StartPoint()) &&
                !(lines[0]->EndPoint() == lines[1]->StartPoint())) {
                return 6;
            }
            return 0;
        }
        for (const ZqArc* arc : arcs) {
            if (arc->GetDirection() != CW ||
                std::fabs(CcwSweep(arc->CCW_ArcStartAngle(), arc->CCW_ArcEndAngle()) - kPi) >= kShapeTolerance) {
                return 0;
            }
        }
        return 4;
    }
    if (lines.size() == 4) {
        const double l1 = lines[0]->ParameterLength();
        const double l2 = lines[1]->ParameterLength();
        const double l3 = lines[2]->ParameterLength();
        const double l4 = lines[3]->ParameterLength();
        if (std::fabs(l1 - l3) >= kLinearTolerance || std::fabs(l2 - l4) >= kLinearTolerance) {
            return 0;
        }
        if (std::fabs(CcwSweep(lines[1]->AngleAtStart(), lines[0]->AngleAtStart()) - kHalfPi) >= kLinearTolerance) {
            return 0;
        }
        if (arcs.empty()) {
            return std::fabs(l1 - l2) < kLinearTolerance ? 2 : 3;
        }
        if (arcs.size() == 4) {
            for (const ZqArc* arc : arcs) {
                if (std::fabs(CcwSweep(arc->CCW_ArcStartAngle(), arc->CCW_ArcEndAngle()) - kHalfPi) >
                        kLinearTolerance ||
                    arc->GetDirection() == CCW) {
                    return 0;
                }
            }
            for (size_t i = 0; i + 1 < arcs.size(); ++i) {
                if (std::fabs(arcs[i]->GetRadius() - arcs[i + 1]->GetRadius()) >= kShapeTolerance) {
                    return 0;
                }
            }
            return 7;
        }
        return 0;
    }
    return 0;
}
} // namespace

int PolyLoop::GetHolePatternType() const {
    return ClassifyShape(members_, false);
}

int PolyLoop::GetHolePatternType1(bool) const {
    return ClassifyShape(members_, true);
}

Point2D PolyLoop::GetCentroid() const {
    return ComputeLoopCentroid(members_);
}

void PolyLoop::AddAttachedJoint(ZqJoint* joint) {
    if (std::find(joints_.begin(), joints_.end(), joint) == joints_.end()) {
        joints_.push_back(joint);
    }
}

void PolyLoop::DeleteDegenerateLinesOnLoop(std::list<ZqLine*>& lines) const {
    for (auto it = lines.begin(); it != lines.end();) {
        if (IsPointPresent((*it)->StartPoint()) && IsPointPresent((*it)->EndPoint())) {
            delete *it;
            it = lines.erase(it);
        } else {
            ++it;
        }
    }
}

void PolyLoop::ReCalculateBoundingRect() {
    (void)UniteMemberRects(boundingRect_);
}

void PolyLoop::Shift(const Point2D& v) {
    ShiftMembers(v);
    boundingRect_.ShiftRect(v);
}

int PolyLoop::ParToPoint(double t, Point2D& p) const {
    return MemberParToPoint(t, p);
}

int PolyLoop::PointToPar(const Point2D& p, double& t) const {
    return MemberPointToPar(p, t);
}

void PolyLoop::Scale(const TMatrix2D& m) {
    t1_ = MapAndRelayMembers(t0_, [&m](Link* link) { link->Scale(m); });
    ReCalculateBoundingRect();
}

void PolyLoop::LogOut(std::ostream& os) const {
    os << "--------PolyLoop START---------\n";
    for (const Link* link : members_) {
        link->LogOut(os);
    }
    os << "--------PolyLoop END------------\n";
}

void PolyLoop::SetGroupIDToAll(long group) {
    groupId_ = group;
    SetMembersGroupID(group);
}

int PolyLoop::TangentsAtPar(double t, double& a1, double& a2) const {
    return MemberTangents(t, a1, a2);
}

void PolyLoop::Break(std::list<Link*>& links, std::list<CLoop*>& loops, const std::vector<double>& params) const {
    std::vector<double> kept;
    for (double t : params) {
        if (IsParameterWithinRange(t)) {
            kept.push_back(t);
        }
    }
    if (kept.empty()) {
        loops.push_back(Copy_Loop());
        return;
    }
    for (const Link* link : members_) {
        std::vector<double> own;
        for (double t : kept) {
            if (link->IsParameterWithinRange(t)) {
                own.push_back(t);
            }
        }
        link->Break(links, loops, own);
    }
}

LinearObject* PolyLoop::Break_LinearObject(const std::vector<double>& params) const {
    auto* copy = new PolyLoop(*this);
    copy->InsertVerticesAtParameters(params, nullptr);
    return copy;
}

int PolyLoop::DoesObjectIntersectItself(std::vector<double>& out) const {
    // The closing vertex, where the last member meets the first, is no crossing either.
    return MemberCrossings(out, [this](double ta, double tb) {
        return std::fabs(ta - t0_) > kLinearTolerance && std::fabs(tb - t1_) > kLinearTolerance;
    });
}

void PolyLoop::AddToList(std::list<SOLink*>& links, std::list<ZqCircle*>& circles) const {
    AddMembersToList(links, circles);
}

int PolyLoop::Intersect(const ZqArc& other, std::vector<double>& mine, std::vector<double>& others) const {
    return IntersectMembers(other, mine, others);
}

int PolyLoop::Intersect(const ZqCircle& other, std::vector<double>& mine, std::vector<double>& others) const {
    return IntersectMembers(other, mine, others);
}

int PolyLoop::Intersect(const ZqLine& other, std::vector<double>& mine, std::vector<double>& others) const {
    return IntersectMembers(other, mine, others);
}

int PolyLoop::Intersect(const LinearObject& other, std::vector<double>& mine, std::vector<double>& others) const {
    if (!DoBoundingRectsOverlap(other)) {
        return 0;
    }
    return other.Intersect(*this, others, mine);
}

void PolyLoop::TransformEntity(const Transformation* t) {
    t1_ = MapAndRelayMembers(t0_, [t](Link* link) { link->TransformEntity(t); });
    ReCalculateDirection();
    ReCalculateBoundingRect();
}

void PolyLoop::MirrorAboutX() {
    const double start = t0_;
    const LoopDir opposite = dir_ == CCW ? CW : CCW;
    for (Link* link : members_) {
        link->MirrorAboutX();
    }
    SetInitialParameter(start);
    dir_ = opposite == CCW ? CW : CCW;
    SetDirection(opposite);
    ReCalculateBoundingRect();
}

double PolyLoop::Area() const {
    return ComputeLoopArea(members_);
}

double PolyLoop::Length() const {
    double length = 0;
    for (const Link* link : members_) {
        length += link->ParameterLength();
    }
    return length;
}

void PolyLoop::SetDirection(LoopDir dir) {
    if (dir == dir_) {
        return;
    }
    dir_ = dir;
    members_.reverse();
    double t = t0_;
    for (Link* link : members_) {
        link->Flip();
        link->SetInitialParameter(t);
        t = link->EndParameter();
    }
}

void PolyLoop::GetAllVertices(std::list<Point2D>& vertices) const {
    for (const Link* link : members_) {
        vertices.push_back(link->StartPoint());
    }
}

int PolyLoop::PosOfPoint(const Point2D& p) const {
    if (GetMemberAtPoint(p) != nullptr) {
        return 0;
    }
    const double s = SumOfSweepAngles(p);
    return (-kOutsideSweepTolerance < s && s < kOutsideSweepTolerance) ? -1 : 1;
}

void PolyLoop::SetInitialParameter(double t) {
    t0_ = t;
    for (Link* link : members_) {
        link->SetInitialParameter(t);
        t = link->EndParameter();
    }
    t1_ = t;
}

void PolyLoop::GenerateIDForElements(GenID& gen) {
    id_ = static_cast<int>(gen.Next());
    for (Link* link : members_) {
        link->GenerateID(gen);
    }
}

void PolyLoop::MergeLinksIfPossible() {
    if (members_.size() < 2) {
        return;
    }
    auto a = std::prev(members_.end());
    auto b = members_.begin();
    while (b != members_.end()) {
        // A member is never offered to itself: once one member is left the pass ends.
        if (members_.size() < 2 || a == b) {
            break;
        }
        const auto* la = dynamic_cast<const SOLink*>(*a);
        const auto* lb = dynamic_cast<const SOLink*>(*b);
        SOLink* merged = (la != nullptr && lb != nullptr) ? la->MergeConnectedLinks(lb, 1) : nullptr;
        if (merged == nullptr) {
            a = std::next(a) == members_.end() ? members_.begin() : std::next(a);
            b = std::next(a);
            continue;
        }
        delete *a;
        delete *b;
        *a = merged;
        b = members_.erase(b);
    }
}

} // namespace flat
