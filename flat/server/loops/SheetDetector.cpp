#include "flat/server/loops/SheetDetector.h"

#include "flat/server/entities/Nurbs.h"
#include "flat/server/entities/ZqCircle.h"
#include "flat/server/entities/ZqLine.h"
#include "flat/server/loops/EntityCollector.h"
#include "flat/server/loops/EntityMergers.h"
#include "flat/server/loops/PolyLink.h"

#include <map>

namespace flat {

namespace {
Link* CopyLink(const Link* link) {
    return static_cast<Link*>(link->Copy_ZqObject());
}

template <class T> void DeleteAll(std::list<T*>& items) {
    for (T* item : items) {
        delete item;
    }
    items.clear();
}
} // namespace

// ---- LinkGraph -----------------------------------------------------------------------------------------

LinkGraph::LinkGraph(const std::list<Link*>& links) {
    for (const Link* link : links) {
        Link* copy = CopyLink(link);
        const int from = VertexOf(copy->StartPoint());
        const int to = VertexOf(copy->EndPoint());
        edges_.push_back(Edge{copy, from, to});
    }
}

LinkGraph::~LinkGraph() {
    for (Edge& e : edges_) {
        delete e.link;
    }
}

int LinkGraph::VertexOf(const Point2D& p) {
    for (size_t i = 0; i < vertices_.size(); ++i) {
        if (vertices_[i] == p) {
            return static_cast<int>(i);
        }
    }
    vertices_.push_back(p);
    return static_cast<int>(vertices_.size() - 1);
}

bool LinkGraph::HasBranch() const {
    std::vector<int> degree(vertices_.size(), 0);
    for (const Edge& e : edges_) {
        ++degree[static_cast<size_t>(e.from)];
        ++degree[static_cast<size_t>(e.to)];
    }
    for (int d : degree) {
        if (d > 2) {
            return true;
        }
    }
    return false;
}

void LinkGraph::ExtractLoops(std::list<CLoop*>& loops, std::list<Link*>& links) const {
    // Edges that hang off the cycles (one end free, repeatedly) lie on no cycle.
    std::vector<int> degree(vertices_.size(), 0);
    for (const Edge& e : edges_) {
        ++degree[static_cast<size_t>(e.from)];
        ++degree[static_cast<size_t>(e.to)];
    }
    std::vector<bool> onCycle(edges_.size(), true);
    bool pruned = true;
    while (pruned) {
        pruned = false;
        for (size_t i = 0; i < edges_.size(); ++i) {
            const Edge& e = edges_[i];
            if (onCycle[i] && (degree[static_cast<size_t>(e.from)] == 1 || degree[static_cast<size_t>(e.to)] == 1)) {
                onCycle[i] = false;
                --degree[static_cast<size_t>(e.from)];
                --degree[static_cast<size_t>(e.to)];
                pruned = true;
            }
        }
    }
    std::list<PolyLink*> chains;
    for (size_t i = 0; i < edges_.size(); ++i) {
        if (onCycle[i]) {
            AddLinkToChains(chains, CopyLink(edges_[i].link));
        } else {
            links.push_back(CopyLink(edges_[i].link));
        }
    }
    for (PolyLink* chain : chains) {
        if (PolyLoop* loop = chain->MakeLoop()) {
            loops.push_back(loop);
        } else {
            for (const Link* member : chain->Members()) {
                links.push_back(CopyLink(member));
            }
        }
        delete chain;
    }
}

void LinkGraph::BridgeGaps(double tolerance) {
    std::vector<int> degree(vertices_.size(), 0);
    for (const Edge& e : edges_) {
        ++degree[static_cast<size_t>(e.from)];
        ++degree[static_cast<size_t>(e.to)];
    }
    std::vector<bool> used(vertices_.size(), false);
    for (size_t i = 0; i < vertices_.size(); ++i) {
        if (degree[i] != 1 || used[i]) {
            continue;
        }
        for (size_t j = i + 1; j < vertices_.size(); ++j) {
            if (degree[j] == 1 && !used[j] && vertices_[i].Distance(vertices_[j]) <= tolerance) {
                edges_.push_back(Edge{new ZqLine(vertices_[i], vertices_[j], 0, 0, ET_PLAIN), static_cast<int>(i),
                                      static_cast<int>(j)});
                used[i] = true;
                used[j] = true;
                break;
            }
        }
    }
}

void LinkGraph::KeepUnbranched(std::list<Link*>& links) const {
    // Connected parts by a small union-find over the vertices.
    std::vector<int> parent(vertices_.size());
    for (size_t i = 0; i < parent.size(); ++i) {
        parent[i] = static_cast<int>(i);
    }
    auto find = [&](int v) {
        while (parent[static_cast<size_t>(v)] != v) {
            v = parent[static_cast<size_t>(v)];
        }
        return v;
    };
    std::vector<int> degree(vertices_.size(), 0);
    for (const Edge& e : edges_) {
        parent[static_cast<size_t>(find(e.from))] = find(e.to);
        ++degree[static_cast<size_t>(e.from)];
        ++degree[static_cast<size_t>(e.to)];
    }
    std::map<int, bool> branched;
    for (size_t v = 0; v < vertices_.size(); ++v) {
        if (degree[v] > 2) {
            branched[find(static_cast<int>(v))] = true;
        }
    }
    for (const Edge& e : edges_) {
        if (!branched[find(e.from)]) {
            links.push_back(CopyLink(e.link));
        }
    }
}

// ---- SheetDetector -------------------------------------------------------------------------------------

SheetDetector::SheetDetector(const std::list<Link*>& source, const std::list<ZqCircle*>& sourceCircles) {
    for (const Link* link : source) {
        if (const auto* line = dynamic_cast<const ZqLine*>(link)) {
            lines.push_back(static_cast<ZqLine*>(line->Copy_ZqObject()));
        } else if (const auto* arc = dynamic_cast<const ZqArc*>(link)) {
            arcs.push_back(new ZqArc(*arc));
        } else if (const auto* curve = dynamic_cast<const Nurbs*>(link)) {
            nurbs.push_back(new Nurbs(*curve));
        }
    }
    for (const ZqCircle* circle : sourceCircles) {
        loops.push_back(circle->Copy_Loop());
    }
}

SheetDetector::~SheetDetector() {
    // Whatever a procedure left behind still belongs to the detector.
    DeleteAll(lines);
    DeleteAll(arcs);
    DeleteAll(circles);
    DeleteAll(nurbs);
    DeleteAll(links);
    DeleteAll(loops);
    DeleteAll(asideLoops);
}

void SheetDetector::DeleteLinks() {
    DeleteAll(links);
}

void SheetDetector::ReplaceLinksByGraph(const LinkGraph& graph) {
    DeleteLinks();
    graph.ExtractLoops(loops, links);
}

bool SheetDetector::CloseByGraph() {
    links.insert(links.end(), lines.begin(), lines.end());
    links.insert(links.end(), arcs.begin(), arcs.end());
    links.insert(links.end(), nurbs.begin(), nurbs.end());
    lines.clear();
    arcs.clear();
    nurbs.clear();
    const LinkGraph graph(links);
    if (!graph.HasEdges()) {
        return false;
    }
    ReplaceLinksByGraph(graph);
    return true;
}

void SheetDetector::Rechain() {
    std::list<PolyLink*> chains;
    for (Link* link : links) {
        AddLinkToChains(chains, link);
    }
    links.clear();
    links.insert(links.end(), chains.begin(), chains.end());
}

bool SheetDetector::BridgeGaps(double tolerance) {
    LinkGraph graph(links);
    if (!graph.HasEdges()) {
        return false;
    }
    graph.BridgeGaps(tolerance);
    ReplaceLinksByGraph(graph);
    return true;
}

void SheetDetector::MergeAndClose() {
    std::list<ZqLine*> workLines;
    std::list<ZqArc*> workArcs;
    std::list<Nurbs*> workNurbs;
    for (const Link* link : links) {
        link->AddToListOfLinesAndArcs(workLines, workArcs, workNurbs);
    }
    DeleteLinks();
    std::list<ZqCircle*> workCircles;
    workCircles.splice(workCircles.end(), circles);
    std::list<ZqLine*> mergedLines;
    {
        LineMerger merger;
        merger.AddLines(workLines);
        merger.MergeEach(mergedLines, false);
    }
    std::list<ZqArc*> mergedArcs;
    std::list<ZqCircle*> mergedCircles;
    {
        ArcMerger merger;
        merger.AddArcs(workArcs);
        merger.AddCircles(workCircles);
        merger.MergeEach(mergedArcs, mergedCircles);
    }
    DeleteAll(workLines);
    DeleteAll(workArcs);
    DeleteAll(workCircles);
    links.insert(links.end(), mergedLines.begin(), mergedLines.end());
    links.insert(links.end(), mergedArcs.begin(), mergedArcs.end());
    links.insert(links.end(), workNurbs.begin(), workNurbs.end());
    circles.splice(circles.end(), mergedCircles);
    const LinkGraph graph(links);
    if (graph.HasEdges()) {
        ReplaceLinksByGraph(graph);
    }
}

void SheetDetector::SplitAndClose() {
    DeleteAll(lines);
    DeleteAll(arcs);
    DeleteAll(nurbs);
    std::list<SOLink*> pieces;
    std::list<ZqCircle*> ignoredCircles;
    for (const Link* link : links) {
        link->AddToList(pieces, ignoredCircles);
    }
    DeleteLinks();
    DeleteAll(ignoredCircles);
    struct Wrapped {
        std::unique_ptr<SOLink> piece;
        std::vector<double> splits;
    };
    std::vector<Wrapped> wrapped;
    for (SOLink* piece : pieces) {
        if (dynamic_cast<Nurbs*>(piece) != nullptr) {
            links.push_back(piece); // NURBS curves are not split
        } else {
            wrapped.push_back(Wrapped{std::unique_ptr<SOLink>(piece), {}});
        }
    }
    for (size_t i = 0; i < wrapped.size(); ++i) {
        for (size_t j = i + 1; j < wrapped.size(); ++j) {
            std::vector<double> a;
            std::vector<double> b;
            if (wrapped[i].piece->Intersect(*static_cast<const LinearObject*>(wrapped[j].piece.get()), a, b) > 0) {
                wrapped[i].splits.insert(wrapped[i].splits.end(), a.begin(), a.end());
                wrapped[j].splits.insert(wrapped[j].splits.end(), b.begin(), b.end());
            }
        }
    }
    for (Wrapped& w : wrapped) {
        std::list<CLoop*> ignoredLoops;
        w.piece->Break(links, ignoredLoops, w.splits);
        DeleteAll(ignoredLoops);
    }
    const LinkGraph graph(links);
    if (graph.HasEdges()) {
        ReplaceLinksByGraph(graph);
    }
}

void SheetDetector::CloseLinks(std::list<CLoop*>& loopsOut, std::list<Link*>& linksOut, double tolerance) {
    if (CloseByGraph()) {
        Rechain();
        if (!links.empty()) {
            Rechain();
        }
        if (!links.empty() && BridgeGaps(tolerance)) {
            Rechain();
        }
    }
    if (!links.empty()) {
        MergeAndClose();
        Rechain();
    }
    if (!links.empty()) {
        SplitAndClose();
    }
    loops.insert(loops.end(), circles.begin(), circles.end());
    circles.clear();
    // Open chains are handed over as their members.
    for (Link* link : links) {
        if (auto* chain = dynamic_cast<PolyLink*>(link)) {
            for (const Link* member : chain->Members()) {
                linksOut.push_back(CopyLink(member));
            }
            delete chain;
        } else {
            linksOut.push_back(link);
        }
    }
    links.clear();
    loopsOut.splice(loopsOut.end(), loops);
}

} // namespace flat
