// The face groups of the second stage: the offset faces of real bent solids after the first stage, sorted into
// groups and walked so that every face after the first is reached across an edge it shares with a face walked
// before; and flat sheets put together for the cases a bent solid does not give (a tab standing in a cut-out,
// separate bodies, marked edges).
#include "nox/unfold/groups/ZfFaceGroups.h"
#include "nox/unfold/groups/ZfFlatPairRegistry.h"
#include "nox/unfold/groups/ZjxEdgeOrder.h"
#include "nox/unfold/model/CNoxUnfoldData.h"
#include "nox/unfold/model/CNoxUnfoldModel.h"
#include "nox/unfold/offset/ZsQsfofJoinChecks.h"
#include "nox/unfold/tests/UnfoldTestSupport.h"

#include "platform/qel/QelModel.h"
#include "platform/qel/QelOcct.h"
#include "platform/qel/QelSheetEdit.h"
#include "testing/FixtureShape.h"
#include "testing/SheetMetalFixtures.h"

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <TopoDS.hxx>
#include <gp_Ax2.hxx>
#include <gp_Circ.hxx>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

namespace {

using namespace nox::testing;

inline constexpr double kT = kThickness / 1000.0;
inline constexpr double kR = kRadius / 1000.0;
inline constexpr double kWidth = 0.040;
inline constexpr double kQuarter = std::numbers::pi / 2;

// A strip bent in the XZ plane and swept along +Y: flats (mid-surface lengths) joined by bends of the acceptance
// radius, each turning left (angle > 0) or right of the walk. The first flat starts at the origin heading +X.
TopoDS_Shape BentStrip(const std::vector<double>& flats, const std::vector<double>& angles) {
    struct P {
        double u, v;
    };
    const auto at = [](P p) { return gp_Pnt(p.u, 0.0, p.v); };
    const auto line = [&](P a, P b) { return BRepBuilderAPI_MakeEdge(at(a), at(b)).Edge(); };
    // An arc about c from a to b turning by `sweep` in the (u, v) plane, that is about -Y for a positive sweep.
    const auto arc = [&](P c, P a, P b, double sweep) {
        const gp_Dir axis(0.0, sweep > 0 ? -1.0 : 1.0, 0.0);
        const double radius = std::hypot(a.u - c.u, a.v - c.v);
        return BRepBuilderAPI_MakeEdge(gp_Circ(gp_Ax2(at(c), axis), radius), at(a), at(b)).Edge();
    };
    const auto turn = [](P p, P c, double angle) {
        const double du = p.u - c.u;
        const double dv = p.v - c.v;
        return P{c.u + du * std::cos(angle) - dv * std::sin(angle), c.v + du * std::sin(angle) + dv * std::cos(angle)};
    };
    P mid{0.0, kT / 2};
    double heading = 0.0;
    std::vector<TopoDS_Edge> right;
    std::vector<TopoDS_Edge> left; // walked backwards at the end
    for (std::size_t i = 0; i < flats.size(); ++i) {
        const P d{std::cos(heading), std::sin(heading)};
        const P n{-d.v, d.u};
        const auto side = [&](P p, double s) { return P{p.u + s * n.u, p.v + s * n.v}; };
        const P next{mid.u + flats[i] * d.u, mid.v + flats[i] * d.v};
        right.push_back(line(side(mid, -kT / 2), side(next, -kT / 2)));
        left.push_back(line(side(next, kT / 2), side(mid, kT / 2)));
        mid = next;
        if (i < angles.size()) {
            const double a = angles[i];
            const double s = a > 0 ? 1.0 : -1.0;
            const P c = side(mid, s * (kR + kT / 2));
            const P r0 = side(mid, -kT / 2);
            const P l0 = side(mid, kT / 2);
            right.push_back(arc(c, r0, turn(r0, c, a), a));
            left.push_back(arc(c, turn(l0, c, a), l0, -a));
            mid = turn(mid, c, a);
            heading += a;
        }
    }
    BRepBuilderAPI_MakeWire wire;
    for (const TopoDS_Edge& e : right) {
        wire.Add(e);
    }
    const P d{std::cos(heading), std::sin(heading)};
    const P n{-d.v, d.u};
    wire.Add(line(P{mid.u - kT / 2 * n.u, mid.v - kT / 2 * n.v}, P{mid.u + kT / 2 * n.u, mid.v + kT / 2 * n.v}));
    for (auto e = left.rbegin(); e != left.rend(); ++e) {
        wire.Add(*e);
    }
    wire.Add(line(P{0.0, kT}, P{0.0, 0.0}));
    const TopoDS_Face face = BRepBuilderAPI_MakeFace(wire.Wire(), true).Face();
    return BRepPrimAPI_MakePrism(face, gp_Vec(0.0, kWidth, 0.0)).Shape();
}

// The hat of the acceptance part: brim, wall, top, wall, brim (20, 25, 40, 25, 20 mm between the bends).
zrl::testing::FixtureSolid Hat() {
    zrl::testing::FixtureFacts facts;
    facts.thickness = kT;
    return zrl::testing::MakeFixtureSolid(
        "hat", facts, BentStrip({0.020, 0.025, 0.040, 0.025, 0.020}, {kQuarter, -kQuarter, -kQuarter, kQuarter}));
}

// One step of the walk.
struct Step {
    QelFace face;
    QelEdgeVertex reached;
    int kind = 0;
};

// The whole walk from the first face until the walk ends (the first face counts as kind 2).
std::vector<Step> Walk(CNoxUnfoldData* data) {
    std::vector<Step> steps;
    Step step;
    if (zf_ugrp_firstFace(data, step.face, step.reached) != 0) {
        return steps;
    }
    step.kind = 2;
    steps.push_back(step);
    const std::size_t bound = 1000; // a walk that does not end fails the test instead of hanging it
    while (steps.size() < bound && zf_ugrp_nextFace(step.face, step.reached, step.kind) == 0) {
        steps.push_back(step);
    }
    return steps;
}

// 'P' planar, 'C' cylinder, '?' other, per step.
std::string Shapes(const std::vector<Step>& steps) {
    std::string shapes;
    for (const Step& s : steps) {
        shapes += s.face.IsPlanar() ? 'P' : (s.face.IsCylinder() ? 'C' : '?');
    }
    return shapes;
}

std::string Kinds(const std::vector<Step>& steps) {
    std::string kinds;
    for (const Step& s : steps) {
        kinds += std::to_string(s.kind);
    }
    return kinds;
}

// Every face reached across a join (kind 1) shares the edge it was reached by with a face walked before, and the
// vertex given is where that edge ends in the face's loop.
void ExpectReachedFromWalkedFaces(const std::vector<Step>& steps) {
    for (std::size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE("step " + std::to_string(i));
        const Step& s = steps[i];
        if (s.kind != 1) {
            continue;
        }
        QelFace first;
        QelFace second;
        ASSERT_TRUE(s.reached.edge.GetAdjFaces(first, second).Ok());
        const QelFace other = first == s.face ? second : first;
        EXPECT_TRUE(first == s.face || second == s.face);
        EXPECT_TRUE(std::any_of(steps.begin(), steps.begin() + static_cast<long>(i),
                                [&](const Step& before) { return before.face == other; }));
        QelLoop loop;
        ASSERT_EQ(zf_uface_loop_with_edge(s.face, s.reached.edge, loop), 0);
        QelVertex start;
        QelVertex end;
        ASSERT_EQ(zjx_get_edgevertex_inloop(loop, s.reached.edge, start, end), 0);
        EXPECT_EQ(s.reached.vertex, end);
        EXPECT_TRUE(end.IsValid());
    }
}

class ZfFaceGroupsTest : public UnfoldTest {
protected:
    void TearDown() override {
        (void)zf_ugrp_reset(); // the tables are the process's: the next test starts from empty ones
        zf_ucrpf_clear_pairs();
        UnfoldTest::TearDown();
    }

