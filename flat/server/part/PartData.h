// PartData: one unfolded part in two dimensions, in millimetres: the part header (name, material,
// thickness, size, date, comment), every flat-pattern entity in one owned sequence per kind, tube and steel
// parameters, cached measures and the preview's view transform. It is the unit that the flat-pattern
// server builds, merges, searches for standard holes, draws and stores.
//
// The part owns every entity of its sequences: the add operations take the object over; the operations that
// add to a caller's list hand out copies that the caller owns.
#pragma once

#include "flat/server/entities/Nurbs.h"
#include "flat/server/entities/ZqAnnotations.h"
#include "flat/server/entities/ZqBendLine.h"
#include "flat/server/entities/ZqCircle.h"
#include "flat/server/entities/ZqFrame.h"
#include "flat/server/entities/ZqUnFoldSubLine.h"
#include "flat/server/geometry/Transform.h"
#include "flat/server/stdhole/StdPattern.h"

#include <memory>
#include <string>

namespace flat {

class ZRL_EXPORT PartData {
public:
    enum FileType : int32_t { FT_NONE = 0 };
    // Indexes of the hole-limit values of the standard hole search.
    enum HoleLimit : int { AutoAnalyze = 0, CircleVal = 1, SquareVal = 2, RectangleVal = 3, ObroundVal = 4,
                           SingleDVal = 5, DoubleDVal = 6, CornerVal = 7, AnalyzeFact = 8 };
    static constexpr int kHoleLimitCount = 9;

    PartData();
    PartData(const PartData& other);
    PartData& operator=(const PartData& other);
    ~PartData();

    // ---- adding entities (the part takes the object over) ----
    // The geometric adds refuse what no operation of the part can work with: a line, arc, circle or NURBS with
    // a non-finite coordinate, an arc or circle whose radius is not above the linear tolerance. A refused
    // object is deleted and nothing is added; the result tells which.
    bool AddLine(ZqLine* line);
    bool AddArc(ZqArc* arc);
    bool AddCircle(ZqCircle* circle);
    bool AddNurb(Nurbs* nurbs);
    void AddBendLine(ZqBendLine* bendLine);
    void AddPattern(HolePattern* pattern);
    void AddText(ZqText* text);
    void AddPoint(const Point2D& point) { points_.push_back(point); }
    int AddFrame(ZqFrame* frame);
    void AddSubLine(ZqUnFoldSubLine* subLine);
    void AddRefPoint(ZqReferencePoint* refPoint);
    void AddJoint(ZqJoint* joint);
    void AddMarking(ZqMarking* marking);
    void AddProjectionHole(ZqProjectionHole* hole);
    void AddThicknessLineSegs(const Point2D& a, const Point2D& b);
    void AddThicknessLineSegs(const double coords[4]);

    // ---- counts and element access (0 <= i < count) ----
    int NoOfLines() const { return static_cast<int>(lines_.size()); }
    int NoOfArcs() const { return static_cast<int>(arcs_.size()); }
    int NoOfCircles() const { return static_cast<int>(circles_.size()); }
    int NoOfBendLines() const { return static_cast<int>(bendLines_.size()); }
    int NoOfNurbs() const { return static_cast<int>(nurbs_.size()); }
    int NoOfPatterns() const { return static_cast<int>(patterns_.size()); }
    int NoOfPoints() const { return static_cast<int>(points_.size()); }
    int NoOfFrames() const { return static_cast<int>(frames_.size()); }
    int NoOfSubLines() const { return static_cast<int>(subLines_.size()); }
    int NoOfRefPoints() const { return static_cast<int>(refPoints_.size()); }
    int NoOfJoints() const { return static_cast<int>(joints_.size()); }
    int NoOfMarkings() const { return static_cast<int>(markings_.size()); }
    int NoOfProjectionHole() const { return static_cast<int>(projectionHoles_.size()); }
    int NoOfTexts() const { return static_cast<int>(texts_.size()); }
    int GetNumOfThicknessLineSegs() const { return static_cast<int>(thicknessLineSegs_.size()); }
    int NoOfBendLinesWithoutGuidemarks() const;
    int NoOfNurbLines() const;
    ZqLine* GetLine(int i) const { return lines_[static_cast<size_t>(i)].get(); }
    ZqArc* GetArc(int i) const { return arcs_[static_cast<size_t>(i)].get(); }
    ZqCircle* GetCircle(int i) const { return circles_[static_cast<size_t>(i)].get(); }
    ZqBendLine* GetBendLine(int i) const { return bendLines_[static_cast<size_t>(i)].get(); }
    Nurbs* GetNurb(int i) const { return nurbs_[static_cast<size_t>(i)].get(); }
    HolePattern* GetPattern(int i) const { return patterns_[static_cast<size_t>(i)].get(); }
    ZqText* GetText(int i) const { return texts_[static_cast<size_t>(i)].get(); }
    ZqFrame* GetFrame(int i) const { return frames_[static_cast<size_t>(i)].get(); }
    ZqUnFoldSubLine* GetSubLine(int i) const { return subLines_[static_cast<size_t>(i)].get(); }
    ZqReferencePoint* GetRefPoint(int i) const { return refPoints_[static_cast<size_t>(i)].get(); }
    ZqJoint* GetJoint(int i) const { return joints_[static_cast<size_t>(i)].get(); }
    ZqMarking* GetMarking(int i) const { return markings_[static_cast<size_t>(i)].get(); }
    Point2D GetPoint(int i) const { return points_[static_cast<size_t>(i)]; }

