#include "flat/server/entities/ZqUnFoldSubLine.h"

#include "flat/server/entities/Nurbs.h"
#include "flat/server/entities/ZqCircle.h"
#include "flat/server/entities/ZqLine.h"

namespace flat {

ZqUnFoldSubLine::ZqUnFoldSubLine(LinearObject* entity, int entityType, int subLineType, int upDown, int flag,
                                 int faceTrim)
    : entity_(entity), entityType_(entityType), subLineType_(subLineType), upDown_(upDown), flag_(flag),
      faceTrim_(faceTrim) {}

ZqUnFoldSubLine::ZqUnFoldSubLine(const ZqUnFoldSubLine& other)
    : entity_(other.GetEntityData()), entityType_(other.entityType_), subLineType_(other.subLineType_),
      upDown_(other.upDown_), flag_(other.flag_), faceTrim_(other.faceTrim_) {}

void ZqUnFoldSubLine::DrawSubLineInDrawingDoc() const {
    int layer = 0;
    if (subLineType_ == 1) {
        layer = flag_ == 1 ? 7 : 13;
    } else if (subLineType_ == 2) {
        layer = 12;
    } else {
        return;
    }
    if (const auto* line = dynamic_cast<const ZqLine*>(entity_.get())) {
        line->DrawLineInDrawingDoc(layer);
    } else if (const auto* arc = dynamic_cast<const ZqArc*>(entity_.get())) {
        arc->DrawArcInDrawingDoc(layer);
    } else if (const auto* circle = dynamic_cast<const ZqCircle*>(entity_.get())) {
        circle->DrawCircleInDrawingDoc(layer);
    } else if (const auto* nurbs = dynamic_cast<const Nurbs*>(entity_.get())) {
        nurbs->DrawNurbInDrawingDoc(layer);
    }
}

} // namespace flat
