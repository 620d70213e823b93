#include "nox/common/geometry/CZsf_Enumration.h"

#include "nox/common/tests/ModelTestSupport.h"
#include "platform/qel/QelModeler.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

const QelPosition A(0, 0, 0);
const QelPosition B(1, 0, 0);
const QelPosition C(1, 1, 0);
const QelPosition D(0, 1, 0);
const QelPosition E(5, 5, 0);
const QelPosition F(6, 5, 0);

class CZsf_EnumrationTest : public nox::testing::ModelTest {
protected:
    QelCurve Segment(const QelPosition& p, const QelPosition& q) {
        const QelReturn<QelCurve> curve = modeler->CreateLineSegment(p, q);
        EXPECT_TRUE(curve.Ok());
        made_.push_back(curve.Value());
        return curve.Value();
    }
    QelList<QelCurve> Sequence(std::initializer_list<QelPosition> points) {
        QelList<QelCurve> curves;
        for (auto it = points.begin(); it + 1 != points.end(); ++it) {
            curves.push_back(Segment(*it, *(it + 1)));
        }
        return curves;
    }
    static void ExpectEnds(const QelList<QelCurve>& curves, const QelPosition& start, const QelPosition& end) {
        QelPosition s;
        QelPosition e;
        QelPosition ignored;
        ASSERT_FALSE(curves.empty());
        ASSERT_TRUE(curves.front().GetEndPositions(s, ignored).Ok());
        ASSERT_TRUE(curves.back().GetEndPositions(ignored, e).Ok());
        EXPECT_TRUE(s == start) << s.x << " " << s.y;
        EXPECT_TRUE(e == end) << e.x << " " << e.y;
    }
    void TearDown() override {
        for (const QelCurve& curve : made_) {
            (void)curve.Delete(); // test geometry; curves already replaced are gone
        }
        nox::testing::ModelTest::TearDown();
    }
    QelList<QelCurve> made_;
    const CZsf_CurveEnum helper_{};
};

TEST_F(CZsf_EnumrationTest, CurvesChainByEndPositionsIntoOneListPerRun) {
    CZsf_CurveEnum curves;
    curves.Add(Segment(A, B));
    curves.Add(Segment(C, D));
    curves.Add(Segment(B, C));
    curves.Add(Segment(E, F));
    QelList<QelList<QelCurve>> table;
    ASSERT_TRUE(curves.GetCurvSeqTab(table));
    ASSERT_EQ(table.size(), 2u);
    ASSERT_EQ(table[0].size(), 3u);
    ExpectEnds(table[0], A, D);
    ASSERT_EQ(table[1].size(), 1u);
    ExpectEnds(table[1], E, F);
    const QelList<QelCurve> sources = made_;
    for (const QelList<QelCurve>& sequence : table) {
        for (const QelCurve& curve : sequence) {
            EXPECT_EQ(std::count(sources.begin(), sources.end(), curve), 0) << "new curves";
        }
        made_.insert(made_.end(), sequence.begin(), sequence.end());
    }

    CZsf_CurveEnum empty;
    QelList<QelList<QelCurve>> none;
    EXPECT_TRUE(empty.GetCurvSeqTab(none));
    EXPECT_TRUE(none.empty());
}

