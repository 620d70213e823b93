// ZqUnFoldSubLine: an auxiliary line of an unfolded part (reference line, face trim, chamfer or laser-cut
// line) owning its entity, a line, arc, circle or NURBS.
#pragma once

#include "flat/server/entities/ZqObject.h"

#include <memory>

namespace flat {

class ZRL_EXPORT ZqUnFoldSubLine {
public:
    // Entity types: 1 line, 2 arc, 3 circle, 4 NURBS.
    enum EntityType : int { EN_LINE = 1, EN_ARC = 2, EN_CIRCLE = 3, EN_NURBS = 4 };

    // Takes over the entity.
    ZqUnFoldSubLine(LinearObject* entity, int entityType, int subLineType, int upDown, int flag, int faceTrim);
    ZqUnFoldSubLine(const ZqUnFoldSubLine& other);
    ZqUnFoldSubLine& operator=(const ZqUnFoldSubLine&) = delete;
    virtual ~ZqUnFoldSubLine() = default;

    int GetEntityType() const { return entityType_; }
    void SetEntityType(int type) { entityType_ = type; }
    int GetSubLineType() const { return subLineType_; }
    int GetUpDownFlag() const { return upDown_; }
    int GetFlag() const { return flag_; }
    int GetFaceTrimFlag() const { return faceTrim_; }
    // A copy of the entity (the caller owns it).
    LinearObject* GetEntityData() const { return static_cast<LinearObject*>(entity_->Copy_ZqObject()); }
    const LinearObject* GetEntityDataNoCopy() const { return entity_.get(); }
    void Shift(const Point2D& v) { entity_->Shift(v); }
    void Scale(const TMatrix2D& m) { entity_->Scale(m); }
    void TransformEntity(const Transformation* t) { entity_->TransformEntity(t); }
    // Type 1 on layer 7 (flag 1) or 13, type 2 (laser cut) on layer 12.
    void DrawSubLineInDrawingDoc() const;

private:
    std::unique_ptr<LinearObject> entity_;
    int entityType_;
    int subLineType_;
    int upDown_;
    int flag_;
    int faceTrim_;
};

} // namespace flat
