// Parts with holes, with several flanges branching from one face, and parted by a user's cut edge, unfolded whole:
// holes come through the development and the gluing as inner loops at their places, the box's flanges spread into
// a cross around its base, a cut edge parts the flat into two sheets that do not overlap, and the bundled samples
// unfold as their sizes say. The builder's small-edge revision leaves a clean outline as it is.
#include "nox/unfold/bends/CNoxBend.h"
#include "nox/unfold/model/CNoxUnfoldData.h"
#include "nox/unfold/model/CNoxUnfoldModel.h"
#include "nox/unfold/tests/FlatSheetReader.h"
#include "nox/unfold/tests/UnfoldTestSupport.h"

#include "testing/SheetMetalFixtures.h"
#include "testing/UnfoldFixtures.h"

#include <algorithm>
#include <cmath>
#include <list>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace nox::testing;
using zrl::testing::FixtureSolid;

constexpr double kT = kThickness / 1000.0;
constexpr double kR = kRadius / 1000.0;
constexpr double kWidth = 0.040;
constexpr double kMm = 1e-6;           // metres: lengths agree within a thousandth of a millimetre
constexpr double kSquareMm = 1e-11;    // square metres: 1e-5 mm2
constexpr double kBA = 0.004398229715; // the bend allowance of a right-angle bend of the part (t 2, r 2, K 0.4)

double Outer(double s) {
    return s + kR + kT;
}

// One sheet as laid out: its box, the corners of its outer loop, its holes and bend lines.
struct Hole {
    int edges = 0;
    bool circle = false;
    QelPosition centre; // of the circle, else of the loop's box
    double radius = 0.0;
    QelBox box;
};
struct LaidSheet {
    QelBox box;
    int faces = 0;
    QelList<QelPosition> corners; // the vertices of the outer loop in loop order
    std::vector<Hole> holes;
    std::vector<FlatBendLine> bends;
    double area = 0.0;
};

LaidSheet Read(const CNoxUnfoldSheet& sheet) {
    LaidSheet laid;
    const QelList<QelFace> faces = FacesOf(sheet.GetSheetBody());
    laid.faces = static_cast<int>(faces.size());
    if (faces.size() != 1) {
        return laid;
    }
    const QelFace& face = faces.front();
    EXPECT_TRUE(face.GetBox(laid.box).Ok());
    laid.area = face.GetArea().Value();
    QelList<QelLoop> loops;
    EXPECT_TRUE(face.GetAllLoops(loops).Ok());
    for (const QelLoop& loop : loops) {
        if (!loop.IsInner()) {
            QelList<QelVertex> vertices;
            EXPECT_TRUE(loop.GetAllVertices(vertices).Ok());
            for (const QelVertex& vertex : vertices) {
                laid.corners.push_back(vertex.GetPoint().Value());
            }
            continue;
        }
        Hole hole;
        QelList<QelEdge> edges;
        EXPECT_TRUE(loop.GetAllEdges(edges).Ok());
        hole.edges = static_cast<int>(edges.size());
        EXPECT_TRUE(loop.GetBox(hole.box).Ok());
        hole.centre =
            QelPosition((hole.box.low().x + hole.box.high().x) / 2, (hole.box.low().y + hole.box.high().y) / 2, 0);
        if (edges.size() == 1 && edges.front().IsCircle()) {
            const QelReturn<QelCurve> curve = edges.front().GetCurve();
            QelUnitVector axis;
            hole.circle = curve.Ok() && curve.Value().GetCircularParams(hole.centre, axis, hole.radius).Ok();
        }
        laid.holes.push_back(hole);
    }
    std::vector<CNoxUnfBend*> bends;
    (void)sheet.GetBends(bends); // always answers
    for (const CNoxUnfBend* bend : bends) {
        stNoxLineSeg segment;
        if (bend->GetBendLineSeg(segment)) {
            laid.bends.push_back({segment.start, segment.end, bend->GetInside1BendExt(), bend->IsBendDirectionFront()});
        }
    }
    return laid;
}

double SizeX(const QelBox& box) {
    return box.high().x - box.low().x;
}
double SizeY(const QelBox& box) {
    return box.high().y - box.low().y;
}

// The distance of the point from the line through the segment.
double DistanceToLine(const QelPosition& p, const FlatBendLine& line) {
    const QelVector along = line.end - line.start;
    const QelVector to = p - line.start;
    return std::abs(along.x * to.y - along.y * to.x) / along.len();
}

