#include "flat/server/part/PartData.h"

#include "flat/server/geometry/FlatTolerances.h"
#include "flat/server/loops/EntityCollector.h"
#include "flat/server/part/NameText.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace flat {

namespace {
template <class T> void CopyAll(std::vector<std::unique_ptr<T>>& to, const std::vector<std::unique_ptr<T>>& from) {
    for (const auto& e : from) {
        to.push_back(std::make_unique<T>(*e));
    }
}

template <class T>
void CopyPolymorphic(std::vector<std::unique_ptr<T>>& to, const std::vector<std::unique_ptr<T>>& from) {
    for (const auto& e : from) {
        to.emplace_back(static_cast<T*>(e->Copy_ZqObject()));
    }
}

// Appends copy(e) of every element to the caller's list.
template <class T, class U, class Copy>
void CopyEachInto(std::list<U*>& out, const std::vector<std::unique_ptr<T>>& from, Copy copy) {
    for (const auto& e : from) {
        out.push_back(copy(*e));
    }
}

// Applies f to every element of the lists, list by list in the order given.
template <class F, class... Lists> void ForEachIn(F f, Lists&... lists) {
    (
        [&] {
            for (auto& e : lists) {
                f(*e);
            }
        }(),
        ...);
}

bool IsFinitePoint(const Point2D& p) {
    return std::isfinite(p.x) && std::isfinite(p.y);
}

bool IsFiniteRect(const Rect2D& r) {
    return IsFinitePoint(r[0]) && IsFinitePoint(r[1]);
}
} // namespace

PartData::PartData() = default;

PartData::PartData(const PartData& other) {
    CopyFrom(other, true);
}

PartData& PartData::operator=(const PartData& other) {
    if (this == &other) {
        return *this;
    }
    ClearEntities();
    CopyFrom(other, false);
    return *this;
}

PartData::~PartData() = default;

void PartData::ClearEntities() {
    lines.clear();
    arcs.clear();
    nurbs.clear();
    circles.clear();
    bendLines.clear();
    patterns.clear();
    texts.clear();
    frames.clear();
    subLines.clear();
    refPoints.clear();
    markings.clear();
    joints.clear();
    projectionHoles.clear();
    seamLineMain.reset();
    seamLineSub.reset();
    points.clear();
    thicknessLineSegs.clear();
}

void PartData::AppendEntityCopies(const PartData& other) {
    CopyPolymorphic(lines, other.lines);
    CopyPolymorphic(arcs, other.arcs);
    CopyPolymorphic(nurbs, other.nurbs);
    CopyPolymorphic(circles, other.circles);
    CopyPolymorphic(bendLines, other.bendLines);
    for (const auto& p : other.patterns) {
        patterns.emplace_back(p->Copy_StdPattern());
    }
    CopyAll(texts, other.texts);
    points.insert(points.end(), other.points.begin(), other.points.end());
    CopyAll(frames, other.frames);
    CopyAll(subLines, other.subLines);
    for (const auto& r : other.refPoints) {
        refPoints.emplace_back(r->Copy());
    }
    CopyAll(joints, other.joints);
    CopyAll(markings, other.markings);
    CopyAll(projectionHoles, other.projectionHoles);
}

void PartData::AdoptLinks(const std::list<SOLink*>& links, bool markAsHoles) {
    for (SOLink* link : links) {
        if (markAsHoles) {
            link->SetAsHoleEntity();
        }
        if (auto* line = dynamic_cast<ZqLine*>(link)) {
            lines.emplace_back(line);
        } else if (auto* arc = dynamic_cast<ZqArc*>(link)) {
            arcs.emplace_back(arc);
        } else if (auto* curve = dynamic_cast<Nurbs*>(link)) {
            nurbs.emplace_back(curve);
        } else {
            delete link;
        }
    }
}

