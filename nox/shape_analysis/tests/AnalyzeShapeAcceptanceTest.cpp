// End to end: the bent parts, plates and tubes of the shared fixtures analysed by a whole run, as built, read back
// from STEP and with their faces as B-splines, and the entities, shape-type records and bends the run leaves.
#include "nox/shape_analysis/run/CNoxAnalyzeShapeModel.h"

#include "nox/shape_analysis/tests/AnalysisTestSupport.h"
#include "platform/qel/QelBodyGroup.h"
#include "platform/qel/QelCodes.h"
#include "testing/AnalysisFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using qel::testing::ImportFixture;

// Faces by the entity they belong to.
struct Sides {
    std::set<int> front, back, thickness;
};

enum class Form { Built, StepReadBack };

class AnalyzeShapeAcceptanceTest : public nox::testing::AnalysisTest {
protected:
    template <class Entity> static std::vector<std::set<int>> FaceSets(const std::vector<Entity*>& entities) {
        std::vector<std::set<int>> sets;
        for (const Entity* entity : entities) {
            QelList<QelFace> faces;
            entity->GetFaces(faces);
            std::set<int> tags;
            for (const QelFace& face : faces) {
                tags.insert(face.GetTag());
            }
            sets.push_back(tags);
        }
        return sets;
    }

    static std::set<int> Union(const std::vector<std::set<int>>& sets) {
        std::set<int> all;
        for (const std::set<int>& set : sets) {
            all.insert(set.begin(), set.end());
        }
        return all;
    }

    static std::vector<std::size_t> Sizes(const std::vector<std::set<int>>& sets) {
        std::vector<std::size_t> sizes;
        for (const std::set<int>& set : sets) {
            sizes.push_back(set.size());
        }
        std::sort(sizes.begin(), sizes.end());
        return sizes;
    }

    static double Area(const QelFace& face) {
        const QelReturn<double> area = face.GetArea();
        EXPECT_TRUE(area.Ok());
        return area.Ok() ? area.Value() : 0.0;
    }

    // The faces of a part bent about axes along +Y whose first flange lies outside on z = 0: planar faces by their
    // outward normal and place, curved faces by size (the outer of two bend faces is the larger).
    static Sides SidesOfBracket(const QelBody& body) {
        Sides sides;
        std::vector<QelFace> curved;
        for (const QelFace& face : Faces(body)) {
            const QelReturn<QelUnitVector> normal = face.GetPlanarNormal();
            if (!normal.Ok()) {
                curved.push_back(face);
                continue;
            }
            const QelVector n = normal.Value();
            const QelPosition c = face.GetCenter().Value();
            const int tag = face.GetTag();
            if (n.IsParallel(QelVector(0, 0, -1)) == 1 || n.IsParallel(QelVector(1, 0, 0)) == 1) {
                sides.front.insert(tag);
            } else if (n.IsParallel(QelVector(0, 0, 1)) == 1) {
                (c.z < 0.01 ? sides.back : sides.thickness).insert(tag);
            } else if (n.IsParallel(QelVector(-1, 0, 0)) == 1) {
                (c.x > 0.001 ? sides.back : sides.thickness).insert(tag);
            } else {
                sides.thickness.insert(tag);
            }
        }
        std::sort(curved.begin(), curved.end(), [](const QelFace& a, const QelFace& b) { return Area(a) > Area(b); });
        for (std::size_t i = 0; i < curved.size(); ++i) {
            (i == 0 ? sides.front : sides.back).insert(curved[i].GetTag());
        }
        return sides;
    }

    // The round tube: the outer wall in front, the inner behind, the end rings between.
    static Sides SidesOfTube(const QelBody& body) {
        Sides sides;
        std::vector<QelFace> walls;
        for (const QelFace& face : Faces(body)) {
            if (face.IsPlanar()) {
                sides.thickness.insert(face.GetTag());
            } else {
                walls.push_back(face);
            }
        }
        EXPECT_EQ(walls.size(), 2u);
        if (walls.size() == 2) {
            const bool firstOuter = Area(walls[0]) > Area(walls[1]);
            sides.front.insert(walls[firstOuter ? 0 : 1].GetTag());
            sides.back.insert(walls[firstOuter ? 1 : 0].GetTag());
        }
        return sides;
    }

    static QelFace OuterTubeWall(const QelBody& body) {
        QelFace outer;
        for (const QelFace& face : Faces(body)) {
            if (!face.IsPlanar() && (!outer.IsValid() || Area(face) > Area(outer))) {
                outer = face;
            }
        }
        return outer;
    }
};

