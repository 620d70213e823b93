#include "flat/server/sheets/Boundary.h"

#include "flat/server/entities/ZqLine.h"
#include "flat/server/geometry/FlatTolerances.h"

#include <algorithm>
#include <cmath>
#include <ostream>

namespace flat {

namespace {
// The parameters that lie in the object's range, in their order.
std::vector<double> Within(const LinearObject& object, const std::vector<double>& params) {
    std::vector<double> own;
    std::copy_if(params.begin(), params.end(), std::back_inserter(own),
                 [&object](double t) { return object.IsParameterWithinRange(t) != 0; });
    return own;
}

bool CrossesInMiddle(const std::vector<double>& onLine, double t0, double t1) {
    return std::any_of(onLine.begin(), onLine.end(),
                       [t0, t1](double t) { return t - t0 > kLinearTolerance && t1 - t > kLinearTolerance; });
}
} // namespace

Boundary::Boundary(CLoop* loop, double gap) : loop_(loop) {
    gap_ = gap;
    if (!loop_) {
        return;
    }
    last_ = loop_->EndParameter();
    std::list<Link*> first;
    std::list<Link*> second;
    loop_->RemoveSlots(first, second);
    first.splice(first.end(), second);
    for (Link* link : first) {
        auto* slot = new ZqSingleSlot(link);
        if (AddSlot(slot) == 0) {
            delete slot;
        }
    }
    ReParameterize(loop_->StartParameter());
    gap_ = gap;
    ReCalculateBoundingRect();
    elementType_ = ET_BOUNDARY;
    groupId_ = 0;
}

Boundary::Boundary(const Boundary& other) : NonCtusObject(other) {
    CopyFrom(other);
}

Boundary& Boundary::operator=(const Boundary& other) {
    if (this != &other) {
        ClearSlots();
        NonCtusObject::operator=(other);
        CopyFrom(other);
    }
    return *this;
}

Boundary::~Boundary() {
    ClearSlots();
}

void Boundary::CopyFrom(const Boundary& other) {
    loop_.reset(other.GetLoop());
    for (const ZqSingleSlot* slot : other.slots_) {
        slots_.push_back(new ZqSingleSlot(*slot));
    }
}

void Boundary::ClearSlots() {
    for (ZqSingleSlot* slot : slots_) {
        delete slot;
    }
    slots_.clear();
}

void Boundary::SetID(int id) {
    id_ = id;
    if (loop_) {
        loop_->SetID(id);
    }
}

void Boundary::AddSlotsToList(std::list<ZqSingleSlot*>& out) const {
    for (const ZqSingleSlot* slot : slots_) {
        out.push_back(new ZqSingleSlot(*slot));
    }
}

void Boundary::AddSlotsToList(std::list<const ZqSingleSlot*>& out) const {
    out.insert(out.end(), slots_.begin(), slots_.end());
}

void Boundary::RemoveZqSingleSlot(const ZqSingleSlot* slot) {
    const auto it = std::find(slots_.begin(), slots_.end(), slot);
    if (it != slots_.end()) {
        slots_.erase(it);
    }
}

void Boundary::GetAllVertices(std::list<Point2D>& vertices) const {
    if (loop_) {
        loop_->GetAllVertices(vertices);
    }
}

void Boundary::MergeAdjacentLinksIfPossible() {
    if (loop_) {
        loop_->MergeLinksIfPossible();
    }
}

void Boundary::GenerateIDForElements(GenID& gen) {
    if (!loop_) {
        return;
    }
    loop_->GenerateIDForElements(gen);
    for (ZqSingleSlot* slot : slots_) {
        for (Link* member : slot->Members()) {
            member->GenerateID(gen);
        }
    }
}

void Boundary::BreakItself(const std::vector<double>& params) {
    if (loop_) {
        loop_.reset(loop_->Break_Loop(params));
    }
    for (ZqSingleSlot* slot : slots_) {
        slot->BreakItself(params);
    }
}

int Boundary::AddSlot(ZqSingleSlot* slot) {
    Point2D meet;
    if (slot == nullptr || !loop_ || slot->GetAttachPointOnLoop(loop_.get(), meet) == 0) {
        return 0;
    }
    BreakItself({PointToPar(meet)});
    slot->SetInitialParameter(last_ + gap_);
    slot->SetAttachment(slot->StartPoint() == meet ? ZqSingleSlot::AT_START : ZqSingleSlot::AT_END);
    slots_.push_back(slot);
    last_ = slot->EndParameter();
    boundingRect_ += slot->GetBoundingRect();
    return 1;
}

void Boundary::SetDirection(LoopDir dir) {
    if (loop_) {
        loop_->SetDirection(dir);
    }
}

bool Boundary::operator<(const Boundary& other) const {
    if (!loop_ || !other.loop_) {
        return true;
    }
    return (*loop_ < *other.loop_) != 0;
}

bool Boundary::operator>(const Boundary& other) const {
    if (!loop_ || !other.loop_) {
        return false;
    }
    return (*other.loop_ < *loop_) != 0;
}

int Boundary::IsPatternInsideBoundary(const HolePattern& pattern) const {
    return loop_ && loop_->IsPointInside(pattern.GetBase()) ? 1 : 0;
}

int Boundary::IsIsolatedSlotInsideBoundary(const ZqSingleSlot& slot) const {
    return loop_ && loop_->IsPointInside(slot.StartPoint()) ? 1 : 0;
}

int Boundary::DoesOuterLoopsIntersect(const Boundary& other) const {
    if (!loop_ || !other.loop_) {
        return 0;
    }
    std::vector<double> a;
    std::vector<double> b;
    return loop_->Intersect(*static_cast<const LinearObject*>(other.loop_.get()), a, b) > 0 ? 1 : 0;
}

int Boundary::DoesLineGetIntersectInMiddle(const ZqLine& line) const {
    if (!loop_) {
        return 0;
    }
    std::vector<double> onLoop;
    std::vector<double> onLine;
    (void)loop_->Intersect(line, onLoop, onLine); // the crossings are read from the lists
    if (CrossesInMiddle(onLine, line.StartParameter(), line.EndParameter())) {
        return 1;
    }
    return std::any_of(slots_.begin(), slots_.end(),
                       [&line](const ZqSingleSlot* s) { return s->DoesLineGetIntersectInMiddle(line) != 0; })
               ? 1
               : 0;
}

int Boundary::DoesSOLinkGetIntersectInMiddle(const SOLink* link) const {
    if (!loop_ || link == nullptr) {
        return 0;
    }
    std::vector<double> onLoop;
    std::vector<double> onLink;
    (void)loop_->Intersect(*static_cast<const LinearObject*>(link), onLoop, onLink); // read from the lists
    if (CrossesInMiddle(onLink, link->StartParameter(), link->EndParameter())) {
        return 1;
    }
    return std::any_of(slots_.begin(), slots_.end(),
                       [link](const ZqSingleSlot* s) { return s->DoesSOLinkGetIntersectInMiddle(link) != 0; })
               ? 1
               : 0;
}

ConnectedEdge* Boundary::GetConnectedEdge(long bendLineId) const {
    return loop_ ? loop_->GetConnectedEdge(bendLineId) : nullptr;
}

int Boundary::ChangeElementToConnectedEdge(long elementId, double angle, long newElementId, long bendLineId) {
    return loop_ ? loop_->ChangeElementToConnectedEdge(elementId, angle, newElementId, bendLineId) : 0;
}

void Boundary::ChangeFABendLinesToConnectedEdges(int side) {
    if (loop_) {
        loop_->ChangeFABendLinesToConnectedEdges(side);
    }
}

void Boundary::FillBendLineIDsFromConnectedEdges(std::list<long>& ids) const {
    if (loop_) {
        loop_->FillBendLineIDsFromConnectedEdges(ids);
    }
}

void Boundary::ReCalculateBoundingRect() {
    if (!loop_) {
        return;
    }
    boundingRect_ = loop_->GetBoundingRect();
    for (const ZqSingleSlot* slot : slots_) {
        boundingRect_ += slot->GetBoundingRect();
    }
}

void Boundary::Shift(const Point2D& d) {
    if (loop_) {
        loop_->Shift(d);
    }
    for (ZqSingleSlot* slot : slots_) {
        slot->Shift(d);
    }
    boundingRect_.ShiftRect(d);
}

int Boundary::ParToPoint(double t, Point2D& p) const {
    if (loop_ && loop_->IsParameterWithinRange(t)) {
        (void)loop_->ParToPoint(t, p); // the loop's range holds t
        return 1;
    }
    for (const ZqSingleSlot* slot : slots_) {
        if (slot->IsParameterWithinRange(t)) {
            (void)slot->ParToPoint(t, p); // the slot's range holds t
            return 1;
        }
    }
    return 0;
}

Point2D Boundary::ParToPoint(double t) const {
    Point2D p;
    (void)ParToPoint(t, p); // a parameter nothing holds gives the default point
    return p;
}

int Boundary::PointToPar(const Point2D& p, double& t) const {
    if (loop_ && loop_->IsPointPresent(p)) {
        (void)loop_->PointToPar(p, t); // the point lies on the loop
        return 1;
    }
    for (const ZqSingleSlot* slot : slots_) {
        if (slot->IsPointPresent(p)) {
            (void)slot->PointToPar(p, t); // the point lies on the slot
            return 1;
        }
    }
    return 0;
}

double Boundary::PointToPar(const Point2D& p) const {
    double t = 0;
    (void)PointToPar(p, t); // a point on nothing gives 0
    return t;
}

void Boundary::LogOut(std::ostream& os) const {
    os << "--------Boundary START---------\n";
    if (loop_) {
        loop_->LogOut(os);
    }
    for (const ZqSingleSlot* slot : slots_) {
        slot->LogOut(os);
    }
    os << "--------Boundary END------------\n";
}

void Boundary::SetGroupIDToAll(long group) {
    groupId_ = group;
    if (loop_) {
        loop_->SetGroupIDToAll(group);
    }
    for (ZqSingleSlot* slot : slots_) {
        slot->SetGroupIDToAll(group);
    }
}

int Boundary::IsParameterWithinRange(double t) const {
    if (!loop_) {
        return 0;
    }
    if (loop_->IsParameterWithinRange(t)) {
        return 1;
    }
    return std::any_of(slots_.begin(), slots_.end(),
                       [t](const ZqSingleSlot* s) { return s->IsParameterWithinRange(t) != 0; })
               ? 1
               : 0;
}

int Boundary::IsPointPresent(const Point2D& p) const {
    if (loop_ && loop_->IsPointPresent(p)) {
        return 1;
    }
    return std::any_of(slots_.begin(), slots_.end(), [&p](const ZqSingleSlot* s) { return s->IsPointPresent(p) != 0; })
               ? 1
               : 0;
}

int Boundary::TangentsAtPar(double t, double& a1, double& a2) const {
    if (!IsParameterWithinRange(t)) {
        return 0;
    }
    if (loop_->IsParameterWithinRange(t)) {
        return loop_->TangentsAtPar(t, a1, a2);
    }
    for (const ZqSingleSlot* slot : slots_) {
        if (slot->IsParameterWithinRange(t)) {
            return slot->TangentsAtPar(t, a1, a2);
        }
    }
    return 0;
}

void Boundary::Break(std::list<Link*>& links, std::list<CLoop*>& loops, const std::vector<double>& params) const {
    if (loop_) {
        loop_->Break(links, loops, Within(*loop_, params));
    }
    for (const ZqSingleSlot* slot : slots_) {
        slot->Break(links, loops, Within(*slot, params));
    }
}

LinearObject* Boundary::Break_LinearObject(const std::vector<double>& params) const {
    auto* copy = new Boundary(*this);
    copy->BreakItself(params);
    return copy;
}

int Boundary::DoesObjectIntersectItself(std::vector<double>& params) const {
    int count = loop_ ? loop_->DoesObjectIntersectItself(params) : 0;
    for (const ZqSingleSlot* slot : slots_) {
        count += slot->DoesObjectIntersectItself(params);
    }
    for (const ZqSingleSlot* slot : slots_) {
        if (!loop_) {
            break;
        }
        std::vector<double> a;
        std::vector<double> b;
        (void)loop_->Intersect(*static_cast<const LinearObject*>(slot), a, b); // the crossings are read below
        for (size_t i = 0; i < a.size() && i < b.size(); ++i) {
            params.push_back(a[i]);
            params.push_back(b[i]);
            ++count;
        }
    }
    for (auto s = slots_.begin(); s != slots_.end(); ++s) {
        for (auto r = std::next(s); r != slots_.end(); ++r) {
            if (*r == *s) {
                continue;
            }
            std::vector<double> a;
            std::vector<double> b;
            (void)(*s)->Intersect(*static_cast<const LinearObject*>(*r), a, b); // the crossings are read below
            for (size_t i = 0; i < a.size() && i < b.size(); ++i) {
                if (std::fabs(a[i] - b[i]) > kLinearTolerance) {
                    params.push_back(a[i]);
                    params.push_back(b[i]);
                    ++count;
                }
            }
        }
    }
    return count;
}

void Boundary::AddToList(std::list<SOLink*>& links, std::list<ZqCircle*>& circles) const {
    if (loop_) {
        loop_->AddToList(links, circles);
    }
    for (const ZqSingleSlot* slot : slots_) {
        slot->AddToList(links, circles);
    }
}

template <class Other>
int Boundary::IntersectAll(const Other& other, std::vector<double>& mine, std::vector<double>& others) const {
    int count = 0;
    if (loop_) {
        count += loop_->Intersect(other, mine, others);
    }
    for (const ZqSingleSlot* slot : slots_) {
        count += slot->Intersect(other, mine, others);
    }
    return count;
}

int Boundary::Intersect(const ZqArc& other, std::vector<double>& mine, std::vector<double>& others) const {
    return IntersectAll(other, mine, others);
}

int Boundary::Intersect(const ZqCircle& other, std::vector<double>& mine, std::vector<double>& others) const {
    return IntersectAll(other, mine, others);
}

int Boundary::Intersect(const ZqLine& other, std::vector<double>& mine, std::vector<double>& others) const {
    return IntersectAll(other, mine, others);
}

int Boundary::Intersect(const LinearObject& other, std::vector<double>& mine, std::vector<double>& others) const {
    if (!DoBoundingRectsOverlap(other)) {
        return 0;
    }
    return IntersectAll(other, mine, others);
}

void Boundary::TransformEntity(const Transformation* t) {
    if (loop_) {
        loop_->TransformEntity(t);
    }
    for (ZqSingleSlot* slot : slots_) {
        slot->TransformEntity(t);
    }
    ReCalculateBoundingRect();
}

void Boundary::ReParameterize(double start) {
    if (!loop_) {
        return;
    }
    loop_->SetInitialParameter(start);
    double end = loop_->EndParameter();
    for (ZqSingleSlot* slot : slots_) {
        slot->SetInitialParameter(end + gap_);
        end = slot->EndParameter();
    }
    last_ = end;
}

} // namespace flat