void PartData::AdoptLoopEntities(const std::list<CLoop*>& loops, bool markAsHoles) {
    std::list<SOLink*> members;
    std::list<ZqCircle*> loopCircles;
    for (CLoop* loop : loops) {
        loop->AddToList(members, loopCircles);
        delete loop;
    }
    AdoptLinks(members, markAsHoles);
    for (ZqCircle* circle : loopCircles) {
        if (markAsHoles) {
            circle->SetAsHoleEntity();
        }
        circles.emplace_back(circle);
    }
}

void PartData::CopyFrom(const PartData& other, bool withDbFileName) {
    AppendEntityCopies(other);
    partFileKind = other.partFileKind;
    tavrinRect = other.tavrinRect;
    boundary = other.boundary;
    partSize = other.partSize;
    thickness = other.thickness;
    fileType = other.fileType;
    macroFlag = other.macroFlag;
    viewTransform = other.viewTransform;
    std::memcpy(dateOfCreation, other.dateOfCreation, sizeof dateOfCreation);
    std::memcpy(partName, other.partName, sizeof partName);
    std::memcpy(materialName, other.materialName, sizeof materialName);
    std::memcpy(comment, other.comment, sizeof comment);
    if (withDbFileName) {
        std::memcpy(dbFileName, other.dbFileName, sizeof dbFileName);
    }
    minHeight = other.minHeight;
    tubeShapeType = other.tubeShapeType;
    tubeBendNum = other.tubeBendNum;
    tubeWidth = other.tubeWidth;
    tubeHeight = other.tubeHeight;
    tubeRadius = other.tubeRadius;
    seamLineMain.reset(other.seamLineMain ? new ZqLine(*other.seamLineMain) : nullptr);
    seamLineSub.reset(other.seamLineSub ? new ZqLine(*other.seamLineSub) : nullptr);
    faPartFlag = other.faPartFlag;
    area = other.area;
    length = other.length;
    steelShapeType = other.steelShapeType;
    CopyPolymorphic(thicknessLineSegs, other.thicknessLineSegs);
    holeFlagValid = other.holeFlagValid;
}

// ---- adding ----------------------------------------------------------------------------------------------

bool PartData::AddLine(ZqLine* line) {
    std::unique_ptr<ZqLine> owned(line);
    if (!owned || !IsFinitePoint(owned->StartPoint()) || !IsFinitePoint(owned->EndPoint())) {
        return false;
    }
    lines.push_back(std::move(owned));
    return true;
}

bool PartData::AddArc(ZqArc* arc) {
    std::unique_ptr<ZqArc> owned(arc);
    if (!owned || !(owned->GetRadius() > kLinearTolerance) || !IsFiniteRect(owned->GetBoundingRect()) ||
        !std::isfinite(owned->ParameterLength())) {
        return false;
    }
    arcs.push_back(std::move(owned));
    return true;
}

bool PartData::AddCircle(ZqCircle* circle) {
    std::unique_ptr<ZqCircle> owned(circle);
    if (!owned || !(owned->GetRadius() > kLinearTolerance) || !IsFiniteRect(owned->GetBoundingRect())) {
        return false;
    }
    circles.push_back(std::move(owned));
    return true;
}

bool PartData::AddNurb(Nurbs* workNurbs) {
    std::unique_ptr<Nurbs> owned(workNurbs);
    if (!owned || owned->NoOfLines() < 1 || !IsFiniteRect(owned->GetBoundingRect())) {
        return false;
    }
    if (owned->GetIsFreeCurve() != 0) {
        const std::unique_ptr<FreeCurve> curve(owned->GetFreeCurve());
        if (!curve || !curve->IsValid()) {
            return false;
        }
    }
    nurbs.push_back(std::move(owned));
    return true;
}

void PartData::AddBendLine(ZqBendLine* bendLine) {
    bendLines.emplace_back(bendLine);
}

void PartData::AddPattern(HolePattern* pattern) {
    patterns.emplace_back(pattern);
}

