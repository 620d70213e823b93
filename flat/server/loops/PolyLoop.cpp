// The poly-loop's vertex, sub-chain, connected-edge and crossing-record operations.
#include "flat/server/entities/TrimInfo.h"
#include "flat/server/entities/ZqAnnotations.h"
#include "flat/server/entities/ZqArc.h"
#include "flat/server/entities/ZqBendLine.h"
#include "flat/server/entities/ZqLine.h"
#include "flat/server/geometry/FlatTolerances.h"
#include "flat/server/loops/CutType.h"
#include "flat/server/loops/PolyLink.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>

namespace flat {

namespace {
// The member after `it`, round to the first after the last.
template <class It> It CyclicNext(It it, It begin, It end) {
    ++it;
    return it == end ? begin : it;
}

template <class It> It CyclicPrev(It it, It begin, It end) {
    if (it == begin) {
        it = end;
    }
    return --it;
}

// Distance of p from its perpendicular foot on the line's carrier.
double DistanceToCarrier(const ZqLine& line, const Point2D& p) {
    const Point2D s = line.StartPoint();
    const Point2D e = line.EndPoint();
    const double len = s.Distance(e);
    if (len < kLinearTolerance) {
        return p.Distance(s);
    }
    return std::fabs((e.x - s.x) * (p.y - s.y) - (e.y - s.y) * (p.x - s.x)) / len;
}

// The first member holding t; when t is its end, the member after it.
std::list<Link*>::const_iterator MemberStartingAt(const std::list<Link*>& members, double t) {
    for (auto it = members.begin(); it != members.end(); ++it) {
        if ((*it)->IsParameterWithinRange(t)) {
            if (std::fabs((*it)->EndParameter() - t) < kLinearTolerance) {
                return CyclicNext(it, members.begin(), members.end());
            }
            return it;
        }
    }
    return members.end();
}
} // namespace

bool PolyLinkedObjectMixin::IsParameterAtVertex(double t) const {
    return std::any_of(members_.begin(), members_.end(), [t](const Link* link) {
        return std::fabs(link->StartParameter() - t) < kLinearTolerance ||
               std::fabs(link->EndParameter() - t) < kLinearTolerance;
    });
}

bool PolyLinkedObjectMixin::IsPointAtVertex(const Point2D& p) const {
    return std::any_of(members_.begin(), members_.end(),
                       [&p](const Link* link) { return link->StartPoint() == p || link->EndPoint() == p; });
}

void PolyLoop::UpdateParameterRange() {
    if (members_.empty()) {
        return;
    }
    t0_ = members_.front()->StartParameter();
    t1_ = members_.back()->EndParameter();
}

SOLink* PolyLoop::GetLinkAtParameter(double t) const {
    if (!IsParameterWithinRange(t)) {
        return nullptr;
    }
    return dynamic_cast<SOLink*>(GetMemberAtPar(t));
}

SOLink* PolyLoop::GetLinkThroughPoint(const Point2D& p) const {
    return dynamic_cast<SOLink*>(GetMemberAtPoint(p));
}

int PolyLoop::InsertVertexAtParameter(double t, GenID* gen) {
    if (!IsParameterWithinRange(t)) {
        return 0;
    }
    if (IsParameterAtVertex(t)) {
        return 1;
    }
    for (auto it = members_.begin(); it != members_.end(); ++it) {
        if (!(*it)->IsParameterWithinRange(t)) {
            continue;
        }
        const auto* link = dynamic_cast<const SOLink*>(*it);
        SOLink* first = nullptr;
        SOLink* second = nullptr;
        if (link == nullptr || link->BreakAtParameter(t, first, second) != 2 || first == nullptr || second == nullptr) {
            delete first;
            delete second;
            return 1;
        }
        if (gen != nullptr) {
            second->SetID(static_cast<int>(gen->Next()));
        }
        delete *it;
        *it = first;
        members_.insert(std::next(it), second);
        return 2;
    }
    return 1;
}

void PolyLoop::InsertVerticesAtParameters(const std::vector<double>& ts, GenID* gen) {
    for (double t : ts) {
        (void)InsertVertexAtParameter(t, gen); // a value outside the range or at a vertex changes nothing
    }
}

PolyLink* PolyLoop::GetSubChain(double a, double b) const {
    if (std::fabs(a - b) < kLinearTolerance ||
        (std::fabs(a - t1_) < kLinearTolerance && std::fabs(b - t0_) < kLinearTolerance) ||
        !IsParameterWithinRange(a) || !IsParameterWithinRange(b) || !IsParameterAtVertex(a) ||
        !IsParameterAtVertex(b)) {
        return nullptr;
    }
    const auto from = MemberStartingAt(members_, a);
    const auto to = MemberStartingAt(members_, b);
    if (from == members_.end() || to == members_.end()) {
        return nullptr;
    }
    auto* chain = new PolyLink;
    auto it = from;
    do {
        chain->AddLink(static_cast<Link*>((*it)->Copy_ZqObject()));
        it = CyclicNext(it, members_.begin(), members_.end());
    } while (it != to);
    chain->SetInitialParameter(a);
    return chain;
}

void PolyLoop::BreakWithNewIDs(std::list<Link*>& links, std::list<CLoop*>& loops, const std::vector<double>& ts,
                               GenID& gen) const {
    std::vector<double> kept;
    std::copy_if(ts.begin(), ts.end(), std::back_inserter(kept),
                 [this](double t) { return IsParameterWithinRange(t); });
    if (kept.empty()) {
        loops.push_back(Copy_Loop());
        return;
    }
    std::sort(kept.begin(), kept.end());
    PolyLoop work(*this);
    work.InsertVerticesAtParameters(kept, &gen);
    for (size_t i = 0; i < kept.size(); ++i) {
        PolyLink* piece = work.GetSubChain(kept[i], kept[(i + 1) % kept.size()]);
        if (piece != nullptr) {
            links.push_back(piece);
        }
    }
}

void PolyLoop::TransformLinesAndArcs(const TMatrix2D& m) {
    for (Link* link : members_) {
        if (auto* line = dynamic_cast<ZqLine*>(link)) {
            line->Change(m.TransformPoint(line->StartPoint()), m.TransformPoint(line->EndPoint()),
                         line->StartParameter());
        } else if (auto* arc = dynamic_cast<ZqArc*>(link)) {
            arc->TransformEntity(m);
        }
    }
}

void PolyLoop::RemoveFoldBacks(std::list<SOLink*>& removed) {
    if (members_.size() < 4) {
        return;
    }
    auto it = members_.begin();
    size_t steps = members_.size();
    while (steps-- > 0 && members_.size() >= 4 && it != members_.end()) {
        auto next = CyclicNext(it, members_.begin(), members_.end());
        auto* l1 = dynamic_cast<ZqLine*>(*it);
        auto* l2 = dynamic_cast<ZqLine*>(*next);
        if (l1 == nullptr || l2 == nullptr || next == it) {
            ++it;
            continue;
        }
        const double d = std::fabs(l2->AngleAtStart() - l1->AngleAtEnd());
        if (!(d < kLinearTolerance || std::fabs(d - kShortTwoPi) < kLinearTolerance)) {
            ++it;
            continue;
        }
        if (l2->EndPoint() == l1->StartPoint()) {
            removed.push_back(l1);
            delete l2;
            const bool wrapped = next == members_.begin();
            members_.erase(next);
            it = members_.erase(it);
            if (wrapped) {
                break;
            }
            continue;
        }
        const bool keepSecond = l2->ParameterLength() >= l1->ParameterLength();
        ZqLine* kept = keepSecond ? l2 : l1;
        const Point2D from = l1->StartPoint();
        const Point2D to = l2->EndPoint();
        kept->Change(from, to, kept->StartParameter());
        const bool wrapped = next == members_.begin();
        if (keepSecond) {
            delete l1;
            it = members_.erase(it); // now at the kept second line
        } else {
            delete l2;
            members_.erase(next);
        }
        if (wrapped) {
            break;
        }
        ++it;
    }
    if (!members_.empty()) {
        SetInitialParameter(t0_);
        ReCalculateBoundingRect();
    }
}

bool PolyLoop::IsSmallArc(const ZqArc& arc) const {
    const double r = arc.GetRadius();
    const double width = boundingRect_[1].x - boundingRect_[0].x;
    const double height = boundingRect_[1].y - boundingRect_[0].y;
    return r < width / 20 && r < height / 20;
}

void PolyLoop::GetGeometriesAtParameter(double t, Link*& before, Link*& after) const {
    before = nullptr;
    after = nullptr;
    const auto it = std::find_if(members_.begin(), members_.end(),
                                 [t](const Link* link) { return link->IsParameterWithinRange(t) != 0; });
    if (it == members_.end()) {
        return;
    }
    if (IsParameterAtVertex(t)) {
        if (std::fabs((*it)->EndParameter() - t) < kLinearTolerance) {
            before = (*it)->GetGeometryAtEnd();
            after = (*CyclicNext(it, members_.begin(), members_.end()))->GetGeometryAtStart();
        } else {
            after = (*it)->GetGeometryAtStart();
            before = (*CyclicPrev(it, members_.begin(), members_.end()))->GetGeometryAtEnd();
        }
        return;
    }
    const auto* link = dynamic_cast<const SOLink*>(*it);
    SOLink* first = nullptr;
    SOLink* second = nullptr;
    if (link != nullptr && link->BreakAtParameter(t, first, second) == 2 && first != nullptr && second != nullptr) {
        before = first->GetGeometryAtEnd();
        after = second->GetGeometryAtStart();
    }
    delete first;
    delete second;
}

CutType PolyLoop::GetCutTypeAtPar(double t, double lineAngle) const {
    Link* before = nullptr;
    Link* after = nullptr;
    GetGeometriesAtParameter(t, before, after);
    const std::unique_ptr<Link> b(before);
    const std::unique_ptr<Link> a(after);
    const auto* sb = dynamic_cast<const SOLink*>(before);
    const auto* sa = dynamic_cast<const SOLink*>(after);
    return sb != nullptr && sa != nullptr ? CutTypeAtVertex(sb, sa, lineAngle) : CT_NONE;
}

void PolyLoop::GetVerticesInLoop(std::list<Point2D>& vertices) const {
    for (const Link* link : members_) {
        vertices.push_back(link->EndPoint());
    }
}

double PolyLoop::LoopOuterAngleAtVertex(const Point2D& v) const {
    if (!IsPointAtVertex(v)) {
        return 0.0;
    }
    double t = 0;
    if (PointToPar(v, t) == 0) {
        return 0.0;
    }
    // At the loop's start the member that starts there is found; take the closing vertex from both sides.
    double before = 0;
    double after = 0;
    const auto it = std::find_if(members_.begin(), members_.end(),
                                 [t](const Link* link) { return link->IsParameterWithinRange(t) != 0; });
    if (it == members_.end()) {
        return 0.0;
    }
    if (std::fabs((*it)->EndParameter() - t) < kLinearTolerance) {
        before = OppositeAngle((*it)->AngleAtEnd());
        after = (*CyclicNext(it, members_.begin(), members_.end()))->AngleAtStart();
    } else if (std::fabs((*it)->StartParameter() - t) < kLinearTolerance) {
        before = OppositeAngle((*CyclicPrev(it, members_.begin(), members_.end()))->AngleAtEnd());
        after = (*it)->AngleAtStart();
    } else {
        return 0.0;
    }
    double d = before - after;
    if (d > kShortTwoPi) {
        d -= kShortTwoPi;
    }
    if (d < 0) {
        d += kShortTwoPi;
    }
    return d;
}

int PolyLoop::CheckIsElementPresentInLoop(long id) const {
    return GetElement(id) != nullptr ? 1 : 0;
}

SOLink* PolyLoop::GetElement(long id) const {
    for (Link* link : members_) {
        if (link->GetID() == id) {
            return dynamic_cast<SOLink*>(link);
        }
    }
    return nullptr;
}

int PolyLoop::IsBendIdPresent(long bendLineId) const {
    return GetConnectedEdge(bendLineId) != nullptr ? 1 : 0;
}

ConnectedEdge* PolyLoop::GetConnectedEdge(long bendLineId) const {
    for (Link* link : members_) {
        auto* edge = dynamic_cast<ConnectedEdge*>(link);
        if (edge != nullptr && edge->GetBendLineID() == bendLineId) {
            return edge;
        }
    }
    return nullptr;
}

void PolyLoop::ChangeFABendLinesToConnectedEdges(int side) {
    for (Link*& link : members_) {
        const auto* bend = dynamic_cast<const FABendLine*>(link);
        if (bend == nullptr) {
            continue;
        }
        auto* edge = new ConnectedEdge(*bend, bend->GetID());
        edge->SetID(bend->GetConnectedEdgeID(side));
        delete link;
        link = edge;
    }
}

int PolyLoop::ChangeElementToConnectedEdge(long elementId, double angle, long newElementId, long bendLineId) {
    for (Link*& link : members_) {
        if (link->GetID() != elementId) {
            continue;
        }
        const auto* line = dynamic_cast<const ZqLine*>(link);
        if (line == nullptr) {
            return 2;
        }
        double d = line->AngleAtStart() - angle;
        if (d > kPi) {
            d -= kShortTwoPi;
        }
        if (d < -kPi) {
            d += kShortTwoPi;
        }
        if (std::fabs(d) > kLinearTolerance) {
            return 2;
        }
        auto* edge = new ConnectedEdge(*line, bendLineId);
        edge->SetID(static_cast<int>(newElementId));
        delete link;
        link = edge;
        return 1;
    }
    return 0;
}

void PolyLoop::FillBendLineIDsFromConnectedEdges(std::list<long>& ids) const {
    for (const Link* link : members_) {
        if (const auto* edge = dynamic_cast<const ConnectedEdge*>(link)) {
            ids.push_back(edge->GetBendLineID());
        }
    }
}

void PolyLoop::FillIntersectionInfo(ZqLine* line, std::list<IntersectionInfo*>& records, ElementType type) const {
    std::vector<double> onLoop;
    std::vector<double> onLine;
    (void)Intersect(*line, onLoop, onLine); // the crossings are read from the lists
    if (SortParameterPairs(onLoop, onLine) == 0) {
        return;
    }
    if (onLoop.size() >= 2 && onLoop.front() < t0_ + kLinearTolerance && onLoop.back() > t1_ - kLinearTolerance) {
        onLoop.erase(onLoop.begin());
        onLine.erase(onLine.begin());
    }
    const double lineAngle = line->AngleAtStart();
    for (size_t i = 0; i < onLoop.size(); ++i) {
        const double pLoop = onLoop[i];
        const auto it = std::find_if(members_.begin(), members_.end(),
                                     [pLoop](const Link* link) { return link->IsParameterWithinRange(pLoop) != 0; });
        if (it == members_.end()) {
            continue;
        }
        const Link* m = *it;
        CutType cut = CT_NONE;
        const auto* side = dynamic_cast<const ZqLine*>(m);
        const Point2D u1 = Point2D(std::cos(lineAngle), std::sin(lineAngle));
        const Point2D u2 =
            side != nullptr ? Point2D(std::cos(side->AngleAtStart()), std::sin(side->AngleAtStart())) : Point2D();
        const bool parallel = side != nullptr && std::fabs(u1.x * u2.y - u1.y * u2.x) < kLinearTolerance;
        if (parallel && !IsParameterAtVertex(pLoop)) {
            const ZqLine* a = line->ParameterLength() > side->ParameterLength() ? side : line;
            const ZqLine* b = a == side ? line : side;
            const double d1 = DistanceToCarrier(*b, a->StartPoint());
            const double d2 = DistanceToCarrier(*b, a->EndPoint());
            if (d1 < kLinearTolerance && d2 < kLinearTolerance) {
                cut = GetCutTypeAtPar(pLoop, lineAngle);
            } else {
                const int s = line->SideOfPoint(side->StartPoint());
                double n = 0;
                if (s == 1) {
                    n = lineAngle < -kHalfPi ? lineAngle + 3 * kHalfPi : lineAngle - kHalfPi;
                } else {
                    n = lineAngle > kHalfPi ? lineAngle - 3 * kHalfPi : lineAngle + kHalfPi;
                }
                Point2D o;
                (void)ParToPoint(pLoop, o); // pLoop lies on member m
                const Point2D u(std::cos(n), std::sin(n));
                const ZqLine in(o - u, o, 0, 0, ET_PLAIN);
                const ZqLine out(o, o + u, 0, 0, ET_PLAIN);
                cut = CutTypeAtVertex(&in, &out, lineAngle);
            }
        } else {
            cut = GetCutTypeAtPar(pLoop, lineAngle);
        }
        long id = m->GetGroupID();
        if (const auto* edge = dynamic_cast<const ConnectedEdge*>(m);
            edge != nullptr && m->GetElementType() == ET_ONE) {
            const double lo = edge->GetBendLineParameter(0);
            const double hi = edge->GetBendLineParameter(1);
            const double f = std::fabs(hi - lo) > 0 ? (pLoop - lo) / (hi - lo) : 0.5;
            id = f < 0.25 ? edge->GetGroupID() : (f > 0.75 ? edge->GetSecondGroupID() : 0);
        }
        records.push_back(new IntersectionInfo(onLine[i], id, cut, pLoop, type));
    }
}

void PolyLoop::RemoveAndExtendLinksForFAPart(double, const std::vector<long>& bendLineIds) {
    // Cutting a link at a line answers "no cut" for every link kind, so no member is trimmed or extended:
    // the lasting effect is the renumbering of the members from the loop's start.
    bool matched = false;
    for (const Link* link : members_) {
        const auto* edge = dynamic_cast<const ConnectedEdge*>(link);
        matched = matched || (edge != nullptr && edge->HasBendLineIDIn(bendLineIds));
    }
    if (matched) {
        SetInitialParameter(t0_);
    }
}

} // namespace flat