bool Contains(const QelList<QelPosition>& points, const QelPosition& p) {
    return std::any_of(points.begin(), points.end(), [&](const QelPosition& q) { return q.distance(p) <= kMm; });
}

class UnfoldHolesAndBranchesTest : public UnfoldTest {
protected:
    void SetUp() override {
        UnfoldTest::SetUp();
        AddKFactorMaterial();
    }
    void TearDown() override {
        model.reset();
        UnfoldTest::TearDown();
    }

    // Unfolds from the base face; the sheets as laid out, or none when the unfold failed.
    std::vector<LaidSheet> Unfold(const QelFace& base, const std::vector<QelEdge>& cuts = {}) {
        model.reset(); // one unfold model at a time: the one destroyed clears the current one
        model = std::make_unique<CNoxUnfoldModel>(modeler->GetCurrentModel());
        model->SetBaseFace(base, kMaterial);
        for (const QelEdge& cut : cuts) {
            model->AddCutEdge(cut, 1, true);
        }
        std::vector<LaidSheet> laid;
        if (!model->Unfold()) {
            ADD_FAILURE() << "the unfold failed\n" << LogText();
            return laid;
        }
        EXPECT_EQ(SevereRecords(), 0) << LogText();
        std::vector<CNoxUnfoldSheet*> sheets;
        EXPECT_TRUE(model->GetUnfoldData()->GetUnfoldSheets(sheets));
        for (const CNoxUnfoldSheet* sheet : sheets) {
            laid.push_back(Read(*sheet));
        }
        return laid;
    }
    // The whole bend of the bend list's bends (metres), which the outline follows.
    std::vector<double> BendAllowances() const {
        std::list<CNoxBend*> list;
        model->GetUnfoldData()->GetAllBend(list);
        std::vector<double> allowances;
        for (CNoxBend* bend : list) {
            allowances.push_back(bend->GetDeduction(13, 0) / 1000.0);
        }
        return allowances;
    }

    std::unique_ptr<CNoxUnfoldModel> model;
};

TEST_F(UnfoldHolesAndBranchesTest, AHoleNearTheBendKeepsItsPlace) {
    zrl::testing::LBracketParams l90;
    l90.legA = Outer(0.050);
    l90.legB = Outer(0.030);
    const QelFace base = FaceLookingDown(Import(zrl::testing::LBracketWithHole(l90, 0.004, 0.010)));
    const std::vector<LaidSheet> sheets = Unfold(base);
    ASSERT_EQ(sheets.size(), 1u);
    const LaidSheet& flat = sheets.front();
    ASSERT_EQ(flat.faces, 1);
    EXPECT_NEAR(flat.box.low().x, 0.0, 1e-9);
    EXPECT_NEAR(flat.box.low().y, 0.0, 1e-9);
    EXPECT_NEAR(SizeX(flat.box), 0.084398229715, kMm);
    EXPECT_NEAR(SizeY(flat.box), kWidth, kMm);
    EXPECT_EQ(flat.corners.size(), 4u);
    ASSERT_EQ(flat.holes.size(), 1u);
    const Hole& hole = flat.holes.front();
    EXPECT_EQ(hole.edges, 1);
    ASSERT_TRUE(hole.circle) << "one closed circular edge";
    EXPECT_NEAR(hole.radius, 0.004, kMm);
    // 40 from the 50-flange's free edge (either end may be that edge), 20 from the long edges.
    EXPECT_NEAR(std::min(hole.centre.x, SizeX(flat.box) - hole.centre.x), 0.040, kMm);
    EXPECT_NEAR(hole.centre.y, 0.020, kMm);
    ASSERT_EQ(flat.bends.size(), 1u);
    EXPECT_NEAR(DistanceToLine(hole.centre, flat.bends.front()), 0.012199114858, kMm);
    EXPECT_NEAR(flat.area, SizeX(flat.box) * kWidth - std::numbers::pi * 0.004 * 0.004, kSquareMm);
}

// The 20 corners of the box's cross: base b1 x b2 between the bends, arms of a = flange + BA set back c at both ends.
QelList<QelPosition> Cross(double a, double b1, double b2, double c) {
    const double xs[] = {a + c,  a + b1 - c, a + b1 - c, a + b1,     a + b1, 2 * a + b1, 2 * a + b1,
                         a + b1, a + b1,     a + b1 - c, a + b1 - c, a + c,  a + c,      a,
                         a,      0,          0,          a,          a,      a + c};
    const double ys[] = {0,          0,          a,      a,          a + c,      a + c,  a + b2 - c,
                         a + b2 - c, a + b2,     a + b2, 2 * a + b2, 2 * a + b2, a + b2, a + b2,
                         a + b2 - c, a + b2 - c, a + c,  a + c,      a,          a};
    QelList<QelPosition> corners;
    for (int i = 0; i < 20; ++i) {
        corners.emplace_back(xs[i], ys[i], 0.0);
    }
    return corners;
}

