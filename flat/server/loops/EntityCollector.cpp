#include "flat/server/loops/EntityCollector.h"

#include "flat/server/entities/Nurbs.h"
#include "flat/server/entities/ZqCircle.h"
#include "flat/server/entities/ZqLine.h"
#include "flat/server/geometry/FlatTolerances.h"
#include "flat/server/loops/PolyLink.h"
#include "flat/server/loops/SheetDetector.h"

#include <deque>
#include <exception>

namespace flat {

namespace {
// Detaches the members of a chain in order; the chain is deleted.
std::deque<Link*> TakeMembers(PolyLink* chain) {
    std::deque<Link*> members;
    std::list<SOLink*> copies;
    for (const Link* link : chain->Members()) {
        members.push_back(static_cast<Link*>(link->Copy_ZqObject()));
    }
    delete chain;
    return members;
}

PolyLink* MakeChain(const std::deque<Link*>& members) {
    auto* chain = new PolyLink();
    for (Link* link : members) {
        chain->AddLink(link);
    }
    return chain;
}

// Joins `b` onto `a` when an end of one meets an end of the other; answers the joined chain or null.
PolyLink* JoinChains(PolyLink* a, PolyLink* b) {
    const bool endStart = a->EndPoint() == b->StartPoint();
    const bool endEnd = a->EndPoint() == b->EndPoint();
    const bool startEnd = a->StartPoint() == b->EndPoint();
    const bool startStart = a->StartPoint() == b->StartPoint();
    if (!endStart && !endEnd && !startEnd && !startStart) {
        return nullptr;
    }
    std::deque<Link*> ma = TakeMembers(a);
    std::deque<Link*> mb = TakeMembers(b);
    auto reverse = [](std::deque<Link*>& m) {
        std::deque<Link*> r;
        for (Link* link : m) {
            link->Flip();
            r.push_front(link);
        }
        m = std::move(r);
    };
    if (endStart) {
        ma.insert(ma.end(), mb.begin(), mb.end());
        return MakeChain(ma);
    }
    if (endEnd) {
        reverse(mb);
        ma.insert(ma.end(), mb.begin(), mb.end());
        return MakeChain(ma);
    }
    if (startEnd) {
        mb.insert(mb.end(), ma.begin(), ma.end());
        return MakeChain(mb);
    }
    reverse(mb);
    mb.insert(mb.end(), ma.begin(), ma.end());
    return MakeChain(mb);
}
} // namespace

void AddLinkToChains(std::list<PolyLink*>& chains, Link* link) {
    auto* single = new PolyLink();
    single->AddLink(link);
    PolyLink* current = single;
    bool joined = true;
    while (joined) {
        joined = false;
        if (current->IsClosed()) {
            break;
        }
        for (auto it = chains.begin(); it != chains.end(); ++it) {
            if ((*it)->IsClosed()) {
                continue;
            }
            if (PolyLink* merged = JoinChains(*it, current)) {
                chains.erase(it);
                current = merged;
                joined = true;
                break;
            }
        }
    }
    chains.push_back(current);
}

void EntityCollector::DeleteCircles() {
    for (auto* p : circles_) {
        delete p;
    }
    circles_.clear();
}

EntityCollector::~EntityCollector() {
    for (auto* p : lines_) {
        delete p;
    }
    for (auto* p : arcs_) {
        delete p;
    }
    for (auto* p : nurbs_) {
        delete p;
    }
    for (auto* p : circles_) {
        delete p;
    }
}

void EntityCollector::AddLines(std::list<ZqLine*> lines) {
    lines_.splice(lines_.end(), lines);
}

void EntityCollector::AddArcs(std::list<ZqArc*> arcs) {
    arcs_.splice(arcs_.end(), arcs);
}

void EntityCollector::AddNurbs(std::list<Nurbs*> nurbs) {
    nurbs_.splice(nurbs_.end(), nurbs);
}

void EntityCollector::AddCircles(std::list<ZqCircle*> circles) {
    circles_.splice(circles_.end(), circles);
}

bool EntityCollector::CollectAll(std::list<CLoop*>& loops, std::list<Link*>& links) {
    std::list<PolyLink*> chains;
    try {
        std::list<Link*> work;
        for (auto* p : lines_) {
            work.push_back(p);
        }
        for (auto* p : arcs_) {
            work.push_back(p);
        }
        for (auto* p : nurbs_) {
            work.push_back(p);
        }
        lines_.clear();
        arcs_.clear();
        nurbs_.clear();
        const LinkGraph graph(work);
        if (graph.HasEdges() && graph.HasBranch()) {
            // Links that branch are closed on a sheet detector, which hands out loops and open links.
            SheetDetector detector(work, circles_);
            for (Link* link : work) {
                delete link;
            }
            DeleteCircles();
            detector.CloseLinks(loops, links, kLinkCloseTolerance);
            return true;
        }
        for (Link* link : work) {
            AddLinkToChains(chains, link);
        }
        for (PolyLink* chain : chains) {
            if (PolyLoop* loop = chain->MakeLoop()) {
                loops.push_back(loop);
            } else {
                for (const Link* member : chain->Members()) {
                    links.push_back(static_cast<Link*>(member->Copy_ZqObject()));
                }
            }
            delete chain;
        }
        chains.clear();
        for (ZqCircle* circle : circles_) {
            loops.push_back(circle);
        }
        circles_.clear();
    } catch (const std::exception&) {
        for (PolyLink* chain : chains) {
            delete chain;
        }
        return false;
    }
    return true;
}

} // namespace flat
