// The finishing of raw flat sheets as the unbending leaves them (rectangles glued along their seams, bend strips
// carrying their record and unbend value): one face per sheet with its bend lines, turned so that the longest
// straight edge runs along +X, placed at the origin or stacked when sheets overlap.
#include "nox/unfold/sheetbuild/ZfUnfoldSheetBuilder.h"

#include "nox/unfold/map/CNox_UnfoldMap.h"
#include "nox/unfold/model/CNoxUnfBend.h"
#include "nox/unfold/model/CNoxUnfoldData.h"
#include "nox/unfold/model/CNoxUnfoldModel.h"
#include "nox/unfold/model/CNoxUnfoldSheet.h"
#include "nox/unfold/model/ZjxUnfoldConditionAccess.h"
#include "nox/unfold/sheetbuild/ZfBendLineOfFace.h"
#include "nox/unfold/sheetbuild/ZfSheetOverlap.h"
#include "nox/unfold/tests/UnfoldTestSupport.h"
#include "platform/qel/QelBox.h"
#include "platform/qel/QelLoop.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

namespace {

using namespace nox::testing;

constexpr double kTol = 1e-9;            // metres, the flat's lengths
constexpr double kBA90 = 0.004398229715; // the bend allowance of the 90 degree bend, metres
constexpr double kW = 0.040;

// One rectangle of a raw sheet: its width along the sheet's direction and whether it is a bend strip.
struct Piece {
    double width;
    bool bend = false;
};

// The bend lines of a built sheet, as distances of their middles from the box's left side, with their lengths.
struct Lines {
    std::vector<double> at;
    std::vector<double> length;
};

class ZfUnfoldSheetBuilderTest : public UnfoldModelTest {
protected:
    void SetUp() override {
        UnfoldModelTest::SetUp();
        ASSERT_TRUE(model->SetUnfoldType_SheetMetal());
        PrepareFlatSheets();
    }
    // A new unfold run (the cases of a table each start one): its own data and unfold body group.
    void Fresh() {
        model.reset();
        model = std::make_unique<CNoxUnfoldModel>(modeler->GetCurrentModel());
        ASSERT_TRUE(model->SetUnfoldType_SheetMetal());
        PrepareFlatSheets();
    }

