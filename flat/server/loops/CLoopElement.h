// CLoopElement: the entities of one closed loop of a projection hole (its lines, arcs, circles and NURBS),
// owned by the element; moved, merged, compared, searched for a standard hole and stored in the part-data
// buffer as four counted lists of plain records.
#pragma once

#include "flat/server/entities/Nurbs.h"
#include "flat/server/entities/ZqBendLine.h"
#include "flat/server/entities/ZqCircle.h"
#include "flat/server/entities/ZqUnFoldSubLine.h"
#include "flat/server/stdhole/StdPattern.h"

#include <cstdint>

namespace flat {

class ZRL_EXPORT CLoopElement {
public:
    CLoopElement() = default;
    // Copies of every entity of the other element.
    explicit CLoopElement(const CLoopElement* other);
    // Reads the element's record at the position and advances it. A record that runs past the length, or
    // whose counts cannot be right, leaves the element empty, invalid and the position unchanged.
    CLoopElement(const char* buffer, int32_t& position, int32_t length);
    CLoopElement(const CLoopElement&) = delete;
    CLoopElement& operator=(const CLoopElement&) = delete;
    ~CLoopElement();

    bool IsValid() const { return valid_; }
    // Each adds a copy; the caller keeps its object.
    void AddZqLine(const ZqLine* line);
    void AddZqArc(const ZqArc* arc);
    void AddZqCircle(const ZqCircle* circle);
    void AddNurbs(const Nurbs* nurbs);
    // Replaces the caller's lists by the element's own pointers (still owned by the element).
    void AddEntitiesToList(std::list<ZqLine*>& lines, std::list<ZqArc*>& arcs, std::list<ZqCircle*>& circles,
                           std::list<Nurbs*>& nurbs) const;
    void AddNurbsToList(std::list<Nurbs*>& nurbs) const;

    void Shift(const Point2D& offset);
    void Scale(const TMatrix2D& matrix);
    // Over all entities; an empty element gives (1e9, 1e9) - (-1e9, -1e9).
    Rect2D BoundingRect() const;
    void SetHoleFlg(bool flag);
    void MergeLine(bool flag);
    void MergeArcAndCircle();
    // Replaces every NURBS by the lines of its polyline; false when there is none.
    bool ConvertNurbsIntoLineArc();
    // Every entity of the element has an equal one in the lists.
    bool IsEntitiesPresent(const std::list<ZqLine*>& lines, const std::list<ZqArc*>& arcs,
                           const std::list<ZqCircle*>& circles, const std::list<Nurbs*>& nurbs) const;
    // Searches the loop for a standard hole; the patterns found are appended (owned by the caller).
    bool SearchPattern(int type, const double* holeLimits, const std::vector<ZqBendLine*>& bendLines,
                       const std::vector<ZqUnFoldSubLine*>& subLines, const std::vector<ZqLine*>& lines,
                       std::vector<HolePattern*>& patterns) const;
    void GetPartDataBufferSize(int32_t& size) const;
    // Writes the element's record; refuses (false, nothing written) an element with a curve whose record
    // cannot hold it.
    bool FillBuffer(char* buffer, int32_t& position) const;

    const std::list<ZqLine*>& Lines() const { return loopLines; }
    const std::list<ZqArc*>& Arcs() const { return loopArcs; }
    const std::list<ZqCircle*>& Circles() const { return loopCircles; }
    const std::list<Nurbs*>& NurbsCurves() const { return loopNurbs; }

private:
    void Clear();

    std::list<ZqLine*> loopLines;
    std::list<ZqArc*> loopArcs;
    std::list<ZqCircle*> loopCircles;
    std::list<Nurbs*> loopNurbs;
    bool valid_ = true;
};

} // namespace flat
