// Curve and outline matching on the sheet-metal fixtures and on flat sheets: single curves, a curve against a
// sequence, edge lists of two bodies, and edges tested against a forming's front outline with the marks that
// test leaves for the outline conversion.
#include "nox/common/geometry/ZjxCurveMatch.h"

#include "nox/common/model/NoxPreProcessRoutines.h"
#include "nox/common/tests/OutlineTestSupport.h"
#include "platform/qel/QelResolution.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace nox::testing;
using qel::testing::ImportFixture;

class CurveMatchTest : public OutlineTest {
protected:
    // The edge of the body between the two points; the test stops when there is none.
    static QelEdge EdgeOf(const QelBody& body, const QelPosition& p, const QelPosition& q) {
        const QelEdge edge = EdgeBetween(body, p, q);
        EXPECT_TRUE(edge.IsValid()) << "no edge between the points";
        return edge;
    }

    QelCurve Segment(const QelPosition& p, const QelPosition& q) { return Made(modeler->CreateLineSegment(p, q)); }

    QelBody Grouped(const QelBody& body) {
        const QelBodyGroup group = Made(CurrentModel().CreateBodyGroup());
        EXPECT_TRUE(group.AddBody(body).Ok());
        return body;
    }

    // A forming of the model without faces (so without on-face), with its form type, press flag, base position
    // (axes along x and y) and front table.
    CNoxSMForming* FormingWithFront(emFormType type, int press, const QelPosition& base,
                                    const QelList<QelList<QelCurve>>& front) {
        CNoxSMForming* forming = nullptr;
        zrl::WStr name = u"Boss";
        EXPECT_TRUE(Model().GenerateForming({}, forming, 2, 0, type, name));
        CNoxSMFormInfo* info = forming->GetFormInfo();
        info->SetPressFlag(press);
        info->SetBasePosition(base, QelUnitVector(1, 0, 0), QelUnitVector(0, 1, 0));
        info->SetCvsqtab_f(front);
        return forming;
    }

    // The outline marks the edge carries, in a fixed order, separated by spaces.
    static std::string Marks(const QelEdge& edge) {
        std::string marks;
        for (const char* name : {nox::kAttrComplementEdge, nox::kAttrSolidShapeEdge, nox::kAttrExtendedLoopEdge,
                                 nox::kAttrDeleteLoopEdge}) {
            if (edge.IsAttributeExist(name)) {
                marks += marks.empty() ? name : std::string(" ") + name;
            }
        }
        return marks;
    }

    static void ExpectMarkedBy(const QelEdge& edge, const char* name, const frame_id_inf& id) {
        frame_id_inf read;
        ASSERT_TRUE(nox::ReadFrameIdAttribute(edge, name, read)) << name;
        EXPECT_EQ(read.formGroupNumber, id.formGroupNumber) << name;
        EXPECT_EQ(read.seqnum, id.seqnum) << name;
    }

    std::size_t FrameCount() const {
        QelList<QelFrame> frames;
        EXPECT_TRUE(CurrentModel().GetAllFrames(frames).Ok());
        return frames.size();
    }
};

// --- single curves ---------------------------------------------------------------------------------------------