    // ---- copies into a caller's list (the caller owns them) ----
    void AddLinesToList(std::list<ZqLine*>& out) const;
    void AddArcsToList(std::list<ZqArc*>& out) const;
    void AddCirclesToList(std::list<ZqCircle*>& out) const;
    void AddBendLinesToList(std::list<ZqBendLine*>& out) const;
    void AddPatternsToList(std::list<HolePattern*>& out) const;
    void AddNurbsToList(std::list<Nurbs*>& out) const;
    void AddTextToList(std::list<ZqText*>& out) const;
    void AddPointsToList(std::list<Point2D>& out) const;
    void AddFramesToList(std::list<ZqFrame*>& out) const;
    void AddSubLinesToList(std::list<ZqUnFoldSubLine*>& out) const;
    void AddRefPointsToList(std::list<ZqReferencePoint*>& out) const;
    void AddJointToList(std::list<ZqJoint*>& out) const;
    void AddMarkingToList(std::list<ZqMarking*>& out) const;
    void AddProjectionHoleToList(std::list<ZqProjectionHole*>& out) const;
    void GetThicknessLineSegs(std::vector<ZqLine*>& out) const;

    // ---- emptying ----
    // Frees lines, arcs, circles and NURBS.
    void EmptyBoundary();
    void EmptyBendLines() { bendLines_.clear(); }
    void EmptyPatterns() { patterns_.clear(); }
    void EmptyText() { texts_.clear(); }
    void EmptyPoints() { points_.clear(); }
    void EmptySubLines() { subLines_.clear(); }
    void EmptyRefPoints() { refPoints_.clear(); }
    void EmptyReliefHoles();
    // The outline back to empty: boundary, bend lines, patterns, texts and points.
    void Empty();

    // ---- header ----
    void SetPartName(const char* name);
    void GetPartName(char* out) const; // a buffer of 100 bytes
    const char* GetPartName() const { return partName_; }
    void SetMaterialName(const char* name);
    void GetMaterialName(char* out) const; // a buffer of 100 bytes
    const char* GetMaterialName() const { return materialName_; }
    void SetComment(const char* comment);
    const char* GetComment() const { return comment_; }
    void SetDateOfCreation(const char* date);
    const char* GetDateOfCreation() const { return dateOfCreation_; }
    void SetDB_FieName(const char* name);
    const char* GetDB_FieName() const { return dbFileName_; }
    void SetThickness(double t) { thickness_ = t; }
    double GetThickness() const { return thickness_; }
    void SetPartSize(const Point2D& size) { partSize_ = size; }
    Point2D GetPartSize() const { return partSize_; }
    void SetFileType(FileType type) { fileType_ = type; }
    FileType GetFileType() const { return fileType_; }
    void SetHeader(const char*) {}
    void GetHeader(char*) const {}
    Rect2D GetTavrinRect() const { return tavrinRect_; }
    void SetTavrinRect(const Rect2D& r) { tavrinRect_ = r; }
    Rect2D GetBoundary() const { return boundary_; }
    void SetTubeParams(int shapeType, int bendNum, double width, double height, double radius);
    int GetTubeShapeType() const { return tubeShapeType_; }
    int GetTubeBendNum() const { return tubeBendNum_; }
    double GetTubeWidth() const { return tubeWidth_; }
    double GetTubeHeight() const { return tubeHeight_; }
    double GetTubeRadius() const { return tubeRadius_; }
    // Steel type 1 to 7 also sets the tube shape type to the steel type plus 2.
    void SetSteelShapeType(int steelType);
    int GetSteelShapeType() const { return steelShapeType_; }
    bool IsSteelModelData() const { return steelShapeType_ != 0; }
    void SetSeamLineMain(const double coords[4]);
    void SetSeamLineSub(const double coords[4]);
    bool GetSeamLineMain(double coords[4]) const;
    bool GetSeamLineSub(double coords[4]) const;
    bool IsHoleFlagValid() const { return holeFlagValid_; }
    void SetHoleFlagAsValid() { holeFlagValid_ = true; }
    void SetFAPartFlag() { faPartFlag_ = 1; }
    int GetFAPartFlag() const { return faPartFlag_; }
    double GetMinHeight() const { return minHeight_; }
    void SetMinHeight(double h) { minHeight_ = h; }
    void SetMacro(int flag) { macroFlag_ = flag; }
    int IsMacroData() const { return macroFlag_; }
    int GetPartFileKind() const { return partFileKind_; }
    const Transform& GetTransform() const { return viewTransform_; }
    void BuildTransform(const RECT& window) { viewTransform_.SetFromWindowRect(window, boundary_); }

