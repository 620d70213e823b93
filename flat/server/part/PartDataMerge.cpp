// Merging and post-processing of a part: merging another part in, joining lines, arcs, circles and bend
// lines, removing overlapping single holes, and the merge of reference sub-lines that post-processing runs.
#include "flat/server/geometry/FlatTolerances.h"
#include "flat/server/loops/EntityMergers.h"
#include "flat/server/part/PartData.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace flat {

void PartData::MergePartData(const PartData& other) {
    AppendEntityCopies(other);
    partSize = other.partSize;
    thickness = other.thickness;
    fileType = other.fileType;
    BuildBoundary();
    std::memcpy(dateOfCreation, other.dateOfCreation, sizeof dateOfCreation);
    std::memcpy(partName, other.partName, sizeof partName);
    std::memcpy(materialName, other.materialName, sizeof materialName);
    std::memcpy(comment, other.comment, sizeof comment);
    minHeight = other.minHeight;
    tubeShapeType = other.tubeShapeType;
    tubeBendNum = other.tubeBendNum;
    tubeWidth = other.tubeWidth;
    tubeHeight = other.tubeHeight;
    tubeRadius = other.tubeRadius;
    seamLineMain.reset(other.seamLineMain ? new ZqLine(*other.seamLineMain) : nullptr);
    seamLineSub.reset(other.seamLineSub ? new ZqLine(*other.seamLineSub) : nullptr);
    steelShapeType = other.steelShapeType;
    for (const auto& e : other.thicknessLineSegs) {
        thicknessLineSegs.emplace_back(static_cast<ZqLine*>(e->Copy_ZqObject()));
    }
    holeFlagValid = other.holeFlagValid;
}

void PartData::MergeAll(bool flag) {
    MergeLine(flag);
    MergeArcAndCircle();
}

namespace {
std::list<ZqLine*> MergedLines(const std::list<ZqLine*>& workLines) {
    LineMerger merger;
    merger.AddLines(workLines);
    std::list<ZqLine*> out;
    merger.MergeEach(out, false);
    return out;
}
} // namespace

void PartData::MergeLine(bool flag) {
    if (!holeFlagValid) {
        MergeLine_OLD(flag);
        return;
    }
    std::list<ZqLine*> holes;
    std::list<ZqLine*> others;
    for (const auto& e : lines) {
        (e->IsHoleEntity() ? holes : others).push_back(e.get());
    }
    std::list<ZqLine*> mergedOthers = MergedLines(others);
    std::list<ZqLine*> mergedHoles = MergedLines(holes);
    lines.clear();
    for (ZqLine* line : mergedHoles) {
        line->SetAsHoleEntity();
        lines.emplace_back(line);
    }
    for (ZqLine* line : mergedOthers) {
        lines.emplace_back(line);
    }
    for (auto& hole : projectionHoles) {
        hole->MergeLine(flag);
    }
}

void PartData::MergeLine_OLD(bool flag) {
    std::list<ZqLine*> all;
    for (const auto& e : lines) {
        all.push_back(e.get());
    }
    std::list<ZqLine*> merged = MergedLines(all);
    lines.clear();
    for (ZqLine* line : merged) {
        lines.emplace_back(line);
    }
    for (auto& hole : projectionHoles) {
        hole->MergeLine(flag);
    }
}

void PartData::MergeArcAndCircle() {
    if (!holeFlagValid) {
        MergeArcAndCircle_OLD();
        return;
    }
    std::list<ZqArc*> holeArcs;
    std::list<ZqArc*> otherArcs;
    std::list<ZqCircle*> holeCircles;
    std::list<ZqCircle*> otherCircles;
    for (const auto& e : arcs) {
        (e->IsHoleEntity() ? holeArcs : otherArcs).push_back(e.get());
    }
    for (const auto& e : circles) {
        (e->IsHoleEntity() ? holeCircles : otherCircles).push_back(e.get());
    }
    std::list<ZqArc*> arcsOutHole;
    std::list<ZqCircle*> circlesOutHole;
    std::list<ZqArc*> arcsOut;
    std::list<ZqCircle*> circlesOut;
    {
        ArcMerger merger;
        merger.AddArcs(holeArcs);
        merger.AddCircles(holeCircles);
        merger.MergeEach(arcsOutHole, circlesOutHole);
    }
    {
        ArcMerger merger;
        merger.AddArcs(otherArcs);
        merger.AddCircles(otherCircles);
        merger.MergeEach(arcsOut, circlesOut);
    }
    arcs.clear();
    circles.clear();
    for (ZqArc* arc : arcsOutHole) {
        arc->SetAsHoleEntity();
        arcs.emplace_back(arc);
    }
    for (ZqArc* arc : arcsOut) {
        arcs.emplace_back(arc);
    }
    for (ZqCircle* circle : circlesOutHole) {
        circle->SetAsHoleEntity();
        circles.emplace_back(circle);
    }
    for (ZqCircle* circle : circlesOut) {
        circles.emplace_back(circle);
    }
    for (auto& hole : projectionHoles) {
        hole->MergeArcAndCircle();
    }
}

