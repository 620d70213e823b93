// The small plain entities of a flat pattern that are not links: texts (ZqText), marking notes (ZqMarking),
// joints (ZqJoint) and reference or centre-punch points (ZqReferencePoint). They are held by the part
// container, moved with it and drawn through the drawing primitives.
#pragma once

#include "flat/server/entities/ZqObject.h"

#include <string>

namespace flat {

class ZRL_EXPORT ZqText {
public:
    ZqText() = default;
    void SetText(const char* text);
    const char* GetText() const { return text_; }
    void SetBase(const Point2D& base) { base_ = base; }
    Point2D GetBase() const { return base_; }
    void SetTextType(int type) { textType_ = type; }
    int GetTextType() const { return textType_; }
    void SetTextColor(int colour) { colour_ = colour; }
    int GetTextColor() const { return colour_; }
    void SetHeight(double h) { height_ = h; }
    double GetHeight() const { return height_; }
    void SetPitch(double p) { pitch_ = p; }
    void SetStringAngle(double degrees) { angle_ = degrees; }
    double GetStringAngle() const { return angle_; }
    void Shift(const Point2D& v) { base_ += v; }
    // Moves the base and scales the height and pitch by the map's x scale.
    void Scale(const TMatrix2D& m);

private:
    char text_[5] = {};
    Point2D base_;
    int textType_ = 0;
    int colour_ = 0;
    double height_ = 0.0;
    double pitch_ = 0.0;
    double angle_ = 0.0;
};

class ZRL_EXPORT ZqMarking {
public:
    ZqMarking() = default;
    ZqMarking(const Point2D& base, const Point2D& position, const Point2D& vector, double angle, std::u16string text,
              double height);
    Point2D GetBase() const { return base_; }
    Point2D GetPosition() const { return position_; }
    const std::u16string& GetText() const { return text_; }
    void Shift(const Point2D& v);
    void TransformEntity(const Transformation* t);
    // Draws the note (base, position and height in metres) on the marking layer.
    void DrawMarkingNoteInDrawingDoc() const;

private:
    Point2D base_;
    Point2D position_;
    Point2D vector_{1, 0};
    double angle_ = 0.0;
    std::u16string text_;
    double height_ = 0.0;
};

class ZRL_EXPORT ZqJoint {
public:
    ZqJoint() = default;
    ZqJoint(const Point2D& position, int kind, int id) : position_(position), kind_(kind), id_(id) {}
    Point2D GetPosition() const { return position_; }
    int GetKind() const { return kind_; }
    int GetID() const { return id_; }
    void SetAttachStdHolePos(const Point2D& p) {
        attachPos_ = p;
        attached_ = true;
    }
    bool IsAttachedToStdHole() const { return attached_; }
    Point2D GetAttachStdHolePos() const { return attachPos_; }
    void Shift(const Point2D& v) { position_ += v; }
    void TransformEntity(const Transformation* t) { position_ = t->TransformCoeff(position_); }
    void DrawJointInDrawingDoc() const;

private:
    Point2D position_;
    int kind_ = 0;
    int id_ = 0;
    Point2D attachPos_;
    bool attached_ = false;
};

class ZRL_EXPORT ZqReferencePoint {
public:
    ZqReferencePoint() = default;
    explicit ZqReferencePoint(const Point2D& p) : point_(p) {}
    virtual ~ZqReferencePoint() = default;
    virtual ZqReferencePoint* Copy() const { return new ZqReferencePoint(*this); }
    Point2D GetRefPoint() const { return point_; }
    void Shift(const Point2D& v) { point_ += v; }
    void Scale(const TMatrix2D& m) { point_ = m.TransformPoint(point_); }
    void TransformEntity(const Transformation* t) { point_ = t->TransformCoeff(point_); }
    // A centre-punch point on layer 7.
    void DrawRefPointInDrawingDoc() const;

protected:
    ZqReferencePoint(const ZqReferencePoint&) = default;

private:
    Point2D point_;
};

} // namespace flat
