#include "flat/server/loops/EntityMergers.h"

#include "flat/server/entities/ZqBendLine.h"
#include "flat/server/entities/ZqCircle.h"
#include "flat/server/geometry/FlatTolerances.h"

#include <algorithm>
#include <cmath>

namespace flat {

LineMerger::~LineMerger() {
    for (auto& group : groups_) {
        for (ZqLine* line : group) {
            delete line;
        }
    }
}

void LineMerger::AddLines(const std::list<ZqLine*>& lines) {
    for (const ZqLine* line : lines) {
        auto* copy = static_cast<ZqLine*>(line->Copy_ZqObject());
        bool filed = false;
        for (auto& group : groups_) {
            if (std::any_of(group.begin(), group.end(), [&](const ZqLine* m) { return m->IsCollinear(copy); })) {
                group.push_back(copy);
                filed = true;
                break;
            }
        }
        if (!filed) {
            groups_.push_back({copy});
        }
    }
}

void LineMerger::MergeEach(std::list<ZqLine*>& out, bool) {
    for (auto& group : groups_) {
        std::vector<ZqLine*> work;
        for (ZqLine* line : group) {
            work.push_back(new ZqLine(*line));
        }
        bool changed = true;
        while (changed) {
            changed = false;
            for (size_t i = 0; i < work.size() && !changed; ++i) {
                for (size_t j = 0; j < work.size() && !changed; ++j) {
                    if (i == j) {
                        continue;
                    }
                    ZqLine* a = work[i];
                    ZqLine* b = work[j];
                    // Joined when b continues a in the same sense; lines that overlap stay apart.
                    if (a->EndPoint() == b->StartPoint() &&
                        std::fabs(WrapAngle(a->AngleAtStart() - b->AngleAtStart())) < kLinearTolerance) {
                        a->Change(a->StartPoint(), b->EndPoint(), a->StartParameter());
                        delete b;
                        work.erase(work.begin() + static_cast<long>(j));
                        changed = true;
                    }
                }
            }
        }
        out.insert(out.end(), work.begin(), work.end());
    }
}

ArcMerger::~ArcMerger() {
    for (auto& group : groups_) {
        for (ZqArc* arc : group.arcs) {
            delete arc;
        }
        for (ZqCircle* circle : group.circles) {
            delete circle;
        }
    }
}

ArcMerger::Group& ArcMerger::GroupFor(const Point2D& centre, double radius) {
    for (auto& group : groups_) {
        const Point2D c = group.arcs.empty() ? group.circles.front()->GetCenter() : group.arcs.front()->GetCenter();
        const double r = group.arcs.empty() ? group.circles.front()->GetRadius() : group.arcs.front()->GetRadius();
        if (c == centre && std::fabs(r - radius) < kArcMergeTolerance) {
            return group;
        }
    }
    groups_.emplace_back();
    return groups_.back();
}

void ArcMerger::AddArcs(std::list<ZqArc*>& arcs) {
    for (ZqArc* arc : arcs) {
        if (arc->GetDirection() == CW) {
            arc->Flip();
        }
    }
    for (const ZqArc* arc : arcs) {
        GroupFor(arc->GetCenter(), arc->GetRadius()).arcs.push_back(new ZqArc(*arc));
    }
}

void ArcMerger::AddCircles(const std::list<ZqCircle*>& circles) {
    for (const ZqCircle* circle : circles) {
        GroupFor(circle->GetCenter(), circle->GetRadius()).circles.push_back(new ZqCircle(*circle));
    }
}

namespace {
bool ClosesTurn(const ZqArc& arc) {
    return std::fabs(WrapAngle(arc.CCW_ArcStartAngle() - arc.CCW_ArcEndAngle())) < kArcMergeTolerance &&
           std::fabs(arc.ParameterLength() - kTwoPi * arc.GetRadius()) < kArcMergeTolerance;
}

ZqCircle* CircleFrom(const ZqArc& arc) {
    return new ZqCircle(arc.GetCenter(), arc.GetRadius(), CCW, 0, 0, ET_PLAIN, false);
}
} // namespace

void ArcMerger::MergeEach(std::list<ZqArc*>& arcsOut, std::list<ZqCircle*>& circlesOut) {
    for (auto& group : groups_) {
        if (!group.circles.empty()) {
            circlesOut.push_back(new ZqCircle(*group.circles.front()));
            continue;
        }
        std::vector<ZqArc*> work;
        for (ZqArc* arc : group.arcs) {
            work.push_back(new ZqArc(*arc));
        }
        std::sort(work.begin(), work.end(),
                  [](const ZqArc* a, const ZqArc* b) { return a->CCW_ArcStartAngle() < b->CCW_ArcStartAngle(); });
        bool changed = true;
        while (changed && work.size() > 1) {
            changed = false;
            for (size_t i = 0; i < work.size() && !changed; ++i) {
                for (size_t j = 0; j < work.size() && !changed; ++j) {
                    if (i == j) {
                        continue;
                    }
                    ZqArc* a = work[i];
                    ZqArc* b = work[j];
                    const double aEnd = a->CCW_ArcEndAngle();
                    const bool touches = std::fabs(WrapAngle(aEnd - b->CCW_ArcStartAngle())) < kArcMergeTolerance;
                    if (touches || (b->IsAnglePresent(aEnd) && !a->IsAnglePresent(b->CCW_ArcEndAngle()))) {
                        const double sweep =
                            CcwSweep(a->CCW_ArcStartAngle(), aEnd) + CcwSweep(aEnd, b->CCW_ArcEndAngle());
                        const bool full = sweep >= kShortTwoPi - kArcMergeTolerance;
                        a->Change(a->GetCenter(), a->GetRadius(), a->CCW_ArcStartAngle(),
                                  full ? a->CCW_ArcStartAngle() : b->CCW_ArcEndAngle(), CCW, a->StartParameter(),
                                  full ? 1 : 0);
                        delete b;
                        work.erase(work.begin() + static_cast<long>(j));
                        changed = true;
                    }
                }
            }
        }
        for (ZqArc* arc : work) {
            if (ClosesTurn(*arc)) {
                circlesOut.push_back(CircleFrom(*arc));
                delete arc;
            } else {
                arcsOut.push_back(arc);
            }
        }
    }
}

} // namespace flat
