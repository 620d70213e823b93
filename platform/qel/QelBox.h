// An axis-aligned box of the modelling wrapper (`low` and `high` corners). A default box is empty; combining
// with an empty box changes nothing. Containment and intersection honour the linear resolution in force, which
// callers relax before testing.
#pragma once

#include "platform/base/Export.h"
#include "platform/qel/QelList.h"
#include "platform/qel/QelPlane.h"
#include "platform/qel/QelVector.h"

class ZRL_EXPORT QelBox {
public:
    QelBox() = default;
    // The box spanned by the two corners (in any order).
    QelBox(const QelPosition& a, const QelPosition& b);

    bool IsEmpty() const { return empty_; }
    const QelPosition& low() const { return low_; }
    const QelPosition& high() const { return high_; }
    QelPosition mid() const;
    void SetLow(const QelPosition& p);
    void SetHigh(const QelPosition& p);
    void Set(const QelPosition& a, const QelPosition& b);
    // Grows the box to take in the point.
    void AddPoint(const QelPosition& p);

    // Enlarges the box by d on every side (shrinks for negative d).
    QelBox& offset(double d);
    QelBox& expand(double d) { return offset(d); }
    // Grows this box to take in the other one.
    QelBox& CombineBox(const QelBox& other);
    static QelBox CombineBox(const QelBox& a, const QelBox& b);

    // True when the boxes meet (touching within the resolution counts); `common` gets the common part.
    bool IntersectBoxBox(const QelBox& other) const;
    bool IntersectBoxBox(const QelBox& other, QelBox& common) const;
    bool IsInsidePoint(const QelPosition& p) const;
    // The six bounding planes: low x, high x, low y, high y, low z, high z, normals pointing out of the box.
    QelReturnStatus CreatePlanes(QelList<QelPlane>& planes) const;
    // Distance between the boxes; 0 when they meet.
    static double GetShortestDistanceBetweenBoxes(const QelBox& a, const QelBox& b);

    // True when this box contains the other one.
    bool operator>>(const QelBox& other) const;
    bool operator==(const QelBox& other) const;
    bool operator!=(const QelBox& other) const { return !(*this == other); }

private:
    QelPosition low_, high_;
    bool empty_ = true;
};