TEST_F(CZsf_EnumrationTest, ElementsOwnTheirOwnCurves) {
    const QelCurve source = Segment(A, B);
    QelCurve held;
    {
        CZsf_CurveEnum curves;
        curves.Add(source);
        const CZsf_Curve copy(*curves[0]);
        curves.Add(copy);
        ASSERT_EQ(curves.size(), 2);
        EXPECT_EQ(curves[2], nullptr);
        EXPECT_EQ(curves[-1], nullptr);
        held = curves[0]->Curve();
        EXPECT_NE(held, source);
        EXPECT_NE(curves[1]->Curve(), held);
        QelUnitVector direction;
        curves[1]->GetStartEndPointVector(direction);
        EXPECT_NEAR(direction.x, 1.0, 1e-12);
        QelCurve projected;
        ASSERT_TRUE(curves[0]->ProjectionPlane(QelPlane(QelPosition(0, 0, 1), QelVector(0, 0, 1)), projected));
        made_.push_back(projected);
        QelPosition s;
        QelPosition e;
        ASSERT_TRUE(projected.GetEndPositions(s, e).Ok());
        EXPECT_NEAR(s.z, 1.0, 1e-12);
        CZsf_Curve replaced(source);
        replaced(Segment(C, D));
        replaced.GetStartEndPoint(s, e);
        EXPECT_TRUE(s == C);
    }
    EXPECT_FALSE(held.IsValid()) << "deleted with its element";
    EXPECT_TRUE(source.IsValid());
}

TEST_F(CZsf_EnumrationTest, SequenceEndsLinksAndReversal) {
    QelPosition start;
    QelPosition end;
    QelList<QelCurve> one = Sequence({A, B});
    ASSERT_TRUE(helper_.GetStartEndPointOfCvseq(one, start, end));
    EXPECT_TRUE(start == A && end == B);
    QelList<QelCurve> backwards{Segment(B, C), Segment(A, B)};
    ASSERT_TRUE(helper_.GetStartEndPointOfCvseq(backwards, start, end));
    EXPECT_TRUE(start == A && end == C);
    QelList<QelCurve> apart{Segment(A, B), Segment(E, F)};
    start = E;
    EXPECT_FALSE(helper_.GetStartEndPointOfCvseq(apart, start, end));
    EXPECT_TRUE(start == E);

    struct Case {
        const char* what;
        QelList<QelCurve> a, b;
        CZsf_CurveEnum::link_type link;
    };
    Case cases[] = {
        {"a closed pair", Sequence({A, B, C}), Sequence({C, D, A}), CZsf_CurveEnum::link_end_start},
        {"end to end", Sequence({A, B}), Sequence({C, B}), CZsf_CurveEnum::link_end_end},
        {"start to start", Sequence({B, A}), Sequence({B, C}), CZsf_CurveEnum::link_start_start},
        {"start to end", Sequence({B, C}), Sequence({A, B}), CZsf_CurveEnum::link_start_end},
        {"apart", Sequence({A, B}), Sequence({E, F}), CZsf_CurveEnum::link_none},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(helper_.CheckCurveSeqLink(c.a, c.b), c.link);
    }

    QelList<QelCurve> turned = Sequence({A, B, C});
    const QelList<QelCurve> before = turned;
    ASSERT_TRUE(helper_.CvseqChgOrder(turned));
    ExpectEnds(turned, C, A);
    made_.insert(made_.end(), turned.begin(), turned.end());
    EXPECT_FALSE(before[0].IsValid()) << "replaced by its reverse";
}

TEST_F(CZsf_EnumrationTest, ATableIsOrientedPairByPairFromTheFront) {
    QelList<QelList<QelCurve>> table{Sequence({B, A}), Sequence({B, C}), Sequence({D, C}), Sequence({E, F})};
    const QelCurve old = table[0][0];
    ASSERT_TRUE(helper_.AdjustCvSeqStartToEndPoint(table));
    ASSERT_EQ(table.size(), 4u);
    ExpectEnds(table[0], A, B);
    ExpectEnds(table[1], B, C);
    ExpectEnds(table[2], C, D);
    ExpectEnds(table[3], E, F);
    EXPECT_FALSE(old.IsValid());
    for (const QelList<QelCurve>& sequence : table) {
        made_.insert(made_.end(), sequence.begin(), sequence.end());
    }

    QelList<QelList<QelCurve>> single{{Segment(B, C), Segment(A, B)}};
    EXPECT_FALSE(helper_.AdjustCvSeqStartToEndPoint(single));
    ExpectEnds(single[0], A, C);
}

} // namespace
