// The flat sheet: its bend lines, Z-bends and reference entities, the marks of its boundary loops, the gluing of
// flat pieces, the maps between the offset model and the flat through the sheet's moves, and what a sheet
// deletes with itself.
#include "nox/unfold/model/CNoxUnfoldSheet.h"

#include "nox/unfold/model/CNoxUnfoldData.h"
#include "nox/unfold/model/CNoxUnfoldModel.h"
#include "nox/unfold/tests/UnfoldTestSupport.h"

#include <memory>
#include <numbers>

namespace {

using namespace nox::testing;

constexpr double kTol = 1e-9;

class CNoxUnfoldSheetTest : public UnfoldModelTest {
protected:
    static QelBody Square(double x0, double x1) {
        return PolygonSheet({{x0, 0, 0}, {x1, 0, 0}, {x1, 1, 0}, {x0, 1, 0}});
    }
    static QelList<QelCurve> Circle(double x, double y, double r) {
        return {Made(QelModeler::Instance()->CreateCircle({x, y, 0}, {0, 0, -1}, r))};
    }
};

TEST_F(CNoxUnfoldSheetTest, BendLinesCarryTheirAttributeAndMoveWithTheSheet) {
    CNoxUnfoldSheet* sheet = Data()->GenerateUnfoldSheet(Square(0, 0.0844));
    EXPECT_EQ(sheet->GetUnfoldData(), Data());
    CNoxUnfoldSheet* found = nullptr;
    ASSERT_TRUE(Data()->FindUnfoldSheet(sheet->GetSheetBody(), found));
    EXPECT_EQ(found, sheet);
    struct Case {
        std::int32_t bendClass, direction;
        NoxBendType type;
        bool front;
    };
    const Case cases[] = {{0, 0, 1, true}, {3, 1, 4, false}, {7, -1, 0, false}};
    std::vector<CNoxUnfBend*> made;
    long lastId = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bendClass);
        zf_battribute record;
        record.bendKind = c.bendClass;
        record.bendDirection = c.direction;
        record.deduction = 0.0043982;
        record.innerRadius = 0.002;
        record.bendAngle = std::numbers::pi / 2;
        std::strcpy(record.entityName, "R2");
        CNoxUnfBend* bend = nullptr;
        sheet->SetBendLine({0.0522, 0, 0}, {0.0522, 0.04, 0}, record, bend);
        ASSERT_NE(bend, nullptr);
        EXPECT_EQ(bend->GetBendType(), c.type);
        EXPECT_EQ(bend->IsBendDirectionFront(), c.front);
        EXPECT_DOUBLE_EQ(bend->GetBendExtent(), 0.0043982);
        EXPECT_DOUBLE_EQ(bend->GetBendAngle(), std::numbers::pi / 2);
        EXPECT_GT(bend->GetIdentify(), lastId);
        lastId = bend->GetIdentify();
        zrl::WStr name;
        ASSERT_TRUE(bend->GetEntityName(name));
        EXPECT_EQ(name, u"R2");
        EXPECT_TRUE(Near(bend->GetMidPos(), {0.0522, 0.02, 0}));
        made.push_back(bend);
    }
    made[0]->SetInside1BendExt(0.0043982);
    std::vector<CNoxUnfBend*> bends{nullptr};
    ASSERT_TRUE(sheet->GetBends(bends));
    EXPECT_EQ(bends, made);

    ASSERT_TRUE(sheet->Rotate(std::numbers::pi / 2, {0, 0, 0}, QelUnitVector(0, 0, 1)));
    ASSERT_TRUE(sheet->Translate({0.04, 0, 0}));
    stNoxLineSeg line;
    ASSERT_TRUE(made[0]->GetBendLineSeg(line));
    EXPECT_TRUE(Near(line.start, {0.04, 0.0522, 0}));
    EXPECT_TRUE(Near(line.end, {0.0, 0.0522, 0}));
    EXPECT_DOUBLE_EQ(made[0]->GetInside1BendExt(), 0.0043982);
    std::vector<QelTransf> history;
    sheet->GetTransformationHistory(history);
    sheet->GetTransformationHistory(history);
    EXPECT_EQ(history.size(), 4u);
}