void PartData::AddText(ZqText* text) {
    texts.emplace_back(text);
}

int PartData::AddFrame(ZqFrame* frame) {
    frames.emplace_back(frame);
    return static_cast<int>(frames.size());
}

void PartData::AddSubLine(ZqUnFoldSubLine* subLine) {
    subLines.emplace_back(subLine);
}

void PartData::AddRefPoint(ZqReferencePoint* refPoint) {
    refPoints.emplace_back(refPoint);
}

void PartData::AddJoint(ZqJoint* joint) {
    joints.emplace_back(joint);
}

void PartData::AddMarking(ZqMarking* marking) {
    markings.emplace_back(marking);
}

void PartData::AddProjectionHole(ZqProjectionHole* hole) {
    projectionHoles.emplace_back(hole);
}

void PartData::AddThicknessLineSegs(const Point2D& a, const Point2D& b) {
    thicknessLineSegs.push_back(std::make_unique<ZqLine>(a, b, 0, 0, ET_PLAIN));
}

void PartData::AddThicknessLineSegs(const double coords[4]) {
    AddThicknessLineSegs(Point2D(coords[0], coords[1]), Point2D(coords[2], coords[3]));
}

int PartData::NoOfBendLinesWithoutGuidemarks() const {
    return static_cast<int>(
        std::count_if(bendLines.begin(), bendLines.end(), [](const auto& b) { return !b->GetIsGuidemark(); }));
}

int PartData::NoOfNurbLines() const {
    int n = 0;
    for (const auto& workNurbs : nurbs) {
        n += workNurbs->NoOfLines();
    }
    return n;
}

// ---- copies into lists -----------------------------------------------------------------------------------

void PartData::AddLinesToList(std::list<ZqLine*>& out) const {
    CopyEachInto(out, lines, [](const auto& e) { return static_cast<ZqLine*>(e.Copy_ZqObject()); });
}

void PartData::AddArcsToList(std::list<ZqArc*>& out) const {
    CopyEachInto(out, arcs, [](const auto& e) { return new ZqArc(e); });
}

void PartData::AddCirclesToList(std::list<ZqCircle*>& out) const {
    CopyEachInto(out, circles, [](const auto& e) { return new ZqCircle(e); });
}

void PartData::AddBendLinesToList(std::list<ZqBendLine*>& out) const {
    CopyEachInto(out, bendLines, [](const auto& e) { return static_cast<ZqBendLine*>(e.Copy_ZqObject()); });
}

void PartData::AddPatternsToList(std::list<HolePattern*>& out) const {
    CopyEachInto(out, patterns, [](const auto& e) { return e.Copy_StdPattern(); });
}

void PartData::AddNurbsToList(std::list<Nurbs*>& out) const {
    CopyEachInto(out, nurbs, [](const auto& e) { return new Nurbs(e); });
}

void PartData::AddTextToList(std::list<ZqText*>& out) const {
    CopyEachInto(out, texts, [](const auto& e) { return new ZqText(e); });
}

void PartData::AddPointsToList(std::list<Point2D>& out) const {
    out.insert(out.end(), points.begin(), points.end());
}

void PartData::AddFramesToList(std::list<ZqFrame*>& out) const {
    CopyEachInto(out, frames, [](const auto& e) { return new ZqFrame(e); });
}

void PartData::AddSubLinesToList(std::list<ZqUnFoldSubLine*>& out) const {
    CopyEachInto(out, subLines, [](const auto& e) { return new ZqUnFoldSubLine(e); });
}

void PartData::AddRefPointsToList(std::list<ZqReferencePoint*>& out) const {
    CopyEachInto(out, refPoints, [](const auto& e) { return e.Copy(); });
}

void PartData::AddJointToList(std::list<ZqJoint*>& out) const {
    CopyEachInto(out, joints, [](const auto& e) { return new ZqJoint(e); });
}

