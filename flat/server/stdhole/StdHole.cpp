#include "flat/server/stdhole/StdHole.h"

#include "flat/server/entities/ZqAnnotations.h"
#include "flat/server/entities/ZqCircle.h"
#include "flat/server/entities/ZqLine.h"
#include "flat/server/geometry/FlatTolerances.h"
#include "flat/server/stdhole/CurveIntersections.h"

#include <cmath>

namespace flat {

Point2D TransformStdHole::TransformCoeff(const Point2D& p) const {
    const Point2D v = p - base_;
    const double c = std::cos(angle_);
    const double s = std::sin(angle_);
    return Point2D(base_.x + v.x * c - v.y * s + offset_.x, base_.y + v.x * s + v.y * c + offset_.y);
}

Point2D TransformFrame::TransformCoeff(const Point2D& p) const {
    Point3D_unfold q;
    q.Change(p.x - base_.x, p.y - base_.y, 0);
    matrix_.transform(q);
    return Point2D(q.x + base_.x, q.y + base_.y);
}

int& StdHole::MarkingArmed() {
    static int armed = 0;
    return armed;
}

int& StdHole::LastSpecialKind() {
    static int kind = 0;
    return kind;
}

StdHole::StdHole() {
    last_ = 0.0;
    gap_ = 0.0;
}

StdHole::StdHole(const StdHole& other) : NonCtusObject() {
    CopyContentFrom(other);
}

StdHole& StdHole::operator=(const StdHole& other) {
    if (this == &other) {
        return *this;
    }
    ClearLoops();
    marks_.clear();
    texts_.clear();
    CopyContentFrom(other);
    return *this;
}

void StdHole::CopyContentFrom(const StdHole& other) {
    for (const CLoop* loop : other.outer_) {
        outer_.push_back(loop->Copy_Loop());
    }
    for (const CLoop* loop : other.inner_) {
        inner_.push_back(loop->Copy_Loop());
    }
    marks_ = other.marks_;
    texts_ = other.texts_;
    gap_ = other.gap_;
    boundingRect_ = other.boundingRect_;
    id_ = other.id_;
    groupId_ = other.groupId_;
    elementType_ = other.elementType_;
    ReParameterize(0);
    relief_ = other.relief_;
}

StdHole::~StdHole() {
    ClearLoops();
}

void StdHole::ClearLoops() {
    for (CLoop* loop : outer_) {
        delete loop;
    }
    for (CLoop* loop : inner_) {
        delete loop;
    }
    outer_.clear();
    inner_.clear();
}

void StdHole::AddOuterLoop(CLoop* loop) {
    loop->SetLoopSource(LS_NONE);
    outer_.push_back(loop);
}

void StdHole::AddInnerLoop(CLoop* loop) {
    loop->SetLoopSource(LS_NONE);
    inner_.push_back(loop);
}

void StdHole::ScaleLoops(const TMatrix2D& m) {
    for (CLoop* loop : outer_) {
        loop->Scale(m);
    }
    for (CLoop* loop : inner_) {
        loop->Scale(m);
    }
    ReParameterize(0);
    ReCalculateBoundingRect();
}

void StdHole::ReCalculateBoundingRect() {
    bool started = false;
    for (const CLoop* loop : outer_) {
        if (!started) {
            boundingRect_ = loop->GetBoundingRect();
            started = true;
        } else {
            boundingRect_ += loop->GetBoundingRect();
        }
    }
}

void StdHole::Shift(const Point2D& v) {
    for (CLoop* loop : outer_) {
        loop->Shift(v);
    }
    for (CLoop* loop : inner_) {
        loop->Shift(v);
    }
    for (Point2D& p : marks_) {
        p += v;
    }
    boundingRect_.ShiftRect(v);
}

int StdHole::ParToPoint(double t, Point2D& p) const {
    for (const CLoop* loop : outer_) {
        if (loop->IsParameterWithinRange(t)) {
            (void)loop->ParToPoint(t, p); // the loop holds t
            return 1;
        }
    }
    return 0;
}

int StdHole::PointToPar(const Point2D& p, double& t) const {
    for (const CLoop* loop : outer_) {
        if (loop->IsPointPresent(p)) {
            (void)loop->PointToPar(p, t); // the loop holds the point
            return 1;
        }
    }
    return 0;
}

void StdHole::SetGroupIDToAll(long group) {
    groupId_ = group;
    for (CLoop* loop : outer_) {
        loop->SetGroupIDToAll(group);
    }
    for (CLoop* loop : inner_) {
        loop->SetGroupIDToAll(group);
    }
}

int StdHole::IsParameterWithinRange(double t) const {
    for (const CLoop* loop : outer_) {
        if (loop->IsParameterWithinRange(t)) {
            return 1;
        }
    }
    return 0;
}

int StdHole::IsPointPresent(const Point2D& p) const {
    for (const CLoop* loop : outer_) {
        if (loop->IsPointPresent(p)) {
            return 1;
        }
    }
    return 0;
}

int StdHole::TangentsAtPar(double t, double& a, double& b) const {
    for (const CLoop* loop : outer_) {
        if (loop->IsParameterWithinRange(t)) {
            return loop->TangentsAtPar(t, a, b);
        }
    }
    return 0;
}

void StdHole::Break(std::list<Link*>& links, std::list<CLoop*>& loops, const std::vector<double>& params) const {
    for (const CLoop* loop : outer_) {
        std::vector<double> own;
        for (double t : params) {
            if (loop->IsParameterWithinRange(t)) {
                own.push_back(t);
            }
        }
        loop->Break(links, loops, own);
    }
}

LinearObject* StdHole::Break_LinearObject(const std::vector<double>& params) const {
    StdHole* copy = Copy_StdHole();
    copy->BreakItself(params);
    return copy;
}

void StdHole::BreakItself(const std::vector<double>& params) {
    for (CLoop*& loop : outer_) {
        std::vector<double> own;
        for (double t : params) {
            if (loop->IsParameterWithinRange(t)) {
                own.push_back(t);
            }
        }
        if (own.empty()) {
            continue;
        }
        CLoop* broken = loop->Break_Loop(own);
        if (broken == nullptr) {
            continue;
        }
        // A broken circle starts at its first cut; the loop keeps the place it had on the hole's parameters.
        broken->SetInitialParameter(loop->StartParameter());
        broken->SetLoopSource(loop->GetLoopSource());
        broken->SetGroupIDToAll(loop->GetGroupID());
        delete loop;
        loop = broken;
    }
    ReCalculateBoundingRect();
}

int AppendLoopPairCrossings(const std::list<CLoop*>& loops, std::vector<double>& result) {
    // The scratch lists collect over the whole walk: a crossing pair hands on what earlier pairs found too.
    std::vector<double> a;
    std::vector<double> b;
    int count = 0;
    for (auto i = loops.begin(); i != loops.end(); ++i) {
        for (auto j = std::next(i); j != loops.end(); ++j) {
            if ((*i)->Intersect(*static_cast<const LinearObject*>(*j), a, b) != 0) {
                for (size_t k = 0; k < a.size(); ++k) {
                    result.push_back(a[k]);
                    result.push_back(b[k]);
                    count += 2;
                }
            }
        }
    }
    return count;
}

int StdHole::DoesObjectIntersectItself(std::vector<double>& result) const {
    return AppendLoopPairCrossings(outer_, result);
}

void StdHole::AddToList(std::list<SOLink*>& links, std::list<ZqCircle*>& circles) const {
    for (const CLoop* loop : outer_) {
        loop->AddToList(links, circles);
    }
}

int StdHole::Intersect(const ZqArc& other, std::vector<double>& mine, std::vector<double>& others) const {
    return IntersectWithStdHole(other, *this, others, mine);
}

int StdHole::Intersect(const ZqCircle& other, std::vector<double>& mine, std::vector<double>& others) const {
    return IntersectWithStdHole(other, *this, others, mine);
}

int StdHole::Intersect(const ZqLine& other, std::vector<double>& mine, std::vector<double>& others) const {
    return IntersectWithStdHole(other, *this, others, mine);
}

int StdHole::Intersect(const LinearObject& other, std::vector<double>& mine, std::vector<double>& others) const {
    if (!DoBoundingRectsOverlap(other)) {
        return 0;
    }
    // The other object meets the hole's loops one by one; handing the whole hole back to the other object
    // would go round in circles when the other object is a hole too.
    std::list<CLoop*> loops;
    AddOuterLoopToList(loops);
    AddInnerLoopToList(loops);
    for (CLoop* loop : loops) {
        (void)other.Intersect(*static_cast<const LinearObject*>(loop), others, mine); // counted by the list size
        delete loop;
    }
    return static_cast<int>(others.size());
}

void StdHole::TransformEntity(const Transformation* t) {
    for (CLoop* loop : outer_) {
        loop->TransformEntity(t);
    }
    for (CLoop* loop : inner_) {
        loop->TransformEntity(t);
    }
    ReCalculateBoundingRect();
}

void StdHole::MirrorAboutX() {
    for (CLoop* loop : outer_) {
        loop->MirrorAboutX();
    }
    for (CLoop* loop : inner_) {
        loop->MirrorAboutX();
    }
    ReCalculateBoundingRect();
}

void StdHole::ReParameterize(double start) {
    double p = start;
    bool any = false;
    for (CLoop* loop : outer_) {
        loop->SetInitialParameter(p + gap_);
        p = loop->EndParameter();
        any = true;
    }
    for (CLoop* loop : inner_) {
        loop->SetInitialParameter(p + gap_);
        p = loop->EndParameter();
        any = true;
    }
    last_ = any ? p : 0.0;
}

void StdHole::AddOuterLoopToList(std::list<CLoop*>& loops) const {
    for (const CLoop* loop : outer_) {
        loops.push_back(loop->Copy_Loop());
    }
}

void StdHole::AddInnerLoopToList(std::list<CLoop*>& loops) const {
    for (const CLoop* loop : inner_) {
        loops.push_back(loop->Copy_Loop());
    }
}

void StdHole::GetDisplayLoops(std::list<CLoop*>& loops) const {
    AddOuterLoopToList(loops);
    AddInnerLoopToList(loops);
}

void StdHole::GetMarkPoints(std::list<Point2D>& points) const {
    points.insert(points.end(), marks_.begin(), marks_.end());
}

void StdHole::CreateMarking(Point2D point, double, int) {
    if (MarkingArmed() != 1) {
        return;
    }
    auto text = std::make_shared<ZqText>();
    text->SetTextType(3);
    text->SetBase(point);
    text->SetHeight(10);
    text->SetPitch(12);
    const int kind = LastSpecialKind();
    if (kind == 0) {
        text->SetText("\x90\xac"); // "成" in the ANSI code page
        text->SetTextColor(2);
    } else if (kind == 1) {
        text->SetText("\x93\xc1"); // "特" in the ANSI code page
        text->SetTextColor(1);
    } else {
        text->SetText("S");
    }
    texts_.push_back(std::move(text));
    ReCalculateBoundingRect();
}

} // namespace flat
