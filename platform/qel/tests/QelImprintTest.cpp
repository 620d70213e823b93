// Splitting faces along curves, taking faces out of sheet bodies, and the B-curve description of curves. The
// sheets are the outer side of the L-bracket fixture (leg A on z = 0, the bend's outer cylinder, leg B on
// x = legA), so cuts meet real neighbours across shared edges.
#include "platform/qel/QelCurve.h"
#include "platform/qel/QelEdge.h"
#include "platform/qel/QelFace.h"
#include "platform/qel/QelFrame.h"
#include "platform/qel/QelLoop.h"
#include "platform/qel/tests/QelTestSupport.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace qel::testing;

// Areas of pieces agree with the analytic ones to this (circles are exact in the kernel).
constexpr double kAreaTol = 1e-9;

const zrl::testing::LBracketParams kBracket{};
// Where leg A's outer face ends and the bend's outer cylinder begins (x), and the outer radius of the bend.
const double kBendStart = kBracket.legA - (kBracket.innerRadius + kBracket.thickness);
const double kOuterRadius = kBracket.innerRadius + kBracket.thickness;

class ImprintTest : public ModellerTest {
protected:
    void SetUp() override {
        ModellerTest::SetUp();
        solid_ = ImportFixture(zrl::testing::LBracket(kBracket));
        legA_ = FaceAt(solid_, {0.01, 0.02, 0.0});
        bend_ = FaceAt(solid_, BendOuterPoint(0.5 * kPi / 2, 0.02));
        legB_ = FaceAt(solid_, {kBracket.legA, 0.02, 0.02});
        ASSERT_TRUE(legA_.IsValid() && bend_.IsValid() && legB_.IsValid());
        ASSERT_TRUE(modeler->CopyFaceSet({legA_, bend_, legB_}, sheet_).Ok());
        legA_ = FaceAt(sheet_, {0.01, 0.02, 0.0});
        bend_ = FaceAt(sheet_, BendOuterPoint(0.5 * kPi / 2, 0.02));
        legB_ = FaceAt(sheet_, {kBracket.legA, 0.02, 0.02});
    }

    // A fresh modeller with a fresh sheet, for one case of a table.
    void Restart() {
        TearDown();
        SetUp();
    }

    // The point of the bend's outer cylinder at the angle turned from leg A (0) towards leg B (pi/2).
    static QelPosition BendOuterPoint(double angle, double y) {
        return {kBendStart + kOuterRadius * std::sin(angle), y, kOuterRadius - kOuterRadius * std::cos(angle)};
    }

    static QelFace FaceAt(const QelBody& body, const QelPosition& p) {
        for (const QelFace& f : FacesOf(body)) {
            const QelReturn<int> in = f.IsOnFace(p);
            if (in.Ok() && in.Value() == qel::kContainInside) {
                return f;
            }
        }
        return {};
    }
    static QelEdge EdgeThrough(const QelBody& body, const QelPosition& p) {
        for (const QelEdge& e : EdgesOf(body)) {
            if (e.IsOnEdge(p)) {
                return e;
            }
        }
        return {};
    }
    static double Area(const QelFace& f) { return Made(f.GetArea()); }
    static int Mark(const QelEntity& e) {
        int value = 0;
        return e.GetAttribute("mark", 4, &value).Ok() ? value : -1;
    }
    static void SetMark(const QelEntity& e, int value) { ASSERT_TRUE(e.SetAttribute("mark", 4, &value).Ok()); }

    QelList<FRInterval> IntervalsOf(const QelList<QelCurve>& curves) {
        QelList<FRInterval> intervals;
        for (const QelCurve& c : curves) {
            intervals.push_back(Made(c.GetInterval()));
        }
        return intervals;
    }
    QelList<QelCurve> Rectangle(double x0, double y0, double x1, double y1) {
        const QelList<QelPosition> p{{x0, y0, 0}, {x1, y0, 0}, {x1, y1, 0}, {x0, y1, 0}};
        QelList<QelCurve> sides;
        for (std::size_t i = 0; i < p.size(); ++i) {
            sides.push_back(Made(modeler->CreateLineSegment(p[i], p[(i + 1) % p.size()])));
        }
        return sides;
    }

public:
    // Public for the tables of cases, which name the face they work on.
    QelBody solid_, sheet_;
    QelFace legA_, bend_, legB_;
};

