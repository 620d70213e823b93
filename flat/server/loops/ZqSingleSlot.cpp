#include "flat/server/loops/ZqSingleSlot.h"

#include "flat/server/entities/ZqLine.h"
#include "flat/server/geometry/FlatTolerances.h"

#include <cmath>
#include <ostream>

namespace flat {

namespace {
// A crossing parameter lies more than the tolerance inside both ends of [t0, t1].
bool InMiddle(const std::vector<double>& params, double t0, double t1) {
    for (double t : params) {
        if (t - t0 > kLinearTolerance && t1 - t > kLinearTolerance) {
            return true;
        }
    }
    return false;
}
} // namespace

ZqSingleSlot::ZqSingleSlot(Link* link) {
    if (auto* chain = dynamic_cast<PolyLink*>(link)) {
        for (Link* member : chain->Members()) {
            AddLink(static_cast<Link*>(member->Copy_ZqObject()));
        }
        delete chain;
    } else if (link != nullptr) {
        AddLink(link);
    }
}

void ZqSingleSlot::LogOut(std::ostream& os) const {
    os << "--------ZqSingleSlot START---------\n";
    os << "--------ZqSingleSlot END------------\n";
}

void ZqSingleSlot::Flip() {
    PolyLink::Flip();
    if (attachment_ == AT_START) {
        attachment_ = AT_END;
    } else if (attachment_ == AT_END) {
        attachment_ = AT_START;
    }
}

int ZqSingleSlot::GetAttachPointOnLoop(const CLoop* loop, Point2D& point) const {
    if (loop == nullptr || members_.empty()) {
        return 0;
    }
    const Point2D s = StartPoint();
    const Point2D e = EndPoint();
    const bool startOn = loop->IsPointPresent(s) != 0;
    const bool endOn = loop->IsPointPresent(e) != 0;
    if (startOn == endOn) {
        return 0;
    }
    const Point2D free = startOn ? e : s;
    if ((loop->Direction() == CCW && loop->IsPointOutside(free)) ||
        (loop->Direction() == CW && loop->IsPointInside(free))) {
        return 0;
    }
    point = startOn ? s : e;
    return 1;
}

int ZqSingleSlot::DoesLineGetIntersectInMiddle(const ZqLine& line) const {
    for (const Link* member : members_) {
        std::vector<double> mine;
        std::vector<double> onLine;
        (void)member->Intersect(line, mine, onLine); // the crossings are read from the lists
        if (InMiddle(onLine, line.StartParameter(), line.EndParameter())) {
            return 1;
        }
    }
    return 0;
}

int ZqSingleSlot::DoesSOLinkGetIntersectInMiddle(const SOLink* link) const {
    if (link == nullptr) {
        return 0;
    }
    for (const Link* member : members_) {
        std::vector<double> mine;
        std::vector<double> onLink;
        (void)member->Intersect(*static_cast<const LinearObject*>(link), mine, onLink); // read from the lists
        if (InMiddle(onLink, link->StartParameter(), link->EndParameter())) {
            return 1;
        }
    }
    return 0;
}

void ZqSingleSlot::BreakItself(const std::vector<double>& params) {
    std::list<Link*> pieces;
    std::list<CLoop*> loops;
    for (const Link* member : members_) {
        std::vector<double> own;
        for (double t : params) {
            if (member->IsParameterWithinRange(t) && std::fabs(t - member->StartParameter()) > kLinearTolerance &&
                std::fabs(t - member->EndParameter()) > kLinearTolerance) {
                own.push_back(t);
            }
        }
        if (own.empty()) {
            pieces.push_back(static_cast<Link*>(member->Copy_ZqObject()));
        } else {
            member->Break(pieces, loops, own);
        }
    }
    for (CLoop* loop : loops) {
        delete loop;
    }
    const double start = t0_;
    ClearMembers();
    for (Link* piece : pieces) {
        AddLink(piece);
    }
    SetInitialParameter(start);
}

} // namespace flat