    // The unfold model over the current modeller's model and its data.
    CNoxUnfoldData* NewData() {
        model_ = std::make_unique<CNoxUnfoldModel>(modeler->GetCurrentModel());
        return model_->GetUnfoldData();
    }

    // The first stage over the solid: its data, holding the offset faces in `faces`.
    CNoxUnfoldData* FirstStage(const zrl::testing::FixtureSolid& solid, QelList<QelFace>& faces) {
        const QelBody body = Import(solid);
        CNoxUnfoldData* data = NewData();
        model_->SetBaseFace(FaceLookingDown(body), kMaterial);
        EXPECT_TRUE(model_->Unfold1st()) << LogText();
        EXPECT_TRUE(data->GetOffsetFaces(faces));
        return data;
    }

    // Flat sheets sewn at the edges between the point pairs given, as the fold body group of new data; the
    // faces in `faces` in the body's order.
    CNoxUnfoldData* SewnSheets(const QelList<QelBody>& sheets,
                               const std::vector<std::pair<QelPosition, QelPosition>>& seams, QelList<QelFace>& faces,
                               QelBody* sewn = nullptr) {
        QelList<QelEdgePair> pairs;
        for (const auto& [p, q] : seams) {
            QelList<QelEdge> found;
            for (const QelBody& sheet : sheets) {
                const QelEdge edge = EdgeBetween(sheet, p, q);
                if (edge.IsValid()) {
                    found.push_back(edge);
                }
            }
            EXPECT_EQ(found.size(), 2u);
            if (found.size() == 2) {
                pairs.push_back({found[0], found[1]});
            }
        }
        QelBody body = sheets.front();
        if (!pairs.empty()) {
            body = Made(modeler->SewBodies(sheets, pairs));
        }
        CNoxUnfoldData* data = NewData();
        const QelBodyGroup fold = Made(modeler->GetCurrentModel().CreateBodyGroup());
        EXPECT_TRUE(fold.AddBody(body).Ok());
        data->SetFoldBodyID(fold);
        faces = FacesOf(body);
        if (sewn != nullptr) {
            *sewn = body;
        }
        return data;
    }

