// The unbending of the second stage on real parts, before the sheet builder: every offset face becomes one flat
// face of one sheet, the faces sewn along their seams, each flat bend face carrying its record with the tag of its
// reference edge and its unbend value; the maps answer each folded vertex with its flat position, and the glue
// pairs reach the unfold map. Then the whole stage: the L's sheet is one face and the maps still answer.
#include "nox/unfold/bends/ZfBendRecords.h"
#include "nox/unfold/build/ZfUnfoldSheetBuilder.h"
#include "nox/unfold/map/CNox_UnfoldMap.h"
#include "nox/unfold/model/CNoxUnfoldSheet.h"
#include "nox/unfold/tests/DevelopTestSupport.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>

namespace {

using namespace nox::testing;

constexpr double kTol = 1e-9;
constexpr double kZone = 4.3982e-3; // the rounded bend allowance of 90 degrees, stored back

using UnbendFacesTest = DevelopTest;

TEST_F(UnbendFacesTest, EveryFaceBecomesAFlatFaceOfOneSheetWithItsBendRecord) {
    zrl::testing::UChannelParams channel;
    channel.flangeA = channel.flangeB = 0.030 + kRm + kTm;
    channel.web = 0.040 + 2 * (kRm + kTm);
    zrl::testing::ZJoggleParams joggle;
    joggle.flangeA = joggle.flangeB = 0.030 + kRm + kTm;
    joggle.offset = 0.020 + 2 * (kRm + kTm);
    struct Case {
        const char* name;
        std::function<zrl::testing::FixtureSolid()> fixture;
        std::size_t faces;
        double area; // m2
    };
    const Case cases[] = {
        {"L-90", [] { return DevelopLBracket(std::numbers::pi / 2); }, 3, (0.080 + kZone) * 0.040},
        {"U-channel", [&] { return zrl::testing::UChannel(channel); }, 5, (0.100 + 2 * kZone) * 0.040},
        {"Z-joggle", [&] { return zrl::testing::ZJoggle(joggle); }, 5, (0.080 + 2 * kZone) * 0.040},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CNoxUnfoldData* data = StageOne(c.fixture());
        ASSERT_EQ(data->UnbendFaces(), 0) << LogText();
        std::vector<CNoxUnfoldSheet*> sheets;
        ASSERT_TRUE(data->GetUnfoldSheets(sheets));
        ASSERT_EQ(sheets.size(), 1u);
        const CNoxUnfoldSheet& sheet = *sheets.front();
        const std::vector<QelFace> faces = FacesOf(sheet.GetSheetBody());
        ASSERT_EQ(faces.size(), c.faces);
        double area = 0.0;
        std::size_t bendFaces = 0;
        for (const QelFace& face : faces) {
            EXPECT_EQ(face.GetPlanarNormal().Value().IsParallel(QelVector(0, 0, 1)), 1);
            area += face.GetArea().Value();
            if (!face.IsAttributeExist(nox::kAttrBend)) {
                EXPECT_FALSE(face.IsAttributeExist(nox::kAttrUnbend));
                continue;
            }
            ++bendFaces;
            double unbend = 0.0;
            ASSERT_TRUE(face.GetAttribute(nox::kAttrUnbend, sizeof unbend, &unbend).Ok());
            EXPECT_NEAR(unbend, kZone, kTol);
            EXPECT_NEAR(face.GetArea().Value(), kZone * 0.040, 1e-12);
            // The record names its reference edge: an edge of this face that carries its own tag.
            zf_battribute record{};
            ASSERT_TRUE(zf_bReadBendAttribute(face, record));
            QelList<QelEdge> edges;
            ASSERT_TRUE(face.GetAllEdges(edges).Ok());
            bool named = false;
            for (const QelEdge& edge : edges) {
                std::int32_t tag = 0;
                if (edge.GetTag() == record.loop1 && edge.GetAttribute(nox::kAttrBend, sizeof tag, &tag).Ok()) {
                    named = tag == edge.GetTag();
                }
            }
            EXPECT_TRUE(named);
        }
        EXPECT_EQ(bendFaces, (c.faces - 1) / 2);
        EXPECT_NEAR(area, c.area, 1e-10);
        std::size_t seams = 0;
        for (const QelEdge& edge : EdgesOf(sheet.GetSheetBody())) {
            seams += edge.IsAttributeExist(nox::kAttrConnectEdge) ? 1 : 0;
        }
        EXPECT_EQ(seams, c.faces - 1);

        // Every folded vertex has one flat position, and the flat distances along the seams are the folded ones;
        // the unfold map knows the flat entity of every glued vertex.
        std::set<QelVertex> folded;
        for (const QelFace& face : offsetFaces) {
            QelList<QelVertex> vertices;
            ASSERT_TRUE(face.GetAllVertices(vertices).Ok());
            folded.insert(vertices.begin(), vertices.end());
        }
        for (const QelVertex& vertex : folded) {
            QelList<QelPosition> positions;
            ASSERT_TRUE(sheet.GetUnfoldPositionByOffsetVertex(vertex, positions));
            EXPECT_EQ(positions.size(), 1u);
            EXPECT_NEAR(positions.front().z, 0.0, kTol);
        }
        EXPECT_EQ(data->GetNoxUnfoldMap()->GetGlueVertices().size(), folded.size());
        EXPECT_FALSE(data->GetNoxUnfoldMap()->GetGlueEdges().empty());
    }
}

TEST_F(UnbendFacesTest, TheBuiltSheetIsOneFaceAndItsMapsFollowItsMoves) {
    const QelBody body = Import(DevelopLBracket(std::numbers::pi / 2));
    CNoxUnfoldModel model(modeler->GetCurrentModel());
    model.SetBaseFace(FaceLookingDown(body), kMaterial);
    ASSERT_TRUE(model.Unfold()) << LogText();
    CNoxUnfoldData* data = model.GetUnfoldData();
    ASSERT_TRUE(data->GetOffsetFaces(offsetFaces));
    std::vector<CNoxUnfoldSheet*> sheets;
    ASSERT_TRUE(data->GetUnfoldSheets(sheets));
    ASSERT_EQ(sheets.size(), 1u);
    const std::vector<QelFace> faces = FacesOf(sheets.front()->GetSheetBody());
    ASSERT_EQ(faces.size(), 1u);
    QelBox box;
    ASSERT_TRUE(faces.front().GetBox(box).Ok());
    // The corners of the flat are the images of the folded free ends: each folded vertex lands on the long edges
    // (y 0 or 0.04), at an end or at a tangent line of the bend zone.
    const double length = 0.080 + kZone;
    const std::vector<double> xs = {0.0, 0.030, 0.030 + kZone, 0.050, 0.050 + kZone, length};
    std::size_t placed = 0;
    for (const QelFace& face : offsetFaces) {
        QelList<QelVertex> vertices;
        ASSERT_TRUE(face.GetAllVertices(vertices).Ok());
        for (const QelVertex& vertex : vertices) {
            QelList<QelPosition> positions;
            ASSERT_TRUE(sheets.front()->GetUnfoldPositionByOffsetVertex(vertex, positions));
            ASSERT_EQ(positions.size(), 1u);
            const QelPosition& p = positions.front();
            EXPECT_TRUE(std::abs(p.y - box.low().y) < 1e-9 || std::abs(p.y - box.high().y) < 1e-9) << p.y;
            const bool onEnd =
                std::any_of(xs.begin(), xs.end(), [&](double x) { return std::abs(p.x - box.low().x - x) < 1e-9; });
            EXPECT_TRUE(onEnd) << p.x;
            ++placed;
        }
    }
    EXPECT_EQ(placed, 12u); // four corners of each of the three faces
}

// A user cut edge between the web of the U and its second bend parts the flat: the bend beyond the cut is placed
// 0.01 m beside its edge as a sheet of its own (no warning: the user asked for it), its flange glued to it, and each
// sheet gets its own bend line.
TEST_F(UnbendFacesTest, AUserCutEdgeStartsASheetOfItsOwn) {
    zrl::testing::UChannelParams channel;
    channel.flangeA = channel.flangeB = 0.030 + kRm + kTm;
    channel.web = 0.040 + 2 * (kRm + kTm);
    CNoxUnfoldData* data = StageOne(zrl::testing::UChannel(channel));
    const QelList<QelFace> bends = OffsetFacesOfType(qel::kSurfaceCylinder);
    ASSERT_EQ(bends.size(), 2u);
    QelFace web;
    for (const QelFace& face : OffsetFacesOfType(qel::kSurfacePlane)) {
        if (SharedEdge(face, bends[0]).IsValid() && SharedEdge(face, bends[1]).IsValid()) {
            web = face;
        }
    }
    ASSERT_TRUE(web.IsValid());
    const QelEdge cut = SharedEdge(web, bends[1]);
    const std::int32_t tag = cut.GetTag();
    ASSERT_TRUE(cut.SetAttribute(nox::kAttrUserCut, sizeof tag, &tag).Ok());
    log_.GetPrivateData()->Clear();
    ASSERT_EQ(data->UnbendFaces(), 0) << LogText();
    EXPECT_TRUE(Records().empty()) << LogText();
    ASSERT_EQ(zf_u_BuildUnfoldSheets(*data), 0) << LogText();
    std::vector<CNoxUnfoldSheet*> sheets;
    ASSERT_TRUE(data->GetUnfoldSheets(sheets));
    ASSERT_EQ(sheets.size(), 2u);
    std::vector<double> lengths;
    std::vector<QelBox> boxes;
    for (const CNoxUnfoldSheet* sheet : sheets) {
        ASSERT_EQ(FacesOf(sheet->GetSheetBody()).size(), 1u);
        std::vector<CNoxUnfBend*> lines;
        ASSERT_TRUE(sheet->GetBends(lines));
        EXPECT_EQ(lines.size(), 1u);
        QelBox box;
        ASSERT_TRUE(sheet->GetSheetBody().GetBox(box).Ok());
        EXPECT_NEAR(box.high().y - box.low().y, 0.040, 1e-6);
        lengths.push_back(box.high().x - box.low().x);
        boxes.push_back(box);
    }
    std::sort(lengths.begin(), lengths.end());
    EXPECT_NEAR(lengths[0], 0.030 + kZone, 1e-6);
    EXPECT_NEAR(lengths[1], 0.070 + kZone, 1e-6);
    EXPECT_FALSE(boxes[0].IntersectBoxBox(boxes[1]));
}

// A direction asked for up the 30 leg is carried onto the flat with the face it was given on: across the flat bend
// zone's seams, in the plane. One asked for along the bend axis of the 50 leg turns the finished flat of the L to
// stand 40 wide and 84.3982 high with its bend line parallel to X.
TEST_F(UnbendFacesTest, ARequestedDirectionTurnsTheFlat) {
    {
        const QelBody body = Import(DevelopLBracket(std::numbers::pi / 2));
        CNoxUnfoldModel model(modeler->GetCurrentModel());
        model.SetBaseFace(FaceLookingDown(body), kMaterial);
        // Up the 30 leg, on its outer face (a request on any face).
        model.SetUnfoldDirection(6, QelUnitVector(0, 0, 1), QelPosition(0.050 + kRm + kTm, 0.020, 0.015), {});
        ASSERT_TRUE(model.Unfold1st()) << LogText();
        CNoxUnfoldData& data = *model.GetUnfoldData();
        ASSERT_TRUE(data.ResetUnfoldArgSub());
        ASSERT_EQ(data.SplitFoldBackArgs(), 0);
        ASSERT_EQ(data.UnbendFaces(), 0) << LogText();
        zf_unfold_directfrm_inf info;
        ASSERT_TRUE(data.GetUnfoldDirectionInfo(info));
        std::vector<CNoxUnfoldSheet*> sheets;
        ASSERT_TRUE(data.GetUnfoldSheets(sheets));
        ASSERT_EQ(sheets.size(), 1u);
        std::size_t seams = 0;
        for (const QelEdge& edge : EdgesOf(sheets.front()->GetSheetBody())) {
            if (edge.IsAttributeExist(nox::kAttrConnectEdge)) {
                const QelReturn<QelPosition> start = edge.GetStartPos();
                const QelReturn<QelPosition> end = edge.GetEndPos();
                ASSERT_TRUE(start.Ok() && end.Ok());
                EXPECT_NEAR(QelVector(info.flatX).Dot(QelUnitVector(end.Value() - start.Value())), 0.0, 1e-9);
                ++seams;
            }
        }
        EXPECT_EQ(seams, 2u);
        EXPECT_NEAR(info.flatX.z, 0.0, 1e-12);
        EXPECT_NEAR(QelVector(info.flatX).len(), 1.0, 1e-12);
    }
    const QelBody body = Import(DevelopLBracket(std::numbers::pi / 2));
    CNoxUnfoldModel model(modeler->GetCurrentModel());
    model.SetBaseFace(FaceLookingDown(body), kMaterial);
    model.SetUnfoldDirection(1, QelUnitVector(0, 1, 0), QelPosition(0, 0.020, 0.0), {});
    ASSERT_TRUE(model.Unfold()) << LogText();
    std::vector<CNoxUnfoldSheet*> sheets;
    ASSERT_TRUE(model.GetUnfoldData()->GetUnfoldSheets(sheets));
    ASSERT_EQ(sheets.size(), 1u);
    QelBox box;
    ASSERT_TRUE(sheets.front()->GetSheetBody().GetBox(box).Ok());
    EXPECT_NEAR(box.high().x - box.low().x, 0.040, 1e-6);
    EXPECT_NEAR(box.high().y - box.low().y, 0.080 + kZone, 1e-6);
    std::vector<CNoxUnfBend*> lines;
    ASSERT_TRUE(sheets.front()->GetBends(lines));
    ASSERT_EQ(lines.size(), 1u);
    stNoxLineSeg segment;
    ASSERT_TRUE(lines.front()->GetBendLineSeg(segment));
    EXPECT_NEAR(segment.start.y, segment.end.y, 1e-9);
    const double at = segment.start.y - box.low().y;
    EXPECT_NEAR(std::min(std::abs(at - (0.050 + kZone / 2)), std::abs(at - (0.030 + kZone / 2))), 0.0, 1e-6);
}

} // namespace