void PartData::MergeArcAndCircle_OLD() {
    std::list<ZqArc*> workArcs;
    std::list<ZqCircle*> workCircles;
    for (const auto& e : arcs) {
        workArcs.push_back(e.get());
    }
    for (const auto& e : circles) {
        workCircles.push_back(e.get());
    }
    std::list<ZqArc*> arcsOut;
    std::list<ZqCircle*> circlesOut;
    {
        ArcMerger merger;
        merger.AddArcs(workArcs);
        merger.AddCircles(workCircles);
        merger.MergeEach(arcsOut, circlesOut);
    }
    arcs.clear();
    circles.clear();
    for (ZqArc* arc : arcsOut) {
        arcs.emplace_back(arc);
    }
    for (ZqCircle* circle : circlesOut) {
        circles.emplace_back(circle);
    }
    for (auto& hole : projectionHoles) {
        hole->MergeArcAndCircle();
    }
}

void PartData::MergeBendLines() {
    std::list<std::unique_ptr<ZqBendLine>> work;
    for (auto& b : bendLines) {
        work.push_back(std::move(b));
    }
    bendLines.clear();
    while (!work.empty()) {
        std::vector<std::unique_ptr<ZqBendLine>> group;
        group.push_back(std::move(work.front()));
        work.pop_front();
        const ZqBendLine* seed = group.front().get();
        for (auto it = work.begin(); it != work.end();) {
            if (ZqBendLine::IsCollinear(seed, it->get()) != 0) {
                group.push_back(std::move(*it));
                it = work.erase(it);
            } else {
                ++it;
            }
        }
        if (group.size() == 1) {
            bendLines.push_back(std::move(group.front()));
            continue;
        }
        const bool alongX =
            std::fabs(seed->StartPoint().x - seed->EndPoint().x) > std::fabs(seed->StartPoint().y - seed->EndPoint().y);
        auto coord = [alongX](const Point2D& p) { return alongX ? p.x : p.y; };
        for (auto& m : group) {
            if (coord(m->StartPoint()) > coord(m->EndPoint())) {
                m->Flip();
            }
        }
        std::stable_sort(group.begin(), group.end(),
                         [&](const auto& a, const auto& b) { return coord(a->StartPoint()) < coord(b->StartPoint()); });
        auto current = std::move(group.front());
        for (size_t i = 1; i < group.size(); ++i) {
            auto& next = group[i];
            if (coord(current->EndPoint()) + kLinearTolerance > coord(next->StartPoint())) {
                const Point2D end =
                    coord(current->EndPoint()) > coord(next->EndPoint()) ? current->EndPoint() : next->EndPoint();
                current->SetEndPoints(current->StartPoint(), end);
                next.reset();
            } else {
                bendLines.push_back(std::move(current));
                current = std::move(next);
            }
        }
        bendLines.push_back(std::move(current));
    }
}

void PartData::RemoveOverlapHoles() {
    // Single holes that cross or nest with another single hole stop being patterns; their outlines
    // become entities of the part. Other kinds are kept as they are.
    std::vector<HolePattern*> singles;
    for (const auto& p : patterns) {
        if (p->GetPatternType() == HolePattern::PT_SINGLE) {
            singles.push_back(p.get());
        }
    }
    std::vector<bool> marked(singles.size(), false);
    for (size_t i = 0; i < singles.size(); ++i) {
        for (size_t j = i + 1; j < singles.size(); ++j) {
            std::vector<double> a;
            std::vector<double> b;
            std::list<CLoop*> li;
            std::list<CLoop*> lj;
            singles[i]->GetListOfOuterLoops(li);
            singles[j]->GetListOfOuterLoops(lj);
            bool overlap = false;
            for (CLoop* x : li) {
                for (CLoop* y : lj) {
                    Point2D px;
                    Point2D py;
                    (void)x->ParToPoint(x->StartParameter(), px); // the start of a loop is on it
                    (void)y->ParToPoint(y->StartParameter(), py);
                    overlap = overlap || x->Intersect(*static_cast<const LinearObject*>(y), a, b) > 0 ||
                              x->IsPointInside(py) || y->IsPointInside(px);
                }
            }
            for (CLoop* x : li) {
                delete x;
            }
            for (CLoop* y : lj) {
                delete y;
            }
            if (overlap) {
                marked[i] = true;
                marked[j] = true;
            }
        }
    }
    std::list<CLoop*> loops;
    for (auto it = patterns.begin(); it != patterns.end();) {
        const auto found = std::find(singles.begin(), singles.end(), it->get());
        if (found != singles.end() && marked[static_cast<size_t>(found - singles.begin())]) {
            (*it)->GetListOfOuterLoops(loops);
            it = patterns.erase(it);
        } else {
            ++it;
        }
    }
    AdoptLoopEntities(loops, false);
}