    std::unique_ptr<CNoxUnfoldModel> model_;
};

TEST_F(ZfFaceGroupsTest, BentSolidsMakeOneGroupWalkedFromTheLargestLevelFace) {
    AddKFactorMaterial();
    struct Case {
        const char* name;
        std::function<zrl::testing::FixtureSolid()> solid;
        int faces;
        std::string shapes; // of the walk
    };
    const Case cases[] = {
        {"L-bracket", [] { return zrl::testing::LBracket(); }, 3, "PCP"},
        // The web lies level: the walk starts there and fans out to both bends, then to both flanges.
        {"U-channel", [] { return zrl::testing::UChannel(); }, 5, "PCCPP"},
        // The top is the largest level face; the brims, level too, are smaller.
        {"hat", [] { return Hat(); }, 9, "PCCPPCCPP"},
        // Branched: four joins leave the base.
        {"box with flanges", [] { return zrl::testing::BoxWithFlanges(); }, 9, "PCCCCPPPP"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QelList<QelFace> faces;
        CNoxUnfoldData* data = FirstStage(c.solid(), faces);
        ASSERT_EQ(static_cast<int>(faces.size()), c.faces);
        ASSERT_EQ(data->BuildFaceGroups(faces), 0);

        const zf_ugrp_tables& t = zf_ugrp_state();
        // A tree of faces: one join fewer than faces, all between outer loops.
        ASSERT_EQ(t.zf_ugrp_nJoins, c.faces - 1);
        EXPECT_TRUE(std::all_of(t.zf_ugrp_joins.begin(), t.zf_ugrp_joins.end(),
                                [](const zf_ugrp_join& j) { return j.kind == 1; }));
        EXPECT_EQ(t.zf_ugrp_nInnerGroups, 0);
        ASSERT_EQ(t.zf_ugrp_nGroups, 1);
        EXPECT_EQ(t.zf_ugrp_nGroupedFaces, c.faces);
        EXPECT_EQ(t.zf_ugrp_nLoose, 0);
        // The chain from the start record crosses every join once and ends at -1.
        int crossed = 0;
        for (int j = t.zf_ugrp_starts[0]; j >= 0; j = t.zf_ugrp_joins[j].link - 1) {
            ASSERT_LT(++crossed, 100);
        }
        EXPECT_EQ(crossed, t.zf_ugrp_nJoins);
        // The start face lies level and is the largest level face.
        const QelFace start = t.zf_ugrp_groups[0].front();
        EXPECT_EQ(start, t.zf_ugrp_joins[t.zf_ugrp_starts[0]].faceA);
        const QelReturn<QelUnitVector> normal = start.GetPlanarNormal();
        ASSERT_TRUE(normal.Ok());
        EXPECT_NE(normal.Value().IsParallel(QelVector(0, 0, 1)), 0);
        QelBox startBox;
        ASSERT_TRUE(start.GetBox(startBox).Ok());
        for (const QelFace& face : faces) {
            const QelReturn<QelUnitVector> n = face.GetPlanarNormal();
            QelBox box;
            if (n.Ok() && n.Value().IsParallel(QelVector(0, 0, 1)) != 0 && face.GetBox(box).Ok()) {
                EXPECT_LE((box.high().x - box.low().x) * (box.high().y - box.low().y),
                          (startBox.high().x - startBox.low().x) * (startBox.high().y - startBox.low().y) + 1e-12);
            }
        }

        const std::vector<Step> steps = Walk(data);
        ASSERT_EQ(static_cast<int>(steps.size()), c.faces);
        EXPECT_EQ(Shapes(steps), c.shapes);
        EXPECT_EQ(Kinds(steps), "2" + std::string(c.faces - 1, '1'));
        EXPECT_EQ(steps.front().face, start);
        for (const QelFace& face : faces) {
            EXPECT_EQ(std::count_if(steps.begin(), steps.end(), [&](const Step& s) { return s.face == face; }), 1);
        }
        ExpectReachedFromWalkedFaces(steps);
        // The first face is developed from the start join: the vertex is that edge's end in the face's loop.
        EXPECT_EQ(steps.front().reached.edge, t.zf_ugrp_joins[t.zf_ugrp_starts[0]].edge);
        EXPECT_TRUE(steps.front().reached.vertex.IsValid());
        // Walked to the end, the walk stays ended.
        Step after;
        EXPECT_NE(zf_ugrp_nextFace(after.face, after.reached, after.kind), 0);
        EXPECT_EQ(zf_ugrp_reset(), 0);
        EXPECT_TRUE(t.zf_ugrp_joins.empty());
        EXPECT_TRUE(t.zf_ugrp_groups.empty());
        model_.reset();
    }
}

TEST_F(ZfFaceGroupsTest, APlateWithHolesIsOneLooseFaceDevelopedFromAStraightEdge) {
    AddKFactorMaterial();
    QelList<QelFace> faces;
    CNoxUnfoldData* data = FirstStage(zrl::testing::PlateWithHoles(), faces);
    ASSERT_EQ(faces.size(), 1u);
    ASSERT_EQ(data->BuildFaceGroups(faces), 0);
    const zf_ugrp_tables& t = zf_ugrp_state();
    // The holes are open boundary: no join, so no group.
    EXPECT_EQ(t.zf_ugrp_nJoins, 0);
    EXPECT_EQ(t.zf_ugrp_nGroups, 0);
    EXPECT_EQ(t.zf_ugrp_nInnerGroups, 0);
    ASSERT_EQ(t.zf_ugrp_nLoose, 1);

    const std::vector<Step> steps = Walk(data);
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_EQ(steps.front().face, faces.front());
    EXPECT_TRUE(steps.front().reached.edge.IsLine());
    EXPECT_FALSE(steps.front().reached.vertex.IsValid());
    QelFace face;
    EXPECT_EQ(zf_ugrp_nextLooseFace(face), -4);
    EXPECT_EQ(zf_ugrp_nextLooseFace(face), -4);
}

TEST_F(ZfFaceGroupsTest, LooseFacesAreWalkedInListOrderTheFirstFromAStraightEdge) {
    // A half disc whose outline starts with its arc, and a square: no joins.
    const QelList<QelCurve> outline{
        Made(modeler->CreateArc(QelPosition(0.5, 0, 0), QelVector(0, 0, 1), 0.5, {1, 0, 0}, {0, 0, 0})),
        Made(modeler->CreateLineSegment({0, 0, 0}, {1, 0, 0}))};
    const QelBody halfDisc = Made(qel::CreateSheetBodyFromCurves(outline, {}));
    for (const QelCurve& c : outline) {
        (void)c.Delete(); // clean-up
    }
    const QelBody square = PolygonSheet({{2, 0, 0}, {3, 0, 0}, {3, 1, 0}, {2, 1, 0}});
    CNoxUnfoldData* data = NewData();
    const QelBodyGroup fold = Made(modeler->GetCurrentModel().CreateBodyGroup());
    ASSERT_TRUE(fold.AddBodies({square, halfDisc}).Ok());
    data->SetFoldBodyID(fold);
    const QelFace disc = FacesOf(halfDisc).front();
    const QelFace plain = FacesOf(square).front();
    QelList<QelEdge> discEdges;
    ASSERT_TRUE(disc.GetAllExternalEdges(discEdges).Ok());
    ASSERT_TRUE(discEdges.front().IsArc()) << "the case needs a face whose first edge is curved";
    ASSERT_EQ(data->BuildFaceGroups({disc, plain}), 0);
    EXPECT_EQ(zf_ugrp_state().zf_ugrp_nLoose, 2);

    const std::vector<Step> steps = Walk(data);
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(Kinds(steps), "22");
    // The first loose face: its first straight edge, no vertex.
    EXPECT_EQ(steps[0].face, disc);
    EXPECT_TRUE(steps[0].reached.edge.IsLine());
    EXPECT_FALSE(steps[0].reached.vertex.IsValid());
    // Later loose faces: the first external edge and its first end vertex.
    EXPECT_EQ(steps[1].face, plain);
    QelList<QelEdge> squareEdges;
    ASSERT_TRUE(plain.GetAllExternalEdges(squareEdges).Ok());
    EXPECT_EQ(steps[1].reached.edge, squareEdges.front());
    EXPECT_EQ(steps[1].reached.vertex, squareEdges.front().GetStartVertex());
}

TEST_F(ZfFaceGroupsTest, TabsStandingInCutOutsMakeInnerGroupsWalkedAfterTheirHosts) {
    const double mm = 0.001;
    // Sewn with the plate first the tab's join comes first in the table; sewn with the inner tab first, its join
    // does, and the inner groups are reordered so that a host's group comes before the group it hosts.
    for (const bool innerFirst : {false, true}) {
        SCOPED_TRACE(innerFirst ? "inner tab's join first" : "plate's join first");
        // A plate with a cut-out; a tab stands on the cut-out's edge y = 20, and has a cut-out of its own on whose
        // bottom edge a second tab stands.
        const QelBody plate = PolygonSheet(
            {{0, 0, 0}, {100 * mm, 0, 0}, {100 * mm, 100 * mm, 0}, {0, 100 * mm, 0}},
            {PolygonCurves(
                {{20 * mm, 20 * mm, 0}, {20 * mm, 80 * mm, 0}, {80 * mm, 80 * mm, 0}, {80 * mm, 20 * mm, 0}})});
        const QelBody tab = PolygonSheet(
            {{20 * mm, 20 * mm, 0}, {80 * mm, 20 * mm, 0}, {80 * mm, 20 * mm, 50 * mm}, {20 * mm, 20 * mm, 50 * mm}},
            {PolygonCurves({{35 * mm, 20 * mm, 10 * mm},
                            {35 * mm, 20 * mm, 40 * mm},
                            {65 * mm, 20 * mm, 40 * mm},
                            {65 * mm, 20 * mm, 10 * mm}})});
        const QelBody inner = PolygonSheet({{35 * mm, 20 * mm, 10 * mm},
                                            {65 * mm, 20 * mm, 10 * mm},
                                            {65 * mm, 40 * mm, 10 * mm},
                                            {35 * mm, 40 * mm, 10 * mm}});
        const QelFace plateFace = FacesOf(plate).front();
        const QelFace tabFace = FacesOf(tab).front();
        const QelFace innerFace = FacesOf(inner).front();
        QelList<QelFace> faces;
        CNoxUnfoldData* data =
            SewnSheets(innerFirst ? QelList<QelBody>{inner, tab, plate} : QelList<QelBody>{plate, tab, inner},
                       {{{20 * mm, 20 * mm, 0}, {80 * mm, 20 * mm, 0}},
                        {{35 * mm, 20 * mm, 10 * mm}, {65 * mm, 20 * mm, 10 * mm}}},
                       faces);
        ASSERT_EQ(faces.size(), 3u);
        ASSERT_EQ(data->BuildFaceGroups(faces), 0);

        const zf_ugrp_tables& t = zf_ugrp_state();
        ASSERT_EQ(t.zf_ugrp_nJoins, 2);
        EXPECT_EQ(t.zf_ugrp_joins.front().faceA, innerFirst ? innerFace : tabFace);
        for (const zf_ugrp_join& join : t.zf_ugrp_joins) {
            EXPECT_EQ(join.kind, 2);
            // faceA holds the edge on its outer loop, faceB (the host) on a hole.
            EXPECT_TRUE((join.faceA == tabFace && join.faceB == plateFace) ||
                        (join.faceA == innerFace && join.faceB == tabFace));
        }
        // Two inner groups of one face each, the tab's before the one it hosts; the plate is loose.
        EXPECT_EQ(t.zf_ugrp_nInnerGroups, 2);
        ASSERT_EQ(t.zf_ugrp_nGroups, 2);
        EXPECT_EQ(t.zf_ugrp_groups[0], QelList<QelFace>{tabFace});
        EXPECT_EQ(t.zf_ugrp_groups[1], QelList<QelFace>{innerFace});
        EXPECT_EQ(t.zf_ugrp_joins[t.zf_ugrp_starts[0]].faceA, tabFace);
        EXPECT_EQ(t.zf_ugrp_joins[t.zf_ugrp_starts[1]].faceA, innerFace);
        EXPECT_EQ(t.zf_ugrp_loose, QelList<QelFace>{plateFace});

        // The plate first (no outer group), then each tab as the first face of its inner group, reached across the
        // edge it stands on.
        const std::vector<Step> steps = Walk(data);
        ASSERT_EQ(steps.size(), 3u);
        EXPECT_EQ(steps[0].face, plateFace);
        EXPECT_EQ(steps[1].face, tabFace);
        EXPECT_EQ(steps[2].face, innerFace);
        EXPECT_EQ(Kinds(steps), "233");
        for (std::size_t i = 1; i < steps.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(steps[i].reached.edge, t.zf_ugrp_joins[t.zf_ugrp_starts[i - 1]].edge);
            QelLoop loop;
            ASSERT_EQ(zf_uface_loop_with_edge(steps[i].face, steps[i].reached.edge, loop), 0);
            EXPECT_FALSE(loop.IsInner());
            // The host meets the edge on a hole: that is no loop to develop the host from.
            EXPECT_EQ(zf_uface_loop_with_edge(i == 1 ? plateFace : tabFace, steps[i].reached.edge, loop), -1);
        }
    }
}

TEST_F(ZfFaceGroupsTest, ATabAlreadyGroupedIsNoSecondGroupStart) {
    const double mm = 0.001;
    // Two tabs standing on two edges of a plate's cut-out and meeting at the cut-out's corner: two kind-2 joins
    // and one kind-1 join between the tabs.
    const QelBody plate = PolygonSheet(
        {{0, 0, 0}, {100 * mm, 0, 0}, {100 * mm, 100 * mm, 0}, {0, 100 * mm, 0}},
        {PolygonCurves({{20 * mm, 20 * mm, 0}, {20 * mm, 80 * mm, 0}, {80 * mm, 80 * mm, 0}, {80 * mm, 20 * mm, 0}})});
    const QelBody front = PolygonSheet(
        {{20 * mm, 20 * mm, 0}, {80 * mm, 20 * mm, 0}, {80 * mm, 20 * mm, 50 * mm}, {20 * mm, 20 * mm, 50 * mm}});
    const QelBody side = PolygonSheet(
        {{20 * mm, 20 * mm, 0}, {20 * mm, 20 * mm, 50 * mm}, {20 * mm, 80 * mm, 50 * mm}, {20 * mm, 80 * mm, 0}});
    const QelFace plateFace = FacesOf(plate).front();
    const QelFace frontFace = FacesOf(front).front();
    const QelFace sideFace = FacesOf(side).front();
    QelList<QelFace> faces;
    CNoxUnfoldData* data = SewnSheets({plate, front, side},
                                      {{{20 * mm, 20 * mm, 0}, {80 * mm, 20 * mm, 0}},
                                       {{20 * mm, 20 * mm, 0}, {20 * mm, 80 * mm, 0}},
                                       {{20 * mm, 20 * mm, 0}, {20 * mm, 20 * mm, 50 * mm}}},
                                      faces);
    ASSERT_EQ(faces.size(), 3u);
    {
        ZfFaceGroupScope scope;
        ASSERT_EQ(data->BuildFaceGroups(faces), 0);
        const zf_ugrp_tables& t = zf_ugrp_state();
        ASSERT_EQ(t.zf_ugrp_nJoins, 3);
        int refused = 0;
        int kinds[3] = {0, 0, 0};
        for (const zf_ugrp_join& join : t.zf_ugrp_joins) {
            refused += join.link == -99 ? 1 : 0;
            ++kinds[join.kind];
        }
        EXPECT_EQ(kinds[1], 1);
        EXPECT_EQ(kinds[2], 2);
        // The second tab came into the first one's group across their join: its own start was refused.
        EXPECT_EQ(refused, 1);
        EXPECT_EQ(t.zf_ugrp_nInnerGroups, 1);
        ASSERT_EQ(t.zf_ugrp_nGroups, 1);
        EXPECT_EQ(t.zf_ugrp_groups[0].size(), 2u);
        EXPECT_EQ(t.zf_ugrp_loose, QelList<QelFace>{plateFace});

        const std::vector<Step> steps = Walk(data);
        ASSERT_EQ(steps.size(), 3u);
        EXPECT_EQ(Kinds(steps), "231");
        EXPECT_EQ(steps[0].face, plateFace);
        EXPECT_TRUE((steps[1].face == frontFace && steps[2].face == sideFace) ||
                    (steps[1].face == sideFace && steps[2].face == frontFace));
        ExpectReachedFromWalkedFaces(steps);
    }
    // The scope emptied the tables.
    EXPECT_TRUE(zf_ugrp_state().zf_ugrp_joins.empty());
    EXPECT_TRUE(zf_ugrp_state().zf_ugrp_groups.empty());
    EXPECT_TRUE(zf_ugrp_state().zf_ugrp_loose.empty());
}

TEST_F(ZfFaceGroupsTest, SeparateSheetsAreEachAGroupAndEveryFaceIsWalked) {
    const double mm = 0.001;
    // Two L-shaped sheets apart from each other, the second with the larger level face, and a lone plate.
    const auto lSheet = [&](double y0, double length) {
        return QelList<QelBody>{
            PolygonSheet({{0, y0, 0}, {length, y0, 0}, {length, y0 + 40 * mm, 0}, {0, y0 + 40 * mm, 0}}),
            PolygonSheet(
                {{length, y0, 0}, {length, y0, 30 * mm}, {length, y0 + 40 * mm, 30 * mm}, {length, y0 + 40 * mm, 0}})};
    };
    QelList<QelFace> small;
    QelList<QelFace> large;
    QelBody smallBody;
    QelBody largeBody;
    (void)SewnSheets(lSheet(0, 50 * mm), {{{50 * mm, 0, 0}, {50 * mm, 40 * mm, 0}}}, small, &smallBody);
    (void)SewnSheets(lSheet(100 * mm, 60 * mm), {{{60 * mm, 100 * mm, 0}, {60 * mm, 140 * mm, 0}}}, large, &largeBody);
    const QelBody lone =
        PolygonSheet({{0, 200 * mm, 0}, {10 * mm, 200 * mm, 0}, {10 * mm, 210 * mm, 0}, {0, 210 * mm, 0}});
    CNoxUnfoldData* data = NewData();
    const QelBodyGroup fold = Made(modeler->GetCurrentModel().CreateBodyGroup());
    ASSERT_TRUE(fold.AddBodies({smallBody, largeBody, lone}).Ok());
    data->SetFoldBodyID(fold);
    QelList<QelFace> faces = small;
    faces.insert(faces.end(), large.begin(), large.end());
    faces.push_back(FacesOf(lone).front());
    ASSERT_EQ(data->BuildFaceGroups(faces), 0);

    const zf_ugrp_tables& t = zf_ugrp_state();
    EXPECT_EQ(t.zf_ugrp_nJoins, 2);
    EXPECT_EQ(t.zf_ugrp_nInnerGroups, 0);
    ASSERT_EQ(t.zf_ugrp_nGroups, 2);
    EXPECT_EQ(t.zf_ugrp_groups[0].front(), large.front()) << "the larger level face starts the first group";
    EXPECT_EQ(t.zf_ugrp_groups[1].front(), small.front());
    EXPECT_EQ(t.zf_ugrp_loose, QelList<QelFace>{FacesOf(lone).front()});

    // Every outer group before the loose faces, each group's first face starting a sheet of its own.
    const std::vector<Step> steps = Walk(data);
    ASSERT_EQ(steps.size(), 5u);
    EXPECT_EQ(Kinds(steps), "21212");
    EXPECT_EQ(steps[0].face, large[0]);
    EXPECT_EQ(steps[1].face, large[1]);
    EXPECT_EQ(steps[2].face, small[0]);
    EXPECT_EQ(steps[3].face, small[1]);
    EXPECT_EQ(steps[4].face, FacesOf(lone).front());
    ExpectReachedFromWalkedFaces(steps);
}

TEST_F(ZfFaceGroupsTest, MarkedEdgesJoinNothingAndCapFaceEdgesAreReported) {
    const double mm = 0.001;
    struct Case {
        const char* name;
        std::vector<const char*> marks;
        bool bendInList; // the second face is an offset face
        int joins;
        int reports;
    };
    const Case cases[] = {
        {"plain", {}, true, 1, 0},
        {"cap-face edge", {nox::kAttrCapEdge}, true, 0, 1},
        {"cap-face and cylinder-join edge", {nox::kAttrCapEdge, nox::kAttrCylinderJoinEdge}, true, 0, 1},
        {"cylinder-join edge", {nox::kAttrCylinderJoinEdge}, true, 0, 0},
        {"blend-connect edge", {nox::kAttrBlendConnectEdge}, true, 0, 0},
        {"the other face is no offset face", {}, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log_.GetPrivateData()->Clear();
        const QelList<QelBody> sheets{
            PolygonSheet({{0, 0, 0}, {50 * mm, 0, 0}, {50 * mm, 40 * mm, 0}, {0, 40 * mm, 0}}),
            PolygonSheet({{50 * mm, 0, 0}, {50 * mm, 0, 30 * mm}, {50 * mm, 40 * mm, 30 * mm}, {50 * mm, 40 * mm, 0}})};
        QelList<QelFace> faces;
        QelBody body;
        CNoxUnfoldData* data = SewnSheets(sheets, {{{50 * mm, 0, 0}, {50 * mm, 40 * mm, 0}}}, faces, &body);
        const QelEdge seam = EdgeBetween(body, {50 * mm, 0, 0}, {50 * mm, 40 * mm, 0});
        const std::int32_t one = 1;
        for (const char* mark : c.marks) {
            ASSERT_TRUE(seam.SetAttribute(mark, sizeof one, &one).Ok());
        }
        if (!c.bendInList) {
            faces.pop_back();
        }
        ASSERT_EQ(data->BuildFaceGroups(faces), 0);
        const zf_ugrp_tables& t = zf_ugrp_state();
        EXPECT_EQ(t.zf_ugrp_nJoins, c.joins);
        EXPECT_EQ(t.zf_ugrp_nGroupedFaces + t.zf_ugrp_nLoose, static_cast<int>(faces.size()));
        // A warning shown, and the edge marked in the model.
        int marked = 0;
        for (const errData* record : Records()) {
            EXPECT_EQ(record->m_level, NoxLevelWarning);
            marked += record->m_hasPos;
        }
        EXPECT_EQ(marked, c.reports) << LogText();
        EXPECT_EQ(Records().empty(), c.reports == 0);
        // Unjoined, both faces are walked all the same, each starting a sheet.
        const std::vector<Step> steps = Walk(data);
        EXPECT_EQ(steps.size(), faces.size());
        EXPECT_EQ(Kinds(steps), c.joins == 1 ? "21" : std::string(faces.size(), '2'));
        model_.reset();
    }
}

TEST_F(ZfFaceGroupsTest, AnOuterGroupStartsAtItsLargestLevelPlanarFace) {
    // Faces of the L-bracket's solid: a cylinder of the bend, the bottom of leg A (level, the larger), the end face
    // of leg B on top (level, as narrow as the sheet is thick) and the outer side of leg B (upright).
    const QelBody solid = Import(zrl::testing::LBracket());
    QelFace cylinder;
    QelFace bottom;
    QelFace top;
    QelFace upright;
    double topZ = -1.0;
    for (const QelFace& face : FacesOf(solid)) {
        const QelReturn<QelUnitVector> normal = face.GetPlanarNormal();
        QelBox box;
        ASSERT_TRUE(face.GetBox(box).Ok());
        if (!normal.Ok()) {
            cylinder = face;
        } else if (normal.Value().IsParallel(QelVector(0, 0, -1)) == 1) {
            bottom = face;
        } else if (normal.Value().IsParallel(QelVector(0, 0, 1)) == 1 && box.low().z > topZ) {
            top = face;
            topZ = box.low().z;
        } else if (normal.Value().IsParallel(QelVector(1, 0, 0)) == 1) {
            upright = face;
        }
    }
    ASSERT_TRUE(cylinder.IsValid() && bottom.IsValid() && top.IsValid() && upright.IsValid());
    const QelEdge edge = EdgesOf(solid).front(); // the walk does not look at it here
    struct Record {
        QelFace faceA;
        QelFace faceB;
        int kind;
        int link;
    };
    struct Case {
        const char* name;
        std::vector<Record> records;
        int result;
        int index;
        std::vector<QelFace> faceA; // of every record after the call
    };
    const Case cases[] = {
        {"the larger level face wins; a curved faceA is exchanged though not chosen",
         {{cylinder, top, 1, 0}, {bottom, upright, 1, 0}},
         0,
         1,
         {top, bottom}},
        {"a tie keeps the first", {{top, cylinder, 1, 0}, {top, cylinder, 1, 0}}, 0, 0, {top, top}},
        {"no level face: the first free kind-1 record",
         {{cylinder, upright, 1, 0}, {upright, cylinder, 1, 0}},
         0,
         0,
         {upright, upright}},
        {"used, refused and kind-2 records are passed over",
         {{bottom, top, 1, -1}, {bottom, top, 1, -99}, {bottom, top, 2, 0}, {cylinder, cylinder, 1, 0}},
         0,
         3,
         {bottom, bottom, bottom, cylinder}},
        {"nothing free", {{bottom, top, 1, -1}, {bottom, top, 2, 0}}, -1, -1, {bottom, bottom}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        zf_ugrp_tables& t = zf_ugrp_state();
        t.zf_ugrp_joins.clear();
        for (const Record& r : c.records) {
            t.zf_ugrp_joins.push_back({edge, r.faceA, r.faceB, r.kind, r.link});
        }
        t.zf_ugrp_nJoins = static_cast<int>(c.records.size());
        int index = -7;
        ASSERT_EQ(zf_ugrp_findOuterStart(index), c.result);
        if (c.result == 0) {
            EXPECT_EQ(index, c.index);
        }
        for (std::size_t i = 0; i < c.records.size(); ++i) {
            EXPECT_EQ(t.zf_ugrp_joins[i].faceA, c.faceA[i]) << i;
        }
        // The inner start: the first free kind-2 record, or -1 with the index past the table.
        const auto inner = std::find_if(c.records.begin(), c.records.end(),
                                        [](const Record& r) { return r.kind == 2 && r.link == 0; });
        ASSERT_EQ(zf_ugrp_findInnerStart(index), inner == c.records.end() ? -1 : 0);
        EXPECT_EQ(index, static_cast<int>(inner - c.records.begin()));
    }
    EXPECT_FALSE(modeler->GetMcMode()) << "the mode flag is restored";
}

TEST_F(ZfFaceGroupsTest, WithoutAFoldBodyThereAreNoTables) {
    CNoxUnfoldData* data = NewData();
    const QelBody sheet = PolygonSheet({{0, 0, 0}, {0.01, 0, 0}, {0.01, 0.01, 0}, {0, 0.01, 0}});
    EXPECT_EQ(data->BuildFaceGroups(FacesOf(sheet)), -1);
    QelFace face;
    QelEdgeVertex reached;
    EXPECT_EQ(zf_ugrp_firstFace(data, face, reached), -1);
}

TEST_F(ZfFaceGroupsTest, AJoinEdgeHasAFlatPartnerOnceTheRegistryHoldsIt) {
    AddKFactorMaterial();
    QelList<QelFace> faces;
    CNoxUnfoldData* data = FirstStage(zrl::testing::LBracket(), faces);
    ASSERT_EQ(data->BuildFaceGroups(faces), 0);
    const zf_ugrp_tables& t = zf_ugrp_state();
    ASSERT_EQ(t.zf_ugrp_nJoins, 2);
    const QelEdge join = t.zf_ugrp_joins[0].edge;
    // Any edge of the offset faces that joins nothing: the outer end of a leg.
    QelList<QelEdge> edges;
    ASSERT_TRUE(faces.front().GetAllEdges(edges).Ok());
    const auto loose = std::find_if(edges.begin(), edges.end(), [](const QelEdge& e) { return e.IsLaminar(); });
    ASSERT_NE(loose, edges.end());
    const QelBody flat = PolygonSheet({{0, 0, 0}, {0.01, 0, 0}, {0.01, 0.01, 0}, {0, 0.01, 0}});
    const QelEdge flatEdge = EdgesOf(flat).front();

    QelEdge partner;
    EXPECT_EQ(zf_ugrp_getJoinPartnerEdge(join, partner), -5) << "no partner yet";
    ASSERT_EQ(zf_ucrpf_add_edge_pair(join, flatEdge), 3);
    ASSERT_EQ(zf_ucrpf_add_edge_pair(*loose, EdgesOf(flat)[1]), 3);
    EXPECT_EQ(zf_ugrp_getJoinPartnerEdge(join, partner), 0);
    EXPECT_EQ(partner, flatEdge);
    EXPECT_EQ(zf_ugrp_getJoinPartnerEdge(*loose, partner), -5) << "a partner, but no join edge";
}

} // namespace