    // ---- geometry operations and measures ----
    void Shift(const Point2D& offset);
    // Maps every entity through the matrix. Refuses (false, nothing changed) a matrix whose linear part is
    // singular (a scale of 0) or not finite.
    bool Scale(const TMatrix2D& matrix);
    void TransformEntities(const Transformation* t);
    void TransformEntitiesWithShift(const Transformation* t, double& dx, double& dy);
    Point2D GetNearestVertex(const Point2D& p) const;
    Point2D GetNearestPointInEdge(const Point2D& p, const Transform& transform) const;

    // ---- boundary and loops ----
    void BuildBoundary();
    bool BuildUnfoldSketchBoundary(Rect2D& rect) const;
    // Closed loops, open links and degenerate lines from copies of all lines, arcs, circles and NURBS.
    void ExtractLoops(std::list<CLoop*>& loops, std::list<Link*>& links, std::list<ZqLine*>& degenerate) const;

    // ---- merging and post-processing ----
    void DoPostProcess() { ReplaceWithMergedReferenceLines(); }
    void ReplaceWithMergedReferenceLines();
    int ReadBody(long) { return 1; }
    // Appends copies of every entity of another part and takes over its header values.
    void MergePartData(const PartData& other);
    void MergeAll(bool flag);
    void MergeLine(bool flag);
    void MergeLine_OLD(bool flag);
    void MergeArcAndCircle();
    void MergeArcAndCircle_OLD();
    void MergeBendLines();
    void RemoveOverlapHoles();
    void FillPolyLinkForNurbs();

    // ---- standard hole search ----
    // Replaces every closed inner loop of a standard shape within its limit by a single-hole pattern.
    // `limits` holds at least the entries 0 to 7 (see HoleLimit); entries 1 to 7 are read.
    void SearchPatterns(const double* limits);
    void SearchPatterns(const double* limits, bool flag);
    void SearchPatterns_OLD(const double* limits);
    void SearchPatterns_OLD(const double* limits, bool flag);
    void SplitPatterns();
    bool CheckAttachJointToLoop(CLoop* loop) const;

    // ---- drawing into the host drawing ----
    void DrawInDrawingDoc(bool flag);
    void DrawBendlinesInDrawingDoc() const;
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
    void ClearEntities();

    int tubeShapeType_ = 0;
    int tubeBendNum_ = 0;
    double tubeWidth_ = 0.0;
    double tubeHeight_ = 0.0;
    double tubeRadius_ = 0.0;
    std::unique_ptr<ZqLine> seamLineMain_;
    std::unique_ptr<ZqLine> seamLineSub_;
    int steelShapeType_ = 0;
    std::vector<std::unique_ptr<ZqLine>> thicknessLineSegs_;
    bool holeFlagValid_ = false;
    int faPartFlag_ = 0;
    Rect2D tavrinRect_;
    std::vector<std::unique_ptr<ZqLine>> lines_;
    std::vector<std::unique_ptr<ZqArc>> arcs_;
    std::vector<std::unique_ptr<ZqCircle>> circles_;
    std::vector<std::unique_ptr<ZqBendLine>> bendLines_;
    std::vector<std::unique_ptr<HolePattern>> patterns_;
    std::vector<std::unique_ptr<Nurbs>> nurbs_;
    std::vector<std::unique_ptr<ZqText>> texts_;
    std::vector<Point2D> points_;
    double area_ = 0.0;
    double length_ = 0.0;
    Point2D centroid_;
    Rect2D boundary_;
    char partName_[100] = {};
    char materialName_[32] = {};
    char comment_[32] = {};
    Point2D partSize_;
    char dateOfCreation_[7] = {};
    double thickness_ = 0.5;
    FileType fileType_ = FT_NONE;
    Transform viewTransform_;
    int macroFlag_ = 0;
    char dbFileName_[32] = {};
    std::vector<std::unique_ptr<ZqFrame>> frames_;
    double minHeight_ = 0.0;
    std::vector<std::unique_ptr<ZqUnFoldSubLine>> subLines_;
    std::vector<std::unique_ptr<ZqReferencePoint>> refPoints_;
    std::vector<std::unique_ptr<ZqJoint>> joints_;
    std::vector<std::unique_ptr<ZqMarking>> markings_;
    std::vector<std::unique_ptr<ZqProjectionHole>> projectionHoles_;
    int partFileKind_ = 40;
};

} // namespace flat
