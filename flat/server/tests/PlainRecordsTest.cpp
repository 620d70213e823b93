// The plain entity records of the part-data buffer: damaged values are refused like short records, and a
// curve whose control points do not fit the record's count is refused rather than cut.
#include "flat/server/buffer/PlainRecords.h"
#include "flat/server/loops/CLoopElement.h"
#include "flat/server/loops/PolyLink.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>

namespace flat {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// The doubles as they lie in the buffer, followed by `tail` zero bytes.
std::vector<char> Doubles(std::initializer_list<double> values, size_t tail = 0) {
    std::vector<char> bytes(values.size() * sizeof(double) + tail);
    std::memcpy(bytes.data(), std::data(values), values.size() * sizeof(double));
    return bytes;
}

std::vector<char> PassPoints(std::initializer_list<double> xy) {
    std::vector<char> bytes(8);
    const int32_t n = static_cast<int32_t>(xy.size() / 2);
    std::memcpy(bytes.data() + 4, &n, 4);
    const auto values = Doubles(xy);
    bytes.insert(bytes.end(), values.begin(), values.end());
    return bytes;
}

// Reads one record of the kind; answers whether an entity was made (and frees it).
using Read = std::function<bool(const std::vector<char>&, int32_t&)>;

template <class T, class F> Read Reader(F read) {
    return [read](const std::vector<char>& b, int32_t& at) {
        T* made = nullptr;
        const bool ok = read(b.data(), static_cast<int32_t>(b.size()), made, at);
        EXPECT_EQ(ok, made != nullptr);
        delete made;
        return ok;
    };
}

TEST(PlainRecordsTest, DamagedValuesAreRefusedLikeShortRecords) {
    const Read line = Reader<ZqLine>(ReadLineRecord);
    const Read arc = Reader<ZqArc>(ReadArcRecord);
    const Read circle = Reader<ZqCircle>(ReadCircleRecord);
    const Read curve = Reader<Nurbs>(ReadNurbsRecord);
    const struct Case {
        const char* name;
        Read read;
        std::vector<char> bytes;
        bool accepted;
    } cases[] = {
        {"line", line, Doubles({0, 0, 10, 0}), true},
        {"line starting at no number", line, Doubles({kNaN, 0, 10, 0}), false},
        {"line ending at infinity", line, Doubles({0, 0, 10, kInf}), false},
        {"arc", arc, Doubles({0, 0, 5, 0, 1.5}, 2), true},
        {"arc of negative radius", arc, Doubles({0, 0, -5, 0, 1.5}, 2), false},
        {"arc of zero radius", arc, Doubles({0, 0, 0, 0, 1.5}, 2), false},
        {"arc ending at no angle", arc, Doubles({0, 0, 5, 0, kNaN}, 2), false},
        {"arc about an infinite centre", arc, Doubles({kInf, 0, 5, 0, 1.5}, 2), false},
        {"circle", circle, Doubles({1, 2, 3}, 2), true},
        {"circle of negative radius", circle, Doubles({1, 2, -3}, 2), false},
        {"circle of infinite radius", circle, Doubles({1, 2, kInf}, 2), false},
        {"circle about no centre", circle, Doubles({kNaN, 2, 3}, 2), false},
        {"curve through pass points", curve, PassPoints({0, 0, 5, 2, 10, 0}), true},
        {"curve through a point that is no number", curve, PassPoints({0, 0, kNaN, 2, 10, 0}), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The record sits after 3 bytes of something else; a refused record leaves the position there.
        std::vector<char> bytes(3, 'x');
        bytes.insert(bytes.end(), c.bytes.begin(), c.bytes.end());
        int32_t at = 3;
        EXPECT_EQ(c.read(bytes, at), c.accepted);
        EXPECT_EQ(at, c.accepted ? static_cast<int32_t>(bytes.size()) : 3);
    }
}

// A curve of `count` control points on a straight line (order 2, clamped uniform knots).
std::unique_ptr<Nurbs> StraightCurve(int count) {
    std::vector<QelPosition> points;
    std::vector<double> knots{0, 0};
    for (int i = 0; i < count; ++i) {
        points.push_back({static_cast<double>(i), 0, 0});
        if (i > 0 && i < count - 1) {
            knots.push_back(i);
        }
    }
    knots.push_back(count - 1);
    knots.push_back(count - 1);
    const std::list<Point2D> pass{Point2D(0, 0), Point2D(count - 1, 0)};
    return std::make_unique<Nurbs>(new PolyLink(pass), new FreeCurve(2, static_cast<short>(count), points, knots), 1,
                                   false);
}

TEST(PlainRecordsTest, CurvesWithMoreControlPointsThanTheCountHoldsAreRefused) {
    const int most = std::numeric_limits<int16_t>::max();
    const struct Case {
        const char* name;
        int count;
        bool written;
    } cases[] = {
        {"as many control points as the count holds", most, true},
        {"one more", most + 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto curve = StraightCurve(c.count);
        int32_t size = 0;
        GetNurbsRecordSize(*curve, size);
        std::vector<char> buffer(static_cast<size_t>(size) + 1, 'x');
        int32_t at = 1;
        EXPECT_EQ(CanFillNurbsRecord(*curve), c.written);
        ASSERT_EQ(FillNurbsRecord(*curve, buffer.data(), at), c.written);
        if (!c.written) {
            EXPECT_EQ(at, 1);
            EXPECT_EQ(std::count(buffer.begin(), buffer.end(), 'x'), static_cast<long>(buffer.size()))
                << "nothing written";
            CLoopElement element;
            element.AddNurbs(curve.get());
            int32_t elementAt = 0;
            EXPECT_FALSE(element.FillBuffer(buffer.data(), elementAt));
            EXPECT_EQ(elementAt, 0);
            continue;
        }
        EXPECT_EQ(at, static_cast<int32_t>(buffer.size()));
        Nurbs* back = nullptr;
        int32_t from = 1;
        ASSERT_TRUE(ReadNurbsRecord(buffer.data(), static_cast<int32_t>(buffer.size()), back, from));
        const std::unique_ptr<Nurbs> owned(back);
        const std::unique_ptr<FreeCurve> exact(back->GetFreeCurve());
        ASSERT_NE(exact, nullptr);
        EXPECT_EQ(exact->GetControlPoints().size(), static_cast<size_t>(c.count));
        EXPECT_TRUE(back->EndPoint() == Point2D(c.count - 1, 0));
    }
}

} // namespace
} // namespace flat
