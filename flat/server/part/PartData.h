// PartData: one unfolded part in two dimensions, in millimetres: the part header (name, material,
// thickness, size, date, comment), every flat-pattern entity in one owned sequence per kind, tube and steel
// parameters, cached measures and the preview's view transform. It is the unit that the flat-pattern
// server builds, merges, searches for standard holes, draws and stores.
//
// The part owns every entity of its sequences: the add operations take the object over; the operations that
// add to a caller's list hand out copies that the caller owns.
#pragma once

#include "flat/server/entities/ZqAnnotations.h"
#include "flat/server/entities/ZqBendLine.h"
#include "flat/server/entities/ZqCircle.h"
#include "flat/server/entities/ZqFrame.h"
#include "flat/server/entities/ZqUnFoldSubLine.h"
#include "flat/server/geometry/Transform.h"
#include "flat/server/part/RawUnFoldInterface.h"
#include "flat/server/sheets/CSheet.h"
#include "flat/server/stdhole/StdPattern.h"

#include <memory>
#include <string>

namespace flat {

class ZRL_EXPORT PartData : public RawUnFoldInterface {
public:
    // Indexes of the hole-limit values of the standard hole search.
    enum HoleLimit : int {
        AutoAnalyze = 0,
        CircleVal = 1,
        SquareVal = 2,
        RectangleVal = 3,
        ObroundVal = 4,
        SingleDVal = 5,
        DoubleDVal = 6,
        CornerVal = 7,
        AnalyzeFact = 8
    };
    static constexpr int kHoleLimitCount = 9;

    PartData();
    PartData(const PartData& other);
    PartData& operator=(const PartData& other);
    ~PartData() override;
    // The part as its interface.
    RawUnFoldInterface* getRI() { return this; }

    // ---- adding entities (the part takes the object over) ----
    // The geometric adds refuse what no operation of the part can work with: a line, arc, circle or NURBS with
    // a non-finite coordinate, an arc or circle whose radius is not above the linear tolerance. A refused
    // object is deleted and nothing is added; the result tells which.
    bool AddLine(ZqLine* line) override;
    bool AddArc(ZqArc* arc) override;
    bool AddCircle(ZqCircle* circle) override;
    bool AddNurb(Nurbs* nurbs) override;
    void AddBendLine(ZqBendLine* bendLine) override;
    void AddPattern(HolePattern* pattern) override;
    void AddText(ZqText* text) override;
    void AddPoint(const Point2D& point) override { points.push_back(point); }
    int AddFrame(ZqFrame* frame) override;
    void AddSubLine(ZqUnFoldSubLine* subLine) override;
    void AddRefPoint(ZqReferencePoint* refPoint) override;
    void AddJoint(ZqJoint* joint) override;
    void AddMarking(ZqMarking* marking) override;
    void AddProjectionHole(ZqProjectionHole* hole) override;
    void AddThicknessLineSegs(const Point2D& a, const Point2D& b) override;
    void AddThicknessLineSegs(const double coords[4]) override;

    // ---- counts and element access (0 <= i < count) ----
    int NoOfLines() const override { return static_cast<int>(lines.size()); }
    int NoOfArcs() const override { return static_cast<int>(arcs.size()); }
    int NoOfCircles() const override { return static_cast<int>(circles.size()); }
    int NoOfBendLines() const override { return static_cast<int>(bendLines.size()); }
    int NoOfNurbs() const override { return static_cast<int>(nurbs.size()); }
    int NoOfPatterns() const { return static_cast<int>(patterns.size()); }
    int NoOfPoints() const override { return static_cast<int>(points.size()); }
    int NoOfFrames() const override { return static_cast<int>(frames.size()); }
    int NoOfSubLines() const override { return static_cast<int>(subLines.size()); }
    int NoOfRefPoints() const override { return static_cast<int>(refPoints.size()); }
    int NoOfJoints() const { return static_cast<int>(joints.size()); }
    int NoOfMarkings() const { return static_cast<int>(markings.size()); }
    int NoOfProjectionHole() const { return static_cast<int>(projectionHoles.size()); }
    int NoOfTexts() const { return static_cast<int>(texts.size()); }
    int GetNumOfThicknessLineSegs() const { return static_cast<int>(thicknessLineSegs.size()); }
    int NoOfBendLinesWithoutGuidemarks() const override;
    int NoOfNurbLines() const override;
    ZqLine* GetLine(int i) const { return lines[static_cast<size_t>(i)].get(); }
    ZqArc* GetArc(int i) const { return arcs[static_cast<size_t>(i)].get(); }
    ZqCircle* GetCircle(int i) const { return circles[static_cast<size_t>(i)].get(); }
    ZqBendLine* GetBendLine(int i) const { return bendLines[static_cast<size_t>(i)].get(); }
    Nurbs* GetNurb(int i) const { return nurbs[static_cast<size_t>(i)].get(); }
    HolePattern* GetPattern(int i) const { return patterns[static_cast<size_t>(i)].get(); }
    ZqText* GetText(int i) const { return texts[static_cast<size_t>(i)].get(); }
    ZqFrame* GetFrame(int i) const { return frames[static_cast<size_t>(i)].get(); }
    ZqUnFoldSubLine* GetSubLine(int i) const { return subLines[static_cast<size_t>(i)].get(); }
    ZqReferencePoint* GetRefPoint(int i) const { return refPoints[static_cast<size_t>(i)].get(); }
    ZqJoint* GetJoint(int i) const { return joints[static_cast<size_t>(i)].get(); }
    ZqMarking* GetMarking(int i) const { return markings[static_cast<size_t>(i)].get(); }
    Point2D GetPoint(int i) const { return points[static_cast<size_t>(i)]; }

