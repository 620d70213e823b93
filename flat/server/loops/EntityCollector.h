// EntityCollector: turns loose lines, arcs, NURBS curves and circles into closed loops and left-over open
// links. Links are chained end to start (flipped where needed); a chain that closes becomes a PolyLoop and a
// circle a loop of its own. Links that branch (more than two meet at a point) are closed on a SheetDetector.
#pragma once

#include "flat/server/entities/ZqObject.h"

namespace flat {

// Adds the link (taken over) to the first chain one of its ends meets, flipping it where needed, and joins
// chains that then meet; otherwise it starts a new chain. Chains own their links.
ZRL_EXPORT void AddLinkToChains(std::list<PolyLink*>& chains, Link* link);

class ZRL_EXPORT EntityCollector {
public:
    EntityCollector() = default;
    ~EntityCollector();
    EntityCollector(const EntityCollector&) = delete;
    EntityCollector& operator=(const EntityCollector&) = delete;

    // The collector takes the objects.
    void AddLines(std::list<ZqLine*> lines);
    void AddArcs(std::list<ZqArc*> arcs);
    void AddNurbs(std::list<Nurbs*> nurbs);
    void AddCircles(std::list<ZqCircle*> circles);
    // Appends the closed loops and the open links (both owned by the caller); true, or false when an
    // exception was caught on the way.
    bool CollectAll(std::list<CLoop*>& loops, std::list<Link*>& links);

private:
    void DeleteCircles();
    std::list<ZqLine*> lines_;
    std::list<ZqArc*> arcs_;
    std::list<Nurbs*> nurbs_;
    std::list<ZqCircle*> circles_;
};

} // namespace flat
