// LinkGraph: links as edges between the vertices at their end points, from which closed cycles and the
// remaining open links are taken; SheetDetector: the working object on which loose lines, arcs and NURBS
// curves are closed into loops (joining chains, bridging small gaps, merging overlaps, splitting at
// crossings). The lists of a detector do not own their elements: each step says what it destroys and what
// changes hands.
#pragma once

#include "flat/server/entities/ZqObject.h"

#include <memory>

namespace flat {

class ZRL_EXPORT LinkGraph {
public:
    // Holds a copy of every link.
    explicit LinkGraph(const std::list<Link*>& links);
    ~LinkGraph();
    LinkGraph(const LinkGraph&) = delete;
    LinkGraph& operator=(const LinkGraph&) = delete;

    bool HasEdges() const { return !edges_.empty(); }
    // True when some vertex has more than two links.
    bool HasBranch() const;
    // Appends the closed cycles as new loops and the links of the other edges as new links.
    void ExtractLoops(std::list<CLoop*>& loops, std::list<Link*>& links) const;
    // Joins two free ends (vertices of one link) within the tolerance by a straight line, each end once.
    void BridgeGaps(double tolerance);
    // Appends copies of the links whose connected part has no vertex with more than two links.
    void KeepUnbranched(std::list<Link*>& links) const;

private:
    int VertexOf(const Point2D& p);
    std::vector<Point2D> vertices_;
    struct Edge {
        Link* link;
        int from;
        int to;
    };
    std::vector<Edge> edges_;
};

class ZRL_EXPORT SheetDetector {
public:
    // Copies of the links go to lines, arcs or nurbs by kind; copies of the circles go to loops.
    SheetDetector(const std::list<Link*>& links, const std::list<ZqCircle*>& circles);
    ~SheetDetector();
    SheetDetector(const SheetDetector&) = delete;
    SheetDetector& operator=(const SheetDetector&) = delete;

    // The closing procedure: graph, chains, bridged gaps, merged overlaps, split crossings. The loops and the
    // links left open are handed to the caller.
    void CloseLinks(std::list<CLoop*>& loopsOut, std::list<Link*>& linksOut, double tolerance);
    bool CloseByGraph();
    void Rechain();
    bool BridgeGaps(double tolerance);
    void MergeAndClose();
    void SplitAndClose();

private:
    void ReplaceLinksByGraph(const LinkGraph& graph);
    void DeleteLinks();

    std::list<ZqLine*> lines;
    std::list<ZqArc*> arcs;
    std::list<ZqCircle*> circles;
    std::list<Nurbs*> nurbs;
    std::list<Link*> links;
    std::list<CLoop*> loops;
    std::list<CLoop*> asideLoops;
};

} // namespace flat