void PartData::AddMarkingToList(std::list<ZqMarking*>& out) const {
    CopyEachInto(out, markings, [](const auto& e) { return new ZqMarking(e); });
}

void PartData::AddProjectionHoleToList(std::list<ZqProjectionHole*>& out) const {
    CopyEachInto(out, projectionHoles, [](const auto& e) { return new ZqProjectionHole(e); });
}

void PartData::GetThicknessLineSegs(std::vector<ZqLine*>& out) const {
    for (const auto& e : thicknessLineSegs) {
        out.push_back(e.get());
    }
}

void PartData::EmptyBoundary() {
    lines.clear();
    arcs.clear();
    circles.clear();
    nurbs.clear();
}

void PartData::EmptyReliefHoles() {
    patterns.erase(
        std::remove_if(patterns.begin(), patterns.end(),
                       [](const auto& p) { return p->GetHole() != nullptr && p->GetHole()->GetReliefHole(); }),
        patterns.end());
}

// ---- header ----------------------------------------------------------------------------------------------

void PartData::SetPartName(const char* name) {
    CopyNameText(partName, sizeof partName, name);
}

void PartData::GetPartName(char* out) const {
    std::memcpy(out, partName, sizeof partName);
}

void PartData::SetMaterialName(const char* name) {
    CopyNameText(materialName, sizeof materialName, name);
}

void PartData::GetMaterialName(char* out) const {
    std::memset(out, 0, 100);
    std::memcpy(out, materialName, sizeof materialName);
}

void PartData::SetComment(const char* workComment) {
    CopyNameText(comment, sizeof comment, workComment);
}

void PartData::SetDateOfCreation(const char* date) {
    CopyNameText(dateOfCreation, sizeof dateOfCreation, date);
}

void PartData::SetDB_FieName(const char* name) {
    CopyNameText(dbFileName, sizeof dbFileName, name);
}

void PartData::SetTubeParams(int shapeType, int bendNum, double width, double height, double radius) {
    tubeShapeType = shapeType;
    tubeBendNum = bendNum;
    tubeWidth = width;
    tubeHeight = height;
    tubeRadius = radius;
}

void PartData::SetSteelShapeType(int steelType) {
    steelShapeType = steelType;
    if (steelType >= 1 && steelType <= 7) {
        tubeShapeType = steelType + 2;
    }
}

namespace {
void SetSeamLine(std::unique_ptr<ZqLine>& seam, const double c[4]) {
    if (c[0] == 0 && c[1] == 0 && c[2] == 0 && c[3] == 0) {
        return;
    }
    seam = std::make_unique<ZqLine>(Point2D(c[0], c[1]), Point2D(c[2], c[3]), 0, 0, ET_PLAIN);
}

bool GetSeamLine(const std::unique_ptr<ZqLine>& seam, double c[4]) {
    if (!seam) {
        return false;
    }
    c[0] = seam->StartPoint().x;
    c[1] = seam->StartPoint().y;
    c[2] = seam->EndPoint().x;
    c[3] = seam->EndPoint().y;
    return true;
}
} // namespace

void PartData::SetSeamLineMain(const double coords[4]) {
    SetSeamLine(seamLineMain, coords);
}

void PartData::SetSeamLineSub(const double coords[4]) {
    SetSeamLine(seamLineSub, coords);
}

bool PartData::GetSeamLineMain(double coords[4]) const {
    return GetSeamLine(seamLineMain, coords);
}

bool PartData::GetSeamLineSub(double coords[4]) const {
    return GetSeamLine(seamLineSub, coords);
}

// ---- geometry --------------------------------------------------------------------------------------------

void PartData::Shift(const Point2D& offset) {
    const auto shift = [&offset](auto& e) { e.Shift(offset); };
    ForEachIn(shift, lines, arcs, circles, bendLines, nurbs, frames, subLines, refPoints, patterns, joints, markings,
              projectionHoles);
    if (seamLineMain) {
        seamLineMain->Shift(offset);
    }
    if (seamLineSub) {
        seamLineSub->Shift(offset);
    }
    ForEachIn(shift, thicknessLineSegs);
    BuildBoundary();
}