TEST_F(ImprintTest, PiecesOfTheFaceAndTheEdgesAlongTheCurves) {
    const double r = 0.004;
    struct Case {
        std::string name;
        QelFace ImprintTest::*face;
        std::function<QelList<QelCurve>()> curves;
        std::size_t newEdges;
        double cutArea; // area of the new face
    };
    const std::vector<Case> cases{
        {"circle inside leg A", &ImprintTest::legA_,
         [this, r]() {
             return QelList<QelCurve>{Made(modeler->CreateCircle({0.01, 0.02, 0}, kZ, r))};
         },
         1, kPi * r * r},
        {"rectangle of four segments", &ImprintTest::legA_, [this]() { return Rectangle(0.005, 0.01, 0.015, 0.03); }, 4,
         0.01 * 0.02},
        {"segment across leg A", &ImprintTest::legA_,
         [this]() {
             return QelList<QelCurve>{Made(modeler->CreateLineSegment({0.01, 0, 0}, {0.01, kBracket.width, 0}))};
         },
         1, 0.01 * kBracket.width},
        {"generator across the bend", &ImprintTest::bend_,
         [this]() {
             return QelList<QelCurve>{
                 Made(modeler->CreateLineSegment(BendOuterPoint(kPi / 8, 0), BendOuterPoint(kPi / 8, kBracket.width)))};
         },
         1, kOuterRadius * kPi / 8 * kBracket.width},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        const QelFace face = this->*c.face;
        const QelEdge leftSide = EdgeThrough(sheet_, {0.0, 0.02, 0.0});
        SetMark(face, 7);
        SetMark(leftSide, 3);
        const double before = Area(face);
        const std::size_t facesBefore = FacesOf(sheet_).size();
        const QelList<QelCurve> curves = c.curves();

        QelList<QelEdge> newEdges{QelEdge(123456)};
        QelList<QelFace> newFaces{QelFace(123456)};
        ASSERT_TRUE(face.ImprintCurvesOnFaces(curves, IntervalsOf(curves), newEdges, newFaces).Ok());
        EXPECT_BODY_VALID(face.GetBody());

        ASSERT_EQ(newFaces.size(), 1u);
        EXPECT_EQ(newEdges.size(), c.newEdges);
        EXPECT_EQ(FacesOf(sheet_).size(), facesBefore + 1);
        ASSERT_TRUE(face.IsValid()) << "the largest piece keeps the face's tag";
        EXPECT_NEAR(Area(newFaces[0]), c.cutArea, kAreaTol);
        EXPECT_NEAR(Area(face), before - c.cutArea, kAreaTol);
        EXPECT_EQ(Mark(face), 7);
        EXPECT_EQ(Mark(newFaces[0]), 7) << "a piece carries the marks of the face it was cut from";
        EXPECT_EQ(Mark(leftSide), 3);
        for (const QelEdge& e : newEdges) {
            QelList<QelFace> sides;
            ASSERT_TRUE(e.GetAdjFaces(sides).Ok());
            EXPECT_EQ(sides.size(), 2u) << "an edge along a curve lies between the two pieces";
            EXPECT_EQ(Mark(e), -1) << "edges along the curves are new";
        }
    }
}