TEST_F(UnfoldHolesAndBranchesTest, TheBoxSpreadsIntoACrossThatTheRevisionLeavesAlone) {
    const zrl::testing::BoxParams params{
        .length = 0.108, .breadth = 0.068, .height = 0.024, .thickness = kT, .innerRadius = kR, .reliefWidth = 0.003};
    const QelFace base = FaceLookingDown(Import(zrl::testing::BoxWithFlanges(params)));
    // The builder runs the small-edge revision (RevShape 1); the cross's shortest edges, its 3 mm set-backs at the
    // reliefs, are not short for it, so the outline below is the revised one and is unchanged.
    EditConditions([](tagSJxUnfCon& row) {
        row.RevShape = 1;
        row.RevType = 0;
        row.RevValue = 0.5;
    });
    const std::vector<LaidSheet> sheets = Unfold(base);
    ASSERT_EQ(sheets.size(), 1u);
    const LaidSheet& flat = sheets.front();
    ASSERT_EQ(flat.faces, 1);
    const std::vector<double> allowances = BendAllowances();
    ASSERT_EQ(allowances.size(), 4u);
    const double ba = allowances.front();
    EXPECT_NEAR(ba, 0.0043982, 1e-12) << "the rounded deduction";
    EXPECT_NEAR(SizeX(flat.box), 0.148796459430, kMm);
    EXPECT_NEAR(SizeY(flat.box), 0.108796459430, kMm);
    const double a = 0.020 + ba;
    ASSERT_EQ(flat.corners.size(), 20u);
    for (const QelPosition& corner : Cross(a, 0.100, 0.060, 0.003)) {
        EXPECT_TRUE(Contains(flat.corners, QelPosition(corner.x + flat.box.low().x, corner.y + flat.box.low().y, 0)))
            << corner.x * 1000 << ", " << corner.y * 1000;
    }
    EXPECT_NEAR(flat.area, (6000.0 + 296.0 * (20.0 + ba * 1000.0)) * 1e-6, kSquareMm);
    std::vector<double> lengths;
    for (const FlatBendLine& line : flat.bends) {
        lengths.push_back(line.start.distance(line.end));
        // Each bend line lies half a bend allowance inside its arm's root, a - BA/2 from the arm's end.
        const bool alongX = std::abs(line.start.y - line.end.y) < kMm;
        const double at = alongX ? line.start.y - flat.box.low().y : line.start.x - flat.box.low().x;
        const double extent = alongX ? SizeY(flat.box) : SizeX(flat.box);
        EXPECT_NEAR(std::min(at, extent - at), a - kBA / 2, kMm);
    }
    std::sort(lengths.begin(), lengths.end());
    ASSERT_EQ(lengths.size(), 4u);
    EXPECT_NEAR(lengths[0], 0.054, kMm);
    EXPECT_NEAR(lengths[1], 0.054, kMm);
    EXPECT_NEAR(lengths[2], 0.094, kMm);
    EXPECT_NEAR(lengths[3], 0.094, kMm);
}