bool PartData::Scale(const TMatrix2D& matrix) {
    const double det = matrix.Determinant();
    if (!std::isfinite(det) || std::fabs(det) < kSingularDeterminant || !std::isfinite(matrix[0][2]) ||
        !std::isfinite(matrix[1][2])) {
        return false;
    }
    const auto scale = [&matrix](auto& e) { e.Scale(matrix); };
    ForEachIn(scale, lines, arcs, circles, bendLines, nurbs, patterns);
    for (Point2D& p : points) {
        p = matrix.TransformPoint(p);
    }
    ForEachIn(scale, texts, frames, subLines, refPoints);
    if (seamLineMain) {
        seamLineMain->Scale(matrix);
    }
    if (seamLineSub) {
        seamLineSub->Scale(matrix);
    }
    ForEachIn(scale, thicknessLineSegs);
    tubeHeight = matrix.TransformVector(Point2D(tubeHeight, 0)).x;
    tubeRadius = matrix.TransformVector(Point2D(tubeRadius, 0)).x;
    tubeWidth = matrix.TransformVector(Point2D(tubeWidth, 0)).x;
    for (auto& e : projectionHoles) {
        e->Scale(matrix);
    }
    BuildBoundary();
    return true;
}

void PartData::TransformEntities(const Transformation* t) {
    const auto transform = [t](auto& e) { e.TransformEntity(t); };
    ForEachIn(transform, circles, arcs, lines, nurbs, bendLines, patterns, frames, subLines, refPoints, joints,
              markings);
    if (seamLineMain) {
        seamLineMain->TransformEntity(t);
    }
    if (seamLineSub) {
        seamLineSub->TransformEntity(t);
    }
    ForEachIn(transform, thicknessLineSegs);
    BuildBoundary();
}

void PartData::TransformEntitiesWithShift(const Transformation* t, double& dx, double& dy) {
    const Rect2D b0 = GetBoundary();
    TransformEntities(t);
    const Rect2D b1 = GetBoundary();
    dx = b0[0].x - b1[0].x;
    dy = b0[0].y - b1[0].y;
    Shift(Point2D(dx, dy));
    BuildBoundary();
}

void PartData::AddSheetsToList(std::list<CSheet*>& out) const {
    for (const auto& sheet : sheets) {
        out.push_back(new CSheet(*sheet));
    }
}

double PartData::GetLength() const {
    double sum = 0;
    for (const auto& sheet : sheets) {
        sum += sheet->Length();
    }
    return sum;
}

double PartData::GetLengthWithOutHoles() const {
    double sum = 0;
    for (const auto& sheet : sheets) {
        sum += sheet->GetLengthWithOutHoles();
    }
    return sum;
}

double PartData::GetAreaWithOutHoles() const {
    double sum = 0;
    for (const auto& sheet : sheets) {
        sum += sheet->OuterLoopArea();
    }
    return sum;
}

double PartData::GetArea() const {
    double sum = 0;
    for (const auto& sheet : sheets) {
        sum += sheet->SheetArea();
    }
    std::list<HolePattern*> clones;
    AddPatternsToList(clones);
    for (HolePattern* clone : clones) {
        std::list<CLoop*> loops;
        clone->GetHoleLoops(loops);
        for (CLoop* loop : loops) {
            sum -= std::fabs(loop->Area());
            delete loop;
        }
        delete clone;
    }
    return sum;
}

Point2D PartData::GetCentroid() const {
    double a = 0;
    double sx = 0;
    double sy = 0;
    for (const auto& sheet : sheets) {
        const double ai = sheet->SheetArea();
        const Point2D ci = sheet->GetCentroid();
        a += ai;
        sx += ai * ci.x;
        sy += ai * ci.y;
    }
    if (std::fabs(a) < kLinearTolerance) {
        return Point2D();
    }
    return Point2D(sx / a, sy / a);
}