struct FixtureCase {
    std::string name;
    std::function<zrl::testing::FixtureSolid()> fixture;
    std::function<QelFace(const QelBody&)> base;
    std::size_t front, back;
    std::vector<std::size_t> thicknessEntities; // faces per thickness entity, ascending
    std::size_t bends;
    std::function<Sides(const QelBody&)> sides; // the exact faces of each side, where the case knows them
};

TEST_F(AnalyzeShapeAcceptanceTest, EntitiesAndBendsOfTheSheetMetalFixtures) {
    const auto down = [](const QelBody& body) { return FaceFacing(body, QelVector(0, 0, -1)); };
    const auto up = [](const QelBody& body) { return FaceFacing(body, QelVector(0, 0, 1)); };
    const FixtureCase cases[] = {
        {"l-bracket", [] { return zrl::testing::LBracket(); }, down, 3, 3, {4}, 1, SidesOfBracket},
        {"l-bracket as b-splines",
         [] { return zrl::testing::LBracketAsBSplines(); },
         down,
         3,
         3,
         {4},
         1,
         SidesOfBracket},
        {"u-channel", [] { return zrl::testing::UChannel(); }, down, 5, 5, {4}, 2, nullptr},
        // All side faces of the box are one connected ring.
        {"box with flanges", [] { return zrl::testing::BoxWithFlanges(); }, down, 9, 9, {20}, 4, nullptr},
        // The outer ring, each round hole's wall and the cut-out's walls: one thickness entity each.
        {"plate with holes", [] { return zrl::testing::PlateWithHoles(); }, up, 1, 1, {1, 1, 4, 4}, 0, nullptr},
        // The sharp inner corner has no bend face: the back holds the two legs' inner faces only.
        {"sharp l", [] { return zrl::testing::SharpL(); }, down, 3, 2, {4}, 1, SidesOfBracket},
        // The end rings are two thickness entities; a tube has no bend.
        {"round tube", [] { return zrl::testing::RoundTube(); }, OuterTubeWall, 1, 1, {1, 1}, 0, SidesOfTube},
    };
    for (const FixtureCase& c : cases) {
        for (const Form form : {Form::Built, Form::StepReadBack}) {
            SCOPED_TRACE(c.name + (form == Form::Built ? "" : ", read back from STEP"));
            const QelBody body = Load(c.fixture(), form == Form::StepReadBack);
            ASSERT_TRUE(body.IsValid());
            CNoxAnalyzeShapeModel model(CurrentModel());
            model.SetBaseFace(c.base(body), u"SPCC1.0");
            ASSERT_TRUE(model.PreProcess());
            const std::size_t before = CountBodiesAndGroups();
            // A face left unanalysed is shown to the user; none should be.
            EXPECT_TRUE(model.AnalyzeShape(true, true));
            EXPECT_EQ(Logged(), std::vector<std::string>());

            const auto [fronts, backs, thicks] = nox::testing::SheetSidesOf(model);
            const std::vector<std::set<int>> frontSets = FaceSets(fronts);
            const std::vector<std::set<int>> backSets = FaceSets(backs);
            const std::vector<std::set<int>> thickSets = FaceSets(thicks);
            EXPECT_EQ(fronts.size(), 1u);
            EXPECT_EQ(backs.size(), 1u);
            EXPECT_EQ(Union(frontSets).size(), c.front);
            EXPECT_EQ(Union(backSets).size(), c.back);
            EXPECT_EQ(Sizes(thickSets), c.thicknessEntities);
            EXPECT_EQ(Union(frontSets).count(c.base(body).GetTag()), 1u);
            if (c.sides) {
                const Sides expected = c.sides(body);
                EXPECT_EQ(Union(frontSets), expected.front);
                EXPECT_EQ(Union(backSets), expected.back);
                EXPECT_EQ(Union(thickSets), expected.thickness);
            }
            // Every face typed front, back or thickness by the run itself.
            for (const QelFace& face : Faces(body)) {
                zsf_shape_type record;
                EXPECT_TRUE(nox::ReadShapeTypeAttribute(face, record) &&
                            (record.kind == 1 || record.kind == 2 || record.kind == 3) && record.subKind == 0)
                    << "face " << face.GetTag() << ": type " << record.kind << ", detected " << record.subKind;
            }
            std::vector<zsf_am_bending> bends;
            (void)model.GetBendInfoForAutoDim(bends); // answers false; the records are what counts
            EXPECT_EQ(bends.size(), c.bends);
            EXPECT_EQ(CountBodiesAndGroups(), before);
            ASSERT_TRUE(body.DeleteBody().Ok());
        }
    }
}