TEST_F(ImprintTest, SplitEdgesShareTheirPiecesWithTheNeighbourAndKeepTheirMarks) {
    // A generator across the bend ends on the edges the bend shares with nothing (y = 0 and y = width); a segment
    // across leg A from its bend edge to its end cuts the edges at y = 0 and y = width.
    const QelEdge front = EdgeThrough(sheet_, {0.001, 0.0, 0.0});
    const QelEdge bendLine = EdgeThrough(sheet_, {kBendStart, 0.02, 0.0});
    SetMark(front, 5);
    SetMark(bendLine, 9);
    const QelPosition frontStart = Made(front.GetStartPos());

    const QelCurve cut = Made(modeler->CreateLineSegment({0.01, 0, 0}, {0.01, kBracket.width, 0}));
    QelList<QelEdge> newEdges;
    QelList<QelFace> newFaces;
    ASSERT_TRUE(legA_.ImprintCurvesOnFaces({cut}, {Made(cut.GetInterval())}, newEdges, newFaces).Ok());
    EXPECT_BODY_VALID(legA_.GetBody());

    ASSERT_TRUE(front.IsValid());
    EXPECT_TRUE(Near(Made(front.GetStartPos()), frontStart)) << "the piece at the old start keeps the tag";
    const QelEdge otherPiece =
        EdgeThrough(sheet_, Made(front.GetStartPos()).x < 0.005 ? QelPosition(0.03, 0, 0) : QelPosition(0.001, 0, 0));
    ASSERT_TRUE(otherPiece.IsValid());
    EXPECT_NE(otherPiece, front);
    EXPECT_EQ(Mark(otherPiece), 5) << "both pieces of a cut edge carry its marks";
    EXPECT_EQ(Mark(front), 5);
    EXPECT_EQ(bendLine, EdgeThrough(sheet_, {kBendStart, 0.02, 0.0})) << "an edge the cut does not touch stays";
    QelList<QelFace> across;
    ASSERT_TRUE(bendLine.GetAdjFaces(across).Ok());
    EXPECT_EQ(across.size(), 2u) << "the sheet stays joined to the bend";
    EXPECT_TRUE(bend_.IsValid() && legB_.IsValid());
}

TEST_F(ImprintTest, CurvesThatDoNotLieInTheFaceChangeNothing) {
    const QelCurve outside = Made(modeler->CreateCircle({-0.05, 0.02, 0}, kZ, 0.004)); // leg A's plane, off the face
    const QelCurve above = Made(modeler->CreateCircle({0.01, 0.02, 0.001}, kZ, 0.004));
    const QelCurve leaving = Made(modeler->CreateLineSegment({0.01, 0.02, 0}, {-0.01, 0.02, 0}));
    const QelCurve inside = Made(modeler->CreateCircle({0.01, 0.02, 0}, kZ, 0.004));
    const QelCurve dead = Made(modeler->CreateCircle({0.01, 0.02, 0}, kZ, 0.002));
    ASSERT_TRUE(dead.Delete().Ok());
    struct Case {
        std::string name;
        QelList<QelCurve> curves;
        QelList<FRInterval> intervals;
        int code;
    };
    const FRInterval whole(0, 2 * kPi);
    const std::vector<Case> cases{
        {"on the plane, outside the face", {outside}, {whole}, qel::kErrorBadArgument},
        {"off the surface", {above}, {whole}, qel::kErrorBadArgument},
        {"leaving the face", {leaving}, {Made(leaving.GetInterval())}, qel::kErrorBadArgument},
        {"empty interval", {inside}, {FRInterval(1.0, 1.0)}, qel::kErrorBadArgument},
        {"fewer intervals than curves", {inside, inside}, {whole}, qel::kErrorBadArgument},
        {"no curve", {}, {}, qel::kErrorBadArgument},
        {"a deleted curve", {dead}, {whole}, qel::kErrorInvalidHandle},
    };
    const std::size_t faces = FacesOf(sheet_).size();
    const std::size_t edges = EdgesOf(sheet_).size();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QelList<QelEdge> newEdges;
        QelList<QelFace> newFaces;
        EXPECT_EQ(legA_.ImprintCurvesOnFaces(c.curves, c.intervals, newEdges, newFaces).GetQelErrorCode(), c.code);
        EXPECT_TRUE(newEdges.empty() && newFaces.empty());
        EXPECT_EQ(FacesOf(sheet_).size(), faces);
        EXPECT_EQ(EdgesOf(sheet_).size(), edges);
    }
    QelList<QelEdge> newEdges;
    QelList<QelFace> newFaces;
    EXPECT_EQ(QelFace().ImprintCurvesOnFaces({inside}, {whole}, newEdges, newFaces).GetQelErrorCode(),
              qel::kErrorInvalidHandle);
}

