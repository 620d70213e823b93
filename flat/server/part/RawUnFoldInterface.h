// RawUnFoldInterface: the abstract part through which the server, the part-data buffer and the unfold data
// manager reach an unfolded part without knowing its class. PartData implements it; the operations are
// declared in the order of the interface's table, as far as the part offers them.
#pragma once

#include "flat/server/entities/Nurbs.h"
#include "flat/server/entities/ZqAnnotations.h"
#include "flat/server/entities/ZqBendLine.h"
#include "flat/server/entities/ZqCircle.h"
#include "flat/server/entities/ZqFrame.h"
#include "flat/server/entities/ZqUnFoldSubLine.h"
#include "flat/server/stdhole/StdPattern.h"

namespace flat {

class ZRL_EXPORT RawUnFoldInterface {
public:
    // The kind of data a part came from; set by the server, stored and returned unchanged.
    enum FileType : int32_t { FT_NONE = 0 };

    RawUnFoldInterface() = default;
    RawUnFoldInterface(const RawUnFoldInterface&) = default;
    RawUnFoldInterface& operator=(const RawUnFoldInterface&) = default;
    // Virtual, so that a part deleted through its interface is destroyed whole.
    virtual ~RawUnFoldInterface() = default;

    // Back to an empty outline: the outline entities, bend lines, patterns, texts and points, each through
    // the implementation's own emptying.
    void Empty() {
        EmptyBoundary();
        EmptyBendLines();
        EmptyPatterns();
        EmptyText();
        EmptyPoints();
    }

    virtual bool AddLine(ZqLine* line) = 0;
    virtual bool AddArc(ZqArc* arc) = 0;
    virtual bool AddCircle(ZqCircle* circle) = 0;
    virtual void AddBendLine(ZqBendLine* bendLine) = 0;
    virtual void AddPattern(HolePattern* pattern) = 0;
    virtual bool AddNurb(Nurbs* nurbs) = 0;
    virtual void AddJoint(ZqJoint* joint) = 0;
    virtual void AddJointToList(std::list<ZqJoint*>& out) const = 0;
    virtual void AddMarking(ZqMarking* marking) = 0;
    virtual void AddMarkingToList(std::list<ZqMarking*>& out) const = 0;
    virtual void AddProjectionHole(ZqProjectionHole* hole) = 0;
    virtual void AddProjectionHoleToList(std::list<ZqProjectionHole*>& out) const = 0;
    virtual void SetSeamLineMain(const double coords[4]) = 0;
    virtual void SetSeamLineSub(const double coords[4]) = 0;
    virtual bool GetSeamLineMain(double coords[4]) const = 0;
    virtual bool GetSeamLineSub(double coords[4]) const = 0;
    virtual void AddThicknessLineSegs(const double coords[4]) = 0;
    virtual void AddThicknessLineSegs(const Point2D& a, const Point2D& b) = 0;
    virtual void GetThicknessLineSegs(std::vector<ZqLine*>& out) const = 0;
    virtual void AddLinesToList(std::list<ZqLine*>& out) const = 0;
    virtual void AddArcsToList(std::list<ZqArc*>& out) const = 0;
    virtual void AddCirclesToList(std::list<ZqCircle*>& out) const = 0;
    virtual void AddBendLinesToList(std::list<ZqBendLine*>& out) const = 0;
    virtual void AddPatternsToList(std::list<HolePattern*>& out) const = 0;
    virtual void AddNurbsToList(std::list<Nurbs*>& out) const = 0;
    virtual void EmptyBoundary() = 0;
    virtual void EmptyBendLines() = 0;
    virtual void EmptyPatterns() = 0;
    virtual void SetFileType(FileType type) = 0;
    virtual FileType GetFileType() const = 0;
    virtual Rect2D GetTavrinRect() const = 0;
    virtual void SetTavrinRect(const Rect2D& r) = 0;
    virtual void SetPartName(const char* name) = 0;
    virtual void SetMaterialName(const char* name) = 0;
    virtual void SetComment(const char* comment) = 0;
    virtual void SetThickness(double t) = 0;
    virtual void SetPartSize(const Point2D& size) = 0;
    virtual void SetDateOfCreation(const char* date) = 0;
    virtual Rect2D GetBoundary() const = 0;
    virtual void GetPartName(char* out) const = 0;
    virtual void GetMaterialName(char* out) const = 0;
    virtual double GetThickness() const = 0;
    virtual Point2D GetPartSize() const = 0;
    virtual int NoOfLines() const = 0;
    virtual int NoOfArcs() const = 0;
    virtual int NoOfCircles() const = 0;
    virtual int NoOfBendLines() const = 0;
    virtual int NoOfNurbs() const = 0;
    virtual int NoOfNurbLines() const = 0;
    virtual void AddText(ZqText* text) = 0;
    virtual void AddTextToList(std::list<ZqText*>& out) const = 0;
    virtual void EmptyText() = 0;
    virtual int ReadBody(long body) = 0;
    virtual int NoOfBendLinesWithoutGuidemarks() const = 0;
    virtual void SetFAPartFlag() = 0;
    virtual void AddPoint(const Point2D& point) = 0;
    virtual void AddPointsToList(std::list<Point2D>& out) const = 0;
    virtual void EmptyPoints() = 0;
    virtual int NoOfPoints() const = 0;
    virtual void SearchPatterns(const double* limits) = 0;
    virtual void SplitPatterns() = 0;
    virtual void DrawInDrawingDoc(bool flag) = 0;
    virtual void DrawBendlinesInDrawingDoc() const = 0;
    virtual void Shift(const Point2D& offset) = 0;
    virtual void AddSubLine(ZqUnFoldSubLine* subLine) = 0;
    virtual void AddSubLinesToList(std::list<ZqUnFoldSubLine*>& out) const = 0;
    virtual int NoOfSubLines() const = 0;
    virtual void EmptySubLines() = 0;
    virtual void AddRefPoint(ZqReferencePoint* refPoint) = 0;
    virtual void AddRefPointsToList(std::list<ZqReferencePoint*>& out) const = 0;
    virtual int NoOfRefPoints() const = 0;
    virtual void EmptyRefPoints() = 0;
    virtual void EmptyReliefHoles() = 0;
    virtual int AddFrame(ZqFrame* frame) = 0;
    virtual void AddFramesToList(std::list<ZqFrame*>& out) const = 0;
    virtual int NoOfFrames() const = 0;
    virtual void SetTubeParams(int shapeType, int bendNum, double width, double height, double radius) = 0;
    virtual int GetTubeShapeType() const = 0;
    virtual int GetTubeBendNum() const = 0;
    virtual double GetTubeWidth() const = 0;
    virtual double GetTubeHeight() const = 0;
    virtual double GetTubeRadius() const = 0;
};

} // namespace flat