// The L-bracket's one bend: its record for dimensioning has the bend face on the base face's side as side 1, and
// the direction code 1 when the base face is outside, 0 when it is inside; both bend faces carry their names.
TEST_F(AnalyzeShapeAcceptanceTest, TheBendOfTheLBracketForDimensioning) {
    struct Case {
        const char* name;
        bool outerBase;
        std::int32_t directionCode;
    };
    const Case cases[] = {{"outer base face", true, 1}, {"inner base face", false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QelBody body = ImportFixture(zrl::testing::LBracket());
        QelFace base = FaceFacing(body, QelVector(0, 0, -1));
        QelFace outerBend, innerBend;
        for (const QelFace& face : Faces(body)) {
            const QelReturn<QelUnitVector> normal = face.GetPlanarNormal();
            if (!c.outerBase && normal.Ok() && normal.Value().IsParallel(QelVector(0, 0, 1)) == 1 &&
                face.GetCenter().Value().z < 0.01) {
                base = face;
            }
            if (face.IsCylinder()) {
                (outerBend.IsValid() ? innerBend : outerBend) = face;
            }
        }
        if (Area(innerBend) > Area(outerBend)) {
            std::swap(innerBend, outerBend);
        }
        CNoxAnalyzeShapeModel model(CurrentModel());
        model.SetBaseFace(base, u"SPCC1.0");
        ASSERT_TRUE(model.PreProcess());
        ASSERT_TRUE(model.AnalyzeShape(true, true));
        std::vector<zsf_am_bending> bends;
        (void)model.GetBendInfoForAutoDim(bends); // answers false; the records are what counts
        ASSERT_EQ(bends.size(), 1u);
        EXPECT_EQ(bends[0].side1.entity, c.outerBase ? outerBend : innerBend);
        EXPECT_EQ(bends[0].directionCode, c.directionCode);
        int named = 0;
        for (const QelFace& face : Faces(body)) {
            if (face.IsCylinder()) {
                EXPECT_TRUE(face.IsAttributeExist("BENDNM"));
                ++named;
            }
        }
        EXPECT_EQ(named, 2);
        ASSERT_TRUE(body.DeleteBody().Ok());
    }
}

// Neither measured nor known from the material, the thickness is none: the run stops before the passes with the
// reason and the failure in the log, and the model gets no entity.
TEST_F(AnalyzeShapeAcceptanceTest, AFlatPlateOfAnUnknownMaterialIsNotAnalysed) {
    const QelBody body = ImportFixture(zrl::testing::FlatPlate());
    CNoxAnalyzeShapeModel model(CurrentModel());
    model.SetBaseFace(FaceFacing(body, QelVector(0, 0, 1)), u"NO-SUCH-MATERIAL");
    ASSERT_TRUE(model.PreProcess());
    const std::size_t before = CountBodiesAndGroups();
    EXPECT_FALSE(model.AnalyzeShape(true, false));
    const std::vector<std::string> texts = Logged();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0], "The sheet thickness could not be measured from the base face.");
    EXPECT_EQ(texts[1], "The shape analysis failed.");
    EXPECT_TRUE(model.AllEntities().empty());
    EXPECT_EQ(model.GetShapeProbe(), nullptr);
    EXPECT_EQ(model.GetShapeAnalOpt(), nullptr);
    EXPECT_EQ(CountBodiesAndGroups(), before);
    for (const QelFace& face : Faces(body)) {
        EXPECT_FALSE(face.IsAttributeExist(nox::kAttrShapeType));
    }
}