    // ---- copies into a caller's list (the caller owns them) ----
    void AddLinesToList(std::list<ZqLine*>& out) const override;
    void AddArcsToList(std::list<ZqArc*>& out) const override;
    void AddCirclesToList(std::list<ZqCircle*>& out) const override;
    void AddBendLinesToList(std::list<ZqBendLine*>& out) const override;
    void AddPatternsToList(std::list<HolePattern*>& out) const override;
    void AddNurbsToList(std::list<Nurbs*>& out) const override;
    void AddTextToList(std::list<ZqText*>& out) const override;
    void AddPointsToList(std::list<Point2D>& out) const override;
    void AddFramesToList(std::list<ZqFrame*>& out) const override;
    void AddSubLinesToList(std::list<ZqUnFoldSubLine*>& out) const override;
    void AddRefPointsToList(std::list<ZqReferencePoint*>& out) const override;
    void AddJointToList(std::list<ZqJoint*>& out) const override;
    void AddMarkingToList(std::list<ZqMarking*>& out) const override;
    void AddProjectionHoleToList(std::list<ZqProjectionHole*>& out) const override;
    void GetThicknessLineSegs(std::vector<ZqLine*>& out) const override;

    // ---- emptying ----
    // Frees lines, arcs, circles and NURBS.
    void EmptyBoundary() override;
    void EmptyBendLines() override { bendLines.clear(); }
    void EmptyPatterns() override { patterns.clear(); }
    void EmptyText() override { texts.clear(); }
    void EmptyPoints() override { points.clear(); }
    void EmptySubLines() override { subLines.clear(); }
    void EmptyRefPoints() override { refPoints.clear(); }
    void EmptyReliefHoles() override;

    // ---- header ----
    void SetPartName(const char* name) override;
    void GetPartName(char* out) const override; // a buffer of 100 bytes
    const char* GetPartName() const { return partName; }
    void SetMaterialName(const char* name) override;
    void GetMaterialName(char* out) const override; // a buffer of 100 bytes
    const char* GetMaterialName() const { return materialName; }
    void SetComment(const char* comment) override;
    const char* GetComment() const { return comment; }
    void SetDateOfCreation(const char* date) override;
    const char* GetDateOfCreation() const { return dateOfCreation; }
    void SetDB_FieName(const char* name);
    const char* GetDB_FieName() const { return dbFileName; }
    void SetThickness(double t) override { thickness = t; }
    double GetThickness() const override { return thickness; }
    void SetPartSize(const Point2D& size) override { partSize = size; }
    Point2D GetPartSize() const override { return partSize; }
    void SetFileType(FileType type) override { fileType = type; }
    FileType GetFileType() const override { return fileType; }
    Rect2D GetTavrinRect() const override { return tavrinRect; }
    void SetTavrinRect(const Rect2D& r) override { tavrinRect = r; }
    Rect2D GetBoundary() const override { return boundary; }
    void SetTubeParams(int shapeType, int bendNum, double width, double height, double radius) override;
    int GetTubeShapeType() const override { return tubeShapeType; }
    int GetTubeBendNum() const override { return tubeBendNum; }
    double GetTubeWidth() const override { return tubeWidth; }
    double GetTubeHeight() const override { return tubeHeight; }
    double GetTubeRadius() const override { return tubeRadius; }
    // Steel type 1 to 7 also sets the tube shape type to the steel type plus 2.
    void SetSteelShapeType(int steelType);
    int GetSteelShapeType() const { return steelShapeType; }
    bool IsSteelModelData() const { return steelShapeType != 0; }
    void SetSeamLineMain(const double coords[4]) override;
    void SetSeamLineSub(const double coords[4]) override;
    bool GetSeamLineMain(double coords[4]) const override;
    bool GetSeamLineSub(double coords[4]) const override;
    bool IsHoleFlagValid() const { return holeFlagValid; }
    void SetHoleFlagAsValid() { holeFlagValid = true; }
    void SetFAPartFlag() override { faPartFlag = 1; }
    int GetFAPartFlag() const { return faPartFlag; }
    double GetMinHeight() const { return minHeight; }
    void SetMinHeight(double h) { minHeight = h; }
    void SetMacro(int flag) { macroFlag = flag; }
    int IsMacroData() const { return macroFlag; }
    int GetPartFileKind() const { return partFileKind; }
    const Transform& GetTransform() const { return viewTransform; }
    void BuildTransform(const RECT& window) { viewTransform.SetFromWindowRect(window, boundary); }

