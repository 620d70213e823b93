// Drawing of a part into the host drawing: which entity goes on which layer, in which order. Every host
// effect goes through the drawing primitives the entities call.
#include "flat/server/loops/PolyLink.h"
#include "flat/server/part/PartData.h"

#include <memory>

namespace flat {

namespace {
// Layer indexes of the display-layer list.
constexpr int kLayerBoundary = 0;
constexpr int kLayerHoles = 1;
constexpr int kLayerBendDown = 5;
constexpr int kLayerBendUp = 6;
constexpr int kLayerInnerLoops = 14;

void DrawLink(const Link* link, int index) {
    if (const auto* line = dynamic_cast<const ZqLine*>(link)) {
        line->DrawLineInDrawingDoc(index);
    } else if (const auto* arc = dynamic_cast<const ZqArc*>(link)) {
        arc->DrawArcInDrawingDoc(index);
    } else if (const auto* workNurbs = dynamic_cast<const Nurbs*>(link)) {
        workNurbs->DrawNurbInDrawingDoc(index);
    }
}
} // namespace

void PartData::DrawEntitiesInDrawingDoc() const {
    for (const auto& e : lines) {
        e->DrawLineInDrawingDoc(e->IsHoleEntity() ? kLayerHoles : kLayerBoundary);
    }
    for (const auto& e : arcs) {
        e->DrawArcInDrawingDoc(e->IsHoleEntity() ? kLayerHoles : kLayerBoundary);
    }
    for (const auto& e : circles) {
        e->DrawCircleInDrawingDoc(e->IsHoleEntity() ? kLayerHoles : kLayerBoundary);
    }
    for (const auto& e : nurbs) {
        e->DrawNurbInDrawingDoc(e->IsHoleEntity() ? kLayerHoles : kLayerBoundary);
    }
}

void PartData::DrawOuterLoopEntitiesInDrawingDoc() const {
    for (const auto& e : lines) {
        if (!e->IsHoleEntity()) {
            e->DrawLineInDrawingDoc(kLayerBoundary);
        }
    }
    for (const auto& e : arcs) {
        if (!e->IsHoleEntity()) {
            e->DrawArcInDrawingDoc(kLayerBoundary);
        }
    }
    for (const auto& e : circles) {
        if (!e->IsHoleEntity()) {
            e->DrawCircleInDrawingDoc(kLayerBoundary);
        }
    }
    for (const auto& e : nurbs) {
        if (!e->IsHoleEntity()) {
            e->DrawNurbInDrawingDoc(kLayerBoundary);
        }
    }
}

void PartData::DrawInnerLoopInDrawingDoc(const CLoop* loop, int index) const {
    if (const auto* poly = dynamic_cast<const PolyLoop*>(loop)) {
        for (const Link* link : poly->Members()) {
            DrawLink(link, index);
        }
    } else if (const auto* circle = dynamic_cast<const ZqCircle*>(loop)) {
        circle->DrawCircleInDrawingDoc(index);
    }
}

void PartData::DrawLinkList(const std::list<Link*>& links, int index) const {
    for (const Link* link : links) {
        DrawLink(link, index);
    }
}

void PartData::DrawInDrawingDoc(bool flag) {
    MergeAll(flag);
    if (tubeShapeType == 0) {
        DrawEntitiesInDrawingDoc();
    } else {
        DrawOuterLoopEntitiesInDrawingDoc();
        std::list<CLoop*> loops;
        std::list<Link*> links;
        std::list<ZqLine*> stray;
        (void)ExtractInnerLoops(loops, links, stray); // without valid hole marks the lists stay empty
        for (CLoop* loop : loops) {
            int index = kLayerInnerLoops;
            if (tubeShapeType == 1 || IsSteelModelData()) {
                index = IsLoopIntersected(loop) ? kLayerInnerLoops : kLayerHoles;
            }
            if (IsSteelModelData() && IsLoopCrossedByThicknessLine(loop)) {
                index = kLayerInnerLoops;
            }
            DrawInnerLoopInDrawingDoc(loop, index);
            for (auto it = stray.begin(); it != stray.end();) {
                if (loop->IsPointPresent((*it)->StartPoint()) && loop->IsPointPresent((*it)->EndPoint())) {
                    (*it)->DrawLineInDrawingDoc(index);
                    delete *it;
                    it = stray.erase(it);
                } else {
                    ++it;
                }
            }
        }
        DrawHoleLinksInDrawingDoc(links);
        for (CLoop* loop : loops) {
            delete loop;
        }
        for (Link* link : links) {
            delete link;
        }
        for (ZqLine* line : stray) {
            delete line;
        }
    }
    for (const auto& frame : frames) {
        frame->DrawFrameInDrawingDoc();
    }
    for (const auto& sub : subLines) {
        if (sub->GetFaceTrimFlag() == 0) {
            sub->DrawSubLineInDrawingDoc();
        }
    }
    for (const auto& ref : refPoints) {
        ref->DrawRefPointInDrawingDoc();
    }
    for (const auto& pattern : patterns) {
        const StdHole* hole = pattern->GetHole();
        if (hole == nullptr || !hole->GetReliefHole()) {
            continue;
        }
        std::list<CLoop*> loops;
        hole->GetHoleLoops(loops);
        for (CLoop* loop : loops) {
            if (const auto* circle = dynamic_cast<const ZqCircle*>(loop)) {
                circle->DrawCircleInDrawingDoc(kLayerHoles);
            }
            delete loop;
        }
    }
    for (const auto& marking : markings) {
        marking->DrawMarkingNoteInDrawingDoc();
    }
}

void PartData::DrawBendlinesInDrawingDoc() const {
    for (const auto& bend : bendLines) {
        bend->DrawLineInDrawingDoc(bend->GetLineType() == ZqBendLine::LT_BACK ? kLayerBendDown : kLayerBendUp);
    }
}

void PartData::DrawFrames(short flag) const {
    for (const auto& frame : frames) {
        if (flag != 0 || frame->GetIsFormingVisible() == 1) {
            frame->DrawSymbol();
        }
    }
}

void PartData::DrawPatternLoopEntitiesInDrawingDoc(const CLoop* loop) const {
    if (const auto* poly = dynamic_cast<const PolyLoop*>(loop)) {
        for (const Link* link : poly->Members()) {
            if (dynamic_cast<const ZqLine*>(link) != nullptr || dynamic_cast<const ZqArc*>(link) != nullptr) {
                DrawLink(link, kLayerHoles);
            }
        }
    }
}

void PartData::DrawPatternInfoInDrawingDoc(short kind) const {
    for (const auto& pattern : patterns) {
        const StdHole* hole = pattern->GetHole();
        if (hole != nullptr && hole->GetReliefHole()) {
            continue;
        }
        std::list<CLoop*> loops;
        const int type = pattern->GetPatternType();
        const bool visibleOnly = kind == 0 && (type == HolePattern::PT_LAA || type == HolePattern::PT_GRID_X ||
                                               type == HolePattern::PT_GRID_Y);
        if (visibleOnly) {
            pattern->GetVisibleHoleLoops(loops);
        } else {
            pattern->GetHoleLoops(loops);
        }
        for (CLoop* loop : loops) {
            if (const auto* circle = dynamic_cast<const ZqCircle*>(loop)) {
                circle->DrawCircleInDrawingDoc(kLayerHoles);
            } else {
                DrawPatternLoopEntitiesInDrawingDoc(loop);
            }
            delete loop;
        }
    }
}

} // namespace flat
