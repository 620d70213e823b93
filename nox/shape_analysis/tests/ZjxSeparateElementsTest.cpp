#include "nox/shape_analysis/routines/ZjxSeparateElements.h"

#include "nox/shape_analysis/routines/ZjxBodyNames.h"
#include "nox/shape_analysis/routines/ZjxConversionAttr.h"
#include "nox/shape_analysis/tests/RoutineTestSupport.h"
#include "platform/qel/QelLoop.h"
#include "platform/qel/QelSurface.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

using nox::testing::ShapeType;
using qel::testing::ImportFixture;

constexpr int kFront = 1;
constexpr int kBack = 2;
constexpr int kThick = 3;

class ZjxSeparateElementsTest : public nox::testing::AnalysisModelTest {
protected:
    // The sides of the box with flanges as its analysis finds them: the outer faces (normals away from the box's
    // middle) and the outer bend cylinders are front faces, their opposites back faces, the narrow faces thickness
    // faces.
    static int BoxSide(const QelFace& face) {
        constexpr double kLargeArea = 5e-4;
        constexpr double kInnerRadius = 0.002;
        const QelPosition middle(0.05, 0.04, 0.015);
        if (face.GetType() == qel::kSurfaceCylinder) {
            QelPosition point;
            double radius = 0.0;
            QelUnitVector axis;
            QelUnitVector reference;
            EXPECT_TRUE(face.GetSurface().Value().GetCylindricalParams(point, radius, axis, reference).Ok());
            return std::abs(radius - kInnerRadius) < 1e-9 ? kBack : kFront;
        }
        if (face.GetArea().Value() < kLargeArea) {
            return kThick;
        }
        const QelPosition centre = face.GetCenter().Value();
        return face.GetPlanarNormal().Value().Dot(centre - middle) > 0 ? kFront : kBack;
    }

    // A copy of the base group, its faces typed by their sides.
    QelBodyGroup TypedCopy(const QelBodyGroup& base) const {
        const QelBodyGroup copy = GroupOf({});
        QelList<QelBody> copies;
        EXPECT_TRUE(base.DuplicateBody(QelBody(), copy, copies).Ok());
        return copy;
    }
};

// The analysed box with flanges split for the design-rule check: back faces in "IGES-BACK", side faces in
// "IGES-TICK", the front faces where they were; a second split fills the same groups again.
TEST_F(ZjxSeparateElementsTest, BoxWithFlangesSplitsIntoBackAndThicknessGroups) {
    const QelBody box = ImportFixture(zrl::testing::BoxWithFlanges());
    const QelBodyGroup base = GroupOf({box});
    CNoxSMModel::SetBodyGroupName(base, u"ABODY");
    int counts[4] = {0, 0, 0, 0};
    for (const QelFace& face : Faces(box)) {
        const int side = BoxSide(face);
        ++counts[side];
        zjx_atset_NoxSHAPETYPE(face, ShapeType(side, 0, side, 1));
    }
    ASSERT_EQ(counts[kFront], 9);
    ASSERT_EQ(counts[kBack], 9);
    ASSERT_EQ(counts[kThick], 20);

    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        const QelBodyGroup copy = TypedCopy(base);
        std::uint8_t flag = 9;
        ASSERT_EQ(zjx_sepaRecogElement(copy, flag), 0);
        EXPECT_EQ(flag, 0);
        EXPECT_EQ(CountTyped(copy, kFront), 9);
        EXPECT_EQ(static_cast<int>(FacesOf(copy).size()), 9);
        const QelBodyGroup back = Named(u"IGES-BACK");
        const QelBodyGroup tick = Named(u"IGES-TICK");
        ASSERT_TRUE(back.IsValid() && tick.IsValid());
        EXPECT_EQ(CountTyped(back, kBack), 9 * run);
        EXPECT_EQ(static_cast<int>(FacesOf(back).size()), 9 * run);
        EXPECT_EQ(CountTyped(tick, kThick), 20 * run);
        EXPECT_EQ(static_cast<int>(FacesOf(tick).size()), 20 * run);
    }
    EXPECT_EQ(Faces(box).size(), 38u) << "the base body itself is untouched";
}

