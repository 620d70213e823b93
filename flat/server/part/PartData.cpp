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

template <class T> void CopyPolymorphic(std::vector<std::unique_ptr<T>>& to, const std::vector<std::unique_ptr<T>>& from) {
    for (const auto& e : from) {
        to.emplace_back(static_cast<T*>(e->Copy_ZqObject()));
    }
}

bool IsFinitePoint(const Point2D& p) { return std::isfinite(p.x) && std::isfinite(p.y); }

bool IsFiniteRect(const Rect2D& r) { return IsFinitePoint(r[0]) && IsFinitePoint(r[1]); }
} // namespace

PartData::PartData() = default;

PartData::PartData(const PartData& other) { CopyFrom(other, true); }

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
    lines_.clear();
    arcs_.clear();
    nurbs_.clear();
    circles_.clear();
    bendLines_.clear();
    patterns_.clear();
    texts_.clear();
    frames_.clear();
    subLines_.clear();
    refPoints_.clear();
    markings_.clear();
    joints_.clear();
    projectionHoles_.clear();
    seamLineMain_.reset();
    seamLineSub_.reset();
    points_.clear();
    thicknessLineSegs_.clear();
}

void PartData::CopyFrom(const PartData& other, bool withDbFileName) {
    CopyPolymorphic(lines_, other.lines_);
    CopyPolymorphic(arcs_, other.arcs_);
    CopyPolymorphic(nurbs_, other.nurbs_);
    CopyPolymorphic(circles_, other.circles_);
    CopyPolymorphic(bendLines_, other.bendLines_);
    for (const auto& p : other.patterns_) {
        patterns_.emplace_back(p->Copy_StdPattern());
    }
    CopyAll(texts_, other.texts_);
    CopyAll(frames_, other.frames_);
    CopyAll(subLines_, other.subLines_);
    for (const auto& r : other.refPoints_) {
        refPoints_.emplace_back(r->Copy());
    }
    CopyAll(joints_, other.joints_);
    CopyAll(markings_, other.markings_);
    CopyAll(projectionHoles_, other.projectionHoles_);
    points_ = other.points_;
    partFileKind_ = other.partFileKind_;
    tavrinRect_ = other.tavrinRect_;
    boundary_ = other.boundary_;
    partSize_ = other.partSize_;
    thickness_ = other.thickness_;
    fileType_ = other.fileType_;
    macroFlag_ = other.macroFlag_;
    viewTransform_ = other.viewTransform_;
    std::memcpy(dateOfCreation_, other.dateOfCreation_, sizeof dateOfCreation_);
    std::memcpy(partName_, other.partName_, sizeof partName_);
    std::memcpy(materialName_, other.materialName_, sizeof materialName_);
    std::memcpy(comment_, other.comment_, sizeof comment_);
    if (withDbFileName) {
        std::memcpy(dbFileName_, other.dbFileName_, sizeof dbFileName_);
    }
    minHeight_ = other.minHeight_;
    tubeShapeType_ = other.tubeShapeType_;
    tubeBendNum_ = other.tubeBendNum_;
    tubeWidth_ = other.tubeWidth_;
    tubeHeight_ = other.tubeHeight_;
    tubeRadius_ = other.tubeRadius_;
    seamLineMain_.reset(other.seamLineMain_ ? new ZqLine(*other.seamLineMain_) : nullptr);
    seamLineSub_.reset(other.seamLineSub_ ? new ZqLine(*other.seamLineSub_) : nullptr);
    faPartFlag_ = other.faPartFlag_;
    area_ = other.area_;
    length_ = other.length_;
    steelShapeType_ = other.steelShapeType_;
    CopyPolymorphic(thicknessLineSegs_, other.thicknessLineSegs_);
    holeFlagValid_ = other.holeFlagValid_;
}

// ---- adding ----------------------------------------------------------------------------------------------

bool PartData::AddLine(ZqLine* line) {
    std::unique_ptr<ZqLine> owned(line);
    if (!owned || !IsFinitePoint(owned->StartPoint()) || !IsFinitePoint(owned->EndPoint())) {
        return false;
    }
    lines_.push_back(std::move(owned));
    return true;
}

bool PartData::AddArc(ZqArc* arc) {
    std::unique_ptr<ZqArc> owned(arc);
    if (!owned || !(owned->GetRadius() > kLinearTolerance) || !IsFiniteRect(owned->GetBoundingRect()) ||
        !std::isfinite(owned->ParameterLength())) {
        return false;
    }
    arcs_.push_back(std::move(owned));
    return true;
}