TEST_F(UnfoldHolesAndBranchesTest, ACutEdgePartsTheChannelIntoTwoSheets) {
    zrl::testing::UChannelParams channel;
    channel.flangeA = channel.flangeB = Outer(0.030);
    channel.web = 0.040 + 2 * (kR + kT);
    const FixtureSolid solid = zrl::testing::UChannel(channel);
    for (const bool sheetInput : {true, false}) {
        SCOPED_TRACE(sheetInput ? "inner sheet" : "solid");
        log_.GetPrivateData()->Clear();
        // The edge between the web and the second bend on the side the unfold develops: the web's outer side (z = 0)
        // of the solid, the inner side (z = t) of the sheet.
        const QelBody body = Import(sheetInput ? zrl::testing::InnerSurfaceSheet(solid) : solid);
        const double z = sheetInput ? kT : 0.0;
        const double x = channel.web - kR - kT;
        const QelEdge cut = EdgeBetween(body, {x, 0, z}, {x, kWidth, z});
        ASSERT_TRUE(cut.IsValid());
        QelFace web;
        for (const QelFace& face : FacesOf(body)) {
            const QelReturn<QelUnitVector> normal = face.GetPlanarNormal();
            const QelReturn<QelPosition> centre = face.GetCenter();
            if (normal.Ok() && centre.Ok() && std::abs(centre.Value().z - z) < 1e-9 &&
                normal.Value().IsParallel(QelVector(0, 0, 1)) != 0) {
                web = face;
            }
        }
        ASSERT_TRUE(web.IsValid());
        const std::vector<LaidSheet> sheets = Unfold(web, {cut});
        ASSERT_EQ(sheets.size(), 2u);
        std::vector<double> lengths;
        for (const LaidSheet& laid : sheets) {
            ASSERT_EQ(laid.faces, 1);
            // One side of each box is the channel's width, the other the sheet's length (shorter than the width on
            // the bend-and-flange sheet).
            const bool widthAlongX = std::abs(SizeX(laid.box) - kWidth) < kMm;
            EXPECT_NEAR(widthAlongX ? SizeX(laid.box) : SizeY(laid.box), kWidth, kMm);
            lengths.push_back(widthAlongX ? SizeY(laid.box) : SizeX(laid.box));
        }
        std::sort(lengths.begin(), lengths.end());
        EXPECT_NEAR(lengths[0], 0.034398229715, kMm);
        EXPECT_NEAR(lengths[1], 0.074398229715, kMm);
        const bool apart = sheets[0].box.high().x <= sheets[1].box.low().x + kMm ||
                           sheets[1].box.high().x <= sheets[0].box.low().x + kMm ||
                           sheets[0].box.high().y <= sheets[1].box.low().y + kMm ||
                           sheets[1].box.high().y <= sheets[0].box.low().y + kMm;
        EXPECT_TRUE(apart) << "the sheets' boxes overlap";
        // The second bend's line lies on whichever sheet holds its zone: two bend lines in all.
        EXPECT_EQ(sheets[0].bends.size() + sheets[1].bends.size(), 2u);
    }
}

TEST_F(UnfoldHolesAndBranchesTest, TheBundledSamplesUnfoldAsTheirSizesSay) {
    const std::string samples = std::string(ZRL_SOURCE_DIR) + "/data/samples/";
    {
        SCOPED_TRACE("box-with-flanges.step");
        const std::vector<LaidSheet> sheets = Unfold(FaceLookingDown(ReadStep(samples + "box-with-flanges.step")));
        ASSERT_EQ(sheets.size(), 1u);
        ASSERT_EQ(sheets.front().faces, 1);
        EXPECT_NEAR(SizeX(sheets.front().box), 0.152796459430, kMm);
        EXPECT_NEAR(SizeY(sheets.front().box), 0.132796459430, kMm);
        EXPECT_EQ(sheets.front().corners.size(), 20u);
        EXPECT_EQ(sheets.front().bends.size(), 4u);
    }
    log_.GetPrivateData()->Clear();
    {
        SCOPED_TRACE("plate-with-holes.step");
        const std::vector<LaidSheet> sheets = Unfold(FaceLookingDown(ReadStep(samples + "plate-with-holes.step")));
        ASSERT_EQ(sheets.size(), 1u);
        const LaidSheet& flat = sheets.front();
        ASSERT_EQ(flat.faces, 1);
        EXPECT_NEAR(SizeX(flat.box), 0.100, kMm);
        EXPECT_NEAR(SizeY(flat.box), 0.050, kMm);
        EXPECT_EQ(flat.corners.size(), 4u);
        ASSERT_EQ(flat.holes.size(), 3u);
        std::vector<double> circleX;
        int cutOuts = 0;
        for (const Hole& hole : flat.holes) {
            EXPECT_NEAR(hole.centre.y - flat.box.low().y, 0.025, kMm);
            if (hole.circle) {
                EXPECT_NEAR(hole.radius, 0.005, kMm);
                circleX.push_back(hole.centre.x - flat.box.low().x);
            } else {
                ++cutOuts;
                EXPECT_EQ(hole.edges, 4);
                EXPECT_NEAR(SizeX(hole.box), 0.020, kMm);
                EXPECT_NEAR(SizeY(hole.box), 0.010, kMm);
                EXPECT_NEAR(hole.centre.x - flat.box.low().x, 0.050, kMm);
            }
        }
        EXPECT_EQ(cutOuts, 1);
        std::sort(circleX.begin(), circleX.end());
        ASSERT_EQ(circleX.size(), 2u);
        EXPECT_NEAR(circleX[0], 0.020, kMm);
        EXPECT_NEAR(circleX[1], 0.080, kMm);
    }
}

} // namespace