    // ---- geometry operations and measures ----
    void Shift(const Point2D& offset) override;
    // Maps every entity through the matrix. Refuses (false, nothing changed) a matrix whose linear part is
    // singular (a scale of 0) or not finite.
    bool Scale(const TMatrix2D& matrix);
    void TransformEntities(const Transformation* t);
    void TransformEntitiesWithShift(const Transformation* t, double& dx, double& dy);
    // Measures summed over the sheets: perimeters with and without the holes, the areas of the sheets less the
    // hole loops of the part's patterns, the outer areas alone, and the area-weighted centroid of the sheets
    // (the default point while the part has no sheet area).
    double GetLength() const;
    double GetLengthWithOutHoles() const;
    double GetArea() const;
    double GetAreaWithOutHoles() const;
    Point2D GetCentroid() const;
    Point2D GetNearestVertex(const Point2D& p) const;
    Point2D GetNearestPointInEdge(const Point2D& p, const Transform& transform) const;

    // ---- sheets (not copied with the part) ----
    // Takes the sheet over.
    void AddSheet(CSheet* sheet) { sheets.emplace_back(sheet); }
    int NoOfSheets() const { return static_cast<int>(sheets.size()); }
    // Appends copies of the sheets (the caller owns them).
    void AddSheetsToList(std::list<CSheet*>& out) const;

    // ---- boundary and loops ----
    void BuildBoundary();
    bool BuildUnfoldSketchBoundary(Rect2D& rect) const;
    // Closed loops, open links and degenerate lines from copies of all lines, arcs, circles and NURBS.
    void ExtractLoops(std::list<CLoop*>& loops, std::list<Link*>& links, std::list<ZqLine*>& degenerate) const;

    // ---- merging and post-processing ----
    void DoPostProcess() { ReplaceWithMergedReferenceLines(); }
    void ReplaceWithMergedReferenceLines();
    int ReadBody(long) override { return 1; }
    // Appends copies of every entity of another part and takes over its header values.
    void MergePartData(const PartData& other);
    void MergeAll(bool flag);
    void MergeLine(bool flag);
    void MergeLine_OLD(bool flag);
    void MergeArcAndCircle();
    void MergeArcAndCircle_OLD();
    void MergeBendLines();
    void RemoveOverlapHoles();

    // ---- standard hole search ----
    // Replaces every closed inner loop of a standard shape within its limit by a single-hole pattern.
    // `limits` holds at least the entries 0 to 7 (see HoleLimit); entries 1 to 7 are read.
    void SearchPatterns(const double* limits) override;
    void SearchPatterns(const double* limits, bool flag);
    void SearchPatterns_OLD(const double* limits);
    void SearchPatterns_OLD(const double* limits, bool flag);
    void SplitPatterns() override;
    // Searches the given loop entities (copies are taken) for standard holes with the part's bend lines,
    // sub-lines and lines around them; `type` is the tube shape type the search runs under. The patterns
    // found are appended (owned by the caller).
    static bool SearchPatternsFromEntity(int type, const double* holeLimits, const std::vector<ZqBendLine*>& bendLines,
                                         const std::vector<ZqUnFoldSubLine*>& subLines,
                                         const std::vector<ZqLine*>& partLines, const std::vector<ZqLine*>& loopLines,
                                         const std::vector<ZqArc*>& loopArcs, const std::vector<ZqCircle*>& loopCircles,
                                         const std::vector<Nurbs*>& loopNurbs, std::vector<HolePattern*>& patterns);
    bool CheckAttachJointToLoop(CLoop* loop) const;