TEST_F(CNoxUnfoldSheetTest, ZBendsListTheirBendsOnce) {
    CNoxUnfoldSheet* sheet = Data()->GenerateUnfoldSheet(Square(0, 1));
    EXPECT_EQ(sheet->GetUnfZBend(5), nullptr);
    zf_z_bend record;
    record.kind = 1;
    record.id = 5;
    record.height1 = 0.02;
    CNoxUnfZBend* z = nullptr;
    sheet->SetZBend(record, z);
    ASSERT_NE(z, nullptr);
    EXPECT_EQ(sheet->GetUnfZBend(5), z);
    EXPECT_EQ(z->GetZBendType(), 1);
    EXPECT_DOUBLE_EQ(z->GetHeight1(), 0.02);
    record.kind = 3;
    CNoxUnfZBend* other = nullptr;
    sheet->SetZBend(record, other);
    EXPECT_EQ(other->GetZBendType(), 0);
    EXPECT_EQ(sheet->GetUnfZBend(5), z);

    std::vector<CNoxUnfBend*> members;
    for (const std::int32_t direction : {0, 1, 0}) {
        zf_battribute attribute;
        attribute.bendDirection = direction;
        CNoxUnfBend* bend = nullptr;
        sheet->SetBendLine({0, 0, 0}, {1, 0, 0}, attribute, bend);
        EXPECT_TRUE(z->AddBend(bend));
        bend->SetZBend(z);
        members.push_back(bend);
    }
    EXPECT_TRUE(z->AddBend(members[0]));
    std::vector<CNoxUnfBend*> front;
    std::vector<CNoxUnfBend*> back;
    ASSERT_TRUE(z->GetFrontBends(front));
    ASSERT_TRUE(z->GetBackBends(back));
    EXPECT_EQ(front, (std::vector<CNoxUnfBend*>{members[0], members[2]}));
    EXPECT_EQ(back, (std::vector<CNoxUnfBend*>{members[1]}));
    EXPECT_TRUE(members[1]->IsZBend());
}

TEST_F(CNoxUnfoldSheetTest, ReferenceEntitiesAreNumberedMovedAndDeleted) {
    CNoxUnfoldSheet* sheet = Data()->GenerateUnfoldSheet(Square(0, 1));
    CNoxUnfReferencePoint* a = sheet->SetReferencePoint(0, {0, 0, 0});
    CNoxUnfReferencePoint* b = sheet->SetUnfoldReferencePoint(1, {1, 1, 0});
    CNoxUnfReferencePoint* c = sheet->SetReferencePoint(0, {0, 0, 0});
    EXPECT_EQ(b->GetSequenceNumber(), a->GetSequenceNumber() + 1);
    const CNoxUnfReferencePoint copy = *b;
    EXPECT_EQ(copy.GetSequenceNumber(), b->GetSequenceNumber());
    (void)c;
    CNoxUnfReferenceLine* kegaki = sheet->SetReferenceLineForKegaki({0, 0, 0}, {2, 0, 0});
    EXPECT_EQ(kegaki->GetUpDownFlg(), 1);
    EXPECT_EQ(kegaki->GetLineType(), 1);
    EXPECT_FALSE(kegaki->IsSolidLine());
    EXPECT_TRUE(Near(kegaki->GetMidPos(), {1, 0, 0}));

    ASSERT_TRUE(sheet->TranslateMacro({1, 2, 3}));
    std::vector<CNoxUnfReferencePoint*> points;
    ASSERT_TRUE(sheet->GetReferencePoints(points));
    ASSERT_EQ(points.size(), 3u);
    EXPECT_TRUE(Near(points[0]->GetPosition(), {1, 2, 3}));
    EXPECT_TRUE(Near(kegaki->GetMidPos(), {2, 2, 3}));
    sheet->DeleteReferencePoint(QelPosition(1, 2, 3));
    ASSERT_TRUE(sheet->GetReferencePoints(points));
    ASSERT_EQ(points.size(), 1u);
    EXPECT_EQ(points[0], b);
    std::vector<QelTransf> history;
    sheet->GetTransformationHistory(history);
    EXPECT_TRUE(history.empty()) << "the macro moves keep no history";

    // A line of two curves has no ends of its own.
    CNoxUnfReferenceLine::CurveSeqTable table = {{Made(modeler->CreateLineSegment({0, 0, 0}, {1, 0, 0})),
                                                  Made(modeler->CreateLineSegment({1, 0, 0}, {1, 1, 0}))}};
    const QelCurve owned = table[0][0];
    CNoxUnfReferenceLine* twoCurves = sheet->SetReferenceLine(0, table, 2, true);
    EXPECT_EQ(twoCurves->GetMidPos(), QelPosition());
    // The sheet deletes its lines' curves with itself.
    model.reset();
    EXPECT_FALSE(owned.IsValid());
}