bool PartData::AddCircle(ZqCircle* circle) {
    std::unique_ptr<ZqCircle> owned(circle);
    if (!owned || !(owned->GetRadius() > kLinearTolerance) || !IsFiniteRect(owned->GetBoundingRect())) {
        return false;
    }
    circles_.push_back(std::move(owned));
    return true;
}

bool PartData::AddNurb(Nurbs* nurbs) {
    std::unique_ptr<Nurbs> owned(nurbs);
    if (!owned || owned->NoOfLines() < 1 || !IsFiniteRect(owned->GetBoundingRect())) {
        return false;
    }
    if (owned->GetIsFreeCurve() != 0) {
        const std::unique_ptr<FreeCurve> curve(owned->GetFreeCurve());
        if (!curve || !curve->IsValid()) {
            return false;
        }
    }
    nurbs_.push_back(std::move(owned));
    return true;
}

void PartData::AddBendLine(ZqBendLine* bendLine) { bendLines_.emplace_back(bendLine); }

void PartData::AddPattern(HolePattern* pattern) { patterns_.emplace_back(pattern); }

void PartData::AddText(ZqText* text) { texts_.emplace_back(text); }

int PartData::AddFrame(ZqFrame* frame) {
    frames_.emplace_back(frame);
    return static_cast<int>(frames_.size());
}

void PartData::AddSubLine(ZqUnFoldSubLine* subLine) { subLines_.emplace_back(subLine); }

void PartData::AddRefPoint(ZqReferencePoint* refPoint) { refPoints_.emplace_back(refPoint); }

void PartData::AddJoint(ZqJoint* joint) { joints_.emplace_back(joint); }

void PartData::AddMarking(ZqMarking* marking) { markings_.emplace_back(marking); }

void PartData::AddProjectionHole(ZqProjectionHole* hole) { projectionHoles_.emplace_back(hole); }

void PartData::AddThicknessLineSegs(const Point2D& a, const Point2D& b) {
    thicknessLineSegs_.push_back(std::make_unique<ZqLine>(a, b, 0, 0, ET_PLAIN));
}

void PartData::AddThicknessLineSegs(const double coords[4]) {
    AddThicknessLineSegs(Point2D(coords[0], coords[1]), Point2D(coords[2], coords[3]));
}

int PartData::NoOfBendLinesWithoutGuidemarks() const {
    return static_cast<int>(std::count_if(bendLines_.begin(), bendLines_.end(),
                                          [](const auto& b) { return !b->IsGuideMark(); }));
}

int PartData::NoOfNurbLines() const {
    int n = 0;
    for (const auto& nurbs : nurbs_) {
        n += nurbs->NoOfLines();
    }
    return n;
}

// ---- copies into lists -----------------------------------------------------------------------------------

void PartData::AddLinesToList(std::list<ZqLine*>& out) const {
    for (const auto& e : lines_) {
        out.push_back(static_cast<ZqLine*>(e->Copy_ZqObject()));
    }
}

void PartData::AddArcsToList(std::list<ZqArc*>& out) const {
    for (const auto& e : arcs_) {
        out.push_back(new ZqArc(*e));
    }
}

void PartData::AddCirclesToList(std::list<ZqCircle*>& out) const {
    for (const auto& e : circles_) {
        out.push_back(new ZqCircle(*e));
    }
}

void PartData::AddBendLinesToList(std::list<ZqBendLine*>& out) const {
    for (const auto& e : bendLines_) {
        out.push_back(static_cast<ZqBendLine*>(e->Copy_ZqObject()));
    }
}

void PartData::AddPatternsToList(std::list<HolePattern*>& out) const {
    for (const auto& e : patterns_) {
        out.push_back(e->Copy_StdPattern());
    }
}

void PartData::AddNurbsToList(std::list<Nurbs*>& out) const {
    for (const auto& e : nurbs_) {
        out.push_back(new Nurbs(*e));
    }
}

void PartData::AddTextToList(std::list<ZqText*>& out) const {
    for (const auto& e : texts_) {
        out.push_back(new ZqText(*e));
    }
}

void PartData::AddPointsToList(std::list<Point2D>& out) const { out.insert(out.end(), points_.begin(), points_.end()); }

void PartData::AddFramesToList(std::list<ZqFrame*>& out) const {
    for (const auto& e : frames_) {
        out.push_back(new ZqFrame(*e));
    }
}

void PartData::AddSubLinesToList(std::list<ZqUnFoldSubLine*>& out) const {
    for (const auto& e : subLines_) {
        out.push_back(new ZqUnFoldSubLine(*e));
    }
}