    // ---- drawing into the host drawing ----
    void DrawInDrawingDoc(bool flag) override;
    void DrawBendlinesInDrawingDoc() const override;
    void DrawFrames(short flag) const;
    void DrawPatternInfoInDrawingDoc(short kind) const;
    void DrawOuterLoopInDrawingDoc(const CLoop* loop) const { DrawInnerLoopInDrawingDoc(loop, 0); }
    void DrawLinksInDrawingDoc(const std::list<Link*>& links) const { DrawLinkList(links, 0); }

private:
    bool ExtractInnerLoops(std::list<CLoop*>& loops, std::list<Link*>& links, std::list<ZqLine*>& degenerate) const;
    bool ExtractInnerLoops2(std::list<CLoop*>& loops, std::list<Link*>& links, std::list<ZqLine*>& degenerate);
    void RemoveDegenerate();
    void DrawEntitiesInDrawingDoc() const;
    void DrawOuterLoopEntitiesInDrawingDoc() const;
    void DrawInnerLoopInDrawingDoc(const CLoop* loop, int index) const;
    void DrawHoleLinksInDrawingDoc(const std::list<Link*>& links) const { DrawLinkList(links, 1); }
    void DrawLinkList(const std::list<Link*>& links, int index) const;
    void DrawPatternLoopEntitiesInDrawingDoc(const CLoop* loop) const;
    bool IsLoopCrossedByBendLine(const CLoop* loop) const;
    bool IsLoopCrossedBySubLine(const CLoop* loop) const;
    bool IsLoopIntersected(const CLoop* loop) const;
    bool IsLoopCrossedByThicknessLine(const CLoop* loop) const;
    void RunPatternSearch(const double* limits, bool classifyByHoleMark, bool current);
    void CopyFrom(const PartData& other, bool withDbFileName);
    // Unites the rectangles of the lines, arcs, NURBS and circles into rect; false when there are none.
    bool UniteOutlineRects(Rect2D& rect) const;
    // Copies every entity list of the other part onto the end of this part's lists.
    void AppendEntityCopies(const PartData& other);
    // Takes the links over into lines, arcs or NURBS by their kind (others are deleted), marking them as hole
    // entities when asked.
    void AdoptLinks(const std::list<SOLink*>& links, bool markAsHoles);
    // Takes the members of the loops over (links by kind, circles) and deletes the loops.
    void AdoptLoopEntities(const std::list<CLoop*>& loops, bool markAsHoles);
    void ClearEntities();

    int tubeShapeType = 0;
    int tubeBendNum = 0;
    double tubeWidth = 0.0;
    double tubeHeight = 0.0;
    double tubeRadius = 0.0;
    std::unique_ptr<ZqLine> seamLineMain;
    std::unique_ptr<ZqLine> seamLineSub;
    int steelShapeType = 0;
    std::vector<std::unique_ptr<ZqLine>> thicknessLineSegs;
    bool holeFlagValid = false;
    int faPartFlag = 0;
    Rect2D tavrinRect;
    std::vector<std::unique_ptr<ZqLine>> lines;
    std::vector<std::unique_ptr<ZqArc>> arcs;
    std::vector<std::unique_ptr<ZqCircle>> circles;
    std::vector<std::unique_ptr<ZqBendLine>> bendLines;
    std::vector<std::unique_ptr<HolePattern>> patterns;
    std::vector<std::unique_ptr<Nurbs>> nurbs;
    std::vector<std::unique_ptr<ZqText>> texts;
    std::vector<Point2D> points;
    std::list<std::unique_ptr<CSheet>> sheets;
    double area = 0.0;
    double length = 0.0;
    Point2D centroid;
    Rect2D boundary;
    char partName[100] = {};
    char materialName[32] = {};
    char comment[32] = {};
    Point2D partSize;
    char dateOfCreation[7] = {};
    double thickness = 0.5;
    FileType fileType = FT_NONE;
    Transform viewTransform;
    int macroFlag = 0;
    char dbFileName[32] = {};
    std::vector<std::unique_ptr<ZqFrame>> frames;
    double minHeight = 0.0;
    std::vector<std::unique_ptr<ZqUnFoldSubLine>> subLines;
    std::vector<std::unique_ptr<ZqReferencePoint>> refPoints;
    std::vector<std::unique_ptr<ZqJoint>> joints;
    std::vector<std::unique_ptr<ZqMarking>> markings;
    std::vector<std::unique_ptr<ZqProjectionHole>> projectionHoles;
    int partFileKind = 40;
};

} // namespace flat