// ---- merged reference lines ------------------------------------------------------------------------------

namespace {

// Groups of reference sub-lines on one line or one circle with equal attributes.
class RefCurveMerger {
public:
    bool AddSubLine(const ZqUnFoldSubLine& sub) {
        const int type = sub.GetEntityType();
        if (type != ZqUnFoldSubLine::EN_LINE && type != ZqUnFoldSubLine::EN_ARC) {
            return false;
        }
        auto& groups = type == ZqUnFoldSubLine::EN_LINE ? lineGroups_ : arcGroups_;
        bool accepted = false;
        for (auto& g : groups) {
            if (g.Accepts(sub)) {
                g.members.emplace_back(sub.GetEntityData());
                accepted = true;
            }
        }
        if (!accepted) {
            Group g{sub.GetSubLineType(), type, sub.GetUpDownFlag(), sub.GetFlag(), {}};
            g.members.emplace_back(sub.GetEntityData());
            groups.push_back(std::move(g));
        }
        return true;
    }

    void AppendMergedSubLines(std::vector<std::unique_ptr<ZqUnFoldSubLine>>& out) {
        for (auto* groups : {&lineGroups_, &arcGroups_}) {
            for (auto& g : *groups) {
                std::vector<LinearObject*> results =
                    g.members.size() == 1
                        ? std::vector<LinearObject*>{static_cast<LinearObject*>(g.members.front()->Copy_ZqObject())}
                        : (g.entityType == ZqUnFoldSubLine::EN_LINE ? MergeLines(g) : MergeArcs(g));
                int entityType = g.entityType;
                for (LinearObject* r : results) {
                    if (dynamic_cast<ZqCircle*>(r) != nullptr) {
                        entityType = ZqUnFoldSubLine::EN_CIRCLE;
                    }
                    out.push_back(std::make_unique<ZqUnFoldSubLine>(r, entityType, 1, g.upDown, g.flag, 0));
                }
            }
        }
    }

private:
    struct Group {
        int subLineType;
        int entityType;
        int upDown;
        int flag;
        std::vector<std::unique_ptr<LinearObject>> members;

        bool Accepts(const ZqUnFoldSubLine& sub) const {
            if (sub.GetSubLineType() != subLineType || sub.GetEntityType() != entityType ||
                sub.GetUpDownFlag() != upDown || sub.GetFlag() != flag) {
                return false;
            }
            const LinearObject* e = sub.GetEntityDataNoCopy();
            if (entityType == ZqUnFoldSubLine::EN_LINE) {
                const auto* first = dynamic_cast<const ZqLine*>(members.front().get());
                const auto* line = dynamic_cast<const ZqLine*>(e);
                return first != nullptr && line != nullptr && first->IsCollinear(line);
            }
            const auto* first = dynamic_cast<const ZqArc*>(members.front().get());
            const auto* arc = dynamic_cast<const ZqArc*>(e);
            return first != nullptr && arc != nullptr &&
                   std::fabs(first->GetRadius() - arc->GetRadius()) < kLinearTolerance &&
                   first->GetCenter() == arc->GetCenter();
        }
    };