void PartData::AddRefPointsToList(std::list<ZqReferencePoint*>& out) const {
    for (const auto& e : refPoints_) {
        out.push_back(e->Copy());
    }
}

void PartData::AddJointToList(std::list<ZqJoint*>& out) const {
    for (const auto& e : joints_) {
        out.push_back(new ZqJoint(*e));
    }
}

void PartData::AddMarkingToList(std::list<ZqMarking*>& out) const {
    for (const auto& e : markings_) {
        out.push_back(new ZqMarking(*e));
    }
}

void PartData::AddProjectionHoleToList(std::list<ZqProjectionHole*>& out) const {
    for (const auto& e : projectionHoles_) {
        out.push_back(new ZqProjectionHole(*e));
    }
}

void PartData::GetThicknessLineSegs(std::vector<ZqLine*>& out) const {
    for (const auto& e : thicknessLineSegs_) {
        out.push_back(e.get());
    }
}

void PartData::EmptyBoundary() {
    lines_.clear();
    arcs_.clear();
    circles_.clear();
    nurbs_.clear();
}

void PartData::EmptyReliefHoles() {
    patterns_.erase(std::remove_if(patterns_.begin(), patterns_.end(),
                                   [](const auto& p) { return p->GetHole() != nullptr && p->GetHole()->GetReliefHole(); }),
                    patterns_.end());
}

void PartData::Empty() {
    EmptyBoundary();
    EmptyBendLines();
    EmptyPatterns();
    EmptyText();
    EmptyPoints();
}

// ---- header ----------------------------------------------------------------------------------------------

void PartData::SetPartName(const char* name) { CopyNameText(partName_, sizeof partName_, name); }

void PartData::GetPartName(char* out) const { std::memcpy(out, partName_, sizeof partName_); }

void PartData::SetMaterialName(const char* name) { CopyNameText(materialName_, sizeof materialName_, name); }

void PartData::GetMaterialName(char* out) const {
    std::memset(out, 0, 100);
    std::memcpy(out, materialName_, sizeof materialName_);
}

void PartData::SetComment(const char* comment) { CopyNameText(comment_, sizeof comment_, comment); }

void PartData::SetDateOfCreation(const char* date) { CopyNameText(dateOfCreation_, sizeof dateOfCreation_, date); }

void PartData::SetDB_FieName(const char* name) { CopyNameText(dbFileName_, sizeof dbFileName_, name); }

void PartData::SetTubeParams(int shapeType, int bendNum, double width, double height, double radius) {
    tubeShapeType_ = shapeType;
    tubeBendNum_ = bendNum;
    tubeWidth_ = width;
    tubeHeight_ = height;
    tubeRadius_ = radius;
}

