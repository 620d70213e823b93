// Planar value types: point equality and tolerances, rectangles, the affine map and its inverse; and the
// narrow-name helpers that never split a double-byte character.
#include "flat/server/geometry/FlatTolerances.h"
#include "flat/server/geometry/Matrix3D.h"
#include "flat/server/geometry/TMatrix2D.h"
#include "flat/server/geometry/Transform.h"
#include "flat/server/part/NameText.h"
#include "platform/text/CodePage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace flat {
namespace {

constexpr double kTol = 1e-12;

TEST(GeometryTest, PointEqualityAndTolerances) {
    EXPECT_TRUE(Point2D(0, 0) == Point2D(0.00019, 0.00019));
    EXPECT_FALSE(Point2D(0, 0) == Point2D(0.0002, 0));
    EXPECT_EQ(Point2D(0, 0).IsEqual(Point2D(0.5, 0), 0.5), 0);
    EXPECT_EQ(Point2D(0, 0).IsPointWithinTolerance(Point2D(0.5, 0), 0.5), 1);
    EXPECT_EQ(Point2D(2147483647.0, 0).IsConvertibleToPOINT(), 0);
    EXPECT_EQ(Point2D(-2147483648.0, 0).IsConvertibleToPOINT(), 0);
    EXPECT_EQ(Point2D(2147483646.5, 0).IsConvertibleToPOINT(), 1);
    const POINT p = static_cast<POINT>(Point2D(2.9, -2.9));
    EXPECT_EQ(p.x, 2);
    EXPECT_EQ(p.y, -2);
}

TEST(GeometryTest, RectanglesKeepTheirCornersAsGiven) {
    const Rect2D r(Point2D(5, 5), Point2D(1, 1));
    EXPECT_EQ(r.IsProper(), 0);
    EXPECT_DOUBLE_EQ(r.Area(), 16);
    EXPECT_EQ(r.IsPointInside(Point2D(3, 3)), 0);
    const Rect2D a(Point2D(0, 0), Point2D(1, 1));
    const Rect2D b(Point2D(1, 0), Point2D(2, 1));
    EXPECT_EQ(a.IsRectOutside(b), 0) << "rectangles sharing an edge are not outside each other";
    EXPECT_EQ(a.IsRectInside(a), 1);
    EXPECT_EQ(a.Overlap(Rect2D(Point2D(1, 1), Point2D(2, 2))), 1);
    EXPECT_EQ(a.Overlap(Rect2D(Point2D(1.000001, 0), Point2D(2, 1))), 0);
    Rect2D grown = a;
    grown += Point2D(-1, 3);
    EXPECT_EQ(grown.Xmin(), -1);
    EXPECT_EQ(grown.Ymax(), 3);
}

TEST(GeometryTest, MatrixRotationInverseAndMirror) {
    const TMatrix2D rot(Point2D(0, 0), kHalfPi);
    const Point2D q = rot.TransformPoint(Point2D(1, 0));
    EXPECT_NEAR(q.x, 0, kTol);
    EXPECT_NEAR(q.y, 1, kTol);
    EXPECT_NEAR(rot.TransformAngle(0), kHalfPi, kTol);
    const Point2D back = rot.InvPoint(Point2D(0, 1));
    EXPECT_NEAR(back.x, 1, kTol);
    EXPECT_NEAR(back.y, 0, kTol);

    const TMatrix2D about10(Point2D(10, 0), kHalfPi);
    TMatrix2D inverse = about10;
    inverse.Inverse();
    const Point2D p(3.5, -7);
    const Point2D round = inverse.TransformPoint(about10.TransformPoint(p));
    EXPECT_NEAR(round.x, p.x, 1e-9);
    EXPECT_NEAR(round.y, p.y, 1e-9);

    TMatrix2D mirror;
    mirror.InitializeWithScaleAndTranslate(-1, 1, Point2D());
    EXPECT_TRUE(mirror.DoesMatrixMirror());
    EXPECT_FALSE(mirror.DoesMatrixScaleOrShear());
    TMatrix2D twice;
    twice.InitializeWithScaleAndTranslate(2, 2, Point2D());
    EXPECT_TRUE(twice.DoesMatrixScaleOrShear());

    TMatrix2D id;
    id.IdentityMatrix();
    EXPECT_TRUE(id.IsIdentityMatrix());
    TMatrix2D shifted(Point2D(1e-6, 0));
    EXPECT_FALSE(shifted.IsIdentityMatrix());
    Point2D shift;
    EXPECT_TRUE(shifted.DoesMatrixOnlyShift(shift));
    EXPECT_EQ(shift.x, 1e-6);

    TMatrix2D stretch;
    stretch.IdentityMatrix();
    stretch.Scale(Point2D(1, 1), Point2D(2, 0));
    const Point2D s = stretch.TransformPoint(Point2D(3, 5));
    EXPECT_NEAR(s.x, 5, kTol) << "doubled along x about x = 1";
    EXPECT_NEAR(s.y, 5, kTol);
}

TEST(GeometryTest, ViewTransformMapsModelToDeviceWithYDown) {
    Transform t;
    t.SetFromWindowRect(RECT{0, 0, 200, 100}, Rect2D(Point2D(0, 0), Point2D(100, 50)));
    const Point2D d = t.ToDevice(Point2D(0, 50));
    EXPECT_NEAR(d.x, 0, kTol);
    EXPECT_NEAR(d.y, 0, kTol);
    EXPECT_NEAR(t.ToDeviceLength(10), 20, kTol);
    const Point2D m = t.ToModel(Point2D(200, 100));
    EXPECT_NEAR(m.x, 100, kTol);
    EXPECT_NEAR(m.y, 0, kTol);
}

TEST(GeometryTest, NamesAreCutAtCharacterBoundariesAndFoldedOnlyForAscii) {
    const zrl::text::ScopedAnsiCodePage cp932(932);
    // "AB" followed by two double-byte characters: a field of 5 bytes keeps "AB" and one character.
    const char text[] = "AB\x93\xc1\x90\xac";
    char field[5];
    EXPECT_EQ(CopyNameText(field, sizeof field, text), 4u);
    EXPECT_EQ(std::memcmp(field, "AB\x93\xc1\0", 5), 0);
    char narrow[4];
    EXPECT_EQ(CopyNameText(narrow, sizeof narrow, text), 2u) << "the lead byte alone is never kept";
    EXPECT_EQ(narrow[2], '\0');

    EXPECT_TRUE(NameEqualsNoCase("Bracket", "BRACKET"));
    // 0x83 0x61 and 0x83 0x41 are two different characters whose trail bytes look like 'a' and 'A'.
    EXPECT_FALSE(NameEqualsNoCase("\x83\x61", "\x83\x41"));
    EXPECT_TRUE(NameEqualsNoCase("x\x83\x61", "X\x83\x61"));
}

} // namespace
} // namespace flat