    static std::vector<LinearObject*> MergeLines(Group& g) {
        std::vector<ZqLine> originals;
        std::vector<ZqLine*> workLines;
        for (auto& m : g.members) {
            auto* line = static_cast<ZqLine*>(m.get());
            originals.push_back(*line);
            workLines.push_back(line);
        }
        const ZqLine* first = workLines.front();
        const bool alongX = std::fabs(first->EndPoint().x - first->StartPoint().x) >
                            std::fabs(first->EndPoint().y - first->StartPoint().y);
        auto coord = [alongX](const Point2D& p) { return alongX ? p.x : p.y; };
        for (ZqLine* l : workLines) {
            if (coord(l->StartPoint()) > coord(l->EndPoint())) {
                l->Flip();
            }
        }
        std::stable_sort(workLines.begin(), workLines.end(), [&](const ZqLine* a, const ZqLine* b) {
            return coord(a->StartPoint()) < coord(b->StartPoint());
        });
        std::vector<ZqLine*> kept;
        ZqLine* c = workLines.front();
        for (size_t i = 1; i < workLines.size(); ++i) {
            ZqLine* n = workLines[i];
            if (coord(n->StartPoint()) < coord(c->EndPoint()) + kLinearTolerance) {
                const Point2D end = coord(c->EndPoint()) > coord(n->EndPoint()) ? c->EndPoint() : n->EndPoint();
                c->Change(c->StartPoint(), end, 0);
            } else {
                kept.push_back(c);
                c = n;
            }
        }
        kept.push_back(c);
        std::vector<LinearObject*> results;
        for (const ZqLine* l : kept) {
            auto* r = new ZqLine(*l);
            for (const ZqLine& o : originals) {
                if (o.StartPoint() == l->StartPoint() && o.EndPoint() == l->EndPoint()) {
                    break;
                }
                if (o.StartPoint() == l->EndPoint() && o.EndPoint() == l->StartPoint()) {
                    r->Flip();
                    break;
                }
            }
            results.push_back(r);
        }
        return results;
    }

    static double Normalised(double a) {
        if (std::fabs(a + kPi) < kLinearTolerance) {
            return kPi;
        }
        if (std::fabs(a) < kLinearTolerance) {
            return 0.0;
        }
        return a;
    }

    static std::vector<LinearObject*> MergeArcs(Group& g) {
        std::vector<ZqArc*> workArcs;
        for (auto& m : g.members) {
            workArcs.push_back(static_cast<ZqArc*>(m.get()));
        }
        if (workArcs.front()->GetDirection() == CW) {
            for (ZqArc* a : workArcs) {
                a->Flip();
            }
        }
        std::stable_sort(workArcs.begin(), workArcs.end(), [](const ZqArc* a, const ZqArc* b) {
            return Normalised(a->CCW_ArcStartAngle()) < Normalised(b->CCW_ArcStartAngle());
        });
        for (size_t k = 0; workArcs.size() > 1 && k < workArcs.size() &&
                           std::fabs(Normalised(workArcs.front()->CCW_ArcStartAngle()) -
                                     Normalised(workArcs.back()->CCW_ArcEndAngle())) < kLinearTolerance;
             ++k) {
            std::rotate(workArcs.begin(), workArcs.begin() + 1, workArcs.end());
        }
        std::vector<ZqArc*> kept;
        ZqArc* c = workArcs.front();
        for (size_t i = 1; i < workArcs.size(); ++i) {
            ZqArc* n = workArcs[i];
            if (n->IsAnglePresent(c->CCW_ArcEndAngle()) ||
                std::fabs(Normalised(n->CCW_ArcStartAngle()) - Normalised(c->CCW_ArcEndAngle())) < kLinearTolerance) {
                const LoopDir dir = c->GetDirection();
                const double a = c->CCW_ArcStartAngle();
                const double b = n->CCW_ArcEndAngle();
                c->Change(c->GetCenter(), c->GetRadius(), dir == CCW ? a : b, dir == CCW ? b : a, dir,
                          c->StartParameter(), 0);
            } else {
                kept.push_back(c);
                c = n;
            }
        }
        kept.push_back(c);
        std::vector<LinearObject*> results;
        if (kept.size() == 1 &&
            std::fabs(kept.front()->CCW_ArcStartAngle() - kept.front()->CCW_ArcEndAngle()) < kLinearTolerance) {
            results.push_back(
                new ZqCircle(kept.front()->GetCenter(), kept.front()->GetRadius(), CCW, 0, 0, ET_PLAIN, false));
            return results;
        }
        for (const ZqArc* a : kept) {
            results.push_back(new ZqArc(*a));
        }
        return results;
    }

    std::vector<Group> lineGroups_;
    std::vector<Group> arcGroups_;
};

} // namespace

void PartData::ReplaceWithMergedReferenceLines() {
    RefCurveMerger merger;
    for (auto it = subLines.begin(); it != subLines.end();) {
        if ((*it)->GetFaceTrimFlag() != 1 && merger.AddSubLine(**it)) {
            it = subLines.erase(it);
        } else {
            ++it;
        }
    }
    merger.AppendMergedSubLines(subLines);
}

} // namespace flat