TEST_F(ImprintTest, AHoleIsAnImprintedDiscTakenOut) {
    const double r = 0.004;
    const QelList<QelCurve> halves{
        Made(modeler->CreateArc({0.01, 0.02, 0}, kZ, r, {0.014, 0.02, 0}, {0.006, 0.02, 0})),
        Made(modeler->CreateArc({0.01, 0.02, 0}, kZ, r, {0.006, 0.02, 0}, {0.014, 0.02, 0}))};
    QelList<QelEdge> newEdges;
    QelList<QelFace> newFaces;
    ASSERT_TRUE(legA_.ImprintCurvesOnFaces(halves, IntervalsOf(halves), newEdges, newFaces).Ok());
    EXPECT_BODY_VALID(legA_.GetBody());
    ASSERT_EQ(newFaces.size(), 1u);
    ASSERT_EQ(newEdges.size(), 2u);
    const double area = Area(legA_);

    ASSERT_TRUE(sheet_.DeleteFaceFromSheetBody(newFaces[0]).Ok());
    EXPECT_BODY_VALID(sheet_);
    EXPECT_FALSE(newFaces[0].IsValid());
    QelList<QelLoop> holes;
    ASSERT_TRUE(legA_.GetAllInnerLoops(holes).Ok());
    EXPECT_EQ(holes.size(), 1u);
    EXPECT_NEAR(Area(legA_), area, kAreaTol);
    for (const QelEdge& rim : newEdges) {
        ASSERT_TRUE(rim.IsValid());
        EXPECT_TRUE(rim.IsLaminar());
    }
}