// A finished forming pass leaves the records {4, 0, group, 1} on the faces of its formings. A later run that is
// not the first keeps them: one forming of that group holding exactly those faces, none of them in the plate's
// front, back or thickness entities. A first run drops such records at set-up and makes no forming.
TEST_F(AnalyzeShapeAcceptanceTest, FormedBossesTypedByAnEarlierPassAreOneFormingOnReanalysis) {
    const double t = 0.002;
    for (const bool firstTime : {false, true}) {
        SCOPED_TRACE(firstTime ? "first run" : "re-analysis");
        const QelBody body = ImportFixture(zrl::testing::ThreeBossPlate(t));
        QelFace top;
        std::set<int> bosses;
        std::vector<QelFace> bossFaces;
        for (const QelFace& face : Faces(body)) {
            const double z = face.GetCenter().Value().z;
            if (!face.IsPlanar() || z > 1.5 * t) {
                bosses.insert(face.GetTag());
                bossFaces.push_back(face);
            } else if (face.GetPlanarNormal().Value().IsParallel(QelVector(0, 0, 1)) == 1) {
                top = face;
            }
        }
        ASSERT_EQ(bosses.size(), 12u);
        ASSERT_TRUE(top.IsValid());
        CNoxAnalyzeShapeModel model(CurrentModel());
        model.SetBaseFace(top, u"SPCC1.0");
        ASSERT_TRUE(model.PreProcess());
        // No forming is recognised yet: the first run leaves the bosses unanalysed and says so.
        const zrl::ui::MessageBoxExpectation unanalysed{u"not recognised", std::nullopt, std::nullopt, 0};
        boxes_.Expect(unanalysed);
        ASSERT_TRUE(model.AnalyzeShape(true, true));

        zsf_shape_type record;
        record.kind = 4;
        record.subKind = 0;
        record.group = 7;
        record.seqnum = 1;
        for (const QelFace& face : bossFaces) {
            nox::WriteShapeTypeAttribute(face, record);
        }
        const std::size_t before = CountBodiesAndGroups();
        const std::size_t shown = boxes_.Shown().size();
        if (firstTime) {
            boxes_.Expect(unanalysed);
        }
        ASSERT_TRUE(model.AnalyzeShape(firstTime, true));
        EXPECT_EQ(boxes_.Shown().size(), shown + (firstTime ? 1 : 0));

        std::vector<CNoxSMForming*> formings;
        model.GetForming(formings);
        const auto [fronts, backs, thicks] = nox::testing::SheetSidesOf(model);
        std::set<int> sheet = Union(FaceSets(fronts));
        for (const std::set<int>& set : {Union(FaceSets(backs)), Union(FaceSets(thicks))}) {
            sheet.insert(set.begin(), set.end());
        }
        EXPECT_FALSE(sheet.empty());
        std::vector<int> shared;
        std::set_intersection(sheet.begin(), sheet.end(), bosses.begin(), bosses.end(), std::back_inserter(shared));
        if (firstTime) {
            EXPECT_TRUE(formings.empty());
        } else {
            ASSERT_EQ(formings.size(), 1u);
            EXPECT_EQ(formings[0]->GetFormType(), 0);
            EXPECT_EQ(formings[0]->GetFormGroupNumber(), 7);
            EXPECT_EQ(FaceSets(formings)[0], bosses);
            EXPECT_TRUE(shared.empty()) << shared.size() << " boss faces in the plate's entities";
            for (const QelFace& face : bossFaces) {
                EXPECT_EQ(ShapeTypeOn(face).kind, 4);
            }
        }
        EXPECT_EQ(CountBodiesAndGroups(), before);
        ASSERT_TRUE(body.DeleteBody().Ok());
    }
}

// The cone of a countersink is neither plane nor cylinder: the forming pass gives it the curved-form kind and the
// forming mark, which keep it out of the sheet entities; no forming is recognised of it yet.
TEST_F(AnalyzeShapeAcceptanceTest, TheConeOfACountersinkIsACurvedFormFaceOutsideTheSheetEntities) {
    const QelBody body = ImportFixture(zrl::testing::CountersinkPlate(0.002));
    const QelFace cone = ConeOf(body);
    ASSERT_TRUE(cone.IsValid());
    CNoxAnalyzeShapeModel model(CurrentModel());
    model.SetBaseFace(FaceFacing(body, QelVector(0, 0, 1)), u"SPCC1.0");
    ASSERT_TRUE(model.PreProcess());
    // The short hole wall below the cone, lower than the sheet is thick, is left unanalysed and reported.
    const char unanalysed[] =
        "Some faces of the part were not recognised as front, back, thickness, forming or chamfer faces.";
    boxes_.Expect({u"not recognised", std::nullopt, std::nullopt, 0});
    ASSERT_TRUE(model.AnalyzeShape(true, true));

    std::int32_t stored = -1;
    ASSERT_TRUE(cone.GetAttribute(nox::kAttrFormAnalysisType, sizeof stored, &stored).Ok());
    EXPECT_EQ(stored, 2);
    const auto [fronts, backs, thicks] = nox::testing::SheetSidesOf(model);
    std::vector<CNoxSMChamfer*> chamfers;
    std::vector<CNoxSMForming*> formings;
    model.GetChamfer(chamfers);
    model.GetForming(formings);
    for (const std::set<int>& faces :
         {Union(FaceSets(fronts)), Union(FaceSets(backs)), Union(FaceSets(thicks)), Union(FaceSets(chamfers))}) {
        EXPECT_EQ(faces.count(cone.GetTag()), 0u);
    }
    EXPECT_FALSE(Union(FaceSets(fronts)).empty());
    EXPECT_TRUE(formings.empty());
    EXPECT_EQ(Logged(), std::vector<std::string>{unanalysed});
    for (const QelFace& face : Faces(body)) {
        SCOPED_TRACE(face.IsCone() ? "cone" : (face.IsCylinder() ? "hole wall" : "plane"));
        EXPECT_EQ(face.IsAttributeExist(nox::kAttrShapeType), !face.IsCylinder() && !face.IsCone());
    }
}

} // namespace
