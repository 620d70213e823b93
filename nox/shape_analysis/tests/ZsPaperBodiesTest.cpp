#include "nox/shape_analysis/services/ZsPaperBodies.h"

#include "nox/common/tests/ModelTestSupport.h"
#include "nox/shape_analysis/run/CNoxAnalyzeShapeModel.h"

#include <gtest/gtest.h>

#include <BRepPrimAPI_MakeCylinder.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <gp_Ax2.hxx>

#include <functional>

namespace {

using qel::testing::ImportFixture;

class ZsPaperBodiesTest : public nox::testing::SeededModelTest {
protected:
    // The lateral face of a cylinder: an open tube bounded by two circles.
    static QelBody ImportOpenCylinder() {
        const TopoDS_Shape solid = BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(0.2, 0, 0), gp::DZ()), 0.003, 0.01).Shape();
        for (TopExp_Explorer faces(solid, TopAbs_FACE); faces.More(); faces.Next()) {
            const TopoDS_Face& face = TopoDS::Face(faces.Current());
            const QelReturn<QelBody> body = qel::ImportShape(QelModeler::Instance()->GetCurrentModel(), face);
            if (body.Ok() && body.Value().GetFirstFace().Value().IsCylinder()) {
                return body.Value();
            }
        }
        ADD_FAILURE() << "no cylinder face";
        return QelBody();
    }
};

TEST_F(ZsPaperBodiesTest, OpenCylindersAndWiresOfTheBaseGroup) {
    const QelBody plate = ImportFixture(zrl::testing::FlatPlate());
    CNoxAnalyzeShapeModel model(CurrentModel());
    model.SetBaseFace(FaceFacing(plate, QelVector(0, 0, 1)), u"SPCC1.0");
    QelBodyGroup group;
    ASSERT_TRUE(model.GetBaseBodyGroup(group));

    struct Case {
        const char* name;
        std::function<QelBody()> add;
        std::size_t cylinders, wires;
    };
    const Case cases[] = {
        {"the plate alone", [] { return QelBody(); }, 0, 0},
        {"an open cylinder", [] { return ImportOpenCylinder(); }, 1, 0},
        {"a wire", [] { return ImportWireOf(zrl::testing::FlatPlate()); }, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QelBody added = c.add();
        if (added.IsValid()) {
            ASSERT_TRUE(group.AddBody(added).Ok());
        }
        std::vector<zs_paper_CylBodyRec> cylinders;
        ASSERT_EQ(zs_paper_SortBodies(group, cylinders), 0);
        EXPECT_EQ(cylinders.size(), c.cylinders);
        for (const zs_paper_CylBodyRec& record : cylinders) {
            EXPECT_EQ(record.edgeLists.size(), 2u);
        }
        QelList<QelBody> wires{plate};
        ASSERT_EQ(zs_paper_GetMarkedBodies(group, wires), 0);
        EXPECT_EQ(wires.size(), c.wires);

        CNox_BaseBody base(&model);
        ASSERT_TRUE(base.Initialize(true, false));
        EXPECT_EQ(base.HasExtraBodies(), c.cylinders + c.wires > 0);
    }
}

} // namespace
