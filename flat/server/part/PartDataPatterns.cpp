// The standard hole search of a part: closed inner loops of a standard shape within their size limits
// become single-hole patterns; everything else goes back into the part.
#include "flat/server/geometry/FlatTolerances.h"
#include "flat/server/loops/EntityCollector.h"
#include "flat/server/loops/PolyLink.h"
#include "flat/server/part/HoleRecognisers.h"
#include "flat/server/part/PartData.h"
#include "flat/server/stdhole/CurveIntersections.h"

#include <algorithm>
#include <memory>

namespace flat {

namespace {
bool LineMeetsLoop(const ZqLine& line, const CLoop* loop) {
    if (const auto* poly = dynamic_cast<const PolyLoop*>(loop)) {
        return DoesLineCrossLoop(line, *poly) != 0;
    }
    if (const auto* circle = dynamic_cast<const ZqCircle*>(loop)) {
        std::vector<double> a;
        std::vector<double> b;
        return IntersectLineCircle(line, *circle, a, b) != 0;
    }
    return false;
}
} // namespace

bool PartData::IsLoopCrossedByBendLine(const CLoop* loop) const {
    return std::any_of(bendLines.begin(), bendLines.end(), [&](const auto& b) { return LineMeetsLoop(*b, loop); });
}

bool PartData::IsLoopCrossedBySubLine(const CLoop* loop) const {
    if (dynamic_cast<const PolyLoop*>(loop) == nullptr) {
        return false;
    }
    for (const auto& sub : subLines) {
        const auto* line = dynamic_cast<const ZqLine*>(sub->GetEntityDataNoCopy());
        if (sub->GetEntityType() == ZqUnFoldSubLine::EN_LINE && sub->GetSubLineType() == 2 &&
            sub->GetFaceTrimFlag() != 1 && line != nullptr && LineMeetsLoop(*line, loop)) {
            return true;
        }
    }
    return false;
}

bool PartData::IsLoopIntersected(const CLoop* loop) const {
    for (const auto& sub : subLines) {
        const auto* line = dynamic_cast<const ZqLine*>(sub->GetEntityDataNoCopy());
        if (line != nullptr && LineMeetsLoop(*line, loop)) {
            return true;
        }
    }
    if (const auto* poly = dynamic_cast<const PolyLoop*>(loop)) {
        for (const Link* link : poly->Members()) {
            const auto* arc = dynamic_cast<const ZqArc*>(link);
            const auto* workNurbs = dynamic_cast<const Nurbs*>(link);
            if ((arc != nullptr && arc->GetIntersectionFlg()) ||
                (workNurbs != nullptr && workNurbs->GetIntersectionFlg())) {
                return true;
            }
        }
        return false;
    }
    const auto* circle = dynamic_cast<const ZqCircle*>(loop);
    return circle != nullptr && circle->GetIntersectionFlg();
}

bool PartData::IsLoopCrossedByThicknessLine(const CLoop* loop) const {
    return std::any_of(thicknessLineSegs.begin(), thicknessLineSegs.end(),
                       [&](const auto& l) { return LineMeetsLoop(*l, loop); });
}

bool PartData::CheckAttachJointToLoop(CLoop* loop) const {
    auto* poly = dynamic_cast<PolyLoop*>(loop);
    if (joints.empty() || poly == nullptr) {
        return false;
    }
    for (const Link* link : poly->Members()) {
        if (dynamic_cast<const Nurbs*>(link) != nullptr) {
            return false;
        }
    }
    for (const auto& joint : joints) {
        for (const Link* link : poly->Members()) {
            const auto* line = dynamic_cast<const ZqLine*>(link);
            if (line != nullptr && line->IsPointPresent(joint->GetPosition())) {
                poly->AddAttachedJoint(joint.get());
                break;
            }
        }
    }
    return true;
}

void PartData::SearchPatterns(const double* limits) {
    if (holeFlagValid) {
        RunPatternSearch(limits, false, true);
    } else {
        SearchPatterns_OLD(limits);
    }
}

void PartData::SearchPatterns(const double* limits, bool flag) {
    if (holeFlagValid) {
        RunPatternSearch(limits, true, true);
    } else {
        SearchPatterns_OLD(limits, flag);
    }
}

void PartData::SearchPatterns_OLD(const double* limits) {
    RunPatternSearch(limits, false, false);
}

void PartData::SearchPatterns_OLD(const double* limits, bool) {
    RunPatternSearch(limits, true, false);
}

void PartData::RunPatternSearch(const double* limits, bool classifyByHoleMark, bool current) {
    std::list<CLoop*> loops;
    std::list<Link*> links;
    std::list<ZqLine*> degenerate;
    const CLoop* outline = nullptr; // the part's outline, never examined
    if (current) {
        (void)ExtractInnerLoops2(loops, links, degenerate); // the run goes on with what the lists hold
    } else {
        RemoveDegenerate();
        EntityCollector collector;
        std::list<ZqLine*> workLines;
        std::list<ZqArc*> workArcs;
        std::list<Nurbs*> workNurbs;
        std::list<ZqCircle*> workCircles;
        for (auto& e : lines) {
            workLines.push_back(e.release());
        }
        for (auto& e : arcs) {
            workArcs.push_back(e.release());
        }
        for (auto& e : nurbs) {
            workNurbs.push_back(e.release());
        }
        for (auto& e : circles) {
            workCircles.push_back(e.release());
        }
        lines.clear();
        arcs.clear();
        nurbs.clear();
        circles.clear();
        collector.AddLines(workLines);
        collector.AddArcs(workArcs);
        collector.AddNurbs(workNurbs);
        collector.AddCircles(workCircles);
        (void)collector.CollectAll(loops, links); // the run goes on with what the lists hold
        // Without hole marks the largest closed loop is the outline, unless open links reach further.
        CLoop* outer = nullptr;
        for (CLoop* loop : loops) {
            if (outer == nullptr || loop->GetBoundingRect().Area() > outer->GetBoundingRect().Area()) {
                outer = loop;
            }
        }
        bool outlineOpen = false;
        if (!links.empty()) {
            Rect2D united = links.front()->GetBoundingRect();
            for (const Link* link : links) {
                united += link->GetBoundingRect();
            }
            outlineOpen = united.Area() > (outer != nullptr ? outer->GetBoundingRect().Area() : 0.0);
        }
        if (!outlineOpen) {
            outline = outer;
        }
    }

    for (auto it = loops.begin(); it != loops.end();) {
        CLoop* loop = *it;
        if (loop == outline) {
            ++it;
            continue;
        }
        const auto* poly = dynamic_cast<const PolyLoop*>(loop);
        if (IsLoopCrossedByBendLine(loop) || IsLoopCrossedBySubLine(loop) ||
            ((tubeShapeType == 1 || IsSteelModelData()) && IsLoopIntersected(loop)) ||
            (IsSteelModelData() && IsLoopCrossedByThicknessLine(loop)) || (poly != nullptr && poly->IsDoubledLine())) {
            ++it;
            continue;
        }
        loop->MergeLinksIfPossible();
        loop->SetDirection(CW);
        int code = 0;
        if (const auto* circle = dynamic_cast<const ZqCircle*>(loop)) {
            code = classifyByHoleMark ? circle->GetHolePatternType1(true) : circle->GetHolePatternType();
        } else if (poly != nullptr) {
            code = classifyByHoleMark ? poly->GetHolePatternType1(true) : poly->GetHolePatternType();
        }
        std::vector<ZqJoint*> workJoints;
        if (code != 0 && CheckAttachJointToLoop(loop) && poly != nullptr) {
            workJoints.assign(poly->AttachedJoints().begin(), poly->AttachedJoints().end());
        }
        HolePattern* pattern = nullptr;
        const HoleRecogniser recognise = RecogniserForShape(code);
        if (recognise != nullptr && recognise(pattern, loop, &limits[code])) {
            if (current && poly != nullptr) {
                poly->DeleteDegenerateLinesOnLoop(degenerate);
            }
            delete loop;
            it = loops.erase(it);
            patterns.emplace_back(pattern);
            if (pattern->GetPatternType() == HolePattern::PT_SINGLE) {
                for (ZqJoint* joint : workJoints) {
                    joint->SetAttachStdHolePos(pattern->GetBase());
                }
            }
            continue;
        }
        ++it;
    }

    // What was not replaced goes back into the part.
    AdoptLoopEntities(loops, current);
    std::list<SOLink*> open;
    for (Link* link : links) {
        if (auto* so = dynamic_cast<SOLink*>(link)) {
            open.push_back(so);
        } else {
            delete link;
        }
    }
    AdoptLinks(open, current);
    for (ZqLine* line : degenerate) {
        line->SetAsHoleEntity();
        lines.emplace_back(line);
    }
}

bool PartData::SearchPatternsFromEntity(int type, const double* holeLimits, const std::vector<ZqBendLine*>& bendLines,
                                        const std::vector<ZqUnFoldSubLine*>& subLines,
                                        const std::vector<ZqLine*>& partLines, const std::vector<ZqLine*>& loopLines,
                                        const std::vector<ZqArc*>& loopArcs, const std::vector<ZqCircle*>& loopCircles,
                                        const std::vector<Nurbs*>& loopNurbs, std::vector<HolePattern*>& patterns) {
    PartData work;
    work.SetTubeParams(type, 0, 0, 0, 0);
    for (const ZqBendLine* b : bendLines) {
        work.AddBendLine(static_cast<ZqBendLine*>(b->Copy_ZqObject()));
    }
    for (const ZqUnFoldSubLine* sub : subLines) {
        work.AddSubLine(new ZqUnFoldSubLine(*sub));
    }
    (void)partLines; // the part's own lines take no part in the search of one loop
    bool added = true;
    for (const ZqLine* e : loopLines) {
        auto* copy = static_cast<ZqLine*>(e->Copy_ZqObject());
        copy->SetAsHoleEntity();
        added = work.AddLine(copy) && added;
    }
    for (const ZqArc* e : loopArcs) {
        auto* copy = new ZqArc(*e);
        copy->SetAsHoleEntity();
        added = work.AddArc(copy) && added;
    }
    for (const ZqCircle* e : loopCircles) {
        auto* copy = new ZqCircle(*e);
        copy->SetAsHoleEntity();
        added = work.AddCircle(copy) && added;
    }
    for (const Nurbs* e : loopNurbs) {
        auto* copy = new Nurbs(*e);
        copy->SetAsHoleEntity();
        added = work.AddNurb(copy) && added;
    }
    work.SetHoleFlagAsValid();
    work.SearchPatterns(holeLimits);
    for (auto& p : work.patterns) {
        patterns.push_back(p.release());
    }
    work.patterns.clear();
    return added;
}

void PartData::SplitPatterns() {
    std::list<HolePattern*> singles;
    for (auto& p : patterns) {
        p->SplitIntoSingles(singles);
    }
    patterns.clear();
    for (HolePattern* single : singles) {
        std::list<CLoop*> loops;
        single->GetListOfOuterLoops(loops);
        delete single;
        AdoptLoopEntities(loops, false);
    }
}

} // namespace flat
