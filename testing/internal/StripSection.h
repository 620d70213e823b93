// Cross-sections of the sheet-metal fixtures in the plane of the profile: closed loops of straight
// edges and circular arcs. A section is laid out either as a strip walked along one side (flats and
// bends of a given inner radius, turning left or right) or as a polygon. The walk keeps the analytic
// facts of the strip (mid-surface length, bends) and the section its bounding rectangle, so the
// fixtures state their facts without asking the modelling kernel.
#pragma once

#include <vector>

namespace zrl::testing::internal {

struct Point2 {
    double u = 0.0;
    double v = 0.0;
};

struct Rect2 {
    Point2 min;
    Point2 max;
};

// A straight edge, or an arc of `radius` about `centre` starting at `startAngle` and sweeping
// `sweep` radians (positive anticlockwise).
struct SectionEdge {
    Point2 from;
    Point2 to;
    bool arc = false;
    Point2 centre;
    double radius = 0.0;
    double startAngle = 0.0;
    double sweep = 0.0;

    Point2 middle() const;
    SectionEdge reversed() const;
};

// A closed loop of edges, each ending where the next one starts.
struct Section {
    std::vector<SectionEdge> edges;

    static Section polygon(const std::vector<Point2>& corners);
    static Section roundedRectangle(Point2 min, Point2 max, double cornerRadius);

    Rect2 bounds() const;
    int arcCount() const;
    int lineCount() const;
};

// Walks a strip of constant thickness along its right-hand side, starting at `start` in the
// direction `heading` (radians); the material lies on the left of the walk.
class StripWalk {
public:
    StripWalk(Point2 start, double heading, double thickness);

    void flat(double length);
    // Bends by |angle| about an axis on the left (angle > 0) or right (angle < 0) of the walk, with
    // the inner side of radius `innerRadius` (0 for a sharp inner edge).
    void bend(double innerRadius, double angle);

    // Right side forward, the end cap, the left side back and the start cap.
    Section section() const;
    // Straight lengths plus angle * (r + t/2) for each bend.
    double midLength() const { return midLength_; }

private:
    Point2 left() const;

    double thickness_;
    Point2 right_;
    double heading_;
    Point2 firstRight_;
    Point2 firstLeft_;
    std::vector<SectionEdge> rightSide_;
    std::vector<SectionEdge> leftSide_;
    double midLength_ = 0.0;
};

} // namespace zrl::testing::internal
