// LineMerger and ArcMerger: the part's joining of lines that lie on one carrier line and touch end to
// start, and of arcs and circles that lie on one circle. Both keep their own copies and hand out new
// merged entities, owned by the caller.
#pragma once

#include "flat/server/entities/ZqObject.h"

#include <memory>

namespace flat {

class ZRL_EXPORT LineMerger {
public:
    LineMerger() = default;
    ~LineMerger();
    LineMerger(const LineMerger&) = delete;
    LineMerger& operator=(const LineMerger&) = delete;

    // Files a copy of each line into the first group holding a collinear member, or a new group.
    void AddLines(const std::list<ZqLine*>& lines);
    // Appends, group by group, the lines with every two that meet end to start joined into one.
    void MergeEach(std::list<ZqLine*>& out, bool flag);
    size_t NoOfGroups() const { return groups_.size(); }

private:
    std::vector<std::vector<ZqLine*>> groups_;
};

class ZRL_EXPORT ArcMerger {
public:
    ArcMerger() = default;
    ~ArcMerger();
    ArcMerger(const ArcMerger&) = delete;
    ArcMerger& operator=(const ArcMerger&) = delete;

    // Flips every clockwise arc of the caller in place, then files copies by centre and radius.
    void AddArcs(std::list<ZqArc*>& arcs);
    void AddCircles(const std::list<ZqCircle*>& circles);
    // Per group: a circle when the group holds one or the arcs close the turn, else the joined arcs.
    void MergeEach(std::list<ZqArc*>& arcsOut, std::list<ZqCircle*>& circlesOut);

private:
    struct Group {
        std::vector<ZqArc*> arcs;
        std::vector<ZqCircle*> circles;
    };
    Group& GroupFor(const Point2D& centre, double radius);
    std::vector<Group> groups_;
};

} // namespace flat
