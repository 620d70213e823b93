#include "flat/server/buffer/PlainRecords.h"

#include "flat/server/geometry/FlatTolerances.h"
#include "flat/server/loops/PolyLink.h"
#include "platform/core/LittleEndian.h"

#include <cmath>
#include <limits>
#include <memory>

namespace flat {

namespace {
constexpr int32_t kLineRecord = 32;
constexpr int32_t kArcRecord = 42;
constexpr int32_t kCircleRecord = 26;
// No curve of a flat pattern has more control points, knots or pass points than this.
constexpr int32_t kMaxCurveCount = 1 << 20;
// Pass points taken from an exact curve that is read back.
constexpr int kCurveSamples = 33;

class Writer {
public:
    Writer(char* buffer, int32_t& position) : buffer_(buffer), position_(position) {}
    template <class T> void Put(T value) {
        zrl::core::StoreLittleEndian(reinterpret_cast<std::uint8_t*>(buffer_ + position_), value);
        position_ += static_cast<int32_t>(sizeof(T));
    }
    void Put(const Point2D& p) {
        Put(p.x);
        Put(p.y);
    }

private:
    char* buffer_;
    int32_t& position_;
};

class Reader {
public:
    Reader(const char* buffer, int32_t length, int32_t position) : buffer_(buffer), length_(length), at_(position) {}
    template <class T> bool Get(T& value) {
        if (at_ < 0 || at_ > length_ || length_ - at_ < static_cast<int32_t>(sizeof(T))) {
            return false;
        }
        value = zrl::core::LoadLittleEndian<T>(reinterpret_cast<const std::uint8_t*>(buffer_ + at_));
        at_ += static_cast<int32_t>(sizeof(T));
        return true;
    }
    bool Get(Point2D& p) { return Get(p.x) && Get(p.y); }
    bool Skip(int32_t n) {
        if (length_ - at_ < n) {
            return false;
        }
        at_ += n;
        return true;
    }
    int32_t Position() const { return at_; }

private:
    const char* buffer_;
    int32_t length_;
    int32_t at_;
};

bool IsCount(int32_t n) {
    return n >= 0 && n <= kMaxCurveCount;
}

bool IsFinite(const Point2D& p) {
    return std::isfinite(p.x) && std::isfinite(p.y);
}

bool IsRadius(double r) {
    return std::isfinite(r) && r > kLinearTolerance;
}
} // namespace

void GetLineRecordSize(const ZqLine&, int32_t& size) {
    size += kLineRecord;
}

void GetArcRecordSize(const ZqArc&, int32_t& size) {
    size += kArcRecord;
}

void GetCircleRecordSize(const ZqCircle&, int32_t& size) {
    size += kCircleRecord;
}

void GetNurbsRecordSize(const Nurbs& nurbs, int32_t& size) {
    size += 4;
    const std::unique_ptr<FreeCurve> curve(nurbs.GetIsFreeCurve() != 0 ? nurbs.GetFreeCurve() : nullptr);
    if (curve) {
        size += 2 + 4 + 8 * static_cast<int32_t>(curve->GetKnots().size()) + 2 +
                24 * static_cast<int32_t>(curve->GetControlPoints().size()) + 4 +
                8 * static_cast<int32_t>(curve->GetWeights().size());
        return;
    }
    std::list<Point2D> pass;
    nurbs.GetListOfPassPoints(pass);
    size += 4 + 16 * static_cast<int32_t>(pass.size());
}

void FillLineRecord(const ZqLine& line, char* buffer, int32_t& position) {
    Writer w(buffer, position);
    w.Put(line.StartPoint());
    w.Put(line.EndPoint());
}

void FillArcRecord(const ZqArc& arc, char* buffer, int32_t& position) {
    Writer w(buffer, position);
    w.Put(arc.GetCenter());
    w.Put(arc.GetRadius());
    w.Put(arc.CCW_ArcStartAngle());
    w.Put(arc.CCW_ArcEndAngle());
    w.Put(static_cast<int16_t>(arc.GetDirection()));
}

void FillCircleRecord(const ZqCircle& circle, char* buffer, int32_t& position) {
    Writer w(buffer, position);
    w.Put(circle.GetCenter());
    w.Put(circle.GetRadius());
    w.Put(int16_t{0});
}

bool CanFillNurbsRecord(const Nurbs& nurbs) {
    const std::unique_ptr<FreeCurve> curve(nurbs.GetIsFreeCurve() != 0 ? nurbs.GetFreeCurve() : nullptr);
    return !curve || curve->GetControlPoints().size() <= static_cast<size_t>(std::numeric_limits<int16_t>::max());
}

bool FillNurbsRecord(const Nurbs& nurbs, char* buffer, int32_t& position) {
    if (!CanFillNurbsRecord(nurbs)) {
        return false;
    }
    Writer w(buffer, position);
    const std::unique_ptr<FreeCurve> curve(nurbs.GetIsFreeCurve() != 0 ? nurbs.GetFreeCurve() : nullptr);
    w.Put(static_cast<int32_t>(curve ? 1 : 0));
    if (curve) {
        w.Put(curve->GetOrder());
        const auto knots = curve->GetKnots();
        w.Put(static_cast<int32_t>(knots.size()));
        for (double k : knots) {
            w.Put(k);
        }
        const auto points = curve->GetControlPoints();
        w.Put(static_cast<int16_t>(points.size()));
        for (const QelPosition& p : points) {
            w.Put(p.x);
            w.Put(p.y);
            w.Put(p.z);
        }
        const auto weights = curve->GetWeights();
        w.Put(static_cast<int32_t>(weights.size()));
        for (double v : weights) {
            w.Put(v);
        }
        return true;
    }
    std::list<Point2D> pass;
    nurbs.GetListOfPassPoints(pass);
    w.Put(static_cast<int32_t>(pass.size()));
    for (const Point2D& p : pass) {
        w.Put(p);
    }
    return true;
}

bool ReadLineRecord(const char* buffer, int32_t length, ZqLine*& line, int32_t& position) {
    Reader r(buffer, length, position);
    Point2D s;
    Point2D e;
    if (!r.Get(s) || !r.Get(e) || !IsFinite(s) || !IsFinite(e)) {
        return false;
    }
    line = new ZqLine(s, e, 0, 0, ET_PLAIN);
    position = r.Position();
    return true;
}

bool ReadArcRecord(const char* buffer, int32_t length, ZqArc*& arc, int32_t& position) {
    Reader r(buffer, length, position);
    Point2D c;
    double radius = 0;
    double a = 0;
    double b = 0;
    int16_t dir = 0;
    if (!r.Get(c) || !r.Get(radius) || !r.Get(a) || !r.Get(b) || !r.Get(dir)) {
        return false;
    }
    if (!IsFinite(c) || !IsRadius(radius) || !std::isfinite(a) || !std::isfinite(b)) {
        return false;
    }
    const LoopDir d = dir == 1 ? CW : CCW;
    // The record holds the counter-clockwise angles; a clockwise arc travels from the end one.
    arc = new ZqArc(c, radius, d == CCW ? a : b, d == CCW ? b : a, d, 0, 0, 0, ET_PLAIN, false);
    position = r.Position();
    return true;
}

bool ReadCircleRecord(const char* buffer, int32_t length, ZqCircle*& circle, int32_t& position) {
    Reader r(buffer, length, position);
    Point2D c;
    double radius = 0;
    if (!r.Get(c) || !r.Get(radius) || !r.Skip(2) || !IsFinite(c) || !IsRadius(radius)) {
        return false;
    }
    circle = new ZqCircle(c, radius, CCW, 0, 0, ET_PLAIN, false);
    position = r.Position();
    return true;
}

bool ReadNurbsRecord(const char* buffer, int32_t length, Nurbs*& nurbs, int32_t& position) {
    Reader r(buffer, length, position);
    int32_t isFree = 0;
    if (!r.Get(isFree)) {
        return false;
    }
    std::list<Point2D> pass;
    std::unique_ptr<FreeCurve> curve;
    if (isFree != 0) {
        int16_t order = 0;
        int32_t knotCount = 0;
        if (!r.Get(order) || !r.Get(knotCount) || !IsCount(knotCount)) {
            return false;
        }
        std::vector<double> knots(static_cast<size_t>(knotCount));
        for (double& k : knots) {
            if (!r.Get(k)) {
                return false;
            }
        }
        int16_t count = 0;
        if (!r.Get(count) || count < 0) {
            return false;
        }
        std::vector<QelPosition> points(static_cast<size_t>(count));
        for (QelPosition& p : points) {
            if (!r.Get(p.x) || !r.Get(p.y) || !r.Get(p.z)) {
                return false;
            }
        }
        int32_t weightCount = 0;
        if (!r.Get(weightCount) || !IsCount(weightCount)) {
            return false;
        }
        std::vector<double> weights(static_cast<size_t>(weightCount));
        for (double& v : weights) {
            if (!r.Get(v)) {
                return false;
            }
        }
        curve = std::make_unique<FreeCurve>(order, count, points, knots);
        curve->SetWeights(weights);
        if (!curve->IsValid()) {
            return false;
        }
        // The pass points of an exact curve are not stored with it: they are taken from the curve.
        pass = curve->SamplePassPoints(kCurveSamples);
    } else {
        int32_t n = 0;
        if (!r.Get(n) || !IsCount(n)) {
            return false;
        }
        for (int32_t i = 0; i < n; ++i) {
            Point2D p;
            if (!r.Get(p) || !IsFinite(p)) {
                return false;
            }
            pass.push_back(p);
        }
    }
    if (pass.size() < 2) {
        return false;
    }
    nurbs = new Nurbs(new PolyLink(pass), curve.release(), isFree != 0 ? 1 : 0, false);
    position = r.Position();
    return true;
}

} // namespace flat
