#include "flat/server/entities/ZqFrame.h"

#include "flat/server/entities/Nurbs.h"
#include "flat/server/entities/ZqCircle.h"
#include "flat/server/entities/ZqLine.h"

namespace flat {

namespace {
void DrawEntity(const LinearObject* entity, int layer) {
    if (const auto* line = dynamic_cast<const ZqLine*>(entity)) {
        line->DrawLineInDrawingDoc(layer);
    } else if (const auto* arc = dynamic_cast<const ZqArc*>(entity)) {
        arc->DrawArcInDrawingDoc(layer);
    } else if (const auto* circle = dynamic_cast<const ZqCircle*>(entity)) {
        circle->DrawCircleInDrawingDoc(layer);
    } else if (const auto* nurbs = dynamic_cast<const Nurbs*>(entity)) {
        nurbs->DrawNurbInDrawingDoc(layer);
    }
}

CLoop* CopyOf(const std::unique_ptr<CLoop>& loop) { return loop ? loop->Copy_Loop() : nullptr; }
} // namespace

ZqFrame::ZqFrame(std::string formingName, int upDown, int visible)
    : formingName_(std::move(formingName)), upDown_(upDown), visible_(visible) {}

ZqFrame::ZqFrame(const ZqFrame& other)
    : formingName_(other.formingName_), upDown_(other.upDown_), visible_(other.visible_) {
    for (const auto& e : other.entities_) {
        entities_.emplace_back(static_cast<LinearObject*>(e->Copy_ZqObject()));
    }
}

void ZqFrame::Shift(const Point2D& v) {
    for (auto& e : entities_) {
        e->Shift(v);
    }
}

void ZqFrame::Scale(const TMatrix2D& m) {
    for (auto& e : entities_) {
        e->Scale(m);
    }
}

void ZqFrame::TransformEntity(const Transformation* t) {
    for (auto& e : entities_) {
        e->TransformEntity(t);
    }
}

void ZqFrame::DrawFrameInDrawingDoc() const {
    if (visible_ == 1) {
        DrawSymbol();
    }
}

void ZqFrame::DrawSymbol() const {
    for (const auto& e : entities_) {
        DrawEntity(e.get(), GetLayer());
    }
}

ZqProjectionHole::ZqProjectionHole(CLoop* visible, CLoop* projection) : visible_(visible), projection_(projection) {}

ZqProjectionHole::ZqProjectionHole(const ZqProjectionHole& other)
    : visible_(CopyOf(other.visible_)), projection_(CopyOf(other.projection_)) {}

void ZqProjectionHole::Shift(const Point2D& v) {
    for (auto* loop : {visible_.get(), projection_.get()}) {
        if (loop != nullptr) {
            loop->Shift(v);
        }
    }
}

void ZqProjectionHole::Scale(const TMatrix2D& m) {
    for (auto* loop : {visible_.get(), projection_.get()}) {
        if (loop != nullptr) {
            loop->Scale(m);
        }
    }
}

void ZqProjectionHole::MergeLine(bool) {
    for (auto* loop : {visible_.get(), projection_.get()}) {
        if (loop != nullptr) {
            loop->MergeLinksIfPossible();
        }
    }
}

void ZqProjectionHole::MergeArcAndCircle() {
    for (auto* loop : {visible_.get(), projection_.get()}) {
        if (loop != nullptr) {
            loop->MergeLinksIfPossible();
        }
    }
}

} // namespace flat
