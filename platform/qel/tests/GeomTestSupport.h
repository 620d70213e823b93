// Shared by the curve, surface and intersection tests: a running modeller per test, a few constants, and
// comparisons of positions and vectors at one stated tolerance.
#pragma once

#include "platform/qel/QelModeler.h"
#include "platform/qel/QelVector.h"

#include <gtest/gtest.h>

#include <numbers>

namespace qel::testing {

// Geometry built from analytic input agrees to far better than this.
inline constexpr double kTol = 1e-9;
inline constexpr double kPi = std::numbers::pi;
inline const QelPosition kOrigin(0, 0, 0);
inline const QelVector kX(1, 0, 0);
inline const QelVector kY(0, 1, 0);
inline const QelVector kZ(0, 0, 1);

// The value of a call that must succeed.
template <class T> T Made(const QelReturn<T>& made) {
    EXPECT_TRUE(made.Ok()) << "error " << made.GetQelErrorCode();
    return made.Value();
}

// Each test starts a modeller with one empty model (its model frame current, mode flag off) and ends it.
class ModellerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(QelModeler::Init().Ok());
        modeler = QelModeler::Instance();
        ASSERT_NE(modeler, nullptr);
    }
    void TearDown() override { QelModeler::Terminate(); }

    QelModeler* modeler = nullptr;
};

inline ::testing::AssertionResult Near(const QelPosition& actual, const QelPosition& expected, double tol = kTol) {
    if (actual.distance(expected) <= tol) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not ("
                                         << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

inline ::testing::AssertionResult Near(const QelVector& actual, const QelVector& expected, double tol = kTol) {
    return Near(QelPosition(actual.x, actual.y, actual.z), QelPosition(expected.x, expected.y, expected.z), tol);
}

// Every point equals the expected one, in order.
inline void ExpectPoints(const QelList<QelPosition>& actual, const QelList<QelPosition>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_TRUE(Near(actual[i], expected[i])) << "point " << i;
    }
}

} // namespace qel::testing
