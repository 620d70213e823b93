#include "flat/server/loops/LoopCombine.h"

#include "flat/server/geometry/FlatTolerances.h"
#include "flat/server/loops/EntityCollector.h"
#include "flat/server/loops/PolyLink.h"

#include <algorithm>

namespace flat {

namespace {
// Open chains that pieces join end to start; one chain that closes gives the loop.
class ChainCollector {
public:
    ChainCollector() = default;
    ChainCollector(const ChainCollector&) = delete;
    ChainCollector& operator=(const ChainCollector&) = delete;
    ~ChainCollector() {
        for (PolyLink* chain : chains_) {
            delete chain;
        }
    }
    void Add(Link* piece) { AddLinkToChains(chains_, piece); }
    // A new loop when exactly one chain is held and it closes; else null.
    CLoop* YieldLoop() const { return chains_.size() == 1 ? chains_.front()->MakeLoop() : nullptr; }

private:
    std::list<PolyLink*> chains_;
};

Point2D MiddleOf(const Link* piece) {
    Point2D p;
    (void)piece->ParToPoint(piece->StartParameter() + piece->ParameterLength() / 2, p); // the middle is in range
    return p;
}

// The pieces of the loop cut at the parameters (loops that fall out whole are freed).
std::list<Link*> Pieces(const CLoop* loop, const std::vector<double>& params) {
    std::list<Link*> pieces;
    std::list<CLoop*> whole;
    loop->Break(pieces, whole, params);
    for (CLoop* l : whole) {
        delete l;
    }
    return pieces;
}

int TakeLoop(CLoop*& target, const ChainCollector& collector) {
    CLoop* result = collector.YieldLoop();
    if (result == nullptr) {
        return 0;
    }
    target = result;
    return 1;
}
} // namespace

int UniteLoops(CLoop*& target, const CLoop* other) {
    if (target == nullptr || other == nullptr) {
        return 0;
    }
    std::vector<double> onOther;
    std::vector<double> onTarget;
    if (other->Intersect(*static_cast<const LinearObject*>(target), onOther, onTarget) <= 0) {
        return 0;
    }
    ChainCollector collector;
    for (Link* piece : Pieces(target, onTarget)) {
        if (other->IsPointOutside(MiddleOf(piece))) {
            collector.Add(piece);
        } else {
            delete piece;
        }
    }
    const std::list<Link*> pieces = Pieces(other, onOther);
    Point2D previous = pieces.empty() ? Point2D() : MiddleOf(pieces.front());
    for (Link* piece : pieces) {
        const Point2D middle = MiddleOf(piece);
        const int pos = target->PosOfPoint(middle);
        const int before = target->PosOfPoint(previous);
        if (pos == -1 || (pos == 0 && before != -1)) {
            collector.Add(piece);
        } else {
            delete piece;
        }
        previous = middle;
    }
    return TakeLoop(target, collector);
}

int SubtractLoop(CLoop*& target, const CLoop* other) {
    if (target == nullptr || other == nullptr) {
        return 0;
    }
    std::vector<double> onTarget;
    std::vector<double> onOther;
    const int n = target->Intersect(*static_cast<const LinearObject*>(other), onTarget, onOther);
    SortUniqueParameters(onTarget);
    SortUniqueParameters(onOther);
    if (onTarget.size() == 1 || onOther.size() == 1 || n <= 0) {
        return 0;
    }
    ChainCollector collector;
    for (Link* piece : Pieces(target, onTarget)) {
        if (other->IsPointOutside(MiddleOf(piece))) {
            collector.Add(piece);
        } else {
            delete piece;
        }
    }
    for (Link* piece : Pieces(other, onOther)) {
        if (target->IsPointInside(MiddleOf(piece))) {
            collector.Add(piece);
        } else {
            delete piece;
        }
    }
    return TakeLoop(target, collector);
}

int CombineLoops(CLoop*& target, const CLoop* other, int forceUnite, int preferSubtract) {
    if (target == nullptr || other == nullptr) {
        return 0;
    }
    std::vector<double> a;
    std::vector<double> b;
    if (target->Intersect(*static_cast<const LinearObject*>(other), a, b) <= 0) {
        return 0;
    }
    std::list<Point2D> vertices;
    target->GetVerticesInLoop(vertices);
    std::vector<Point2D> inside;
    std::copy_if(vertices.begin(), vertices.end(), std::back_inserter(inside),
                 [other](const Point2D& v) { return other->IsPointInside(v) != 0; });
    if (preferSubtract != 0 && forceUnite == 0) {
        return SubtractLoop(target, other);
    }
    if (forceUnite != 0 || inside.empty()) {
        return UniteLoops(target, other);
    }
    const bool reentrant = std::any_of(inside.begin(), inside.end(),
                                       [target](const Point2D& v) { return target->LoopOuterAngleAtVertex(v) < kPi; });
    return reentrant ? SubtractLoop(target, other) : UniteLoops(target, other);
}

} // namespace flat
