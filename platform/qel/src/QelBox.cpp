// Axis-aligned boxes.
#include "platform/qel/QelBox.h"

#include "platform/qel/QelResolution.h"

#include <algorithm>
#include <cmath>

QelBox::QelBox(const QelPosition& a, const QelPosition& b) {
    Set(a, b);
}

QelPosition QelBox::mid() const {
    return {0.5 * (low_.x + high_.x), 0.5 * (low_.y + high_.y), 0.5 * (low_.z + high_.z)};
}

void QelBox::SetLow(const QelPosition& p) {
    low_ = p;
    if (empty_) {
        high_ = p;
    }
    empty_ = false;
}

void QelBox::SetHigh(const QelPosition& p) {
    high_ = p;
    if (empty_) {
        low_ = p;
    }
    empty_ = false;
}

void QelBox::Set(const QelPosition& a, const QelPosition& b) {
    low_ = {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)};
    high_ = {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)};
    empty_ = false;
}

void QelBox::AddPoint(const QelPosition& p) {
    if (empty_) {
        Set(p, p);
        return;
    }
    for (int i = 0; i < 3; ++i) {
        low_[i] = std::min(low_[i], p[i]);
        high_[i] = std::max(high_[i], p[i]);
    }
}

QelBox& QelBox::offset(double d) {
    if (empty_) {
        return *this;
    }
    for (int i = 0; i < 3; ++i) {
        low_[i] -= d;
        high_[i] += d;
        if (low_[i] > high_[i]) { // shrunk past its middle
            low_[i] = high_[i] = 0.5 * (low_[i] + high_[i]);
        }
    }
    return *this;
}

QelBox& QelBox::CombineBox(const QelBox& other) {
    if (other.empty_) {
        return *this;
    }
    AddPoint(other.low_);
    AddPoint(other.high_);
    return *this;
}

QelBox QelBox::CombineBox(const QelBox& a, const QelBox& b) {
    QelBox result = a;
    result.CombineBox(b);
    return result;
}

bool QelBox::IntersectBoxBox(const QelBox& other) const {
    QelBox common;
    return IntersectBoxBox(other, common);
}

bool QelBox::IntersectBoxBox(const QelBox& other, QelBox& common) const {
    if (empty_ || other.empty_) {
        return false;
    }
    const double slack = qel::CurrentResAbs();
    QelPosition lo, hi;
    for (int i = 0; i < 3; ++i) {
        lo[i] = std::max(low_[i], other.low_[i]);
        hi[i] = std::min(high_[i], other.high_[i]);
        if (lo[i] > hi[i] + slack) {
            return false;
        }
    }
    common.Set(lo, hi);
    return true;
}

bool QelBox::IsInsidePoint(const QelPosition& p) const {
    if (empty_) {
        return false;
    }
    const double slack = qel::CurrentResAbs();
    for (int i = 0; i < 3; ++i) {
        if (p[i] < low_[i] - slack || p[i] > high_[i] + slack) {
            return false;
        }
    }
    return true;
}

QelReturnStatus QelBox::CreatePlanes(QelList<QelPlane>& planes) const {
    if (empty_) {
        return QelReturnStatus::Failure(qel::kErrorBadArgument);
    }
    planes.clear();
    const QelVector axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    for (int i = 0; i < 3; ++i) {
        planes.emplace_back(low_, -axes[i]);
        planes.emplace_back(high_, axes[i]);
    }
    return {};
}

double QelBox::GetShortestDistanceBetweenBoxes(const QelBox& a, const QelBox& b) {
    double sum = 0.0;
    for (int i = 0; i < 3; ++i) {
        const double gap = std::max({0.0, a.low_[i] - b.high_[i], b.low_[i] - a.high_[i]});
        sum += gap * gap;
    }
    return std::sqrt(sum);
}

bool QelBox::operator>>(const QelBox& other) const {
    return !empty_ && !other.empty_ && IsInsidePoint(other.low_) && IsInsidePoint(other.high_);
}

bool QelBox::operator==(const QelBox& other) const {
    if (empty_ || other.empty_) {
        return empty_ == other.empty_;
    }
    return low_ == other.low_ && high_ == other.high_;
}
