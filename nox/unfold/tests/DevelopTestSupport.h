// For the tests of the face development: a bent or flat fixture taken through the first stage, with the bend
// records of the bend list put back on their faces as the second stage does before it develops them (the
// displayed deductions rounded and stored back), and the readers the development tests share.
#pragma once

#include "nox/unfold/bends/ZfBendRecords.h"
#include "nox/unfold/model/CNoxUnfoldData.h"
#include "nox/unfold/model/CNoxUnfoldModel.h"
#include "nox/unfold/tests/UnfoldTestSupport.h"
#include "platform/qel/QelCurve.h"
#include "platform/qel/QelFrame.h"
#include "platform/qel/QelModel.h"
#include "testing/SheetMetalFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <utility>
#include <vector>

namespace nox::testing {

inline constexpr double kTm = kThickness / 1000.0; // metres
inline constexpr double kRm = kRadius / 1000.0;

// The L-bracket whose legs have the straight mid-surface lengths 50 and 30 mm at the bend angle.
inline zrl::testing::FixtureSolid DevelopLBracket(double bendAngle) {
    zrl::testing::LBracketParams p;
    p.legA = 0.050 + (kRm + kTm) * std::tan(bendAngle / 2.0);
    p.legB = 0.030 + (kRm + kTm) * std::tan(bendAngle / 2.0);
    p.angle = bendAngle;
    return zrl::testing::LBracket(p);
}

// The box of the curve ends laid into a frame, and the largest distance of an end from z = 0.
struct Extent {
    double lowX = 1e9, lowY = 1e9, highX = -1e9, highY = -1e9, highZ = 0.0;
};

inline Extent ExtentOf(const std::vector<std::pair<QelPosition, QelPosition>>& ends) {
    Extent e;
    for (const auto& [s, t] : ends) {
        for (const QelPosition& p : {s, t}) {
            e.lowX = std::min(e.lowX, p.x);
            e.lowY = std::min(e.lowY, p.y);
            e.highX = std::max(e.highX, p.x);
            e.highY = std::max(e.highY, p.y);
            e.highZ = std::max(e.highZ, std::abs(p.z));
        }
    }
    return e;
}

class DevelopTest : public UnfoldTest {
protected:
    void SetUp() override {
        UnfoldTest::SetUp();
        AddKFactorMaterial();
    }
    void TearDown() override {
        unfold.reset();
        UnfoldTest::TearDown();
    }

    // The fixture through the first stage, the bend records of the (rounded) bend list on their faces; the
    // offset faces of the run.
    CNoxUnfoldData* StageOne(const zrl::testing::FixtureSolid& fixture) {
        solid = Import(fixture);
        unfold.reset(); // one unfold model at a time: the old one would clear the new one's place
        unfold = std::make_unique<CNoxUnfoldModel>(modeler->GetCurrentModel());
        unfold->SetBaseFace(FaceLookingDown(solid), kMaterial);
        EXPECT_TRUE(unfold->Unfold1st()) << LogText();
        CNoxUnfoldData* data = unfold->GetUnfoldData();
        EXPECT_TRUE(data->ResetUnfoldArgSub());
        EXPECT_EQ(data->SplitFoldBackArgs(), 0);
        for (const ZJX_UNFOLD_ARGUMENT_SUB_S& argument : data->GetUnfoldArgSub()) {
            EXPECT_TRUE(zf_bWriteBendAttribute(argument.face, argument.attribute));
        }
        offsetFaces.clear();
        EXPECT_TRUE(data->GetOffsetFaces(offsetFaces));
        return data;
    }

    // The offset faces of one surface type, in the run's order.
    QelList<QelFace> OffsetFacesOfType(int type) const {
        QelList<QelFace> out;
        for (const QelFace& face : offsetFaces) {
            if (face.GetType() == type) {
                out.push_back(face);
            }
        }
        return out;
    }

    // The edge the two faces share (null when none).
    static QelEdge SharedEdge(const QelFace& a, const QelFace& b) {
        QelList<QelEdge> edges;
        EXPECT_TRUE(a.GetAllEdges(edges).Ok());
        for (const QelEdge& edge : edges) {
            QelFace first;
            QelFace second;
            if (edge.GetAdjFaces(first, second).Ok() && (first == b || second == b)) {
                return edge;
            }
        }
        return QelEdge();
    }

    // The face's outer-loop pair of the edge.
    static QelEdgeVertex PairOf(const QelFace& face, const QelEdge& edge) {
        const QelReturn<QelLoop> outer = face.GetOuterLoop();
        QelList<QelEdgeVertex> pairs;
        EXPECT_TRUE(outer.Ok() && outer.Value().GetEdgeVertexPairs(pairs).Ok());
        for (const QelEdgeVertex& pair : pairs) {
            if (pair.edge == edge) {
                return pair;
            }
        }
        ADD_FAILURE() << "the edge is not on the face's outer loop";
        return QelEdgeVertex();
    }

    // The origin and axes of a frame in model coordinates; the coordinate mode is put back either way.
    static bool AxesInModel(const QelFrame& frame, QelPosition& origin, QelUnitVector& x, QelUnitVector& y,
                            QelUnitVector& z) {
        QelModeler* m = QelModeler::Instance();
        const bool mode = m->SetMcMode(true);
        const bool read = frame.GetAxes(origin, x, y, z).Ok();
        (void)m->SetMcMode(mode); // answers the mode it replaces
        return read;
    }
    // The ends of developed curves: their flat coordinates.
    static std::vector<std::pair<QelPosition, QelPosition>> FlatEnds(const QelList<QelCurve>& curves) {
        QelModeler* m = QelModeler::Instance();
        const bool mode = m->SetMcMode(true);
        std::vector<std::pair<QelPosition, QelPosition>> ends;
        for (const QelCurve& curve : curves) {
            QelPosition s;
            QelPosition e;
            EXPECT_TRUE(curve.GetEndPositions(s, e).Ok());
            ends.emplace_back(s, e);
        }
        (void)m->SetMcMode(mode);
        return ends;
    }

    QelBody solid;
    QelList<QelFace> offsetFaces;
    std::unique_ptr<CNoxUnfoldModel> unfold;
};

} // namespace nox::testing
