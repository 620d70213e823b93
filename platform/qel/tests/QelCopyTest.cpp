// Copies, history and files: attributes through DuplicateBody and CopyFaceSet, tags through a kernel edit,
// bodies read from STEP and BREP files, debug dumps, and boxes seen from a frame.
#include "platform/qel/QelBodyGroup.h"
#include "platform/qel/QelEdge.h"
#include "platform/qel/QelFace.h"
#include "platform/qel/QelFrame.h"
#include "platform/qel/QelVertex.h"
#include "platform/qel/tests/QelTestSupport.h"

#include "platform/os/tests/OsTestSupport.h"

#include <BRepAlgoAPI_Splitter.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <ShapeUpgrade_UnifySameDomain.hxx>
#include <TopTools_ListOfShape.hxx>
#include <TopoDS_Edge.hxx>

#include <cmath>
#include <fstream>

namespace qel::testing {
namespace {

using CopyTest = ModellerTest;

std::int32_t ReadInt(const QelEntity& e, const std::string& name) {
    std::int32_t v = 0;
    EXPECT_TRUE(e.GetAttribute(name, 4, &v).Ok()) << name;
    return v;
}

QelFace TopFace(const QelBody& body, double z) {
    QelList<QelFace> faces;
    EXPECT_TRUE(body.GetAllFaces(faces).Ok());
    for (const QelFace& f : faces) {
        if (f.IsPlane() && std::fabs(f.GetCenter()->z - z) < 1e-9 && f.GetPlanarNormal()->z > 0.5) {
            return f;
        }
    }
    ADD_FAILURE() << "no top face";
    return QelFace();
}

TEST_F(CopyTest, DuplicateBodyCarriesNamedAndTemporaryAttributes) {
    const QelModel model = modeler->GetCurrentModel();
    const QelBodyGroup source = model.CreateBodyGroup().Value(), target = model.CreateBodyGroup().Value();
    const QelBody plate = ImportFixture(zrl::testing::FlatPlate()), bracket = ImportFixture(zrl::testing::LBracket());
    ASSERT_TRUE(source.AddBodies({plate, bracket}).Ok());

    const int mark = modeler->GenTempAttributeId();
    QelList<QelFace> faces;
    QelList<QelEdge> edges;
    QelList<QelVertex> vertices;
    ASSERT_TRUE(plate.GetAllFaces(faces).Ok());
    ASSERT_TRUE(plate.GetAllEdges(edges).Ok());
    ASSERT_TRUE(plate.GetAllVertices(vertices).Ok());
    // Each entity carries its own tag as a named attribute and as a temporary mark.
    for (const QelEntity& e : {QelEntity(plate), QelEntity(faces[2]), QelEntity(edges[5]), QelEntity(vertices[7])}) {
        const std::int32_t tag = e.GetTag();
        ASSERT_TRUE(e.SetAttribute("NoxOrgKernEntity", 4, &tag).Ok());
        ASSERT_TRUE(e.SetTempAttribute(mark, 4, &tag).Ok());
    }

    QelList<QelBody> copies;
    ASSERT_TRUE(source.DuplicateBody(plate, target, copies).Ok());
    ASSERT_EQ(copies.size(), 1u);
    const QelBody copy = copies.front();
    EXPECT_BODY_VALID(copy);
    EXPECT_NE(copy, plate);
    EXPECT_EQ(copy.GetBodyGroup(), target);
    EXPECT_EQ(copy.GetBodyType(), kBodySolid);
    EXPECT_EQ(ReadInt(copy, "NoxOrgKernEntity"), plate.GetTag());
    QelList<QelFace> copyFaces;
    QelList<QelEdge> copyEdges;
    QelList<QelVertex> copyVertices;
    ASSERT_TRUE(copy.GetAllFaces(copyFaces).Ok());
    ASSERT_TRUE(copy.GetAllEdges(copyEdges).Ok());
    ASSERT_TRUE(copy.GetAllVertices(copyVertices).Ok());
    ASSERT_EQ(copyFaces.size(), faces.size());
    // The copy lists its entities in the source's order: the marked ones sit where they sat.
    for (const auto& [original, copied] : {std::pair<QelEntity, QelEntity>{faces[2], copyFaces[2]},
                                           {edges[5], copyEdges[5]},
                                           {vertices[7], copyVertices[7]}}) {
        EXPECT_NE(copied.GetTag(), original.GetTag());
        EXPECT_EQ(ReadInt(copied, "NoxOrgKernEntity"), original.GetTag());
        std::int32_t v = 0;
        ASSERT_TRUE(copied.GetTempAttribute(mark, 4, &v).Ok());
        EXPECT_EQ(v, original.GetTag());
    }
    EXPECT_FALSE(copyFaces[1].IsAttributeExist("NoxOrgKernEntity"));
    EXPECT_NEAR(copyFaces[2].GetArea().Value(), faces[2].GetArea().Value(), 1e-15);

    // The copy is its own: changing or deleting it leaves the source alone.
    const std::int32_t changed = -1;
    ASSERT_TRUE(copyFaces[2].SetAttribute("NoxOrgKernEntity", 4, &changed).Ok());
    EXPECT_EQ(ReadInt(faces[2], "NoxOrgKernEntity"), faces[2].GetTag());
    ASSERT_TRUE(copy.DeleteBody(true).Ok());
    EXPECT_FALSE(copyFaces[2].IsValid());
    EXPECT_TRUE(faces[2].IsValid());

    // A null body duplicates every body of the group, in group order.
    ASSERT_TRUE(source.DuplicateBody(QelBody(), target, copies).Ok());
    ASSERT_EQ(copies.size(), 2u);
    QelList<QelFace> bracketFaces;
    ASSERT_TRUE(copies[1].GetAllFaces(bracketFaces).Ok());
    EXPECT_EQ(bracketFaces.size(), 10u);
    EXPECT_EQ(source.DuplicateBody(QelBody(999999), target, copies).GetQelErrorCode(), kErrorInvalidHandle);
}

TEST_F(CopyTest, CopyFaceSetMakesASheetWithTheNamedAttributes) {
    const zrl::testing::PlateParams p;
    const QelBody plate = ImportFixture(zrl::testing::PlateWithHoles(p));
    const QelFace top = TopFace(plate, p.thickness);
    QelList<QelFace> adjacent;
    ASSERT_TRUE(top.GetAdjFaces(adjacent).Ok());
    const std::int32_t topTag = top.GetTag();
    ASSERT_TRUE(top.SetAttribute("ZSORGLP", 4, &topTag).Ok());
    const int mark = modeler->GenTempAttributeId();
    ASSERT_TRUE(top.SetTempAttribute(mark, 4, &topTag).Ok());
    QelList<QelEdge> topEdges;
    ASSERT_TRUE(top.GetAllEdges(topEdges).Ok());
    for (const QelEdge& e : topEdges) {
        const std::int32_t t = e.GetTag();
        ASSERT_TRUE(e.SetAttribute("KEEP_COINCIDENT_LAMINAREDGE", 4, &t).Ok());
    }

    QelBody sheet;
    QelList<QelFace> set = {top};
    set.insert(set.end(), adjacent.begin(), adjacent.end());
    ASSERT_TRUE(modeler->CopyFaceSet(set, sheet).Ok());
    EXPECT_EQ(sheet.GetBodyType(), kBodySheet);
    EXPECT_FALSE(sheet.GetBodyGroup().IsValid());
    QelList<QelFace> copied;
    ASSERT_TRUE(sheet.GetAllFaces(copied).Ok());
    ASSERT_EQ(copied.size(), set.size());
    const QelFace copiedTop = TopFace(sheet, p.thickness);
    EXPECT_EQ(ReadInt(copiedTop, "ZSORGLP"), topTag);
    EXPECT_FALSE(copiedTop.IsTempAttributeExist(mark));
    QelList<QelEdge> copiedEdges;
    ASSERT_TRUE(copiedTop.GetAllEdges(copiedEdges).Ok());
    std::set<int> origins;
    for (const QelEdge& e : copiedEdges) {
        origins.insert(ReadInt(e, "KEEP_COINCIDENT_LAMINAREDGE"));
    }
    std::set<int> expected;
    for (const QelEdge& e : topEdges) {
        expected.insert(e.GetTag());
    }
    EXPECT_EQ(origins, expected);
    // The copied faces still share their edges: the front and its sides are joined.
    QelList<QelFace> copiedAdjacent;
    ASSERT_TRUE(copiedTop.GetAdjFaces(copiedAdjacent).Ok());
    EXPECT_EQ(copiedAdjacent.size(), adjacent.size());

    QelBody bad;
    EXPECT_FALSE(modeler->CopyFaceSet({}, bad).Ok());
    EXPECT_FALSE(modeler->CopyFaceSet({top, sheet.GetFirstFace().Value()}, bad).Ok()); // faces of two bodies
    QelBody one;
    ASSERT_TRUE(top.CopyFace(one).Ok());
    EXPECT_BODY_VALID(one);
    EXPECT_EQ(ReadInt(one.GetFirstFace().Value(), "ZSORGLP"), topTag);
}

// Splitting the plate's top face with the kernel and merging it again: tags and attributes follow the history.
TEST_F(CopyTest, TagsAndAttributesFollowTheKernelHistory) {
    const zrl::testing::PlateParams p;
    const QelBody plate = ImportFixture(zrl::testing::FlatPlate(p));
    const QelFace top = TopFace(plate, p.thickness);
    QelFace bottom;
    QelList<QelFace> all;
    ASSERT_TRUE(plate.GetAllFaces(all).Ok());
    for (const QelFace& f : all) {
        if (std::fabs(f.GetCenter()->z) < 1e-9) {
            bottom = f;
        }
    }
    const std::int32_t marker = 42;
    ASSERT_TRUE(top.SetAttribute("ZSORGLP", 4, &marker).Ok());
    QelList<QelEdge> before;
    ASSERT_TRUE(plate.GetAllEdges(before).Ok());

    // A line across the top face at x = 0.04 splits it in two, and splits the two edges it meets.
    const TopoDS_Edge cut =
        BRepBuilderAPI_MakeEdge(gp_Pnt(0.04, 0.0, p.thickness), gp_Pnt(0.04, p.width, p.thickness)).Edge();
    BRepAlgoAPI_Splitter splitter;
    TopTools_ListOfShape arguments, tools;
    arguments.Append(qel::ShapeOf(plate));
    tools.Append(cut);
    splitter.SetArguments(arguments);
    splitter.SetTools(tools);
    splitter.Build();
    ASSERT_TRUE(splitter.IsDone());
    ASSERT_TRUE(qel::ReplaceShape(plate, splitter.Shape(), splitter.History()).Ok());
    EXPECT_BODY_VALID(plate);

    QelList<QelFace> faces;
    ASSERT_TRUE(plate.GetAllFaces(faces).Ok());
    ASSERT_EQ(faces.size(), 7u);
    EXPECT_TRUE(top.IsValid()); // one piece keeps the tag
    int marked = 0;
    QelFace otherPiece;
    for (const QelFace& f : faces) {
        if (f.IsAttributeExist("ZSORGLP")) {
            ++marked;
            EXPECT_EQ(ReadInt(f, "ZSORGLP"), marker);
            if (f != top) {
                otherPiece = f;
            }
        }
    }
    EXPECT_EQ(marked, 2); // both pieces carry the attribute
    ASSERT_TRUE(otherPiece.IsValid());
    EXPECT_NEAR(top.GetArea().Value() + otherPiece.GetArea().Value(), p.length * p.width, 1e-12);
    // Edges the cut did not touch keep their tags.
    int kept = 0;
    for (const QelEdge& e : before) {
        kept += e.IsValid() ? 1 : 0;
    }
    EXPECT_EQ(kept, static_cast<int>(before.size())); // split edges hand their tags to one piece each
    QelList<QelEdge> after;
    ASSERT_TRUE(plate.GetAllEdges(after).Ok());
    EXPECT_EQ(after.size(), before.size() + 3u);
    EXPECT_TRUE(bottom.IsValid()); // untouched faces keep their tags

    // Merging the pieces again: the older tag survives, with the attributes of both.
    const std::int32_t pieceMark = 7;
    ASSERT_TRUE(otherPiece.SetAttribute("HLEDFATT", 4, &pieceMark).Ok());
    ShapeUpgrade_UnifySameDomain unify(qel::ShapeOf(plate), true, true, false);
    unify.Build();
    ASSERT_TRUE(qel::ReplaceShape(plate, unify.Shape(), unify.History()).Ok());
    EXPECT_BODY_VALID(plate);
    ASSERT_TRUE(plate.GetAllFaces(faces).Ok());
    EXPECT_EQ(faces.size(), 6u);
    EXPECT_TRUE(top.IsValid());
    EXPECT_FALSE(otherPiece.IsValid());
    EXPECT_EQ(ReadInt(top, "ZSORGLP"), marker);
    EXPECT_EQ(ReadInt(top, "HLEDFATT"), pieceMark);
    EXPECT_NEAR(top.GetArea().Value(), p.length * p.width, 1e-12);

    EXPECT_FALSE(qel::ReplaceShape(QelBody(), unify.Shape()).Ok());
}

TEST_F(CopyTest, BodiesReadFromStepAndBrepFilesInMetres) {
    const zrl::os::test::TempFolder folder("qel-files");
    const zrl::testing::FixtureSolid bracket = zrl::testing::LBracket();
    ASSERT_TRUE(bracket.writeStep(folder / "l-bracket.step"));
    ASSERT_TRUE(bracket.writeBrep(folder / "l-bracket.brep"));
    const QelModel model = modeler->GetCurrentModel();
    for (const char* name : {"l-bracket.step", "l-bracket.brep"}) {
        SCOPED_TRACE(name);
        QelList<QelBody> bodies;
        ASSERT_TRUE(model.ImportFile((folder / name).string(), bodies).Ok());
        ASSERT_EQ(bodies.size(), 1u);
        EXPECT_EQ(bodies.front().GetBodyType(), kBodySolid);
        QelList<QelFace> faces;
        ASSERT_TRUE(bodies.front().GetAllFaces(faces).Ok());
        EXPECT_EQ(static_cast<int>(faces.size()), bracket.facts().totalFaces());
        QelBox box;
        ASSERT_TRUE(bodies.front().GetBox(box).Ok());
        EXPECT_TRUE(
            Near(box.high(), {bracket.facts().boxMax[0], bracket.facts().boxMax[1], bracket.facts().boxMax[2]}, 1e-7));
    }
    // The debug dump of the whole model reads back with the same bodies.
    const std::string dump = (folder / "model.brep").string();
    ASSERT_TRUE(model.Save(dump).Ok());
    QelList<QelBody> bodies;
    const QelModel other = modeler->CreateModel().Value();
    ASSERT_TRUE(other.ImportFile(dump, bodies).Ok());
    EXPECT_EQ(bodies.size(), 2u);

    struct Case {
        const char* what;
        std::string path;
        int code;
    };
    std::ofstream(folder / "garbage.step") << "not a STEP file";
    std::ofstream(folder / "notes.txt") << "text";
    const Case cases[] = {
        {"missing file", (folder / "missing.step").string(), kErrorNotFound},
        {"unreadable file", (folder / "garbage.step").string(), kErrorBadArgument},
        {"unknown kind", (folder / "notes.txt").string(), kErrorBadArgument},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(model.ImportFile(c.path, bodies).GetQelErrorCode(), c.code);
    }
    EXPECT_FALSE(model.Save((folder / "no-such-folder" / "x.brep").string()).Ok());
}

TEST_F(CopyTest, GroupBoxIsTightInTheCurrentFrame) {
    const QelModel model = modeler->GetCurrentModel();
    const QelBodyGroup group = model.CreateBodyGroup().Value();
    const QelBody tube = ImportFixture(zrl::testing::RoundTube());
    ASSERT_TRUE(group.AddBody(tube).Ok());
    QelBox box;
    ASSERT_TRUE(group.GetBoundBox(box).Ok());
    EXPECT_TRUE(Near(box.low(), {0, 0, 0}, 2e-7));
    EXPECT_TRUE(Near(box.high(), {0.03, 0.1, 0.03}, 2e-7));

    // Seen from a frame turned 45 degrees about the tube's axis, the round tube's box stays a square of its
    // diameter: the box of the body placed in the frame, not the frame's view of the model box.
    const double s = std::sqrt(0.5);
    const QelFrame frame = model.CreateFrame({0.015, 0, 0.015}, {s, 0, s}, {0, 1, 0}).Value();
    model.SetCurrentFrame(frame);
    ASSERT_TRUE(group.GetBoundBox(box).Ok());
    EXPECT_NEAR(box.high().x - box.low().x, 0.03, 2e-7);
    EXPECT_NEAR(box.high().z - box.low().z, 0.03, 2e-7);
    EXPECT_TRUE(Near(box.mid(), {0, 0.05, 0}, 2e-7));
    modeler->SetMcMode(true);
    ASSERT_TRUE(group.GetBoundBox(box).Ok());
    EXPECT_TRUE(Near(box.high(), {0.03, 0.1, 0.03}, 2e-7));

    QelList<QelEdge> edges;
    ASSERT_TRUE(tube.GetAllEdges(edges).Ok());
    ASSERT_TRUE(modeler->GetEdgeSeqBoundBox(edges, box).Ok());
    EXPECT_TRUE(Near(box.high(), {0.03, 0.1, 0.03}, 2e-7));
    EXPECT_FALSE(modeler->GetEdgeSeqBoundBox({}, box).Ok());
    EXPECT_FALSE(model.CreateBodyGroup()->GetBoundBox(box).Ok()); // an empty group has no box
}

} // namespace
} // namespace qel::testing
