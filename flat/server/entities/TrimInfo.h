// Trim records: where a cutting line crosses a loop of a sheet. TrimInfo holds the two parameters and the
// loop's group id; IntersectionInfo adds the cut type and the element type of the loop.
#pragma once

#include "flat/server/entities/ZqObject.h"

#include <cmath>

namespace flat {

class ZRL_EXPORT TrimInfo {
public:
    TrimInfo() = default;
    TrimInfo(double linePar, long loopId, double loopPar) : linePar_(linePar), loopId_(loopId), loopPar_(loopPar) {}
    TrimInfo(const TrimInfo&) = default;
    virtual ~TrimInfo() = default;

    // A separate copy owned by the caller.
    virtual TrimInfo* Clone() const = 0;
    virtual double Distance(double x, const Point2D& a, const Point2D& b, double d) const = 0;
    virtual CutType GetCutType() const = 0;
    virtual Point2D GetPoint() const { return Point2D(); }

    double GetLineParameter() const { return linePar_; }
    long GetLoopId() const { return loopId_; }
    double GetLoopParameter() const { return loopPar_; }
    int GetExtra() const { return extra_; }

protected:
    TrimInfo& operator=(const TrimInfo&) = default;

    double linePar_ = 0.0;
    long loopId_ = 0;
    int extra_ = 0;
    double loopPar_ = 0.0;
};

class ZRL_EXPORT IntersectionInfo : public TrimInfo {
public:
    IntersectionInfo(double linePar, long loopId, CutType cut, double loopPar, ElementType type)
        : TrimInfo(linePar, loopId, loopPar), cut_(cut), type_(type) {}
    IntersectionInfo(const IntersectionInfo&) = default;

    TrimInfo* Clone() const override { return new IntersectionInfo(*this); }
    double Distance(double x, const Point2D&, const Point2D&, double) const override { return std::fabs(linePar_ - x); }
    CutType GetCutType() const override { return cut_; }
    ElementType GetElementType() const { return type_; }

private:
    CutType cut_;
    ElementType type_;
};

} // namespace flat
