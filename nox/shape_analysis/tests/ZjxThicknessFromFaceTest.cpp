#include "nox/shape_analysis/services/ZjxThicknessFromFace.h"

#include "nox/common/tests/ModelTestSupport.h"
#include "nox/shape_analysis/run/CNoxAnalyzeShapeModel.h"
#include "nox/shape_analysis/run/CNox_BaseBody.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using qel::testing::ImportFixture;

class ZjxThicknessFromFaceTest : public nox::testing::SeededModelTest {
protected:
    // The cylinder face of the body with the larger (outer) or smaller (inner) box.
    static QelFace Cylinder(const QelBody& body, bool outer) {
        QelFace chosen;
        double chosenSize = outer ? 0.0 : 1e9;
        for (const QelFace& face : Faces(body)) {
            QelBox box;
            if (!face.IsCylinder() || !face.GetBox(box).Ok()) {
                continue;
            }
            const double size = (box.high() - box.low()).Len();
            if (outer ? size > chosenSize : size < chosenSize) {
                chosen = face;
                chosenSize = size;
            }
        }
        EXPECT_TRUE(chosen.IsValid());
        return chosen;
    }
};

TEST_F(ZjxThicknessFromFaceTest, TheFaceAcrossTheSheetGivesTheThickness) {
    zrl::testing::PlateParams thick;
    thick.thickness = 0.003;
    struct Case {
        const char* what;
        zrl::testing::FixtureSolid fixture;
        std::function<QelFace(const QelBody&)> face;
        double thickness;
    };
    const Case cases[] = {
        {"plate, top", zrl::testing::FlatPlate(), [](const QelBody& b) { return FaceFacing(b, QelVector(0, 0, 1)); },
         0.002},
        {"thicker plate, bottom", zrl::testing::FlatPlate(thick),
         [](const QelBody& b) { return FaceFacing(b, QelVector(0, 0, -1)); }, 0.003},
        {"plate with holes, top", zrl::testing::PlateWithHoles(),
         [](const QelBody& b) { return FaceFacing(b, QelVector(0, 0, 1)); }, 0.002},
        {"tube, outer cylinder", zrl::testing::RoundTube(), [](const QelBody& b) { return Cylinder(b, true); }, 0.002},
        {"tube, inner cylinder", zrl::testing::RoundTube(), [](const QelBody& b) { return Cylinder(b, false); }, 0.002},
        {"tube on indirect frames, outer cylinder", zrl::testing::RoundTubeIndirectAxis(),
         [](const QelBody& b) { return Cylinder(b, true); }, 0.002},
        {"L-bracket as B-splines, outer bend", zrl::testing::LBracketAsBSplines(),
         [](const QelBody& b) {
             QelFace outer;
             double size = 0.0;
             for (const QelFace& face : Faces(b)) {
                 QelBox box;
                 if (!face.IsPlanar() && face.GetBox(box).Ok() && (box.high() - box.low()).Len() > size) {
                     outer = face;
                     size = (box.high() - box.low()).Len();
                 }
             }
             return outer;
         },
         0.002},
    };
    CNoxAnalyzeShapeModel model(CurrentModel());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QelBody body = ImportFixture(c.fixture);
        double distance = 0.0;
        ASSERT_EQ(zjx_thk_MeasureFromFace(c.face(body), distance), 0);
        EXPECT_NEAR(distance, c.thickness, 1e-9);
        ASSERT_TRUE(body.DeleteBody().Ok());
    }
    EXPECT_TRUE(Records().empty());
}

TEST_F(ZjxThicknessFromFaceTest, AFaceWithNothingAcrossIsLoggedAndTheBaseBodyKeepsNoThickness) {
    CNoxAnalyzeShapeModel model(CurrentModel());
    const QelBody plate = ImportFixture(zrl::testing::FlatPlate());
    QelBody sheet;
    ASSERT_TRUE(FaceFacing(plate, QelVector(0, 0, 1)).CopyFace(sheet).Ok());
    double distance = -1.0;
    EXPECT_EQ(zjx_thk_MeasureFromFace(Faces(sheet).front(), distance), -1);
    EXPECT_EQ(distance, -1.0);
    ASSERT_EQ(Records().size(), 1u);
    EXPECT_EQ(Records()[0]->m_level, 2);
    EXPECT_EQ(zjx_thk_MeasureFromFace(QelFace(), distance), -1);
    EXPECT_EQ(Records().size(), 1u) << "a face without centre fails silently";

    // Box sizes: a partner box within 0.6 to 1.4 times the face's passes.
    const QelFace top = FaceFacing(plate, QelVector(0, 0, 1));
    QelBox own;
    ASSERT_TRUE(top.GetBox(own).Ok());
    struct Case {
        double scale; // of the measured face's box against the candidate's
        bool passed;
    };
    const Case cases[] = {
        {1.0, true}, {1.0 / 0.59, false}, {1.0 / 0.61, true}, {1.0 / 1.39, true}, {1.0 / 1.41, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scale);
        const QelPosition low = own.low();
        const QelBox scaled(low, low + (own.high() - low) * c.scale);
        bool passed = !c.passed;
        ASSERT_EQ(zjx_thk_BoxSizeSimilar(top, scaled, passed), 0);
        EXPECT_EQ(passed, c.passed);
    }
}

} // namespace