    // The raw sheet of the pieces laid one after the other from `origin` along the direction at `angle` (radians)
    // in the plane, `height` wide, glued at their common sides. A bend strip's record names its side towards the
    // piece before it as its reference edge; `unbend` false leaves the strip without its unbend value.
    CNoxUnfoldSheet* RawSheet(const std::vector<Piece>& pieces, const QelPosition& origin = {}, double angle = 0.0,
                              const QelList<QelList<QelCurve>>& holes = {}, bool unbend = true) {
        const QelVector u(std::cos(angle), std::sin(angle), 0.0);
        const QelVector v(-std::sin(angle), std::cos(angle), 0.0);
        const auto at = [&](double x, double y) { return origin + u * x + v * y; };
        CNoxUnfoldSheet* sheet = nullptr;
        double x = 0.0;
        std::vector<double> starts;
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            const double x1 = x + pieces[i].width;
            const QelBody piece = PolygonSheet({at(x, 0), at(x1, 0), at(x1, kW), at(x, kW)},
                                               i == 0 ? holes : QelList<QelList<QelCurve>>{});
            if (sheet == nullptr) {
                EXPECT_TRUE(Data()->GetUnfoldBody().AddBody(piece).Ok());
                sheet = Data()->GenerateUnfoldSheet(piece);
            } else {
                QelFace glued;
                EXPECT_TRUE(sheet->GlueFace(piece, {EdgeBetween(piece, at(x, 0), at(x, kW))}, glued));
            }
            starts.push_back(x);
            x = x1;
        }
        const QelBody body = sheet->GetSheetBody();
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            if (!pieces[i].bend) {
                continue;
            }
            const QelPosition middle = at(starts[i] + pieces[i].width / 2, kW / 2);
            QelFace strip;
            for (const QelFace& face : FacesOf(body)) {
                if (Made(face.IsOnFace(middle)) == qel::kContainInside) {
                    strip = face;
                }
            }
            const QelEdge reference = EdgeBetween(body, at(starts[i], 0), at(starts[i], kW));
            EXPECT_TRUE(strip.IsValid() && reference.IsValid());
            const std::int32_t tag = reference.GetTag();
            EXPECT_TRUE(reference.SetAttribute(nox::kAttrBend, sizeof tag, &tag).Ok());
            zf_battribute record;
            record.loop1 = tag;
            record.bendKind = 1;
            record.deduction = kBA90;
            record.innerRadius = kRadius / 1000.0;
            record.bendAngle = std::numbers::pi / 2;
            EXPECT_TRUE(zf_bWriteBendAttribute(strip, record));
            if (unbend) {
                const double value = pieces[i].width;
                EXPECT_TRUE(strip.SetAttribute(nox::kAttrUnbend, sizeof value, &value).Ok());
            }
        }
        return sheet;
    }

    std::vector<CNoxUnfoldSheet*> Sheets() const {
        std::vector<CNoxUnfoldSheet*> sheets;
        EXPECT_TRUE(Data()->GetUnfoldSheets(sheets));
        return sheets;
    }

    static QelBox Box(const CNoxUnfoldSheet& sheet) {
        QelBox box;
        EXPECT_TRUE(sheet.GetSheetBody().GetBox(box).Ok());
        return box;
    }

    // The bend lines of the sheet, sorted by their distance from the box's left side.
    static Lines BendLines(const CNoxUnfoldSheet& sheet) {
        const QelBox box = Box(sheet);
        std::vector<CNoxUnfBend*> bends;
        EXPECT_TRUE(sheet.GetBends(bends));
        std::vector<std::pair<double, double>> found;
        for (const CNoxUnfBend* bend : bends) {
            stNoxLineSeg segment;
            EXPECT_TRUE(bend->GetBendLineSeg(segment));
            EXPECT_NEAR(segment.start.x, segment.end.x, kTol) << "a bend line runs across the sheet";
            found.emplace_back((segment.start.x + segment.end.x) / 2 - box.low().x,
                               segment.start.distance(segment.end));
        }
        std::sort(found.begin(), found.end());
        Lines lines;
        for (const auto& [at, length] : found) {
            lines.at.push_back(at);
            lines.length.push_back(length);
        }
        return lines;
    }

    static double Kept(double at, double length) {
        // A sheet may come out turned half round: the distance from whichever side is the left one.
        return std::min(at, length - at);
    }
};