// Formings of one type and sub-type go into one forming group whatever their numbers; the second forming kind
// is separated the same way; faces typed by hand stay where they are.
TEST_F(ZjxSeparateElementsTest, FormingsAndHandTypedFaces) {
    const QelBody plate = ImportFixture(zrl::testing::PlateWithHoles());
    const QelBodyGroup base = GroupOf({plate});
    const QelList<QelFace> faces = Faces(plate);
    ASSERT_EQ(faces.size(), 12u);
    struct Typed {
        std::size_t face;
        zsf_shape_type record;
    };
    const Typed typed[] = {
        {0, ShapeType(kBack, 1, 2, 1)}, {1, ShapeType(4, 0, 7, 1)},  {2, ShapeType(4, 0, 8, 1)},
        {3, ShapeType(4, 2, 9, 1)},     {4, ShapeType(4, 2, 10, 1)}, {5, ShapeType(kThick, 1, 3, 1)},
        {6, ShapeType(8, 2, 11, 1)},
    };
    for (const Typed& t : typed) {
        zjx_atset_NoxSHAPETYPE(faces[t.face], t.record);
    }
    const QelBodyGroup copy = GroupOf({});
    QelList<QelBody> copies;
    ASSERT_TRUE(base.DuplicateBody(QelBody(), copy, copies).Ok());
    const int groupsBefore = GroupCount();
    std::uint8_t flag = 0;
    ASSERT_EQ(zjx_sepaRecogElement(copy, flag), 0);
    EXPECT_EQ(GroupCount(), groupsBefore + 3) << "two forming groups and one press group";
    EXPECT_EQ(CountTyped(copy, kBack), 1) << "set by hand";
    EXPECT_EQ(CountTyped(copy, kThick), 1) << "set by hand";
    EXPECT_EQ(CountTyped(copy, 4), 0);
    EXPECT_EQ(CountTyped(copy, 8), 0);

    QelList<QelBodyGroup> groups;
    ASSERT_TRUE(CurrentModel().GetAllBodyGroups(groups).Ok());
    int formings = 0;
    for (const QelBodyGroup& group : groups) {
        if (CNoxSMModel::GetBodyGroupName(group) != u"IGES-FORM") {
            continue;
        }
        std::int32_t formType = -1;
        ASSERT_TRUE(group.GetAttribute(nox::kAttrFormTypeOfGroup, 4, &formType).Ok());
        if (group.IsAttributeExist(nox::kAttrFormNameOfGroup)) {
            char name[nox::kFormNameBytes] = {};
            ASSERT_TRUE(group.GetAttribute(nox::kAttrFormNameOfGroup, sizeof name, name).Ok());
            EXPECT_STREQ(name, "PRESS2");
            EXPECT_EQ(CountTyped(group, 8), 1);
            continue;
        }
        ++formings;
        EXPECT_EQ(CountTyped(group, 4), 2) << "form type " << formType;
        EXPECT_TRUE(formType == 0 || formType == 2);
    }
    EXPECT_EQ(formings, 2);
}

// A conversion body's boundary marks the inner loop of the base body it bounds with its conversion record.
TEST_F(ZjxSeparateElementsTest, ConversionBodiesMarkTheLoopsTheyBound) {
    const QelBody plate = ImportFixture(zrl::testing::PlateWithHoles());
    const QelBodyGroup base = GroupOf({plate});
    QelFace wall;
    for (const QelFace& face : Faces(plate)) {
        if (face.GetType() == qel::kSurfaceCylinder) {
            wall = face;
            break;
        }
    }
    ASSERT_TRUE(wall.IsValid());
    zjx_atset_NoxSHAPETYPE(wall, ShapeType(6, 0, 12, 3));
    std::uint8_t flag = 0;
    ASSERT_EQ(zjx_sepaRecogElement(base, flag), 0);
    const QelBodyGroup conversion = Named(u"CNV-BODY");
    ASSERT_TRUE(conversion.IsValid());
    EXPECT_EQ(CountTyped(conversion, 6), 1);
    int marked = 0;
    QelList<QelLoop> loops;
    ASSERT_TRUE(plate.GetAllLoops(loops, qel::kLoopInner).Ok());
    for (const QelLoop& loop : loops) {
        std::int32_t record[2] = {0, 0};
        if (loop.GetAttribute(nox::kAttrConversion, 8, record).Ok()) {
            ++marked;
            EXPECT_EQ(record[0], 12);
            EXPECT_EQ(record[1], 3);
        }
    }
    EXPECT_GE(marked, 1);
}

// The same split after a real analysis run over the box: what the run leaves on the faces separates as above.
TEST_F(ZjxSeparateElementsTest, AnalysedBoxWithFlangesSplitsByItsRecords) {
    const QelBody box = ImportFixture(zrl::testing::BoxWithFlanges());
    model_.reset();
    CNoxAnalyzeShapeModel model(CurrentModel());
    model.SetBaseFace(FaceFacing(box, QelVector(0, 0, -1)), u"SPCC1.0");
    ASSERT_TRUE(model.PreProcess());
    ASSERT_TRUE(model.AnalyzeShape(true, true));
    QelBodyGroup base;
    ASSERT_TRUE(model.GetBaseBodyGroup(base));
    const int front = CountTyped(base, kFront);
    const int back = CountTyped(base, kBack);
    const int thick = CountTyped(base, kThick);
    EXPECT_EQ(front, 9);
    EXPECT_EQ(back, 9);
    EXPECT_EQ(thick, 20);
    const QelBodyGroup copy = TypedCopy(base);
    std::uint8_t flag = 0;
    ASSERT_EQ(zjx_sepaRecogElement(copy, flag), 0);
    EXPECT_EQ(CountTyped(copy, kFront), front);
    EXPECT_EQ(static_cast<int>(FacesOf(copy).size()), front);
    EXPECT_EQ(CountTyped(Named(u"IGES-BACK"), kBack), back);
    EXPECT_EQ(CountTyped(Named(u"IGES-TICK"), kThick), thick);
}

} // namespace
