// Topology as callers see it, on the sheet-metal fixtures: faces by type, loops with the material on the left,
// edge-vertex pairs, hidden seams and ring edges, winding loops, corner types, front/back pairs and thickness.
#include "platform/qel/QelBodyGroup.h"
#include "platform/qel/QelCurve.h"
#include "platform/qel/QelEdge.h"
#include "platform/qel/QelEdgeLoop.h"
#include "platform/qel/QelFace.h"
#include "platform/qel/QelFrame.h"
#include "platform/qel/QelLoop.h"
#include "platform/qel/QelResolution.h"
#include "platform/qel/QelSurface.h"
#include "platform/qel/QelVertex.h"
#include "platform/qel/tests/QelTestSupport.h"

#include <BRepAdaptor_Curve.hxx>
#include <BRepBuilderAPI_Copy.hxx>
#include <BRep_Builder.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <set>

namespace qel::testing {
namespace {

using zrl::testing::FixtureSolid;

// Boxes of curved faces may be widened by the kernel's confusion tolerance.
constexpr double kBoxTol = 2e-7;

class TopologyTest : public ModellerTest {
protected:
    static QelList<QelFace> Faces(const QelBody& body) {
        QelList<QelFace> faces;
        EXPECT_TRUE(body.GetAllFaces(faces).Ok());
        return faces;
    }
    static QelList<QelLoop> Loops(const QelFace& face) {
        QelList<QelLoop> loops;
        EXPECT_TRUE(face.GetAllLoops(loops).Ok());
        return loops;
    }
    static QelList<QelEdge> Edges(const QelLoop& loop) {
        QelList<QelEdge> edges;
        EXPECT_TRUE(loop.GetAllEdges(edges).Ok());
        return edges;
    }
    // The one face whose centre satisfies the test.
    static QelFace FaceAt(const QelBody& body, const std::function<bool(const QelPosition&)>& test) {
        QelFace found;
        for (const QelFace& f : Faces(body)) {
            if (test(f.GetCenter().Value())) {
                EXPECT_FALSE(found.IsValid()) << "two faces match";
                found = f;
            }
        }
        EXPECT_TRUE(found.IsValid()) << "no face matches";
        return found;
    }
    // The first face (in modeller order) that satisfies the test.
    static QelFace FirstFace(const QelBody& body, const std::function<bool(const QelFace&)>& test) {
        const QelList<QelFace> faces = Faces(body);
        const auto it = std::find_if(faces.begin(), faces.end(), test);
        EXPECT_NE(it, faces.end()) << "no face matches";
        return it != faces.end() ? *it : QelFace();
    }
    static QelFace LargestFace(const QelBody& body) {
        QelFace best;
        double area = -1.0;
        for (const QelFace& f : Faces(body)) {
            if (f.GetArea().Value() > area) {
                area = f.GetArea().Value();
                best = f;
            }
        }
        return best;
    }
    // Where the edge starts along the loop of the face.
    static QelPosition StartAlong(const QelEdge& edge, const QelFace& face) {
        return edge.EdgeInFaceSense(face).Value() == 1 ? edge.GetStartPos().Value() : edge.GetEndPos().Value();
    }
};

TEST_F(TopologyTest, EveryFixtureShowsItsFacesAndAConsistentBoundary) {
    for (const FixtureSolid& fixture : zrl::testing::AllFixtures()) {
        SCOPED_TRACE(fixture.name());
        const QelBody body = ImportFixture(fixture);
        const zrl::testing::FixtureFacts& facts = fixture.facts();
        EXPECT_EQ(body.GetBodyType(), kBodySolid);

        std::map<int, int> byType;
        for (const QelFace& f : Faces(body)) {
            ++byType[f.GetType()];
        }
        EXPECT_EQ(byType[kSurfacePlane], facts.planarFaces);
        EXPECT_EQ(byType[kSurfaceCylinder], facts.cylindricalFaces);
        EXPECT_EQ(byType[kSurfaceCone], facts.conicalFaces);
        EXPECT_EQ(static_cast<int>(Faces(body).size()), facts.totalFaces());

        QelBox box;
        ASSERT_TRUE(body.GetBox(box).Ok());
        EXPECT_TRUE(Near(box.low(), {facts.boxMin[0], facts.boxMin[1], facts.boxMin[2]}, kBoxTol));
        EXPECT_TRUE(Near(box.high(), {facts.boxMax[0], facts.boxMax[1], facts.boxMax[2]}, kBoxTol));

        // A closed solid: every edge has two sides, running against each other.
        QelList<QelEdge> edges;
        ASSERT_TRUE(body.GetAllEdges(edges).Ok());
        for (const QelEdge& e : edges) {
            QelFace f1, f2;
            ASSERT_TRUE(e.GetAdjFaces(f1, f2).Ok());
            ASSERT_TRUE(f1.IsValid() && f2.IsValid());
            EXPECT_EQ(e.EdgeInFaceSense(f1).Value(), 1);
            if (f1 != f2) {
                EXPECT_EQ(e.EdgeInFaceSense(f2).Value(), 0);
            }
        }

        for (const QelFace& face : Faces(body)) {
            // The face normal is its surface's, reversed when the face runs against it.
            const QelPosition c = face.GetCenter().Value();
            const QelUnitVector n = face.GetNormal(c).Value();
            const QelUnitVector sn = face.GetSurface()->EvalNormalAtPos(c).Value();
            EXPECT_TRUE(Near(n, face.GetSense() ? QelVector(sn) : -sn, 1e-9));

            for (const QelLoop& loop : Loops(face)) {
                EXPECT_EQ(loop.GetFace(), face);
                EXPECT_EQ(loop.IsOpenLoop(), 0);
                // Each pair's vertex is where the next edge starts along the loop.
                QelList<QelEdgeVertex> pairs;
                ASSERT_TRUE(loop.GetEdgeVertexPairs(pairs).Ok());
                for (std::size_t i = 0; i < pairs.size(); ++i) {
                    EXPECT_EQ(pairs[i].GetLoop(), loop);
                    EXPECT_EQ(pairs[i].GetCoEdge().GetSense(), pairs[i].edge.EdgeInFaceSense(face).Value() == 1);
                    const QelEdgeVertex& next = pairs[(i + 1) % pairs.size()];
                    if (pairs[i].vertex.IsValid()) {
                        EXPECT_TRUE(Near(pairs[i].vertex.GetPoint().Value(), StartAlong(next.edge, face), 1e-9));
                    } else {
                        EXPECT_TRUE(pairs[i].edge.IsClose()); // only a ring goes without a vertex
                    }
                }
                // Material on the left: outer loops turn with the face normal, holes against it.
                if (face.IsPlane() && (loop.GetType() == kLoopOuter || loop.GetType() == kLoopInner)) {
                    const QelVector expected = loop.IsExternal() ? QelVector(n) : -n;
                    EXPECT_TRUE(Near(loop.GetNormal().Value(), expected, 1e-9));
                }
            }
        }
        // Holes show as inner loops of the front face (a hole across a bend parts no single face).
        if (fixture.name() != "l-bracket-hole-across-bend") {
            QelList<QelLoop> holes;
            ASSERT_TRUE(LargestFace(body).GetAllInnerLoops(holes).Ok());
            EXPECT_EQ(static_cast<int>(holes.size()), facts.holes);
        }
        (void)body.DeleteBody(true); // clean-up
    }
}

TEST_F(TopologyTest, FlatPlateFrontBackPairAndThicknessByOffset) {
    const zrl::testing::PlateParams p;
    const QelBody plate = ImportFixture(zrl::testing::FlatPlate(p));
    const QelBodyGroup group = modeler->GetCurrentModel().CreateBodyGroup().Value();
    ASSERT_TRUE(group.AddBody(plate).Ok());
    const QelFace top = FaceAt(plate, [&](const QelPosition& c) { return std::fabs(c.z - p.thickness) < 1e-9; });
    const QelFace bottom = FaceAt(plate, [](const QelPosition& c) { return std::fabs(c.z) < 1e-9; });
    const QelPosition topCentre = top.GetCenter().Value();
    EXPECT_TRUE(Near(top.GetNormal(topCentre).Value(), QelVector(0, 0, 1)));
    EXPECT_EQ(top.GetPlanarNormal().Value().IsParallel(bottom.GetPlanarNormal().Value()), -1);
    EXPECT_NEAR(bottom.GetShortestDistance(topCentre).Value(), p.thickness, kTol);
    EXPECT_NEAR(top.GetArea().Value(), p.length * p.width, 1e-12);
    QelList<QelFace> sides;
    ASSERT_TRUE(top.GetAdjFaces(sides).Ok());
    EXPECT_EQ(sides.size(), 4u);

    // Offsetting the front face back by the thickness lands on the back face: a new body in the same group.
    QelBody offset;
    ASSERT_TRUE(top.Offset(-p.thickness, offset, false).Ok());
    EXPECT_BODY_VALID(offset);
    EXPECT_EQ(offset.GetBodyGroup(), group);
    EXPECT_EQ(offset.GetBodyType(), kBodySheet);
    const QelFace moved = offset.GetFirstFace().Value();
    EXPECT_NEAR(bottom.GetShortestDistance(moved.GetCenter().Value()).Value(), 0.0, kTol);
    EXPECT_NEAR(moved.GetArea().Value(), p.length * p.width, 1e-12);
    EXPECT_EQ(moved.GetPlanarNormal().Value().IsParallel(QelVector(0, 0, 1)), 1); // the offset keeps the normal
}

TEST_F(TopologyTest, BendCylindersOfTheLBracket) {
    const zrl::testing::LBracketParams p;
    const QelBody bracket = ImportFixture(zrl::testing::LBracket(p));
    std::vector<double> radii;
    std::vector<QelFace> bends;
    for (const QelFace& f : Faces(bracket)) {
        if (!f.IsCylinder()) {
            continue;
        }
        bends.push_back(f);
        QelPosition axisPoint;
        double radius = 0.0;
        QelUnitVector axis, ref;
        ASSERT_TRUE(f.GetSurface()->GetCylindricalParams(axisPoint, radius, axis, ref).Ok());
        radii.push_back(radius);
        EXPECT_NE(axis.IsParallel(QelVector(0, 1, 0)), 0);
        // The bend axis lies at the inner radius plus thickness above leg A, set back from the outer corner.
        const double setback = p.innerRadius + p.thickness;
        EXPECT_NEAR(axisPoint.x, p.legA - setback, 1e-9);
        EXPECT_NEAR(axisPoint.z, setback, 1e-9);
        // The outer cylinder faces away from the axis, the inner one towards it.
        const QelPosition c = f.GetCenter().Value();
        const QelVector away(c.x - axisPoint.x, 0, c.z - axisPoint.z);
        EXPECT_EQ(f.GetNormal(c).Value().IsParallel(away), radius > p.innerRadius + 1e-9 ? 1 : -1);
        // Flat and bend meet smoothly; a cap meets them at a sharp edge.
        QelList<QelEdge> edges;
        ASSERT_TRUE(f.GetAllEdges(edges).Ok());
        int smooth = 0, sharp = 0;
        for (const QelEdge& e : edges) {
            (e.GetContinuity(1e-6).Value() >= kContinuityG1 ? smooth : sharp) += 1;
            if (e.IsLine()) {
                EXPECT_NEAR(e.GetLength().Value(), p.width, 1e-12);
            } else {
                EXPECT_TRUE(e.IsArc());
                EXPECT_NEAR(e.GetLength().Value(), radius * p.angle, 1e-12);
            }
        }
        EXPECT_EQ(smooth, 2);
        EXPECT_EQ(sharp, 2);
    }
    std::sort(radii.begin(), radii.end());
    ASSERT_EQ(radii.size(), 2u);
    EXPECT_NEAR(radii[0], p.innerRadius, 1e-12);
    EXPECT_NEAR(radii[1], p.innerRadius + p.thickness, 1e-12);
    // Bend faces are front and back of one bend: the distance between them is the thickness.
    EXPECT_NEAR(bends[0].GetShortestDistance(bends[1].GetCenter().Value()).Value(), p.thickness, 1e-9);

    // The U-channel has two bends, each with its pair of cylinders.
    const QelBody channel = ImportFixture(zrl::testing::UChannel());
    int cylinders = 0;
    for (const QelFace& f : Faces(channel)) {
        cylinders += f.IsCylinder() ? 1 : 0;
    }
    EXPECT_EQ(cylinders, 4);
}

TEST_F(TopologyTest, HoleWallsHaveTwoRingEdgesAndNoVertices) {
    const zrl::testing::PlateParams p;
    const QelBody plate = ImportFixture(zrl::testing::PlateWithHoles(p));
    int walls = 0;
    for (const QelFace& wall : Faces(plate)) {
        if (!wall.IsCylinder()) {
            continue;
        }
        ++walls;
        QelList<QelEdge> edges;
        ASSERT_TRUE(wall.GetAllEdges(edges).Ok());
        ASSERT_EQ(edges.size(), 2u);
        for (const QelEdge& e : edges) {
            EXPECT_TRUE(e.IsClose());
            EXPECT_TRUE(e.IsCircle());
            EXPECT_FALSE(e.GetStartVertex().IsValid());
            EXPECT_FALSE(e.GetEndVertex().IsValid());
            EXPECT_NEAR(e.GetLength().Value(), 2 * kPi * 0.005, 1e-12);
        }
        QelList<QelVertex> vertices;
        ASSERT_TRUE(wall.GetAllVertices(vertices).Ok());
        EXPECT_TRUE(vertices.empty());
        // One loop per ring: the wall winds round its cylinder.
        const QelList<QelLoop> loops = Loops(wall);
        ASSERT_EQ(loops.size(), 2u);
        EXPECT_EQ(loops[0].GetType(), kLoopWinding);
        EXPECT_EQ(loops[1].GetType(), kLoopWindingSecond);
        EXPECT_TRUE(loops[0].IsExternal());
        EXPECT_EQ(wall.GetOuterLoop().Value(), loops[0]);
        QelBox box;
        ASSERT_TRUE(wall.GetBox(box).Ok());
        const QelPosition c = box.mid();
        EXPECT_TRUE(Near(box.low(), {c.x - 0.005, c.y - 0.005, 0}, kBoxTol));
        EXPECT_TRUE(Near(box.high(), {c.x + 0.005, c.y + 0.005, p.thickness}, kBoxTol));
    }
    EXPECT_EQ(walls, 2);
    QelList<QelVertex> all;
    ASSERT_TRUE(plate.GetAllVertices(all).Ok());
    EXPECT_EQ(all.size(), 8u + 8u); // the plate's corners and the cut-out's

    // The front face: an outer loop and three inner loops, each hole loop's parent the outer loop.
    const QelFace top = FaceAt(plate, [&](const QelPosition& c) { return std::fabs(c.z - p.thickness) < 1e-9; });
    QelList<QelLoop> inner;
    ASSERT_TRUE(top.GetAllInnerLoops(inner).Ok());
    ASSERT_EQ(inner.size(), 3u);
    const QelLoop outer = top.GetOuterLoop().Value();
    EXPECT_FALSE(outer.GetPLoop().IsValid());
    std::multiset<int> sizes;
    for (const QelLoop& l : inner) {
        EXPECT_EQ(l.GetType(), kLoopInner);
        EXPECT_TRUE(l.IsInner());
        EXPECT_EQ(l.GetPLoop(), outer);
        sizes.insert(l.GetNumEdges());
    }
    EXPECT_EQ(sizes, (std::multiset<int>{1, 1, 4}));

    // Containment in the face and in one hole loop.
    const double yc = p.width / 2, t = p.thickness;
    const QelLoop leftHole = *std::find_if(inner.begin(), inner.end(), [](const QelLoop& l) {
        return l.GetNumEdges() == 1 && l.GetCenter().Value().x < 0.05;
    });
    struct Case {
        const char* what;
        QelPosition at;
        int onFace, onHoleLoop;
    };
    const Case cases[] = {
        {"on the sheet", {0.03, 0.01, t}, kContainInside, kContainOutside},
        {"on the outer edge", {0.03, 0.0, t}, kContainBoundary, kContainOutside},
        {"on the hole's rim", {0.02 + 0.005, yc, t}, kContainBoundary, kContainBoundary},
        {"in the hole", {0.02, yc, t}, kContainOutside, kContainInside},
        {"in the cut-out", {0.05, yc, t}, kContainOutside, kContainOutside},
        {"beyond the plate", {0.2, yc, t}, kContainOutside, kContainOutside},
        {"above the sheet", {0.03, 0.01, t + 1e-4}, kContainOutside, kContainOutside},
        {"within the resolution of the sheet", {0.03, 0.01, t + 5e-9}, kContainInside, kContainOutside},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(top.IsOnFace(c.at).Value(), c.onFace);
        EXPECT_EQ(leftHole.IsOnLoop(c.at).Value(), c.onHoleLoop);
    }
}

TEST_F(TopologyTest, TubeWallsWindRoundTheirCylinders) {
    const zrl::testing::TubeParams p;
    const QelBody tube = ImportFixture(zrl::testing::RoundTube(p));
    QelList<QelVertex> vertices;
    ASSERT_TRUE(tube.GetAllVertices(vertices).Ok());
    EXPECT_TRUE(vertices.empty());
    QelList<QelLoop> winding, all;
    ASSERT_TRUE(tube.GetAllLoops(winding, kLoopWinding).Ok());
    ASSERT_TRUE(tube.GetAllLoops(all, kAllLoops).Ok());
    EXPECT_EQ(winding.size(), 2u);
    EXPECT_EQ(all.size(), 8u);
    for (const QelFace& f : Faces(tube)) {
        const QelList<QelLoop> loops = Loops(f);
        ASSERT_EQ(loops.size(), 2u);
        if (f.IsCylinder()) {
            EXPECT_EQ(loops[0].GetType(), kLoopWinding);
            EXPECT_EQ(loops[1].GetType(), kLoopWindingSecond);
            EXPECT_FALSE(loops[1].IsInner());
        } else {
            EXPECT_EQ(loops[0].GetType(), kLoopOuter);
            EXPECT_EQ(loops[1].GetType(), kLoopInner);
            // The end ring's outer loop is the tube's outer circle.
            EXPECT_NEAR(loops[0].GetEdge().GetLength().Value(), kPi * p.outerSize, 1e-12);
        }
        for (const QelLoop& l : loops) {
            ASSERT_EQ(l.GetNumEdges(), 1);
            QelList<QelEdgeVertex> pairs;
            ASSERT_TRUE(l.GetEdgeVertexPairs(pairs).Ok());
            EXPECT_FALSE(pairs.front().vertex.IsValid());
            // Across each ring lies the other face it bounds: an end ring and a wall.
            QelList<QelFace> across;
            ASSERT_TRUE(l.GetAdjFaces(across).Ok());
            ASSERT_EQ(across.size(), 1u);
            EXPECT_NE(across.front().IsCylinder(), f.IsCylinder());
        }
    }
    // Offsetting the outer wall inwards by the wall thickness lands on the inner wall; by the radius, it collapses.
    const QelFace outerWall = LargestFace(tube);
    QelBody inward;
    ASSERT_TRUE(outerWall.Offset(-p.wall, inward).Ok());
    EXPECT_BODY_VALID(inward);
    QelPosition axisPoint;
    double radius = 0.0;
    QelUnitVector axis, ref;
    ASSERT_TRUE(inward.GetFirstFace()->GetSurface()->GetCylindricalParams(axisPoint, radius, axis, ref).Ok());
    EXPECT_NEAR(radius, p.outerSize / 2 - p.wall, 1e-12);
    QelBody none;
    EXPECT_EQ(outerWall.Offset(-p.outerSize / 2, none).GetQelErrorCode(), kErrorOffsetImpossible);
    EXPECT_FALSE(none.IsValid());
}

TEST_F(TopologyTest, SharpBendOffsetCollapsesWithCode56) {
    const zrl::testing::LBracketParams p;
    const QelBody sharp = ImportFixture(zrl::testing::SharpL(p));
    const QelFace bend = FirstFace(sharp, [](const QelFace& f) { return f.IsCylinder(); });
    struct Case {
        double distance;
        int code;
    };
    // The outer bend (radius t) faces away from its axis: moving it in by t leaves no radius.
    const Case cases[] = {{-p.thickness, kErrorOffsetImpossible},
                          {-1.5 * p.thickness, kErrorOffsetImpossible},
                          {-p.thickness / 2, kErrorNone},
                          {p.thickness, kErrorNone}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.distance);
        QelBody out;
        EXPECT_EQ(bend.Offset(c.distance, out).GetQelErrorCode(), c.code);
        EXPECT_EQ(out.IsValid(), c.code == kErrorNone);
    }
    // A hole wall faces its axis: offsetting it along its normal by the radius collapses it.
    const QelBody holes = ImportFixture(zrl::testing::PlateWithHoles());
    const QelFace wall = FirstFace(holes, [](const QelFace& f) { return f.IsCylinder(); });
    QelBody out;
    EXPECT_EQ(wall.Offset(0.005, out).GetQelErrorCode(), kErrorOffsetImpossible);
    EXPECT_TRUE(wall.Offset(-0.001, out).Ok());
    EXPECT_BODY_VALID(out);
}

TEST_F(TopologyTest, CornerTypesSeenFromTheMaterial) {
    const zrl::testing::PlateParams p;
    const QelBody notched = ImportFixture(zrl::testing::NotchedPlate(p));
    const QelFace top = FaceAt(notched, [&](const QelPosition& c) { return std::fabs(c.z - p.thickness) < 1e-9; });
    const QelLoop outer = top.GetOuterLoop().Value();
    QelList<QelVertex> corners;
    ASSERT_TRUE(outer.GetAllVertices(corners).Ok());
    ASSERT_EQ(corners.size(), 8u);
    for (const QelVertex& v : corners) {
        const QelPosition at = v.GetPoint().Value();
        SCOPED_TRACE(::testing::Message() << at.x << " " << at.y);
        // The slot's two inner corners are concave; the plate's and the slot mouth's corners are convex.
        const bool slotBottom = std::fabs(at.y - 0.015) < 1e-9;
        EXPECT_EQ(outer.GetCornerType(v).Value(), slotBottom ? kCornerConcave : kCornerConvex);
    }
    // The same corner seen from the bottom face (normal down, loop running the other way) keeps its type.
    const QelFace bottom = FaceAt(notched, [](const QelPosition& c) { return std::fabs(c.z) < 1e-9; });
    QelList<QelVertex> below;
    ASSERT_TRUE(bottom.GetOuterLoop()->GetAllVertices(below).Ok());
    int concave = 0;
    for (const QelVertex& v : below) {
        concave += bottom.GetOuterLoop()->GetCornerType(v).Value() == kCornerConcave ? 1 : 0;
    }
    EXPECT_EQ(concave, 2);

    // The L-bracket's cap: arcs meet the lines tangentially (smooth), the ends are square (convex).
    const QelBody bracket = ImportFixture(zrl::testing::LBracket());
    const QelFace cap = FaceAt(bracket, [](const QelPosition& c) { return std::fabs(c.y) < 1e-9; });
    std::map<int, int> kinds;
    QelList<QelVertex> capCorners;
    ASSERT_TRUE(cap.GetOuterLoop()->GetAllVertices(capCorners).Ok());
    for (const QelVertex& v : capCorners) {
        ++kinds[cap.GetOuterLoop()->GetCornerType(v).Value()];
    }
    EXPECT_EQ(kinds, (std::map<int, int>{{kCornerSmooth, 4}, {kCornerConvex, 4}}));
    EXPECT_FALSE(outer.GetCornerType(capCorners.front()).Ok()); // not a vertex of that loop
}

TEST_F(TopologyTest, TheBottomOfAZeroWidthSlitIsConcave) {
    // The outline turns back at the slit's bottom: the material goes all round that corner.
    const zrl::testing::PlateParams p;
    const QelBody slit = ImportFixture(zrl::testing::SlitPlate(p));
    const QelFace top = FaceAt(slit, [&](const QelPosition& c) { return std::fabs(c.z - p.thickness) < 1e-9; });
    const QelLoop outer = top.GetOuterLoop().Value();
    QelList<QelVertex> corners;
    ASSERT_TRUE(outer.GetAllVertices(corners).Ok());
    int bottoms = 0;
    for (const QelVertex& v : corners) {
        const QelPosition at = v.GetPoint().Value();
        if (std::fabs(at.x - p.length / 2) > 1e-9 || std::fabs(at.y - 0.015) > 1e-9)
            continue;
        ++bottoms;
        EXPECT_EQ(outer.GetCornerType(v).Value(), kCornerConcave);
    }
    EXPECT_EQ(bottoms, 1);
}

TEST_F(TopologyTest, EdgeAndVertexQueries) {
    const zrl::testing::PlateParams p;
    const QelBody plate = ImportFixture(zrl::testing::FlatPlate(p));
    QelList<QelEdge> edges;
    ASSERT_TRUE(plate.GetAllEdges(edges).Ok());
    // The front edge along x on the bottom face.
    const QelEdge edge = *std::find_if(edges.begin(), edges.end(), [](const QelEdge& e) {
        const QelPosition m = e.GetMidPos().Value();
        return std::fabs(m.y) < 1e-12 && std::fabs(m.z) < 1e-12;
    });
    EXPECT_TRUE(edge.IsLine());
    EXPECT_EQ(edge.GetType(), kCurveLine);
    EXPECT_NEAR(edge.GetLength().Value(), p.length, 1e-12);
    EXPECT_TRUE(Near(edge.GetMidPos().Value(), {p.length / 2, 0, 0}));
    QelList<QelPosition> division;
    ASSERT_TRUE(edge.GetPositionsByDivnum(4, division).Ok());
    ASSERT_EQ(division.size(), 5u);
    EXPECT_TRUE(Near(division.front(), edge.GetStartPos().Value()));
    EXPECT_TRUE(Near(division.back(), edge.GetEndPos().Value()));
    EXPECT_NEAR(division[1].distance(division[2]), p.length / 4, 1e-12);
    EXPECT_FALSE(edge.GetPositionsByDivnum(0, division).Ok());

    struct Case {
        const char* what;
        QelPosition at, nearest;
        bool on;
    };
    const Case cases[] = {
        {"on the edge", {0.03, 0, 0}, {0.03, 0, 0}, true},
        {"within the edge's tolerance", {0.03, 5e-8, 0}, {0.03, 0, 0}, true},
        {"beside it", {0.03, -1e-3, 0}, {0.03, 0, 0}, false},
        {"past its end", {0.15, 0, 0}, {0.1, 0, 0}, false},
        {"before its start", {-0.05, 0.01, 0}, {0, 0, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QelPosition nearest;
        double distance = -1.0;
        ASSERT_TRUE(edge.GetClosestPointOn(c.at, nearest, distance).Ok());
        EXPECT_TRUE(Near(nearest, c.nearest));
        EXPECT_NEAR(distance, c.at.distance(c.nearest), 1e-12);
        EXPECT_EQ(edge.IsOnEdge(c.at), c.on);
    }
    QelBox box;
    ASSERT_TRUE(edge.GetBox(box).Ok());
    EXPECT_TRUE(box == QelBox({0, 0, 0}, {p.length, 0, 0}));

    // A corner of the solid: three edges, three faces, the ring walked face by face.
    const QelVertex corner = edge.GetStartVertex();
    ASSERT_TRUE(corner.IsValid());
    EXPECT_EQ(corner.GetNumOfEdges(), 3);
    QelList<QelFace> faces;
    ASSERT_TRUE(corner.GetAllFaces(faces).Ok());
    EXPECT_EQ(faces.size(), 3u);
    QelList<QelEdgeLoop> ring;
    ASSERT_TRUE(corner.GetConnectedEdgeLoopPair(ring).Ok());
    ASSERT_EQ(ring.size(), 3u);
    std::set<int> ringEdges, ringFaces;
    for (const QelEdgeLoop& pair : ring) {
        ringEdges.insert(pair.edge.GetTag());
        ringFaces.insert(pair.GetFace().GetTag());
        // The pair's edge runs into the vertex along the pair's loop.
        QelList<QelEdgeVertex> pairs;
        ASSERT_TRUE(pair.loop.GetEdgeVertexPairs(pairs).Ok());
        EXPECT_NE(std::find(pairs.begin(), pairs.end(), QelEdgeVertex(pair.edge, corner)), pairs.end());
    }
    EXPECT_EQ(ringEdges.size(), 3u);
    EXPECT_EQ(ringFaces.size(), 3u);
    QelList<QelEdge> joining;
    ASSERT_TRUE(corner.GetConnectedEdges(edge.GetEndVertex(), joining).Ok());
    EXPECT_EQ(joining, QelList<QelEdge>{edge});
    EXPECT_FALSE(corner.isUnnecessary());
}

TEST_F(TopologyTest, LaminarChainsOfASheet) {
    const zrl::testing::PlateParams p;
    const QelBody plate = ImportFixture(zrl::testing::PlateWithHoles(p));
    const QelFace top = FaceAt(plate, [&](const QelPosition& c) { return std::fabs(c.z - p.thickness) < 1e-9; });
    QelBody sheet;
    ASSERT_TRUE(modeler->CopyFaceSet({top}, sheet).Ok());
    EXPECT_EQ(sheet.GetBodyType(), kBodySheet);
    EXPECT_TRUE(sheet.IsSheet());

    QelList<QelList<QelEdge>> chains;
    ASSERT_TRUE(sheet.GetLaminarEdges(chains).Ok());
    std::multiset<std::size_t> sizes;
    for (const QelList<QelEdge>& chain : chains) {
        sizes.insert(chain.size());
        for (const QelEdge& e : chain) {
            EXPECT_TRUE(e.IsLaminar());
            QelFace first, second;
            ASSERT_TRUE(e.GetAdjFaces(first, second).Ok());
            EXPECT_TRUE(first.IsValid());
            EXPECT_FALSE(second.IsValid());
        }
    }
    EXPECT_EQ(sizes, (std::multiset<std::size_t>{1, 1, 4, 4}));

    // As edge-vertex pairs, each vertex is where the next edge of the chain starts.
    QelList<QelList<QelEdgeVertex>> loops;
    ASSERT_TRUE(sheet.GetBoundaryEdges(loops).Ok());
    const QelFace face = sheet.GetFirstFace().Value();
    for (const QelList<QelEdgeVertex>& chain : loops) {
        for (std::size_t i = 0; i < chain.size(); ++i) {
            if (chain.size() == 1) {
                EXPECT_FALSE(chain[i].vertex.IsValid());
                continue;
            }
            EXPECT_TRUE(Near(chain[i].vertex.GetPoint().Value(), StartAlong(chain[(i + 1) % chain.size()].edge, face)));
        }
    }
    // A sheet corner: two edges, two pairs in its ring.
    QelList<QelVertex> vertices;
    ASSERT_TRUE(sheet.GetAllVertices(vertices).Ok());
    QelList<QelEdgeLoop> ring;
    ASSERT_TRUE(vertices.front().GetConnectedEdgeLoopPair(ring).Ok());
    EXPECT_EQ(ring.size(), 2u);

    QelList<QelEdge> setEdges;
    ASSERT_TRUE(sheet.GetEdgeListOfFaceSet({face}, -1, setEdges).Ok());
    EXPECT_EQ(setEdges.size(), 10u);
    QelList<QelVertex> setVertices;
    ASSERT_TRUE(sheet.GetVertexListOfFaceSet({face}, 0, setVertices).Ok());
    EXPECT_EQ(setVertices.size(), 8u);
    EXPECT_FALSE(plate.GetEdgeListOfFaceSet({face}, -1, setEdges).Ok()); // a face of another body
}

TEST_F(TopologyTest, CountersinkAndHoleAcrossTheBend) {
    const QelBody sink = ImportFixture(zrl::testing::CountersinkBoss());
    int cones = 0;
    for (const QelFace& f : Faces(sink)) {
        if (!f.IsCone()) {
            continue;
        }
        ++cones;
        EXPECT_EQ(f.GetType(), kSurfaceCone);
        QelList<QelEdge> edges;
        ASSERT_TRUE(f.GetAllEdges(edges).Ok());
        EXPECT_EQ(edges.size(), 2u);
        EXPECT_TRUE(std::all_of(edges.begin(), edges.end(), [](const QelEdge& e) { return e.IsCircle(); }));
    }
    EXPECT_EQ(cones, 1);

    // The hole across the bend parts the flat and the bend; its wall is bounded by the intersection curves.
    const QelBody bracket = ImportFixture(zrl::testing::LBracketHoleAcrossBend());
    const QelFace wall = FirstFace(bracket, [](const QelFace& f) {
        return f.IsCylinder() && f.GetNormal(f.GetCenter().Value()).Value().IsOrthogonal(QelVector(0, 0, 1));
    });
    QelList<QelEdge> rim;
    ASSERT_TRUE(wall.GetAllEdges(rim).Ok());
    EXPECT_EQ(rim.size(), 6u);
    bool freeForm = false;
    for (const QelEdge& e : rim) {
        freeForm = freeForm || (e.GetType() != kCurveLine && e.GetType() != kCurveCircle);
    }
    EXPECT_TRUE(freeForm);
}

TEST_F(TopologyTest, CurvesAndSurfacesOfTopology) {
    const zrl::testing::LBracketParams p;
    const QelBody bracket = ImportFixture(zrl::testing::LBracket(p));
    const QelFace cap = FaceAt(bracket, [](const QelPosition& c) { return std::fabs(c.y) < 1e-9; });
    const QelLoop loop = cap.GetOuterLoop().Value();
    QelList<QelEdgeVertex> pairs;
    ASSERT_TRUE(loop.GetEdgeVertexPairs(pairs).Ok());
    const QelEdge arc =
        std::find_if(pairs.begin(), pairs.end(), [](const QelEdgeVertex& ev) { return ev.edge.IsArc(); })->edge;

    // The edge's own curve: answered again, not deletable; copies belong to the caller.
    const QelCurve own = arc.GetCurve().Value();
    EXPECT_TRUE(own.IsValid());
    EXPECT_EQ(arc.GetCurve().Value(), own);
    EXPECT_EQ(own.GetType(), kCurveCircle);
    EXPECT_FALSE(own.Delete().Ok());
    const QelCurve trimmed = arc.GetTrimmedCurve().Value();
    EXPECT_EQ(trimmed.GetType(), kCurveTrimmed);
    QelPosition s, e;
    ASSERT_TRUE(trimmed.GetEndPositions(s, e).Ok());
    EXPECT_TRUE(Near(s, arc.GetStartPos().Value()));
    EXPECT_TRUE(Near(e, arc.GetEndPos().Value()));
    EXPECT_TRUE(trimmed.Delete().Ok());
    QelList<QelCoEdge> sides;
    ASSERT_TRUE(arc.GetAllCoEdges(sides).Ok());
    ASSERT_EQ(sides.size(), 2u);
    EXPECT_TRUE(sides[0].GetSense());
    EXPECT_FALSE(sides[1].GetSense());
    EXPECT_EQ(sides[0].GetCurve()->GetType(), kCurveCircle); // an edge within tolerance: its own curve
    EXPECT_EQ(sides[1].GetCurve().Value(), sides[1].GetCurve().Value());

    // In a frame: a new curve held in that frame, positions answered in its coordinates.
    const QelModel model = modeler->GetCurrentModel();
    const QelFrame frame = model.CreateFrame({1, 2, 3}, {0, 1, 0}, {-1, 0, 0}).Value();
    const QelPosition midInModel = arc.GetMidPos().Value();
    model.SetCurrentFrame(frame);
    EXPECT_FALSE(arc.IsOnCurrentFrame());
    const QelCurve local = arc.GetCurveInCurrentFrame().Value();
    EXPECT_TRUE(local.IsCurveInCurrentFrame());
    QelTransf toFrame, toModel;
    ASSERT_TRUE(frame.GetTransform(toFrame, toModel).Ok());
    EXPECT_TRUE(Near(arc.GetMidPos().Value(), midInModel.Multiply(toFrame)));
    EXPECT_TRUE(local.IsOnCurve(arc.GetMidPos().Value()));
    EXPECT_TRUE(local.Delete().Ok());
    // The cap lies in the model's XZ plane: in a frame whose XY plane is that plane every cap edge lies in it.
    model.SetCurrentFrame(model.GetModelFrame()); // the new frame's axes are given in model coordinates
    const QelFrame capFrame = model.CreateFrame({0, 0, 0}, {1, 0, 0}, {0, 0, 1}).Value();
    model.SetCurrentFrame(capFrame);
    EXPECT_TRUE(arc.IsOnCurrentFrame());
    model.SetCurrentFrame(model.GetModelFrame());

    // The loop's boundary as copies running along the loop, head to tail.
    QelList<QelCurve> boundary;
    ASSERT_TRUE(loop.GetBoundaryCurveSeq(boundary).Ok());
    ASSERT_EQ(boundary.size(), pairs.size());
    for (std::size_t i = 0; i < boundary.size(); ++i) {
        QelPosition s0, e0, s1, e1;
        ASSERT_TRUE(boundary[i].GetEndPositions(s0, e0).Ok());
        ASSERT_TRUE(boundary[(i + 1) % boundary.size()].GetEndPositions(s1, e1).Ok());
        EXPECT_TRUE(Near(e0, s1));
        EXPECT_TRUE(Near(e0, pairs[i].vertex.GetPoint().Value()));
    }
    for (const QelCurve& c : boundary) {
        EXPECT_TRUE(c.Delete().Ok());
    }

    // Continuity along the cap's boundary: the arc runs on tangentially into both lines next to it; those
    // chain with it into one tangent run of three edges.
    const QelVertex start = arc.GetStartVertex(), end = arc.GetEndVertex();
    QelList<QelEdge> atStart;
    ASSERT_TRUE(start.GetAllEdges(atStart).Ok());
    ASSERT_EQ(atStart.size(), 3u); // the cap's two edges and the bend's width edge
    int tangent = 0;
    for (const QelEdge& e2 : atStart) {
        if (e2 != arc && e2.GetContinuity(arc, start).Value() == kContinuityG1) {
            ++tangent;
        }
    }
    EXPECT_EQ(tangent, 1);
    QelList<QelEdge> g1;
    ASSERT_TRUE(arc.GetG1Edges(g1).Ok());
    EXPECT_EQ(g1, QelList<QelEdge>{arc}); // three edges meet at each end: no run goes on
    EXPECT_FALSE(arc.GetContinuity(arc, QelVertex()).Ok());
    QelVector d0, d1;
    ASSERT_TRUE(arc.GetDerivatives(d0, d1).Ok());
    EXPECT_TRUE(d0.IsOrthogonal(d1)); // a quarter circle
    EXPECT_NE(start, end);

    // A sheet of the cap alone: there the arc's ends join two edges only, and the tangent run is line-arc-line.
    QelBody sheet;
    ASSERT_TRUE(cap.CopyFace(sheet).Ok());
    EXPECT_BODY_VALID(sheet);
    QelList<QelEdge> sheetEdges;
    ASSERT_TRUE(sheet.GetAllEdges(sheetEdges).Ok());
    const QelEdge sheetArc = *std::find_if(sheetEdges.begin(), sheetEdges.end(), [&](const QelEdge& e2) {
        return e2.IsArc() && std::fabs(e2.GetLength().Value() - arc.GetLength().Value()) < 1e-12;
    });
    ASSERT_TRUE(sheetArc.GetG1Edges(g1).Ok());
    ASSERT_EQ(g1.size(), 3u);
    EXPECT_TRUE(g1[0].IsLine());
    EXPECT_EQ(g1[1], sheetArc);
    EXPECT_TRUE(g1[2].IsLine());
    EXPECT_TRUE(sheetArc.GetStartVertex().isUnnecessary() == false); // line and arc: a vertex that stays

    // The face's own surface, and a copy in the current frame that keeps the face's area.
    const QelFace bend = FirstFace(bracket, [](const QelFace& f) { return f.IsCylinder(); });
    const QelSurface surface = bend.GetSurface().Value();
    EXPECT_EQ(bend.GetSurface().Value(), surface);
    EXPECT_FALSE(surface.Delete().Ok());
    const QelSurface copy = bend.GetSurfaceInCurrentFrame().Value();
    EXPECT_NE(copy, surface);
    EXPECT_NEAR(copy.GetArea().Value(), bend.GetArea().Value(), 1e-12);
    EXPECT_TRUE(copy.Delete().Ok());
    // Deleting the body takes its edges' and faces' curves and surfaces with it.
    ASSERT_TRUE(bracket.DeleteBody(true).Ok());
    EXPECT_FALSE(own.IsValid());
    EXPECT_FALSE(surface.IsValid());
}

// An edge whose kernel tolerance was raised (as host models bring them): tolerant, and each side answers the
// curve of its own face, which stays within that tolerance of the edge.
TEST_F(TopologyTest, TolerantEdgeAnswersTheCurveOfEachSide) {
    TopoDS_Shape shape = zrl::testing::LBracket().shape().shape;
    TopoDS_Edge raised;
    for (TopExp_Explorer ex(shape, TopAbs_EDGE); ex.More(); ex.Next()) {
        BRepAdaptor_Curve c(TopoDS::Edge(ex.Current()));
        if (c.GetType() == GeomAbs_Circle) {
            raised = TopoDS::Edge(ex.Current());
            break;
        }
    }
    ASSERT_FALSE(raised.IsNull());
    BRepBuilderAPI_Copy copy(shape);
    shape = copy.Shape();
    BRep_Builder().UpdateEdge(TopoDS::Edge(copy.Modified(raised).First()), 1e-5);
    const QelBody body = qel::ImportShape(modeler->GetCurrentModel(), shape).Value();

    QelList<QelEdge> edges;
    ASSERT_TRUE(body.GetAllEdges(edges).Ok());
    int tolerant = 0;
    for (const QelEdge& e : edges) {
        if (!e.IsTolerantEdge()) {
            continue;
        }
        ++tolerant;
        QelList<QelCoEdge> sides;
        ASSERT_TRUE(e.GetAllCoEdges(sides).Ok());
        ASSERT_EQ(sides.size(), 2u);
        for (const QelCoEdge& side : sides) {
            const QelCurve c = side.GetCurve().Value();
            ASSERT_TRUE(c.IsValid());
            EXPECT_FALSE(c.Delete().Ok()); // it belongs to the coedge
            QelList<QelPosition> points;
            ASSERT_TRUE(e.GetPositionsByDivnum(8, points).Ok());
            for (const QelPosition& pt : points) {
                EXPECT_LT(c.GetClosestPoint(pt).Value(), 1e-5);
            }
        }
    }
    EXPECT_EQ(tolerant, 1);
}

} // namespace
} // namespace qel::testing