TEST_F(ZfUnfoldSheetBuilderTest, GluedStripsBecomeOneFaceWithBendLinesAlongTheLongestEdge) {
    struct Case {
        const char* name;
        std::vector<Piece> pieces;
        double angle;
        double length;
        std::vector<double> lines; // from the nearer end, sorted
    };
    const double l90 = 0.050 + kBA90 + 0.030;
    const double u = 0.030 + kBA90 + 0.040 + kBA90 + 0.030;
    const Case cases[] = {
        {"L-90", {{0.050}, {kBA90, true}, {0.030}}, 0.0, l90, {0.030 + kBA90 / 2}},
        {"L-90 laid along +Y", {{0.050}, {kBA90, true}, {0.030}}, std::numbers::pi / 2, l90, {0.030 + kBA90 / 2}},
        {"L-90 laid at 30 degrees", {{0.050}, {kBA90, true}, {0.030}}, std::numbers::pi / 6, l90, {0.030 + kBA90 / 2}},
        {"U",
         {{0.030}, {kBA90, true}, {0.040}, {kBA90, true}, {0.030}},
         0.0,
         u,
         {0.030 + kBA90 / 2, 0.030 + kBA90 / 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        CNoxUnfoldSheet* sheet = RawSheet(c.pieces, QelPosition(0.2, -0.1, 0.0), c.angle);
        ASSERT_EQ(zf_u_BuildUnfoldSheets(*Data()), 0);
        EXPECT_BODY_VALID(sheet->GetSheetBody());
        const QelList<QelFace> faces = FacesOf(sheet->GetSheetBody());
        ASSERT_EQ(faces.size(), 1u);
        EXPECT_EQ(faces.front().GetNumEdges(), 4) << "the seam ends leave no vertex";
        const QelBox box = Box(*sheet);
        EXPECT_NEAR(box.low().x, 0.0, kTol);
        EXPECT_NEAR(box.low().y, 0.0, kTol);
        EXPECT_NEAR(box.high().x, c.length, kTol);
        EXPECT_NEAR(box.high().y, kW, kTol);
        const Lines lines = BendLines(*sheet);
        ASSERT_EQ(lines.at.size(), c.lines.size());
        std::vector<double> near;
        for (std::size_t i = 0; i < lines.at.size(); ++i) {
            near.push_back(Kept(lines.at[i], c.length));
            EXPECT_NEAR(lines.length[i], kW, kTol);
        }
        std::sort(near.begin(), near.end());
        for (std::size_t i = 0; i < near.size(); ++i) {
            EXPECT_NEAR(near[i], c.lines[i], kTol);
        }
        std::vector<CNoxUnfBend*> bends;
        ASSERT_TRUE(sheet->GetBends(bends));
        for (const CNoxUnfBend* bend : bends) {
            EXPECT_DOUBLE_EQ(bend->GetInside1BendExt(), kBA90);
            EXPECT_DOUBLE_EQ(bend->GetBendExtent(), kBA90);
            EXPECT_DOUBLE_EQ(bend->GetBendAngle(), std::numbers::pi / 2);
        }
        for (const QelEdge& edge : EdgesOf(sheet->GetSheetBody())) {
            EXPECT_FALSE(edge.IsAttributeExist(nox::kAttrBend)) << "the reference marks go with the seams";
        }
    }
}

TEST_F(ZfUnfoldSheetBuilderTest, AHoleOfTheFirstFlangeStaysAnInnerLoop) {
    // The L-90 with a hole of 8 mm across, 10 mm from the first seam, centred in the width.
    const QelList<QelList<QelCurve>> holes = {{Made(modeler->CreateCircle({0.040, 0.020, 0}, {0, 0, -1}, 0.004))}};
    CNoxUnfoldSheet* sheet = RawSheet({{0.050}, {kBA90, true}, {0.030}}, {}, 0.0, holes);
    ASSERT_EQ(zf_u_BuildUnfoldSheets(*Data()), 0);
    const QelList<QelFace> faces = FacesOf(sheet->GetSheetBody());
    ASSERT_EQ(faces.size(), 1u);
    QelList<QelLoop> inner;
    ASSERT_TRUE(faces.front().GetAllInnerLoops(inner).Ok());
    ASSERT_EQ(inner.size(), 1u);
    EXPECT_EQ(inner.front().GetNumEdges(), 1);
    QelBox hole;
    ASSERT_TRUE(inner.front().GetBox(hole).Ok());
    const double length = 0.050 + kBA90 + 0.030;
    const double centre = hole.mid().x;
    EXPECT_NEAR(hole.high().x - hole.low().x, 0.008, kTol);
    EXPECT_NEAR(hole.mid().y, kW / 2, kTol);
    EXPECT_NEAR(Kept(centre, length), 0.040, kTol) << "40 mm from the first flange's free end";
    const Lines lines = BendLines(*sheet);
    ASSERT_EQ(lines.at.size(), 1u);
    EXPECT_NEAR(std::fabs(lines.at.front() - centre), 0.010 + kBA90 / 2, kTol);
}

TEST_F(ZfUnfoldSheetBuilderTest, SheetsThatOverlapAreStackedAndSheetsApartKeepTheirPlaces) {
    struct Case {
        const char* name;
        QelPosition second; // where the second sheet starts before the build
        bool stacked;
    };
    const Case cases[] = {
        {"on one another", {0.010, 0.010, 0.0}, true},
        {"side by side", {0.0, 0.100, 0.0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        CNoxUnfoldSheet* first = RawSheet({{0.050}, {kBA90, true}, {0.030}}, {0.3, 0.3, 0.0});
        CNoxUnfoldSheet* second =
            RawSheet({{0.020}, {kBA90, true}, {0.020}}, QelPosition(0.3, 0.3, 0.0) + (c.second - QelPosition()));
        ASSERT_EQ(zf_u_BuildUnfoldSheets(*Data()), 0);
        const QelBox a = Box(*first);
        const QelBox b = Box(*second);
        QelBox all = a;
        all.CombineBox(b);
        EXPECT_NEAR(all.low().x, 0.0, 1e-7);
        EXPECT_NEAR(all.low().y, 0.0, 1e-7);
        if (c.stacked) {
            EXPECT_NEAR(a.low().x, 0.0, 1e-7);
            EXPECT_NEAR(b.low().x, 0.0, 1e-7);
            EXPECT_NEAR(b.low().y - a.high().y, 0.01, 1e-7);
        } else {
            EXPECT_NEAR(b.low().y - a.low().y, 0.100, kTol) << "moved together";
            EXPECT_NEAR(b.low().x - a.low().x, 0.0, kTol);
        }
        bool overlap = true;
        ASSERT_EQ(zsf_uchk_sheetsoverlap(Sheets(), overlap), 0);
        EXPECT_FALSE(overlap);
    }
}

TEST_F(ZfUnfoldSheetBuilderTest, OverlapOfOuterLoops) {
    struct Case {
        const char* name;
        std::vector<QelPosition> starts; // one sheet of 20 x 40 mm (one piece) at each
        bool overlap;
    };
    const Case cases[] = {
        {"one sheet", {{0, 0, 0}}, false},
        {"apart", {{0, 0, 0}, {0.030, 0, 0}}, false},
        {"crossing", {{0, 0, 0}, {0.010, 0.010, 0}}, true},
        {"sharing a side", {{0, 0, 0}, {0.020, 0, 0}}, true},
        {"third crosses the first", {{0, 0, 0}, {0.050, 0, 0}, {0.015, 0.030, 0}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        for (const QelPosition& start : c.starts) {
            (void)RawSheet({{0.020}}, start);
        }
        bool overlap = !c.overlap;
        ASSERT_EQ(zsf_uchk_sheetsoverlap(Sheets(), overlap), 0);
        EXPECT_EQ(overlap, c.overlap);
    }
}

TEST_F(ZfUnfoldSheetBuilderTest, ABendStripWithoutItsRecordValuesFailsTheBuild) {
    struct Case {
        const char* name;
        bool unbend;
        bool reference;
    };
    const Case cases[] = {{"no unbend value", false, true}, {"no reference edge", true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        CNoxUnfoldSheet* sheet = RawSheet({{0.050}, {kBA90, true}, {0.030}}, {}, 0.0, {}, c.unbend);
        if (!c.reference) {
            for (const QelEdge& edge : EdgesOf(sheet->GetSheetBody())) {
                (void)edge.DeleteAttribute(nox::kAttrBend); // the strip's reference edge is gone
            }
        }
        EXPECT_EQ(zf_u_BuildUnfoldSheets(*Data()), -1);
    }
}

TEST_F(ZfUnfoldSheetBuilderTest, NoSheetStillRecordsTheTurn) {
    Data()->InitUnfoldMap();
    EXPECT_EQ(zf_u_BuildUnfoldSheets(*Data()), 0);
    EXPECT_TRUE(Data()->GetNoxUnfoldMap()->HasRotation());
    EXPECT_DOUBLE_EQ(Data()->GetNoxUnfoldMap()->GetRotationAngle(), 0.0);
    zf_unfold_directfrm_inf none;
    ASSERT_TRUE(Data()->SetUnfoldDirectionInfo(none));
    EXPECT_EQ(zf_u_BuildUnfoldSheets(*Data()), -1) << "no direction kind";
}

TEST_F(ZfUnfoldSheetBuilderTest, ThreeEdgeVerticesOfTheSeams) {
    CNoxUnfoldSheet* sheet = RawSheet({{0.030}, {kBA90, true}, {0.040}, {kBA90, true}, {0.030}});
    QelList<QelEdge> seams;
    for (const QelEdge& edge : EdgesOf(sheet->GetSheetBody())) {
        if (edge.IsAttributeExist(nox::kAttrConnectEdge)) {
            seams.push_back(edge);
        }
    }
    ASSERT_EQ(seams.size(), 4u);
    QelList<QelVertex> vertices;
    ASSERT_EQ(zf_u_GetThreeEdgeVertices(seams, 0, vertices), 0);
    EXPECT_EQ(vertices.size(), 8u);
    // The two seams of one strip share no vertex; a list naming one seam twice repeats its vertices.
    QelList<QelVertex> twice;
    ASSERT_EQ(zf_u_GetThreeEdgeVertices({seams[0], seams[0]}, 0, twice), 0);
    ASSERT_EQ(twice.size(), 4u);
    EXPECT_EQ(twice[0], twice[2]);
    QelList<QelVertex> none;
    ASSERT_EQ(zf_u_GetThreeEdgeVertices({}, 0, none), 0);
    EXPECT_TRUE(none.empty());
}

} // namespace

namespace {

TEST_F(ZfUnfoldSheetBuilderTest, TheSelfIntersectionCheckFindsNothingOnAPlainSheet) {
    AddKFactorMaterial();
    EditConditions([](tagSJxUnfCon& row) { row.ChkInt = 1; });
    Data()->SetMaterialName(kMaterial);
    ASSERT_TRUE(Data()->LoadUnfoldCondition());
    bool on = false;
    ASSERT_EQ(zjx_getunfcon_chkint(&on), 0);
    ASSERT_TRUE(on);
    CNoxUnfoldSheet* sheet = RawSheet({{0.030}, {kBA90, true}, {0.040}, {kBA90, true}, {0.030}});
    const std::size_t before = Records().size();
    ASSERT_EQ(zf_u_BuildUnfoldSheets(*Data()), 0);
    EXPECT_EQ(Records().size(), before) << LogText();
    CNoxUnfoldSheet::CurveSeqTable kept;
    ASSERT_TRUE(sheet->GetCurvesOfSelfIntersection(kept));
    EXPECT_TRUE(kept.empty());
    EXPECT_EQ(FacesOf(sheet->GetSheetBody()).size(), 1u);
}

} // namespace

namespace {

// A sheet kept in two faces also fails the small-edge revision, which wants one face: the builder logs the
// revision's failure as an error of its own.
TEST_F(ZfUnfoldSheetBuilderTest, ASheetLeftInSeveralFacesFailsUnlessSplinesAreKept) {
    AddKFactorMaterial();
    struct Case {
        short splineCorrectType;
        short revShape;
        int result;
        std::size_t faces;
        int errors; // records of level 3 the build adds
    };
    const Case cases[] = {{0, 0, -1, 2, 0}, {2, 0, 0, 2, 0}, {2, 3, 0, 2, 0}, {2, 1, -1, 2, 1}, {2, 2, -1, 2, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.splineCorrectType << " RevShape " << c.revShape);
        Fresh();
        EditConditions([&](tagSJxUnfCon& row) {
            row.SplineCorrectType = c.splineCorrectType;
            row.RevShape = c.revShape;
        });
        Data()->SetMaterialName(kMaterial);
        ASSERT_TRUE(Data()->LoadUnfoldCondition());
        CNoxUnfoldSheet* sheet = RawSheet({{0.050}, {kBA90, true}, {0.030}});
        // The second seam is not marked: only the first is merged away.
        const QelEdge second = EdgeBetween(sheet->GetSheetBody(), {0.050 + kBA90, 0, 0}, {0.050 + kBA90, kW, 0});
        ASSERT_TRUE(second.DeleteAttribute(nox::kAttrConnectEdge).Ok());
        const int before = SevereRecords();
        EXPECT_EQ(zf_u_BuildUnfoldSheets(*Data()), c.result);
        EXPECT_EQ(FacesOf(sheet->GetSheetBody()).size(), c.faces);
        EXPECT_EQ(SevereRecords() - before, c.errors) << LogText();
        if (c.errors > 0) {
            EXPECT_NE(LogText().find("small edges of the flat outline could not be revised"), std::string::npos)
                << LogText();
        }
    }
}

} // namespace