TEST_F(CurveMatchTest, SingleCurvesMatchByEndsAndDivisionPoints) {
    const QelBody plate = ImportFixture(zrl::testing::FlatPlate());
    const QelBody bracket = ImportFixture(zrl::testing::LBracket());
    const QelCurve plateEdge = Made(EdgeOf(plate, {0, 0, 0}, {0.1, 0, 0}).GetCurve());
    // The outer bend arc at the cap y = 0: radius 4 mm about (46, 0, 4) mm.
    const QelCurve bendArc = Made(EdgeOf(bracket, {0.046, 0, 0}, {0.05, 0, 0.004}).GetCurve());
    // An arc over the plate edge's ends whose middle stands off the chord by the sagitta.
    const auto bulge = [&](double sagitta) {
        const double radius = (0.05 * 0.05 + sagitta * sagitta) / (2 * sagitta);
        return Made(modeler->CreateArc({0.05, sagitta - radius, 0}, {0, 0, 1}, radius, {0.1, 0, 0}, {0, 0, 0}));
    };

    struct Case {
        const char* name;
        QelCurve first, second;
        int code; // answer of zs_pvenna_cvMatch
        bool match;
        bool match2;
    };
    const std::vector<Case> cases = {
        {"a plate edge and a segment along it", plateEdge, Segment({0, 0, 0}, {0.1, 0, 0}), 0, true, true},
        {"the same segment run the other way", plateEdge, Segment({0.1, 0, 0}, {0, 0, 0}), 0, true, true},
        {"an edge and a segment along half of it", plateEdge, Segment({0, 0, 0}, {0.05, 0, 0}), 0, false, false},
        {"ends 2e-6 apart", plateEdge, Segment({0, 0, 0}, {0.1 + 2e-6, 0, 0}), 0, false, false},
        {"a bulge of 5e-6: within the allowance, though not coincident", bulge(5e-6), plateEdge, 0, true, true},
        {"a bulge of 2e-5: beyond the allowance", bulge(2e-5), plateEdge, 0, false, false},
        {"the bend arc and an arc built on it", bendArc,
         Made(modeler->CreateArc({0.046, 0, 0.004}, {0, -1, 0}, 0.004, {0.046, 0, 0}, {0.05, 0, 0.004})), 0, true,
         true},
        {"the bend arc and its chord", bendArc, Segment({0.046, 0, 0}, {0.05, 0, 0.004}), 0, false, false},
        {"an infinite line is refused, and only leaves the second test false", Segment({0, 0, 0}, {0.1, 0, 0}),
         Made(modeler->CreateLine({0, 0, 0}, {0.1, 0, 0})), -1, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bool match = !c.match;
        EXPECT_EQ(zs_pvenna_cvMatch(c.first, c.second, match), c.code);
        EXPECT_EQ(match, c.match);
        bool match2 = !c.match2;
        EXPECT_EQ(zs_pvenna_cvMatch2(c.first, c.second, match2), 0);
        EXPECT_EQ(match2, c.match2);
    }
}

TEST_F(CurveMatchTest, TheSecondTestWorksInTheCurrentFrame) {
    const QelBody plate = ImportFixture(zrl::testing::FlatPlate());
    const QelCurve plateEdge = Made(EdgeOf(plate, {0, 0, 0}, {0.1, 0, 0}).GetCurve());
    const QelCurve segment = Segment({0.1, 0, 0}, {0, 0, 0});
    const QelModel model = CurrentModel();
    const QelFrame turned = Made(model.CreateFrame({0.02, 0.03, 0.01}, {0, 1, 0}, {0, 0, 1}));
    model.SetCurrentFrame(turned);
    bool match = false;
    EXPECT_EQ(zs_pvenna_cvMatch2(plateEdge, segment, match), 0);
    EXPECT_TRUE(match);
    EXPECT_EQ(model.GetCurrentFrame(), turned);
    model.SetCurrentFrame(model.GetModelFrame());
}

// --- a curve against a sequence, an edge against a table ---------------------------------------------------------

TEST_F(CurveMatchTest, ACurveLiesOnASequenceWhenEveryDivisionPointDoes) {
    const QelBody plate = ImportFixture(zrl::testing::FlatPlate());
    const QelEdge edge = EdgeOf(plate, {0, 0, 0}, {0.1, 0, 0});
    const QelCurve edgeCurve = Made(edge.GetCurve());

    struct Case {
        const char* name;
        std::vector<QelPosition> points; // the sequence's segments, point to point
        bool onSequence;                 // zjx_chk_cv2cvseq_match
        bool singleCurveMatches;         // zs_pvenna_cvMatch2 against one curve of it
    };
    const std::vector<Case> cases = {
        {"three collinear segments, the edge spanning two",
         {{0, 0, 0}, {0.05, 0, 0}, {0.1, 0, 0}, {0.13, 0, 0}},
         true,
         false},
        {"one segment along the edge", {{0.1, 0, 0}, {0, 0, 0}}, true, true},
        {"a notch between 40 and 60 mm",
         {{0, 0, 0}, {0.04, 0, 0}, {0.05, 0.01, 0}, {0.06, 0, 0}, {0.1, 0, 0}},
         false,
         false},
        {"5e-6 beside the edge: within the widened tolerance",
         {{0, 5e-6, 0}, {0.05, 5e-6, 0}, {0.1, 5e-6, 0}},
         true,
         false},
        {"2e-5 beside the edge: beyond it", {{0, 2e-5, 0}, {0.05, 2e-5, 0}, {0.1, 2e-5, 0}}, false, false},
        {"the sequence covers only part of the edge", {{0, 0, 0}, {0.03, 0, 0}, {0.08, 0, 0}}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QelList<QelCurve> sequence = Polyline(c.points);
        bool onSequence = !c.onSequence;
        EXPECT_EQ(zjx_chk_cv2cvseq_match(edgeCurve, sequence, onSequence), 0);
        EXPECT_EQ(onSequence, c.onSequence);
        EXPECT_EQ(modeler->GetTolerance(), qel::kDefaultLinearTolerance) << "the tolerance is reset";

        bool single = false;
        for (const QelCurve& curve : sequence) {
            bool match = false;
            ASSERT_EQ(zs_pvenna_cvMatch2(edgeCurve, curve, match), 0);
            single = single || match;
        }
        EXPECT_EQ(single, c.singleCurveMatches);

        // An unrelated sequence first: the edge is found through the second one, or not at all.
        const QelList<QelList<QelCurve>> table = {Polyline({{0, 0.05, 0}, {0.1, 0.05, 0}}), sequence};
        bool inTable = !c.onSequence;
        EXPECT_EQ(zjx_chk_edge2cvstab_match(edge, table, inTable), 0);
        EXPECT_EQ(inTable, c.onSequence);
    }

    bool match = true;
    EXPECT_EQ(zjx_chk_edge2cvstab_match(edge, {}, match), 0);
    EXPECT_FALSE(match) << "an empty table";
}

// --- edge lists of two bodies ------------------------------------------------------------------------------------

TEST_F(CurveMatchTest, EdgeListsOfTwoBodiesMatchOneWay) {
    const QelBody plate = ImportFixture(zrl::testing::FlatPlate());
    const QelBody twin = ImportFixture(zrl::testing::FlatPlate());
    const QelBody holed = ImportFixture(zrl::testing::PlateWithHoles());
    const QelBody longer = ImportFixture(zrl::testing::FlatPlate({0.12, 0.05, 0.002}));
    const auto outerLoop = [](const QelFace& face) {
        QelList<QelEdge> edges;
        EXPECT_TRUE(Made(face.GetOuterLoop()).GetAllEdges(edges).Ok());
        return edges;
    };
    const auto allEdges = [](const QelFace& face) {
        QelList<QelEdge> edges;
        EXPECT_TRUE(face.GetAllEdges(edges).Ok());
        return edges;
    };
    const QelList<QelEdge> plateTop = outerLoop(FaceFacing(plate, {0, 0, 1}));
    const QelList<QelEdge> plateBottom = outerLoop(FaceFacing(plate, {0, 0, -1}));
    const QelList<QelEdge> twinTop = outerLoop(FaceFacing(twin, {0, 0, 1}));
    const QelList<QelEdge> holedTop = allEdges(FaceFacing(holed, {0, 0, 1}));
    const QelList<QelEdge> longerTop = outerLoop(FaceFacing(longer, {0, 0, 1}));
    ASSERT_EQ(plateTop.size(), 4u);
    ASSERT_GT(holedTop.size(), 4u) << "the holes' loops too";

    struct Case {
        const char* name;
        const QelList<QelEdge>& first;
        const QelList<QelEdge>& second;
        bool match;
    };
    const QelList<QelEdge> none;
    const std::vector<Case> cases = {
        {"two plates in one place", plateTop, twinTop, true},
        {"and the other way round", twinTop, plateTop, true},
        {"the outer loop against a face with holes: extra edges do not matter", plateTop, holedTop, true},
        {"the face with holes against the outer loop alone", holedTop, plateTop, false},
        {"the top loop against the bottom loop", plateTop, plateBottom, false},
        {"a plate against a longer one", plateTop, longerTop, false},
        {"an empty first list", none, plateTop, true},
        {"an empty second list", plateTop, none, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bool match = !c.match;
        EXPECT_EQ(zs_pvenna_lpMatch(c.first, c.second, match), 0);
        EXPECT_EQ(match, c.match);
    }
}

// --- edges against a forming's front outline ----------------------------------------------------------------------

// A 40 x 30 mm sheet whose bottom side is cut into edges at 10 and 20 mm, in a body group of its own; the front
// outline runs along the bottom from 0 to 20 mm.
class OpenEdgeMatchTest : public CurveMatchTest {
protected:
    QelBody Sheet() {
        return Grouped(
            PolygonSheet({{0, 0, 0}, {0.01, 0, 0}, {0.02, 0, 0}, {0.04, 0, 0}, {0.04, 0.03, 0}, {0, 0.03, 0}}));
    }
    QelList<QelList<QelCurve>> Front() { return {{Segment({0.02, 0, 0}, {0, 0, 0})}}; }
};

TEST_F(OpenEdgeMatchTest, AnOpenSheetEdgeIsMarkedByThePressFlag) {
    Model();
    struct Case {
        const char* name;
        int press;
        const char* tested;    // marks of the tested edge (0 to 10 mm)
        const char* neighbour; // marks of the next edge (10 to 20 mm), which lies on the outline too
        bool onFaceSet;
    };
    const std::vector<Case> cases = {
        {"press 3: a complement edge", 3, "K7CMPED", "", true},
        {"press 4 likewise", 4, "K7CMPED", "", true},
        {"press 5: the group's edges on the outline are extended-loop edges", 5, "K7EXED", "K7EXED", true},
        {"press 6 likewise", 6, "K7EXED", "K7EXED", true},
        {"press 7: a match without mark", 7, "", "", false},
        {"press 1 likewise", 1, "", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QelBody sheet = Sheet();
        const QelBody other = Sheet(); // the same outline, in another group
        CNoxSMForming* forming = FormingWithFront(8, c.press, {0.01, 0.01, 0}, Front());
        CNoxSMFormInfo* info = forming->GetFormInfo();
        QelEdge tested = EdgeOf(sheet, {0, 0, 0}, {0.01, 0, 0});
        const std::size_t frames = FrameCount();

        bool match = false;
        ASSERT_EQ(zjx_chk_cvseqtab_match2(info->GetCvsqtab_f(), tested, info, &match), 0);
        EXPECT_TRUE(match);
        EXPECT_EQ(Marks(tested), c.tested);
        EXPECT_EQ(Marks(EdgeOf(sheet, {0.01, 0, 0}, {0.02, 0, 0})), c.neighbour);
        EXPECT_EQ(Marks(EdgeOf(sheet, {0.02, 0, 0}, {0.04, 0, 0})), "") << "off the outline";
        EXPECT_EQ(Marks(EdgeOf(other, {0, 0, 0}, {0.01, 0, 0})), "") << "another group";
        if (*c.tested != '\0') {
            ExpectMarkedBy(tested, c.tested, IdOf(forming));
        }
        EXPECT_EQ(info->GetOnFace().IsValid(), c.onFaceSet);
        if (c.onFaceSet) {
            EXPECT_EQ(info->GetOnFace(), FacesOf(sheet).front());
        }
        EXPECT_FALSE(info->GetSolidShapeFlg());
        EXPECT_EQ(FrameCount(), frames) << "the forming frame is deleted";
        EXPECT_FALSE(modeler->GetMcMode());
        EXPECT_EQ(CurrentModel().GetCurrentFrame(), CurrentModel().GetModelFrame());
    }
}

TEST_F(OpenEdgeMatchTest, MarkedEdgesAreNotTestedAgain) {
    Model();
    const frame_id_inf earlier{9, 9};
    struct Case {
        const char* name;
        const char* preMark; // on the tested edge
        bool match;
        const char* testedMarks; // afterwards
        std::string neighbourMarks;
    };
    const std::vector<Case> cases = {
        {"a solid-shape edge", nox::kAttrSolidShapeEdge, false, "K7SLDSP", ""},
        {"an edge of a loop to delete", nox::kAttrDeleteLoopEdge, false, "K7DELCL", ""},
        {"an extended-loop edge matches but is not marked again", nox::kAttrExtendedLoopEdge, true, "K7EXED", ""},
        {"a marked neighbour keeps its mark", nullptr, true, "K7EXED", "K7EXED"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QelBody sheet = Sheet();
        CNoxSMForming* forming = FormingWithFront(8, 5, {0.01, 0.01, 0}, Front());
        CNoxSMFormInfo* info = forming->GetFormInfo();
        QelEdge tested = EdgeOf(sheet, {0, 0, 0}, {0.01, 0, 0});
        const QelEdge neighbour = EdgeOf(sheet, {0.01, 0, 0}, {0.02, 0, 0});
        nox::WriteFrameIdAttribute(c.preMark != nullptr ? tested : neighbour,
                                   c.preMark != nullptr ? c.preMark : nox::kAttrExtendedLoopEdge, earlier);

        bool match = !c.match;
        ASSERT_EQ(zjx_chk_cvseqtab_match2(info->GetCvsqtab_f(), tested, info, &match), 0);
        EXPECT_EQ(match, c.match);
        EXPECT_EQ(Marks(tested), c.testedMarks);
        EXPECT_EQ(Marks(neighbour), c.neighbourMarks);
        ExpectMarkedBy(c.preMark != nullptr ? tested : neighbour, c.preMark != nullptr ? c.preMark : "K7EXED", earlier);
        EXPECT_EQ(info->GetOnFace().IsValid(), c.match) << "the on-face is set only on a match";
    }
}

TEST_F(OpenEdgeMatchTest, CurvesNoLongerInTheModelAreLeftOut) {
    Model();
    const QelBody sheet = Sheet();
    CNoxSMForming* forming = FormingWithFront(8, 3, {0.01, 0.01, 0}, Front());
    const QelCurve gone = Segment({0, 0, 0}, {0.01, 0, 0});
    ASSERT_TRUE(gone.Delete().Ok());
    QelList<QelList<QelCurve>> table = {{gone}, {gone, Segment({0.02, 0, 0}, {0, 0, 0})}};
    QelEdge tested = EdgeOf(sheet, {0, 0, 0}, {0.01, 0, 0});
    bool match = false;
    ASSERT_EQ(zjx_chk_cvseqtab_match2(table, tested, forming->GetFormInfo(), &match), 0);
    EXPECT_TRUE(match);
    EXPECT_EQ(Marks(tested), "K7CMPED");
}

TEST_F(CurveMatchTest, SolidEdgesOnTheOutline) {
    Model();
    const QelBody bracket = Grouped(ImportFixture(zrl::testing::LBracket()));
    const QelBody holed = Grouped(ImportFixture(zrl::testing::PlateWithHoles()));
    // Where leg A's outer side meets the outer side of the bend: one flat face and one cylinder.
    const QelEdge bendEdge = EdgeOf(bracket, {0.046, 0, 0}, {0.046, 0.04, 0});
    const QelFace legA = FaceFacing(bracket, {0, 0, -1});
    // The side of the 20 x 10 mm cut-out on the top face: the top face's inner loop on one side.
    const QelEdge cutOutEdge = EdgeOf(holed, {0.04, 0.02, 0.002}, {0.06, 0.02, 0.002});
    const QelFace top = FaceFacing(holed, {0, 0, 1});
    QelLoop cutOutLoop;
    QelList<QelLoop> topLoops;
    EXPECT_TRUE(top.GetAllLoops(topLoops).Ok());
    for (const QelLoop& loop : topLoops) {
        QelList<QelEdge> edges;
        EXPECT_TRUE(loop.GetAllEdges(edges).Ok());
        if (loop.IsInner() && std::find(edges.begin(), edges.end(), cutOutEdge) != edges.end()) {
            cutOutLoop = loop;
        }
    }
    ASSERT_TRUE(cutOutLoop.IsValid());
    const QelFace otherFace = FaceFacing(bracket, {-1, 0, 0});

    struct Case {
        const char* name;
        QelEdge edge;
        QelPosition base;
        QelList<QelList<QelCurve>> front;
        QelFace onFaceBefore;
        bool match;
        const char* marks;
        QelFace onFaceAfter;
        bool solidShape;
        bool innerLoop;
    };
    // clang-format off
    const std::vector<Case> cases = {
        {"between two outer loops: a solid-shape edge, the flat face becomes the on-face", bendEdge, {0.02, 0.02, 0},
         {{Segment({0.046, 0.04, 0}, {0.046, 0, 0})}}, QelFace(),
         true, "K7SLDSP", legA, true, false},
        {"an on-face already set stays", bendEdge, {0.02, 0.02, 0},
         {{Segment({0.046, 0, 0}, {0.046, 0.04, 0})}}, otherFace,
         true, "K7SLDSP", otherFace, false, false},
        {"an edge of an inner loop: its loop is to be deleted", cutOutEdge, {0.05, 0.025, 0.002},
         {{Segment({0.03, 0.02, 0.002}, {0.05, 0.02, 0.002}), Segment({0.05, 0.02, 0.002}, {0.07, 0.02, 0.002})}},
         QelFace(),
         true, "K7DELCL", QelFace(), false, true},
        {"an edge off the outline", bendEdge, {0.02, 0.02, 0},
         {{Segment({0.046, 0, 0.001}, {0.046, 0.04, 0.001})}}, QelFace(),
         false, "", QelFace(), false, false},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CNoxSMForming* forming = FormingWithFront(8, 3, c.base, c.front);
        CNoxSMFormInfo* info = forming->GetFormInfo();
        info->SetOnFace(c.onFaceBefore);
        QelEdge edge = c.edge;
        bool match = !c.match;
        ASSERT_EQ(zjx_chk_cvseqtab_match2(info->GetCvsqtab_f(), edge, info, &match), 0);
        EXPECT_EQ(match, c.match);
        EXPECT_EQ(Marks(edge), c.marks);
        if (*c.marks != '\0') {
            ExpectMarkedBy(edge, c.marks, IdOf(forming));
        }
        EXPECT_EQ(info->GetOnFace(), c.onFaceAfter);
        EXPECT_EQ(info->GetSolidShapeFlg(), c.solidShape);
        EXPECT_EQ(forming->GetInnerLoop(), c.innerLoop ? cutOutLoop : QelLoop());
        // Clear the marks for the next case on the same edge.
        for (const char* name : {nox::kAttrSolidShapeEdge, nox::kAttrDeleteLoopEdge}) {
            (void)edge.DeleteAttribute(name); // clean-up
        }
    }
}

TEST_F(CurveMatchTest, UnusableInputsAnswerFailure) {
    Model();
    QelEdge edge = EdgeOf(Grouped(ImportFixture(zrl::testing::FlatPlate())), {0, 0, 0}, {0.1, 0, 0});
    QelList<QelList<QelCurve>> front = {{Segment({0, 0, 0}, {0.1, 0, 0})}};
    CNoxSMFormInfo orphan;
    orphan.SetCvsqtab_f(front);
    CNoxSMForming* forming = FormingWithFront(8, 3, {0, 0, 0}, front);
    bool match = true;
    EXPECT_EQ(zjx_chk_cvseqtab_match2(front, edge, &orphan, &match), -1) << "a description of no forming";
    EXPECT_EQ(zjx_chk_cvseqtab_match2(front, edge, nullptr, &match), -1);
    EXPECT_EQ(zjx_chk_cvseqtab_match2(front, edge, forming->GetFormInfo(), nullptr), -1);
    EXPECT_EQ(Marks(edge), "");

    // Both axes along x: no forming frame can be made; the mode flag and frame are given back.
    forming->GetFormInfo()->SetBasePosition({0, 0, 0}, QelUnitVector(1, 0, 0), QelUnitVector(1, 0, 0));
    match = true;
    EXPECT_EQ(zjx_chk_cvseqtab_match2(front, edge, forming->GetFormInfo(), &match), -1);
    EXPECT_FALSE(match);
    EXPECT_FALSE(modeler->GetMcMode());
    EXPECT_EQ(Marks(edge), "");
}

TEST_F(CurveMatchTest, OnlyANamedFormingComparesEdgesWithItsFrontOutline) {
    Model();
    const QelBody sheet = Grouped(PolygonSheet({{0, 0, 0}, {0.04, 0, 0}, {0.04, 0.03, 0}, {0, 0.03, 0}}));
    struct Case {
        const char* name;
        emFormType type;
        QelPosition from, to; // the tested edge
        bool answer;
        const char* marks;
    };
    const std::vector<Case> cases = {
        {"a named forming, an edge on its outline", 8, {0, 0, 0}, {0.04, 0, 0}, true, "K7CMPED"},
        {"a named forming, an edge off its outline", 8, {0.04, 0, 0}, {0.04, 0.03, 0}, false, ""},
        {"a press forming answers false", 2, {0, 0, 0}, {0.04, 0, 0}, false, ""},
        {"so does a forming of form type 0", 0, {0, 0, 0}, {0.04, 0, 0}, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CNoxSMForming* forming = FormingWithFront(c.type, 3, {0.02, 0.01, 0}, {{Segment({0.04, 0, 0}, {0, 0, 0})}});
        const QelEdge edge = EdgeOf(sheet, c.from, c.to);
        EXPECT_EQ(forming->CompareEdgeToFrontCvseqOfSketch(edge), c.answer);
        EXPECT_EQ(Marks(edge), c.marks);
        zjx_atDelete_NoxCOMPLEMETEEDGE(edge);
    }
}

} // namespace