TEST_F(ImprintTest, DeletingAFaceLeavesItsNeighboursOpen) {
    struct Case {
        std::string name;
        QelFace ImprintTest::*face;
        std::size_t laminarAfter; // open edges of the sheet afterwards
    };
    // The three-face sheet has 8 open edges: 4 around each leg less the two bend lines, 2 along the bend.
    const std::vector<Case> cases{
        {"the bend", &ImprintTest::bend_, 8},
        {"leg B", &ImprintTest::legB_, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        const QelFace gone = this->*c.face;
        const QelEdge bendLine = EdgeThrough(sheet_, {kBendStart, 0.02, 0.0});
        SetMark(legA_, 4);
        SetMark(bendLine, 6);
        ASSERT_TRUE(sheet_.DeleteFaceFromSheetBody(gone).Ok());
        EXPECT_BODY_VALID(sheet_);
        EXPECT_FALSE(gone.IsValid());
        EXPECT_EQ(FacesOf(sheet_).size(), 2u);
        EXPECT_EQ(Mark(legA_), 4);
        ASSERT_TRUE(bendLine.IsValid()) << "an edge that still has a face stays";
        EXPECT_EQ(Mark(bendLine), 6);
        std::size_t laminar = 0;
        for (const QelEdge& e : EdgesOf(sheet_)) {
            laminar += e.IsLaminar() ? 1 : 0;
        }
        EXPECT_EQ(laminar, c.laminarAfter);
    }
}

TEST_F(ImprintTest, DeletingFacesItCannotDelete) {
    EXPECT_EQ(solid_.DeleteFaceFromSheetBody(FaceAt(solid_, {0.01, 0.02, 0.0})).GetQelErrorCode(),
              qel::kErrorBadArgument)
        << "a solid is not a sheet";
    EXPECT_EQ(sheet_.DeleteFaceFromSheetBody(FaceAt(solid_, {0.01, 0.02, 0.0})).GetQelErrorCode(),
              qel::kErrorInvalidHandle)
        << "a face of another body";
    EXPECT_EQ(sheet_.DeleteFaceFromSheetBody(QelFace()).GetQelErrorCode(), qel::kErrorInvalidHandle);

    QelBody single;
    ASSERT_TRUE(legA_.CopyFace(single).Ok());
    EXPECT_BODY_VALID(single);
    const QelFace only = Made(single.GetFirstFace());
    ASSERT_TRUE(single.DeleteFaceFromSheetBody(only).Ok()) << "the last face may go";
    EXPECT_BODY_VALID(single);
    EXPECT_TRUE(single.IsValid());
    EXPECT_TRUE(FacesOf(single).empty());
    EXPECT_TRUE(EdgesOf(single).empty());
    EXPECT_EQ(single.GetBodyType(), qel::kBodyEmpty);
}

class BCurveParamsTest : public ModellerTest {};

TEST_F(BCurveParamsTest, ControlPointsKnotsAndWeights) {
    struct Case {
        std::string name;
        QelCurve curve;
        int order;
        bool rational;
    };
    const QelCurve spline = Made(modeler->CreateSplineCurve({{0, 0, 0}, {1, 1, 0}, {2, 0, 1}, {3, 2, 0}}));
    const QelCurve quarter = Made(modeler->CreateArc({0, 0, 0}, kZ, 2.0, {2, 0, 0}, {0, 2, 0}));
    const std::vector<Case> cases{
        {"segment", Made(modeler->CreateLineSegment({1, 2, 3}, {4, 6, 3})), 2, false},
        {"quarter arc", quarter, 3, true},
        {"whole circle, clamped", Made(modeler->CreateCircle({0, 0, 0}, kZ, 1.0)), 3, true},
        {"B-curve of an arc", Made(quarter.GetBCurve(FRInterval(0.0, kPi / 2))), 3, true},
        {"interpolating spline", spline, 4, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QelList<int> header;
        QelList<double> knots;
        QelList<QelBCurvePole> poles;
        ASSERT_TRUE(c.curve.GetBCurveParams(header, knots, poles).Ok());
        ASSERT_EQ(header.size(), 4u);
        EXPECT_EQ(header[1], c.order);
        EXPECT_EQ(header[0], c.order - 1);
        EXPECT_EQ(header[3], c.rational ? 1 : 0);
        ASSERT_EQ(poles.size(), static_cast<std::size_t>(header[2]));
        EXPECT_EQ(knots.size(), static_cast<std::size_t>(header[1] + header[2]));
        EXPECT_TRUE(std::is_sorted(knots.begin(), knots.end()));
        // Clamped: the first and last control points are the curve's ends.
        QelPosition start, end;
        ASSERT_TRUE(c.curve.GetEndPositions(start, end).Ok());
        EXPECT_TRUE(Near(poles.front().position, start));
        EXPECT_TRUE(Near(poles.back().position, end));
        for (const QelBCurvePole& p : poles) {
            EXPECT_GT(p.weight, 0.0);
            EXPECT_TRUE(c.rational || p.weight == 1.0);
        }
        QelList<QelPosition> points{{9, 9, 9}};
        ASSERT_TRUE(c.curve.GetBCurveParams(points).Ok());
        ASSERT_EQ(points.size(), poles.size()) << "the short form answers the same points";
        for (std::size_t i = 0; i < points.size(); ++i) {
            EXPECT_TRUE(Near(points[i], poles[i].position)) << i;
        }
    }
    QelList<QelPosition> controls;
    ASSERT_TRUE(Made(modeler->CreateCircle({0, 0, 0}, kZ, 1.0)).GetBCurveParams(controls).Ok());
    for (const QelPosition& p : controls) {
        EXPECT_GE(std::hypot(p.x, p.y), 1.0 - kTol) << "control points lie on or outside the circle";
    }
}

TEST_F(BCurveParamsTest, PositionsFollowTheModeFlagAndBadCurvesFail) {
    const QelFrame frame = Made(modeler->GetCurrentModel().CreateFrame({10, 0, 0}, kY, QelVector(-1, 0, 0)));
    modeler->GetCurrentModel().SetCurrentFrame(frame);
    const QelCurve segment = Made(modeler->CreateLineSegment({1, 0, 0}, {2, 0, 0})); // in frame coordinates
    QelList<QelPosition> points;
    ASSERT_TRUE(segment.GetBCurveParams(points).Ok());
    ExpectPoints(points, {{1, 0, 0}, {2, 0, 0}});
    modeler->SetMcMode(true);
    ASSERT_TRUE(segment.GetBCurveParams(points).Ok());
    ExpectPoints(points, {{10, 1, 0}, {10, 2, 0}});
    modeler->SetMcMode(false);

    EXPECT_EQ(Made(modeler->CreateLine({0, 0, 0}, {1, 0, 0})).GetBCurveParams(points).GetQelErrorCode(),
              qel::kErrorBadArgument)
        << "an infinite line has no control points";
    EXPECT_TRUE(points.empty());
    EXPECT_EQ(QelCurve().GetBCurveParams(points).GetQelErrorCode(), qel::kErrorInvalidHandle);
}

} // namespace
