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

ZqProjectionHole::ZqProjectionHole(CLoopElement* visible, CLoopElement* projection)
    : visible_(visible), projection_(projection) {}

ZqProjectionHole::ZqProjectionHole(const ZqProjectionHole& other)
    : visible_(other.visible_ ? new CLoopElement(other.visible_.get()) : nullptr),
      projection_(other.projection_ ? new CLoopElement(other.projection_.get()) : nullptr) {}

void ZqProjectionHole::Shift(const Point2D& v) {
    for (auto* element : {visible_.get(), projection_.get()}) {
        if (element != nullptr) {
            element->Shift(v);
        }
    }
}

void ZqProjectionHole::Scale(const TMatrix2D& m) {
    for (auto* element : {visible_.get(), projection_.get()}) {
        if (element != nullptr) {
            element->Scale(m);
        }
    }
}

void ZqProjectionHole::MergeLine(bool flag) {
    for (auto* element : {visible_.get(), projection_.get()}) {
        if (element != nullptr) {
            element->MergeLine(flag);
            element->SetHoleFlg(true);
        }
    }
}

void ZqProjectionHole::MergeArcAndCircle() {
    for (auto* element : {visible_.get(), projection_.get()}) {
        if (element != nullptr) {
            element->MergeArcAndCircle();
            element->SetHoleFlg(true);
        }
    }
}

} // namespace flat