void PartData::SetSteelShapeType(int steelType) {
    steelShapeType_ = steelType;
    if (steelType >= 1 && steelType <= 7) {
        tubeShapeType_ = steelType + 2;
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

void PartData::SetSeamLineMain(const double coords[4]) { SetSeamLine(seamLineMain_, coords); }

void PartData::SetSeamLineSub(const double coords[4]) { SetSeamLine(seamLineSub_, coords); }

bool PartData::GetSeamLineMain(double coords[4]) const { return GetSeamLine(seamLineMain_, coords); }

bool PartData::GetSeamLineSub(double coords[4]) const { return GetSeamLine(seamLineSub_, coords); }

// ---- geometry --------------------------------------------------------------------------------------------

void PartData::Shift(const Point2D& offset) {
    for (auto& e : lines_) {
        e->Shift(offset);
    }
    for (auto& e : arcs_) {
        e->Shift(offset);
    }
    for (auto& e : circles_) {
        e->Shift(offset);
    }
    for (auto& e : bendLines_) {
        e->Shift(offset);
    }
    for (auto& e : nurbs_) {
        e->Shift(offset);
    }
    for (auto& e : frames_) {
        e->Shift(offset);
    }
    for (auto& e : subLines_) {
        e->Shift(offset);
    }
    for (auto& e : refPoints_) {
        e->Shift(offset);
    }
    for (auto& e : patterns_) {
        e->Shift(offset);
    }
    for (auto& e : joints_) {
        e->Shift(offset);
    }
    for (auto& e : markings_) {
        e->Shift(offset);
    }
    for (auto& e : projectionHoles_) {
        e->Shift(offset);
    }
    if (seamLineMain_) {
        seamLineMain_->Shift(offset);
    }
    if (seamLineSub_) {
        seamLineSub_->Shift(offset);
    }
    for (auto& e : thicknessLineSegs_) {
        e->Shift(offset);
    }
    BuildBoundary();
}

bool PartData::Scale(const TMatrix2D& matrix) {
    const double det = matrix.Determinant();
    if (!std::isfinite(det) || std::fabs(det) < kSingularDeterminant || !std::isfinite(matrix[0][2]) ||
        !std::isfinite(matrix[1][2])) {
        return false;
    }
    for (auto& e : lines_) {
        e->Scale(matrix);
    }
    for (auto& e : arcs_) {
        e->Scale(matrix);
    }
    for (auto& e : circles_) {
        e->Scale(matrix);
    }
    for (auto& e : bendLines_) {
        e->Scale(matrix);
    }
    for (auto& e : nurbs_) {
        e->Scale(matrix);
    }
    for (auto& e : patterns_) {
        e->Scale(matrix);
    }
    for (Point2D& p : points_) {
        p = matrix.TransformPoint(p);
    }
    for (auto& e : texts_) {
        e->Scale(matrix);
    }
    for (auto& e : frames_) {
        e->Scale(matrix);
    }
    for (auto& e : subLines_) {
        e->Scale(matrix);
    }
    for (auto& e : refPoints_) {
        e->Scale(matrix);
    }
    if (seamLineMain_) {
        seamLineMain_->Scale(matrix);
    }
    if (seamLineSub_) {
        seamLineSub_->Scale(matrix);
    }
    for (auto& e : thicknessLineSegs_) {
        e->Scale(matrix);
    }
    tubeHeight_ = matrix.TransformVector(Point2D(tubeHeight_, 0)).x;
    tubeRadius_ = matrix.TransformVector(Point2D(tubeRadius_, 0)).x;
    tubeWidth_ = matrix.TransformVector(Point2D(tubeWidth_, 0)).x;
    for (auto& e : projectionHoles_) {
        e->Scale(matrix);
    }
    BuildBoundary();
    return true;
}

void PartData::TransformEntities(const Transformation* t) {
    for (auto& e : circles_) {
        e->TransformEntity(t);
    }
    for (auto& e : arcs_) {
        e->TransformEntity(t);
    }
    for (auto& e : lines_) {
        e->TransformEntity(t);
    }
    for (auto& e : nurbs_) {
        e->TransformEntity(t);
    }
    for (auto& e : bendLines_) {
        e->TransformEntity(t);
    }
    for (auto& e : patterns_) {
        e->TransformEntity(t);
    }
    for (auto& e : frames_) {
        e->TransformEntity(t);
    }
    for (auto& e : subLines_) {
        e->TransformEntity(t);
    }
    for (auto& e : refPoints_) {
        e->TransformEntity(t);
    }
    for (auto& e : joints_) {
        e->TransformEntity(t);
    }
    for (auto& e : markings_) {
        e->TransformEntity(t);
    }
    if (seamLineMain_) {
        seamLineMain_->TransformEntity(t);
    }
    if (seamLineSub_) {
        seamLineSub_->TransformEntity(t);
    }
    for (auto& e : thicknessLineSegs_) {
        e->TransformEntity(t);
    }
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

Point2D PartData::GetNearestVertex(const Point2D& p) const {
    if (lines_.empty() && arcs_.empty()) {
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
    for (const auto& e : lines_) {
        consider(e->StartPoint());
        consider(e->EndPoint());
    }
    for (const auto& e : arcs_) {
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
    for (const auto& e : lines_) {
        Point2D f;
        if (e->ParToPoint(e->PointToPar(q), f)) {
            if (f.Distance(q) < tol) {
                candidates.push_back(f);
            }
        } else {
            nearerEnd(*e);
        }
    }
    for (const auto& e : arcs_) {
        Point2D f;
        if (e->ParToPoint(e->ParOfNearestPoint(q), f)) {
            if (f.Distance(q) < tol) {
                candidates.push_back(f);
            }
        } else {
            nearerEnd(*e);
        }
    }
    for (const auto& e : circles_) {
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

void PartData::BuildBoundary() {
    bool started = false;
    auto add = [&](const Rect2D& r) {
        if (!started) {
            boundary_ = r;
            started = true;
        }
        boundary_ += r;
    };
    for (const auto& e : lines_) {
        add(e->GetBoundingRect());
    }
    for (const auto& e : arcs_) {
        add(e->GetBoundingRect());
    }
    for (const auto& e : nurbs_) {
        add(e->GetBoundingRect());
    }
    for (const auto& e : circles_) {
        add(e->GetBoundingRect());
    }
    for (const auto& e : patterns_) {
        add(e->GetBoundingRect());
    }
}

bool PartData::BuildUnfoldSketchBoundary(Rect2D& rect) const {
    bool started = false;
    auto add = [&](const Rect2D& r) {
        if (!started) {
            rect = r;
            started = true;
        }
        rect += r;
    };
    for (const auto& e : lines_) {
        add(e->GetBoundingRect());
    }
    for (const auto& e : arcs_) {
        add(e->GetBoundingRect());
    }
    for (const auto& e : nurbs_) {
        add(e->GetBoundingRect());
    }
    for (const auto& e : circles_) {
        add(e->GetBoundingRect());
    }
    return true;
}

void PartData::ExtractLoops(std::list<CLoop*>& loops, std::list<Link*>& links, std::list<ZqLine*>& degenerate) const {
    std::list<ZqLine*> lines;
    std::list<ZqArc*> arcs;
    std::list<Nurbs*> nurbs;
    std::list<ZqCircle*> circles;
    for (const auto& e : lines_) {
        auto* copy = static_cast<ZqLine*>(e->Copy_ZqObject());
        (copy->StartPoint() == copy->EndPoint() ? degenerate : lines).push_back(copy);
    }
    AddArcsToList(arcs);
    AddNurbsToList(nurbs);
    AddCirclesToList(circles);
    EntityCollector collector;
    collector.AddLines(lines);
    collector.AddArcs(arcs);
    collector.AddNurbs(nurbs);
    collector.AddCircles(circles);
    (void)collector.CollectAll(loops, links); // whatever was collected is in the lists
}

namespace {
bool IsDegenerateHoleLine(const ZqLine& line) {
    return line.StartPoint() == line.EndPoint() || std::fabs(line.ParameterLength() - kPointTolerance) < kLinearTolerance;
}
} // namespace

bool PartData::ExtractInnerLoops(std::list<CLoop*>& loops, std::list<Link*>& links,
                                 std::list<ZqLine*>& degenerate) const {
    if (!holeFlagValid_) {
        return false;
    }
    try {
        std::list<ZqLine*> lines;
        std::list<ZqArc*> arcs;
        std::list<Nurbs*> nurbs;
        std::list<ZqCircle*> circles;
        for (const auto& e : lines_) {
            if (e->IsHoleEntity()) {
                auto* copy = static_cast<ZqLine*>(e->Copy_ZqObject());
                (IsDegenerateHoleLine(*copy) ? degenerate : lines).push_back(copy);
            }
        }
        for (const auto& e : arcs_) {
            if (e->IsHoleEntity()) {
                arcs.push_back(new ZqArc(*e));
            }
        }
        for (const auto& e : nurbs_) {
            if (e->IsHoleEntity()) {
                nurbs.push_back(new Nurbs(*e));
            }
        }
        for (const auto& e : circles_) {
            if (e->IsHoleEntity()) {
                circles.push_back(new ZqCircle(*e));
            }
        }
        EntityCollector collector;
        collector.AddLines(lines);
        collector.AddArcs(arcs);
        collector.AddNurbs(nurbs);
        collector.AddCircles(circles);
        (void)collector.CollectAll(loops, links); // whatever was collected is in the lists
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

bool PartData::ExtractInnerLoops2(std::list<CLoop*>& loops, std::list<Link*>& links, std::list<ZqLine*>& degenerate) {
    if (!holeFlagValid_) {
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
    std::list<ZqLine*> lines;
    std::list<ZqArc*> arcs;
    std::list<Nurbs*> nurbs;
    std::list<ZqCircle*> circles;
    std::list<ZqLine*> taken;
    takeHoles(lines_, taken);
    for (ZqLine* line : taken) {
        (IsDegenerateHoleLine(*line) ? degenerate : lines).push_back(line);
    }
    takeHoles(arcs_, arcs);
    takeHoles(nurbs_, nurbs);
    takeHoles(circles_, circles);
    EntityCollector collector;
    collector.AddLines(lines);
    collector.AddArcs(arcs);
    collector.AddNurbs(nurbs);
    collector.AddCircles(circles);
    return collector.CollectAll(loops, links);
}

void PartData::RemoveDegenerate() {
    lines_.erase(std::remove_if(lines_.begin(), lines_.end(),
                                [](const auto& l) { return l->StartPoint() == l->EndPoint(); }),
                 lines_.end());
    arcs_.erase(std::remove_if(arcs_.begin(), arcs_.end(),
                               [](const auto& a) { return a->ParameterLength() < kLinearTolerance; }),
                arcs_.end());
}

} // namespace flat