Point2D PartData::GetNearestVertex(const Point2D& p) const {
    if (lines.empty() && arcs.empty()) {
        return p;
    }
    bool started = false;
    Point2D best;
    auto consider = [&](const Point2D& q) {
        if (!started || q.Distance(p) < best.Distance(p)) {
            best = q;
            started = true;
        }
    };
    for (const auto& e : lines) {
        consider(e->StartPoint());
        consider(e->EndPoint());
    }
    for (const auto& e : arcs) {
        consider(e->StartPoint());
        consider(e->EndPoint());
    }
    return best;
}

Point2D PartData::GetNearestPointInEdge(const Point2D& p, const Transform& transform) const {
    const double s = transform.GetScale();
    const double tol = 10 / s;
    const Point2D q = transform.ToModel(p);
    std::vector<Point2D> candidates;
    auto nearerEnd = [&](const SOLink& link) {
        const Point2D a = link.StartPoint();
        const Point2D b = link.EndPoint();
        const Point2D end = b.Distance(q) > a.Distance(q) ? a : b;
        if (end.Distance(q) < tol) {
            candidates.push_back(end);
        }
    };
    for (const auto& e : lines) {
        Point2D f;
        if (e->ParToPoint(e->PointToPar(q), f)) {
            if (f.Distance(q) < tol) {
                candidates.push_back(f);
            }
        } else {
            nearerEnd(*e);
        }
    }
    for (const auto& e : arcs) {
        Point2D f;
        if (e->ParToPoint(e->ParOfNearestPoint(q), f)) {
            if (f.Distance(q) < tol) {
                candidates.push_back(f);
            }
        } else {
            nearerEnd(*e);
        }
    }
    for (const auto& e : circles) {
        const Point2D f = e->ParToPoint(e->ParOfNearestPoint(q));
        if (f.Distance(q) < tol) {
            candidates.push_back(f);
        }
    }
    if (candidates.empty()) {
        return p;
    }
    std::stable_sort(candidates.begin(), candidates.end(),
                     [&](const Point2D& a, const Point2D& b) { return a.Distance(q) < b.Distance(q); });
    return transform.ToDevice(candidates.front());
}

// ---- boundary and loops ----------------------------------------------------------------------------------

bool PartData::UniteOutlineRects(Rect2D& rect) const {
    bool started = false;
    auto add = [&](const LinearObject& e) {
        if (!started) {
            rect = e.GetBoundingRect();
            started = true;
        }
        rect += e.GetBoundingRect();
    };
    for (const auto& e : lines) {
        add(*e);
    }
    for (const auto& e : arcs) {
        add(*e);
    }
    for (const auto& e : nurbs) {
        add(*e);
    }
    for (const auto& e : circles) {
        add(*e);
    }
    return started;
}

void PartData::BuildBoundary() {
    Rect2D rect;
    bool started = UniteOutlineRects(rect);
    for (const auto& e : patterns) {
        if (!started) {
            rect = e->GetBoundingRect();
            started = true;
        }
        rect += e->GetBoundingRect();
    }
    if (started) {
        boundary = rect;
    }
}

bool PartData::BuildUnfoldSketchBoundary(Rect2D& rect) const {
    (void)UniteOutlineRects(rect); // an empty part leaves the caller's rectangle as it was
    return true;
}