namespace flat {
namespace {

TEST(GeometryTest, Matrix3DRotatesTranslatesAndInverts) {
    Matrix3D m;
    m.RotZ(kHalfPi);
    EXPECT_EQ(m(0, 0), 0.0) << "quarter turns give exact zeros";
    EXPECT_EQ(m(0, 1), -1.0);
    Point3D_unfold p;
    p.Change(1, 0, 0);
    m.transform(p);
    EXPECT_NEAR(p.x, 0, 1e-12);
    EXPECT_NEAR(p.y, 1, 1e-12);
    m.Translate(1, 0, 0);
    Point3D_unfold origin;
    m.transform(origin);
    EXPECT_NEAR(origin.x, 0, 1e-12);
    EXPECT_NEAR(origin.y, 1, 1e-12) << "the shift follows the rotated axes";

    Matrix3D r;
    r.RotZ(0.3);
    r.RevRotZ(0.3);
    EXPECT_NEAR(r(0, 0), 1, 1e-12);
    EXPECT_NEAR(r(1, 0), 0, 1e-12);

    double columns[16];
    for (int i = 0; i < 16; ++i) {
        columns[i] = i + 1;
    }
    Matrix3D c;
    c.setFromColumnMajorVersion(columns);
    EXPECT_EQ(c(0, 3), 13);
    double back[16];
    c.getColumnVersion(back);
    EXPECT_EQ(back[12], 13);

    Matrix3D placed;
    placed.RotX(0.4);
    placed.Translate(3, -2, 5);
    placed.Scale(-1, 1, 1);
    Matrix3D product = placed;
    product *= placed.inverse();
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            EXPECT_NEAR(product(i, j), i == j ? 1.0 : 0.0, 1e-9);
        }
    }
    Matrix3D halved;
    halved /= 0.0000005;
    EXPECT_EQ(halved(0, 0), 1);
    halved /= 2;
    EXPECT_EQ(halved(0, 0), 0.5);
}

} // namespace
} // namespace flat
