// Planar value types of the flat pattern: Point2D (a point or vector in the plane) and Rect2D (an
// axis-parallel rectangle given by two corners). Part data is in millimetres. Both are plain values.
#pragma once

#include "platform/base/Export.h"

#include <cstdint>

namespace flat {

// The platform point and rectangle of the preview code: 32-bit integers.
struct POINT {
    int32_t x = 0;
    int32_t y = 0;
};
struct RECT {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;
};

class ZRL_EXPORT Point2D {
public:
    double x = 0.0;
    double y = 0.0;

    Point2D() = default;
    Point2D(double px, double py) : x(px), y(py) {}
    explicit Point2D(const POINT& p) : x(p.x), y(p.y) {}

    void Change(double px, double py) {
        x = px;
        y = py;
    }
    double operator[](int index) const { return index == 0 ? x : y; }
    double& operator[](int index) { return index == 0 ? x : y; }
    double At(int index) const { return (*this)[index]; }

    // 1 when both coordinates differ by less than the point tolerance.
    int operator==(const Point2D& other) const;
    int operator!=(const Point2D& other) const { return (*this == other) ? 0 : 1; }
    double Distance(const Point2D& other) const;
    // 1 when tol > Distance (strict).
    int IsEqual(const Point2D& other, double tol) const;
    // 1 when Distance <= tol.
    int IsPointWithinTolerance(const Point2D& other, double tol) const;

    Point2D operator*(double f) const { return {x * f, y * f}; }
    Point2D operator/(double f) const { return {x / f, y / f}; }
    Point2D& operator*=(double f) {
        x *= f;
        y *= f;
        return *this;
    }
    Point2D& operator+=(double d) {
        x += d;
        y += d;
        return *this;
    }
    Point2D& operator+=(const Point2D& v) {
        x += v.x;
        y += v.y;
        return *this;
    }
    Point2D operator+(const Point2D& v) const { return {x + v.x, y + v.y}; }
    Point2D operator-(const Point2D& v) const { return {x - v.x, y - v.y}; }

    // Each coordinate truncated toward zero; callers test IsConvertibleToPOINT first.
    explicit operator POINT() const;
    int IsConvertibleToPOINT() const;
    // A copy of the point (the centre of a circle or arc hands it out this way).
    Point2D Copy() const { return *this; }
};

class ZRL_EXPORT Rect2D {
public:
    Rect2D() = default;
    Rect2D(const Point2D& first, const Point2D& second) : corner_{first, second} {}
    explicit Rect2D(const RECT& r);

    void Change(const Point2D& first, const Point2D& second) {
        corner_[0] = first;
        corner_[1] = second;
    }
    explicit operator RECT() const;
    int IsConvertibleToRECT() const;
    Point2D operator[](int index) const { return corner_[index == 0 ? 0 : 1]; }
    Point2D& operator[](int index) { return corner_[index == 0 ? 0 : 1]; }

    double Xmin() const { return corner_[0].x; }
    double Ymin() const { return corner_[0].y; }
    double Xmax() const { return corner_[1].x; }
    double Ymax() const { return corner_[1].y; }
    double Area() const { return (Xmax() - Xmin()) * (Ymax() - Ymin()); }
    int IsProper() const { return (Xmax() > Xmin() && Ymax() > Ymin()) ? 1 : 0; }
    int IsPointInside(const Point2D& p) const;
    int IsRectInside(const Rect2D& r) const;
    int IsRectOutside(const Rect2D& r) const;
    void ShiftRect(const Point2D& v);
    // 0 when the rectangles are apart in x or in y; touching rectangles overlap.
    int Overlap(const Rect2D& other) const;
    // Grows the rectangle to include the point or the rectangle.
    Rect2D& operator+=(const Point2D& p);
    Rect2D& operator+=(const Rect2D& r);

private:
    Point2D corner_[2];
};

} // namespace flat
