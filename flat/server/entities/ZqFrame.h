// ZqFrame: a forming frame placed on the flat pattern (its name, up/down flag, visibility and outline
// entities) and ZqProjectionHole: a projection hole of a tube part with its visible and projected loop
// elements.
#pragma once

#include "flat/server/entities/ZqObject.h"
#include "flat/server/loops/CLoopElement.h"

#include <memory>
#include <string>

namespace flat {

class ZRL_EXPORT ZqFrame {
public:
    ZqFrame(std::string formingName, int upDown, int visible);
    ZqFrame(const ZqFrame& other);
    ZqFrame& operator=(const ZqFrame&) = delete;

    const std::string& GetFormingName() const { return formingName_; }
    int GetUpDownFlag() const { return upDown_; }
    int GetIsFormingVisible() const { return visible_; }
    // Takes over the entity (a line, arc, circle or NURBS of the frame's outline).
    void AddEntity(LinearObject* entity) { entities_.emplace_back(entity); }
    size_t NoOfEntities() const { return entities_.size(); }
    void Shift(const Point2D& v);
    void Scale(const TMatrix2D& m);
    void TransformEntity(const Transformation* t);
    // The layer of the frame: 2 up, 3 down.
    int GetLayer() const { return upDown_ == 1 ? 2 : 3; }
    // Draws the outline when the forming is visible.
    void DrawFrameInDrawingDoc() const;
    // Draws the outline whatever the visibility.
    void DrawSymbol() const;

private:
    std::string formingName_;
    int upDown_;
    int visible_;
    std::vector<std::unique_ptr<LinearObject>> entities_;
};

class ZRL_EXPORT ZqProjectionHole {
public:
    // Takes over the two loop elements (either may be null).
    ZqProjectionHole(CLoopElement* visible, CLoopElement* projection);
    ZqProjectionHole(const ZqProjectionHole& other);
    ZqProjectionHole& operator=(const ZqProjectionHole&) = delete;

    const CLoopElement* GetVisibleHoleElement() const { return visible_.get(); }
    const CLoopElement* GetProjectionHoleElement() const { return projection_.get(); }
    void Shift(const Point2D& v);
    void Scale(const TMatrix2D& m);
    // Joins the lines (arcs and circles) of both elements and marks their entities as hole entities again.
    void MergeLine(bool flag);
    void MergeArcAndCircle();

private:
    std::unique_ptr<CLoopElement> visible_;
    std::unique_ptr<CLoopElement> projection_;
};

} // namespace flat