void PartData::ExtractLoops(std::list<CLoop*>& loops, std::list<Link*>& links, std::list<ZqLine*>& degenerate) const {
    std::list<ZqLine*> workLines;
    std::list<ZqArc*> workArcs;
    std::list<Nurbs*> workNurbs;
    std::list<ZqCircle*> workCircles;
    for (const auto& e : lines) {
        auto* copy = static_cast<ZqLine*>(e->Copy_ZqObject());
        (copy->StartPoint() == copy->EndPoint() ? degenerate : workLines).push_back(copy);
    }
    AddArcsToList(workArcs);
    AddNurbsToList(workNurbs);
    AddCirclesToList(workCircles);
    EntityCollector collector;
    collector.AddLines(workLines);
    collector.AddArcs(workArcs);
    collector.AddNurbs(workNurbs);
    collector.AddCircles(workCircles);
    (void)collector.CollectAll(loops, links); // whatever was collected is in the lists
}

namespace {
bool IsDegenerateHoleLine(const ZqLine& line) {
    return line.StartPoint() == line.EndPoint() ||
           std::fabs(line.ParameterLength() - kPointTolerance) < kLinearTolerance;
}
} // namespace

bool PartData::ExtractInnerLoops(std::list<CLoop*>& loops, std::list<Link*>& links,
                                 std::list<ZqLine*>& degenerate) const {
    if (!holeFlagValid) {
        return false;
    }
    try {
        std::list<ZqLine*> workLines;
        std::list<ZqArc*> workArcs;
        std::list<Nurbs*> workNurbs;
        std::list<ZqCircle*> workCircles;
        for (const auto& e : lines) {
            if (e->IsHoleEntity()) {
                auto* copy = static_cast<ZqLine*>(e->Copy_ZqObject());
                (IsDegenerateHoleLine(*copy) ? degenerate : workLines).push_back(copy);
            }
        }
        for (const auto& e : arcs) {
            if (e->IsHoleEntity()) {
                workArcs.push_back(new ZqArc(*e));
            }
        }
        for (const auto& e : nurbs) {
            if (e->IsHoleEntity()) {
                workNurbs.push_back(new Nurbs(*e));
            }
        }
        for (const auto& e : circles) {
            if (e->IsHoleEntity()) {
                workCircles.push_back(new ZqCircle(*e));
            }
        }
        EntityCollector collector;
        collector.AddLines(workLines);
        collector.AddArcs(workArcs);
        collector.AddNurbs(workNurbs);
        collector.AddCircles(workCircles);
        (void)collector.CollectAll(loops, links); // whatever was collected is in the lists
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

bool PartData::ExtractInnerLoops2(std::list<CLoop*>& loops, std::list<Link*>& links, std::list<ZqLine*>& degenerate) {
    if (!holeFlagValid) {
        return false;
    }
    auto takeHoles = [](auto& from, auto& to) {
        for (auto it = from.begin(); it != from.end();) {
            if ((*it)->IsHoleEntity()) {
                to.push_back(it->release());
                it = from.erase(it);
            } else {
                ++it;
            }
        }
    };
    std::list<ZqLine*> workLines;
    std::list<ZqArc*> workArcs;
    std::list<Nurbs*> workNurbs;
    std::list<ZqCircle*> workCircles;
    std::list<ZqLine*> taken;
    takeHoles(lines, taken);
    for (ZqLine* line : taken) {
        (IsDegenerateHoleLine(*line) ? degenerate : workLines).push_back(line);
    }
    takeHoles(arcs, workArcs);
    takeHoles(nurbs, workNurbs);
    takeHoles(circles, workCircles);
    EntityCollector collector;
    collector.AddLines(workLines);
    collector.AddArcs(workArcs);
    collector.AddNurbs(workNurbs);
    collector.AddCircles(workCircles);
    return collector.CollectAll(loops, links);
}

void PartData::RemoveDegenerate() {
    lines.erase(
        std::remove_if(lines.begin(), lines.end(), [](const auto& l) { return l->StartPoint() == l->EndPoint(); }),
        lines.end());
    arcs.erase(
        std::remove_if(arcs.begin(), arcs.end(), [](const auto& a) { return a->ParameterLength() < kLinearTolerance; }),
        arcs.end());
}

} // namespace flat
