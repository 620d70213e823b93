#include "flat/server/entities/ZqAnnotations.h"

#include "flat/server/draw/DrawPrimitives.h"
#include "flat/server/geometry/FlatTolerances.h"
#include "flat/server/part/NameText.h"

namespace flat {

void ZqText::SetText(const char* text) {
    CopyNameText(text_, sizeof text_, text);
}

void ZqText::Scale(const TMatrix2D& m) {
    base_ = m.TransformPoint(base_);
    const double f = m.TransformVector(Point2D(1, 0)).x;
    height_ *= f;
    pitch_ *= f;
}

ZqMarking::ZqMarking(const Point2D& base, const Point2D& position, const Point2D& vector, double angle,
                     std::u16string text, double height)
    : base_(base), position_(position), vector_(vector), angle_(angle), text_(std::move(text)), height_(height) {}

void ZqMarking::Shift(const Point2D& v) {
    base_ += v;
    position_ += v;
}

void ZqMarking::TransformEntity(const Transformation* t) {
    base_ = t->TransformCoeff(base_);
    position_ = t->TransformCoeff(position_);
}

void ZqMarking::DrawMarkingNoteInDrawingDoc() const {
    double base[3] = {base_.x / kMillimetresPerMetre, base_.y / kMillimetresPerMetre, 0.0};
    double position[3] = {position_.x / kMillimetresPerMetre, position_.y / kMillimetresPerMetre, 0.0};
    double vector[3] = {vector_.x, vector_.y, 0.0};
    (void)DrawMarking(base, position, vector, 0.0, angle_, text_.c_str(), height_ / kMillimetresPerMetre, u"", true,
                      u""); // the primitive reports its own failure
}

void ZqJoint::DrawJointInDrawingDoc() const {
    (void)DrawJointPoint(position_.x, position_.y); // the primitive reports its own failure
}

void ZqReferencePoint::DrawRefPointInDrawingDoc() const {
    (void)DrawPointInDoc(7, point_.x, point_.y); // the primitive reports its own failure
}

} // namespace flat
