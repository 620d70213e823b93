#include "flat/server/sheets/CSheet.h"

#include "flat/server/entities/ZqLine.h"
#include "flat/server/geometry/FlatTolerances.h"
#include "flat/server/loops/LoopCombine.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <ostream>

namespace flat {

namespace {
void FreeLoops(std::list<CLoop*>& loops) {
    for (CLoop* loop : loops) {
        delete loop;
    }
    loops.clear();
}

// Sums f over the boundary's loop (a copy, freed afterwards); 0 without a loop.
template <class F> double OverLoop(const Boundary& b, F f) {
    const std::unique_ptr<CLoop> loop(b.GetLoop());
    return loop ? f(*loop) : 0.0;
}
} // namespace

CSheet::CSheet(const Boundary& outer, double gap) : outer_(new Boundary(outer)) {
    gap_ = gap;
    last_ = outer_->GetLastParameter();
    boundingRect_ = outer_->GetBoundingRect();
    elementType_ = ET_PLAIN;
    groupId_ = 0;
}

CSheet::CSheet(const CSheet& other) : NonCtusObject(other) {
    CopyFrom(other);
}

CSheet& CSheet::operator=(const CSheet& other) {
    if (this != &other) {
        Clear();
        NonCtusObject::operator=(other);
        CopyFrom(other);
    }
    return *this;
}

CSheet::~CSheet() {
    Clear();
}

void CSheet::Clear() {
    for (ZqSingleSlot* slot : slots_) {
        delete slot;
    }
    for (Boundary* b : inner_) {
        delete b;
    }
    for (HolePattern* p : patterns_) {
        delete p;
    }
    slots_.clear();
    inner_.clear();
    patterns_.clear();
}

void CSheet::CopyFrom(const CSheet& other) {
    outer_ = std::make_unique<Boundary>(*other.outer_);
    for (const ZqSingleSlot* slot : other.slots_) {
        slots_.push_back(new ZqSingleSlot(*slot));
    }
    for (const Boundary* b : other.inner_) {
        inner_.push_back(new Boundary(*b));
    }
    for (const HolePattern* p : other.patterns_) {
        patterns_.push_back(p->Copy_StdPattern());
    }
}

std::vector<const LinearObject*> CSheet::Members() const {
    std::vector<const LinearObject*> all{outer_.get()};
    all.insert(all.end(), inner_.begin(), inner_.end());
    all.insert(all.end(), slots_.begin(), slots_.end());
    all.insert(all.end(), patterns_.begin(), patterns_.end());
    return all;
}

std::vector<LinearObject*> CSheet::Members() {
    std::vector<LinearObject*> all{outer_.get()};
    all.insert(all.end(), inner_.begin(), inner_.end());
    all.insert(all.end(), slots_.begin(), slots_.end());
    all.insert(all.end(), patterns_.begin(), patterns_.end());
    return all;
}

void CSheet::AddBoundary(Boundary* boundary) {
    boundary->ReParameterize(last_ + gap_);
    inner_.push_back(boundary);
    last_ = boundary->GetLastParameter();
    boundingRect_ += boundary->GetBoundingRect();
}

void CSheet::CheckAndAddBoundary(Boundary* boundary) {
    for (const Boundary* b : inner_) {
        if (*boundary < *b) {
            delete boundary;
            return;
        }
    }
    for (Boundary*& b : inner_) {
        if (*boundary > *b) {
            delete b;
            b = boundary;
            return;
        }
    }
    inner_.push_back(boundary);
}

void CSheet::AddIsolatedSlot(ZqSingleSlot* slot) {
    slot->SetInitialParameter(last_ + gap_);
    slots_.push_back(slot);
    last_ = slot->EndParameter();
    boundingRect_ += slot->GetBoundingRect();
}

int CSheet::AddSlot(ZqSingleSlot* slot) {
    std::vector<double> mine;
    std::vector<double> onSlot;
    (void)Intersect(*static_cast<const LinearObject*>(slot), mine, onSlot); // the crossings are read below
    // A point where two members of a contour meet is reported by both; it is one crossing.
    SortUniqueParameters(onSlot);
    const size_t n = onSlot.size();
    if (n > 1) {
        return 1;
    }
    if (n == 0) {
        const Point2D start = slot->StartPoint();
        if (outer_->IsPointOutside(start)) {
            return 2;
        }
        if (std::any_of(inner_.begin(), inner_.end(),
                        [&start](const Boundary* b) { return b->IsPointInside(start); })) {
            return 1;
        }
        slots_.push_back(slot);
        return 0;
    }
    if (outer_->AddSlot(slot) != 0) {
        return 0;
    }
    for (Boundary* b : inner_) {
        if (b->AddSlot(slot) != 0) {
            return 0;
        }
    }
    return 2;
}

int CSheet::AddCornerSlots(CLoop* loop, int flag) {
    const std::unique_ptr<CLoop> outerLoop(outer_->GetLoop());
    if (!outerLoop || loop == nullptr) {
        return 0;
    }
    CLoop* target = outerLoop.get();
    if (CombineLoops(target, loop, 0, flag) == 1) {
        outer_->SetOuterLoop(target);
        outer_->ReParameterize(outer_->Loop()->StartParameter());
        outer_->ReCalculateBoundingRect();
        delete loop;
        return 1;
    }
    for (Boundary* b : inner_) {
        const std::unique_ptr<CLoop> innerLoop(b->GetLoop());
        CLoop* inner = innerLoop.get();
        if (inner != nullptr && CombineLoops(inner, loop, 1, flag) == 1) {
            b->SetOuterLoop(inner);
            b->ReParameterize(inner->StartParameter());
            b->ReCalculateBoundingRect();
            delete loop;
            return 1;
        }
    }
    Point2D start;
    if (loop->ParToPoint(loop->StartParameter(), start) == 0 || !outer_->IsPointInside(start)) {
        return 0;
    }
    CheckAndAddBoundary(new Boundary(loop, 1.0));
    return 1;
}

bool CSheet::ClearCutOutsUnder(const HolePattern& pattern) {
    std::vector<double> a;
    std::vector<double> b;
    const std::unique_ptr<CLoop> outerLoop(outer_->GetLoop());
    if (outerLoop && pattern.Intersect(*static_cast<const LinearObject*>(outerLoop.get()), a, b) > 0) {
        return false;
    }
    for (auto it = inner_.begin(); it != inner_.end();) {
        std::vector<double> c;
        std::vector<double> d;
        const bool covered = (*it)->IsPatternInsideBoundary(pattern) != 0 ||
                             pattern.Intersect(*static_cast<const LinearObject*>(*it), c, d) > 0;
        if (covered) {
            delete *it;
            it = inner_.erase(it);
        } else {
            ++it;
        }
    }
    return true;
}

int CSheet::AddPattern(HolePattern* pattern) {
    if (pattern == nullptr || !ClearCutOutsUnder(*pattern)) {
        return 0;
    }
    AddPatternWithoutChecking(pattern);
    return 1;
}

void CSheet::AddPatternWithoutChecking(HolePattern* pattern) {
    pattern->ReParameterize(last_ + gap_);
    patterns_.push_back(pattern);
    last_ = pattern->GetLastParameter();
}

int CSheet::AddPatternAsLoops(const HolePattern& pattern) {
    if (!ClearCutOutsUnder(pattern)) {
        return 0;
    }
    std::unique_ptr<HolePattern> laid(pattern.Copy_StdPattern());
    laid->ReParameterize(last_ + gap_);
    std::list<CLoop*> loops;
    laid->GetListOfOuterLoops(loops);
    for (CLoop* loop : loops) {
        AddBoundary(new Boundary(loop, 1.0));
    }
    last_ = laid->GetLastParameter();
    return 1;
}

int CSheet::DoesPatternIntersect(const HolePattern& pattern) const {
    std::vector<double> a;
    std::vector<double> b;
    const std::unique_ptr<CLoop> outerLoop(outer_->GetLoop());
    if (outerLoop && pattern.Intersect(*static_cast<const LinearObject*>(outerLoop.get()), a, b) > 0) {
        return 1;
    }
    const std::unique_ptr<LinearObject> entity(pattern.GetCopyOfPatternEntity());
    return entity && Intersect(*entity, a, b) > 0 ? 1 : 0;
}

void CSheet::AddIntersectingPattern(const HolePattern& pattern) {
    if (DoesPatternIntersect(pattern) != 1) {
        return;
    }
    std::list<CLoop*> loops;
    pattern.GetListOfOuterLoops(loops);
    for (CLoop* loop : loops) {
        if (AddCornerSlots(loop, 1) == 0) {
            delete loop;
        }
    }
}

void CSheet::RemoveZqSingleSlot(const ZqSingleSlot* slot) {
    const auto it = std::find(slots_.begin(), slots_.end(), slot);
    if (it != slots_.end()) {
        slots_.erase(it);
    }
}

void CSheet::SortAll() {
    outer_->SetDirection(CCW);
    for (Boundary* b : inner_) {
        b->SetDirection(CW);
    }
}

void CSheet::SetBoundaryDirections() {
    SortAll();
}

void CSheet::AssignGroupIDs() {
    GenID gen;
    outer_->SetGroupIDToAll(static_cast<long>(gen.Next()));
    for (ZqSingleSlot* slot : slots_) {
        slot->SetGroupIDToAll(static_cast<long>(gen.Next()));
    }
    for (Boundary* b : inner_) {
        b->SetGroupIDToAll(static_cast<long>(gen.Next()));
    }
}

void CSheet::GenerateIDForElements(GenID& gen) {
    outer_->GenerateIDForElements(gen);
    for (Boundary* b : inner_) {
        b->GenerateIDForElements(gen);
    }
    for (HolePattern* p : patterns_) {
        p->SetID(static_cast<int>(gen.Next()));
    }
}

void CSheet::MergeAdjacentLinksIfPossible() {
    outer_->MergeAdjacentLinksIfPossible();
    for (Boundary* b : inner_) {
        b->MergeAdjacentLinksIfPossible();
    }
}

void CSheet::BreakItself(const std::vector<double>& params) {
    outer_->BreakItself(params);
    for (Boundary* b : inner_) {
        b->BreakItself(params);
    }
    for (ZqSingleSlot* slot : slots_) {
        slot->BreakItself(params);
    }
    for (HolePattern* p : patterns_) {
        p->BreakItself(params);
    }
}

void CSheet::AddBoundaryToList(std::list<Boundary*>& out) const {
    for (const Boundary* b : inner_) {
        out.push_back(new Boundary(*b));
    }
}

void CSheet::AddBoundaryToList(std::list<const Boundary*>& out) const {
    out.insert(out.end(), inner_.begin(), inner_.end());
}

void CSheet::AddSlotsToList(std::list<ZqSingleSlot*>& out) const {
    for (const ZqSingleSlot* slot : slots_) {
        out.push_back(new ZqSingleSlot(*slot));
    }
}

void CSheet::AddSlotsToList(std::list<const ZqSingleSlot*>& out) const {
    out.insert(out.end(), slots_.begin(), slots_.end());
}

void CSheet::AddPatternToList(std::list<HolePattern*>& out) const {
    for (const HolePattern* p : patterns_) {
        out.push_back(p->Copy_StdPattern());
    }
}

int CSheet::DoesLineGetIntersectInMiddle(const ZqLine& line) const {
    if (outer_->DoesLineGetIntersectInMiddle(line) != 0) {
        return 1;
    }
    if (std::any_of(slots_.begin(), slots_.end(),
                    [&line](const ZqSingleSlot* s) { return s->DoesLineGetIntersectInMiddle(line) != 0; })) {
        return 1;
    }
    return std::any_of(inner_.begin(), inner_.end(),
                       [&line](const Boundary* b) { return b->DoesLineGetIntersectInMiddle(line) != 0; })
               ? 1
               : 0;
}

int CSheet::DoesSOLinkLineGetIntersectInMiddle(const SOLink* link) const {
    if (outer_->DoesSOLinkGetIntersectInMiddle(link) != 0) {
        return 1;
    }
    if (std::any_of(slots_.begin(), slots_.end(),
                    [link](const ZqSingleSlot* s) { return s->DoesSOLinkGetIntersectInMiddle(link) != 0; })) {
        return 1;
    }
    return std::any_of(inner_.begin(), inner_.end(),
                       [link](const Boundary* b) { return b->DoesSOLinkGetIntersectInMiddle(link) != 0; })
               ? 1
               : 0;
}

double CSheet::OuterLoopArea() const {
    return OverLoop(*outer_, [](const CLoop& l) { return l.Area(); });
}

double CSheet::InnerLoopsArea() const {
    double area = 0;
    for (const Boundary* b : inner_) {
        area += OverLoop(*b, [](const CLoop& l) { return l.Area(); });
    }
    for (const HolePattern* p : patterns_) {
        std::list<CLoop*> loops;
        p->GetListOfInnerLoops(loops);
        for (const CLoop* loop : loops) {
            area += loop->Area();
        }
        FreeLoops(loops);
    }
    return area;
}

double CSheet::Length() const {
    double length = GetLengthWithOutHoles();
    for (const Boundary* b : inner_) {
        length += OverLoop(*b, [](const CLoop& l) { return l.Length(); });
    }
    for (const HolePattern* p : patterns_) {
        std::list<CLoop*> loops;
        p->GetListOfOuterLoops(loops);
        for (const CLoop* loop : loops) {
            length += loop->Length();
        }
        FreeLoops(loops);
    }
    return length;
}

double CSheet::GetLengthWithOutHoles() const {
    return OverLoop(*outer_, [](const CLoop& l) { return l.Length(); });
}

Point2D CSheet::GetCentroid() const {
    double sx = 0;
    double sy = 0;
    const auto add = [&sx, &sy](const CLoop& loop) {
        const double a = loop.Area();
        const Point2D c = loop.GetCentroid();
        sx += c.x * a;
        sy += c.y * a;
        return 0.0;
    };
    (void)OverLoop(*outer_, add); // the sums are gathered by add
    for (const Boundary* b : inner_) {
        (void)OverLoop(*b, add); // the sums are gathered by add
    }
    for (const HolePattern* p : patterns_) {
        std::list<CLoop*> loops;
        p->GetListOfInnerLoops(loops);
        for (const CLoop* loop : loops) {
            (void)add(*loop); // the sums are gathered by add
        }
        FreeLoops(loops);
    }
    const double area = SheetArea();
    if (std::fabs(area) < kLinearTolerance) {
        // No area to weigh by: the outer contour's own centre stands for the sheet.
        const std::unique_ptr<CLoop> loop(outer_->GetLoop());
        return loop ? loop->GetCentroid() : Point2D();
    }
    return Point2D(sx / area, sy / area);
}

void CSheet::ReCalculateBoundingRect() {
    boundingRect_ = outer_->GetBoundingRect();
    for (const Boundary* b : inner_) {
        boundingRect_ += b->GetBoundingRect();
    }
    for (const ZqSingleSlot* slot : slots_) {
        boundingRect_ += slot->GetBoundingRect();
    }
}

void CSheet::Shift(const Point2D& d) {
    for (LinearObject* m : Members()) {
        m->Shift(d);
    }
    boundingRect_.ShiftRect(d);
}

int CSheet::ParToPoint(double t, Point2D& p) const {
    if (!IsParameterWithinRange(t)) {
        return 0;
    }
    for (const LinearObject* m : Members()) {
        if (m->ParToPoint(t, p) == 1) {
            return 1;
        }
    }
    return 0;
}

Point2D CSheet::ParToPoint(double t) const {
    Point2D p;
    (void)ParToPoint(t, p); // a parameter nothing holds gives the default point
    return p;
}

int CSheet::PointToPar(const Point2D& p, double& t) const {
    if (!IsPointPresent(p)) {
        return 0;
    }
    for (const LinearObject* m : Members()) {
        if (m->PointToPar(p, t) == 1) {
            return 1;
        }
    }
    return 0;
}

double CSheet::PointToPar(const Point2D& p) const {
    double t = 0;
    (void)PointToPar(p, t); // a point on nothing gives 0
    return t;
}

void CSheet::LogOut(std::ostream& os) const {
    os << "--------Sheet START---------\n";
    outer_->LogOut(os);
    for (const HolePattern* p : patterns_) {
        p->LogOut(os);
    }
    for (const Boundary* b : inner_) {
        b->LogOut(os);
    }
    for (const ZqSingleSlot* slot : slots_) {
        slot->LogOut(os);
    }
    os << "--------Sheet END------------\n";
}

void CSheet::SetGroupIDToAll(long group) {
    groupId_ = group;
    for (LinearObject* m : Members()) {
        m->SetGroupIDToAll(group);
    }
}

int CSheet::IsParameterWithinRange(double t) const {
    const auto all = Members();
    return std::any_of(all.begin(), all.end(), [t](const LinearObject* m) { return m->IsParameterWithinRange(t) != 0; })
               ? 1
               : 0;
}

int CSheet::IsPointPresent(const Point2D& p) const {
    const auto all = Members();
    return std::any_of(all.begin(), all.end(), [&p](const LinearObject* m) { return m->IsPointPresent(p) != 0; }) ? 1
                                                                                                                  : 0;
}

int CSheet::TangentsAtPar(double t, double& a1, double& a2) const {
    if (!IsParameterWithinRange(t)) {
        return 0;
    }
    for (const LinearObject* m : Members()) {
        const int answer = m->TangentsAtPar(t, a1, a2);
        if (answer != 0) {
            return answer;
        }
    }
    return 0;
}

void CSheet::Break(std::list<Link*>& links, std::list<CLoop*>& loops, const std::vector<double>& params) const {
    for (const LinearObject* m : Members()) {
        m->Break(links, loops, params);
    }
}

LinearObject* CSheet::Break_LinearObject(const std::vector<double>& params) const {
    auto* copy = new CSheet(*this);
    copy->BreakItself(params);
    return copy;
}

int CSheet::DoesObjectIntersectItself(std::vector<double>& params) const {
    return outer_->DoesObjectIntersectItself(params);
}

void CSheet::AddToList(std::list<SOLink*>& links, std::list<ZqCircle*>& circles) const {
    for (const LinearObject* m : Members()) {
        m->AddToList(links, circles);
    }
}

template <class Other>
int CSheet::IntersectAll(const Other& other, std::vector<double>& mine, std::vector<double>& others) const {
    int count = 0;
    for (const LinearObject* m : Members()) {
        count += m->Intersect(other, mine, others);
    }
    return count;
}

int CSheet::Intersect(const ZqArc& other, std::vector<double>& mine, std::vector<double>& others) const {
    return IntersectAll(other, mine, others);
}

int CSheet::Intersect(const ZqCircle& other, std::vector<double>& mine, std::vector<double>& others) const {
    return IntersectAll(other, mine, others);
}

int CSheet::Intersect(const ZqLine& other, std::vector<double>& mine, std::vector<double>& others) const {
    return IntersectAll(other, mine, others);
}

int CSheet::Intersect(const LinearObject& other, std::vector<double>& mine, std::vector<double>& others) const {
    // A sheet against a sheet would hand the call back and forth; no caller asks it.
    if (dynamic_cast<const CSheet*>(&other) != nullptr || !DoBoundingRectsOverlap(other)) {
        return 0;
    }
    return IntersectAll(other, mine, others);
}

void CSheet::TransformEntity(const Transformation* t) {
    for (LinearObject* m : Members()) {
        m->TransformEntity(t);
    }
    ReCalculateBoundingRect();
}

void CSheet::ReParameterize(double start) {
    outer_->ReParameterize(start);
    double end = outer_->GetLastParameter();
    for (Boundary* b : inner_) {
        b->ReParameterize(end + gap_);
        end = b->GetLastParameter();
    }
    for (ZqSingleSlot* slot : slots_) {
        slot->SetInitialParameter(end + gap_);
        end = slot->EndParameter();
    }
    for (HolePattern* p : patterns_) {
        p->ReParameterize(end + gap_);
        end = p->GetLastParameter();
    }
    last_ = end;
}

} // namespace flat