TEST_F(CNoxUnfoldSheetTest, BoundaryLoopsAreFoundOnlyOnceMarked) {
    QelList<QelList<QelCurve>> holes = {Circle(0.3, 0.5, 0.1), Circle(0.7, 0.5, 0.1)};
    CNoxUnfoldSheet* sheet =
        Data()->GenerateUnfoldSheet(PolygonSheet({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, holes));
    QelList<QelLoop> outer;
    QelList<QelLoop> inner;
    ASSERT_TRUE(sheet->GetBoundaryLoops(outer, inner));
    EXPECT_TRUE(outer.empty());
    EXPECT_TRUE(inner.empty());
    ASSERT_TRUE(sheet->SetAttributeOfBoundaryLoops());
    ASSERT_TRUE(sheet->GetBoundaryLoops(outer, inner));
    EXPECT_EQ(outer.size(), 1u);
    EXPECT_EQ(inner.size(), 2u);

    CNoxUnfoldSheet* invalid = Data()->GenerateUnfoldSheet(QelBody());
    EXPECT_FALSE(invalid->SetAttributeOfBoundaryLoops());
    EXPECT_FALSE(invalid->GetBoundaryLoops(outer, inner));
}

TEST_F(CNoxUnfoldSheetTest, GluedPiecesJoinTheSheetAtMarkedEdges) {
    struct Case {
        const char* name;
        bool listEdges;
    };
    for (const Case& c : {Case{"at the listed edges", true}, Case{"wherever open edges meet", false}}) {
        SCOPED_TRACE(c.name);
        const QelBody flat = Square(0, 1);
        const QelBody piece = Square(1, 2);
        CNoxUnfoldSheet* sheet = Data()->GenerateUnfoldSheet(flat);
        QelFace face;
        const QelList<QelEdge> edges =
            c.listEdges ? QelList<QelEdge>{EdgeBetween(piece, {1, 0, 0}, {1, 1, 0})} : QelList<QelEdge>{};
        ASSERT_TRUE(sheet->GlueFace(piece, edges, face));
        EXPECT_TRUE(face.IsValid());
        EXPECT_EQ(FacesOf(flat).size(), 2u);
        const QelEdge seam = EdgeBetween(flat, {1, 0, 0}, {1, 1, 0});
        ASSERT_TRUE(seam.IsValid());
        for (const QelEdge& edge : EdgesOf(flat)) {
            EXPECT_EQ(edge.IsAttributeExist(nox::kAttrConnectEdge), edge == seam);
        }
    }
    const QelBody flat = Square(0, 1);
    CNoxUnfoldSheet* sheet = Data()->GenerateUnfoldSheet(flat);
    const QelBody pieces = Square(5, 6);
    QelFace pieceFace;
    ASSERT_TRUE(Data()->GenerateUnfoldSheet(pieces)->GlueFace(Square(6, 7), {}, pieceFace));
    QelFace untouched;
    EXPECT_FALSE(sheet->GlueFace(pieces, {}, untouched)) << "a piece of two faces";
    EXPECT_FALSE(untouched.IsValid());
    EXPECT_FALSE(sheet->GlueFace(QelBody(), {}, untouched));
    const QelBody apart = Square(3, 4);
    EXPECT_FALSE(sheet->GlueFace(apart, EdgesOf(apart), untouched)) << "nothing to sew at those edges";
    // A piece that meets the sheet nowhere is not glued, whether edges were listed or not: the piece stays apart
    // and the sheet keeps its one face and no seam.
    EXPECT_FALSE(sheet->GlueFace(apart, {}, untouched)) << "nothing to sew anywhere";
    EXPECT_EQ(FacesOf(flat).size(), 1u);
    EXPECT_EQ(FacesOf(apart).size(), 1u);
    for (const QelEdge& edge : EdgesOf(flat)) {
        EXPECT_FALSE(edge.IsAttributeExist(nox::kAttrConnectEdge));
    }
}

TEST_F(CNoxUnfoldSheetTest, MapsFindTheirEntitiesThroughTheMoves) {
    const QelBody offset = Square(10, 11); // stands for the 3D body that was developed
    const QelVertex v = VertexAt(offset, {10, 0, 0});
    const QelVertex w = VertexAt(offset, {11, 0, 0});
    const QelEdge e = EdgeBetween(offset, {10, 1, 0}, {11, 1, 0});
    const QelBody flatBody = Square(0, 1);
    CNoxUnfoldSheet* sheet = Data()->GenerateUnfoldSheet(flatBody);
    sheet->SetMap3DVertexToUnfPos({{v, QelPosition(1, 0, 0)}, {w, QelPosition(1, 1, 0)}});
    sheet->SetMap3DVertexToUnfPos({{v, QelPosition(1, 0, 0)}});
    const QelCurve top = Made(modeler->CreateLineSegment({0, 1, 0}, {1, 1, 0}));
    sheet->SetMap3DEdgeToUnfCv({{e, top}});
    (void)top.Delete(); // the sheet keeps a copy

    ASSERT_TRUE(sheet->Rotate(std::numbers::pi / 2, {0, 0, 0}, QelUnitVector(0, 0, 1)));
    QelList<QelPosition> positions{QelPosition(9, 9, 9)};
    ASSERT_TRUE(sheet->GetUnfoldPositionByOffsetVertex(v, positions));
    ASSERT_EQ(positions.size(), 2u) << "one position for the two pairs that coincide";
    EXPECT_TRUE(Near(positions[1], {0, 1, 0}));
    EXPECT_FALSE(sheet->GetUnfoldPositionByOffsetVertex(VertexAt(offset, {10, 1, 0}), positions));

    const QelVertex flatVertex = VertexAt(flatBody, {0, 1, 0}); // (1, 0) before the quarter turn
    ASSERT_TRUE(flatVertex.IsValid());
    QelList<QelEntity> found;
    ASSERT_TRUE(sheet->GetOffsetEntityByUnfoldEntity(flatVertex, found));
    EXPECT_EQ(found, (QelList<QelEntity>{v, v})) << "once for each pair at that position";
    found.clear();
    const QelEdge flatEdge = EdgeBetween(flatBody, {-1, 0, 0}, {-1, 1, 0}); // the top edge, turned
    ASSERT_TRUE(flatEdge.IsValid());
    ASSERT_TRUE(sheet->GetOffsetEntityByUnfoldEntity(flatEdge, found));
    EXPECT_EQ(found, QelList<QelEntity>{e});
    found.clear();
    EXPECT_FALSE(sheet->GetOffsetEntityByUnfoldEntity(FacesOf(flatBody)[0], found));
    EXPECT_FALSE(sheet->GetOffsetEntityByUnfoldEntity(EdgeBetween(flatBody, {0, 0, 0}, {-1, 0, 0}), found));
}

} // namespace
